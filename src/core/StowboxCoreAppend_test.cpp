// Appending to an opened container where the add refuses part of a directory:
// what the add did make is applied, shown and kept (saved by Save, or at once
// on a split container), while the path still reports false.

#include <QDir>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include "browser/FilesModel.h"
#include "core/StowboxCore.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"

using fixtures::Kind;

namespace {

// Looks at the text of column 0 in top-level rows only; nested entries are not found, and a name
// with no row gives null.
QStandardItem* topRow(StowboxCore& core, const QString& name) {
    FilesModel* model = core.filesModel().data();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->item(r, 0)->text() == name) return model->item(r, 0);
    return nullptr;
}

}  // namespace

// The append runs on the core's worker thread, so each test waits for the finished signal before
// it looks at state, pending changes or rows.
class StowboxCoreAppendTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    // Raised for each data row and test, so every container gets a numbered directory of its own
    // ("1", "2") below the shared temporary one.
    int _serial = 0;

private slots:
    void refusedEntriesKeepWhatTheAddMade_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("stateAfter");
        QTest::addColumn<int>("pendingAfter");
        // One pending change, although two files come in: applyAdded records one UpdateNode for
        // each queued path, and the directory is a single path.
        QTest::newRow("plain container") << int(Kind::Plain) << int(StowboxCore::Modified) << 1;
        // For a split container runAddFiles ends with saveSplitChanges, so nothing is left pending
        // and the state is back to Unchanged.
        QTest::newRow("split, saved by the task") << int(Kind::Split) << int(StowboxCore::Unchanged) << 0;
    }

    void refusedEntriesKeepWhatTheAddMade() {
        QFETCH(int, kind);
        QFETCH(int, stateAfter);
        QFETCH(int, pendingAfter);
        const QString base = _dir.filePath(QString::number(++_serial));
        const fixtures::Container box = fixtures::makeContainer(base, Kind(kind));
        QVERIFY(!box.path.isEmpty());
        // Two names equal but for letter case: the store keeps the first it
        // meets and refuses the other.
        const QString mixed = base + "/mixed";
        QVERIFY(fixtures::writeFile(mixed + "/a.txt", "lower"));
        QVERIFY(fixtures::writeFile(mixed + "/A.txt", "upper"));
        QVERIFY(fixtures::writeFile(mixed + "/b.txt", "kept"));
        {
            // This core lives only in the inner block, so the one opened after it can show only
            // what reached the disk.
            StowboxCore core;
            QVERIFY(openContainer(core, box.path));
            CoreSignals signals_(&core);
            QMap<QString, bool> reported;
            connect(&core, &StowboxCore::appendFilesFinished, this,
                    [&reported](const QMap<QString, bool>& result) { reported = result; });
            QVERIFY(core.addFiles({mixed}));
            QVERIFY(signals_.waitFinished());
            QCOMPARE(signals_.finished.last().signal, QStringLiteral("append"));
            // The default of true makes a missing key fail as well. The key is the absolute path,
            // as addFiles queues a directory under that form.
            QCOMPARE(reported.value(QDir(mixed).absolutePath(), true), false);

            QCOMPARE(int(core.state()), stateAfter);
            QCOMPARE(core.updateNodes().size(), pendingAfter);
            QStandardItem* row = topRow(core, "mixed");
            QVERIFY(row != nullptr);
            core.filesModel()->reloadModelPart(row->index());
            QStringList children;
            for (int r = 0; r < row->rowCount(); ++r) children << row->child(r, 0)->text();
            // Either spelling of a.txt may be the one kept, depending on which the store meets
            // first, so only the count and the last name are checked.
            children.sort(Qt::CaseInsensitive);
            QCOMPARE(children.size(), 2);
            QCOMPARE(children.last(), QStringLiteral("b.txt"));

            // Only the plain container gets here, its change still pending; the append's signal is
            // already counted, hence the wait for two.
            if (core.state() == StowboxCore::Modified) {
                core.saveStowbox();
                QVERIFY(signals_.waitFinished(2));
                QCOMPARE(signals_.finished.last().signal, QStringLiteral("save"));
                QVERIFY(signals_.finished.last().result);
            }
        }
        StowboxCore again;
        QVERIFY(openContainer(again, box.path));
        const orvik::Veltra::Node* dir = again.findChild(0, "mixed");
        QVERIFY(dir != nullptr);
        // The node belongs to the store of `again`, so it is used only while that core is alive
        // and not reset.
        const orvik::Veltra::Node* kept = again.findChild(dir->id, "b.txt");
        QVERIFY(kept != nullptr);
        QByteArray data;
        // Reading the bytes back shows that the content was stored, not just the name in the tree.
        QVERIFY(again.readFile(data, kept->id));
        QCOMPARE(data, QByteArray("kept"));
    }

    // An append where nothing was made changes neither the tree nor the state.
    void anAppendThatMadeNothingChangesNothing() {
        const QString base = _dir.filePath(QString::number(++_serial));
        const fixtures::Container box = fixtures::makeContainer(base, Kind::Plain);
        QVERIFY(!box.path.isEmpty());
        StowboxCore core;
        QVERIFY(openContainer(core, box.path));
        const int rows = core.filesModel()->rowCount();
        CoreSignals signals_(&core);
        // The fixture's own file, stored already.
        QVERIFY(core.addFiles({box.source + "/empty.txt"}));
        QVERIFY(signals_.waitFinished());
        QVERIFY(!signals_.finished.last().result);
        QCOMPARE(core.state(), StowboxCore::Unchanged);
        // applyAdded returns false for a file already stored before it reaches appendUpdate, so no
        // change is recorded.
        QVERIFY(core.updateNodes().isEmpty());
        QCOMPARE(core.filesModel()->rowCount(), rows);
    }
};

// Supplies main() with the application object that queued signals need for delivery; the moc
// include follows because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(StowboxCoreAppendTest)
#include "StowboxCoreAppend_test.moc"
