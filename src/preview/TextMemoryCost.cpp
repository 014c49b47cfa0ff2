// The memory a text costs the text view. A line ends at LF, at CR LF or at a lone
// CR, as the view will split it; the line a sample cuts at its end is counted as a
// whole one, which errs on the side of asking.
#include "preview/TextMemoryCost.h"

#include <QByteArray>

#include "core/StowboxCore.h"
#include "preview/CodeEdit.h"

namespace {

constexpr quint64 sampleBytes = 256 * 1024;
constexpr int sampleCount = 3;

struct Shape {
  quint64 blocks = 0;
  bool pieced = false;
};

void addLine(Shape& shape, quint64 length) {
  const quint64 piece = CodeEdit::longLinePiece;
  shape.blocks += length <= piece ? 1 : (length + piece - 1) / piece;
  if (length > piece) shape.pieced = true;
}

Shape shapeOf(const QByteArray& bytes) {
  Shape shape;
  const char* data = bytes.constData();
  const qsizetype size = bytes.size();
  qsizetype lineStart = 0;
  for (qsizetype i = 0; i < size; ++i) {
    if (data[i] != '\n' && data[i] != '\r') continue;
    addLine(shape, quint64(i - lineStart));
    if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
    lineStart = i + 1;
  }
  addLine(shape, quint64(size - lineStart));
  return shape;
}

}  // namespace

quint64 textMemoryCost(quint64 bytes, quint64 blocks, bool pieced) {
  return textCostBase + bytes * (textCostPerByte + (pieced ? textCostPerPiecedByte : 0)) + blocks * textCostPerBlock;
}

quint64 textOpenCost(quint64 nodeId, quint64 size) {
  if (size == 0 || !stowCore) return textMemoryCost(size, 1);
  QByteArray sample;
  if (size <= sampleBytes * sampleCount) {
    if (!stowCore->readRange(sample, nodeId, 0, size)) return textMemoryCost(size, 1);
    const Shape shape = shapeOf(sample);
    return textMemoryCost(size, shape.blocks, shape.pieced);
  }
  Shape sampled;
  quint64 read = 0;
  const quint64 offsets[sampleCount] = {0, size / 2 - sampleBytes / 2, size - sampleBytes};
  for (quint64 offset : offsets) {
    if (!stowCore->readRange(sample, nodeId, offset, sampleBytes)) continue;
    const Shape shape = shapeOf(sample);
    sampled.blocks += shape.blocks;
    sampled.pieced = sampled.pieced || shape.pieced;
    read += quint64(sample.size());
  }
  if (read == 0) return textMemoryCost(size, 1);
  // In floating point, so the fraction of a block per byte is not lost.
  return textMemoryCost(size, quint64(double(sampled.blocks) * double(size) / double(read)), sampled.pieced);
}
