// The media window's pieces: appended by move, read across piece borders, cut
// at the front and parted for the place a restart leaves. Rule: size is what the
// window shows, held what its pieces take; they differ only by the front piece's
// bytes already dropped.
#include "preview/MediaWindowBytes.h"

#include <algorithm>
#include <cstring>
#include <utility>

MediaWindowBytes& MediaWindowBytes::operator=(MediaWindowBytes&& other) noexcept {
  if (this == &other) return *this;
  _pieces = std::move(other._pieces);
  _skip = std::exchange(other._skip, 0);
  _size = std::exchange(other._size, 0);
  _held = std::exchange(other._held, 0);
  other._pieces.clear();
  return *this;
}

void MediaWindowBytes::append(QByteArray piece) {
  const qint64 length = piece.size();
  if (length == 0) return;
  _pieces.push_back(std::move(piece));
  _size += length;
  _held += length;
}

void MediaWindowBytes::dropFront(qint64 length) {
  length = std::clamp<qint64>(length, 0, _size);
  _skip += length;
  _size -= length;
  while (!_pieces.empty() && _skip >= _pieces.front().size()) {
    const qint64 first = _pieces.front().size();
    _skip -= first;
    _held -= first;
    _pieces.pop_front();
  }
  if (_size == 0) clear();
}

void MediaWindowBytes::clear() {
  _pieces.clear();
  _skip = _size = _held = 0;
}

qint64 MediaWindowBytes::copyTo(char* out, qint64 offset, qint64 length) const {
  if (offset < 0 || length <= 0 || offset >= _size) return 0;
  length = std::min(length, _size - offset);
  qint64 at = offset + _skip;  // within the pieces
  qint64 done = 0;
  for (const QByteArray& piece : _pieces) {
    if (at >= piece.size()) {
      at -= piece.size();
      continue;
    }
    const qint64 n = std::min(piece.size() - at, length - done);
    std::memcpy(out + done, piece.constData() + at, size_t(n));
    done += n;
    at = 0;
    if (done == length) break;
  }
  return done;
}

MediaWindowBytes MediaWindowBytes::part(qint64 offset, qint64 length) const {
  MediaWindowBytes result;
  if (offset < 0 || length <= 0 || offset >= _size) return result;
  length = std::min(length, _size - offset);
  const qint64 from = offset + _skip, to = from + length;  // within the pieces
  qint64 start = 0;
  for (const QByteArray& piece : _pieces) {
    const qint64 end = start + piece.size();
    const qint64 first = std::max(start, from), last = std::min(end, to);
    if (first < last) {
      if (first == start && last == end)
        result.append(piece);  // shared, not copied
      else
        result.append(piece.mid(first - start, last - first));
    }
    if (end >= to) break;
    start = end;
  }
  return result;
}
