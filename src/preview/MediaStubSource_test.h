// Test support of the media tests: a stand-in for the container's ranged read
// that serves a computed pattern and can fail, stall or answer short at chosen
// offsets, recording every call. Rule: tests only.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "preview/ContainerMediaDevice.h"

namespace mediatest {

constexpr qint64 MiB = 1024 * 1024;

// The byte at a file offset: a cycle of a prime length, so a piece read from
// anywhere shows where it came from.
inline char patternByte(qint64 offset) { return char(offset % 251); }
inline QByteArray pattern(qint64 offset, qint64 length) {
  QByteArray bytes(length, Qt::Uninitialized);
  for (qint64 i = 0; i < length; ++i) bytes[i] = patternByte(offset + i);
  return bytes;
}

class StubStore {
public:
  enum class Answer { Bytes, Fail, Empty, Short };

  qint64 fileSize = 0;
  bool isFile = true;

  // The next `times` reads at `offset` answer so.
  void answerAt(qint64 offset, Answer answer, int times = 1) {
    std::unique_lock<std::mutex> locker(_lock);
    _answers[offset] = {answer, times};
  }
  void answerAlwaysShort(bool value) {
    std::unique_lock<std::mutex> locker(_lock);
    _alwaysShort = value;
  }
  // Reads at `offset` block until release(); stalled() tells one is waiting.
  void stallAt(qint64 offset) {
    std::unique_lock<std::mutex> locker(_lock);
    _stallOffset = offset;
  }
  // Every read blocks until release(): a store that has stopped answering.
  void stallAll() {
    std::unique_lock<std::mutex> locker(_lock);
    _stallAll = true;
  }
  void release() {
    std::unique_lock<std::mutex> locker(_lock);
    _stallOffset = -1;
    _stallAll = false;
    _gate.notify_all();
  }
  bool stalled() const {
    std::unique_lock<std::mutex> locker(_lock);
    return _stalled > 0;
  }
  QList<QPair<qint64, qint64>> calls() const {
    std::unique_lock<std::mutex> locker(_lock);
    return _calls;
  }

  ContainerMediaDevice::Source source() {
    ContainerMediaDevice::Source source;
    source.lookup = [this](quint64) {
      ContainerMediaDevice::NodeFacts facts;
      facts.isFile = isFile;
      facts.fileSize = fileSize;
      facts.storeSize = quint64(qMax<qint64>(0, fileSize));
      return facts;
    };
    source.readRange = [this](std::vector<char>& out, quint64, quint64 offset, quint64 length) {
      QByteArray bytes;
      const bool ok = read(bytes, qint64(offset), qint64(length));
      out.assign(bytes.begin(), bytes.end());
      return ok;
    };
    return source;
  }

private:
  bool read(QByteArray& out, qint64 offset, qint64 length) {
    out.clear();
    std::unique_lock<std::mutex> locker(_lock);
    _calls.append({offset, length});
    // Counted: the device may have two reads in the store at once.
    if (_stallOffset == offset || _stallAll) {
      ++_stalled;
      while (_stallOffset == offset || _stallAll) _gate.wait(locker);
      --_stalled;
    }
    Answer answer = _alwaysShort ? Answer::Short : Answer::Bytes;
    auto it = _answers.find(offset);
    if (it != _answers.end()) {
      answer = it->first;
      if (--it->second <= 0) _answers.erase(it);
    }
    const qint64 available = qMax<qint64>(0, qMin(length, fileSize - offset));
    switch (answer) {
      case Answer::Fail: return false;
      case Answer::Empty: return true;
      case Answer::Short: out = pattern(offset, qMax<qint64>(1, available / 3)); return true;
      case Answer::Bytes: out = pattern(offset, available); return true;
    }
    return false;
  }

  mutable std::mutex _lock;
  std::condition_variable _gate;
  QMap<qint64, std::pair<Answer, int>> _answers;  // _lock
  QList<QPair<qint64, qint64>> _calls;            // _lock
  qint64 _stallOffset = -1;                       // _lock
  bool _stallAll = false;                         // _lock
  int _stalled = 0;                               // _lock: reads waiting
  bool _alwaysShort = false;                      // _lock
};

}  // namespace mediatest
