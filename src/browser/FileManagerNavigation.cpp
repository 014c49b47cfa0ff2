// Moving through the container: entering directories, Back and the path buttons,
// double clicks in the tree and in the search hits, and opening a file's preview.
// Links are followed through the store; a target outside the container changes nothing.
#include "browser/FileManager.h"

#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"

// Returns true only if the root changed; an invalid index asks for the top level. Callers rely on
// false having changed nothing: the double click then tries a preview instead.
bool FileManager::enterDirectory(const QModelIndex& index)
{
    FilesModel* model = stowCore->filesModel().data();
    const QModelIndex cell = index.siblingAtColumn(0);
    // A search hit's index belongs to another model, and itemFromIndex and the history work with
    // FilesModel's rows alone.
    if (cell.isValid() && cell.model() != model)
        return false;
    // Asking for the directory already shown must not push it, or Back would seem to do nothing.
    // At the top level a null path item gives an invalid index, _rootItem.top is true, and the
    // call ends here.
    const bool sameRoot = cell.isValid() ? (!_rootItem.top && _rootItem.index == cell) : _rootItem.top;
    if (sameRoot || (!_rootHistory.isEmpty() && _treeView->rootIndex() == index))
        return false;

    if (cell.isValid()) {
        QStandardItem* item = model->itemFromIndex(cell);
        if (!item || item->data(ItemFile::TypeRole).toInt() != ItemFile::Directory)
            return false;
        // The old root is pushed before _rootItem is overwritten. Going from the top level to docs
        // and then to docs/sub leaves two entries, the top level and docs.
        _rootHistory.append(_rootItem);
        _controlPanel->setBackButtonVisible(true);
        // A persistent index follows its row when other rows are added, removed or sorted, and
        // turns invalid when the row goes.
        _rootItem = Root{false, QPersistentModelIndex(cell)};
        _treeView->setRootIndex(cell);
        model->reloadModelPart(cell);
        return true;
    }
    _rootHistory.append(_rootItem);
    _controlPanel->setBackButtonVisible(true);
    _rootItem = Root();
    _treeView->setRootIndex(QModelIndex());
    return true;
}

// Shows a root in the tree and the path row without touching _rootItem or the history; null means
// the top level.
void FileManager::showBrowseRoot(QStandardItem* item)
{
    _treeView->setRootItem(item);
    _controlPanel->setPath(item);
}

void FileManager::onControlPanelActionTriggered(ControlPanel::ActionType actionType,
                                                QStandardItem* item)
{
    FilesModel* model = stowCore->filesModel().data();
    switch (actionType) {
    case ControlPanel::ActionType::Back: {
        // Over the results Back only ends the search; the history stays for the next click.
        if (showsSearch()) {
            stowCore->clearSearch();
            return;
        }
        // Stale entries go first, so that takeLast cannot return a directory that is gone.
        _rootHistory.removeIf([](const Root& root) { return root.stale(); });
        if (_rootHistory.isEmpty())
            return;
        // The directory being left is not pushed, so there is no way forward again.
        _rootItem = _rootHistory.takeLast();
        _controlPanel->setBackButtonVisible(!_rootHistory.isEmpty());
        showBrowseRoot(_rootItem.top ? nullptr : model->itemFromIndex(_rootItem.index));
        return;
    }
    case ControlPanel::ActionType::Path:
        if (showsSearch())
            return;
        // A null item is the home button. The jump is pushed like any other, so Back undoes it.
        enterDirectory(item ? model->indexFromItem(item) : QModelIndex());
        return;
    case ControlPanel::ActionType::ViewSize: {
        const quint8 viewSize = _controlPanel->viewSize();
        if (viewSize >= 1 && viewSize <= 3)
            _delegate.setSizeMode(viewSize);
        // Setting the root again lays the rows out with the new icon size.
        _treeView->setRootIndex(_treeView->rootIndex());
        return;
    }
    case ControlPanel::ActionType::SearchEverywhere:
        // The root must be 0, the whole container, before the same text is searched again.
        stowCore->searchFilesModel()->setSearchRoot(0);
        stowCore->search(stowCore->searchString());
        return;
    }
}

void FileManager::onTreeViewDoubleClicked(QModelIndex index)
{
    FilesModel* filesModel = stowCore->filesModel().data();
    SearchFilesModel* searchModel = stowCore->searchFilesModel().data();
    const QModelIndex cell = index.siblingAtColumn(0);

    // The tree's model comes back first, because a view refuses a root index of a model it does
    // not show. The path is set from _rootItem, so it is right even when enterDirectory returns
    // false.
    const auto leaveSearchInto = [&](const QModelIndex& target) {
        _treeView->setModel(filesModel);
        enterDirectory(target);
        _controlPanel->setPath(_rootItem.top ? nullptr : filesModel->itemFromIndex(_rootItem.index));
        stowCore->clearSearch();
    };
    const auto endSearch = [&] {
        _controlPanel->setPath(_rootItem.top ? nullptr : filesModel->itemFromIndex(_rootItem.index));
        stowCore->clearSearch();
    };

    if (showsSearch()) {
        QStandardItem* item = searchModel->itemFromIndex(cell);
        if (!item)
            return;
        const int type = item->data(ItemFile::TypeRole).toInt();
        const quint64 node = item->data(ItemFile::NodeRole).toULongLong();
        if (type == ItemFile::Link) {
            const quint64 targetId = stowCore->veltra()->follow(node);
            // The target may have no row yet: this loads the directories on the way to it.
            const QModelIndex target = filesModel->reloadModelPartTo(targetId);
            QStandardItem* targetItem = filesModel->itemFromIndex(target);
            if (!target.isValid() || !targetItem)
                return;
            const int targetType = targetItem->data(ItemFile::TypeRole).toInt();
            if (targetType == ItemFile::Directory)
                leaveSearchInto(target);
            else if (targetType == ItemFile::File) {
                // The results stay on show: only the preview opens.
                if (auto* file = dynamic_cast<ItemFile*>(targetItem))
                    previewOpener(file, previewParent());
            } else
                endSearch();
            return;
        }
        if (type == ItemFile::Directory) {
            // The hit's index is of no use in the tree, so its node id leads to the row there.
            const QModelIndex target = filesModel->reloadModelPartTo(node);
            if (target.isValid())
                leaveSearchInto(target);
            return;
        }
        if (type == ItemFile::File) {
            openFile(cell);
            return;
        }
        endSearch();
        return;
    }

    QStandardItem* item = filesModel->itemFromIndex(cell);
    if (!item || item->data(ItemFile::TypeRole).toInt() != ItemFile::Link) {
        // For a file enterDirectory returns false, and the preview gets its turn.
        if (!enterDirectory(cell))
            openFile(cell);
        return;
    }
    const quint64 targetId = stowCore->veltra()->follow(item->data(ItemFile::NodeRole).toULongLong());
    const QModelIndex target = filesModel->reloadModelPartTo(targetId);
    if (!target.isValid())
        return;
    const int targetType = target.data(ItemFile::TypeRole).toInt();
    if (targetType == ItemFile::Directory)
        enterDirectory(target);
    else if (targetType == ItemFile::File)
        openFile(target);
}

void FileManager::openFile(const QModelIndex& index)
{
    // Links to files are followed by the caller: the model's index of the target may
    // belong to FilesModel while the search hits are shown.
    auto* model = qobject_cast<const QStandardItemModel*>(index.model());
    // An invalid index has no model and ends here too.
    if (!model)
        return;
    auto* item = dynamic_cast<ItemFile*>(model->itemFromIndex(index));
    if (!item)
        return;
    previewOpener(item, previewParent());
}
