#pragma once

// Files of this system: status, opening, positioned reads and writes,
// size, flush, removal, moves, hard links, times, permissions and the
// system's error texts. Every call reports failure by its result and leaves
// the reason in errno (lastError()), so the caller decides what to log.
//
// Descriptors are opened close-on-exec; -1 is the invalid descriptor.

#include <cstdint>
#include <string>
#include <string_view>

namespace orvik::platform {

inline constexpr int INVALID_FILE = -1;

// The path as the system takes it. A path that is empty or holds a NUL byte
// is refused (the system would silently cut it at the NUL and name another
// file); every call below checks its paths this way.
bool systemPath(std::string_view path, std::string& out);

// The kind of a path (lstat's view and, for a link, its target's).
enum class Kind : uint8_t { MISSING, DIRECTORY, CHARACTER, BLOCK, REGULAR, FIFO, SOCKET, OTHER };

struct Status {
    Kind kind = Kind::MISSING;
    uint32_t mode = 0;          // kind and permission bits as the C runtime gives them
    uint64_t links = 0;
    uint64_t size = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t accessed = 0;       // seconds since 1970
    int64_t modified = 0;
    int64_t changed = 0;        // status change: the nearest this system has to creation
    uint64_t modifiedMs = 0;    // last-write time in milliseconds, 0 before 1970
    uint32_t modifiedNs = 0;    // the nanoseconds within `modified`, where the system keeps them
    uint32_t owner = 0;         // the owning user
    uint32_t group = 0;         // the owning group
};

// Status of path; follow false reports a symbolic link itself.
bool status(std::string_view path, Status& out, bool follow);
bool isSymbolicLink(std::string_view path);
// Status of what an open descriptor refers to (fstat): the file itself,
// whatever name it has now.
bool statusOf(int file, Status& out);
// status() of one name inside the directory open as `directory` (a Dir's
// descriptor()), without looking the directory's path up again. A name
// holding a separator is refused (EINVAL).
bool statusAt(int directory, std::string_view name, Status& out, bool follow);
// Opens one name inside the directory open as `directory` for reading,
// following links like open() unless follow is false (a symbolic link then
// fails with ELOOP). Non-blocking, so a FIFO met where a file was never
// blocks the caller; INVALID_FILE on failure.
int openReadAt(int directory, std::string_view name, bool follow = true);
// Opens a directory for lookups relative to it (statusAt, openReadAt):
// by path, following links as open() does, or as one name inside the
// directory open as `directory`, never through a symbolic link. Anything but
// a directory fails (ENOTDIR); INVALID_FILE on failure.
int openDirectory(std::string_view path);
int openDirectoryAt(int directory, std::string_view name);
// How many descriptors this process may have open at once (the soft limit).
uint64_t openFileLimit();

enum class Access : uint8_t { READ, READ_WRITE, WRITE };

// Opens path. create makes a missing file (mode 0666 before the umask);
// noFollow refuses a symbolic link in the final component.
int open(std::string_view path, Access access, bool create, bool noFollow);
// Opens an existing path for reading, refusing a symbolic link in the final
// component, without blocking: a FIFO or a device met where a file was
// expected never stops the caller. What was opened is for the caller to
// check (statusOf); INVALID_FILE on failure.
int openReadNoFollow(std::string_view path);
void close(int file);
// Creates path as a new file open for reading and writing, readable and
// writable by its owner only (0600). Fails (EEXIST) when the name is taken in
// any form, a symbolic link included, so nothing else is ever opened in its place.
int createNew(std::string_view path);

// Advisory locks of a whole file between processes (flock): a lock
// belongs to the open file description, so another open of the same file
// (in this process too) does not share it, closing another descriptor of
// the file keeps it, and the system drops it when the holder closes it or
// dies. lockFile waits for the lock; tryLockFile takes it only when no one
// holds it (false with EWOULDBLOCK when someone does).
bool lockFile(int file);
bool tryLockFile(int file);
// After tryLockFile failed with EWOULDBLOCK: true when those who hold the
// lock hold it shared (they read the file), false when one holds it
// exclusively. The shared lock this takes to tell is let go at once.
bool heldShared(int file);
// A second descriptor of the same open file (close-on-exec): it shares the
// position and the lock above, which stays until both are closed.
int duplicateFile(int file);

bool fileSize(int file, uint64_t& size);
// Current position, or -1.
int64_t position(int file);
bool setPosition(int file, int64_t position);

// Reads up to count bytes at offset, looping over short reads; done is what
// was read. False on a system error (done keeps the bytes read before it).
bool readAt(int file, void* data, uint64_t count, uint64_t offset, uint64_t& done);
// Writes all count bytes at offset, looping over short writes.
bool writeAt(int file, const void* data, uint64_t count, uint64_t offset);

bool truncate(int file, uint64_t size);
// Flushes to the disk; an object without buffers (EINVAL, EROFS) counts as flushed.
bool flush(int file);
// Starts writing a written range out to the disk without waiting for it, so
// that a later flush has less left to wait for. Only a hint: it changes no
// byte and promises nothing; where the system has no such call it does nothing.
void startWriteback(int file, uint64_t offset, uint64_t size);

bool removeFile(std::string_view path);
bool removeDirectory(std::string_view path);
// 0 when made, otherwise the errno (EEXIST when something is there already).
int makeDirectory(std::string_view path);
// rename(), then fsync of the moved file and of its directory.
bool move(std::string_view from, std::string_view to);
// move() to a name that must be free: fails with EEXIST, changing nothing,
// when anything (a dangling link included) has the name `to`, with no window
// between a test and the move in which another process could put a file there.
bool moveNew(std::string_view from, std::string_view to);
bool hardLink(std::string_view existing, std::string_view newLink);

// Last-write time; the access time is left as it is.
bool setModified(std::string_view path, uint64_t milliseconds, bool follow);
// Read-only clears every write bit, writable gives the owner's back.
bool setReadOnly(std::string_view path, bool readOnly);
bool isReadOnly(const Status& status);
// The effective user of this process now (it may change: ask per task, not
// once per process).
uint32_t effectiveUser();
// Whether the permission bits of a status grant `user` reading the file:
// the owner's bits for its owner, the group's and everyone's when both
// allow it, and anything to the superuser. False when the bits refuse or
// leave it to group membership. What else may refuse (access lists, a
// security module, a network file system's own rules) only an opening tells.
bool bitsGrantReading(const Status& status, uint32_t user);
// Sets the permission bits (07777) of a file, never through a symbolic link
// in the last component.
bool setMode(std::string_view path, uint32_t bits);
// The permission bits an ordinary new file gets here: 0666 less the umask
// (0600 when the umask cannot be read).
uint32_t defaultFileMode();

// Extended attributes under their full names ("user.x").
bool setExtendedAttribute(std::string_view path, const std::string& name, std::string_view value);
// Full names of path's attributes; false when they cannot be listed.
bool listExtendedAttributes(std::string_view path, std::string& names);
bool getExtendedAttribute(std::string_view path, const std::string& name, std::string& value);

// Writes a whole small file by way of a temporary file in the same directory
// renamed over path, so an existing file or link of that name is replaced
// itself and never written through.
bool replaceFile(std::string_view path, std::string_view bytes);

int lastError();
void setLastError(int error);
// The system's text for an error code (strerror_r).
std::string errorText(int error);

}  // namespace orvik::platform
