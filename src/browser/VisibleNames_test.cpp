// Names holding bidirectional controls, on every road that shows a name: the
// tree, the search view with its status and location, the path buttons, the
// properties dialog and the pending changes show each control as a visible
// escape, while the model and the store keep the stored name; the rename
// editor shows the escapes too and commits the controls they stand for.
#include "browser/ControlPanel.h"
#include "browser/FileDelegate.h"
#include "browser/FileIconProvider.h"
#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/InfoFileDialog.h"
#include "browser/ItemFile.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"
#include "browser/UpdateNodesModel.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/ModelRows.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/DrawnText.h"
#include "testsupport/ModalAnswerer.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// "invoice" RLO "txt.exe", which an unguarded label draws as "invoiceexe.txt".
const QString spoofed = QString::fromUtf8("invoice\u202Etxt.exe");
// Each control becomes eight characters: two brackets, "U+" and four hex digits. The shown name is
// therefore 7 + 8 + 7 = 22 characters long against 15 stored, and the cursor positions below count
// in shown characters.
const QString spoofedShown = QString::fromUtf8("invoice\u27E8U+202E\u27E9txt.exe");
// Holds each of the four controls from U+2066 to U+2069 once. It names a folder, so it also tests
// the places that show a path.
const QString isolated = QString::fromUtf8("\u2067dir\u2069 \u2066x\u2068");
const QString isolatedShown =
    QString::fromUtf8("\u27E8U+2067\u27E9dir\u27E8U+2069\u27E9 \u27E8U+2066\u27E9x\u27E8U+2068\u27E9");
// Its control lies outside the range used by the folder name. The file sits inside that folder,
// which makes a path with controls in both parts.
const QString marked = QString::fromUtf8("mark\u200F.txt");
const QString markedShown = QString::fromUtf8("mark\u27E8U+200F\u27E9.txt");

// The delegate's text as the view draws it, and the editor it opens.
using OpenDelegate = fixtures::DrawnDelegate;

// Knows just the controls used in the names above. A test name with another control needs it added
// here, or the checks that no control is left would pass without looking for it.
bool holdsControl(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() == 0x202E || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069) || c.unicode() == 0x200F)
            return true;
    return false;
}

} // namespace

// The slots run in the order they are declared and share one opened container. A test that renames
// an item or starts a search has to put things back for the ones after it.
class VisibleNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void theTreeDrawsTheControls();
    void theRenameEditorShowsTheControlsAndCommitsThem_data();
    void theRenameEditorShowsTheControlsAndCommitsThem();
    void theSearchViewShowsTheControls();
    void thePathButtonsShowTheControls();
    void thePropertiesShowTheControls();
    void thePendingChangesShowTheControls();

private:
    // Finds an item by its stored path, controls included, never by the escaped form.
    QModelIndex row(const QString& path);

    // Holds the source files, the container and the icon work directory, and removes them when the
    // test object goes.
    QTemporaryDir _work;
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
    QWidget* _window = nullptr;
    FileManager* _browser = nullptr;
};

// Packs a small container from real files, then opens it through the core with a browser window on
// screen, so the tests below go through the same objects as a user would.
void VisibleNamesTest::initTestCase()
{
    const QString source = _work.filePath("src");
    QVERIFY(fixtures::writeFile(source + "/" + spoofed, "MZ"));
    QVERIFY(fixtures::writeFile(source + "/" + isolated + "/" + marked, "mark"));
    {
        // The block ends the life of the store, its log and the framework before the core opens
        // the same container.
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        orvik::Veltra store(&framework, &log);
        store.frameSize("10MB");
        store.setPath(_work.filePath("box").toStdString(), "box");
        // Packing starts only if adding worked.
        QVERIFY(store.add(source.toStdString(), 0) && store.pack());
    }
    QDir().mkpath(_work.filePath("tmp"));
    FileIconProvider::setWorkDir(QDir(_work.filePath("tmp")));
    _settings = new AppSettings;
    _core = new StowboxCore;
    _window = new QWidget;
    _browser = new FileManager(_window);
    (new QVBoxLayout(_window))->addWidget(_browser);
    _window->resize(900, 600);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    // The spy is connected before loading starts, so a signal sent early is not missed.
    QSignalSpy loaded(_core, &StowboxCore::loadStowboxFinished);
    _core->loadStowbox(_work.filePath("box/box.sbx"));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    // The signal also comes with a false first argument, so its arrival alone does not prove that
    // the container was opened.
    QVERIFY(loaded.first().at(0).toBool());
    // The state is waited for separately, as it may settle after the signal.
    QTRY_COMPARE(_core->state(), StowboxCore::Unchanged);
}

void VisibleNamesTest::cleanupTestCase()
{
    // The window owns the browser as a child, so _browser needs no delete of its own. The rest
    // goes in the reverse order of its creation.
    delete _window;
    delete _core;
    delete _settings;
}

QModelIndex VisibleNamesTest::row(const QString& path)
{
    return fixtures::rowByPath(_core->filesModel().data(), path);
}

void VisibleNamesTest::theTreeDrawsTheControls()
{
    // The texts below are drawn by a separate delegate object. This check ties them to the tree,
    // whose own delegate must be of the tested class.
    QVERIFY(dynamic_cast<FileDelegate*>(_browser->treeView()->itemDelegate()));
    OpenDelegate delegate;
    const QModelIndex file = row(spoofed);
    QVERIFY(file.isValid());  // the model keeps the stored name
    QCOMPARE(delegate.drawnText(file), spoofedShown);
    QCOMPARE(delegate.drawnText(row(isolated)), isolatedShown);
    QCOMPARE(delegate.drawnText(row(isolated + "/" + marked)), markedShown);
}

// The steps in "edit" are split at commas, so a typed or pasted text can't hold one.
void VisibleNamesTest::theRenameEditorShowsTheControlsAndCommitsThem_data()
{
    QTest::addColumn<QString>("edit");       // what the user does in the editor
    QTest::addColumn<QString>("shown");      // the editor's text before the commit
    QTest::addColumn<int>("cursor");         // its cursor then
    QTest::addColumn<QString>("committed");  // the node's name after the commit
    const QString rlo = QString::fromUtf8("\u202E");
    const QString rloShown = QString::fromUtf8("\u27E8U+202E\u27E9");
    // No steps are sent, just Return: the 22 shown characters must turn back into the 15 stored
    // ones.
    QTest::newRow("opened and committed unchanged: the stored name stays")
        << "" << spoofedShown << int(spoofedShown.size()) << spoofed;
    // Three backspaces take "exe" away (22 to 19) and "com" brings the cursor back to 22, so the
    // length of the old text still serves as the expected position.
    QTest::newRow("edited beside an escape: the control stays where it was")
        << "end,back,back,back,type:com" << "invoice" + rloShown + "txt.com" << int(spoofedShown.size())
        << "invoice" + rlo + "txt.com";
    QTest::newRow("a control typed: shown escaped, committed as itself")
        << "all,type:new" + rlo + "gpj.exe" << "new" + rloShown + "gpj.exe" << 3 + 8 + 7
        << "new" + rlo + "gpj.exe";
    // The cursor stands at 1 when the control is typed. Its escape is eight characters long, so
    // the cursor must move to 9, in front of "b", and not to 2 or to the end.
    QTest::newRow("a control typed in the middle: the cursor stays after it")
        << "all,type:ab,home,right,type:" + rlo << "a" + rloShown + "b" << 1 + 8 << "a" + rlo + "b";
    QTest::newRow("a control pasted: shown escaped, committed as itself")
        << "all,type:x,paste:" + QString::fromUtf8("\u2067y") << QString::fromUtf8("x\u27E8U+2067\u27E9y")
        << 1 + 8 + 1 << QString::fromUtf8("x\u2067y");
    // The first seven backspaces remove "txt.exe" and the eighth the closing bracket, which leaves
    // 22 - 8 = 14 characters. Without its bracket the rest is no escape and is stored letter by
    // letter.
    QTest::newRow("an escape broken by the user is text")
        << "end,back,back,back,back,back,back,back,back" << QString::fromUtf8("invoice\u27E8U+202E")
        << 7 + 7 << QString::fromUtf8("invoice\u27E8U+202E");
}

// Through the browser's own view and delegate: the editor the tree opens, keys
// as a keyboard sends them (text beyond Latin-1 included), Return to commit.
void VisibleNamesTest::theRenameEditorShowsTheControlsAndCommitsThem()
{
    QFETCH(QString, edit);
    QFETCH(QString, shown);
    QFETCH(int, cursor);
    QFETCH(QString, committed);
    TreeView* tree = _browser->treeView();
    // A persistent index follows its row if the rename moves it; a plain index could point
    // elsewhere after the commit.
    const QPersistentModelIndex file = row(spoofed);
    QVERIFY(file.isValid());
    // The id stays the handle to the node while its name changes, so the store can be asked
    // afterwards.
    const quint64 id = file.data(ItemFile::NodeRole).toULongLong();
    QStringList boxes;
    // Notes the title of a dialog that opens and rejects it, so an unexpected question fails the
    // comparison further down and does not block the run.
    ModalAnswerer answerer([&boxes](QWidget* widget) {
        boxes.append(widget->windowTitle());
        qobject_cast<QDialog*>(widget)->reject();
    });

    tree->setCurrentIndex(file);
    tree->edit(file);
    auto* line = qobject_cast<QLineEdit*>(tree->indexWidget(file));
    QVERIFY(line);
    QCOMPARE(line->text(), spoofedShown);
    // The events go straight to the line edit and are handled before sendEvent() returns, so the
    // steps need no waiting.
    const auto send = [line](int key, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(line, &press);
        QApplication::sendEvent(line, &release);
    };
    // An empty edit yields no step because empty parts are skipped. Letters and digits are sent
    // with their upper-case code as the key; other characters, such as the controls, go as an
    // unknown key and travel in the event's text.
    for (const QString& step : edit.split(',', Qt::SkipEmptyParts)) {
        if (step == "end") send(Qt::Key_End);
        else if (step == "home") send(Qt::Key_Home);
        else if (step == "right") send(Qt::Key_Right);
        else if (step == "back") send(Qt::Key_Backspace);
        else if (step == "all") line->selectAll();
        else if (step.startsWith("type:"))
            for (const QChar c : step.mid(5)) send(c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown), c);
        else if (step.startsWith("paste:")) {
            QGuiApplication::clipboard()->setText(step.mid(6));
            line->paste();
        }
    }
    // Text and cursor must be read before Return, which closes the editor.
    QCOMPARE(line->text(), shown);
    QCOMPARE(line->cursorPosition(), cursor);
    send(Qt::Key_Return);
    QTRY_VERIFY(!tree->indexWidget(file));  // the delegate commits and closes it queued
    QCOMPARE(boxes, QStringList());
    // The store and the model are asked separately, as either could keep the old name.
    QCOMPARE(nodeFileName(_core->veltra(), id), committed);
    QCOMPARE(file.data().toString(), committed);
    // The next row and the later tests look the file up under its first name. A row that fails
    // earlier returns before this, and the rows after it then fail at their first check.
    if (committed != spoofed)
        QVERIFY(_core->rename(_core->filesModel()->itemFromIndex(file), spoofed));
}

void VisibleNamesTest::theSearchViewShowsTheControls()
{
    TreeView* tree = _browser->treeView();
    _core->search("mark");
    QTRY_VERIFY(tree->model() == _core->searchFilesModel().data());
    QTRY_COMPARE(_core->searchStatus(), StowboxCore::SearchStatus::Shown);
    QModelIndex hit;
    // The hit is searched by its stored name, which also shows that the search model hands out the
    // raw name and that the escape is made while drawing.
    for (int r = 0; r < tree->model()->rowCount(); ++r)
        if (tree->model()->index(r, 0).data().toString() == marked)
            hit = tree->model()->index(r, 0);
    QVERIFY(hit.isValid());
    OpenDelegate delegate;
    QCOMPARE(delegate.drawnText(hit), markedShown);

    // The signal is sent directly in place of a mouse click; the location text follows from it.
    emit tree->clicked(hit);
    QString shownLocation;
    for (QLabel* label : _window->findChildren<QLabel*>())
        if (label->text().startsWith("Location: "))
            shownLocation = label->text();
    QCOMPARE(shownLocation, "Location:  / " + isolatedShown + " / " + markedShown);
    // Brings the browser back from the search for the tests that follow.
    _core->clearSearch();

    // The status names the searched folder and the query with their controls shown.
    ControlPanel panel;
    panel.showSearchStatus(isolated, spoofed, 1, 1, false);
    // The status may be spread over labels and buttons, so the texts of both are gathered before
    // looking for the names.
    QStringList texts;
    for (QLabel* label : panel.findChildren<QLabel*>())
        texts.append(label->text());
    for (QToolButton* button : panel.findChildren<QToolButton*>())
        texts.append(button->text());
    QVERIFY2(texts.join('|').contains(spoofedShown), qPrintable(texts.join('|')));
    // The folder must be a text of its own in quotes with a full stop, whereas the query may stand
    // anywhere within a text.
    QVERIFY(texts.contains("'" + isolatedShown + "'."));
    for (const QString& text : texts)
        QVERIFY(!holdsControl(text));
}

void VisibleNamesTest::thePathButtonsShowTheControls()
{
    ControlPanel panel;
    panel.setPath(_core->filesModel()->itemFromIndex(row(isolated)));
    QStringList texts;
    for (QToolButton* button : panel.findChildren<QToolButton*>())
        texts.append(button->text());
    QVERIFY2(texts.contains(isolatedShown), qPrintable(texts.join('|')));
}

void VisibleNamesTest::thePropertiesShowTheControls()
{
    const quint64 id = row(isolated + "/" + marked).data(ItemFile::NodeRole).toULongLong();
    InfoFileDialog dialog(_core->veltra()->node(id).second, nullptr, {});
    QCOMPARE(dialog.windowTitle(), markedShown + " - properties");
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts.append(label->text());
    QVERIFY(texts.contains(markedShown));  // the header
    // The expected path is built from names already escaped, by the same function that puts the
    // arrows in.
    const QString path = InfoFileDialog::arrowPath("/" + isolatedShown + "/" + markedShown);
    bool pathShown = false;
    for (const QString& text : texts) {
        // The label may hold other words in front of the path, so just its end is compared.
        pathShown = pathShown || text.endsWith(path);
        QVERIFY2(!holdsControl(text), qPrintable(text));
    }
    QVERIFY(pathShown);
}

void VisibleNamesTest::thePendingChangesShowTheControls()
{
    // A change filled in by hand is enough here; the model needs no container.
    UpdateNode change;
    change.type = UpdateNode::Renamed;
    change.sourcePath = change.targetPath = "/" + isolated;
    change.sourceName = marked;
    change.targetName = spoofed;
    UpdateNodesModel model;
    model.setNodes({change});
    QCOMPARE(model.index(0, 1).data().toString(), spoofedShown);
    // Column 0 is left out because it holds the word for the action and no name.
    for (int column = 1; column < 4; ++column) {
        const QString shown = model.index(0, column).data().toString();
        const QString tip = model.index(0, column).data(Qt::ToolTipRole).toString();
        QVERIFY2(!holdsControl(shown) && !holdsControl(tip), qPrintable(shown));
    }
    // The tool tips are compared and not the display texts, since those contain markup. Here the
    // tip reads "/ ", the folder, "/ " and then the item's name, which is why the old name must
    // end column 3.
    QVERIFY(model.index(0, 2).data(Qt::ToolTipRole).toString().contains(isolatedShown));
    QVERIFY(model.index(0, 3).data(Qt::ToolTipRole).toString().endsWith(markedShown));
}

QTEST_MAIN(VisibleNamesTest)
#include "VisibleNames_test.moc"
