// The browser's item commands: new directory, new link, move, following a link
// and the item properties. Each changes the container through the core and then
// brings the tree up to date.
// Rule: names are outside input: every name a box shows has its bidirectional
// controls made visible, every name that goes into a rich-text box is escaped,
// and only items that really moved leave their directory. The proposed link
// name stays the stored one: it is edited, not only read.
#include "browser/FileManager.h"

#include "browser/FileIconProvider.h"
#include "browser/FileManagerDialog.h"
#include "browser/FilesModel.h"
#include "browser/InfoFileDialog.h"
#include "browser/ItemFile.h"
#include "browser/SearchFilesModel.h"
#include "browser/TreeView.h"
#include "core/UiBoxes.h"
#include "core/UiHelpers.h"
#include "window/Actions.h"

#include <QAction>
#include <QDebug>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The button texts are translated in the "QPushButton" context, so a plain tr() in FileManager
// would look them up in the wrong place.
QString buttonText(const char* text)
{
    return QCoreApplication::translate("QPushButton", text);
}

// A box with Ok and "Show more...", which opens the log viewer.
void execFailureBox(QMessageBox& box)
{
    // This replaces the buttons the caller passed and must come first: button() gives null for one
    // the box does not have. Help serves as "Show more...", so exec() reports it under that id.
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Help);
    box.button(QMessageBox::Help)->setText(QStringLiteral("   %1   ").arg(buttonText("Show more...")));
    box.button(QMessageBox::Ok)->setText(buttonText("Ok"));
    box.setDefaultButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Help && appActions)
        appActions->showLogAction()->trigger();
}

void execWarningBox(QWidget* parent, const QString& text, const QString& informative)
{
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(buttonText("Ok"));
    // The texts contain names the user typed, and QMessageBox detects markup by default. They go
    // in through setPlainTexts rather than the constructor for that reason.
    setPlainTexts(box, text, informative);
    box.exec();
}

// Reads the node id a menu action carries. A sender that is no QAction, a missing property or one
// that is no number gives 0, which the callers take as no node.
quint64 senderNode(QObject* sender)
{
    auto* action = qobject_cast<QAction*>(sender);
    if (!action)
        return 0;
    bool ok = false;
    const quint64 id = action->property("node").toULongLong(&ok);
    return ok ? id : 0;
}

} // namespace

// Null for a browser without a parent; its boxes then open as windows of their own.
QWidget* FileManager::ownerWidget() const
{
    return parentWidget();
}

void FileManager::leaveSearchView()
{
    FilesModel* model = stowCore->filesModel().data();
    // The model comes before the root, since the view takes as root only an index of the model it
    // shows. The change also runs onModelChanged, which hides the location label and expands the
    // remembered directories.
    _treeView->setModel(model);
    // The tree shows what _rootItem names, so the next enterDirectory starts from there.
    QStandardItem* root = _rootItem.top ? nullptr : model->itemFromIndex(_rootItem.index);
    // Reached for the top level and for a directory no longer found; both end as a fresh top-level
    // root.
    if (!root)
        _rootItem = Root();
    _treeView->setRootItem(root);
    // Comes last, when the tree no longer shows the hits.
    stowCore->clearSearch();
}

void FileManager::onCreateFoldAction()
{
    // Search hits have no shown directory in which a new one could be placed.
    if (showsSearch())
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Create new directory"), tr("Enter name:"),
                                               QLineEdit::Normal, tr("New directory"), &ok);
    if (!ok || name.isEmpty())
        return;
    QString error;
    // A refused name never reaches the core, so the container stays unchanged. A name already
    // taken passes this check and fails in createFold below, which leads to the other box.
    if (!checkName(name, &error)) {
        execWarningBox(ownerWidget(), error, tr("The directory \"%1\" cannot be created.").arg(boxName(name)));
        return;
    }
    FilesModel* model = stowCore->filesModel().data();
    const QModelIndex root = _treeView->rootIndex();
    // Null as parent means the top level, matching the invalid root index that is reloaded after
    // success.
    QStandardItem* parent = root.isValid() ? model->itemFromIndex(root) : nullptr;
    if (stowCore->createFold(name, parent)) {
        model->reloadModelPart(root);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString(), tr("Create directory error!"), QMessageBox::NoButton,
                    ownerWidget());
    execFailureBox(box);
}

void FileManager::onCreateLinkActionTriggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // The menu stores a persistent index in the action, so a row that has gone by now shows up as
    // invalid instead of naming another one.
    const QPersistentModelIndex index = action->property("item").value<QPersistentModelIndex>();
    if (!index.isValid())
        return;
    QWidget* owner = ownerWidget();
    auto* model = qobject_cast<QStandardItemModel*>(_treeView->model());
    QStandardItem* item = model ? model->itemFromIndex(index) : nullptr;
    if (!item)
        return;
    FilesModel* filesModel = stowCore->filesModel().data();
    // The directory the chooser starts in, null for the top level. A hit's parent in the search
    // model is not its place in the container, so the search view uses the directory shown before
    // it.
    QStandardItem* start = nullptr;
    if (showsSearch())
        start = _rootItem.top ? nullptr : filesModel->itemFromIndex(_rootItem.index);
    else
        start = item->parent();

    FileManagerDialog chooser(start, tr("Create in"), owner);
    chooser.setWindowTitle(tr("Symlink for %1").arg(visibleName(item->text())));
    chooser.setWindowIcon(item->data(Qt::DecorationRole).value<QIcon>());
    if (chooser.exec() != QDialog::Accepted)
        return;
    QStandardItem* targetParent = chooser.selectedItem();
    // The chooser may have loaded rows; the item is looked up again by its index.
    item = model->itemFromIndex(index);
    if (!item)
        return;

    QInputDialog prompt(owner);
    prompt.setInputMode(QInputDialog::TextInput);
    prompt.setWindowTitle(tr("Create new symlink"));
    prompt.setLabelText(tr("Enter symlink name:"));
    // For a.txt the prompt proposes "a.txt - link".
    prompt.setTextValue(QStringLiteral("%1 - link").arg(item->text()));
    prompt.setTextEchoMode(QLineEdit::Normal);
    prompt.setOkButtonText(buttonText("Create"));
    prompt.setCancelButtonText(buttonText("Cancel"));
    prompt.setFixedWidth(550);
    if (prompt.exec() != QDialog::Accepted)
        return;
    const QString name = prompt.textValue();
    QString error;
    if (!checkName(name, &error, true)) {
        execWarningBox(owner, error, tr("The symlink \"%1\" cannot be created.").arg(boxName(name)));
        return;
    }
    // The id stays usable across the reloads below, which an item pointer need not; 0 stands for
    // the top level.
    const quint64 targetParentId = targetParent ? targetParent->data(ItemFile::NodeRole).toULongLong() : 0;
    // The pending change shows the new link as a link: the target's icon under the arrow.
    const QIcon icon = fileIconProvider ? fileIconProvider->addLinkOverlay(item->icon()) : item->icon();
    const quint64 id = stowCore->createLink(name, item, targetParent, icon);
    qDebug() << "FileManager::onCreateLinkActionTriggered link" << id;
    if (id == 0) {
        QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::NoButton, owner);
        box.setModal(true);
        setPlainTexts(box, tr("Create symlink error!"), tr("Can't create symlink \"%1\"").arg(boxName(name)));
        execFailureBox(box);
        return;
    }
    // The link is shown in the tree, so a search ends here, but only after the link exists:
    // cancelling or failing leaves the hits in view.
    if (showsSearch())
        leaveSearchView();
    const QModelIndex created = filesModel->reloadModelPartTo(id);
    const QModelIndex parentIndex = targetParentId ? filesModel->reloadModelPartTo(targetParentId) : QModelIndex();
    enterDirectory(parentIndex);
    // created was found before enterDirectory ran and here only tells that the link has a row. The
    // index to select is looked up again.
    if (created.isValid())
        _treeView->setCurrentIndex(filesModel->reloadModelPartTo(id));
}

// Asks for a target, moves the items one by one in the core, reports refusals and failures, and
// only then updates the model: moved rows go, sizes are refreshed and the target is entered.
// Changing rows inside the loop would disturb the items still waiting.
void FileManager::onMoveActionTriggered()
{
    const QModelIndexList cells = selectedRows();
    if (cells.isEmpty())
        return;
    QWidget* owner = ownerWidget();
    FilesModel* filesModel = stowCore->filesModel().data();
    QStandardItem* start = _rootItem.top ? nullptr : filesModel->itemFromIndex(_rootItem.index);
    FileManagerDialog chooser(start, tr("Move to"), owner);
    chooser.setWindowTitle(tr("Move"));
    if (chooser.exec() != QDialog::Accepted)
        return;
    QStandardItem* target = chooser.selectedItem();
    const quint64 targetId = target ? target->data(ItemFile::NodeRole).toULongLong() : 0;

    // The cells were taken before the chooser ran: look each item up again.
    QList<QPersistentModelIndex> rows;
    // The selection has a cell for each column, so keeping column 0 stops an item from being moved
    // more than once.
    for (const QModelIndex& cell : cells)
        if (cell.column() == 0)
            rows.append(QPersistentModelIndex(cell));
    auto* model = qobject_cast<QStandardItemModel*>(_treeView->model());
    if (!model)
        return;

    QStringList refused;
    QStringList failed;
    QList<quint64> moved;
    // Every directory a moved item leaves or enters, up to the top, counts anew.
    QList<quint64> resized;
    // Adds ids without duplicates. Moving docs/sub into fresh collects fresh from the target's
    // chain and docs from the chain left behind; directories common to both chains are refreshed
    // once.
    const auto addChain = [&resized](const QList<quint64>& chain) {
        for (quint64 up : chain)
            if (!resized.contains(up))
                resized.append(up);
    };
    if (targetId != 0)
        addChain(QList<quint64>{targetId} + stowCore->parents(targetId));
    int processed = 0;
    for (const QPersistentModelIndex& row : rows) {
        QStandardItem* item = row.isValid() ? model->itemFromIndex(row) : nullptr;
        // The target itself may be among the selected rows. It is skipped without a message and
        // does not count as processed.
        if (!item || item == target)
            continue;
        ++processed;
        const quint64 node = item->data(ItemFile::NodeRole).toULongLong();
        // Moving docs into docs/sub would cut it off from the top, so it is refused before the
        // core is asked. The remaining items are still tried.
        if (stowCore->isAncestor(node, targetId)) {
            refused.append(item->text());
            continue;
        }
        const QList<quint64> left = stowCore->parents(node);  // before the move changes them
        if (stowCore->move(item, target)) {
            moved.append(node);
            addChain(left);
        } else {
            failed.append(item->text());
        }
    }

    if (!refused.isEmpty()) {
        QStringList shown;
        for (const QString& name : refused)
            shown.append(visibleName(name));
        QMessageBox box(QMessageBox::Warning, tr("Failed to move files..."), QString(), QMessageBox::Ok, this);
        box.button(QMessageBox::Ok)->setText(buttonText("Ok"));
        setPlainTexts(box, tr("A directory cannot be moved into itself or into its own subdirectory:"),
                      shown.join(QStringLiteral(", ")));
        box.exec();
    }
    const int failedCount = int(failed.size());
    if (!failed.isEmpty()) {
        QStringList shown;
        // At most 15 names are listed. Twenty failures give 15 names and "...", 16 lines in all;
        // exactly 15 give no dots.
        for (const QString& name : failed.mid(0, 15))
            shown.append(visibleName(name).toHtmlEscaped());
        if (failed.size() > 15)
            shown.append(QStringLiteral("..."));
        QMessageBox box(QMessageBox::Warning, tr("Failed to move files..."), QString(), QMessageBox::NoButton,
                        this);
        box.setTextFormat(Qt::RichText);
        box.setText(QStringLiteral("%1:<br>").arg(tr("Failed to move the following files"))
                    + QStringLiteral("<div style=\"margin-left:10px;\">") + QStringLiteral("<cite>")
                    + shown.join(QStringLiteral("<br>")) + QStringLiteral("</cite>") + QStringLiteral("</div>"));
        execFailureBox(box);
    }
    // Twenty failures out of twenty stop here, and the tree keeps its directory; one success among
    // them goes on. With nothing processed it is 0 == 0, as when the target was the only
    // selection.
    if (failedCount == processed)
        return;

    if (showsSearch())
        leaveSearchView();
    if (!moved.isEmpty()) {
        // The rows are found by node id, because items moved from the search view belonged to the
        // hits and not to filesModel.
        const QList<QStandardItem*> items = filesModel->itemsForNodes(moved);
        for (QStandardItem* item : items)
            filesModel->removeItem(item);
    }
    filesModel->refreshSizes(resized);
    if (targetId == 0) {
        filesModel->reloadModelPart(QModelIndex());
        enterDirectory(QModelIndex());
    } else {
        enterDirectory(filesModel->reloadModelPartTo(targetId));
    }
}

void FileManager::onFollowTheLinkActionTriggered()
{
    const quint64 id = senderNode(sender());
    if (id == 0)
        return;
    FilesModel* filesModel = stowCore->filesModel().data();
    const quint64 targetId = stowCore->veltra()->follow(id);
    QModelIndex target = filesModel->reloadModelPartTo(targetId);
    // A link whose target has no row ends the command before the search view is left, so the hits
    // stay.
    if (!target.isValid())
        return;
    if (showsSearch())
        leaveSearchView();
    // Entering the parent directory may reload rows, and the persistent index follows the target
    // through that. A directory as target is selected within its parent too, not entered.
    const QPersistentModelIndex kept(target);
    enterDirectory(kept.parent());
    if (kept.isValid())
        _treeView->setCurrentIndex(kept);
}

void FileManager::onFilePropertiesActionTriggered()
{
    const quint64 id = senderNode(sender());
    if (id == 0)
        return;
    const orvik::Veltra::NodeRef ref = stowCore->veltra()->node(id);
    // An id without a node in the store gives a null second part, and no dialog opens.
    if (!ref.second)
        return;
    InfoFileDialog dialog(ref.second, ownerWidget(), Qt::WindowFlags());
    dialog.exec();
}
