// What the helpers ask of the desktop: local file URLs and the file manager.
// Both go through src/platform, which alone knows how this system does them.

#include <QDebug>
#include <QFileInfo>

#include "core/UiHelpers.h"
#include "platform/FileUrls.h"
#include "platform/FolderOpener.h"
#include "platform/Paths.h"

QString fileUrlPrefix() { return platform::fileUrlPrefix(); }

void openInFileManager(const QString& path) {
    qDebug() << "openInFileManager" << path;
    const QFileInfo info(platform::nativeSeparators(path));
    // The result is not reported: the caller's own work has succeeded already.
    platform::openFolder(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}
