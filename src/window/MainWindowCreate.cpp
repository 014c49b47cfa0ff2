// The Create command: the create form, the core configured for the new container,
// the create task with its progress window, the cancel clean-up and the result.
// Rule: a file the user already had at the target is never removed by us: the store
// writes a temporary file and moves it onto the target only when complete (over a
// file there only when the user confirmed replacing it), and a cancel removes the
// target, through the platform layer, only while it is the very file the create wrote.
#include "window/MainWindow.h"

#include "core/AppSettings.h"
#include "core/UiHelpers.h"
#include "dialogs/CreateStowboxDialog.h"
#include "platform/FileIdentity.h"
#include "platform/Paths.h"
#include "window/CommandBoxes.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const QString containerSuffix = QStringLiteral(".sbx");

// The container name of a target: only one trailing ".sbx" goes, so "box.sbx.sbx"
// is written as itself.
QString containerName(const QString& fileName)
{
    return fileName.endsWith(containerSuffix) ? fileName.chopped(containerSuffix.size()) : fileName;
}

} // namespace

void MainWindow::onCreateActionTriggered()
{
    dropCreateDialog();
    auto* dialog = new CreateStowboxDialog(this, stowCore->name(), stowCore->dir());
    _createStowboxDialog = dialog;
    // A state change while the form is open (an open from the command line) puts the
    // form away: the command ends with it.
    if (dialog->exec() != QDialog::Accepted || !_createStowboxDialog) {
        dropCreateDialog();
        return;
    }
    qDebug() << "_createStowboxDialog->isEncrypt()" << (dialog->isEncrypt() ? "true" : "false");
    if (dialog->isEncrypt())
        stowCore->setPassword(dialog->password(), short(dialog->keySize()));

    const QFileInfo target = dialog->filePath();
    const QString name = containerName(target.fileName());
    const QString directory = target.absolutePath();

    const QPair<quint64, QString> partSize = dialog->partSize();
    stowCore->setFrameSize(partSize.first, partSize.second);
    stowCore->setAuthor(dialog->authorInfo());
    const AppSettings::Parameters& parameters = appSettings->parametersGroup();
    stowCore->setOptimize(parameters.optimize);
    stowCore->setLimits(quint64(parameters.maxBox), parameters.maxFrame, parameters.minFrame, parameters.maxCache);
    stowCore->setName(name);
    stowCore->setDir(directory);
    stowCore->setReadOnly(dialog->isReadOnly());
    stowCore->setVault(dialog->isVault());
    _createMayReplace = dialog->replaceConfirmed();
    stowCore->setReplaceExisting(_createMayReplace);

    const QString containerPath =
        platform::joinPath(platform::nativeSeparators(directory), name + containerSuffix);

    stowCore->saveStowbox();
    showProgress({true, tr("Create stowbox..."), QString(), 1, 0, [containerPath] {
                      stowCore->hardReset();
                      // Only the file this create wrote goes: the user's old one, or
                      // another window's create of the same name, stays.
                      stowCore->removeCreatedContainer(containerPath);
                  }});
}

void MainWindow::onCreateStowboxFinished(bool result, QString path)
{
    dropProgress();
    if (result) {
        openInFileManager(path);
        return;
    }
    qDebug() << "Create stowbox error!";
    // A file at the path that the user never agreed to replace came while the
    // stowbox was written (another window's create, say): it was kept. The core
    // has reset after the create, so the file list is gone: the text may not
    // offer to create the same list again.
    const bool taken = !_createMayReplace && platform::fileIdentity(path).exists;
    const QString details = taken ? tr("A file named\n%1\nappeared while the stowbox was being written and was left as it "
                                       "is. The stowbox was not created and nothing was replaced. To create it, add its "
                                       "files again and choose another name.")
                                        .arg(path)
                                  : tr("Can't create stowbox. Path: \n%1").arg(path);
    QMessageBox box(this);
    boxes::setUpFailureBox(box, QMessageBox::Critical, QString(), tr("Create stowbox error!"), Qt::PlainText, details);
    boxes::execFailureBox(box);
}
