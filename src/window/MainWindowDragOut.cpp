// The main window's part of the drag-out: drag-move reports for the drag manager
// and the hidden drop action, which extracts the browser's selected items into
// the drop directory as a drop extraction.
// Rule: the drag manager learns of a queued drop extraction only when the core
// took it, so the drag data never waits for a finished signal that cannot come.
#include "window/MainWindow.h"

#include "browser/DragManager.h"
#include "browser/FileManager.h"
#include "core/StowboxCore.h"

#include <QDragMoveEvent>
#include <QMessageBox>
#include <QStandardItem>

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
    if (!dragManager || !_fileManager)
        return;
    const QString directory = dragManager->dropDirectory();
    const QList<QStandardItem*> items = selectedItems();
    QList<int> missing;
    for (const QStandardItem* item : items)
        for (int part : stowCore->missingParts(item->data(Qt::UserRole + 2).toULongLong()))
            if (!missing.contains(part))
                missing.append(part);
    if (!missing.isEmpty()) {
        QStringList numbers;
        for (int part : missing)
            numbers.append(QString::number(part));
        QMessageBox box(QMessageBox::Warning, tr("Extract files..."),
                        tr("Parts of the stowbox are missing: %1").arg(numbers.join(QStringLiteral(", "))),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    if (!queueDropExtraction(directory, items))
        return;
    showProgress({true, tr("Extract files..."), QString(), quint16(items.size()), 1, [] { stowCore->interrupt(); }});
    dragManager->markDropQueued();
}

bool MainWindow::queueDropExtraction(const QString& directory, const QList<QStandardItem*>& items)
{
    return stowCore->extractFiles(directory, items, true);
}
