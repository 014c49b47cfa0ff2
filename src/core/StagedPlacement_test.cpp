// StagedPlacement on a staged folder made here, with the identities a run
// would record: a stop between entries leaves each entry wholly the user's or
// wholly the staged one, and a staged entry that is not the recorded one (a
// file put in its place, a link) never replaces what the user has, a file
// never replaces a folder that holds anything, and a replacement another
// process takes away at once is not exchanged back blindly.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "core/StagedPlacement.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"
#include "store/testsupport/LogRecorder.h"
#include "testsupport/ContainerFixtures.h"

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class StagedPlacementTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    int _serial = 0;
    QString _stage, _dest;
    std::unordered_set<orvik::Veltra::identity_t, orvik::Veltra::identityHash> _made;

    // staged "docs" with a.txt .. e.txt as a run would leave it, and the
    // user's "docs" with files of the same names and one of its own.
    void prepare() {
        const QString base = _dir.filePath(QString::number(++_serial));
        _stage = base + "/stage";
        _dest = base + "/dest";
        _made.clear();
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) {
            QVERIFY(fixtures::writeFile(_stage + "/docs/" + name, QByteArray("staged ") + name));
            QVERIFY(fixtures::writeFile(_dest + "/docs/" + name, QByteArray("mine ") + name));
            record(QStringLiteral("/docs/") + name);
        }
        record(QStringLiteral("/docs"));
        QVERIFY(fixtures::writeFile(_dest + "/docs/own.txt", "own"));
    }
    void record(const QString& staged) {
        orvik::platform::Status status;
        QVERIFY(orvik::platform::status((_stage + staged).toStdString(), status, false));
        _made.insert({status.device, status.inode});
    }
    bool place(const std::function<bool()>& stop, bool* stopped = nullptr, bool* kept = nullptr) {
        orvik::Framework framework;
        orvik::Log log(&framework, std::string());
        log.setTargets({});
        const int from = ::open(_stage.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int to = ::open(_dest.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        StagedPlacement placement(log, _made, stop);
        const bool placed = placement.place(from, std::string(), to, _dest.toStdString(), "docs");
        ::close(from);
        ::close(to);
        if (stopped) *stopped = placement.stopped();
        if (kept) *kept = placement.keepStaging();
        return placed;
    }

private slots:
    void aStopLeavesEachEntryWhollyOneSide() {
        prepare();
        int asked = 0;
        bool stopped = false;
        // The top folder and two of its entries go; the stop comes before the third.
        QVERIFY(!place([&] { return ++asked > 3; }, &stopped));
        QVERIFY(stopped);
        int staged = 0;
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) {
            const QByteArray now = contents(_dest + "/docs/" + name);
            QVERIFY2(now == QByteArray("staged ") + name || now == QByteArray("mine ") + name, name);
            staged += now.startsWith("staged");
        }
        QCOMPARE(staged, 2);
        QCOMPARE(contents(_dest + "/docs/own.txt"), QByteArray("own"));
    }

    void aStagedEntryThatIsNotTheRecordedOneReplacesNothing_data() {
        QTest::addColumn<QString>("put");
        QTest::newRow("another file in its place") << "file";
        QTest::newRow("a link in its place") << "link";
        QTest::newRow("a link in place of the folder") << "folder link";
    }
    void aStagedEntryThatIsNotTheRecordedOneReplacesNothing() {
        QFETCH(QString, put);
        prepare();
        const QString outside = _dir.filePath(QStringLiteral("outside-%1").arg(_serial));
        QVERIFY(fixtures::writeFile(outside + "/b.txt", "outside"));
        // The staged entry is moved aside, as a racing process would, so its
        // number is not free for what takes its name.
        if (put == "file") {
            QVERIFY(QFile::rename(_stage + "/docs/b.txt", _stage + "/b.aside"));
            QVERIFY(fixtures::writeFile(_stage + "/docs/b.txt", "planted"));
        } else if (put == "link") {
            QVERIFY(QFile::rename(_stage + "/docs/b.txt", _stage + "/b.aside"));
            QVERIFY(QFile::link(outside + "/b.txt", _stage + "/docs/b.txt"));
        } else {
            QVERIFY(QDir().rename(_stage + "/docs", _stage + "/docs.aside"));
            QVERIFY(QFile::link(outside, _stage + "/docs"));
        }
        QVERIFY(!place({}));
        QCOMPARE(contents(_dest + "/docs/b.txt"), QByteArray("mine b.txt"));
        QVERIFY(!QFileInfo(_dest + "/docs/b.txt").isSymLink());
        QCOMPARE(contents(outside + "/b.txt"), QByteArray("outside"));
        // The recorded entries beside it take their places.
        if (put != "folder link") QCOMPARE(contents(_dest + "/docs/a.txt"), QByteArray("staged a.txt"));
    }

    // Another process takes the container's b.txt away the moment it was
    // exchanged into the user's folder and puts a file of its own there: the
    // exchange is not undone blindly (that would carry the other file into
    // the staging directory, which is removed), and the staging directory,
    // which now holds the user's b.txt, is kept.
    void aReplacementTakenAwayAtOnceIsNotExchangedBackBlindly() {
        prepare();
        const QString target = _dest + "/docs/b.txt";
        orvik::platform::faults::afterNamed(orvik::platform::faults::Step::MOVE, "b.txt", [&] {
            QFile::rename(target, _dest + "/docs/b.taken");
            fixtures::writeFile(target, "another program's b.txt");
        });
        bool kept = false;
        const bool placed = place({}, nullptr, &kept);
        orvik::platform::faults::clear();
        QVERIFY(!placed);
        QCOMPARE(contents(target), QByteArray("another program's b.txt"));
        QVERIFY(kept);
        QCOMPARE(contents(_stage + "/docs/b.txt"), QByteArray("mine b.txt"));
        // The other entries took their places as usual.
        QCOMPARE(contents(_dest + "/docs/a.txt"), QByteArray("staged a.txt"));
        QCOMPARE(contents(_dest + "/docs/own.txt"), QByteArray("own"));
    }

    // Where the file system cannot exchange, the user's entry is moved aside
    // into the staging directory first; when neither the container's entry
    // nor the user's can then take the name, the staging directory, which
    // now holds the user's entry, is kept.
    void aFolderThatCannotBePutBackKeepsTheStagingDirectory() {
        const QString base = _dir.filePath(QString::number(++_serial));
        _stage = base + "/stage";
        _dest = base + "/dest";
        _made.clear();
        QVERIFY(fixtures::writeFile(_stage + "/docs/c.txt", "staged c.txt"));
        record(QStringLiteral("/docs/c.txt"));
        record(QStringLiteral("/docs"));
        QVERIFY(QDir().mkpath(_dest + "/docs/c.txt"));
        using orvik::platform::faults::Step;
        // The exchange is refused as such a file system refuses it; after the
        // move aside, the two moves that would fill the name are refused too.
        orvik::platform::faults::failNext(Step::MOVE, EINVAL);
        orvik::platform::faults::afterNamed(Step::MOVE, "c.txt",
                                            [] { orvik::platform::faults::failNext(Step::MOVE, EEXIST, 2); });
        bool kept = false;
        const bool placed = place({}, nullptr, &kept);
        orvik::platform::faults::clear();
        QVERIFY(!placed);
        QVERIFY(kept);
        QVERIFY(QFileInfo(_stage + "/docs/~old0").isDir());
    }

    // A file of the container never replaces a folder of the user's that
    // holds anything; an empty folder it replaces.
    void aFileReplacesAFolderOnlyWhenItIsEmpty_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("a folder with a file in it") << true;
        QTest::newRow("an empty folder") << false;
    }
    void aFileReplacesAFolderOnlyWhenItIsEmpty() {
        QFETCH(bool, full);
        prepare();
        QVERIFY(QFile::remove(_dest + "/docs/c.txt"));
        QVERIFY(QDir().mkpath(_dest + "/docs/c.txt"));
        if (full) QVERIFY(fixtures::writeFile(_dest + "/docs/c.txt/keep.txt", "keep"));
        QCOMPARE(place({}), !full);
        if (full) {
            QVERIFY(QFileInfo(_dest + "/docs/c.txt").isDir());
            QCOMPARE(contents(_dest + "/docs/c.txt/keep.txt"), QByteArray("keep"));
        } else {
            QCOMPARE(contents(_dest + "/docs/c.txt"), QByteArray("staged c.txt"));
        }
        QCOMPARE(contents(_dest + "/docs/d.txt"), QByteArray("staged d.txt"));
    }

    // A staged chain deeper than the open-file limit is checked with a few
    // descriptors and placed whole; a limit that leaves none to spare is
    // told as what it is, and nothing moves. Merged into the same chain
    // there, it holds no more descriptors than that.
    void aChainDeeperThanTheOpenFileLimitPlacesWhole_data() {
        QTest::addColumn<bool>("spare");
        QTest::addColumn<bool>("merged");
        QTest::newRow("a low limit") << true << false;
        QTest::newRow("no descriptor to spare") << false << false;
        QTest::newRow("merged into the chain there, a low limit") << true << true;
    }
    void aChainDeeperThanTheOpenFileLimitPlacesWhole() {
        QFETCH(bool, spare);
        QFETCH(bool, merged);
        constexpr int DEPTH = 1100;
        const QString base = _dir.filePath(QString::number(++_serial));
        _stage = base + "/stage";
        _dest = base + "/dest";
        _made.clear();
        QString chain = QStringLiteral("/c");
        for (int i = 1; i < DEPTH; ++i) chain += QStringLiteral("/d");
        QVERIFY(fixtures::writeFile(_stage + chain + "/leaf.txt", "leaf"));
        QVERIFY(QDir().mkpath(merged ? _dest + chain : _dest));
        for (QString level = chain; !level.isEmpty(); level.truncate(level.lastIndexOf('/'))) record(level);
        record(chain + "/leaf.txt");

        orvik::testsupport::LogRecorder recorder;
        const int from = ::open(_stage.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int to = ::open(_dest.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(from >= 0 && to >= 0);
        struct rlimit kept {};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &kept) == 0);
        const int lowest = ::dup(0);
        ::close(lowest);
        struct rlimit low = kept;
        // Far below the depth, or not one descriptor above those open now.
        low.rlim_cur = spare ? 256 : rlim_t(lowest);
        QVERIFY(low.rlim_cur < rlim_t(DEPTH) && ::setrlimit(RLIMIT_NOFILE, &low) == 0);
        StagedPlacement placement(*recorder.log(), _made, {});
        const bool placed = placement.place(from, std::string(), to, _dest.toStdString(), "c");
        ::setrlimit(RLIMIT_NOFILE, &kept);
        ::close(from);
        ::close(to);

        QVERIFY2(placed == spare, recorder.text().c_str());
        QCOMPARE(contents((spare ? _dest : _stage) + chain + "/leaf.txt"), QByteArray("leaf"));
        QCOMPARE(QFileInfo::exists(_dest + "/c"), spare);
        if (!spare) {
            QVERIFY2(recorder.has("\"/c\" cannot be read: Too many open files"), recorder.text().c_str());
            QVERIFY(!recorder.has("is not what this extraction made"));
        }
    }
};

QTEST_GUILESS_MAIN(StagedPlacementTest)
#include "StagedPlacement_test.moc"
