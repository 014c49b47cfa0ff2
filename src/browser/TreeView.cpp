// The browser's tree view. Drags never go through the toolkit's own drag: the items
// are handed to the drag-out manager, which extracts them only when a target asks.
// The editor of a click on a selected row waits here, not in the toolkit, so that a
// double click ends the wait before its owner opens anything.
#include "browser/TreeView.h"

#include <QApplication>
#include <QDebug>
#include <QItemSelectionModel>
#include <QStandardItemModel>

TreeView::TreeView(QWidget* parent)
    : QTreeView(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setIndentation(20);
    setAnimated(true);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setEditTriggers(QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _clickEditWait.setSingleShot(true);
    connect(&_clickEditWait, &QTimer::timeout, this, [this] {
        if (_clickEditIndex.isValid() && selectionModel() && selectionModel()->isSelected(_clickEditIndex))
            edit(_clickEditIndex, AllEditTriggers, nullptr);
    });
}

TreeView::~TreeView() = default;

void TreeView::mousePressEvent(QMouseEvent* event)
{
    qDebug() << "TreeView::mousePressEvent";
    // A new press decides afresh: the click that was waiting is no longer the last.
    _clickEditWait.stop();
    _inDoubleClick = false;
    QTreeView::mousePressEvent(event);
}

void TreeView::mouseReleaseEvent(QMouseEvent* event)
{
    qDebug() << "TreeView::mouseReleaseEvent";
    QTreeView::mouseReleaseEvent(event);
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    qDebug() << "TreeView::mouseDoubleClickEvent";
    // Ended before the owner hears of the double click: the preview or the dialog
    // it opens runs the event loop, where the wait would otherwise run out.
    _clickEditWait.stop();
    _inDoubleClick = true;
    QTreeView::mouseDoubleClickEvent(event);
}

void TreeView::mouseMoveEvent(QMouseEvent* event)
{
    QTreeView::mouseMoveEvent(event);
}

void TreeView::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    emit showWidget();
}

void TreeView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    emit modelChanged(model);
}

void TreeView::setRootIndex(const QModelIndex& index)
{
    QTreeView::setRootIndex(index);
    emit rootIndexChanged(index);
}

void TreeView::setRootItem(QStandardItem* item)
{
    QModelIndex index;
    if (item) {
        if (auto* standardModel = qobject_cast<QStandardItemModel*>(model()))
            index = standardModel->indexFromItem(item);
    }
    QTreeView::setRootIndex(index);
    emit rootIndexChanged(index);
}

QModelIndexList TreeView::selectedDraggableIndexes() const
{
    QModelIndexList result;
    if (!selectionModel())
        return result;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected) {
        if (index.flags() & Qt::ItemIsDragEnabled)
            result.append(index);
    }
    return result;
}

void TreeView::startDrag(Qt::DropActions)
{
    // The drag-out manager runs the whole drag; without one, no drag starts at all,
    // because the toolkit's drag would hand out files that do not exist yet.
    const QModelIndexList indexes = selectedDraggableIndexes();
    if (dragHandler && !indexes.isEmpty())
        dragHandler(indexes);
}

bool TreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (trigger != SelectedClicked)
        return QTreeView::edit(index, trigger, event);
    // The toolkit's own wait for this trigger outlives a double click whose owner
    // opens a dialog; it is left unstarted, and only the delegate still sees the
    // click (no trigger of this view edits on NoEditTriggers).
    if (QTreeView::edit(index, NoEditTriggers, event))
        return true;
    if (_inDoubleClick || !(editTriggers() & SelectedClicked) || !index.isValid())
        return false;
    _clickEditIndex = index;
    _clickEditWait.start(QApplication::doubleClickInterval());
    return true;
}
