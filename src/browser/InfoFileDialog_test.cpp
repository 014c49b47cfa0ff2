// The item properties dialog on a small container: titles, sizes with their
// grouped byte counts, directory contents with chunked files counted once,
// icons of application bundles and links, paths with arrows and escaped names.
#include "browser/FileIconProvider.h"
#include "browser/InfoFileDialog.h"
#include "core/AppFonts.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "testsupport/ContainerFixtures.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Packs a small container once in initTestCase(), loads it through StowboxCore, and then builds
// dialogs on its nodes to compare their title, labels and icon with expected values. Tests name a
// node by path, which idOf() turns into an id for the loaded store, and rows() turns the grid into
// a map for lookup. The loaded core, the settings and the icon provider are shared by the tests,
// which don't change them. The last test needs no packed node, as it fills in a record of its own.
QImage imageOf(const QIcon& icon)
{
    // QIcon has no equality operator, so icons are compared by their pixels at one fixed size.
    return icon.pixmap(16, 16).toImage();
}

// Title -> value of the dialog's grid.
QMap<QString, QString> rows(const InfoFileDialog& dialog)
{
    QMap<QString, QString> result;
    // The search goes through nested layouts too. The header is made of box layouts, so the
    // dialog's rows are the one grid found.
    const auto grids = dialog.findChildren<QGridLayout*>();
    if (grids.isEmpty())
        return result;
    QGridLayout* grid = grids.first();
    for (int r = 0; r < grid->rowCount(); ++r) {
        QLayoutItem* title = grid->itemAtPosition(r, 0);
        QLayoutItem* value = grid->itemAtPosition(r, 1);
        // Row 0 holds nothing, since addRow() starts at the row count of an empty grid, which is
        // 1.
        if (!title || !value)
            continue;
        // The label text is the raw markup, not what is drawn, so expected values must be escaped
        // as well.
        result.insert(qobject_cast<QLabel*>(title->widget())->text(), qobject_cast<QLabel*>(value->widget())->text());
    }
    return result;
}

QString arrows(const QString& path)
{
    // Repeats the order of arrowPath(), escape first and then replace, without calling it. Only
    // forward slashes are handled, which is enough for the paths used here.
    return path.toHtmlEscaped().replace("/", " " + appfonts::symbolHtml(0x2B9E) + " ");
}

} // namespace

class InfoFileDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void groupedBytes_data();
    void groupedBytes();
    void theRowsOfAnItem_data();
    void theRowsOfAnItem();
    void iconsOfBundlesAndLinks();
    void aNodeOfAnotherKindShowsNotDefine();

private:
    quint64 idOf(const QString& path);

    QTemporaryDir _work;
    FileIconProvider* _icons = nullptr;
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
};

void InfoFileDialogTest::initTestCase()
{
    const QString source = _work.filePath("src");
    // This size has groups of 1, 2 and 3, so the size row is right only if the lower groups are
    // padded with zeros.
    fixtures::writeFile(source + "/big.bin", QByteArray(1002003, 'b'));
    fixtures::writeFile(source + "/empty.txt", QByteArray());
    fixtures::writeFile(source + "/a.txt", "a");
    fixtures::writeFile(source + "/<b>odd.txt", "o");
    fixtures::writeFile(source + "/mixed/one/x.txt", "x");
    fixtures::writeFile(source + "/mixed/two/y.txt", "y");
    // Larger than the 64KB frame set below, so the directory count meets a chunked file and must
    // still say one.
    fixtures::writeFile(source + "/mixed/chunked.bin", QByteArray(70000, 'c'));
    fixtures::writeFile(source + "/Tools.app/run", "r");
    // Names differing in case alone share one place, so the capital form has a name of its own.
    fixtures::writeFile(source + "/Kit.APP/run", "r");
    {
        // The store points to the log and the framework, so it is declared last and destroyed
        // first. The block ends before the core loads the container, so this store is gone by
        // then.
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        orvik::Veltra store(&framework, &log);
        // The links must be on disk before add() reads the tree. They point to absolute disk
        // paths, while the dialog is expected to show the target's place in the container,
        // "/a.txt".
        QVERIFY(store.fs.symlink((source + "/a.txt").toStdString(), (source + "/mixed/to-a").toStdString()));
        QVERIFY(store.fs.symlink((source + "/mixed").toStdString(), (source + "/to-mixed").toStdString()));
        store.frameSize("64KB");
        store.setPath(_work.filePath("box").toStdString(), "box");
        QVERIFY(store.add(source.toStdString(), 0) && store.pack());
    }
    FileIconProvider::setWorkDir(QDir(_work.path()));
    // The dialog reaches the icon provider, the settings and the core through globals, not
    // arguments, so all three must exist before the first dialog is built.
    _icons = new FileIconProvider;
    _settings = new AppSettings;
    _core = new StowboxCore;
    QSignalSpy loaded(_core, &StowboxCore::loadStowboxFinished);
    _core->loadStowbox(_work.filePath("box/box.sbx"));
    // The worker emits directly into the spy: it may have come before any wait.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs on a
    // container that didn't load.
    QVERIFY(loaded.first().at(0).toBool());
}

void InfoFileDialogTest::cleanupTestCase()
{
    // Released in the reverse order of their creation. The members start as null, so this also
    // works when initTestCase() stopped early.
    delete _core;
    delete _settings;
    delete _icons;
}

quint64 InfoFileDialogTest::idOf(const QString& path)
{
    quint64 id = 0;
    // Walks down from the root, id 0, looking up one name below the last id found. A missing name
    // gives 0 as well, so callers must read 0 as not found. Paths start without a slash, which
    // would add an empty first name.
    for (const QString& part : path.split('/')) {
        const orvik::Veltra::Node* child = _core->findChild(id, part);
        if (!child)
            return 0;
        id = child->id;
    }
    return id;
}

void InfoFileDialogTest::groupedBytes_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint64(0) << "0 ";
    QTest::newRow("999") << quint64(999) << "999 ";
    QTest::newRow("1000") << quint64(1000) << "1 000 ";
    QTest::newRow("1234567") << quint64(1234567) << "1 234 567 ";
    // Unlike 1234567, this value loses digits if the groups aren't padded: it would read "1 2 3".
    QTest::newRow("1002003") << quint64(1002003) << "1 002 003 ";
}

void InfoFileDialogTest::groupedBytes()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(InfoFileDialog::groupedBytes(bytes), text);
}

void InfoFileDialogTest::theRowsOfAnItem_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("contains");  // "" when the row is absent
    QTest::addColumn<QString>("linkTo");    // "" when the row is absent
    QTest::newRow("a file of 1002003 bytes") << "big.bin" << "big.bin - properties" << "File"
                                             << formatSize(1002003) + " (1 002 003 B)" << "" << "";
    QTest::newRow("an empty file") << "empty.txt" << "empty.txt - properties" << "File"
                                   << formatSize(0) + " (0 B)" << "" << "";
    // "recursive" is a marker that the test replaces with the store's total. The counts cover
    // direct children only: one and two, chunked.bin, and to-a, but not x.txt or y.txt a level
    // deeper.
    QTest::newRow("a directory") << "mixed" << "mixed - properties" << "Catalog"
                                 << "recursive" << "Catalogs: 2; Files: 1; Links: 1" << "";
    QTest::newRow("a directory named like a file") << "Tools.app" << "Tools.app - properties" << "Catalog"
                                                   << "recursive" << "Catalogs: 0; Files: 1; Links: 0" << "";
    QTest::newRow("a link") << "mixed/to-a" << "to-a - properties" << "Link" << "--" << ""
                            << arrows("/a.txt");
}

void InfoFileDialogTest::theRowsOfAnItem()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QString, type);
    QFETCH(QString, size);
    QFETCH(QString, contains);
    QFETCH(QString, linkTo);
    const quint64 id = idOf(path);
    QVERIFY(id != 0);
    InfoFileDialog dialog(_core->veltra()->node(id).second, nullptr, {});
    QCOMPARE(dialog.windowTitle(), title);
    const QMap<QString, QString> grid = rows(dialog);
    QCOMPARE(grid.value("Type:"), type);
    // QFETCH made a local copy, so the marker can be overwritten. The total must be above 0, or a
    // store that always answered 0 would pass.
    if (size == "recursive") {
        const quint64 bytes = _core->veltra()->size(id);
        QVERIFY(bytes > 0);
        size = formatSize(bytes) + " (" + InfoFileDialog::groupedBytes(bytes) + "B)";
    }
    QCOMPARE(grid.value("Size:"), size);
    // value() gives an empty string for a missing row too, so contains() is what tells an absent
    // row from an empty one.
    QCOMPARE(grid.contains("Contains:"), !contains.isEmpty());
    QCOMPARE(grid.value("Contains:"), contains);
    QCOMPARE(grid.contains("Link to:"), !linkTo.isEmpty());
    if (!linkTo.isEmpty())
        QVERIFY(grid.value("Link to:").endsWith(linkTo));
    QVERIFY(grid.value("Path:").startsWith("<html><img src=\""));
    // The image's closing tag comes right before the path, whose leading slash has become an arrow
    // too. The image file's own path isn't compared.
    QVERIFY(grid.value("Path:").endsWith("</html>" + arrows("/" + path)));
    QVERIFY(grid.value("Modified:").size() > 4);
    // The header: name, then the size text, empty for a link.
    QStringList header;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        header.append(label->text());
    QVERIFY(header.contains(title.section(" - properties", 0, 0)));
    if (type == "Link")
        QVERIFY(header.count(QString()) >= 2);  // the icon and the empty size label
    else
        QVERIFY(header.contains(size.section(" (", 0, 0)));
}

void InfoFileDialogTest::iconsOfBundlesAndLinks()
{
    // Ids that aren't found are not caught here, so the paths below must exist in the container.
    const auto iconOf = [this](const QString& path) {
        InfoFileDialog dialog(_core->veltra()->node(idOf(path)).second, nullptr, {});
        return imageOf(dialog.windowIcon());
    };
    QCOMPARE(iconOf("Tools.app"), imageOf(_icons->fileIcon(QFileInfo("applicatoin.app"))));
    QCOMPARE(iconOf("Kit.APP"), imageOf(_icons->icon(QAbstractFileIconProvider::Folder)));
    // The expected icon is made from the target's name, a.txt, and not from the link's own name,
    // to-a.
    QCOMPARE(iconOf("mixed/to-a"), imageOf(_icons->linkFileIcon(QFileInfo("a.txt"))));
    QCOMPARE(iconOf("to-mixed"), imageOf(_icons->linkTypeIcon(QAbstractFileIconProvider::Folder)));
    QCOMPARE(iconOf("big.bin"), imageOf(_icons->fileIcon(QFileInfo("big.bin"))));

    // A top-level name with markup shows escaped in the rich-text path.
    InfoFileDialog odd(_core->veltra()->node(idOf("<b>odd.txt")).second, nullptr, {});
    // The title is plain text and keeps the angle brackets, whereas the path row must hold them
    // escaped.
    QCOMPARE(odd.windowTitle(), QString("<b>odd.txt - properties"));
    QVERIFY(rows(odd).value("Path:").endsWith(arrows("/<b>odd.txt")));
}

void InfoFileDialogTest::aNodeOfAnotherKindShowsNotDefine()
{
    // Declared before the dialog, which keeps a pointer to it, so the record outlives the dialog.
    orvik::Veltra::Node node;
    node.id = 0;
    node.kind = orvik::Veltra::NODE_SECRETS;
    node.name = "hidden";
    InfoFileDialog dialog(&node, nullptr, {});
    // The record has a name, but displayName() gives none for this kind, so "hidden" must not show
    // up in the title.
    QCOMPARE(dialog.windowTitle(), QString(" - properties"));
    QCOMPARE(rows(dialog).value("Type:"), QString("Not define"));
    QCOMPARE(rows(dialog).value("Size:"), formatSize(0) + " (0 B)");
    QVERIFY(dialog.windowIcon().isNull());
}

// Widgets and pixmaps need a full QApplication, which this macro creates.
QTEST_MAIN(InfoFileDialogTest)
#include "InfoFileDialog_test.moc"
