#pragma once

// Where an add found each regular file: its directory, whether a symbolic
// link led to it, and what it was (identity, last write), so that packing
// looks it up once relative to that directory and refuses a file changed or
// replaced since. Rule: a file is opened only through a directory of the
// identity the add saw, never through a link the add did not follow, and no
// directory stays open once no reader of its files is left.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/platform/File.h"

namespace orvik {

// Directory descriptors are held within a budget (a share of the process's
// descriptor limit); the least recently used one is closed first and
// reopened by path when needed again.
class SourceFiles {
public:
    static constexpr uint32_t NO_DIRECTORY = UINT32_MAX;

    // What the add saw of one file. directory NO_DIRECTORY: the file was
    // added alone and is opened by its path.
    struct Place {
        uint32_t directory = NO_DIRECTORY;
        bool follow = false;  // a symbolic link led to the file: opening follows it again
        uint64_t device = 0;  // of the file itself (a link's target)
        uint64_t inode = 0;
        int64_t modified = 0;  // last write, seconds and nanoseconds
        uint32_t modifiedNs = 0;
    };

    // Why a file cannot be taken as the one the add saw.
    enum class Change : uint8_t { NONE, GONE, REPLACED, WRITTEN };

    SourceFiles();
    ~SourceFiles();
    SourceFiles(const SourceFiles&) = delete;
    SourceFiles& operator=(const SourceFiles&) = delete;

    // A directory an add lists: its path and identity. The index is what
    // Place::directory holds.
    uint32_t addDirectory(const std::string& path, uint64_t device, uint64_t inode);
    // The place of node id (a file's first chunk); replaces an earlier one.
    void addFile(uint64_t id, const Place& place);
    bool place(uint64_t id, Place& out) const;
    // Forgets every place and directory and closes what is held.
    void clear();

    // The status of the file at `path` (its source path) as it is now, looked
    // up relative to its directory when the place has one. false when it
    // cannot be had (errno tells why; ESTALE: its directory was replaced).
    bool status(const Place& place, const std::string& path, platform::Status& out) const;
    // Opens that file for reading; INVALID_FILE as status() fails.
    int open(const Place& place, const std::string& path) const;
    // How the status of a file differs from what its place recorded: the
    // same identity and last write, or the first difference found.
    static Change compare(const Place& place, const platform::Status& now);
    // The words that end "has changed since it was added: " for a change.
    static const char* describe(Change change);

    // Readers of source files announce themselves while they may still
    // read: directory descriptors are held only while one is alive, so that
    // no folder of the user stays open (a removable disk busy) after a pack.
    void readerBegins();
    void readerEnds();

    // How many directory descriptors may be held at once (tests).
    size_t budget() const;
    void setBudget(size_t count);
    size_t held() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace orvik
