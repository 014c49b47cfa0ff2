// Chooser of a directory of the opened container, for moving items and for the
// place of a new link. It shows the shared tree model through a proxy that lets
// only directories be picked; expanding here loads into the shared model.
// Rule: the chosen item belongs to the core's FilesModel; null is the top level.
#pragma once

#include "browser/FileDelegate.h"

#include <QDialog>
#include <QLabel>
#include <QModelIndex>

class ProxyFilesModel;
class QStandardItem;
class TreeView;

class FileManagerDialog : public QDialog
{
    Q_OBJECT
public:
    FileManagerDialog(QStandardItem* current = nullptr, const QString& caption = QString(),
                      QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~FileManagerDialog() override;

    QStandardItem* selectedItem() const { return _chosen; }
    TreeView* treeView() const { return _treeView; }
    QLabel* captionLabel() { return &_captionLabel; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onTreeViewClicked(QModelIndex index);
    void onTreeViewExpanded(QModelIndex index);

private:
    void expandTo(QStandardItem* item);
    void updateCaption();
    QModelIndex proxyIndex(QStandardItem* item) const;

    QStandardItem* _initial;
    QStandardItem* _chosen;
    QString _caption;
    QLabel _captionLabel;
    TreeView* _treeView = nullptr;
    FileDelegate _delegate;
    ProxyFilesModel* _proxy = nullptr;
};
