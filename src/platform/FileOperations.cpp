// Removal through the toolkit; QFile::remove unlinks a symbolic
// link itself on this system. The replaceable pointer exists only for tests.

#include "platform/FileOperations.h"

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
