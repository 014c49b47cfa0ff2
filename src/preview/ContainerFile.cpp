// Pages of 256 KiB, the eight most recently used kept. A page read after the
// preview went stale is refused even when the store answered: the id may name a
// node of another container by then.
#include "preview/ContainerFile.h"

#include <QMutexLocker>

#include <cstring>

#include "core/StowboxCore.h"
#include "preview/PreviewGeneration.h"

// The generation is taken here and not in open(), so a device made before a reset stays stale even
// if it is opened afterwards. A negative size counts as empty.
ContainerFile::ContainerFile(quint64 nodeId, qint64 size, QObject* parent)
    : QIODevice(parent), _nodeId(nodeId), _size(qMax<qint64>(0, size)), _generation(PreviewGeneration::current()) {}

ContainerFile::~ContainerFile() = default;

bool ContainerFile::open(OpenMode mode) {
  // ReadWrite holds both bits, so it is refused although it includes ReadOnly.
  if ((mode & (WriteOnly | Append | Truncate)) || !(mode & ReadOnly)) {
    setErrorString(tr("The container file is read-only."));
    return false;
  }
  bool readable = false;
  if (_size > 0) {
    QMutexLocker locker(&_lock);
    readable = page(0) != nullptr;
  } else if (stowCore && _nodeId != 0 && PreviewGeneration::isCurrent(_generation)) {
    // An empty file still answers the ranged read; a missing node does not.
    QByteArray probe;
    readable = stowCore->readRange(probe, _nodeId, 0, 1) && probe.isEmpty();
  }
  if (!readable) {
    setErrorString(tr("File could not be read."));
    return false;
  }
  // Unbuffered sends each read to readData; QIODevice would otherwise read ahead into a buffer of
  // its own and serve from it without asking here.
  return QIODevice::open(mode | Unbuffered);
}

bool ContainerFile::readFailed() const {
  QMutexLocker locker(&_lock);
  return _failed;
}

bool ContainerFile::stale() const { return !PreviewGeneration::isCurrent(_generation); }

// Call with _lock held. The pointer is good only until the next call, which may reorder the list
// or drop a page.
const QByteArray* ContainerFile::page(qint64 index) {
  for (int i = 0; i < _pages.size(); ++i) {
    if (_pages[i].index == index) {
      if (i > 0) _pages.move(i, 0);
      return &_pages.first().bytes;
    }
  }
  // A failure is final: once _failed is set, no further page is fetched.
  if (_failed || !stowCore || _nodeId == 0 || !PreviewGeneration::isCurrent(_generation)) {
    _failed = true;
    return nullptr;
  }
  const qint64 offset = index * pageSize;
  // The last page is short: of 525522 bytes, page 2 starts at 524288 and holds 1234.
  const qint64 length = qMin(pageSize, _size - offset);
  Page fresh;
  fresh.index = index;
  const bool read = stowCore->readRange(fresh.bytes, _nodeId, quint64(offset), quint64(length));
  // The generation is checked again because a reset may come while the store is reading.
  if (!read || fresh.bytes.size() != length || !PreviewGeneration::isCurrent(_generation)) {
    _failed = true;
    return nullptr;
  }
  // The list runs from latest to oldest use, so the last page goes.
  if (_pages.size() >= pageCount) _pages.removeLast();
  _pages.prepend(std::move(fresh));
  return &_pages.first().bytes;
}

qint64 ContainerFile::readData(char* data, qint64 maxSize) {
  const qint64 start = pos();
  if (start >= _size || maxSize <= 0) return 0;
  const qint64 wanted = qMin(maxSize, _size - start);
  QMutexLocker locker(&_lock);
  qint64 done = 0;
  while (done < wanted) {
    const qint64 at = start + done;
    const QByteArray* bytes = page(at / pageSize);
    // Bytes already copied are returned first; the error shows on the next read.
    if (!bytes) return done > 0 ? done : -1;
    const qint64 inPage = at % pageSize;
    const qint64 count = qMin(wanted - done, qint64(bytes->size()) - inPage);
    if (count <= 0) return done > 0 ? done : -1;
    std::memcpy(data + done, bytes->constData() + inPage, size_t(count));
    done += count;
  }
  return done;
}

qint64 ContainerFile::writeData(const char*, qint64) { return -1; }
