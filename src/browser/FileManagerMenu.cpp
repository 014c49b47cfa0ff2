// The tree's context menu: which entries an item, a selection, the state, the
// view and a read-only or vault container give. The shared actions keep the
// enabled state the main window gives them.
// Rule: the menu and its own actions live only while it is open, and never
// longer than the browser: it runs without a loop of its own (popup), as the
// browser's child, so a window closed under it takes it along.
#include "browser/FileManager.h"

#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/TreeView.h"
#include "window/Actions.h"

#include <QCursor>
#include <QMenu>
#include <QStandardItemModel>

void FileManager::onCustomContextMenuRequested(QPoint pos)
{
    const int selected = int(selectedRows().size());
    const QModelIndex cell = _treeView->indexAt(pos).siblingAtColumn(0);
    auto* model = qobject_cast<QStandardItemModel*>(_treeView->model());
    const bool oneRow = model && cell.isValid() && selected == model->columnCount(cell.parent());
    QStandardItem* item = oneRow ? model->itemFromIndex(cell) : nullptr;
    const bool link = item && item->data(ItemFile::TypeRole).toInt() == ItemFile::Link;
    const quint64 node = item ? item->data(ItemFile::NodeRole).toULongLong() : 0;
    const StowboxCore::State state = stowCore->state();

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setMinimumWidth(250);
    if (oneRow && link) {
        QAction* follow = menu->addAction(tr("Follow the link"));
        follow->setProperty("node", QVariant::fromValue<qulonglong>(node));
        connect(follow, &QAction::triggered, this, &FileManager::onFollowTheLinkActionTriggered);
        menu->addSeparator();
    }
    if (appActions) {
        menu->addAction(appActions->addFilesAction());
        menu->addAction(appActions->addFolderAction());
        if (selected > 0) {
            menu->addSeparator();
            menu->addAction(appActions->extractItemsAction());
            menu->addAction(appActions->deleteAction());
            menu->addAction(appActions->moveAction());
        }
    }
    QAction* selectAll = menu->addAction(tr("Select all"));
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(selectAll, &QAction::triggered, _treeView.get(), &QAbstractItemView::selectAll);
    menu->addSeparator();
    const bool editable = !stowCore->isReadOnly();
    if (editable && (state == StowboxCore::Unchanged || state == StowboxCore::Modified) && oneRow && !link) {
        QAction* createLink = menu->addAction(tr("Create a symbolic link"));
        createLink->setProperty("item", QVariant::fromValue(QPersistentModelIndex(cell)));
        connect(createLink, &QAction::triggered, this, &FileManager::onCreateLinkActionTriggered);
    }
    if (editable && !showsSearch()) {
        QAction* createFold = menu->addAction(tr("Create directory"));
        connect(createFold, &QAction::triggered, this, &FileManager::onCreateFoldAction);
    }
    if (oneRow && item && appActions) {
        menu->addSeparator();
        appActions->propertiesAction()->setProperty("node", QVariant::fromValue<qulonglong>(node));
        menu->addAction(appActions->propertiesAction());
    }
    menu->popup(QCursor::pos());
}
