// The pending changes as a read-only table: kind, item, target and source path,
// with icons, colours by kind and the paths as rich text naming the item in bold.
// Rule: names are outside input; every name and path is escaped before it goes
// into the rich text, and tool tips are plain text.
#pragma once

#include "core/StowboxCore.h"

#include <QAbstractTableModel>
#include <QList>

class UpdateNodesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit UpdateNodesModel(QObject* parent = nullptr);
    ~UpdateNodesModel() override;

    // Called before the model is given to a view; emits no reset.
    void setNodes(const QList<UpdateNode>& nodes);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString displayText(const UpdateNode& node, int column) const;

    QList<UpdateNode> _nodes;
};
