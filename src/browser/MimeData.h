// The data of a drag-out: file URLs of items not yet extracted. When another
// program asks for "text/uri-list", the items are extracted into the drop
// directory (the drop action) while a nested event loop waits, and the URLs of
// the files written are handed over instead.
// Rule: one request per drag, and a wait only when an extraction was queued. The
// drag (and this object with it) may be deleted while a request runs an event
// loop: nothing of this object is touched after such a loop without a check.
#pragma once

#include <QEventLoop>
#include <QHash>
#include <QMap>
#include <QMimeData>
#include <QModelIndexList>
#include <QPointer>

class MimeData : public QMimeData
{
    Q_OBJECT
public:
    MimeData();
    ~MimeData() override;

    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;

    // The name the extraction writes for the node: a link as its ".lnk" file.
    static QString diskFileName(quint64 id);
    // Notes the dragged nodes, so an extraction's result keys (file names) can
    // be turned into the names written on disk.
    void rememberNodes(const QModelIndexList& indexes);

    bool extracted() const { return _extracted; }
    // The current drag data, null when none exists.
    static MimeData* current();

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private slots:
    void onExtractFilesFinished(QMap<QString, bool> result, QString path, bool isDrop);

private:
    void requestExtraction() const;

    mutable QPointer<QEventLoop> _loop;  // the wait for the extraction, while it runs
    mutable bool _extracted = false;     // the URLs are final: extracted, or none
    mutable bool _waiting = false;       // a request is under way
    QHash<QString, QString> _diskNames;  // result key (file name) -> name on disk
};
