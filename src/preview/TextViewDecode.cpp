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

QString decodeLocal(const QByteArray& bytes) {
  QStringDecoder decoder(localEightBitEncoding().constData());
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

}  // namespace

QString decodeText(QByteArray bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  if (bytes.isEmpty()) return QString();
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
