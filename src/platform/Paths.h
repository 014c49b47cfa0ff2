#pragma once

// Disk paths as the application holds them (QString) over the library's own
// path layer (runtime/platform/Path.h): every join of a disk path in src/ goes
// through here, so a Windows build speaks its own separator in one place.
// Rule: never join disk paths with a literal separator elsewhere.

#include <QChar>
#include <QString>

#include <string>

namespace platform {

// The separator of disk paths on this system.
QChar separator();

// base, one separator, name (none added when base already ends with one);
// an empty base gives name unchanged.
QString joinPath(const QString& base, const QString& name);

// The path with this system's separators, as it is shown and handed on.
QString nativeSeparators(const QString& path);

// The UTF-8 form with native separators that the container library takes,
// and the way back.
std::string libraryPath(const QString& path);
QString fromLibraryPath(const std::string& path);

}  // namespace platform
