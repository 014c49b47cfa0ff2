// Cancel of an item extraction of a generated tree of about 200 MB into a
// folder that holds files of the same names: the interrupt the progress
// window sends reaches the store's run, no merge starts after it, no staging
// folder stays, and every file of those names is wholly the user's or wholly
// the container's. How soon the store's thread is back is measured by
// bench/cancel_bench, never asserted here.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

#include "browser/FilesModel.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"

namespace {

constexpr int files = 50;
constexpr int fileBytes = 4 << 20;

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString filePath(int i) { return QStringLiteral("tree/d%1/f%2.txt").arg(i / 10).arg(i); }

// Words of a small vocabulary: compressed about as documents are.
QByteArray generated(quint64& x) {
    static const char* const words[] = {"stow", "box", "frame", "record", "index", "part", "alpha", "delta"};
    QByteArray bytes;
    bytes.reserve(fileBytes + 16);
    while (bytes.size() < fileBytes) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        bytes.append(words[x % 8]);
        bytes.append((x >> 8) % 11 == 0 ? '\n' : ' ');
        bytes.append(QByteArray::number(qulonglong(x >> 44)));
    }
    bytes.truncate(fileBytes);
    return bytes;
}

}  // namespace

class StowboxCoreExtractCancelTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _container, _source;

    // Opens the container in `core` and finds its top folder "tree".
    void openTree(StowboxCore& core, QStandardItem*& tree) {
        QVERIFY(openContainer(core, _container));
        QStandardItem* root = core.filesModel()->invisibleRootItem();
        for (int r = 0; r < root->rowCount(); ++r)
            if (root->child(r, 0)->text() == "tree") tree = root->child(r, 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        _source = _dir.filePath("source");
        quint64 x = 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < files; ++i) QVERIFY(fixtures::writeFile(_source + "/" + filePath(i), generated(x)));
        orvik::Framework framework;
        orvik::Log log(&framework, std::string());
        log.setTargets({});
        orvik::Veltra store(&framework, &log);
        store.method = 1;  // LZ4: the fixture is packed quickly
        store.setPath(_dir.path().toStdString(), "big");
        QVERIFY(store.add(_source.toStdString(), 0));
        QVERIFY(store.pack());
        _container = _dir.filePath("big.sbx");
    }

    void aCancelStopsTheRunAndLeavesEveryFileWhollyOneSide() {
        const QString dest = _dir.filePath("dest");
        for (int i = 0; i < files; ++i)
            QVERIFY(fixtures::writeFile(dest + "/" + filePath(i), "mine " + filePath(i).toUtf8()));
        QVERIFY(fixtures::writeFile(dest + "/tree/own.txt", "own"));

        StowboxCore core;
        QStandardItem* tree = nullptr;
        openTree(core, tree);
        QVERIFY(tree);

        quint64 processed = 0;
        bool finished = false;
        QMap<QString, bool> result;
        connect(&core, &StowboxCore::statsChanged, this, [&](qulonglong source, qulonglong) { processed = source; });
        connect(&core, &StowboxCore::extractFilesFinished, this, [&](const QMap<QString, bool>& map) {
            result = map;
            finished = true;
        });
        QVERIFY(core.extractFiles(dest, {tree}));
        QElapsedTimer timer;
        timer.start();
        // Yes to the question of the progress window, a part of the way in.
        while (!finished && processed < 40u << 20 && timer.elapsed() < 120000) QTest::qWait(1);
        QVERIFY2(!finished, "the extraction ended before it could be cancelled");
        core.interrupt();
        QVERIFY(QTest::qWaitFor([&] { return finished; }, 120000));

        QCOMPARE(result.value("tree", true), false);
        QVERIFY(core.wasInterrupted());
        QCOMPARE(QDir(dest).entryList({QStringLiteral("~TMP-*")}, QDir::AllEntries | QDir::Hidden), QStringList());
        int theirs = 0;
        for (int i = 0; i < files; ++i) {
            const QByteArray now = contents(dest + "/" + filePath(i));
            const bool mine = now == "mine " + filePath(i).toUtf8();
            QVERIFY2(mine || now == contents(_source + "/" + filePath(i)), qPrintable(filePath(i)));
            theirs += mine ? 0 : 1;
        }
        // The run was stopped before its merge: nothing of the user's was replaced.
        QCOMPARE(theirs, 0);
        QCOMPARE(contents(dest + "/tree/own.txt"), QByteArray("own"));
    }

    // The cancel reaches the store's run itself, not only the merge after
    // it: given on the store's own thread at a known count of bytes, the run
    // takes in no more than the files its workers had begun by then.
    void aCancelStopsTheStoresRunWithinTheFilesItHadBegun() {
        StowboxCore core;
        QStandardItem* tree = nullptr;
        openTree(core, tree);
        QVERIFY(tree);

        // Read and written on the store's threads, looked at after the run.
        std::atomic<quint64> atCancel{0}, highest{0};
        connect(
            &core, &StowboxCore::statsChanged, &core,
            [&](qulonglong source, qulonglong) {
                quint64 seen = highest.load();
                while (seen < source && !highest.compare_exchange_weak(seen, source)) {
                }
                quint64 none = 0;
                if (source >= 40u << 20 && atCancel.compare_exchange_strong(none, source)) core.interrupt();
            },
            Qt::DirectConnection);
        bool finished = false;
        connect(&core, &StowboxCore::extractFilesFinished, this, [&] { finished = true; });
        QVERIFY(core.extractFiles(_dir.filePath("dest-run"), {tree}));
        QVERIFY(QTest::qWaitFor([&] { return finished; }, 120000));
        QVERIFY2(atCancel.load() != 0, "the extraction ended before it could be cancelled");
        // One file a worker at most, each begun before the cancel came.
        const quint64 bound = quint64(std::max(1u, std::thread::hardware_concurrency())) * fileBytes;
        const quint64 after = highest.load() - atCancel.load();
        QVERIFY2(after <= bound, qPrintable(QStringLiteral("%1 MiB taken in after the cancel at %2 MiB")
                                                .arg(after >> 20)
                                                .arg(atCancel.load() >> 20)));
        QVERIFY(core.wasInterrupted());
    }
};

QTEST_MAIN(StowboxCoreExtractCancelTest)
#include "StowboxCoreExtractCancel_test.moc"
