// Row pieces of the browser models. Icons come from the global provider; a
// missing provider (a headless caller) gives rows without icons, never a crash.
#include "browser/NodeRow.h"

#include <QFileInfo>

#include "browser/FileIconProvider.h"

namespace noderow {

// Turns a store node into the pieces of a row: display name, icon and three cells. The caller
// picks the icon function that fits the node's kind and passes its result to cells(). Nothing is
// remembered between calls; the icon functions share only the global provider.
QString fileName(const orvik::Veltra::Node& node) {
    QString text = QString::fromStdString(node.name);
    if (!node.extension.empty()) text += QLatin1Char('.') + QString::fromStdString(node.extension);
    return text;
}

QIcon folderIcon() {
    if (fileIconProvider == nullptr) return QIcon();
    return fileIconProvider->icon(QAbstractFileIconProvider::Folder);
}

QIcon fileIcon(const QString& name) {
    if (fileIconProvider == nullptr) return QIcon();
    return fileIconProvider->fileIcon(QFileInfo(name));
}

QIcon linkIcon(orvik::Veltra& store, const orvik::Veltra::Node& link) {
    if (fileIconProvider == nullptr) return QIcon();
    // A link that leads to 0, or to an id without a node, ends in an empty icon, which cells()
    // then leaves unset.
    const uint64_t target = store.follow(link.id);
    if (target == 0) return QIcon();
    const orvik::Veltra::NodeRef found = store.node(target);
    if (found.second == nullptr) return QIcon();
    // The target's file name picks the icon, not the link's own name.
    if (found.second->kind == orvik::Veltra::NODE_FILE)
        return fileIconProvider->linkFileIcon(QFileInfo(fileName(*found.second)));
    if (found.second->kind == orvik::Veltra::NODE_DIRECTORY)
        return fileIconProvider->linkTypeIcon(QAbstractFileIconProvider::Folder);
    return QIcon();
}

QList<QStandardItem*> cells(ItemFile::Type type, const QString& text, const orvik::Veltra::Node& node,
                            quint64 size, const QIcon& icon, bool editable) {
    auto* name = new ItemFile(type, text);
    name->setNode(node.id);
    name->setEditable(editable);
    if (!icon.isNull()) name->setIcon(icon);
    auto* sizeCell = new ItemFile(ItemFile::Size);
    sizeCell->setSize(size);
    sizeCell->setEditable(false);
    auto* timeCell = new ItemFile(ItemFile::Modified);
    timeCell->setModificationTime(node.time);
    timeCell->setEditable(false);
    // The order must match the Name, Size and Modified headers of the search model. The cells have
    // no owner until a model takes the row.
    return {name, sizeCell, timeCell};
}

}  // namespace noderow
