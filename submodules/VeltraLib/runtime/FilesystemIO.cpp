// Filesystem: handles, reading, pieces, writing, resizing and flushing.

#include <algorithm>
#include <cerrno>
#include <limits>
#include <stdexcept>

#include "runtime/Filesystem.h"
#include "runtime/Log.h"
#include "runtime/platform/File.h"

namespace orvik {

namespace {

// One write call of the Windows build takes a 32-bit count; keep that limit
// so a caller never depends on this build's looping.
constexpr uint64_t MAX_WRITE = 0xFFFFFFFFull;

enum class Purpose : uint8_t { READ, WRITE, SYNC };

// Closes a handle opened for one call on every way out.
struct OwnedFile {
    int file = platform::INVALID_FILE;
    bool owned = false;
    ~OwnedFile() {
        if (owned) platform::close(file);
    }
};

// The position an origin and offset name; -1 when there is none. end is the
// file size for origin 2 (reading clamps at the start, writing adds).
int64_t seekTarget(int file, uint8_t origin, int64_t offset, bool reading) {
    switch (origin) {
        case 0: return offset;
        case 1: {
            int64_t current = platform::position(file);
            return current < 0 ? -1 : current + offset;
        }
        case 2: {
            uint64_t size = 0;
            if (!platform::fileSize(file, size)) return -1;
            auto end = static_cast<int64_t>(size);
            if (reading) return offset >= end ? 0 : end - offset;
            return end + offset;
        }
        default: return -1;
    }
}

}  // namespace

Filesystem::handle_t Filesystem::handle() { return handle_t(new native_t(INVALID_HANDLE)); }

void Filesystem::closeHandle(native_t* cell) {
    if (cell == nullptr) return;
    close(*cell);
    delete cell;
}

void Filesystem::close(native_t handle) { platform::close(handle); }

// Opens the file for one purpose, or takes the holder's open handle.
// Reading follows a ".lnk" name to its target and wants a regular file;
// writing and resizing take the name as it stands and never go through a
// symbolic link in its last component.
static int openFile(const Filesystem& fs, std::string_view path, Purpose purpose,
                    Filesystem::handle_t& handle, bool& owned) {
    owned = false;
    if (handle && *handle != Filesystem::INVALID_HANDLE) return *handle;
    std::string full = fs.realpath(path, purpose != Purpose::WRITE);
    if (full.empty()) return platform::INVALID_FILE;
    int file = platform::INVALID_FILE;
    switch (purpose) {
        case Purpose::READ:
            if (fs.type(full, true) != Filesystem::REGULAR) return platform::INVALID_FILE;
            file = platform::open(full, platform::Access::READ, false, false);
            break;
        case Purpose::WRITE:
            file = platform::open(full, platform::Access::READ_WRITE, true, true);
            break;
        case Purpose::SYNC:
            file = platform::open(full, platform::Access::READ, false, false);
            break;
    }
    if (file < 0) return platform::INVALID_FILE;
    if (handle)
        *handle = file;
    else
        owned = true;
    return file;
}

namespace {

// Reads from the position named by origin and offset to the end, at most
// limit bytes (0: no limit), into out; the handle's position moves past them.
// Any failure leaves out empty; a failed or short read is also reported.
template <typename Buffer>
void readRange(const Filesystem& fs, std::string_view path, uint8_t origin, int64_t offset,
               Filesystem::handle_t& handle, uint64_t limit, Buffer& out,
               const std::function<void(int)>& report) {
    out.clear();
    OwnedFile guard;
    guard.file = openFile(fs, path, Purpose::READ, handle, guard.owned);
    if (guard.file < 0) return;
    int64_t position = seekTarget(guard.file, origin, offset, true);
    if (position < 0) return;
    uint64_t size = 0;
    if (!platform::fileSize(guard.file, size) || static_cast<uint64_t>(position) >= size) return;
    uint64_t count = size - static_cast<uint64_t>(position);
    if (limit != 0 && limit < count) count = limit;
    out.resize(count);
    uint64_t done = 0;
    bool ok = platform::readAt(guard.file, out.data(), count, static_cast<uint64_t>(position), done);
    int error = ok ? ENODATA : platform::lastError();  // no error: the file ended early
    platform::setPosition(guard.file, position + static_cast<int64_t>(done));
    if (!ok || done != count) {
        out.clear();
        report(error);
    }
}

// Room the caller holds, read into by readRange like a buffer of its own:
// it never grows past what the caller gave.
class Room {
public:
    Room(char* at, uint64_t capacity) : at_(at), capacity_(capacity) {}
    void clear() { size_ = 0; }
    void resize(uint64_t size) {
        if (size > capacity_) throw std::length_error("read past the room given");
        size_ = size;
    }
    char* data() { return at_; }
    uint64_t size() const { return size_; }

private:
    char* at_;
    uint64_t capacity_;
    uint64_t size_ = 0;
};

}  // namespace

std::string Filesystem::read(std::string_view path, uint8_t origin, int64_t offset, handle_t& handle) const {
    std::string result;
    if (path.empty()) return result;
    try {
        readRange(*this, path, origin, offset, handle, 0, result, [this](int error) { logSystemError(error); });
    } catch (const std::exception& error) {
        logException(error);
        result.clear();
    }
    return result;
}

std::string Filesystem::read(std::string_view path, uint8_t origin, int64_t offset) const {
    handle_t none;
    return read(path, origin, offset, none);
}

void Filesystem::readTo(std::string_view path, std::vector<char>& buffer, uint8_t origin, int64_t offset,
                        handle_t& handle) const {
    // The buffer ends up holding exactly what was read: a caller that wanted
    // more sees the shortfall instead of stale bytes.
    uint64_t wanted = buffer.size();
    if (path.empty()) {
        buffer.clear();
        return;
    }
    try {
        readRange(*this, path, origin, offset, handle, wanted, buffer, [this](int error) { logSystemError(error); });
    } catch (const std::exception& error) {
        logException(error);
        buffer.clear();
    }
}

bool Filesystem::readInto(std::string_view path, char* out, uint64_t size, int64_t offset, handle_t& handle) const {
    if (size == 0) return true;
    if (path.empty() || out == nullptr) return false;
    Room room(out, size);
    try {
        readRange(*this, path, 0, offset, handle, size, room, [this](int error) { logSystemError(error); });
    } catch (const std::exception& error) {
        logException(error);
        return false;
    }
    return room.size() == size;
}

void Filesystem::readTo(std::string_view path, std::vector<char>& buffer, uint8_t origin, int64_t offset) const {
    handle_t none;
    readTo(path, buffer, origin, offset, none);
}

void Filesystem::readChunks(std::string_view path, uint64_t pieceSize, const pieceCallback_t& callback,
                            uint64_t start, handle_t& handle) const {
    if (path.empty() || pieceSize == 0 || !callback) return;
    try {
        OwnedFile guard;
        guard.file = openFile(*this, path, Purpose::READ, handle, guard.owned);
        if (guard.file < 0) return;
        uint64_t size = 0;
        if (!platform::fileSize(guard.file, size)) {
            logSystemError(platform::lastError());
            return;
        }
        if (size == 0 || start >= size) return;
        // Pieces are read into one buffer instead of mapping the file: a
        // mapped file that another process truncates kills the reader.
        std::vector<char> piece(static_cast<size_t>(std::min(pieceSize, size - start)));
        for (uint64_t offset = start; offset < size;) {
            uint64_t count = std::min(size - offset, pieceSize);
            uint64_t done = 0;
            bool ok = platform::readAt(guard.file, piece.data(), count, offset, done);
            if (!ok || done != count) {
                logSystemError(ok ? ENODATA : platform::lastError());  // ok: the file shrank
                return;
            }
            if (!callback(piece.data(), count, offset, size - offset - count)) return;
            offset += count;
        }
    } catch (const std::exception& error) {
        logException(error);
    }
}

void Filesystem::readChunks(std::string_view path, uint64_t pieceSize, const pieceCallback_t& callback,
                            uint64_t start) const {
    handle_t none;
    readChunks(path, pieceSize, callback, start, none);
}

bool Filesystem::write(std::string_view path, const void* data, uint64_t count, uint8_t origin, int64_t offset,
                       handle_t& handle) const {
    if (path.empty() || data == nullptr || count == 0 || count >= MAX_WRITE) return false;
    try {
        OwnedFile guard;
        guard.file = openFile(*this, path, Purpose::WRITE, handle, guard.owned);
        if (guard.file < 0) {
            logSystemError(platform::lastError());
            return false;
        }
        int64_t position = seekTarget(guard.file, origin, offset, false);
        if (position < 0) return false;
        // The system's reason (a full disk, most often) is the one the user can act on.
        if (!platform::writeAt(guard.file, data, count, static_cast<uint64_t>(position))) {
            logSystemError(platform::lastError());
            return false;
        }
        platform::setPosition(guard.file, position + static_cast<int64_t>(count));
        return true;
    } catch (const std::exception& error) {
        logException(error);
        return false;
    }
}

bool Filesystem::write(std::string_view path, const void* data, uint64_t count, uint8_t origin,
                       int64_t offset) const {
    handle_t none;
    return write(path, data, count, origin, offset, none);
}

bool Filesystem::createNew(std::string_view path, handle_t& handle) const {
    if (path.empty() || !handle || *handle != INVALID_HANDLE) return false;
    const std::string full = realpath(path, false);
    if (full.empty()) return false;
    const int file = platform::createNew(full);
    if (file < 0) {
        logSystemError(platform::lastError());
        return false;
    }
    *handle = file;
    return true;
}

bool Filesystem::resize(std::string_view path, uint64_t size, handle_t& handle) const {
    if (path.empty()) return false;
    try {
        if (size > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            logSystemError(EFBIG);
            return false;
        }
        OwnedFile guard;
        guard.file = openFile(*this, path, Purpose::WRITE, handle, guard.owned);
        if (guard.file < 0) {
            logSystemError(platform::lastError());
            return false;
        }
        if (!platform::truncate(guard.file, size) ||
            !platform::setPosition(guard.file, static_cast<int64_t>(size))) {
            logSystemError(platform::lastError());
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        logException(error);
        return false;
    }
}

bool Filesystem::resize(std::string_view path, uint64_t size) const {
    handle_t none;
    return resize(path, size, none);
}

bool Filesystem::sync(std::string_view path, handle_t& handle) const {
    if (path.empty()) return false;
    try {
        OwnedFile guard;
        guard.file = openFile(*this, path, Purpose::SYNC, handle, guard.owned);
        if (guard.file < 0 || !platform::flush(guard.file)) {
            logSystemError(platform::lastError());
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        logException(error);
        return false;
    }
}

void Filesystem::startWriteback(const handle_t& handle, uint64_t offset, uint64_t size) const {
    if (handle && *handle != INVALID_HANDLE) platform::startWriteback(*handle, offset, size);
}

bool Filesystem::sync(std::string_view path) const {
    handle_t none;
    return sync(path, none);
}

}  // namespace orvik
