#pragma once

// The few file operations of the logger's file target. A Windows build uses
// CreateFileW (append, shared for reading; exclusive read for rotation) and
// DeleteFileW; this build uses POSIX calls. A log file is opened close-on-exec
// and never through a symbolic link in its last component.

#include <cstddef>
#include <cstdint>
#include <string>

#include <zlib.h>

namespace orvik::platform {

// Id of the running process.
uint32_t currentProcessId();

// Appends `data` to the file at `path` in one write, creating the file when it
// does not exist. False when the file cannot be opened or written.
bool appendToLogFile(const std::string& path, const std::string& data);

// A log file opened for reading, when it exists.
class LogFileReader {
public:
    explicit LogFileReader(const std::string& path);
    ~LogFileReader();
    LogFileReader(const LogFileReader&) = delete;
    LogFileReader& operator=(const LogFileReader&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    uint64_t size() const;
    // Bytes read into `buffer` (at most `capacity`); 0 at the end, -1 on failure.
    int64_t read(char* buffer, size_t capacity);

private:
    int fd_ = -1;
};

// Creates a new file at `path` and opens it as a gzip stream with the zlib
// `mode`. An existing file is never overwritten: that would lose an earlier
// archive. Null when the file cannot be created; errno then tells why.
gzFile createGzip(const std::string& path, const char* mode);

// Deletes the file at `path`.
bool removeLogFile(const std::string& path);

// The C library's text for the current error number.
std::string lastErrorText();

}  // namespace orvik::platform
