// The browser's construction, what each core state shows, the column widths and
// the accessors the main window reads. Navigation, search switching and the item
// commands live in files of their own.
#include "browser/FileManager.h"

#include "browser/FileIconProvider.h"
#include "browser/FilesModel.h"
#include "browser/MainInfoWidget.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"
#include "browser/WinDrag.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "preview/OpenPreview.h"
#include "window/Actions.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

// The member is static, so a replacement stays in force for browsers created later too, until
// something assigns the opener again.
FileManager::PreviewOpener FileManager::previewOpener = openPreview;

// Builds the widgets first, connects the signals second and applies the core's state last, because
// applyState shows, hides and clears the panels and the tree. stowCore has to exist before a
// browser is made: its two models and its state are read here.
FileManager::FileManager(QWidget* parent)
    : QWidget(parent)
    , _delegate(0)
{
    _layout = new QVBoxLayout;
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);

    _iconProvider = std::make_unique<FileIconProvider>();
    // Under a plain QApplication the cast gives null and the icon provider keeps the work
    // directory set elsewhere; the command tests set one themselves.
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        _iconProvider->setWorkDir(app->tmpDir());
    _mainInfoWidget = std::make_unique<MainInfoWidget>(this);
    _controlPanel = std::make_unique<ControlPanel>(this);
    const quint8 viewSize = _controlPanel->viewSize();
    // Sizes 1 to 3 are the ones a file view knows, the same range selectedRows tests. Another
    // value leaves the delegate as it was constructed.
    if (viewSize >= 1 && viewSize <= 3)
        _delegate.setSizeMode(viewSize);

    FilesModel* filesModel = stowCore->filesModel().data();
    SearchFilesModel* searchModel = stowCore->searchFilesModel().data();
    _treeView = std::make_unique<TreeView>(this);
    // Set before modelChanged is connected below, so this first assignment does not reach
    // onModelChanged.
    _treeView->setModel(filesModel);
    // A view does not take ownership of its delegate. _delegate is a plain member and must live
    // longer than the tree, which the destructor takes care of.
    _treeView->setItemDelegate(&_delegate);
    searchModel->setTreeView(_treeView.get());
    _dragManager = std::make_unique<WinDrag>(this);
    // The handler is static but captures a raw pointer to this browser's drag manager, so the
    // destructor has to clear it before the manager goes.
    TreeView::dragHandler = [manager = _dragManager.get()](const QModelIndexList& indexes) {
        manager->acceptDropFiles(indexes);
    };

    _locationLabel = std::make_unique<QLabel>();
    QFont labelFont = _locationLabel->font();
    labelFont.setWeight(QFont::Normal);
    labelFont.setPointSize(12);
    _locationLabel->setFont(labelFont);
    QPalette labelPalette = _locationLabel->palette();
    labelPalette.setColor(QPalette::All, QPalette::WindowText, AppSettings::secondaryTextColor());
    _locationLabel->setPalette(labelPalette);
    // The location is a container path: plain text, whatever characters the names hold.
    _locationLabel->setTextFormat(Qt::PlainText);
    _locationLabel->hide();

    _layout->addWidget(_mainInfoWidget.get());
    _layout->addWidget(_controlPanel.get());
    _layout->addSpacing(0);
    _layout->addWidget(_treeView.get());
    _layout->addWidget(_locationLabel.get());
    // The layout becomes owned by this widget, and the location label, created without a parent,
    // becomes its child here.
    setLayout(_layout);

    TreeView* tree = _treeView.get();
    connect(_controlPanel.get(), &ControlPanel::actionTrigger, this,
            &FileManager::onControlPanelActionTriggered);
    // Slots run in the order they were connected: an expanded directory is reloaded first, and
    // onTreeViewExpanded records it afterwards.
    connect(tree, &QTreeView::expanded, filesModel, &FilesModel::reloadModelPart);
    connect(tree, &QTreeView::clicked, this, &FileManager::onTreeViewClicked);
    connect(tree, &QTreeView::doubleClicked, this, &FileManager::onTreeViewDoubleClicked);
    connect(tree, &TreeView::modelChanged, this, &FileManager::onModelChanged);
    connect(tree, &QTreeView::collapsed, this, &FileManager::onTreeViewCollapsed);
    connect(tree, &QTreeView::expanded, this, &FileManager::onTreeViewExpanded);
    connect(tree, &TreeView::rootIndexChanged, this, &FileManager::onTreeVeiwResize);
    connect(tree, &TreeView::showWidget, this, &FileManager::onTreeVeiwResize);
    connect(tree, &TreeView::rootIndexChanged, this, &FileManager::onTreeViewSort);
    connect(tree, &QWidget::customContextMenuRequested, this,
            &FileManager::onCustomContextMenuRequested);
    // A reload can bring in new rows and make the scroll bar come or go, so the sort order and the
    // column widths are both applied again.
    connect(filesModel, &FilesModel::modelPartReloaded, this, &FileManager::onTreeViewSort);
    connect(filesModel, &FilesModel::modelPartReloaded, this, &FileManager::onTreeVeiwResize);
    connect(stowCore, &StowboxCore::stateChange, this, &FileManager::onStateChange);
    connect(stowCore, &StowboxCore::searchProcessChanged, this, &FileManager::onSearchProcessChanged);
    connect(stowCore, &StowboxCore::removeFilesFinished, this, &FileManager::onRemoveFilesFinished);
    // Without an Actions object the browser can still be built; it then does not answer the shared
    // properties and move actions.
    if (appActions) {
        connect(appActions->propertiesAction(), &QAction::triggered, this,
                &FileManager::onFilePropertiesActionTriggered);
        connect(appActions->moveAction(), &QAction::triggered, this,
                &FileManager::onMoveActionTriggered);
    }
    // Rows of FilesModel go away through removals, moves and resets: the browser
    // forgets them at once instead of finding a deleted item later.
    connect(filesModel, &QAbstractItemModel::rowsRemoved, this, &FileManager::dropDeletedItems);
    connect(filesModel, &QAbstractItemModel::modelReset, this, &FileManager::dropDeletedItems);
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::languageChanged, this, &FileManager::retranslate);

    // stateChange tells only of later changes. The core may hold a container already, so its
    // present state is applied by hand.
    onStateChange(stowCore->state());
}

FileManager::~FileManager()
{
    // Reverse order of creation: the tree goes before the panels, the icon provider last.
    TreeView::dragHandler = nullptr;
    // Explicit resets run before the member destructors do. Left to those, _delegate and the index
    // lists, declared after the tree, would be destroyed while the tree still existed.
    _dragManager.reset();
    _locationLabel.reset();
    _treeView.reset();
    _controlPanel.reset();
    _mainInfoWidget.reset();
    _iconProvider.reset();
}

// The index belongs to whichever model the tree shows at the moment, and it is invalid at the top
// level.
QModelIndex FileManager::rootIndex() const
{
    return _treeView->rootIndex();
}

// Gives the first selected cell, provided the tree itself is shown and that cell is expanded. An
// empty selection, a collapsed directory or the search view give an invalid index.
QModelIndex FileManager::selectedSearchRoot() const
{
    if (showsSearch() || !_treeView->selectionModel())
        return {};
    const QModelIndexList selected = _treeView->selectionModel()->selectedIndexes();
    if (selected.isEmpty() || !_treeView->isExpanded(selected.first()))
        return {};
    return selected.first();
}

// The list holds cells, not rows: two whole rows selected over three columns give six indexes.
// onMoveActionTriggered keeps column 0 to get one index per item.
QModelIndexList FileManager::selectedRows() const
{
    const quint8 viewSize = _controlPanel->viewSize();
    if (viewSize < 1 || viewSize > 3 || !_treeView->selectionModel())
        return {};
    return _treeView->selectionModel()->selectedIndexes();
}

// The tree's current model is the answer; no separate flag has to be kept in step with setModel.
bool FileManager::showsSearch() const
{
    return _treeView->model() == stowCore->searchFilesModel().data();
}

QWidget* FileManager::previewParent() const
{
    return parentWidget();
}

void FileManager::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    onTreeVeiwResize();
}

void FileManager::onTreeVeiwResize()
{
    const QScrollBar* bar = _treeView->verticalScrollBar();
    const int scrollWidth = bar->isVisible() ? bar->width() : 0;
    // Columns 1 and 2 take 80 + 200 = 280 of the 282 subtracted. With a tree 900 wide and a
    // visible scroll bar of 16, the name column gets 900 - 16 - 282 = 602.
    _treeView->setColumnWidth(0, _treeView->width() - scrollWidth - 282);
    _treeView->setColumnWidth(1, 80);
    _treeView->setColumnWidth(2, 200);
}

void FileManager::onStateChange(StowboxCore::State state)
{
    applyState(state);
}

void FileManager::applyState(StowboxCore::State state)
{
    // The comparisons here rely on the numeric order of the states. A value above Unchanged leaves
    // the browser as it is.
    if (state > StowboxCore::Unchanged)
        return;
    // States up to Nothing have no tree to show, but the hint appears for Nothing alone. Path,
    // history and root are dropped together, because they name directories of a container that is
    // no longer shown.
    if (state <= StowboxCore::Nothing) {
        _mainInfoWidget->setVisible(state == StowboxCore::Nothing);
        _controlPanel->hide();
        _treeView->hide();
        _controlPanel->clearPath();
        _rootHistory.clear();
        _controlPanel->setBackButtonVisible(false);
        _rootItem = Root();
        return;
    }
    _mainInfoWidget->hide();
    _controlPanel->show();
    // isHidden tells whether the tree was hidden explicitly, so it also works before the window is
    // on screen. The Fixed mode keeps the user from dragging the widths that onTreeVeiwResize
    // sets.
    if (_treeView->isHidden()) {
        _treeView->show();
        _treeView->header()->setSectionResizeMode(QHeaderView::Fixed);
    }
    // A new list offers no dragging, and its state change brings the view to the top level
    // whatever directory was shown.
    if (state == StowboxCore::NewList) {
        _treeView->setDragDropMode(QAbstractItemView::NoDragDrop);
        _treeView->setDragEnabled(false);
        _treeView->setAcceptDrops(false);
        enterDirectory(QModelIndex());
        return;
    }
    _treeView->setDragDropMode(QAbstractItemView::DragOnly);
    _treeView->setDragEnabled(true);
    onTreeVeiwResize();
}

void FileManager::onTreeViewSort()
{
    // The model remembers the last sort, so a new root or a reloaded part is shown in the order
    // chosen before.
    auto [column, order] = stowCore->filesModel()->lastSort();
    _treeView->sortByColumn(column, order);
    // The search summary stays while hits are shown; a reload of the tree behind it
    // (a link followed to a file) must not turn it into an empty path row.
    if (showsSearch())
        return;
    _controlPanel->setPath(rootStandardItem());
}

// Null stands for the top level, and also for a tree whose model is not a QStandardItemModel.
QStandardItem* FileManager::rootStandardItem() const
{
    auto* model = qobject_cast<QStandardItemModel*>(_treeView->model());
    const QModelIndex root = _treeView->rootIndex();
    if (!model || !root.isValid())
        return nullptr;
    return model->itemFromIndex(root);
}

void FileManager::onRemoveFilesFinished(QMap<QString, bool> result)
{
    bool any = false;
    for (auto it = result.cbegin(); it != result.cend(); ++it)
        any = any || it.value();
    // One success is enough for a single reload of the shown directory: {a: true, b: false}
    // reloads, while an empty result or failures alone do not.
    if (any && !showsSearch())
        stowCore->filesModel()->reloadModelPart(_treeView->rootIndex());
}

void FileManager::onTreeViewExpanded(QModelIndex index)
{
    if (showsSearch())
        return;
    // Expansion is recorded per row at column 0, so the same directory always compares equal and
    // is listed once. A persistent index follows the row when others are inserted or removed
    // around it.
    const QPersistentModelIndex cell(index.siblingAtColumn(0));
    if (!_expandedItems.contains(cell))
        _expandedItems.append(cell);
}

void FileManager::onTreeViewCollapsed(QModelIndex index)
{
    if (showsSearch())
        return;
    _expandedItems.removeAll(QPersistentModelIndex(index.siblingAtColumn(0)));
}

void FileManager::onModelChanged(QAbstractItemModel* model)
{
    // Switching to the hits leaves the list of expanded directories alone. It is needed on the way
    // back, because QTreeView forgets its expanded rows when it gets another model.
    if (model != stowCore->filesModel().data())
        return;
    _locationLabel->hide();
    _expandedItems.removeIf([](const QPersistentModelIndex& index) { return !index.isValid(); });
    // A copy is walked, because expand() emits expanded, whose slots may reload rows and change
    // _expandedItems during the loop.
    const QList<QPersistentModelIndex> expanded = _expandedItems;
    for (const QPersistentModelIndex& index : expanded)
        _treeView->expand(index);
}

void FileManager::dropDeletedItems()
{
    _expandedItems.removeIf([](const QPersistentModelIndex& index) { return !index.isValid(); });
    // Entries for the top level stay, since stale() is true only for a directory whose index
    // became invalid.
    _rootHistory.removeIf([](const Root& root) { return root.stale(); });
    if (!_rootItem.stale())
        return;
    // Reset even while hits are shown: leaveSearchView reads _rootItem later and then returns to
    // the top level.
    _rootItem = Root();
    if (showsSearch())
        return;
    // The shown directory is gone: the tree has fallen back to the top level already;
    // the path row and the Back button follow it.
    _controlPanel->setBackButtonVisible(!_rootHistory.isEmpty());
    _treeView->setRootItem(nullptr);
}
