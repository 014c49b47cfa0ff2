// The commands that build and change the file list: New, Add files, Add folder, the
// hand-over of paths to the core, Save and Delete, and their finished handlers.
// Rule: every finished handler puts the progress window away before anything else;
// names and paths shown in rich text are escaped.
#include "window/MainWindow.h"

#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/SearchFilesModel.h"
#include "core/UiHelpers.h"
#include "window/CommandBoxes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItem>

namespace {

// QMap runs in key order, so the failed names come out sorted: b and c failed, a done gives b, c.
// An empty result means that nothing failed, or that the map was empty, and the handlers then show
// no box.
QStringList failedKeys(const QMap<QString, bool>& result)
{
    QStringList failed;
    for (auto it = result.cbegin(); it != result.cend(); ++it)
        if (!it.value())
            failed.append(it.key());
    return failed;
}

// The text is looked up at run time, and lupdate cannot collect a string from a call to this
// helper. A new caption therefore needs an entry in the "QPushButton" context from elsewhere, or a
// QT_TRANSLATE_NOOP at the call as for "More details...".
QString caption(const char* text)
{
    return QCoreApplication::translate("QPushButton", text);
}

} // namespace

// The state of the core picks the question: a list not yet saved would be lost, an opened
// container merely closed. The core is reset only after a yes.
void MainWindow::onNewActionTriggered()
{
    QString question;
    switch (stowCore->state()) {
    case StowboxCore::NewList:
        question = tr("Are you sure you want to reset all changes and create a new stowbox?");
        break;
    case StowboxCore::Modified:
    case StowboxCore::Unchanged:
        question = tr("Are you sure you want to close the stowbox and create a new stowbox?");
        break;
    // The remaining states, Nothing among them, have no question to ask and need no reset.
    default:
        return;
    }
    if (boxes::confirm(this, tr("Crete new stowbox?"), question))
        stowCore->reset();
}

// Makes the same choice as a drop on the window. One container or part among the chosen files is
// enough to open it, and the others are then not added: a.txt chosen with b.sbx opens b.sbx and
// leaves a.txt out.
void MainWindow::onAddFilesActionTriggered()
{
    const QList<QUrl> urls = QFileDialog::getOpenFileUrls(this, tr("Open files"), QUrl::fromLocalFile(QDir::homePath()));
    if (urls.isEmpty())
        return;
    const QString container = containerPath(urls);
    if (!container.isEmpty()) {
        open(container);
        return;
    }
    addPaths(localPaths(urls));
}

// Unlike the file command it does not look for a container, so a folder whose name ends in .sbx is
// added as a folder.
void MainWindow::onAddFolderActionTriggered()
{
    const QUrl url = QFileDialog::getExistingDirectoryUrl(this, tr("Open directory"),
                                                          QUrl::fromLocalFile(QDir::homePath()),
                                                          QFileDialog::ShowDirsOnly);
    if (url.isEmpty())
        return;
    addPaths({url.toLocalFile()});
}

// The common end of Add files, Add folder and a drop. For a split container the adding writes to
// disk at once, without waiting for Save, so the user is asked before the core gets the paths.
void MainWindow::addPaths(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const bool split = stowCore->isSplitStowbox();
    qDebug() << "stowCore->isSplitStowbox()" << (split ? "true" : "false");
    if (split) {
        const QString text = tr("The stowbox into which you want to add files is divided into parts. Files will be "
                                "added directly to the container and written to disk.")
            + QStringLiteral("<br>") + tr("The operation will take some time. Continue?");
        if (!boxes::confirm(this, tr("Adding files"), text, Qt::RichText))
            return;
    }
    // Read before addFiles(), since that call may take the core out of this state.
    const bool first = stowCore->state() == StowboxCore::Nothing;
    if (!stowCore->addFiles(paths, _fileManager->rootIndex()))
        return;
    // The first value decides whether the window offers Cancel. Cancel here is a hardReset() of
    // the core and not an interrupt(), so it is offered only when there was no list or container
    // before the paths were added.
    showProgress({first, tr("Scanning files in a directory..."), tr("File preparation"), quint16(paths.size()), 1,
                  [] { stowCore->hardReset(); }});
}

// Full success is silent; only the paths that failed are listed, with the reason the core gives
// for the task.
void MainWindow::onAddFilesFinished(QMap<QString, bool> result)
{
    dropProgress();
    qDebug() << "MainWindow::onAddFilesFinished" << result;
    const QStringList failed = failedKeys(result);
    if (failed.isEmpty())
        return;
    QMessageBox box(this);
    boxes::setUpFailureBox(box, QMessageBox::Warning, tr("Failed to add..."),
                           boxes::pathList(tr("Failed to add the following paths"), failed), Qt::RichText);
    boxes::setReason(box, stowCore->taskFailureReason());
    boxes::execFailureBox(box);
}

// Counterpart of onAddFilesFinished() for appended items. It sets up its own box with a single Ok
// button, but takes the list and the reason from the same helpers.
void MainWindow::onAppendFilesFinished(QMap<QString, bool> result)
{
    dropProgress();
    const QStringList failed = failedKeys(result);
    if (failed.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, tr("Failed to add..."), QString(), QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    box.setText(boxes::pathList(tr("Failed to add the following items"), failed));
    boxes::setReason(box, stowCore->taskFailureReason());
    box.button(QMessageBox::Ok)->setText(caption("Ok"));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

// Sums up the pending changes in one question and writes them only after a yes. With no changes it
// returns without a word.
void MainWindow::onSaveActionTriggered()
{
    const QList<UpdateNode> changes = stowCore->updateNodes();
    if (changes.isEmpty())
        return;
    bool added = false;
    bool removed = false;
    bool other = false;
    for (const UpdateNode& change : changes) {
        // Taken as a number for the range test below. That test relies on the order of the
        // enumerators: everything from Moved to FoldCreated counts as another change, so a kind
        // inserted between them joins that group.
        const int kind = int(change.type);
        added |= kind == UpdateNode::Added;
        removed |= kind == UpdateNode::Removed;
        other |= kind >= UpdateNode::Moved && kind <= UpdateNode::FoldCreated;
    }
    // The question is rich text, so a name such as a&b has to be escaped. Name and extension later
    // go into one arg() call, which fills both places in a single pass; a "%2" within the name is
    // thus left alone.
    const QString name = stowCore->name().toHtmlEscaped();
    const QString extension = QStringLiteral("sbx");
    QString question;
    // Only a pure case gets its own wording. Added files alone are appended and removed files
    // alone are removed; both together, any other change, or a kind none of the flags knows takes
    // the general text.
    if (!other && added && !removed)
        question = tr("New files will be append to %1.%2.<br>Continue?").arg(name, extension);
    else if (!other && removed && !added)
        question = tr("Some files will be removed from %1.%2.<br>Continue?").arg(name, extension);
    else
        question = tr("The changes made will be written to %1.%2.<br>Continue?").arg(name, extension);

    QMessageBox box(this);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(tr("Save stowbox..."));
    box.setTextFormat(Qt::RichText);
    box.setText(question);
    QPushButton* yes = box.addButton(caption("Yes"), QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(caption("No"), QMessageBox::RejectRole);
    QPushButton* details =
        box.addButton(QStringLiteral("  %1  ").arg(caption(QT_TRANSLATE_NOOP("QPushButton", "More details..."))),
                      QMessageBox::ActionRole);
    // Enter pressed by habit must not write the container.
    box.setDefaultButton(no);
    // Looking at the changes is no answer: the question stays open.
    details->disconnect(&box);
    // QMessageBox keeps its buttons in an inner QDialogButtonBox, and a click reaches the message
    // box through it. Both links are cut, or the click would close the question.
    if (auto* buttonBox = box.findChild<QDialogButtonBox*>())
        details->disconnect(buttonBox);
    // Connected after the cuts: the box is the context of this connection, so disconnect(&box)
    // would remove it as well.
    connect(details, &QAbstractButton::clicked, &box, [&box] {
        // The viewer may not be set; the button then does nothing.
        if (changesViewer)
            changesViewer(&box);
    });
    box.exec();
    // No, Escape and closing the box all count as a refusal.
    if (box.clickedButton() != yes)
        return;

    stowCore->saveStowbox();
    showProgress({true, tr("Save stowbox..."), QString(), 1, 0, [] { stowCore->interrupt(); }});
}

// Success shows no box: the file manager opened at the path is the answer. On failure the path
// goes into plain text and needs no escaping.
void MainWindow::onSaveStowboxFinished(bool result, QString path)
{
    dropProgress();
    if (result) {
        openInFileManager(path);
        return;
    }
    qDebug() << "Save stowbox error!";
    QMessageBox box(this);
    boxes::setUpFailureBox(box, QMessageBox::Critical, QString(), tr("Save stowbox error!"), Qt::PlainText,
                           tr("Can't save stowbox. Path: \n%1").arg(path));
    boxes::setReason(box, stowCore->taskFailureReason());
    boxes::execFailureBox(box);
}

// Returns the items behind the selected rows, taken from the search model while a search is open
// and from the file model otherwise. The items still belong to that model, so the caller must not
// delete them.
QList<QStandardItem*> MainWindow::selectedItems() const
{
    const bool search = stowCore->searchStatus() != StowboxCore::SearchStatus::Off;
    // The casts give both branches the common base type that the conditional operator needs.
    QStandardItemModel* model = search ? static_cast<QStandardItemModel*>(stowCore->searchFilesModel().data())
                                       : static_cast<QStandardItemModel*>(stowCore->filesModel().data());
    QList<QStandardItem*> items;
    for (const QModelIndex& index : _fileManager->selectedRows()) {
        // Counts a row once, by its first column, and skips an index of the other model, which
        // this model could not turn into an item.
        if (!index.isValid() || index.column() != 0 || index.model() != model)
            continue;
        if (QStandardItem* item = model->itemFromIndex(index))
            items.append(item);
    }
    return items;
}

// A split container is changed on disk at once, so that is confirmed first; the list of names is
// then confirmed for every container. Only after both does the core get the items.
void MainWindow::onDeleteActionTriggered()
{
    const QModelIndexList rows = _fileManager->selectedRows();
    if (rows.isEmpty())
        return;
    qDebug() << "MainWindow::onDeleteActionTriggered" << rows;
    if (stowCore->isSplitStowbox()) {
        const QString text = tr("The stowbox from which you want to delete files is divided into parts. Files will "
                                "be deleted directly from the container and written to disk.")
            + QStringLiteral("<br>") + tr("The operation will take some time. Continue?");
        if (!boxes::confirm(this, tr("Deleting files"), text, Qt::RichText))
            return;
    }
    const QList<QStandardItem*> items = selectedItems();
    QStringList names;
    for (const QStandardItem* item : items)
        names.append(item->text());
    // Keeps the box to a readable height: 20 selected items show 15 names and "...", yet all 20
    // are removed.
    QStringList shown = names.mid(0, 15);
    if (names.size() > 15)
        shown.append(QStringLiteral("..."));
    // The user confirms a removal by these names: a control in one must not
    // make it read as another.
    for (QString& name : shown)
        name = visibleName(name).toHtmlEscaped();

    QMessageBox box(QMessageBox::Warning, tr("Delete..."), QString(), QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::RichText);
    box.setText(tr("The following items will be removed:") + QStringLiteral("<br>")
                + QStringLiteral("<div style=\"margin-left:10px;\">") + QStringLiteral("<cite>")
                + shown.join(QStringLiteral("<br>")) + QStringLiteral("</cite>") + QStringLiteral("</div>"));
    box.button(QMessageBox::Yes)->setText(caption("Yes"));
    box.button(QMessageBox::Cancel)->setText(caption("Cancel"));
    // Enter alone must not remove anything.
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Yes)
        return;
    if (!stowCore->removeFiles(items))
        return;
    // value(0) gives an empty label instead of failing when there are no names.
    showProgress({true, tr("Delete files..."), names.value(0), quint16(items.size()), 1,
                  [] { stowCore->interrupt(); }});
}

// Items that were not removed are listed after a cancel too, but then without a reason.
void MainWindow::onRemoveFilesFinished(QMap<QString, bool> result)
{
    dropProgress();
    const QStringList failed = failedKeys(result);
    if (failed.isEmpty())
        return;
    QMessageBox box(this);
    boxes::setUpFailureBox(box, QMessageBox::Warning, tr("Failed to delete..."),
                           boxes::pathList(tr("Failed to remove the following items"), failed), Qt::RichText);
    // After a cancel the items left are the user's choice, not a failure's.
    if (!stowCore->wasInterrupted())
        boxes::setReason(box, stowCore->taskFailureReason());
    boxes::execFailureBox(box);
}
