// The pending-changes table: texts, colours, icons and alignment per kind,
// emptied root paths, alternating backgrounds, names holding markup shown as
// typed, plain tool tips, and the dialog around it.
#include "browser/FileIconProvider.h"
#include "browser/UpdateNodesDialog.h"
#include "browser/UpdateNodesModel.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Most tests here fill a model with hand-made changes and read the cells back role by role; the
// last one lets a real core record a change and opens the dialog on it. The icon provider,
// settings and core are built once and shared by all tests, while each test makes its own model.
// Small helpers build the changes, the expected markup and comparable images of icons.
UpdateNode change(UpdateNode::Type type, const QString& targetPath, const QString& targetName,
                  const QString& sourcePath = QString(), const QString& sourceName = QString())
{
    UpdateNode node;
    node.type = type;
    node.targetPath = targetPath;
    node.targetName = targetName;
    node.sourcePath = sourcePath;
    node.sourceName = sourceName;
    return node;
}

// Gives the tail of a path cell, with its own leading slash: "/ docs" plus bold("b.txt", ok) reads
// "/ docs/ " and then the coloured name. The name goes in unescaped, so this fits expected texts
// whose names hold no markup.
QString bold(const QString& name, const QColor& colour)
{
    return QStringLiteral("/ <font color=\"%1\"><b>%2</b></font>").arg(colour.name(), name);
}

// QIcon has no equality operator, so icons are compared by their pixels at one fixed size.
QImage imageOf(const QVariant& icon)
{
    return icon.value<QIcon>().pixmap(16, 16).toImage();
}

} // namespace

// Qt Test runs initTestCase first and cleanupTestCase last, and takes the rows of a test from the
// slot of the same name ending in _data. The temporary directory is a member, so it outlives the
// objects that cleanupTestCase deletes.
class UpdateNodesDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void anEmptyListShowsTheHeadersOnly();
    void eachKindShowsItsTexts_data();
    void eachKindShowsItsTexts();
    void colourAlignmentAndFontOfTheAction();
    void iconsOfTheCells();
    void rowsAlternateTheirBackground();
    void aNameWithMarkupShowsAsTyped();
    void theDialogListsTheCoresChanges();

private:
    QTemporaryDir _work;
    FileIconProvider* _icons = nullptr;
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
};

void UpdateNodesDialogTest::initTestCase()
{
    // The work directory is static and is set before the provider is constructed.
    FileIconProvider::setWorkDir(QDir(_work.path()));
    _icons = new FileIconProvider;
    _settings = new AppSettings;
    _core = new StowboxCore;
}

void UpdateNodesDialogTest::cleanupTestCase()
{
    // Deleted in the reverse order of their creation, so the core goes while settings and icons
    // still exist.
    delete _core;
    delete _settings;
    delete _icons;
}

void UpdateNodesDialogTest::anEmptyListShowsTheHeadersOnly()
{
    UpdateNodesModel model;
    model.setNodes({});
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 4);
    const QStringList headers = {"Action", "Item", "Target path", "Source path"};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), headers.at(c));
    // Header text exists for the horizontal display role of sections 0 to 3; another orientation,
    // another role or section 4 gives an invalid variant.
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!model.headerData(4, Qt::Horizontal).isValid());
}

void UpdateNodesDialogTest::eachKindShowsItsTexts_data()
{
    // The kind travels as an int, which lets the last row pass 9, a value meant to match no known
    // kind.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("tip");
    const QColor ok = AppSettings::successColor();
    const QColor bad = AppSettings::errorColor();
    const QColor info = AppSettings::infoColor();
    QTest::newRow("renamed in /docs") << int(UpdateNode::Renamed) << "RENAMED" << "/ docs" + bold("b.txt", ok)
                                      << "/ docs" + bold("a.txt", bad) << "/ docs/ b.txt";
    // Each row is fed the same source, "/docs" and "a.txt", so the source column shows what the
    // kind makes of it: path and name for renamed, moved and link created, the path alone for
    // added, nothing for the others.
    QTest::newRow("added") << int(UpdateNode::Added) << "ADDED" << "/ docs" + bold("b.txt", ok) << "/ docs"
                           << "/ docs/ b.txt";
    QTest::newRow("removed") << int(UpdateNode::Removed) << "REMOVED" << "/ docs" + bold("b.txt", bad) << ""
                             << "/ docs/ b.txt";
    QTest::newRow("moved") << int(UpdateNode::Moved) << "MOVED" << "/ docs" + bold("b.txt", ok)
                           << "/ docs" + bold("a.txt", bad) << "/ docs/ b.txt";
    QTest::newRow("link created") << int(UpdateNode::LinkCreated) << "LINK CREATED" << "/ docs" + bold("b.txt", info)
                                  << "/ docs" + bold("a.txt", ok) << "/ docs/ b.txt";
    QTest::newRow("directory created") << int(UpdateNode::FoldCreated) << "FOLD CREATED"
                                       << "/ docs" + bold("b.txt", ok) << "" << "/ docs/ b.txt";
    // Written out because bold() cannot produce it: the name of an invalid QColor is "#000000",
    // while the expected colour attribute is empty.
    QTest::newRow("unknown kind") << 9 << "-" << "/ docs/ <font color=\"\"><b>b.txt</b></font>" << ""
                                  << "/ docs/ b.txt";
}

void UpdateNodesDialogTest::eachKindShowsItsTexts()
{
    QFETCH(int, type);
    QFETCH(QString, action);
    QFETCH(QString, target);
    QFETCH(QString, source);
    QFETCH(QString, tip);
    UpdateNodesModel model;
    model.setNodes({change(UpdateNode::Type(type), "/docs", "b.txt", "/docs", "a.txt")});
    QCOMPARE(model.index(0, 0).data().toString(), action);
    QCOMPARE(model.index(0, 1).data().toString(), QString("b.txt"));
    QCOMPARE(model.index(0, 2).data().toString(), target);
    QCOMPARE(model.index(0, 3).data().toString(), source);
    QCOMPARE(model.index(0, 2).data(Qt::ToolTipRole).toString(), tip);
    // Column 4 and row 1 lie just past the end of a table with four columns and one row.
    QVERIFY(!model.index(0, 4).data().isValid());
    QVERIFY(!model.index(1, 0).data().isValid());
    // Neither selectable nor editable, which keeps the table read-only.
    QCOMPARE(model.flags(model.index(0, 2)), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
}

void UpdateNodesDialogTest::colourAlignmentAndFontOfTheAction()
{
    UpdateNodesModel model;
    model.setNodes({change(UpdateNode::Renamed, "/", "b.txt", "/", "a.txt"),
                    change(UpdateNode::Removed, "/", "c.txt"), change(UpdateNode::LinkCreated, "/", "l"),
                    change(UpdateNode::FoldCreated, "/", "d")});
    QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), AppSettings::warningColor());
    QCOMPARE(model.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), AppSettings::errorColor());
    QCOMPARE(model.index(2, 0).data(Qt::ForegroundRole).value<QColor>(), AppSettings::infoColor());
    QCOMPARE(model.index(3, 0).data(Qt::ForegroundRole).value<QColor>(), AppSettings::successColor());
    // The delegate uses this as the label's base colour; the font tags in the markup override it
    // for the name alone.
    QCOMPARE(model.index(0, 2).data(Qt::ForegroundRole).value<QColor>(), AppSettings::secondaryTextColor());
    QVERIFY(!model.index(0, 1).data(Qt::ForegroundRole).isValid());
    QCOMPARE(model.index(0, 0).data(Qt::FontRole).value<QFont>().weight(), QFont::Bold);
    QVERIFY(!model.index(0, 1).data(Qt::FontRole).isValid());
    // Compared as an int, the form in which the delegate reads the role.
    QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(model.index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // A change at the root: the path "/" is emptied before the name is appended.
    QCOMPARE(model.index(0, 2).data().toString(), bold("b.txt", AppSettings::successColor()));
}

void UpdateNodesDialogTest::iconsOfTheCells()
{
    UpdateNodesModel model;
    // The name would suggest a text file, so a trash can in the cell proves that the change's own
    // icon wins over one chosen by name.
    UpdateNode withIcon = change(UpdateNode::Moved, "/a", "m.txt", "/b", "m.txt");
    withIcon.icon = _icons->icon(QAbstractFileIconProvider::Trashcan);
    model.setNodes({change(UpdateNode::Added, "/", "song.mp3", "/home", "song.mp3"), change(UpdateNode::Removed, "/", "x"),
                    withIcon});
    QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
    QCOMPARE(imageOf(model.index(0, 1).data(Qt::DecorationRole)), imageOf(_icons->fileIcon(QFileInfo("song.mp3"))));
    QCOMPARE(imageOf(model.index(0, 2).data(Qt::DecorationRole)), imageOf(_icons->icon(QAbstractFileIconProvider::Folder)));
    // The source of an added item has the drive icon, while the source of a moved one, in row 2
    // below, has the folder icon.
    QCOMPARE(imageOf(model.index(0, 3).data(Qt::DecorationRole)), imageOf(_icons->icon(QAbstractFileIconProvider::Drive)));
    QVERIFY(!model.index(1, 3).data(Qt::DecorationRole).isValid());
    QCOMPARE(imageOf(model.index(1, 2).data(Qt::DecorationRole)), imageOf(_icons->icon(QAbstractFileIconProvider::Folder)));
    QCOMPARE(imageOf(model.index(2, 1).data(Qt::DecorationRole)), imageOf(withIcon.icon));
    QCOMPARE(imageOf(model.index(2, 3).data(Qt::DecorationRole)), imageOf(_icons->icon(QAbstractFileIconProvider::Folder)));
}

void UpdateNodesDialogTest::rowsAlternateTheirBackground()
{
    UpdateNodesModel model;
    model.setNodes({change(UpdateNode::Added, "/", "a"), change(UpdateNode::Added, "/", "b"),
                    change(UpdateNode::Added, "/", "c")});
    const QColor first = model.index(0, 0).data(Qt::BackgroundRole).value<QColor>();
    QCOMPARE(first, AppSettings::backgroundColor(0));
    // The columns differ from check to check, so the colour is shown to follow the row: rows 0 and
    // 2 match, row 1 has the other one.
    QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QColor>(), AppSettings::backgroundColor(1));
    QCOMPARE(model.index(2, 3).data(Qt::BackgroundRole).value<QColor>(), first);
    // With two equal colours the checks above would pass without any alternation.
    QVERIFY(AppSettings::backgroundColor(0) != AppSettings::backgroundColor(1));
}

void UpdateNodesDialogTest::aNameWithMarkupShowsAsTyped()
{
    UpdateNodesModel model;
    model.setNodes({change(UpdateNode::Renamed, "/<i>dir", "<b>new", "/<i>dir", "old&amp;")});
    // Column 1 is painted by the base class as plain text, so the name stays unescaped here,
    // unlike in the path columns, which end up in a rich text label.
    QCOMPARE(model.index(0, 1).data().toString(), QString("<b>new"));
    QCOMPARE(model.index(0, 1).data(Qt::ToolTipRole).toString(), QString("<b>new"));
    const QString target = model.index(0, 2).data().toString();
    QVERIFY(target.contains("&lt;i&gt;dir"));
    // The outer tags are the model's own bold; the typed "<b>" inside them has become entities.
    QVERIFY(target.contains("<b>&lt;b&gt;new</b>"));
    QCOMPARE(model.index(0, 2).data(Qt::ToolTipRole).toString(), QString("/ <i>dir/ <b>new"));
    // The typed "&amp;" comes back as it was, neither decoded to "&" nor escaped again.
    QCOMPARE(model.index(0, 3).data(Qt::ToolTipRole).toString(), QString("/ <i>dir/ old&amp;"));
}

void UpdateNodesDialogTest::theDialogListsTheCoresChanges()
{
    // The change must exist before the dialog is constructed, since the dialog copies the list
    // then. It reads the global stowCore, so the single row below also shows that this is the core
    // made in initTestCase.
    QVERIFY(_core->createFold("made"));
    UpdateNodesDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Changes made"));
    // The minimum is checked rather than the actual size, which restored geometry may change.
    QCOMPARE(dialog.minimumSize(), QSize(1200, 600));
    QVERIFY(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QTableView* view = dialog.tableView();
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->model()->index(0, 0).data().toString(), QString("FOLD CREATED"));
    QCOMPARE(view->model()->index(0, 1).data().toString(), QString("made"));
    QCOMPARE(view->columnWidth(0), 120);
    QCOMPARE(view->columnWidth(3), 380);
    QCOMPARE(view->textElideMode(), Qt::ElideMiddle);
    // The dialog holds a single push button, so a search without a name finds Ok.
    QPushButton* ok = dialog.findChild<QPushButton*>();
    QCOMPARE(ok->text(), QString("Ok"));
    QVERIFY(ok->isDefault());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Grabbing renders the table, which sends the path cells through the delegate's label
    // painting.
    QVERIFY(!view->grab().isNull());
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Supplies a main with a QApplication, which the icons, pixmaps and widgets of these tests need.
QTEST_MAIN(UpdateNodesDialogTest)
#include "UpdateNodesDialog_test.moc"
