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
    // A drag that ended while its request waits takes the wait with it.
    if (_loop)
        _loop->quit();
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
    const QVariant nothing = type.isValid() ? QVariant(type) : QVariant();
    // The toolkit answers a request for plain text it does not hold with the file
    // list, which would extract: plain text is answered as held, that is empty.
    if (mimeType.startsWith(QLatin1String("text/plain")) && !QMimeData::hasFormat(mimeType))
        return nothing;
    if (mimeType == uriList() && !_extracted && !_waiting && dragManager && dragManager->isDraggingOutside()) {
        const QPointer<const MimeData> alive(this);
        requestExtraction();
        if (!alive)
            return nothing;
    }
    // A target that asks again while the first request runs (its own wait timed
    // out) is given no files: none is written yet, and a second request would
    // start a second extraction or show the missing-parts box twice.
    if (mimeType == uriList() && _waiting)
        return nothing;
    return QMimeData::retrieveData(mimeType, type);
}

void MimeData::requestExtraction() const
{
    qDebug() << "if (hwnd != _thisHwnd)";
    auto* self = const_cast<MimeData*>(this);
    const QPointer<MimeData> alive(self);
    connect(stowCore, &StowboxCore::extractFilesFinished, self, &MimeData::onExtractFilesFinished,
            Qt::UniqueConnection);
    _waiting = true;
    dragManager->takeDropQueued();
    if (appActions)
        appActions->dropItemsAction()->trigger();
    // The drop action may run event loops of its own (a box): the drag can end there.
    if (!alive)
        return;
    if (!dragManager || !dragManager->takeDropQueued()) {
        // Nothing was queued (a part is missing, nothing is selected): the target
        // gets no files, now and on every later request, and no box comes again.
        self->setUrls({});
        _extracted = true;
        _waiting = false;
        return;
    }
    if (!_extracted) {
        qDebug() << "loop.exec 1";
        QEventLoop loop;
        _loop = &loop;
        loop.exec();
        if (!alive)
            return;
        _loop = nullptr;
        qDebug() << "loop.exec 2";
        qDebug() << "if (hwnd == 0) exit";
    }
    _waiting = false;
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
    if (_loop)
        _loop->quit();
}
