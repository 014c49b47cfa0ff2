// The tree of the container browser and of the directory chooser: fixed look and
// interaction, and signals for every change of model or root.
// A double click never expands in place: the owner decides (enter, follow, preview).
// A click on a selected row opens the name editor once the double-click interval
// has passed without a double click; a double click never leaves an editor behind.
#pragma once

#include <QModelIndexList>
#include <QPersistentModelIndex>
#include <QTimer>
#include <QTreeView>

#include <functional>

class QStandardItem;

class TreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);
    ~TreeView() override;

    void setModel(QAbstractItemModel* model) override;
    void setRootIndex(const QModelIndex& index) override;

    // The public edit(index) stays beside the protected override below.
    using QTreeView::edit;

    // Null shows the top level. The view's model must be a QStandardItemModel.
    void setRootItem(QStandardItem* item);

    // Whole rows are selected, so every column of each selected row is in the list.
    QModelIndexList selectedDraggableIndexes() const;

    // The drag-out manager installs itself here and runs the whole drag.
    using DragHandler = std::function<void(const QModelIndexList& indexes)>;
    static inline DragHandler dragHandler;

signals:
    void rootIndexChanged(QModelIndex index);
    void modelChanged(QAbstractItemModel* model);
    void showWidget();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    // The wait between a click on a selected row and its editor, and that row.
    QTimer _clickEditWait;
    QPersistentModelIndex _clickEditIndex;
    // From a double click to the next press: the release that ends the double
    // click is no click on a selected row.
    bool _inDoubleClick = false;
};
