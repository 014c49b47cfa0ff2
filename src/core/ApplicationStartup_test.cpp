// The start-up road and the shutdown. Each start runs in a child process of this
// test (one application object per process), which reports what it saw as
// "key=value" lines; the parent checks them.
#include "core/Application.h"
#include "core/AppSettings.h"
#include "core/SplashScreen.h"
#include "core/StowboxCore.h"
#include "dialogs/LicenseDialog.h"
#include "window/MainWindow.h"

#include <QFileOpenEvent>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <sys/stat.h>

namespace {

// One executable plays two parts, chosen in main() by this environment variable. Without it the
// process is the test: runCase() starts the same program again, with the case name and any extra
// input in the environment, and collects its exit code and printed values. With it the process is
// a child, where runChild() takes a real Application through start() and reports on it. The child
// never calls exec(); events run just inside nested loops and waits. It ends by returning from
// runChild(), which destroys the Application, so the parent can then check what the shutdown left
// on disk.
const char* const caseVariable = "STOWBOX_STARTUP_CASE";

// Booleans arrive as "true" and "false". A value must fit on one line, because the parent splits
// the output at line ends.
void report(const QString& key, const QVariant& value)
{
    std::printf("%s=%s\n", qPrintable(key), qPrintable(value.toString()));
    // Output to a pipe is buffered in blocks, so each line is pushed out at once and is not lost
    // if the child dies later.
    std::fflush(stdout);
}

bool splashExists()
{
    // Looks for the object, not for visibility: a hidden splash screen that was not deleted counts
    // as well.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<SplashScreen*>(widget))
            return true;
    return false;
}

// Declines the licence agreement as soon as it is the active modal window; armed
// when the child's application object is made, before its start-up runs.
void armDecline()
{
    // This function also runs in the parent and in the other cases, as each of them makes an
    // application object; they leave here.
    if (qEnvironmentVariable(caseVariable) != QLatin1String("decline"))
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    // The dialog runs its own event loop inside start(), and this timer fires in that loop.
    // Without it start() would wait for an answer for ever. It repeats because the dialog does not
    // exist yet when the timer is armed.
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<LicenseDialog*>(QApplication::activeModalWidget())) {
            report(QStringLiteral("licence"), true);
            dialog->reject();
        }
    });
    timer->start(20);
}
Q_COREAPP_STARTUP_FUNCTION(armDecline)

bool waitFor(const std::function<bool()>& done, int timeout)
{
    QElapsedTimer timer;
    timer.start();
    // qWait() keeps events running, so the timers and loading under test go on while this waits.
    while (!done() && timer.elapsed() < timeout)
        QTest::qWait(20);
    // Asked once more, so that a condition met during the last wait still counts; on a timeout the
    // result is false.
    return done();
}

// Notes when the main window is first shown.
class ShowWatch : public QObject
{
public:
    QElapsedTimer shown;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The validity check keeps the first showing: later Show events do not restart the clock.
        if (event->type() == QEvent::Show && qobject_cast<MainWindow*>(watched) && !shown.isValid())
            shown.start();
        // The filter just watches, and returning false lets the event go on to its receiver.
        return false;
    }
};

int runChild(int argc, char** argv)
{
    const QString name = qEnvironmentVariable(caseVariable);
    Application app(argc, argv);
    ShowWatch watch;
    // A filter on the application object sees the events of all objects in its thread. It goes in
    // before start(), because with "-ns" the window is shown within that call.
    app.installEventFilter(&watch);
    // Each child has a settings folder of its own, so the licence dialog would come up and block
    // start(). Marking the first start as done avoids it, except in the case that is about the
    // dialog. The object is gone at the closing brace, before start() makes the program's own
    // settings.
    if (name != QLatin1String("decline")) {
        AppSettings stored;
        stored.parametersGroup().isFirstStart = false;
        stored.save();
    }
    app.start();
    report(QStringLiteral("initialized"), app.isInitialized());
    report(QStringLiteral("core"), stowCore != nullptr);
    // After a declined agreement nothing below applies, and the parent takes the missing "workdir"
    // line as part of the proof.
    if (!app.isInitialized())
        return 0;
    const QString workDir = app.tmpDir().absolutePath();
    report(QStringLiteral("workdir"), workDir);
    struct stat info {};
    ::lstat(QFile::encodeName(workDir).constData(), &info);
    // The mask keeps the permission bits and base 8 prints them in the usual form, so access for
    // the owner alone reads "700".
    report(QStringLiteral("mode"), QString::number(info.st_mode & 0777, 8));
    // What the program leaves in its directory: a drop directory with a file and a
    // link to something outside that must survive.
    QDir(workDir).mkpath(QStringLiteral(".dd/inner"));
    QFile placeholder(workDir + QStringLiteral("/.dd/tmp.txt"));
    placeholder.open(QIODevice::WriteOnly);
    placeholder.close();
    const QString outside = qEnvironmentVariable("STOWBOX_OUTSIDE");
    if (!outside.isEmpty())
        QFile::link(outside, workDir + QStringLiteral("/.dd/outside"));

    // The timers are private members, so they are found by object name; renaming them in start()
    // would break this.
    auto* splashTimer = app.findChild<QTimer*>(QStringLiteral("splashTimer"));
    auto* windowTimer = app.findChild<QTimer*>(QStringLiteral("mainWindowTimer"));
    // Read straight after start() with no events run in between, so "at once" means shown by
    // start() itself.
    report(QStringLiteral("windowAtOnce"), app.mainWindowObject() && app.mainWindowObject()->isVisible());
    report(QStringLiteral("splashPending"), splashTimer && splashTimer->isActive());
    report(QStringLiteral("splashInterval"), splashTimer ? splashTimer->interval() : -1);
    report(QStringLiteral("windowInterval"), windowTimer ? windowTimer->interval() : -1);

    if (name == QLatin1String("fileopen")) {
        const QElapsedTimer& sinceShow = watch.shown;
        // The event is sent about 100 ms after the window appeared, well inside the half second in
        // which Application::event() holds it back.
        waitFor([&] { return sinceShow.isValid() && sinceShow.elapsed() >= 100; }, 5000);
        QFileOpenEvent event(QUrl::fromLocalFile(qEnvironmentVariable("STOWBOX_OPEN")));
        // sendEvent() returns when the handler is done, so its waiting is part of the time
        // reported next. Sent at 100 ms, the event must be held for about 400 ms more to reach
        // 500.
        QCoreApplication::sendEvent(&app, &event);
        report(QStringLiteral("handledAfter"), sinceShow.elapsed());
        // The end of loading is polled for, up to 20 seconds, and not assumed when the handler
        // returns. The name is reported even after a timeout, and the parent's comparison decides.
        waitFor([] { return stowCore->state() == StowboxCore::Unchanged; }, 20000);
        report(QStringLiteral("opened"), stowCore->name());
        return 0;
    }
    if (name == QLatin1String("splash")) {
        bool splashBeforeWindow = false;
        waitFor(splashExists, 5000);
        splashBeforeWindow = !app.mainWindowObject();
        report(QStringLiteral("splashShown"), splashBeforeWindow);
        // onShowSplashSreen() starts this timer right after showing the splash screen. The child
        // checks that it is running and leaves without waiting out its 3000 ms.
        report(QStringLiteral("windowTimerActive"), windowTimer->isActive());
        return 0;
    }
    if (name == QLatin1String("file")) {
        waitFor([] { return stowCore->state() == StowboxCore::Unchanged; }, 20000);
        report(QStringLiteral("opened"), stowCore->name());
    }
    // Twice the 200 ms splash delay, so a splash timer that had been started would have run out by
    // now.
    QTest::qWait(400);
    report(QStringLiteral("splashEver"), splashExists());
    return 0;
}

struct Child
{
    // Stays -1 when the child had to be killed, so a comparison with 0 fails.
    int exitCode = -1;
    QMap<QString, QString> values;
};

Child runCase(const QString& name, const QStringList& arguments, const QMap<QString, QString>& extra = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(caseVariable), name);
    // Settings of its own: every child starts as on a first start.
    static int runs = 0;
    // The counter gives config-1, config-2 and so on, so no two children of one run share their
    // settings.
    const QString config = QDir(QDir::tempPath()).filePath(QStringLiteral("config-%1").arg(++runs));
    QDir().mkpath(config);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // Inserted last, so an entry given by the caller replaces an inherited one of the same name.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        environment.insert(it.key(), it.value());
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    Child child;
    // Longer than the waits inside a child, which add up to about 25 seconds in the file-open
    // case.
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Waits for the killed process to end, so that QProcess is not destroyed while it still
        // runs.
        process.waitForFinished();
        return child;
    }
    child.exitCode = process.exitCode();
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        // Splits at the first equals sign, so a value may hold more of them: "workdir=/tmp/a=b"
        // gives "/tmp/a=b". Lines without a key, or starting with a space, are passed over.
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && !line.startsWith(' '))
            child.values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return child;
}

// Declared early for initTestCase(); the definition stands near the end of the file, after the
// store headers it needs.
bool pack(const QString& source, const QString& dir, const QString& name);

} // namespace

class ApplicationStartupTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theFileToOpen_data();
    void theFileToOpen();
    void noSplashShowsTheWindowAtOnceAndNeverASplash();
    void withoutArgumentsTheSplashWaitsThenTheWindowWaits();
    void aFileOnTheCommandLineOpensAtOnceEvenWithNoSplash();
    void aFileOpenEventWaitsHalfASecondAfterTheWindow();
    void aDeclinedAgreementMakesNothingAndExitsZero();
    void twoInstancesGetTwoWorkingDirectories();
    void aPlantedStowboxIsNeitherUsedNorDeleted_data();
    void aPlantedStowboxIsNeitherUsedNorDeleted();

private:
    // Holds the packed sources, the container and the link targets, and is deleted together with
    // the test object.
    QTemporaryDir _work;
    QString _container;
};

void ApplicationStartupTest::initTestCase()
{
    const QString source = _work.filePath(QStringLiteral("src"));
    QDir().mkpath(source + QStringLiteral("/docs"));
    QFile file(source + QStringLiteral("/docs/a.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("hello");
    file.close();
    QVERIFY(pack(source, _work.filePath(QStringLiteral("box")), QStringLiteral("my.box")));
    // The store adds ".sbx" to the name it is given, and the children report the name without it:
    // "my.box.sbx" opens as "my.box", with the inner dot kept.
    _container = _work.filePath(QStringLiteral("box/my.box.sbx"));
}

void ApplicationStartupTest::theFileToOpen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << QStringList{"stowbox"} << QString();
    QTest::newRow("the program itself is skipped") << QStringList{"a.sbx"} << QString();
    QTest::newRow("upper-case extension") << QStringList{"stowbox", "a.SBX"} << QString();
    QTest::newRow("starts with a dash") << QStringList{"stowbox", "-a.sbx"} << QString();
    // "-ns" is skipped as an option, so "a.sbp" is the first match and "b.sbx" is not reached.
    QTest::newRow("first wins") << QStringList{"stowbox", "-ns", "a.sbp", "b.sbx"} << "a.sbp";
    QTest::newRow("no dot needed") << QStringList{"stowbox", "notsbx"} << "notsbx";
}

void ApplicationStartupTest::theFileToOpen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(Application::commandLineFile(arguments), file);
}

void ApplicationStartupTest::noSplashShowsTheWindowAtOnceAndNeverASplash()
{
    const Child child = runCase(QStringLiteral("plain"), {QStringLiteral("-ns")});
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(child.values.value("windowAtOnce"), QStringLiteral("true"));
    QCOMPARE(child.values.value("splashPending"), QStringLiteral("false"));
    QCOMPARE(child.values.value("splashEver"), QStringLiteral("false"));
}

void ApplicationStartupTest::withoutArgumentsTheSplashWaitsThenTheWindowWaits()
{
    const Child child = runCase(QStringLiteral("splash"), {});
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(child.values.value("windowAtOnce"), QStringLiteral("false"));
    QCOMPARE(child.values.value("splashPending"), QStringLiteral("true"));
    QVERIFY(child.values.value("splashInterval").toInt() >= 200);
    QVERIFY(child.values.value("windowInterval").toInt() >= 3000);
    QCOMPARE(child.values.value("splashShown"), QStringLiteral("true"));
    QCOMPARE(child.values.value("windowTimerActive"), QStringLiteral("true"));
}

void ApplicationStartupTest::aFileOnTheCommandLineOpensAtOnceEvenWithNoSplash()
{
    const Child child = runCase(QStringLiteral("file"), {_container, QStringLiteral("--no-splash")});
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(child.values.value("windowAtOnce"), QStringLiteral("true"));
    QCOMPARE(child.values.value("opened"), QStringLiteral("my.box"));
    QCOMPARE(child.values.value("splashEver"), QStringLiteral("false"));
}

void ApplicationStartupTest::aFileOpenEventWaitsHalfASecondAfterTheWindow()
{
    // The container goes in through the environment and not as an argument, so that the event
    // alone can be what opens it.
    const Child child = runCase(QStringLiteral("fileopen"), {QStringLiteral("-ns")},
                                {{QStringLiteral("STOWBOX_OPEN"), _container}});
    QCOMPARE(child.exitCode, 0);
    // A missing report converts to 0 and fails here too.
    QVERIFY(child.values.value("handledAfter").toInt() >= 500);
    QCOMPARE(child.values.value("opened"), QStringLiteral("my.box"));
}

void ApplicationStartupTest::aDeclinedAgreementMakesNothingAndExitsZero()
{
    const Child child = runCase(QStringLiteral("decline"), {QStringLiteral("-ns")});
    QCOMPARE(child.exitCode, 0);
    // Shows that the dialog really came up and was rejected, so the checks below are not met by a
    // start that failed for another reason.
    QCOMPARE(child.values.value("licence"), QStringLiteral("true"));
    QCOMPARE(child.values.value("initialized"), QStringLiteral("false"));
    QCOMPARE(child.values.value("core"), QStringLiteral("false"));
    QVERIFY(!child.values.contains("workdir"));
}

void ApplicationStartupTest::twoInstancesGetTwoWorkingDirectories()
{
    const QString outside = _work.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    // The child links its drop directory to this folder. A removal that followed the link would
    // delete this file.
    QFile keep(outside + QStringLiteral("/keep.txt"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    const QMap<QString, QString> extra{{QStringLiteral("STOWBOX_OUTSIDE"), outside}};
    const Child first = runCase(QStringLiteral("plain"), {QStringLiteral("-ns")}, extra);
    // Started after the first child has ended and removed its directory, so the two paths must
    // differ even though the first is free again.
    const Child second = runCase(QStringLiteral("plain"), {QStringLiteral("-ns")}, extra);
    const QString a = first.values.value("workdir");
    const QString b = second.values.value("workdir");
    QVERIFY(!a.isEmpty());
    QVERIFY(a != b);
    QVERIFY(a.startsWith(QDir::tempPath()));
    QCOMPARE(first.values.value("mode"), QStringLiteral("700"));
    // Exit removed each one, its hidden drop directory included, through no link.
    QVERIFY(!QFileInfo::exists(a));
    QVERIFY(!QFileInfo::exists(b));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
}

void ApplicationStartupTest::aPlantedStowboxIsNeitherUsedNorDeleted_data()
{
    QTest::addColumn<bool>("asLink");
    QTest::newRow("an empty directory") << false;
    QTest::newRow("a link to another directory") << true;
}

void ApplicationStartupTest::aPlantedStowboxIsNeitherUsedNorDeleted()
{
    QFETCH(bool, asLink);
    // A plain, predictable name in the temporary directory, put there before the program starts.
    const QString planted = QDir(QDir::tempPath()).filePath(QStringLiteral("stowbox"));
    const QString target = _work.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    if (asLink)
        QVERIFY(QFile::link(target, planted));
    else
        QVERIFY(QDir().mkpath(planted));
    const Child child = runCase(QStringLiteral("plain"), {QStringLiteral("-ns")});
    QCOMPARE(child.exitCode, 0);
    // Checked first, because a missing value would also differ from the planted path.
    QVERIFY(!child.values.value("workdir").isEmpty());
    QVERIFY(child.values.value("workdir") != planted);
    // exists() follows a link to its target, so isSymLink() is asked as well to recognise the link
    // itself.
    QVERIFY(QFileInfo(planted).exists() || QFileInfo(planted).isSymLink());
    QVERIFY(QDir(target).exists());
    // Still empty means that the program wrote nothing through the link.
    QVERIFY(QDir(target).isEmpty());
    // Clears the path for the next row, which plants something else there. QFile::remove() deletes
    // the link and leaves its target alone.
    if (asLink)
        QFile::remove(planted);
    else
        QDir().rmdir(planted);
}

namespace {

bool pack(const QString& source, const QString& dir, const QString& name);

} // namespace

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

bool pack(const QString& source, const QString& dir, const QString& name)
{
    // The log points to the framework and the store to both, so this order of declaration matters:
    // they are destroyed in reverse, the store first.
    orvik::Framework framework;
    orvik::Log log(&framework, "");
    orvik::Veltra store(&framework, &log);
    store.frameSize("10MB");
    store.setPath(dir.toStdString(), name.toStdString());
    // When add() fails, pack() is not tried, and the false result stops the run in initTestCase().
    return store.add(source.toStdString(), 0) && store.pack();
}

} // namespace

int main(int argc, char** argv)
{
    // Decided before any application object is made, since a process may have just one and the
    // child needs the real Application.
    if (qEnvironmentVariableIsSet(caseVariable))
        return runChild(argc, argv);
    // The parent shows no windows, so a plain core application is enough; applicationFilePath() in
    // runCase() needs it to exist.
    QCoreApplication app(argc, argv);
    ApplicationStartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationStartup_test.moc"
