// Decoding of a previewed image straight out of the container, within our own
// memory cap and the memory the system has free. Rule: nothing the size of the
// image is allocated, let alone touched, on the word of its header alone: what the
// data cannot fill, or the memory cannot hold, is refused before the decoder runs.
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

// Reads through an open device; JPEG above the cap decodes at the largest of its
// own scales (1/2, 1/4, 1/8) that fits, other formats above it are refused, and so
// is an image whose decoding does not fit in the available memory: the decoded
// image and, beside it, its copy in the form it is handed back in (RGB32, or
// premultiplied ARGB32 with alpha), which the window's pixmap takes as it is. A
// file of several images (an icon with several sizes) gives its largest.
DecodedImage decodeImage(ContainerFile* file);
