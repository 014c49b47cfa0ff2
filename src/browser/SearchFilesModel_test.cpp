// The search-result model on a new file list: the three-character floor, the
// 200-row ceiling with the full hit count, the root that follows the tree only
// while no search runs, removal of result rows, and rows that cannot be renamed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "browser/FileIconProvider.h"
#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"
#include "core/StowboxCore.h"
#include "store/Veltra.h"

namespace {

// Drives the core's search model over a list built from small real files. initTestCase() writes
// the files and creates the core once; init() then resets the core, adds the files again and puts
// the search root back to 0 before a test runs. The tests search and compare rows, counts and
// root, looking up expected ids with nodeId() because the store assigns them.
void writeFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte per file makes directory sizes predictable: hitch, with its single file, must
    // report 1.
    QVERIFY(file.write("x") == 1);
}

}  // namespace

class SearchFilesModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void queriesBelowThreeCharactersSearchNothing_data();
    void queriesBelowThreeCharactersSearchNothing();
    void atMost200RowsButEveryHitCounted();
    void rowsAreFlatAndCannotBeRenamed();
    void rootNameNamesTheDirectorySearched();
    void adjacentRowsAreRemovedTogether();
    void rootFollowsTheTreeOnlyWhileNoSearchRuns();

private:
    quint64 nodeId(const QString& path);

    QTemporaryDir _work;
    StowboxCore* _core = nullptr;
    FileIconProvider* _icons = nullptr;
    SearchFilesModel* _model = nullptr;
};

// Walks down from the root, 0, matching one path part per level by full name, so "docs/hitch"
// takes two steps. A part that is not found gives 0.
quint64 SearchFilesModelTest::nodeId(const QString& path) {
    quint64 parent = 0;
    for (const QString& part : path.split('/')) {
        quint64 found = 0;
        for (const orvik::Veltra::Node* child : _core->veltra()->children(parent))
            if (QString::fromStdString(child->fullName()) == part) found = child->id;
        if (found == 0) return 0;
        parent = found;
    }
    return parent;
}

void SearchFilesModelTest::initTestCase() {
    // Leading zeros, hit_000 to hit_349, make text order equal number order and let "hit_00" match
    // exactly ten files.
    for (int i = 0; i < 350; ++i) writeFile(_work.filePath(QStringLiteral("src/many/hit_%1.txt").arg(i, 3, 10, QChar('0'))));
    writeFile(_work.filePath("src/docs/hitch/notes.txt"));
    writeFile(_work.filePath("src/docs/readme.md"));
    QDir().mkpath(_work.filePath("tmp"));
    FileIconProvider::setWorkDir(QDir(_work.filePath("tmp")));
    _icons = new FileIconProvider;
    _core = new StowboxCore;
    _model = _core->searchFilesModel().data();
}

void SearchFilesModelTest::cleanupTestCase() {
    delete _core;
    delete _icons;
}

void SearchFilesModelTest::init() {
    _core->reset();
    // The spy has to exist before addFiles(), or a finish signal sent early would be missed.
    QSignalSpy added(_core, &StowboxCore::addFilesFinished);
    QVERIFY(_core->addFiles({_work.filePath("src/many"), _work.filePath("src/docs")}));
    QVERIFY(added.wait(20000));
    QCOMPARE(_core->state(), StowboxCore::NewList);
    // The model lives through the whole run, so a root set by one test must be undone for the
    // next.
    _model->setSearchRoot(0);
}

void SearchFilesModelTest::queriesBelowThreeCharactersSearchNothing_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("tooShort");
    QTest::addColumn<int>("rows");
    QTest::newRow("two") << "hi" << true << 0;
    // "rea" occurs only in readme.md, hence one row.
    QTest::newRow("three") << "rea" << false << 1;
    QTest::newRow("nothing found") << "zzzq" << false << 0;
}

void SearchFilesModelTest::queriesBelowThreeCharactersSearchNothing() {
    QFETCH(QString, query);
    QFETCH(bool, tooShort);
    QFETCH(int, rows);
    // Leaves one row behind, so the next search also shows that a query that is too short or finds
    // nothing clears old rows.
    _model->search(QStringLiteral("readme"));
    _model->search(query);
    QCOMPARE(_model->isQueryTooShort(), tooShort);
    QCOMPARE(_model->rowCount(), rows);
    QCOMPARE(_model->hitCount(), qint64(rows));
    QCOMPARE(_model->query(), query);
    QCOMPARE(_model->columnCount(), 3);
    QCOMPARE(_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
}

void SearchFilesModelTest::atMost200RowsButEveryHitCounted() {
    // The underscore keeps the directory hitch out, leaving the 350 files.
    _model->search(QStringLiteral("hit_"));
    QCOMPARE(_model->hitCount(), 350);
    QCOMPARE(_model->rowCount(), SearchFilesModel::maxRows);
    // Sorted by name ascending.
    QCOMPARE(_model->item(0, 0)->text() < _model->item(1, 0)->text(), true);
}

void SearchFilesModelTest::rowsAreFlatAndCannotBeRenamed() {
    _model->search(QStringLiteral("hitch"));
    QCOMPARE(_model->rowCount(), 1);
    QStandardItem* hit = _model->item(0, 0);
    QCOMPARE(hit->data(ItemFile::TypeRole).toInt(), int(ItemFile::Directory));
    QCOMPARE(hit->data(ItemFile::NodeRole).toULongLong(), nodeId("docs/hitch"));
    // The hit has no parent row, so its path is /hitch and not /docs/hitch.
    QCOMPARE(hit->data(ItemFile::PathRole).toString(), QStringLiteral("/hitch"));
    QCOMPARE(hit->data(ItemFile::ParentPathRole).toString(), QString());
    QCOMPARE(_model->item(0, 1)->data(ItemFile::SizeRole).toULongLong(), 1ULL);
    QVERIFY(!hit->isEditable());
    QVERIFY(!(_model->flags(hit->index()) & Qt::ItemIsEditable));
    QCOMPARE(hit->rowCount(), 0);
}

void SearchFilesModelTest::rootNameNamesTheDirectorySearched() {
    _model->setSearchRoot(nodeId("docs"));
    // Within docs only hitch matches; the 350 numbered files lie in many, outside the root.
    _model->search(QStringLiteral("hit"));
    QCOMPARE(_model->rootName(), QStringLiteral("docs"));
    QCOMPARE(_model->rowCount(), 1);
    QCOMPARE(_model->hitCount(), 1);
    // A root the store no longer knows names nothing.
    _model->setSearchRoot(987654321);
    _model->search(QStringLiteral("hit"));
    QCOMPARE(_model->rootName(), QString());
}

void SearchFilesModelTest::adjacentRowsAreRemovedTogether() {
    _model->search(QStringLiteral("hit_00"));
    QCOMPARE(_model->rowCount(), 10);
    const quint64 first = _model->item(0, 0)->data(ItemFile::NodeRole).toULongLong();
    const quint64 second = _model->item(1, 0)->data(ItemFile::NodeRole).toULongLong();
    const quint64 last = _model->item(9, 0)->data(ItemFile::NodeRole).toULongLong();
    // Rows 0 and 1 are neighbours, which a loop that advances after a removal would get wrong. The
    // ids are given out of row order and 424242 stands for no row, so 10 rows less 3 leave 7.
    _model->removeNodes({second, first, last, 424242});
    QCOMPARE(_model->rowCount(), 7);
    for (int row = 0; row < _model->rowCount(); ++row)
        QVERIFY(!QList<quint64>({first, second, last}).contains(_model->item(row, 0)->data(ItemFile::NodeRole).toULongLong()));
}

void SearchFilesModelTest::rootFollowsTheTreeOnlyWhileNoSearchRuns() {
    TreeView view;
    FilesModel* files = _core->filesModel().data();
    view.setModel(files);
    _model->setTreeView(&view);
    const QModelIndex docs = files->reloadModelPartTo(nodeId("docs"));
    const QModelIndex many = files->reloadModelPartTo(nodeId("many"));
    QVERIFY(docs.isValid() && many.isValid());
    view.setRootIndex(docs);
    QCOMPARE(_model->searchRoot(), nodeId("docs"));

    _core->setSearchStatus(StowboxCore::SearchStatus::LineOpen);
    // The open search line makes the status non-zero, so this move is ignored and the root stays
    // at docs.
    view.setRootIndex(many);
    QCOMPARE(_model->searchRoot(), nodeId("docs"));
    // The tree showing the results does not move the root either.
    view.setModel(_model);
    _core->clearSearch();
    QCOMPARE(_model->searchRoot(), nodeId("docs"));
    // Leaving the search takes the tree's current root again.
    view.setModel(files);
    view.setRootIndex(many);
    _core->setSearchStatus(StowboxCore::SearchStatus::LineOpen);
    // The root was many when the search opened and this move is ignored, so docs can only come
    // from the view being read again when the search is cleared.
    view.setRootIndex(docs);
    _core->clearSearch();
    QCOMPARE(_model->searchRoot(), nodeId("docs"));
    view.setRootIndex(QModelIndex());
    QCOMPARE(_model->searchRoot(), 0ULL);
}

// Supplies the QApplication that the tree view and the icons need.
QTEST_MAIN(SearchFilesModelTest)
#include "SearchFilesModel_test.moc"
