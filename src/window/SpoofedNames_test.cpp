// Names built to read as other names (a right-to-left override, an isolate, a mark,
// a zero-width space), at every place that shows one to a user about to act on it:
// the tree, the Delete question, the media window's title label and a log record in
// the log viewer show each control as a visible escape, while the store keeps the
// name and an exported log keeps the record as it was written.
#include "browser/FileDelegate.h"
#include "browser/FileIconProvider.h"
#include "browser/FileManager.h"
#include "browser/TreeView.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "preview/AudioLevelsAnalyzer.h"
#include "preview/MediaAudioPage.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/BoxScript.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/DrawnText.h"
#include "testsupport/CoreSignals.h"
#include "testsupport/ModelRows.h"
#include "window/Actions.h"
#include "window/LogModel.h"
#include "window/LogViewerDialog.h"
#include "window/MainWindow.h"

#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One name in its two forms. The tests compare what a place shows with shown, and what the model
// and the store hold with name.
struct Spoof {
    const char* title;
    QString name;   // as stored
    QString shown;  // as every place must show it
};

// Builds the visible form of a control: its code between the characters U+27E8 and U+27E9, for
// example ⟨U+202E⟩.
QString escape(const char* code)
{
    return QChar(0x27E8) + QLatin1String(code) + QChar(0x27E9);
}

const QList<Spoof>& spoofs()
{
    // In the first entry the override turns round what follows it, so the stored "txt.exe" is
    // drawn as "exe.txt" and the program looks like a text file.
    static const QList<Spoof> all{
        {"right-to-left override", QString::fromUtf8("invoice\u202Etxt.exe"),
         "invoice" + escape("U+202E") + "txt.exe"},
        {"right-to-left isolate", QString::fromUtf8("photo\u2067gpj.scr"), "photo" + escape("U+2067") + "gpj.scr"},
        {"right-to-left mark", QString::fromUtf8("mark\u200F.txt"), "mark" + escape("U+200F") + ".txt"},
        {"zero-width space", QString::fromUtf8("zero\u200Bwidth.txt"), "zero" + escape("U+200B") + "width.txt"},
    };
    return all;
}

// Knows exactly the four controls used in spoofs(). A new entry with another control needs its
// code here too, or a raw one would go unnoticed.
bool holdsControl(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x202E || u == 0x2067 || u == 0x200F || u == 0x200B)
            return true;
    }
    return false;
}

} // namespace

// One store, core and window serve all rows, so a row must leave the store as it found it; the
// test checks this at its end.
class SpoofedNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPlaceShowsTheControls_data();
    void everyPlaceShowsTheControls();

private:
    // Looked up afresh at each use, since a QModelIndex should not be kept across changes of the
    // model.
    QModelIndex row(const QString& name) { return fixtures::rowByPath(_core->filesModel().data(), name); }
    QString treeText(const QString& name);
    QString deleteQuestion(const QString& name);
    QString mediaTitle(const QString& name);
    QString logViewerRow(const QString& name);

    QTemporaryDir _work;
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
    Actions* _actions = nullptr;
    MainWindow* _window = nullptr;
};

void SpoofedNamesTest::initTestCase()
{
    const QString source = _work.filePath("src");
    for (const Spoof& spoof : spoofs())
        QVERIFY(fixtures::writeFile(source + "/" + spoof.name, "data"));
    {
        // The inner scope destroys the store, its log and the framework before the main window
        // opens the same box.
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        orvik::Veltra store(&framework, &log);
        store.frameSize("10MB");
        store.setPath(_work.filePath("box").toStdString(), "box");
        QVERIFY(store.add(source.toStdString(), 0) && store.pack());
    }
    QDir().mkpath(_work.filePath("tmp"));
    FileIconProvider::setWorkDir(QDir(_work.filePath("tmp")));
    _settings = new AppSettings;
    _core = new StowboxCore;
    _actions = new Actions;
    _window = new MainWindow;
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    // Connected before open(), so that a load signal sent early is still counted.
    CoreSignals signals_(_core);
    _window->open(_work.filePath("box/box.sbx"));
    QTRY_VERIFY_WITH_TIMEOUT(signals_.count(QStringLiteral("load")) != 0, 30000);
    QTRY_COMPARE(_core->state(), StowboxCore::Unchanged);
}

void SpoofedNamesTest::cleanupTestCase()
{
    // Taken down in the reverse order of creation. The pointers start as null, so this also works
    // when the setup stopped early.
    delete _window;
    delete _actions;
    delete _core;
    delete _settings;
}

QString SpoofedNamesTest::treeText(const QString& name)
{
    // Takes the text the delegate draws, not the model's value, which keeps the raw name.
    return fixtures::DrawnDelegate().drawnText(row(name));
}

QString SpoofedNamesTest::deleteQuestion(const QString& name)
{
    TreeView* tree = _window->fileManager()->treeView();
    // Delete works on the selection, so the whole row is selected alone first. The scripted Cancel
    // then keeps the file in the store.
    tree->selectionModel()->select(row(name), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    BoxScript script({BoxScript::standard(QMessageBox::Cancel)});
    _actions->deleteAction()->trigger();
    const QString problems = script.problems();
    // The text returned here does not contain the expected name, so the caller's check fails and
    // prints the reason. The other helpers report their failures the same way.
    if (!problems.isEmpty() || script.seen().isEmpty() || script.last().title != QStringLiteral("Delete..."))
        return QStringLiteral("no Delete question: ") + problems;
    return script.last().text;
}

QString SpoofedNamesTest::mediaTitle(const QString& name)
{
    AudioLevelsAnalyzer analyzer;
    MediaAudioPage page(&analyzer, QColor(Qt::cyan));
    // This role gives the file's id, the same number that fileName() takes at the end of the test.
    page.setFile(row(name).data(Qt::UserRole + 2).toULongLong(), name);
    const QLabel* label = page.infoPanel()->findChildren<QLabel*>().last();
    // Plain text is required, because a label in another format could read parts of a file name as
    // markup.
    return label->textFormat() == Qt::PlainText ? label->text() : QStringLiteral("not plain text");
}

QString SpoofedNamesTest::logViewerRow(const QString& name)
{
    LogModel* log = _core->logModel().data();
    const QString record = QStringLiteral("The current file \"%1\" could not be read").arg(name);
    // Records pile up over the rows of this test, so the new one is looked for in the last row of
    // the viewer's table.
    log->addRecord(orvik::Log::WARNING, record);
    LogViewerDialog viewer;
    auto* table = viewer.findChild<QTableView*>();
    const QAbstractItemModel* shown = table->model();
    const QModelIndex cell = shown->index(shown->rowCount() - 1, LogModel::MessageColumn);

    // The export writes the record as it came.
    const QString exported = _work.filePath("exported.log");
    if (!log->saveToFile(exported))
        return QStringLiteral("no export");
    QFile file(exported);
    if (!file.open(QIODevice::ReadOnly) || !QString::fromUtf8(file.readAll()).contains(record))
        return QStringLiteral("the export changed the record");
    // An editor opened on the cell takes its text from EditRole, so that role must carry the
    // escapes too.
    if (cell.data(Qt::EditRole) != cell.data(Qt::DisplayRole))
        return QStringLiteral("the editor shows another text");
    return cell.data().toString();
}

void SpoofedNamesTest::everyPlaceShowsTheControls_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Four places times four names make 16 rows, each with a title such as "tree, zero-width
    // space".
    for (const char* place : {"tree", "delete question", "media title", "log viewer"})
        for (const Spoof& spoof : spoofs())
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(place, spoof.title)))
                << QString::fromLatin1(place) << spoof.name << spoof.shown;
}

void SpoofedNamesTest::everyPlaceShowsTheControls()
{
    QFETCH(QString, place);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QVERIFY(row(name).isValid());
    // The last branch has no test of its own: a place that matches none of the names before it
    // goes to the log viewer.
    const QString text = place == "tree"              ? treeText(name)
                         : place == "delete question" ? deleteQuestion(name)
                         : place == "media title"     ? mediaTitle(name)
                                                      : logViewerRow(name);
    QVERIFY2(text.contains(shown), qPrintable(text));
    // Needed beside the check above, since a text could show the escaped name and still hold the
    // raw control elsewhere.
    QVERIFY2(!holdsControl(text), qPrintable(text));
    // Shown, never changed: the model and the store keep the name.
    QCOMPARE(row(name).data().toString(), name);
    // Asks the core by id, apart from the model's display text, so both ways to the name are
    // covered.
    QCOMPARE(_core->fileName(row(name).data(Qt::UserRole + 2).toULongLong()), name);
    QCOMPARE(_core->state(), StowboxCore::Unchanged);
}

// Supplies main() with a QApplication, which must exist before initTestCase creates the window.
QTEST_MAIN(SpoofedNamesTest)
#include "SpoofedNames_test.moc"
