// The maintenance and information commands of the main window: the diagnostic and
// the index rebuild with their result boxes, About, container properties, settings and
// support, the search, and the report of an item extraction.
// Rule: a rebuild rewrites the container on disk and cannot be stopped halfway: its
// progress window has no Cancel button.
#include "window/MainWindow.h"

#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/SearchFilesModel.h"
#include "core/UiHelpers.h"
#include "platform/Paths.h"
#include "dialogs/InfoDialog.h"
#include "dialogs/InfoStowboxDialog.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/SupportUsDialog.h"
#include "window/CommandBoxes.h"

#include <QDebug>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

void MainWindow::onExtractFilesFinished(QMap<QString, bool> result, QString path, bool isDrop)
{
    dropProgress();
    QString firstExtracted;
    QStringList failed;
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        if (it.value() && firstExtracted.isEmpty())
            firstExtracted = it.key();
        else if (!it.value())
            failed.append(it.key());
    }
    if (!failed.isEmpty()) {
        // After a cancel the items left out are the user's choice, not faults.
        const QString heading = stowCore->wasInterrupted()
                                    ? tr("The extraction was cancelled. These items were not extracted")
                                    : tr("Failed to unpack the following files");
        QMessageBox box(this);
        boxes::setUpFailureBox(box, QMessageBox::Warning, tr("Failed to unpack files..."),
                               boxes::pathList(heading, failed), Qt::RichText);
        if (!stowCore->wasInterrupted())
            boxes::setReason(box, stowCore->taskFailureReason());
        boxes::execFailureBox(box);
    } else if (const QString notice = failureReason(stowCore->taskFailure()); !notice.isEmpty()) {
        // Everything was extracted, and something the user must know of was
        // met on the way (a folder an earlier run left, a destination moved).
        // A drop's target waits for its files meanwhile: its notice comes once
        // the target has them.
        const auto show = [this, notice] { showExtractedNotice(tr("Extract files..."), notice); };
        if (isDrop)
            QTimer::singleShot(0, this, show);
        else
            show();
    }
    if (!isDrop && !firstExtracted.isEmpty())
        openInFileManager(platform::joinPath(platform::nativeSeparators(path), firstExtracted));
}

void MainWindow::showExtractedNotice(const QString& title, const QString& notice)
{
    QMessageBox box(this);
    boxes::setUpFailureBox(box, QMessageBox::Warning, title, tr("The files were extracted."), Qt::PlainText);
    boxes::setReason(box, notice);
    boxes::execFailureBox(box);
}

namespace {

// The success box of a maintenance task: Information icon, only Ok, the default.
void execSuccessBox(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QPushButton", "Ok"));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

void MainWindow::onDiagnosticActionTriggered()
{
    // The task's progress comes through the event loop, so the window opened right
    // after the task was queued misses none of it.
    if (!stowCore->diagnostic())
        return;
    showProgress({true, tr("Diagnostic..."), QString(), 1, 0, [] { stowCore->hardReset(); }});
}

void MainWindow::onDiagnosticProcessEnd(bool result)
{
    dropProgress();
    if (result) {
        execSuccessBox(this, tr("Diagnostic"), tr("Diagnostic process completed successfully!"));
        return;
    }
    QMessageBox box(this);
    boxes::setUpFailureBox(box, QMessageBox::Warning, tr("Diagnostic"),
                           tr("Errors were detected during the diagnostic process."), Qt::PlainText);
    boxes::execFailureBox(box);
}

void MainWindow::onRebuildIndexesActionTriggered()
{
    if (!boxes::confirm(this, tr("Rebuild indexes"),
                        tr("During the process of rebuilding indexes, the Stowbox will be rewritten on disk"),
                        Qt::PlainText, tr("The process may take a long time. Continue?")))
        return;
    if (!stowCore->rebuildIndexes())
        return;
    showProgress({false, tr("Rebuild indexes..."), QString(), 1, 0, {}});
}

void MainWindow::onRebuildIndexesEnd(bool result)
{
    dropProgress();
    if (result) {
        execSuccessBox(this, QString(), tr("Rebuild indexes process completed successfully!"));
        return;
    }
    QMessageBox box(this);
    boxes::setUpFailureBox(box, QMessageBox::Critical, QString(), tr("Errors were detected during the rebuilding indexes."),
                           Qt::PlainText);
    boxes::execFailureBox(box);
}

void MainWindow::onInfoActionTriggered()
{
    InfoDialog dialog(this);
    dialog.exec();
}

void MainWindow::onInfoStowboxActionTriggered()
{
    InfoStowboxDialog dialog(this);
    dialog.exec();
}

void MainWindow::onSettingsActionTriggered()
{
    SettingsDialog dialog(this);
    dialog.exec();
}

void MainWindow::onSupportUsActionTriggered()
{
    SupportUsDialog dialog(this);
    dialog.exec();
}

void MainWindow::onSearchActionTriggered()
{
    if (stowCore->searchStatus() != StowboxCore::SearchStatus::Off)
        return;
    const QModelIndex root = _fileManager->selectedSearchRoot();
    if (root.isValid() && root.model() == stowCore->filesModel().data()) {
        if (stowCore->filesModel()->itemFromIndex(root))
            stowCore->searchFilesModel()->setSearchRoot(root.data(ItemFile::NodeRole).toULongLong());
    }
    stowCore->setSearchStatus(StowboxCore::SearchStatus::LineOpen);
}
