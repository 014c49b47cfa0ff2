// Drops onto the main window: a container or part file among the URLs opens its
// container, anything else is added to the file list.
// Rule: no drop while a progress window exists (the window's modality does not stop
// drops, and a drop would reset the core or queue a second task), while a search is
// open, or onto a read-only or vault container.
#include "window/MainWindow.h"

#include "browser/DragManager.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>

QString MainWindow::containerPath(const QList<QUrl>& urls)
{
    QString part;
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (path.endsWith(QLatin1String(".sbx")))
            return path;
        if (path.endsWith(QLatin1String(".sbp")))
            part = path;
    }
    if (part.isEmpty())
        return {};
    // Anchored at the end: a directory such as "x_1.sbp.d" on the way stays as it is.
    static const QRegularExpression partNumber(QStringLiteral("_\\d+\\.%1$").arg(QStringLiteral("sbp")));
    part.remove(partNumber);
    return part + QStringLiteral(".sbx");
}

QStringList MainWindow::localPaths(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls)
        paths.append(url.toLocalFile());
    return paths;
}

void MainWindow::openFile(const QUrl& url)
{
    const QString path = containerPath({url});
    if (!path.isEmpty())
        open(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    qDebug() << "MainWindow::dragEnterEvent";
    if (dragManager)
        dragManager->reportDragEnter();
    // Our own drag-out never drops here: the items would be extracted onto themselves.
    // The enter is still taken, since an ignored enter stops the move and leave
    // events that tell the drag manager the pointer went to another program;
    // each move then refuses the drop.
    if (dragManager && dragManager->drag()) {
        event->accept();
        return;
    }
    if (_progressBarDialog || !event->mimeData()->hasUrls()
        || stowCore->searchStatus() != StowboxCore::SearchStatus::Off)
        return;
    event->acceptProposedAction();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    qDebug() << "MainWindow::dragLeaveEvent";
    if (dragManager)
        dragManager->reportDragLeave();
    QMainWindow::dragLeaveEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (_progressBarDialog || (dragManager && dragManager->drag())) {
        event->ignore();
        return;
    }
    const QMimeData* data = event->mimeData();
    qDebug() << "MainWindow::dropEvent" << data->text();
    qDebug() << data->formats();
    qDebug() << data->urls();
    if (!data->hasUrls())
        return;
    event->acceptProposedAction();
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    raise();
    setWindowState(Qt::WindowActive);
    activateWindow();
    const QList<QUrl> urls = data->urls();
    const QString container = containerPath(urls);
    if (!container.isEmpty())
        open(container);
    else
        addPaths(localPaths(urls));
}
