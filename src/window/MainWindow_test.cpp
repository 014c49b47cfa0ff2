// The main window over a real core and real containers: which drops it takes and what
// they open or add, the open road for plain, encrypted, vault and split containers,
// the failure boxes of a load (older format, a refusal far back in the log, a failure
// before the first show), the titles, the file-list commands' questions and lists,
// names holding markup shown as written without any file read for them, and two
// roads end to end.
#include <QDeadlineTimer>
#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/BoxScript.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"
#include "testsupport/FileManagerRecorder.h"
#include "testsupport/WindowFixture.h"
#include "testsupport/OpenWatcher.h"
#include "window/Actions.h"
#include "window/LogModel.h"
#include "window/LogViewerDialog.h"
#include "window/MainWindow.h"
#include "window/ProgressBarDialog.h"

#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using fixtures::Kind;

namespace {

// Wraps a result map for invokeMethod on the window's result handlers. Q_ARG can't be used here,
// because the comma in the type would split the macro's arguments. The type name is spelled
// without a space, as Qt's normalised signatures are, or the slot would not be found. The argument
// keeps only a pointer to the map, so the caller's map has to live until the call is over.
QArgument<QMap<QString, bool>> resultArgument(const QMap<QString, bool>& result)
{
    return QArgument<QMap<QString, bool>>("QMap<QString,bool>", result);
}

QList<QUrl> urls(const QStringList& paths)
{
    QList<QUrl> list;
    for (const QString& path : paths)
        list.append(QUrl::fromLocalFile(path));
    return list;
}

// What the system's drag and drop does: no drop on a window that takes none, and a
// drop only after an accepted enter.
bool dropOn(MainWindow& window, const QStringList& paths)
{
    if (!window.acceptDrops())
        return false;
    QMimeData data;
    data.setUrls(urls(paths));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared by hand before sending, so that an accepted event read back afterwards can only be
    // the window's own answer. The drop below is treated the same way.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QCoreApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

// Reads the names of the top rows from the core's files model at the moment of the call, in row
// order. It does not look at the search model, so during a search it still gives the tree's own
// rows and not the hits.
QStringList topNames()
{
    QStringList names;
    FilesModel* model = stowCore->filesModel().data();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().toString());
    return names;
}

} // namespace

// One object of this class runs all the tests, and Qt Test calls the private slots in the order
// declared, each _data slot feeding the test of the same name. The base supplies _core, _window,
// _actions and _dir. Containers from box() are shared between tests, so a test that saves one
// leaves its change for those after it. Tests that depend on the exact content on disk make a
// container of their own with fixtures::makeContainer.
class MainWindowTest : public WindowFixture
{
    Q_OBJECT
private slots:
    void containerPathPicksTheContainer_data();
    void containerPathPicksTheContainer();
    void dropsAreTakenOrRefused_data();
    void dropsAreTakenOrRefused();
    void noDropWhileATaskRuns();
    void aForcedCancelResetsAndPutsTheWindowAway();

    void openingPlainVaultAndSplitContainers_data();
    void openingPlainVaultAndSplitContainers();
    void aWrongPasswordOffersToEnterItAgain();
    void openingOverANewListAsksFirst();
    void anOlderFormatIsNamed();
    void aRefusalFarBackInTheLogIsAReadError();
    void aFailureBeforeTheFirstShowWaitsForIt();

    void newAsksByState();
    void addFilesWithAPartOpensItsContainer();
    void twentyFailedPathsShowFifteen();
    void addingToASplitContainerAsksFirst();
    void theSaveQuestionFollowsTheChanges();
    void markupNamesAreShownAsWritten();
    void deletingSearchHits();
    void aCancelledDelete();
    void showLogTwiceLeavesOneWindow();

    void endToEndAddAFolderSaveAndReopen();
    void endToEndDropAFolderOnAnEmptyWindow();
    void aSaveOverAContainerAnotherStoreSavedIsRefusedAndKeepsTheChanges();
    void aRefusedChangeOfASplitContainerIsNeverShownAsMade_data();
    void aRefusedChangeOfASplitContainerIsNeverShownAsMade();

    void closingAsksOnlyWhenChangesWouldBeLost_data();
    void closingAsksOnlyWhenChangesWouldBeLost();
    void theOpenPromptRefusesWhiteSpaceAloud();
    // Last: the quit leaves the application quitting for whatever would run after it.
    void aQuitOfTheSystemClosesWithoutAsking();

private:
    // True when a load has finished, whatever its result. The parameter's trailing underscore
    // keeps it apart from Qt's signals macro.
    bool waitLoad(CoreSignals& signals_);
    fixtures::Container box(Kind kind);

    // Containers already made, keyed by the number of their kind. It holds the descriptions only;
    // the files lie under _dir.
    QMap<int, fixtures::Container> _boxes;
};

// Makes the container of a kind on first request, in a directory named by its number (k0 for kind
// 0), and gives the same one to later callers. What comes back is a copy of the description, but
// the files are shared. A failed making is remembered too, which is why some tests check the path
// for being empty.
fixtures::Container MainWindowTest::box(Kind kind)
{
    if (!_boxes.contains(int(kind)))
        _boxes[int(kind)] = fixtures::makeContainer(_dir.filePath(QStringLiteral("k%1").arg(int(kind))), kind);
    return _boxes[int(kind)];
}

// Spins the event loop until the recorder holds a "load", for at most 60 seconds. The count is not
// reset here, so a test that opens a second time with the same recorder must clear it first, or
// the earlier load ends the wait at once. A true answer says that the load finished, not that it
// succeeded: callers check the result or the core's state.
bool MainWindowTest::waitLoad(CoreSignals& signals_)
{
    // Waits for the open itself: an earlier task's signal still in the
    // recorder must not let the test run on before the open has finished.
    QDeadlineTimer deadline(60000);
    while (signals_.count(QStringLiteral("load")) == 0 && !deadline.hasExpired())
        QTest::qWait(5);
    // The count decides and not the deadline: a load that arrives in the very last wait still
    // counts as finished.
    if (signals_.count(QStringLiteral("load")) == 0)
        return false;
    QTest::qWait(20);  // the window's own handler runs after the core's
    return true;
}

// Each row gives the paths and the container expected from them; an empty string means none. A
// part stands for its container by its name alone: /data/box_12.sbp loses _12.sbp and gains .sbx,
// which gives /data/box.sbx. None of these files needs to exist.
void MainWindowTest::containerPathPicksTheContainer_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("container");
    QTest::newRow("container among files") << QStringList{"/d/a.txt", "/d/box.sbx", "/d/b.txt"} << "/d/box.sbx";
    QTest::newRow("container wins over a part before it") << QStringList{"/d/a_1.sbp", "/d/box.sbx"} << "/d/box.sbx";
    QTest::newRow("the first container wins") << QStringList{"/d/one.sbx", "/d/two.sbx"} << "/d/one.sbx";
    // The opposite order to containers: among containers the first wins, among parts the last, so
    // /e/b_2.sbp decides here.
    QTest::newRow("the last part wins") << QStringList{"/d/a_1.sbp", "/e/b_2.sbp"} << "/e/b.sbx";
    QTest::newRow("part number of several digits") << QStringList{"/data/box_12.sbp"} << "/data/box.sbx";
    // The suffixes are compared with case, so neither name counts and the answer is empty.
    QTest::newRow("capitals are other files") << QStringList{"/d/box_1.SBP", "/d/c.SBX"} << QString();
    // Only the end of the file name may be rewritten. A replacement anywhere in the path would
    // also hit the x_1.sbp in the directory's name.
    QTest::newRow("a part-like directory on the way stays") << QStringList{"/d/x_1.sbp.d/box_3.sbp"}
                                                            << "/d/x_1.sbp.d/box.sbx";
    QTest::newRow("no container") << QStringList{"/d/a.txt", "/d/folder"} << QString();
}

void MainWindowTest::containerPathPicksTheContainer()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, container);
    QCOMPARE(MainWindow::containerPath(urls(paths)), container);
    // The same rows also check the way back from URLs: each path must return unchanged and in
    // order, whether or not it is a container.
    QCOMPARE(MainWindow::localPaths(urls(paths)), paths);
}

void MainWindowTest::dropsAreTakenOrRefused_data()
{
    QTest::addColumn<int>("opened");  // -1 nothing
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("taken");
    QTest::newRow("nothing loaded") << -1 << false << true;
    QTest::newRow("opened container") << int(Kind::Plain) << false << true;
    // The same plain container takes drops in the row above, so a refusal here can only come from
    // the search.
    QTest::newRow("search open") << int(Kind::Plain) << true << false;
    QTest::newRow("read-only") << int(Kind::ReadOnly) << false << false;
    QTest::newRow("vault") << int(Kind::Vault) << false << false;
}

// Brings the window into the row's state, drops one file and compares the answer. A drop that is
// taken must also run the right task: "append" into an opened container, "add" when nothing is
// loaded.
void MainWindowTest::dropsAreTakenOrRefused()
{
    QFETCH(int, opened);
    QFETCH(bool, search);
    QFETCH(bool, taken);
    CoreSignals signals_(_core);
    if (opened >= 0) {
        _window->open(box(Kind(opened)).path);
        QVERIFY(waitLoad(signals_));
        QCOMPARE(_core->state(), StowboxCore::Unchanged);
    }
    // Set straight on the core, without typing a search, since the open search line alone must
    // already stop drops.
    if (search)
        _core->setSearchStatus(StowboxCore::SearchStatus::LineOpen);
    const QString file = _dir.filePath(QStringLiteral("dropped.txt"));
    QVERIFY(fixtures::writeFile(file, "dropped"));
    // The load is still in the recorder. Without this, the first finished signal below would be
    // "load" and not the task of the drop.
    signals_.clear();
    QCOMPARE(dropOn(*_window, {file}), taken);
    if (taken) {
        QVERIFY(signals_.waitFinished());
        QCOMPARE(signals_.finished.first().signal, QString::fromLatin1(opened >= 0 ? "append" : "add"));
        // The window's handler, which puts the progress window away, runs after the core's signal,
        // so the check waits a moment for it.
        QTest::qWait(20);
        QVERIFY(!_window->progressBarDialog());
    }
}

// Starts adding a directory and, while the progress window is up, drops a container on the main
// window. The drop must be refused, and the running task must end as if nothing had happened.
void MainWindowTest::noDropWhileATaskRuns()
{
    const QStringList many = fixtures::makeManyFiles(_dir.filePath(QStringLiteral("many")), 300, 2000);
    QVERIFY(!many.isEmpty());
    CoreSignals signals_(_core);
    _window->addPaths({_dir.filePath(QStringLiteral("many"))});
    QVERIFY(_window->progressBarDialog());
    // The drop is refused while the window exists, whatever the modality lets through.
    QVERIFY(!dropOn(*_window, {box(Kind::Plain).path}));
    QVERIFY(signals_.waitFinished());
    QTest::qWait(20);
    // One finished task and a new list: the refused drop queued no load, neither beside the add
    // nor after it.
    QCOMPARE(signals_.finished.size(), 1);
    QCOMPARE(_core->state(), StowboxCore::NewList);
}

// Cancels the first add of a new list and says Yes to the question. The partly built list is
// dropped, so the core ends with nothing loaded and an empty tree, and the progress window is
// really deleted.
void MainWindowTest::aForcedCancelResetsAndPutsTheWindowAway()
{
    const QString many = _dir.filePath(QStringLiteral("cancel-many"));
    QVERIFY(!fixtures::makeManyFiles(many, 6000, 3000).isEmpty());
    _window->addPaths({many});
    // A QPointer turns null when the dialog is destroyed. That lets the wait below see the
    // deletion itself and not just a hidden window, without touching a dangling pointer.
    QPointer<ProgressBarDialog> progress = _window->progressBarDialog();
    QVERIFY(progress);
    QVERIFY(progress->isCancelable());  // the first paths of a new list
    // The answer has to be ready before the click, because the click brings up the question.
    BoxScript script({BoxScript::button(QStringLiteral("Yes"))});
    progress->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    // The reset's state change puts the window away from inside its own cancel signal:
    // hidden at once, deleted from the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(!progress, 30000);
    BOXES_DONE(script);
    QCOMPARE(_core->state(), StowboxCore::Nothing);
    QVERIFY(!_window->progressBarDialog());
    QVERIFY(topNames().isEmpty());
}

void MainWindowTest::openingPlainVaultAndSplitContainers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << int(Kind::Plain) << QStringLiteral("Stowbox");
    QTest::newRow("read-only") << int(Kind::ReadOnly) << QStringLiteral("Stowbox [read-only]");
    QTest::newRow("vault") << int(Kind::Vault) << QStringLiteral("Stowbox [read-only] [vault]");
    QTest::newRow("split") << int(Kind::Split) << QStringLiteral("Stowbox");
}

// Opens each kind through openFile and follows the load to its end: a cancelable, window-modal
// progress window, then the loaded state, the title with its marks and a filled tree.
void MainWindowTest::openingPlainVaultAndSplitContainers()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    const fixtures::Container container = box(Kind(kind));
    QVERIFY(!container.path.isEmpty());
    CoreSignals signals_(_core);
    // A part stands for its container.
    const QString given = container.parts.isEmpty() ? container.path : container.parts.last();
    _window->openFile(QUrl::fromLocalFile(given));
    ProgressBarDialog* progress = _window->progressBarDialog();
    QVERIFY(progress);
    QVERIFY(progress->isCancelable());
    QCOMPARE(progress->windowModality(), Qt::WindowModal);
    QVERIFY(waitLoad(signals_));
    // waitLoad also returns true for a failed load, so the result is checked on its own.
    QVERIFY(signals_.finished.first().result);
    QVERIFY(!_window->progressBarDialog());
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
    QCOMPARE(_window->windowTitle(), title);
    QVERIFY(!topNames().isEmpty());
    _core->reset();
    // The marks belong to the loaded container: after the reset the title of a read-only one or a
    // vault is bare again.
    QCOMPARE(_window->windowTitle(), QStringLiteral("Stowbox"));
}

// Follows one open through a failure and its repair. The prompt gets "wrong", the load fails, and
// the box offers to ask again; that button calls open with the same path from the event loop, and
// the second prompt gets the right password. No closing question comes in between, because the
// failed load leaves nothing loaded.
void MainWindowTest::aWrongPasswordOffersToEnterItAgain()
{
    const fixtures::Container container = box(Kind::Encrypted);
    CoreSignals signals_(_core);
    BoxScript script({BoxScript::input(QStringLiteral("wrong")), BoxScript::button(QStringLiteral("Enter password again")),
                      BoxScript::input(QString::fromLatin1(fixtures::password))});
    _window->open(container.path);
    // Two loads have to finish, the failed one and the one behind the retry. The script stays
    // alive meanwhile, since the later boxes come up inside this wait.
    QVERIFY(signals_.waitFinished(2, 60000));
    QTest::qWait(50);
    BOXES_DONE(script);
    QCOMPARE(script.seen()[0].title, QStringLiteral("Password"));
    QCOMPARE(script.seen()[0].text, QStringLiteral("Enter password:"));
    const SeenBox& failure = script.seen()[1];
    QCOMPARE(failure.text, QStringLiteral("Read stowbox error"));
    QCOMPARE(failure.icon, QMessageBox::Critical);
    QStringList buttons = failure.buttons;
    // Sorted, so that the check fixes which buttons there are and not their order on screen. "Show
    // more..." is the box's Help button, which opens the log.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Enter password again", "Ok", "Show more..."}));
    QVERIFY(failure.informative.contains(QStringLiteral("Possible reasons: a wrong password")));
    QCOMPARE(_core->state(), StowboxCore::Unchanged);

    // Cancelling the password leaves nothing loaded.
    BoxScript cancel({BoxScript::standard(QMessageBox::Yes), BoxScript::reject()});
    // The container is open by now, so open first asks whether to close it. Yes resets the core,
    // and the rejected prompt then returns before any load is started. That is why the state is
    // Nothing and not the container that was open before.
    _window->open(container.path);
    BOXES_DONE(cancel);
    QCOMPARE(_core->state(), StowboxCore::Nothing);
    QVERIFY(!_window->progressBarDialog());
}

// Cancel at the question makes open return before its reset, so the new list survives. The state
// NewList picks the wording about resetting changes; an opened container gets the one about
// closing.
void MainWindowTest::openingOverANewListAsksFirst()
{
    CoreSignals signals_(_core);
    _core->addFiles({box(Kind::Plain).source});
    QVERIFY(signals_.waitFinished());
    QCOMPARE(_core->state(), StowboxCore::NewList);
    BoxScript script({BoxScript::standard(QMessageBox::Cancel)});
    _window->open(box(Kind::Plain).path);
    BOXES_DONE(script);
    QCOMPARE(script.last().title, QStringLiteral("New"));
    QCOMPARE(script.last().text, QStringLiteral("Are you sure you want to reset all changes and open fixture.sbx?"));
    QVERIFY(script.last().buttons.contains(QStringLiteral("Yes")));
    QVERIFY(script.last().buttons.contains(QStringLiteral("Cancel")));
    QCOMPARE(_core->state(), StowboxCore::NewList);
}

// The load logs why it refused the container. The window finds that record among the last ten by
// the words "has format" and "requires", and names the older format in place of the general read
// error.
void MainWindowTest::anOlderFormatIsNamed()
{
    const QString old = fixtures::makeOlderFormat(_dir.path());
    QVERIFY(!old.isEmpty());
    CoreSignals signals_(_core);
    BoxScript script({BoxScript::standard(QMessageBox::Ok)});
    _window->open(old);
    QVERIFY(signals_.waitFinished());
    // The box comes from the window's handler, which may run after the signal the test waited for,
    // so this retries until the answer has been used.
    QTRY_COMPARE(script.answersLeft(), 0);
    BOXES_DONE(script);
    QCOMPARE(script.last().text, QStringLiteral("This stowbox was created by an older application version"));
    QVERIFY(script.last().informative.contains(QStringLiteral("not supported")));
    QCOMPARE(_core->state(), StowboxCore::Nothing);
}

// The refusal counts only while it is among the last ten records. The same failed load is reported
// a second time after newer records have come in, and then has to read as a general error.
void MainWindowTest::aRefusalFarBackInTheLogIsAReadError()
{
    const QString old = fixtures::makeOlderFormat(_dir.path(), QStringLiteral("old-far"));
    CoreSignals signals_(_core);
    BoxScript first({BoxScript::standard(QMessageBox::Ok)});
    _window->open(old);
    QVERIFY(signals_.waitFinished());
    QTRY_COMPARE(first.answersLeft(), 0);
    BOXES_DONE(first);
    // Pushes the refusal out of reach. If it was at best row n - 1 of n rows, there are now n +
    // 11, and the window's search begins at row n + 1.
    for (int i = 0; i < 11; ++i)
        _core->logModel()->addRecord(orvik::Log::flag_t(1), QStringLiteral("later %1").arg(i));
    BoxScript script({BoxScript::button(QStringLiteral("Show more..."))});
    // Calls the handler by name, without a load. A real load would log the refusal anew and bring
    // it back among the last ten.
    QVERIFY(QMetaObject::invokeMethod(_window, "onLoadStowboxFinished", Q_ARG(bool, false), Q_ARG(QString, old)));
    BOXES_DONE(script);
    QCOMPARE(script.last().text, QStringLiteral("Read stowbox error"));
    // The retry button is added only for an encrypted container, and this one isn't.
    QVERIFY(!script.last().buttons.contains(QStringLiteral("Enter password again")));
    // Show more... opens the log window from the event loop.
    QTRY_VERIFY(_window->logViewerDialog());
    _window->logViewerDialog()->close();
}

// A failure while the window has never been shown must not put up a box over nothing. It is kept
// and comes up with the first show.
void MainWindowTest::aFailureBeforeTheFirstShowWaitsForIt()
{
    // The test needs a window that has never been shown, so it replaces the fixture's own and
    // leaves the new one in the same member.
    delete _window;
    _window = new MainWindow;
    CoreSignals signals_(_core);
    for (int i = 0; i < 11; ++i)  // no older refusal among the last ten records
        _core->logModel()->addRecord(orvik::Log::flag_t(1), QStringLiteral("earlier %1").arg(i));
    // Empty on purpose: any box counts as unexpected. That covers a password prompt too, so the
    // missing file must not be taken for an encrypted one.
    BoxScript script;
    _window->open(_dir.filePath(QStringLiteral("missing.sbx")));
    QVERIFY(signals_.waitFinished());
    QTest::qWait(100);
    BOXES_DONE(script);  // nothing shown while the window is hidden
    script.then(BoxScript::standard(QMessageBox::Ok));
    _window->show();
    BOXES_DONE(script);
    QCOMPARE(script.last().text, QStringLiteral("Read stowbox error"));
    QVERIFY(script.last().informative.contains(QStringLiteral("missing.sbx")));
}

void MainWindowTest::newAsksByState()
{
    BoxScript none;
    // QVERIFY leaves only the lambda when it fails. The failure is recorded, but the test itself
    // goes on.
    auto askNew = [this] { QVERIFY(QMetaObject::invokeMethod(_window, "onNewActionTriggered")); };
    askNew();  // state 1: nothing at all
    BOXES_DONE(none);

    CoreSignals signals_(_core);
    _core->addFiles({box(Kind::Plain).source});
    QVERIFY(signals_.waitFinished());
    QTRY_COMPARE(_core->state(), StowboxCore::NewList);
    BoxScript cancel({BoxScript::standard(QMessageBox::Cancel)});
    askNew();
    BOXES_DONE(cancel);
    QCOMPARE(cancel.last().title, QStringLiteral("Crete new stowbox?"));
    QCOMPARE(cancel.last().text, QStringLiteral("Are you sure you want to reset all changes and create a new stowbox?"));
    QCOMPARE(_core->state(), StowboxCore::NewList);
    BoxScript yes({BoxScript::standard(QMessageBox::Yes)});
    askNew();
    BOXES_DONE(yes);
    QCOMPARE(_core->state(), StowboxCore::Nothing);

    _window->open(box(Kind::Plain).path);
    QVERIFY(waitLoad(signals_));
    QTRY_COMPARE(_core->state(), StowboxCore::Unchanged);
    BoxScript opened({BoxScript::standard(QMessageBox::Cancel)});
    askNew();
    BOXES_DONE(opened);
    // An opened container without changes has nothing to lose, so the question speaks of closing
    // it and not of resetting changes.
    QCOMPARE(opened.last().text, QStringLiteral("Are you sure you want to close the stowbox and create a new stowbox?"));
}

// Picks an ordinary file and a part of a split container in one go. The part wins: its container
// is opened and the other file is not added, so the first finished task is a load.
void MainWindowTest::addFilesWithAPartOpensItsContainer()
{
    const fixtures::Container split = box(Kind::Split);
    QVERIFY(split.parts.size() >= 2);
    CoreSignals signals_(_core);
    const QString other = split.dir + QStringLiteral("/other.txt");
    QVERIFY(fixtures::writeFile(other, "other"));
    BoxScript script({BoxScript::files({other, split.parts.first()})});
    _actions->addFilesAction()->trigger();
    BOXES_DONE(script);
    QCOMPARE(script.last().title, QStringLiteral("Open files"));
    QVERIFY(waitLoad(signals_));
    QCOMPARE(signals_.finished.first().signal, QStringLiteral("load"));
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
    QCOMPARE(_core->name(), split.name);
}

// Hands the handlers a made-up result of 20 failures and one success. The box must name the first
// 15 failures, close the list with dots and leave the success out.
void MainWindowTest::twentyFailedPathsShowFifteen()
{
    QMap<QString, bool> result;
    // The numbers are padded to two digits because QMap sorts its keys as text: unpadded, p10
    // would come before p2. Sorted this way, the 15 names shown are p00 to p14, and p15 is the
    // first one cut.
    for (int i = 0; i < 20; ++i)
        result.insert(QStringLiteral("/gone/p%1").arg(i, 2, 10, QLatin1Char('0')), false);
    result.insert(QStringLiteral("/fine"), true);
    BoxScript script({BoxScript::standard(QMessageBox::Ok)});
    QVERIFY(QMetaObject::invokeMethod(_window, "onAddFilesFinished", resultArgument(result)));
    BOXES_DONE(script);
    const SeenBox& seen = script.last();
    QCOMPARE(seen.title, QStringLiteral("Failed to add..."));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, (QStringList{"Ok", "Show more..."}));
    QVERIFY(seen.text.startsWith(QStringLiteral("Failed to add the following paths:<br><div style=\"margin-left:10px;\"><cite>")));
    QVERIFY(seen.text.contains(QStringLiteral("/gone/p14<br>...</cite></div>")));
    QVERIFY(!seen.text.contains(QStringLiteral("p15")));
    QVERIFY(!seen.text.contains(QStringLiteral("/fine")));

    BoxScript append({BoxScript::standard(QMessageBox::Ok)});
    QVERIFY(QMetaObject::invokeMethod(_window, "onAppendFilesFinished", resultArgument(result)));
    BOXES_DONE(append);
    // The append box has no way to the log, unlike the one for a new list above.
    QCOMPARE(append.last().buttons, QStringList{"Ok"});
    QVERIFY(append.last().text.startsWith(QStringLiteral("Failed to add the following items:")));
}

// With a split container open, adding asks first, and Cancel must start no task at all. The second
// half does the same with a plain container, where no question comes and the progress window can't
// be cancelled.
void MainWindowTest::addingToASplitContainerAsksFirst()
{
    CoreSignals signals_(_core);
    _window->open(box(Kind::Split).path);
    QVERIFY(waitLoad(signals_));
    signals_.clear();
    const QString file = _dir.filePath(QStringLiteral("to-split.txt"));
    QVERIFY(fixtures::writeFile(file, "x"));
    BoxScript script({BoxScript::standard(QMessageBox::Cancel)});
    _window->addPaths({file});
    BOXES_DONE(script);
    QCOMPARE(script.last().title, QStringLiteral("Adding files"));
    QVERIFY(script.last().text.contains(QStringLiteral("divided into parts")));
    // Gives a task that was queued by mistake the time to show up before the recorder is found
    // empty.
    QTest::qWait(50);
    QVERIFY(signals_.finished.isEmpty());
    QVERIFY(!_window->progressBarDialog());

    // Adding to an opened container shows a window without Cancel.
    _core->reset();
    // The core was reset just before, so this open has nothing to ask about and needs no script.
    _window->open(box(Kind::Plain).path);
    QVERIFY(waitLoad(signals_));
    signals_.clear();
    _window->addPaths({file});
    QVERIFY(_window->progressBarDialog());
    QVERIFY(!_window->progressBarDialog()->isCancelable());
    QVERIFY(signals_.waitFinished());
}

// The wording depends on the kind of change. A new directory gives the question about writing
// changes, added files alone give the one about appending. Both halves use the shared plain
// container, and the second really saves, so later tests find appended.txt in it.
void MainWindowTest::theSaveQuestionFollowsTheChanges()
{
    CoreSignals signals_(_core);
    _window->open(box(Kind::Plain).path);
    QVERIFY(waitLoad(signals_));
    int detailsShown = 0;
    // Stands in for the real viewer and counts its calls. It must be handed the question box
    // itself as parent, so that the details open over the question and not over the main window.
    MainWindow::changesViewer = [&detailsShown](QWidget* parent) {
        QVERIFY(qobject_cast<QMessageBox*>(parent));
        ++detailsShown;
    };
    // A new directory is a change of its own kind.
    QVERIFY(_core->createFold(QStringLiteral("fresh")));
    BoxScript script({BoxScript::button(QStringLiteral("More details...")), BoxScript::button(QStringLiteral("More details...")),
                      BoxScript::button(QStringLiteral("No"))});
    // The directory was made directly on the core. A disabled action ignores trigger, so the test
    // doesn't depend on the action having been enabled by then.
    _actions->saveAction()->setEnabled(true);
    _actions->saveAction()->trigger();
    BOXES_DONE(script);
    QCOMPARE(detailsShown, 2);
    QCOMPARE(script.seen().size(), 3);  // the same question each time: it stayed open
    QCOMPARE(script.last().title, QStringLiteral("Save stowbox..."));
    QCOMPARE(script.last().text, QStringLiteral("The changes made will be written to fixture.sbx.<br>Continue?"));
    QCOMPARE(script.last().buttons, (QStringList{"Yes", "No", "More details..."}));
    QCOMPARE(_core->state(), StowboxCore::Modified);

    // Added items alone: the append question; Yes saves.
    _core->reset();
    signals_.clear();
    _window->open(box(Kind::Plain).path);
    QVERIFY(waitLoad(signals_));
    const QString file = _dir.filePath(QStringLiteral("appended.txt"));
    QVERIFY(fixtures::writeFile(file, "appended"));
    signals_.clear();
    _window->addPaths({file});
    QVERIFY(signals_.waitFinished());
    QTest::qWait(20);
    QCOMPARE(_core->state(), StowboxCore::Modified);
    FileManagerRecorder manager;
    BoxScript yes({BoxScript::button(QStringLiteral("Yes"))});
    signals_.clear();
    _actions->saveAction()->trigger();
    BOXES_DONE(yes);
    QCOMPARE(yes.last().text, QStringLiteral("New files will be append to fixture.sbx.<br>Continue?"));
    QVERIFY(_window->progressBarDialog());
    QVERIFY(signals_.waitFinished());
    QTest::qWait(20);
    QVERIFY(signals_.finished.first().result);
    // After a good save the window opens the container's directory, once. The recorder catches the
    // request.
    QCOMPARE(manager.opened, QStringList{box(Kind::Plain).dir});
    // The hook is static and refers to the local counter, so it must not stay set after this
    // function.
    MainWindow::changesViewer = nullptr;
}

// One of the names holds an image tag that points at a watched file. If some box or label took
// such a name for markup, drawing it would read that file. The test leads the name through the
// tree, the delete question, a failure box and the progress window, and checks at the end that the
// file was never opened.
void MainWindowTest::markupNamesAreShownAsWritten()
{
    const fixtures::Container markup = box(Kind::Markup);
    QVERIFY(!markup.path.isEmpty());
    // Set up before the container is opened, so that it covers every place where the name appears.
    OpenWatcher watcher(markup.watched);
    QVERIFY(watcher.valid());
    CoreSignals signals_(_core);
    _window->open(markup.path);
    QVERIFY(waitLoad(signals_));
    QVERIFY(topNames().contains(fixtures::markupImageName(markup.watched)));

    // The delete list: select every top row, look at the list, cancel.
    TreeView* tree = _window->fileManager()->treeView();
    tree->selectAll();
    BoxScript script({BoxScript::standard(QMessageBox::Cancel)});
    _actions->deleteAction()->trigger();
    BOXES_DONE(script);
    QCOMPARE(script.last().title, QStringLiteral("Delete..."));
    QVERIFY(script.last().text.contains(fixtures::markupImageName(markup.watched).toHtmlEscaped()));
    QVERIFY(script.last().text.contains(QStringLiteral("&lt;b&gt;bold.txt")));
    QCOMPARE(_core->state(), StowboxCore::Unchanged);

    // A failure box and the progress window with such a name.
    QMap<QString, bool> result{{markup.source + QLatin1Char('/') + fixtures::markupImageName(markup.watched), false}};
    BoxScript failure({BoxScript::standard(QMessageBox::Ok)});
    QVERIFY(QMetaObject::invokeMethod(_window, "onAddFilesFinished", resultArgument(result)));
    BOXES_DONE(failure);
    QVERIFY(failure.last().text.contains(QStringLiteral("a&lt;img src=")));
    ProgressBarDialog progress;
    progress.setCurrentFile(fixtures::markupImageName(markup.watched));
    progress.show();
    // The label takes plain text, so the name goes in unescaped. The boxes show rich text and need
    // it escaped.
    QCOMPARE(progress.fileLabel()->textFormat(), Qt::PlainText);
    // Lets the shown window paint, since an image would be fetched only when the text is laid out
    // or drawn.
    QTest::qWait(50);
    QVERIFY(!watcher.touched());
}

// Deletes every hit of a search and checks the store itself and not just the view, because the
// hits' model no longer tells anything once the state change has ended the search.
void MainWindowTest::deletingSearchHits()
{
    CoreSignals signals_(_core);
    _window->open(box(Kind::Plain).path);
    QVERIFY(waitLoad(signals_));
    _core->search(QStringLiteral("txt"));
    QCOMPARE(_core->searchStatus(), StowboxCore::SearchStatus::Shown);
    SearchFilesModel* hits = _core->searchFilesModel().data();
    const int shown = hits->rowCount();
    QVERIFY(shown > 0);
    QList<quint64> ids;
    // Collects the store's node ids while the hits still exist; they are needed after the
    // deletion, when the rows are gone.
    for (int row = 0; row < shown; ++row)
        ids.append(hits->item(row, 0)->data(Qt::UserRole + 2).toULongLong());

    _window->fileManager()->treeView()->selectAll();
    signals_.clear();
    BoxScript script({BoxScript::standard(QMessageBox::Yes)});
    _actions->deleteAction()->trigger();
    BOXES_DONE(script);
    QCOMPARE(script.last().title, QStringLiteral("Delete..."));
    QVERIFY(script.last().text.contains(QStringLiteral("a.txt")));
    QVERIFY(_window->progressBarDialog());
    QVERIFY(_window->progressBarDialog()->isCancelable());
    QVERIFY(signals_.waitFinished());
    QTest::qWait(20);
    // The script had one answer and it is used up, so a failure box after the deletion would count
    // as unexpected.
    BOXES_DONE(script);  // every hit removed: no failure box
    QVERIFY(!_window->progressBarDialog());
    QCOMPARE(_core->state(), StowboxCore::Modified);
    // The state change ends the search; the hits are gone from the store.
    for (const quint64 id : ids)
        QVERIFY(_core->veltra()->node(id).second == nullptr);
    QVERIFY(!topNames().contains(QStringLiteral("empty.txt")));
}

// Cancels at two points. At the question nothing may change. During the work, a direct connection
// interrupts the core from inside its own progress signal, so the stop arrives before the next
// item; a queued one could come after more items had gone.
void MainWindowTest::aCancelledDelete()
{
    CoreSignals signals_(_core);
    _window->open(box(Kind::Plain).path);
    QVERIFY(waitLoad(signals_));
    TreeView* tree = _window->fileManager()->treeView();

    // Cancel at the question: nothing is queued.
    tree->selectAll();
    const QStringList before = topNames();
    signals_.clear();
    BoxScript no({BoxScript::standard(QMessageBox::Cancel)});
    _actions->deleteAction()->trigger();
    BOXES_DONE(no);
    QTest::qWait(50);
    QVERIFY(signals_.finished.isEmpty());
    QVERIFY(!_window->progressBarDialog());
    QCOMPARE(topNames(), before);
    QCOMPARE(_core->state(), StowboxCore::Unchanged);

    // Cancel in the progress window once the first item is under way: that
    // item goes, the rest are reported as not removed.
    const QMetaObject::Connection cancel = connect(
        _core, &StowboxCore::progressChanged, _core, [] { stowCore->interrupt(); }, Qt::DirectConnection);
    tree->selectAll();
    BoxScript yes({BoxScript::standard(QMessageBox::Yes), BoxScript::standard(QMessageBox::Ok)});
    _actions->deleteAction()->trigger();
    QVERIFY(_window->progressBarDialog());
    QVERIFY(_window->progressBarDialog()->isCancelable());
    QVERIFY(signals_.waitFinished());
    // The core lives on after this step, and any later progress would be interrupted as well.
    disconnect(cancel);
    QTRY_COMPARE_WITH_TIMEOUT(yes.seen().size(), 2, 10000);
    BOXES_DONE(yes);
    QCOMPARE(yes.last().title, QStringLiteral("Failed to delete..."));
    QCOMPARE(yes.last().icon, QMessageBox::Warning);
    // Exactly one item is gone, and the loop below checks that every name left in the tree is
    // reported in the box. With rows A, B and C and A deleted, the box must name B and C.
    QCOMPARE(topNames().size(), before.size() - 1);
    for (const QString& name : topNames())
        QVERIFY2(yes.last().text.contains(name.toHtmlEscaped()), qPrintable(name));
    QCOMPARE(_core->state(), StowboxCore::Modified);
}

// The second trigger must bring back the same dialog and not make another, and closing the main
// window must take the log window with it.
void MainWindowTest::showLogTwiceLeavesOneWindow()
{
    _actions->showLogAction()->trigger();
    LogViewerDialog* first = _window->logViewerDialog();
    QVERIFY(first);
    _actions->showLogAction()->trigger();
    QCOMPARE(_window->logViewerDialog(), first);
    int logWindows = 0;
    // A hidden dialog is still among the top-level widgets, so only visible ones are counted.
    for (QWidget* widget : QApplication::topLevelWidgets())
        logWindows += qobject_cast<LogViewerDialog*>(widget) && widget->isVisible() ? 1 : 0;
    QCOMPARE(logWindows, 1);
    _window->close();
    // Retried, because the dialog may be deleted from the event loop and not within close.
    QTRY_VERIFY(!_window->logViewerDialog());
}

// Uses a container of its own, because the save rewrites it. The folder goes in through the
// dialog, is saved, and is looked for again after a fresh load.
void MainWindowTest::endToEndAddAFolderSaveAndReopen()
{
    const fixtures::Container plain = fixtures::makeContainer(_dir.filePath(QStringLiteral("e2e")), Kind::Plain);
    const QString folder = _dir.filePath(QStringLiteral("e2e/new-folder"));
    QVERIFY(fixtures::writeFile(folder + QStringLiteral("/inside.txt"), "inside"));
    CoreSignals signals_(_core);
    _window->openFile(QUrl::fromLocalFile(plain.path));
    QVERIFY(waitLoad(signals_));
    signals_.clear();
    BoxScript script({BoxScript::files({folder})});
    _actions->addFolderAction()->trigger();
    BOXES_DONE(script);
    QCOMPARE(script.last().title, QStringLiteral("Open directory"));
    QVERIFY(signals_.waitFinished());
    QTest::qWait(20);
    QCOMPARE(_core->state(), StowboxCore::Modified);
    FileManagerRecorder manager;
    script.then(BoxScript::button(QStringLiteral("Yes")));
    signals_.clear();
    _actions->saveAction()->trigger();
    BOXES_DONE(script);
    QVERIFY(signals_.waitFinished());
    QTest::qWait(20);
    QCOMPARE(_core->state(), StowboxCore::Unchanged);

    // Drops all that is in memory, so the name found below can only have come from the saved
    // container.
    _core->reset();
    signals_.clear();
    _window->openFile(QUrl::fromLocalFile(plain.path));
    QVERIFY(waitLoad(signals_));
    QVERIFY(signals_.finished.first().result);
    QVERIFY2(topNames().contains(QStringLiteral("new-folder")), qPrintable(topNames().join(", ")));
}

// Two windows on one container: the other one saved first. This save writes
// nothing over it, says why, and keeps the user's changes pending.
void MainWindowTest::aSaveOverAContainerAnotherStoreSavedIsRefusedAndKeepsTheChanges()
{
    const fixtures::Container plain = fixtures::makeContainer(_dir.filePath(QStringLiteral("elsewhere")), Kind::Plain);
    CoreSignals signals_(_core);
    _window->openFile(QUrl::fromLocalFile(plain.path));
    QVERIFY(waitLoad(signals_));

    // Has to come after the load: the window now holds a picture of the container that is out of
    // date, and this is what the save must notice.
    QVERIFY(fixtures::saveElsewhere(plain));

    QVERIFY(_core->createFold(QStringLiteral("mine")));
    FileManagerRecorder manager;
    // The first answer is for the save question, the second for the failure box.
    BoxScript script({BoxScript::button(QStringLiteral("Yes")), BoxScript::standard(QMessageBox::Ok)});
    signals_.clear();
    _actions->saveAction()->setEnabled(true);
    _actions->saveAction()->trigger();
    QVERIFY(signals_.waitFinished());
    QTRY_COMPARE_WITH_TIMEOUT(script.seen().size(), 2, 30000);
    BOXES_DONE(script);
    QVERIFY(!signals_.finished.first().result);
    QCOMPARE(script.last().text, QStringLiteral("Save stowbox error!"));
    QVERIFY2(script.last().informative.contains(QStringLiteral("changed by another program")),
             qPrintable(script.last().informative));
    QVERIFY(script.last().informative.contains(QStringLiteral("Open it again")));
    QVERIFY(manager.opened.isEmpty());
    QCOMPARE(_core->state(), StowboxCore::Modified);
    // The one pending change is the directory "mine": the refused save didn't throw it away, and
    // the state stays Modified.
    QCOMPARE(_core->updateNodes().size(), 1);

    _core->reset();
    // A second store, apart from the core, reads the container from disk. It must hold the other
    // program's "theirs" and not "mine", which shows that the refusal came before anything was
    // written.
    orvik::Framework framework;
    orvik::Log log(&framework, "");
    orvik::Veltra reopened(&framework, &log);
    reopened.setPath(plain.dir.toStdString(), "");
    QVERIFY(reopened.open(plain.path.toStdString()));
    QStringList names;
    for (const orvik::Veltra::Node* child : reopened.children(0))
        names.append(QString::fromStdString(child->fullName()));
    QVERIFY2(names.contains(QStringLiteral("theirs")), qPrintable(names.join(", ")));
    QVERIFY(!names.contains(QStringLiteral("mine")));
    QCOMPARE(int(reopened.diagnostic()), 100);
}

namespace {

// Every file of a directory with its bytes: what a refused change must leave.
QMap<QString, QByteArray> filesIn(const QString& dir)
{
    // Keyed by file name, hidden files included, so a temporary file left behind shows as an extra
    // key. Subdirectories are not entered, and a file that can't be opened is left out.
    QMap<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            files.insert(info.fileName(), file.readAll());
    }
    return files;
}

} // namespace

void MainWindowTest::aRefusedChangeOfASplitContainerIsNeverShownAsMade_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("title");
    QTest::newRow("delete") << QStringLiteral("delete") << QStringLiteral("Failed to delete...");
    QTest::newRow("add a file") << QStringLiteral("file") << QStringLiteral("Failed to add...");
    QTest::newRow("add a folder") << QStringLiteral("folder") << QStringLiteral("Failed to add...");
}

// Two windows on one split container, whose changes are written at once: the
// other one saved first. The change here is refused, the box says so at once,
// and the tree, the state and the files on disk stay as they were.
void MainWindowTest::aRefusedChangeOfASplitContainerIsNeverShownAsMade()
{
    QFETCH(QString, change);
    QFETCH(QString, title);
    // Each row gets a container of its own, since the save from elsewhere changes it.
    const fixtures::Container split =
        fixtures::makeContainer(_dir.filePath(QStringLiteral("split-elsewhere-") + change), Kind::Split);
    QVERIFY(split.parts.size() >= 2);
    CoreSignals signals_(_core);
    _window->openFile(QUrl::fromLocalFile(split.path));
    QVERIFY(waitLoad(signals_));
    QVERIFY(fixtures::saveElsewhere(split));
    // Taken after the other save: the files must stay as the other program left them, not as they
    // were when the window opened them.
    const QMap<QString, QByteArray> before = filesIn(split.dir);
    const QStringList rows = topNames();
    QVERIFY(!rows.isEmpty());

    // The first Yes is common to all rows. Adding then needs only Ok for the failure box, two
    // answers in all; deleting needs a second Yes before it, three in all.
    BoxScript script({BoxScript::button(QStringLiteral("Yes"))});
    signals_.clear();
    if (change == QLatin1String("delete")) {
        TreeView* tree = _window->fileManager()->treeView();
        tree->selectionModel()->select(tree->model()->index(0, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        script.then(BoxScript::button(QStringLiteral("Yes")));
        script.then(BoxScript::button(QStringLiteral("Ok")));
        _actions->deleteAction()->trigger();
    } else {
        const QString added = _dir.filePath(QStringLiteral("to-add-") + change);
        // For "file" the added path is the file itself; for "folder" it is a directory, made by
        // writing a file inside it.
        QVERIFY(fixtures::writeFile(change == QLatin1String("file") ? added : added + QStringLiteral("/inside.txt"),
                                    "added"));
        script.then(BoxScript::button(QStringLiteral("Ok")));
        _window->addPaths({added});
    }
    QVERIFY(signals_.waitFinished());
    QTRY_COMPARE_WITH_TIMEOUT(script.answersLeft(), 0, 10000);
    BOXES_DONE(script);
    QCOMPARE(script.last().title, title);
    QCOMPARE(script.last().informative,
             QStringLiteral("The stowbox was changed by another program since it was opened, so nothing was "
                            "written. Open it again before saving changes to it."));
    QTest::qWait(20);
    QCOMPARE(topNames(), rows);
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
    // Nothing is left to save: the refused change is not pending either, unlike a refused save of
    // a plain container, which keeps its changes.
    QVERIFY(!_actions->saveAction()->isEnabled());
    QVERIFY(_core->updateNodes().isEmpty());
    // The names are compared first, because this check prints a difference, while the comparison
    // of the bytes below can only say that there is one.
    QCOMPARE(filesIn(split.dir).keys(), before.keys());
    QVERIFY(filesIn(split.dir) == before);
    // The store agrees with the tree: what was to go is there, nothing came.
    QStringList stored;
    for (const orvik::Veltra::Node* child : _core->veltra()->children(0))
        if (child->index == 0)  // a file stored in chunks shows once
            stored.append(QString::fromStdString(child->fullName()));
    // The store and the tree may list the same names in a different order, so both sides are
    // sorted.
    stored.sort();
    QStringList shown = rows;
    shown.sort();
    QCOMPARE(stored, shown);
}

// The shortest way to a new list: a folder dropped while nothing is loaded starts a cancelable
// add, and the create action becomes available only with the list it makes.
void MainWindowTest::endToEndDropAFolderOnAnEmptyWindow()
{
    QCOMPARE(_core->state(), StowboxCore::Nothing);
    QVERIFY(!_actions->createAction()->isEnabled());
    CoreSignals signals_(_core);
    QVERIFY(dropOn(*_window, {box(Kind::Plain).source}));
    QVERIFY(_window->progressBarDialog());
    QVERIFY(_window->progressBarDialog()->isCancelable());
    QVERIFY(signals_.waitFinished());
    QTest::qWait(20);
    QCOMPARE(_core->state(), StowboxCore::NewList);
    QVERIFY(_actions->createAction()->isEnabled());
    QVERIFY(!_window->progressBarDialog());
}

void MainWindowTest::closingAsksOnlyWhenChangesWouldBeLost_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("question");  // none when empty
    QTest::newRow("nothing loaded") << int(StowboxCore::Nothing) << QString();
    QTest::newRow("new file list") << int(StowboxCore::NewList)
                                   << QStringLiteral("Are you sure you want to reset all changes and exit?");
    QTest::newRow("unsaved changes") << int(StowboxCore::Modified)
                                     << QStringLiteral("Are you sure you want to discard the unsaved changes and exit?");
    QTest::newRow("opened, unchanged") << int(StowboxCore::Unchanged) << QString();
}

// Brings the core into the row's state and closes the window. Where a question is expected it is
// closed twice, first with Cancel, then with Yes; otherwise once, with an empty script that lets
// no box pass.
void MainWindowTest::closingAsksOnlyWhenChangesWouldBeLost()
{
    QFETCH(int, state);
    QFETCH(QString, question);
    CoreSignals signals_(_core);
    if (state == StowboxCore::NewList) {
        _core->addFiles({box(Kind::Plain).source});
        QVERIFY(signals_.waitFinished());
    } else if (state != StowboxCore::Nothing) {
        _window->open(box(Kind::Plain).path);
        QVERIFY(waitLoad(signals_));
        if (state == StowboxCore::Modified)
            QVERIFY(_core->createFold(QStringLiteral("pending")));
    }
    // Makes sure the preparation worked; otherwise a row could pass in the wrong state.
    QCOMPARE(int(_core->state()), state);
    const QStringList names = topNames();

    if (!question.isEmpty()) {
        // Any answer but Yes keeps the window and what would have been lost.
        BoxScript keep({BoxScript::standard(QMessageBox::Cancel)});
        // QWidget::close returns false when the window refuses to close.
        QVERIFY(!_window->close());
        BOXES_DONE(keep);
        QCOMPARE(keep.last().title, QStringLiteral("Exit"));
        QCOMPARE(keep.last().text, question);
        QCOMPARE(keep.last().icon, QMessageBox::Question);
        QStringList buttons = keep.last().buttons;
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Cancel", "Yes"}));
        QVERIFY(_window->isVisible());
        QCOMPARE(int(_core->state()), state);
        QCOMPARE(topNames(), names);
    }
    BoxScript script;
    if (!question.isEmpty())
        script.then(BoxScript::standard(QMessageBox::Yes));
    QVERIFY(_window->close());
    BOXES_DONE(script);
    QVERIFY(!_window->isVisible());
}

void MainWindowTest::theOpenPromptRefusesWhiteSpaceAloud()
{
    // The user types a blank into the password; it is refused where it is typed and
    // the hint says so until the user types on, and the password as set opens the
    // container.
    const fixtures::Container container = box(Kind::Encrypted);
    CoreSignals signals_(_core);
    QString text;
    bool hintShown = false;
    bool hintGone = false;
    // Runs inside the prompt and leaves its findings in locals, which are checked once the load is
    // over. If a field isn't found, they keep their first values and the checks fail, while the
    // accept at the end still closes the prompt.
    BoxScript script({BoxScript::call([&](QWidget* widget) {
        auto* entry = widget->findChild<QLineEdit*>(QStringLiteral("password"));
        auto* hint = widget->findChild<QLabel*>(QStringLiteral("refusalHint"));
        if (entry && hint) {
            const QString typed = QString::fromLatin1(fixtures::password);
            // Types three characters and a blank. The blank must not get into the field, so after
            // the rest is typed the text equals the password exactly, and the hint must be gone by
            // then.
            QTest::keyClicks(entry, typed.left(3) + QLatin1Char(' '));
            hintShown = hint->isVisible();
            QTest::keyClicks(entry, typed.mid(3));
            text = entry->text();
            hintGone = !hint->isVisible();
        }
        static_cast<QDialog*>(widget)->accept();
    })});
    _window->open(container.path);
    QVERIFY(waitLoad(signals_));
    BOXES_DONE(script);
    QCOMPARE(script.seen().first().title, QStringLiteral("Password"));
    QCOMPARE(script.seen().first().text, QStringLiteral("Enter password:"));
    QCOMPARE(text, QString::fromLatin1(fixtures::password));
    QVERIFY(hintShown);
    QVERIFY(hintGone);
    QVERIFY(signals_.finished.first().result);
}

// The window would ask before closing over a new list. A quit event sent to the application must
// close it without a question, and without resetting the core, so the list is still there
// afterwards.
void MainWindowTest::aQuitOfTheSystemClosesWithoutAsking()
{
    CoreSignals signals_(_core);
    _core->addFiles({box(Kind::Plain).source});
    QVERIFY(signals_.waitFinished());
    QCOMPARE(_core->state(), StowboxCore::NewList);
    BoxScript none;
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    BOXES_DONE(none);
    QVERIFY(!_window->isVisible());
    QCOMPARE(_core->state(), StowboxCore::NewList);
}

int main(int argc, char** argv)
{
    // Widgets need the application object, so it is made before the test object and, being first,
    // is destroyed after it.
    Application application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindow_test.moc"
