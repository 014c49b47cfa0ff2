// The browser's models on a generated container of 100 000 nodes with one
// directory of 10 000 children, each beside a plain peer in the same run:
// loading the root and expanding that directory through FilesModel against a
// QStandardItemModel given the same rows ready-made (goal: at most 1.5 times);
// FilesModel::sort once 50 000 rows are loaded, against the toolkit's own sort
// of a plain model of the same rows (goal: under 200 ms); a three-letter search
// through SearchFilesModel against a plain `contains` scan of the same names
// (goal: under 100 ms). Rule: figures are measured here, never asserted.
#include <benchmark/benchmark.h>

#include "browser/FileIconProvider.h"
#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/SearchFilesModel.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// This count and the next two fix the generated tree. The total is 90 000 + 10 000 files + 901
// directories = 100 901 entries, which is also the length of the names list that makeContainer
// fills.
constexpr int bigChildren = 10000;
constexpr int otherDirectories = 900;
constexpr int filesPerDirectory = 100;  // 900 x 100 + 10 000 + 901 directories: just over 100 000 nodes
// A floor, not an exact count: loadRows expands whole directories, so it can stop a little above
// this.
constexpr int sortRows = 50000;
// Both search benchmarks take this needle, so their hit counts can be compared. Among the
// generated names only those starting with "alpha" contain it.
const char* const query = "alp";

const QStringList& words()
{
    static const QStringList list{"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel",
                                  "india", "juliet", "kilo", "lima", "mike", "november", "oscar", "papa"};
    return list;
}

// The factor 7 shifts the starting word from one directory to the next, and the two numbers keep
// every name distinct. For directory 9999 and file 7, (69993 + 7) % 16 = 0, which gives
// "alpha-9999-7.txt"; file 0 there gets index 9, "juliet-9999-0.txt".
QString fileName(int directory, int file)
{
    return QStringLiteral("%1-%2-%3.txt").arg(words().at((directory * 7 + file) % words().size())).arg(directory).arg(file);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // WriteOnly truncates an existing file, so a source tree left half written by an earlier run
    // is simply written over.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Packed once and kept between runs: writing and packing 100 000 files costs
// far more than any figure measured here.
QString makeContainer(const QString& root, QStringList& names)
{
    const QString source = root + "/source";
    const QString box = root + "/box/box.sbx";
    // The names are filled before the check for an existing container, because the plain scan
    // needs them on a reused one too. These loops must generate the same names as the writing
    // loops below.
    names.clear();
    for (int f = 0; f < bigChildren; ++f)
        names.append(fileName(9999, f));
    for (int d = 0; d < otherDirectories; ++d)
        for (int f = 0; f < filesPerDirectory; ++f)
            names.append(fileName(d, f));
    names.append(QStringLiteral("big"));
    for (int d = 0; d < otherDirectories; ++d)
        names.append(QStringLiteral("dir%1").arg(d, 4, 10, QLatin1Char('0')));
    // Reuse rests on the file's existence alone. After a change to the counts or to fileName, the
    // kept container has to be deleted, or the names list no longer describes it.
    if (QFile::exists(box))
        return box;

    std::fprintf(stderr, "writing %lld files...\n", (long long)names.size());
    QDir().mkpath(source + "/big");
    for (int f = 0; f < bigChildren; ++f)
        if (!writeFile(source + "/big/" + fileName(9999, f), "x"))
            return {};
    for (int d = 0; d < otherDirectories; ++d) {
        const QString dir = source + QStringLiteral("/dir%1").arg(d, 4, 10, QLatin1Char('0'));
        QDir().mkpath(dir);
        for (int f = 0; f < filesPerDirectory; ++f)
            if (!writeFile(dir + "/" + fileName(d, f), "x"))
                return {};
    }
    std::fprintf(stderr, "packing...\n");
    // The store is given pointers to the framework and the log, so it is declared last and
    // destroyed first.
    orvik::Framework framework;
    orvik::Log log(&framework, "");
    orvik::Veltra store(&framework, &log);
    store.frameSize("10MB");
    store.setPath((root + "/box").toStdString(), "box");
    if (!store.add(source.toStdString(), 0) || !store.pack())
        return {};
    return box;
}

// The fixture shared by all benchmarks: the opened container, the objects around it, the generated
// names and a copy of the rows of "big". The raw pointers are not deleted here, as the static
// instance is destroyed only after main's QApplication is gone.
struct World {
    AppSettings* settings = nullptr;
    FileIconProvider* icons = nullptr;
    StowboxCore* core = nullptr;
    QTemporaryDir iconDir;
    QStringList names;
    // The rows of "big" as the model shows them, ready-made for the peer.
    struct Row {
        QString name, size, modified;
        quint64 id = 0, bytes = 0;
        QVariant time;
    };
    QList<Row> bigRows;

    World()
    {
        const QString root = QDir::temp().filePath("stowbox-models-bench");
        const QString box = makeContainer(root, names);
        if (box.isEmpty()) {
            std::fprintf(stderr, "the container could not be made\n");
            std::exit(1);
        }
        settings = new AppSettings;
        // The working directory is set before the provider is constructed.
        FileIconProvider::setWorkDir(QDir(iconDir.path()));
        icons = new FileIconProvider;
        core = new StowboxCore;
        // The handler is connected before the load starts, so a result reported at once is not
        // missed. No event loop runs in this program, so the wait has to pump events itself for
        // queued work to arrive.
        bool done = false, opened = false;
        QObject::connect(core, &StowboxCore::loadStowboxFinished, core, [&](bool result, const QString&) {
            done = true;
            opened = result;
        });
        core->loadStowbox(box);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        if (!opened) {
            std::fprintf(stderr, "the container could not be opened\n");
            std::exit(1);
        }
        // No root load comes first: the top level must already be filled once the load has
        // finished, or "big" is not found.
        FilesModel* model = core->filesModel().data();
        model->reloadModelPart(bigIndex(model));
        // The index is looked up again because a plain QModelIndex should not be kept across a
        // change of the model.
        QStandardItem* big = model->itemFromIndex(bigIndex(model));
        for (int r = 0; r < big->rowCount(); ++r) {
            Row row;
            row.name = big->child(r, 0)->text();
            row.id = big->child(r, 0)->data(ItemFile::NodeRole).toULongLong();
            row.size = big->child(r, 1)->text();
            row.bytes = big->child(r, 1)->data(ItemFile::SizeRole).toULongLong();
            row.modified = big->child(r, 2)->text();
            row.time = big->child(r, 2)->data(ItemFile::ModifiedRole);
            bigRows.append(row);
        }
    }

    // Scans the top-level rows by text. It returns an invalid index when "big" is not loaded, and
    // callers use the resulting item unchecked, so the root must be loaded first.
    static QModelIndex bigIndex(FilesModel* model)
    {
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->item(r, 0)->text() == QLatin1String("big"))
                return model->index(r, 0);
        return {};
    }
};

// Built on the first call, which must come after QApplication exists.
World& world()
{
    static World w;
    return w;
}

void BM_FilesModelLoadAndExpand(benchmark::State& state)
{
    FilesModel* model = world().core->filesModel().data();
    for (auto _ : state) {
        state.PauseTiming();
        // Freeing the previous rows is kept off the clock. The timed part is the root load, the
        // scan for "big" and its expansion.
        model->clear();
        state.ResumeTiming();
        model->reloadModelPart();
        model->reloadModelPart(World::bigIndex(model));
    }
    state.counters["rows"] = double(model->itemFromIndex(World::bigIndex(model))->rowCount());
}

// The caller owns the three new items until appendRow hands them to a model.
QList<QStandardItem*> plainRow(const World::Row& row)
{
    auto* name = new QStandardItem(row.name);
    name->setData(row.id, ItemFile::NodeRole);
    auto* size = new QStandardItem(row.size);
    size->setData(row.bytes, ItemFile::SizeRole);
    auto* modified = new QStandardItem(row.modified);
    modified->setData(row.time, ItemFile::ModifiedRole);
    return {name, size, modified};
}

void BM_PlainModelSameRows(benchmark::State& state)
{
    const QList<World::Row>& rows = world().bigRows;
    for (auto _ : state) {
        QStandardItemModel model(0, 3);
        // A copy of the first child stands in for the directory row, so the peer builds one
        // top-level row and the children below it. The list must not be empty.
        model.appendRow(plainRow(rows.first()));
        QStandardItem* big = model.item(0, 0);
        for (const World::Row& row : rows)
            big->appendRow(plainRow(row));
        benchmark::DoNotOptimize(big->rowCount());
        state.PauseTiming();
        // Emptied while the clock is paused, so the destructor at the end of the pass has next to
        // nothing left to free in timed code.
        model.clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows.size());
}

// Expands directories until `sortRows` rows are loaded.
int loadRows(FilesModel* model)
{
    // Starting from an empty model gives each caller the same load order, whatever an earlier
    // benchmark left in the shared model.
    model->clear();
    model->reloadModelPart();
    model->reloadModelPart(World::bigIndex(model));
    int loaded = model->rowCount() + model->itemFromIndex(World::bigIndex(model))->rowCount();
    for (int r = 0; r < model->rowCount() && loaded < sortRows; ++r) {
        QStandardItem* item = model->item(r, 0);
        // "big" is already counted, and a row without children is taken as having nothing to
        // expand.
        if (item->text() == QLatin1String("big") || item->rowCount() == 0)
            continue;
        const int before = item->rowCount();
        model->reloadModelPart(item->index());
        // Only the growth is added: a directory going from 1 child to 100 adds 99. The result
        // stays below sortRows if the rows run out first.
        loaded += item->rowCount() - before;
    }
    return loaded;
}

void BM_FilesModelSort50k(benchmark::State& state)
{
    FilesModel* model = world().core->filesModel().data();
    const int loaded = loadRows(model);
    Qt::SortOrder order = Qt::DescendingOrder;
    for (auto _ : state) {
        model->sort(0, order);
        // The order flips each pass, so no pass after the first is handed rows already in the
        // order it asks for.
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    state.counters["rows"] = double(loaded);
}

void BM_PlainModelSort50k(benchmark::State& state)
{
    // The same texts and sort keys in a plain model of the same shape.
    FilesModel* files = world().core->filesModel().data();
    // Reloaded so that the copy starts from load order, not from the order the previous sort left
    // behind.
    loadRows(files);
    QStandardItemModel model(0, 3);
    // Without this the model would sort by display text instead of the copied keys.
    model.setSortRole(ItemFile::SortKeyRole);
    int loaded = 0;
    // Copies the tree depth first, counting rows at every level. A missing cell becomes an empty
    // item, but column 0 must exist, since the recursion goes through it.
    const std::function<void(QStandardItem*, QStandardItem*)> copy = [&](QStandardItem* from, QStandardItem* to) {
        for (int r = 0; r < from->rowCount(); ++r) {
            QList<QStandardItem*> row;
            for (int c = 0; c < 3; ++c) {
                QStandardItem* cell = from->child(r, c);
                auto* item = new QStandardItem(cell ? cell->text() : QString());
                if (cell)
                    item->setData(cell->data(ItemFile::SortKeyRole), ItemFile::SortKeyRole);
                row.append(item);
            }
            to->appendRow(row);
            ++loaded;
            copy(from->child(r, 0), row.first());
        }
    };
    copy(files->invisibleRootItem(), model.invisibleRootItem());
    Qt::SortOrder order = Qt::DescendingOrder;
    for (auto _ : state) {
        model.sort(0, order);
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    state.counters["rows"] = double(loaded);
}

void BM_SearchModelThreeLetters(benchmark::State& state)
{
    SearchFilesModel* model = world().core->searchFilesModel().data();
    // Node 0 is also the parent the source tree was added under, so the search starts at the top.
    model->setSearchRoot(0);
    for (auto _ : state)
        model->search(QString::fromLatin1(query));
    state.counters["hits"] = double(model->hitCount());
    state.counters["rows"] = double(model->rowCount());
}

void BM_PlainContainsScan(benchmark::State& state)
{
    const QStringList& names = world().names;
    const QString needle = QString::fromLatin1(query);
    qint64 hits = 0;
    for (auto _ : state) {
        // Reset each pass, so the counter shows the hits of one scan: 625 in "big" and 5626 in the
        // other directories, 6251 in all.
        hits = 0;
        for (const QString& name : names)
            if (name.contains(needle, Qt::CaseInsensitive))
                ++hits;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = double(hits);
    state.counters["names"] = double(names.size());
}

BENCHMARK(BM_FilesModelLoadAndExpand)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PlainModelSameRows)->Unit(benchmark::kMillisecond)->Iterations(10);
// An even number of passes times each sort direction equally often, three times here.
BENCHMARK(BM_FilesModelSort50k)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_PlainModelSort50k)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_SearchModelThreeLetters)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PlainContainsScan)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which is when the platform plugin is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the fixture now, so that packing and opening the container stay outside the first
    // benchmark.
    world();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
