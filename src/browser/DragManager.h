// The one drag-out manager the program talks to: it knows whether a drag of
// ours runs and whether the pointer is over one of our windows, which is how a
// request for the dragged files is told to come from another program.
// Rule: reach it only through the global `dragManager`, which may be null.
#pragma once

#include <QModelIndexList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <utility>

class QDrag;

class DragManager : public QObject
{
    Q_OBJECT
public:
    explicit DragManager(QObject* parent);
    ~DragManager() override;

    // The running drag, null while none runs. On this platform a drag outlives
    // the call that started it until the target has read the data.
    virtual QDrag* drag() const;
    virtual QString dropDirectory() = 0;
    virtual void acceptDropFiles(const QModelIndexList& indexes) = 0;
    virtual void nativeEvent(const QByteArray& eventType, void* message, qintptr* result);

    void setCursorInside(bool inside);
    bool isCursorInside() const { return _cursorInside; }
    // A drag of ours runs, the pointer is not over one of our windows and no
    // widget of ours took the drop.
    bool isDraggingOutside() const;

    // Drag-enter, drag-move and drag-leave events of our own windows: while the
    // toolkit's drag holds the pointer, the plain enter and leave events stop.
    void reportDragEnter();
    void reportDragMove();
    void reportDragLeave();

    // The drop action's handler notes that it queued the drop extraction, so the
    // drag data knows a finished signal will come and may wait for it.
    void markDropQueued() { _dropQueued = true; }
    bool takeDropQueued() { return std::exchange(_dropQueued, false); }

protected:
    void setDrag(QDrag* drag);

private:
    QPointer<QDrag> _drag;
    bool _cursorInside = false;
    bool _dropQueued = false;
};

// Set by the constructor, cleared by the destructor.
extern DragManager* dragManager;
