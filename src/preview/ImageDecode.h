// Decoding of a previewed image straight out of the container, within our own
// memory cap: the image is never decoded to more than imageDecodeLimit bytes.
#pragma once

#include <QImage>
#include <QString>

class ContainerFile;

constexpr qint64 imageDecodeLimit = qint64(1) << 30;

struct DecodedImage {
  QImage image;
  QString error;  // the message to show when image is null
  bool readFailed = false;
};

// Reads through an open device; JPEG above the cap decodes at the largest scale
// that fits, other formats above it are refused.
DecodedImage decodeImage(ContainerFile* file);
