// New directories, new links and renames, written into the tree at once under
// `_mutex`. Rule: the state changes and its signals leave only after `_mutex`
// is released; container paths come from the store, never from rows.

#include "core/StowboxCore.h"

#include <QStandardItem>

#include "core/StowboxCoreNames.h"
#include "core/UiHelpers.h"
#include "runtime/Log.h"

namespace {

// The role under which a row carries the id of its node; rows that lack it count as the top level.
constexpr int nodeRole = Qt::UserRole + 2;

// A null row gives 0, and so does a row without an id, because an invalid QVariant converts to 0.
// As a parent, 0 means the top level.
quint64 nodeOf(const QStandardItem* item) { return item ? item->data(nodeRole).toULongLong() : 0; }

}  // namespace

bool StowboxCore::createFold(const QString& name, QStandardItem* parent) {
    const quint64 parentId = nodeOf(parent);
    {
        Lock lock(_mutex);
        // findChild does not take `_mutex`, so it can be called while the lock is held. Testing
        // and creating under one lock keeps another task from adding the same name in between.
        if (findChild(parentId, name)) {
            _log->print("The current directory \"%s\" already exists", orvik::Log::WARNING,
                        name.toStdString().c_str());
            return false;
        }
        const uint64_t id = _veltra->mkdir(name.toStdString(), parentId, true);
        if (id == 0) return false;
        // An opened container takes the directory at once; a new list packs it later.
        if ((_state == Modified || _state == Unchanged) && !_veltra->apply(id, 1, 0, 0)) return false;
        UpdateNode change;
        change.type = UpdateNode::FoldCreated;
        // Nothing moves, so both paths are the same. The flag true asks for the path of the
        // directory itself: for a parent "docs" it is "/docs".
        change.sourcePath = change.targetPath = nodePath(_veltra.get(), parentId, true);
        change.sourceName = change.targetName = name;
        change.icon = corenames::folderIcon();
        appendUpdate(change);
    }
    // A new list remains a new list, and a container already modified needs no second
    // announcement.
    if (_state == Unchanged) changeState(Modified);
    return true;
}

quint64 StowboxCore::createLink(const QString& name, QStandardItem* target, QStandardItem* parent,
                                const QIcon& icon) {
    // A link is applied to an open container at once, so a new list is refused with 0.
    if (_state != Modified && _state != Unchanged) return 0;
    const quint64 targetId = nodeOf(target);
    const quint64 parentId = nodeOf(parent);
    uint64_t id = 0;
    {
        Lock lock(_mutex);
        id = _veltra->symlink(name.toStdString(), targetId, parentId);
        if (id == 0) return 0;
        if (!_veltra->apply(id, 1, 0, 0)) return 0;
        UpdateNode change;
        change.type = UpdateNode::LinkCreated;
        change.targetPath = nodePath(_veltra.get(), parentId, true);
        change.targetName = name;
        // The flag false gives the directory that holds the target: for "docs/a.txt" it is
        // "/docs".
        change.sourcePath = nodePath(_veltra.get(), targetId, false);
        change.sourceName = target ? target->text() : nodeFileName(_veltra.get(), targetId);
        // The caller's icon comes first, then that of the target row; with neither, the change
        // carries none.
        change.icon = !icon.isNull() ? QVariant(icon) : target ? QVariant(target->icon()) : QVariant();
        appendUpdate(change);
    }
    if (_state == Unchanged) changeState(Modified);
    return id;
}

bool StowboxCore::rename(QStandardItem* item, const QString& name) {
    if (!item) return false;
    const QString old = item->text();
    if (name == old) return false;
    const quint64 id = nodeOf(item);
    {
        Lock lock(_mutex);
        const orvik::Veltra::NodeRef ref = _veltra->node(id);
        // An unknown id has no node behind it, so the pointer is tested before its kind is read.
        // Links are checked under a rule of their own.
        if (!checkName(name, nullptr, ref.second && ref.second->kind == orvik::Veltra::NODE_LINK)) return false;
        if (!_veltra->rename(id, name.toStdString())) return false;
        // The row changes only after the store has accepted the name, so a refusal leaves the two
        // in agreement.
        item->setText(name);
        UpdateNode change;
        change.type = UpdateNode::Renamed;
        change.sourcePath = change.targetPath = nodePath(_veltra.get(), id, false);
        change.sourceName = old;
        change.targetName = name;
        change.icon = item->icon();
        appendUpdate(change);
    }
    if (_state == Unchanged) changeState(Modified);
    return true;
}
