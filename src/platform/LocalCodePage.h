// The 8-bit code page that text which is not UTF-8 is taken to be in.
// Rule: never answers UTF-8 (or plain ASCII): a fallback that decodes the same way
// as the first try would change nothing, so those give Windows-1252 instead.
#pragma once

#include <QByteArray>

// An encoding name the string decoder knows ("windows-1252", "ISO-8859-5", ...).
QByteArray localEightBitEncoding();
