// The format layer's file operations over the library's filesystem object.
// Rules: the sweep of stale temporary files removes only a regular file of
// ours that no writer holds; anything else under such a name is the user's.
// A container is written only through the descriptor its lock was taken on.

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "format/PyxaFile.h"
#include "runtime/Filesystem.h"
#include "runtime/platform/Descriptor.h"
#include "runtime/platform/Dir.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"

namespace orvik {

namespace {

// What the file open as `file` is now: which file, its length and its first
// `headSize` bytes (fewer when it is shorter).
PyxaFile::seen_t seenOf(int file, size_t headSize) {
    PyxaFile::seen_t out;
    platform::Status status;
    if (!platform::statusOf(file, status)) return out;
    out.head.resize(headSize);
    uint64_t done = 0;
    if (!platform::readAt(file, out.head.data(), headSize, 0, done)) return PyxaFile::seen_t();
    out.head.resize(size_t(done));
    out.device = status.device;
    out.inode = status.inode;
    out.size = status.size;
    out.known = true;
    return out;
}

class SystemHandle : public PyxaFile::Handle {
public:
    SystemHandle(const Filesystem& fs, std::string path)
        : fs_(fs), path_(std::move(path)), reader_(Filesystem::handle()), writer_(Filesystem::handle()) {}
    // Reads and writes go through `file` (owned from here on), never the name.
    SystemHandle(const Filesystem& fs, std::string path, int file) : SystemHandle(fs, std::move(path)) {
        *writer_ = file;
    }

    bool read(uint64_t offset, uint64_t size, std::vector<char>& out) override {
        if (size > uint64_t(INT64_MAX) || offset > uint64_t(INT64_MAX)) return false;
        out.resize(size);
        if (size == 0) return true;
        fs_.readTo(path_, out, 0, int64_t(offset), readHandle());
        return out.size() == size;
    }

    // Straight into the caller's room, as read does into a vector: a frame's
    // stored bytes are held once, not read into a buffer and copied.
    bool readInto(uint64_t offset, uint64_t size, char* out) override {
        if (size > uint64_t(INT64_MAX) || offset > uint64_t(INT64_MAX)) return false;
        return fs_.readInto(path_, out, size, int64_t(offset), readHandle());
    }

    bool write(uint64_t offset, const void* data, uint64_t size) override {
        if (size == 0) return true;
        if (offset > uint64_t(INT64_MAX)) return false;
        // One system call takes less than 4 GiB; larger blocks go in pieces.
        const uint64_t step = uint64_t(1) << 30;
        const char* bytes = static_cast<const char*>(data);
        for (uint64_t done = 0; done < size;) {
            const uint64_t count = std::min(step, size - done);
            if (!fs_.write(path_, bytes + done, count, 0, int64_t(offset + done), writer_)) return false;
            done += count;
        }
        return true;
    }

    bool sync() override { return fs_.sync(path_, writer_); }

    void startWriteback(uint64_t offset, uint64_t size) override { fs_.startWriteback(writer_, offset, size); }

    uint64_t size() override {
        uint64_t bytes = 0;
        if (*writer_ != Filesystem::INVALID_HANDLE) return platform::fileSize(*writer_, bytes) ? bytes : UINT64_MAX;
        Filesystem::stat_t status;
        if (fs_.stat(path_, status) != 0) return UINT64_MAX;
        return status.size;
    }

    bool truncate(uint64_t size) override {
        return *writer_ != Filesystem::INVALID_HANDLE && fs_.resize(path_, size, writer_);
    }

    bool create() { return fs_.createNew(path_, writer_); }

private:
    // Once the file is open for writing (a file created here from the
    // start), reads go through that handle: the name is not looked up again.
    Filesystem::handle_t& readHandle() { return *writer_ != Filesystem::INVALID_HANDLE ? writer_ : reader_; }

    const Filesystem& fs_;
    std::string path_;
    Filesystem::handle_t reader_;
    Filesystem::handle_t writer_;
};

// A file read through a descriptor of its own, at offsets (no position is
// shared), so that the readers of one pass may use it together; it writes
// nothing.
class HeldReader : public PyxaFile::Handle {
public:
    explicit HeldReader(platform::Descriptor file) : file_(std::move(file)) {}

    bool read(uint64_t offset, uint64_t size, std::vector<char>& out) override {
        if (size > uint64_t(INT64_MAX) || offset > uint64_t(INT64_MAX)) return false;
        out.resize(size);
        if (size == 0) return true;
        uint64_t done = 0;
        if (platform::readAt(file_.get(), out.data(), size, offset, done) && done == size) return true;
        out.resize(size_t(done));
        return false;
    }

    bool readInto(uint64_t offset, uint64_t size, char* out) override {
        if (size > uint64_t(INT64_MAX) || offset > uint64_t(INT64_MAX)) return false;
        uint64_t done = 0;
        return size == 0 || (platform::readAt(file_.get(), out, size, offset, done) && done == size);
    }

    bool write(uint64_t, const void*, uint64_t) override { return false; }
    bool sync() override { return false; }

    uint64_t size() override {
        uint64_t bytes = 0;
        return platform::fileSize(file_.get(), bytes) ? bytes : UINT64_MAX;
    }

private:
    platform::Descriptor file_;
};

// The lock lives on a descriptor of its own: the writer's handle may be
// closed and opened again (a failed move) while the file stays held.
class SystemHold : public PyxaFile::Hold {
public:
    explicit SystemHold(platform::Descriptor file) : file_(std::move(file)) {}

    PyxaFile::seen_t seen(size_t headSize) override { return seenOf(file_.get(), headSize); }
    int descriptor() const { return file_.get(); }

private:
    platform::Descriptor file_;
};

class SystemFiles : public PyxaFile {
public:
    static constexpr uint32_t OWNER_ONLY = 0600;

    SystemFiles(Framework* framework, Log* log) : fs_(framework, log) {}

    bool isFile(const std::string& path) override {
        return !path.empty() && fs_.type(path, false) == Filesystem::REGULAR;
    }

    bool exists(const std::string& path) override {
        if (path.empty()) return false;
        Filesystem::stat_t status;
        return fs_.stat(path, status) == 0 || fs_.type(path, false) != Filesystem::MISSING ||
               fs_.inode(path).index != 0;
    }

    uint64_t size(const std::string& path) override {
        if (!isFile(path)) return UINT64_MAX;
        Filesystem::stat_t status;
        if (fs_.stat(path, status) != 0) return UINT64_MAX;
        return status.size;
    }

    std::unique_ptr<Handle> openRead(const std::string& path) override {
        if (!isFile(path)) return nullptr;
        return std::make_unique<SystemHandle>(fs_, path);
    }

    std::unique_ptr<Handle> openWrite(const std::string& path) override {
        if (!isFile(path)) return nullptr;
        return std::make_unique<SystemHandle>(fs_, path);
    }

    // One exclusive create: a name taken in any form (a dangling link
    // included) is refused by the system itself, with no window between a
    // test and the create.
    std::unique_ptr<Handle> createNew(const std::string& path) override {
        if (path.empty()) return nullptr;
        auto handle = std::make_unique<SystemHandle>(fs_, path);
        if (!handle->create()) return nullptr;
        return handle;
    }

    // The moved file takes the permission bits of the container it replaces
    // (an ordinary new file's when there is none) before the move, so the
    // container is never seen with other bits. A failed move gives the
    // temporary file its owner-only bits back, so it can be opened again.
    bool replace(const std::string& from, const std::string& to) override {
        Filesystem::stat_t replaced;
        const uint32_t bits = fs_.stat(to, replaced) == 0 ? (replaced.mode & 0777) : Filesystem::defaultMode();
        if (!fs_.setMode(from, bits)) return false;
        if (fs_.rename(from, to)) return true;
        fs_.setMode(from, OWNER_ONLY);
        return false;
    }

    // No test before the move: the system refuses a taken name in the move
    // itself, so a container another writer finished meanwhile stays.
    bool placeNew(const std::string& from, const std::string& to) override {
        if (!fs_.setMode(from, Filesystem::defaultMode())) return false;
        if (platform::moveNew(from, to)) return true;
        const int error = platform::lastError();
        fs_.setMode(from, OWNER_ONLY);
        platform::setLastError(error);
        return false;
    }

    bool remove(const std::string& path) override { return fs_.remove(path, false); }

    std::unique_ptr<Hold> hold(const std::string& path) override {
        const int file = platform::open(path, platform::Access::READ, false, true);
        if (file == platform::INVALID_FILE) return nullptr;
        if (!platform::lockFile(file)) {
            platform::close(file);
            return nullptr;
        }
        return std::make_unique<SystemHold>(platform::Descriptor(file));
    }

    seen_t seen(const std::string& path, size_t headSize) override {
        const platform::Descriptor file(platform::openReadNoFollow(path));
        if (!file.valid()) return {};
        return seenOf(file.get(), headSize);
    }

    std::unique_ptr<Handle> openHeld(const std::string& path, seen_t& which) override {
        which = seen_t();
        platform::Descriptor file(platform::openReadNoFollow(path));
        platform::Status status;
        if (!file.valid() || !platform::statusOf(file.get(), status) || status.kind != platform::Kind::REGULAR)
            return nullptr;
        which.device = status.device;
        which.inode = status.inode;
        which.size = status.size;
        which.known = true;
        return std::make_unique<HeldReader>(std::move(file));
    }

    // Opened as the in-place write always was (no link followed); the name
    // is looked at again only after the lock is taken, so a file moved over
    // it by a writer that held the lock meanwhile is seen.
    Claim claim(const std::string& path, size_t headSize) override {
        Claim out;
        out.result = claim_t::FAILED;
        platform::Descriptor file(platform::open(path, platform::Access::READ_WRITE, false, true));
        if (!file.valid()) {
            out.error = platform::lastError();
            return out;
        }
        if (!platform::tryLockFile(file.get())) {
            const int error = platform::lastError();
            if (error == EWOULDBLOCK || error == EAGAIN) {
                out.result = platform::heldShared(file.get()) ? claim_t::READ : claim_t::BUSY;
                return out;
            }
            // A file system without these locks: the check below still holds.
        }
        if (!writeLocked(file.get(), path, headSize, out)) return out;
        out.hold = std::make_unique<SystemHold>(std::move(file));
        return out;
    }

    Claim claimHeld(Hold& held, const std::string& path, size_t headSize) override {
        Claim out;
        auto* own = dynamic_cast<SystemHold*>(&held);
        if (!own) return out;
        out.result = claim_t::FAILED;
        writeLocked(own->descriptor(), path, headSize, out);
        return out;
    }

    std::vector<std::string> names(const std::string& directory) override {
        std::vector<std::string> out;
        std::unique_ptr<platform::Dir> reader(platform::Dir::open(directory.empty() ? std::string(".") : directory));
        if (!reader) return out;
        while (const char* name = reader->next()) {
            const std::string_view leaf(name);
            if (leaf != "." && leaf != "..") out.emplace_back(leaf);
        }
        return out;
    }

    // Only a regular file is opened, never through a link and never in a way
    // that blocks (a FIFO planted under such a name would stop every write),
    // and it is removed while this call holds its lock, so a writer that
    // opens it meanwhile cannot take it back. The name must still lead to the
    // file that was checked when it is removed.
    bool removeUnheld(const std::string& path, size_t headSize, const head_t& ours) override {
        platform::Status named;
        if (!ours || !platform::status(path, named, false) || named.kind != platform::Kind::REGULAR) return false;
        const int file = platform::openReadNoFollow(path);
        if (file == platform::INVALID_FILE) return false;
        platform::Status opened;
        std::vector<char> head(headSize);
        uint64_t done = 0;
        bool removed = false;
        if (platform::statusOf(file, opened) && opened.kind == platform::Kind::REGULAR &&
            platform::sameEntry(opened, named) && opened.size >= headSize && platform::tryLockFile(file) &&
            platform::readAt(file, head.data(), head.size(), 0, done) && done == head.size() &&
            ours(head.data(), head.size()) && platform::status(path, named, false) && platform::sameEntry(opened, named))
            removed = platform::removeFile(path);
        platform::close(file);
        return removed;
    }

private:
    // The handle and the state of a locked file: what it is now (not known
    // when the name leads elsewhere) and a descriptor of its own to write it.
    bool writeLocked(int file, const std::string& path, size_t headSize, Claim& out) {
        out.now = seenOf(file, headSize);
        platform::Status locked, named;
        if (!platform::statusOf(file, locked) || !platform::status(path, named, false) ||
            !platform::sameEntry(locked, named))
            out.now = seen_t();
        const int writer = platform::duplicateFile(file);
        if (writer == platform::INVALID_FILE) return false;
        out.handle = std::make_unique<SystemHandle>(fs_, path, writer);
        out.result = claim_t::TAKEN;
        return true;
    }

    Filesystem fs_;
};

}  // namespace

std::shared_ptr<PyxaFile> PyxaFile::system(Framework* framework, Log* log) {
    return std::make_shared<SystemFiles>(framework, log);
}

}  // namespace orvik
