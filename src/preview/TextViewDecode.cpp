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
  // A mark other than UTF-8's is taken at its word: no guess at a code page.
  if (encoding != QStringConverter::Utf8) {
    QString text = QStringDecoder(encoding).decode(bytes);
    bytes = QByteArray();
    unifyLineEnds(text);
    return text;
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
