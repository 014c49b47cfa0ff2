/*
 * Thin wrappers over the POSIX file calls that report failure by a plain result and leave the
 * reason in errno. Paths pass through systemPath first, which makes the NUL-terminated copy the
 * system needs; names taken relative to an open directory pass through entryName as well. Calls
 * that can be interrupted are mostly repeated on EINTR, and cleanup after a failure saves errno
 * around its own calls. Replacing a file builds on the rest: a temporary is written and synced,
 * then moved over the target, and the move syncs the directory.
 */
#include "runtime/platform/File.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/platform/Path.h"

namespace orvik::platform {

namespace {

// The most one system call moves; larger counts are looped over.
constexpr uint64_t MAX_TRANSFER = 0x7FFFF000;

Kind kindOf(mode_t mode) {
    switch (mode & S_IFMT) {
        case S_IFDIR: return Kind::DIRECTORY;
        case S_IFCHR: return Kind::CHARACTER;
        case S_IFBLK: return Kind::BLOCK;
        case S_IFREG: return Kind::REGULAR;
        case S_IFIFO: return Kind::FIFO;
        case S_IFSOCK: return Kind::SOCKET;
        // Symbolic links have no case of their own and end up here, so isSymbolicLink tests the
        // mode bits instead of the kind.
        default: return Kind::OTHER;
    }
}

// strerror_r comes in a GNU form (returns the text) and an XSI form (fills
// the buffer); these two overloads take either.
[[maybe_unused]] const char* pickText(const char* text, const char*) { return text; }
// In the XSI form a nonzero result means the lookup failed, so the buffer is not relied on.
[[maybe_unused]] const char* pickText(int result, const char* buffer) {
    return result == 0 ? buffer : "Unknown error";
}

}  // namespace

// The system reads a path up to its first NUL, so "a\0b" would reach the file "a"; such a path is
// refused with EINVAL. An empty one gets ENOENT, as the system itself would answer. `out` is
// written only on success.
bool systemPath(std::string_view path, std::string& out) {
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        errno = path.empty() ? ENOENT : EINVAL;
        return false;
    }
    out.assign(path);
    return true;
}

namespace {

void fillStatus(const struct ::stat& info, Status& out) {
    out.kind = kindOf(info.st_mode);
    out.mode = info.st_mode;
    out.links = info.st_nlink;
    out.size = static_cast<uint64_t>(info.st_size);
    out.device = info.st_dev;
    out.inode = info.st_ino;
    out.accessed = info.st_atim.tv_sec;
    out.modified = info.st_mtim.tv_sec;
    out.changed = info.st_ctim.tv_sec;
    // Only the part within the second, 0 to 999999999; it has to be read together with `modified`.
    out.modifiedNs = static_cast<uint32_t>(info.st_mtim.tv_nsec);
    out.owner = info.st_uid;
    out.group = info.st_gid;
    // Set only from one millisecond after 1970 on: 12 s and 345678901 ns give 12345. An earlier
    // time would wrap to a huge unsigned number, so the field keeps its default there.
    if (info.st_mtim.tv_sec > 0 || (info.st_mtim.tv_sec == 0 && info.st_mtim.tv_nsec >= 1000000))
        out.modifiedMs = static_cast<uint64_t>(info.st_mtim.tv_sec) * 1000u +
                         static_cast<uint64_t>(info.st_mtim.tv_nsec) / 1000000u;
}

// A single name inside a directory: no separator, not empty, no NUL.
bool entryName(std::string_view name, std::string& out) {
    // A separator would let the name walk through further directories, where the no-follow flags
    // of the callers no longer help: those guard the last component only.
    if (name.find(separator) != std::string_view::npos) {
        errno = EINVAL;
        return false;
    }
    return systemPath(name, out);
}

}  // namespace

bool status(std::string_view path, Status& out, bool follow) {
    // Reset before any check, so a caller that ignores a failure sees a default Status and not the
    // values of an earlier call.
    out = Status();
    std::string name;
    if (!systemPath(path, name)) return false;
    struct ::stat info {};
    if ((follow ? ::stat(name.c_str(), &info) : ::lstat(name.c_str(), &info)) != 0) return false;
    fillStatus(info, out);
    return true;
}

bool statusAt(int directory, std::string_view entry, Status& out, bool follow) {
    out = Status();
    std::string name;
    if (!entryName(entry, name)) return false;
    struct ::stat info {};
    if (::fstatat(directory, name.c_str(), &info, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return false;
    fillStatus(info, out);
    return true;
}

bool statusOf(int file, Status& out) {
    out = Status();
    struct ::stat info {};
    if (::fstat(file, &info) != 0) return false;
    fillStatus(info, out);
    return true;
}

int openReadAt(int directory, std::string_view entry, bool follow) {
    std::string name;
    if (!entryName(entry, name)) return INVALID_FILE;
    // Non-blocking because opening a FIFO for reading would otherwise wait for a writer. Without
    // `follow`, a symbolic link at the name makes the open fail with ELOOP.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (follow ? 0 : O_NOFOLLOW);
    int file;
    do {
        file = ::openat(directory, name.c_str(), flags);
    } while (file < 0 && errno == EINTR);
    return file < 0 ? INVALID_FILE : file;
}

int openDirectory(std::string_view path) {
    std::string name;
    if (!systemPath(path, name)) return INVALID_FILE;
    int file;
    do {
        // A symbolic link to a directory is followed here, unlike in openDirectoryAt, which
        // refuses one at the name.
        file = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (file < 0 && errno == EINTR);
    return file < 0 ? INVALID_FILE : file;
}

int openDirectoryAt(int directory, std::string_view entry) {
    std::string name;
    if (!entryName(entry, name)) return INVALID_FILE;
    int file;
    do {
        file = ::openat(directory, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (file < 0 && errno == EINTR);
    return file < 0 ? INVALID_FILE : file;
}

uint64_t openFileLimit() {
    struct ::rlimit limit {};
    // The soft limit is the one that open calls meet. No limit and a failed query both come back
    // as UINT64_MAX, so a caller cannot tell them apart.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
    return static_cast<uint64_t>(limit.rlim_cur);
}

bool isSymbolicLink(std::string_view path) {
    Status info;
    // The status is taken without following, since a followed link would show its target's mode. A
    // missing path also gives false.
    return status(path, info, false) && (info.mode & S_IFMT) == S_IFLNK;
}

int open(std::string_view path, Access access, bool create, bool noFollow) {
    std::string name;
    if (!systemPath(path, name)) return INVALID_FILE;
    int flags = O_CLOEXEC;
    switch (access) {
        case Access::READ: flags |= O_RDONLY; break;
        case Access::READ_WRITE: flags |= O_RDWR; break;
        case Access::WRITE: flags |= O_WRONLY; break;
    }
    // Without O_EXCL or O_TRUNC an existing file is opened as it is, with its contents kept;
    // createNew is the call that insists on a new one.
    if (create) flags |= O_CREAT;
    if (noFollow) flags |= O_NOFOLLOW;
    int file;
    do {
        // The mode counts only when the file is created, and the umask takes its bits away from
        // it.
        file = ::open(name.c_str(), flags, 0666);
    } while (file < 0 && errno == EINTR);
    return file < 0 ? INVALID_FILE : file;
}

int openReadNoFollow(std::string_view path) {
    std::string name;
    if (!systemPath(path, name)) return INVALID_FILE;
    int file;
    do {
        file = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } while (file < 0 && errno == EINTR);
    return file < 0 ? INVALID_FILE : file;
}

void close(int file) {
    // Negative values are skipped, so a failed open may be passed on here without a check.
    if (file >= 0) ::close(file);
}

int createNew(std::string_view path) {
    std::string name;
    if (!systemPath(path, name)) return INVALID_FILE;
    int file;
    do {
        // O_EXCL makes the check and the creation one step: a taken name fails with EEXIST, even
        // when a dangling link holds it. The file starts out open to its owner only.
        file = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (file < 0 && errno == EINTR);
    return file < 0 ? INVALID_FILE : file;
}

bool lockFile(int file) {
    int result;
    do {
        // Waits until the lock is free. It belongs to the open file, not to the process: a second
        // open() of the same path competes with it, while a duplicated descriptor shares it.
        result = ::flock(file, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool tryLockFile(int file) {
    int result;
    do {
        result = ::flock(file, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Tries a shared lock without waiting and drops it at once. True means that no other open of the
// file held an exclusive lock at that moment; it promises nothing for later. A lock the caller
// already held through this descriptor is gone afterwards too.
bool heldShared(int file) {
    int result;
    do {
        result = ::flock(file, LOCK_SH | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) return false;
    ::flock(file, LOCK_UN);
    return true;
}

int duplicateFile(int file) {
    // The copy shares the file position and any flock lock with the original, and is closed on
    // exec, which a plain dup() would not arrange.
    const int copy = ::fcntl(file, F_DUPFD_CLOEXEC, 0);
    return copy < 0 ? INVALID_FILE : copy;
}

bool fileSize(int file, uint64_t& size) {
    struct ::stat info {};
    if (file < 0) {
        errno = EBADF;
        return false;
    }
    if (::fstat(file, &info) != 0) return false;
    size = static_cast<uint64_t>(info.st_size);
    return true;
}

// Gives -1 with errno set when the descriptor cannot seek, as with a pipe.
int64_t position(int file) { return static_cast<int64_t>(::lseek(file, 0, SEEK_CUR)); }

bool setPosition(int file, int64_t position) {
    if (position < 0) {
        errno = EINVAL;
        return false;
    }
    return ::lseek(file, static_cast<off_t>(position), SEEK_SET) == static_cast<off_t>(position);
}

// Reads at an explicit offset and leaves the file position alone. Reaching the end of the file is
// a success with `done` below `count`, so callers that need every byte must compare the two. After
// an error `done` still tells how much arrived.
bool readAt(int file, void* data, uint64_t count, uint64_t offset, uint64_t& done) {
    done = 0;
    auto* bytes = static_cast<char*>(data);
    while (done < count) {
        // A count of 0x80000000 is asked for as 0x7FFFF000 and then 0x1000; a short read just
        // makes the loop go round again from where it stopped.
        uint64_t want = std::min(count - done, MAX_TRANSFER);
        ssize_t got = ::pread(file, bytes + done, want, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) break;  // end of file
        done += static_cast<uint64_t>(got);
    }
    return true;
}

bool writeAt(int file, const void* data, uint64_t count, uint64_t offset) {
    uint64_t done = 0;
    const auto* bytes = static_cast<const char*>(data);
    while (done < count) {
        uint64_t want = std::min(count - done, MAX_TRANSFER);
        ssize_t put = ::pwrite(file, bytes + done, want, static_cast<off_t>(offset + done));
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that moves nothing without an error would keep this loop going for ever, so it
        // is turned into EIO.
        if (put == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<uint64_t>(put);
    }
    return true;
}

bool truncate(int file, uint64_t size) {
    int result;
    do {
        result = ::ftruncate(file, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool flush(int file) {
    if (::fsync(file) == 0) return true;
    // These two errors say that the descriptor has nothing that can be synced, such as a pipe or a
    // read-only file system, so they count as flushed. Others, EIO among them, are failures.
    return errno == EINVAL || errno == EROFS;
}

void startWriteback(int file, uint64_t offset, uint64_t size) {
#if defined(__linux__)
    // A size of 0 means "to the end of the file" to this call, so an empty range is left out. The
    // last test subtracts to keep offset + size from overflowing. This only starts the writing and
    // promises no durability; its result is dropped because it is a hint.
    if (file >= 0 && size != 0 && offset <= uint64_t(INT64_MAX) && size <= uint64_t(INT64_MAX) - offset)
        (void)::sync_file_range(file, off64_t(offset), off64_t(size), SYNC_FILE_RANGE_WRITE);
#else
    (void)file;
    (void)offset;
    (void)size;
#endif
}

bool removeFile(std::string_view path) {
    std::string name;
    return systemPath(path, name) && ::unlink(name.c_str()) == 0;
}

bool removeDirectory(std::string_view path) {
    std::string name;
    return systemPath(path, name) && ::rmdir(name.c_str()) == 0;
}

// Unlike its neighbours this returns the error number itself, 0 for success, so a caller can treat
// EEXIST apart from the rest.
int makeDirectory(std::string_view path) {
    std::string name;
    if (!systemPath(path, name)) return errno;
    if (::mkdir(name.c_str(), 0777) == 0) return 0;
    return errno;
}

namespace {

// The move is only worth reporting once it survives a power cut: the file's
// own data first, then the directory entry that names it.
void makeMoveDurable(const std::string& target) {
    // The move has already happened when this runs, so a failing sync is not reported and errno is
    // put back at the end.
    const int saved = errno;
    int file = open(target, Access::READ, false, true);
    if (file >= 0) {
        ::fsync(file);
        close(file);
    }
    std::string directory(parent(target));
    // An empty parent stands for the root or the current directory: "/x" syncs "/", and "x" syncs
    // ".".
    if (directory.empty()) directory = isAbsolute(target) ? std::string(1, separator) : ".";
    int folder = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    errno = saved;
}

// A file system without RENAME_NOREPLACE (some network and older ones)
// still refuses a taken name to link(): the new name is made that way and
// the old one removed, so the move stays one that never replaces.
bool linkThenUnlink(const std::string& source, const std::string& target) {
    // link() checks and creates in one step and fails with EEXIST on a taken name. It also refuses
    // directories, so on such file systems only other entries can be moved this way.
    if (::link(source.c_str(), target.c_str()) != 0) return false;
    if (::unlink(source.c_str()) != 0) {
        // Both names now lead to the file: the new one goes again, so the
        // caller sees the state it had before.
        const int saved = errno;
        ::unlink(target.c_str());
        errno = saved;
        return false;
    }
    return true;
}

}  // namespace

bool move(std::string_view from, std::string_view to) {
    std::string source, target;
    if (!systemPath(from, source) || !systemPath(to, target)) return false;
    // rename replaces an existing target in one step, so other processes see either the old entry
    // or the new one. Both names must be on the same file system, or it fails with EXDEV.
    if (::rename(source.c_str(), target.c_str()) != 0) return false;
    makeMoveDurable(target);
    return true;
}

bool moveNew(std::string_view from, std::string_view to) {
    std::string source, target;
    if (!systemPath(from, source) || !systemPath(to, target)) return false;
    int result;
    do {
        result = ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    } while (result != 0 && errno == EINTR);
    // EINVAL can also mean an impossible move, such as a directory into itself; the fallback then
    // fails as well, because link() takes no directories.
    const bool unsupported = result != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP);
    if (unsupported) {
        if (!linkThenUnlink(source, target)) return false;
    } else if (result != 0) {
        return false;
    }
    makeMoveDurable(target);
    return true;
}

bool hardLink(std::string_view existing, std::string_view newLink) {
    std::string source, target;
    return systemPath(existing, source) && systemPath(newLink, target) && ::link(source.c_str(), target.c_str()) == 0;
}

bool setModified(std::string_view path, uint64_t milliseconds, bool follow) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    // The access time is left as it is; only the second element, the modification time, is set.
    // 1500 ms become 1 s and 500000000 ns.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(milliseconds / 1000u);
    times[1].tv_nsec = static_cast<long>((milliseconds % 1000u) * 1000000u);
    std::string name;
    return systemPath(path, name) && ::utimensat(AT_FDCWD, name.c_str(), times,
                       follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
}

bool setReadOnly(std::string_view path, bool readOnly) {
    std::string name;
    if (!systemPath(path, name)) return false;
    struct ::stat info {};
    if (::stat(name.c_str(), &info) != 0) return false;
    mode_t mode = info.st_mode & 07777;
    // Setting takes the write bit from everyone, clearing gives it back to the owner only: 0664
    // becomes 0444 and then 0644.
    mode = readOnly ? (mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    return ::chmod(name.c_str(), mode) == 0;
}

bool isReadOnly(const Status& status) { return (status.mode & S_IWUSR) == 0; }

uint32_t effectiveUser() { return ::geteuid(); }

// Judges by the mode bits alone, without knowing the user's groups. An owner is held to the
// owner's bits even if others may read. For anyone else 0644 gives true, while 0640 gives false
// although a member of the group could read it.
bool bitsGrantReading(const Status& status, uint32_t user) {
    if (user == 0) return true;
    if (user == status.owner) return (status.mode & S_IRUSR) != 0;
    // A user who is not the owner reads by the group's bits or by everyone's,
    // whichever applies: when both allow it, the membership does not matter.
    return (status.mode & S_IRGRP) != 0 && (status.mode & S_IROTH) != 0;
}

bool setMode(std::string_view path, uint32_t bits) {
    std::string name;
    if (!systemPath(path, name)) return false;
    // Opened without following a link and changed through the descriptor, so
    // a link planted at the name cannot pass the change on to its target.
    // Non-blocking: opening a FIFO for reading would otherwise wait.
    int file;
    do {
        file = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    } while (file < 0 && errno == EINTR);
    if (file < 0) return false;
    const bool ok = ::fchmod(file, static_cast<mode_t>(bits & 07777)) == 0;
    const int saved = errno;
    ::close(file);
    errno = saved;
    return ok;
}

uint32_t defaultFileMode() {
    // umask() can only be read by setting it, which would race with files
    // other threads create; the kernel reports it in the process status.
    int file = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0600;
    char text[4096];
    uint64_t done = 0;
    const bool ok = readAt(file, text, sizeof text - 1, 0, done);
    ::close(file);
    if (!ok) return 0600;
    text[done] = '\0';
    const char* line = std::strstr(text, "\nUmask:");
    if (line == nullptr) return 0600;
    char* end = nullptr;
    // The 7 steps over the newline and "Umask:", and strtoul skips the blanks that follow. The
    // number is octal: 0022 leaves 0644. Whatever cannot be read or parsed falls back to 0600, the
    // narrower choice.
    const unsigned long mask = std::strtoul(line + 7, &end, 8);
    if (end == line + 7 || mask > 0777) return 0600;
    return 0666u & ~static_cast<uint32_t>(mask);
}

bool setExtendedAttribute(std::string_view path, const std::string& name, std::string_view value) {
    std::string file;
    return systemPath(path, file) && ::setxattr(file.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}

bool listExtendedAttributes(std::string_view path, std::string& names) {
    names.clear();
    std::string name;
    if (!systemPath(path, name)) return false;
    // The size is asked for first and the list fetched second, so it may grow in between; the
    // fetch then fails with ERANGE and both steps are repeated, at most four times. The result
    // holds the names one after another, each ended by a NUL.
    for (int attempt = 0; attempt < 4; ++attempt) {
        ssize_t need = ::listxattr(name.c_str(), nullptr, 0);
        if (need < 0) return false;
        if (need == 0) return true;
        names.resize(static_cast<size_t>(need));
        ssize_t got = ::listxattr(name.c_str(), names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;  // ERANGE: the list grew meanwhile
    }
    return false;
}

bool getExtendedAttribute(std::string_view path, const std::string& name, std::string& value) {
    value.clear();
    std::string file;
    if (!systemPath(path, file)) return false;
    for (int attempt = 0; attempt < 4; ++attempt) {
        ssize_t need = ::getxattr(file.c_str(), name.c_str(), nullptr, 0);
        if (need < 0) return false;
        if (need == 0) return true;
        value.resize(static_cast<size_t>(need));
        ssize_t got = ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
        if (got >= 0) {
            // The value may have shrunk since its size was asked for, so it is cut to what was
            // really delivered.
            value.resize(static_cast<size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

bool replaceFile(std::string_view path, std::string_view bytes) {
    // A fresh name beside the target, created exclusively with the usual
    // permissions (the umask applies as to any new file).
    static std::atomic<uint64_t> counter{0};
    std::string checked;
    if (!systemPath(path, checked)) return false;
    // Within the system's limit however long the file's own name is.
    const size_t slash = path.find_last_of(separator);
    // For "dir/x" the slash is at 3 and the name starts at 4, so the temporary keeps the prefix
    // "dir/". It has to be in the target's directory because rename cannot cross file systems.
    const size_t named = slash == std::string_view::npos ? 0 : slash + 1;
    std::string temporary;
    int file = INVALID_FILE;
    for (int attempt = 0; attempt < 100 && file < 0; ++attempt) {
        // The process number keeps processes apart and the counter keeps threads and attempts
        // apart; a leftover with the same name only costs another attempt.
        const std::string mark = ".tmp" + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
        temporary = std::string(path.substr(0, named)) + nameStem(path.substr(named), mark.size()) + mark;
        file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (file < 0 && errno != EEXIST) return false;
    }
    if (file < 0) return false;
    // The data is synced before the rename, so that after a power cut the target's name does not
    // lead to a half-written file.
    bool written = writeAt(file, bytes.data(), bytes.size(), 0) && ::fsync(file) == 0;
    int saved = errno;
    close(file);
    if (!written || !move(temporary, path)) {
        // After a failed write `saved` already holds its error, taken before the close could
        // change it; here the write went well and the error is the move's.
        if (written) saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return false;
    }
    return true;
}

int lastError() { return errno; }

void setLastError(int error) { errno = error; }

std::string errorText(int error) {
    char buffer[256] = {};
    // The text may lie in the local buffer, so it is copied into the returned string before the
    // buffer goes.
    return pickText(::strerror_r(error, buffer, sizeof buffer), buffer);
}

}  // namespace orvik::platform
