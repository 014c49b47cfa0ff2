// The main window's part of the drag-out: drag-move reports for the drag manager
// and the hidden drop action, which extracts the browser's selected items into
// the drop directory through the Extract command's road (onExtractItems).
// Rule: the drag manager learns of a queued drop extraction only when the core
// took it (onExtractItems tells it), so the drag data never waits for a finished
// signal that cannot come.
#include "window/MainWindow.h"

#include "browser/DragManager.h"

#include <QDragMoveEvent>

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (dragManager)
        dragManager->reportDragMove();
    if (dragManager && dragManager->drag()) {
        event->ignore();
        return;
    }
    QMainWindow::dragMoveEvent(event);
}

void MainWindow::onDropItemsActionTriggered()
{
    if (!dragManager)
        return;
    const QString directory = dragManager->dropDirectory();
    // The road of the Extract command, with the drop's flag: the same checks,
    // the same missing-parts box, and never the deletion of parts.
    onExtractItems(directory, true);
}
