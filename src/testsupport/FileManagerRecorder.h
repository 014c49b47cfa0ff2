#pragma once

// Records what would open in the system's file manager: while a recorder lives, every
// local file URL handed to the desktop services comes here instead of to a desktop.
// Rule: one recorder at a time; it hands the "file" scheme back when destroyed.

#include <QObject>
#include <QStringList>
#include <QUrl>

class FileManagerRecorder : public QObject {
    Q_OBJECT

public:
    FileManagerRecorder();
    ~FileManagerRecorder() override;

    QStringList opened;  // local paths, in order

public slots:
    void open(const QUrl& url);
};
