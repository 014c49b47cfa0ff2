// Removing and extracting items through the core on packed fixtures: results
// by path and by the file written, rows and pending changes after the finished
// slot, the sizes of the directories above a removal, interrupts, replacement
// of an existing entry in the destination (put back when the move fails) and
// the merge of a directory into one of its name, directory times, drop
// extraction, the vault refusal, and the save that ends a change of a split
// container.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>

#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/SearchFilesModel.h"
#include "core/StowboxCore.h"
#include "runtime/platform/Beneath.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"
#include "window/LogModel.h"

using fixtures::Kind;

namespace {

// Data role that holds a row's node id, read back with `toULongLong`. The link test also sets it
// on a cell it builds by hand, so the number must stay equal to the one the files model uses.
constexpr int nodeRole = Qt::UserRole + 2;

// The marker stands for a file that is missing, is a directory or cannot be opened. It keeps such
// a path from passing as an empty file when it is compared with known bytes.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Staging directories the extraction made; a user's "~TMP" is not one.
QStringList stagingLeft(const QString& dir) {
    // The pattern needs the hyphen, so "~TMP" alone does not match. Hidden and system entries are
    // asked for too, and a directory that does not exist gives an empty list, the same as one with
    // nothing left in it.
    return QDir(dir).entryList({QStringLiteral("~TMP-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Fails every move of an entry named `name` (a staged one or the user's)
// while it lives.
class FailingPlacement {
public:
    // The name is matched without its directory, so one fault covers the entry wherever it is
    // moved. EIO is the error the move then reports.
    explicit FailingPlacement(const QString& name) {
        orvik::platform::faults::failNamed(orvik::platform::faults::Step::MOVE, name.toStdString(), EIO);
    }
    // Clearing in the destructor matters because a failing QVERIFY returns from the test at once.
    // A fault left armed would fail moves in the tests that follow.
    ~FailingPlacement() { orvik::platform::faults::clear(); }
};

// What one item task reported, received queued on the GUI thread.
struct Reported {
    // Keyed by name and, being a QMap, sorted: `keys()` comes out in alphabetical order whatever
    // order the items were chosen in, and the expected lists below are written that way.
    QMap<QString, bool> result;
    QString path;
    bool isDrop = false;
    // How many times the signal arrived. Zero means no report yet, which is what `extract` waits
    // on.
    int count = 0;
};

}  // namespace

// Qt Test runs the slots under `private slots` as tests, in the order they are declared, and calls
// a test once for each row of its `_data` slot. The helpers stand in the plain private section so
// that they are not run as tests. Each test opens its own core, so no pending change carries over
// from one to the next.
class StowboxCoreItemsTest : public QObject {
    Q_OBJECT

private:
    // Holds the containers, sources and destinations of all the tests, and is deleted with the
    // test object.
    QTemporaryDir _dir;
    // Shared by many tests and built once. They may remove, add or link in memory, but must not
    // save: a test that calls `saveStowbox` makes a container of its own, or later tests would
    // open a changed one.
    fixtures::Container _plain;
    int _serial = 0;

    // Gives a path only and creates nothing. Each call counts up (out-1, out-2 and so on), so a
    // test keeps the result in a variable instead of calling twice. Tests that need the directory
    // to exist beforehand make it themselves.
    QString freshDir() { return _dir.filePath(QStringLiteral("out-%1").arg(++_serial)); }

    // The loaded row of a "/"-joined path, loading the directories on the way.
    static QStandardItem* row(StowboxCore& core, const QString& path) {
        // Only directories on the way are loaded, not the row that is returned. For
        // "docs/inner/c.md" the root is searched for "docs", then "docs" is reloaded and searched
        // for "inner", then "inner" is reloaded and searched for "c.md".
        FilesModel* model = core.filesModel().data();
        QStandardItem* current = model->invisibleRootItem();
        for (const QString& part : path.split('/')) {
            // The children of a row must be loaded before they can be searched. The invisible root
            // has no index to reload, so it is skipped.
            if (current != model->invisibleRootItem()) model->reloadModelPart(current->index());
            QStandardItem* next = nullptr;
            for (int r = 0; r < current->rowCount(); ++r)
                if (current->child(r, 0)->text() == part) next = current->child(r, 0);
            // A missing part ends the walk with null. Some tests rely on this to show that an
            // entry is gone, the others check the pointer before using it.
            if (next == nullptr) return nullptr;
            current = next;
        }
        return current;
    }

    // Looks for the text anywhere within a record, so callers can leave out what stands before or
    // after it. Events still queued for this thread are delivered first, or a record on its way
    // could be missed.
    static bool logged(StowboxCore& core, const QString& text) {
        QCoreApplication::processEvents();
        for (const LogModel::Record& record : core.logModel()->records())
            if (record.text.contains(text)) return true;
        return false;
    }

    // Asks the model by node id rather than by path, so nothing is loaded by the question. A row
    // that was never loaded counts as absent, therefore the tests load it first.
    static bool hasRow(StowboxCore& core, quint64 id) { return !core.filesModel()->itemsForNodes({id}).isEmpty(); }

    // The caller owns the returned object. The connection is tied to `context`, so the raw pointer
    // in the lambda is not used once the context is gone.
    static Reported* watchExtraction(StowboxCore& core, QObject* context) {
        auto* reported = new Reported;
        // The old count is read while the new value is being built, before the assignment replaces
        // it. A second signal would therefore leave 2 and not 1.
        QObject::connect(&core, &StowboxCore::extractFilesFinished, context,
                         [reported](const QMap<QString, bool>& result, const QString& path, bool isDrop) {
                             *reported = {result, path, isDrop, reported->count + 1};
                         });
        return reported;
    }

    // Runs an item extraction and waits for its result.
    bool extract(StowboxCore& core, const QString& dest, const QList<QStandardItem*>& items, Reported& out,
                 bool isDrop = false) {
        // The watcher is connected before the task is queued, so that even a very quick result is
        // not missed. The context is local, so the connection ends with this call and later
        // extractions on the same core do not write here.
        QObject context;
        QScopedPointer<Reported> reported(watchExtraction(core, &context));
        // False means that no task was queued and no signal will come, so waiting would only run
        // into the deadline. `out` is left as it was.
        if (!core.extractFiles(dest, items, isDrop)) return false;
        // Thirty seconds bound a task that never reports. `qWait` runs the event loop between the
        // checks, and without that the queued signal would not be delivered to this thread.
        QDeadlineTimer deadline(30000);
        while (reported->count == 0 && !deadline.hasExpired()) QTest::qWait(5);
        out = *reported;
        // True says that a report came, not that the items were extracted. A refused or failed
        // item also ends here with true, so callers have to look at `out.result`.
        return reported->count > 0;
    }

private slots:
    // Qt Test calls this once before the first test. If it fails, the tests are not run, so they
    // can rely on the container being there.
    void initTestCase() {
        _plain = fixtures::makeContainer(_dir.filePath("plain"), Kind::Plain);
        QVERIFY(!_plain.path.isEmpty());
    }

    // Selected paths have no leading slash while the reported ones do. The keys are listed sorted,
    // so they differ from the order of selection in the last row.
    void removeReportsByPathAndUpdatesRowsAndChanges_data() {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("a file") << QStringList{"docs/a.txt"} << QStringList{"/docs/a.txt"};
        // The file lies inside the directory: only the directory is queued.
        QTest::newRow("a directory with its file")
            << QStringList{"docs/inner/c.md", "docs"} << QStringList{"/docs"};
        QTest::newRow("files of two levels") << QStringList{"top.bin", "docs/b.txt", "empty.txt"}
                                             << QStringList{"/docs/b.txt", "/empty.txt", "/top.bin"};
    }
    void removeReportsByPathAndUpdatesRowsAndChanges() {
        QFETCH(QStringList, selected);
        QFETCH(QStringList, keys);
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        QList<QStandardItem*> items;
        QList<quint64> ids;
        // The ids are noted while the rows exist. After the removal the item pointers may no
        // longer be used, and the checks below go by id alone.
        for (const QString& path : selected) {
            QStandardItem* item = row(core, path);
            QVERIFY2(item, qPrintable(path));
            items.append(item);
            ids.append(item->data(nodeRole).toULongLong());
        }
        // Must exist before the removal is queued, so that the finished signal is counted. The
        // trailing underscore is needed because `signals` is a Qt macro.
        CoreSignals signals_(&core);
        QMap<QString, bool> reported;
        // Starts at a value the test does not expect, so a slot that never ran would fail the
        // comparison with `Unchanged` below.
        StowboxCore::State stateSeen = StowboxCore::Initial;
        connect(&core, &StowboxCore::removeFilesFinished, this, [&](const QMap<QString, bool>& result) {
            reported = result;
            stateSeen = core.state();
        });
        QVERIFY(core.removeFiles(items));
        QVERIFY(signals_.waitFinished());

        // Comparing the whole key list also shows that nothing extra was reported: for the
        // directory chosen together with its file there is one key, "/docs".
        QCOMPARE(reported.keys(), keys);
        QVERIFY(!reported.values().contains(false));
        // Receivers see the state from before the removal; then it is 3.
        QCOMPARE(stateSeen, StowboxCore::Unchanged);
        QCOMPARE(core.state(), StowboxCore::Modified);
        for (const quint64 id : ids) QVERIFY(!hasRow(core, id));
        // The rows are the view and the nodes are the store, so both are checked. In the directory
        // case the file inside was not queued itself, yet its node has to go with its parent.
        for (const quint64 id : ids) QVERIFY(core.veltra()->node(id).second == nullptr);

        QStringList changed;
        // Each change is turned back into a path to compare with the reported keys. An entry at
        // the top has the path "/", which would give "//top.bin" if joined like the others, so
        // that case is joined without a second slash: "/" and "top.bin" give "/top.bin", "/docs"
        // and "a.txt" give "/docs/a.txt".
        for (const UpdateNode& change : core.updateNodes()) {
            QCOMPARE(change.type, UpdateNode::Removed);
            QCOMPARE(change.targetPath, change.sourcePath);
            QCOMPARE(change.targetName, change.sourceName);
            changed.append(change.sourcePath == "/" ? "/" + change.sourceName
                                                    : change.sourcePath + "/" + change.sourceName);
        }
        // The changes are not expected in any fixed order, while the keys come sorted out of a
        // map.
        changed.sort();
        QCOMPARE(changed, keys);
    }

    // The size cells of the directories above what was removed count what they
    // hold now, after the removal and after the save, as a reopen shows them.
    void theDirectoriesAboveARemovalShowTheirNewSizes_data() {
        // All three rows end with the same size for "docs", because "c.md" with its 300 bytes is
        // all that "docs/inner" holds: removing the file or the directory takes 7300 to 7000.
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("fromSearch");
        QTest::newRow("a file two levels down") << "docs/inner/c.md" << false;
        QTest::newRow("a directory") << "docs/inner" << false;
        QTest::newRow("a search hit under loaded rows") << "docs/inner/c.md" << true;
    }
    void theDirectoriesAboveARemovalShowTheirNewSizes() {
        QFETCH(QString, removed);
        QFETCH(bool, fromSearch);
        // A container of its own, because this test saves.
        const fixtures::Container box = fixtures::makeContainer(freshDir(), Kind::Plain);
        QVERIFY(!box.path.isEmpty());
        StowboxCore core;
        QVERIFY(openContainer(core, box.path));
        // Finding the row also loads "docs" and "docs/inner" in the files model. The search case
        // needs this too: its hit is removed while the rows above the file are already loaded and
        // show the old sizes.
        QStandardItem* item = row(core, removed);
        QVERIFY(item != nullptr);
        // From here the item belongs to the search model, so the sizes in the files model have to
        // be corrected by way of the node and not of the removed row.
        if (fromSearch) {
            core.search(QStringLiteral("c.md"));
            QCOMPARE(core.searchFilesModel()->rowCount(), 1);
            item = core.searchFilesModel()->item(0, 0);
        }
        // The size is in column 1 of the row, reached through the parent; a row at the top has no
        // parent item and hangs on the invisible root. For "docs" the walk reloads nothing, so the
        // cell shows what the model was given and not a fresh load. A missing row gives the
        // largest number, which no expected size equals.
        const auto shownSize = [&core](const QString& path) {
            QStandardItem* cell = row(core, path);
            if (cell == nullptr) return qulonglong(~0ull);
            QStandardItem* parent = cell->parent() ? cell->parent() : core.filesModel()->invisibleRootItem();
            return parent->child(cell->row(), 1)->data(ItemFile::SizeRole).toULongLong();
        };
        // The size before the removal is pinned, so the 7000 below is known to be a change and not
        // the value from the start.
        QCOMPARE(shownSize("docs"), qulonglong(7300));
        CoreSignals signals_(&core);
        QMap<QString, bool> reported;
        connect(&core, &StowboxCore::removeFilesFinished, this,
                [&reported](const QMap<QString, bool>& result) { reported = result; });
        QVERIFY(core.removeFiles({item}));
        QVERIFY(signals_.waitFinished());
        QCOMPARE(reported.values(), QList<bool>{true});
        if (fromSearch) core.clearSearch();
        QCOMPARE(shownSize("docs"), qulonglong(7000));
        if (removed == "docs/inner/c.md") QCOMPARE(shownSize("docs/inner"), qulonglong(0));

        core.saveStowbox();
        // The recorder counts from its creation: the removal was the first finish, so the save is
        // the second. Waiting for one would return at once.
        QVERIFY(signals_.waitFinished(2));
        QCOMPARE(signals_.finished.last().signal, QStringLiteral("save"));
        QVERIFY(signals_.finished.last().result);
        QCOMPARE(shownSize("docs"), qulonglong(7000));
        // A second core reads the saved container from disk, so the size comes from what was
        // written and not from the memory of the first core.
        StowboxCore again;
        QVERIFY(openContainer(again, box.path));
        QCOMPARE(again.veltra()->size(row(again, "docs")->data(nodeRole).toULongLong()), 7000ull);
    }

    void removeOfSearchHitsTakesTheirRows() {
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        // The search can hit further names, such as "empty.txt". The two files are therefore
        // picked by name, and the row count is compared with the one before instead of a fixed
        // number.
        core.search(QStringLiteral("txt"));
        SearchFilesModel* hits = core.searchFilesModel().data();
        QList<QStandardItem*> items;
        for (int r = 0; r < hits->rowCount(); ++r)
            if (hits->item(r, 0)->text() == "a.txt" || hits->item(r, 0)->text() == "b.txt")
                items.append(hits->item(r, 0));
        QCOMPARE(items.size(), 2);
        const int before = hits->rowCount();
        CoreSignals signals_(&core);
        QVERIFY(core.removeFiles(items));
        QVERIFY(signals_.waitFinished());
        QCOMPARE(hits->rowCount(), before - 2);
        // Looks in the store and not in the models. Id 0 stands for the top of the container, and
        // "docs" itself must still be there for its id to be read.
        QVERIFY(core.findChild(core.findChild(0, "docs")->id, "a.txt") == nullptr);
        QCOMPARE(core.state(), StowboxCore::Modified);
    }

    // Both calls answer false, so there is no finished signal to wait for. No container needs to
    // be open for this.
    void removeOfAnEmptyListQueuesNothing() {
        StowboxCore core;
        QVERIFY(!core.removeFiles({}));
        QVERIFY(!core.extractFiles(freshDir(), {}));
    }

    // The interrupt is set from the progress signal over a direct connection, so it runs inside
    // the emission and is in place before the loop looks at the next item. Over a queued
    // connection the remaining items could be finished before it arrived.
    void interruptReportsTheRestFailed() {
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        // Three items that do not contain one another, so each is queued and reported by itself.
        QList<QStandardItem*> items{row(core, "top.bin"), row(core, "empty.txt"), row(core, "docs/a.txt")};
        QList<quint64> ids;
        for (QStandardItem* item : items) ids.append(item->data(nodeRole).toULongLong());
        // The first item's step stops the loop: that item goes on, the rest fail.
        connect(&core, &StowboxCore::progressChanged, &core, [&core] { core.interrupt(); }, Qt::DirectConnection);
        QMap<QString, bool> reported;
        connect(&core, &StowboxCore::removeFilesFinished, this,
                [&](const QMap<QString, bool>& result) { reported = result; });
        CoreSignals signals_(&core);
        QVERIFY(core.removeFiles(items));
        QVERIFY(signals_.waitFinished());
        // Items that were not reached are still reported, as failed: one true and two false. Only
        // the item that was really removed leaves a pending change.
        QCOMPARE(reported.size(), 3);
        QCOMPARE(reported.values().count(true), 1);
        QCOMPARE(core.updateNodes().size(), 1);
        // Items go in the order chosen: the first one is gone, the others stay.
        QVERIFY(core.veltra()->node(ids[0]).second == nullptr);
        QVERIFY(!hasRow(core, ids[0]));
        QVERIFY(hasRow(core, ids[1]) && hasRow(core, ids[2]));

        // A later extraction starts afresh: the interrupt is cleared by its setter.
        disconnect(&core, &StowboxCore::progressChanged, &core, nullptr);
        // The progress handler has to be disconnected by now, or the extraction's own progress
        // would interrupt it as well.
        Reported out;
        QVERIFY(extract(core, freshDir(), {row(core, "docs")}, out));
        QCOMPARE(out.result.value("docs"), true);
    }

    void extractionReplacesTheEntryOfItsName_data() {
        QTest::addColumn<QString>("item");
        // The name the result is keyed by is the last part of the item's path. "docs/inner"
        // arrives as "inner" directly in the destination, without the directories above it.
        QTest::addColumn<QString>("key");
        // Entries in the destination before, each holding "stale" and its path;
        // a path through a name makes that name a directory, and one ending
        // in "/" is an empty directory.
        QTest::addColumn<QStringList>("existing");
        // Those of them the container does not name: they keep their bytes.
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("a file over an empty directory") << "docs/a.txt" << "a.txt" << QStringList{"a.txt/"}
                                                        << QStringList{};
        QTest::newRow("a directory over a file") << "docs" << "docs" << QStringList{"docs"} << QStringList{};
        QTest::newRow("a file over a file") << "top.bin" << "top.bin" << QStringList{"top.bin"} << QStringList{};
        QTest::newRow("a directory into a directory")
            << "docs/inner" << "inner" << QStringList{"inner/c.md", "inner/mine.txt"} << QStringList{"inner/mine.txt"};
        // Level by level: a directory merges into a directory, a file replaces a
        // directory of its name.
        QTest::newRow("a directory into a directory, nested")
            << "docs" << "docs"
            << QStringList{"docs/a.txt", "docs/b.txt/", "docs/mine.txt", "docs/inner/c.md",
                           "docs/inner/keep.txt"}
            << QStringList{"docs/mine.txt", "docs/inner/keep.txt"};
    }
    // One body serves all rows: it lays out the old entries, extracts a single item, then compares
    // what is there with the fixture's source tree and with the old bytes.
    void extractionReplacesTheEntryOfItsName() {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, kept);
        const QString dest = freshDir();
        // The path is part of the bytes, so they differ from one old entry to the next, and an
        // entry that ended up in another's place would be noticed.
        const auto stale = [](const QString& path) { return "stale " + path.toUtf8(); };
        for (const QString& path : existing)
            QVERIFY(path.endsWith('/') ? QDir().mkpath(dest + "/" + path)
                                       : fixtures::writeFile(dest + "/" + path, stale(path)));
        // The user's own "~TMP" is not ours to touch.
        QVERIFY(fixtures::writeFile(dest + "/~TMP/mine.txt", "mine"));

        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        Reported out;
        QVERIFY(extract(core, dest, {row(core, item)}, out));
        QCOMPARE(out.result.keys(), QStringList{key});
        QCOMPARE(out.result.value(key), true);
        QCOMPARE(out.path, QDir::toNativeSeparators(dest));
        QCOMPARE(out.isDrop, false);

        const QString taken = dest + "/" + key;
        // The tree the container was packed from gives the expected bytes, and also tells whether
        // the item is a file or a directory.
        const QString source = _plain.source + "/" + item;
        if (QFileInfo(source).isDir()) {
            QVERIFY(QFileInfo(taken).isDir());
            // The listed files are relative to the source. For the item "docs/inner", ten
            // characters long, `mid(11)` turns "docs/inner/c.md" into "c.md", which is its path
            // below the extracted directory.
            for (const QString& file : _plain.files)
                if (file.startsWith(item + "/"))
                    QCOMPARE(contents(taken + "/" + file.mid(item.size() + 1)), contents(_plain.source + "/" + file));
        } else {
            QVERIFY(QFileInfo(taken).isFile());
            QCOMPARE(contents(taken), contents(source));
        }
        // What the container does not name must be untouched, and what it does name must have lost
        // its old bytes. An empty directory held no bytes, so for those entries the proof is in
        // the comparison with the source above.
        for (const QString& path : existing) {
            if (kept.contains(path))
                QCOMPARE(contents(dest + "/" + path), stale(path));
            else
                QVERIFY2(contents(dest + "/" + path) != stale(path), qPrintable(path));
        }
        QVERIFY(!QFileInfo::exists(taken + "/old"));
        QCOMPARE(contents(dest + "/~TMP/mine.txt"), QByteArray("mine"));
        QCOMPARE(stagingLeft(dest), QStringList());
        // Extraction only reads the container, so it must not leave it marked as modified.
        QCOMPARE(core.state(), StowboxCore::Unchanged);
    }

    // Another program repacks the container (removes its large file and
    // saves) while the second of several chosen items is staged: every item
    // is still extracted whole, from the container as it was when the
    // extraction began, and nothing says the container changed.
    void itemsAfterAnotherProgramsRepackComeFromTheContainerTheExtractionBegan() {
        const QString dir = _dir.filePath(QStringLiteral("repacked"));
        QMap<QString, QByteArray> files;
        // Four files: "f1.bin" has 2,500,000 bytes and the other three 200,000 each. The size of
        // the container later tells whether the large one is still inside.
        for (int i = 0; i < 4; ++i) {
            QByteArray bytes(i == 1 ? 2500000 : 200000, Qt::Uninitialized);
            // Seeded with the file's number, so the bytes are the same in each run but differ
            // between files. The top byte of each step is taken; such data hardly compresses,
            // which keeps the packed size close to the source size.
            quint32 state = 7u + quint32(i);
            for (char& c : bytes) c = char((state = state * 1103515245u + 12345u) >> 24);
            files.insert(QStringLiteral("f%1.bin").arg(i), bytes);
        }
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            QVERIFY(fixtures::writeFile(dir + "/src/" + file.key(), file.value()));
        // Shared by the packer and by the store that repacks later, so both must outlive the
        // extraction. The log is given no targets.
        orvik::Framework framework;
        orvik::Log log(&framework, std::string());
        log.setTargets({});
        {
            // Frames of 64 KiB: the large file's frames hold nothing else, so
            // its removal leaves them as garbage and the save repacks.
            orvik::Veltra packer(&framework, &log);
            packer.setLimits(0, 64 * 1024, 0, 0);
            packer.setPath(dir.toStdString(), "box");
            QVERIFY(packer.add((dir + "/src").toStdString(), 0));
            QVERIFY(packer.pack());
        }
        const QString container = dir + "/box.sbx";
        StowboxCore core;
        QVERIFY(openContainer(core, container));
        // The map yields the names in order, so the second item is "f1.bin", the very file the
        // other store removes while it is being extracted.
        QList<QStandardItem*> items;
        for (auto file = files.cbegin(); file != files.cend(); ++file) items.append(row(core, file.key()));
        QVERIFY(!items.contains(nullptr));

        bool repacked = false;
        // Success is kept in a flag because a QVERIFY in here would only leave the lambda and not
        // the test. The flag stays false if opening, finding the file, removing it or saving
        // fails.
        auto repack = [&] {
            orvik::Veltra other(&framework, &log);
            other.setPath(dir.toStdString(), "");
            if (!other.open(container.toStdString())) return;
            const quint64 large = fixtures::nodeAt(other, QStringLiteral("f1.bin"));
            repacked = large != 0 && other.apply(large, 2, 1, 0) && other.save();
        };
        using orvik::platform::faults::Step;
        // Two hooks, one inside the other: the first staging directory made only arms the second
        // hook, and the next one made runs the repack. The first item is thus already past that
        // point when the container changes.
        orvik::platform::faults::afterNamed(Step::MKDIR, "~TMP-", [&] {
            orvik::platform::faults::afterNamed(Step::MKDIR, "~TMP-", repack);
        });
        const QString dest = freshDir();
        Reported out;
        // The answer is kept and the hooks are cleared before anything is verified. A failing
        // QVERIFY would otherwise leave the test with hooks that refer to its local variables.
        const bool finished = extract(core, dest, items, out);
        orvik::platform::faults::clear();
        QVERIFY(finished);
        QVERIFY(repacked);
        // Shows that the repack really shrank the file on disk: the three small files come to
        // about 600,000 bytes, while the large one alone is 2,500,000.
        QVERIFY(QFileInfo(container).size() < 2500000);
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            QVERIFY2(out.result.value(file.key()), qPrintable(file.key()));
            QVERIFY2(contents(dest + "/" + file.key()) == file.value(), qPrintable(file.key()));
        }
        QVERIFY(!logged(core, QStringLiteral("changed by another program")));
        QCOMPARE(stagingLeft(dest), QStringList());
    }

    // A file of the container never takes the place of a user's folder that
    // holds anything, at the top or inside a merge: the item fails, saying
    // which folder, and the folder keeps all it held.
    void aFileNeverReplacesAFolderThatHoldsFiles_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("folder");  // the user's folder in the file's way
        QTest::addColumn<QStringList>("files");  // what it holds
        QTest::newRow("the item itself") << "docs/a.txt" << "a.txt" << "a.txt"
                                         << QStringList{"a.txt/mine.txt", "a.txt/deep/mine-too.txt"};
        // The folder in the way is one level down, so the failure has to travel up: the result is
        // keyed by "docs", the item that was chosen.
        QTest::newRow("inside a merged folder") << "docs" << "docs" << "docs/b.txt" << QStringList{"docs/b.txt/old.txt"};
    }
    void aFileNeverReplacesAFolderThatHoldsFiles() {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        const QString dest = freshDir();
        for (const QString& file : files) QVERIFY(fixtures::writeFile(dest + "/" + file, "mine " + file.toUtf8()));
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        Reported out;
        QVERIFY(extract(core, dest, {row(core, item)}, out));
        // The default is true, so a result without this key fails the comparison instead of
        // passing for a reported failure.
        QCOMPARE(out.result.value(key, true), false);
        QVERIFY(QFileInfo(dest + "/" + folder).isDir());
        for (const QString& file : files) QCOMPARE(contents(dest + "/" + file), "mine " + file.toUtf8());
        QVERIFY(logged(core, QStringLiteral("\"%1\" is a folder that is not empty").arg(dest + "/" + folder)));
        // The rest of a merged folder still takes its place.
        if (item == "docs") QCOMPARE(contents(dest + "/docs/a.txt"), contents(_plain.source + "/docs/a.txt"));
        QCOMPARE(stagingLeft(dest), QStringList());
    }

    // A failed file step of the item extraction names the system's reason:
    // the making of the staging directory, the move into place.
    void aFailedStepLogsTheSystemsReason_data() {
        // Held as int because a column type has to be known to Qt's meta-type system, which the
        // enum is not declared to here.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("said");  // the log line, %1 the destination
        using orvik::platform::faults::Step;
        // `%1` stays open since the destination is only known when the test runs. The text after
        // the colon is the C library's wording for the error number, so the expected lines assume
        // untranslated messages.
        const QString made = QStringLiteral("\"%1/~TMP-...\" cannot be made: nothing is extracted: ");
        const QString placed = QStringLiteral("\"%1/top.bin\" cannot be placed: ");
        QTest::newRow("staging directory, read-only") << int(Step::MKDIR) << EROFS << made + "Read-only file system";
        QTest::newRow("staging directory, full") << int(Step::MKDIR) << ENOSPC << made + "No space left on device";
        QTest::newRow("move, full") << int(Step::MOVE) << ENOSPC << placed + "No space left on device";
        QTest::newRow("move, name too long") << int(Step::MOVE) << ENAMETOOLONG << placed + "File name too long";
    }
    void aFailedStepLogsTheSystemsReason() {
        QFETCH(int, step);
        QFETCH(int, error);
        QFETCH(QString, said);
        using orvik::platform::faults::Step;
        const QString dest = freshDir();
        // Made beforehand, so the next directory the extraction makes is its staging directory and
        // not the destination itself.
        QVERIFY(QDir().mkpath(dest));
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        Reported out;
        // A move can be picked by the entry's name. The staging directory's full name is not known
        // in advance, so there the next step of that kind is made to fail.
        if (Step(step) == Step::MOVE) orvik::platform::faults::failNamed(Step::MOVE, "top.bin", error);
        else orvik::platform::faults::failNext(Step(step), error);
        // The fault is cleared before the checks, since a QVERIFY that fails returns at once and
        // would leave it armed for the next row.
        const bool finished = extract(core, dest, {row(core, "top.bin")}, out);
        orvik::platform::faults::clear();
        QVERIFY(finished);
        QCOMPARE(out.result.value("top.bin", true), false);
        QVERIFY2(logged(core, said.arg(dest)), qPrintable(said.arg(dest)));
        QCOMPARE(stagingLeft(dest), QStringList());
    }

    // A staging directory an earlier run left (it was killed) is named with a
    // warning and kept with what it holds; names that only look like one are
    // not mentioned.
    void aStagingDirectoryLeftBehindIsNamedAndKept() {
        // The name has six characters after the hyphen. "~TMP-mine" has only four, and
        // "~TMP-Zz99Yy" fits the shape but is a plain file, so each of the two differs from a real
        // staging directory in its own way.
        const QString dest = freshDir();
        const QString left = dest + "/~TMP-Ab12Cd";
        QVERIFY(fixtures::writeFile(left + "/docs/a.txt", "the user's a.txt, being replaced"));
        // Access for the owner alone completes the look of a real staging directory.
        QVERIFY(QFile::setPermissions(left, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(fixtures::writeFile(dest + "/~TMP-mine/keep.txt", "mine"));
        QVERIFY(fixtures::writeFile(dest + "/~TMP-Zz99Yy", "a file of that shape"));
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        Reported out;
        // Two items are needed here: with one, a warning for the task and a warning for each item
        // could not be told apart.
        QVERIFY(extract(core, dest, {row(core, "top.bin"), row(core, "empty.txt")}, out));
        QCOMPARE(out.result.value("top.bin"), true);
        const QString warning = QStringLiteral("\"%1\" is a staging directory an earlier extraction left behind");
        QVERIFY(logged(core, warning.arg(left)));
        QVERIFY(!logged(core, warning.arg(dest + "/~TMP-mine")));
        QVERIFY(!logged(core, warning.arg(dest + "/~TMP-Zz99Yy")));
        int warnings = 0;
        for (const LogModel::Record& record : core.logModel()->records())
            warnings += record.text.contains(QStringLiteral("an earlier extraction left behind"));
        QCOMPARE(warnings, 1);  // once for the task, not once an item
        QCOMPARE(contents(left + "/docs/a.txt"), QByteArray("the user's a.txt, being replaced"));
        // The three entries from before remain, and the extraction's own staging directory is
        // gone. `sort` compares by character code, where capitals come before small letters, so
        // "Zz99Yy" stands before "mine".
        QStringList after = stagingLeft(dest);
        after.sort();
        QCOMPARE(after, (QStringList{"~TMP-Ab12Cd", "~TMP-Zz99Yy", "~TMP-mine"}));
    }

    // Directories carry the time the container records for them, on both roads:
    // the items' (moved into place, or merged into a directory of their name) and
    // the whole container's.
    void directoriesKeepTheirRecordedTimes_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("items into a new place") << "items";
        QTest::newRow("items merged into a directory") << "merged";
        QTest::newRow("the whole container") << "whole";
    }
    void directoriesKeepTheirRecordedTimes() {
        QFETCH(QString, road);
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        QMap<QString, qint64> recorded;
        for (const QString& path : {QStringLiteral("docs"), QStringLiteral("docs/inner")}) {
            QStandardItem* item = row(core, path);
            QVERIFY2(item, qPrintable(path));
            const orvik::Veltra::Node* node = core.veltra()->node(item->data(nodeRole).toULongLong()).second;
            // Without a recorded time the comparison at the end would prove nothing.
            QVERIFY(node && node->time != 0);
            recorded.insert(path, qint64(node->time));
        }
        const QString dest = freshDir();
        if (road == "whole") {
            CoreSignals signals_(&core);
            // The whole container is extracted from the shared fixture, which later tests still
            // open, so deleting its parts is switched off first.
            core.setDeleteParts(false);
            core.extractStowbox(dest, 0);
            QVERIFY(signals_.waitFinished());
            QVERIFY(signals_.finished.first().result);
        } else {
            // Writing this file makes "docs" and "docs/inner" with the current time, so the merge
            // has to set both times anew.
            if (road == "merged") QVERIFY(fixtures::writeFile(dest + "/docs/inner/mine.txt", "mine"));
            Reported out;
            QVERIFY(extract(core, dest, {row(core, "docs")}, out));
            QCOMPARE(out.result.value("docs"), true);
        }
        // Putting an entry into a directory changes that directory's time. The recorded time
        // therefore holds only if it is set after the last entry below has been placed, and
        // checking both levels shows that "docs" and "docs/inner" are each handled.
        for (auto it = recorded.cbegin(); it != recorded.cend(); ++it)
            QCOMPARE(QFileInfo(dest + "/" + it.key()).lastModified().toMSecsSinceEpoch(), it.value());
    }

    // The statistics compare the container bytes and the source bytes of the same
    // processed data. Small files share large frames that hold no compression: a
    // frame is read whole before its first file is written, and the ratio must
    // still not exceed what the container gives.
    void theRatioStaysWithinWhatTheDataGives() {
        const QString dir = _dir.filePath("frames");
        const QString source = dir + "/src";
        // The state must not be zero, since shifting and xoring zero gives zero forever. It runs
        // on through all 150 files, so they do not repeat one another, and the data does not
        // compress.
        quint64 state = 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < 150; ++i) {
            QByteArray noise(20000, Qt::Uninitialized);
            for (char& byte : noise) {
                state ^= state << 13;
                state ^= state >> 7;
                state ^= state << 17;
                byte = char(state);
            }
            QVERIFY(fixtures::writeFile(source + QStringLiteral("/many/f%1.bin").arg(i), noise));
        }
        {
            orvik::Framework framework;
            orvik::Log log(&framework, std::string());
            log.setTargets({});
            orvik::Veltra store(&framework, &log);
            // With frames of 1 MiB and files of 20,000 bytes, one frame covers about 52 files, so
            // reading a frame brings in far more than the first file written from it.
            store.frameSize("64MB");
            store.setLimits(0, 1 << 20, 0, 0);
            store.setPath(dir.toStdString(), "frames");
            QVERIFY(store.add(source.toStdString(), 0) && store.pack());
        }
        const QString container = dir + "/frames.sbx";
        // Container bytes for each source byte, over 150 times 20,000 = 3,000,000 bytes. No honest
        // statistic may show a higher ratio than this one.
        const double given = double(QFileInfo(container).size()) / (150.0 * 20000.0);

        StowboxCore core;
        QVERIFY(openContainer(core, container));
        // Each frame read holds the worker past the statistics' throttle, so
        // statistics leave while a frame is only partly written.
        connect(
            &core, &StowboxCore::buffersChanges, &core,
            [](orvik::Pyxa::event_t event, uint64_t) {
                // The direct connection makes this run in the thread that reads. Queued to the GUI
                // thread, the pause would not slow the extraction at all.
                if (event == orvik::Pyxa::READ) QThread::msleep(60);
            },
            Qt::DirectConnection);
        QList<QPair<qulonglong, qulonglong>> stats;
        connect(&core, &StowboxCore::statsChanged, this,
                [&stats](qulonglong processed, qulonglong stored) { stats.append({processed, stored}); });
        Reported out;
        QVERIFY(extract(core, freshDir(), {row(core, "many")}, out));
        QCOMPARE(out.result.value("many"), true);
        // With one report alone it could be the closing one, where the frames are written out in
        // full and the ratio is right in any case.
        QVERIFY(stats.size() >= 2);
        for (const auto& [processed, stored] : stats) {
            QVERIFY(processed > 0);
            QVERIFY(stored > 0);
            // If a frame were counted whole as soon as it was read, the first file would show
            // 1,048,576 stored bytes for 20,000 processed ones, a ratio of about 52. Multiplying
            // instead of dividing keeps the comparison simple.
            QVERIFY2(double(stored) <= double(processed) * given,
                     qPrintable(QStringLiteral("%1 of %2 bytes, the container gives %3")
                                    .arg(stored)
                                    .arg(processed)
                                    .arg(given)));
        }
    }

    void extractionReplacesALinkWithoutFollowingIt() {
        const QString dest = freshDir();
        // Takes the number `freshDir` has just used, so it must come after that call. The
        // directory lies beside the destination and not inside it.
        const QString outside = _dir.filePath("outside-%1").arg(_serial);
        QVERIFY(fixtures::writeFile(outside + "/keep.txt", "keep"));
        QVERIFY(QDir().mkpath(dest));
        // If the link were followed, "docs" would look like an existing directory and be merged
        // into, which would write "a.txt" outside the destination.
        QVERIFY(QFile::link(outside, dest + "/docs"));

        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        Reported out;
        QVERIFY(extract(core, dest, {row(core, "docs")}, out));
        QCOMPARE(out.result.value("docs"), true);
        // The link itself has to be replaced by a real directory. The checks below then show that
        // its old target neither lost nor gained a file.
        QVERIFY(!QFileInfo(dest + "/docs").isSymLink());
        QVERIFY(QFileInfo(dest + "/docs/a.txt").isFile());
        QCOMPARE(contents(outside + "/keep.txt"), QByteArray("keep"));
        QVERIFY(!QFileInfo::exists(outside + "/a.txt"));
        QCOMPARE(stagingLeft(dest), QStringList());
    }

    // An empty folder is an item like any other: alone or nested, into an
    // empty destination or over an empty folder of its name, it arrives as a
    // folder with nothing in it, and nothing beside it comes along.
    void anEmptyFolderIsExtractedAsAFolder_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("existing");
        QTest::newRow("alone") << "empty" << false;
        QTest::newRow("alone over an empty folder") << "empty" << true;
        QTest::newRow("nested") << "m/empty" << false;
        QTest::newRow("nested over an empty folder") << "m/empty" << true;
    }
    void anEmptyFolderIsExtractedAsAFolder() {
        QFETCH(QString, item);
        QFETCH(bool, existing);
        const QString box = _dir.filePath("empty-folders");
        // The first row builds the container and the later rows find it and open it again. It is
        // only read here, so sharing it is possible.
        if (!QFileInfo::exists(box + "/folders.sbx")) {
            for (const QString& folder : {QStringLiteral("empty"), QStringLiteral("m/empty")})
                QVERIFY(QDir().mkpath(box + "/source/" + folder));
            QVERIFY(fixtures::writeFile(box + "/source/full/a.txt", "alpha"));
            // A file beside the nested empty folder. It would turn up in the destination if the
            // parent's contents came along.
            QVERIFY(fixtures::writeFile(box + "/source/m/a.txt", "alpha"));
            orvik::Framework framework;
            orvik::Log log(&framework, std::string());
            log.setTargets({});
            orvik::Veltra store(&framework, &log);
            store.setPath(box.toStdString(), "folders");
            QVERIFY(store.add((box + "/source").toStdString(), 0) && store.pack());
        }
        const QString dest = freshDir();
        QVERIFY(QDir().mkpath(dest));
        // The folder lies directly in the destination for both items, because "m/empty" also
        // arrives under its last name.
        if (existing) QVERIFY(QDir().mkpath(dest + "/empty"));

        StowboxCore core;
        QVERIFY(openContainer(core, box + "/folders.sbx"));
        QStandardItem* folder = row(core, item);
        QVERIFY(folder);
        Reported out;
        QVERIFY(extract(core, dest, {folder}, out));
        QCOMPARE(out.result.keys(), QStringList{"empty"});
        QCOMPARE(out.result.value("empty"), true);
        QVERIFY(QFileInfo(dest + "/empty").isDir());
        // A folder that does not exist would list as empty too, which is why `isDir` is checked
        // first.
        QCOMPARE(QDir(dest + "/empty").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"empty"});
    }

    void failedMovePutsTheOldEntryBack_data() {
        QTest::addColumn<QString>("item");
        // The entry of the destination whose replacement fails.
        QTest::addColumn<QString>("old");
        QTest::newRow("a directory over a file") << "docs" << "docs";
        QTest::newRow("a file over a file") << "top.bin" << "top.bin";
        QTest::newRow("a file inside a merged directory") << "docs" << "docs/a.txt";
    }
    void failedMovePutsTheOldEntryBack() {
        QFETCH(QString, item);
        QFETCH(QString, old);
        const QString dest = freshDir();
        QVERIFY(fixtures::writeFile(dest + "/" + old, "old"));
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        Reported out;
        {
            // The fault goes by the last name of the old entry, "a.txt" for "docs/a.txt". The
            // block ends it before the results are examined.
            FailingPlacement failing(QFileInfo(old).fileName());
            QVERIFY(extract(core, dest, {row(core, item)}, out));
        }
        // The result belongs to the chosen item: when "docs/a.txt" cannot be placed inside the
        // merged directory, it is "docs" that is reported as failed.
        QCOMPARE(out.result.value(QFileInfo(item).fileName()), false);
        QCOMPARE(contents(dest + "/" + old), QByteArray("old"));
        QCOMPARE(stagingLeft(dest), QStringList());
    }

    void aLinkIsWrittenOnceUnderItsLinkName() {
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        QStandardItem* target = row(core, "docs/a.txt");
        QVERIFY(target);
        const quint64 link = core.createLink(QStringLiteral("to-a"), target);
        QVERIFY(link != 0);
        // A cell outside any model, carrying just a name and the node id of the link. It lives on
        // the stack, which is enough because `extract` returns only after the result or the
        // deadline.
        QStandardItem cell(QStringLiteral("to-a"));
        cell.setData(link, nodeRole);
        const QString dest = freshDir();
        Reported out;
        QVERIFY(extract(core, dest, {&cell}, out));
        // The extension is added to the reported name as well as to the file, so the key is not
        // the text of the cell.
        QCOMPARE(out.result.keys(), QStringList{"to-a.lnk"});
        QCOMPARE(out.result.value("to-a.lnk"), true);
        // Listing the whole destination shows that the target "a.txt" was not written next to the
        // link.
        const QStringList entries = QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(entries, QStringList{"to-a.lnk"});
    }

    void dropExtractionSaysSo() {
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        const QString dest = freshDir();
        Reported out;
        QVERIFY(extract(core, dest, {row(core, "top.bin"), row(core, "docs/b.txt")}, out, true));
        QCOMPARE(out.isDrop, true);
        // Two items give a single report that holds both results, not one signal for each.
        QCOMPARE(out.count, 1);
        QCOMPARE(out.result.keys(), (QStringList{"b.txt", "top.bin"}));
        QVERIFY(!out.result.values().contains(false));
        QCOMPARE(contents(dest + "/b.txt"), contents(_plain.source + "/docs/b.txt"));
    }

    void interruptedExtractionReportsTheRestFailed() {
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        // Connected directly so that the interrupt is set inside the emission, before the second
        // item is worked on.
        connect(&core, &StowboxCore::progressChanged, &core,
                [&core](short, const QString& text, ushort step) {
                    // The second item's step: the first one is in place by then.
                    if (step == 2 && !text.isEmpty()) core.interrupt();
                },
                Qt::DirectConnection);
        const QString dest = freshDir();
        Reported out;
        QVERIFY(extract(core, dest, {row(core, "top.bin"), row(core, "empty.txt"), row(core, "docs")}, out));
        QCOMPARE(out.result.size(), 3);
        QCOMPARE(out.result.values().count(true), 1);
        // A name that begins with "~" is not hidden, so a staging directory left behind would be
        // counted here too. One entry means the first item and nothing else.
        QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    }

    // The files an item extraction writes are shown where they will be, never in
    // the staging folder they are written to first.
    void theProgressNamesWhereEachFileWillBe() {
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        QStringList shown;
        // The direct connection fills the list from the emitting thread, so it is read only after
        // the extraction has reported. A percentage of -1 together with step 0 picks out the
        // reports that name a file.
        connect(&core, &StowboxCore::progressChanged, &core,
                [&shown](short percent, const QString& text, ushort step) {
                    if (percent == -1 && step == 0) shown << QDir::fromNativeSeparators(text);
                },
                Qt::DirectConnection);
        // Each item's data is read past the progress throttle, so the file
        // written from it next is reported.
        connect(&core, &StowboxCore::buffersChanges, &core, [] { QThread::msleep(60); }, Qt::DirectConnection);
        const QString dest = freshDir();
        Reported out;
        QVERIFY(extract(core, dest, {row(core, "docs/inner"), row(core, "top.bin")}, out));
        QVERIFY(!out.result.values().contains(false));
        // Without this the loop below would pass on an empty list.
        QVERIFY(!shown.isEmpty());
        // "docs/inner" is extracted as "inner", so its file is expected at "inner/c.md" below the
        // destination, without "docs".
        for (const QString& file : shown)
            QVERIFY2(file == dest + "/inner/c.md" || file == dest + "/top.bin", qPrintable(file));
    }

    void aVaultRefusesExtraction() {
        const fixtures::Container vault = fixtures::makeContainer(_dir.filePath("vault"), Kind::Vault);
        QVERIFY(!vault.path.isEmpty());
        StowboxCore core;
        QVERIFY(openContainer(core, vault.path));
        const QString dest = freshDir();
        Reported out;
        // The task is accepted and does report; the refusal shows in the item's result and not in
        // the return value.
        QVERIFY(extract(core, dest, {row(core, "docs/a.txt")}, out));
        QCOMPARE(out.result.value("a.txt", true), false);
        QVERIFY(!QFileInfo::exists(dest + "/a.txt"));
        QCOMPARE(stagingLeft(dest), QStringList());
    }

    void removalFromANewListKeepsItsState() {
        const QString source = _dir.filePath("new-list");
        QVERIFY(fixtures::writeFile(source + "/one.txt", "1"));
        QVERIFY(fixtures::writeFile(source + "/two.txt", "2"));
        StowboxCore core;
        CoreSignals signals_(&core);
        QVERIFY(core.addFiles({source}));
        QVERIFY(signals_.waitFinished());
        QCOMPARE(core.state(), StowboxCore::NewList);
        // Added folders appear under their own name at the top, hence the path begins with
        // "new-list".
        QVERIFY(core.removeFiles({row(core, "new-list/one.txt")}));
        QVERIFY(signals_.waitFinished(2));
        // For a container that was opened, a removal leads to `Modified`. A list that was never
        // saved has no stored state to differ from, so it stays `NewList`.
        QCOMPARE(core.state(), StowboxCore::NewList);
        QVERIFY(row(core, "new-list/one.txt") == nullptr);
        QVERIFY(row(core, "new-list/two.txt") != nullptr);
    }

    void aFailedSaveKeepsTheChangesPending() {
        StowboxCore core;
        QVERIFY(openContainer(core, _plain.path));
        QVERIFY(core.createFold(QStringLiteral("fresh")));
        QCOMPARE(core.state(), StowboxCore::Modified);
        // The slot is called by name with the outcome of a save that never took place, so the
        // shared container on disk is not touched. The core lives in this thread, so the call is
        // direct and the state can be read right after it.
        QVERIFY(QMetaObject::invokeMethod(&core, "onSaveStowboxFinished", Q_ARG(bool, false)));
        QCOMPARE(core.state(), StowboxCore::Modified);
        // The single change is the new folder: a failed save must not drop it, or it could not be
        // saved by a second attempt.
        QCOMPARE(core.updateNodes().size(), 1);
        QVERIFY(QMetaObject::invokeMethod(&core, "onSaveStowboxFinished", Q_ARG(bool, true)));
        QCOMPARE(core.state(), StowboxCore::Unchanged);
        QVERIFY(core.updateNodes().isEmpty());
    }

    // A split container has no pending state: each change is saved at once and
    // is there when the container is opened again.
    void splitChangesAreSavedByTheirTasks() {
        const fixtures::Container split = fixtures::makeContainer(_dir.filePath("split"), Kind::Split);
        QVERIFY(!split.path.isEmpty());
        const QString added = _dir.filePath("split-added/new.txt");
        QVERIFY(fixtures::writeFile(added, "appended to a split container"));
        {
            StowboxCore core;
            QVERIFY(openContainer(core, split.path));
            CoreSignals signals_(&core);
            // No `saveStowbox` follows, neither here nor after the addition; the finished signal
            // of the task itself has to mean that the change is on disk.
            QVERIFY(core.removeFiles({row(core, "notes.txt")}));
            QVERIFY(signals_.waitFinished());
            QCOMPARE(core.state(), StowboxCore::Unchanged);
            QVERIFY(core.updateNodes().isEmpty());
            QVERIFY(core.addFiles({added}));
            QVERIFY(signals_.waitFinished(2));
            // The name of the recorded signal shows that the addition ended through the append
            // path, and its result that the write succeeded.
            QCOMPARE(signals_.finished.last().signal, QStringLiteral("append"));
            QVERIFY(signals_.finished.last().result);
            QCOMPARE(core.state(), StowboxCore::Unchanged);
            QVERIFY(core.updateNodes().isEmpty());
        }
        // The first core is destroyed with its block, so what this one finds can only come from
        // the files.
        StowboxCore again;
        QVERIFY(openContainer(again, split.path));
        QVERIFY(again.findChild(0, "notes.txt") == nullptr);
        const orvik::Veltra::Node* node = again.findChild(0, "new.txt");
        QVERIFY(node != nullptr);
        QByteArray data;
        // Reading the bytes back, and not just finding the name, shows that the appended data can
        // be reached through the reopened container.
        QVERIFY(again.readFile(data, node->id));
        QCOMPARE(data, QByteArray("appended to a split container"));
    }
};

// Supplies `main` with an application object, which the queued signals and `qWait` need. The moc
// file is included below because the class with `Q_OBJECT` is defined in this source file and not
// in a header.
QTEST_MAIN(StowboxCoreItemsTest)
#include "StowboxCoreItems_test.moc"
