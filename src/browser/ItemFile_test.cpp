// Browser cells: texts and roles of each cell kind, paths built from the
// rows above, the sort order the keys give, and the destroy callback's timing.
#include <QStandardItemModel>
#include <QTest>

#include "browser/ItemFile.h"
#include "core/AppSettings.h"
#include "core/UiHelpers.h"

// Checks browser cells through data(), the way a model or view reads them. Single cells suffice
// for texts and keys, while paths, sorting and deletion need a QStandardItemModel, which takes
// ownership of the rows given to it. The locale test makes its own AppSettings; the test of a time
// cell's full text expects the default locale instead.
class ItemFileTest : public QObject {
    Q_OBJECT

private slots:
    void displayTexts_data();
    void displayTexts();
    void sizeAndTimeCellsCarryNoNodeAndNoPath();
    void sortKeys_data();
    void sortKeys();
    void pathsFollowTheRowsAbove();
    void directoriesSortFirstExceptNamesBelowHash();
    void destroyCallbackRunsWhileChildrenStillExist();
    void datesFollowTheInterfaceLocale();
};

void ItemFileTest::displayTexts_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("alignment");
    const QVariant right = int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("empty size") << int(ItemFile::Size) << quint64(0) << "--  " << right;
    QTest::newRow("size") << int(ItemFile::Size) << quint64(1500000) << formatSize(1500000) + "  " << right;
    // A time cell has no alignment of its own, so the base class answers with an invalid QVariant.
    QTest::newRow("no time") << int(ItemFile::Modified) << quint64(0) << "---" << QVariant();
}

void ItemFileTest::displayTexts() {
    QFETCH(int, type);
    QFETCH(quint64, value);
    QFETCH(QString, text);
    QFETCH(QVariant, alignment);
    // The braces matter: with round brackets this line would declare a function named item that
    // takes a parameter called type.
    ItemFile item{ItemFile::Type(type)};
    if (type == ItemFile::Size) item.setSize(value);
    else item.setModificationTime(value);
    QCOMPARE(item.data(Qt::DisplayRole).toString(), text);
    QCOMPARE(item.data(Qt::TextAlignmentRole), alignment);
    // The key is the bare number even where the text shows dashes, so cells with 0 sort as the
    // lowest.
    QCOMPARE(item.data(ItemFile::SortKeyRole).toULongLong(), value);
    QCOMPARE(item.data(ItemFile::TypeRole).toInt(), type);
}

void ItemFileTest::sizeAndTimeCellsCarryNoNodeAndNoPath() {
    QStandardItemModel model;
    auto* name = new ItemFile(ItemFile::Directory, QStringLiteral("a"));
    // Only the name cell gets a node id, so the neighbours must report 0 and not borrow it from
    // their row.
    name->setNode(7);
    auto* size = new ItemFile(ItemFile::Size);
    auto* time = new ItemFile(ItemFile::Modified);
    // The 123 milliseconds don't appear in the text, which ends at seconds, but ModifiedRole must
    // return them.
    const quint64 ms = 1700000000123ULL;
    time->setModificationTime(ms);
    model.appendRow({name, size, time});
    for (ItemFile* cell : {size, time}) {
        QCOMPARE(cell->data(ItemFile::NodeRole).toULongLong(), 0ULL);
        QCOMPARE(cell->data(ItemFile::PathRole).toString(), QString());
        QCOMPARE(cell->data(ItemFile::ParentPathRole).toString(), QString());
    }
    QCOMPARE(name->data(ItemFile::NodeRole).toULongLong(), 7ULL);
    // Two blanks, the short date, four blanks, the time of day.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::LocalTime);
    QCOMPARE(time->data(Qt::DisplayRole).toString(),
             "  " + QLocale().toString(local.date(), QLocale::ShortFormat) + "    " +
                 local.toString("HH:mm:ss"));
    QCOMPARE(time->data(ItemFile::ModifiedRole).toULongLong(), ms);
}

void ItemFileTest::sortKeys_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("file") << int(ItemFile::File) << "ReadMe.TXT" << "readme.txt";
    // A link gets the same lower-case key as a file, without the '#' of a directory, so links sort
    // among the files.
    QTest::newRow("link") << int(ItemFile::Link) << "To-Docs" << "to-docs";
    QTest::newRow("directory") << int(ItemFile::Directory) << "Zeta" << "#zeta";
}

void ItemFileTest::sortKeys() {
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, key);
    ItemFile item(ItemFile::Type(type), text);
    QCOMPARE(item.data(ItemFile::SortKeyRole).toString(), key);
    // The key is made from a copy: the shown text keeps its capitals and gains no '#'.
    QCOMPARE(item.data(Qt::DisplayRole).toString(), text);
}

void ItemFileTest::pathsFollowTheRowsAbove() {
    QStandardItemModel model;
    auto* a = new ItemFile(ItemFile::Directory, QStringLiteral("a"));
    auto* b = new ItemFile(ItemFile::Directory, QStringLiteral("b"));
    auto* c = new ItemFile(ItemFile::File, QStringLiteral("c"));
    model.appendRow(a);
    a->appendRow(b);
    b->appendRow(c);
    QCOMPARE(a->data(ItemFile::PathRole).toString(), QStringLiteral("/a"));
    // A top-level row has nothing above it, so its parent path is empty and not "/".
    QCOMPARE(a->data(ItemFile::ParentPathRole).toString(), QString());
    QCOMPARE(c->path(true), QStringLiteral("/a/b/c"));
    QCOMPARE(c->path(false), QStringLiteral("/a/b"));
    // The texts shown, not the store, make the path: a rename shows at once.
    a->setText(QStringLiteral("x"));
    QCOMPARE(c->data(ItemFile::PathRole).toString(), QStringLiteral("/x/b/c"));
}

void ItemFileTest::directoriesSortFirstExceptNamesBelowHash() {
    QStandardItemModel model;
    model.setSortRole(ItemFile::SortKeyRole);
    model.appendRow(new ItemFile(ItemFile::File, QStringLiteral("alpha")));
    model.appendRow(new ItemFile(ItemFile::Directory, QStringLiteral("Zeta")));
    model.appendRow(new ItemFile(ItemFile::File, QStringLiteral("!first")));
    model.appendRow(new ItemFile(ItemFile::File, QStringLiteral("Beta")));
    model.appendRow(new ItemFile(ItemFile::Directory, QStringLiteral("apps")));
    const auto order = [&model] {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row) names << model.item(row)->text();
        return names;
    };
    model.sort(0, Qt::AscendingOrder);
    // The keys are "!first", "#apps", "#zeta", "alpha" and "beta". '!' is 0x21 and '#' is 0x23, so
    // one file comes before the directories.
    QCOMPARE(order(), QStringList({"!first", "apps", "Zeta", "alpha", "Beta"}));
    model.sort(0, Qt::DescendingOrder);
    // Descending order is the exact reverse, so directories don't stay on top.
    QCOMPARE(order(), QStringList({"Beta", "alpha", "Zeta", "apps", "!first"}));
}

void ItemFileTest::destroyCallbackRunsWhileChildrenStillExist() {
    QStandardItemModel model;
    auto* directory = new ItemFile(ItemFile::Directory, QStringLiteral("d"));
    auto* inner = new ItemFile(ItemFile::Directory, QStringLiteral("e"));
    directory->appendRow(inner);
    model.appendRow(directory);
    QStringList calls;
    // Starts at -1 so that a callback that never ran can't be mistaken for one that saw no
    // children.
    int childrenSeen = -1;
    // The callbacks refer to locals that are destroyed before the model. That works because
    // removeRow() deletes both items while the locals still exist.
    directory->setDestroyCallback([&](ItemFile* item) {
        calls << item->text();
        childrenSeen = item->rowCount();
    });
    inner->setDestroyCallback([&](ItemFile* item) { calls << item->text(); });
    model.removeRow(0);
    // The outer item's destructor body runs first, and the base class then deletes its children,
    // so "d" comes before "e".
    QCOMPARE(calls, QStringList({"d", "e"}));
    QCOMPARE(childrenSeen, 1);
}

void ItemFileTest::datesFollowTheInterfaceLocale() {
    // The cell reads the locale through the global settings, so this object must exist before the
    // first display.
    AppSettings settings;
    settings.mainGroup().locale = QLocale(QLocale::German, QLocale::Germany);
    ItemFile time(ItemFile::Modified);
    // Built in local time and turned into milliseconds, so the expected hour is the same in any
    // time zone.
    const QDateTime local(QDate(2024, 3, 9), QTime(7, 5, 4), Qt::LocalTime);
    time.setModificationTime(quint64(local.toMSecsSinceEpoch()));
    QCOMPARE(time.data(Qt::DisplayRole).toString(), QStringLiteral("  09.03.24    07:05:04"));
    // The cell has cached its date-time by now, but not its text. The second display must
    // therefore show the new date format with the same time of day.
    settings.mainGroup().locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(time.data(Qt::DisplayRole).toString(), QStringLiteral("  3/9/24    07:05:04"));
}

// No GUI application is needed, as the tests read item data and draw nothing.
QTEST_GUILESS_MAIN(ItemFileTest)
#include "ItemFile_test.moc"
