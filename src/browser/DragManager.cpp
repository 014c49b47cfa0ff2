// The drag-out manager's platform-free part: the running drag and where the
// pointer is. Rule: "outside" is judged from our own windows' drag events and
// the drag's target, never from the keyboard focus (it does not move here).
#include "browser/DragManager.h"

#include <QDrag>

DragManager* dragManager = nullptr;

DragManager::DragManager(QObject* parent)
    : QObject(parent)
{
    dragManager = this;
}

DragManager::~DragManager()
{
    if (dragManager == this)
        dragManager = nullptr;
}

QDrag* DragManager::drag() const
{
    return _drag.data();
}

void DragManager::nativeEvent(const QByteArray&, void*, qintptr*)
{
}

void DragManager::setCursorInside(bool inside)
{
    // While a drag holds the pointer, plain enter and leave events come from the
    // drag's own grab: only the drag events tell where the pointer is then.
    if (_drag)
        return;
    _cursorInside = inside;
}

bool DragManager::isDraggingOutside() const
{
    const QDrag* running = drag();
    return running && !_cursorInside && !running->target();
}

void DragManager::reportDragEnter()
{
    if (_drag)
        _cursorInside = true;
}

void DragManager::reportDragMove()
{
    if (_drag)
        _cursorInside = true;
}

void DragManager::reportDragLeave()
{
    if (_drag)
        _cursorInside = false;
}

void DragManager::setDrag(QDrag* drag)
{
    _drag = drag;
}
