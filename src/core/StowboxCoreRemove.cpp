// Removing nodes from the open container or the new file list (task 6), and the
// check and the save around a change of a split container. Rule: an item's paths,
// and the directories above it, are worked out before anything changes; after an
// interrupt, or when the split container changed elsewhere, no item is touched.

#include "core/StowboxCore.h"

#include <QDebug>
#include <QStandardItem>

#include <optional>

#include "browser/FilesModel.h"
#include "core/UiHelpers.h"

namespace {

constexpr int nodeRole = Qt::UserRole + 2;

}  // namespace

QList<quint64> StowboxCore::selectedNodes(const QList<QStandardItem*>& items) const {
    QList<quint64> ids;
    if (_searchStatus != SearchStatus::Off) {
        // Search rows have no parent rows: nesting is judged in the store.
        for (const QStandardItem* item : items)
            if (item) ids.append(item->data(nodeRole).toULongLong());
        removeNestedNodes(ids);
    } else {
        QList<QStandardItem*> kept;
        for (QStandardItem* item : items)
            if (item) kept.append(item);
        removeNestedItems(kept);
        for (const QStandardItem* item : kept) ids.append(item->data(nodeRole).toULongLong());
    }
    ids.removeAll(0);  // a cell without a node is no item
    QList<quint64> unique;
    for (const quint64 id : ids)
        if (!unique.contains(id)) unique.append(id);
    return unique;
}

bool StowboxCore::removeFiles(const QList<QStandardItem*>& items) {
    if (items.isEmpty()) return false;
    const QList<quint64> ids = selectedNodes(items);
    if (ids.isEmpty()) return false;
    QList<quint64> above;
    for (const quint64 id : ids)
        for (const quint64 up : parents(id))
            if (!above.contains(up)) above.append(up);
    Lock lock(_mutex);
    waitForSlot(lock);
    _removeParents = above;
    _removeQueue.append(ids);
    _interrupted = false;
    queueTask(lock, Remove);
    return true;
}

void StowboxCore::runRemove(quint64 generation) {
    QMap<NodePair, bool> result;
    const qsizetype count = _removeQueue.size();
    bool removedAny = false;
    _splitSave = -1;
    // A split container's delete is written at once, and a save refused after
    // the apply would leave the tree without what the container still holds:
    // the change is checked before anything is applied, and the container
    // stays locked until its save is written. The library logs why a change
    // is refused.
    std::optional<orvik::Veltra::SplitChange> splitChange(std::in_place, *_veltra);
    const bool allowed = splitChange->allowed();
    while (!_removeQueue.isEmpty()) {
        const quint64 id = _removeQueue.takeFirst();
        quint16 step;
        {
            std::lock_guard<std::mutex> guard(_relayLock);
            step = ++_step;
        }
        const NodePair pair{nodePath(_veltra.get(), id, true), id};
        const QString directory = nodePath(_veltra.get(), id, false);
        const QString fileName = nodeFileName(_veltra.get(), id);
        if (_interrupted || _abandon || !allowed) {
            result.insert(pair, false);
            continue;
        }
        emitItemStep(step, count, pair.path);
        const bool done = _veltra->apply(id, 2, 1, 0);
        qDebug() << "nodePair.id" << id;
        result.insert(pair, done);
        if (!done) continue;
        removedAny = true;
        UpdateNode change;
        change.type = UpdateNode::Removed;
        change.sourcePath = directory;
        change.sourceName = fileName;
        change.targetPath = directory;
        change.targetName = fileName;
        appendUpdate(change);
    }
    if (removedAny) saveSplitChanges();
    splitChange.reset();
    finish(generation, [&] { emit removeFilesFinishedPrivate(result); });
}

void StowboxCore::saveSplitChanges() {
    // Applying does not write the node records of a split container and its
    // windows say the change is written at once: without this save a reopen
    // would bring removed items back and lose appended ones.
    if (!_veltra->isSplit()) return;
    _splitSave = _veltra->save() ? 1 : 0;
}

void StowboxCore::settleSplitSave() {
    const int saved = _splitSave.exchange(-1);
    if (saved == 1) {
        {
            std::lock_guard<std::mutex> guard(_updateLock);
            _updateNodes.clear();
        }
        if (_state != Unchanged) changeState(Unchanged);
    } else if (saved == 0) {
        // What the save could not write stays pending, so Save can retry it.
        if (_state != Modified) changeState(Modified);
    }
}
