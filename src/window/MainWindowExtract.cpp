// Extraction commands: the whole container (missing parts, the resume question, the
// options) and the selected items (by command and for drag-out, one road), the
// extraction options dialog and the missing-parts box.
// Rule: nothing is started while a part file the extraction needs is missing, and
// each extraction sets the delete-parts flag itself (never for a drop).
#include "window/MainWindow.h"

#include "browser/DragManager.h"
#include "browser/ItemFile.h"
#include "core/UiBoxes.h"
#include "core/UiHelpers.h"
#include "window/CommandBoxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Numbers keep the order of the list: 2 and 5 give "2, 5", one number stands without a separator,
// and an empty list gives an empty string.
QString joinedParts(const QList<int>& parts)
{
    QStringList numbers;
    for (const int part : parts)
        numbers.append(QString::number(part));
    return numbers.join(QStringLiteral(", "));
}

} // namespace

// Splits the numbers into foreign and absent ones and picks one of three texts, so that the user
// is told to look only for files that are not there. Parts 2, 3 and 5 with 3 foreign leave 2 and 5
// absent and take the last text. The box only informs: not starting the extraction is up to the
// callers, which return right after it or after queuing it.
void MainWindow::showMissingParts(const QList<int>& parts)
{
    // A part whose name holds another container's part is there for the user to
    // see: sending them to look for it would send them to the wrong file.
    const QList<int> foreign = stowCore->foreignParts(parts);
    QList<int> absent;
    for (const int part : parts)
        if (!foreign.contains(part))
            absent.append(part);
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    if (foreign.isEmpty()) {
        box.setText(tr("Archive parts are missing"));
        box.setInformativeText(tr("Extraction was not started: parts %1 are missing. Put them next to the container "
                                  "and repeat the extraction.")
                                   .arg(joinedParts(absent)));
    } else if (absent.isEmpty()) {
        box.setText(tr("Archive parts belong to another container"));
        box.setInformativeText(tr("Extraction was not started: the files of parts %1 next to the container belong to "
                                  "another container. Put this container's own parts in their place and repeat the "
                                  "extraction.")
                                   .arg(joinedParts(foreign)));
    } else {
        box.setText(tr("Archive parts are missing"));
        box.setInformativeText(tr("Extraction was not started: parts %1 are missing, and the files of parts %2 next "
                                  "to the container belong to another container. Put this container's own parts next "
                                  "to it and repeat the extraction.")
                                   .arg(joinedParts(absent), joinedParts(foreign)));
    }
    box.exec();
}

// The argument works both ways: it sets the first state of the check box and takes the answer. It
// is written only after Ok, so Cancel or closing the dialog returns false and leaves the caller's
// value as it was. Both callers pass false, so the box starts unticked each time.
bool MainWindow::askExtractionOptions(bool& deleteParts)
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Extraction options"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* check = new QCheckBox(tr("Delete parts after extraction"), &dialog);
    check->setObjectName(QStringLiteral("deleteParts"));
    check->setChecked(deleteParts);
    check->setToolTip(tr("A part is deleted when all its data has been extracted; the archive tree and sizes do not "
                         "change. Repeating the extraction of the same files will require the original parts: the "
                         "operation cannot be undone."));
    layout->addWidget(check);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The captions come from the "QPushButton" context, as in the other boxes of the window, and
    // not from Qt's own texts for standard buttons.
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("QPushButton", "Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("QPushButton", "Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    fitWidthToTitle(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    deleteParts = check->isChecked();
    return true;
}

// Asks in a fixed order: target directory, missing parts, resume, options; only then is the task
// started. Giving up at any question returns before the flags are set. "Start over" is the
// exception: it calls resetExtraction() at once, so a Cancel in the options dialog that follows
// does not take it back.
void MainWindow::onExtractActionTriggered()
{
    const QString directory = QFileDialog::getExistingDirectory(
        this, tr("Extract stowbox to..."), QDir::toNativeSeparators(stowCore->dir()),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (directory.isEmpty())
        return;
    // Checked ahead of the resume question and the options, so that nobody answers questions for
    // an extraction that cannot start. The 0 stands where item extraction passes an item's node,
    // and is the same value extractStowbox() gets below.
    const QList<int> missing = stowCore->missingParts(0);
    if (!missing.isEmpty()) {
        showMissingParts(missing);
        return;
    }

    bool resume = false;
    const StowboxCore::ExtractionState state = stowCore->extractionState(directory);
    if (state.found) {
        // The zero test prevents a division by zero. The division rounds down: 2 of 3 records show
        // 66%, 199 of 200 show 99%, so 100% appears only when every record is done.
        const quint64 percent = state.recordsTotal == 0 ? 0 : state.recordsDone * 100 / state.recordsTotal;
        QMessageBox box(this);
        box.setIcon(QMessageBox::Question);
        box.setTextFormat(Qt::PlainText);
        box.setText(tr("Continue the interrupted extraction?"));
        // The state holds done and left bytes but the text wants a total, hence the sum in the
        // last argument.
        box.setInformativeText(tr("Extraction was interrupted previously: %1% (%2 of %3 records, %4 of %5).")
                                   .arg(percent)
                                   .arg(state.recordsDone)
                                   .arg(state.recordsTotal)
                                   .arg(formatSize(state.bytesDone), formatSize(state.bytesDone + state.bytesLeft)));
        QPushButton* continueButton = box.addButton(tr("Continue"), QMessageBox::AcceptRole);
        QPushButton* startOverButton = box.addButton(tr("Start over"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel)->setText(QCoreApplication::translate("QPushButton", "Cancel"));
        box.exec();
        // The answer is read from the clicked button, because the return value of exec() is not
        // meant to be interpreted for buttons added with a role. Cancel and closing the box both
        // end in the last branch.
        if (box.clickedButton() == startOverButton) {
            stowCore->resetExtraction(directory);
            resume = false;
        } else if (box.clickedButton() == continueButton) {
            resume = true;
        } else {
            return;
        }
    }

    bool deleteParts = false;
    if (!askExtractionOptions(deleteParts))
        return;
    // Both flags are set for each run and before the task is queued. Without an interrupted
    // extraction in this directory resume is still false here, which replaces a true left by an
    // earlier run.
    stowCore->setContinue(resume);
    stowCore->setDeleteParts(deleteParts);
    stowCore->extractStowbox(directory, 0);
    showProgress({true, tr("Extract stowbox..."), QString(), 1, 0, [] { stowCore->hardReset(); }});
}

// Success may still carry a notice: a non-empty reason then shows as a box first, and the file
// manager opens once that box is closed. A failed run opens nothing and reports the path and the
// reason.
void MainWindow::onExtractStowboxFinished(bool result, QString path)
{
    dropProgress();
    if (result) {
        if (const QString notice = failureReason(stowCore->taskFailure()); !notice.isEmpty())
            showExtractedNotice(tr("Extract stowbox..."), notice);
        openInFileManager(path);
        return;
    }
    qDebug() << "Unpack stowbox error!";
    QMessageBox box(this);
    // Plain text lets the path appear literally, so it needs no escaping here.
    boxes::setUpFailureBox(box, QMessageBox::Critical, QString(), tr("Unpack stowbox error!"), Qt::PlainText,
                           tr("Can't unpack stowbox. Path: \n%1").arg(path));
    boxes::setReason(box, stowCore->taskFailureReason());
    boxes::execFailureBox(box);
}

// The menu command differs from a drop only in where the directory comes from and in the false it
// passes, which allows boxes and the options dialog. An empty directory means the file dialog was
// cancelled.
void MainWindow::onExtractItemsActionTriggered()
{
    const QString directory = QFileDialog::getExistingDirectory(
        this, tr("Extract file(s) to..."), QDir::toNativeSeparators(stowCore->dir()),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!directory.isEmpty())
        onExtractItems(directory, false);
}

// Works on the rows selected at the moment of the call, for the command and for drag-out alike.
// With drop set no dialog opens inside this call.
void MainWindow::onExtractItems(QString path, bool drop)
{
    const QList<QStandardItem*> items = selectedItems();
    QList<int> missing;
    for (QStandardItem* item : items) {
        // A row of another item type has no node to ask about. It is left out of this check but
        // stays in the list handed to extractFiles().
        const auto* file = dynamic_cast<ItemFile*>(item);
        if (!file)
            continue;
        // Items may share a part, so a number is added only once: items lacking 2, 3 and 3, 4 give
        // 2, 3, 4.
        for (const int part : stowCore->missingParts(file->node()))
            if (!missing.contains(part))
                missing.append(part);
    }
    if (!missing.isEmpty()) {
        if (!drop) {
            showMissingParts(missing);
            return;
        }
        // A drop is asked for inside the target's request for the files: a box
        // waiting there holds the target, which asks again, and the drag, which may
        // end and take its data along. It shows once the request has its answer.
        QTimer::singleShot(0, this, [this, missing] { showMissingParts(missing); });
        return;
    }

    // A drop never deletes parts: the shell asked for copies. The flag is set
    // for every extraction, so no earlier command's choice is left in force.
    bool deleteParts = false;
    // The order of the two tests matters: for a drop the dialog is not even opened and the flag
    // stays false.
    if (!drop && !askExtractionOptions(deleteParts))
        return;
    stowCore->setDeleteParts(deleteParts);
    // When the core does not take the task, no progress window is opened and the drop is not
    // marked as queued.
    if (!stowCore->extractFiles(path, items, drop))
        return;
    // May be null: value(0) gives null for an empty list, and the cast does so for another item
    // type. The window then starts with an empty label.
    const auto* first = dynamic_cast<ItemFile*>(items.value(0));
    showProgress({true, tr("Extract files..."), first ? first->path(true) : QString(), quint16(items.size()), 1,
                  [] { stowCore->interrupt(); }});
    // Reached only once the core has taken the task, so a drop turned away above is not reported
    // as queued.
    if (drop && dragManager)
        dragManager->markDropQueued();
}
