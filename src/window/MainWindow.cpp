// The main window holding the browser. Opening goes through the core's open task;
// an encrypted container is refused with a message, as no password can be asked yet.
#include "window/MainWindow.h"

#include "browser/FileManager.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Stowbox"));
    _fileManager = new FileManager(this);
    setCentralWidget(_fileManager);
    resize(900, 600);
    if (appSettings)
        appSettings->restoreGeometry(this);
    connect(stowCore, &StowboxCore::loadStowboxFinished, this, &MainWindow::onLoadStowboxFinished);
}

MainWindow::~MainWindow() = default;

QString MainWindow::containerPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.suffix() == QLatin1String("sbx"))
        return info.absoluteFilePath();
    if (info.suffix() != QLatin1String("sbp"))
        return {};
    static const QRegularExpression partNumber(QStringLiteral("_\\d+$"));
    QString base = info.completeBaseName();
    base.remove(partNumber);
    return info.absoluteDir().filePath(base + QStringLiteral(".sbx"));
}

void MainWindow::openFile(const QUrl& url)
{
    if (!url.isLocalFile())
        return;
    const QString path = containerPath(url.toLocalFile());
    if (path.isEmpty())
        return;
    if (stowCore->state() >= StowboxCore::NewList)
        stowCore->reset();
    if (stowCore->isEncrypted(path)) {
        QMessageBox::information(this, tr("Open stowbox"),
                                 tr("This stowbox is encrypted. Opening encrypted stowboxes "
                                    "is not available yet."));
        return;
    }
    stowCore->loadStowbox(path);
}

void MainWindow::onLoadStowboxFinished(bool result, QString path)
{
    if (result)
        return;
    QMessageBox box(QMessageBox::Warning, tr("Open stowbox"), tr("The stowbox could not be opened."),
                    QMessageBox::Ok, this);
    box.setInformativeText(path.toHtmlEscaped());
    box.exec();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (appSettings)
        appSettings->saveGeometry(this);
    QMainWindow::closeEvent(event);
}
