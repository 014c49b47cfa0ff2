// A read-only, random-access device that streams one file of the open container
// to the media player: two reader threads of its own fill a sliding in-memory
// window through ranged reads, and the player's reads are served from it. Rule:
// every call is correct on any thread (the player may read on the GUI thread);
// a read returns 0 only at the real end of the file, and the reader never holds
// the mutex while it waits for the container.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "preview/MediaWindowBytes.h"

class ContainerMediaDevice : public QIODevice {
  Q_OBJECT
public:
  // What the device learns of its node when it opens, copied out of the store.
  struct NodeFacts {
    bool isFile = false;   // the node exists and is a file
    qint64 fileSize = 0;
    quint64 storeSize = 0; // the store's size of the node, for the log only
  };
  // Where the bytes come from. The default goes through the core and refuses
  // once the core was reset after the source was made; tests hand in stubs.
  struct Source {
    std::function<NodeFacts(quint64 nodeId)> lookup;
    // `out` may come with memory of an earlier piece, to be filled again.
    std::function<bool(std::vector<char>& out, quint64 nodeId, quint64 offset, quint64 length)> readRange;
    // Optional: readies the file's last bytes in the store, whose frame must
    // be checked or decoded whole before a first byte of it comes out. The
    // player's source looks at a file's end right after its start (tags,
    // indexes), so that work runs beside the first read instead of after it.
    std::function<void(quint64 nodeId, qint64 fileSize)> warmTail;
  };
  static Source coreSource();

  static constexpr qint64 chunkSize = 0x800000;      // 8 MiB
  static constexpr qint64 firstPieceSize = 0x100000; // 1 MiB, right after a restart
  static constexpr qint64 initialTarget = 0x2000000; // 32 MiB
  static constexpr qint64 minimumTarget = 0x800000;  // 8 MiB
  static constexpr qint64 trimThreshold = 0x2000000; // 32 MiB
  static constexpr qint64 keptBehind = 0x400000;     // 4 MiB
  static constexpr int waitStepMs = 100;
  // The window left by a restart is kept, up to this much, for a return to it.
  static constexpr qint64 parkedLimit = 0x800000;  // 8 MiB
  // What the player's source reads at a file's end: an ID3v1 tag's length.
  static constexpr qint64 tailLength = 128;

  ContainerMediaDevice(quint64 nodeId, QObject* parent = nullptr);
  ContainerMediaDevice(quint64 nodeId, Source source, QObject* parent = nullptr);
  ~ContainerMediaDevice() override;

  bool isSequential() const override { return false; }
  bool open(OpenMode mode) override;
  void close() override;
  // Ends the device as close does, but without waiting on this thread for the
  // range reads of the container its readers have in hand: a thread of its own
  // joins them and then hands the device to deleteLater. Called on the
  // device's thread once the player no longer reads it; the caller forgets
  // the device then. It takes the device from its parent, so nothing frees it
  // while a reader still runs.
  void retire();
  // Returns once the readers of every retired device have ended: before what
  // they read through goes away.
  static void waitForRetired();
  qint64 size() const override;
  qint64 pos() const override;
  bool seek(qint64 pos) override;
  bool atEnd() const override;
  qint64 bytesAvailable() const override;

  quint64 nodeId() const { return _nodeId; }
  void setBufferTarget(qint64 bytes);
  qint64 bufferTarget() const;
  // The file size once the end was reached, else the window's end.
  qint64 bufferedEnd() const;
  // Gives the window's memory back (the end of the media was played) and stops
  // reading ahead: from then on only a read the player waits for reaches the
  // store, until resumeReadAhead (a seek or a new play) or a new open.
  void releaseBuffer();
  void resumeReadAhead();
  // Ends every read of the player at once, the one waiting for the container
  // too (it returns what it has, or -1), until resumeReads: the player's
  // source asks for it when its pipeline flushes, for a seek or a stop, whose
  // caller (the GUI thread) waits until the read has returned.
  void interruptReads();
  void resumeReads();

  // The window as it stands, for the window's tests and the benchmark.
  qint64 bufferStart() const;
  qint64 bufferLength() const;
  bool readFailed() const;
  bool reachedEnd() const;
  // The player has read the file up to its last byte since open: whatever it
  // played, the data ran out there.
  bool readToEnd() const;
  // The last open found a file of no bytes: there is nothing to stream, and the
  // window says the file is empty rather than unreadable.
  bool emptyFile() const { return _emptyFile; }
  bool readerRunning() const;
  // Bytes held in memory: the window and the one kept from before a restart.
  qint64 memoryHeld() const;
  // The longest a read waited for the container since open, in milliseconds:
  // with the player's source reading on the GUI thread, this is how long the
  // window froze.
  qint64 longestReadWaitMs() const;

  // One "[dev]" line into the media log (the caller holds no lock of ours).
  static void mediaLog(const QString& message);

protected:
  qint64 readData(char* data, qint64 maxlen) override;
  qint64 writeData(const char* data, qint64 len) override;

private:
  // Runs on each of the two readers; `slot` is the reader's index.
  void fillLoop(int slot);
  // Asks the readers to stop and hands them over, with the tail's warmer,
  // for joining; the device's reads end at once after it.
  std::vector<std::thread> takeReaders();
  // Empties the window and starts it at `offset`; `_mutex` held.
  void restartLocked(qint64 offset);
  qint64 windowEndLocked() const { return _bufferStart + _buffer.size(); }

  const quint64 _nodeId;
  const Source _source;
  qint64 _fileSize = 0;  // written by open before the reader starts
  bool _emptyFile = false;  // written by open, on the thread that opens

  // Standard types rather than Qt's: ThreadSanitizer follows their waits, so
  // it checks this class for real and reports no false double locks.
  mutable std::mutex _mutex;
  std::condition_variable _dataReady;  // _mutex
  std::condition_variable _wantMore;   // _mutex
  MediaWindowBytes _buffer;   // _mutex
  qint64 _bufferStart = 0;    // _mutex
  qint64 _readPos = 0;        // _mutex
  qint64 _position = 0;       // _mutex: the device position the player sees
  qint64 _furthestRead = 0;   // _mutex: the end of the furthest bytes served since open
  quint64 _seeks = 0;         // _mutex: seeks so far, so a waiting read sees one made meanwhile
  bool _eof = false;          // _mutex
  bool _readFailed = false;   // _mutex
  bool _stopRequested = false;  // _mutex
  bool _firstPiece = true;    // _mutex: the next range read is the short one
  bool _readAheadStopped = false;  // _mutex: set by releaseBuffer, cleared by resumeReadAhead and open
  bool _readsInterrupted = false;  // _mutex: set by interruptReads, cleared by resumeReads and open
  qint64 _waitingFor = -1;    // _mutex: the offset a read of the player waits for, or -1
  // The window as a restart left it. The player's source probes the start,
  // the end and the middle of a file and comes back, and jumps back after a
  // seek it regrets; each return to a place it left is then served from
  // memory instead of waiting, on the GUI thread, for the container again.
  MediaWindowBytes _parked;   // _mutex
  qint64 _parkedStart = 0;    // _mutex
  qint64 _longestWaitMs = 0;  // _mutex
  // Two readers: a range read for a place the player has left runs to its end
  // (the store cannot be interrupted), and the player, waiting on the GUI
  // thread at its new place, must not wait for it too. Both take the window's
  // end in turn; one never reads an offset the other is reading. Standard
  // threads rather than QThread: ThreadSanitizer sees their start and join, and
  // this Qt's own hand-over inside QThread::wait is hidden from it.
  std::thread _readers[2];          // _mutex: joinable while a reader runs
  qint64 _readingAt[2] = {-1, -1};  // _mutex: the offset each reader reads, or -1
  std::thread _tailWarmer;          // _mutex: joinable from open to close
  qint64 _bufferTarget = initialTarget;  // _mutex
};
