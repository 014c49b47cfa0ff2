// Line ends are rewritten in place: a second copy of a text of hundreds of
// megabytes is exactly what the large-file memory estimate does not allow for.
#include "preview/TextViewDecode.h"

#include <QStringDecoder>

#include "platform/LocalCodePage.h"

namespace {

constexpr char16_t replacement = 0xFFFD;

void unifyLineEnds(QString& text) {
  if (!text.contains(QLatin1Char('\r'))) return;
  QChar* data = text.data();
  const qsizetype size = text.size();
  qsizetype out = 0;
  for (qsizetype in = 0; in < size; ++in) {
    if (data[in] == u'\r') {
      data[out++] = u'\n';
      if (in + 1 < size && data[in + 1] == u'\n') ++in;
    } else {
      data[out++] = data[in];
    }
  }
  text.truncate(out);
}

// The encoding a byte-order mark names, and the mark's length; none gives 0.
// The UTF-32 LE mark begins with the UTF-16 LE one, so the longer marks are tried first.
qsizetype markedEncoding(const QByteArray& bytes, QStringConverter::Encoding* encoding) {
  struct Mark {
    const char* bytes;
    qsizetype length;
    QStringConverter::Encoding encoding;
  };
  static constexpr Mark marks[] = {
      {"\xFF\xFE\x00\x00", 4, QStringConverter::Utf32LE}, {"\x00\x00\xFE\xFF", 4, QStringConverter::Utf32BE},
      {"\xEF\xBB\xBF", 3, QStringConverter::Utf8},         {"\xFF\xFE", 2, QStringConverter::Utf16LE},
      {"\xFE\xFF", 2, QStringConverter::Utf16BE},
  };
  for (const Mark& mark : marks) {
    if (bytes.startsWith(QByteArrayView(mark.bytes, mark.length))) {
      *encoding = mark.encoding;
      return mark.length;
    }
  }
  return 0;
}

struct Utf8Evidence {
  bool wellFormedMultiByte = false;
  bool malformed = false;
};

// The length of the well-formed multi-byte sequence at `at`, 0 when there is none
// there: the bounds of the second byte rule out overlong forms, surrogates and
// code points above U+10FFFF, which the UTF-8 decoder refuses too.
int wellFormedSequenceAt(const unsigned char* data, qsizetype at, qsizetype size) {
  const unsigned char lead = data[at];
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > size) return 0;
  if (data[at + 1] < low || data[at + 1] > high) return 0;
  for (int i = 2; i < length; ++i)
    if (data[at + i] < 0x80 || data[at + i] > 0xBF) return 0;
  return length;
}

// One pass that stops as soon as both answers are known: a text of hundreds of
// megabytes with an early umlaut and an early bad byte is decided at once.
Utf8Evidence utf8Evidence(const QByteArray& bytes) {
  Utf8Evidence evidence;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  for (qsizetype at = 0; at < size;) {
    if (data[at] < 0x80) {
      ++at;
      continue;
    }
    const int length = wellFormedSequenceAt(data, at, size);
    if (length > 0) {
      evidence.wellFormedMultiByte = true;
      at += length;
    } else {
      evidence.malformed = true;
      ++at;
    }
    if (evidence.wellFormedMultiByte && evidence.malformed) break;
  }
  return evidence;
}

QString decodeLocal(const QByteArray& bytes) {
  QStringDecoder decoder(localEightBitEncoding().constData());
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

}  // namespace

QString decodeText(QByteArray bytes) {
  QStringConverter::Encoding encoding = QStringConverter::Utf8;
  const qsizetype mark = markedEncoding(bytes, &encoding);
  if (mark > 0) bytes.remove(0, mark);
  if (bytes.isEmpty()) return QString();
  // A UTF-16 or UTF-32 mark is taken at its word: no code page reads like it.
  if (mark > 0 && encoding != QStringConverter::Utf8) {
    QString text = QStringDecoder(encoding).decode(bytes);
    bytes = QByteArray();
    unifyLineEnds(text);
    return text;
  }
  // An 8-bit text with a few malformed bytes and not one well-formed multi-byte
  // sequence is no UTF-8 however few they are; otherwise the share of
  // replacement characters decides, so one chance pair of bytes in a legacy text
  // does not turn all its other letters into U+FFFD. Behind a UTF-8 mark only the
  // share decides: a few bad bytes are damage to a UTF-8 text, while a legacy
  // text that an editor saved with the mark is still mostly bad bytes.
  if (mark == 0) {
    const Utf8Evidence evidence = utf8Evidence(bytes);
    if (evidence.malformed && !evidence.wellFormedMultiByte) {
      QString text = decodeLocal(bytes);
      bytes = QByteArray();
      unifyLineEnds(text);
      return text;
    }
  }
  QString text = QString::fromUtf8(bytes);
  const qsizetype replaced = text.count(QChar(replacement));
  if (replaced > 0 && replaced * 50 >= text.size()) {
    text = QString();
    text = decodeLocal(bytes);
  }
  bytes = QByteArray();
  unifyLineEnds(text);
  return text;
}
