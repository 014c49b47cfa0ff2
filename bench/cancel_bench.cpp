// Cancelling a create beside the create itself, in the same run: a generated
// tree of a few hundred megabytes is packed once to its end (the peer), then
// created again and cancelled the way the progress window does it (a hard
// reset) once the first frame is on disk. Figures: how long the hard reset
// takes to get the pack's thread back, and what the cancelled create leaves in
// its folder. Rule: every figure is measured here, never asserted.
//
//   cancel_bench [megabytes (300)]

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/StowboxCore.h"
#include "store/Veltra.h"

namespace {

bool waitFor(const std::function<bool()>& done, int ms = 600000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Text of a small vocabulary in files of 4 MiB: it compresses about as
// documents do, so frames take their usual time.
void makeTree(const QString& root, int megabytes) {
    static const char* const words[] = {"stow", "box", "frame", "record", "index", "part", "alpha", "delta",
                                        "kilo", "ratio", "window", "thread", "cancel", "source", "data", "node"};
    uint64_t x = 0x9E3779B97F4A7C15ull;
    const int files = (megabytes + 3) / 4;
    for (int f = 0; f < files; ++f) {
        const QString path = QStringLiteral("%1/d%2/f%3.txt").arg(root).arg(f / 16).arg(f);
        QDir().mkpath(QFileInfo(path).path());
        QByteArray bytes;
        bytes.reserve(4 << 20);
        while (bytes.size() < (4 << 20)) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            bytes.append(words[x % 16]);
            bytes.append((x >> 8) % 11 == 0 ? '\n' : ' ');
            if ((x >> 16) % 5 == 0) bytes.append(QByteArray::number(qulonglong(x >> 40)));
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
}

// Everything in the folder, hidden files included, and their bytes.
QString leftIn(const QString& dir, qint64& bytes) {
    QStringList names;
    bytes = 0;
    for (const QFileInfo& info : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        names << info.fileName();
        bytes += info.size();
    }
    return names.isEmpty() ? QStringLiteral("nothing") : names.join(QStringLiteral(", "));
}

// A new list of the tree, ready to be created in `dir`, split into parts of
// 10 MB or not at all.
bool listTree(StowboxCore& core, const QString& source, const QString& dir, bool split) {
    bool added = false;
    auto connection = QObject::connect(&core, &StowboxCore::addFilesFinished, &core, [&] { added = true; });
    if (!core.addFiles({source})) return false;
    waitFor([&] { return added; });
    QObject::disconnect(connection);
    if (core.state() != StowboxCore::NewList) return false;
    if (split) core.setFrameSize(10, QStringLiteral("MB"));
    else core.setFrameSize(0, QStringLiteral("B"));
    core.setName(QStringLiteral("tree"));
    core.setDir(dir);
    return true;
}

double fullCreate(StowboxCore& core, const QString& source, const QString& dir, bool split) {
    if (!listTree(core, source, dir, split)) return -1;
    bool created = false, result = false;
    auto connection = QObject::connect(&core, &StowboxCore::createStowboxFinished, &core, [&](bool ok, QString) {
        created = true;
        result = ok;
    });
    QElapsedTimer timer;
    timer.start();
    core.saveStowbox();
    waitFor([&] { return created; });
    QObject::disconnect(connection);
    return result ? timer.elapsed() / 1000.0 : -1;
}

struct Cancelled {
    double resetMs = -1;
    QString left;
    qint64 leftBytes = 0;
};

Cancelled cancelledCreate(StowboxCore& core, const QString& source, const QString& dir, bool split) {
    Cancelled out;
    if (!listTree(core, source, dir, split)) return out;
    std::atomic<int> written{0};
    auto connection = QObject::connect(
        &core, &StowboxCore::buffersChanges, &core,
        [&](orvik::Pyxa::event_t event, uint64_t) {
            if (event == orvik::Pyxa::WRITE) ++written;
        },
        Qt::DirectConnection);
    core.saveStowbox();
    while (written.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QElapsedTimer timer;
    timer.start();
    core.hardReset();
    out.resetMs = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    out.left = leftIn(dir, out.leftBytes);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    QTemporaryDir dir(QDir::tempPath() + "/cancel-bench-XXXXXX");
    const QString source = dir.path() + "/tree";
    makeTree(source, megabytes);
    std::printf("tree: %d MiB in files of 4 MiB\n", megabytes);

    StowboxCore core;
    for (const bool split : {false, true}) {
        const char* mode = split ? "split into parts of 10 MB" : "one container";
        const double whole = fullCreate(core, source, dir.path() + (split ? "/whole-split" : "/whole"), split);
        core.reset();
        const QString target = dir.path() + (split ? "/cancelled-split" : "/cancelled");
        const Cancelled cancelled = cancelledCreate(core, source, target, split);
        std::printf("%s: whole create (peer) %.2f s; hard reset after the first frame %.1f ms; "
                    "left in the folder: %s (%lld bytes)\n",
                    mode, whole, cancelled.resetMs, qPrintable(cancelled.left),
                    static_cast<long long>(cancelled.leftBytes));
    }
    return 0;
}
