// The core's own slots of its finished signals: connected first, they bring the
// models, the pending changes and the state in line with the store before any
// window sees the result. Rule: GUI thread only.

#include "core/StowboxCore.h"

#include "browser/FilesModel.h"
#include "browser/SearchFilesModel.h"

#include <QStandardItem>

namespace {

bool anyTrue(const QMap<QString, bool>& result) {
    for (const bool value : result)
        if (value) return true;
    return false;
}

}  // namespace

void StowboxCore::onAddFilesFinished(QMap<QString, bool> result) {
    if (!anyTrue(result)) return;
    _filesModel->reloadModelPart(_addParent);
    _filesModel->sort(0, Qt::AscendingOrder);
    if (!_veltra->children(0).empty() && _state != NewList) changeState(NewList);
}

void StowboxCore::onAppendFilesFinished(QMap<QString, bool> result) {
    // What an append applied is in the store whatever its entries say: the
    // tree and the state must show it, or it would be lost unseen.
    const bool applied = _appendApplied.exchange(false);
    if (!applied && !anyTrue(result)) return;
    _filesModel->reloadModelPart(_addParent);
    _filesModel->sort(0, Qt::AscendingOrder);
    if (isSplitStowbox()) {
        settleSplitSave();
        return;
    }
    if (_state != Modified) changeState(Modified);
}

void StowboxCore::onRemoveFilesFinished(QMap<StowboxCore::NodePair, bool> result) {
    QMap<QString, bool> byPath;
    QList<quint64> removed;
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        byPath.insert(it.key().path, it.value());
        if (it.value()) removed.append(it.key().id);
    }
    if (!removed.isEmpty()) {
        for (QStandardItem* item : _filesModel->itemsForNodes(removed)) _filesModel->removeItem(item);
        _searchFilesModel->removeNodes(removed);
        // The rows of the directories above keep the size read when they were
        // made: read it again, or they count what is gone until a reopen.
        _filesModel->refreshSizes(_removeParents);
    }
    _removeParents.clear();
    // The windows see the result with the state from before the removal.
    emit removeFilesFinished(byPath);
    if (isSplitStowbox()) {
        settleSplitSave();
        return;
    }
    if (_state == Unchanged) changeState(Modified);
}

void StowboxCore::onExtractStowboxFinished(bool result) {
    if (result) reset();
}

void StowboxCore::onSaveStowboxFinished(bool result) {
    if (!result) {
        // Nothing was committed: the changes stay pending so Save can be retried.
        if (_state == Unchanged) changeState(Modified);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(_updateLock);
        _updateNodes.clear();
    }
    if (_state != Unchanged) changeState(Unchanged);
}

void StowboxCore::onCreateStowboxFinished(bool) { reset(); }

void StowboxCore::onLoadStowboxFinished(bool result) {
    if (!result) {
        reset();
        return;
    }
    _filesModel->reloadModelPart(QModelIndex());
    if (_state != Unchanged) changeState(Unchanged);
}
