// Paths and file names of container nodes for display: "/"-separated, built
// from the store's lookups. The store may be reset between calls, so nothing
// here keeps a node beyond one lookup.

#include "core/UiHelpers.h"
#include "store/Veltra.h"

QString nodeFileName(orvik::Veltra* store, uint64_t id) {
    if (store == nullptr) return {};
    const orvik::Veltra::NodeRef ref = store->node(id);
    if (ref.second == nullptr) return {};
    return QString::fromStdString(ref.second->fullName());
}

QString nodePath(orvik::Veltra* store, uint64_t id, bool withName) {
    if (id == 0 || store == nullptr) return QStringLiteral("/");
    QString result = withName ? nodeFileName(store, id) : QString();
    uint64_t parent = store->node(id).first;
    while (parent != 0) {
        const orvik::Veltra::NodeRef up = store->node(parent);
        // A parent gone between two lookups ends the walk instead of naming nothing.
        if (up.second == nullptr) break;
        if (!result.isEmpty()) result.prepend(QLatin1Char('/'));
        result.prepend(QString::fromStdString(up.second->name));
        parent = up.first;
    }
    result.prepend(QLatin1Char('/'));
    return result;
}
