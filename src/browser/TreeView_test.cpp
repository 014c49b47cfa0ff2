// The tree view's interaction rules and the delegate's icon sizes and colours.
#include "browser/FileDelegate.h"
#include "browser/TreeView.h"
#include "core/AppSettings.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {

class OpenTreeView : public TreeView
{
public:
    using TreeView::startDrag;
    using TreeView::state;
    using TreeView::EditingState;
};

class OpenBaseDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::initStyleOption;
};

class OpenDelegate : public FileDelegate
{
public:
    using FileDelegate::FileDelegate;
    using FileDelegate::initStyleOption;
};

// Three rows of three cells; the first is a directory with one child row.
void fill(QStandardItemModel& model)
{
    for (int r = 0; r < 3; ++r) {
        QList<QStandardItem*> row;
        for (int c = 0; c < 3; ++c) {
            auto* cell = new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c));
            cell->setFlags(cell->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsEditable);
            row.append(cell);
        }
        if (r == 0)
            row[0]->appendRow({new QStandardItem(QStringLiteral("child")), new QStandardItem,
                               new QStandardItem});
        model.appendRow(row);
    }
}

QPoint centreOf(const QTreeView& view, const QModelIndex& index)
{
    return view.visualRect(index).center();
}

// The filled model in a view on screen, for tests that click it.
struct ShownTree {
    QStandardItemModel model;
    OpenTreeView view;
    ShownTree()
    {
        fill(model);
        view.setModel(&model);
        view.resize(600, 300);
        view.show();
    }
};

} // namespace

class TreeViewTest : public QObject
{
    Q_OBJECT
private slots:
    void aDoubleClickNeitherExpandsNorEdits();
    void clickingASelectedNameOpensTheEditor();
    void aDoubleClickOnASelectedRowLeavesNoEditor_data();
    void aDoubleClickOnASelectedRowLeavesNoEditor();
    void aNullRootItemShowsTheTopLevel();
    void draggingThreeRowsHandsNineIndexesToTheDragManager();
    void theDelegateSizesIconsByMode_data();
    void theDelegateSizesIconsByMode();
    void theTimeColumnUsesTheSecondaryColourInNormalWeight();
};

void TreeViewTest::aDoubleClickNeitherExpandsNorEdits()
{
    ShownTree shown;
    QStandardItemModel& model = shown.model;
    OpenTreeView& view = shown.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex directory = model.index(0, 0);
    QSignalSpy doubleClicked(&view, &QAbstractItemView::doubleClicked);
    const QPoint point = centreOf(view, directory);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(doubleClicked.count(), 1);
    QVERIFY(!view.isExpanded(directory));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QVERIFY(view.state() != OpenTreeView::EditingState);
}

void TreeViewTest::clickingASelectedNameOpensTheEditor()
{
    ShownTree shown;
    QStandardItemModel& model = shown.model;
    OpenTreeView& view = shown.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex name = model.index(1, 0);
    view.setCurrentIndex(name);
    view.selectionModel()->select(name, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(view, name));
    QTRY_COMPARE(view.state(), OpenTreeView::EditingState);
}

// A row clicked once, then, after a pause, double-clicked: the double click's
// first click lands on a selected row, and the editor it would open later must
// not outlive the double click, whether the owner opens a window at once or
// runs a modal dialog (the "Open with" chooser) while the wait would end.
// The toolkit ends its own wait only when the double click reaches its edit
// step, after the owner returned: an owner that opens a window in passing does
// not outlive it, so that row guards the view's own wait, and the modal one
// is where the toolkit's wait would run out.
void TreeViewTest::aDoubleClickOnASelectedRowLeavesNoEditor_data()
{
    QTest::addColumn<bool>("modal");
    QTest::newRow("the owner opens a window") << false;
    QTest::newRow("the owner runs a modal dialog") << true;
}

void TreeViewTest::aDoubleClickOnASelectedRowLeavesNoEditor()
{
    QFETCH(bool, modal);
    ShownTree shown;
    QStandardItemModel& model = shown.model;
    OpenTreeView& view = shown.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex name = model.index(1, 0);
    const int interval = QApplication::doubleClickInterval();
    int doubleClicks = 0;
    QWidget preview;
    preview.setGeometry(view.window()->geometry());
    connect(&view, &QAbstractItemView::doubleClicked, &view, [&] {
        ++doubleClicks;
        preview.show();
        preview.raise();
        preview.activateWindow();
        if (modal) {
            QEventLoop dialog;
            QTimer::singleShot(interval + 200, &dialog, &QEventLoop::quit);
            dialog.exec();
        }
    });
    // Through the window, as the system delivers clicks: the toolkit makes the
    // double click of two presses close in time and place.
    QWindow* window = view.window()->windowHandle();
    const QPoint point = view.viewport()->mapTo(view.window(), centreOf(view, name));
    QTest::mouseClick(window, Qt::LeftButton, {}, point);
    QVERIFY(view.selectionModel()->isRowSelected(1, QModelIndex()));
    QTest::qWait(interval + 100);
    QVERIFY(view.state() != OpenTreeView::EditingState);
    QTest::mouseDClick(window, Qt::LeftButton, {}, point);
    QCOMPARE(doubleClicks, 1);
    QTest::qWait(interval + 200);
    QVERIFY(view.state() != OpenTreeView::EditingState);
    QVERIFY(!view.viewport()->findChild<QLineEdit*>());
    // A click on the selected row still opens the editor.
    QTest::mouseClick(window, Qt::LeftButton, {}, point);
    QTRY_COMPARE(view.state(), OpenTreeView::EditingState);
}

void TreeViewTest::aNullRootItemShowsTheTopLevel()
{
    QStandardItemModel model;
    fill(model);
    TreeView view;
    view.setModel(&model);
    view.setRootItem(model.item(0));
    QCOMPARE(view.rootIndex(), model.index(0, 0));
    QSignalSpy changed(&view, &TreeView::rootIndexChanged);
    view.setRootItem(nullptr);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!changed.first().first().toModelIndex().isValid());
    QVERIFY(!view.rootIndex().isValid());
}

void TreeViewTest::draggingThreeRowsHandsNineIndexesToTheDragManager()
{
    QStandardItemModel model;
    fill(model);
    OpenTreeView view;
    view.setModel(&model);
    view.selectAll();
    QModelIndexList handed;
    int calls = 0;
    TreeView::dragHandler = [&](const QModelIndexList& indexes) {
        handed = indexes;
        ++calls;
    };
    view.startDrag(Qt::CopyAction);
    TreeView::dragHandler = nullptr;
    QCOMPARE(calls, 1);
    QCOMPARE(handed.size(), 9);
}

void TreeViewTest::theDelegateSizesIconsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("size");
    QTest::newRow("text preview") << 0 << QSize(20, 20);
    QTest::newRow("normal") << 1 << QSize(20, 20);
    QTest::newRow("medium") << 2 << QSize(35, 35);
    QTest::newRow("big") << 3 << QSize(45, 45);
    QTest::newRow("unknown keeps the style's") << 9 << QSize(-2, -2);
}

void TreeViewTest::theDelegateSizesIconsByMode()
{
    QFETCH(int, mode);
    QFETCH(QSize, size);
    QStandardItemModel model;
    fill(model);
    OpenDelegate delegate(0);
    delegate.setSizeMode(quint8(mode));
    QStyleOptionViewItem option;
    option.decorationSize = QSize(-2, -2);
    delegate.initStyleOption(&option, model.index(0, 0));
    if (size == QSize(-2, -2)) {
        QStyleOptionViewItem base;
        base.decorationSize = QSize(-2, -2);
        OpenBaseDelegate().initStyleOption(&base, model.index(0, 0));
        QCOMPARE(option.decorationSize, base.decorationSize);
    } else {
        QCOMPARE(option.decorationSize, size);
    }
}

void TreeViewTest::theTimeColumnUsesTheSecondaryColourInNormalWeight()
{
    QStandardItemModel model;
    fill(model);
    QFont bold;
    bold.setBold(true);
    model.item(0, 2)->setFont(bold);
    OpenDelegate delegate(1);
    QStyleOptionViewItem time;
    delegate.initStyleOption(&time, model.index(0, 2));
    QCOMPARE(time.font.weight(), QFont::Normal);
    QCOMPARE(time.fontMetrics.height(), QFontMetrics(time.font).height());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(time.palette.color(group, QPalette::Text), AppSettings::secondaryTextColor());
    QStyleOptionViewItem name;
    delegate.initStyleOption(&name, model.index(0, 0));
    QVERIFY(name.palette.color(QPalette::Text) == QApplication::palette().color(QPalette::Text));
}

QTEST_MAIN(TreeViewTest)
#include "TreeView_test.moc"
