// What a failure box (and a preview that cannot read) says of why, through the real
// window over a real core, for each road where the library or the core logs the
// reason: a save while another program saves or reads, a save of a container deleted
// while open, a text preview after another program replaced the container and an
// image preview after it was deleted, an extraction and a drag-out after another
// program replaced the container, a whole and an item extraction after another
// container's part took the place of one of ours, an item kept because a non-empty
// folder stands in its way, a read-only and a full destination, a staging folder an
// earlier run left behind, a destination moved while a whole or an item extraction
// ran (every file then in the one folder the run began with), and an add of a name
// already stored. Each in English and in German.
#include "browser/FileManager.h"
#include "browser/TreeView.h"
#include "browser/WinDrag.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "preview/CodeEdit.h"
#include "preview/ImageView.h"
#include "preview/TextView.h"
#include "runtime/platform/Beneath.h"
#include "testsupport/BoxScript.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"
#include "testsupport/FileManagerRecorder.h"
#include "testsupport/ScreenShot.h"
#include "testsupport/WindowFixture.h"
#include "window/Actions.h"
#include "window/MainWindow.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QItemSelectionModel>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

using fixtures::Kind;

namespace {

// Drives the real window through one failure per data row and compares the reason the user sees,
// word for word, with the sentence expected in that row's language. The data function writes the
// rows; their road text is both the test's name and the key by which the test body picks what to
// set up and trigger. Each row gets a fresh window and its own case folder, opens a container
// there, switches the language, brings the failure about and then reads the box or the preview's
// message. A BoxScript has to be in place before the action that opens the boxes it answers.
Application* app()
{
    // The unchecked cast holds because main below builds an Application, not a plain QApplication.
    return static_cast<Application*>(QCoreApplication::instance());
}

// A tmpfs mounted for one case (a read-only or a nearly full destination); needs
// the rights to mount, which only some test machines give.
class SmallMount
{
public:
    // The folder is made first, since a mount needs an existing mount point. If either step fails,
    // _mounted stays false and the case can skip itself. The options go to tmpfs as they stand,
    // for example "size=16k".
    SmallMount(const QString& dir, const char* options) : _dir(dir)
    {
        _mounted = QDir().mkpath(dir)
                   && ::mount("tmpfs", dir.toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
    }
    // Unmounts only what this object mounted. MNT_DETACH takes the mount out of the tree even
    // while something still holds a file or folder in it, so a late handle does not leave it in
    // the way of removing the case folder.
    ~SmallMount()
    {
        if (_mounted)
            ::umount2(_dir.toLocal8Bit().constData(), MNT_DETACH);
    }
    bool mounted() const { return _mounted; }

private:
    QString _dir;
    bool _mounted = false;
};

// The informative text's last paragraph: where the reason stands.
QString reasonOf(const QString& informative)
{
    // Index -1 counts from the end: "what failed\n\nwhy" gives "why". A text without an empty line
    // comes back whole, and single line breaks do not split it.
    return informative.section(QStringLiteral("\n\n"), -1);
}

// The files below a folder, "/"-joined relative paths, sorted.
QStringList filesBelow(const QString& dir)
{
    QStringList files;
    // Hidden entries are listed too, so a file left in a dot folder would show up as a difference.
    // Empty folders leave no trace in the list.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    // QDirIterator promises no order; without the sort two equal trees could compare as different.
    files.sort();
    return files;
}

// With STOWBOX_SHOTS set, a box is saved with the whole screen before it is
// answered with Ok: the shots of what the boxes say (testsupport/ScreenShot.h).
BoxScript::Answer okAfterShot(const QString& name)
{
    // Without shots the plain scripted answer is enough; the lambda below is needed only to get a
    // picture in before the click.
    if (!shots::wanted())
        return BoxScript::standard(QMessageBox::Ok);
    // The name is captured by value because the lambda runs later, when the box is up and the
    // caller's string may be gone. The cast expects a message box, so this answer must not be
    // scripted for a file dialog.
    return BoxScript::call([name](QWidget* widget) {
        shots::shootScreen(name);
        auto* box = static_cast<QMessageBox*>(widget);
        // A box without an Ok button is closed instead, so that it does not stay open and hold up
        // the test.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->close();
    });
}

// Another program moves `from` to `to` once, at the first of these moments.
class MoveOnce
{
public:
    MoveOnce(QString from, QString to) : _from(std::move(from)), _to(std::move(to)) {}
    void operator()()
    {
        // exchange returns the old value, so exactly one caller sees false and renames, even when
        // calls come from several threads. Later calls do nothing; a second rename could otherwise
        // act on a folder made anew at the old path. The rename's result is not reported, so the
        // cases check afterwards that the old path is gone.
        if (!_moved.exchange(true))
            QDir().rename(_from, _to);
    }

private:
    QString _from;
    QString _to;
    std::atomic<bool> _moved{false};
};

} // namespace

// The window, core, actions and temporary folder (_window, _core, _actions, _dir) come from
// WindowFixture; this class adds the helpers that open, select and extract, and the row counter
// that keeps the case folders apart.
class FailureBoxesTest : public WindowFixture
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void init();
    void cleanup();

    void eachFailureSaysWhyInTheUsersLanguage_data();
    void eachFailureSaysWhyInTheUsersLanguage();

private:
    // Opens the container through the window and waits for its load; true only if the core then
    // holds it unchanged.
    bool open(const QString& path);
    // Selects the top-level rows of these names.
    void select(const QStringList& names);
    // Runs an item extraction of the selection into `destination` (a drop: into
    // its ".dd"), answering its boxes with `script`; false when it did not finish.
    bool extract(const QString& destination, bool drop, BoxScript& script);

    // Counts the rows begun, so the first works in "case-1" and the second in "case-2"; files one
    // row deletes, locks or replaces are not met by the next.
    int _serial = 0;
};

void FailureBoxesTest::cleanupTestCase()
{
    app()->setLanguage(QLocale(QStringLiteral("en_US")));
    endRun();
}

// Runs before each data row, not once for the whole table, so every row starts with a newly opened
// window.
void FailureBoxesTest::init()
{
    if (shots::dark())
        app()->applyColorScheme(Application::ColorScheme::Dark);
    QVERIFY(openWindow());
    ++_serial;
}

// Runs after each row. The window goes before the core is reset, and the language returns to
// English so that the next row again opens its window and container in English before switching.
// The last call delivers events still queued from this row.
void FailureBoxesTest::cleanup()
{
    closeWindow();
    _core->reset();
    app()->setLanguage(QLocale(QStringLiteral("en_US")));
    QCoreApplication::processEvents();
}

bool FailureBoxesTest::open(const QString& path)
{
    // Built before the window is told to open, so that a load signal sent early is counted too.
    CoreSignals signals_(_core);
    _window->open(path);
    QDeadlineTimer deadline(60000);
    // qWait runs the event loop, which the load needs to get on. After 60 seconds the loop gives
    // up without an error of its own; the state returned below then decides.
    while (signals_.count(QStringLiteral("load")) == 0 && !deadline.hasExpired())
        QTest::qWait(5);
    QTest::qWait(20);
    return _core->state() == StowboxCore::Unchanged;
}

void FailureBoxesTest::select(const QStringList& names)
{
    TreeView* tree = _window->fileManager()->treeView();
    QAbstractItemModel* model = tree->model();
    QItemSelection selection;
    // Only rows without a parent are looked at, and a name that is not found is passed over in
    // silence: a mistyped name selects nothing instead of failing here.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (names.contains(index.data().toString()))
            selection.select(index, index);
    }
    // ClearAndSelect drops what was selected before, and Rows widens the first-column indexes to
    // whole rows.
    tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool FailureBoxesTest::extract(const QString& destination, bool drop, BoxScript& script)
{
    // Must exist before either road is triggered, or the end of a quick extraction could be
    // missed.
    CoreSignals signals_(_core);
    if (drop) {
        WinDrag drag;
        // The work directory is a static setting, so it is set just for the trigger and emptied
        // right after, before the early return below can leave it pointing into this row's folder.
        WinDrag::setWorkDir(destination);
        _actions->dropItemsAction()->trigger();
        WinDrag::setWorkDir(QString());
        if (!drag.takeDropQueued())
            return false;
    } else {
        // The slot is called by its name and argument types, so renaming it or changing its
        // parameters breaks this at run time, not when compiling. Called on the window's own
        // thread, it runs directly, before invokeMethod returns.
        QMetaObject::invokeMethod(_window, "onExtractItems", Q_ARG(QString, destination), Q_ARG(bool, false));
    }
    if (!signals_.waitFinished())
        return false;
    // The core may finish before the last box is up and answered, so the script gets up to 10
    // seconds more. Answers left over mean that an expected box never came, and the result is
    // false.
    QDeadlineTimer deadline(10000);
    while (script.answersLeft() != 0 && !deadline.hasExpired())
        QTest::qWait(5);
    return script.answersLeft() == 0;
}

// Builds an English and a German row for each road. The words of a road matter: the test body
// chooses its branch by searching them for "part", "whole", "image", "add" and the like, so
// rewording a road can send it to another branch.
void FailureBoxesTest::eachFailureSaysWhyInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sentence");  // %1: the path the case names
    const QString busyEn = QStringLiteral(
        "Another program is saving this stowbox right now, so nothing was written. Try again when it has finished.");
    const QString busyDe = QStringLiteral("Ein anderes Programm speichert diese Stowbox gerade, daher wurde nichts "
                                          "geschrieben. Versuchen Sie es erneut, wenn es fertig ist.");
    const QString missingEn = QStringLiteral("The stowbox file is missing: it was deleted or moved after it was "
                                             "opened. Put it back, or open it where it is now.");
    const QString missingDe = QStringLiteral("Die Stowbox-Datei fehlt: Sie wurde nach dem Öffnen gelöscht oder "
                                             "verschoben. Legen Sie sie zurück oder öffnen Sie sie dort, wo sie jetzt "
                                             "liegt.");
    const QString changedEn = QStringLiteral("The stowbox was changed by another program since it was opened, so its "
                                             "files cannot be read from it. Open it again.");
    const QString changedDe = QStringLiteral("Die Stowbox wurde seit dem Öffnen von einem anderen Programm geändert, "
                                             "daher können ihre Dateien nicht aus ihr gelesen werden. Öffnen Sie sie "
                                             "erneut.");
    const QString folderEn = QStringLiteral("%1 is a folder that is not empty, so the item of that name was not put in "
                                            "its place. Move or rename the folder, then extract again.");
    const QString folderDe = QStringLiteral("%1 ist ein Ordner, der nicht leer ist, daher wurde das gleichnamige "
                                            "Element nicht an seine Stelle gelegt. Verschieben oder benennen Sie den "
                                            "Ordner um und entpacken Sie dann erneut.");
    // %1 is the path the user chose and %2 the path the folder has after the move; the test fills
    // in both at once.
    const QString movedEn = QStringLiteral("Another program moved the destination %1 while the files were "
                                           "extracted: the extracted files are all in %2.");
    const QString movedDe = QStringLiteral("Ein anderes Programm hat das Ziel %1 während des Entpackens verschoben: "
                                           "Die entpackten Dateien liegen alle in %2.");
    const QString foreignEn = QStringLiteral("Extraction was not started: the files of parts 2 next to the container "
                                             "belong to another container. Put this container's own parts in their "
                                             "place and repeat the extraction.");
    const QString foreignDe = QStringLiteral("Das Entpacken wurde nicht gestartet: Die Dateien der Teile 2 neben dem "
                                             "Container gehören zu einem anderen Container. Legen Sie die eigenen "
                                             "Teile dieses Containers an ihre Stelle und wiederholen Sie das "
                                             "Entpacken.");
    // One entry holds both languages, so a new road cannot be added with only one of its sentences
    // in the table.
    const struct {
        const char* road;
        QString en;
        QString de;
    } roads[] = {
        {"a save while another program saves", busyEn, busyDe},
        {"a save while another program reads",
         QStringLiteral("Another program is reading this stowbox right now, so nothing was written. Save again once "
                        "that program has closed it."),
         QStringLiteral("Ein anderes Programm liest diese Stowbox gerade, daher wurde nichts geschrieben. Speichern "
                        "Sie erneut, sobald dieses Programm sie geschlossen hat.")},
        {"an image preview after the container was deleted",
         QStringLiteral("File could not be read.\n") + missingEn,
         QStringLiteral("Die Datei konnte nicht gelesen werden.\n") + missingDe},
        {"a whole extraction after another container's part took the place of part 2", foreignEn, foreignDe},
        {"an item extraction after another container's part took the place of part 2", foreignEn, foreignDe},
        {"a whole extraction into a destination moved while it ran", movedEn, movedDe},
        {"a save of a container deleted while open", missingEn, missingDe},
        {"a text preview after the container was replaced",
         QStringLiteral("File could not be read.\n") + changedEn,
         QStringLiteral("Die Datei konnte nicht gelesen werden.\n") + changedDe},
        {"an extraction after the container was replaced", changedEn, changedDe},
        {"a drag-out after the container was replaced", changedEn, changedDe},
        {"a non-empty folder in the way", folderEn, folderDe},
        {"a staging folder an earlier run left behind",
         QStringLiteral("%1 is a folder an earlier extraction left behind. It may hold files that extraction was "
                        "replacing: look into it, keep what is yours, then delete it."),
         QStringLiteral("%1 ist ein Ordner, den eine frühere Entpackung zurückgelassen hat. Er kann Dateien "
                        "enthalten, die diese Entpackung gerade ersetzte: Sehen Sie ihn durch, behalten Sie, was Ihnen "
                        "gehört, und löschen Sie ihn dann.")},
        {"an item extraction into a destination moved while it ran", movedEn, movedDe},
        {"an add of a name already stored",
         QStringLiteral("top.bin is already in the stowbox, so it was not added again. Rename the file, or delete "
                        "the stored one first."),
         QStringLiteral("top.bin ist bereits in der Stowbox und wurde daher nicht noch einmal hinzugefügt. Benennen "
                        "Sie die Datei um oder löschen Sie zuerst die gespeicherte.")},
        {"a read-only destination",
         QStringLiteral("The disk can only be read, so nothing could be written to it. Choose a folder on another "
                        "disk."),
         QStringLiteral("Der Datenträger kann nur gelesen werden, daher konnte nichts darauf geschrieben werden. "
                        "Wählen Sie einen Ordner auf einem anderen Datenträger.")},
        {"a full destination",
         QStringLiteral("The disk is full, so not everything could be written. Free some space on it, or choose a "
                        "folder on another disk."),
         QStringLiteral("Der Datenträger ist voll, daher konnte nicht alles geschrieben werden. Geben Sie darauf "
                        "Speicherplatz frei oder wählen Sie einen Ordner auf einem anderen Datenträger.")},
    };
    for (const auto& road : roads) {
        // The row name doubles as the name of the screen shot, through currentDataTag.
        QTest::addRow("%s, English", road.road) << QString::fromLatin1(road.road) << QStringLiteral("en_US") << road.en;
        QTest::addRow("%s, German", road.road) << QString::fromLatin1(road.road) << QStringLiteral("de_DE") << road.de;
    }
}

// The branches are tried in order and the order counts: "part" comes before "whole" because one
// road holds both words, and "image" before "preview" for the same reason. Each branch leaves what
// the user saw in shown and, where the sentence has placeholders, fills them in; the single
// comparison at the end serves them all.
void FailureBoxesTest::eachFailureSaysWhyInTheUsersLanguage()
{
    QFETCH(QString, road);
    QFETCH(QString, language);
    QFETCH(QString, sentence);
    const QString caseDir = _dir.filePath(QStringLiteral("case-%1").arg(_serial));
    // Only the roads about a foreign part need a container in several files; the others use one
    // file.
    const bool parts = road.contains(QLatin1String("part"));
    const fixtures::Container plain = fixtures::makeContainer(caseDir, parts ? Kind::Split : Kind::Plain);
    QVERIFY(!plain.path.isEmpty());
    QVERIFY(open(plain.path));
    // Switched only after the container is open, so the German rows also need the text to follow a
    // switch made while the window is in use.
    app()->setLanguage(QLocale(language));
    const QString destination = caseDir + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(destination));
    // Stands in place before any extraction and records the paths that would be shown in the file
    // manager.
    FileManagerRecorder fileManager;

    QString shown;
    if (parts) {
        // Part 2 of another container of the same name, put where ours was.
        const fixtures::Container other = fixtures::makeContainer(caseDir + QStringLiteral("/elsewhere"), Kind::Split);
        const QString ours = plain.dir + QStringLiteral("/%1_2.sbp").arg(plain.name);
        // Makes sure that the built name really is one of this container's parts; otherwise the
        // swap would put a stray file beside it and prove nothing.
        QVERIFY(plain.parts.contains(ours));
        // QFile::rename does not overwrite, so our part has to go before the other takes its name.
        QVERIFY(QFile::remove(ours));
        QVERIFY(QFile::rename(other.dir + QStringLiteral("/%1_2.sbp").arg(other.name), ours));
        BoxScript script;
        if (road.contains(QLatin1String("whole"))) {
            // The whole extraction first asks for the destination, the item extraction below is
            // handed it. Neither script accepts an options box, unlike the other extraction roads:
            // here the warning comes before any options.
            script.then(BoxScript::files({destination})).then(okAfterShot(QTest::currentDataTag()));
            _actions->extractAction()->trigger();
        } else {
            script.then(okAfterShot(QTest::currentDataTag()));
            select({QStringLiteral("docs"), QStringLiteral("top.bin"), QStringLiteral("notes.txt")});
            QMetaObject::invokeMethod(_window, "onExtractItems", Q_ARG(QString, destination), Q_ARG(bool, false));
        }
        // The box is opened and answered through the event loop, so the script is polled instead
        // of checked once.
        QTRY_COMPARE_WITH_TIMEOUT(script.answersLeft(), 0, 10000);
        BOXES_DONE(script);
        QCOMPARE(script.last().icon, QMessageBox::Warning);
        if (language == QLatin1String("en_US"))
            QCOMPARE(script.last().text, QStringLiteral("Archive parts belong to another container"));
        // The refusal must come before anything is put into the destination.
        QVERIFY(QDir(destination).isEmpty());
        // Here the whole informative text is the reason, so it is taken uncut.
        shown = script.last().informative;
    } else if (road.contains(QLatin1String("whole"))) {
        // Moved once the store reads the container's data, the run's folder open.
        const QString movedTo = destination + QStringLiteral("-moved");
        MoveOnce move(destination, movedTo);
        // The direct connection runs the move inside the emitting call, while the extraction is at
        // that point. A queued one would wait for the event loop and might move the folder only
        // after the run had ended.
        const QMetaObject::Connection moving = connect(
            _core, &StowboxCore::buffersChanges, _core, [&move] { move(); }, Qt::DirectConnection);
        CoreSignals signals_(_core);
        // Three boxes in order: the choice of the destination, the options, and the warning with
        // the reason.
        BoxScript script({BoxScript::files({destination}), BoxScript::accept(), okAfterShot(QTest::currentDataTag())});
        _actions->extractAction()->trigger();
        QVERIFY(signals_.waitFinished());
        QTRY_COMPARE_WITH_TIMEOUT(script.answersLeft(), 0, 10000);
        // The lambda refers to the local move object, so the connection is cut before that goes
        // out of scope.
        disconnect(moving);
        BOXES_DONE(script);
        QCOMPARE(script.last().icon, QMessageBox::Warning);
        shown = reasonOf(script.last().informative);
        // The two-argument form replaces %1 and %2 in one pass, so a path that itself holds a "%2"
        // is not filled in again.
        sentence = sentence.arg(destination, movedTo);
        // Every file in the one folder the run began with, none at the old path,
        // and the file manager shown where they are.
        QVERIFY(!QFileInfo::exists(destination));
        QCOMPARE(filesBelow(movedTo), filesBelow(plain.source));
        QCOMPARE(fileManager.opened, QStringList{movedTo});
    } else if (road.contains(QLatin1String("image"))) {
        // The id comes from the tree the core has loaded; 0 means that the name was not found.
        const quint64 id = fixtures::nodeAt(*_core->veltra(), QStringLiteral("top.bin"));
        QVERIFY(id != 0);
        QVERIFY(QFile::remove(plain.path));
        // The view reads in its constructor, so the file has to be gone by now, and the outcome
        // can be checked at once.
        ImageView view(id, nullptr);
        QVERIFY(!view.hasImage());
        shown = view.message();
        if (shots::wanted()) {
            view.show();
            // A window not yet exposed would be missing from the shot.
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            shots::shootScreen(QTest::currentDataTag());
        }
    } else if (road.startsWith(QLatin1String("a save"))) {
        // -1 means that no lock is held, as in the road where the file is deleted.
        int locked = -1;
        if (road.contains(QLatin1String("deleted")))
            QVERIFY(QFile::remove(plain.path));
        else {
            const bool reads = road.contains(QLatin1String("reads"));
            // A separate open of the file, with a lock of its own: flock conflicts between two
            // opens even within one process, so the test can play the other program. The leading
            // :: is needed because the class has its own open.
            locked = ::open(plain.path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
            // A shared lock plays a reader, an exclusive one a saver. LOCK_NB makes a lock that
            // cannot be had fail the test at once instead of hanging it.
            QVERIFY(locked >= 0 && ::flock(locked, (reads ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0);
        }
        // Gives the container a change, so that there is something to save.
        QVERIFY(_core->createFold(QStringLiteral("mine")));
        CoreSignals signals_(_core);
        BoxScript script({BoxScript::role(QMessageBox::AcceptRole), okAfterShot(QTest::currentDataTag())});
        // Triggering a disabled QAction does nothing, so the action is enabled by hand and does
        // not depend on when the window would do it.
        _actions->saveAction()->setEnabled(true);
        _actions->saveAction()->trigger();
        QVERIFY(signals_.waitFinished());
        QTRY_COMPARE_WITH_TIMEOUT(script.answersLeft(), 0, 10000);
        // Closing the descriptor drops the lock. It is held until the box has been answered, so it
        // covers the whole attempt to save.
        if (locked >= 0)
            ::close(locked);
        BOXES_DONE(script);
        // A failed save is shown as critical, while the extraction and add roads show a warning.
        QCOMPARE(script.last().icon, QMessageBox::Critical);
        shown = reasonOf(script.last().informative);
    } else if (road.contains(QLatin1String("add"))) {
        // The same file name from another folder and with other content, so the clash is over the
        // name alone.
        const QString file = caseDir + QStringLiteral("/again/top.bin");
        QVERIFY(fixtures::writeFile(file, "another top.bin"));
        CoreSignals signals_(_core);
        BoxScript script({BoxScript::standard(QMessageBox::Ok)});
        _window->addPaths({file});
        QVERIFY(signals_.waitFinished());
        QTRY_COMPARE_WITH_TIMEOUT(script.answersLeft(), 0, 10000);
        BOXES_DONE(script);
        QCOMPARE(script.last().icon, QMessageBox::Warning);
        shown = reasonOf(script.last().informative);
    } else if (road.contains(QLatin1String("preview"))) {
        QVERIFY(fixtures::replaceElsewhere(plain));
        // Found even though the file on disk has been replaced, because the core still holds the
        // tree it loaded earlier.
        const quint64 id = fixtures::nodeAt(*_core->veltra(), QStringLiteral("docs/a.txt"));
        QVERIFY(id != 0);
        TextView view(id, nullptr);
        QVERIFY(!view.isLoaded());
        // No part of the text may appear beside the message.
        QVERIFY(view.editor()->toPlainText().isEmpty());
        shown = view.message();
    } else {
        // Default for the roads that name the item itself; the staging and moved roads set their
        // own path below. It stays empty where the sentence has no placeholder.
        QString path = sentence.contains(QLatin1String("%1")) ? destination + QStringLiteral("/top.bin") : QString();
        QString movedTo;
        // Declared out here so that the mount outlives the extraction and its checks, and is
        // undone when this branch ends.
        std::unique_ptr<SmallMount> mount;
        if (road.contains(QLatin1String("staging"))) {
            // As makeUniqueDirectory makes them: the prefix, six letters, owner only.
            path = destination + QStringLiteral("/~TMP-a1B2c3");
            QVERIFY(fixtures::writeFile(path + QStringLiteral("/replaced.txt"), "yours"));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            select({QStringLiteral("top.bin")});
        } else if (road.contains(QLatin1String("moved"))) {
            // Moved once the first of three items is in place: the other two
            // follow it into the folder the run began with.
            path = destination;
            movedTo = destination + QStringLiteral("-moved");
            // Shared because each of the three hooks needs the same object, and the atomic flag
            // makes MoveOnce impossible to copy. With a copy each, the folder could be moved more
            // than once.
            const auto move = std::make_shared<MoveOnce>(destination, movedTo);
            // Which item is put in place first is not assumed: each name gets the hook, and only
            // the first to fire moves the folder.
            for (const char* name : {"docs", "top.bin", "empty.txt"})
                orvik::platform::faults::afterNamed(orvik::platform::faults::Step::MOVE, name, [move] { (*move)(); });
            // All the top-level items of the plain container, so the result can be compared with
            // the whole source tree below.
            select({QStringLiteral("docs"), QStringLiteral("top.bin"), QStringLiteral("empty.txt")});
        } else if (road.contains(QLatin1String("replaced"))) {
            QVERIFY(fixtures::replaceElsewhere(plain));
            select({QStringLiteral("top.bin")});
        } else if (road.contains(QLatin1String("destination"))) {
            // Only a file system of its own is read-only or full for every user.
            mount = std::make_unique<SmallMount>(destination, road.contains(QLatin1String("read-only"))
                                                                  ? "ro,size=64k" : "size=16k");
            if (!mount->mounted())
                QSKIP("no rights to mount a small file system here");
            select({QStringLiteral("top.bin")});
        } else {
            // Makes top.bin a folder with a file in it, exactly where the extracted file of that
            // name would go.
            QVERIFY(fixtures::writeFile(path + QStringLiteral("/yours.txt"), "yours"));
            select({QStringLiteral("top.bin")});
        }
        const bool drop = road.contains(QLatin1String("drag-out"));
        BoxScript script;
        // A drag-out shows no options box, so its script holds just the answer to the warning.
        if (!drop)
            script.then(BoxScript::accept());  // the options
        script.then(okAfterShot(QTest::currentDataTag()));
        QVERIFY(extract(destination, drop, script));
        // The hooks live outside this test object; any that did not fire must not reach the next
        // row's extraction.
        orvik::platform::faults::clear();
        BOXES_DONE(script);
        QCOMPARE(script.last().icon, QMessageBox::Warning);
        // As plain text a path or file name with characters such as < or & is shown as it is, not
        // read as markup.
        QCOMPARE(script.last().informativeFormat, Qt::PlainText);
        shown = reasonOf(script.last().informative);
        // Sentences without a placeholder come back from arg unchanged, so the roads that name no
        // path can pass through here too.
        sentence = movedTo.isEmpty() ? sentence.arg(path) : sentence.arg(path, movedTo);
        if (!movedTo.isEmpty()) {
            QVERIFY(!QFileInfo::exists(destination));
            QCOMPARE(filesBelow(movedTo), filesBelow(plain.source));
            QCOMPARE(fileManager.opened.size(), 1);
            // The item extraction shows something inside the moved folder, the whole extraction
            // above the folder itself. The slash keeps a sibling whose name merely begins the same
            // from passing.
            QVERIFY2(fileManager.opened.first().startsWith(movedTo + QLatin1Char('/')),
                     qPrintable(fileManager.opened.first()));
        }
    }
    // Compared in full, so a changed word, a missing path or the wrong language fails the row.
    QCOMPARE(shown, sentence);
}

int main(int argc, char** argv)
{
    Application application(argc, argv);
    FailureBoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FailureBoxes_test.moc"
