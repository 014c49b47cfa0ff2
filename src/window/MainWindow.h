// The application's one top-level window: the menu bar and the button row above the
// container browser, every user command with its questions, progress window and
// result boxes, drops onto the window and the open road.
// Rule: the window keeps no container state of its own; it asks the core each time.
// At most one progress window exists, and it is hidden at once and deleted later,
// never inside a signal it is emitting.
#pragma once

#include "core/StowboxCore.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class FileManager;
class LogViewerDialog;
class MainButtonsLayout;
class MenuBar;
class ProgressBarDialog;
class QDialog;
class QMessageBox;
class QVBoxLayout;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // The command line's entry: a part file stands for its container; a URL that
    // names neither is ignored.
    void openFile(const QUrl& url);
    // The open road: the question when something is loaded, the password of an
    // encrypted container, then the load task with its progress window.
    void open(const QString& path);
    // Hands paths on disk to the core's add task under the directory shown.
    void addPaths(const QStringList& paths);

    // The container a URL list names: the first ".sbx", else the container of the
    // last ".sbp"; empty when there is neither.
    static QString containerPath(const QList<QUrl>& urls);
    static QStringList localPaths(const QList<QUrl>& urls);
    void updateTitle();

    FileManager* fileManager() const { return _fileManager; }
    MainButtonsLayout* buttonsLayout() const { return _buttonsLayout; }
    ProgressBarDialog* progressBarDialog() const { return _progressBarDialog; }
    LogViewerDialog* logViewerDialog() const { return _logViewerDialog; }

    // Opens the pending-changes list from the save question (parent: the question).
    using ChangesViewer = std::function<void(QWidget* parent)>;
    static ChangesViewer changesViewer;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private slots:
    void onNewActionTriggered();
    void onAddFilesActionTriggered();
    void onAddFolderActionTriggered();
    void onSaveActionTriggered();
    void onCreateActionTriggered();
    void onExtractActionTriggered();
    void onExtractItemsActionTriggered();
    void onDropItemsActionTriggered();
    void onExtractItems(QString path, bool drop = false);
    void onDeleteActionTriggered();
    void onSearchActionTriggered();
    void onInfoActionTriggered();
    void onInfoStowboxActionTriggered();
    void onSettingsActionTriggered();
    void onDiagnosticActionTriggered();
    void onRebuildIndexesActionTriggered();
    void onShowLogActionTriggered();
    void onSupportUsActionTriggered();
    void onStateChange(StowboxCore::State state);
    void onProgressChanged(short percentage, QString currentFile, ushort numTask, QString time);
    void onAddFilesFinished(QMap<QString, bool> result);
    void onSaveStowboxFinished(bool result, QString path);
    void onCreateStowboxFinished(bool result, QString path);
    void onExtractStowboxFinished(bool result, QString path);
    void onExtractFilesFinished(QMap<QString, bool> result, QString path, bool isDrop);
    void onLoadStowboxFinished(bool result, QString path);
    void onRemoveFilesFinished(QMap<QString, bool> result);
    void onAppendFilesFinished(QMap<QString, bool> result);
    void onDiagnosticProcessEnd(bool result);
    void onRebuildIndexesEnd(bool result);
    void onBuffersChanges(orvik::Pyxa::event_t event, uint64_t bytes);
    void onStatsChanged(qulonglong sourceBytes, qulonglong containerBytes);

private:
    struct ProgressSetup
    {
        bool cancelable = true;
        QString title;
        QString currentFile;  // none when empty
        quint16 taskCount = 1;
        quint16 currentTask = 0;  // none when 0
        std::function<void()> onCancel;
    };

    void buildLayout();
    void showProgress(const ProgressSetup& setup);
    // Hides the progress window at once and deletes it from the event loop.
    void dropProgress();
    void dropCreateDialog();
    bool olderFormatInLog() const;
    // A box made while the window was never shown waits for the first show.
    void execOrPend(QMessageBox* box);
    QList<QStandardItem*> selectedItems() const;
    // The extraction options dialog; false when declined (deleteParts unchanged).
    bool askExtractionOptions(bool& deleteParts);
    void showMissingParts(const QList<int>& parts);
    // An extraction that put every file in place, and met on the way something
    // the user must know of (a folder an earlier run left, a destination moved).
    void showExtractedNotice(const QString& title, const QString& notice);

    MainButtonsLayout* _buttonsLayout = nullptr;
    FileManager* _fileManager = nullptr;
    // The create form, from the Create command until it is declined or the next state change.
    QPointer<QDialog> _createStowboxDialog;
    // The running create may replace a file at its path (the user said so).
    bool _createMayReplace = false;
    ProgressBarDialog* _progressBarDialog = nullptr;
    LogViewerDialog* _logViewerDialog = nullptr;
    QVBoxLayout* _centralLayout = nullptr;
    QList<QMessageBox*> _pendingMessageBoxes;
};
