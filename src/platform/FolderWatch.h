#pragma once

// A folder that another program may move while we write into it: held from the
// first look, it tells afterwards whether its path still leads to it and, when
// not, where it is now (Linux: the system's name for the held descriptor).
// Rule: it holds one descriptor that writes nothing, let go by release() or
// with the object.

#include <QString>

namespace platform {

class FolderWatch {
public:
    FolderWatch() = default;
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Holds the folder `path` names now (links not followed); false when there
    // is none. A second call while one is held changes nothing.
    bool hold(const QString& path);
    // Holds the folder this open descriptor is (a duplicate of it: the
    // caller keeps and closes its own); same rule for a second call.
    bool hold(int directory);
    // The folder's path now when `path` no longer leads to it; empty while it
    // does, when nothing is held, or when the folder was deleted.
    QString movedFrom(const QString& path) const;
    // Lets the folder go now (a later hold may take one again).
    void release();

private:
    int _folder = -1;
};

}  // namespace platform
