// The main window: holds the container browser and opens the container that the
// command line or a file-open event names. Its geometry is kept under its class name.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QUrl>

class FileManager;
class QStandardItem;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // A part file stands for its container; a URL naming neither is ignored.
    void openFile(const QUrl& url);
    FileManager* fileManager() const { return _fileManager; }

    // The container file that a container or part path stands for; empty when the
    // path names neither.
    static QString containerPath(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Drag-out (MainWindowDragOut.cpp): where the pointer is, for the drag manager,
    // and no drop of our own drag onto this window.
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void onLoadStowboxFinished(bool result, QString path);
    // Drag-out (MainWindowDragOut.cpp): the hidden drop action's extraction and its end.
    void onDropItemsActionTriggered();
    void onExtractFilesFinished(QMap<QString, bool> result, QString path, bool isDrop);

private:
    void connectDragOut();
    bool queueDropExtraction(const QString& directory, const QList<QStandardItem*>& items);

    FileManager* _fileManager = nullptr;
};
