// Lazy loading, removal and renaming of the tree model's rows. The model reads
// the store without the core's mutex (the store's own lock orders the reads);
// a rename goes through the core. Directory cells drop their bookkeeping in
// their destroy callback, so every road that deletes rows keeps the invariant.
#include "browser/FilesModel.h"

#include <QDebug>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

#include "browser/FileIconProvider.h"
#include "browser/NodeRow.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "core/UiBoxes.h"
#include "core/UiHelpers.h"
#include "window/Actions.h"

using orvik::Veltra;

namespace {

// Null while there is no core; the functions below check the result before they read the store.
orvik::Veltra* currentStore() { return stowCore != nullptr ? stowCore->veltra() : nullptr; }

// A secrets node has children like a directory and gets a directory's row.
bool isDirectoryKind(uint8_t kind) {
    return kind == Veltra::NODE_DIRECTORY || kind == Veltra::NODE_SECRETS;
}

// Null in gives null out, so the missing parent of a top-level item becomes the null that stands
// for the top level.
ItemFile* nameCellOf(QStandardItem* item) { return dynamic_cast<ItemFile*>(item); }

}  // namespace

// Node id -> the first name cell with it among one parent's rows. Built on the
// first need only: most merges meet no directory that already has a row.
class FilesModel::RowLookup {
public:
    // A null parent means the top level. The lookup keeps bare pointers to cells, so it must not
    // outlive a merge in which no row is deleted.
    RowLookup(FilesModel* model, ItemFile* parent) : _model(model), _parent(parent) {}

    ItemFile* find(quint64 id) {
        if (!_built) build();
        return _rows.value(id, nullptr);
    }
    // Before the build there is nothing to note, since build will read the new row itself; after
    // it, a row not noted here would be missed by find.
    void added(quint64 id, ItemFile* item) {
        if (_built && !_rows.contains(id)) _rows.insert(id, item);
    }

private:
    void build() {
        _built = true;
        const int count = _parent ? _parent->rowCount() : _model->rowCount();
        for (int row = 0; row < count; ++row) {
            QStandardItem* cell = _parent ? _parent->child(row, 0) : _model->item(row, 0);
            ItemFile* item = nameCellOf(cell);
            if (item != nullptr && !_rows.contains(item->node())) _rows.insert(item->node(), item);
        }
    }

    FilesModel* _model;
    ItemFile* _parent;
    bool _built = false;
    QHash<quint64, ItemFile*> _rows;
};

FilesModel::FilesModel(QObject* parent) : QStandardItemModel(parent) {
    // Connected before clear, whose reset signal sets the headers and the entry for the top level
    // for the first time.
    connect(this, &QAbstractItemModel::modelReset, this, &FilesModel::onModelReset,
            Qt::DirectConnection);
    clear();
    setSortRole(ItemFile::SortKeyRole);
    // The headers are set once per reset; a language switch needs them again, or
    // they stay in the old language until the next container is opened.
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::languageChanged, this, &FilesModel::retranslateHeaders);
}

FilesModel::~FilesModel() {
    // The destroy callbacks of the directory cells still need the hash.
    disconnect(this, &QAbstractItemModel::modelReset, this, &FilesModel::onModelReset);
    // The cells must go here: left to the base class, they would be deleted after _loadedNodes,
    // and their callbacks would reach into a hash that no longer exists.
    clear();
}

void FilesModel::retranslateHeaders() {
    setHorizontalHeaderLabels({tr("Name"), tr("Size"), tr("Modified")});
}

void FilesModel::onModelReset() {
    retranslateHeaders();
    _loadedNodes.clear();
    // The null key is the top level. Without it updateModelPart would find no entry for a null
    // parent and add no row there.
    _loadedNodes.insert(nullptr, {});
}

QVariant FilesModel::data(const QModelIndex& index, int role) const {
    return QStandardItemModel::data(index, role);
}

QMimeData* FilesModel::mimeData(const QModelIndexList& indexes) const {
    return QStandardItemModel::mimeData(indexes);
}

Qt::DropActions FilesModel::supportedDropActions() const {
    qDebug() << "Qt::DropActions FilesModel::supportedDropActions() const";
    return Qt::MoveAction;
}

void FilesModel::sort(int column, Qt::SortOrder order) {
    _lastSortColumn = column;
    _lastSortOrder = order;
    qDebug() << "FilesModel::sort" << column << order;
    QStandardItemModel::sort(column, order);
}

// Builds the cells of one row without adding them to the model. Without a core the row counts as
// editable.
QList<QStandardItem*> FilesModel::makeRow(const Veltra::Node* node) const {
    Veltra* store = currentStore();
    const bool editable = stowCore == nullptr || !stowCore->isReadOnly();
    const QString text = noderow::fileName(*node);
    switch (node->kind) {
    case Veltra::NODE_FILE:
        return noderow::cells(ItemFile::File, text, *node, node->size, noderow::fileIcon(text), editable);
    case Veltra::NODE_LINK:
        return noderow::cells(ItemFile::Link, text, *node, 0,
                              store ? noderow::linkIcon(*store, *node) : QIcon(), editable);
    default: {
        // Directories show their name alone; an ".app" bundle keeps its own icon.
        const QString name = QString::fromStdString(node->name);
        const QIcon icon = name.endsWith(QStringLiteral(".app"))
                               ? noderow::fileIcon(QStringLiteral("applicatoin.app"))
                               : noderow::folderIcon();
        // A directory's size is asked of the store, not read from the node; without a store it is
        // 0.
        return noderow::cells(ItemFile::Directory, name, *node, store ? store->size(node->id) : 0,
                              icon, editable);
    }
    }
}

// For a single node. Callers that merge many children of one parent share one lookup through the
// other overload, so its hash is built at most once.
bool FilesModel::updateModelPart(ItemFile* parent, const Veltra::Node* node, qint64 depth) {
    RowLookup rows(this, parent);
    return updateModelPart(parent, node, depth, rows);
}

// Merges a node and what lies below it into the parent's rows. A depth of 1 gives the node alone,
// 2 also looks at its children, and -1 has no limit. For a file or link, true means that a row was
// added; a directory that already has one gives true as well.
bool FilesModel::updateModelPart(ItemFile* parent, const Veltra::Node* node, qint64 depth,
                                 RowLookup& rows) {
    if (depth == 0 || node == nullptr) return false;
    const qint64 next = depth == -1 ? -1 : depth - 1;
    auto loaded = _loadedNodes.find(parent);
    // A parent without an entry is not a directory this model has loaded, so nothing may be hung
    // below it.
    if (loaded == _loadedNodes.end()) return false;

    if (node->kind == Veltra::NODE_FILE || node->kind == Veltra::NODE_LINK) {
        // False here lets the loop over the children go on until one of them does give a row.
        if (node->index != 0 || loaded->contains(node->id)) return false;
        loaded->insert(node->id);
        const QList<QStandardItem*> row = makeRow(node);
        if (parent != nullptr) parent->appendRow(row);
        else appendRow(row);
        rows.added(node->id, static_cast<ItemFile*>(row.first()));
        return true;
    }
    if (!isDirectoryKind(node->kind)) return true;

    ItemFile* item = nullptr;
    if (loaded->contains(node->id)) {
        // The directory is already shown: its row is kept and only its children are merged.
        item = rows.find(node->id);
        if (item == nullptr) return true;
    } else {
        // The id goes in while the iterator still holds: the insert into _loadedNodes below may
        // rehash it, and loaded must not be used after that.
        loaded->insert(node->id);
        const QList<QStandardItem*> row = makeRow(node);
        item = static_cast<ItemFile*>(row.first());
        _loadedNodes.insert(item, {});
        // Runs whenever the cell is deleted, also along with a parent. An entry left behind would
        // have a dangling key, which a later cell at the same address could take for its own.
        item->setDestroyCallback([this](ItemFile* gone) { _loadedNodes.remove(gone); });
        if (parent != nullptr) parent->appendRow(row);
        else appendRow(row);
        rows.added(node->id, item);
    }
    // At depth 0 every call below would add nothing: spare the store the listing.
    if (next == 0) return true;
    Veltra* store = currentStore();
    if (store == nullptr) return true;
    RowLookup childRows(this, item);
    // Called with depth 2 for docs, next is 1, so the loop ends at the first child that returns
    // true. The others come when docs itself is reloaded.
    for (const Veltra::Node* child : store->children(node->id)) {
        // One row is enough to draw the expand arrow.
        if (updateModelPart(item, child, next, childRows) && next == 1) break;
    }
    return true;
}

// Adds the missing children of a directory, or of the top level for an invalid index, and prepares
// their own expand arrows. Rows are only added: one whose node has left the store stays until
// removeItem takes it.
void FilesModel::reloadModelPart(QModelIndex index) {
    ItemFile* parent = index.isValid() ? nameCellOf(itemFromIndex(index)) : nullptr;
    const quint64 id = parent != nullptr ? parent->node() : 0;
    if (Veltra* store = currentStore()) {
        RowLookup rows(this, parent);
        for (const Veltra::Node* child : store->children(id)) updateModelPart(parent, child, 2, rows);
    }
    // Sent without a store too, so a listener gets its answer for every call.
    emit modelPartReloaded(index);
}

// Loads the directories from the top level down to a node and gives its index, since a deep target
// may have no row yet. It collects the ids upwards through the parents, then walks them backwards.
QModelIndex FilesModel::reloadModelPartTo(qulonglong id) {
    Veltra* store = currentStore();
    if (store == nullptr) return QModelIndex();
    const Veltra::NodeRef target = store->node(id);
    if (target.second == nullptr) return QModelIndex();
    const bool leaf = !isDirectoryKind(target.second->kind);

    QList<quint64> chain{id};
    for (quint64 parentId = target.first; parentId != 0; parentId = store->node(parentId).first) {
        // A broken parent chain must not keep the GUI thread here for ever.
        if (chain.contains(parentId)) break;
        chain.append(parentId);
    }
    // For x.txt in docs/sub/deep the chain now holds x.txt, deep, sub, docs and 0, and the reverse
    // walk starts at 0.
    chain.append(0);

    // Stands for the step of id 0, which the loop skips: docs needs its row before it can be
    // found.
    reloadModelPart(QModelIndex());
    ItemFile* reached = nullptr;
    for (auto step = chain.crbegin(); step != chain.crend(); ++step) {
        const quint64 current = *step;
        // A file or link has no entry in _loadedNodes, so it is looked for among the rows of the
        // last directory reached, which the step before has loaded.
        if (leaf && current == id) {
            const int count = reached ? reached->rowCount() : rowCount();
            for (int row = 0; row < count; ++row) {
                QStandardItem* cell = reached ? reached->child(row, 0) : item(row, 0);
                if (cell != nullptr && cell->data(ItemFile::NodeRole).toULongLong() == id)
                    return cell->index();
            }
            // Without a row for the target the index of that directory is returned, so callers
            // must check what they got.
            return reached ? reached->index() : QModelIndex();
        }
        if (current == 0) continue;
        ItemFile* directory = nullptr;
        // The hash is keyed by cell, not by id, so the entries are gone through; the null key has
        // no node to ask.
        for (auto entry = _loadedNodes.cbegin(); entry != _loadedNodes.cend(); ++entry) {
            if (entry.key() != nullptr && entry.key()->node() == current) {
                directory = entry.key();
                break;
            }
        }
        if (directory == nullptr) continue;
        // The search above has ended by now: a reload may insert into _loadedNodes, which would
        // break a running iteration.
        reloadModelPart(directory->index());
        if (current == id) return directory->index();
        reached = directory;
    }
    return QModelIndex();
}

void FilesModel::removeItem(QStandardItem* item) {
    if (item == nullptr) return;
    ItemFile* parent = nameCellOf(item->parent());
    auto loaded = _loadedNodes.find(parent);
    // The id leaves the parent's set before the row goes, while the item can still be read. If it
    // stayed, a later reload would take the node for loaded and not bring the row back.
    if (loaded != _loadedNodes.end()) loaded->remove(item->data(ItemFile::NodeRole).toULongLong());
    // An item at the top level has no parent item, so the model removes its row. Directories
    // removed with it clear their entries through their callbacks.
    if (item->parent() != nullptr) item->parent()->removeRow(item->row());
    else removeRows(item->row(), 1);
}

// Walks the loaded rows level by level, so the result is in the order of the tree, not of the ids,
// and nodes without a row are left out.
QList<QStandardItem*> FilesModel::itemsForNodes(const QList<quint64>& ids) const {
    QList<QStandardItem*> result;
    if (ids.isEmpty()) return result;
    const QSet<quint64> wanted(ids.cbegin(), ids.cend());
    QQueue<QStandardItem*> directories;
    directories.enqueue(invisibleRootItem());
    // Stops early once there are as many items as ids. With a duplicate such as 5, 5 the count is
    // not reached by the one row of node 5, and the walk just runs to its end.
    while (!directories.isEmpty() && result.size() < ids.size()) {
        QStandardItem* directory = directories.dequeue();
        for (int row = 0; row < directory->rowCount() && result.size() < ids.size(); ++row) {
            ItemFile* cell = nameCellOf(directory->child(row, 0));
            if (cell == nullptr) continue;
            if (wanted.contains(cell->node())) result.append(cell);
            if (cell->itemType() == ItemFile::Directory) directories.enqueue(cell);
        }
    }
    return result;
}

void FilesModel::refreshSizes(const QList<quint64>& ids) {
    Veltra* store = currentStore();
    if (store == nullptr || ids.isEmpty()) return;
    const QSet<quint64> wanted(ids.cbegin(), ids.cend());
    // The keys are the loaded directories, so ids of files and of directories without a row are
    // passed over.
    for (auto entry = _loadedNodes.cbegin(); entry != _loadedNodes.cend(); ++entry) {
        ItemFile* directory = entry.key();
        if (directory == nullptr || !wanted.contains(directory->node())) continue;
        QStandardItem* parentItem = directory->parent();
        // The size is in column 1 of the directory's row, which belongs to its parent, or to the
        // model at the top level.
        QStandardItem* cell = parentItem ? parentItem->child(directory->row(), 1) : item(directory->row(), 1);
        if (auto* sizeCell = nameCellOf(cell)) sizeCell->setSize(store->size(directory->node()));
    }
}

// Takes a new name from the tree's editor. The rename is left to the core, and true is returned
// only if it succeeded; each refusal gives false.
bool FilesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole) return false;
    qDebug() << "setData" << value;
    QStandardItem* item = itemFromIndex(index);
    if (item == nullptr) return false;
    const QString name = value.toString();

    QString error;
    const bool link = item->data(ItemFile::TypeRole).toInt() == ItemFile::Link;
    // A name that breaks the rules is refused here, before the core is asked.
    if (!checkName(name, &error, link)) {
        QMessageBox box(QMessageBox::Warning, tr("Rename..."), error, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        setPlainInformativeText(box, tr("The name \"%1\" cannot be used.").arg(boxName(name)));
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QPushButton", "Ok"));
        box.exec();
        return false;
    }

    // Kept before the rename, which may change the item's text.
    const QString oldName = item->text();
    if (stowCore != nullptr && stowCore->rename(item, name)) return true;
    // An editor closed without a change is no error worth a message.
    if (name == oldName) return false;

    QMessageBox box(QMessageBox::Warning, tr("Rename..."),
                    tr("The name \"%1\" could not be used.").arg(boxName(name)),
                    QMessageBox::Ok | QMessageBox::Help);
    box.setTextFormat(Qt::PlainText);
    setPlainInformativeText(box, tr("It may already be taken in this directory."));
    box.setDefaultButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QPushButton", "Ok"));
    box.button(QMessageBox::Help)
        ->setText(QStringLiteral("   %1   ").arg(QCoreApplication::translate("QPushButton", "Show more...")));
    // The Help button, relabelled above, opens the log. The rename has failed either way.
    if (box.exec() == QMessageBox::Help && appActions != nullptr) appActions->showLogAction()->trigger();
    return false;
}

// Keeps the topmost items only: docs, docs/a.txt and top.txt become docs and top.txt. The set is a
// copy, so parents are still known while removeIf changes the list.
void removeNestedItems(QList<QStandardItem*>& items) {
    const QSet<QStandardItem*> all(items.cbegin(), items.cend());
    items.removeIf([&all](QStandardItem* item) {
        for (QStandardItem* up = item->parent(); up != nullptr; up = up->parent())
            if (all.contains(up)) return true;
        return false;
    });
}

// The same for node ids, with the parents read from the store, so it works for nodes that have no
// row. Without a store the list stays as it is.
void removeNestedNodes(QList<quint64>& ids) {
    Veltra* store = currentStore();
    if (store == nullptr) return;
    const QSet<quint64> all(ids.cbegin(), ids.cend());
    ids.removeIf([&all, store](quint64 id) {
        // Ends the climb if the parents form a ring: from 9 over 5 and 7 back to 5, the second 5
        // is already in the set.
        QSet<quint64> seen;
        for (quint64 up = store->node(id).first; up != 0 && !seen.contains(up);
             up = store->node(up).first) {
            if (all.contains(up)) return true;
            seen.insert(up);
        }
        return false;
    });
}
