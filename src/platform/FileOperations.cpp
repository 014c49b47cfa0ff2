// Removal and renaming through the toolkit; QFile::remove unlinks a symbolic
// link itself on this system. The replaceable pointer exists only for tests.

#include "platform/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace platform {

namespace {

FileOperations& systemOperations() {
    static FileOperations operations;
    return operations;
}

std::atomic<FileOperations*> replaced{nullptr};

}  // namespace

FileOperations::~FileOperations() = default;

bool FileOperations::removeFile(const QString& path) { return QFile::remove(path); }

bool FileOperations::removeDirectory(const QString& path) { return QDir().rmdir(path); }

bool FileOperations::rename(const QString& from, const QString& to) {
    // A taken name is refused the same way on every system; a plain system
    // rename would replace a file standing there.
    if (QFileInfo(to).exists() || QFileInfo(to).isSymLink()) return false;
    return QDir().rename(from, to);
}

bool FileOperations::openForWriting(QFile& file) {
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

FileOperations& fileOperations() {
    FileOperations* current = replaced.load();
    return current != nullptr ? *current : systemOperations();
}

FileOperations* setFileOperations(FileOperations* operations) { return replaced.exchange(operations); }

bool isLink(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() || info.isJunction();
}

}  // namespace platform
