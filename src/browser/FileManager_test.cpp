// The browser on an opened container: what each state shows, column widths,
// Back and the path buttons, double clicks in the tree and in the search hits,
// the expanded directories after a search, the location of a hit, the view size,
// and a core reset while a directory is shown.
#include "browser/ControlPanel.h"
#include "testsupport/ModelRows.h"
#include "testsupport/CoreSignals.h"
#include "browser/FileIconProvider.h"
#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/MainInfoWidget.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "window/Actions.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// QFile creates the file but not its directories, hence mkpath. A failed QVERIFY is recorded and
// leaves this helper only; the calling function goes on.
void writeFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(size, 'x')) == size);
}

// Packs a source directory with a store of its own, apart from the core's. The locals are
// destroyed in reverse order, so the store goes before the log and the framework it was given.
bool pack(const QString& source, const QString& target)
{
    orvik::Framework framework;
    orvik::Log log(&framework, "");
    orvik::Veltra store(&framework, &log);
    store.frameSize("10MB");
    store.setPath(target.toStdString(), "box");
    return store.add(source.toStdString(), 0) && store.pack();
}

// Relies on the path row being item 1 of the panel's layout. Items that are not tool buttons are
// skipped, so the sizes checked in the tests count buttons only: home first, the shown directory
// last.
QList<QToolButton*> pathButtons(ControlPanel* panel)
{
    QList<QToolButton*> buttons;
    auto* row = panel->layout()->itemAt(1)->layout();
    for (int i = 0; i < row->count(); ++i)
        if (auto* button = qobject_cast<QToolButton*>(row->itemAt(i)->widget()))
            buttons.append(button);
    return buttons;
}

// Relies on the button being item 0 of the panel's layout.
QToolButton* backButton(ControlPanel* panel)
{
    return qobject_cast<QToolButton*>(panel->layout()->itemAt(0)->widget());
}

// The view buttons sit in the layout at item 3, and which counts them from 0.
QToolButton* viewButton(ControlPanel* panel, int which)
{
    return qobject_cast<QToolButton*>(panel->layout()->itemAt(3)->layout()->itemAt(which)->widget());
}

} // namespace

// The core, the actions and the packed container are made once and shared; the window and the
// browser are new for each test function and each data row. What a test does to the core is
// therefore undone by the reset in init, not by the test itself.
class FileManagerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void eachStateShowsItsWidgets_data();
    void eachStateShowsItsWidgets();
    void theNameColumnTakesTheRestOfTheWidth();
    void backAndThePathButtonsWalkTheHistory();
    void enteringTheShownDirectoryPushesNothing();
    void doubleClicksInTheTree_data();
    void doubleClicksInTheTree();
    void aFileHitOpensItsPreviewAndKeepsTheResults();
    void aDirectoryHitEndsTheSearchAndShowsIt();
    void backInTheResultsReturnsToTheDirectoryOfBefore();
    void expandedDirectoriesComeBackAfterASearch();
    void theLocationOfAHitIsItsPathInPlainText();
    void theViewSizeChangesTheRowHeight();
    void selectedRowsAndSearchRoot();
    void aCoreResetInADirectoryLeavesTheTopLevel();
    void aRemovedRootFallsBackToTheTopLevel();

private:
    QModelIndex row(const QString& path);
    void open();
    void doubleClick(const QModelIndex& index);

    // Holds the source files, the container and the icon provider's work directory, and deletes
    // them from the disk when the test object goes.
    QTemporaryDir _work;
    QString _container;
    StowboxCore* _core = nullptr;
    Actions* _actions = nullptr;
    QWidget* _window = nullptr;
    FileManager* _browser = nullptr;
    // The texts of the items handed to the preview opener, in the order of the calls; init empties
    // it.
    QStringList _previews;
};

// Finds a row of the tree's model, not of the search hits, by a path such as docs/sub. The tests
// ask again each time instead of keeping an index, which would not survive changes to the rows.
QModelIndex FileManagerTest::row(const QString& path)
{
    return fixtures::rowByPath(_core->filesModel().data(), path);
}

void FileManagerTest::open()
{
    // Recorded on the GUI thread, after the core's own finished slot ran.
    CoreSignals recorder(_core);
    // The recorder is made before the load starts, or an early finish could be missed.
    _core->loadStowbox(_container);
    QVERIFY(recorder.waitFinished(1, 20000));
    QVERIFY(recorder.finished.first().result);
    // The state is polled, so it may still change shortly after the finish was recorded.
    QTRY_COMPARE(_core->state(), StowboxCore::Unchanged);
}

// Sends the view's signal directly instead of mouse events, so the row need not be scrolled into
// view, and any column can be hit.
void FileManagerTest::doubleClick(const QModelIndex& index)
{
    emit _browser->treeView()->doubleClicked(index);
}

void FileManagerTest::initTestCase()
{
    const QString source = _work.filePath("src");
    writeFile(source + "/docs/a.txt", 10);
    writeFile(source + "/docs/sub/y.txt", 3);
    writeFile(source + "/docs/sub/deep/x.txt", 4);
    writeFile(source + "/top.txt", 5);
    // Forty rows are more than a window 300 pixels high can show; the column width test needs the
    // scroll bar this brings.
    for (int i = 0; i < 40; ++i)
        writeFile(source + QStringLiteral("/many/file%1.dat").arg(i), 2);
    {
        // The block ends this store before pack makes its own on the same files.
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        orvik::Veltra store(&framework, &log);
        // One link leads to a file and one to a directory, the two cases a double click tells
        // apart. Both targets lie inside the packed source, so they can be found in the container
        // as docs/a.txt and docs/sub.
        QVERIFY(store.fs.symlink((source + "/docs/a.txt").toStdString(), (source + "/to-a").toStdString()));
        QVERIFY(store.fs.symlink((source + "/docs/sub").toStdString(), (source + "/to-sub").toStdString()));
    }
    QVERIFY(pack(source, _work.filePath("box")));
    _container = _work.filePath("box/box.sbx");
    QDir().mkpath(_work.filePath("tmp"));
    FileIconProvider::setWorkDir(QDir(_work.filePath("tmp")));
    _core = new StowboxCore;
    _actions = new Actions;
    // The opener is static, so one assignment serves every browser made later. It records the text
    // and opens no window that a test would have to close.
    FileManager::previewOpener = [this](ItemFile* item, QWidget*) { _previews.append(item->text()); };
}

void FileManagerTest::init()
{
    _previews.clear();
    // Clears what the previous test left in the shared core while no browser is there to react.
    _core->reset();
    _window = new QWidget;
    _browser = new FileManager(_window);
    auto* layout = new QVBoxLayout(_window);
    layout->addWidget(_browser);
    _window->resize(900, 500);
    _window->show();
    // Sizes and visibility mean something only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    // Opened last, so that the browser is already there when the core reports the new state.
    open();
}

void FileManagerTest::cleanup()
{
    // The browser is the window's child and goes with it; deleting it as well would free it twice.
    delete _window;
    _window = nullptr;
    _browser = nullptr;
}

void FileManagerTest::cleanupTestCase()
{
    // No browser is left here, as cleanup has run after the last test.
    delete _actions;
    delete _core;
}

void FileManagerTest::eachStateShowsItsWidgets_data()
{
    // The state travels as a number and is cast back to StowboxCore::State. The drag column is
    // compared for states 2 to 4 only; in the other rows its value has no effect.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<bool>("tree");
    QTest::addColumn<bool>("drag");
    QTest::newRow("0 before the first reset") << 0 << false << false << false << true;
    QTest::newRow("1 nothing loaded") << 1 << true << false << false << true;
    QTest::newRow("2 new file list") << 2 << false << true << true << false;
    QTest::newRow("3 modified") << 3 << false << true << true << true;
    QTest::newRow("4 unchanged") << 4 << false << true << true << true;
    // A state without widgets of its own must leave those of the opened container, which init left
    // unchanged, as they are.
    QTest::newRow("7 changes nothing") << 7 << false << true << true << true;
}

void FileManagerTest::eachStateShowsItsWidgets()
{
    QFETCH(int, state);
    QFETCH(bool, hint);
    QFETCH(bool, bar);
    QFETCH(bool, tree);
    QFETCH(bool, drag);
    // Entering docs gives the browser a history, path buttons and a root. Without it the checks
    // that these are cleared would pass on an untouched browser.
    doubleClick(row("docs"));
    // Only the signal is sent; the core itself stays in the state init gave it.
    emit _core->stateChange(StowboxCore::State(state));
    // isHidden tells whether the widget itself was hidden, whatever its parents do.
    QCOMPARE(!_browser->mainInfoWidget()->isHidden(), hint);
    QCOMPARE(!_browser->controlPanel()->isHidden(), bar);
    QCOMPARE(!_browser->treeView()->isHidden(), tree);
    if (state >= 2 && state <= 4) {
        QCOMPARE(_browser->treeView()->dragEnabled(), drag);
        QCOMPARE(_browser->treeView()->dragDropMode(),
                 drag ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
        QCOMPARE(_browser->treeView()->header()->sectionResizeMode(0), QHeaderView::Fixed);
    }
    if (state <= 1) {
        QCOMPARE(_browser->historySize(), 0);
        QVERIFY(pathButtons(_browser->controlPanel()).isEmpty());
        QVERIFY(backButton(_browser->controlPanel())->isHidden());
    }
    // A new file list must not keep docs as its root.
    if (state == 2)
        QVERIFY(!_browser->rootIndex().isValid());
}

void FileManagerTest::theNameColumnTakesTheRestOfTheWidth()
{
    TreeView* tree = _browser->treeView();
    _window->resize(900, 600);
    QTRY_VERIFY(!tree->verticalScrollBar()->isVisible());
    // The 282 are the 80 and 200 of the other two columns plus 2 more: a tree 882 wide gives the
    // name column 600.
    QTRY_COMPARE(tree->columnWidth(0), tree->width() - 282);
    QCOMPARE(tree->columnWidth(1), 80);
    QCOMPARE(tree->columnWidth(2), 200);

    // The forty files of many, in a lower window, bring up the vertical scroll bar.
    doubleClick(row("many"));
    _window->resize(900, 300);
    QTRY_VERIFY(tree->verticalScrollBar()->isVisible());
    // The widths follow the next resize once the scroll bar is there.
    _window->resize(901, 300);
    // The bar's width now comes off the name column too, while the other two keep theirs.
    QTRY_COMPARE(tree->columnWidth(0), tree->width() - tree->verticalScrollBar()->width() - 282);
}

void FileManagerTest::backAndThePathButtonsWalkTheHistory()
{
    ControlPanel* panel = _browser->controlPanel();
    QToolButton* back = backButton(panel);
    back->click();   // empty history: nothing happens
    QVERIFY(!_browser->rootIndex().isValid());

    doubleClick(row("docs"));
    doubleClick(row("docs/sub"));
    QCOMPARE(_browser->rootIndex(), row("docs/sub"));
    // The two entries are the top level and docs; the shown docs/sub is not in the history.
    QCOMPARE(_browser->historySize(), 2);
    QList<QToolButton*> buttons = pathButtons(panel);
    // Home, docs and sub.
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons[2]->text(), QStringLiteral("sub"));
    QVERIFY(!back->isHidden());

    // Takes docs off the history and leaves the top level there.
    back->click();
    QCOMPARE(_browser->rootIndex(), row("docs"));
    QCOMPARE(pathButtons(panel).size(), 2);

    // Home from inside docs pushes docs, so Back returns there.
    pathButtons(panel)[0]->click();
    QVERIFY(!_browser->rootIndex().isValid());
    // At the top level there is not even a home button.
    QVERIFY(pathButtons(panel).isEmpty());
    back->click();
    QCOMPARE(_browser->rootIndex(), row("docs"));
    // This takes the last entry, the top level, so the button must hide.
    back->click();
    QVERIFY(!_browser->rootIndex().isValid());
    QVERIFY(back->isHidden());
}

void FileManagerTest::enteringTheShownDirectoryPushesNothing()
{
    pathButtons(_browser->controlPanel());   // top level: empty row
    // A null item is what home sends; here the top level is already shown.
    emit _browser->controlPanel()->actionTrigger(ControlPanel::ActionType::Path, nullptr);
    QCOMPARE(_browser->historySize(), 0);
    doubleClick(row("docs"));
    QCOMPARE(_browser->historySize(), 1);
    // The last button stands for the shown directory, so the click must leave the single entry,
    // the top level, alone.
    pathButtons(_browser->controlPanel()).last()->click();   // docs itself
    QCOMPARE(_browser->historySize(), 1);
    QCOMPARE(_browser->rootIndex(), row("docs"));
}

void FileManagerTest::doubleClicksInTheTree_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("preview");
    // An empty root means the tree stays at the top level, an empty preview that none opens. In
    // docs#1 the part after the sign is the column to click.
    QTest::newRow("directory enters") << "docs" << "docs" << "";
    QTest::newRow("file opens its preview") << "top.txt" << "" << "top.txt";
    QTest::newRow("link to a directory enters the target") << "to-sub" << "docs/sub" << "";
    QTest::newRow("link to a file previews the target") << "to-a" << "" << "a.txt";
    QTest::newRow("size cell of a directory enters it") << "docs#1" << "docs" << "";
}

void FileManagerTest::doubleClicksInTheTree()
{
    QFETCH(QString, clicked);
    QFETCH(QString, root);
    QFETCH(QString, preview);
    const QStringList parts = clicked.split('#');
    QModelIndex index = row(parts[0]);
    QVERIFY(index.isValid());
    if (parts.size() > 1)
        index = index.siblingAtColumn(parts[1].toInt());
    doubleClick(index);
    // The expected row is looked up after the click, because the click on a link may be what loads
    // it.
    QCOMPARE(_browser->rootIndex(), root.isEmpty() ? QModelIndex() : row(root));
    // Comparing the whole list also catches a preview opened twice or one too many.
    QCOMPARE(_previews, preview.isEmpty() ? QStringList() : QStringList{preview});
}

void FileManagerTest::aFileHitOpensItsPreviewAndKeepsTheResults()
{
    _core->search(QStringLiteral("y.txt"));
    SearchFilesModel* hits = _core->searchFilesModel().data();
    QCOMPARE(_browser->treeView()->model(), hits);
    QVERIFY(hits->rowCount() >= 1);
    QModelIndex hit;
    // The query may match more than one row, and the order of the hits is not taken for granted,
    // so the row is picked by its exact name.
    for (int r = 0; r < hits->rowCount(); ++r)
        if (hits->index(r, 0).data().toString() == QStringLiteral("y.txt"))
            hit = hits->index(r, 0);
    QVERIFY(hit.isValid());
    // A click in the last column must find the same item as one on the name.
    doubleClick(hit.siblingAtColumn(2));
    QCOMPARE(_previews, QStringList{QStringLiteral("y.txt")});
    // Unlike a directory hit, a file hit leaves the results on show, so the next one can be tried
    // at once.
    QCOMPARE(_browser->treeView()->model(), hits);
    QCOMPARE(_core->searchStatus(), StowboxCore::SearchStatus::Shown);
}

void FileManagerTest::aDirectoryHitEndsTheSearchAndShowsIt()
{
    // The directory lies three levels down and nothing was entered or expanded before, so the
    // double click has to load the way to it.
    _core->search(QStringLiteral("deep"));
    SearchFilesModel* hits = _core->searchFilesModel().data();
    QModelIndex hit;
    for (int r = 0; r < hits->rowCount(); ++r)
        if (hits->index(r, 0).data().toString() == QStringLiteral("deep"))
            hit = hits->index(r, 0);
    QVERIFY(hit.isValid());
    doubleClick(hit);
    QCOMPARE(_core->searchStatus(), StowboxCore::SearchStatus::Off);
    QCOMPARE(_browser->treeView()->model(), _core->filesModel().data());
    QCOMPARE(_browser->rootIndex(), row("docs/sub/deep"));
    const QList<QToolButton*> buttons = pathButtons(_browser->controlPanel());
    // Home, docs, sub and deep: the path is built from the target, not from the directory shown
    // before the search.
    QCOMPARE(buttons.size(), 4);
    QCOMPARE(buttons[1]->text(), QStringLiteral("docs"));
}

void FileManagerTest::backInTheResultsReturnsToTheDirectoryOfBefore()
{
    doubleClick(row("docs"));
    _core->search(QStringLiteral("x.txt"));
    QCOMPARE(_browser->treeView()->model(), _core->searchFilesModel().data());
    // The first Back over the results ends the search and nothing more.
    backButton(_browser->controlPanel())->click();
    QCOMPARE(_core->searchStatus(), StowboxCore::SearchStatus::Off);
    QCOMPARE(_browser->treeView()->model(), _core->filesModel().data());
    QCOMPARE(_browser->rootIndex(), row("docs"));
    QCOMPARE(pathButtons(_browser->controlPanel()).size(), 2);
    // The entry for the top level is still there, so the search has neither used nor added one.
    QCOMPARE(_browser->historySize(), 1);
}

void FileManagerTest::expandedDirectoriesComeBackAfterASearch()
{
    TreeView* tree = _browser->treeView();
    tree->expand(row("docs"));
    tree->expand(row("docs/sub"));
    tree->expand(row("many"));
    // Expanded and collapsed again, many shows that the state at the time of the search counts,
    // not every directory ever expanded.
    tree->collapse(row("many"));
    // The search puts another model into the tree and clearSearch puts the first one back; a
    // QTreeView forgets its expanded rows on such a change, so the browser has to restore them.
    _core->search(QStringLiteral("top"));
    _core->clearSearch();
    QVERIFY(tree->isExpanded(row("docs")));
    QVERIFY(tree->isExpanded(row("docs/sub")));
    QVERIFY(!tree->isExpanded(row("many")));
}

void FileManagerTest::theLocationOfAHitIsItsPathInPlainText()
{
    _core->search(QStringLiteral("a.txt"));
    SearchFilesModel* hits = _core->searchFilesModel().data();
    QModelIndex hit;
    for (int r = 0; r < hits->rowCount(); ++r)
        if (hits->index(r, 0).data().toString() == QStringLiteral("a.txt"))
            hit = hits->index(r, 0);
    QVERIFY(hit.isValid());
    QLabel* location = _browser->locationLabel();
    // The path /docs/a.txt gets blanks around each slash, and its leading one follows the blank of
    // the prefix, which makes two blanks in the expected text.
    emit _browser->treeView()->clicked(hit.siblingAtColumn(1));
    QVERIFY(!location->isHidden());
    // The prefix keeps its own blank before the path's leading " / ".
    QCOMPARE(location->text(), QStringLiteral("Location:  / docs / a.txt"));
    // As plain text, a name that contains markup is shown as it is written.
    QCOMPARE(location->textFormat(), Qt::PlainText);
    // An invalid index stands for a click beside the rows.
    emit _browser->treeView()->clicked(QModelIndex());
    QVERIFY(location->isHidden());
    _core->clearSearch();
    QVERIFY(location->isHidden());
}

void FileManagerTest::theViewSizeChangesTheRowHeight()
{
    TreeView* tree = _browser->treeView();
    ControlPanel* panel = _browser->controlPanel();
    const QModelIndex docs = row("docs");
    viewButton(panel, 0)->click();
    // The rows are laid out later, and until then the rectangle can be empty, so the height is
    // awaited before it is kept for comparison.
    QTRY_VERIFY(tree->visualRect(docs).height() > 0);
    const int normal = tree->visualRect(docs).height();
    // The third button of the row, compared with the first.
    viewButton(panel, 2)->click();
    QTRY_VERIFY(tree->visualRect(docs).height() > normal);
    QVERIFY(tree->visualRect(docs).height() >= 45);
}

void FileManagerTest::selectedRowsAndSearchRoot()
{
    TreeView* tree = _browser->treeView();
    FilesModel* model = _core->filesModel().data();
    QItemSelection selection;
    for (const QString& name : {QStringLiteral("docs"), QStringLiteral("top.txt"), QStringLiteral("many")})
        selection.select(row(name), row(name).siblingAtColumn(2));
    tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // selectedRows gives cells, not rows: three rows of three columns make 9. The context menu
    // divides them the same way when it compares the number with the column count.
    QCOMPARE(_browser->selectedRows().size(), 9);

    tree->selectionModel()->select(row("docs"), QItemSelectionModel::ClearAndSelect);
    // A selected directory limits the search only once it is expanded; the same selection gives
    // docs after the expand below.
    QVERIFY(!_browser->selectedSearchRoot().isValid());
    tree->expand(row("docs"));
    QCOMPARE(_browser->selectedSearchRoot(), row("docs"));
    tree->selectionModel()->select(row("top.txt"), QItemSelectionModel::ClearAndSelect);
    // A file is no search root.
    QVERIFY(!_browser->selectedSearchRoot().isValid());
    Q_UNUSED(model);
}

void FileManagerTest::aCoreResetInADirectoryLeavesTheTopLevel()
{
    doubleClick(row("docs"));
    doubleClick(row("docs/sub"));
    _browser->treeView()->expand(row("docs/sub/deep"));
    // The reset deletes the shown root, the directories in the history and an expanded row below
    // them, all while the browser holds indexes to them.
    _core->reset();
    QVERIFY(!_browser->rootIndex().isValid());
    QCOMPARE(_browser->historySize(), 0);
    QVERIFY(pathButtons(_browser->controlPanel()).isEmpty());
    // Opening again and going Back or home touches nothing of the old rows.
    open();
    // The history is empty, so this click must do nothing; an old entry would lead to a deleted
    // row.
    backButton(_browser->controlPanel())->click();
    doubleClick(row("docs"));
    QCOMPARE(_browser->rootIndex(), row("docs"));
    // The one entry is the new top level.
    QCOMPARE(_browser->historySize(), 1);
}

void FileManagerTest::aRemovedRootFallsBackToTheTopLevel()
{
    doubleClick(row("docs"));
    doubleClick(row("docs/sub"));
    FilesModel* model = _core->filesModel().data();
    // Removing docs takes docs/sub, the shown root, along with it.
    model->removeItem(model->itemFromIndex(row("docs")));
    QVERIFY(!_browser->rootIndex().isValid());
    QVERIFY(pathButtons(_browser->controlPanel()).isEmpty());
    // Both history entries were docs and the top level; docs is gone.
    QCOMPARE(_browser->historySize(), 1);
    // Takes the one entry left, the top level, and so stays where the fallback went.
    backButton(_browser->controlPanel())->click();
    QVERIFY(!_browser->rootIndex().isValid());
}

// Makes the application object the widgets need and runs the private slots as tests.
QTEST_MAIN(FileManagerTest)
#include "FileManager_test.moc"
