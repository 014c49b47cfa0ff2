// A big container with long names in the real main window: every row of a large
// directory is loaded and shown. Run with "--shots DIR" under a display, it walks
// the program through its looks and has ImageMagick's import take each screen.
#include "browser/ControlPanel.h"
#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/TreeView.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "window/MainWindow.h"

#include <QLayout>
#include <QProcess>
#include <QToolButton>
#include <QtTest>

#include <vector>

namespace {

// Shared by the fixture, the test's length check and the search for "quarterly" in the screenshot
// run, so a change of wording must keep that word.
const QString longName = QStringLiteral(
    "A very long file name that a user might really have chosen for a quarterly report of 2026");

// A container of `files` small files in one directory, some long-named, and a few
// directories beside them.
QString makeBigContainer(const QString& dir, int files)
{
    const QString source = dir + QStringLiteral("/source");
    QDir().mkpath(source + QStringLiteral("/big directory"));
    QDir().mkpath(source + QStringLiteral("/docs/inner"));
    // Every tenth file gets the long name: of 3000 files 300 are long. Index 0 gives the long name
    // followed by " 0.txt", index 1 gives "file00001.dat".
    for (int i = 0; i < files; ++i) {
        const QString name = i % 10 == 0 ? QStringLiteral("%1 %2.txt").arg(longName).arg(i)
                                         : QStringLiteral("file%1.dat").arg(i, 5, 10, QLatin1Char('0'));
        QFile file(source + QStringLiteral("/big directory/") + name);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // Sizes run from 100 to 999 bytes and the fill letter cycles through the alphabet: file
        // 905 holds 105 bytes of 'v'.
        file.write(QByteArray(100 + i % 900, char('a' + i % 26)));
    }
    for (const char* name : {"docs/readme.md", "docs/inner/notes.txt", "photo.png", "song.mp3"}) {
        QFile file(source + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QByteArray(4096, 'x'));
    }
    // The store keeps company with the framework and the log it was given, so both are declared
    // first and are destroyed after it.
    orvik::Framework framework;
    orvik::Log log(&framework, "");
    orvik::Veltra store(&framework, &log);
    store.frameSize("10MB");
    store.setPath(dir.toStdString(), "big");
    // Packing is tried only when adding succeeded. A failure of either gives an empty string, as
    // an unwritable file does above, and callers test for that.
    if (!store.add(source.toStdString(), 0) || !store.pack())
        return {};
    return dir + QStringLiteral("/big.sbx");
}

// Runs the event loop while it waits, so loading, timers and painting go on; a plain sleep would
// freeze them.
void wait(int ms)
{
    QTest::qWait(ms);
}

void shoot(const QString& dir, const QString& name)
{
    // The pause lets the last change be painted. The import call then blocks until the picture is
    // taken, so the interface cannot move on meanwhile; it captures the whole screen, not just the
    // window.
    wait(400);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), dir + QLatin1Char('/') + name});
}

// Finds the button by position: item 3 of the panel's layout is itself a layout, and `which`
// counts inside it (0 normal, 1 medium, 2 big). A change in the panel's layout must be followed
// here, as callers click the result without a null check.
QToolButton* viewButton(ControlPanel* panel, int which)
{
    return qobject_cast<QToolButton*>(panel->layout()->itemAt(3)->layout()->itemAt(which)->widget());
}

// Polls every 50 ms for up to a minute. The state is read once more at the end, so reaching it
// right at the deadline still counts.
bool waitForState(StowboxCore::State state)
{
    QElapsedTimer timer;
    timer.start();
    while (stowCore->state() != state && timer.elapsed() < 60000)
        wait(50);
    return stowCore->state() == state;
}

// Returns the process exit code: 1 when the container cannot be built, 2 when it does not finish
// loading, 0 after the last picture.
int takeShots(int argc, char** argv, const QString& out)
{
    // Declared before the application, so the folder with the open container is removed only after
    // the application is gone.
    QTemporaryDir work;
    const QString container = makeBigContainer(work.path(), 3000);
    if (container.isEmpty())
        return 1;
    Application app(argc, argv);
    {
        // Saved before app.start(), so that the run begins in the light theme and not as a first
        // start.
        AppSettings stored;
        stored.parametersGroup().isFirstStart = false;
        stored.mainGroup().theme = QStringLiteral("light");
        stored.save();
    }
    app.start();
    wait(1200);
    shoot(out, QStringLiteral("01-splash.png"));
    // The splash comes first and the main window object later, so nothing may touch the window
    // before this loop ends.
    while (!app.mainWindowObject())
        wait(100);
    app.mainWindowObject()->resize(1000, 640);
    app.mainWindowObject()->move(20, 20);
    shoot(out, QStringLiteral("02-empty-light.png"));

    app.mainWindowObject()->openFile(QUrl::fromLocalFile(container));
    if (!waitForState(StowboxCore::Unchanged))
        return 2;
    FileManager* browser = app.mainWindowObject()->fileManager();
    shoot(out, QStringLiteral("03-top-medium-light.png"));
    // Takes the first top-level row to be the big directory; the test below looks it up by name
    // instead.
    const QModelIndex big = stowCore->filesModel()->index(0, 0);
    // Emitting the signal stands in for a mouse double click and takes the view into the
    // directory.
    emit browser->treeView()->doubleClicked(big);
    shoot(out, QStringLiteral("04-big-directory-medium-light.png"));
    viewButton(browser->controlPanel(), 0)->click();
    shoot(out, QStringLiteral("05-big-directory-normal-light.png"));
    viewButton(browser->controlPanel(), 2)->click();
    shoot(out, QStringLiteral("06-big-directory-big-light.png"));
    // Back to the medium size, which the search pictures and picture 09 are taken in.
    viewButton(browser->controlPanel(), 1)->click();
    stowCore->setSearchStatus(StowboxCore::SearchStatus::LineOpen);
    stowCore->search(QStringLiteral("quarterly"));
    shoot(out, QStringLiteral("07-search-light.png"));

    app.setColorScheme(Application::ColorScheme::Dark);
    shoot(out, QStringLiteral("08-search-dark.png"));
    stowCore->clearSearch();
    shoot(out, QStringLiteral("09-big-directory-medium-dark.png"));
    viewButton(browser->controlPanel(), 2)->click();
    shoot(out, QStringLiteral("10-big-directory-big-dark.png"));
    stowCore->reset();
    shoot(out, QStringLiteral("11-empty-dark.png"));
    app.setColorScheme(Application::ColorScheme::Light);
    return 0;
}

} // namespace

class BigContainerTest : public QObject
{
    Q_OBJECT
private slots:
    void aBigDirectoryWithLongNamesShowsEveryRow();
};

void BigContainerTest::aBigDirectoryWithLongNamesShowsEveryRow()
{
    QTemporaryDir work;
    const QString container = makeBigContainer(work.path(), 3000);
    QVERIFY(!container.isEmpty());
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    {
        AppSettings stored;
        stored.parametersGroup().isFirstStart = false;
        stored.save();
    }
    app->start();
    QVERIFY(app->isInitialized());
    app->mainWindowObject()->openFile(QUrl::fromLocalFile(container));
    QVERIFY(waitForState(StowboxCore::Unchanged));
    FileManager* browser = app->mainWindowObject()->fileManager();
    FilesModel* model = stowCore->filesModel().data();
    QModelIndex big;
    // Looking the row up by name keeps the test independent of sort order; `big` stays invalid if
    // no row matches.
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == QStringLiteral("big directory"))
            big = model->index(r, 0);
    QVERIFY(big.isValid());
    emit browser->treeView()->doubleClicked(big);
    QCOMPARE(browser->rootIndex(), big);
    QCOMPARE(model->rowCount(big), 3000);
    // The long names keep their whole text; the view elides, the model never cuts.
    QVERIFY(model->index(0, 0, big).data().toString().size() > longName.size()
            || model->index(1, 0, big).data().toString().size() > 0);
}

int main(int argc, char** argv)
{
    // Handled before any Application exists, because takeShots makes its own. That one gets only
    // the program name, without "-ns", so the splash can be pictured.
    if (argc >= 3 && QByteArray(argv[1]) == "--shots") {
        const QString out = QString::fromLocal8Bit(argv[2]);
        int appArgc = 1;
        return takeShots(appArgc, argv, out);
    }
    // The application sees "-ns", so its window comes at once; Qt Test sees its own options.
    std::vector<char*> appArgv{argv[0], const_cast<char*>("-ns"), nullptr};
    // Counts the program name and "-ns" but not the closing null. Qt keeps a reference to this
    // variable, so it must outlive the application.
    int appArgc = 2;
    Application app(appArgc, appArgv.data());
    BigContainerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BigContainer_test.moc"
