// How large a drag-out can be: a drop target on X11 waits a few seconds for
// the dragged files (the toolkit's targets give up after 5 s), and the files
// are written only when it asks. Measured here: the drop extraction of one
// file of 8, 32 and 128 MiB from setter to finished signal, beside tar
// extracting the same file in the same run; "largest_MiB_in_5s" is the size
// the measured rate writes within that wait. Rule: figures only, no goal
// asserted; containers are made once and kept between runs.
#include <benchmark/benchmark.h>

#include "browser/FileIconProvider.h"
#include "browser/FilesModel.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardItem>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Seconds; the drop benchmark multiplies its measured rate by this to get "largest_MiB_in_5s", so
// the counter's name must follow a change here.
constexpr double targetWaitSeconds = 5.0;

QString benchRoot()
{
    return QDir::temp().filePath("stowbox-dragout-bench");
}

// Half text, half noise: the packer chooses per frame, as for real files.
QByteArray content(qint64 bytes)
{
    // Starts unfilled because the loop below writes each byte exactly once.
    QByteArray data(bytes, Qt::Uninitialized);
    quint64 x = 0x9E3779B97F4A7C15ULL;
    for (qint64 i = 0; i < bytes; ++i) {
        // Blocks of 64 KiB alternate, even ones text and odd ones noise: 8 MiB is 128 blocks, 64
        // of each. In a text block, i = 13 gives (91 + 1) % 26 = 14, the letter 'o'.
        if ((i / 65536) % 2 == 0) {
            data[i] = char('a' + (i * 7 + i / 13) % 26);
        } else {
            // Xorshift step. The fixed seed makes the same bytes on each run, and it must not be
            // zero, since zero would stay zero.
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            data[i] = char(x);
        }
    }
    return data;
}

// dir/source/drag.bin, dir/box/box.sbx and dir/drag.tar for `mib` MiB.
QString prepare(int mib)
{
    const QString dir = benchRoot() + QStringLiteral("/%1").arg(mib);
    const QString box = dir + "/box/box.sbx";
    // Existence is the only test, so after a change to content() or to the packing settings the
    // old directory must be deleted before it shows in the figures. If either file is absent,
    // everything is made again.
    if (QFile::exists(box) && QFile::exists(dir + "/drag.tar"))
        return dir;
    QDir().mkpath(dir + "/source");
    QFile file(dir + "/source/drag.bin");
    // Widened to 64 bits before the shift: 128 << 20 is 134217728 bytes. A short write counts as
    // failure, and the empty string returned tells the caller to skip.
    if (!file.open(QIODevice::WriteOnly) || file.write(content(qint64(mib) << 20)) != (qint64(mib) << 20))
        return {};
    // Flushes the buffered bytes, so that the store and tar read the whole file.
    file.close();
    orvik::Framework framework;
    orvik::Log log(&framework, "");
    orvik::Veltra store(&framework, &log);
    store.frameSize("10MB");
    store.setPath((dir + "/box").toStdString(), "box");
    if (!store.add((dir + "/source").toStdString(), 0) || !store.pack())
        return {};
    // With -C the archive holds the bare name drag.bin, so extraction puts the file straight into
    // the target directory.
    if (QProcess::execute("tar", {"-cf", dir + "/drag.tar", "-C", dir + "/source", "drag.bin"}) != 0)
        return {};
    return dir;
}

// Application objects shared by the benchmarks; the tar side uses only the work directory, but
// builds the rest with it.
struct World {
    QTemporaryDir work;
    AppSettings* settings = nullptr;
    FileIconProvider* icons = nullptr;
    StowboxCore* core = nullptr;

    World()
    {
        settings = new AppSettings;
        FileIconProvider::setWorkDir(QDir(work.path()));
        icons = new FileIconProvider;
        core = new StowboxCore;
    }

    // Turns the asynchronous load into a blocking call that returns the result carried by the
    // signal.
    bool open(const QString& box)
    {
        core->reset();
        bool done = false, opened = false;
        // Connected before the load starts, so a signal sent during the call is not missed. The
        // lambda holds references to locals, hence the disconnect before returning.
        const auto connection = QObject::connect(core, &StowboxCore::loadStowboxFinished, core,
                                                 [&](bool result, const QString&) {
                                                     done = true;
                                                     opened = result;
                                                 });
        core->loadStowbox(box);
        // Events must run here for queued signals to arrive. Only the finished signal ends the
        // loop; there is no time limit.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        QObject::disconnect(connection);
        return opened;
    }

    // Runs one drop extraction of the row "drag.bin" into `into`.
    bool dropExtract(const QString& into)
    {
        FilesModel* model = core->filesModel().data();
        QStandardItem* row = nullptr;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->item(r, 0)->text() == QLatin1String("drag.bin"))
                row = model->item(r, 0);
        if (!row)
            return false;
        bool done = false, extracted = false;
        const auto connection = QObject::connect(
            core, &StowboxCore::extractFilesFinished, core,
            [&](const QMap<QString, bool>& result, const QString&, bool) {
                done = true;
                // A name absent from the result map reads as false, so it counts as not extracted.
                extracted = result.value(QStringLiteral("drag.bin"));
            });
        // A refused start returns at once instead of waiting for a finished signal.
        if (!core->extractFiles(into, {row}, true)) {
            QObject::disconnect(connection);
            return false;
        }
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        QObject::disconnect(connection);
        return extracted;
    }
};

World& world()
{
    // Built on first use, which comes after main has created the QApplication; a namespace-scope
    // object would be built before it.
    static World w;
    return w;
}

void BM_DropExtraction(benchmark::State& state)
{
    const int mib = int(state.range(0));
    const QString dir = prepare(mib);
    // Packing and opening happen before the timed loop, so the figures cover extraction alone.
    if (dir.isEmpty() || !world().open(dir + "/box/box.sbx")) {
        state.SkipWithError("the container could not be made or opened");
        return;
    }
    double seconds = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new directory for each run, so no run overwrites an earlier run's file; making and
        // removing it is kept out of the timing.
        const QString into = world().work.filePath(QStringLiteral("dd-%1").arg(runs));
        QDir().mkpath(into);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (!world().dropExtract(into)) {
            state.SkipWithError("the drop extraction failed");
            return;
        }
        seconds += timer.nsecsElapsed() / 1e9;
        ++runs;
        state.PauseTiming();
        QDir(into).removeRecursively();
        state.ResumeTiming();
    }
    // Mean rate over the runs: 32 MiB in three runs totalling 1.2 s is 0.4 s each, so 80 MiB/s and
    // 400 MiB within the wait. Failed runs return earlier, so runs is not zero here.
    const double rate = mib / (seconds / runs);
    state.counters["MiB_per_s"] = rate;
    state.counters["largest_MiB_in_5s"] = rate * targetWaitSeconds;
}

void BM_TarExtraction(benchmark::State& state)
{
    const int mib = int(state.range(0));
    const QString dir = prepare(mib);
    if (dir.isEmpty()) {
        state.SkipWithError("the archive could not be made");
        return;
    }
    double seconds = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString into = world().work.filePath(QStringLiteral("tar-%1").arg(runs));
        QDir().mkpath(into);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        // The time includes starting the tar process and waiting for its exit.
        if (QProcess::execute("tar", {"-xf", dir + "/drag.tar", "-C", into}) != 0) {
            state.SkipWithError("tar failed");
            return;
        }
        seconds += timer.nsecsElapsed() / 1e9;
        ++runs;
        state.PauseTiming();
        QDir(into).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["MiB_per_s"] = mib / (seconds / runs);
}

// A fixed count of three iterations keeps the library from choosing its own number of repeats.
BENCHMARK(BM_DropExtraction)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TarExtraction)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed; it replaces
    // any value from the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
