// The main window's part of the drag-out: it tells the drag manager where the
// pointer is, refuses drops while our own drag runs, and extracts the browser's
// selected items into the drop directory when the hidden drop action fires.
// Rule: the drag manager learns of a queued drop extraction only when the core
// took it, so the drag data never waits for a finished signal that cannot come.
#include "window/MainWindow.h"

#include "browser/DragManager.h"
#include "browser/FileManager.h"
#include "browser/TreeView.h"
#include "core/StowboxCore.h"
#include "window/Actions.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QStandardItemModel>

void MainWindow::connectDragOut()
{
    setAcceptDrops(true);
    if (appActions)
        connect(appActions->dropItemsAction(), &QAction::triggered, this, &MainWindow::onDropItemsActionTriggered);
    connect(stowCore, &StowboxCore::extractFilesFinished, this, &MainWindow::onExtractFilesFinished);
}

void MainWindow::enterEvent(QEnterEvent* event)
{
    if (dragManager)
        dragManager->setCursorInside(true);
    QMainWindow::enterEvent(event);
}

void MainWindow::leaveEvent(QEvent* event)
{
    if (dragManager)
        dragManager->setCursorInside(false);
    QMainWindow::leaveEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (dragManager)
        dragManager->reportDragEnter();
    if (dragManager && dragManager->drag()) {
        event->ignore();
        return;
    }
    QMainWindow::dragEnterEvent(event);
}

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

void MainWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (dragManager)
        dragManager->reportDragLeave();
    QMainWindow::dragLeaveEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (dragManager && dragManager->drag()) {
        event->ignore();
        return;
    }
    QMainWindow::dropEvent(event);
}

void MainWindow::onDropItemsActionTriggered()
{
    if (!dragManager || !_fileManager)
        return;
    const QString directory = dragManager->dropDirectory();
    auto* model = qobject_cast<QStandardItemModel*>(_fileManager->treeView()->model());
    if (!model)
        return;
    QList<QStandardItem*> items;
    QList<int> missing;
    for (const QModelIndex& cell : _fileManager->selectedRows()) {
        if (cell.column() != 0)
            continue;
        if (QStandardItem* item = model->itemFromIndex(cell)) {
            items.append(item);
            for (int part : stowCore->missingParts(item->data(Qt::UserRole + 2).toULongLong()))
                if (!missing.contains(part))
                    missing.append(part);
        }
    }
    if (!missing.isEmpty()) {
        QStringList numbers;
        for (int part : missing)
            numbers.append(QString::number(part));
        QMessageBox::warning(this, tr("Extract files..."),
                             tr("Parts of the stowbox are missing: %1").arg(numbers.join(QStringLiteral(", "))));
        return;
    }
    if (queueDropExtraction(directory, items))
        dragManager->markDropQueued();
}

bool MainWindow::queueDropExtraction(const QString& directory, const QList<QStandardItem*>& items)
{
    // The core's item extraction lands with its item-list tasks; this stand-in
    // window queues nothing until then, so no drag data waits for it.
#if __has_include("core/StowboxCoreExtractItems.cpp")
    return stowCore->extractFiles(directory, items, true);
#else
    Q_UNUSED(directory);
    Q_UNUSED(items);
    return false;
#endif
}

void MainWindow::onExtractFilesFinished(QMap<QString, bool> result, QString, bool isDrop)
{
    if (!isDrop)
        return;
    QStringList failed;
    for (auto it = result.cbegin(); it != result.cend(); ++it)
        if (!it.value())
            failed.append(it.key().toHtmlEscaped());
    if (failed.isEmpty())
        return;
    if (failed.size() > 15) {
        failed = failed.mid(0, 15);
        failed.append(QStringLiteral("..."));
    }
    qWarning() << "MainWindow::onExtractFilesFinished failed" << failed;
}
