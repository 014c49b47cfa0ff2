// The log model, its level filter and the log window: what each cell shows, which
// rows pass the filter, the Save button and the scroll timer, the exported lines,
// and exports that fail (an open refused, a full disk) are reported, not shown as saved.
#include "browser/FileIconProvider.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "platform/FileOperations.h"
#include "testsupport/BoxScript.h"
#include "testsupport/FileManagerRecorder.h"
#include "window/LogModel.h"
#include "window/LogProxyModel.h"
#include "window/LogViewerDialog.h"

#include <QCheckBox>
#include <QFont>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks the log model and its filter on models local to each test, and the window on the log of
// one core shared by the whole run. The tests add to that shared log and never empty it, so they
// compare with counts taken on the spot or look at records they add themselves. Exports go into a
// temporary directory or to a device that is always full, and a refused open comes from file
// operations put in place of the real ones. Boxes are answered by a script made before the click
// that opens them, because the click does not return until they close.
class RefusingOpen : public platform::FileOperations
{
public:
    bool openForWriting(QFile&) override { return true == false; }
};

// Columns beyond the third exist for nobody's view, but the model answers for them.
struct WideLog : LogModel
{
    using LogModel::createIndex;
};

} // namespace

// Qt Test calls a slot ending in _data first and then runs the test of the same name once per row;
// the settings and the core live through all of them.
class LogViewerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cellsShowLevelTimeAndMessage_data();
    void cellsShowLevelTimeAndMessage();
    void outsideRowsAndColumnsGiveNothing();
    void theFilterPassesCheckedLevelsOnly();
    void theSaveButtonAppearsWithTheFirstRecord();
    void aBurstScrollsOnceAfterTheLastRecord();
    void theExportWritesEveryRecordAsALine();
    void failedExports_data();
    void failedExports();
    void aSavedLogOpensItsFolder();

private:
    LogModel* log() { return _core->logModel().data(); }
    QTemporaryDir _dir;
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
};

void LogViewerTest::initTestCase()
{
    _settings = new AppSettings;
    FileIconProvider::setWorkDir(QDir(_dir.path()));
    _core = new StowboxCore;
    QTest::qWait(50);  // records the core logs at start arrive first
}

void LogViewerTest::cleanupTestCase()
{
    // Reverse of the order of creation: the core goes while the settings it was made under still
    // exist.
    delete _core;
    delete _settings;
}

void LogViewerTest::init()
{
    // Delivers events left over from the previous test, so that they do not arrive in the middle
    // of the next one.
    QCoreApplication::processEvents();
}

void LogViewerTest::cellsShowLevelTimeAndMessage_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    const QVariant none;
    QTest::newRow("level name") << 2 << 0 << int(Qt::DisplayRole) << QVariant(QStringLiteral("WARNING"));
    QTest::newRow("level 0 reads INFO") << 0 << 0 << int(Qt::DisplayRole) << QVariant(QStringLiteral("INFO"));
    QTest::newRow("edit role as display") << 3 << 0 << int(Qt::EditRole) << QVariant(QStringLiteral("ERROR"));
    // A literal %1 in the text exposes any later arg() applied to it, which would replace it and
    // fail the comparison.
    QTest::newRow("message") << 1 << 2 << int(Qt::DisplayRole) << QVariant(QStringLiteral("the message %1"));
    QTest::newRow("centred time") << 1 << 1 << int(Qt::TextAlignmentRole) << QVariant(int(Qt::AlignCenter));
    QTest::newRow("no alignment for the type") << 1 << 0 << int(Qt::TextAlignmentRole) << none;
    QTest::newRow("blue level") << 1 << 0 << int(Qt::ForegroundRole) << QVariant(QColor("#2196F3"));
    QTest::newRow("level 0 uncoloured") << 0 << 0 << int(Qt::ForegroundRole) << none;
    QTest::newRow("message colour") << 1 << 2 << int(Qt::ForegroundRole)
                                    << QVariant(AppSettings::secondaryTextColor());
    QTest::newRow("no colour for the time") << 1 << 1 << int(Qt::ForegroundRole) << none;
    QTest::newRow("type width") << 1 << 0 << int(Qt::SizeHintRole) << QVariant(QSize(80, 0));
    QTest::newRow("time width") << 1 << 1 << int(Qt::SizeHintRole) << QVariant(QSize(150, 0));
    QTest::newRow("message width") << 1 << 2 << int(Qt::SizeHintRole) << QVariant(QSize(500, 0));
    QTest::newRow("beyond the columns") << 1 << 3 << int(Qt::SizeHintRole) << QVariant(QSize(-1, 0));
    QTest::newRow("level in every cell") << 3 << 1 << int(Qt::UserRole) << QVariant(3);
    QTest::newRow("level beyond the columns") << 2 << 4 << int(Qt::UserRole) << QVariant(2);
    QTest::newRow("no display beyond the columns") << 2 << 4 << int(Qt::DisplayRole) << none;
    QTest::newRow("other roles") << 2 << 0 << int(Qt::ToolTipRole) << none;
}

void LogViewerTest::cellsShowLevelTimeAndMessage()
{
    QFETCH(int, level);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    WideLog model;
    model.addRecord(orvik::Log::flag_t(level), QStringLiteral("the message %1"));
    // Columns past 2 go through createIndex(), which does no range check, so data() itself is
    // faced with columns 3 and 4; index() is enough for the real ones.
    const QModelIndex asked = column > 2 ? model.createIndex(0, column) : model.index(0, column);
    const QVariant value = model.data(asked, role);
    // value() converts where QVariant can, so colours are compared as colours whatever type the
    // model wrapped them in.
    if (expected.metaType().id() == QMetaType::QColor)
        QCOMPARE(value.value<QColor>(), expected.value<QColor>());
    else
        QCOMPARE(value, expected);
    if (column == 0 && role == Qt::DisplayRole)
        QCOMPARE(model.data(model.index(0, 0), Qt::FontRole).value<QFont>().weight(), QFont::Bold);
    QCOMPARE(model.data(model.index(0, 1)).toString(),
             model.records().first().time.toString(QStringLiteral("HH:mm:ss")));
    QCOMPARE(bool(model.flags(model.index(0, 2)) & Qt::ItemIsEditable), true);
    QCOMPARE(bool(model.flags(model.index(0, 1)) & Qt::ItemIsEditable), false);
    QCOMPARE(bool(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable), false);
    // The message cell is editable, so a view may open an editor on it, but setData() refuses and
    // the record keeps its text.
    QVERIFY(!model.setData(model.index(0, 2), QStringLiteral("changed")));
    QCOMPARE(model.records().first().text, QStringLiteral("the message %1"));
}

void LogViewerTest::outsideRowsAndColumnsGiveNothing()
{
    LogModel model;
    model.addRecord(orvik::Log::flag_t(1), QStringLiteral("x"));
    QVERIFY(!model.data(QModelIndex()).isValid());
    LogModel other;
    QVERIFY(!model.data(other.index(0, 0)).isValid());
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Type"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Message"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(model.columnCount(), 3);
}

void LogViewerTest::theFilterPassesCheckedLevelsOnly()
{
    LogModel model;
    // Levels 0 and 7 lie outside the three the filter passes: neither is shown, though a level 0
    // record is displayed as INFO.
    for (int level : {0, 1, 2, 3, 2, 7})
        model.addRecord(orvik::Log::flag_t(level), QString::number(level));
    LogProxyModel proxy;
    proxy.setSourceModel(&model);
    auto shown = [&proxy] {
        QStringList rows;
        for (int row = 0; row < proxy.rowCount(); ++row)
            rows.append(proxy.index(row, 2).data().toString());
        return rows;
    };
    QCOMPARE(shown(), (QStringList{"1", "2", "3", "2"}));
    proxy.setLevels(true, false, true);
    QCOMPARE(shown(), (QStringList{"1", "3"}));
    proxy.setLevels(false, true, false);
    QCOMPARE(shown(), (QStringList{"2", "2"}));
}

void LogViewerTest::theSaveButtonAppearsWithTheFirstRecord()
{
    // Read before the window is built, because earlier records in the shared log decide whether
    // Save starts out visible.
    const bool empty = log()->rowCount() == 0;
    LogViewerDialog viewer;
    // The window is not shown in this test, so isVisible() would be false for its children;
    // isHidden() reads the button's own state.
    QCOMPARE(viewer.saveButton()->isHidden(), empty);
    QCOMPARE(viewer.saveButton()->text(), QStringLiteral("   Save to file   "));
    QVERIFY(!viewer.saveButton()->isDefault());
    // No event loop runs before the next check, so the new row must reach the window's slot inside
    // addRecord().
    log()->addRecord(orvik::Log::flag_t(2), QStringLiteral("a warning"));
    QVERIFY(!viewer.saveButton()->isHidden());
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Viewing logs"));
    QVERIFY(!viewer.isModal());

    const int all = viewer.proxyModel()->rowCount();
    viewer.warningBox()->setChecked(false);
    // The warning added above guarantees that at least one row drops out.
    QVERIFY(viewer.proxyModel()->rowCount() < all);
    QVERIFY(viewer.scrollTimer()->isActive());
    viewer.warningBox()->setChecked(true);
    QCOMPARE(viewer.proxyModel()->rowCount(), all);
}

void LogViewerTest::aBurstScrollsOnceAfterTheLastRecord()
{
    LogViewerDialog viewer;
    viewer.show();
    QVERIFY(viewer.scrollTimer()->isSingleShot());
    QCOMPARE(viewer.scrollTimer()->interval(), 300);
    // The constructor starts the timer too; that timeout has to pass before the spy is attached,
    // or it would be counted.
    QTRY_VERIFY(!viewer.scrollTimer()->isActive());
    QSignalSpy scrolls(viewer.scrollTimer(), &QTimer::timeout);
    // The loop does not return to the event loop, so the timer cannot fire between two records,
    // and each one restarts it.
    for (int i = 0; i < 200; ++i)
        log()->addRecord(orvik::Log::flag_t(1), QStringLiteral("record %1").arg(i));
    QVERIFY(scrolls.wait(2000));
    // Longer than the 300 ms interval, so a second scroll would have been counted by now.
    QTest::qWait(400);
    QCOMPARE(scrolls.count(), 1);
    // The last row is in view.
    QTableView* table = viewer.tableView();
    const QModelIndex lastRow = viewer.proxyModel()->index(viewer.proxyModel()->rowCount() - 1, 0);
    QVERIFY(table->viewport()->rect().intersects(table->visualRect(lastRow)));
}

void LogViewerTest::theExportWritesEveryRecordAsALine()
{
    LogModel model;
    model.addRecord(orvik::Log::flag_t(1), QStringLiteral("opened"));
    model.addRecord(orvik::Log::flag_t(0), QStringLiteral("level none"));
    model.addRecord(orvik::Log::flag_t(3), QStringLiteral("kept %1 and %2 ü"));
    const QString path = _dir.filePath(QStringLiteral("out.log"));
    QVERIFY(model.saveToFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Three records, each ended by a newline, split into three lines and an empty last piece.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[3].isEmpty());
    const QString time = model.records()[0].time.toString(QStringLiteral("HH:mm:ss.zzz"));
    QCOMPARE(lines[0], QStringLiteral("[%1] INFO: opened").arg(time));
    QVERIFY(lines[1].endsWith(QStringLiteral("] INFO: level none")));
    // Placeholders in a record stay as typed, and ü comes back through UTF-8.
    QVERIFY(lines[2].endsWith(QStringLiteral("] ERROR: kept %1 and %2 ü")));
    QVERIFY(QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d\\] ")).match(lines[2]).hasMatch());
}

void LogViewerTest::failedExports_data()
{
    QTest::addColumn<bool>("refuseOpen");
    QTest::addColumn<QString>("path");
    QTest::newRow("open refused") << true << QStringLiteral("refused.log");
    QTest::newRow("full disk") << false << QStringLiteral("/dev/full");
    QTest::newRow("a name that looks like markup") << true << QStringLiteral("<b>bold<b>.log");
}

void LogViewerTest::failedExports()
{
    QFETCH(bool, refuseOpen);
    QFETCH(QString, path);
    // Plain names go into the temporary directory; /dev/full is absolute and stays as it is.
    if (!path.startsWith(QLatin1Char('/')))
        path = _dir.filePath(path);
    if (!refuseOpen && !QFileInfo::exists(path))
        QSKIP("no /dev/full here");
    RefusingOpen refusing;
    if (refuseOpen)
        platform::setFileOperations(&refusing);
    // Makes sure there is something to write. /dev/full can be opened and fails only on writing,
    // so on that row the false has to come from the write or the flush.
    log()->addRecord(orvik::Log::flag_t(1), QString(5000, QLatin1Char('x')));
    QVERIFY(!log()->saveToFile(path));
    if (!refuseOpen)
        return;  // the file dialog is not taken to /dev

    // Through the window: a warning naming the path, and no file manager.
    FileManagerRecorder manager;
    LogViewerDialog viewer;
    // Answers in order: the path for the file dialog, then Ok for the warning.
    BoxScript script({BoxScript::files({path}), BoxScript::standard(QMessageBox::Ok)});
    viewer.saveButton()->click();
    BOXES_DONE(script);
    // The refusing object lives on this stack, so its pointer is taken back before the
    // comparisons, which return from the test on a failure.
    platform::setFileOperations(nullptr);
    QCOMPARE(script.seen().size(), 2);
    QCOMPARE(script.seen()[0].kind, QStringLiteral("QFileDialog"));
    QCOMPARE(script.seen()[0].title, QStringLiteral("Save logs"));
    QCOMPARE(script.seen()[1].icon, QMessageBox::Warning);
    QVERIFY(script.seen()[1].informative.contains(path));
    // Plain text keeps a name with bold tags readable as typed instead of formatting it.
    QCOMPARE(script.seen()[1].format, Qt::PlainText);
    QCOMPARE(script.seen()[1].informativeFormat, Qt::PlainText);
    QVERIFY(manager.opened.isEmpty());
}

void LogViewerTest::aSavedLogOpensItsFolder()
{
    FileManagerRecorder manager;
    LogViewerDialog viewer;
    const QString path = _dir.filePath(QStringLiteral("saved.log"));
    BoxScript script({BoxScript::files({path})});
    viewer.saveButton()->click();
    BOXES_DONE(script);
    QVERIFY(QFileInfo(path).size() > 0);
    // The recorder must hold exactly one entry, the folder of the saved file and not the file
    // itself.
    QCOMPARE(manager.opened, QStringList{_dir.path()});
}

int main(int argc, char** argv)
{
    // QTEST_MAIN would create a plain QApplication; here the project's Application has to exist
    // before the first window is made.
    Application application(argc, argv);
    LogViewerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LogViewer_test.moc"
