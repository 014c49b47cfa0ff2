// Bytes of a file to the text the text view shows: UTF-8 first, the local 8-bit
// code page when replacement characters make up a fiftieth of the text or more,
// and line ends made LF. Rule: undecodable bytes never fail, they only change text.
#pragma once

#include <QByteArray>
#include <QString>

// Takes the bytes by value so that the caller can hand its buffer over (std::move)
// and the bytes are released as soon as they are decoded.
QString decodeText(QByteArray bytes);
