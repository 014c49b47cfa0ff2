// A chain of folders as deep as an open accepts, opened through the window and
// the core: the rows and their sizes at the top and a few levels down, the
// search hits with theirs and the preview of the file at the bottom. Run with
// the default stack: a walk of the tree that takes a frame a level ends the
// program here.

#include <QPlainTextEdit>
#include <QtTest>

#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"
#include "core/StowboxCore.h"
#include "preview/CodeEdit.h"
#include "preview/TextView.h"
#include "testsupport/CoreSignals.h"
#include "testsupport/DeepChain.h"
#include "testsupport/PreviewRun.h"
#include "window/Actions.h"
#include "window/MainWindow.h"

namespace {

constexpr quint64 DEPTH = 300000;
constexpr int kSlow = 120000;

QList<TextView*> shownTextViews() {
    QList<TextView*> views;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<TextView*>(widget); view && view->isVisible()) views << view;
    return views;
}

}  // namespace

class DeepChainTest : public QObject, protected PreviewRun {
    Q_OBJECT
    Actions* actions = nullptr;
    MainWindow* window = nullptr;
    fixtures::DeepChain chain;

    TreeView* tree() const { return window->fileManager()->treeView(); }

    // The row of `name` among the rows the browser shows.
    QModelIndex shownRow(const QString& name) const {
        QAbstractItemModel* model = tree()->model();
        const QModelIndex root = tree()->rootIndex();
        for (int r = 0; r < model->rowCount(root); ++r)
            if (model->index(r, 0, root).data().toString() == name) return model->index(r, 0, root);
        return {};
    }

    quint64 shownSize(const QModelIndex& row) const {
        return row.siblingAtColumn(1).data(ItemFile::SizeRole).toULongLong();
    }

    // A double click on the row of `name`, as the mouse makes it.
    bool doubleClick(const QString& name) {
        const QModelIndex cell = shownRow(name);
        if (!cell.isValid()) return false;
        tree()->scrollTo(cell);
        const QRect rect = tree()->visualRect(cell);
        if (!rect.isValid()) return false;
        QTest::mousePress(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseRelease(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        return true;
    }

private slots:
    void initTestCase() {
        startRun();
        chain = fixtures::makeDeepChain(dir.path(), DEPTH);
        QVERIFY(!chain.path.isEmpty());
        core->reset();
        actions = new Actions;
        window = new MainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        CoreSignals recorder(core);
        window->openFile(QUrl::fromLocalFile(chain.path));
        QVERIFY(recorder.waitFinished(1, kSlow));
        QVERIFY(recorder.finished.first().result);
        QVERIFY(QTest::qWaitFor([this] { return core->state() == StowboxCore::Unchanged; }, kSlow));
    }
    void cleanupTestCase() {
        for (TextView* view : shownTextViews()) view->close();
        delete window;
        delete actions;
        endRun();
    }

    void theRowsOfTheChainShowTheSizeBelowThem() {
        const quint64 bytes = quint64(chain.text.size());
        QCOMPARE(core->veltra()->size(0), bytes);
        QCOMPARE(core->nodeInfo(1).size, bytes);
        QVERIFY(shownRow(QStringLiteral("dir")).isValid());
        QCOMPARE(shownSize(shownRow(QStringLiteral("dir"))), bytes);
        // Down a few levels, as the user goes: every row shows what lies below it.
        for (int level = 0; level < 3; ++level) {
            QVERIFY(doubleClick(QStringLiteral("dir")));
            QTRY_VERIFY_WITH_TIMEOUT(shownRow(QStringLiteral("dir")).isValid(), kSlow);
            QCOMPARE(shownSize(shownRow(QStringLiteral("dir"))), bytes);
        }
    }

    void theLeafIsFoundWithItsSizeAndPreviewed() {
        core->setSearchStatus(StowboxCore::SearchStatus::LineOpen);
        core->search(QStringLiteral("leaf"));
        QTRY_VERIFY_WITH_TIMEOUT(core->searchStatus() == StowboxCore::SearchStatus::Shown &&
                                     tree()->model() == core->searchFilesModel().data(),
                                 kSlow);
        QTRY_VERIFY_WITH_TIMEOUT(shownRow(QStringLiteral("leaf.txt")).isValid(), kSlow);
        QCOMPARE(shownSize(shownRow(QStringLiteral("leaf.txt"))), quint64(chain.text.size()));
        QVERIFY(doubleClick(QStringLiteral("leaf.txt")));
        QTRY_COMPARE_WITH_TIMEOUT(shownTextViews().size(), 1, kSlow);
        TextView* view = shownTextViews().first();
        QCOMPARE(view->windowTitle(), QStringLiteral("leaf.txt"));
        QCOMPARE(view->editor()->toPlainText(), QString::fromUtf8(chain.text));
        view->close();
        core->clearSearch();
    }

    void theFoldersFoundShowTheSizeBelowThem() {
        core->setSearchStatus(StowboxCore::SearchStatus::LineOpen);
        core->search(QStringLiteral("dir"));
        // A hit row is built for as many folders as the model shows, each
        // with the size of the chain below it.
        QTRY_VERIFY_WITH_TIMEOUT(core->searchStatus() == StowboxCore::SearchStatus::Shown &&
                                     tree()->model() == core->searchFilesModel().data() &&
                                     tree()->model()->rowCount(tree()->rootIndex()) == SearchFilesModel::maxRows,
                                 kSlow);
        QAbstractItemModel* model = tree()->model();
        for (int r = 0; r < model->rowCount(tree()->rootIndex()); ++r)
            QCOMPARE(shownSize(model->index(r, 0, tree()->rootIndex())), quint64(chain.text.size()));
        core->clearSearch();
    }
};

QTEST_MAIN(DeepChainTest)
#include "DeepChain_test.moc"
