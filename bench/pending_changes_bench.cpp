// The pending-changes dialog with 10 000 changes: opening it and painting one
// screen of rows (its delegate builds a label for every path cell it paints),
// beside a plain QTableView over a QStandardItemModel of the same texts.
// Goals: open within 500 ms, a screen of rows within 16 ms.
#include <benchmark/benchmark.h>

#include "browser/FileIconProvider.h"
#include "browser/UpdateNodesDialog.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// Sets both the number of directories made in World and, through the model read back there, the
// number of rows the two tables show.
constexpr int changeCount = 10000;

// Shared by the benchmarks and built once by world(). The three pointers are not deleted here, so
// the objects stay alive for each dialog a benchmark opens.
struct World {
    QTemporaryDir dir;
    AppSettings* settings = nullptr;
    FileIconProvider* icons = nullptr;
    StowboxCore* core = nullptr;
    QList<QStringList> texts;  // the dialog's display texts, for the peer

    World()
    {
        // The work directory is set before the icon provider is constructed, and the changes are
        // made before the dialog whose rows are read.
        settings = new AppSettings;
        FileIconProvider::setWorkDir(QDir(dir.path()));
        icons = new FileIconProvider;
        core = new StowboxCore;
        // New directories of a new container: each is one pending change.
        for (int i = 0; i < changeCount; ++i)
            core->createFold(QStringLiteral("directory number %1 with a fairly long name").arg(i));
        // This dialog is never shown: it is built only so that its model can be read, giving the
        // plain table the same strings.
        UpdateNodesDialog dialog;
        QAbstractItemModel* model = dialog.tableView()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < 4; ++c)
                row.append(model->index(r, c).data().toString());
            texts.append(row);
        }
    }
};

World& world()
{
    // Constructed at the first call, which must come after main has made the QApplication, since
    // the constructor creates a widget.
    static World w;
    return w;
}

// The model has no parent, so the caller must delete it; appendRow hands the items over to the
// model.
QStandardItemModel* plainModel()
{
    auto* model = new QStandardItemModel(0, 4);
    for (const QStringList& row : world().texts) {
        QList<QStandardItem*> items;
        for (const QString& text : row)
            items.append(new QStandardItem(text));
        model->appendRow(items);
    }
    return model;
}

void BM_OpenDialog(benchmark::State& state)
{
    // Called ahead of the loop so that making the changes is not timed.
    world();
    for (auto _ : state) {
        UpdateNodesDialog dialog;
        dialog.show();
        // grab() renders the dialog at once, without waiting for the event loop. The dialog's
        // destruction at the end of the pass is timed too.
        benchmark::DoNotOptimize(dialog.grab());
    }
    state.counters["rows"] = double(world().texts.size());
}

void BM_OpenPlainTable(benchmark::State& state)
{
    world();
    for (auto _ : state) {
        QTableView view;
        // Filled inside the timed loop, since building the dialog is timed as well. The view does
        // not own it, hence the delete below.
        QStandardItemModel* model = plainModel();
        view.setModel(model);
        view.resize(1200, 600);
        view.show();
        benchmark::DoNotOptimize(view.grab());
        delete model;
    }
}

void BM_PaintScreenDialog(benchmark::State& state)
{
    world();
    UpdateNodesDialog dialog;
    dialog.show();
    // Only the viewport is grabbed, so headers and the rest of the dialog stay out of the figure.
    QWidget* viewport = dialog.tableView()->viewport();
    for (auto _ : state)
        benchmark::DoNotOptimize(viewport->grab());
}

void BM_PaintScreenPlainTable(benchmark::State& state)
{
    world();
    QTableView view;
    std::unique_ptr<QStandardItemModel> model(plainModel());
    view.setModel(model.get());
    view.resize(1200, 600);
    // The widths add up to 1120, within the view's 1200, and decide how much of each text is
    // drawn.
    for (int c = 0; c < 4; ++c)
        view.setColumnWidth(c, QList<int>{120, 240, 380, 380}.at(c));
    view.show();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.viewport()->grab());
}

// Opening is held to ten passes; the paint benchmarks leave the count to the library.
BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenPlainTable)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PaintScreenDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintScreenPlainTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
