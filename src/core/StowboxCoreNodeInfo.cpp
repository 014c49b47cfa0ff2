// The copy-out node lookup of the windows. Rule: the node is read only while the
// store's shared lock is held, and only values leave, so a task changing the tree
// (or a reset replacing the store) never leaves a caller a dangling node.

#include "core/StowboxCore.h"

#include <shared_mutex>

StowboxCore::NodeInfo StowboxCore::nodeInfo(quint64 id) const {
    NodeInfo info;
    const std::shared_ptr<orvik::Veltra> held = store();
    if (!held || id == 0) return info;
    std::shared_lock<std::shared_mutex> guard(held->access);
    const orvik::Veltra::Node* node = held->nodeLocked(id).second;
    if (node == nullptr) return info;
    info.found = true;
    info.name = QString::fromStdString(node->name);
    info.extension = QString::fromStdString(node->extension);
    info.time = node->time;
    // The size the store reports for the id, which follows a hard link to its origin.
    info.size = held->sizeLocked(id);
    return info;
}
