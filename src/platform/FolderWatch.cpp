// The held folder of FolderWatch: an O_PATH descriptor, compared by device and
// inode with what the path names (fileIdentity), and named again through
// /proc/self/fd.
#include "platform/FolderWatch.h"

#include <QFile>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileIdentity.h"

namespace platform {

FolderWatch::~FolderWatch()
{
    release();
}

void FolderWatch::release()
{
    if (_folder >= 0)
        ::close(_folder);
    // -1 marks that nothing is held. Without it a second release() could close a descriptor that
    // has since been given the same number.
    _folder = -1;
}

bool FolderWatch::hold(const QString& path)
{
    // The folder held first stays, whatever path comes later.
    if (_folder >= 0)
        return true;
    if (path.isEmpty())
        return false;
    // O_PATH names the folder without opening it for reading or writing. A link or a plain file
    // fails here, and -1 then means nothing is held.
    _folder = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return _folder >= 0;
}

bool FolderWatch::hold(int directory)
{
    if (_folder >= 0)
        return true;
    if (directory < 0)
        return false;
    // The duplicate has its own number, so the caller may close its descriptor at any time.
    _folder = ::fcntl(directory, F_DUPFD_CLOEXEC, 0);
    return _folder >= 0;
}

QString FolderWatch::movedFrom(const QString& path) const
{
    if (_folder < 0)
        return QString();
    struct stat held {};
    if (::fstat(_folder, &held) != 0)
        return QString();
    const FileIdentity heldIdentity{true, std::uint64_t(held.st_dev), std::uint64_t(held.st_ino)};
    if (heldIdentity.sameFile(fileIdentity(path)))
        return QString();
    // This comes before the readlink, which would still give a name for a deleted folder.
    if (held.st_nlink == 0)
        return QString();  // deleted: it is nowhere
    char now[PATH_MAX + 1] = {};
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(_folder);
    const ssize_t length = ::readlink(link.constData(), now, PATH_MAX);
    if (length <= 0)
        return QString();
    // readlink() adds no end mark, so the length it returned sets where the name ends.
    return QFile::decodeName(QByteArray(now, int(length)));
}

}  // namespace platform
