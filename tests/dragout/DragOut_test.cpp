// Drag-out under a real X display: the pointer is driven through the X test
// extension (xdotool) from the browser onto a program of its own that accepts
// "text/uri-list". Every wait is on an event (a line of the target, the drag's
// end, a release reaching the tree), never on a fixed sleep.
#include "browser/DragManager.h"
#include "browser/FileIconProvider.h"
#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/TreeView.h"
#include "browser/WinDrag.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/BoxScript.h"
#include "testsupport/ContainerFixtures.h"
#include "window/Actions.h"
#include "window/MainWindow.h"

#include <QAbstractButton>
#include <QDrag>
#include <QTimer>

#include <functional>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Drives drags out of a live main window and checks when they extract files and what the receiving
// program is given. One core and one window serve the whole run, while init() reopens the plain
// container and cleanup() ends the target program around each test. A test starts the target if it
// needs one, builds steps with dragSteps() and often dropOnTarget(), and hands them to a Driver,
// which works only while an event loop runs. The target's output collects in _lines, which step
// conditions and tests both read, and _extracted counts the finished extractions.
bool xdo(const QStringList& args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// Some virtual displays take the test extension's requests and move nothing.
bool pointerFollowsTheTestExtension()
{
    QProcess where;
    const auto location = [&where] {
        where.start(QStringLiteral("xdotool"), {"getmouselocation", "--shell"});
        where.waitForFinished(5000);
        // Only the first two lines, X and Y, are kept, so the screen and window values that follow
        // cannot make two positions look different.
        return QString::fromUtf8(where.readAllStandardOutput()).section('\n', 0, 1);
    };
    const QString before = location();
    xdo({"mousemove", "7", "9"});
    const QString after = location();
    // A pointer that already stood at 7,9 does not change position, so arriving at the requested
    // point counts as success too.
    return after != before || after.startsWith(QLatin1String("X=7\nY=9"));
}

// Runs pointer steps one after the other, each started once the event the step
// before waits for has come. It runs on timers, so it goes on inside the drag's
// own event loop, where the test's code is held until the drag ends.
class Driver : public QObject
{
public:
    // One xdotool call and the condition that ends the step. The condition is polled, possibly
    // many times, so what it captures must outlive the driver's run.
    struct Step {
        QStringList xdotool;
        std::function<bool()> until;
    };
    explicit Driver(QList<Step> steps)
        : _steps(std::move(steps))
    {
        // The first step starts from the timer and not from the constructor, so a test can still
        // finish its setup before it enters an event loop.
        connect(&_tick, &QTimer::timeout, this, [this] { advance(); });
        _tick.start(10);
    }
    // True only when the last step's condition has held as well, not as soon as its xdotool call
    // was started.
    bool done() const { return _next >= _steps.size() && !_running; }
    int reached() const { return int(_next) - (_running ? 1 : 0); }

private:
    // Does at most one start per tick. _next is the index of the step to start, so the running one
    // is _next - 1: after the first start _next is 1 and step 0 is being waited for.
    void advance()
    {
        if (_running) {
            // The condition is not asked while xdotool still runs, so a step never ends before its
            // command has been sent in full.
            if (_process.state() != QProcess::NotRunning || !_steps.at(_next - 1).until())
                return;
            _running = false;
        }
        if (_next >= _steps.size()) {
            _tick.stop();
            return;
        }
        _process.start(QStringLiteral("xdotool"), _steps.at(_next).xdotool);
        ++_next;
        _running = true;
    }

    QList<Step> _steps;
    qsizetype _next = 0;
    bool _running = false;
    QProcess _process;
    QTimer _tick;
};

// Counts presses and moves that reach the watched viewport. The counts only grow, so each test
// uses a new counter.
class InputCounter : public QObject
{
public:
    int presses = 0;
    int moves = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        if (event->type() == QEvent::MouseMove)
            ++moves;
        // Returning false passes the event on, so the tree still handles the press and moves that
        // start the drag.
        return false;
    }
};

// Counts mouse releases that reach the tree: while a drag runs, the drag eats them.
class ReleaseCounter : public QObject
{
public:
    int releases = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        return false;
    }
};

} // namespace

// The fixture for all drag tests. The pointers stay null until initTestCase() gets past its skips,
// and _target is null in tests that drop nowhere outside the window.
class DragOutTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void theTargetGetsOneUrlPerRowNamingWhatIsWritten();
    void aRequestForPlainTextExtractsNothing();
    void aDropOntoOurOwnWindowExtractsNothing();
    void escapeRemovesTheDropDirectory();
    void noDragStartsWhileTheDropActionIsOff_data();
    void noDragStartsWhileTheDropActionIsOff();
    void aMissingPartShowsOneBoxAndHandsOverNoFiles_data();
    void aMissingPartShowsOneBoxAndHandsOverNoFiles();

private:
    void open(const QString& container, bool dropEnabled = true);
    QModelIndex row(const QString& name);
    QPoint globalCenter(const QModelIndex& index);
    void startTarget(const QString& mode);
    bool waitLine(const QString& prefix, QString* line = nullptr);
    // Selects the rows of `names`, presses on the first and drags until the drag runs.
    QList<Driver::Step> dragSteps(const QStringList& names, InputCounter* counter);
    QList<Driver::Step> dropOnTarget();
    bool hasLine(const QString& prefix) const;
    QString dropDir() const { return QDir(_work.filePath("work")).filePath(".dd"); }

    QTemporaryDir _work;
    QString _plain;
    QString _vault;
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
    Actions* _actions = nullptr;
    MainWindow* _window = nullptr;
    QProcess* _target = nullptr;
    // Trimmed lines the target has printed in the current test; init() empties the list so that a
    // step cannot be satisfied by an earlier test's output.
    QStringList _lines;
    QSignalSpy* _extracted = nullptr;
};

void DragOutTest::initTestCase()
{
    // The three skips go from cheap to costly: the platform name, the tool on the path, and only
    // then a real pointer movement, which needs both.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("needs xdotool");
    if (!pointerFollowsTheTestExtension())
        QSKIP("the X server here ignores input through the X test extension");
    const QString source = _work.filePath("src");
    fixtures::writeFile(source + "/report.pdf", QByteArray(3000, 'r'));
    fixtures::writeFile(source + "/docs/a.txt", "the bytes of a");
    fixtures::writeFile(source + "/docs/b.txt", "b");
    {
        // The packing store lives in a scope of its own and is gone before the application's core
        // opens the same container.
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        orvik::Veltra store(&framework, &log);
        // The link has no extension here, and its row is looked up as "to-report", while the
        // extraction is expected to write "to-report.lnk".
        QVERIFY(store.fs.symlink((source + "/report.pdf").toStdString(), (source + "/to-report").toStdString()));
        store.frameSize("10MB");
        store.setPath(_work.filePath("box").toStdString(), "box");
        QVERIFY(store.add(source.toStdString(), 0) && store.pack());
    }
    _plain = _work.filePath("box/box.sbx");
    _vault = fixtures::makeContainer(_work.filePath("vault"), fixtures::Kind::Vault).path;
    QVERIFY(!_vault.isEmpty());
    QDir().mkpath(_work.filePath("work"));
    // dropDir() looks for ".dd" below this same directory, so the two paths have to be changed
    // together.
    WinDrag::setWorkDir(_work.filePath("work"));
    _settings = new AppSettings;
    FileIconProvider::setWorkDir(QDir(_work.filePath("work")));
    _core = new StowboxCore;
    _actions = new Actions;
    _window = new MainWindow;
    // The window ends at x = 820, left of the target placed at x = 900, so neither covers the
    // other and a drop point belongs to just one of them.
    _window->setGeometry(20, 20, 800, 500);
    _window->show();
    // Rows have usable screen positions only once the window is shown, and globalCenter() relies
    // on them.
    QVERIFY(QTest::qWaitForWindowExposed(_window));
}

void DragOutTest::init()
{
    _lines.clear();
    // A new spy for each test starts at zero, so its size is the number of extractions finished in
    // that test alone.
    _extracted = new QSignalSpy(_core, &StowboxCore::extractFilesFinished);
    open(_plain);
}

void DragOutTest::cleanup()
{
    delete _extracted;
    _extracted = nullptr;
    if (_target) {
        _target->kill();
        _target->waitForFinished(5000);
        delete _target;
        _target = nullptr;
    }
    // A test that failed in the middle of a drag can leave the button held down on the display,
    // which would disturb the next test, so it is released here in any case.
    xdo({"mouseup", "1"});
    // The next test must not begin while a drag is still live. A drag object that remains without
    // a target counts as over.
    QTRY_VERIFY(!dragManager || !dragManager->drag() || dragManager->drag()->target() == nullptr);
}

void DragOutTest::cleanupTestCase()
{
    // Deleted in the reverse order of creation, so the window goes before the core and the
    // settings. After a skipped initTestCase() the pointers are null and these deletes do nothing.
    delete _window;
    delete _actions;
    delete _core;
    delete _settings;
}

// Loads a container and returns once it is unchanged and, unless dropEnabled is false, the drop
// action is on. Pass false for a container where that action stays off, or the wait runs out and
// fails the test.
void DragOutTest::open(const QString& container, bool dropEnabled)
{
    _core->reset();
    // The spy is created before the load starts, so a signal that comes at once is not missed.
    QSignalSpy loaded(_core, &StowboxCore::loadStowboxFinished);
    _core->loadStowbox(container);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    QTRY_COMPARE(_core->state(), StowboxCore::Unchanged);
    if (dropEnabled)
        QTRY_VERIFY(_actions->dropItemsAction()->isEnabled());
}

QModelIndex DragOutTest::row(const QString& name)
{
    // Searches only the top-level rows by their first column. An unknown name gives an invalid
    // index, which callers can check with isValid().
    FilesModel* model = _core->filesModel().data();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == name)
            return model->index(r, 0);
    return {};
}

QPoint DragOutTest::globalCenter(const QModelIndex& index)
{
    TreeView* tree = _window->fileManager()->treeView();
    // xdotool moves in screen coordinates, whereas visualRect() is relative to the viewport.
    return tree->viewport()->mapToGlobal(tree->visualRect(index).center());
}

void DragOutTest::startTarget(const QString& mode)
{
    _target = new QProcess;
    // Connected before the start so that the first output is caught. canReadLine() leaves a
    // half-written line in the buffer until its end arrives.
    connect(_target, &QProcess::readyReadStandardOutput, this, [this] {
        while (_target->canReadLine())
            _lines.append(QString::fromUtf8(_target->readLine()).trimmed());
    });
    _target->start(QStringLiteral(DROP_TARGET), {"900", "100", mode});
    QVERIFY(waitLine("ready"));
}

bool DragOutTest::waitLine(const QString& prefix, QString* line)
{
    const auto found = [&] {
        // Searches from the oldest line, so a line that came before the call is found at once and
        // the first match wins. On a timeout *line is left as it was.
        for (const QString& l : _lines)
            if (l.startsWith(prefix)) {
                if (line)
                    *line = l;
                return true;
            }
        return false;
    };
    return QTest::qWaitFor(found, 20000);
}

QList<Driver::Step> DragOutTest::dragSteps(const QStringList& names, InputCounter* counter)
{
    TreeView* tree = _window->fileManager()->treeView();
    // The selection is made in code before the pointer moves, so the press lands on a row that is
    // already selected. names must not be empty, and the counter must outlive the steps.
    tree->selectionModel()->clearSelection();
    for (const QString& name : names)
        tree->selectionModel()->select(row(name), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    tree->viewport()->installEventFilter(counter);
    const QPoint from = globalCenter(row(names.first()));
    const auto at = [](const QPoint& p) {
        return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y())};
    };
    // The move is split in two, 30 and then 60 pixels to the right, and the second is sent only
    // after the tree has seen the first. Some tests replace the condition of the last step, so
    // that step has to stay last.
    return {
        {at(from), [] { return true; }},
        {{"mousedown", "1"}, [counter] { return counter->presses > 0; }},
        {at(from + QPoint(30, 0)), [counter] { return counter->moves > 0; }},
        {at(from + QPoint(60, 5)), [] { return dragManager && dragManager->drag(); }},
    };
}

QList<Driver::Step> DragOutTest::dropOnTarget()
{
    // This point lies 150 pixels right of and below the 900,100 passed to the target in
    // startTarget(); both places must change together.
    const QPoint target(1050, 250);
    const auto at = [](const QPoint& p) {
        return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y())};
    };
    // Release only once the target answered a position: the drop is accepted then.
    return {
        {at(target), [this] { return hasLine("move 1"); }},
        {at(target + QPoint(3, 3)), [this] { return hasLine("move 2"); }},
        {{"mouseup", "1"}, [this] { return hasLine("dropped"); }},
    };
}

bool DragOutTest::hasLine(const QString& prefix) const
{
    // Looks once and does not wait, which suits step conditions that the driver polls; waitLine()
    // is the waiting counterpart.
    for (const QString& l : _lines)
        if (l.startsWith(prefix))
            return true;
    return false;
}

void DragOutTest::theTargetGetsOneUrlPerRowNamingWhatIsWritten()
{
    startTarget("uris");
    InputCounter counter;
    Driver driver(dragSteps({"report.pdf", "docs", "to-report"}, &counter) + dropOnTarget());
    QVERIFY(QTest::qWaitFor([&] { return driver.done(); }, 30000));
    QString first, second;
    QVERIFY(waitLine("uris1 ", &first));
    QVERIFY(waitLine("uris2 ", &second));
    QVERIFY(waitLine("dropped"));

    // Six characters, "uris1 ", are cut off. The rest is split at spaces into entries such as
    // "<url>|1|3000", whose fields are separated by "|".
    QStringList urls = first.mid(6).split(' ');
    QCOMPARE(urls.size(), 3);
    const QDir dd(dropDir());
    QSet<QString> names;
    for (const QString& entry : urls) {
        const QUrl url(entry.section('|', 0, 0));
        QVERIFY(url.isLocalFile());
        // Each URL must name a direct child of the drop directory, so "docs" is handed over as one
        // directory and not as its files.
        QCOMPARE(QFileInfo(url.toLocalFile()).absolutePath(), dd.absolutePath());
        names.insert(QFileInfo(url.toLocalFile()).fileName());
    }
    // A link is handed over as the shell link the extraction writes.
    QCOMPARE(names, (QSet<QString>{"report.pdf", "docs", "to-report.lnk"}));
    // Three rows and two requests from the target still make a single extraction.
    QCOMPARE(_extracted->size(), 1);
    for (const QString& entry : urls)
        QCOMPARE(entry.section('|', 1, 1), QString("1"));
    QVERIFY(urls.filter("report.pdf|1|3000").size() == 1);
    // The second request is answered from the first extraction.
    QCOMPARE(second.mid(6), first.mid(6));
    // What the names stand for holds the container's bytes.
    QFile inDocs(dd.filePath("docs/a.txt"));
    QVERIFY(inDocs.open(QIODevice::ReadOnly));
    QCOMPARE(inDocs.readAll(), QByteArray("the bytes of a"));
    // The extracted link has to be an ordinary file with content; a symbolic link on disk would
    // fail here.
    const QFileInfo link(dd.filePath("to-report.lnk"));
    QVERIFY(link.isFile() && !link.isSymLink() && link.size() > 0);
}

void DragOutTest::aRequestForPlainTextExtractsNothing()
{
    startTarget("plain");
    InputCounter counter;
    Driver driver(dragSteps({"report.pdf"}, &counter) + dropOnTarget());
    QVERIFY(QTest::qWaitFor([&] { return driver.done(); }, 30000));
    QVERIFY(waitLine("dropped"));
    // The count is taken after the drag is over, so an extraction started late in the drop would
    // not slip past it.
    QTRY_VERIFY(!dragManager->drag() || dragManager->drag()->target() == nullptr);
    QCOMPARE(_extracted->size(), 0);
    QVERIFY(QDir(dropDir()).isEmpty());
}

void DragOutTest::aDropOntoOurOwnWindowExtractsNothing()
{
    InputCounter counter;
    const QPoint docs = globalCenter(row("docs"));
    bool seenRunning = false;
    // The assignment inside the condition is intended: it records that the drag saw the cursor
    // inside the window before the button was released. The last step then waits for the drag
    // object to go.
    Driver driver(dragSteps({"report.pdf"}, &counter)
                  + QList<Driver::Step>{{{"mousemove", QString::number(docs.x()), QString::number(docs.y())},
                                         [&] { return seenRunning = dragManager->isCursorInside(); }},
                                        {{"mouseup", "1"}, [] { return !dragManager->drag(); }}});
    QVERIFY(QTest::qWaitFor([&] { return driver.done(); }, 30000));
    QVERIFY(seenRunning);
    QCOMPARE(_extracted->size(), 0);
    QVERIFY(!QFileInfo::exists(dropDir()));
}

void DragOutTest::escapeRemovesTheDropDirectory()
{
    InputCounter counter;
    bool ddWhileRunning = false;
    QList<Driver::Step> steps = dragSteps({"report.pdf"}, &counter);
    // Looked at where the drag is seen running and before Escape is sent: a
    // timer of its own could first fire after the key already ended the drag.
    const std::function<bool()> dragRunning = steps.last().until;
    // The old condition was copied first because this assignment replaces it; calling
    // steps.last().until from inside would call itself without end.
    steps.last().until = [&, dragRunning] {
        if (!dragRunning())
            return false;
        ddWhileRunning = QFileInfo::exists(dropDir());
        return true;
    };
    // Appended only after the step before it was changed, since last() would otherwise refer to
    // the Escape step.
    steps.append({{"key", "Escape"}, [] { return !dragManager->drag(); }});
    Driver driver(steps);
    QVERIFY(QTest::qWaitFor([&] { return driver.done(); }, 30000));
    // Shows that the directory did exist during the drag, so its absence afterwards means it was
    // removed and not that it was never made.
    QVERIFY(ddWhileRunning);
    QVERIFY(!QFileInfo::exists(dropDir()));
    QCOMPARE(_extracted->size(), 0);
}

void DragOutTest::noDragStartsWhileTheDropActionIsOff_data()
{
    // The two rows reach a disabled drop action by different ways: a modified container, and a
    // vault that is unchanged.
    QTest::addColumn<bool>("vault");
    QTest::addColumn<QString>("name");
    QTest::newRow("unsaved changes") << false << "report.pdf";
    // Nothing may leave a vault, by drag no more than by command.
    QTest::newRow("vault") << true << "top.bin";
}

void DragOutTest::noDragStartsWhileTheDropActionIsOff()
{
    QFETCH(bool, vault);
    QFETCH(QString, name);
    if (vault) {
        open(_vault, false);
        QCOMPARE(_core->state(), StowboxCore::Unchanged);
    } else {
        // Creating a folder without saving moves the core to Modified, and that turns the drop
        // action off.
        QVERIFY(_core->createFold("unsaved"));
        QCOMPARE(_core->state(), StowboxCore::Modified);
    }
    QVERIFY(row(name).isValid());
    QVERIFY(!_actions->dropItemsAction()->isEnabled());
    ReleaseCounter releases;
    _window->fileManager()->treeView()->viewport()->installEventFilter(&releases);
    InputCounter counter;
    QList<Driver::Step> steps = dragSteps({name}, &counter);
    // The usual condition waits for a running drag and would never hold here. Two counted moves
    // show that the tree received the whole gesture and still started nothing.
    steps.last().until = [&counter] { return counter.moves > 1; };
    steps.append({{"mouseup", "1"}, [&releases] { return releases.releases > 0; }});
    Driver driver(steps);
    // The release reached the tree: no drag held the pointer.
    QVERIFY(QTest::qWaitFor([&] { return driver.done(); }, 30000));
    QVERIFY(!dragManager->drag());
    QVERIFY(!QFileInfo::exists(dropDir()));
    QCOMPARE(_extracted->size(), 0);
}

void DragOutTest::aMissingPartShowsOneBoxAndHandsOverNoFiles_data()
{
    QTest::addColumn<bool>("beforeOpen");
    QTest::newRow("parts gone before the open") << true;
    // The open found them: the check is made again when the extraction starts.
    QTest::newRow("parts gone after the open") << false;
}

void DragOutTest::aMissingPartShowsOneBoxAndHandsOverNoFiles()
{
    QFETCH(bool, beforeOpen);
    // Each data row packs into a directory of its own, so the parts deleted for one row do not
    // affect the other.
    const fixtures::Container split =
        fixtures::makeContainer(_work.filePath(beforeOpen ? "split-before" : "split-after"), fixtures::Kind::Split);
    QVERIFY(!split.path.isEmpty() && !split.parts.isEmpty());
    const auto removeParts = [&split] {
        bool removed = true;
        for (const QString& part : split.parts)
            removed = QFile::remove(part) && removed;
        return removed;
    };
    if (beforeOpen)
        QVERIFY(removeParts());
    open(split.path);
    if (!beforeOpen)
        QVERIFY(removeParts());

    startTarget("uris");
    // The box is answered only once the target is done with the drop: a box that
    // held the target's request made it ask again and the drag end under the box.
    BoxScript script({BoxScript::call([this](QWidget* box) {
        (void)QTest::qWaitFor([this] { return hasLine("dropped"); }, 20000);
        // The cast is unchecked, so the first box to appear must be a QMessageBox with an Ok
        // button.
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    })});
    InputCounter counter;
    Driver driver(dragSteps({"top.bin"}, &counter) + dropOnTarget());
    QVERIFY(QTest::qWaitFor([&] { return driver.done(); }, 30000));
    QString first, second;
    // No space after the prefix, unlike in the test with files: lines are trimmed, so an empty
    // list arrives as plain "uris1".
    QVERIFY(waitLine("uris1", &first));
    QVERIFY(waitLine("uris2", &second));
    QVERIFY(waitLine("dropped"));
    QTRY_COMPARE_WITH_TIMEOUT(script.answersLeft(), 0, 20000);
    // The drag and its data go; the program stays and no second box follows.
    QTRY_VERIFY_WITH_TIMEOUT(!dragManager->drag() || dragManager->drag()->target() == nullptr, 20000);
    // Objects waiting in deleteLater() are destroyed now, so trouble from deleting the drag and
    // its data shows up inside this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // That no second box appears has no event to wait for, so the loop simply runs a little longer
    // before the boxes are counted.
    QTest::qWait(300);
    BOXES_DONE(script);
    QCOMPARE(script.seen().size(), 1);
    QCOMPARE(script.last().text, QStringLiteral("Archive parts are missing"));
    QCOMPARE(first, QStringLiteral("uris1"));
    QCOMPARE(second, QStringLiteral("uris2"));
    QCOMPARE(_extracted->size(), 0);
    QVERIFY(!QFileInfo::exists(dropDir()) || QDir(dropDir()).isEmpty());
    QVERIFY(_window->isVisible());
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
}

int main(int argc, char** argv)
{
    // The application object has to exist before any widget, and initTestCase() creates the window
    // only inside qExec().
    Application application(argc, argv);
    DragOutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DragOut_test.moc"
