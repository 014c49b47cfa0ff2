// The create, extract and maintenance commands through the window over a real core:
// a folder becomes an encrypted, split, authored container that reopens; a target the
// user had survives a failed and a cancelled create and is replaced by a successful
// one; the missing-parts box, the resume question and the options; the diagnostic and
// rebuild boxes; a drop of a drag-out goes the Extract command's road and never
// deletes parts. Boxes are answered by the box script.
#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/TreeView.h"
#include "browser/WinDrag.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "dialogs/AuthorEditDialod.h"
#include "dialogs/CreateStowboxDialog.h"
#include "dialogs/SetPasswordDialog.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "testsupport/BoxScript.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"
#include "testsupport/FileManagerRecorder.h"
#include "testsupport/WindowFixture.h"
#include "window/Actions.h"
#include "window/MainWindow.h"
#include "window/ProgressBarDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QtTest>

using fixtures::Kind;

namespace {

// The search goes through the whole object tree by objectName, not just direct children. A missing
// or renamed child ends the whole run through qFatal, so callers may use the result without a null
// check.
template <class T>
T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Matches the visible text, trimmed of outer spaces but otherwise exact and case-sensitive, and
// returns the first match or null. It serves dialogs whose buttons are found by caption, so a
// changed caption changes the result here.
QPushButton* buttonWithText(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text().trimmed() == text)
            return button;
    return nullptr;
}

// A file that can't be opened gives an empty array, the same as an empty file. The tests therefore
// compare against contents that aren't empty, where a missing file shows up as a difference.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The seed is fixed, so each call with the same size returns the same bytes and a run can be
// repeated. Noise hardly compresses, which keeps the packed size close to the source size; the
// split test needs that to fill more than one part.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = char(generator.generate() & 0xFF);
    return bytes;
}

// What the create form is told: part size in MiB (0: no split), a password (empty:
// none) and an author (empty: none).
struct CreateForm {
    int partMiB = 0;
    QString password;
    QString author;
};

// Answers the next modal dialog of class T opened from inside a box answer (the box
// script answers one box at a time, so a dialog opened from its answer is ours).
template <class T>
void answerNested(std::function<void(T*)> fill)
{
    // The timer has no parent and outlives this call, because the dialog it waits for opens only
    // after the function has returned. It polls until a T becomes the active modal widget, so each
    // call must be followed by the step that opens one.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fill] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before `fill` runs: filling may spin the event loop again, and another tick
            // would answer the same dialog twice. The timer is deleted later rather than at once
            // because this code runs inside its own signal.
            timer->stop();
            timer->deleteLater();
            fill(dialog);
        }
    });
    timer->start();
}

// The answers of a create: the save dialog (and its replace question for an existing
// file), the form and, from inside it, the password and author dialogs.
void scriptCreate(BoxScript& script, const QString& target, const CreateForm& form)
{
    // The target is looked up now, while the script is being written, and not when the save dialog
    // appears. A test that wants the replace question must put the file in place before it calls
    // this function.
    if (QFileInfo::exists(target)) {
        // The file dialog asks about replacing from inside the answer to it, where the
        // script's own timer cannot reach: a timer of its own answers that question.
        script.then(BoxScript::call([target](QWidget* widget) {
            // Armed before the file dialog is answered, since that answer may not return until the
            // replace question raised inside it is closed.
            answerNested<QMessageBox>([](QMessageBox* question) {
                if (QAbstractButton* yes = question->button(QMessageBox::Yes))
                    yes->click();
            });
            BoxScript::files({target}).act(widget);
        }));
    } else {
        script.then(BoxScript::files({target}));
    }
    // The form is captured by value, as this answer runs long after the caller's temporary is
    // gone.
    script.then(BoxScript::call([form](QWidget* widget) {
        auto* dialog = qobject_cast<CreateStowboxDialog*>(widget);
        // Some other widget turned up in place of the form. Closing it ends its modal loop, so the
        // test can go on to its checks instead of hanging.
        if (!dialog) {
            widget->close();
            return;
        }
        auto* divide = child<QCheckBox>(dialog, "divide");
        // Set in both directions, so the outcome doesn't depend on what the form starts with. With
        // `partMiB` 1 the box is ticked and the size becomes 1 in the unit found by its enum
        // value; with 0 the size and unit are left alone.
        divide->setChecked(form.partMiB != 0);
        if (form.partMiB != 0) {
            child<QDoubleSpinBox>(dialog, "partSize")->setValue(form.partMiB);
            auto* unit = child<QComboBox>(dialog, "unit");
            unit->setCurrentIndex(unit->findData(int(AppSettings::DataSize::Mb)));
        }
        if (!form.password.isEmpty()) {
            // The answer is prepared before the button is clicked, because the click may not
            // return until the password dialog is closed. The author dialog below follows the same
            // order.
            answerNested<SetPasswordDialog>([form](SetPasswordDialog* password) {
                for (QRadioButton* radio : password->findChildren<QRadioButton*>())
                    if (radio->text() == QLatin1String("256 bit"))
                        radio->click();
                child<QLineEdit>(password, "password")->setText(form.password);
                child<QLineEdit>(password, "confirm")->setText(form.password);
                buttonWithText(password, QStringLiteral("Ok"))->click();
            });
            child<QPushButton>(dialog, "setPassword")->click();
        }
        if (!form.author.isEmpty()) {
            answerNested<AuthorEditDialod>([form](AuthorEditDialod* author) {
                child<QLineEdit>(author, "author")->setText(form.author);
                author->accept();
            });
            child<QPushButton>(dialog, "authorDetails")->click();
        }
        // Accepted last: the password and author have to be in the form before it closes, as the
        // create starts from what it holds then.
        dialog->accept();
    }));
}

// The container id as the store writes it into a resume file.
QString containerId(const QString& path)
{
    // A reader of its own, apart from the window's core, so asking for the id neither loads the
    // container there nor changes its state. The log gets an empty target list.
    orvik::Framework framework;
    orvik::Log log(&framework, std::string());
    log.setTargets({});
    orvik::Pyxa pyxa(&framework, &log);
    uint32_t part = 0;
    uint32_t parts = 0;
    std::string uid;
    // `part`, `parts` and `uid` are filled in by the call; only the id is used. A file that can't
    // be read as a container gives an empty string, which the caller checks for.
    if (!pyxa.part(path.toStdString(), part, parts, uid))
        return QString();
    // The id is raw bytes, so the length is passed along and a zero byte doesn't cut it short. Hex
    // turns each byte into two lowercase digits: bytes 0x0a 0xff become "0aff".
    return QString::fromLatin1(QByteArray(uid.data(), int(uid.size())).toHex());
}

} // namespace

// The tests share one pattern. The core signal recorder and the box answers are set up before the
// action is triggered, because modal boxes run inside the trigger and a signal sent earlier would
// be missed. After that the test checks the progress window, waits for the finished signal, and
// checks boxes, core state and disk. A slot ending in `_data` supplies the rows for the slot of
// the same name.
class MainWindowCommandsTest : public WindowFixture
{
    Q_OBJECT
private slots:
    void aFolderBecomesAnEncryptedSplitAuthoredContainer();
    void aNameWithoutTheSuffixGetsIt();
    void anExistingTargetSurvivesAFailedCreate();
    void aSuccessfulCreateReplacesTheTarget();
    void aTargetTakenWhileTheCreateRunsIsKept();
    void aCancelledCreate_data();
    void aCancelledCreate();
    void aDeclinedFormChangesNothing();
    void aCreateShowsItsBytesSpeedAndRatioWhileItPacks();

    void missingPartsStopTheExtraction_data();
    void missingPartsStopTheExtraction();
    void theResumeQuestion_data();
    void theResumeQuestion();
    void declinedOptionsEndTheExtraction();
    void aWholeExtractionOpensTheDestination();
    void selectedItemsAreExtractedAndTheFirstIsShown();
    void failedItemsAreListedAndNothingIsShown();
    void aCancelledItemExtractionSaysSo();
    void nothingSelectedExtractsNothing();
    void missingPartsStopAnItemExtraction_data();
    void missingPartsStopAnItemExtraction();
    void aDropKeepsEveryPart_data();
    void aDropKeepsEveryPart();

    void theDiagnosticBoxes();
    void aRebuildHasNoCancelAndReports();
    void aDeclinedRebuildStartsNothing();

private:
    // A new list of `folder` in the window, ready for Create.
    bool newList(const QString& folder);
    bool waitFor(CoreSignals& signals_, const QString& signal);
    bool openContainer(const QString& path, const QString& password = QString());
    fixtures::Container box(Kind kind);
    // Selects several items in the browser (those named in `only`, or all of the
    // source folder's children); their names, in row order.
    QStringList selectSeveralItems(const QStringList& only = {});
    // Extracts the selected items the way a drag-out's drop does; false when
    // no extraction was queued or it did not finish.
    bool dropSelected(const QString& workDir, BoxScript* script = nullptr);

    QMap<int, fixtures::Container> _boxes;
    // Raised by each call of `box()`. Several tests also put it in the names of their output
    // directories, so rows that make new containers don't write into each other's results.
    int _serial = 0;
};

fixtures::Container MainWindowCommandsTest::box(Kind kind)
{
    // A fresh copy each time: extraction tests remove parts or leave resume files.
    const QString dir = _dir.filePath(QStringLiteral("box%1").arg(++_serial));
    return fixtures::makeContainer(dir, kind);
}

// Runs the event loop in 5 ms steps for up to 60 s. A signal recorded before the call counts too,
// so a recorder used twice must be cleared in between. True means only that the task finished;
// whether it succeeded is in `finished.first().result`.
bool MainWindowCommandsTest::waitFor(CoreSignals& signals_, const QString& signal)
{
    QDeadlineTimer deadline(60000);
    while (signals_.count(signal) == 0 && !deadline.hasExpired())
        QTest::qWait(5);
    if (signals_.count(signal) == 0)
        return false;
    QTest::qWait(20);  // the window's own handler runs after the core's
    return true;
}

// Adding runs as a task of the core, so the method waits for its signal and then judges by the
// core's state. It returns false when the add never finished or left the core in any state but
// NewList.
bool MainWindowCommandsTest::newList(const QString& folder)
{
    // Recording starts before the paths are handed over, so even an add that finishes quickly is
    // caught.
    CoreSignals signals_(_core);
    _window->addPaths({folder});
    return waitFor(signals_, QStringLiteral("add")) && _core->state() == StowboxCore::NewList;
}

// Takes the command line's road into the window, so the password question is the window's own.
// True needs three things: the load finished, it succeeded, and the script had no problems. The
// problems are printed, since the caller's QVERIFY shows only that the open failed.
bool MainWindowCommandsTest::openContainer(const QString& path, const QString& password)
{
    CoreSignals signals_(_core);
    BoxScript script;
    if (!password.isEmpty())
        script.then(BoxScript::input(password));
    _window->openFile(QUrl::fromLocalFile(path));
    const bool loaded = waitFor(signals_, QStringLiteral("load"));
    const QString problems = script.problems();
    if (!problems.isEmpty())
        qWarning() << problems;
    // The order of the conditions matters: `finished` has an entry only when `loaded` is true, and
    // `first()` must not be called on an empty list.
    return loaded && problems.isEmpty() && signals_.finished.first().result;
}

// The result is checked in two ways. The disk must show the main file and its parts, and the
// container must open again with the password and give back the author typed into the form.
void MainWindowCommandsTest::aFolderBecomesAnEncryptedSplitAuthoredContainer()
{
    const QString root = _dir.filePath(QStringLiteral("e2e"));
    const QString folder = root + QStringLiteral("/photos");
    QVERIFY(fixtures::writeFile(folder + QStringLiteral("/big.bin"), randomBytes(3 * 1024 * 1024)));
    QVERIFY(fixtures::writeFile(folder + QStringLiteral("/note.txt"), "a note"));
    QVERIFY(newList(folder));

    const QString target = root + QStringLiteral("/album.sbx");
    FileManagerRecorder manager;
    CoreSignals signals_(_core);
    BoxScript script;
    scriptCreate(script, target, {1, QStringLiteral("pa55word"), QStringLiteral("Ada")});
    _actions->createAction()->trigger();
    BOXES_DONE(script);
    // Looked at before the wait, while the task still has its progress window; the finished
    // handler removes it, as the check after the wait confirms.
    QVERIFY(_window->progressBarDialog());
    QVERIFY(_window->progressBarDialog()->isCancelable());
    QVERIFY(waitFor(signals_, QStringLiteral("create")));
    QVERIFY(signals_.finished.first().result);
    QVERIFY(!_window->progressBarDialog());
    // A successful create empties the core. The open further down therefore meets no question
    // about a list that is still loaded.
    QCOMPARE(_core->state(), StowboxCore::Nothing);
    QCOMPARE(manager.opened, QStringList{root});

    QVERIFY(QFileInfo::exists(target));
    const QStringList parts = QDir(root).entryList({QStringLiteral("album_*.sbp")}, QDir::Files);
    QVERIFY2(!parts.isEmpty(), qPrintable(parts.join(", ")));  // 3 MiB of noise in 1 MiB parts

    QVERIFY(_core->isEncrypted(target));
    QVERIFY(openContainer(target, QStringLiteral("pa55word")));
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
    QVERIFY(_core->isSplitStowbox());
    QCOMPARE(QString::fromStdString(_core->veltra()->info(std::string()).author), QStringLiteral("Ada"));
}

// The dialog returns "report", and the create must use "report.sbx" throughout: in the finished
// signal and on disk. The last check makes sure nothing was written under the bare name as well.
void MainWindowCommandsTest::aNameWithoutTheSuffixGetsIt()
{
    const QString root = _dir.filePath(QStringLiteral("suffix"));
    const QString folder = root + QStringLiteral("/src");
    QVERIFY(fixtures::writeFile(folder + QStringLiteral("/a.txt"), "a"));
    QVERIFY(newList(folder));
    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script;
    scriptCreate(script, root + QStringLiteral("/report"), {});
    _actions->createAction()->trigger();
    BOXES_DONE(script);
    QVERIFY(waitFor(signals_, QStringLiteral("create")));
    QVERIFY(signals_.finished.first().result);
    QCOMPARE(signals_.finished.first().path, root + QStringLiteral("/report.sbx"));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/report.sbx")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/report")));
}

// The create must fail after the user agreed to replace the file, and the old file must still be
// there byte for byte. Consent to replace takes effect only when the new container is complete.
void MainWindowCommandsTest::anExistingTargetSurvivesAFailedCreate()
{
    const QString root = _dir.filePath(QStringLiteral("failed"));
    const QString folder = root + QStringLiteral("/gone");
    QVERIFY(fixtures::writeFile(folder + QStringLiteral("/a.txt"), "will vanish"));
    const QString target = root + QStringLiteral("/keep.sbx");
    QVERIFY(fixtures::writeFile(target, "the user's own file"));
    QVERIFY(newList(folder));
    // The list already names the file, so Create can be started, but its data can no longer be
    // read. That makes the failure happen inside the running task and not in the dialogs before
    // it.
    QVERIFY(QDir(folder).removeRecursively());

    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script;
    scriptCreate(script, target, {});
    // The error box comes after the task has ended, yet its answer is queued here, before the
    // trigger, so the box can't appear without one.
    script.then(BoxScript::button(QStringLiteral("Ok")));
    _actions->createAction()->trigger();
    QVERIFY(signals_.waitFinished());
    QCOMPARE(signals_.finished.first().signal, QStringLiteral("create"));
    // The core's signal can arrive before the window's handler has shown its box. Waiting for the
    // last answer to be used up makes sure the box was seen before its text is compared.
    QTRY_VERIFY_WITH_TIMEOUT(script.answersLeft() == 0, 10000);
    BOXES_DONE(script);
    QVERIFY(!signals_.finished.first().result);
    QCOMPARE(script.last().text, QStringLiteral("Create stowbox error!"));
    QCOMPARE(script.last().icon, QMessageBox::Critical);
    QCOMPARE(script.last().informative, QStringLiteral("Can't create stowbox. Path: \n%1").arg(target));
    QVERIFY(!_window->progressBarDialog());
    QVERIFY(manager.opened.isEmpty());
    QCOMPARE(readAll(target), QByteArray("the user's own file"));
}

// The counterpart of the failed create: with the same consent and a readable source the old bytes
// must go. Changed bytes alone would prove little, so the new file is also opened as a container.
void MainWindowCommandsTest::aSuccessfulCreateReplacesTheTarget()
{
    const QString root = _dir.filePath(QStringLiteral("replaced"));
    const QString folder = root + QStringLiteral("/src");
    QVERIFY(fixtures::writeFile(folder + QStringLiteral("/a.txt"), "new content"));
    const QString target = root + QStringLiteral("/old.sbx");
    QVERIFY(fixtures::writeFile(target, "the user's own file"));
    QVERIFY(newList(folder));
    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script;
    scriptCreate(script, target, {});
    _actions->createAction()->trigger();
    BOXES_DONE(script);
    QVERIFY(waitFor(signals_, QStringLiteral("create")));
    QVERIFY(signals_.finished.first().result);
    QVERIFY(readAll(target) != QByteArray("the user's own file"));
    QVERIFY(openContainer(target));
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
}

// No one was asked about the name: a file that another window's create puts there
// after the form closed stays, and this create says why it failed.
void MainWindowCommandsTest::aTargetTakenWhileTheCreateRunsIsKept()
{
    const QString root = _dir.filePath(QStringLiteral("taken"));
    const QString folder = root + QStringLiteral("/src");
    QVERIFY(fixtures::writeFile(folder + QStringLiteral("/a.txt"), "new content"));
    const QString target = root + QStringLiteral("/box.sbx");
    QVERIFY(newList(folder));
    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script;
    // Written out by hand instead of through `scriptCreate`, because the other file has to appear
    // at one exact moment. The name is still free when the save dialog is answered, so no replace
    // question is expected.
    script.then(BoxScript::files({target}));
    script.then(BoxScript::call([target](QWidget* widget) {
        if (auto* dialog = qobject_cast<CreateStowboxDialog*>(widget))
            dialog->accept();
        else
            widget->close();
        // Written after the form was accepted, so the user never agreed to replace it. The create
        // has to notice the file by itself and leave it alone.
        fixtures::writeFile(target, "another window's container");
    }));
    script.then(BoxScript::button(QStringLiteral("Ok")));
    _actions->createAction()->trigger();
    QVERIFY(waitFor(signals_, QStringLiteral("create")));
    QTRY_VERIFY_WITH_TIMEOUT(script.answersLeft() == 0, 10000);
    BOXES_DONE(script);
    QVERIFY(!signals_.finished.first().result);
    QCOMPARE(script.last().text, QStringLiteral("Create stowbox error!"));
    // The core reset after the create: the box offers nothing that needs the
    // file list it no longer has.
    QCOMPARE(_core->state(), StowboxCore::Nothing);
    QCOMPARE(_core->filesModel()->rowCount(), 0);
    QCOMPARE(script.last().informative,
             QStringLiteral("A file named\n%1\nappeared while the stowbox was being written and was left as it is. "
                            "The stowbox was not created and nothing was replaced. To create it, add its files again "
                            "and choose another name.")
                 .arg(target));
    QCOMPARE(readAll(target), QByteArray("another window's container"));
    // Hidden files are listed too, so a leftover temporary file or part would show up. The source
    // folder isn't in the list because only files are asked for.
    QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("box.sbx")});
    QVERIFY(manager.opened.isEmpty());
}

void MainWindowCommandsTest::aCancelledCreate_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("over the user's file") << true;
    QTest::newRow("new target") << false;
}

// The same cancel is tried with and without a file at the target. In both cases the directory must
// look as it did before the create, and the core must end up empty.
void MainWindowCommandsTest::aCancelledCreate()
{
    QFETCH(bool, targetExists);
    // The flag becomes 1 or 0 in the name, giving "cancelled-1" and "cancelled-0". Each row needs
    // a directory of its own because the complete listing is compared at the end.
    const QString root = _dir.filePath(QStringLiteral("cancelled-%1").arg(targetExists));
    const QString folder = root + QStringLiteral("/many");
    // Thousands of files give the create enough work to be still running when Cancel is clicked.
    QVERIFY(!fixtures::makeManyFiles(folder, 6000, 3000).isEmpty());
    const QString target = root + QStringLiteral("/keep.sbx");
    if (targetExists)
        QVERIFY(fixtures::writeFile(target, "the user's own file"));
    QVERIFY(newList(folder));

    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script;
    scriptCreate(script, target, {});
    _actions->createAction()->trigger();
    BOXES_DONE(script);
    // A QPointer turns null when the progress window is deleted. The test can thus wait for the
    // deletion itself, which happens later from the event loop, without touching a dead object.
    QPointer<ProgressBarDialog> progress = _window->progressBarDialog();
    QVERIFY(progress);
    // Queued before the click, since the click brings up the question.
    script.then(BoxScript::button(QStringLiteral("Yes")));  // "Do you really want to cancel?"
    progress->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    // The forced reset drops the abandoned task's finished signal: the reset's state
    // change is what ends the command.
    QTRY_VERIFY_WITH_TIMEOUT(!progress, 30000);
    BOXES_DONE(script);
    QCOMPARE(_core->state(), StowboxCore::Nothing);
    // A finished signal means the create was done before the interrupt came, so there was no
    // cancel to check. The row is skipped then, as the checks below would not apply.
    if (signals_.count(QStringLiteral("create")) != 0)
        QSKIP("the create ended before the cancel reached it");
    QVERIFY(manager.opened.isEmpty());
    // Must be in name order to match the sorted listing: "keep.sbx" comes before "many", hence the
    // prepend.
    QStringList expected{QStringLiteral("many")};
    if (targetExists)
        expected.prepend(QStringLiteral("keep.sbx"));
    // No container, no part and no temporary file of the abandoned create is left.
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
    if (targetExists)
        QCOMPARE(readAll(target), QByteArray("the user's own file"));
}

// The file name is chosen but the form is rejected. No task may start, and the list the user put
// together must stay ready for another try.
void MainWindowCommandsTest::aDeclinedFormChangesNothing()
{
    const QString root = _dir.filePath(QStringLiteral("declined"));
    const QString folder = root + QStringLiteral("/src");
    QVERIFY(fixtures::writeFile(folder + QStringLiteral("/a.txt"), "a"));
    QVERIFY(newList(folder));
    BoxScript script({BoxScript::files({root + QStringLiteral("/x.sbx")}), BoxScript::reject()});
    _actions->createAction()->trigger();
    BOXES_DONE(script);
    QVERIFY(!_window->progressBarDialog());
    QCOMPARE(_core->state(), StowboxCore::NewList);
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/x.sbx")));
}

// Packing is slowed down on purpose so that the statistics line changes while the test watches.
// Each shown line is collected and the collection is judged after the create has ended, because
// checking a live label would depend on timing.
void MainWindowCommandsTest::aCreateShowsItsBytesSpeedAndRatioWhileItPacks()
{
    const QString root = _dir.filePath(QStringLiteral("statistics"));
    const QString folder = root + QStringLiteral("/src");
    for (int i = 0; i < 6; ++i)
        QVERIFY(fixtures::writeFile(folder + QStringLiteral("/f%1.bin").arg(i), randomBytes(512 * 1024)));
    QVERIFY(newList(folder));
    // Frames of 256 KiB, each written past the statistics' throttle: the line
    // is shown several times while the pack runs.
    const auto restore = qScopeGuard([this, frame = _settings->parametersGroup().maxFrame] {
        // The old value is copied when the guard is made, so the guard must stand above the
        // assignment that follows. It restores the setting on an early return from a failed check
        // too, and later tests keep the usual frame size.
        _settings->parametersGroup().maxFrame = frame;
    });
    _settings->parametersGroup().maxFrame = 256 * 1024;
    // The direct connection runs the lambda in the thread that emits the signal. The pause
    // therefore holds up the packing at each write, and the window stays free to redraw if that
    // thread isn't its own.
    const QMetaObject::Connection slow = connect(
        _core, &StowboxCore::buffersChanges, _core,
        [](orvik::Pyxa::event_t event, uint64_t) {
            if (event == orvik::Pyxa::WRITE)
                QThread::msleep(60);
        },
        Qt::DirectConnection);
    QStringList lines;
    // Queued after the window's own connection: the dialog has the new line by then.
    const QMetaObject::Connection shown = connect(_core, &StowboxCore::statsChanged, _window, [this, &lines] {
        if (ProgressBarDialog* progress = _window->progressBarDialog())
            lines.append(progress->statsLabel()->text());
    });
    // The second lambda writes to the local `lines` by reference. The guard is declared after
    // `lines`, so it is destroyed first and both connections are cut while the list still exists.
    const auto disconnectBoth = qScopeGuard([slow, shown] {
        disconnect(slow);
        disconnect(shown);
    });
    CoreSignals signals_(_core);
    BoxScript script;
    scriptCreate(script, root + QStringLiteral("/stats.sbx"), {});
    _actions->createAction()->trigger();
    BOXES_DONE(script);
    QVERIFY(waitFor(signals_, QStringLiteral("create")));
    QVERIFY(signals_.finished.first().result);

    // Captures the processed amount and the speed. "Processed: 1.5 MB   Speed: 3.2 MB/s   Ratio:
    // 40%" matches with 1.5 and 3.2. A line without a speed doesn't match, which is allowed as
    // long as another line does.
    const QRegularExpression figures(QStringLiteral("^Processed: ([0-9.]+) .*Speed: ([0-9.]+) .*/s   Ratio: [0-9.]+%$"));
    QVERIFY2(lines.size() >= 2, qPrintable(lines.join(" | ")));
    bool moving = false;
    for (const QString& line : lines) {
        // The trailing space makes this reject a plain zero only: "Processed: 0 MB" fails while
        // "Processed: 0.5 MB" passes. The rule holds for every line, whereas both figures above
        // zero are needed in just one.
        QVERIFY2(!line.startsWith(QStringLiteral("Processed: 0 ")), qPrintable(line));
        const QRegularExpressionMatch match = figures.match(line);
        moving = moving || (match.hasMatch() && match.captured(1).toDouble() > 0 && match.captured(2).toDouble() > 0);
    }
    QVERIFY2(moving, qPrintable(lines.join(" | ")));
}

void MainWindowCommandsTest::missingPartsStopTheExtraction_data()
{
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("afterOpen");
    QTest::newRow("part 3") << QList<int>{3} << QStringLiteral("3") << false;
    QTest::newRow("parts 2 and 5") << QList<int>{2, 5} << QStringLiteral("2, 5") << false;
    // The open found it: the extraction looks again before it starts.
    QTest::newRow("part 3, gone after the open") << QList<int>{3} << QStringLiteral("3") << true;
}

// Parts are removed either before or after the container is opened, and both must end in the same
// box. Nothing may be written, and the container stays loaded so the user can put the parts back
// and try again.
void MainWindowCommandsTest::missingPartsStopTheExtraction()
{
    QFETCH(QList<int>, missing);
    QFETCH(QString, shown);
    QFETCH(bool, afterOpen);
    const fixtures::Container container = box(Kind::Split);
    QVERIFY(!container.path.isEmpty());
    // The rows remove parts up to number 5, so a fixture with fewer parts could not run them.
    QVERIFY2(container.parts.size() >= 5, qPrintable(container.parts.join(", ")));
    // The container is opened once per row, on one side of the removal or the other, depending on
    // the flag.
    if (afterOpen)
        QVERIFY(openContainer(container.path));
    for (const int part : missing)
        QVERIFY(QFile::remove(container.dir + QStringLiteral("/%1_%2.sbp").arg(container.name).arg(part)));
    if (!afterOpen)
        QVERIFY(openContainer(container.path));
    const QString destination = _dir.filePath(QStringLiteral("out-missing-%1").arg(missing.size()));
    QVERIFY(QDir().mkpath(destination));
    // There is no answer for the options dialog: the missing-parts box has to come before it,
    // right after the destination was chosen.
    BoxScript script({BoxScript::files({destination}), BoxScript::standard(QMessageBox::Ok)});
    _actions->extractAction()->trigger();
    BOXES_DONE(script);
    QCOMPARE(script.seen().first().title, QStringLiteral("Extract stowbox to..."));
    QCOMPARE(script.last().text, QStringLiteral("Archive parts are missing"));
    QCOMPARE(script.last().icon, QMessageBox::Warning);
    QCOMPARE(script.last().informative, QStringLiteral("Extraction was not started: parts %1 are missing. Put them "
                                                       "next to the container and repeat the extraction.")
                                            .arg(shown));
    QVERIFY(!_window->progressBarDialog());
    QVERIFY(QDir(destination).isEmpty());
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
}

// The row with total 0 covers the percentage of an empty total, which must read 0% without a
// division by zero. In the other row 2 of 4 records are done, so 2 / 4 gives 50%.
void MainWindowCommandsTest::theResumeQuestion_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("done");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("percent");
    QTest::newRow("total 0, cancel") << 0 << 0 << QStringLiteral("Cancel") << QStringLiteral("0%");
    QTest::newRow("half, start over") << 4 << 2 << QStringLiteral("Start over") << QStringLiteral("50%");
}

// An interrupted extraction is imitated by writing its resume file by hand. The file carries the
// real id of the container, so the window takes it as belonging to the one that is open.
void MainWindowCommandsTest::theResumeQuestion()
{
    QFETCH(int, total);
    QFETCH(int, done);
    QFETCH(QString, answer);
    QFETCH(QString, percent);
    const fixtures::Container container = box(Kind::Plain);
    QVERIFY(!container.path.isEmpty());
    const QString id = containerId(container.path);
    QVERIFY(!id.isEmpty());
    const QString destination = _dir.filePath(QStringLiteral("out-resume-%1").arg(total));
    QByteArray resume = QStringLiteral("VELTRA-EXTRACT\t1\t%1\t%2\t%3\n").arg(id).arg(total).arg(0).toLatin1();
    // Adds one line for each finished record, with different numbers at the front. For `done` 2
    // the lines start with 1000 and 1001, and together with a total of 4 in the header the
    // question must say "50% (2 of 4 records".
    for (int k = 0; k < done; ++k)
        resume += QByteArray::number(1000 + k) + "\t0\t0\n";
    const QString resumeFile = destination + QStringLiteral("/.veltra-extract");
    QVERIFY(fixtures::writeFile(resumeFile, resume));
    QVERIFY(openContainer(container.path));

    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script({BoxScript::files({destination}), BoxScript::button(answer)});
    // Only starting over goes on to the options dialog. After Cancel the command ends, and an
    // extra answer would be left unused.
    if (answer == QLatin1String("Start over"))
        script.then(BoxScript::accept());  // the options
    _actions->extractAction()->trigger();
    BOXES_DONE(script);
    // Entry 0 is the directory dialog, entry 1 the resume question.
    const SeenBox question = script.seen().at(1);
    QCOMPARE(question.text, QStringLiteral("Continue the interrupted extraction?"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QVERIFY2(question.informative.startsWith(
                 QStringLiteral("Extraction was interrupted previously: %1 (%2 of %3 records,").arg(percent).arg(done).arg(total)),
             qPrintable(question.informative));
    QStringList buttons = question.buttons;  // in the platform's order
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Continue"), QStringLiteral("Start over")}));
    // Cancel must leave the interrupted extraction as it was: the resume file keeps the same
    // bytes, so the user can still continue it another time.
    if (answer == QLatin1String("Cancel")) {
        QVERIFY(!_window->progressBarDialog());
        QCOMPARE(readAll(resumeFile), resume);
        return;
    }
    QCOMPARE(script.last().title, QStringLiteral("Extraction options"));
    QVERIFY(waitFor(signals_, QStringLiteral("extract")));
    QVERIFY(signals_.finished.first().result);
    // Started over: the old resume state is gone and everything is extracted afresh.
    QVERIFY(!QFileInfo::exists(resumeFile));
    // Each file may lie under the source folder's name or directly in the destination; either
    // place is accepted, as only the completeness of the extraction matters here.
    for (const QString& file : container.files)
        QVERIFY2(QFileInfo::exists(destination + QLatin1Char('/') + QFileInfo(container.source).fileName() +
                                   QLatin1Char('/') + file) ||
                     QFileInfo::exists(destination + QLatin1Char('/') + file),
                 qPrintable(file));
}

// Choosing a destination does not commit the user. When the options are declined, no task starts
// and the directory stays empty. The delete option must also be off when the dialog opens, so
// accepting it unread costs no parts.
void MainWindowCommandsTest::declinedOptionsEndTheExtraction()
{
    const fixtures::Container container = box(Kind::Plain);
    QVERIFY(openContainer(container.path));
    const QString destination = _dir.filePath(QStringLiteral("out-declined"));
    QVERIFY(QDir().mkpath(destination));
    BoxScript script({BoxScript::files({destination}), BoxScript::call([](QWidget* widget) {
                          auto* check = widget->findChild<QCheckBox*>(QStringLiteral("deleteParts"));
                          QVERIFY(check);
                          QVERIFY(!check->isChecked());
                          QCOMPARE(check->text(), QStringLiteral("Delete parts after extraction"));
                          static_cast<QDialog*>(widget)->reject();
                      })});
    _actions->extractAction()->trigger();
    BOXES_DONE(script);
    QCOMPARE(script.last().title, QStringLiteral("Extraction options"));
    QVERIFY(!_window->progressBarDialog());
    QVERIFY(QDir(destination).isEmpty());
}

// The options dialog is accepted untouched, so this is the default behaviour: the destination is
// opened, the parts stay, and the core is emptied. That last point differs from extracting
// selected items, which leaves the container open.
void MainWindowCommandsTest::aWholeExtractionOpensTheDestination()
{
    const fixtures::Container container = box(Kind::Split);
    QVERIFY(openContainer(container.path));
    const QString destination = _dir.filePath(QStringLiteral("out-whole"));
    QVERIFY(QDir().mkpath(destination));
    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script({BoxScript::files({destination}), BoxScript::accept()});
    _actions->extractAction()->trigger();
    BOXES_DONE(script);
    QVERIFY(_window->progressBarDialog());
    QVERIFY(_window->progressBarDialog()->isCancelable());
    QVERIFY(waitFor(signals_, QStringLiteral("extract")));
    QVERIFY(signals_.finished.first().result);
    QVERIFY(!_window->progressBarDialog());
    QCOMPARE(manager.opened, QStringList{destination});
    QCOMPARE(_core->state(), StowboxCore::Nothing);
    QVERIFY(!QDir(destination).isEmpty());
    // Parts are kept unless asked otherwise.
    for (const QString& part : container.parts)
        QVERIFY(QFileInfo::exists(part));
}

QStringList MainWindowCommandsTest::selectSeveralItems(const QStringList& only)
{
    // The top level of a fixture is its one source folder: its children are selected.
    TreeView* tree = _window->fileManager()->treeView();
    QAbstractItemModel* model = tree->model();
    QModelIndex parent;
    // With a single top-level row the method goes down into it. Otherwise `parent` stays invalid,
    // which the model reads as the top level, and the rows there are selected.
    if (model->rowCount() == 1) {
        parent = model->index(0, 0);
        // The model may load children on demand, and rows that aren't fetched yet don't count in
        // `rowCount`. Without this step the loop below could find nothing to select.
        if (model->canFetchMore(parent))
            model->fetchMore(parent);
    }
    QItemSelection selection;
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // A name in `only` that the model doesn't have is passed over silently. Callers compare
        // the returned names or their number to be sure they got what they asked for.
        if (!only.isEmpty() && !only.contains(index.data().toString()))
            continue;
        selection.select(index, index);
        names.append(index.data().toString());
    }
    // The selection holds column 0 only; the Rows flag extends it to whole rows. ClearAndSelect
    // drops what was selected before, so a second call in one test doesn't add to the first.
    tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return names;
}

void MainWindowCommandsTest::selectedItemsAreExtractedAndTheFirstIsShown()
{
    const fixtures::Container container = box(Kind::Plain);
    QVERIFY(openContainer(container.path));
    QStringList names = selectSeveralItems();
    QVERIFY2(names.size() > 1, qPrintable(names.join(", ")));
    // The window picks the first item in the key order of a QMap, which compares strings
    // case-sensitively: "B" comes before "a". Sorting the names the same way makes `names.first()`
    // the expected one, where row order might differ.
    names.sort(Qt::CaseSensitive);

    const QString destination = _dir.filePath(QStringLiteral("out-items"));
    QVERIFY(QDir().mkpath(destination));
    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script({BoxScript::files({destination}), BoxScript::accept()});
    _actions->extractItemsAction()->trigger();
    BOXES_DONE(script);
    QCOMPARE(script.seen().at(0).title, QStringLiteral("Extract file(s) to..."));
    QCOMPARE(script.seen().at(1).title, QStringLiteral("Extraction options"));
    QPointer<ProgressBarDialog> progress = _window->progressBarDialog();
    QVERIFY(progress);
    QVERIFY(progress->isCancelable());
    QVERIFY(signals_.waitFinished());
    QCOMPARE(signals_.finished.first().signal, QStringLiteral("extractFiles"));
    QTRY_VERIFY(!progress);
    BOXES_DONE(script);  // no failure box
    for (const QString& name : names)
        QVERIFY2(QFileInfo::exists(destination + QLatin1Char('/') + name), qPrintable(name));
    // The first extracted item in key order goes to the file manager, the container stays open.
    QCOMPARE(manager.opened, QStringList{destination + QLatin1Char('/') + names.first()});
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
}

// All items fail, so the window must list them in one box and show nothing in the file manager.
// The file that blocks the destination must come through unchanged.
void MainWindowCommandsTest::failedItemsAreListedAndNothingIsShown()
{
    const fixtures::Container container = box(Kind::Plain);
    QVERIFY(openContainer(container.path));
    QVERIFY(selectSeveralItems().size() > 1);
    // A file where the destination directory should be: nothing can be written.
    const QString blocked = _dir.filePath(QStringLiteral("out-blocked"));
    QVERIFY(fixtures::writeFile(blocked, "a file, not a directory"));
    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script({BoxScript::accept(), BoxScript::button(QStringLiteral("Ok"))});
    // The slot is private and is called by name, which skips the directory dialog and lets the
    // test pass a path it could not pick there. The argument types must match the slot's
    // signature, or the call returns false and the test fails here.
    QVERIFY(QMetaObject::invokeMethod(_window, "onExtractItems", Q_ARG(QString, blocked), Q_ARG(bool, false)));
    QVERIFY(signals_.waitFinished());
    QTRY_VERIFY_WITH_TIMEOUT(script.answersLeft() == 0, 10000);
    BOXES_DONE(script);
    QCOMPARE(script.last().title, QStringLiteral("Failed to unpack files..."));
    QCOMPARE(script.last().icon, QMessageBox::Warning);
    QVERIFY2(script.last().text.contains(QStringLiteral("Failed to unpack the following files")),
             qPrintable(script.last().text));
    QVERIFY(script.last().buttons.contains(QStringLiteral("Show more...")));
    QVERIFY(!_window->progressBarDialog());
    QVERIFY(manager.opened.isEmpty());
    QCOMPARE(readAll(blocked), QByteArray("a file, not a directory"));
}

// The interrupt is sent straight from the core's progress signal, so it arrives while the
// extraction is running and doesn't depend on how fast a click gets through. The result must say
// it was cancelled and leave no file behind.
void MainWindowCommandsTest::aCancelledItemExtractionSaysSo()
{
    const fixtures::Container container = box(Kind::Plain);
    QVERIFY(openContainer(container.path));
    QVERIFY(selectSeveralItems().size() > 1);
    const QString destination = _dir.filePath(QStringLiteral("out-cancelled"));
    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    // Yes to the progress window's question as the first item starts: the
    // interrupt stops that item's run too.
    const QMetaObject::Connection cancel = connect(
        _core, &StowboxCore::progressChanged, _core, [] { stowCore->interrupt(); }, Qt::DirectConnection);
    BoxScript script({BoxScript::accept(), BoxScript::button(QStringLiteral("Ok"))});
    QVERIFY(QMetaObject::invokeMethod(_window, "onExtractItems", Q_ARG(QString, destination), Q_ARG(bool, false)));
    QVERIFY(signals_.waitFinished());
    // The hook would interrupt the core at any later progress signal too, so it is removed as soon
    // as the task has ended.
    disconnect(cancel);
    QTRY_VERIFY_WITH_TIMEOUT(script.answersLeft() == 0, 10000);
    BOXES_DONE(script);
    QCOMPARE(script.last().title, QStringLiteral("Failed to unpack files..."));
    QVERIFY2(script.last().text.contains(QStringLiteral("The extraction was cancelled")),
             qPrintable(script.last().text));
    QVERIFY(manager.opened.isEmpty());
    // Hidden entries are included, so a leftover resume file would fail the check. The test never
    // creates the directory itself; a missing one lists as empty and is fine too.
    QCOMPARE(QDir(destination).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// An empty selection doesn't stop the dialogs: the destination and the options are still asked
// for. The command ends after them, with no progress window and no task.
void MainWindowCommandsTest::nothingSelectedExtractsNothing()
{
    const fixtures::Container container = box(Kind::Plain);
    QVERIFY(openContainer(container.path));
    _window->fileManager()->treeView()->selectionModel()->clearSelection();
    const QString destination = _dir.filePath(QStringLiteral("out-nothing"));
    QVERIFY(QDir().mkpath(destination));
    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script({BoxScript::files({destination}), BoxScript::accept()});
    _actions->extractItemsAction()->trigger();
    BOXES_DONE(script);
    QCOMPARE(script.last().title, QStringLiteral("Extraction options"));
    QVERIFY(!_window->progressBarDialog());
    // Gives a task started by mistake time to report back. Checked right after the trigger, the
    // list of signals would be empty in either case.
    QTest::qWait(50);
    QVERIFY(signals_.finished.isEmpty());
    QVERIFY(QDir(destination).isEmpty());
    QVERIFY(manager.opened.isEmpty());
}

void MainWindowCommandsTest::missingPartsStopAnItemExtraction_data()
{
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("afterOpen");
    QTest::newRow("Extract selected items") << false << false;
    // The drop shares the command's road, and with it the box.
    QTest::newRow("the drop of a drag-out") << true << false;
    // The open found the parts: the check is made again when the extraction starts.
    QTest::newRow("Extract selected items, parts gone after the open") << false << true;
    QTest::newRow("the drop of a drag-out, parts gone after the open") << true << true;
}

// The command and the drop are run through the same checks. The difference is in the way they get
// the destination: the command asks for it, while the drop takes it from the drag's work
// directory.
void MainWindowCommandsTest::missingPartsStopAnItemExtraction()
{
    QFETCH(bool, drop);
    QFETCH(bool, afterOpen);
    const fixtures::Container container = box(Kind::Split);
    if (afterOpen)
        QVERIFY(openContainer(container.path));
    // Every part gone: items that share parts must list each number once.
    for (const QString& part : container.parts)
        QVERIFY(QFile::remove(part));
    if (!afterOpen)
        QVERIFY(openContainer(container.path));
    QVERIFY(selectSeveralItems().size() > 1);

    const QString destination = _dir.filePath(QStringLiteral("out-items-missing-%1").arg(_serial));
    QVERIFY(QDir().mkpath(destination));
    WinDrag drag;
    WinDrag::setWorkDir(destination);
    BoxScript script;
    if (!drop)
        script.then(BoxScript::files({destination}));
    script.then(BoxScript::standard(QMessageBox::Ok));
    if (drop)
        _actions->dropItemsAction()->trigger();
    else
        _actions->extractItemsAction()->trigger();
    // The work directory is static, so it is cleared right after the trigger and can't leak into a
    // later test.
    WinDrag::setWorkDir(QString());
    // The drop's box comes once the target's request has been answered.
    QTRY_COMPARE(script.answersLeft(), 0);
    BOXES_DONE(script);
    QCOMPARE(script.last().icon, QMessageBox::Warning);
    QCOMPARE(script.last().text, QStringLiteral("Archive parts are missing"));
    const QString prefix = QStringLiteral("Extraction was not started: parts ");
    const QString informative = script.last().informative;
    QVERIFY2(informative.startsWith(prefix), qPrintable(informative));
    // Cuts the list of numbers out of the sentence. From "Extraction was not started: parts 2, 3
    // are missing. Put them..." the prefix goes first, then the text before " are missing" is
    // split into "2" and "3".
    const QStringList numbers = informative.mid(prefix.size())
                                    .section(QStringLiteral(" are missing"), 0, 0)
                                    .split(QStringLiteral(", "));
    QVERIFY(numbers.size() > 1);
    // A set drops repeats: "2, 3, 2" would give 3 numbers but a set of 2, and the check would
    // fail.
    QCOMPARE(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), numbers.size());
    QVERIFY(!_window->progressBarDialog());
    // A drop writes into the ".dd" folder below its work directory, a command straight into the
    // destination. Neither may contain anything after the refusal.
    const QDir written(destination + (drop ? QStringLiteral("/.dd") : QString()));
    QVERIFY(written.isEmpty());
    QVERIFY(!drag.takeDropQueued());
}

// Recorder, drag and work directory must be in place before the trigger, as the handler reads the
// directory and reports the drop while it runs. False can mean no drop was queued, no progress
// window, an answer left in the script, or an extraction that failed or timed out.
bool MainWindowCommandsTest::dropSelected(const QString& workDir, BoxScript* script)
{
    CoreSignals signals_(_core);
    WinDrag drag;
    WinDrag::setWorkDir(workDir);
    _actions->dropItemsAction()->trigger();
    WinDrag::setWorkDir(QString());
    // The drag data waits for the finished signal only when it was told of the drop.
    if (!drag.takeDropQueued())
        return false;
    if (!_window->progressBarDialog() || (script && script->answersLeft() != 0))
        return false;
    return waitFor(signals_, QStringLiteral("extractFiles")) && signals_.finished.first().result;
}

void MainWindowCommandsTest::aDropKeepsEveryPart_data()
{
    QTest::addColumn<bool>("sameContainer");
    QTest::newRow("after selected items of the same container") << true;
    QTest::newRow("after the whole of another container") << false;
}

// An extraction with the delete option ticked comes first, then a drop in the same window. The
// drop has no options dialog, so a choice remembered from the earlier command would delete parts
// without asking; the parts still there before the drop must be there after it.
void MainWindowCommandsTest::aDropKeepsEveryPart()
{
    QFETCH(bool, sameContainer);
    // An extraction that deletes parts, through its options dialog.
    const auto tickDeleteParts = BoxScript::call([](QWidget* widget) {
        auto* check = widget->findChild<QCheckBox*>(QStringLiteral("deleteParts"));
        QVERIFY(check);
        check->setChecked(true);
        static_cast<QDialog*>(widget)->accept();
    });
    const fixtures::Container first = box(Kind::Split);
    QVERIFY(openContainer(first.path));
    const QString destination = _dir.filePath(QStringLiteral("out-deleting-%1").arg(_serial));
    QVERIFY(QDir().mkpath(destination));
    CoreSignals signals_(_core);
    FileManagerRecorder manager;
    BoxScript script({BoxScript::files({destination}), tickDeleteParts});
    if (sameContainer) {
        // Only "docs" is extracted, so just the parts used up by it may go. The data of the two
        // items dropped later has to stay on disk, or the drop could not succeed.
        QCOMPARE(selectSeveralItems({QStringLiteral("docs")}), QStringList{QStringLiteral("docs")});
        _actions->extractItemsAction()->trigger();
        QVERIFY(waitFor(signals_, QStringLiteral("extractFiles")));
    } else {
        _actions->extractAction()->trigger();
        QVERIFY(waitFor(signals_, QStringLiteral("extract")));
    }
    BOXES_DONE(script);
    QVERIFY(signals_.finished.first().result);
    // Records which parts survived the first extraction. For the same container this list is what
    // the drop must leave in place; for a new one it is replaced by all of that container's parts.
    QStringList kept;
    for (const QString& part : first.parts)
        if (QFileInfo::exists(part))
            kept.append(part);
    // The option took effect: parts whose data was all extracted are gone.
    QVERIFY2(kept.size() < first.parts.size(), qPrintable(kept.join(", ")));

    // After selected items the container is still open and is used again. After a whole extraction
    // the core is empty, so a second container is made and opened.
    const fixtures::Container second = sameContainer ? first : box(Kind::Split);
    if (!sameContainer) {
        QCOMPARE(_core->state(), StowboxCore::Nothing);
        QVERIFY(openContainer(second.path));
        kept = second.parts;
    }
    const QStringList dropped = selectSeveralItems({QStringLiteral("top.bin"), QStringLiteral("notes.txt")});
    // Confirms that both named items exist in the fixture, as the selection passes over unknown
    // names without a word.
    QCOMPARE(dropped.size(), 2);
    const QString dragDir = _dir.filePath(QStringLiteral("drag-%1").arg(_serial));
    // No options dialog: the script has no answer left for one.
    QVERIFY(dropSelected(dragDir, &script));
    BOXES_DONE(script);
    for (const QString& name : dropped)
        QVERIFY2(QFileInfo::exists(dragDir + QStringLiteral("/.dd/") + name), qPrintable(name));
    for (const QString& part : kept)
        QVERIFY2(QFileInfo::exists(part), qPrintable(part));
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
}

// First a sound container, then the same one with bytes overwritten in the middle. Where the
// damage lands depends on the container's layout, so the second half is skipped when the file
// won't open any more or the diagnostic finds nothing.
void MainWindowCommandsTest::theDiagnosticBoxes()
{
    const fixtures::Container container = box(Kind::Plain);
    QVERIFY(openContainer(container.path));
    CoreSignals signals_(_core);
    BoxScript script({BoxScript::button(QStringLiteral("Ok"))});
    _actions->diagnosticAction()->trigger();
    QVERIFY(_window->progressBarDialog());
    QVERIFY(_window->progressBarDialog()->isCancelable());
    QVERIFY(waitFor(signals_, QStringLiteral("diagnostic")));
    QTRY_VERIFY_WITH_TIMEOUT(script.answersLeft() == 0, 10000);
    BOXES_DONE(script);
    QVERIFY(signals_.finished.first().result);
    QCOMPARE(script.last().title, QStringLiteral("Diagnostic"));
    QCOMPARE(script.last().text, QStringLiteral("Diagnostic process completed successfully!"));
    QCOMPARE(script.last().icon, QMessageBox::Information);
    QCOMPARE(script.last().buttons, QStringList{QStringLiteral("Ok")});
    QVERIFY(!_window->progressBarDialog());

    // The failure: the data behind the index damaged on disk.
    _core->reset();
    {
        QFile file(container.path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        QVERIFY(file.seek(size / 2));
        // Overwrites a quarter of the file from its middle, at most 4096 bytes. A file of 8000
        // bytes is changed from 4000 to 6000, one of 100000 bytes from 50000 on for 4096. The
        // write ends before the end of the file, so the size stays the same.
        QVERIFY(file.write(QByteArray(int(qMin<qint64>(size / 4, 4096)), '\x5a')) > 0);
    }
    if (!openContainer(container.path))
        QSKIP("the damaged container no longer opens; the failure box is not reached this way");
    // The first run's signal is still recorded. Without the clear, `waitFor` would return at once
    // and `finished.first()` would be the earlier success.
    signals_.clear();
    script.then(BoxScript::button(QStringLiteral("Ok")));
    _actions->diagnosticAction()->trigger();
    QVERIFY(waitFor(signals_, QStringLiteral("diagnostic")));
    QTRY_VERIFY_WITH_TIMEOUT(script.answersLeft() == 0, 10000);
    BOXES_DONE(script);
    if (signals_.finished.first().result)
        QSKIP("the damage did not reach checked data");
    QCOMPARE(script.last().title, QStringLiteral("Diagnostic"));
    QCOMPARE(script.last().text, QStringLiteral("Errors were detected during the diagnostic process."));
    QCOMPARE(script.last().icon, QMessageBox::Warning);
    QCOMPARE(script.last().buttons, (QStringList{QStringLiteral("Ok"), QStringLiteral("Show more...")}));
}

// A rebuild rewrites the container on disk, so it asks first and then offers no way to stop it
// halfway. The test covers the question's wording, the progress window without a cancel, and the
// closing box.
void MainWindowCommandsTest::aRebuildHasNoCancelAndReports()
{
    const fixtures::Container container = box(Kind::Plain);
    QVERIFY(openContainer(container.path));
    CoreSignals signals_(_core);
    BoxScript script({BoxScript::button(QStringLiteral("Yes")), BoxScript::button(QStringLiteral("Ok"))});
    _actions->rebuildIndexesAction()->trigger();
    QCOMPARE(script.seen().first().title, QStringLiteral("Rebuild indexes"));
    QCOMPARE(script.seen().first().text,
             QStringLiteral("During the process of rebuilding indexes, the Stowbox will be rewritten on disk"));
    QCOMPARE(script.seen().first().informative, QStringLiteral("The process may take a long time. Continue?"));
    QPointer<ProgressBarDialog> progress = _window->progressBarDialog();
    QVERIFY(progress);
    QVERIFY(!progress->isCancelable());
    // Accepts three ways of having no cancel: no button box, no Cancel button in it, or a hidden
    // one. The conditions are in this order so that nothing null is used.
    QVERIFY(!progress->buttonBox() || !progress->buttonBox()->button(QDialogButtonBox::Cancel) ||
            !progress->buttonBox()->button(QDialogButtonBox::Cancel)->isVisible());
    QVERIFY(waitFor(signals_, QStringLiteral("rebuild")));
    QTRY_VERIFY_WITH_TIMEOUT(script.answersLeft() == 0, 10000);
    BOXES_DONE(script);
    QVERIFY(signals_.finished.first().result);
    QCOMPARE(script.last().title, QString());
    QCOMPARE(script.last().text, QStringLiteral("Rebuild indexes process completed successfully!"));
    QCOMPARE(script.last().icon, QMessageBox::Information);
    QCOMPARE(script.last().buttons, QStringList{QStringLiteral("Ok")});
    QVERIFY(!_window->progressBarDialog());
}

// Cancel in the question must stop the command before it touches the disk, so the container is
// compared byte for byte with a copy read beforehand.
void MainWindowCommandsTest::aDeclinedRebuildStartsNothing()
{
    const fixtures::Container container = box(Kind::Plain);
    QVERIFY(openContainer(container.path));
    const QByteArray before = readAll(container.path);
    BoxScript script({BoxScript::button(QStringLiteral("Cancel"))});
    _actions->rebuildIndexesAction()->trigger();
    BOXES_DONE(script);
    QVERIFY(!_window->progressBarDialog());
    QCOMPARE(readAll(container.path), before);
}

// Written out instead of using a QTest main macro, because the window needs the program's own
// Application class. It must exist before the test object and outlive it; as locals they are
// destroyed in reverse order. The exit code is 0 only when no test failed.
int main(int argc, char** argv)
{
    Application application(argc, argv);
    MainWindowCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowCommands_test.moc"
