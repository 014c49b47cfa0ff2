// The copy-out node lookups of the windows: one node's values, and the chain of
// directories above a node. Rule: the tree is read only while the store's shared
// lock is held, and only values leave, so a task changing the tree (or a reset
// replacing the store) never leaves a caller a dangling node or a broken chain.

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

QList<quint64> StowboxCore::parents(quint64 id) const {
    QList<quint64> chain;
    const std::shared_ptr<orvik::Veltra> held = store();
    if (!held || id == 0) return chain;
    std::shared_lock<std::shared_mutex> guard(held->access);
    // One lock for the whole walk: a move between two steps would splice
    // the chain of one place onto another's.
    for (quint64 up = held->nodeLocked(id).first; up != 0 && !chain.contains(up); up = held->nodeLocked(up).first)
        chain.append(up);
    return chain;
}
