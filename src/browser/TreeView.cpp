// The browser's tree view. Drags never go through the toolkit's own drag: the items
// are handed to the drag-out manager, which extracts them only when a target asks.
#include "browser/TreeView.h"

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
}

TreeView::~TreeView() = default;

void TreeView::mousePressEvent(QMouseEvent* event)
{
    qDebug() << "TreeView::mousePressEvent";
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
