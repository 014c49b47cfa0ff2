// The media window's pieces: appended by move, read across piece borders, cut
// at the front and parted for the place a restart leaves. Rule: size is what the
// window shows, held what its pieces and spare take; they differ by the front
// piece's bytes already dropped and by the spare.
#include "preview/MediaWindowBytes.h"

#include <algorithm>
#include <cstring>
#include <utility>

MediaWindowBytes& MediaWindowBytes::operator=(MediaWindowBytes&& other) noexcept {
  if (this == &other) return *this;
  _pieces = std::move(other._pieces);
  _spare = std::exchange(other._spare, {});
  _skip = std::exchange(other._skip, 0);
  _size = std::exchange(other._size, 0);
  _held = std::exchange(other._held, 0);
  other._pieces.clear();
  return *this;
}

void MediaWindowBytes::append(std::vector<char> piece) {
  if (!piece.empty()) push(std::make_shared<std::vector<char>>(std::move(piece)));
}

void MediaWindowBytes::push(Piece piece) {
  const qint64 length = qint64(piece->size());
  _pieces.push_back(std::move(piece));
  _size += length;
  _held += length;
}

void MediaWindowBytes::dropFront(qint64 length) {
  length = std::clamp<qint64>(length, 0, _size);
  _skip += length;
  _size -= length;
  while (!_pieces.empty() && _skip >= qint64(_pieces.front()->size())) {
    const qint64 first = qint64(_pieces.front()->size());
    _skip -= first;
    _held -= first;
    release(std::move(_pieces.front()));
    _pieces.pop_front();
  }
  if (_size == 0) clear();
}

void MediaWindowBytes::clear() {
  for (Piece& piece : _pieces) release(std::move(piece));
  _pieces.clear();
  _skip = _size = _held = 0;
}

void MediaWindowBytes::release(Piece piece) {
  // A piece a part still shows stays with that part.
  if (!piece || piece.use_count() != 1 || _spare.capacity() >= piece->capacity()) return;
  _spare = std::move(*piece);
  _spare.clear();
}

qint64 MediaWindowBytes::copyTo(char* out, qint64 offset, qint64 length) const {
  if (offset < 0 || length <= 0 || offset >= _size) return 0;
  length = std::min(length, _size - offset);
  qint64 at = offset + _skip;  // within the pieces
  qint64 done = 0;
  for (const Piece& piece : _pieces) {
    const qint64 pieceSize = qint64(piece->size());
    if (at >= pieceSize) {
      at -= pieceSize;
      continue;
    }
    const qint64 n = std::min(pieceSize - at, length - done);
    std::memcpy(out + done, piece->data() + at, size_t(n));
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
  for (const Piece& piece : _pieces) {
    const qint64 end = start + qint64(piece->size());
    const qint64 first = std::max(start, from), last = std::min(end, to);
    if (first < last) {
      if (first == start && last == end)
        result.push(piece);  // shared, not copied
      else
        result.append(std::vector<char>(piece->begin() + (first - start), piece->begin() + (last - start)));
    }
    if (end >= to) break;
    start = end;
  }
  return result;
}
