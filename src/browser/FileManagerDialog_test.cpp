// The directory chooser over the shared tree model: the caption for a deep
// start, for none and after "In root", clicks on files, and expansions that
// load into the model the browser uses.
#include "browser/FileIconProvider.h"
#include "browser/FileManagerDialog.h"
#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/ProxyFilesModel.h"
#include "browser/TreeView.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/ModelRows.h"
#include "testsupport/ContainerFixtures.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Runs the chooser against a real container. The container is packed once from a small source
// tree, then opened anew before each test through the one core that the dialogs also use. Tests
// find rows by path in the core's model and translate them to the dialog's own proxy, so they can
// compare what the view shows with what the model holds. Some drive the dialog by emitting the
// view's signals directly.
class FileManagerDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void aDeepStartIsExpandedAndCurrent();
    void noStartNamesTheTopLevel();
    void aClickOnAFileChangesNothing();
    void inRootCollapsesAndChoosesTheTopLevel();
    void anExpansionLoadsIntoTheSharedModel();

private:
    // Pass load as false when a test must see what the dialog has loaded, so that the lookup does
    // not load the row itself.
    QModelIndex row(const QString& path, bool load = true);
    QModelIndex proxyRow(FileManagerDialog& dialog, const QString& path);

    QTemporaryDir _work;
    // Both pointers start null, so cleanupTestCase can delete them even if initTestCase stopped
    // early.
    FileIconProvider* _icons = nullptr;
    StowboxCore* _core = nullptr;
};

void FileManagerDialogTest::initTestCase()
{
    const QString source = _work.filePath("src");
    fixtures::writeFile(source + "/docs/sub/deep/x.txt", "x");
    fixtures::writeFile(source + "/docs/a.txt", "a");
    fixtures::writeFile(source + "/other/inner/y.txt", "y");
    fixtures::writeFile(source + "/top.txt", "t");
    {
        // The inner scope destroys store, log and framework, in that order, before the core is
        // created and opens the container.
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        orvik::Veltra store(&framework, &log);
        store.frameSize("10MB");
        store.setPath(_work.filePath("box").toStdString(), "box");
        // pack() runs only if add() succeeded.
        QVERIFY(store.add(source.toStdString(), 0) && store.pack());
    }
    FileIconProvider::setWorkDir(QDir(_work.path()));
    _icons = new FileIconProvider;
    _core = new StowboxCore;
}

void FileManagerDialogTest::init()
{
    _core->reset();
    // The spy has to exist before loading starts, or the signal could be missed.
    QSignalSpy loaded(_core, &StowboxCore::loadStowboxFinished);
    _core->loadStowbox(_work.filePath("box/box.sbx"));
    // The worker emits directly into the spy: it may have come before any wait.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    QVERIFY(loaded.first().at(0).toBool());
}

void FileManagerDialogTest::cleanupTestCase()
{
    delete _core;
    delete _icons;
}

QModelIndex FileManagerDialogTest::row(const QString& path, bool load)
{
    return fixtures::rowByPath(_core->filesModel().data(), path, load);
}

QModelIndex FileManagerDialogTest::proxyRow(FileManagerDialog& dialog, const QString& path)
{
    // Each dialog has its own proxy, so the index is valid for this dialog's view alone. The row
    // must already be in the shared model, otherwise the result is invalid.
    auto* proxy = qobject_cast<ProxyFilesModel*>(dialog.treeView()->model());
    return proxy->mapFromSource(row(path, false));
}

void FileManagerDialogTest::aDeepStartIsExpandedAndCurrent()
{
    // The lookup loads the path down to deep first; the constructor expands its ancestors without
    // loading, so the item has to exist by then.
    QStandardItem* deep = _core->filesModel()->itemFromIndex(row("docs/sub/deep"));
    FileManagerDialog dialog(deep, "Move to");
    QCOMPARE(dialog.captionLabel()->text(), QString("Move to \"deep\""));
    QTreeView* tree = dialog.treeView();
    QVERIFY(tree->isExpanded(proxyRow(dialog, "docs")));
    QVERIFY(tree->isExpanded(proxyRow(dialog, "docs/sub")));
    QCOMPARE(tree->currentIndex(), proxyRow(dialog, "docs/sub/deep"));
    QCOMPARE(tree->model()->columnCount(), 1);
    QCOMPARE(dialog.selectedItem(), deep);
    QCOMPARE(dialog.size(), QSize(450, 550));
}

void FileManagerDialogTest::noStartNamesTheTopLevel()
{
    FileManagerDialog dialog(nullptr, "Create in");
    QCOMPARE(dialog.captionLabel()->text(), QString("Create in \"/\""));
    QVERIFY(!dialog.selectedItem());
}

void FileManagerDialogTest::aClickOnAFileChangesNothing()
{
    QStandardItem* docs = _core->filesModel()->itemFromIndex(row("docs"));
    FileManagerDialog dialog(docs, "Move to");
    const QModelIndex file = proxyRow(dialog, "top.txt");
    QVERIFY(file.isValid());
    // The proxy gives files no flags, and a view does not emit clicked for a disabled row. The
    // signal is therefore emitted by hand below, to reach the type check in the slot.
    QCOMPARE(file.flags(), Qt::NoItemFlags);
    emit dialog.treeView()->clicked(file);
    QCOMPARE(dialog.selectedItem(), docs);
    emit dialog.treeView()->clicked(proxyRow(dialog, "other"));
    QCOMPARE(dialog.selectedItem(), _core->filesModel()->itemFromIndex(row("other")));
    QCOMPARE(dialog.captionLabel()->text(), QString("Move to \"other\""));
}

void FileManagerDialogTest::inRootCollapsesAndChoosesTheTopLevel()
{
    QStandardItem* deep = _core->filesModel()->itemFromIndex(row("docs/sub/deep"));
    FileManagerDialog dialog(deep, "Move to");
    QPushButton* inRoot = nullptr;
    // The button has no object name, so it is found by its text.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "In root")
            inRoot = button;
    QVERIFY(inRoot);
    QVERIFY(!inRoot->isDefault() && !inRoot->autoDefault());
    inRoot->click();
    QVERIFY(!dialog.treeView()->isExpanded(proxyRow(dialog, "docs")));
    QCOMPARE(dialog.captionLabel()->text(), QString("Move to \"/\""));
    // exec() blocks, so the accept is queued beforehand and runs inside its event loop.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Accepting must leave the null choice in place, since null is how the caller learns of the
    // top level.
    QVERIFY(!dialog.selectedItem());
}

void FileManagerDialogTest::anExpansionLoadsIntoTheSharedModel()
{
    FileManagerDialog dialog(nullptr, "Move to");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QModelIndex other = row("other", false);
    QVERIFY(other.isValid());
    // Holds as long as the branch is not loaded down to y.txt; inner itself may already be there.
    QVERIFY(!row("other/inner", false).isValid() || !row("other/inner/y.txt", false).isValid());
    // The slot runs within expand(), so the model can be checked on the next line without waiting.
    dialog.treeView()->expand(proxyRow(dialog, "other"));
    QVERIFY(row("other/inner", false).isValid());
    // This needs the row that the first expansion loaded: without inner in the model there is no
    // proxy index to expand.
    dialog.treeView()->expand(proxyRow(dialog, "other/inner"));
    QVERIFY(row("other/inner/y.txt", false).isValid());
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(FileManagerDialogTest)
#include "FileManagerDialog_test.moc"
