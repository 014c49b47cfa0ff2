// Bytes of a file to the text the text view shows: the encoding a UTF-16 or UTF-32
// byte-order mark names (either byte order); otherwise UTF-8 (a UTF-8 mark dropped),
// unless one character in fifty or more of it is U+FFFD, or, without a mark, the
// bytes hold malformed sequences and not one well-formed multi-byte sequence: then
// the local 8-bit code page; line ends made LF. Rule: undecodable bytes never fail,
// they only change text.
#pragma once

#include <QByteArray>
#include <QString>

// Takes the bytes by value so that the caller can hand its buffer over (std::move)
// and the bytes are released as soon as they are decoded.
QString decodeText(QByteArray bytes);
