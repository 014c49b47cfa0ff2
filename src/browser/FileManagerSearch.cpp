// The switch between the tree and the search hits, and the location of a clicked
// hit. Leaving the search shows the directory shown before it, with the directories
// that were expanded then.
#include "browser/FileManager.h"

#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"
#include "core/UiHelpers.h"

#include <QLabel>

void FileManager::onSearchProcessChanged(StowboxCore::SearchStatus status, QString string)
{
    FilesModel* filesModel = stowCore->filesModel().data();
    SearchFilesModel* searchModel = stowCore->searchFilesModel().data();
    if (status == StowboxCore::SearchStatus::Searching || status == StowboxCore::SearchStatus::Shown) {
        if (!showsSearch()) {
            const QModelIndex root = _treeView->rootIndex();
            _rootItem = root.isValid() ? Root{false, QPersistentModelIndex(root)} : Root();
            _treeView->setModel(searchModel);
        }
        if (status == StowboxCore::SearchStatus::Shown)
            _controlPanel->showSearchStatus(searchModel->rootName(), string, searchModel->hitCount(),
                                            searchModel->rowCount(QModelIndex()),
                                            searchModel->isQueryTooShort());
        return;
    }
    if (!showsSearch())
        return;
    _treeView->setModel(filesModel);
    QStandardItem* root = _rootItem.top ? nullptr : filesModel->itemFromIndex(_rootItem.index);
    if (!root)
        _rootItem = Root();
    _treeView->setRootItem(root);
    filesModel->reloadModelPart(root ? filesModel->indexFromItem(root) : QModelIndex());
    _controlPanel->setPath(root);
}

void FileManager::retranslate()
{
    // The search summary and the location label are built from texts translated
    // when they were made; the tree's path row holds names only.
    if (!showsSearch())
        return;
    const SearchFilesModel* searchModel = stowCore->searchFilesModel().data();
    if (stowCore->searchStatus() == StowboxCore::SearchStatus::Shown)
        onSearchProcessChanged(StowboxCore::SearchStatus::Shown, searchModel->query());
    if (_locationLabel->isVisible())
        onTreeViewClicked(_locationIndex);
}

void FileManager::onTreeViewClicked(QModelIndex index)
{
    if (!showsSearch())
        return;
    _locationIndex = index;
    const QModelIndex cell = index.siblingAtColumn(0);
    if (!cell.isValid()) {
        _locationLabel->hide();
        return;
    }
    const quint64 node = cell.data(ItemFile::NodeRole).toULongLong();
    QString path = nodePath(stowCore->veltra(), node, true);
    if (path.isEmpty()) {
        _locationLabel->hide();
        return;
    }
    path.replace(QLatin1String("/"), QLatin1String(" / "));
    _locationLabel->setText(tr("Location: %1").arg(visibleName(path)));
    _locationLabel->show();
}
