// Cancelling a create beside the create itself, in the same run: a generated
// tree of a few hundred megabytes is packed once to its end (the peer), then
// created again and cancelled the way the progress window does it (a hard
// reset) once the first frame is on disk. Figures: how long the hard reset
// takes to get the pack's thread back, and what the cancelled create leaves in
// its folder. Then the same for an item extraction of the whole tree into a
// folder holding files of its names, alternating with full ones (the peer):
// cancelled as the window does it (an interrupt) a part of the way in, how
// long the store's thread takes to be back, whether a staging folder stays,
// and how many of those files are the user's, the container's, or neither.
// Rule: every figure is measured here, never asserted.
//
//   cancel_bench [megabytes (300)]

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardItem>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "browser/FilesModel.h"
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

bool openContainer(StowboxCore& core, const QString& path) {
    bool opened = false, result = false;
    auto connection = QObject::connect(&core, &StowboxCore::loadStowboxFinished, &core, [&](bool ok, QString) {
        opened = true;
        result = ok;
    });
    core.loadStowbox(path);
    waitFor([&] { return opened; });
    QObject::disconnect(connection);
    return result;
}

QStandardItem* topItem(StowboxCore& core, const QString& name) {
    QStandardItem* root = core.filesModel()->invisibleRootItem();
    for (int r = 0; r < root->rowCount(); ++r)
        if (root->child(r, 0)->text() == name) return root->child(r, 0);
    return nullptr;
}

// The files of the source tree, relative to it.
QStringList treeFiles(const QString& source) {
    QStringList out;
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(source).relativeFilePath(it.next());
    return out;
}

struct ItemRun {
    double seconds = -1;   // queued to finished, the full run
    double backMs = -1;    // interrupt to the worker's finished signal
    bool result = false;
    QString staging;       // staging folders left
    int mine = 0, theirs = 0, torn = 0;
};

// Extracts the item "tree" into a fresh `dest` whose tree holds a file of
// every name of the container's; `after` > 0 cancels once that many source
// bytes were processed.
ItemRun itemRun(StowboxCore& core, const QString& source, const QStringList& files, const QString& dest,
                quint64 after) {
    ItemRun out;
    for (const QString& file : files) {
        const QString path = dest + "/tree/" + file;
        QDir().mkpath(QFileInfo(path).path());
        QFile mine(path);
        if (mine.open(QIODevice::WriteOnly)) mine.write("mine " + file.toUtf8());
    }
    QStandardItem* tree = topItem(core, QStringLiteral("tree"));
    if (!tree) return out;
    std::atomic<qint64> backAt{-1};
    QElapsedTimer sinceInterrupt;
    bool finished = false;
    quint64 processed = 0;
    auto done = QObject::connect(
        &core, &StowboxCore::extractFilesFinished, &core,
        [&](const QMap<QString, bool>& map) {
            if (sinceInterrupt.isValid()) backAt = sinceInterrupt.nsecsElapsed();
            out.result = map.value(QStringLiteral("tree"), false);
        },
        Qt::DirectConnection);
    auto seen = QObject::connect(&core, &StowboxCore::extractFilesFinished, &core, [&] { finished = true; });
    auto stats = QObject::connect(&core, &StowboxCore::statsChanged, &core,
                                  [&](qulonglong bytes, qulonglong) { processed = bytes; });
    QElapsedTimer timer;
    timer.start();
    if (!core.extractFiles(dest, {tree})) return out;
    if (after > 0) {
        waitFor([&] { return finished || processed >= after; });
        sinceInterrupt.start();
        core.interrupt();
    }
    waitFor([&] { return finished; });
    out.seconds = timer.elapsed() / 1000.0;
    if (backAt.load() >= 0) out.backMs = backAt.load() / 1e6;
    QObject::disconnect(done);
    QObject::disconnect(seen);
    QObject::disconnect(stats);
    const QStringList left = QDir(dest).entryList({QStringLiteral("~TMP-*")}, QDir::AllEntries | QDir::Hidden);
    out.staging = left.isEmpty() ? QStringLiteral("none") : left.join(QStringLiteral(", "));
    for (const QString& file : files) {
        QFile now(dest + "/tree/" + file), theirs(source + "/" + file);
        if (!now.open(QIODevice::ReadOnly) || !theirs.open(QIODevice::ReadOnly)) {
            ++out.torn;
            continue;
        }
        const QByteArray bytes = now.readAll();
        if (bytes == "mine " + file.toUtf8()) ++out.mine;
        else if (bytes == theirs.readAll()) ++out.theirs;
        else ++out.torn;
    }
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

    core.reset();
    if (!openContainer(core, dir.path() + "/whole/tree.sbx")) {
        std::printf("item extraction: the container does not open\n");
        return 1;
    }
    const QStringList files = treeFiles(source);
    const quint64 after = quint64(megabytes) << 19;  // half the tree
    for (int round = 0; round < 3; ++round) {
        const QString base = dir.path() + QStringLiteral("/items-%1").arg(round);
        const ItemRun whole = itemRun(core, source, files, base + "-whole", 0);
        QDir(base + "-whole").removeRecursively();
        const ItemRun cancelled = itemRun(core, source, files, base + "-cancelled", after);
        std::printf("item extraction round %d: whole (peer) %.2f s, %s; cancelled after %llu MiB: store's thread "
                    "back %.1f ms after the interrupt, %s; staging left: %s; same-named files: %d the user's, "
                    "%d the container's, %d neither\n",
                    round + 1, whole.seconds, whole.result ? "done" : "failed",
                    static_cast<unsigned long long>(after >> 20), cancelled.backMs,
                    cancelled.result ? "reported done" : "reported not extracted", qPrintable(cancelled.staging),
                    cancelled.mine, cancelled.theirs, cancelled.torn);
        QDir(base + "-cancelled").removeRecursively();
    }
    return 0;
}
