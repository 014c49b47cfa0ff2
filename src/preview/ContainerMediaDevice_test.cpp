// The media device against a stand-in store that fails, stalls or answers short:
// opening, reading, seeking, the window's restarts, trims and end, failures and
// retries, closing during a read, and readers on two threads at once.
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "preview/ContainerMediaDevice.h"
#include "preview/MediaStubSource_test.h"
#include "preview/MediaViewLog.h"

using namespace mediatest;
using Answer = StubStore::Answer;

namespace {

// Reaches readData directly, as the player's source does through read().
class ProbeDevice : public ContainerMediaDevice {
public:
  using ContainerMediaDevice::ContainerMediaDevice;
  qint64 readRaw(char* data, qint64 maxlen) { return readData(data, maxlen); }
};

QByteArray readAt(QIODevice& device, qint64 offset, qint64 length) {
  if (!device.seek(offset)) return "seek refused";
  return device.read(length);
}

// A player's read on a thread of its own. Going out of scope releases the
// store and joins, so a check that fails early never leaves the read waiting.
class PlayerRead {
public:
  PlayerRead(StubStore& store, QIODevice& device, qint64 offset, qint64 length)
      : _store(store), _thread([this, &device, offset, length] {
          got = readAt(device, offset, length);
          done = true;
        }) {}
  ~PlayerRead() {
    _store.release();
    join();
  }
  void join() {
    if (_thread.joinable()) _thread.join();
  }

  std::atomic<bool> done{false};
  QByteArray got;

private:
  StubStore& _store;
  std::jthread _thread;  // last: it starts once the rest is in place
};

QString mediaLogText() {
  QFile file(mediaLogPath());
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class ContainerMediaDeviceTest : public QObject {
  Q_OBJECT

private slots:
  void openRefusesWhatCannotBeStreamed_data();
  void openRefusesWhatCannotBeStreamed();
  void readsOfNothingAndAtTheEndReturnZeroAtOnce();
  void seekMovesOrRestartsTheWindow_data();
  void seekMovesOrRestartsTheWindow();
  void aChunkArrivingAfterARestartIsDiscarded();
  void theShortLastChunkEndsTheStreamAtTheFileSize();
  void aFailedChunkIsRetriedOnceAtTheWindowEnd_data();
  void aFailedChunkIsRetriedOnceAtTheWindowEnd();
  void aSeekInsideTheWindowLeavesAFailure();
  void anEmptyAnswerBelowTheSizeIsAFailureNotTheEnd();
  void shortAnswersStillGiveWholeReads();
  void theWindowIsTrimmedPast32MiB();
  void bufferTargetHasAFloor_data();
  void bufferTargetHasAFloor();
  void bufferedEndStaysAtTheSizeAfterRelease();
  void afterTheEndOnlyAReadThePlayerWaitsForReachesTheStore();
  void closeWaitsForARangeReadThenEndsTheReader();
  void retireLeavesARangeReadToAThreadOfItsOwn();
  void closeEndsAReadWaitingOnAnotherThread();
  void theEndIsReadiedBesideTheFirstRead_data();
  void theEndIsReadiedBesideTheFirstRead();
  void noReadReturnsZeroBeforeTheEnd();
  void readersOnTwoThreadsAndClose();
  void aPlaceLeftIsServedWhileTheStoreStalls_data();
  void aPlaceLeftIsServedWhileTheStoreStalls();
  void thePlaceLeftGoesOnceThePlayerPlaysOn();
  void aSeekDoesNotWaitForAReadOfThePlaceLeft();
  void aReadWaitingWhenASeekComesServesTheSeekTarget_data();
  void aReadWaitingWhenASeekComesServesTheSeekTarget();
  void theLogStaysSmallAndRefusesALink();
};

void ContainerMediaDeviceTest::openRefusesWhatCannotBeStreamed_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("isFile");
  QTest::addColumn<qint64>("size");
  QTest::addColumn<bool>("opens");
  QTest::newRow("a file") << int(QIODevice::ReadOnly) << true << qint64(1000) << true;
  QTest::newRow("write only") << int(QIODevice::WriteOnly) << true << qint64(1000) << false;
  QTest::newRow("not open mode") << int(QIODevice::NotOpen) << true << qint64(1000) << false;
  QTest::newRow("no such node or a folder") << int(QIODevice::ReadOnly) << false << qint64(1000) << false;
  QTest::newRow("empty file") << int(QIODevice::ReadOnly) << true << qint64(0) << false;
  QTest::newRow("negative size") << int(QIODevice::ReadOnly) << true << qint64(-5) << false;
}

void ContainerMediaDeviceTest::openRefusesWhatCannotBeStreamed() {
  QFETCH(int, mode);
  QFETCH(bool, isFile);
  QFETCH(qint64, size);
  QFETCH(bool, opens);
  StubStore store;
  store.isFile = isFile;
  store.fileSize = size;
  ContainerMediaDevice device(7, store.source());
  QCOMPARE(device.open(QIODevice::OpenMode(mode)), opens);
  QCOMPARE(device.isOpen(), opens);
  QCOMPARE(device.readerRunning(), opens);
  if (opens) {
    QCOMPARE(device.size(), size);
    QVERIFY(!device.isSequential());
    QVERIFY(device.openMode() & QIODevice::Unbuffered);
    QCOMPARE(device.write("x", 1), qint64(-1));
  }
}

void ContainerMediaDeviceTest::readsOfNothingAndAtTheEndReturnZeroAtOnce() {
  StubStore store;
  store.fileSize = 3 * MiB;
  ProbeDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  char byte = 0;
  QCOMPARE(device.readRaw(&byte, 0), qint64(0));
  QVERIFY(device.seek(store.fileSize));
  QVERIFY(device.atEnd());
  QCOMPARE(device.bytesAvailable(), qint64(0));
  QCOMPARE(device.readRaw(&byte, 1), qint64(0));
  QVERIFY(!mediaLogText().contains(QStringLiteral("readData -> 0 (eof) at %1").arg(store.fileSize)));
}

void ContainerMediaDeviceTest::seekMovesOrRestartsTheWindow_data() {
  // The window stands at [0, 9 MiB): a piece of 1 MiB, then one chunk of 8 MiB.
  QTest::addColumn<qint64>("target");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<qint64>("windowStart");
  const qint64 end = 9 * MiB, size = 64 * MiB;
  QTest::newRow("inside") << 4 * MiB << true << qint64(0);
  QTest::newRow("at the window end") << end << true << qint64(0);
  QTest::newRow("one past the end") << end + 1 << true << end + 1;
  QTest::newRow("the file size") << size << true << size;
  QTest::newRow("past the size") << size + 1 << false << qint64(0);
  QTest::newRow("negative") << qint64(-1) << false << qint64(0);
}

void ContainerMediaDeviceTest::seekMovesOrRestartsTheWindow() {
  QFETCH(qint64, target);
  QFETCH(bool, accepted);
  QFETCH(qint64, windowStart);
  StubStore store;
  store.fileSize = 64 * MiB;
  ContainerMediaDevice device(7, store.source());
  device.setBufferTarget(8 * MiB);
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_COMPARE(device.bufferLength(), 9 * MiB);
  QCOMPARE(store.calls().first(), qMakePair(qint64(0), ContainerMediaDevice::firstPieceSize));
  const qint64 before = device.pos();
  QCOMPARE(device.seek(target), accepted);
  QCOMPARE(device.pos(), accepted ? target : before);
  QCOMPARE(device.bufferStart(), windowStart);
  if (accepted && windowStart == 0) QVERIFY(device.bufferLength() >= 9 * MiB);
  if (accepted && target < store.fileSize) QCOMPARE(device.read(100), pattern(target, 100));
}

void ContainerMediaDeviceTest::aChunkArrivingAfterARestartIsDiscarded() {
  StubStore store;
  store.fileSize = 64 * MiB;
  store.stallAt(0);
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_VERIFY(store.stalled());
  QVERIFY(device.seek(20 * MiB));
  store.release();
  QTRY_VERIFY(device.bufferLength() > 0);
  QCOMPARE(device.bufferStart(), 20 * MiB);
  const auto calls = store.calls();
  QVERIFY(calls.size() >= 2);
  QCOMPARE(calls.at(1), qMakePair(20 * MiB, ContainerMediaDevice::firstPieceSize));
  QCOMPARE(device.read(4096), pattern(20 * MiB, 4096));
}

void ContainerMediaDeviceTest::theShortLastChunkEndsTheStreamAtTheFileSize() {
  StubStore store;
  store.fileSize = 9 * MiB + MiB / 2;
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_VERIFY(device.reachedEnd());
  const auto calls = store.calls();
  QCOMPARE(calls.size(), 3);
  QCOMPARE(calls.at(1), qMakePair(MiB, ContainerMediaDevice::chunkSize));
  QCOMPARE(calls.at(2), qMakePair(9 * MiB, MiB / 2));
  QCOMPARE(device.bufferedEnd(), store.fileSize);
  QByteArray all;
  while (!device.atEnd()) {
    const QByteArray piece = device.read(64 * 1024 + 3);
    QVERIFY(!piece.isEmpty());
    all += piece;
  }
  QCOMPARE(all.size(), store.fileSize);
  QVERIFY(all == pattern(0, store.fileSize));
  QCOMPARE(device.read(10), QByteArray());
}

void ContainerMediaDeviceTest::aFailedChunkIsRetriedOnceAtTheWindowEnd_data() {
  QTest::addColumn<int>("failures");
  QTest::addColumn<bool>("served");
  QTest::newRow("the retry succeeds") << 1 << true;
  QTest::newRow("the retry fails too") << 2 << false;
}

void ContainerMediaDeviceTest::aFailedChunkIsRetriedOnceAtTheWindowEnd() {
  QFETCH(int, failures);
  QFETCH(bool, served);
  StubStore store;
  store.fileSize = 20 * MiB;
  store.answerAt(MiB, Answer::Fail, failures);
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_VERIFY(device.readFailed());
  // What the window holds is still served.
  QCOMPARE(readAt(device, 1000, 2000), pattern(1000, 2000));
  QCOMPARE(readAt(device, MiB - 10, 10), pattern(MiB - 10, 10));
  // At the window's end: a restart there and a retry of the same range.
  char buffer[100];
  const qint64 got = device.read(buffer, sizeof buffer);
  if (served) {
    QCOMPARE(got, qint64(sizeof buffer));
    QCOMPARE(QByteArray(buffer, 100), pattern(MiB, 100));
    QCOMPARE(device.bufferStart(), MiB);
  } else {
    QCOMPARE(got, qint64(-1));
    QVERIFY(mediaLogText().contains(QStringLiteral("readData -> -1 (error) at %1").arg(MiB)));
  }
  QVERIFY(mediaLogText().contains(QStringLiteral("read FAILED at offset %1").arg(MiB)));
}

void ContainerMediaDeviceTest::aSeekInsideTheWindowLeavesAFailure() {
  StubStore store;
  store.fileSize = 20 * MiB;
  store.answerAt(MiB, Answer::Fail, 100);
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_VERIFY(device.readFailed());
  QVERIFY(device.seek(MiB / 2));
  QVERIFY(device.readFailed());
  QVERIFY(device.seek(5 * MiB));
  QVERIFY(!device.readFailed());
  QCOMPARE(device.bufferStart(), 5 * MiB);
}

void ContainerMediaDeviceTest::anEmptyAnswerBelowTheSizeIsAFailureNotTheEnd() {
  StubStore store;
  store.fileSize = 20 * MiB;
  store.answerAt(MiB, Answer::Empty, 2);
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_VERIFY(device.readFailed());
  QVERIFY(!device.reachedEnd());
  QCOMPARE(device.bufferedEnd(), MiB);
  QVERIFY(device.seek(MiB));
  QVERIFY(!device.atEnd());
  char byte = 0;
  QCOMPARE(device.read(&byte, 1), qint64(-1));
  QVERIFY(mediaLogText().contains(QStringLiteral("read EMPTY at offset %1").arg(MiB)));
}

void ContainerMediaDeviceTest::shortAnswersStillGiveWholeReads() {
  StubStore store;
  store.fileSize = 3 * MiB + 17;
  store.answerAlwaysShort(true);
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QByteArray all;
  while (!device.atEnd()) {
    // Whole reads across the short pieces: the player's source takes a short
    // read for the end of the stream.
    const QByteArray piece = device.read(300000);
    QCOMPARE(piece.size(), qMin<qint64>(300000, store.fileSize - all.size()));
    all += piece;
  }
  QVERIFY(all == pattern(0, store.fileSize));
}

void ContainerMediaDeviceTest::theWindowIsTrimmedPast32MiB() {
  StubStore store;
  store.fileSize = 80 * MiB;
  ContainerMediaDevice device(7, store.source());
  device.setBufferTarget(40 * MiB);
  QVERIFY(device.open(QIODevice::ReadOnly));
  // The reader ahead: a read at the window's end would restart it there.
  QTRY_VERIFY(device.bufferLength() >= 40 * MiB);
  for (int step = 1; step <= 33; ++step) {
    const QByteArray piece = device.read(MiB);
    QCOMPARE(piece.size(), MiB);
    QCOMPARE(piece.left(64), pattern((step - 1) * MiB, 64));
    if (step <= 32) QCOMPARE(device.bufferStart(), qint64(0));
  }
  QCOMPARE(device.bufferStart(), 29 * MiB);
  QCOMPARE(device.pos(), 33 * MiB);
}

void ContainerMediaDeviceTest::bufferTargetHasAFloor_data() {
  QTest::addColumn<qint64>("asked");
  QTest::addColumn<qint64>("target");
  QTest::newRow("0") << qint64(0) << 8 * MiB;
  QTest::newRow("1000") << qint64(1000) << 8 * MiB;
  QTest::newRow("100 MiB") << 100 * MiB << 100 * MiB;
}

void ContainerMediaDeviceTest::bufferTargetHasAFloor() {
  QFETCH(qint64, asked);
  QFETCH(qint64, target);
  StubStore store;
  store.fileSize = 10;
  ContainerMediaDevice device(7, store.source());
  QCOMPARE(device.bufferTarget(), 32 * MiB);
  device.setBufferTarget(asked);
  QCOMPARE(device.bufferTarget(), target);
}

void ContainerMediaDeviceTest::bufferedEndStaysAtTheSizeAfterRelease() {
  StubStore store;
  store.fileSize = 5 * MiB;
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_VERIFY(device.reachedEnd());
  QCOMPARE(readAt(device, store.fileSize - 4, 4), pattern(store.fileSize - 4, 4));
  const int callsBefore = int(store.calls().size());
  device.releaseBuffer();
  QCOMPARE(device.bufferLength(), qint64(0));
  QCOMPARE(device.bufferedEnd(), store.fileSize);
  QTest::qWait(2 * ContainerMediaDevice::waitStepMs);
  QCOMPARE(int(store.calls().size()), callsBefore);
}

void ContainerMediaDeviceTest::afterTheEndOnlyAReadThePlayerWaitsForReachesTheStore() {
  // The media ended before the reader reached the file's end (a cut file,
  // trailing tags): nothing more is read ahead until a seek or a play.
  StubStore store;
  store.fileSize = 64 * MiB;
  ContainerMediaDevice device(7, store.source());
  device.setBufferTarget(8 * MiB);
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_COMPARE(device.bufferLength(), 9 * MiB);  // the first piece and a chunk
  QCOMPARE(readAt(device, 4 * MiB, 4096), pattern(4 * MiB, 4096));
  QTRY_COMPARE(device.bufferLength(), 17 * MiB);  // and one more for the target
  device.releaseBuffer();
  const int atEnd = int(store.calls().size());
  QTest::qWait(3 * ContainerMediaDevice::waitStepMs);
  QCOMPARE(int(store.calls().size()), atEnd);
  // The player's source goes back to the start by itself: that read is
  // served, and nothing is read beyond it.
  QCOMPARE(readAt(device, 0, 4096), pattern(0, 4096));
  QTest::qWait(3 * ContainerMediaDevice::waitStepMs);
  QCOMPARE(int(store.calls().size()), atEnd + 1);
  QCOMPARE(store.calls().last(), qMakePair(qint64(0), ContainerMediaDevice::firstPieceSize));
  device.resumeReadAhead();  // the window's answer to a seek or a play
  QTRY_COMPARE(device.bufferLength(), 9 * MiB);
}

void ContainerMediaDeviceTest::retireLeavesARangeReadToAThreadOfItsOwn() {
  StubStore store;
  store.fileSize = 20 * MiB;
  store.stallAt(0);
  QObject owner;
  QPointer<ContainerMediaDevice> device = new ContainerMediaDevice(7, store.source(), &owner);
  QVERIFY(device->open(QIODevice::ReadOnly));
  QTRY_VERIFY(store.stalled());
  // Should retire wait for the read, the store answers in the end all the
  // same, and the read is seen to have ended before retire returned.
  std::jthread safety([&](std::stop_token stop) {
    for (int n = 0; n < 100 && !stop.stop_requested(); ++n) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    store.release();
  });
  device->retire();
  QVERIFY(store.stalled());
  QVERIFY(device);
  QVERIFY(!device->isOpen());
  // The owner may go now: the device lives on until its readers end.
  QVERIFY(device->parent() == nullptr);
  safety.request_stop();
  safety.join();
  ContainerMediaDevice::waitForRetired();
  QVERIFY(!store.stalled());
  QTRY_VERIFY(!device);
}

void ContainerMediaDeviceTest::closeWaitsForARangeReadThenEndsTheReader() {
  StubStore store;
  store.fileSize = 20 * MiB;
  store.stallAt(0);
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_VERIFY(store.stalled());
  std::atomic<bool> closed{false};
  // Standard threads in these tests, as in the device: ThreadSanitizer follows
  // their join, not QThread's.
  std::jthread closer([&] {
    device.close();
    closed = true;
  });
  const auto unblock = qScopeGuard([&] { store.release(); });
  QTest::qWait(3 * ContainerMediaDevice::waitStepMs);
  QVERIFY(!closed);
  store.release();
  QTRY_VERIFY_WITH_TIMEOUT(closed, 10000);
  closer.join();
  QVERIFY(!device.readerRunning());
  QVERIFY(!device.isOpen());
  QCOMPARE(device.bufferLength(), qint64(0));
  device.close();
  QVERIFY(!device.readerRunning());
  // A closed device opens anew with a reader of its own.
  QVERIFY(device.open(QIODevice::ReadOnly));
  QVERIFY(device.readerRunning());
  QCOMPARE(device.read(10), pattern(0, 10));
}

void ContainerMediaDeviceTest::theEndIsReadiedBesideTheFirstRead_data() {
  QTest::addColumn<qint64>("fileSize");
  QTest::addColumn<bool>("readied");
  QTest::newRow("within the first piece") << ContainerMediaDevice::firstPieceSize << false;
  QTest::newRow("one byte past it") << ContainerMediaDevice::firstPieceSize + 1 << true;
  QTest::newRow("300 MiB") << 300 * MiB << true;
}

void ContainerMediaDeviceTest::theEndIsReadiedBesideTheFirstRead() {
  QFETCH(qint64, fileSize);
  QFETCH(bool, readied);
  StubStore store;
  store.fileSize = fileSize;
  store.stallAt(0);
  ContainerMediaDevice::Source source = store.source();
  std::mutex lock;
  std::condition_variable changed;
  QList<qint64> sizes;
  QList<quint64> nodes;
  bool released = false;
  std::atomic<bool> ended{false};
  source.warmTail = [&](quint64 nodeId, qint64 size) {
    std::unique_lock<std::mutex> locker(lock);
    nodes << nodeId;
    sizes << size;
    changed.notify_all();
    changed.wait(locker, [&] { return released; });
    ended = true;
  };
  ContainerMediaDevice device(7, source);
  // Runs before the device goes: a check that fails early leaves nothing waiting.
  const auto unblock = qScopeGuard([&] {
    {
      std::unique_lock<std::mutex> locker(lock);
      released = true;
      changed.notify_all();
    }
    store.release();
  });
  QVERIFY(device.open(QIODevice::ReadOnly));
  if (!readied) {
    store.release();
    device.close();
    QVERIFY(sizes.isEmpty());
    return;
  }
  {
    // Beside the first read, which the store holds back meanwhile.
    std::unique_lock<std::mutex> locker(lock);
    QVERIFY(changed.wait_for(locker, std::chrono::seconds(10), [&] { return !sizes.isEmpty(); }));
  }
  QTRY_VERIFY(store.stalled());
  QCOMPARE(sizes, QList<qint64>{fileSize});
  QCOMPARE(nodes, QList<quint64>{7});
  store.release();
  std::jthread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * ContainerMediaDevice::waitStepMs));
    std::unique_lock<std::mutex> locker(lock);
    released = true;
    changed.notify_all();
  });
  // Close joins it like the readers: nothing of the device outlives it.
  device.close();
  QVERIFY(ended);
  QCOMPARE(sizes.size(), 1);
}

void ContainerMediaDeviceTest::closeEndsAReadWaitingOnAnotherThread() {
  // The player waits for a store that has stopped answering; a close on the
  // GUI thread fails that read at once, while the readers are still in the store.
  StubStore store;
  store.fileSize = 20 * MiB;
  store.stallAll();
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_VERIFY(store.stalled());
  std::atomic<qint64> got{-2};
  std::jthread player([&] {
    char bytes[16];
    got = device.read(bytes, sizeof bytes);
  });
  QTest::qWait(2 * ContainerMediaDevice::waitStepMs);  // the read is waiting, most likely
  std::atomic<bool> closed{false};
  std::jthread closer([&] {
    device.close();
    closed = true;
  });
  const auto unblock = qScopeGuard([&] { store.release(); });
  QTRY_COMPARE_WITH_TIMEOUT(got.load(), qint64(-1), 5000);
  QVERIFY(store.stalled());
  QVERIFY(!closed);  // the readers are joined, not left behind
  store.release();
  QTRY_VERIFY_WITH_TIMEOUT(closed, 10000);
  closer.join();
  QVERIFY(!device.readerRunning());
  QVERIFY(!device.isOpen());
}

void ContainerMediaDeviceTest::noReadReturnsZeroBeforeTheEnd() {
  StubStore store;
  store.fileSize = 30 * MiB + 123;
  for (qint64 offset : {MiB, 9 * MiB, 17 * MiB}) store.answerAt(offset, Answer::Short, 3);
  ContainerMediaDevice device(7, store.source());
  device.setBufferTarget(8 * MiB);
  QVERIFY(device.open(QIODevice::ReadOnly));
  quint32 seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < 60; ++i) {
    const qint64 at = qint64(next() % quint32(store.fileSize));
    const qint64 length = 1 + qint64(next() % (3 * MiB));
    QVERIFY(device.seek(at));
    const QByteArray piece = device.read(length);
    QVERIFY2(!piece.isEmpty(), qPrintable(QString::number(at)));
    QVERIFY(piece == pattern(at, piece.size()));
  }
}

void ContainerMediaDeviceTest::readersOnTwoThreadsAndClose() {
  StubStore store;
  store.fileSize = 48 * MiB;
  store.answerAt(9 * MiB, Answer::Short, 1);
  ProbeDevice device(7, store.source());
  device.setBufferTarget(8 * MiB);
  QVERIFY(device.open(QIODevice::ReadOnly));
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0};
  std::atomic<int> zeros{0};
  auto consistent = [](const char* data, qint64 n) {
    for (qint64 i = 1; i < n; ++i)
      if (uchar(data[i]) != (uchar(data[i - 1]) + 1) % 251) return false;
    return true;
  };
  std::jthread other([&] {
    QByteArray buffer(256 * 1024, 0);
    quint32 seed = 99;
    while (!stop) {
      seed = seed * 1664525u + 1013904223u;
      if (seed % 7 == 0) device.seek(qint64(seed % quint32(device.size())));
      const qint64 n = device.readRaw(buffer.data(), buffer.size());
      if (n < 0) break;
      if (n == 0 && !device.atEnd()) ++zeros;
      if (n > 0 && !consistent(buffer.constData(), n)) ++bad;
    }
  });
  // A failed check returns early: the other reader must end before the device goes.
  const auto stopOther = qScopeGuard([&] {
    stop = true;
    if (other.joinable()) other.join();
  });
  QByteArray buffer(64 * 1024, 0);
  for (int i = 0; i < 400; ++i) {
    if (i % 50 == 0) device.seek((i / 50) * 5 * MiB);
    const qint64 n = device.readRaw(buffer.data(), buffer.size());
    QVERIFY(n != 0 || device.atEnd());
    if (n > 0 && !consistent(buffer.constData(), n)) ++bad;
    device.pos();
    device.bytesAvailable();
    device.bufferedEnd();
    if (i % 100 == 0) device.setBufferTarget(qint64(8 + i / 100) * MiB);
  }
  device.close();
  stop = true;
  other.join();
  QCOMPARE(bad.load(), 0);
  QCOMPARE(zeros.load(), 0);
  QVERIFY(!device.readerRunning());
}

void ContainerMediaDeviceTest::aPlaceLeftIsServedWhileTheStoreStalls_data() {
  // The window stands at [0, 9 MiB) with the player at 4 KiB; it then reads a
  // little at each stop of `path`, the store stops answering, and it comes
  // back to `back`. Served: the read is answered from memory at once, as the
  // player's source on the GUI thread needs; else it waits for the store.
  QTest::addColumn<QList<qint64>>("path");
  QTest::addColumn<bool>("release");
  QTest::addColumn<qint64>("back");
  QTest::addColumn<bool>("served");
  const qint64 size = 64 * MiB;
  QTest::newRow("inside the window") << QList<qint64>{} << false << 5 * MiB << true;
  QTest::newRow("back from a probe of the end") << QList<qint64>{size - 32} << false << qint64(100) << true;
  // The second probe's window is the smaller one: the played window stays.
  QTest::newRow("back after two probes") << QList<qint64>{size - 32, size - 128} << false << qint64(100) << true;
  QTest::newRow("at the last byte kept") << QList<qint64>{40 * MiB} << false
                                         << ContainerMediaDevice::parkedLimit - 1 << true;
  QTest::newRow("past what was kept") << QList<qint64>{40 * MiB} << false
                                      << ContainerMediaDevice::parkedLimit + 100 << false;
  QTest::newRow("after the buffer was released") << QList<qint64>{40 * MiB} << true << qint64(100) << false;
}

void ContainerMediaDeviceTest::aPlaceLeftIsServedWhileTheStoreStalls() {
  QFETCH(QList<qint64>, path);
  QFETCH(bool, release);
  QFETCH(qint64, back);
  QFETCH(bool, served);
  StubStore store;
  store.fileSize = 64 * MiB;
  ContainerMediaDevice device(7, store.source());
  device.setBufferTarget(8 * MiB);
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_COMPARE(device.bufferLength(), 9 * MiB);
  QCOMPARE(readAt(device, 0, 4096), pattern(0, 4096));
  for (qint64 stop : path) QCOMPARE(readAt(device, stop, 32), pattern(stop, 32));
  if (release) device.releaseBuffer();
  QVERIFY(device.memoryHeld() <= device.bufferLength() + ContainerMediaDevice::parkedLimit);
  store.stallAll();

  PlayerRead player(store, device, back, 1);
  if (served) {
    QTRY_VERIFY_WITH_TIMEOUT(player.done, 5000);
  } else {
    QTRY_VERIFY(store.stalled());
    QVERIFY(!player.done);  // nothing but the store can answer it
  }
  store.release();
  QTRY_VERIFY_WITH_TIMEOUT(player.done, 10000);
  player.join();
  QCOMPARE(player.got, pattern(back, 1));
}

void ContainerMediaDeviceTest::thePlaceLeftGoesOnceThePlayerPlaysOn() {
  // Memory stays within the target, a chunk and the 32 MiB behind the player.
  StubStore store;
  store.fileSize = 96 * MiB;
  ContainerMediaDevice device(7, store.source());
  device.setBufferTarget(8 * MiB);
  QVERIFY(device.open(QIODevice::ReadOnly));
  QCOMPARE(readAt(device, 0, 4096), pattern(0, 4096));
  QTRY_COMPARE(device.bufferLength(), 9 * MiB);
  QCOMPARE(readAt(device, 40 * MiB, 4096), pattern(40 * MiB, 4096));
  QCOMPARE(device.memoryHeld(), device.bufferLength() + ContainerMediaDevice::parkedLimit);
  const qint64 bound = device.bufferTarget() + ContainerMediaDevice::chunkSize + ContainerMediaDevice::trimThreshold;
  qint64 at = 40 * MiB + 4096;
  while (at < 40 * MiB + 30 * MiB) {
    const QByteArray piece = device.read(MiB);
    QCOMPARE(piece, pattern(at, MiB));
    at += MiB;
    QVERIFY2(device.memoryHeld() <= bound, qPrintable(QString::number(device.memoryHeld())));
  }
  // Beside the window, at most the spare piece a reader fills next.
  QVERIFY(device.memoryHeld() <= device.bufferLength() + ContainerMediaDevice::chunkSize);
}

void ContainerMediaDeviceTest::aSeekDoesNotWaitForAReadOfThePlaceLeft() {
  // The read after the first piece hangs in the store; the player seeks away
  // and its read there is answered while that one still hangs.
  StubStore store;
  store.fileSize = 64 * MiB;
  store.stallAt(ContainerMediaDevice::firstPieceSize);
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_VERIFY(store.stalled());
  PlayerRead player(store, device, 40 * MiB, 4096);
  QTRY_VERIFY_WITH_TIMEOUT(player.done, 5000);
  player.join();
  QVERIFY(store.stalled());
  QCOMPARE(player.got, pattern(40 * MiB, 4096));
  store.release();
  QTRY_VERIFY(store.calls().size() > 3);
  device.close();
  QVERIFY(!device.readerRunning());
}

void ContainerMediaDeviceTest::aReadWaitingWhenASeekComesServesTheSeekTarget_data() {
  QTest::addColumn<bool>("stallAll");
  QTest::addColumn<qint64>("readFrom");
  QTest::addColumn<qint64>("seekTo");
  // Nothing is in yet; the seek restarts the window far away.
  QTest::newRow("far from an empty window") << true << qint64(0) << 40 * MiB;
  // The read has taken the window's last bytes and waits at its end; the
  // seek goes back into the window, whose bytes serve it at once.
  QTest::newRow("back into the window") << false << ContainerMediaDevice::firstPieceSize - 100 << qint64(1000);
}

void ContainerMediaDeviceTest::aReadWaitingWhenASeekComesServesTheSeekTarget() {
  // The player's source seeks from its streaming thread while its read waits
  // on another; it takes what that read returns as the bytes at the target.
  QFETCH(bool, stallAll);
  QFETCH(qint64, readFrom);
  QFETCH(qint64, seekTo);
  StubStore store;
  store.fileSize = 64 * MiB;
  if (stallAll) store.stallAll();
  else store.stallAt(ContainerMediaDevice::firstPieceSize);
  ContainerMediaDevice device(7, store.source());
  QVERIFY(device.open(QIODevice::ReadOnly));
  QTRY_VERIFY(store.stalled());
  PlayerRead player(store, device, readFrom, 4096);
  QTRY_VERIFY(device.longestReadWaitMs() > 0);  // the read is waiting
  QVERIFY(!player.done);
  QVERIFY(device.seek(seekTo));
  if (stallAll) store.release();
  QTRY_VERIFY_WITH_TIMEOUT(player.done, 5000);
  player.join();
  QCOMPARE(player.got.size(), 4096);
  QVERIFY(player.got == pattern(seekTo, 4096));
  QCOMPARE(device.pos(), seekTo + 4096);
  store.release();
  device.close();
}

void ContainerMediaDeviceTest::theLogStaysSmallAndRefusesALink() {
  const QString path = mediaLogPath();
  QFile::remove(path);
  QFile::remove(path + ".1");
  const QString line(1000, QLatin1Char('x'));
  for (int i = 0; i < 2200; ++i) ContainerMediaDevice::mediaLog(line);
  QVERIFY(QFileInfo(path).size() <= mediaLogLimit + 2048);
  QVERIFY(QFileInfo(path + ".1").size() >= mediaLogLimit);
  QVERIFY(QFileInfo(path + ".1").size() <= mediaLogLimit + 2048);
  QVERIFY(mediaLogText().contains(QStringLiteral("  [dev] x")));
  // A link planted in the log's place is neither followed nor written through.
  const QString victim = QFileInfo(path).absolutePath() + "/victim.txt";
  QFile::remove(path);
  { QFile file(victim); QVERIFY(file.open(QIODevice::WriteOnly)); file.write("keep"); }
  QVERIFY(QFile::link(victim, path));
  ContainerMediaDevice::mediaLog(QStringLiteral("through the link"));
  QFile file(victim);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("keep"));
  QFile::remove(path);
}

QTEST_GUILESS_MAIN(ContainerMediaDeviceTest)
#include "ContainerMediaDevice_test.moc"
