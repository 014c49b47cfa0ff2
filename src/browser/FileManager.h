// The container browser: the empty-state hint, the tool bar, the tree and the
// location label; what is visible per state, the root with its Back history, double
// clicks, the switch between the tree and the search hits, and the column widths.
// Rule: root, history and expanded directories are persistent indexes of FilesModel,
// so no removal, move or reset leaves the browser holding a deleted item.
#pragma once

#include "browser/ControlPanel.h"
#include "browser/FileDelegate.h"
#include "core/StowboxCore.h"

#include <QMap>
#include <QPersistentModelIndex>
#include <QWidget>

#include <functional>
#include <memory>

class FileIconProvider;
class ItemFile;
class MainInfoWidget;
class QLabel;
class QVBoxLayout;
class TreeView;
class WinDrag;

class FileManager : public QWidget
{
    Q_OBJECT
public:
    explicit FileManager(QWidget* parent = nullptr);
    ~FileManager() override;

    QModelIndex rootIndex() const;
    QModelIndex selectedSearchRoot() const;
    QModelIndexList selectedRows() const;

    TreeView* treeView() const { return _treeView.get(); }
    ControlPanel* controlPanel() const { return _controlPanel.get(); }
    MainInfoWidget* mainInfoWidget() const { return _mainInfoWidget.get(); }
    QLabel* locationLabel() const { return _locationLabel.get(); }
    qsizetype historySize() const { return _rootHistory.size(); }

    // The file preview's entry; tests put a recorder here.
    using PreviewOpener = std::function<void(ItemFile* item, QWidget* parent)>;
    static PreviewOpener previewOpener;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onStateChange(StowboxCore::State state);
    void onTreeViewClicked(QModelIndex index);
    void onTreeViewDoubleClicked(QModelIndex index);
    void onControlPanelActionTriggered(ControlPanel::ActionType actionType, QStandardItem* item);
    void onCustomContextMenuRequested(QPoint pos);
    void onSearchProcessChanged(StowboxCore::SearchStatus status, QString string);
    void onRemoveFilesFinished(QMap<QString, bool> result);
    void onTreeViewCollapsed(QModelIndex index);
    void onTreeViewExpanded(QModelIndex index);
    void onFilePropertiesActionTriggered();
    void onFollowTheLinkActionTriggered();
    void onCreateLinkActionTriggered();
    void onMoveActionTriggered();
    void onTreeVeiwResize();
    void onCreateFoldAction();
    void onTreeViewSort();

private:
    // A shown directory: the top level, or a directory row of FilesModel. A row
    // that went away leaves a stale entry (not top, index no longer valid).
    struct Root
    {
        bool top = true;
        QPersistentModelIndex index;
        bool stale() const { return !top && !index.isValid(); }
    };

    bool enterDirectory(const QModelIndex& index);
    void openFile(const QModelIndex& index);
    void onModelChanged(QAbstractItemModel* model);
    void dropDeletedItems();
    void applyState(StowboxCore::State state);
    bool showsSearch() const;
    QStandardItem* rootStandardItem() const;
    void showBrowseRoot(QStandardItem* item);
    QWidget* previewParent() const;
    // The item commands' boxes and dialogs belong to the window holding the browser.
    QWidget* ownerWidget() const;
    // Back from the search hits to the tree, at the directory shown before.
    void leaveSearchView();
    // The texts made here in the interface language now in force.
    void retranslate();

    std::unique_ptr<FileIconProvider> _iconProvider;
    std::unique_ptr<MainInfoWidget> _mainInfoWidget;
    std::unique_ptr<ControlPanel> _controlPanel;
    std::unique_ptr<TreeView> _treeView;
    std::unique_ptr<QLabel> _locationLabel;
    QPersistentModelIndex _locationIndex;  // the hit the location label names
    std::unique_ptr<WinDrag> _dragManager;
    QList<Root> _rootHistory;
    QVBoxLayout* _layout = nullptr;
    FileDelegate _delegate;
    Root _rootItem;
    QList<QPersistentModelIndex> _expandedItems;
};
