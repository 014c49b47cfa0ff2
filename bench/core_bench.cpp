// Figures of the core object beside a bare peer in the same run: a trivial
// task's round trip (setter to finished slot) against a two-thread
// std::condition_variable ping-pong, the hard-reset latency during a long
// pack, and the GUI thread's backlog of queued relay events while many small
// files pack. Rule: every figure is measured here, never asserted.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double median = 0;
    double p99 = 0;
};

// Takes its own copy, so the caller's samples keep their order. Both figures are picked by index
// after the sort, without interpolation: 2000 samples give entries 1000 and 1980. At least one
// sample is needed, since an empty vector has no entry to pick.
Figures summarise(std::vector<double> us) {
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 99 / 100)]};
}

// Main and worker hand one mutex back and forth. Main sets turn to 1 and releases the lock inside
// its wait, then the worker sets turn to 2 and releases it the same way. Each round therefore
// costs two wake-ups.
Figures pingPong(int rounds) {
    std::mutex mutex;
    std::condition_variable cv;
    int turn = 0;  // 1: worker's turn, 2: main's turn
    bool stop = false;
    std::thread worker([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            // The predicate is checked before blocking, so a turn or stop set before this thread
            // got here is still seen.
            cv.wait(lock, [&] { return turn == 1 || stop; });
            if (stop) return;
            turn = 2;
            cv.notify_all();
        }
    });
    std::vector<double> us;
    for (int i = 0; i < rounds; ++i) {
        // The clock starts before the lock is taken, so waiting for the worker to let go of the
        // mutex counts as part of the round.
        const auto start = Clock::now();
        std::unique_lock<std::mutex> lock(mutex);
        turn = 1;
        cv.notify_all();
        cv.wait(lock, [&] { return turn == 2; });
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    {
        // Setting stop under the mutex keeps it from slipping between the worker's check and its
        // sleep. The block ends before the join because the worker needs the mutex to wake and
        // return.
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    cv.notify_all();
    worker.join();
    return summarise(us);
}

// Makes the parent folders first, as QFile does not create them. A short write counts as failure,
// and an empty array succeeds with zero bytes written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A container of one empty file: its diagnostic reads nothing.
QString makeTinyContainer(const QString& dir) {
    writeFile(dir + "/tiny-source/empty.txt", QByteArray());
    orvik::Framework framework;
    orvik::Log log(&framework, std::string());
    log.setTargets({});
    orvik::Veltra store(&framework, &log);
    store.setPath(dir.toStdString(), "tiny");
    // Packing is tried only if adding worked. Either failure gives an empty path.
    if (!store.add((dir + "/tiny-source").toStdString(), 0) || !store.pack()) return {};
    return dir + "/tiny.sbx";
}

// Polls by running this thread's event loop, because the flags tested by callers are set in slots
// that may be delivered through it. There is no time limit, so the condition has to come true for
// this to return.
void waitFor(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

Figures roundTrip(StowboxCore& core, const QString& container, int rounds) {
    bool finished = false;
    core.loadStowbox(container);
    QObject::connect(&core, &StowboxCore::loadStowboxFinished, &core, [&] { finished = true; });
    waitFor([&] { return finished; });
    Clock::time_point end;
    bool arrived = false;
    QObject::connect(&core, &StowboxCore::diagnosticProcessEnd, &core, [&] {
        // The time is taken inside the slot, so leaving the event loop and testing the flag
        // afterwards are not counted.
        end = Clock::now();
        arrived = true;
    });
    std::vector<double> us;
    for (int i = 0; i < rounds; ++i) {
        arrived = false;
        const auto start = Clock::now();
        core.diagnostic();
        // Wait as the GUI thread does: in its event loop.
        while (!arrived) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return summarise(us);
}

// Spreads the files over folders of 1000: number 1234 becomes d1/f1234.txt.
QStringList makeManyFiles(const QString& dir, int count, int size) {
    QStringList files;
    const QByteArray bytes(size, 'x');
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/d%2/f%3.txt").arg(dir).arg(i / 1000).arg(i);
        QByteArray content = bytes;
        // Overwrites the first 8 bytes with the padded number, so files differ while their size
        // stays the same. This holds for sizes of 8 and up.
        content.replace(0, 8, QByteArray::number(i).leftJustified(8, ' '));
        writeFile(path, content);
        files << path;
    }
    return files;
}

bool addAndWait(StowboxCore& core, const QString& source, const QString& dir) {
    bool added = false;
    auto connection = QObject::connect(&core, &StowboxCore::addFilesFinished, &core, [&] { added = true; });
    if (!core.addFiles({source})) return false;
    waitFor([&] { return added; });
    QObject::disconnect(connection);
    core.setDir(dir);
    return core.state() == StowboxCore::NewList;
}

// Each round packs into a numbered folder of its own. A round that cannot be set up ends the loop,
// so the result may hold fewer than the requested values.
std::vector<double> hardResetLatency(StowboxCore& core, const QString& source, const QString& dir, int rounds) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        if (!addAndWait(core, source, dir + QString::number(i))) break;
        core.veltra()->method = 2;
        std::atomic<bool> writing{false};
        // The direct connection runs the lambda in the emitting thread. A queued one would never
        // arrive, since this thread sleeps below without running its event loop. The flag is
        // atomic because the two threads share it.
        auto connection = QObject::connect(&core, &StowboxCore::buffersChanges, &core,
                                           [&] { writing = true; }, Qt::DirectConnection);
        core.saveStowbox();
        while (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QObject::disconnect(connection);
        QElapsedTimer timer;
        timer.start();
        core.hardReset();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return ms;
}

struct Backlog {
    qint64 emitted = 0;
    qint64 peak = 0;
    double seconds = 0;
};

// Each signal is connected twice: a direct slot counts it when emitted, an automatic one when this
// thread handles it. The difference is what is still queued, so 500 emitted and 120 delivered
// means 380 waiting. If the files cannot be added, all figures stay zero.
Backlog relayBacklog(StowboxCore& core, const QString& source, const QString& dir) {
    Backlog result;
    if (!addAndWait(core, source, dir)) return result;
    std::atomic<qint64> emitted{0};
    // Needs no atomic, unlike the emission counter, because only slots run in the core's thread
    // change it.
    qint64 delivered = 0;
    auto count = [&] { ++emitted; };
    QObject::connect(&core, &StowboxCore::buffersChanges, &core, count, Qt::DirectConnection);
    QObject::connect(&core, &StowboxCore::progressChanged, &core, count, Qt::DirectConnection);
    QObject::connect(&core, &StowboxCore::statsChanged, &core, count, Qt::DirectConnection);
    auto deliver = [&] {
        ++delivered;
        result.peak = std::max(result.peak, emitted.load() - delivered);
    };
    QObject::connect(&core, &StowboxCore::buffersChanges, &core, deliver);
    QObject::connect(&core, &StowboxCore::progressChanged, &core, deliver);
    QObject::connect(&core, &StowboxCore::statsChanged, &core, deliver);
    bool created = false;
    QObject::connect(&core, &StowboxCore::createStowboxFinished, &core, [&] { created = true; });
    QElapsedTimer timer;
    timer.start();
    core.saveStowbox();
    waitFor([&] { return created; });
    result.seconds = timer.elapsed() / 1000.0;
    // Handles events still queued after the finish signal, so they can still raise the peak. The
    // elapsed time is already fixed.
    QCoreApplication::processEvents();
    result.emitted = emitted;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, which is when the platform plugin is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
    // Declared before the core, so the core is destroyed first and the folder is removed after it.
    QTemporaryDir dir(QDir::tempPath() + "/core-bench-XXXXXX");
    StowboxCore core;

    const Figures peer = pingPong(5000);
    const Figures task = roundTrip(core, makeTinyContainer(dir.path()), 2000);
    std::printf("round trip (us)        median %8.1f   p99 %8.1f\n", task.median, task.p99);
    std::printf("cv ping-pong peer (us) median %8.1f   p99 %8.1f\n", peer.median, peer.p99);
    // Leaves the loaded container behind, as the next stage has to bring the core to the NewList
    // state.
    core.reset();

    const QString mid = dir.path() + "/mid";
    makeManyFiles(mid, 1500, 8192);
    const std::vector<double> resets = hardResetLatency(core, mid, dir.path() + "/reset", 5);
    std::printf("hard reset during an LZMA pack (ms):");
    for (const double ms : resets) std::printf(" %.1f", ms);
    std::printf("\n");

    const QString small = dir.path() + "/small";
    makeManyFiles(small, files, 64);
    const Backlog backlog = relayBacklog(core, small, dir.path() + "/backlog");
    std::printf("pack of %d small files: %.1f s, %lld relay events, peak GUI backlog %lld events\n", files,
                backlog.seconds, static_cast<long long>(backlog.emitted), static_cast<long long>(backlog.peak));
    return 0;
}
