// The bytes of the media device's window: the pieces as its readers got them,
// in file order, kept whole instead of joined into one array. Taking a piece in
// then copies nothing while the device's mutex is held; joining had copied up to
// 8 MiB into fresh memory there, tens of milliseconds of page faults, and the
// player waited for them on the GUI thread. Rule: not thread-safe; the device
// guards it with its mutex.
#pragma once

#include <QByteArray>

#include <deque>
#include <utility>

class MediaWindowBytes {
public:
  MediaWindowBytes() = default;
  // A window moved from is left empty, not with its old counts.
  MediaWindowBytes(MediaWindowBytes&& other) noexcept { *this = std::move(other); }
  MediaWindowBytes& operator=(MediaWindowBytes&& other) noexcept;
  MediaWindowBytes(const MediaWindowBytes&) = default;
  MediaWindowBytes& operator=(const MediaWindowBytes&) = default;

  qint64 size() const { return _size; }  // bytes in the window
  qint64 held() const { return _held; }  // bytes of memory its pieces take
  bool isEmpty() const { return _size == 0; }

  // Taken as it is: no copy.
  void append(QByteArray piece);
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
  std::deque<QByteArray> _pieces;
  qint64 _skip = 0;  // bytes of the first piece before the window
  qint64 _size = 0;
  qint64 _held = 0;
};
