// The one tree model of the open container (or of the new file list), filled
// lazily from the store: a directory's rows are loaded when it is expanded or
// entered, with one row inside each subdirectory for the expand arrow. Loading
// only adds missing rows; rows go away only through removeItem or a reset.
// Invariant: a node id is in _loadedNodes[parent] exactly when it has a row there.
#pragma once

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QStandardItemModel>

#include "browser/ItemFile.h"
#include "store/Veltra.h"

class FilesModel : public QStandardItemModel {
    Q_OBJECT

public:
    explicit FilesModel(QObject* parent = nullptr);
    ~FilesModel() override;

    void removeItem(QStandardItem* item);
    QList<QStandardItem*> itemsForNodes(const QList<quint64>& ids) const;
    // Reads again the recursive size of every loaded directory row among the
    // ids (after a move or a removal changed what they hold).
    void refreshSizes(const QList<quint64>& ids);
    QPair<int, Qt::SortOrder> lastSort() const { return {_lastSortColumn, _lastSortOrder}; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void modelPartReloaded(QModelIndex index = QModelIndex());

public slots:
    void reloadModelPart(QModelIndex index = QModelIndex());
    QModelIndex reloadModelPartTo(qulonglong id);

private:
    // Rows of one parent by node id, built once per merge of that parent's children.
    class RowLookup;

    bool updateModelPart(ItemFile* parent, const orvik::Veltra::Node* node, qint64 depth);
    bool updateModelPart(ItemFile* parent, const orvik::Veltra::Node* node, qint64 depth,
                         RowLookup& rows);
    QList<QStandardItem*> makeRow(const orvik::Veltra::Node* node) const;
    void onModelReset();
    // The column headers in the interface language in force.
    void retranslateHeaders();

    QHash<ItemFile*, QSet<quint64>> _loadedNodes;  // null key: the top level
    int _lastSortColumn = 0;
    Qt::SortOrder _lastSortOrder = Qt::AscendingOrder;
};

// Drop every entry that lies inside another entry of the same list (order kept),
// so a directory and its content are not queued twice for removal or extraction.
void removeNestedItems(QList<QStandardItem*>& items);
void removeNestedNodes(QList<quint64>& ids);
