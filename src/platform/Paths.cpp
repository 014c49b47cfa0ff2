// Disk paths over the library's path layer; the library decides the separator
// and the join rule, this file only converts between QString and UTF-8.

#include "platform/Paths.h"

#include <QDir>

#include "runtime/platform/Path.h"

namespace platform {

QChar separator() { return QChar::fromLatin1(orvik::platform::separator); }

QString joinPath(const QString& base, const QString& name) {
    const QByteArray baseBytes = base.toUtf8();
    const QByteArray nameBytes = name.toUtf8();
    return QString::fromStdString(orvik::platform::join(
        std::string_view(baseBytes.constData(), size_t(baseBytes.size())),
        std::string_view(nameBytes.constData(), size_t(nameBytes.size()))));
}

QString nativeSeparators(const QString& path) { return QDir::toNativeSeparators(path); }

std::string libraryPath(const QString& path) { return nativeSeparators(path).toStdString(); }

QString fromLibraryPath(const std::string& path) { return QString::fromStdString(path); }

}  // namespace platform
