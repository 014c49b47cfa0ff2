// Making and removing the process's own working directory. A shared fixed name
// would let another user or a second instance own it or plant links in it, so the
// name is unique per process and made by the system's exclusive create.
#include "core/WorkDirectory.h"

#include "core/UiHelpers.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

QString makeUnder(const QString& parent, const QString& prefix)
{
    QTemporaryDir dir(QDir(parent).filePath(prefix + QStringLiteral("-XXXXXX")));
    if (!dir.isValid())
        return {};
    dir.setAutoRemove(false);
    return QDir(dir.path()).absolutePath();
}

} // namespace

namespace workdir {

QString create()
{
    QString path = makeUnder(QDir::tempPath(), QStringLiteral("stowbox"));
    if (path.isEmpty())
        path = makeUnder(QDir::currentPath(), QStringLiteral(".stowbox"));
    return path;
}

bool remove(const QString& path)
{
    if (path.isEmpty())
        return true;
    return removeDir(QDir(path));
}

} // namespace workdir
