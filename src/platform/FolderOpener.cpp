// The system file manager is reached through the desktop services; a Windows
// build gets Explorer through the same call.

#include "platform/FolderOpener.h"

#include <QDesktopServices>

#include "platform/FileUrls.h"

namespace platform {

bool openFolder(const QString& directory) { return QDesktopServices::openUrl(localFileUrl(directory)); }

}  // namespace platform
