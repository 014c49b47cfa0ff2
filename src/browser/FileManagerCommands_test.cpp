// The browser's item commands on an opened container: the context menu per
// item, selection, state, view and container flags, and the menu going with a
// window closed under it; new directories and links
// with their name checks and failure boxes; moves refused, failed and done;
// following a link out of a search; the properties command without a node.
#include "browser/FileManager.h"
#include "browser/FileManagerDialog.h"
#include "browser/FileIconProvider.h"
#include "browser/FilesModel.h"
#include "browser/InfoFileDialog.h"
#include "browser/ItemFile.h"
#include "browser/ProxyFilesModel.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/ModelRows.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/ModalAnswerer.h"
#include "window/Actions.h"

#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <deque>
#include <functional>

namespace {

// Packs source into box.sbx inside target. The framework and the log are declared before the store
// that gets their addresses, so they are destroyed after it. A failed add returns false without
// trying to pack.
bool pack(const QString& source, const QString& target, bool readOnly = false, bool vault = false)
{
    orvik::Framework framework;
    orvik::Log log(&framework, "");
    orvik::Veltra store(&framework, &log);
    store.frameSize("10MB");
    store.setReadOnly(readOnly);
    store.setVault(vault);
    store.setPath(target.toStdString(), "box");
    return store.add(source.toStdString(), 0) && store.pack();
}

// What a modal widget shows, and how a step answers it.
struct Seen {
    QString kind;  // "box", "input", "chooser", "info", "other"
    QString title;
    QString text;
    QString informative;
    Qt::TextFormat informativeFormat = Qt::AutoText;
    QString value;  // input text
};

// Answers modal widgets with scripted steps, in order; a widget without a step
// is rejected, so no test waits on it.
class Script : public QObject
{
public:
    using Step = std::function<void(QWidget*)>;
    // The members are initialised in the order they are declared: _steps is filled before
    // _answerer exists and can call answer().
    explicit Script(std::deque<Step> steps)
        : _steps(std::move(steps))
        , _answerer([this](QWidget* widget) { answer(widget); })
    {
    }
    QList<Seen> seen;

private:
    void answer(QWidget* widget)
    {
        Seen s;
        s.title = widget->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            s.kind = "box";
            s.text = box->text();
            s.informative = box->informativeText();
            // The label is found by the object name Qt gives it internally. A box without
            // informative text may have no such label, and the format then stays AutoText.
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_informativelabel"))
                s.informativeFormat = label->textFormat();
        } else if (auto* input = qobject_cast<QInputDialog*>(widget)) {
            s.kind = "input";
            s.text = input->labelText();
            s.value = input->textValue();
        } else if (auto* chooser = qobject_cast<FileManagerDialog*>(widget)) {
            s.kind = "chooser";
            s.text = chooser->captionLabel()->text();
        } else if (qobject_cast<InfoFileDialog*>(widget)) {
            s.kind = "info";
        } else {
            s.kind = "other";
        }
        // Recorded before the step runs, so an input box shows the text it proposed, such as "New
        // directory", and not the one the step types. Widgets without a step are recorded too,
        // which lets a test notice a box it did not expect by the size of the list.
        seen.append(s);
        if (_steps.empty()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget))
                dialog->reject();
            else
                widget->close();
            return;
        }
        // Taken off the queue before it runs, because a step may open another modal widget and
        // lead back into answer(), which must then find the next step.
        Step step = std::move(_steps.front());
        _steps.pop_front();
        step(widget);
    }

    std::deque<Step> _steps;
    ModalAnswerer _answerer;
};

// A message box reports which button was clicked, so its Ok button is pressed; accept() is enough
// for the other dialogs.
void pressOk(QWidget* widget)
{
    if (auto* box = qobject_cast<QMessageBox*>(widget))
        box->button(QMessageBox::Ok)->click();
    else
        qobject_cast<QDialog*>(widget)->accept();
}

Script::Step typeText(const QString& text)
{
    // The text is captured by value, since the step runs later, when the caller's string may be
    // gone.
    return [text](QWidget* widget) {
        auto* input = qobject_cast<QInputDialog*>(widget);
        input->setTextValue(text);
        input->accept();
    };
}

// Chooses the directory at `path` ("" for the top level) in the chooser.
Script::Step choose(const QString& path)
{
    return [path](QWidget* widget) {
        auto* chooser = qobject_cast<FileManagerDialog*>(widget);
        QTreeView* tree = chooser->treeView();
        // Expanding loads rows and the chooser's proxy sorts them: keep persistent indexes.
        QPersistentModelIndex current;
        // The top level has no row to click, so it is chosen with the chooser's own button.
        if (path.isEmpty()) {
            for (QPushButton* button : chooser->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("In root"))
                    button->click();
        } else {
            // Goes down one name at a time. For "docs/sub" the first round looks for docs among
            // the top rows, where current is still invalid; the second expands docs, which loads
            // its rows, and finds sub there.
            for (const QString& part : path.split('/')) {
                tree->expand(current);
                QPersistentModelIndex next;
                for (int r = 0; r < tree->model()->rowCount(current); ++r)
                    if (tree->model()->index(r, 0, current).data().toString() == part)
                        next = tree->model()->index(r, 0, current);
                current = next;
            }
            // The signal is emitted directly rather than by a mouse click, so the row need not be
            // visible on screen.
            emit tree->clicked(current);
        }
        chooser->accept();
    };
}

} // namespace

// Runs the commands against containers packed once in initTestCase from the same source tree. A
// test starts with open(), which resets the shared core and builds a new window with a new
// browser, and then names rows by path, as in "docs/sub". Dialogs block their command, so a Script
// has to be in place before the command is triggered.
class FileManagerCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void theContextMenuOffers_data();
    void theContextMenuOffers();
    void closingTheWindowUnderTheMenuTakesTheMenuAlong();
    void aNewDirectory_data();
    void aNewDirectory();
    void aNewLink_data();
    void aNewLink();
    void aDirectoryIsNotMovedIntoItsOwnSubdirectory();
    void twentyFailedMovesListFifteenNamesAndStayInPlace();
    void aMoveShowsTheTargetWithTheMovedItems();
    void aMovedDirectoryKeepsItsSize_data();
    void aMovedDirectoryKeepsItsSize();
    void theDirectoriesAroundAMoveShowTheirNewSizes();
    void followingALinkEndsTheSearchAndSelectsTheTarget();
    void propertiesNeedANode();

private:
    void open(const QString& container);
    QModelIndex row(const QString& path);
    void select(const QStringList& paths);
    QStringList menuAt(const QPoint& pos);
    QPoint pointOf(const QModelIndex& index);
    void showDirectory(const QString& path);

    QTemporaryDir _work;
    QString _plain, _readOnly, _vault, _source;
    StowboxCore* _core = nullptr;
    Actions* _actions = nullptr;
    // Owns _browser as a child, so deleting the window is enough and _browser only has to be
    // cleared.
    QWidget* _window = nullptr;
    FileManager* _browser = nullptr;
};

void FileManagerCommandsTest::initTestCase()
{
    _source = _work.filePath("src");
    // The lengths matter to the size tests: a.txt has 10 bytes, y.txt 3 and x.txt 4. That makes 4
    // for docs/sub/deep, 7 for docs/sub and 17 for docs.
    fixtures::writeFile(_source + "/docs/a.txt", "aaaaaaaaaa");
    fixtures::writeFile(_source + "/docs/sub/y.txt", "yyy");
    fixtures::writeFile(_source + "/docs/sub/deep/x.txt", "xxxx");
    fixtures::writeFile(_source + "/top.txt", "top");
    // Both directories get the same twenty names, f00.txt to f19.txt, so moving the files of one
    // into the other fails for each of them.
    for (int i = 0; i < 20; ++i) {
        fixtures::writeFile(_source + QStringLiteral("/from/f%1.txt").arg(i, 2, 10, QChar('0')), "1");
        fixtures::writeFile(_source + QStringLiteral("/into/f%1.txt").arg(i, 2, 10, QChar('0')), "2");
    }
    {
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        orvik::Veltra store(&framework, &log);
        // Gives the tests a link at the top level whose target lies in another directory.
        QVERIFY(store.fs.symlink((_source + "/docs/a.txt").toStdString(), (_source + "/to-a").toStdString()));
    }
    QVERIFY(pack(_source, _work.filePath("plain")));
    QVERIFY(pack(_source, _work.filePath("ro"), true, false));
    QVERIFY(pack(_source, _work.filePath("vault"), false, true));
    _plain = _work.filePath("plain/box.sbx");
    _readOnly = _work.filePath("ro/box.sbx");
    _vault = _work.filePath("vault/box.sbx");
    QDir().mkpath(_work.filePath("tmp"));
    // QTEST_MAIN does not create the program's own Application, so the browser's constructor sets
    // no work directory and the test has to.
    FileIconProvider::setWorkDir(QDir(_work.filePath("tmp")));
    _core = new StowboxCore;
    _actions = new Actions;
}

// Leaves the core with the given container loaded and the window on screen. An empty name stops
// before loading, for tests that build a new file list. A check that fails in here returns from
// this helper only; the calling test is marked as failed but runs on.
void FileManagerCommandsTest::open(const QString& container)
{
    // The core is reset while the old browser, if there is one, still exists, and the next browser
    // starts from a core without a container.
    _core->reset();
    delete _window;
    _window = new QWidget;
    _browser = new FileManager(_window);
    auto* layout = new QVBoxLayout(_window);
    layout->addWidget(_browser);
    _window->resize(900, 700);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    if (container.isEmpty())
        return;
    // The spy has to exist before loading starts, or a quick result would be missed.
    QSignalSpy loaded(_core, &StowboxCore::loadStowboxFinished);
    _core->loadStowbox(container);
    // The worker emits directly into the spy: it may have come before any wait.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    QVERIFY(loaded.first().at(0).toBool());
    QTRY_COMPARE(_core->state(), StowboxCore::Unchanged);
}

// QtTest calls this after each test, failed ones included. Deleting a null window does nothing,
// which the test that closes its own window relies on.
void FileManagerCommandsTest::cleanup()
{
    delete _window;
    _window = nullptr;
    _browser = nullptr;
}

void FileManagerCommandsTest::cleanupTestCase()
{
    // Reverse order of creation, the actions before the core.
    delete _actions;
    delete _core;
}

// Looks the path up anew on each call. The result is a plain index, good until the model changes,
// so tests call this again after a command instead of keeping it.
QModelIndex FileManagerCommandsTest::row(const QString& path)
{
    return fixtures::rowByPath(_core->filesModel().data(), path);
}

void FileManagerCommandsTest::select(const QStringList& paths)
{
    // Selects whole rows of filesModel, as a user would, so the browser sees several cells per
    // path. It fits only while the tree shows that model; the search case selects its hit by
    // itself.
    QItemSelectionModel* selection = _browser->treeView()->selectionModel();
    selection->clearSelection();
    for (const QString& path : paths)
        selection->select(row(path), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QPoint FileManagerCommandsTest::pointOf(const QModelIndex& index)
{
    // visualRect gives viewport coordinates, the same ones indexAt takes.
    return _browser->treeView()->visualRect(index).center();
}

void FileManagerCommandsTest::showDirectory(const QString& path)
{
    // Goes in by the signal of a double click, the browser's own way, so root and history change
    // as they would for a user.
    emit _browser->treeView()->doubleClicked(row(path));
    QCOMPARE(_browser->rootIndex(), row(path));
}

// The entries of the menu opened at pos: the shared actions by name, the menu's
// own by text, separators as "|".
QStringList FileManagerCommandsTest::menuAt(const QPoint& pos)
{
    QStringList entries;
    // The shared actions are recognised by pointer and not by text, so the expected lists use
    // short names that do not depend on the actions' wording.
    const QMap<QAction*, QString> shared = {
        {_actions->addFilesAction(), "AddFiles"},   {_actions->addFolderAction(), "AddFolder"},
        {_actions->extractItemsAction(), "Extract"}, {_actions->deleteAction(), "Delete"},
        {_actions->moveAction(), "Move"},           {_actions->propertiesAction(), "Properties"},
    };
    emit _browser->treeView()->customContextMenuRequested(pos);
    // The menu must still be open when the emit returns. If none opened, the result is an empty
    // list and the comparison in the test fails.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return entries;
    for (QAction* action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("|") : shared.value(action, action->text()));
    // An open menu would remain the active popup and be found by the next look.
    menu->close();
    return entries;
}

// A close from outside while the menu is open: the window and the menu go, the
// shared actions it showed stay with their owner.
void FileManagerCommandsTest::closingTheWindowUnderTheMenuTakesTheMenuAlong()
{
    open(_plain);
    select({"top.txt"});
    // close() now schedules the window's deletion, and the browser goes with it as a child.
    _window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> window(_window);
    // QPointer turns null once the widget is destroyed, which is how the test sees later that
    // window and menu have gone.
    QPointer<QMenu> menu;
    bool closed = false;
    bool menuWasOpen = false;
    // Queued, so it comes while the menu is open whether or not the menu runs
    // an event loop of its own.
    QTimer::singleShot(0, _window, [&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Noted inside the callback, since afterwards the menu can no longer be asked. Without it
        // the test could pass although no menu had ever opened.
        menuWasOpen = menu && menu->isVisible() && menu->actions().contains(_actions->deleteAction());
        closed = window->close();
    });
    // The window deletes itself: the fixture must not delete it again.
    _window = nullptr;
    emit _browser->treeView()->customContextMenuRequested(pointOf(row("top.txt")));
    // From here on the browser may be gone with its window, so the pointer is not used again.
    _browser = nullptr;
    QTRY_VERIFY(closed);
    QVERIFY(menuWasOpen);
    // Deletion after close() is only posted, so the pending deletions are carried out by hand
    // before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    QVERIFY(menu.isNull());
    QVERIFY(!QApplication::activePopupWidget());
    // Reading the text shows that the action is still alive: the menu displayed it without owning
    // it.
    QCOMPARE(_actions->deleteAction()->iconText(), QStringLiteral("Delete"));
}

void FileManagerCommandsTest::theContextMenuOffers_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("setup");  // "", "modified", "newlist", "search"
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("under");  // the row under the pointer, "" for empty space
    QTest::addColumn<QStringList>("entries");
    // The entries common to the cases with a row under the pointer; each case then adds just what
    // differs. Clicking empty space gives a list of its own.
    const QStringList rowEntries = {"AddFiles", "AddFolder", "|", "Extract", "Delete", "Move", "Select all", "|"};
    QTest::newRow("a file") << "plain" << "" << QStringList{"top.txt"} << "top.txt"
                            << rowEntries + QStringList{"Create a symbolic link", "Create directory", "|", "Properties"};
    QTest::newRow("a directory") << "plain" << "" << QStringList{"docs"} << "docs"
                                 << rowEntries + QStringList{"Create a symbolic link", "Create directory", "|", "Properties"};
    // A link can be followed, and no further link to it is offered.
    QTest::newRow("a link") << "plain" << "" << QStringList{"to-a"} << "to-a"
                            << QStringList{"Follow the link", "|"} + rowEntries
                                   + QStringList{"Create directory", "|", "Properties"};
    QTest::newRow("empty space, nothing selected")
        << "plain" << "" << QStringList{} << "" << QStringList{"AddFiles", "AddFolder", "Select all", "|", "Create directory"};
    // With two rows selected, the entries that concern a single item are missing, even though the
    // pointer is over a link.
    QTest::newRow("two rows over a link") << "plain" << "" << QStringList{"to-a", "top.txt"} << "to-a"
                                          << rowEntries + QStringList{"Create directory"};
    // Read-only and vault containers offer neither kind of creation. That leaves two separators
    // side by side in the list of actions, which QMenu draws as one.
    QTest::newRow("read-only") << "ro" << "" << QStringList{"top.txt"} << "top.txt"
                               << rowEntries + QStringList{"|", "Properties"};
    QTest::newRow("vault") << "vault" << "" << QStringList{"top.txt"} << "top.txt"
                           << rowEntries + QStringList{"|", "Properties"};
    QTest::newRow("modified (state 3)") << "plain" << "modified" << QStringList{"top.txt"} << "top.txt"
                                        << rowEntries + QStringList{"Create a symbolic link", "Create directory", "|", "Properties"};
    // A new file list allows new directories but offers no symbolic links.
    QTest::newRow("new file list (state 2)") << "" << "newlist" << QStringList{"top.txt"} << "top.txt"
                                             << rowEntries + QStringList{"Create directory", "|", "Properties"};
    // A hit can be linked to, but there is no shown directory for a new one to go into, in line
    // with onCreateFoldAction returning early during a search.
    QTest::newRow("search view") << "plain" << "search" << QStringList{"top.txt"} << "top.txt"
                                 << rowEntries + QStringList{"Create a symbolic link", "|", "Properties"};
}

void FileManagerCommandsTest::theContextMenuOffers()
{
    QFETCH(QString, container);
    QFETCH(QString, setup);
    QFETCH(QStringList, selected);
    QFETCH(QString, under);
    QFETCH(QStringList, entries);
    open(container.isEmpty() ? QString() : _work.filePath(container + "/box.sbx"));
    if (setup == "newlist") {
        // Created before addFiles, so a result that comes at once is still counted.
        QSignalSpy added(_core, &StowboxCore::addFilesFinished);
        QVERIFY(_core->addFiles({_source + "/top.txt", _source + "/docs"}));
        // The worker emits directly into the spy: it may have come before any wait.
    QTRY_VERIFY_WITH_TIMEOUT(!added.isEmpty(), 20000);
        QTRY_COMPARE(_core->state(), StowboxCore::NewList);
    } else if (setup == "modified") {
        // Made through the core, not the browser: the case needs a pending change and not a
        // dialog.
        QVERIFY(_core->createFold("made"));
        QCOMPARE(_core->state(), StowboxCore::Modified);
    }
    TreeView* tree = _browser->treeView();
    QPoint pos;
    if (setup == "search") {
        _core->search("top.txt");
        // The tree switches to the hits and the hits arrive asynchronously, so both are waited for
        // before a row is looked up.
        QTRY_VERIFY(tree->model() == _core->searchFilesModel().data());
        QTRY_VERIFY(tree->model()->rowCount() > 0);
        // The hit is picked by name, since the search may find other rows too. Its index belongs
        // to the search model, which the row() helper does not look into.
        QModelIndex hit;
        for (int r = 0; r < tree->model()->rowCount(); ++r)
            if (tree->model()->index(r, 0).data().toString() == under)
                hit = tree->model()->index(r, 0);
        QVERIFY(hit.isValid());
        tree->selectionModel()->select(hit, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        pos = tree->visualRect(hit).center();
    } else {
        select(selected);
        if (under.isEmpty()) {
            // In a fresh tree nothing is expanded, so the last top-level row is the lowest one. A
            // point 30 pixels under it lies on empty space, and indexAt confirms this before the
            // menu is asked for.
            const QModelIndex last = tree->model()->index(tree->model()->rowCount() - 1, 0);
            pos = QPoint(20, tree->visualRect(last).bottom() + 30);
            QVERIFY(!tree->indexAt(pos).isValid());
        } else {
            pos = pointOf(row(under));
        }
    }
    QCOMPARE(menuAt(pos), entries);
}

void FileManagerCommandsTest::aNewDirectory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("made");
    // Empty texts go with the successful cases, which return before the box is compared.
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("boxInformative");
    QTest::newRow("a free name") << "fresh" << true << "" << "";
    QTest::newRow("a name with a slash") << "a/b" << false << "The character \"/\" is not allowed in the name."
                                         << "The directory \"a/b\" cannot be created.";
    QTest::newRow("dot dot") << ".." << false << "The name \"..\" is not allowed."
                             << "The directory \"..\" cannot be created.";
    // docs holds a directory sub already. The name itself is allowed, so the failure comes from
    // the core and the box has a main text without an informative one.
    QTest::newRow("a name taken") << "sub" << false << "Create directory error!" << "";
    QTest::newRow("markup is a name like any other") << "<b>bold" << true << "" << "";
}

void FileManagerCommandsTest::aNewDirectory()
{
    QFETCH(QString, name);
    QFETCH(bool, made);
    QFETCH(QString, boxText);
    QFETCH(QString, boxInformative);
    open(_plain);
    showDirectory("docs");
    // The second step answers the failure box. On success it is left over, and a size of 1 shows
    // that no box came.
    Script script({typeText(name), pressOk});
    // The slot is private, so it is called by name. In the same thread the call is direct and
    // returns once the dialogs have been answered.
    QMetaObject::invokeMethod(_browser, "onCreateFoldAction");
    QCOMPARE(script.seen.first().title, QString("Create new directory"));
    QCOMPARE(script.seen.first().value, QString("New directory"));
    // "sub" is there before and after, so its row is valid although nothing was made.
    QCOMPARE(row("docs/" + name).isValid(), made || name == "sub");
    if (made) {
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(_core->state(), StowboxCore::Modified);
        QCOMPARE(row("docs/" + name).parent(), _browser->rootIndex());
        return;
    }
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen.at(1).text, boxText);
    QCOMPARE(script.seen.at(1).informative, boxInformative);
    // A refused or failed creation must not leave a pending change behind.
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
}

void FileManagerCommandsTest::aNewLink_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("boxInformative");
    // An empty name accepts what the prompt proposes, and an empty place means the top level.
    QTest::newRow("the proposed name, at the top level") << "" << "" << "" << "";
    QTest::newRow("into another directory") << "link-to-a" << "docs/sub" << "" << "";
    QTest::newRow("a colon") << "x:y" << "" << "The character \":\" is not allowed in the name."
                             << "The symlink \"x:y\" cannot be created.";
    QTest::newRow("a name taken") << "top.txt" << "" << "Create symlink error!"
                                  << "Can't create symlink \"top.txt\"";
}

void FileManagerCommandsTest::aNewLink()
{
    QFETCH(QString, name);
    QFETCH(QString, where);
    QFETCH(QString, boxText);
    QFETCH(QString, boxInformative);
    open(_plain);
    showDirectory("docs");
    // A plain red icon makes the overlay measurable: a pixel that is no longer red was painted by
    // the arrow.
    QPixmap plain(32, 32);
    plain.fill(Qt::red);
    _core->filesModel()->itemFromIndex(row("docs/a.txt"))->setIcon(QIcon(plain));
    // Stands in for the menu entry. The slot reads the item from the property of its sender, so it
    // has to be triggered by an action and cannot be called directly. The string form of connect
    // reaches the private slot.
    QAction action;
    action.setProperty("item", QVariant::fromValue(QPersistentModelIndex(row("docs/a.txt"))));
    connect(&action, SIGNAL(triggered()), _browser, SLOT(onCreateLinkActionTriggered()));
    // Both branches need one type, hence the explicit Step around the function pointer.
    Script::Step enter = name.isEmpty() ? Script::Step(pressOk) : typeText(name);
    Script script({choose(where), enter, pressOk});
    action.trigger();

    QCOMPARE(script.seen.at(0).kind, QString("chooser"));
    QCOMPARE(script.seen.at(0).title, QString("Symlink for a.txt"));
    // The chooser starts in the directory that holds the item, so its caption names docs and not
    // the top level.
    QCOMPARE(script.seen.at(0).text, QString("Create in \"docs\""));
    QCOMPARE(script.seen.at(1).title, QString("Create new symlink"));
    QCOMPARE(script.seen.at(1).value, QString("a.txt - link"));
    if (!boxText.isEmpty()) {
        QCOMPARE(script.seen.size(), 3);
        QCOMPARE(script.seen.at(2).text, boxText);
        QCOMPARE(script.seen.at(2).informative, boxInformative);
        QCOMPARE(_core->state(), StowboxCore::Unchanged);
        return;
    }
    // "docs/sub" and "link-to-a" give "docs/sub/link-to-a"; two empty values give "a.txt - link"
    // at the top level.
    const QString linkPath = (where.isEmpty() ? QString() : where + "/") + (name.isEmpty() ? "a.txt - link" : name);
    const QModelIndex link = row(linkPath);
    QVERIFY(link.isValid());
    QCOMPARE(link.data(ItemFile::TypeRole).toInt(), int(ItemFile::Link));
    // The browser moves to where the link was made and selects it, although docs was shown before.
    QCOMPARE(_browser->rootIndex(), link.parent());
    QCOMPARE(_browser->treeView()->currentIndex(), link);
    QCOMPARE(_core->state(), StowboxCore::Modified);
    // The pending change shows a link: the target's icon under the link arrow.
    const UpdateNode change = _core->updateNodes().last();
    QCOMPARE(change.type, UpdateNode::LinkCreated);
    // Both images are brought to one pixel format, so that the comparison is about colours and not
    // about storage.
    const QImage recorded = change.icon.value<QIcon>().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(recorded.size(), QSize(32, 32));
    QVERIFY(recorded != plain.toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(recorded.pixelColor(31, 0), QColor(Qt::red));  // the target still shows around the arrow
}

void FileManagerCommandsTest::aDirectoryIsNotMovedIntoItsOwnSubdirectory()
{
    open(_plain);
    // A mixed selection: docs cannot go into its own subdirectory, top.txt can. One refusal must
    // not stop the other move.
    select({"docs", "top.txt"});
    Script script({choose("docs/sub"), pressOk});
    QMetaObject::invokeMethod(_browser, "onMoveActionTriggered");
    QCOMPARE(script.seen.at(0).title, QString("Move"));
    QCOMPARE(script.seen.at(0).text, QString("Move to \"/\""));
    // The chooser and the refusal box, nothing more: a refused item is not listed as failed a
    // second time.
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen.at(1).title, QString("Failed to move files..."));
    QCOMPARE(script.seen.at(1).text, QString("A directory cannot be moved into itself or into its own subdirectory:"));
    QCOMPARE(script.seen.at(1).informative, QString("docs"));
    QVERIFY(row("docs/sub").isValid());
    QVERIFY(row("docs/sub/top.txt").isValid());
    QVERIFY(!row("top.txt").isValid());
    // Since top.txt did move, the browser enters the target in spite of the refusal.
    QCOMPARE(_browser->rootIndex(), row("docs/sub"));
}

void FileManagerCommandsTest::twentyFailedMovesListFifteenNamesAndStayInPlace()
{
    open(_plain);
    showDirectory("from");
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names.append(QStringLiteral("from/f%1.txt").arg(i, 2, 10, QChar('0')));
    select(names);
    // into holds files with the same twenty names, so none of the moves can succeed.
    Script script({choose("into"), pressOk});
    QMetaObject::invokeMethod(_browser, "onMoveActionTriggered");
    QCOMPARE(script.seen.size(), 2);
    const Seen& box = script.seen.at(1);
    QCOMPARE(box.title, QString("Failed to move files..."));
    QVERIFY(box.text.startsWith("Failed to move the following files:<br><div style=\"margin-left:10px;\"><cite>"));
    QVERIFY(box.text.endsWith("</cite></div>"));
    // Cuts out what lies between the cite tags and splits it at the line breaks, which gives one
    // entry per listed name.
    QStringList listed = box.text.section("<cite>", 1).section("</cite>", 0, 0).split("<br>");
    // Fifteen names and the "..." that stands for the other five.
    QCOMPARE(listed.size(), 16);
    QCOMPARE(listed.last(), QString("..."));
    QCOMPARE(listed.first(), QString("f00.txt"));
    for (const QString& name : names)
        QVERIFY2(row(name).isValid(), qPrintable(name));
    // With 20 failed out of 20 processed the command ends before entering the target, so the
    // source directory is still shown.
    QCOMPARE(_browser->rootIndex(), row("from"));
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
}

void FileManagerCommandsTest::aMoveShowsTheTargetWithTheMovedItems()
{
    open(_plain);
    select({"top.txt", "to-a"});
    // A single step for the chooser. Were a failure box to open, it would be rejected but
    // recorded, and the size check below would fail.
    Script script({choose("docs/sub/deep")});
    QMetaObject::invokeMethod(_browser, "onMoveActionTriggered");
    QCOMPARE(script.seen.size(), 1);
    QVERIFY(!row("top.txt").isValid());
    QVERIFY(!row("to-a").isValid());
    // A file and a link are moved together, three levels down into a directory the tree had not
    // shown yet.
    QVERIFY(row("docs/sub/deep/top.txt").isValid());
    QVERIFY(row("docs/sub/deep/to-a").isValid());
    QCOMPARE(_browser->rootIndex(), row("docs/sub/deep"));
    QCOMPARE(_core->state(), StowboxCore::Modified);
}

void FileManagerCommandsTest::aMovedDirectoryKeepsItsSize_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("target");  // "" for the top level
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("newList");
    // docs/sub holds y.txt (3 bytes) and deep/x.txt (4 bytes).
    QTest::newRow("into a directory") << "docs/sub" << "into" << "7  B  " << false;
    QTest::newRow("to the top level") << "docs/sub" << "" << "7  B  " << false;
    // docs counts everything below it: 10 + 3 + 4 = 17 bytes.
    QTest::newRow("a top-level directory down") << "docs" << "into" << "17  B  " << false;
    QTest::newRow("from the directory shown") << "docs/sub/deep" << "from" << "4  B  " << false;
    // Here the source directory itself is added to the list, so the paths start with src.
    QTest::newRow("in a new file list") << "src/docs/sub" << "src/into" << "7  B  " << true;
}

void FileManagerCommandsTest::aMovedDirectoryKeepsItsSize()
{
    QFETCH(QString, directory);
    QFETCH(QString, target);
    QFETCH(QString, size);
    QFETCH(bool, newList);
    open(newList ? QString() : _plain);
    if (newList) {
        QSignalSpy added(_core, &StowboxCore::addFilesFinished);
        QVERIFY(_core->addFiles({_source}));
        QTRY_VERIFY_WITH_TIMEOUT(!added.isEmpty(), 20000);
        QTRY_COMPARE(_core->state(), StowboxCore::NewList);
    }
    // Everything before the last slash: "docs/sub/deep" gives "docs/sub". For "docs" it is empty,
    // and the browser stays at the top level.
    const QString parent = directory.section('/', 0, -2);
    if (!parent.isEmpty())
        showDirectory(parent);
    // Checked before the move as well, so a size that was wrong from the start is not blamed on
    // moving.
    QCOMPARE(row(directory).siblingAtColumn(1).data().toString(), size);
    select({directory});
    Script script({choose(target)});
    QMetaObject::invokeMethod(_browser, "onMoveActionTriggered");
    QCOMPARE(script.seen.size(), 1);
    QVERIFY(!row(directory).isValid());
    const QString name = directory.section('/', -1);
    const QModelIndex moved = row(target.isEmpty() ? name : target + "/" + name);
    QVERIFY(moved.isValid());
    QCOMPARE(moved.siblingAtColumn(1).data().toString(), size);
    // What the view draws of the row, not only what the model holds.
    QTreeView* tree = _browser->treeView();
    QCOMPARE(tree->model()->index(moved.row(), 1, moved.parent()).data().toString(), size);
}

void FileManagerCommandsTest::theDirectoriesAroundAMoveShowTheirNewSizes()
{
    open(_plain);
    QVERIFY(_core->createFold("fresh"));
    // The directory was made behind the browser's back, so the top level is reloaded to give it a
    // row.
    _core->filesModel()->reloadModelPart();
    // An empty directory shows dashes rather than a zero.
    QCOMPARE(row("fresh").siblingAtColumn(1).data().toString(), QString("--  "));
    QCOMPARE(row("docs").siblingAtColumn(1).data().toString(), QString("17  B  "));
    // docs/sub is selected while the top level is shown, so source and target directories are both
    // in the tree, where their sizes can be compared.
    select({"docs/sub"});
    Script script({choose("fresh")});
    QMetaObject::invokeMethod(_browser, "onMoveActionTriggered");
    QCOMPARE(script.seen.size(), 1);
    QVERIFY(row("fresh/sub").isValid());
    // The directory left and the one entered count what they hold now.
    QCOMPARE(row("fresh").siblingAtColumn(1).data().toString(), QString("7  B  "));
    // docs had 17 bytes and loses the 7 of docs/sub, which leaves the 10 of a.txt. Without
    // refreshSizes the old totals would stay.
    QCOMPARE(row("docs").siblingAtColumn(1).data().toString(), QString("10  B  "));
}

void FileManagerCommandsTest::followingALinkEndsTheSearchAndSelectsTheTarget()
{
    open(_plain);
    TreeView* tree = _browser->treeView();
    _core->search("to-a");
    QTRY_VERIFY(tree->model() == _core->searchFilesModel().data());
    // Waits for the finished search, so the command ends a search that is fully shown and not one
    // still running.
    QTRY_COMPARE(_core->searchStatus(), StowboxCore::SearchStatus::Shown);
    QAction action;
    // The node id is what the slot reads from its sender. The row is taken from filesModel,
    // although the tree shows the hits at this point.
    action.setProperty("node", row("to-a").data(ItemFile::NodeRole));
    connect(&action, SIGNAL(triggered()), _browser, SLOT(onFollowTheLinkActionTriggered()));
    action.trigger();
    QCOMPARE(_core->searchStatus(), StowboxCore::SearchStatus::Off);
    QVERIFY(tree->model() == _core->filesModel().data());
    // The directory around the target is shown, not the one holding the link, and the target is
    // the current row.
    QCOMPARE(_browser->rootIndex(), row("docs"));
    QCOMPARE(tree->currentIndex(), row("docs/a.txt"));
}

void FileManagerCommandsTest::propertiesNeedANode()
{
    open(_plain);
    // The single step is meant for the last trigger. The three before it must open nothing: no
    // property at all, the id 0, and an id that no node has.
    Script script({pressOk});
    QAction none;
    connect(&none, SIGNAL(triggered()), _browser, SLOT(onFilePropertiesActionTriggered()));
    none.trigger();
    none.setProperty("node", QVariant::fromValue<qulonglong>(0));
    none.trigger();
    none.setProperty("node", QVariant::fromValue<qulonglong>(987654321));
    none.trigger();
    // Checked before the valid case, so a dialog opened by one of the three is not mistaken for
    // the expected one.
    QCOMPARE(script.seen.size(), 0);
    none.setProperty("node", row("top.txt").data(ItemFile::NodeRole));
    none.trigger();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.first().kind, QString("info"));
    QCOMPARE(script.seen.first().title, QString("top.txt - properties"));
}

QTEST_MAIN(FileManagerCommandsTest)
#include "FileManagerCommands_test.moc"
