#pragma once
// Which file a path names right now, judged by the file system's own identity
// (device and inode here; a Windows build asks for the volume and file index).
// Rule: two identities are the same file only when both exist and all fields match.
#include <QString>

#include <cstdint>

namespace platform {

struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t node = 0;

    bool sameFile(const FileIdentity& other) const
    {
        return exists && other.exists && device == other.device && node == other.node;
    }
};

// The identity of the entry at path, links not followed; exists is false when
// nothing is there.
FileIdentity fileIdentity(const QString& path);

}  // namespace platform
