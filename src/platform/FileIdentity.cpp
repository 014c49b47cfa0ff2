// The identity of a file on this system: device and inode from lstat.
// Rule: a path that cannot be examined counts as no file at all.
#include "platform/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

FileIdentity fileIdentity(const QString& path)
{
    FileIdentity identity;
    struct stat status {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return identity;
    identity.exists = true;
    identity.device = std::uint64_t(status.st_dev);
    identity.node = std::uint64_t(status.st_ino);
    return identity;
}

}  // namespace platform
