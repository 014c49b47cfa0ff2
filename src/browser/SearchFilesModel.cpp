// Name search over the open container, on the GUI thread without the core's
// mutex (the store's lock orders it against a task). Every row costs icon
// lookups and, for a directory, a recursive size: never build more than maxRows.
// Hit rows cannot be renamed: only the tree model renames nodes in the store.
#include "browser/SearchFilesModel.h"

#include <QDebug>
#include <QSet>

#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/NodeRow.h"
#include "browser/TreeView.h"
#include "core/Application.h"
#include "core/StowboxCore.h"

using orvik::Veltra;

namespace {

// Runs a name search in the store and turns the hits into rows. search() clears the model,
// collects the hits below _searchRoot with searchNodes(), has addRows() build the rows and sorts
// them. _searchRoot is set from outside or by onRootIndexChanged(), which follows the tree view
// and runs once more when the search status returns to 0. Rows carry node ids, and removeNodes()
// finds them by those ids. A reset drops the headers, so modelReset puts them back.
orvik::Veltra* currentStore() { return stowCore != nullptr ? stowCore->veltra() : nullptr; }

}  // namespace

SearchFilesModel::SearchFilesModel(QObject* parent) : QStandardItemModel(parent) {
    connect(this, &QAbstractItemModel::modelReset, this, &SearchFilesModel::onModelReset,
            Qt::DirectConnection);
    // clear() emits modelReset, which fills in the headers, so the connection above has to exist
    // first.
    clear();
    setSortRole(ItemFile::SortKeyRole);
    // The headers are set once per reset; a language switch needs them again, or
    // they stay in the old language until the next container is opened.
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::languageChanged, this, &SearchFilesModel::retranslateHeaders);
    if (stowCore != nullptr) {
        connect(
            stowCore, &StowboxCore::searchProcessChanged, this,
            [this](StowboxCore::SearchStatus status, const QString&) {
                // Root changes are ignored during a search, so the view's current root is read
                // again once the status is 0.
                if (status == StowboxCore::SearchStatus(0) && _treeView)
                    onRootIndexChanged(_treeView->rootIndex());
            },
            Qt::DirectConnection);
    }
}

SearchFilesModel::~SearchFilesModel() {
    // Otherwise clear() would emit modelReset and set headers on a model that is being torn down.
    disconnect(this, &QAbstractItemModel::modelReset, this, &SearchFilesModel::onModelReset);
    clear();
}

void SearchFilesModel::retranslateHeaders() {
    setHorizontalHeaderLabels({tr("Name"), tr("Size"), tr("Modified")});
}

void SearchFilesModel::onModelReset() {
    retranslateHeaders();
}

void SearchFilesModel::setTreeView(TreeView* view) {
    if (_treeView) disconnect(_treeView, nullptr, this, nullptr);
    _treeView = view;
    if (view != nullptr)
        connect(view, &TreeView::rootIndexChanged, this, &SearchFilesModel::onRootIndexChanged);
}

void SearchFilesModel::onRootIndexChanged(QModelIndex index) {
    // While the view shows this model, its root index belongs to the hit rows and says nothing
    // about a directory in FilesModel.
    if (_treeView && _treeView->model() == this) return;
    if (stowCore == nullptr || stowCore->searchStatus() != StowboxCore::SearchStatus(0)) return;
    QStandardItem* item = nullptr;
    if (index.isValid()) {
        const QSharedPointer<FilesModel> files = stowCore->filesModel();
        if (files) item = files->itemFromIndex(index);
    }
    // An invalid index, the top of the tree, gives 0.
    _searchRoot = item != nullptr ? item->data(ItemFile::NodeRole).toULongLong() : 0;
}

void SearchFilesModel::search(const QString& query) {
    clear();
    _hitCount = 0;
    _query = query;
    _rootName.clear();
    Veltra* store = currentStore();
    if (_searchRoot != 0 && store != nullptr) {
        const Veltra::NodeRef root = store->node(_searchRoot);
        if (root.second != nullptr) _rootName = QString::fromStdString(root.second->name);
    }
    // The rows are already cleared here: "hi" with 2 characters stops with an empty model, "rea"
    // with 3 goes on.
    if (query.size() < minQueryLength) {
        _queryTooShort = true;
        return;
    }
    _queryTooShort = false;
    const std::vector<const Veltra::Node*> nodes = searchNodes(_searchRoot);
    qDebug() << "veltraSearchAlgoritm result" << nodes.size();
    addRows(nodes);
    sort(0, Qt::AscendingOrder);
}

std::vector<const Veltra::Node*> SearchFilesModel::searchNodes(quint64 root) const {
    std::vector<const Veltra::Node*> nodes;
    Veltra* store = currentStore();
    if (store == nullptr) return nodes;
    // A quarter of the count below the root is only a starting capacity; the vector grows when
    // more nodes match.
    nodes.reserve(store->count(root) / 4);
    for (const Veltra::NodeRef& hit : store->search(_query.toStdString(), root, false, false))
        if (hit.second != nullptr) nodes.push_back(hit.second);
    return nodes;
}

void SearchFilesModel::addRows(const std::vector<const Veltra::Node*>& nodes) {
    // Counted before the cut: 350 hits give a count of 350 but 200 rows. Those are the first 200
    // in the store's order, since sorting comes later.
    _hitCount = qint64(nodes.size());
    Veltra* store = currentStore();
    const size_t shown = std::min(nodes.size(), size_t(maxRows));
    for (size_t i = 0; i < shown; ++i) {
        const Veltra::Node& node = *nodes[i];
        const QString text = noderow::fileName(node);
        switch (node.kind) {
        case Veltra::NODE_DIRECTORY:
            appendRow(noderow::cells(ItemFile::Directory, text, node, store ? store->size(node.id) : 0,
                                     noderow::folderIcon(), false));
            break;
        case Veltra::NODE_FILE:
            appendRow(noderow::cells(ItemFile::File, text, node, node.size, noderow::fileIcon(text), false));
            break;
        case Veltra::NODE_LINK:
            appendRow(noderow::cells(ItemFile::Link, text, node, 0,
                                     store ? noderow::linkIcon(*store, node) : QIcon(), false));
            break;
        default:
            break;
        }
    }
}

void SearchFilesModel::removeNodes(const QList<quint64>& ids) {
    const QSet<quint64> gone(ids.cbegin(), ids.cend());
    // Removing a row moves the next one up to the same number, so row advances only past a kept
    // row; otherwise the second of two adjacent hits would be skipped. _hitCount stays as the
    // search left it.
    for (int row = 0; row < rowCount();) {
        QStandardItem* cell = item(row, 0);
        if (cell != nullptr && gone.contains(cell->data(ItemFile::NodeRole).toULongLong()))
            removeRows(row, 1);
        else
            ++row;
    }
}
