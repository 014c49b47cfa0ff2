// The lazily loaded tree model on a packed and opened container: what a load
// adds and never adds twice, chunked files, icons of bundles and links,
// loading the path to a deep node, row removal, in-place renaming with its
// boxes, and the directory chooser's proxy.
#include <QAction>
#include "testsupport/CoreSignals.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "browser/FileIconProvider.h"
#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/ProxyFilesModel.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/ModalAnswerer.h"
#include "window/Actions.h"

namespace {

// QIcon has no comparison of its own, so both sides are drawn at one size and in one format.
// QImage equality then depends on the pixels alone.
QImage pixels(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The directories are made first because QFile::open does not create them. resize gives the length
// without writing any data, so a size of 0 leaves an empty file. QVERIFY returns from this helper
// only: the test is marked as failed, but the caller runs on.
void writeFile(const QString& path, qint64 size) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

// Packs the contents of `source` into `target`/box.sbx with a store of its own.
bool pack(const QString& source, const QString& target, bool readOnly = false) {
    // The store keeps pointers to the framework and the log, so it is declared last and destroyed
    // first.
    orvik::Framework framework;
    orvik::Log log(&framework, "");
    orvik::Veltra store(&framework, &log);
    store.frameSize("10MB");
    store.setReadOnly(readOnly);
    store.setPath(target.toStdString(), "box");
    // Packing is tried only when adding succeeded; the caller sees a single result for both steps.
    return store.add(source.toStdString(), 0) && store.pack();
}

// Puts a node into the opened store's tree the way the store's own tree changes
// do (its maps in step, under its lock): packing a secrets node needs data no
// fixture here holds, and only its row is under test.
quint64 putNode(orvik::Veltra* store, quint64 parent, orvik::Veltra::Node node) {
    // The lock is exclusive and held to the end, so no reader meets a node that is in one map and
    // not yet in another. The caller must not hold store->access already, since a shared_mutex
    // cannot be locked twice by one thread.
    std::unique_lock<std::shared_mutex> guard(store->access);
    node.id = store->lastId.fetch_add(1) + 1;
    // A file node names itself as its first chunk, which makes it a file of a single chunk.
    if (node.kind == orvik::Veltra::NODE_FILE) node.first = node.id;
    node.place = orvik::Veltra::IN_CONTAINER;
    // placed refers to the element inside the tree, not to the parameter. byId keeps its address
    // below, and the parameter is gone once this function returns.
    orvik::Veltra::Node& placed = store->tree[parent][node.id] = node;
    store->parents[node.id] = parent;
    store->byId[node.id] = &placed;
    store->names.add(placed.name, placed.extension, parent);
    // Kinds that can hold children get an entry in the tree at once, even while it is empty;
    // indexing the map creates it.
    if (placed.kind != orvik::Veltra::NODE_FILE && placed.kind != orvik::Veltra::NODE_LINK) store->tree[node.id];
    return node.id;
}

// What one modal box showed, and the button that answered it.
struct SeenBox {
    // Copies of the box's values, since the box itself no longer exists when the test looks at
    // them.
    QString title, text, informative;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat informativeFormat = Qt::AutoText;
    QStringList buttons;
};

// Answers modal message boxes with the button of the given role, recording
// what each one showed.
class BoxAnswerer {
public:
    // The callback captures this, so the object has to stay where it was built and live as long as
    // boxes may open.
    explicit BoxAnswerer(QMessageBox::StandardButton answer)
        : _answerer([this, answer](QWidget* widget) { answerBox(widget, answer); }) {}
    // Holds message boxes only, in the order they were shown. A size of 0 therefore means that no
    // message box appeared.
    QList<SeenBox> seen;
    QList<int> widths;  // of each box as it was shown

private:
    void answerBox(QWidget* widget, QMessageBox::StandardButton answer) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // Another kind of modal window is closed without a record, so that its event loop ends and
        // the test cannot hang on it.
        if (box == nullptr) {
            widget->close();
            return;
        }
        // Everything is read before the click below, because the click ends the box. The
        // informative format starts as AutoText and stays so if the label is not found.
        SeenBox record{box->windowTitle(), box->text(), box->informativeText(), box->textFormat(), Qt::AutoText, {}};
        for (QAbstractButton* button : box->buttons()) record.buttons << button->text();
        // QMessageBox has no getter for the format of its informative text, so the inner label is
        // looked up by the object name Qt gives it.
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_informativelabel"))
            record.informativeFormat = label->textFormat();
        seen << record;
        widths << box->width();
        // button() gives null when the box lacks the wanted button. The box is then rejected,
        // which ends its modal loop as well.
        QAbstractButton* button = box->button(answer);
        if (button != nullptr) button->click();
        else box->reject();
    }
    // Declared after seen and widths, so it is destroyed before them and the callback never writes
    // to lists that are already gone.
    ModalAnswerer _answerer;
};

}  // namespace

// Qt Test runs initTestCase once and init before each test function, again for each row of a _data
// function. The container is packed once and opened anew each time, so renames, added nodes and
// removed rows of one test do not reach the next.
class FilesModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadAddsEveryChildAndOneRowInsideEachDirectory();
    void expandingTwiceAddsNoRows();
    void chunkedFileShowsOnce();
    void directoryRowIcons_data();
    void directoryRowIcons();
    void linkRows();
    void pathToADeepNodeIsLoaded_data();
    void pathToADeepNodeIsLoaded();
    void pathToALaterChunkGivesItsDirectory();
    void pathToNoNodeLoadsNothing_data();
    void pathToNoNodeLoadsNothing();
    void removedDirectoryComesBackOnReload();
    void itemsForNodesWalksBreadthFirst();
    void nestedEntriesAreDropped();
    void renameToTheSameTextShowsNothing();
    void refusedNameShowsTheCheckersText();
    void aNameTooLongShowsItsEndInABoxOfSaneWidth();
    void takenNameOffersTheLog();
    void renameChangesTheRowAndTheState();
    void proxyModes_data();
    void proxyModes();
    void proxySortsDirectoriesFirst();
    void readOnlyContainerRowsCannotBeEdited();
    void secretsNodeShowsAsADirectory();

private:
    // Finds loaded rows only and loads nothing itself. It gives null for a missing row, so a test
    // must load the parent before it uses the result.
    QStandardItem* row(const QString& path);
    quint64 nodeId(const QString& path);
    void open(const QString& container);

    QTemporaryDir _work;
    QString _container;
    StowboxCore* _core = nullptr;
    Actions* _actions = nullptr;
    FileIconProvider* _icons = nullptr;
    // Borrowed from _core and fetched once in initTestCase. The tests rely on the core keeping
    // this same model object through reset and loading.
    FilesModel* _model = nullptr;
};

// Walks the loaded rows by display text ("docs/sub").
QStandardItem* FilesModelTest::row(const QString& path) {
    // The invisible root stands for the top level, so the first path part is looked up like the
    // later ones.
    QStandardItem* current = _model->invisibleRootItem();
    for (const QString& part : path.split('/')) {
        QStandardItem* next = nullptr;
        for (int r = 0; r < current->rowCount(); ++r)
            if (current->child(r, 0)->text() == part) next = current->child(r, 0);
        if (next == nullptr) return nullptr;
        current = next;
    }
    return current;
}

// The store's id of a node by path, independent of the model.
quint64 FilesModelTest::nodeId(const QString& path) {
    quint64 parent = 0;
    for (const QString& part : path.split('/')) {
        // 0 is the id of the root and can never be a child's id, so it serves as "not found" here
        // and in the result.
        quint64 found = 0;
        // Only the chunk with index 0 counts. For "media/big.bin" the result is thus the id of the
        // first chunk, although media holds several nodes of that name.
        for (const orvik::Veltra::Node* child : _core->veltra()->children(parent))
            if (child->index == 0 && QString::fromStdString(child->fullName()) == part) found = child->id;
        if (found == 0) return 0;
        parent = found;
    }
    return parent;
}

void FilesModelTest::open(const QString& container) {
    // Recorded on the GUI thread, after the core's own finished slot ran.
    CoreSignals recorder(_core);
    // The recorder above must exist before this call, or a finished signal sent early would be
    // missed.
    _core->loadStowbox(container);
    QVERIFY(recorder.waitFinished(1, 20000));
    QVERIFY(recorder.finished.first().result);
}

void FilesModelTest::initTestCase() {
    const QString source = _work.filePath("src");
    // The three files under docs hold 10 + 3 + 4 = 17 bytes, the recursive size that the
    // directory's row is checked against.
    writeFile(source + "/docs/a.txt", 10);
    writeFile(source + "/docs/sub/y.txt", 3);
    writeFile(source + "/docs/sub/deep/x.txt", 4);
    writeFile(source + "/Tools.app/run.sh", 5);
    // The capital suffix sits in a directory of its own, since a file system that ignores case
    // could not hold it beside Tools.app.
    writeFile(source + "/other/Tools.APP/run.sh", 5);
    // Large enough for the store to split it into more than one chunk, which chunkedFileShowsOnce
    // verifies.
    writeFile(source + "/media/big.bin", 6 * 1024 * 1024);
    writeFile(source + "/d1/d2/d3/d4/d5/leaf.txt", 7);
    writeFile(source + "/empty.txt", 0);
    // Lies beside src and is not packed, so the link named out leads to a place the container does
    // not hold.
    QDir().mkpath(_work.filePath("outside"));
    {
        // This store is used only for its symlink call. The links have to exist before pack reads
        // the source directory.
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        orvik::Veltra store(&framework, &log);
        QVERIFY(store.fs.symlink((source + "/docs/a.txt").toStdString(), (source + "/to-a").toStdString()));
        QVERIFY(store.fs.symlink(_work.filePath("outside").toStdString(), (source + "/out").toStdString()));
    }
    QVERIFY(pack(source, _work.filePath("box")));
    _container = _work.filePath("box/box.sbx");

    QDir().mkpath(_work.filePath("tmp"));
    // Set before the provider below is constructed.
    FileIconProvider::setWorkDir(QDir(_work.filePath("tmp")));
    _icons = new FileIconProvider;
    _core = new StowboxCore;
    _actions = new Actions;
    _model = _core->filesModel().data();
}

void FilesModelTest::init() {
    // Drops what the previous test left open and changed, then the same container is loaded again.
    _core->reset();
    open(_container);
}

void FilesModelTest::loadAddsEveryChildAndOneRowInsideEachDirectory() {
    QStringList top;
    for (int r = 0; r < _model->rowCount(); ++r) top << _model->item(r, 0)->text();
    // Sorting makes the check independent of the row order. The comparison is by character code,
    // so the capital T comes before the small letters.
    top.sort();
    QCOMPARE(top, QStringList({"Tools.app", "d1", "docs", "empty.txt", "media", "other", "out", "to-a"}));
    QCOMPARE(_model->columnCount(), 3);
    QCOMPARE(_model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Modified"));
    // docs has two children, a.txt and sub, but only one of them has a row until docs is expanded.
    QCOMPARE(row("docs")->rowCount(), 1);
    QCOMPARE(row("d1")->rowCount(), 1);
    // Loading looks one level ahead: d2 is the single row inside d1 and has nothing below it yet.
    QCOMPARE(row("d1/d2")->rowCount(), 0);
    // The size of a directory row is the recursive size of its files.
    QCOMPARE(row("docs")->index().siblingAtColumn(1).data(ItemFile::SizeRole).toULongLong(), 17ULL);
    QCOMPARE(row("empty.txt")->index().siblingAtColumn(1).data().toString(), QStringLiteral("--  "));
}

void FilesModelTest::expandingTwiceAddsNoRows() {
    QSignalSpy reloaded(_model, &FilesModel::modelPartReloaded);
    // A plain index is enough here, because the reloads below add no top-level row that could
    // shift it.
    const QModelIndex docs = row("docs")->index();
    _model->reloadModelPart(docs);
    QCOMPARE(row("docs")->rowCount(), 2);
    QCOMPARE(row("docs/sub")->rowCount(), 1);
    // The one row inside sub may be deep or y.txt, depending on the store's order. Whichever it
    // is, it must be empty.
    QCOMPARE(row("docs/sub/deep") ? row("docs/sub/deep")->rowCount() : row("docs/sub/y.txt")->rowCount(), 0);
    _model->reloadModelPart(docs);
    _model->reloadModelPart();
    QCOMPARE(row("docs")->rowCount(), 2);
    QCOMPARE(row("docs/sub")->rowCount(), 1);
    QCOMPARE(_model->rowCount(), 8);
    // Three calls give three signals, even though the last two added nothing.
    QCOMPARE(reloaded.count(), 3);
    QCOMPARE(reloaded.at(0).at(0).toModelIndex(), docs);
    QCOMPARE(reloaded.at(2).at(0).toModelIndex(), QModelIndex());
    // A file's index adds nothing.
    _model->reloadModelPart(row("empty.txt")->index());
    QCOMPARE(row("empty.txt")->rowCount(), 0);
}

void FilesModelTest::chunkedFileShowsOnce() {
    _model->reloadModelPart(row("media")->index());
    QStandardItem* media = row("media");
    QCOMPARE(media->rowCount(), 1);
    QStandardItem* big = media->child(0, 0);
    QCOMPARE(big->text(), QStringLiteral("big.bin"));
    // The row carries the id of the first chunk, the one nodeId returns.
    QCOMPARE(big->data(ItemFile::NodeRole).toULongLong(), nodeId("media/big.bin"));
    // The size is that of the whole file, not of the chunk whose id the row holds.
    QCOMPARE(media->child(0, 1)->data(ItemFile::SizeRole).toULongLong(), 6ULL * 1024 * 1024);
    // Without this check the test would also pass on a file that was never split.
    QVERIFY(_core->veltra()->chunks(nodeId("media/big.bin")).size() > 1);
}

void FilesModelTest::directoryRowIcons_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("bundle");
    QTest::newRow("bundle") << "Tools.app" << true;
    // The suffix match is case-sensitive: Tools.APP gets the plain folder icon.
    QTest::newRow("capital suffix") << "other/Tools.APP" << false;
    QTest::newRow("plain") << "docs" << false;
}

void FilesModelTest::directoryRowIcons() {
    QFETCH(QString, path);
    QFETCH(bool, bundle);
    _model->reloadModelPart(row("other")->index());
    const QIcon expected = bundle ? QIcon(":/icons/images/Files_types/app.png")
                                  : _icons->icon(QAbstractFileIconProvider::Folder);
    QCOMPARE(pixels(row(path)->icon()), pixels(expected));
    // A bundle differs in its icon only; its type is still Directory, so it can be expanded.
    QCOMPARE(row(path)->data(ItemFile::TypeRole).toInt(), int(ItemFile::Directory));
}

void FilesModelTest::linkRows() {
    QStandardItem* toA = row("to-a");
    QCOMPARE(toA->data(ItemFile::TypeRole).toInt(), int(ItemFile::Link));
    // The expected icon is asked for by the target's file name; no such file has to exist in the
    // working directory.
    QCOMPARE(pixels(toA->icon()), pixels(_icons->linkFileIcon(QFileInfo("a.txt"))));
    QStandardItem* out = row("out");
    QVERIFY(out->icon().isNull());
    QCOMPARE(out->index().siblingAtColumn(1).data().toString(), QStringLiteral("--  "));
    // Following a link that leads out of the container gives no node with a row, so the result is
    // the invalid index.
    QCOMPARE(_model->reloadModelPartTo(_core->veltra()->follow(nodeId("out"))), QModelIndex());
}

void FilesModelTest::pathToADeepNodeIsLoaded_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("file") << "d1/d2/d3/d4/d5/leaf.txt";
    QTest::newRow("directory") << "d1/d2/d3";
    QTest::newRow("top-level file") << "empty.txt";
    QTest::newRow("inside a bundle") << "Tools.app/run.sh";
}

void FilesModelTest::pathToADeepNodeIsLoaded() {
    QFETCH(QString, path);
    const quint64 id = nodeId(path);
    QVERIFY(id != 0);
    // At this point only the top level and one row inside each directory are loaded. For leaf.txt
    // the call has to load d1 to d5 in turn.
    const QModelIndex index = _model->reloadModelPartTo(id);
    QVERIFY(index.isValid());
    QCOMPARE(index.model(), _model);
    QCOMPARE(index.data(ItemFile::NodeRole).toULongLong(), id);
    QCOMPARE(index.data(ItemFile::PathRole).toString(), "/" + path);
    // Every directory on the way has its rows now.
    QCOMPARE(row(path)->index(), index);
}

void FilesModelTest::pathToALaterChunkGivesItsDirectory() {
    std::set<uint64_t> chunks = _core->veltra()->chunks(nodeId("media/big.bin"));
    // The set is ordered by id, so its last element is the highest chunk id, checked below not to
    // be the first chunk.
    const quint64 later = *chunks.rbegin();
    QVERIFY(later != nodeId("media/big.bin"));
    // A later chunk has no row of its own; the path to it ends at the directory that holds the
    // file.
    QCOMPARE(_model->reloadModelPartTo(later), row("media")->index());
}

void FilesModelTest::pathToNoNodeLoadsNothing_data() {
    QTest::addColumn<quint64>("id");
    QTest::newRow("root") << quint64(0);
    QTest::newRow("unknown") << quint64(987654321);
}

void FilesModelTest::pathToNoNodeLoadsNothing() {
    QFETCH(quint64, id);
    // Starting from an empty model makes a single wrongly loaded row visible in the count below.
    _model->clear();
    QCOMPARE(_model->reloadModelPartTo(id), QModelIndex());
    QCOMPARE(_model->rowCount(), 0);
}

void FilesModelTest::removedDirectoryComesBackOnReload() {
    _model->reloadModelPartTo(nodeId("docs/sub/deep/x.txt"));
    QVERIFY(row("docs/sub/deep/x.txt") != nullptr);
    // Only the rows go; the store still has the nodes. Their ids must also leave _loadedNodes at
    // each level, or the next load would take them for present and skip them.
    _model->removeItem(row("docs"));
    QCOMPARE(row("docs"), nullptr);
    QCOMPARE(_model->rowCount(), 7);
    // The rows inside went with it: loading them again rebuilds every level.
    const QModelIndex x = _model->reloadModelPartTo(nodeId("docs/sub/deep/x.txt"));
    QVERIFY(x.isValid());
    QCOMPARE(x.data(ItemFile::PathRole).toString(), QStringLiteral("/docs/sub/deep/x.txt"));
    // Loading the path merges all children of docs, so a.txt is back beside sub although only
    // x.txt was asked for.
    QCOMPARE(row("docs")->rowCount(), 2);
    // A top-level file goes the same way.
    _model->removeItem(row("empty.txt"));
    QCOMPARE(row("empty.txt"), nullptr);
    _model->reloadModelPart();
    QVERIFY(row("empty.txt") != nullptr);
}

void FilesModelTest::itemsForNodesWalksBreadthFirst() {
    _model->reloadModelPart(row("docs")->index());
    // The ids are given in another order than the rows have, and 424242 belongs to no node, so it
    // is passed over.
    const QList<QStandardItem*> found =
        _model->itemsForNodes({nodeId("docs/sub/y.txt"), nodeId("docs/a.txt"), nodeId("d1"), 424242});
    // y.txt has no row yet; a.txt is met after every top-level row.
    QCOMPARE(found, QList<QStandardItem*>({row("d1"), row("docs/a.txt")}));
}

void FilesModelTest::nestedEntriesAreDropped() {
    _model->reloadModelPartTo(nodeId("docs/sub/y.txt"));
    // docs stands after one of its entries and before another, so both orders are covered.
    QList<QStandardItem*> items{row("docs/sub/y.txt"), row("docs"), row("d1"), row("docs/a.txt")};
    removeNestedItems(items);
    QCOMPARE(items, QList<QStandardItem*>({row("docs"), row("d1")}));
    QList<quint64> ids{nodeId("docs/sub/deep/x.txt"), nodeId("media"), nodeId("docs"), nodeId("media/big.bin")};
    removeNestedNodes(ids);
    QCOMPARE(ids, QList<quint64>({nodeId("media"), nodeId("docs")}));
}

void FilesModelTest::renameToTheSameTextShowsNothing() {
    _model->reloadModelPart(row("docs")->index());
    QStandardItem* a = row("docs/a.txt");
    BoxAnswerer answerer(QMessageBox::Ok);
    // Only EditRole renames. With DisplayRole even a new, valid name is refused, and no box opens.
    QVERIFY(!_model->setData(a->index(), QStringLiteral("b.txt"), Qt::DisplayRole));
    QVERIFY(!_model->setData(a->index(), QStringLiteral("a.txt"), Qt::EditRole));
    QCOMPARE(answerer.seen.size(), 0);
    QCOMPARE(a->text(), QStringLiteral("a.txt"));
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
}

void FilesModelTest::refusedNameShowsTheCheckersText() {
    QStandardItem* empty = row("empty.txt");
    BoxAnswerer answerer(QMessageBox::Ok);
    QVERIFY(!_model->setData(empty->index(), QStringLiteral("a/b"), Qt::EditRole));
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen[0].title, QStringLiteral("Rename..."));
    QCOMPARE(answerer.seen[0].text, QStringLiteral("The character \"/\" is not allowed in the name."));
    QCOMPARE(answerer.seen[0].informative, QStringLiteral("The name \"a/b\" cannot be used."));
    QCOMPARE(answerer.seen[0].buttons, QStringList({"Ok"}));
    QCOMPARE(answerer.seen[0].informativeFormat, Qt::PlainText);
    QCOMPARE(empty->text(), QStringLiteral("empty.txt"));
}

// The character that crosses the limit is the name's last: the box shows the
// name's end, cut in the middle, and stays as wide as a box with a short name.
void FilesModelTest::aNameTooLongShowsItsEndInABoxOfSaneWidth() {
    BoxAnswerer answerer(QMessageBox::Ok);
    // A short refused name comes first: its box gives the width that the second box is measured
    // against.
    QVERIFY(!_model->setData(row("empty.txt")->index(), QStringLiteral("a/b"), Qt::EditRole));
    // 250 letters and the 6 characters of "_end.t" make 256 bytes, one more than the allowed 255.
    const QString name = QString(250, QLatin1Char('n')) + QStringLiteral("_end.t");
    QCOMPARE(name.toUtf8().size(), 256);
    QVERIFY(!_model->setData(row("empty.txt")->index(), name, Qt::EditRole));
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen[1].text,
             QStringLiteral("The name is too long: 256 bytes in UTF-8, at most 255 are allowed."));
    const QString informative = answerer.seen[1].informative;
    QVERIFY2(informative.startsWith(QStringLiteral("The name \"nnn")), qPrintable(informative));
    QVERIFY2(informative.endsWith(QStringLiteral("n_end.t\" cannot be used.")), qPrintable(informative));
    qInfo("a box with a short name %d px wide, with the long one %d px", answerer.widths[0], answerer.widths[1]);
    // The second box may be at most one and a half times as wide: against 400 px, up to 600 px
    // pass.
    QVERIFY2(answerer.widths[1] <= answerer.widths[0] * 3 / 2,
             qPrintable(QStringLiteral("%1 px against %2 px").arg(answerer.widths[1]).arg(answerer.widths[0])));
    QVERIFY2(informative.contains(QChar(0x2026)), qPrintable(informative));
    QCOMPARE(row("empty.txt")->text(), QStringLiteral("empty.txt"));
}

void FilesModelTest::takenNameOffersTheLog() {
    _model->reloadModelPart(row("docs")->index());
    QSignalSpy logShown(_actions->showLogAction(), &QAction::triggered);
    // Help is the role of the "Show more..." button, so answering with it must trigger the action
    // that shows the log.
    BoxAnswerer answerer(QMessageBox::Help);
    // The taken name belongs to a directory, so files and directories of one parent share their
    // names.
    QVERIFY(!_model->setData(row("docs/a.txt")->index(), QStringLiteral("sub"), Qt::EditRole));
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen[0].text, QStringLiteral("The name \"sub\" could not be used."));
    QCOMPARE(answerer.seen[0].informative, QStringLiteral("It may already be taken in this directory."));
    QCOMPARE(answerer.seen[0].buttons.size(), 2);
    QVERIFY(answerer.seen[0].buttons.contains(QStringLiteral("   Show more...   ")));
    QCOMPARE(logShown.count(), 1);
    QCOMPARE(row("docs/a.txt")->text(), QStringLiteral("a.txt"));
    // Markup in a name is shown as typed, never rendered.
    QVERIFY(_model->setData(row("empty.txt")->index(), QStringLiteral("<i>x"), Qt::EditRole));
    QVERIFY(!_model->setData(row("to-a")->index(), QStringLiteral("<i>x"), Qt::EditRole));
    // The count rose by one only: the successful rename to "<i>x" showed no box, the second
    // attempt on the same name did.
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen[1].text, QStringLiteral("The name \"<i>x\" could not be used."));
    QCOMPARE(answerer.seen[1].format, Qt::PlainText);
}

void FilesModelTest::renameChangesTheRowAndTheState() {
    QVERIFY(_model->setData(row("empty.txt")->index(), QStringLiteral("Empty.md"), Qt::EditRole));
    QVERIFY(row("Empty.md") != nullptr);
    // The store keeps the extension apart from the name, so the rename has to update both; here it
    // is split off as "md".
    QCOMPARE(QString::fromStdString(_core->veltra()->node(nodeId("Empty.md")).second->extension),
             QStringLiteral("md"));
    QCOMPARE(_core->state(), StowboxCore::Modified);
}

void FilesModelTest::proxyModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("filesSelectable");
    QTest::newRow("all") << 0 << 8 << true;
    QTest::newRow("chooser") << 1 << 8 << false;
    // Of the 8 top-level rows 5 are directories. The other three, empty.txt and the links out and
    // to-a, are left out in this mode.
    QTest::newRow("directories") << 2 << 5 << false;
}

void FilesModelTest::proxyModes() {
    QFETCH(int, mode);
    QFETCH(int, rows);
    QFETCH(bool, filesSelectable);
    ProxyFilesModel proxy(mode);
    proxy.setSourceModel(_model);
    QCOMPARE(proxy.rowCount(), rows);
    QCOMPARE(proxy.columnCount(), 1);
    QCOMPARE(proxy.sortRole(), int(ItemFile::SortKeyRole));
    bool anyFileSelectable = false;
    for (int r = 0; r < proxy.rowCount(); ++r) {
        const QModelIndex index = proxy.index(r, 0);
        const bool directory = index.data(ItemFile::TypeRole).toInt() == ItemFile::Directory;
        const bool selectable = proxy.flags(index).testFlag(Qt::ItemIsSelectable);
        // A directory must be selectable in each of the modes. Links count as files in this loop,
        // since their type is not Directory.
        if (directory) QVERIFY(selectable);
        else anyFileSelectable = anyFileSelectable || selectable;
    }
    QCOMPARE(anyFileSelectable, filesSelectable);
}

void FilesModelTest::proxySortsDirectoriesFirst() {
    ProxyFilesModel proxy;
    proxy.setSourceModel(_model);
    proxy.sort(0, Qt::AscendingOrder);
    QStringList names;
    for (int r = 0; r < proxy.rowCount(); ++r) names << proxy.index(r, 0).data().toString();
    // Within the directories case is ignored, so Tools.app follows other, and the bundle is sorted
    // as a directory.
    QCOMPARE(names, QStringList({"d1", "docs", "media", "other", "Tools.app", "empty.txt", "out", "to-a"}));
    // Descending order turns the whole list round, groups included, so the directories come last.
    proxy.sort(0, Qt::DescendingOrder);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("to-a"));
    QCOMPARE(proxy.index(7, 0).data().toString(), QStringLiteral("d1"));
}

void FilesModelTest::readOnlyContainerRowsCannotBeEdited() {
    QTemporaryDir work;
    writeFile(work.filePath("src/f.txt"), 1);
    QVERIFY(pack(work.filePath("src"), work.filePath("box"), true));
    // init has already opened the shared container, so it is dropped before this one is loaded.
    _core->reset();
    open(work.filePath("box/box.sbx"));
    QCOMPARE(_model->rowCount(), 1);
    QVERIFY(!(_model->flags(_model->index(0, 0)) & Qt::ItemIsEditable));
}

void FilesModelTest::secretsNodeShowsAsADirectory() {
    orvik::Veltra* store = _core->veltra();
    orvik::Veltra::Node secrets;
    secrets.kind = orvik::Veltra::NODE_SECRETS;
    secrets.name = "keys";
    secrets.extension = "ring";
    const quint64 id = putNode(store, 0, secrets);
    orvik::Veltra::Node inner;
    inner.kind = orvik::Veltra::NODE_FILE;
    inner.name = "token";
    inner.size = inner.length = 9;
    putNode(store, id, inner);
    // putNode takes its node by value, so the id it sets does not come back here and inner can be
    // used again for a second node.
    inner.name = "other";
    putNode(store, id, inner);

    // putNode changes the store only, and the model learns of the new node through this reload.
    _model->reloadModelPart();
    // The name alone, a folder, the size of what it holds, and rows to expand into.
    QStandardItem* keys = row("keys");
    QVERIFY(keys != nullptr);
    QCOMPARE(keys->data(ItemFile::TypeRole).toInt(), int(ItemFile::Directory));
    QCOMPARE(keys->data(ItemFile::NodeRole).toULongLong(), id);
    QCOMPARE(pixels(keys->icon()), pixels(_icons->icon(QAbstractFileIconProvider::Folder)));
    // Two files of 9 bytes each, both counted although only one of them has a row so far.
    QCOMPARE(keys->index().siblingAtColumn(1).data(ItemFile::SizeRole).toULongLong(), 18ULL);
    QCOMPARE(keys->rowCount(), 1);
    _model->reloadModelPart(keys->index());
    QCOMPARE(row("keys")->rowCount(), 2);
    QVERIFY(row("keys/token") != nullptr);
    QCOMPARE(_model->reloadModelPartTo(id), keys->index());
}

// With Qt Widgets in use this macro creates a QApplication, which the icons and message boxes
// need. The .moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(FilesModelTest)
#include "FilesModel_test.moc"
