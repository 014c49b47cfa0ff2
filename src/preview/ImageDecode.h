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
  // The reader reported an error or a damaged stream, and the image holds
  // what it decoded before that (the rest is left in one plain colour).
  bool damaged = false;
};

// Reads through an open device; JPEG above the cap decodes at the largest scale
// that fits, other formats above it are refused. A file of several images (an
// icon with several sizes) gives its largest.
DecodedImage decodeImage(ContainerFile* file);
