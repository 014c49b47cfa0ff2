// The container's name from its file and the icon of directory changes.
// Rule: a name keeps every dot but that of ".sbx".

#include "core/StowboxCoreNames.h"

#include <QAbstractFileIconProvider>
#include <QFileInfo>

#include "store/Veltra.h"

namespace corenames {

QString containerName(const QString& path) {
    const QString file = QFileInfo(path).fileName();
    const QString suffix = QStringLiteral(".") + QLatin1String(orvik::Veltra::CONTAINER_EXTENSION);
    if (file.endsWith(suffix, Qt::CaseInsensitive) && file.size() > suffix.size())
        return file.left(file.size() - suffix.size());
    return file;
}

QIcon folderIcon() {
    return QAbstractFileIconProvider().icon(QAbstractFileIconProvider::Folder);
}

}  // namespace corenames
