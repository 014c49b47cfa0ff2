// Adding paths from disk to a new file list (task 1) or to an opened container
// (task 7). Rule: directory nodes are made by the setter at once, so the tree
// shows them while their content arrives with the task.

#include "core/StowboxCore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItem>

#include <optional>

#include "browser/FilesModel.h"
#include "core/StowboxCoreNames.h"
#include "core/UiHelpers.h"
#include "runtime/Log.h"

namespace {

constexpr int nodeRole = Qt::UserRole + 2;

}  // namespace

void StowboxCore::dropUnstoredDirectory(quint64 id) {
    // Only a directory no save has stored: the receiving directory of a file
    // is stored, and its removal would be written by the next save.
    const orvik::Veltra::Node* node = id != 0 ? _veltra->node(id).second : nullptr;
    if (node && node->kind == orvik::Veltra::NODE_DIRECTORY && node->place == orvik::Veltra::IN_SOURCE)
        _veltra->apply(id, 2, 1, 0);
}

bool StowboxCore::addFiles(const QStringList& paths, const QModelIndex& parent) {
    if (paths.isEmpty()) return false;
    _addParent = parent;
    quint64 receiver = 0;
    if (parent.isValid() && parent.model() == _filesModel.data())
        if (const QStandardItem* item = _filesModel->itemFromIndex(parent))
            receiver = item->data(nodeRole).toULongLong();

    Lock lock(_mutex);
    waitForSlot(lock);
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const uint64_t node = _veltra->mkdir(QDir(path).dirName().toStdString(), receiver, false);
            if (node != 0) _addQueue.append({QDir(path).absolutePath(), node});
        } else if (info.isFile()) {
            _addQueue.append({path, receiver});
        } else {
            // Neither file nor directory (vanished, dangling link): reported
            // as failed under its own path by the task.
            _addQueue.append({path, receiver});
        }
    }
    if (_addQueue.isEmpty()) return false;
    const bool append = _state == Modified || _state == Unchanged;
    queueTask(lock, append ? AppendFiles : AddFiles);
    lock.unlock();

    if (_state == Nothing) {
        const QFileInfo first(paths.first());
        if (_dir.isEmpty()) _dir = QFileInfo(first.absolutePath()).canonicalFilePath();
        _name = first.isDir() ? QDir(paths.first()).dirName() : first.baseName();
    }
    return true;
}

void StowboxCore::runAddFiles(bool append, quint64 generation) {
    QMap<QString, bool> result;
    const qsizetype count = _addQueue.size();
    bool addedAny = false;
    _splitSave = -1;
    // An add to a split container is written at once: checked before anything
    // is applied, the container locked until its save is written (see runRemove).
    std::optional<orvik::Veltra::SplitChange> splitChange;
    if (append) splitChange.emplace(*_veltra);
    const bool allowed = !splitChange || splitChange->allowed();
    while (!_addQueue.isEmpty()) {
        const AddItem entry = _addQueue.takeFirst();
        if (!allowed) {
            // The node the setter made for a directory goes again: nothing of
            // it was stored, and the tree shows what the container holds.
            if (QFileInfo(entry.path).isDir()) dropUnstoredDirectory(entry.node);
            result.insert(entry.path, false);
            continue;
        }
        if (_abandon) {
            result.insert(entry.path, false);
            continue;
        }
        quint16 step;
        {
            std::lock_guard<std::mutex> guard(_relayLock);
            step = ++_step;
        }
        const QString shown = QDir::toNativeSeparators(entry.path);
        if (append)
            emitItemStep(step, count, shown);
        else
            emit progressChanged(short(relayPercent()), shown, step, QString());

        const QFileInfo info(entry.path);
        const bool usable = info.isDir() || info.isFile();
        bool done = usable && _veltra->add(entry.path.toStdString(), entry.node);
        if (append && usable) {
            // An add that refused some entries keeps what it did make; applied,
            // that part is stored like any other, though the path reports false.
            const bool applied = applyAdded(entry, info, done);
            done = done && applied;
            addedAny |= applied;
        } else {
            addedAny |= done;
        }
        result.insert(entry.path, done);
    }
    _appendApplied = append && addedAny;
    if (append && addedAny) saveSplitChanges();
    splitChange.reset();
    finish(generation, [&] {
        if (append)
            emit appendFilesFinished(result);
        else
            emit addFilesFinished(result);
    });
}

bool StowboxCore::applyAdded(const AddItem& entry, const QFileInfo& info, bool addSucceeded) {
    UpdateNode change;
    change.type = UpdateNode::Added;
    change.sourcePath = QDir::toNativeSeparators(entry.path);
    change.sourceName = info.fileName();
    change.targetName = info.fileName();
    if (info.isDir()) {
        if (!_veltra->apply(entry.node, 1, 1, 0)) return false;
        change.targetPath = nodePath(_veltra.get(), entry.node, false);
        change.icon = corenames::folderIcon();
        appendUpdate(change);
        return true;
    }
    // The node made for this path; a link file's node may not carry the file's
    // name, so the name is only the fallback.
    const quint64 madeId = _veltra->sources.find(entry.path.toStdString());
    const orvik::Veltra::Node* child = madeId != 0 ? _veltra->node(madeId).second : nullptr;
    if (child == nullptr || child->index != 0) child = addSucceeded ? findChild(entry.node, info.fileName()) : nullptr;
    if (!child) {
        if (addSucceeded)
            _log->print("Failed to add \"%s\" file", orvik::Log::WARNING, info.fileName().toStdString().c_str());
        return false;
    }
    if (child->place != orvik::Veltra::IN_SOURCE) {
        _log->print("The current file \"%s\" already exists", orvik::Log::WARNING,
                    info.fileName().toStdString().c_str());
        return false;
    }
    if (!_veltra->apply(child->id, 1, 0, 0)) return false;
    change.targetPath = nodePath(_veltra.get(), entry.node, true);
    appendUpdate(change);
    return true;
}
