// Extraction on demand for a drag-out. Requests come from the toolkit's drag
// and drop: a program outside asking for the file list starts the drop
// extraction; our own windows, other formats and later requests only read.
// Rule: the nested loop runs only when the drop action queued an extraction,
// since only then is the finished signal bound to arrive.
#include "browser/MimeData.h"

#include "browser/DragManager.h"
#include "browser/ItemFile.h"
#include "core/StowboxCore.h"
#include "platform/FileUrls.h"
#include "platform/Paths.h"
#include "store/VeltraExtractRun.h"
#include "window/Actions.h"

#include <QDebug>
#include <QUrl>

namespace {

MimeData* currentData = nullptr;

QString uriList()
{
    return QStringLiteral("text/uri-list");
}

} // namespace

MimeData::MimeData()
{
    qDebug() << "MimeData::MimeData()";
    currentData = this;
}

MimeData::~MimeData()
{
    qDebug() << "MimeData::~MimeData()";
    if (currentData == this)
        currentData = nullptr;
}

MimeData* MimeData::current()
{
    return currentData;
}

bool MimeData::hasFormat(const QString& mimeType) const
{
    return QMimeData::hasFormat(mimeType);
}

QStringList MimeData::formats() const
{
    return QMimeData::formats();
}

QString MimeData::diskFileName(quint64 id)
{
    orvik::Veltra* store = stowCore ? stowCore->veltra() : nullptr;
    if (!store || id == 0)
        return {};
    const orvik::Veltra::NodeRef ref = store->node(id);
    if (!ref.second)
        return {};
    return QString::fromStdString(orvik::extraction::diskName(*ref.second));
}

void MimeData::rememberNodes(const QModelIndexList& indexes)
{
    orvik::Veltra* store = stowCore ? stowCore->veltra() : nullptr;
    if (!store)
        return;
    for (const QModelIndex& index : indexes) {
        const quint64 id = index.data(ItemFile::NodeRole).toULongLong();
        const orvik::Veltra::NodeRef ref = id ? store->node(id) : orvik::Veltra::NodeRef{0, nullptr};
        if (!ref.second)
            continue;
        _diskNames.insert(QString::fromStdString(ref.second->fullName()),
                          QString::fromStdString(orvik::extraction::diskName(*ref.second)));
    }
}

QVariant MimeData::retrieveData(const QString& mimeType, QMetaType type) const
{
    // The toolkit answers a request for plain text it does not hold with the file
    // list, which would extract: plain text is answered as held, that is empty.
    if (mimeType.startsWith(QLatin1String("text/plain")) && !QMimeData::hasFormat(mimeType))
        return type.isValid() ? QVariant(type) : QVariant(QString());
    if (!_extracted && !_waiting && dragManager && dragManager->isDraggingOutside() && mimeType == uriList())
        requestExtraction();
    return QMimeData::retrieveData(mimeType, type);
}

void MimeData::requestExtraction() const
{
    qDebug() << "if (hwnd != _thisHwnd)";
    auto* self = const_cast<MimeData*>(this);
    connect(stowCore, &StowboxCore::extractFilesFinished, self, &MimeData::onExtractFilesFinished,
            Qt::UniqueConnection);
    dragManager->takeDropQueued();
    if (appActions)
        appActions->dropItemsAction()->trigger();
    if (!dragManager || !dragManager->takeDropQueued() || _extracted)
        return;
    qDebug() << "loop.exec 1";
    _waiting = true;
    _loop.exec();
    _waiting = false;
    qDebug() << "loop.exec 2";
    qDebug() << "if (hwnd == 0) exit";
}

void MimeData::onExtractFilesFinished(QMap<QString, bool> result, QString path, bool isDrop)
{
    qDebug() << "StowboxCore::extractFilesFinished";
    // An item extraction to a chosen directory is no answer to this drag.
    if (!isDrop)
        return;
    QList<QUrl> urls;
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        if (!it.value())
            continue;
        const QString name = _diskNames.value(it.key(), it.key());
        urls.append(platform::localFileUrl(platform::nativeSeparators(platform::joinPath(path, name))));
    }
    setUrls(urls);
    _extracted = true;
    _loop.quit();
}
