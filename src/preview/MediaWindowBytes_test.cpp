// The media window's pieces: reads across piece borders, the front cut and the
// memory it gives back or keeps as the spare, and the part a restart keeps,
// which must hold no more than it shows.
#include <QTest>

#include "preview/MediaStubSource_test.h"
#include "preview/MediaWindowBytes.h"

using mediatest::pattern;

namespace {

std::vector<char> piece(qint64 offset, qint64 length) {
  const QByteArray bytes = pattern(offset, length);
  return std::vector<char>(bytes.begin(), bytes.end());
}

// Pieces of the given lengths, one after another from file offset 0.
MediaWindowBytes windowOf(const QList<qint64>& lengths) {
  MediaWindowBytes window;
  qint64 at = 0;
  for (qint64 length : lengths) {
    window.append(piece(at, length));
    at += length;
  }
  return window;
}

QByteArray bytesOf(const MediaWindowBytes& window, qint64 offset, qint64 length) {
  QByteArray out(length, '\0');
  out.truncate(window.copyTo(out.data(), offset, length));
  return out;
}

}  // namespace

class MediaWindowBytesTest : public QObject {
  Q_OBJECT
private slots:
  void readsAcrossPieces_data();
  void readsAcrossPieces();
  void theFrontGoesAndItsPiecesWithIt();
  void aPartHoldsWhatItShows_data();
  void aPartHoldsWhatItShows();
  void aWindowMovedFromIsEmpty();
  void aPassedPieceIsTheSpareUnlessAPartShowsIt();
};

void MediaWindowBytesTest::readsAcrossPieces_data() {
  QTest::addColumn<qint64>("dropped");
  QTest::addColumn<qint64>("offset");
  QTest::addColumn<qint64>("length");
  QTest::addColumn<qint64>("expected");  // bytes copied
  // Pieces of 10, 1 and 20 bytes: 31 in all.
  QTest::newRow("inside the first") << qint64(0) << qint64(2) << qint64(5) << qint64(5);
  QTest::newRow("across all three") << qint64(0) << qint64(8) << qint64(20) << qint64(20);
  QTest::newRow("past the end") << qint64(0) << qint64(25) << qint64(100) << qint64(6);
  QTest::newRow("at the end") << qint64(0) << qint64(31) << qint64(1) << qint64(0);
  QTest::newRow("after a front cut in a piece") << qint64(4) << qint64(0) << qint64(10) << qint64(10);
  QTest::newRow("after a cut of whole pieces") << qint64(11) << qint64(3) << qint64(4) << qint64(4);
}

void MediaWindowBytesTest::readsAcrossPieces() {
  QFETCH(qint64, dropped);
  QFETCH(qint64, offset);
  QFETCH(qint64, length);
  QFETCH(qint64, expected);
  MediaWindowBytes window = windowOf({10, 1, 20});
  window.dropFront(dropped);
  QCOMPARE(window.size(), 31 - dropped);
  QCOMPARE(bytesOf(window, offset, length), pattern(dropped + offset, expected));
}

void MediaWindowBytesTest::theFrontGoesAndItsPiecesWithIt() {
  MediaWindowBytes window = windowOf({10, 1, 20});
  window.dropFront(4);
  // The first piece is still partly in the window: its memory stays.
  QCOMPARE(window.size(), qint64(27));
  QCOMPARE(window.held(), qint64(31));
  window.dropFront(7);
  QCOMPARE(window.size(), qint64(20));
  // The first piece's memory is the spare now, the second's given back.
  QCOMPARE(window.held(), qint64(20 + 10));
  QCOMPARE(window.takeSpare().capacity(), size_t(10));
  QCOMPARE(window.held(), qint64(20));
  window.dropFront(100);
  QVERIFY(window.isEmpty());
  QCOMPARE(window.held(), qint64(20));  // the last piece, as the spare
  QVERIFY(window.takeSpare().empty());
  QCOMPARE(window.held(), qint64(0));
  // An empty window takes pieces again from nothing.
  window.append(piece(0, 3));
  QCOMPARE(bytesOf(window, 0, 3), pattern(0, 3));
}

void MediaWindowBytesTest::aPartHoldsWhatItShows_data() {
  QTest::addColumn<qint64>("offset");
  QTest::addColumn<qint64>("length");
  QTest::newRow("whole pieces") << qint64(0) << qint64(11);
  QTest::newRow("inside one piece") << qint64(12) << qint64(5);
  QTest::newRow("ends inside pieces") << qint64(3) << qint64(20);
  QTest::newRow("past the end") << qint64(20) << qint64(50);
}

void MediaWindowBytesTest::aPartHoldsWhatItShows() {
  QFETCH(qint64, offset);
  QFETCH(qint64, length);
  MediaWindowBytes window = windowOf({10, 1, 20});
  window.dropFront(1);
  const MediaWindowBytes part = window.part(offset, length);
  const qint64 shown = qMin(length, window.size() - offset);
  QCOMPARE(part.size(), shown);
  QCOMPARE(part.held(), shown);
  QCOMPARE(bytesOf(part, 0, shown), pattern(1 + offset, shown));
}

void MediaWindowBytesTest::aWindowMovedFromIsEmpty() {
  MediaWindowBytes window = windowOf({10, 1});
  MediaWindowBytes taken = std::move(window);
  QCOMPARE(taken.size(), qint64(11));
  QVERIFY(window.isEmpty());
  QCOMPARE(window.held(), qint64(0));
  window = std::move(taken);
  QCOMPARE(window.size(), qint64(11));
  QVERIFY(taken.isEmpty());
}

void MediaWindowBytesTest::aPassedPieceIsTheSpareUnlessAPartShowsIt() {
  MediaWindowBytes window = windowOf({10, 20});
  const MediaWindowBytes part = window.part(0, 10);  // shares the first piece
  window.dropFront(10);
  QCOMPARE(window.takeSpare().capacity(), size_t(0));
  QCOMPARE(bytesOf(part, 0, 10), pattern(0, 10));
  // Filled again, the spare reads as the new piece.
  window.dropFront(20);
  std::vector<char> spare = window.takeSpare();
  QCOMPARE(spare.capacity(), size_t(20));
  const std::vector<char> next = piece(30, 20);
  spare.assign(next.begin(), next.end());
  window.append(std::move(spare));
  QCOMPARE(bytesOf(window, 0, 20), pattern(30, 20));
  QCOMPARE(window.held(), qint64(20));
}

QTEST_GUILESS_MAIN(MediaWindowBytesTest)
#include "MediaWindowBytes_test.moc"
