// The drag manager of this platform: drags items of the opened container out
// through the toolkit's X11 drag and drop as "text/uri-list", naming files in
// the drop directory that are written only when another program asks for them.
// Rule: the platform owns the drag object once it runs (a target reads the data
// after the drag call returned); this class never deletes it.
#pragma once

#include "browser/DragManager.h"

#include <QDir>
#include <QList>
#include <QUrl>

class WinDrag : public DragManager
{
    Q_OBJECT
public:
    explicit WinDrag(QObject* parent = nullptr);
    ~WinDrag() override;

    QString dropDirectory() override;
    void acceptDropFiles(const QModelIndexList& indexes) override;

    void cancelDropFiles();
    QList<QUrl> dropFileUrls(const QModelIndexList& indexes);

    // The working directory that holds the drop directory: the application's,
    // unless set (tests).
    static void setWorkDir(const QString& dir);
    static QDir workDir();

    // How long an accepted drop still counts as a running drag, waiting for the
    // target to ask for the files; X11 targets give up after a few seconds.
    static constexpr int requestWindowMs = 15000;
};
