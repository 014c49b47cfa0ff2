#pragma once

// The file operations of the format layer behind one small interface, so that
// a test can put a fake disk under a format object or make its Nth write,
// flush or move fail. The system implementation goes through the library's
// filesystem layer.
//
// Every operation reports failure by its result; the format object writes the
// message. Paths are UTF-8.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvik {

class Framework;
class Log;

class PyxaFile {
public:
    // One open file. Offsets are absolute; nothing depends on a file position.
    class Handle {
    public:
        virtual ~Handle() = default;
        // Exactly `size` bytes at `offset` into `out` (resized to them);
        // false when fewer are there.
        virtual bool read(uint64_t offset, uint64_t size, std::vector<char>& out) = 0;
        // The same into room the caller holds (at least `size` bytes), which
        // is not filled with anything first; false when fewer are there.
        virtual bool readInto(uint64_t offset, uint64_t size, char* out) {
            std::vector<char> bytes;
            if (!read(offset, size, bytes)) return false;
            if (size != 0) std::memcpy(out, bytes.data(), size_t(size));
            return true;
        }
        // All `size` bytes at `offset` (the file grows as needed).
        virtual bool write(uint64_t offset, const void* data, uint64_t size) = 0;
        // The file's buffers reach the disk.
        virtual bool sync() = 0;
        // The disk writes of a written range may start now, so that sync()
        // waits for less; a hint that changes nothing else.
        virtual void startWriteback(uint64_t offset, uint64_t size) {
            (void)offset;
            (void)size;
        }
        // Current size in bytes; UINT64_MAX when it cannot be read.
        virtual uint64_t size() = 0;
        // Cuts the file back to `size` bytes, so that what a failed write
        // added gives its space back; false when it cannot.
        virtual bool truncate(uint64_t size) {
            (void)size;
            return false;
        }
    };

    virtual ~PyxaFile() = default;

    // The path names an existing regular file (links followed).
    virtual bool isFile(const std::string& path) = 0;
    // The path names anything at all (a dangling link included).
    virtual bool exists(const std::string& path) = 0;
    // Size of a regular file; UINT64_MAX when there is none.
    virtual uint64_t size(const std::string& path) = 0;

    // An existing regular file for reading; null on failure.
    virtual std::unique_ptr<Handle> openRead(const std::string& path) = 0;
    // An existing regular file for reading and writing; null on failure.
    virtual std::unique_ptr<Handle> openWrite(const std::string& path) = 0;
    // A new, empty file that did not exist before (never through a link),
    // readable and writable by its owner only; null when the name is taken.
    virtual std::unique_ptr<Handle> createNew(const std::string& path) = 0;

    // Moves `from` over `to`, replacing an existing file there, and makes the
    // move durable. The moved file takes the replaced file's permission bits
    // (those of an ordinary new file when nothing is replaced).
    virtual bool replace(const std::string& from, const std::string& to) = 0;
    // The same move to a name that must be free: false, with nothing moved,
    // when any file has the name `to` (one another writer put there in the
    // meantime included). The moved file takes an ordinary new file's bits.
    virtual bool placeNew(const std::string& from, const std::string& to) = 0;
    // Removes a file; false when it could not be removed.
    virtual bool remove(const std::string& path) = 0;

    // A lock on a file that every process sees, held until the hold goes
    // and dropped by the system when its process dies: a temporary file is
    // held while it is written, so a file of that kind that no one holds
    // was left by a writer that is gone.
    class Hold;

    // What a file is at one moment: which file (device and inode), its
    // length and its first bytes. A container is written only while it is
    // still the file its writer opened or last wrote: another program's save
    // changes at least its header, a repack puts another file at its name.
    struct seen_t {
        bool known = false;  // false: this layer cannot tell (a fake disk)
        uint64_t device = 0;
        uint64_t inode = 0;
        uint64_t size = 0;
        std::string head;
        bool operator==(const seen_t& other) const = default;
    };

    class Hold {
    public:
        virtual ~Hold() = default;
        // The held file as it is now, whatever name it has.
        virtual seen_t seen(size_t headSize) {
            (void)headSize;
            return {};
        }
    };
    // Waits for the lock of an existing file; null when none can be taken.
    virtual std::unique_ptr<Hold> hold(const std::string& path) {
        (void)path;
        return nullptr;
    }
    // The file at a path as it is now; known false when it cannot be read.
    virtual seen_t seen(const std::string& path, size_t headSize) {
        (void)path;
        (void)headSize;
        return {};
    }
    // A handle that reads the file at a path through a descriptor of its
    // own for as long as it lives (the name is not looked at again; readers
    // on several threads may share it) and, in `which`, which file that is
    // (device, inode, size; no head). Opened as seen() looks (no link
    // followed, a regular file only). Null when this layer cannot tell which
    // file it reads, or the path does not open.
    virtual std::unique_ptr<Handle> openHeld(const std::string& path, seen_t& which) {
        (void)path;
        which = seen_t();
        return nullptr;
    }
    // The exclusive lock of an existing container, taken without waiting,
    // with a handle that reads and writes the locked file itself (the name
    // is not looked up again) and what that file is now. A holder of this
    // lock that moves another file over the name keeps it until the move is
    // done, so a writer that locked the old file afterwards finds the name
    // leading elsewhere (its `now` is not known).
    enum class claim_t : uint8_t {
        UNSUPPORTED,  // this layer has no such lock: write as before
        TAKEN,
        BUSY,    // another writer holds it
        READ,    // other programs hold it shared: they read the file
        FAILED,  // the file cannot be opened or read
    };
    struct Claim {
        claim_t result = claim_t::UNSUPPORTED;
        int error = 0;  // FAILED: the system's reason (an errno value), 0 when not known
        std::unique_ptr<Hold> hold;
        std::unique_ptr<Handle> handle;
        seen_t now;
    };
    virtual Claim claim(const std::string& path, size_t headSize) {
        (void)path;
        (void)headSize;
        return {};
    }
    // The same for a container whose lock `held` (a hold a claim gave)
    // already holds, as across a change of several writes: TAKEN, without a
    // hold of its own, with a handle that writes the held file and what that
    // file is now; `now` is not known when the name leads elsewhere.
    // UNSUPPORTED from a layer whose holds are not its own.
    virtual Claim claimHeld(Hold& held, const std::string& path, size_t headSize) {
        (void)held;
        (void)path;
        (void)headSize;
        return {};
    }

    // The names in a directory ("." and ".." left out); empty when it
    // cannot be listed.
    virtual std::vector<std::string> names(const std::string& directory) {
        (void)directory;
        return {};
    }
    // Tells whether the first bytes of a file are those of a file of ours.
    using head_t = std::function<bool(const char* data, size_t size)>;
    // Removes a file that no one holds when it is a regular file itself (no
    // link followed, nothing else opened in a way that could block) of at
    // least `headSize` bytes whose first `headSize` bytes `ours` accepts;
    // false when it stays. A file that merely has such a name is the user's.
    virtual bool removeUnheld(const std::string& path, size_t headSize, const head_t& ours) {
        (void)path;
        (void)headSize;
        (void)ours;
        return false;
    }

    // The layer over the library's filesystem object.
    static std::shared_ptr<PyxaFile> system(Framework* framework, Log* log);
};

}  // namespace orvik
