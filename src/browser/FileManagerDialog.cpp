// The directory chooser: its tree over the shared model, the "In root" button,
// and the caption naming the chosen directory.
// Rule: the initial path is expanded before the expansion signal is connected,
// so opening the chooser loads nothing; later expansions load as the browser does.
#include "browser/FileManagerDialog.h"

#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/ProxyFilesModel.h"
#include "browser/TreeView.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lets the user pick one directory and keeps the pick in _chosen, which the caller reads after the
// dialog closes. The constructor stacks a tree view on a proxy on the core's model, so an item
// passes through proxyIndex before the view can use it, and an index from the view through
// mapToSource before the model can. A click or the button changes _chosen and then refreshes the
// caption, while an expansion is handed to the model for loading.
FilesModel* sharedModel()
{
    return stowCore->filesModel().data();
}

} // namespace

FileManagerDialog::FileManagerDialog(QStandardItem* current, const QString& caption, QWidget* parent,
                                     Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , _initial(current)
    , _chosen(current)
    , _caption(caption)
    , _delegate(1)
{
    setFixedWidth(450);
    setFixedHeight(550);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    QFont font = _captionLabel.font();
    font.setPointSize(12);
    font.setWeight(QFont::Bold);
    _captionLabel.setFont(font);
    // Directory names are outside input.
    _captionLabel.setTextFormat(Qt::PlainText);
    // Once the layout is installed the dialog is parent of this member label. Members are
    // destroyed before QObject deletes its children, so the label has left the child list by then
    // and is not deleted twice.
    top->addWidget(&_captionLabel);
    top->addStretch();
    auto* inRoot = new QPushButton(tr("In root"));
    inRoot->setDefault(false);
    // Push buttons in a dialog are auto-default unless told otherwise; with this off, Enter stays
    // with Ok.
    inRoot->setAutoDefault(false);
    // This does not close the dialog; the top level still has to be accepted with Ok.
    connect(inRoot, &QPushButton::clicked, this, [this] {
        _chosen = nullptr;
        _treeView->collapseAll();
        updateCaption();
    });
    top->addWidget(inRoot);
    layout->addLayout(top);

    _treeView = new TreeView;
    _proxy = new ProxyFilesModel(1);
    _proxy->setSourceModel(sharedModel());
    _treeView->setModel(_proxy);
    _treeView->setIndentation(20);
    _treeView->setAnimated(true);
    _treeView->setSortingEnabled(false);
    // With header sorting off, the call itself asks the proxy to sort once.
    _treeView->sortByColumn(0, Qt::AscendingOrder);
    _treeView->setExpandsOnDoubleClick(true);
    _treeView->setUniformRowHeights(true);
    _treeView->setAlternatingRowColors(true);
    _treeView->setContextMenuPolicy(Qt::NoContextMenu);
    _treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    _treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view does not own its delegate, so the member must outlive the view; the destructor sees
    // to that.
    _treeView->setItemDelegate(&_delegate);
    _treeView->setFocus();

    expandTo(_initial);
    if (_initial)
        _treeView->setCurrentIndex(proxyIndex(_initial));
    updateCaption();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QCoreApplication::translate("QPushButton", "Ok"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(QCoreApplication::translate("QPushButton", "Cancel"));
    cancel->setDefault(false);
    cancel->setAutoDefault(false);
    // Neither button touches _chosen, so after Cancel it still holds the last pick and the caller
    // must check the dialog's result.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(_treeView, &QTreeView::expanded, this, &FileManagerDialog::onTreeViewExpanded);
    connect(_treeView, &QTreeView::clicked, this, &FileManagerDialog::onTreeViewClicked);

    layout->addWidget(_treeView);
    layout->addWidget(buttons);
}

FileManagerDialog::~FileManagerDialog()
{
    // The view goes before its model.
    delete _treeView;
    _treeView = nullptr;
    delete _proxy;
}

QModelIndex FileManagerDialog::proxyIndex(QStandardItem* item) const
{
    if (!item)
        return {};
    return _proxy->mapFromSource(sharedModel()->indexFromItem(item));
}

void FileManagerDialog::expandTo(QStandardItem* item)
{
    QList<QStandardItem*> path;
    // Climbs to the top level, where parent() is null, prepending on the way: for docs/sub/deep
    // the list becomes docs, sub, deep. A null item gives an empty list and nothing is expanded.
    for (QStandardItem* step = item; step; step = step->parent())
        path.prepend(step);
    qDebug() << "FileManagerDialog::expandTo" << path;
    for (QStandardItem* step : path)
        _treeView->expand(proxyIndex(step));
}

void FileManagerDialog::onTreeViewClicked(QModelIndex index)
{
    QStandardItem* item = sharedModel()->itemFromIndex(_proxy->mapToSource(index));
    // A null item passes this test and selects the top level; a file leaves both choice and
    // caption as they were.
    if (item && item->data(ItemFile::TypeRole).toInt() != ItemFile::Directory)
        return;
    _chosen = item;
    updateCaption();
}

void FileManagerDialog::onTreeViewExpanded(QModelIndex index)
{
    sharedModel()->reloadModelPart(_proxy->mapToSource(index));
}

void FileManagerDialog::updateCaption()
{
    const QString name = _chosen ? _chosen->text() : QStringLiteral("/");
    // Both values go in with one arg call, so a "%1" or "%2" inside a directory name is not
    // replaced.
    _captionLabel.setText(QStringLiteral("%1 \"%2\"").arg(_caption, visibleName(name)));
}

void FileManagerDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    _treeView->setFocus(Qt::OtherFocusReason);
}
