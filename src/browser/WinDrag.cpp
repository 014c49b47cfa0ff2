// Starting a drag-out and its drop directory ".dd". The URLs name files that do
// not exist yet; MimeData writes them when a program outside asks.
// Rule: URLs are made from local paths joined by the platform layer, with the
// name the extraction writes (a link ends in ".lnk"), never glued from text.
#include "browser/WinDrag.h"

#include "browser/ItemFile.h"
#include "browser/MimeData.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"
#include "platform/FileUrls.h"
#include "platform/Paths.h"
#include "store/VeltraExtractRun.h"
#include "window/Actions.h"

#include <QDebug>
#include <QDrag>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

namespace {

QString& workDirOverride()
{
    static QString dir;
    return dir;
}

QString dropDirName()
{
    return QStringLiteral(".dd");
}

bool dropActionEnabled()
{
    return appActions && appActions->dropItemsAction()->isEnabled();
}

} // namespace

WinDrag::WinDrag(QObject* parent)
    : DragManager(parent)
{
}

WinDrag::~WinDrag() = default;

void WinDrag::setWorkDir(const QString& dir)
{
    workDirOverride() = dir;
}

QDir WinDrag::workDir()
{
    if (!workDirOverride().isEmpty())
        return QDir(workDirOverride());
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        return app->tmpDir();
    return QDir(QDir::tempPath());
}

QString WinDrag::dropDirectory()
{
    QDir dir = workDir();
    if (!dir.exists(dropDirName()))
        dir.mkpath(dropDirName());
    return QDir(dir.filePath(dropDirName())).absolutePath();
}

void WinDrag::cancelDropFiles()
{
    qDebug() << "StowboxCore::cancelDropFiles";
    const QDir dir = workDir();
    if (!dir.exists(dropDirName()))
        return;
    qDebug() << "StowboxCore::cancelDropFiles 1";
    removeDir(QDir(dir.filePath(dropDirName())));
}

QList<QUrl> WinDrag::dropFileUrls(const QModelIndexList& indexes)
{
    cancelDropFiles();
    QList<QUrl> urls;
    for (const QModelIndex& index : indexes) {
        const quint64 id = index.data(ItemFile::NodeRole).toULongLong();
        if (id == 0)
            continue;
        const QString name = MimeData::diskFileName(id);
        if (name.isEmpty())
            continue;
        const QString path = platform::nativeSeparators(platform::joinPath(dropDirectory(), name));
        qDebug() << "filePath" << path;
        urls.append(platform::localFileUrl(path));
    }
    return urls;
}

void WinDrag::acceptDropFiles(const QModelIndexList& indexes)
{
    if (indexes.isEmpty() || !dropActionEnabled())
        return;
    auto* data = new MimeData;
    const QList<QUrl> urls = dropFileUrls(indexes);
    qDebug() << urls;
    if (urls.isEmpty()) {
        delete data;
        return;
    }
    data->setUrls(urls);
    data->rememberNodes(indexes);

    const QIcon icon = indexes.first().data(Qt::DecorationRole).value<QIcon>();
    const QSize size = icon.actualSize(QSize(32, 32));
    const QPixmap pixmap = icon.pixmap(size, QIcon::Normal, QIcon::Off);

    auto* running = new QDrag(this);
    running->setMimeData(data);
    if (!pixmap.isNull()) {
        running->setPixmap(pixmap);
        running->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height()));
    }
    // The drag starts over the browser, inside our window.
    setCursorInside(true);
    setDrag(running);
    const Qt::DropAction action = running->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    if (action != Qt::IgnoreAction) {
        qDebug() << "DragManager::acceptDropFiles()";
        // The target asks for the files after this call returned; the drag stays
        // the running one until it is gone or the target had its time.
        QPointer<QDrag> accepted(running);
        QTimer::singleShot(requestWindowMs, this, [this, accepted] {
            if (accepted && drag() == accepted.data())
                setDrag(nullptr);
        });
        return;
    }
    cancelDropFiles();
    setDrag(nullptr);
}
