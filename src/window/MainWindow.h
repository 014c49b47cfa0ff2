// The main window: holds the container browser and opens the container that the
// command line or a file-open event names. Its geometry is kept under its class name.
#pragma once

#include <QMainWindow>
#include <QUrl>

class FileManager;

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

private slots:
    void onLoadStowboxFinished(bool result, QString path);

private:
    FileManager* _fileManager = nullptr;
};
