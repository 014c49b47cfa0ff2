// Screenshots of the browser's dialogs under a real display, light and dark:
// the context menu, the properties of a file, a directory and a link, the
// directory chooser and the pending changes; names holding bidirectional controls
// in the tree, their properties, the search view and the rename editor; a name
// holding noncharacters and the box refusing a name of 256 bytes; a folder moved
// into a new one, both with their sizes. Runs only with STOWBOX_SHOTS set
// to the folder for the pictures (and an X display): it checks nothing else.
#include "browser/FileIconProvider.h"
#include "browser/FileManager.h"
#include "browser/FileManagerDialog.h"
#include "browser/FilesModel.h"
#include "browser/InfoFileDialog.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"
#include "browser/UpdateNodesDialog.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/ModelRows.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/ModalAnswerer.h"
#include "window/Actions.h"
#include "window/MainWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file name holding noncharacters of the first plane and of the last.
QString noncharacterName()
{
    // U+FFFE and U+FDD0 each fit in one QChar, but U+10FFFF needs a surrogate pair and so goes
    // through fromUcs4. The name is built here once because the fixture and the later lookup must
    // agree on every code point.
    return QStringLiteral("odd") + QChar(0xFFFE) + QStringLiteral("name") + QChar(0xFDD0) +
           QString::fromUcs4(U"\U0010FFFF") + QStringLiteral(".txt");
}

} // namespace

// All the tests share one core and one window, and Qt Test runs the slots in the order declared.
// Changes made by one test stay pending for those after it, so reordering the slots changes the
// pictures.
class BrowserScreensTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();
    void spoofedNames();
    void theRenameEditor_data();
    void theRenameEditor();
    void movedFolder();

private:
    void shoot(const QString& name);
    // Finds an item of the file model by its path from the top level, with '/' between the parts.
    QModelIndex row(const QString& path);
    // The node's id is read from the item's role UserRole + 2. A path that is not found gives an
    // invalid index, and so an id of 0.
    quint64 idOf(const QString& path) { return row(path).data(Qt::UserRole + 2).toULongLong(); }

    QString _shots;
    QTemporaryDir _dir;
    // These four are created in initTestCase and deleted in cleanupTestCase. They stay null when
    // the run is skipped, and deleting null does nothing.
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
    Actions* _actions = nullptr;
    MainWindow* _window = nullptr;
};

void BrowserScreensTest::initTestCase()
{
    _shots = qEnvironmentVariable("STOWBOX_SHOTS");
    // A skip in initTestCase skips every test of the class, so a normal run without the variable
    // opens no window.
    if (_shots.isEmpty())
        QSKIP("STOWBOX_SHOTS is not set");
    QDir().mkpath(_shots);
    const QString source = _dir.filePath("src");
    fixtures::writeFile(source + "/Holiday photos/beach.jpg", QByteArray(250000, 'j'));
    fixtures::writeFile(source + "/Holiday photos/hotel.png", QByteArray(120000, 'p'));
    fixtures::writeFile(source + "/Holiday photos/2023/old.jpg", QByteArray(1000, 'o'));
    fixtures::writeFile(source + "/Documents/report.pdf", QByteArray(1002003, 'r'));
    fixtures::writeFile(source + "/Documents/notes <b>draft</b>.txt", "notes");
    fixtures::writeFile(source + "/music.mp3", QByteArray(40000, 'm'));
    // U+202E makes the text after it display from right to left: the name ends in "txt.exe" but
    // appears as "invoiceexe.txt".
    fixtures::writeFile(source + QString::fromUtf8("/invoice\u202Etxt.exe"), QByteArray(5000, 'x'));
    // The folder name opens an isolate with U+2067 and closes it with U+2069, then opens two more,
    // U+2066 and U+2068, that nothing closes. The file inside carries the invisible mark U+200F
    // before its extension.
    fixtures::writeFile(source + QString::fromUtf8("/\u2067Isolated\u2069 \u2066photos\u2068/mark\u200F.jpg"),
                        QByteArray(3000, 'k'));
    fixtures::writeFile(source + "/" + noncharacterName(), QByteArray(700, 'n'));
    {
        // The block ends the packing store's life before the core opens the finished container.
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        orvik::Veltra store(&framework, &log);
        // The link must be made before store.add, which takes in the source folder as it stands.
        // The target comes first, then the link's own path.
        QVERIFY(store.fs.symlink((source + "/Documents/report.pdf").toStdString(), (source + "/report link").toStdString()));
        store.frameSize("10MB");
        store.setPath(_dir.filePath("box").toStdString(), "holiday");
        QVERIFY(store.add(source.toStdString(), 0) && store.pack());
    }
    _settings = new AppSettings;
    FileIconProvider::setWorkDir(QDir(_dir.path()));
    _core = new StowboxCore;
    _actions = new Actions;
    _window = new MainWindow;
    // A fixed place and size keep the pictures comparable, since each one takes the whole screen.
    _window->setGeometry(20, 20, 1000, 620);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    // The spy is set up before the load starts, so the finishing signal cannot be missed.
    QSignalSpy loaded(_core, &StowboxCore::loadStowboxFinished);
    _core->loadStowbox(_dir.filePath("box/holiday.sbx"));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    QTRY_COMPARE(_core->state(), StowboxCore::Unchanged);
}

void BrowserScreensTest::cleanupTestCase()
{
    // Deleted in the reverse order of creation, the window first, so nothing goes while something
    // made after it is still alive.
    delete _window;
    delete _actions;
    delete _core;
    delete _settings;
}

QModelIndex BrowserScreensTest::row(const QString& path)
{
    return fixtures::rowByPath(_core->filesModel().data(), path);
}

// A failing QCOMPARE here marks the running test as failed but returns only from this function;
// the caller carries on with its next step.
void BrowserScreensTest::shoot(const QString& name)
{
    QTest::qWait(300);
    const QString path = QDir(_shots).filePath(name + QStringLiteral(".png"));
    QCOMPARE(QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}), 0);
}

void BrowserScreensTest::shots_data()
{
    QTest::addColumn<bool>("dark");
    // Light must stay the first row: it makes the changes that the list of pending changes shows
    // in both rows.
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void BrowserScreensTest::shots()
{
    QFETCH(bool, dark);
    const QString theme = dark ? "dark" : "light";
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    app->applyColorScheme(dark ? Application::ColorScheme::Dark : Application::ColorScheme::Light);
    TreeView* tree = _window->fileManager()->treeView();

    // The context menu over a file row.
    const QModelIndex music = row("music.mp3");
    tree->selectionModel()->select(music, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The pointer is put over the row as a real right click would have it, and the signal is then
    // emitted by hand.
    QCursor::setPos(tree->viewport()->mapToGlobal(tree->visualRect(music).center()));
    emit tree->customContextMenuRequested(tree->visualRect(music).center());
    // Works only while the menu opens without blocking, since the emit has to return with the
    // popup still showing. With no popup the picture is left out and the test goes on.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::qWait(400);
        shoot("menu-" + theme);
        popup->close();
    }

    for (const QString& path : {QString("Documents/report.pdf"), QString("Holiday photos"), QString("report link")}) {
        // The dialog lives for one round of the loop and is gone before the next picture, which
        // would otherwise show it too.
        InfoFileDialog dialog(_core->veltra()->node(idOf(path)).second, _window, {});
        dialog.move(200, 120);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Only the last part of the path goes into the file name: "Documents/report.pdf" gives
        // "properties-report.pdf-light.png" and "report link" gives
        // "properties-report-link-light.png".
        shoot("properties-" + QString(path).section('/', -1).replace(' ', '-') + "-" + theme);
    }

    {
        // The item to be moved is handed to the chooser. The block closes the dialog before the
        // list of changes is pictured.
        QStandardItem* photos = _core->filesModel()->itemFromIndex(row("Holiday photos/2023"));
        FileManagerDialog chooser(photos, tr("Move to"), _window);
        chooser.setWindowTitle("Move");
        chooser.move(250, 60);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        shoot("chooser-" + theme);
    }

    // A few changes of every kind, then the list of them.
    if (!dark) {
        // Done in the light row only. The changes stay pending in the shared core, so the dark row
        // lists them without making them again.
        QVERIFY(_core->createFold("New <b>directory"));
        QVERIFY(_core->rename(_core->filesModel()->itemFromIndex(row("music.mp3")), "song.mp3"));
        QStandardItem* docs = _core->filesModel()->itemFromIndex(row("Documents"));
        QVERIFY(_core->createLink("beach link", _core->filesModel()->itemFromIndex(row("Holiday photos/beach.jpg")), docs));
        QVERIFY(_core->move(_core->filesModel()->itemFromIndex(row("Holiday photos/hotel.png")), docs));
    }
    // Created after the changes above, so that they are there to be listed.
    UpdateNodesDialog changes(_window);
    changes.move(10, 10);
    changes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&changes));
    shoot("changes-" + theme);
}

void BrowserScreensTest::spoofedNames()
{
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    app->applyColorScheme(Application::ColorScheme::Light);
    TreeView* tree = _window->fileManager()->treeView();
    _core->clearSearch();
    // Both names must repeat the fixture's code points exactly, invisible ones included, or the
    // lookups find nothing.
    const QString spoofed = QString::fromUtf8("invoice\u202Etxt.exe");
    const QString folder = QString::fromUtf8("\u2067Isolated\u2069 \u2066photos\u2068");
    // Expanded so that the file inside the folder is visible in the picture as well.
    tree->expand(row(folder));
    tree->selectionModel()->select(row(spoofed), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    shoot("spoofed-tree");

    InfoFileDialog dialog(_core->veltra()->node(idOf(folder + QString::fromUtf8("/mark\u200F.jpg"))).second, _window, {});
    dialog.move(200, 120);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    shoot("spoofed-properties");
    // The dialog lives until the end of the function, so it is hidden to keep it out of the search
    // picture.
    dialog.hide();

    // As the search line does: open first, so the query stays for the status.
    _core->setSearchStatus(StowboxCore::SearchStatus::LineOpen);
    // The query holds the control character too: it is the start of the stored name, which a query
    // of "invoicetxt" would not be.
    _core->search(QString::fromUtf8("invoice\u202Etxt"));
    // The tree is switched from the file model to the search model, so rows may be read from it
    // only after this wait.
    QTRY_VERIFY(tree->model() == _core->searchFilesModel().data());
    if (tree->model()->rowCount() > 0)
        emit tree->clicked(tree->model()->index(0, 0));
    shoot("spoofed-search");
    // Gives the tree its file model back for the tests that follow.
    _core->clearSearch();
}

void BrowserScreensTest::theRenameEditor_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The editor opened on the spoofing name, then with a long name typed that
// holds a control of its own; then the noncharacters' row selected, and its
// editor committing a name of 256 bytes whose last character crosses the limit,
// with the refusal open.
void BrowserScreensTest::theRenameEditor()
{
    QFETCH(bool, dark);
    const QString theme = dark ? "dark" : "light";
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    app->applyColorScheme(dark ? Application::ColorScheme::Dark : Application::ColorScheme::Light);
    TreeView* tree = _window->fileManager()->treeView();
    _core->clearSearch();
    // Persistent, because the index is used again after the editor has opened and closed, and a
    // plain index may not be kept across model changes.
    const QPersistentModelIndex spoofed = row(QString::fromUtf8("invoice\u202Etxt.exe"));
    QVERIFY(spoofed.isValid());
    tree->setCurrentIndex(spoofed);
    tree->edit(spoofed);
    // The view returns the open editor as the index's widget, and null once it has closed; the
    // waits below rely on that.
    auto* line = qobject_cast<QLineEdit*>(tree->indexWidget(spoofed));
    QVERIFY(line);
    shoot("rename-opened-" + theme);
    line->selectAll();
    // Sent as single key presses, so the text takes the path of real typing, which setText would
    // bypass. The ending after U+202E, "gpj.exe", displays as "exe.jpg".
    for (const QChar c : QString::fromUtf8("quarterly-invoice-for-the-whole-family-holiday\u202Egpj.exe")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(line, &press);
    }
    shoot("rename-typed-" + theme);
    // Escape: nothing is renamed.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(line, &escape);
    // The editor may go away only when the event loop runs, hence the retry.
    QTRY_VERIFY(!tree->indexWidget(spoofed));

    const QPersistentModelIndex odd = row(noncharacterName());
    QVERIFY(odd.isValid());
    tree->setCurrentIndex(odd);
    tree->selectionModel()->select(odd, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    shoot("noncharacter-tree-" + theme);
    tree->edit(odd);
    line = qobject_cast<QLineEdit*>(tree->indexWidget(odd));
    QVERIFY(line);
    // 247 letters and the 9 characters of "-the-endZ" make 256 bytes, as each is one byte in
    // UTF-8. The final Z is the byte past 255, so the picture shows which character crosses the
    // limit.
    const QString tooLong = QString(247, QLatin1Char('n')) + QStringLiteral("-the-endZ");
    QCOMPARE(tooLong.toUtf8().size(), 256);
    line->setText(tooLong);
    int boxes = 0;
    // Must be in place before Return is sent, since a modal box can hold up the code that opened
    // it. The callback takes the picture while the box is open, then closes it.
    ModalAnswerer answerer([&](QWidget* widget) {
        ++boxes;
        shoot("name-too-long-" + theme);
        widget->close();
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(line, &enter);
    // One box must have been answered, and the editor must then close as well.
    QTRY_COMPARE(boxes, 1);
    QTRY_VERIFY(!tree->indexWidget(odd));
    // The tests that follow expect the light scheme.
    app->applyColorScheme(Application::ColorScheme::Light);
}

void BrowserScreensTest::movedFolder()
{
    FileManager* browser = _window->fileManager();
    TreeView* tree = browser->treeView();
    QVERIFY(_core->createFold("Moved here"));
    // Brings the new folder into the model, where the chooser and the lookups below need to find
    // it.
    _core->filesModel()->reloadModelPart();
    // The move acts on the selection, so the folder to be moved is selected first.
    tree->selectionModel()->select(row("Holiday photos/2023"), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Plays the user in the chooser: clicks the top-level row "Moved here" and accepts. Another
    // kind of modal window is just closed, and the check after the move then fails.
    ModalAnswerer answerer([](QWidget* widget) {
        auto* chooser = qobject_cast<FileManagerDialog*>(widget);
        if (!chooser) {
            widget->close();
            return;
        }
        QAbstractItemModel* model = chooser->treeView()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data().toString() == QLatin1String("Moved here"))
                emit chooser->treeView()->clicked(model->index(r, 0));
        chooser->accept();
    });
    // Called by name through the meta-object. Within one thread this is a direct call, so the slot
    // has returned, chooser included, before the next line checks the result.
    QMetaObject::invokeMethod(browser, "onMoveActionTriggered");
    QVERIFY(row("Moved here/2023").isValid());
    emit tree->doubleClicked(QModelIndex());  // back to the top level
    // The moved folder is now a child row and shows only when its new parent is expanded.
    tree->expand(row("Moved here"));
    tree->selectionModel()->select(row("Moved here/2023"), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    shoot("moved-folder");
}

int main(int argc, char** argv)
{
    // Must exist before the test creates widgets. It is not started here: initTestCase makes the
    // settings, core, actions and window itself.
    Application application(argc, argv);
    BrowserScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BrowserScreens_test.moc"
