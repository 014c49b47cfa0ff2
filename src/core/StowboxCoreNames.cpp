// Names and container paths of the core's pending changes, read from the
// store. Rule: only the store decides where a node lies.

#include "core/StowboxCoreNames.h"

#include <QAbstractFileIconProvider>
#include <QFileInfo>

#include "store/Veltra.h"

namespace corenames {

QString fileName(const orvik::Veltra* store, uint64_t id) {
    if (!store) return {};
    const auto [parent, node] = store->node(id);
    if (!node) return {};
    return QString::fromStdString(node->fullName());
}

QString containerPath(const orvik::Veltra* store, uint64_t id, bool withName) {
    if (id == 0 || !store) return QStringLiteral("/");
    QString result = withName ? fileName(store, id) : QString();
    uint64_t parent = store->node(id).first;
    while (parent != 0) {
        const auto [grandParent, node] = store->node(parent);
        if (!node) break;
        if (!result.isEmpty()) result.prepend(QLatin1Char('/'));
        result.prepend(QString::fromStdString(node->name));
        parent = grandParent;
    }
    return result.prepend(QLatin1Char('/'));
}

bool nameAllowed(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar forbidden : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        if (name.contains(forbidden)) return false;
    return true;
}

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
