// The bytes of the media device's window: the pieces as its readers got them,
// in file order, kept whole instead of joined into one array. Taking a piece in
// then copies nothing while the device's mutex is held; joining had copied up to
// 8 MiB into fresh memory there, tens of milliseconds of page faults, and the
// player waited for them on the GUI thread. Rule: not thread-safe; the device
// guards it with its mutex.
//
// A piece the player has passed whole, and that no part shares, is kept as the
// spare: the next read fills it again. Memory of megabytes fresh from the
// system costs more in page faults than the copy into it.
#pragma once

#include <QtGlobal>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

class MediaWindowBytes {
public:
  MediaWindowBytes() = default;
  // A window moved from is left empty, not with its old counts.
  MediaWindowBytes(MediaWindowBytes&& other) noexcept { *this = std::move(other); }
  MediaWindowBytes& operator=(MediaWindowBytes&& other) noexcept;
  MediaWindowBytes(const MediaWindowBytes&) = default;
  MediaWindowBytes& operator=(const MediaWindowBytes&) = default;

  qint64 size() const { return _size; }  // bytes in the window
  // Bytes of memory its pieces and its spare take.
  qint64 held() const { return _held + qint64(_spare.capacity()); }
  bool isEmpty() const { return _size == 0; }

  // Taken as it is: no copy.
  void append(std::vector<char> piece);
  // The spare, empty but with its memory (none when there is no spare).
  std::vector<char> takeSpare() { return std::exchange(_spare, {}); }
  // The first `length` bytes leave the window; a piece's memory goes once all
  // of it has left.
  void dropFront(qint64 length);
  void clear();
  // Copies up to `length` bytes from `offset` in the window; gives the count.
  qint64 copyTo(char* out, qint64 offset, qint64 length) const;
  // The window's bytes [offset, offset + length): the pieces inside it are
  // shared, the parts of pieces at its ends copied, so it holds what it shows.
  MediaWindowBytes part(qint64 offset, qint64 length) const;

private:
  using Piece = std::shared_ptr<std::vector<char>>;
  void push(Piece piece);  // a piece that is not empty
  void release(Piece piece);

  std::deque<Piece> _pieces;
  std::vector<char> _spare;
  qint64 _skip = 0;  // bytes of the first piece before the window
  qint64 _size = 0;
  qint64 _held = 0;
};
