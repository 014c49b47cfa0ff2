// The whole-container tasks through the core: each finished signal comes once
// with its result and path, and the core's own slots move the state; the
// clean-up of a cancelled create removes only the file that create wrote.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include "core/StowboxCore.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"

using fixtures::Kind;

// Runs a StowboxCore on containers built on disk and compares the signals, the core's state and
// the files left behind with what each task should produce. A test puts its fixture or source
// files below one shared temporary directory, attaches a CoreSignals recorder to a fresh core,
// starts a task and waits for its finished signal before reading the result. The return value of a
// starting call says nothing about how the task ended. Wait counts add up over one core: the open
// or add is the first signal, so the next task waits for 2 and the one after it for 3.
class StowboxCoreTasksTest : public QObject {
    Q_OBJECT

private:
    // Shared by the whole run and deleted with the test object. Tests and data rows must therefore
    // use different names below it, or one would find the files of another.
    QTemporaryDir _dir;

    // Opens a fixture and waits for the open to finish.
    bool open(StowboxCore& core, CoreSignals& signals_, const fixtures::Container& box) {
        // The password has to be in the core before the load starts, because the load is what
        // needs it.
        if (!box.password.isEmpty()) core.setPassword(box.password, 256);
        core.loadStowbox(box.path);
        // The && order matters: last() on an empty list is not allowed, so it is read only after
        // the wait has seen a signal. The signal counts as the first, which is why callers go on
        // with waitFinished(2).
        return signals_.waitFinished() && signals_.finished.last().result;
    }

private slots:
    // Qt Test calls this slot to fill the table and then runs the slot of the same name without
    // "_data" once per row. States are stored as int, so the enum needs no metatype registration.
    void openReportsOnceWithResultAndPath_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("state");
        QTest::newRow("plain") << int(Kind::Plain) << QString() << true << int(StowboxCore::Unchanged);
        QTest::newRow("encrypted") << int(Kind::Encrypted) << QString(fixtures::password) << true
                                   << int(StowboxCore::Unchanged);
        // The same kind of container as the row above, so only the password can make the
        // difference: the load must fail and leave the core with nothing open.
        QTest::newRow("wrong password") << int(Kind::Encrypted) << QStringLiteral("nope") << false
                                        << int(StowboxCore::Nothing);
        QTest::newRow("split") << int(Kind::Split) << QString() << true << int(StowboxCore::Unchanged);
        // A container of empty files is a container: it opens.
        QTest::newRow("only empty files") << int(Kind::EmptyFiles) << QString() << true
                                          << int(StowboxCore::Unchanged);
        QTest::newRow("read-only") << int(Kind::ReadOnly) << QString() << true << int(StowboxCore::Unchanged);
        QTest::newRow("vault") << int(Kind::Vault) << QString() << true << int(StowboxCore::Unchanged);
    }
    void openReportsOnceWithResultAndPath() {
        QFETCH(int, kind);
        QFETCH(QString, password);
        QFETCH(bool, result);
        QFETCH(int, state);
        // The row's tag names its directory, with blanks turned into dashes: "wrong password" is
        // built below "wrong-password". This keeps the two encrypted rows from sharing a
        // container.
        const QString where = _dir.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const fixtures::Container box = fixtures::makeContainer(where, Kind(kind));
        QVERIFY(!box.path.isEmpty());
        StowboxCore core;
        CoreSignals signals_(&core);
        if (!password.isEmpty()) core.setPassword(password, 256);
        core.loadStowbox(box.path);
        QVERIFY(signals_.waitFinished());
        // Keeps the event loop running a little after the first signal. Without this pause a
        // second, surplus signal would arrive after the count below and go unnoticed.
        QTest::qWait(50);
        QCOMPARE(signals_.finished.size(), 1);
        QCOMPARE(signals_.finished.first().signal, QStringLiteral("load"));
        QCOMPARE(signals_.finished.first().result, result);
        QCOMPARE(signals_.finished.first().path, QDir::toNativeSeparators(box.path));
        QCOMPARE(int(core.state()), state);
        // Name and directory are compared only for an opened container. The directory is expected
        // in canonical form, so a temporary path that runs through a link is compared by its real
        // location.
        if (result) {
            QCOMPARE(core.name(), box.name);
            QCOMPARE(core.dir(), QFileInfo(box.path).canonicalPath());
        }
    }

    void openOfMissingFileFailsAndResets() {
        StowboxCore core;
        CoreSignals signals_(&core);
        core.loadStowbox(_dir.path() + "/missing.sbx");
        QVERIFY(signals_.waitFinished());
        QCOMPARE(signals_.finished.first().result, false);
        // A failed load must not leave the name of the missing file behind, since the core builds
        // the path of a later save from its name and directory.
        QCOMPARE(core.state(), StowboxCore::Nothing);
        QVERIFY(core.name().isEmpty());
    }

    // "a.b.sbx" is the container "a.b": the save reports the same file.
    void nameWithDotsSavesTheSameFile() {
        // The name has a dot of its own. containerPath() appends "." and the extension to the
        // name, so "a.b" has to give "a.b.sbx"; a name cut at its first dot would report "a.sbx".
        const fixtures::Container box = fixtures::makeContainer(_dir.path() + "/dots", Kind::Plain, "a.b");
        QVERIFY(!box.path.isEmpty());
        StowboxCore core;
        CoreSignals signals_(&core);
        QVERIFY(open(core, signals_, box));
        QCOMPARE(core.name(), QStringLiteral("a.b"));
        // The cheapest change that makes the state Modified; without a change saveStowbox() would
        // return before queueing anything, and the wait for the second signal would fail.
        QVERIFY(core.createFold(QStringLiteral("fresh")));
        QCOMPARE(core.state(), StowboxCore::Modified);
        core.saveStowbox();
        QVERIFY(signals_.waitFinished(2));
        QCOMPARE(signals_.finished.last().signal, QStringLiteral("save"));
        QCOMPARE(signals_.finished.last().result, true);
        QCOMPARE(signals_.finished.last().path, QDir::toNativeSeparators(box.path));
        QCOMPARE(core.state(), StowboxCore::Unchanged);
        // After a successful save no change may stay pending, or it would be listed again beside
        // the next one.
        QVERIFY(core.updateNodes().isEmpty());
    }

    void saveQueuesNothingWhenUnchanged() {
        StowboxCore core;
        CoreSignals signals_(&core);
        core.saveStowbox();
        // A signal that must not come can only be waited out. saveStowbox() returns early unless
        // the state is NewList or Modified, and this core has loaded nothing.
        QTest::qWait(100);
        QVERIFY(signals_.finished.isEmpty());
    }

    void addThenCreateWritesTheContainerAndResets() {
        const QString source = _dir.path() + "/create-source";
        QVERIFY(fixtures::writeFile(source + "/one.txt", "one"));
        QVERIFY(fixtures::writeFile(source + "/sub/two.txt", "two"));
        StowboxCore core;
        CoreSignals signals_(&core);
        QVERIFY(core.addFiles({source}));
        QVERIFY(signals_.waitFinished());
        QCOMPARE(signals_.finished.last().signal, QStringLiteral("add"));
        QCOMPARE(core.state(), StowboxCore::NewList);
        // The new list takes its name from the added directory, and this name becomes the file
        // name expected below, "create-source.sbx".
        QCOMPARE(core.name(), QStringLiteral("create-source"));
        // Neither directory level exists yet. saveStowbox() tests the directory with isDir() when
        // it queues the create, so the create succeeds only if both levels have been made by then.
        // The directory must also be set before the save, which works out the path from it.
        core.setDir(_dir.path() + "/made/deeper");
        core.saveStowbox();
        QVERIFY(signals_.waitFinished(2));
        const QString expected = QDir::toNativeSeparators(_dir.path() + "/made/deeper/create-source.sbx");
        QCOMPARE(signals_.finished.last().signal, QStringLiteral("create"));
        QCOMPARE(signals_.finished.last().result, true);
        QCOMPARE(signals_.finished.last().path, expected);
        QVERIFY(QFileInfo::exists(expected));
        QCOMPARE(core.state(), StowboxCore::Nothing);
    }

    // A file at the new container's path is replaced only on the user's yes,
    // which one create takes; without it the create fails and the file stays.
    void createReplacesAFileOnlyWhenConfirmed_data() {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("not confirmed") << false;
    }
    void createReplacesAFileOnlyWhenConfirmed() {
        QFETCH(bool, confirmed);
        const QString where = _dir.path() + (confirmed ? "/replace-yes" : "/replace-no");
        const QString source = where + "/box";
        QVERIFY(fixtures::writeFile(source + "/one.txt", "one"));
        const QString target = where + "/out/box.sbx";
        QVERIFY(fixtures::writeFile(target, "the file that was there"));
        StowboxCore core;
        CoreSignals signals_(&core);
        QVERIFY(core.addFiles({source}));
        QVERIFY(signals_.waitFinished());
        core.setDir(where + "/out");
        // Must come before saveStowbox(), which hands the answer to the store and sets it back to
        // false, so that it cannot carry over to a later create.
        core.setReplaceExisting(confirmed);
        core.saveStowbox();
        QVERIFY(signals_.waitFinished(2));
        QCOMPARE(signals_.finished.last().signal, QStringLiteral("create"));
        QCOMPARE(signals_.finished.last().result, confirmed);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll() == "the file that was there", !confirmed);
        // Hidden files are listed too, so a partial or temporary file left beside the container
        // would show up, after the refused create as well as after the successful one.
        QCOMPARE(QDir(where + "/out").entryList(QDir::Files | QDir::Hidden), QStringList{"box.sbx"});
    }

    // The clean-up of a cancelled create takes the container it wrote, and
    // only while the name shows that file: one another window put there
    // since, or a link to the written one, stays.
    void aCancelledCreateRemovesOnlyTheFileItWrote_data() {
        QTest::addColumn<QString>("since");  // what happened to the name after the create
        QTest::newRow("nothing") << "";
        QTest::newRow("another file took the name") << "file";
        QTest::newRow("a link to it took the name") << "link";
    }
    void aCancelledCreateRemovesOnlyTheFileItWrote() {
        QFETCH(QString, since);
        const QString where = _dir.path() + "/cancelled-" + since;
        QVERIFY(fixtures::writeFile(where + "/box/one.txt", "one"));
        StowboxCore core;
        CoreSignals signals_(&core);
        QVERIFY(core.addFiles({where + "/box"}));
        QVERIFY(signals_.waitFinished());
        core.setDir(where + "/out");
        core.saveStowbox();
        QVERIFY(signals_.waitFinished(2));
        // The clean-up depends on this success: runCreate() records the device and inode of the
        // written file only then, and removeCreatedContainer() returns false without them.
        QVERIFY(signals_.finished.last().result);
        const QString target = where + "/out/box.sbx";
        if (!since.isEmpty()) {
            // A rename keeps device and inode, so the file the core remembers lives on as
            // "written.sbx" while its old name is free for something else.
            QVERIFY(QFile::rename(target, where + "/out/written.sbx"));
            if (since == "file") QVERIFY(fixtures::writeFile(target, "another window's container"));
            else QVERIFY(QFile::link(where + "/out/written.sbx", target));
        }
        QCOMPARE(core.removeCreatedContainer(target), since.isEmpty());
        // On Unix QDir lists a link whose target is gone only with QDir::System. With it, a
        // clean-up that deleted "written.sbx" through the link would still show the dangling
        // "box.sbx".
        QStringList left = QDir(where + "/out").entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                          QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, since.isEmpty() ? QStringList() : QStringList({"box.sbx", "written.sbx"}));
        // The name alone does not prove that the other file survived, so its content is compared
        // as well.
        if (since == "file") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("another window's container"));
        }
    }

    // The store would write into the current directory; the create fails instead.
    void createIntoAnUnmakeableDirectoryFails() {
        const QString source = _dir.path() + "/blocked-source";
        QVERIFY(fixtures::writeFile(source + "/one.txt", "one"));
        // A plain file stands where a directory would be needed, so "blocker/below" cannot be
        // made. runCreate() then skips pack() and reports false.
        QVERIFY(fixtures::writeFile(_dir.path() + "/blocker", "a file"));
        StowboxCore core;
        CoreSignals signals_(&core);
        QVERIFY(core.addFiles({source}));
        QVERIFY(signals_.waitFinished());
        core.setDir(_dir.path() + "/blocker/below");
        core.saveStowbox();
        QVERIFY(signals_.waitFinished(2));
        QCOMPARE(signals_.finished.last().result, false);
        // The relative name a store without a usable directory would have written to. The file
        // name follows the added directory, "blocked-source".
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + "/blocked-source.sbx"));
    }

    void wholeExtractionResetsOnSuccessAndKeepsTheContainerOnFailure() {
        // An encrypted container also shows whether the failed extraction keeps the encryption
        // state: isEncrypted() is asked after it.
        const fixtures::Container box = fixtures::makeContainer(_dir.path() + "/extract", Kind::Encrypted);
        QVERIFY(!box.path.isEmpty());
        StowboxCore core;
        CoreSignals signals_(&core);
        QVERIFY(open(core, signals_, box));

        // A destination below a file cannot be made: failed, still open.
        QVERIFY(fixtures::writeFile(_dir.path() + "/extract-blocker", "x"));
        const QString blocked = _dir.path() + "/extract-blocker/out";
        core.extractStowbox(blocked, 0);
        QVERIFY(signals_.waitFinished(2));
        QCOMPARE(signals_.finished.last().signal, QStringLiteral("extract"));
        QCOMPARE(signals_.finished.last().result, false);
        QCOMPARE(signals_.finished.last().path, QDir::toNativeSeparators(blocked));
        QCOMPARE(core.state(), StowboxCore::Unchanged);
        QVERIFY(core.isEncrypted());

        const QString out = _dir.path() + "/extract-out";
        // No password is set again here, so this succeeds only if the failed attempt left the core
        // with what it needs to decrypt.
        core.extractStowbox(out, 0);
        QVERIFY(signals_.waitFinished(3));
        QCOMPARE(signals_.finished.last().result, true);
        QCOMPARE(signals_.finished.last().path, QDir::toNativeSeparators(out));
        QCOMPARE(core.state(), StowboxCore::Nothing);
        QFile extracted(out + "/docs/a.txt");
        QFile original(box.source + "/docs/a.txt");
        QVERIFY(extracted.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        QCOMPARE(extracted.readAll(), original.readAll());
    }

    void diagnosticIsTrueOnlyForAWholeContainer() {
        const fixtures::Container box = fixtures::makeContainer(_dir.path() + "/diag", Kind::Split);
        QVERIFY(!box.path.isEmpty());
        // With a single part, the removal further down would delete the whole container instead of
        // leaving an incomplete one. The message prints the real count.
        QVERIFY2(box.parts.size() >= 2, qPrintable(QString::number(box.parts.size())));
        StowboxCore core;
        CoreSignals signals_(&core);
        QVERIFY(!core.diagnostic());  // nothing open
        QVERIFY(open(core, signals_, box));
        // The return value only says that the check was started; the verdict comes with the
        // signal. That is why the call still returns true below, after a part is gone, while the
        // signal's result is false.
        QVERIFY(core.diagnostic());
        QVERIFY(signals_.waitFinished(2));
        QCOMPARE(signals_.finished.last().signal, QStringLiteral("diagnostic"));
        QCOMPARE(signals_.finished.last().result, true);

        QVERIFY(QFile::remove(box.parts.last()));
        QVERIFY(core.diagnostic());
        QVERIFY(signals_.waitFinished(3));
        QCOMPARE(signals_.finished.last().result, false);
    }

    void rebuildIndexesNeedsSomethingLoaded() {
        StowboxCore core;
        CoreSignals signals_(&core);
        // With nothing loaded the call is refused by its return value, so there is no signal to
        // wait for.
        QVERIFY(!core.rebuildIndexes());
        const fixtures::Container box = fixtures::makeContainer(_dir.path() + "/rebuild", Kind::Plain);
        QVERIFY(open(core, signals_, box));
        QVERIFY(core.rebuildIndexes());
        QVERIFY(signals_.waitFinished(2));
        QCOMPARE(signals_.finished.last().signal, QStringLiteral("rebuild"));
        QCOMPARE(signals_.finished.last().result, true);
        QCOMPARE(core.state(), StowboxCore::Unchanged);
    }

    void moveRecordsTheStorePathsAndRefusesItsOwnInside() {
        const fixtures::Container box = fixtures::makeContainer(_dir.path() + "/move", Kind::Plain);
        StowboxCore core;
        CoreSignals signals_(&core);
        QVERIFY(open(core, signals_, box));
        orvik::Veltra* store = core.veltra();
        // The ids are taken before any move, with 0 as the root. They stay the same when a node
        // moves, so the checks at the end can still use them.
        const quint64 docs = core.findChild(0, "docs")->id;
        const quint64 inner = core.findChild(docs, "inner")->id;
        const quint64 a = core.findChild(docs, "a.txt")->id;

        // Rows as the search shows them: no parent path of their own.
        QStandardItem docsRow("docs"), innerRow("inner"), aRow("a.txt");
        // Qt::UserRole + 2 is the role that holds the node id, the same one selectedNodes() reads.
        // The rows belong to no model, so the paths must come from the store.
        docsRow.setData(docs, Qt::UserRole + 2);
        innerRow.setData(inner, Qt::UserRole + 2);
        innerRow.setData("/docs/inner", Qt::UserRole + 6);
        aRow.setData(a, Qt::UserRole + 2);

        // "inner" lies below "docs": this move would make a directory its own descendant and cut
        // both off from the root.
        QVERIFY(!core.move(&docsRow, &innerRow));  // into its own inside
        QVERIFY(!core.move(&docsRow, &docsRow));   // into itself
        // A refused move must leave no trace, neither a Modified state nor a pending record.
        QCOMPARE(core.state(), StowboxCore::Unchanged);
        QVERIFY(core.updateNodes().isEmpty());

        QVERIFY(core.move(&aRow, &innerRow));
        QCOMPARE(core.state(), StowboxCore::Modified);
        // A null target means the root, recorded as "/". "a.txt" already lies in "inner" and
        // travels with it without a record of its own, so two moves give two records.
        QVERIFY(core.move(&innerRow, nullptr));
        const QList<UpdateNode> changes = core.updateNodes();
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes[0].type, UpdateNode::Moved);
        // The recorded paths are those of the holding directory, without the item's own name:
        // "a.txt" goes from "/docs" to "/docs/inner".
        QCOMPARE(changes[0].sourcePath, QStringLiteral("/docs"));
        QCOMPARE(changes[0].targetPath, QStringLiteral("/docs/inner"));
        QCOMPARE(changes[1].sourcePath, QStringLiteral("/docs"));
        QCOMPARE(changes[1].targetPath, QStringLiteral("/"));
        // The first value of a stored node is its parent's id, so this checks the tree itself and
        // not just the list of changes: "inner" is under the root and "a.txt" still under "inner".
        QCOMPARE(store->node(inner).first, quint64(0));
        QCOMPARE(store->node(a).first, inner);
    }
};

QTEST_MAIN(StowboxCoreTasksTest)
#include "StowboxCoreTasks_test.moc"
