#pragma once

// Removal of disk entries and opening for writing: the one place a Windows
// build changes (a link to a directory is removed there as a directory, here
// as a file).
// Rule: a link is removed itself, its target is never touched.
// Tests replace the operations (setFileOperations) to make a removal fail,
// which permissions cannot do for a process running as root.

#include <QString>

class QFile;

namespace platform {

class FileOperations {
public:
    virtual ~FileOperations();
    // A file or a link of any kind (the link itself); false when it stays.
    virtual bool removeFile(const QString& path);
    // Opens a file for writing, created or emptied; false when it cannot be.
    virtual bool openForWriting(QFile& file);
};

// The operations in force: the system's, unless a test replaced them.
FileOperations& fileOperations();

// Puts operations in force (null: the system's again) and returns the ones
// replaced; the caller keeps ownership of both.
FileOperations* setFileOperations(FileOperations* operations);

// Whether the path is a link (symbolic link, or a shortcut the system
// follows), judged without following it.
bool isLink(const QString& path);

}  // namespace platform
