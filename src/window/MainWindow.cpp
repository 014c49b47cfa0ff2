// The main window's frame: construction, the layout, the title, reactions to the
// core's state, the window events, the progress window's life and the forwarding of
// progress to it, and the log window. Commands live in MainWindow<Commands>.cpp.
// Rule: a close by the user (title bar, Exit) never drops a new list or unsaved
// changes without a Yes; a close for the system's quit never waits for an answer.
#include "window/MainWindow.h"

#include "browser/DragManager.h"
#include "browser/FileManager.h"
#include "browser/UpdateNodesDialog.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/Quitting.h"
#include "window/Actions.h"
#include "window/CommandBoxes.h"
#include "window/LogViewerDialog.h"
#include "window/MainButtonsLayout.h"
#include "window/MenuBar.h"
#include "window/ProgressBarDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// Asks before a close drops a new file list or unsaved changes; true when there is
// nothing to lose or the answer was Yes. A close for the system's quit (or the end
// of the session) has nobody to answer and never asks.
bool mayDiscardChanges(QWidget* window)
{
    // Comes first, so that during a quit neither the state is looked at nor a box opened.
    if (applicationIsQuitting())
        return true;
    // Stays empty in every state but NewList and Modified; the return below then yields true
    // without calling confirm().
    QString question;
    if (stowCore->state() == StowboxCore::NewList)
        question = MainWindow::tr("Are you sure you want to reset all changes and exit?");
    else if (stowCore->state() == StowboxCore::Modified)
        question = MainWindow::tr("Are you sure you want to discard the unsaved changes and exit?");
    return question.isEmpty() || boxes::confirm(window, MainWindow::tr("Exit"), question);
}

} // namespace

// Replaceable by assigning another callable. The default builds the dialog on the stack and blocks
// in exec() until it is closed.
MainWindow::ChangesViewer MainWindow::changesViewer = [](QWidget* parent) {
    UpdateNodesDialog dialog(parent);
    dialog.exec();
};

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    updateTitle();
    // setWindowFlags() replaces the whole set, and CustomizeWindowHint switches off the default
    // title bar hints, so each wanted button has to be named here.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint
                   | Qt::MacWindowToolBarButtonHint);
    setMinimumSize(1000, 600);
    QIcon icon(QStringLiteral(":/app/icons/pngIcon"));
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/app/icons/icon"));
    setWindowIcon(icon);
    if (appSettings)
        appSettings->restoreGeometry(this);
    // Must stay ahead of the connections below: the button row connects to the search action while
    // it is built, and slots run in the order of connection, so the row notes where the focus
    // belongs before onSearchActionTriggered() runs.
    buildLayout();

    connect(appActions->newAction(), &QAction::triggered, this, &MainWindow::onNewActionTriggered);
    connect(appActions->addFilesAction(), &QAction::triggered, this, &MainWindow::onAddFilesActionTriggered);
    connect(appActions->addFolderAction(), &QAction::triggered, this, &MainWindow::onAddFolderActionTriggered);
    connect(appActions->saveAction(), &QAction::triggered, this, &MainWindow::onSaveActionTriggered);
    connect(appActions->createAction(), &QAction::triggered, this, &MainWindow::onCreateActionTriggered);
    connect(appActions->extractAction(), &QAction::triggered, this, &MainWindow::onExtractActionTriggered);
    connect(appActions->extractItemsAction(), &QAction::triggered, this,
            &MainWindow::onExtractItemsActionTriggered);
    connect(appActions->dropItemsAction(), &QAction::triggered, this, &MainWindow::onDropItemsActionTriggered);
    connect(appActions->deleteAction(), &QAction::triggered, this, &MainWindow::onDeleteActionTriggered);
    connect(appActions->searchAction(), &QAction::triggered, this, &MainWindow::onSearchActionTriggered);
    connect(appActions->infoAction(), &QAction::triggered, this, &MainWindow::onInfoActionTriggered);
    connect(appActions->infoStowboxAction(), &QAction::triggered, this, &MainWindow::onInfoStowboxActionTriggered);
    connect(appActions->settingsAction(), &QAction::triggered, this, &MainWindow::onSettingsActionTriggered);
    connect(appActions->diagnosticAction(), &QAction::triggered, this, &MainWindow::onDiagnosticActionTriggered);
    connect(appActions->rebuildIndexesAction(), &QAction::triggered, this,
            &MainWindow::onRebuildIndexesActionTriggered);
    connect(appActions->showLogAction(), &QAction::triggered, this, &MainWindow::onShowLogActionTriggered);
    connect(appActions->supportUsAction(), &QAction::triggered, this, &MainWindow::onSupportUsActionTriggered);

    // From here on the core drives the window: its state goes to onStateChange(), its progress to
    // the progress window, and the end of each operation to a slot of its own.
    connect(stowCore, &StowboxCore::stateChange, this, &MainWindow::onStateChange);
    connect(stowCore, &StowboxCore::progressChanged, this, &MainWindow::onProgressChanged);
    connect(stowCore, &StowboxCore::addFilesFinished, this, &MainWindow::onAddFilesFinished);
    connect(stowCore, &StowboxCore::saveStowboxFinished, this, &MainWindow::onSaveStowboxFinished);
    connect(stowCore, &StowboxCore::createStowboxFinished, this, &MainWindow::onCreateStowboxFinished);
    connect(stowCore, &StowboxCore::extractStowboxFinished, this, &MainWindow::onExtractStowboxFinished);
    connect(stowCore, &StowboxCore::extractFilesFinished, this, &MainWindow::onExtractFilesFinished);
    connect(stowCore, &StowboxCore::loadStowboxFinished, this, &MainWindow::onLoadStowboxFinished);
    connect(stowCore, &StowboxCore::removeFilesFinished, this, &MainWindow::onRemoveFilesFinished);
    connect(stowCore, &StowboxCore::appendFilesFinished, this, &MainWindow::onAppendFilesFinished);
    connect(stowCore, &StowboxCore::diagnosticProcessEnd, this, &MainWindow::onDiagnosticProcessEnd);
    connect(stowCore, &StowboxCore::rebuildIndexesEnd, this, &MainWindow::onRebuildIndexesEnd);
    connect(stowCore, &StowboxCore::buffersChanges, this, &MainWindow::onBuffersChanges);
    connect(stowCore, &StowboxCore::statsChanged, this, &MainWindow::onStatsChanged);
    // The title's "[read-only]" and "[vault]" are translated when it is made.
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::languageChanged, this, &MainWindow::updateTitle);

    // stateChange tells of later changes only, so the state the core is already in is applied by
    // hand, once the layout and the connections are there.
    onStateChange(stowCore->state());
}

MainWindow::~MainWindow()
{
    // Saved first, while the window and its contents are still whole.
    if (appSettings)
        appSettings->saveGeometry(this);
    delete _fileManager;
    _fileManager = nullptr;
    delete _progressBarDialog;
    _progressBarDialog = nullptr;
    // The log window was created without a parent, so nothing else deletes it along with this
    // window. If it is already closed and gone, the pointer is null and the delete does nothing.
    delete _logViewerDialog;
    _logViewerDialog = nullptr;
    _pendingMessageBoxes.clear();
    delete _createStowboxDialog.data();
}

void MainWindow::buildLayout()
{
    // The layout is built once; a second call would replace the menu bar and the central widget.
    if (_centralLayout)
        return;
    setMenuBar(new MenuBar);
    auto* central = new QWidget;
    setCentralWidget(central);
    _centralLayout = new QVBoxLayout(central);
    _centralLayout->addSpacing(15);
    // The row takes this window as the parent for its buttons and search line; adding it to the
    // central layout afterwards moves them under the central widget.
    _buttonsLayout = new MainButtonsLayout(this);
    _centralLayout->addLayout(_buttonsLayout, 0);
    _centralLayout->addSpacing(15);
    _fileManager = new FileManager(this);
    _centralLayout->addWidget(_fileManager, 0);
}

void MainWindow::updateTitle()
{
    // The marks are added one after the other, so a read-only vault reads "Stowbox [read-only]
    // [vault]" before translation.
    QString title = QStringLiteral("Stowbox");
    if (stowCore && stowCore->isReadOnly())
        title = tr("%1 [read-only]").arg(title);
    if (stowCore && stowCore->isVault())
        title = tr("%1 [vault]").arg(title);
    setWindowTitle(title);
}

void MainWindow::onStateChange(StowboxCore::State state)
{
    qDebug() << "MainWindow::onStateChange" << state;
    // Relies on the order of the State values: Initial refuses drops, the others up to Unchanged
    // accept them, and anything after Unchanged leaves the setting as it was. A new state has to
    // be placed with this in mind.
    if (state == StowboxCore::Initial)
        setAcceptDrops(false);
    else if (state <= StowboxCore::Unchanged)
        setAcceptDrops(true);
    // After the state's own choice, because read-only wins over it.
    if (stowCore->isReadOnly())
        setAcceptDrops(false);
    updateTitle();
    dropCreateDialog();
    // Every state change closes the progress window, so one opened before a change does not
    // survive it; showProgress() has to come after the change that starts an operation.
    dropProgress();
}

void MainWindow::dropCreateDialog()
{
    // The dialog disappears at once but is deleted from the event loop, so this can run inside one
    // of its own signals.
    if (_createStowboxDialog) {
        _createStowboxDialog->hide();
        _createStowboxDialog->deleteLater();
    }
    _createStowboxDialog = nullptr;
}

void MainWindow::showProgress(const ProgressSetup& setup)
{
    // Keeps at most one progress window: an earlier one is dropped together with its cancel
    // handler.
    dropProgress();
    _progressBarDialog = new ProgressBarDialog(setup.cancelable, this);
    ProgressBarDialog* dialog = _progressBarDialog;
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setTitle(setup.title);
    if (!setup.currentFile.isEmpty())
        dialog->setCurrentFile(setup.currentFile);
    // open() shows the window and returns at once, unlike exec(), so the remaining values are set
    // while it is already up.
    dialog->open();
    dialog->setTaskCount(setup.taskCount);
    // Zero means no task number was given, as in onProgressChanged().
    if (setup.currentTask != 0)
        dialog->setCurrentTask(setup.currentTask);
    dialog->setValue(0);
    // Connected with this window as the receiver, which lets dropProgress() cut the handler off
    // with a single disconnect().
    if (setup.onCancel)
        connect(dialog, &ProgressBarDialog::cancel, this, setup.onCancel);
}

void MainWindow::dropProgress()
{
    if (!_progressBarDialog)
        return;
    // A forced cancel resets the core from inside the window's own cancel signal,
    // and the reset's state change lands here: deleting now would pull the window
    // out from under that signal.
    ProgressBarDialog* dialog = _progressBarDialog;
    // Cleared before anything else happens to the window, so progress arriving late finds no
    // window and is ignored.
    _progressBarDialog = nullptr;
    // Cut before hide(), so nothing the window emits while going away can reach this window as a
    // cancel.
    disconnect(dialog, nullptr, this, nullptr);
    dialog->hide();
    dialog->deleteLater();
}

// Each argument has a value that means "unchanged": -1 for the percentage, 0 for the task, an
// empty string for the file and the time. A call with -1, "a.txt", 0 and "" changes the file name
// alone.
void MainWindow::onProgressChanged(short percentage, QString currentFile, ushort numTask, QString time)
{
    if (!_progressBarDialog)
        return;
    if (numTask != 0)
        _progressBarDialog->setCurrentTask(numTask);
    if (!currentFile.isEmpty())
        _progressBarDialog->setCurrentFile(currentFile);
    // The check also protects the cast: -1 as ushort would be 65535.
    if (percentage != -1)
        _progressBarDialog->setValue(ushort(percentage));
    if (!time.isEmpty())
        _progressBarDialog->setRemainingTime(time);
}

void MainWindow::onBuffersChanges(orvik::Pyxa::event_t event, uint64_t bytes)
{
    if (_progressBarDialog)
        _progressBarDialog->onBuffersChanges(event, bytes);
}

void MainWindow::onStatsChanged(qulonglong sourceBytes, qulonglong containerBytes)
{
    if (_progressBarDialog)
        _progressBarDialog->onStatsChanged(sourceBytes, containerBytes);
}

// Takes over the box: it is shown and deleted here, or kept until showEvent() does both. The
// caller must not use it afterwards, and it must be on the heap.
void MainWindow::execOrPend(QMessageBox* box)
{
    if (!isVisible()) {
        _pendingMessageBoxes.append(box);
        return;
    }
    box->exec();
    delete box;
}

void MainWindow::enterEvent(QEnterEvent* event)
{
    qDebug() << "MainWindow::enterEvent";
    if (dragManager)
        dragManager->setCursorInside(true);
    QMainWindow::enterEvent(event);
}

void MainWindow::leaveEvent(QEvent* event)
{
    qDebug() << "MainWindow::leaveEvent";
    if (dragManager)
        dragManager->setCursorInside(false);
    QMainWindow::leaveEvent(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Pairs with hideEvent(), which stores the geometry, so a window hidden and shown again
    // returns to its place.
    if (appSettings)
        appSettings->restoreGeometry(this);
    while (!_pendingMessageBoxes.isEmpty()) {
        // Lets the window appear before a box covers it. Those events may themselves show the
        // window again and empty the list, hence the second check.
        QCoreApplication::processEvents();
        if (_pendingMessageBoxes.isEmpty())
            break;
        // Taken off the list before exec(), whose event loop may lead back here; a box still
        // listed would be shown and deleted twice. The boxes come up in the order they were added.
        QMessageBox* box = _pendingMessageBoxes.takeFirst();
        box->exec();
        delete box;
    }
}

void MainWindow::hideEvent(QHideEvent* event)
{
    if (appSettings)
        appSettings->saveGeometry(this);
    QMainWindow::hideEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, and the log window is left alone as well.
    if (!mayDiscardChanges(this)) {
        event->ignore();
        return;
    }
    // A window without a parent does not close along with this one and, left open, could keep the
    // application from ending with its last window.
    if (_logViewerDialog)
        _logViewerDialog->close();
    QMainWindow::closeEvent(event);
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // The drag manager sees each native message first, but whether the message counts as handled
    // is the base class's answer.
    if (dragManager)
        dragManager->nativeEvent(eventType, message, result);
    return QMainWindow::nativeEvent(eventType, message, result);
}

void MainWindow::onShowLogActionTriggered()
{
    if (!_logViewerDialog) {
        // No parent, so the log window can go behind the main window and be minimized by itself.
        _logViewerDialog = new LogViewerDialog(nullptr, Qt::Window);
        _logViewerDialog->setAttribute(Qt::WA_DeleteOnClose);
        _logViewerDialog->setWindowIcon(windowIcon());
        // Closing deletes the log window; the pointer is reset then, and the next call builds a
        // new one.
        connect(_logViewerDialog, &QObject::destroyed, this, [this] { _logViewerDialog = nullptr; });
    }
    if (!_logViewerDialog->isVisible())
        _logViewerDialog->show();
    // Removes only the minimized bit: a window that was maximized before it was minimized comes
    // back maximized.
    if (_logViewerDialog->isMinimized())
        _logViewerDialog->setWindowState((_logViewerDialog->windowState() & ~Qt::WindowMinimized)
                                         | Qt::WindowActive);
    _logViewerDialog->activateWindow();
}
