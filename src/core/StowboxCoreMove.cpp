// Moving one item into another directory (task 12): the only call in which the
// GUI thread waits for the worker. Rule: the recorded source path comes from
// the store before the move, never from the row (a search row has none).

#include "core/StowboxCore.h"

#include <QDebug>
#include <QStandardItem>

#include "core/StowboxCoreNames.h"

namespace {

constexpr int nodeRole = Qt::UserRole + 2;
constexpr int fullPathRole = Qt::UserRole + 6;

}  // namespace

bool StowboxCore::move(QStandardItem* item, QStandardItem* target) {
    if (!item) return false;
    const quint64 source = item->data(nodeRole).toULongLong();
    const quint64 into = target ? target->data(nodeRole).toULongLong() : 0;
    if (source != 0 && into != 0 && isAncestor(source, into)) return false;
    qDebug() << "move" << source << "to" << into;

    const QString sourcePath = corenames::containerPath(_veltra.get(), source, false);
    Lock lock(_mutex);
    waitForSlot(lock);
    _moveSource = source;
    _moveTarget = into;
    _moveResult = false;
    _moveDone = false;
    _interrupted = false;
    queueTask(lock, Move);
    _condition.wait(lock, [this] { return _moveDone; });
    const bool result = _moveResult;
    lock.unlock();

    if (!result) return false;
    UpdateNode change;
    change.type = UpdateNode::Moved;
    change.sourcePath = sourcePath;
    change.sourceName = item->text();
    change.targetName = item->text();
    change.targetPath = target ? target->data(fullPathRole).toString() : QStringLiteral("/");
    change.icon = item->icon();
    appendUpdate(change);
    if (_state == Unchanged) changeState(Modified);
    return true;
}

void StowboxCore::runMove() {
    _moveResult = _veltra->move(_moveSource, _moveTarget);
    _moveDone = true;
    _condition.notify_all();
}
