// The commands whose dialogs and tasks come with the create, extract and maintenance
// step and with the dialogs of the application: Create, Extract, the diagnostic and
// the index rebuild, About, container information, settings and support. Until then
// each slot puts nothing on screen but clears the progress window it would own.
// Item extraction's finished handler, the search and the log are complete here.
#include "window/MainWindow.h"

#include "browser/FileManager.h"
#include "browser/FilesModel.h"
#include "browser/ItemFile.h"
#include "browser/SearchFilesModel.h"
#include "core/UiHelpers.h"
#include "platform/Paths.h"
#include "window/CommandBoxes.h"

#include <QDebug>
#include <QMessageBox>

void MainWindow::onCreateActionTriggered()
{
    // Create command: comes with the create dialog.
}

void MainWindow::onExtractActionTriggered()
{
    // Whole extraction: comes with the extract commands.
}

void MainWindow::onExtractItemsActionTriggered()
{
    // Item extraction: comes with the extract commands.
}

void MainWindow::onExtractItems(QString path, bool drop)
{
    Q_UNUSED(path);
    Q_UNUSED(drop);
    // Item extraction: comes with the extract commands.
}

void MainWindow::onCreateStowboxFinished(bool result, QString path)
{
    Q_UNUSED(result);
    Q_UNUSED(path);
    dropProgress();
}

void MainWindow::onExtractStowboxFinished(bool result, QString path)
{
    Q_UNUSED(result);
    Q_UNUSED(path);
    dropProgress();
}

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
        QMessageBox box(this);
        boxes::setUpFailureBox(box, QMessageBox::Warning, tr("Failed to unpack files..."),
                               boxes::pathList(QStringLiteral("Failed to unpacked the following files"), failed),
                               Qt::RichText);
        boxes::execFailureBox(box);
    }
    if (!isDrop && !firstExtracted.isEmpty())
        openInFileManager(platform::joinPath(platform::nativeSeparators(path), firstExtracted));
}

void MainWindow::onDiagnosticActionTriggered()
{
    // Diagnostic: comes with the maintenance commands.
}

void MainWindow::onDiagnosticProcessEnd(bool result)
{
    Q_UNUSED(result);
    dropProgress();
}

void MainWindow::onRebuildIndexesActionTriggered()
{
    // Index rebuild: comes with the maintenance commands.
}

void MainWindow::onRebuildIndexesEnd(bool result)
{
    Q_UNUSED(result);
    dropProgress();
}

void MainWindow::onInfoActionTriggered()
{
    // About: comes with the about dialog.
}

void MainWindow::onInfoStowboxActionTriggered()
{
    // Container properties: comes with the properties dialog.
}

void MainWindow::onSettingsActionTriggered()
{
    // Settings: comes with the settings dialog.
}

void MainWindow::onSupportUsActionTriggered()
{
    // Support: comes with the support dialog.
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
