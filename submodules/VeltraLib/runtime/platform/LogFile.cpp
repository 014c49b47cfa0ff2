/*
 * Appends log records, reads a log back and creates gzip archives through plain descriptors.
 * Appending opens and closes the file on each call, so after a rename or removal the next record
 * starts a new file. A reader instead keeps one descriptor for its lifetime. Failures come back as
 * results, and the reason must be taken from errno before another call changes it.
 */
#include "runtime/platform/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvik::platform {

namespace {

constexpr int NO_LINK_FLAGS = O_CLOEXEC | O_NOFOLLOW;
constexpr mode_t LOG_MODE = 0644;

}  // namespace

uint32_t currentProcessId() { return static_cast<uint32_t>(getpid()); }

bool appendToLogFile(const std::string& path, const std::string& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | NO_LINK_FLAGS, LOG_MODE);
    if (fd < 0) return false;
    // One record, one write: O_APPEND keeps records of several processes whole.
    const char* cursor = data.data();
    size_t left = data.size();
    bool ok = true;
    // Empty data skips the loop and succeeds, though the file has been created by then.
    while (left > 0) {
        const ssize_t written = ::write(fd, cursor, left);
        if (written < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure too, since retrying might never end.
        if (written <= 0) {
            ok = false;
            break;
        }
        cursor += written;
        left -= static_cast<size_t>(written);
    }
    ::close(fd);
    return ok;
}

LogFileReader::LogFileReader(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | NO_LINK_FLAGS);
}

LogFileReader::~LogFileReader() {
    if (fd_ >= 0) ::close(fd_);
}

uint64_t LogFileReader::size() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
    return static_cast<uint64_t>(info.st_size);
}

// Retries only when a signal interrupts; a short read is returned as it is, so callers loop until
// 0.
int64_t LogFileReader::read(char* buffer, size_t capacity) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, capacity);
        if (got < 0 && errno == EINTR) continue;
        return got;
    }
}

gzFile createGzip(const std::string& path, const char* mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | NO_LINK_FLAGS, LOG_MODE);
    if (fd < 0) return nullptr;
    // On success the stream owns the descriptor, and gzclose closes it.
    gzFile file = gzdopen(fd, mode);
    if (!file) {
        // Closing and unlinking may overwrite errno, so it is saved first. O_EXCL ensures the file
        // removed is the one created here.
        const int error = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = error;
    }
    return file;
}

bool removeLogFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::string lastErrorText() { return std::strerror(errno); }

}  // namespace orvik::platform
