// Pieces of a browser row made from one store node, shared by the tree model
// and the search-result model. They only read the store (no core mutex): call
// them on the GUI thread, where the store's own lock orders them against a task.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include "browser/ItemFile.h"
#include "store/Veltra.h"

namespace noderow {

// The node's file name: name, then "." and the extension when there is one.
QString fileName(const orvik::Veltra::Node& node);

// The icon of a link row: its target's icon with the link arrow; none when the
// target lies outside the container or is neither file nor directory.
QIcon linkIcon(orvik::Veltra& store, const orvik::Veltra::Node& link);

QIcon folderIcon();
QIcon fileIcon(const QString& fileName);

// The three cells: name (carrying the node id), size and time; only the name
// cell may be editable.
QList<QStandardItem*> cells(ItemFile::Type type, const QString& text, const orvik::Veltra::Node& node,
                            quint64 size, const QIcon& icon, bool editable);

}  // namespace noderow
