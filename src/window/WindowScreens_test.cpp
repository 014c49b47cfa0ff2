// Screenshots of the main window and its windows for a person to look at: run under
// Xvfb with STOWBOX_SHOTS set to a directory (scripts/window-shots.sh does both); each
// state is put on screen and the whole screen saved with ImageMagick's import.
// Without STOWBOX_SHOTS (the normal test run) every shot is skipped.
#include "browser/FileIconProvider.h"
#include "browser/FileManager.h"
#include "browser/TreeView.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "dialogs/CreateStowboxDialog.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/BoxScript.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"
#include "window/Actions.h"
#include "window/LogViewerDialog.h"
#include "window/MainButtonsLayout.h"
#include "window/MainWindow.h"
#include "window/ProgressBarDialog.h"
#include "window/SearchLine.h"
#include "preview/TextView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QItemSelectionModel>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using fixtures::Kind;

// The cases share one main window, so most begin with a reset and the theme they need, and those
// that go dark return to light at the end. The checks make sure that a state was reached before
// its picture is taken; the picture itself is not compared with anything.
class WindowScreensTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowStates_data();
    void mainWindowStates();
    void searchLine();
    void progressDuringARealPack();
    void failureBox();
    void logViewer();
    void disabledMenuItemsInTheDarkTheme();
    void extractionOptionsShowTheirTitle();
    void theVaultQuestionKeepsItsLines();
    void aSpoofingNameInTheDeleteQuestionAndTheLog_data();
    void aSpoofingNameInTheDeleteQuestionAndTheLog();
    void headersAfterASwitchToGerman();
    void theCancelQuestionOverTheProgressWindow();
    void theCreateFailureBoxOverATakenName_data();
    void theCreateFailureBoxOverATakenName();
    void theBoxesThatSayWhy_data();
    void theBoxesThatSayWhy();

private:
    // Takes the file name without its extension.
    void shoot(const QString& name);
    Application* app() { return qobject_cast<Application*>(QCoreApplication::instance()); }

    // Empty when no directory was given, in which case initTestCase() skips the run before
    // anything else is built.
    QString _shots;
    QTemporaryDir _dir;
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
    Actions* _actions = nullptr;
    MainWindow* _window = nullptr;
    // The plain container "holiday", opened by several cases and left unchanged by them.
    fixtures::Container _box;
};

// A skip in this function skips the test functions too. The pointers then remain null, and
// deleting null in cleanupTestCase() does nothing.
void WindowScreensTest::initTestCase()
{
    _shots = qEnvironmentVariable("STOWBOX_SHOTS");
    if (_shots.isEmpty())
        QSKIP("STOWBOX_SHOTS is not set");
    QDir().mkpath(_shots);
    _settings = new AppSettings;
    FileIconProvider::setWorkDir(QDir(_dir.path()));
    _core = new StowboxCore;
    _actions = new Actions;
    _box = fixtures::makeContainer(_dir.filePath(QStringLiteral("box")), Kind::Plain, QStringLiteral("holiday"));
    QVERIFY(!_box.path.isEmpty());
    _window = new MainWindow;
    _window->resize(1100, 700);
    // A fixed place and size keep the pictures of two runs comparable, and the boxes moved to
    // fixed points below land over the window.
    _window->move(20, 20);
    _window->show();
    // Before the window system has exposed the window, a picture could show an empty screen.
    QVERIFY(QTest::qWaitForWindowExposed(_window));
}

// The window goes first and the settings last, the reverse of how they were built.
void WindowScreensTest::cleanupTestCase()
{
    delete _window;
    delete _actions;
    delete _core;
    delete _settings;
}

// Saves the whole screen, not one widget, so boxes, menus and window frames lying over the main
// window are in the picture. A failed check here marks the case as failed but leaves just this
// function, so the caller still closes its box.
void WindowScreensTest::shoot(const QString& name)
{
    // Runs the event loop for a moment so that pending painting and layout are done.
    QTest::qWait(400);
    const QString path = QDir(_shots).filePath(name + QStringLiteral(".png"));
    // execute() blocks until the program ends; it gives -2 if import could not be started and -1
    // if it crashed, so 0 is the one good answer.
    QCOMPARE(QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}), 0);
}

void WindowScreensTest::mainWindowStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("dark");
    // Three states in two themes give six rows. The tag, such as "state4-dark", doubles as the
    // name of the picture.
    for (int state : {1, 2, 4})
        for (bool dark : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("state%1-%2").arg(state).arg(dark ? "dark" : "light")))
                << state << dark;
}

// Reaches each state the way the window does: state 1 is what the reset leaves, adding a path
// leads to 2 and opening a container to 4.
void WindowScreensTest::mainWindowStates()
{
    QFETCH(int, state);
    QFETCH(bool, dark);
    app()->applyColorScheme(dark ? Application::ColorScheme::Dark : Application::ColorScheme::Light);
    _core->reset();
    // Has to listen before the work starts, or a quick finish would be missed.
    CoreSignals signals_(_core);
    if (state == 2)
        _window->addPaths({_box.source});
    if (state == 4)
        _window->open(_box.path);
    // In state 1 nothing was started, so there is no finished signal to wait for.
    if (state != 1)
        QVERIFY(signals_.waitFinished());
    // A picture under the wrong name would mislead whoever looks at it, so the state is confirmed
    // first.
    QCOMPARE(int(_core->state()), state);
    shoot(QString::fromLatin1(QTest::currentDataTag()));
}

void WindowScreensTest::searchLine()
{
    app()->applyColorScheme(Application::ColorScheme::Light);
    _core->reset();
    CoreSignals signals_(_core);
    _window->open(_box.path);
    QVERIFY(signals_.waitFinished());
    // The main window exists here, so the action alone opens the line.
    _actions->searchAction()->trigger();
    SearchLine* line = _window->buttonsLayout()->searchLine();
    QTest::keyClicks(line, QStringLiteral("txt"));
    // The search starts by itself once typing has paused, so the status is polled for up to 5
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(_core->searchStatus(), StowboxCore::SearchStatus::Shown, 5000);
    shoot(QStringLiteral("search-line"));
    // Closes the search, so the next case does not begin with an open line.
    QTest::keyClick(line, Qt::Key_Escape);
}

// Takes the picture while a real pack is running, so the figures in the progress window come from
// the core.
void WindowScreensTest::progressDuringARealPack()
{
    app()->applyColorScheme(Application::ColorScheme::Light);
    _core->reset();
    // The deep path gives the window a long file name to fit in.
    const QString many = _dir.filePath(QStringLiteral("many/Documents/project-archive-with-a-long-name/reports"));
    // The amount has to keep the pack busy until the picture is taken, about 1.6 seconds after the
    // start: 1200 ms here and 400 ms in shoot().
    QVERIFY(!fixtures::makeManyFiles(many, 4000, 30000).isEmpty());
    CoreSignals signals_(_core);
    _window->addPaths({_dir.filePath(QStringLiteral("many"))});
    QVERIFY(signals_.waitFinished(1, 120000));
    QTest::qWait(50);
    // The Create command (with its dialog) comes later: the core packs the new list
    // directly, and a progress window set up as the command sets it up follows it.
    _core->setName(QStringLiteral("packed"));
    _core->setDir(_dir.path());
    // Forgets the finish of the adding step; otherwise the wait at the end would be satisfied
    // before the pack is done.
    signals_.clear();
    _core->saveStowbox();
    ProgressBarDialog dialog(true, _window);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setTitle(QStringLiteral("Create stowbox..."));
    dialog.open();
    dialog.setValue(0);
    // The dialog is the context object, so the connection ends with it and the captured reference
    // cannot outlive the local variable.
    connect(_core, &StowboxCore::progressChanged, &dialog,
            [&dialog](short percentage, QString file, ushort, QString time) {
                // A signal may carry just part of the news: an empty name, a negative percentage
                // or an empty time leaves what is on show. Without the test on the percentage, -1
                // would become 65535 as a ushort.
                if (!file.isEmpty())
                    dialog.setCurrentFile(file);
                if (percentage >= 0)
                    dialog.setValue(ushort(percentage));
                if (!time.isEmpty())
                    dialog.setRemainingTime(time);
            });
    connect(_core, &StowboxCore::buffersChanges, &dialog, &ProgressBarDialog::onBuffersChanges);
    connect(_core, &StowboxCore::statsChanged, &dialog, &ProgressBarDialog::onStatsChanged);
    QTest::qWait(1200);
    shoot(QStringLiteral("progress-pack"));
    // The pack must end before the dialog goes out of scope and the next case resets the core.
    QVERIFY(signals_.waitFinished(1, 300000));
}

void WindowScreensTest::logViewer()
{
    app()->applyColorScheme(Application::ColorScheme::Dark);
    // The viewer does not block: the call returns with the window open, which is why it can be
    // moved and closed below.
    _actions->showLogAction()->trigger();
    _window->logViewerDialog()->move(80, 60);
    shoot(QStringLiteral("log-viewer-dark"));
    _window->logViewerDialog()->close();
    app()->applyColorScheme(Application::ColorScheme::Light);
}

void WindowScreensTest::failureBox()
{
    _core->reset();
    CoreSignals signals_(_core);
    // Prepared before the open, because the box appears as a consequence of it and needs an answer
    // waiting.
    BoxScript script({BoxScript::call([this](QWidget* box) {
        shoot(QStringLiteral("failure-box"));
        // Closes the box once the picture is taken.
        static_cast<QDialog*>(box)->reject();
    })});
    // No file of this name is created. The tags in it let the picture show whether the box prints
    // a name literally or reads it as markup.
    _window->open(_dir.filePath(QStringLiteral("damaged <b>name</b>.sbx")));
    QVERIFY(signals_.waitFinished());
    // The box can come up after the finished signal, so the script is given up to 10 seconds to
    // use its answer.
    QTRY_COMPARE_WITH_TIMEOUT(script.answersLeft(), 0, 10000);
    BOXES_DONE(script);
}

void WindowScreensTest::disabledMenuItemsInTheDarkTheme()
{
    app()->applyColorScheme(Application::ColorScheme::Dark);
    // With nothing open, entries such as Save are disabled, and their colour in the dark theme is
    // what the picture is for.
    _core->reset();
    QMenu* file = _window->menuBar()->actions().first()->menu();
    QVERIFY(file);
    // popup() returns at once, unlike exec(), so the picture can be taken with the menu open.
    file->popup(_window->mapToGlobal(QPoint(10, 30)));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    shoot(QStringLiteral("menu-dark-disabled"));
    file->hide();
    app()->applyColorScheme(Application::ColorScheme::Light);
}

void WindowScreensTest::extractionOptionsShowTheirTitle()
{
    _core->reset();
    CoreSignals signals_(_core);
    _window->open(_box.path);
    QVERIFY(signals_.waitFinished());
    QTest::qWait(50);
    // Answers are used in order: first the directory chooser gets a path, then the options dialog
    // is photographed and rejected, so nothing is extracted.
    BoxScript script({BoxScript::files({_dir.path()}), BoxScript::call([this](QWidget* dialog) {
                          dialog->move(300, 200);
                          shoot(QStringLiteral("extraction-options"));
                          static_cast<QDialog*>(dialog)->reject();
                      })});
    // trigger() does nothing on a disabled action, so it is enabled first.
    _actions->extractAction()->setEnabled(true);
    _actions->extractAction()->trigger();
    BOXES_DONE(script);
}

// Shows the question that accepting the form raises once the vault box is ticked. It is answered
// with a rejection and the form is then closed, so no container is made.
void WindowScreensTest::theVaultQuestionKeepsItsLines()
{
    CreateStowboxDialog form(_window, QStringLiteral("holiday"), _dir.path());
    form.open();
    // Found by its object name, so renaming that object breaks this case.
    form.findChild<QCheckBox*>(QStringLiteral("vault"))->setChecked(true);
    BoxScript script({BoxScript::call([this](QWidget* box) {
        shoot(QStringLiteral("vault-question"));
        static_cast<QDialog*>(box)->reject();
    })});
    form.accept();
    form.reject();
    BOXES_DONE(script);
}

void WindowScreensTest::aSpoofingNameInTheDeleteQuestionAndTheLog_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// "invoice<U+202E>txt.exe" would read "invoiceexe.txt" with the override in force.
void WindowScreensTest::aSpoofingNameInTheDeleteQuestionAndTheLog()
{
    QFETCH(bool, dark);
    const QString theme = QString::fromLatin1(dark ? "dark" : "light");
    app()->applyColorScheme(dark ? Application::ColorScheme::Dark : Application::ColorScheme::Light);
    // U+202E turns the direction of the text after it; the escape puts the real character into the
    // name.
    const QString spoofed = QString::fromUtf8("invoice\u202Etxt.exe");
    const QString source = _dir.filePath(QStringLiteral("spoof"));
    const QString container = _dir.filePath(QStringLiteral("spoof-box/bills.sbx"));
    // Both rows share the directory. The first one builds the container and the second finds it,
    // which works because the delete question is rejected each time.
    if (!QFileInfo::exists(container)) {
        QVERIFY(fixtures::writeFile(source + "/" + spoofed, "MZ"));
        // A second kind of trick: U+200B takes no width, so the name looks like "zerowidth.txt".
        QVERIFY(fixtures::writeFile(source + QString::fromUtf8("/zero\u200Bwidth.txt"), "zero"));
        QVERIFY(fixtures::writeFile(source + QStringLiteral("/plain.txt"), "plain"));
        // These three exist just inside this block, so the store that wrote the container is gone
        // before the window opens it.
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        orvik::Veltra store(&framework, &log);
        store.setPath(_dir.filePath(QStringLiteral("spoof-box")).toStdString(), "bills");
        // pack() runs only if add() succeeded.
        QVERIFY(store.add(source.toStdString(), 0) && store.pack());
    }
    _core->reset();
    CoreSignals signals_(_core);
    _window->open(container);
    QVERIFY(signals_.waitFinished());
    QTest::qWait(50);

    _window->fileManager()->treeView()->selectAll();
    BoxScript question({BoxScript::call([this, theme](QWidget* box) {
        box->move(300, 200);
        shoot(QStringLiteral("delete-question-spoof-") + theme);
        // Rejecting keeps the files in the container for the adding step below and for the second
        // row.
        static_cast<QDialog*>(box)->reject();
    })});
    _actions->deleteAction()->trigger();
    BOXES_DONE(question);

    // Adding the file again logs that it is there already, naming it.
    signals_.clear();
    // The name with the override has to reach the log, which is the second place to be
    // photographed.
    _window->addPaths({source + "/" + spoofed});
    QVERIFY(signals_.waitFinished());
    _actions->showLogAction()->trigger();
    _window->logViewerDialog()->move(80, 60);
    shoot(QStringLiteral("log-viewer-spoof-") + theme);
    _window->logViewerDialog()->close();
    app()->applyColorScheme(Application::ColorScheme::Light);
}

void WindowScreensTest::headersAfterASwitchToGerman()
{
    app()->applyColorScheme(Application::ColorScheme::Light);
    _core->reset();
    CoreSignals signals_(_core);
    _window->open(_box.path);
    QVERIFY(signals_.waitFinished());
    // The switch as the user makes it, through the language menu's entry.
    for (QAction* action : _actions->languageActions())
        if (action->data().toString() == QLatin1String("de_DE"))
            action->trigger();
    shoot(QStringLiteral("headers-german"));
    // Goes back without the menu, so the pictures that follow are in English again.
    app()->setLanguage(QLocale(QStringLiteral("en_US")));
}

// No extraction is running: the values are set by hand to give the question a believable window
// behind it.
void WindowScreensTest::theCancelQuestionOverTheProgressWindow()
{
    app()->applyColorScheme(Application::ColorScheme::Light);
    ProgressBarDialog dialog(true, _window);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setTitle(QStringLiteral("Extract files..."));
    dialog.setCurrentFile(QStringLiteral("/docs/report.pdf"));
    dialog.open();
    dialog.setTaskCount(3);
    dialog.setCurrentTask(1);
    dialog.setValue(40);
    // Clicked as a person would, once the window manager has put the window in place.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(500);
    BoxScript script({BoxScript::call([this](QWidget* box) {
        shoot(QStringLiteral("cancel-question"));
        // "No" keeps the progress window going, so the question closes without cancelling. The
        // cast to QMessageBox is needed to reach the button.
        static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    })});
    dialog.buttonBox()->button(QDialogButtonBox::Cancel)->click();
    // The question may open after click() has returned, so the script is polled.
    QTRY_COMPARE_WITH_TIMEOUT(script.answersLeft(), 0, 10000);
    BOXES_DONE(script);
}

void WindowScreensTest::theCreateFailureBoxOverATakenName_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The box after a create whose target another program took meanwhile, with a
// long path, as the finished handler shows it.
void WindowScreensTest::theCreateFailureBoxOverATakenName()
{
    QFETCH(bool, dark);
    app()->applyColorScheme(dark ? Application::ColorScheme::Dark : Application::ColorScheme::Light);
    _core->reset();
    const QString path = _dir.filePath(QStringLiteral("holiday photos of the whole family, summer 2026.sbx"));
    // Puts a foreign file where the container would have gone, so the target really is taken when
    // the handler looks.
    QVERIFY(fixtures::writeFile(path, "another window's container"));
    BoxScript script({BoxScript::call([this, dark](QWidget* box) {
        shoot(QStringLiteral("create-taken-") + (dark ? "dark" : "light"));
        static_cast<QDialog*>(box)->reject();
    })});
    // Calls the handler with a failed result for this path instead of racing another program for
    // the name.
    QVERIFY(QMetaObject::invokeMethod(_window, "onCreateStowboxFinished", Q_ARG(bool, false), Q_ARG(QString, path)));
    BOXES_DONE(script);
    app()->applyColorScheme(Application::ColorScheme::Light);
}

void WindowScreensTest::theBoxesThatSayWhy_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("dark");
    // Three causes in two themes give six rows, with tags such as "save-busy-dark" that also end
    // up in the picture names.
    for (const char* road : {"save-busy", "folder-in-the-way", "preview-replaced"})
        for (bool dark : {false, true})
            QTest::addRow("%s-%s", road, dark ? "dark" : "light") << QString::fromLatin1(road) << dark;
}

// The reason a box or the text preview gives, with a long path, in both themes.
void WindowScreensTest::theBoxesThatSayWhy()
{
    QFETCH(QString, road);
    QFETCH(bool, dark);
    app()->applyColorScheme(dark ? Application::ColorScheme::Dark : Application::ColorScheme::Light);
    _core->reset();
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // The tag is part of the path, so a row does not meet the files or locks of another.
    const QString dir = _dir.filePath(QStringLiteral("reasons/") + name
                                      + QStringLiteral("/holiday photos of the whole family, summer 2026"));
    const fixtures::Container box = fixtures::makeContainer(dir, Kind::Plain, QStringLiteral("holiday photos 2026"));
    QVERIFY(!box.path.isEmpty());
    CoreSignals signals_(_core);
    _window->open(box.path);
    QVERIFY(signals_.waitFinished());
    QTest::qWait(50);
    // The finish of opening is dropped, so the waits below see the finish of the save or the
    // extraction.
    signals_.clear();
    // Shared by the two roads that end in a box; the preview road has none and takes its picture
    // directly.
    const auto shootAndClose = BoxScript::call([this, name](QWidget* shown) {
        shoot(QStringLiteral("reason-") + name);
        static_cast<QDialog*>(shown)->reject();
    });
    if (road == QLatin1String("save-busy")) {
        // O_CLOEXEC matters here: shoot() starts another program while the lock is held, and an
        // inherited descriptor could keep the lock alive.
        const int locked = ::open(box.path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        // A flock belongs to the open file description, so it also conflicts with another open of
        // the file in the same process. LOCK_NB makes a lock that is already taken fail at once
        // instead of hanging the test.
        QVERIFY(locked >= 0 && ::flock(locked, LOCK_EX | LOCK_NB) == 0);
        // Gives the save something to write.
        QVERIFY(_core->createFold(QStringLiteral("mine")));
        // The first box is answered with its accepting button so that the save goes ahead; the
        // second is the failure to photograph.
        BoxScript script({BoxScript::role(QMessageBox::AcceptRole), shootAndClose});
        _actions->saveAction()->setEnabled(true);
        _actions->saveAction()->trigger();
        QVERIFY(signals_.waitFinished());
        // The lock has to be held until the failure box was shown, so it is released after this
        // wait.
        QTRY_COMPARE_WITH_TIMEOUT(script.answersLeft(), 0, 10000);
        ::close(locked);
        BOXES_DONE(script);
    } else if (road == QLatin1String("folder-in-the-way")) {
        const QString destination = dir + QStringLiteral("/extracted for the family album");
        // Makes a folder named top.bin at the destination, just where the file top.bin from the
        // container is to go.
        QVERIFY(fixtures::writeFile(destination + QStringLiteral("/top.bin/yours.txt"), "yours"));
        TreeView* tree = _window->fileManager()->treeView();
        // Looks the row up by its text, so the case does not depend on the sort order.
        for (int row = 0; row < tree->model()->rowCount(); ++row)
            if (tree->model()->index(row, 0).data().toString() == QLatin1String("top.bin"))
                tree->selectionModel()->select(tree->model()->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        BoxScript script({BoxScript::accept(), shootAndClose});
        // Calls the slot with the destination directly, which leaves out the directory chooser.
        QVERIFY(QMetaObject::invokeMethod(_window, "onExtractItems", Q_ARG(QString, destination), Q_ARG(bool, false)));
        QVERIFY(signals_.waitFinished());
        QTRY_COMPARE_WITH_TIMEOUT(script.answersLeft(), 0, 10000);
        BOXES_DONE(script);
    } else {
        // Replaces the container after the window has opened it, so the core still holds what it
        // read from the old one.
        QVERIFY(fixtures::replaceElsewhere(box));
        // The id comes from the store the core has open; 0 means that the path was not found.
        const quint64 id = fixtures::nodeAt(*_core->veltra(), QStringLiteral("docs/a.txt"));
        QVERIFY(id != 0);
        // Without a parent the view is a window of its own and lies over the main window in the
        // picture.
        TextView view(id, nullptr);
        view.resize(760, 420);
        view.move(120, 90);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The view has to give a reason; with no message there would be nothing to photograph.
        QVERIFY(!view.message().isEmpty());
        shoot(QStringLiteral("reason-") + name);
    }
    // Lets go of this row's container before the next one is made.
    _core->reset();
    app()->applyColorScheme(Application::ColorScheme::Light);
}

// The test object needs an Application before it runs, for app() and for the windows.
int main(int argc, char** argv)
{
    Application application(argc, argv);
    WindowScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowScreens_test.moc"
