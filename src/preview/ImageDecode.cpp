// QImageReader over the container device with a 1 GiB allocation limit (Qt's
// default of 128 MB refuses a 10k x 10k image). Formats without a decoder here
// (HEIC, HEIF, AVIF, DDS) end as "Unable to decode image.".
#include "preview/ImageDecode.h"

#include <QCoreApplication>
#include <QImageReader>

#include <cmath>

#include "preview/ContainerFile.h"

DecodedImage decodeImage(ContainerFile* file) {
  DecodedImage result;
  QImageReader reader(file);
  reader.setAllocationLimit(int(imageDecodeLimit / (1024 * 1024)));
  reader.setAutoTransform(true);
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
  result.image = reader.read();
  if (result.image.isNull()) {
    result.readFailed = file->readFailed();
    result.error = file->stale() ? QCoreApplication::translate("ImageView", "File is not available.")
                   : result.readFailed ? QCoreApplication::translate("ImageView", "File could not be read.")
                                       : QCoreApplication::translate("ImageView", "Unable to decode image.");
  }
  return result;
}
