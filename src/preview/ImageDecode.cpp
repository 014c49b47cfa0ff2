// QImageReader over the container device with a 1 GiB allocation limit (Qt's
// default of 128 MB refuses a 10k x 10k image). Formats without a decoder here
// (HEIC, HEIF, AVIF, DDS) end as "Unable to decode image.". A damaged file
// still shows what could be decoded, and says it is damaged.
#include "preview/ImageDecode.h"

#include <QCoreApplication>
#include <QImageReader>

#include <cmath>
#include <cstring>

#include "preview/ContainerFile.h"

namespace {

// This Qt's JPEG reader reports a cut or corrupt stream only as a warning of
// its logging category, never through QImageReader::error, and decodes the
// rest as grey. While one image is read on this thread, such warnings are
// noted here; every message still goes on to the handler before us, so the
// log keeps the reader's text.
class ReaderWarnings {
public:
  ReaderWarnings() {
    current = this;
    previous = qInstallMessageHandler(&ReaderWarnings::handle);
  }
  ~ReaderWarnings() {
    qInstallMessageHandler(previous);
    current = nullptr;
  }
  ReaderWarnings(const ReaderWarnings&) = delete;
  ReaderWarnings& operator=(const ReaderWarnings&) = delete;

  bool any() const { return count > 0; }

private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (current && type == QtWarningMsg && context.category && qstrncmp(context.category, "qt.gui.imageio", 14) == 0)
      ++current->count;
    if (previous) previous(type, context, message);
  }

  static thread_local ReaderWarnings* current;
  static inline QtMessageHandler previous = nullptr;
  int count = 0;
};

thread_local ReaderWarnings* ReaderWarnings::current = nullptr;

// The entry with the most pixels; the reader stays at the first image when it
// cannot jump (an animation).
void pickLargestImage(QImageReader& reader) {
  const int count = reader.imageCount();
  if (count < 2) return;
  int best = -1;
  qint64 bestArea = -1;
  for (int i = 0; i < count && reader.jumpToImage(i); ++i) {
    const QSize size = reader.size();
    const qint64 area = qint64(size.width()) * size.height();
    if (area > bestArea) {
      best = i;
      bestArea = area;
    }
  }
  if (best >= 0) reader.jumpToImage(best);
}

// The image the reader decodes into, made beforehand in one plain colour: a
// decoder that stops partway leaves the rest as it found it, and memory it
// allocated itself would show whatever it held before.
QImage blankTarget(const QImageReader& reader) {
  const QSize size = reader.scaledSize().isValid() ? reader.scaledSize() : reader.size();
  const QImage::Format format = reader.imageFormat();
  if (!size.isValid() || format == QImage::Format_Invalid || format <= QImage::Format_Indexed8) return QImage();
  QImage image(size, format);
  if (!image.isNull()) image.fill(Qt::transparent);
  return image;
}

// True when a failed read left the blank target as it was made: nothing decoded.
bool stillBlank(const QImage& image) {
  QImage blank(image.width(), 1, image.format());
  blank.fill(Qt::transparent);
  const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
  for (int y = 0; y < image.height(); ++y)
    if (memcmp(image.constScanLine(y), blank.constScanLine(0), size_t(rowBytes)) != 0) return false;
  return true;
}

}  // namespace

DecodedImage decodeImage(ContainerFile* file) {
  DecodedImage result;
  QImageReader reader(file);
  reader.setAllocationLimit(int(imageDecodeLimit / (1024 * 1024)));
  reader.setAutoTransform(true);
  pickLargestImage(reader);
  const QSize size = reader.size();
  const qint64 bytes = qint64(size.width()) * size.height() * 4;
  if (size.isValid() && bytes > imageDecodeLimit) {
    const QByteArray format = reader.format().toLower();
    if (format == "jpeg" || format == "jpg") {
      const double factor = std::sqrt(double(imageDecodeLimit) / double(bytes));
      reader.setScaledSize(QSize(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor))));
    } else {
      result.error = QCoreApplication::translate("ImageView", "Image is too large to preview (%1 × %2).").arg(size.width()).arg(size.height());
      return result;
    }
  }
  bool whole = false;
  bool warned = false;
  {
    ReaderWarnings warnings;
    result.image = blankTarget(reader);
    whole = reader.read(&result.image);
    warned = warnings.any();
  }
  if (file->stale() || file->readFailed()) result.image = QImage();
  if (!whole && !result.image.isNull() && stillBlank(result.image)) result.image = QImage();
  if (!result.image.isNull() && (!whole || warned)) {
    result.damaged = true;
    if (!whole) qWarning().noquote() << "ImageView: the image is damaged:" << reader.errorString();
  } else if (!whole) {
    result.image = QImage();
  }
  if (result.image.isNull()) {
    result.readFailed = file->readFailed();
    result.error = file->stale() ? QCoreApplication::translate("ImageView", "File is not available.")
                   : result.readFailed ? QCoreApplication::translate("ImageView", "File could not be read.")
                                       : QCoreApplication::translate("ImageView", "Unable to decode image.");
  }
  return result;
}
