// Reads on another thread while the worker packs, extracts, resets and hard
// resets: the shape the media reader gives the core. Meant for the thread
// sanitizer (scripts/sanitize.sh); in a plain build it checks nothing crashes.

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include "core/StowboxCore.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"

using fixtures::Kind;

class StowboxCoreRacesTest : public QObject {
    Q_OBJECT

private slots:
    void rangeReadsBesideEveryKindOfTask() {
        QTemporaryDir dir;
        const fixtures::Container box = fixtures::makeContainer(dir.path() + "/box", Kind::Split);
        QVERIFY(!box.path.isEmpty());
        const QString many = dir.path() + "/many";
        QVERIFY(!fixtures::makeManyFiles(many, 300, 4096).isEmpty());

        StowboxCore core;
        CoreSignals signals_(&core);
        std::atomic<bool> stop{false};
        std::atomic<quint64> node{0};
        std::atomic<int> reads{0};
        std::thread reader([&] {
            QByteArray data;
            while (!stop) {
                core.readRange(data, node.load(), 0, 65536);
                ++reads;
                std::this_thread::yield();
            }
        });

        auto openBox = [&] {
            const int before = int(signals_.finished.size());
            core.loadStowbox(box.path);
            QVERIFY(signals_.waitFinished(before + 1));
            QVERIFY(signals_.finished.last().result);
            node = core.findChild(0, "top.bin")->id;
        };

        openBox();
        core.extractStowbox(dir.path() + "/out", 0);  // extracts while reads go on, then resets
        QVERIFY(signals_.waitFinished(2));
        QVERIFY(signals_.finished.last().result);

        openBox();
        core.extractStowbox(dir.path() + "/out2", 0);
        core.hardReset();  // abandons the extraction under the reader

        // A pack beside the reads, then a hard reset of the next pack.
        QVERIFY(core.addFiles({many}));
        QVERIFY(signals_.waitFinished(int(signals_.finished.size()) + 1));
        core.setDir(dir.path() + "/packed");
        core.saveStowbox();
        QVERIFY(signals_.waitFinished(int(signals_.finished.size()) + 1));
        QVERIFY(signals_.finished.last().result);

        openBox();
        core.reset();
        QVERIFY(core.addFiles({many}));
        QVERIFY(signals_.waitFinished(int(signals_.finished.size()) + 1));
        core.setDir(dir.path() + "/abandoned");
        core.saveStowbox();
        core.hardReset();

        stop = true;
        reader.join();
        QVERIFY(reads > 0);
        QCOMPARE(core.state(), StowboxCore::Nothing);
    }
};

QTEST_MAIN(StowboxCoreRacesTest)
#include "StowboxCoreRaces_test.moc"
