// Life cycle of the core under load: hard reset during a long pack and during
// an open, reset and destruction during a task, interrupt ignored where it must
// be, and the relays' throttles when the store calls them from many threads.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

#include "core/StowboxCore.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"
#include "testsupport/StowboxCoreTester.h"
#include "window/LogModel.h"

using fixtures::Kind;
using orvik::Veltra;

namespace {

// Linux keeps one directory per live thread of the process under /proc/self/task, so the number of
// entries is the thread count. Where that path does not exist the list is empty and the count is
// 0.
int threadCount() { return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

// Runs the event loop in slices of up to 10 ms while it waits, because signals sent from the
// worker are delivered to this thread only when its events are processed. The condition is asked
// once more after the loop, so one that came true in the last slice still counts as met.
bool waitUntil(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

}  // namespace

// Each test builds its own core, attaches a recorder for its signals and drives real tasks. Most
// wait for a first sign of activity before they interfere, then check both what the core reports
// and what is left on disk or in the log. The tester object reaches the mutex and the pending
// task, which the public interface does not show.
class StowboxCoreCancelTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests. They write into differently named subdirectories, so the leftovers of
    // one do not disturb the directory listings of another.
    QTemporaryDir _dir;
    QString _many;  // a source tree that takes a while to pack

    // A new list of the many files, added and ready to be packed into `dir`.
    bool prepareLongPack(StowboxCore& core, CoreSignals& signals_, const QString& dir, bool slow = true) {
        // Adding files is a task of its own. Its end must be awaited before the settings below are
        // made, or the list would not be complete when the pack starts.
        if (!core.addFiles({_many})) return false;
        if (!signals_.waitFinished()) return false;
        core.setDir(dir);
        if (slow) core.veltra()->method = 2;  // LZMA: slow enough to be caught running
        // Drops the finished entry of the adding task. The callers rely on this: an empty finished
        // list then means that the pack has not ended.
        signals_.clear();
        return core.state() == StowboxCore::NewList;
    }

private slots:
    void initTestCase() {
        _many = _dir.path() + "/many";
        // 1500 files of 8192 bytes make 12,288,000 bytes of input.
        QVERIFY(fixtures::makeManyFiles(_many, 1500, 8192).size() == 1500);
    }

    void everyResetAnnouncesStateOne() {
        StowboxCore core;
        CoreSignals signals_(&core);
        QCOMPARE(core.state(), StowboxCore::Nothing);
        core.reset();
        core.reset();
        // The state is Nothing before and after, yet two resets give two entries: a reset
        // announces its state even when the value stays the same.
        QCOMPARE(signals_.states, (QList<StowboxCore::State>{StowboxCore::Nothing, StowboxCore::Nothing}));
        QVERIFY(signals_.searches.isEmpty());  // the search was off already
    }

    void hardResetDuringALongPackAbandonsIt() {
        StowboxCore core;
        CoreSignals signals_(&core);
        StowboxCoreTester tester(&core);
        QVERIFY(prepareLongPack(core, signals_, _dir.path() + "/abandoned"));
        // Taken after the adding task has ended, so threads the core keeps for itself belong to
        // the baseline and only those started for the pack could exceed it.
        const int before = threadCount();
        core.saveStowbox();
        // The first buffer event proves that the pack is at work. Without this wait the reset
        // might meet a task that is still queued, which is a different case.
        QVERIFY(waitUntil([&] { return signals_.buffers > 0; }));
        QVERIFY(signals_.finished.isEmpty());

        QElapsedTimer watchdog;
        watchdog.start();
        core.hardReset();
        // Measured once the call has returned: it bounds how long a hard reset may block its
        // caller.
        QVERIFY(watchdog.elapsed() < 60000);

        QVERIFY(tester.mutexFree());
        QCOMPARE(core.state(), StowboxCore::Nothing);
        QCOMPARE(tester.pendingTask(), StowboxCore::NoTask);
        // Gives a late signal from the worker time to arrive. Without the wait, a count of zero
        // could merely mean that the signal was still in the event queue.
        QTest::qWait(200);
        QCOMPARE(signals_.count("create"), 0);
        QVERIFY2(threadCount() <= before, qPrintable(QStringLiteral("%1 > %2").arg(threadCount()).arg(before)));

        // The worker takes the next task as ever.
        const fixtures::Container box = fixtures::makeContainer(_dir.path() + "/after-hard", Kind::Plain);
        core.loadStowbox(box.path);
        QVERIFY(signals_.waitFinished());
        QCOMPARE(signals_.finished.last().signal, QStringLiteral("load"));
        QCOMPARE(signals_.finished.last().result, true);
        QCOMPARE(core.state(), StowboxCore::Unchanged);
    }

    // The container of a create that is not split is written into a hidden
    // temporary file; a hard reset stops the pack at its next frame, and the
    // file is gone when the reset returns.
    void hardResetDuringACreateLeavesNoTemporaryFile() {
        StowboxCore core;
        CoreSignals signals_(&core);
        const QString dir = _dir.path() + "/unsplit";
        QVERIFY(prepareLongPack(core, signals_, dir));
        // A part size of zero asks for a container that is not split, the case that uses the
        // temporary file.
        core.setFrameSize(0, QStringLiteral("B"));
        core.setLimits(0, 256 * 1024, 0, 0);  // 48 frames of LZMA
        // The slot below is connected directly and so runs on whichever thread emits the signal,
        // which is why the counter is atomic. It rises at once, without waiting for this thread's
        // event loop.
        std::atomic<int> written{0};
        connect(&core, &StowboxCore::buffersChanges, &core, [&](orvik::Pyxa::event_t event, uint64_t) {
            if (event == orvik::Pyxa::WRITE) ++written;
        }, Qt::DirectConnection);
        core.saveStowbox();
        QVERIFY(waitUntil([&] { return written.load() > 0; }));
        // Names that begin with a dot are left out of a listing unless Hidden is given. Finding
        // the file here matters for the last check: an empty directory then shows removal, not a
        // file that was never made.
        QVERIFY(QDir(dir).entryList({QStringLiteral(".many.sbx.*.tmp")}, QDir::Hidden | QDir::Files).size() == 1);
        core.hardReset();
        QVERIFY2(written.load() < 48, qPrintable(QString::number(written.load())));
        const QStringList left = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    }

    void hardResetDuringAnOpenWaitsForIt() {
        const QString dir = _dir.path() + "/big";
        {
            // The maker lives in its own block, so it is destroyed before the second core opens
            // the container it wrote.
            StowboxCore maker;
            CoreSignals made(&maker);
            QVERIFY(maker.addFiles({_many}));
            QVERIFY(made.waitFinished());
            maker.setDir(dir);
            maker.saveStowbox();
            // The recorder was not cleared after the adding task, so two ends are awaited: that of
            // the add and that of the create.
            QVERIFY(made.waitFinished(2));
            QVERIFY(made.finished.last().result);
        }
        StowboxCore core;
        CoreSignals signals_(&core);
        StowboxCoreTester tester(&core);
        // Remembers where the log stands, so that only records written from here on are searched
        // for an interruption.
        const int records = int(core.logModel()->records().size());
        core.loadStowbox(dir + "/many.sbx");
        // No events are processed between the two calls, so the load cannot have reported its end
        // to this thread before the reset begins.
        core.hardReset();
        QVERIFY(tester.mutexFree());
        QCOMPARE(core.state(), StowboxCore::Nothing);
        QTest::qWait(200);
        // The open completes, but its result belongs to a state that the hard reset has given up,
        // so no load signal may reach the listeners.
        QCOMPARE(signals_.count("load"), 0);
        // The open ran to its end: nothing of it was interrupted.
        const QList<LogModel::Record> log = core.logModel()->records();
        for (qsizetype i = records; i < log.size(); ++i) QVERIFY2(!log[i].text.contains("interrupted"), qPrintable(log[i].text));
    }

    // The counterpart to the hard reset: a plain reset also waits for the running task, but the
    // end of that task is still reported.
    void resetDuringATaskWaitsForItsEnd() {
        const fixtures::Container box = fixtures::makeContainer(_dir.path() + "/reset-wait", Kind::Split);
        StowboxCore core;
        CoreSignals signals_(&core);
        StowboxCoreTester tester(&core);
        core.loadStowbox(box.path);
        core.reset();
        // The open's finished signal left before the reset could take over.
        QVERIFY(signals_.waitFinished(1, 5000));
        QCOMPARE(signals_.finished.first().signal, QStringLiteral("load"));
        QVERIFY(tester.mutexFree());
    }

    void destructionDuringATaskLetsItFinish() {
        const QString dir = _dir.path() + "/destroyed";
        {
            StowboxCore core;
            CoreSignals signals_(&core);
            // The faster default method is kept here, because the destructor has to sit through
            // the whole pack.
            QVERIFY(prepareLongPack(core, signals_, dir, false));
            core.saveStowbox();
            core.interrupt();  // not a cancel of a create
            // Buffer events counted after the interrupt show that the pack is running in spite of
            // it. Leaving the block then destroys the core in the middle of the task.
            QVERIFY(waitUntil([&] { return signals_.buffers > 0; }));
        }
        QVERIFY(QFileInfo::exists(dir + "/many.sbx"));
        // A file of the right name could still be cut short, so a second core opens it and looks
        // at the tree.
        StowboxCore reader;
        CoreSignals signals_(&reader);
        reader.loadStowbox(dir + "/many.sbx");
        QVERIFY(signals_.waitFinished());
        QCOMPARE(signals_.finished.last().result, true);
        const Veltra::Node* many = reader.findChild(0, "many");
        QVERIFY(many);
        QCOMPARE(reader.veltra()->children(many->id).size(), size_t(15));  // d0 .. d14
    }

    void aSecondTaskWaitsForTheFreeSlot() {
        const fixtures::Container box = fixtures::makeContainer(_dir.path() + "/two", Kind::Plain);
        StowboxCore core;
        CoreSignals signals_(&core);
        core.loadStowbox(box.path);
        QVERIFY(signals_.waitFinished());
        // The three calls follow one another without a pause. Each waits in waitForSlot until the
        // slot for the next task is free, so none replaces a task still waiting there.
        QVERIFY(core.diagnostic());
        QVERIFY(core.rebuildIndexes());
        QVERIFY(core.diagnostic());
        // Four ends: the load from before and the three tasks just queued. The short wait that
        // follows would let a surplus fifth one show up in the list.
        QVERIFY(signals_.waitFinished(4));
        QTest::qWait(50);
        QStringList order;
        for (const Finished& entry : signals_.finished) order << entry.signal;
        QCOMPARE(order, (QStringList{"load", "diagnostic", "rebuild", "diagnostic"}));
    }

    void aShortTaskIsNotThrottledThroughButEveryBufferIs() {
        StowboxCore core;
        CoreSignals signals_(&core);
        StowboxCoreTester tester(&core);
        // Starts the task bookkeeping without giving the worker anything to do, so the relays can
        // be called by hand just after a task has begun.
        tester.beginTask();
        Veltra* store = core.veltra();
        store->callbacks.call<Veltra::ProgressFn>("progress", uint8_t(10), std::string("1 s"));
        store->callbacks.call<Veltra::NodesFn>("nodes", std::string("a/b"));
        store->callbacks.call<Veltra::StatsFn>("stats", std::string("a"), uint64_t(5));
        for (int i = 0; i < 3; ++i)
            store->callbacks.call<Veltra::BuffersFn>("buffers", orvik::Pyxa::WRITE, uint64_t(7), std::string());
        QTest::qWait(50);
        // Progress and statistics that come this early are dropped, not postponed: the 50 ms of
        // event processing bring none of them. Buffer events are not throttled, so all three
        // arrive.
        QCOMPARE(signals_.progress, 0);
        QCOMPARE(signals_.stats, 0);
        QCOMPARE(signals_.buffers, 3);
        // No "bad_function_call": every relay has the store's own signature.
        for (const LogModel::Record& record : core.logModel()->records())
            QVERIFY2(!record.text.contains("function"), qPrintable(record.text));
    }

    void relaysFromSeveralThreadsKeepTheThrottles() {
        StowboxCore core;
        CoreSignals signals_(&core);
        StowboxCoreTester tester(&core);
        // Both counters are raised in direct connections, on the six calling threads at once.
        std::atomic<int> progressEmitted{0}, statsEmitted{0};
        connect(&core, &StowboxCore::progressChanged, &core, [&] { ++progressEmitted; }, Qt::DirectConnection);
        connect(&core, &StowboxCore::statsChanged, &core, [&] { ++statsEmitted; }, Qt::DirectConnection);

        // Started before the task and read after the join, so the time covers every possible
        // emission and the limits derived from it are not too tight.
        QElapsedTimer elapsed;
        elapsed.start();
        tester.beginTask();
        Veltra* store = core.veltra();
        std::atomic<int> bufferCalls{0};
        std::atomic<uint64_t> statBytes{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t)
            threads.emplace_back([&, t] {
                QElapsedTimer run;
                run.start();
                while (run.elapsed() < 400) {
                    store->callbacks.call<Veltra::ProgressFn>("progress", uint8_t(t), std::string());
                    store->callbacks.call<Veltra::NodesFn>("nodes", std::string("node"));
                    store->callbacks.call<Veltra::StatsFn>("stats", std::string("s"), uint64_t(3));
                    statBytes += 3;
                    // Frames read: one stored byte for two raw ones.
                    store->callbacks.call<Veltra::BuffersFn>("buffers", orvik::Pyxa::READ, uint64_t(1), std::string());
                    store->callbacks.call<Veltra::BuffersFn>("buffers", orvik::Pyxa::UNPACK, uint64_t(2),
                                                             std::string());
                    bufferCalls += 2;
                }
            });
        for (std::thread& thread : threads) thread.join();
        const qint64 ms = elapsed.elapsed();
        QVERIFY(progressEmitted >= 1);
        // The threads share one throttle of 50 ms. A run of 400 ms allows 400 / 50 + 1 = 9 signals
        // in all; a throttle of its own for each thread could let through about six times as many.
        QVERIFY2(progressEmitted <= ms / 50 + 1, qPrintable(QStringLiteral("%1 in %2 ms").arg(progressEmitted).arg(ms)));
        QVERIFY(statsEmitted >= 1);
        QVERIFY2(statsEmitted <= ms / 50 + 1, qPrintable(QStringLiteral("%1 in %2 ms").arg(statsEmitted).arg(ms)));
        // This thread was blocked in the joins, so the recorder's buffer events are still queued
        // and have to be processed before the totals can match.
        QVERIFY(waitUntil([&] { return signals_.buffers == bufferCalls.load(); }, 20000));

        // The last statistics carry the running totals of every thread: the
        // source bytes, and the container bytes they took at the frames' ratio.
        qulonglong lastSource = 0, lastContainer = 0;
        connect(&core, &StowboxCore::statsChanged, this, [&](qulonglong source, qulonglong container) {
            lastSource = source;
            lastContainer = container;
        });
        // Longer than the throttle's 50 ms, so the next call is certain to be let through.
        QTest::qWait(60);
        // Adds zero bytes: it publishes the totals without changing them.
        store->callbacks.call<Veltra::StatsFn>("stats", std::string("s"), uint64_t(0));
        QVERIFY(waitUntil([&] { return lastSource != 0; }, 5000));
        QCOMPARE(lastSource, qulonglong(statBytes.load()));
        // One byte read for two unpacked gives a ratio of one half. After 1000 rounds the source
        // total is 3000 and the container total 1500.
        QCOMPARE(lastContainer, qulonglong(statBytes.load() / 2));
    }

    void logRecordsOfSeveralThreadsReachTheModelInOrderPerThread() {
        StowboxCore core;
        const qsizetype before = core.logModel()->records().size();
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&core, t] {
                for (int i = 0; i < 50; ++i) core.veltra()->log->print("t%d %d", orvik::Log::INFO, t, i);
            });
        for (std::thread& thread : threads) thread.join();
        QVERIFY(waitUntil([&] { return core.logModel()->records().size() >= before + 200; }, 10000));
        // Holds the number expected next from each of the four threads. Records of different
        // threads may mix freely, but within one thread they must count up from 0 without a gap.
        QList<int> next(4, 0);
        for (qsizetype i = before; i < core.logModel()->records().size(); ++i) {
            // A record such as "t2 17" splits into "t2" and "17"; dropping the first letter leaves
            // thread 2, whose next number must be 17.
            const QStringList parts = core.logModel()->records()[i].text.split(' ');
            QCOMPARE(parts.size(), 2);
            const int t = parts[0].mid(1).toInt();
            QCOMPARE(parts[1].toInt(), next[t]++);
        }
    }
};

QTEST_MAIN(StowboxCoreCancelTest)
#include "StowboxCoreCancel_test.moc"
