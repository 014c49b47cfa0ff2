// Reads on another thread while the worker packs, extracts, resets and hard
// resets: the shape the media reader gives the core. Meant for the thread
// sanitizer (scripts/sanitize.sh); in a plain build it checks nothing crashes.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <stop_token>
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
        std::atomic<quint64> node{0};
        std::atomic<int> reads{0};
        // Joined on every way out, a failed check included.
        std::jthread reader([&](std::stop_token stop) {
            QByteArray data;
            while (!stop.stop_requested()) {
                core.readRange(data, node.load(), 0, 65536);
                ++reads;
                std::this_thread::yield();
            }
        });

        // Waits for the finished signal of this kind the last call started.
        // An abandoned task may have finished just before its hard reset
        // began: that signal is legitimately on its way, so it is drained
        // first and never taken for the next task's.
        qsizetype mark = 0;
        auto started = [&] { mark = signals_.finished.size(); };
        auto settle = [&] { QCoreApplication::processEvents(); };
        auto finishedOk = [&](const QString& kind) {
            const bool arrived = QTest::qWaitFor([&] {
                for (qsizetype i = mark; i < signals_.finished.size(); ++i)
                    if (signals_.finished[i].signal == kind) return true;
                return false;
            }, 60000);
            if (!arrived) return false;
            for (qsizetype i = mark; i < signals_.finished.size(); ++i)
                if (signals_.finished[i].signal == kind) return signals_.finished[i].result;
            return false;
        };

        auto openBox = [&] {
            started();
            core.loadStowbox(box.path);
            QVERIFY(finishedOk("load"));
            node = core.findChild(0, "top.bin")->id;
        };

        openBox();
        started();
        core.extractStowbox(dir.path() + "/out", 0);  // extracts while reads go on, then resets
        QVERIFY(finishedOk("extract"));

        openBox();
        core.extractStowbox(dir.path() + "/out2", 0);
        core.hardReset();  // abandons the extraction under the reader
        settle();

        // A pack beside the reads, then a hard reset of the next pack.
        started();
        QVERIFY(core.addFiles({many}));
        QVERIFY(finishedOk("add"));
        started();
        core.setDir(dir.path() + "/packed");
        core.saveStowbox();
        QVERIFY(finishedOk("create"));

        openBox();
        core.reset();
        started();
        QVERIFY(core.addFiles({many}));
        QVERIFY(finishedOk("add"));
        core.setDir(dir.path() + "/abandoned");
        core.saveStowbox();
        core.hardReset();

        reader.request_stop();
        reader.join();
        QVERIFY(reads > 0);
        QCOMPARE(core.state(), StowboxCore::Nothing);
    }
};

QTEST_MAIN(StowboxCoreRacesTest)
#include "StowboxCoreRaces_test.moc"
