// Writing the media log. The file lies in the user's own cache directory, not in
// the shared temporary one, and is opened without following a link, so nobody
// can plant a link that makes us append to a file of theirs. Past the limit the
// file becomes the one older file and a new one starts.
#include "preview/MediaViewLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include "platform/Paths.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QMutex& fileLock() {
  static QMutex lock;
  return lock;
}

// Opens the log for appending; refuses a link in its place.
bool openNoFollow(QFile& file) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
#else
  if (QFileInfo(file.fileName()).isSymLink()) return false;
  return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
#endif
}

// Keeps one older file: the current one takes its place once it is full.
void rotateWhenFull(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink() || !info.exists() || info.size() < mediaLogLimit) return;
  const QString older = path + ".1";
  QFile::remove(older);
  QFile::rename(path, older);
}

}  // namespace

QString mediaLogPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (dir.isEmpty()) dir = QDir::homePath();
  QDir().mkpath(dir);
  return platform::joinPath(dir, QStringLiteral("stowbox-media.log"));
}

QString mediaLogLine(const QString& tag, const QString& message) {
  QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QStringLiteral("  ");
  if (!tag.isEmpty()) line += tag + QLatin1Char(' ');
  return line + message;
}

void writeMediaLog(const QStringList& lines) {
  if (lines.isEmpty()) return;
  QMutexLocker locker(&fileLock());
  const QString path = mediaLogPath();
  rotateWhenFull(path);
  QFile file(path);
  if (!openNoFollow(file)) return;
  QByteArray bytes;
  for (const QString& line : lines) bytes += line.toUtf8() + '\n';
  file.write(bytes);
}
