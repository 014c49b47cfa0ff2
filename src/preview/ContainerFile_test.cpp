// Reads through ContainerFile: ranges across page edges, past the end, a read on a
// second thread, and the stale rule after the core's reset.
#include <QThread>

#include "preview/ContainerFile.h"
#include "preview/PreviewFixture_test.h"
#include "preview/PreviewGeneration.h"

namespace {

// The i / 7 term tells pages apart. i * 131 alone repeats every 256 bytes, so every page would
// begin alike and a read from the wrong page could pass; with the term, page 0 begins with 0 and
// page 1 with 73.
QByteArray pattern(qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qint64 i = 0; i < size; ++i) bytes[i] = char((i * 131 + i / 7) & 0xff);
  return bytes;
}

}  // namespace

class ContainerFileTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  StowboxCore* core = nullptr;
  // Over two pages and a bit, so ranges cross page edges.
  const QByteArray content = pattern(2 * ContainerFile::pageSize + 1234);

private slots:
  void initTestCase() {
    core = new StowboxCore();
    PreviewGeneration::instance();
    QVERIFY(previewtest::openFixture(dir.path(), "pages", {{"data.bin", content}, {"empty.txt", QByteArray()}}));
  }
  void cleanupTestCase() { delete core; }

  void readsRanges_data() {
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("length");
    const qint64 page = ContainerFile::pageSize;
    QTest::newRow("start") << qint64(0) << qint64(100);
    QTest::newRow("across the first page edge") << page - 10 << qint64(20);
    // Starts at 262143 and ends before 524289: one byte of page 0, all of page 1 and one byte of
    // page 2.
    QTest::newRow("over a whole page and two edges") << page - 1 << page + 2;
    QTest::newRow("the tail") << 2 * page << qint64(1234);
    // Of the 100 bytes asked for, only the last 5 exist.
    QTest::newRow("past the end is cut") << qint64(content.size()) - 5 << qint64(100);
    QTest::newRow("at the end") << qint64(content.size()) << qint64(10);
    QTest::newRow("everything") << qint64(0) << qint64(content.size());
  }
  void readsRanges() {
    QFETCH(qint64, offset);
    QFETCH(qint64, length);
    ContainerFile file(previewtest::topLevelId("data.bin"), content.size());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(content.size()));
    QVERIFY(file.seek(offset));
    const QByteArray read = file.read(length);
    // mid() cuts at the end of the content just as the device does, so the rows that reach past
    // the end need no case of their own.
    QCOMPARE(read, content.mid(offset, length));
    QCOMPARE(file.atEnd(), offset + length >= content.size());
    QVERIFY(!file.readFailed());
  }

  void readsBackwardsAndAgainFromTheCache() {
    ContainerFile file(previewtest::topLevelId("data.bin"), content.size());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Goes to the third page, the first, the second and the first again. Three pages fit in the
    // cache, so the returns to offset 3 are answered from it and only change the order of the
    // pages.
    for (qint64 offset : {2 * ContainerFile::pageSize + 7, qint64(3), ContainerFile::pageSize + 9, qint64(3)}) {
      QVERIFY(file.seek(offset));
      QCOMPARE(file.read(64), content.mid(offset, 64));
    }
  }

  void readsOnASecondThread() {
    ContainerFile file(previewtest::topLevelId("data.bin"), content.size());
    QByteArray read;
    bool opened = false;
    QThread* thread = QThread::create([&] {
      opened = file.open(QIODevice::ReadOnly);
      read = file.readAll();
    });
    thread->start();
    // The results are compared only after the thread has ended, so both variables are read without
    // a lock.
    QVERIFY(thread->wait(20000));
    delete thread;
    QVERIFY(opened);
    QCOMPARE(read, content);
  }

  void refusesWritingAndMissingNodes() {
    ContainerFile writable(previewtest::topLevelId("data.bin"), content.size());
    QVERIFY(!writable.open(QIODevice::ReadWrite));
    // A size above zero makes open() fetch the first page, which fails for an unknown id.
    ContainerFile missing(987654321, 100);
    QVERIFY(!missing.open(QIODevice::ReadOnly));
    // Size 0 takes the other branch of open(), where the id 0 is refused before the store is
    // asked.
    ContainerFile none(0, 0);
    QVERIFY(!none.open(QIODevice::ReadOnly));
  }

  void anEmptyFileOpensWithNothingToRead() {
    ContainerFile empty(previewtest::topLevelId("empty.txt"), 0);
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QVERIFY(empty.readAll().isEmpty());
    // Reading at the end returns 0 before any page is fetched, so an empty file does not count as
    // failed.
    QVERIFY(!empty.readFailed());
  }

  // Runs last: the core's reset makes every device of the fixture stale, also
  // after another container with the same ids is open.
  void aResetStopsReadsEvenWhenTheIdIsReused() {
    const quint64 id = previewtest::topLevelId("data.bin");
    ContainerFile file(id, content.size());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(10), content.left(10));
    const QByteArray other = pattern(3 * ContainerFile::pageSize).toUpper();
    QVERIFY(previewtest::openFixture(dir.path(), "second", {{"data.bin", other}}));
    QCOMPARE(previewtest::topLevelId("data.bin"), id);  // the ids collide
    QVERIFY(file.stale());
    // This lies in the second page, which has not been read yet. The first page is in the cache
    // and would be answered without asking the store.
    QVERIFY(file.seek(ContainerFile::pageSize + 5));
    QVERIFY(file.read(10).isEmpty());
    QVERIFY(file.readFailed());
    // A device made after the reset takes the new generation, so the same id can be read again.
    ContainerFile fresh(id, other.size());
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    QCOMPARE(fresh.read(10), other.left(10));
  }
};

QTEST_MAIN(ContainerFileTest)
#include "ContainerFile_test.moc"
