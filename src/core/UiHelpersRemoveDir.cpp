// Deletes a directory tree on disk (the working directory, the drag-out drop
// directory). Rule: a link is removed as a link and never followed, so
// nothing outside the tree is touched; hidden and system entries go too,
// or a dot-directory would keep its parent alive.

#include <QFileInfo>

#include "core/UiHelpers.h"
#include "platform/FileOperations.h"
#include "platform/Paths.h"

bool removeDir(const QDir& dir) {
    platform::FileOperations& operations = platform::fileOperations();
    const QString top = dir.absolutePath();
    if (platform::isLink(top)) return operations.removeFile(top);

    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString path = platform::joinPath(top, entry.fileName());
        // Failures are not counted here: whatever stays keeps the top directory,
        // and that is the answer the callers get.
        if (platform::isLink(path) || !entry.isDir())
            operations.removeFile(path);
        else
            removeDir(QDir(path));
    }
    return operations.removeDirectory(top);
}
