// QImageReader over the container device with a 1 GiB allocation limit (Qt's
// default of 128 MB refuses a 10k x 10k image). Formats without a decoder here
// (HEIC, HEIF, AVIF, DDS) end as "Unable to decode image.". A damaged file
// still shows what could be decoded, and says it is damaged. Rule: the target is
// never filled ahead of the decoder, so what the data does not reach costs nothing.
#include "preview/ImageDecode.h"

#include <QCoreApplication>
#include <QImageReader>

#include <cstdlib>

#include "core/UiHelpers.h"
#include "platform/AvailableMemory.h"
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

// The image the reader decodes into, in memory that reads as zero (transparent,
// or black without alpha) until the decoder writes it: a decoder that stops
// partway leaves the rest plain, and rows it never reaches cost no memory, since
// a large calloc takes fresh pages of the system and does not clear them again.
QImage blankTarget(const QImageReader& reader) {
  const QSize size = reader.scaledSize().isValid() ? reader.scaledSize() : reader.size();
  const QImage::Format format = reader.imageFormat();
  if (!size.isValid() || format == QImage::Format_Invalid || format <= QImage::Format_Indexed8) return QImage();
  const qsizetype bits = QImage::toPixelFormat(format).bitsPerPixel();
  const qsizetype lineBytes = ((qsizetype(size.width()) * bits + 31) / 32) * 4;
  void* pixels = std::calloc(size_t(size.height()), size_t(lineBytes));
  if (!pixels) return QImage();
  return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), lineBytes, format, &std::free, pixels);
}

// True when a failed read left the blank target as it was made: nothing decoded.
// Rows are sampled, the first and the last always, at most a few megabytes of
// them: reading a row the decoder never wrote maps its pages all the same, so a
// whole scan would cost the memory the blank target spared.
bool stillBlank(const QImage& image) {
  constexpr qsizetype sampledBytes = 4 * 1024 * 1024;
  const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
  const int height = image.height();
  const qsizetype rowsBetween = qsizetype(height) * rowBytes / sampledBytes;
  const int step = int(qBound(qsizetype(1), rowsBetween, qsizetype(qMax(1, height - 1))));
  for (int y = 0; y < height; y = y + step < height - 1 || y == height - 1 ? y + step : height - 1) {
    const uchar* row = image.constScanLine(y);
    for (qsizetype x = 0; x < rowBytes; ++x)
      if (row[x] != 0) return false;
  }
  return true;
}

bool isJpeg(const QImageReader& reader) {
  const QByteArray format = reader.format().toLower();
  return format == "jpeg" || format == "jpg";
}

// Whether the JPEG on the device is coded arithmetically (frame markers SOF9 to
// SOF15), as its first frame header says; the device is left where it was.
bool isArithmeticJpeg(QIODevice* device) {
  const qint64 start = device->pos();
  bool arithmetic = false;
  uchar head[4];
  auto readAt = [device, &head](qint64 at) {
    return device->seek(at) && device->read(reinterpret_cast<char*>(head), 4) == 4;
  };
  if (readAt(0) && head[0] == 0xFF && head[1] == 0xD8) {
    // Every marker segment before the frame header is stepped over by its length.
    for (qint64 at = 2; readAt(at) && head[0] == 0xFF;) {
      const uchar marker = head[1];
      if (marker == 0xFF) {
        ++at;  // a fill byte
        continue;
      }
      const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (frame) {
        arithmetic = marker >= 0xC9;
        break;
      }
      if (marker == 0xDA || marker == 0xD9) break;  // a scan or the end before any frame
      const int length = (head[2] << 8) | head[3];
      if (length < 2) break;
      at += 2 + length;
    }
  }
  device->seek(start);
  return arithmetic;
}

// A Huffman-coded JPEG spends at least one bit on each 8 × 8 block of its most
// finely sampled component, and the JPEG decoder makes up grey for every block
// its data does not reach: a file smaller than that cannot hold the image its
// header claims, and decoding it would only fill that image with grey. An
// arithmetic-coded one has no such floor (one colour over 2000 × 1500 takes 214
// bytes): only the decode cap and the memory check bound it.
bool jpegDataCanHold(QSize size, qint64 fileBytes) {
  const qint64 blocks = (qint64(size.width()) + 7) / 8 * ((qint64(size.height()) + 7) / 8);
  return blocks <= fileBytes * 8;
}

// The largest of the JPEG decoder's own scales whose image fits in `limit`
// bytes; an invalid size when not even an eighth does. Asking for exactly that
// size lets the decoder write the target straight, with no full-size step.
QSize jpegScaleWithin(QSize size, qint64 limit) {
  for (int denominator : {2, 4, 8}) {
    const QSize scaled((size.width() + denominator - 1) / denominator, (size.height() + denominator - 1) / denominator);
    if (qint64(scaled.width()) * scaled.height() * 4 <= limit) return scaled;
  }
  return QSize();
}

// The forms the window's pixmap keeps an image in without a copy of its own.
bool isShownFormat(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// What decoding an image of that size takes at its peak: the image in the
// reader's format and, when that is not a shown one, the converted copy of four
// bytes a pixel beside it (an RGBA PNG, read as ARGB32, doubles). A reader that
// does not name its format is taken at four bytes a pixel, and converted.
quint64 decodeCost(QSize size, QImage::Format decoded) {
  const quint64 pixels = quint64(size.width()) * quint64(size.height());
  const quint64 bits = decoded == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(decoded).bitsPerPixel();
  const quint64 lineBytes = (quint64(size.width()) * bits + 31) / 32 * 4;
  const quint64 image = lineBytes * quint64(size.height());
  return isShownFormat(decoded) ? image : image + pixels * 4;
}

// What the WebP decoder holds at its peak, by the chunks its file begins with
// (the device is left where it was); 0 when the file does not say. The reader
// decodes into an image of its own, four bytes a pixel, which is shown as it
// is (an alpha one premultiplied in place), beside the whole file it read in.
// A lossless picture is rebuilt in a buffer of four bytes a pixel of libwebp's
// own (filled only in part for a picture of few colours); an alpha plane is
// decoded whole, a byte a pixel, with a quarter more for what its own decoder
// keeps. An animation (composed onto a canvas beside its frame) is left to the
// general count.
quint64 webpDecodeCost(QIODevice* device, QSize size) {
  const qint64 start = device->pos();
  const QByteArray head = device->seek(0) ? device->read(64) : QByteArray();
  device->seek(start);
  if (head.size() < 30 || !head.startsWith("RIFF") || head.mid(8, 4) != "WEBP") return 0;
  const quint64 pixels = quint64(size.width()) * quint64(size.height());
  const quint64 image = pixels * 4 + quint64(device->size());
  const QByteArray first = head.mid(12, 4);
  if (first == "VP8 ") return image;
  if (first == "VP8L") return image + pixels * 4;
  if (first != "VP8X") return 0;
  const uchar flags = uchar(head.at(20));
  if (flags & 0x02) return 0;  // animated
  // The chunks after the extended header: the alpha plane and the picture.
  bool alpha = false, lossless = false;
  for (qint64 at = 30; at + 8 <= device->size();) {
    uchar chunk[8];
    if (!device->seek(at) || device->read(reinterpret_cast<char*>(chunk), 8) != 8) break;
    const QByteArray name(reinterpret_cast<const char*>(chunk), 4);
    const quint64 length = quint64(chunk[4]) | quint64(chunk[5]) << 8 | quint64(chunk[6]) << 16 | quint64(chunk[7]) << 24;
    if (name == "ALPH") alpha = true;
    if (name == "VP8L") lossless = true;
    if (name == "VP8 " || name == "VP8L") break;
    at += 8 + qint64(length + (length & 1));
  }
  device->seek(start);
  return image + (lossless ? pixels * 4 : 0) + (alpha ? pixels + pixels / 4 : 0);
}

}  // namespace

DecodedImage decodeImage(ContainerFile* file) {
  DecodedImage result;
  const bool arithmeticJpeg = isArithmeticJpeg(file);
  QImageReader reader(file);
  reader.setAllocationLimit(int(imageDecodeLimit / (1024 * 1024)));
  reader.setAutoTransform(true);
  pickLargestImage(reader);
  const QSize size = reader.size();
  if (size.isValid() && isJpeg(reader) && !arithmeticJpeg && !jpegDataCanHold(size, file->size())) {
    qWarning().noquote() << "ImageView: a JPEG of" << file->size() << "bytes cannot hold the" << size.width() << "x"
                         << size.height() << "pixels its header claims";
    result.error = QCoreApplication::translate("ImageView", "Unable to decode image.");
    return result;
  }
  QSize decodedSize = size;
  if (size.isValid() && qint64(size.width()) * size.height() * 4 > imageDecodeLimit) {
    decodedSize = isJpeg(reader) ? jpegScaleWithin(size, imageDecodeLimit) : QSize();
    if (!decodedSize.isValid()) {
      result.error = QCoreApplication::translate("ImageView", "Image is too large to preview (%1 × %2).").arg(size.width()).arg(size.height());
      return result;
    }
    reader.setScaledSize(decodedSize);
  }
  const QImage::Format format = reader.imageFormat();
  const quint64 webpBytes = size.isValid() && reader.format().toLower() == "webp" ? webpDecodeCost(file, size) : 0;
  const quint64 decodedBytes = !size.isValid() ? 0 : webpBytes != 0 ? webpBytes : decodeCost(decodedSize, format);
  if (!fitsInAvailableMemory(decodedBytes)) {
    // clang-format off
    result.error = QCoreApplication::translate("ImageView", "There is not enough memory to show this image of %1 × %2: decoding it takes %3.")
                       .arg(size.width()).arg(size.height()).arg(formatSize(decodedBytes));
    // clang-format on
    return result;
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
  // Converted here, where its cost was counted, so that the window's pixmap
  // takes the image as it is.
  if (!result.image.isNull() && !isShownFormat(result.image.format())) {
    const QImage::Format shown =
        result.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    result.image = std::move(result.image).convertToFormat(shown);
  }
  if (result.image.isNull()) {
    result.readFailed = file->readFailed();
    result.error = file->stale() ? QCoreApplication::translate("ImageView", "File is not available.")
                   : result.readFailed ? QCoreApplication::translate("ImageView", "File could not be read.")
                                       : QCoreApplication::translate("ImageView", "Unable to decode image.");
  }
  return result;
}
