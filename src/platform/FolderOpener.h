#pragma once

// Shows a directory in the system's file manager through the desktop
// services, with a URL made from the path (never from text).

#include <QString>

namespace platform {

// Asks the desktop to show the directory; false when nothing could open it.
bool openFolder(const QString& directory);

}  // namespace platform
