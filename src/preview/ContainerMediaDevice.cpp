// The media device: a sliding window over one container file, filled by two readers
// of its own and served to the player on whatever thread it calls. The
// device keeps its own position under its mutex, so pos, seek, atEnd and
// bytesAvailable agree with readData whoever calls them. Log lines are formatted
// under the mutex and written after it is released. No readyRead: the player's
// random-access source pushes a piece on every readyRead, unasked, and such a
// piece makes it take the file as invalid now and then. bytesAvailable is the
// rest of the file, not what is buffered: that source asks for no more than
// bytesAvailable and takes a piece shorter than it asked for (or a read of
// nothing) as a broken or ended stream, so every read must be whole and the
// GUI thread's only defence is data already in memory: reading ahead, and the
// window kept from before a restart.
#include "preview/ContainerMediaDevice.h"

#include <QtDebug>

#include <chrono>
#include <cstring>
#include <memory>
#include <system_error>

#include "core/StowboxCore.h"
#include "preview/ContainerMediaSource.h"
#include "preview/MediaViewLog.h"
#include "preview/PreviewGeneration.h"
#include "store/Veltra.h"

namespace {

const QString deviceTag = QStringLiteral("[dev]");
using Lock = std::unique_lock<std::mutex>;
constexpr std::chrono::milliseconds waitStep(ContainerMediaDevice::waitStepMs);

// Retired devices whose readers still run.
std::mutex retiredLock;
std::condition_variable retiredIdle;  // retiredLock
int retiredRunning = 0;               // retiredLock

}  // namespace

ContainerMediaDevice::Source ContainerMediaDevice::coreSource() {
  // Node ids of an older generation may name nodes of another container.
  const int generation = PreviewGeneration::current();
  Source source;
  source.lookup = [generation](quint64 nodeId) {
    NodeFacts facts;
    if (!PreviewGeneration::isCurrent(generation) || !stowCore || nodeId == 0) return facts;
    orvik::Veltra* store = stowCore->veltra();
    if (!store) return facts;
    const auto [parent, node] = store->node(nodeId);
    if (!node || node->kind != orvik::Veltra::NODE_FILE) return facts;
    facts.isFile = true;
    facts.fileSize = qint64(node->size);
    facts.storeSize = store->size(nodeId);
    return facts;
  };
  source.readRange = [generation](std::vector<char>& out, quint64 nodeId, quint64 offset, quint64 length) {
    out.clear();
    if (!PreviewGeneration::isCurrent(generation) || !stowCore) return false;
    const bool result = stowCore->readRange(out, nodeId, offset, length);
    return result && PreviewGeneration::isCurrent(generation);
  };
  source.warmTail = [generation](quint64 nodeId, qint64 fileSize) {
    if (!PreviewGeneration::isCurrent(generation) || !stowCore || fileSize <= 0) return;
    // The bytes are dropped: the store remembers the frame's check, or keeps
    // the decoded frame in its cache, for the player's own read of them.
    std::vector<char> scratch;
    const qint64 length = qMin(fileSize, tailLength);
    stowCore->readRange(scratch, nodeId, quint64(fileSize - length), quint64(length));
  };
  return source;
}

ContainerMediaDevice::ContainerMediaDevice(quint64 nodeId, QObject* parent)
    : ContainerMediaDevice(nodeId, coreSource(), parent) {}

ContainerMediaDevice::ContainerMediaDevice(quint64 nodeId, Source source, QObject* parent)
    : QIODevice(parent), _nodeId(nodeId), _source(std::move(source)) {}

ContainerMediaDevice::~ContainerMediaDevice() { close(); }

void ContainerMediaDevice::mediaLog(const QString& message) { writeMediaLog(mediaLogLine(deviceTag, message)); }

bool ContainerMediaDevice::open(OpenMode mode) {
  if (!(mode & ReadOnly)) return false;
  const NodeFacts facts = _source.lookup ? _source.lookup(_nodeId) : NodeFacts{};
  _emptyFile = facts.isFile && facts.fileSize == 0;
  if (!facts.isFile || facts.fileSize <= 0) return false;
  mediaLog(QStringLiteral("open node=%1 head.size=%2 (veltra.size()=%3)")
               .arg(_nodeId).arg(facts.fileSize).arg(facts.storeSize));
  {
    Lock locker(_mutex);
    _fileSize = facts.fileSize;
    _buffer.clear();
    _bufferStart = _readPos = _position = _furthestRead = 0;
    _eof = _readFailed = _stopRequested = _readAheadStopped = _readsInterrupted = false;
    _firstPiece = true;
    _parked = MediaWindowBytes();
    _parkedStart = 0;
    _longestWaitMs = 0;
  }
  if (!QIODevice::open(ReadOnly | Unbuffered)) return false;
  Lock locker(_mutex);
  if (_readers[0].joinable()) return true;
  _readingAt[0] = _readingAt[1] = -1;
  try {
    for (int slot = 0; slot < 2; ++slot) _readers[slot] = std::thread([this, slot] { fillLoop(slot); });
    // Beyond the first piece, the end lies in another frame of the store.
    if (_source.warmTail && _fileSize > firstPieceSize)
      _tailWarmer = std::thread([warm = _source.warmTail, node = _nodeId, size = _fileSize] { warm(node, size); });
  } catch (const std::system_error& error) {
    // Out of threads: the window says the file could not be read.
    locker.unlock();
    mediaLog(QStringLiteral("open: no reader thread (%1)").arg(QString::fromLocal8Bit(error.what())));
    close();
    return false;
  }
  return true;
}

std::vector<std::thread> ContainerMediaDevice::takeReaders() {
  std::vector<std::thread> readers;
  Lock locker(_mutex);
  _stopRequested = true;
  _dataReady.notify_all();
  _wantMore.notify_all();
  for (std::thread& reader : _readers)
    if (reader.joinable()) readers.push_back(std::move(reader));
  if (_tailWarmer.joinable()) readers.push_back(std::move(_tailWarmer));
  return readers;
}

void ContainerMediaDevice::close() {
  // First, while the readers still serve it: a read of the player's source
  // element in progress ends as usual, and no other begins.
  ContainerMediaSource::withdraw(this);
  // Joined without a limit, and without the mutex: a reader ends after its
  // current range read.
  for (std::thread& reader : takeReaders()) reader.join();
  if (isOpen()) QIODevice::close();
  Lock locker(_mutex);
  _buffer = MediaWindowBytes();
  _parked = MediaWindowBytes();
  _bufferStart = _readPos = _position = _parkedStart = 0;
}

void ContainerMediaDevice::retire() {
  ContainerMediaSource::withdraw(this);
  std::vector<std::thread> readers = takeReaders();
  if (isOpen()) QIODevice::close();
  setParent(nullptr);
  {
    std::lock_guard<std::mutex> locker(retiredLock);
    ++retiredRunning;
  }
  const auto reap = [this](std::vector<std::thread> held) {
    for (std::thread& reader : held) reader.join();
    // The destructor's close finds no reader left, on the device's thread.
    deleteLater();
    std::lock_guard<std::mutex> locker(retiredLock);
    if (--retiredRunning == 0) retiredIdle.notify_all();
  };
  if (readers.empty()) {
    reap(std::move(readers));
    return;
  }
  // Held apart from the thread, so a thread that cannot start leaves them here.
  const auto held = std::make_shared<std::vector<std::thread>>(std::move(readers));
  try {
    std::thread([reap, held] { reap(std::move(*held)); }).detach();
  } catch (const std::system_error&) {
    // Out of threads: joined here, as close does.
    reap(std::move(*held));
  }
}

void ContainerMediaDevice::waitForRetired() {
  std::unique_lock<std::mutex> locker(retiredLock);
  retiredIdle.wait(locker, [] { return retiredRunning == 0; });
}

qint64 ContainerMediaDevice::size() const {
  Lock locker(_mutex);
  return _fileSize;
}

qint64 ContainerMediaDevice::pos() const {
  Lock locker(_mutex);
  return _position;
}

bool ContainerMediaDevice::atEnd() const {
  if (!isOpen()) return true;
  Lock locker(_mutex);
  return _position >= _fileSize;
}

qint64 ContainerMediaDevice::bytesAvailable() const {
  Lock locker(_mutex);
  return qMax<qint64>(0, _fileSize - _position);
}

bool ContainerMediaDevice::seek(qint64 pos) {
  MediaLogBatch log;
  Lock locker(_mutex);
  if (pos < 0 || pos > _fileSize) return false;
  const qint64 end = windowEndLocked();
  if (pos < _bufferStart || pos > end)
    restartLocked(pos);
  else
    _readPos = pos;
  _position = pos;
  ++_seeks;
  const bool result = QIODevice::seek(pos);
  log.add(deviceTag, QStringLiteral("seek pos=%1 buffered=[%2..%3]").arg(pos).arg(_bufferStart).arg(end));
  _wantMore.notify_all();
  return result;
}

void ContainerMediaDevice::setBufferTarget(qint64 bytes) {
  Lock locker(_mutex);
  _bufferTarget = qMax(bytes, minimumTarget);
  _wantMore.notify_all();
}

qint64 ContainerMediaDevice::bufferTarget() const {
  Lock locker(_mutex);
  return _bufferTarget;
}

qint64 ContainerMediaDevice::bufferedEnd() const {
  Lock locker(_mutex);
  return _eof ? _fileSize : windowEndLocked();
}

void ContainerMediaDevice::releaseBuffer() {
  Lock locker(_mutex);
  // Given back whole, the spare piece too.
  _buffer = MediaWindowBytes();
  _parked = MediaWindowBytes();
  _bufferStart = _readPos;
  _readAheadStopped = true;
  _wantMore.notify_all();
}

void ContainerMediaDevice::resumeReadAhead() {
  Lock locker(_mutex);
  _readAheadStopped = false;
  _wantMore.notify_all();
}

void ContainerMediaDevice::interruptReads() {
  Lock locker(_mutex);
  _readsInterrupted = true;
  _dataReady.notify_all();
}

void ContainerMediaDevice::resumeReads() {
  Lock locker(_mutex);
  _readsInterrupted = false;
}

qint64 ContainerMediaDevice::bufferStart() const {
  Lock locker(_mutex);
  return _bufferStart;
}

qint64 ContainerMediaDevice::bufferLength() const {
  Lock locker(_mutex);
  return _buffer.size();
}

bool ContainerMediaDevice::readFailed() const {
  Lock locker(_mutex);
  return _readFailed;
}

bool ContainerMediaDevice::reachedEnd() const {
  Lock locker(_mutex);
  return _eof;
}

bool ContainerMediaDevice::readToEnd() const {
  Lock locker(_mutex);
  return _fileSize > 0 && _furthestRead >= _fileSize;
}

bool ContainerMediaDevice::readerRunning() const {
  Lock locker(_mutex);
  return _readers[0].joinable();
}

qint64 ContainerMediaDevice::memoryHeld() const {
  Lock locker(_mutex);
  return _buffer.held() + _parked.held();
}

qint64 ContainerMediaDevice::longestReadWaitMs() const {
  Lock locker(_mutex);
  return _longestWaitMs;
}

void ContainerMediaDevice::restartLocked(qint64 offset) {
  // What the player leaves: up to parkedLimit bytes from just before where it
  // read last. Moved, not copied, when it is the whole window.
  MediaWindowBytes left;
  qint64 leftStart = 0;
  if (!_buffer.isEmpty()) {
    const qint64 end = windowEndLocked();
    leftStart = qBound(_bufferStart, _readPos - keptBehind / 4, end);
    const qint64 length = qMin(end - leftStart, parkedLimit);
    if (leftStart == _bufferStart && length == _buffer.size())
      left = std::move(_buffer);
    else
      left = _buffer.part(leftStart - _bufferStart, length);
  }
  _buffer.clear();
  const qint64 parkedEnd = _parkedStart + _parked.size();
  if (!_parked.isEmpty() && offset >= _parkedStart && offset <= parkedEnd) {
    // Back to the place left before: its bytes are served at once, and the
    // reader goes on from its end.
    _buffer = std::exchange(_parked, MediaWindowBytes());
    _bufferStart = _parkedStart;
    _parked = std::move(left);
    _parkedStart = leftStart;
    _firstPiece = windowEndLocked() - offset < firstPieceSize;
  } else {
    // One window is kept: the larger, which is where the player played.
    if (left.size() >= _parked.size()) {
      _parked = std::move(left);
      _parkedStart = leftStart;
    }
    _bufferStart = offset;
    _firstPiece = true;
  }
  _readPos = offset;
  _eof = _readFailed = false;
  _wantMore.notify_all();
}

qint64 ContainerMediaDevice::writeData(const char*, qint64) { return -1; }

qint64 ContainerMediaDevice::readData(char* data, qint64 maxlen) {
  if (maxlen < 1) return 0;
  MediaLogBatch log;
  Lock locker(_mutex);
  if (_readsInterrupted) return -1;
  qint64 p = _position;
  if (p >= _fileSize) return 0;
  // The player's random-access source takes a short piece for the end of the
  // stream, so a read is filled up to maxlen or the file's end while the reader
  // keeps up; only a failure or close returns less.
  qint64 wanted = qMin(maxlen, _fileSize - p);
  quint64 seeksSeen = _seeks;
  // A read just at the window's end waits for the reader already reading
  // there; only a failure or the end there asks for a fresh start.
  const qint64 end = windowEndLocked();
  if (p < _bufferStart || p > end || (p == end && (_readFailed || _eof))) restartLocked(p);
  qint64 done = 0;
  std::chrono::steady_clock::time_point waitStarted{};
  while (done < wanted) {
    const qint64 at = p + done;
    if (at < _bufferStart || at >= windowEndLocked()) {
      if (_stopRequested || _readsInterrupted) return done > 0 ? done : -1;
      if (_readFailed) {
        if (done > 0) return done;
        log.add(deviceTag, QStringLiteral("readData -> -1 (error) at %1").arg(at));
        return -1;
      }
      if (_eof) {
        if (done > 0) return done;
        log.add(deviceTag, QStringLiteral("readData -> 0 (eof) at %1 size=%2").arg(at).arg(_fileSize));
        return 0;
      }
      _wantMore.notify_all();
      if (waitStarted == std::chrono::steady_clock::time_point{}) waitStarted = std::chrono::steady_clock::now();
      _waitingFor = qMax(_waitingFor, at);
      _dataReady.wait_for(locker, waitStep);
      _waitingFor = -1;
      _longestWaitMs = qMax<qint64>(_longestWaitMs, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::steady_clock::now() - waitStarted).count());
      // The wait released the mutex. The player's source seeks from its
      // streaming thread while its read waits here, and takes what this read
      // returns as the bytes at the place it sought: the read starts again
      // there, and the position it ends at is the seek's, not the old one.
      if (_seeks != seeksSeen) {
        seeksSeen = _seeks;
        p = _position;
        done = 0;
        if (p >= _fileSize) return 0;
        wanted = qMin(maxlen, _fileSize - p);
      }
      // A seek or releaseBuffer of another thread may have moved the window
      // away meanwhile.
      const qint64 next = p + done;
      if (next < _bufferStart || next > windowEndLocked()) restartLocked(next);
      continue;
    }
    const qint64 n = qMin(windowEndLocked() - at, wanted - done);
    _buffer.copyTo(data + done, at - _bufferStart, n);
    done += n;
    _readPos = _position = p + done;
    _furthestRead = qMax(_furthestRead, _position);
    if (done < wanted) _wantMore.notify_all();
  }
  // The place left counts against what is kept behind: once the player has
  // played on this far, it is not coming back, and memory stays bounded.
  if (!_parked.isEmpty() && _readPos - _bufferStart + _parked.size() > trimThreshold)
    _parked = MediaWindowBytes();
  if (_readPos - _bufferStart > trimThreshold) {
    const qint64 drop = _readPos - _bufferStart - keptBehind;
    _buffer.dropFront(drop);
    _bufferStart += drop;
  }
  if (windowEndLocked() - _readPos < _bufferTarget) _wantMore.notify_all();
  return done;
}

void ContainerMediaDevice::fillLoop(int slot) {
  for (;;) {
    MediaLogBatch log;
    qint64 failedAt = -1;
    {
      Lock locker(_mutex);
      if (_stopRequested) return;
      const qint64 next = windowEndLocked();
      // Waits only with no line pending: lines are written after the unlock.
      if (_readFailed || _eof) {
        if (log.isEmpty()) _wantMore.wait_for(locker, waitStep);
        continue;
      }
      if (next >= _fileSize) {
        _eof = true;
        _dataReady.notify_all();
        continue;
      }
      // After the end of the media nothing is read ahead, only the piece a
      // waiting read needs: the player, stopped there, may never come back,
      // and a long file would go on costing chunk after chunk of the store's
      // work and memory.
      if ((_readAheadStopped && _waitingFor < next) || next - _readPos >= _bufferTarget) {
        _wantMore.wait_for(locker, waitStep);
        continue;
      }
      // The other reader has this offset in hand: its answer comes first.
      if (_readingAt[1 - slot] == next) {
        _wantMore.wait_for(locker, waitStep);
        continue;
      }
      const qint64 length = qMin(_firstPiece ? firstPieceSize : chunkSize, _fileSize - next);
      _readingAt[slot] = next;
      std::vector<char> chunk = _buffer.takeSpare();
      locker.unlock();
      const auto asked = std::chrono::steady_clock::now();
      const bool ok = _source.readRange ? _source.readRange(chunk, _nodeId, quint64(next), quint64(length)) : false;
      const qint64 tookMs =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked).count();
      locker.lock();
      _readingAt[slot] = -1;
      // The other reader may be waiting for this offset's answer.
      _wantMore.notify_all();
      if (_stopRequested) return;
      // The window was restarted meanwhile: the chunk belongs to no window.
      if (windowEndLocked() != next) continue;
      if (ok && !chunk.empty()) {
        if (qint64(chunk.size()) > _fileSize - next) chunk.resize(size_t(_fileSize - next));
        const qint64 got = qint64(chunk.size());
        _buffer.append(std::move(chunk));
        _firstPiece = false;
        log.add(deviceTag, QStringLiteral("read off=%1 got=%2 buffered=%3/%4 in %5 ms")
                               .arg(next).arg(got).arg(_buffer.size()).arg(_bufferTarget).arg(tookMs));
      } else {
        // No bytes below the file size is a damaged file, not its end: the
        // player must see an error, never a shorter file.
        log.add(deviceTag, ok ? QStringLiteral("read EMPTY at offset %1 below size=%2 -> failed").arg(next).arg(_fileSize)
                              : QStringLiteral("read FAILED at offset %1").arg(next));
        _readFailed = true;
        failedAt = next;
      }
      _dataReady.notify_all();
    }
    if (failedAt >= 0) qWarning() << "ContainerMediaDevice: read failed at offset" << failedAt << "node" << _nodeId;
  }
}
