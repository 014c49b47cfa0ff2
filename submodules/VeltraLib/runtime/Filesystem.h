#pragma once

// The container library's only door to the disk: path types and canonical
// paths, names and extensions, attributes, times, file identity, hard links
// and the library's own links (shell link files, ".lnk"), byte-level file
// input and output through reusable handles, directory walks and the tree
// operations (size, removal, move, directory creation).
//
// The object holds two borrowed pointers and nothing else, so one instance
// may serve any number of threads. Every system call goes through
// runtime/platform/, so nothing here knows which system it runs on.
//
// Disk paths are the platform's own bytes ("/"-separated here) and are never
// re-encoded: a name that is not valid UTF-8 stays reachable. An empty path is
// never valid; every operation given one returns its failure value at once.
//
// Links on disk: only ".lnk" shell link files count as the library's links
// (type 7). A POSIX symbolic link handed in by the caller is followed; one met
// inside a tree is never descended by walk(), size() or remove(), so a link
// cycle cannot make them recurse and a removal never leaves its tree.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvik {

class Framework;
class Log;

namespace platform {
class Dir;
}

class Filesystem {
public:
    // The type of a path.
    enum type_t : uint8_t {
        MISSING = 0,    // missing, or of a kind not listed here
        DIRECTORY = 1,
        CHARACTER = 2,  // character device
        REGULAR = 4,
        FIFO = 5,
        PIPE = 6,       // never reported by this build (FIFOs are 5)
        LINK = 7,       // a ".lnk" file that loads as a shell link (resolve set only)
    };

    // Windows attribute bits as this layer reports and takes them.
    static constexpr uint32_t ATTRIBUTE_READONLY = 0x1;
    static constexpr uint32_t ATTRIBUTE_HIDDEN = 0x2;
    static constexpr uint32_t ATTRIBUTE_DIRECTORY = 0x10;
    static constexpr uint32_t ATTRIBUTE_NORMAL = 0x80;  // a file with none of the others

    // Identity of a file; all zero when it cannot be read. Two paths name the
    // same file when volume and index are equal.
    struct inode_t {
        uint64_t volume = 0;
        uint64_t index = 0;
        uint64_t links = 0;
    };

    // Status of a path (internal): the C runtime's kind bits (directory
    // 0x4000, character device 0x2000, FIFO 0x1000, regular file 0x8000 under
    // the mask 0xF000), the permission bits, times in seconds since 1970.
    struct stat_t {
        uint32_t mode = 0;
        uint64_t links = 0;
        uint64_t size = 0;
        int64_t accessed = 0;
        int64_t modified = 0;
        int64_t created = 0;
    };

    // ---- handles ---------------------------------------------------------

    // The system's file handle; -1 is the invalid one.
    using native_t = int;
    static constexpr native_t INVALID_HANDLE = -1;

    struct HandleCloser {
        void operator()(native_t* cell) const { Filesystem::closeHandle(cell); }
    };
    // Holder of one heap cell with an open handle, kept across the reads and
    // writes of one file. An empty holder (default constructed) makes each
    // operation open and close the file itself; a holder from handle() is
    // filled by the first operation and then used whatever path is named.
    using handle_t = std::unique_ptr<native_t, HandleCloser>;

    // A new holder whose cell contains the invalid handle.
    static handle_t handle();
    // Closes a valid handle in the cell and frees the cell.
    static void closeHandle(native_t* cell);
    // Closes a raw handle when it is valid.
    static void close(native_t handle);

    // ---- directory walks -------------------------------------------------

    using dir_t = platform::Dir;

    // Resumable state of a directory walk; see walk().
    struct walk_t {
        bool pending = false;        // a pending entry waits to be delivered
        bool started = false;        // the enumeration of the root is under way
        uint64_t tag = 0;            // tag of the pending entry
        type_t pendingType = MISSING;
        std::string pendingPath;
        std::string rootPath;        // canonical path of the walked directory
        dir_t* root = nullptr;       // reader of the walked directory
        std::vector<std::pair<std::string, dir_t*>> stack;  // open subdirectories, innermost last

        walk_t() = default;
        walk_t(const walk_t&) = delete;
        walk_t& operator=(const walk_t&) = delete;
        ~walk_t();
        // Closes every reader, empties the stack, clears started, the root
        // path and the pending entry.
        void reset();
    };
    // Destroys a heap-held walk state.
    static void freeWalk(walk_t* state);
    struct WalkFreer {
        void operator()(walk_t* state) const { Filesystem::freeWalk(state); }
    };
    // Owner of a resumable walk state; may be empty (the walk uses a local one).
    using walkHolder_t = std::unique_ptr<walk_t, WalkFreer>;

    // Walk callback: (type, full path); false stops the walk.
    using walkCallback_t = std::function<bool(type_t, std::string_view)>;
    // Directory callback of readDir.
    using dirCallback_t = std::function<void(type_t, std::string_view)>;

    // Piece callback of readChunks: (data, size, offset, remaining); false stops.
    // The data is valid only during the call.
    using pieceCallback_t = std::function<bool(const char*, uint64_t, uint64_t, uint64_t)>;

    // An extended attribute: name (without the "user." namespace) and value.
    using xattr_t = std::pair<std::string, std::string>;

    // ---- construction ----------------------------------------------------

    Filesystem(const Framework* framework, Log* log);

    // ---- paths and links -------------------------------------------------

    // Status of a path, following symbolic links; 0 on success, -1 on failure.
    int stat(std::string_view path, stat_t& status) const;

    // Absolute, normal path ("." and ".." removed, separators collapsed, no
    // trailing separator but for the root); lexical, so it works for paths
    // that do not exist. With follow set a ".lnk" link file is replaced by the
    // target it stores (one level). No environment expansion: a name such as
    // "%HOME%.txt" met inside the library stays that name. "" for "".
    std::string realpath(std::string_view path, bool follow) const;

    // realpath() for a path given by the user (a path to add, a container to
    // open, a directory to extract to): "%NAME%" environment variables are
    // expanded first, then the path is made canonical.
    std::string userPath(std::string_view path, bool follow) const;

    // What the path is. With resolve set a loadable ".lnk" file is 7; with
    // resolve clear it is the regular file it is (4).
    type_t type(std::string_view path, bool resolve) const;

    // Name and extension of the last component. A directory gives its whole
    // name and no extension; otherwise the split is at the first (firstDot)
    // or last dot. Empty pair when the path has no separator or no canonical form.
    std::pair<std::string, std::string> fileComponents(std::string_view path, bool resolve,
                                                       bool firstDot) const;

    // Windows attribute bits (read-only, hidden, directory, normal); 0 when
    // the path is missing or cannot be read.
    uint32_t attributes(std::string_view path, bool resolve) const;
    // The bits attributes() gives for an entry of that kind, write
    // permission and name: directory, read-only, hidden (a leading "."),
    // NORMAL when none of them.
    static uint32_t attributeBits(bool directory, bool readOnly, std::string_view name);
    // Applies what the system can hold (read-only); true when applied.
    bool setAttributes(std::string_view path, uint32_t attributes, bool resolve) const;

    // Sets the permission bits (stat_t::mode & 07777) of a file, never
    // through a symbolic link in the last component; true when set.
    bool setMode(std::string_view path, uint32_t bits) const;
    // The permission bits an ordinary new file gets on this system.
    static uint32_t defaultMode();

    // Last-write time in milliseconds since 1970; 0 when it cannot be read or
    // is not after 1970. With resolve clear a symbolic link's own time.
    uint64_t mtime(std::string_view path, bool resolve) const;
    // Sets the last-write time only; false for time 0. With resolve clear a
    // symbolic link itself is changed.
    bool setMtime(std::string_view path, uint64_t milliseconds, bool resolve) const;

    // Identity of the path itself (a symbolic link is not followed).
    inode_t inode(std::string_view path) const;

    // Creates newLink as a hard link to existing; both paths used unchanged.
    bool hardlink(std::string_view existing, std::string_view newLink) const;

    // Writes a shell link file at link (".lnk" appended unless present) with
    // the canonical target, its parent directory (with trailing separator) as
    // working directory and its name up to the first dot as description.
    bool symlink(std::string_view target, std::string_view link) const;
    // The bytes symlink() writes for target; "" when the target has no
    // canonical form. For writers that place the file themselves.
    std::string shellLinkBytes(std::string_view target) const;

    // Sets extended attributes (Linux "user." namespace); the result is the
    // number of entries not set.
    uint64_t setXattrs(std::string_view path, const std::vector<xattr_t>& attributes) const;
    // The same through an open handle, so no path is looked up again.
    uint64_t setXattrs(native_t file, const std::vector<xattr_t>& attributes) const;
    // The extended attributes of the "user." namespace, names without the
    // namespace; empty when there are none or they cannot be read.
    std::vector<xattr_t> xattrs(std::string_view path) const;

    // ---- file input and output -------------------------------------------
    // origin: 0 from the start, 1 from the current position, 2 from the end
    // (reading: size - offset, clamped to 0; writing: end + offset).

    // The bytes from the position to the end of the file; "" on any failure.
    std::string read(std::string_view path, uint8_t origin, int64_t offset, handle_t& handle) const;
    std::string read(std::string_view path, uint8_t origin = 0, int64_t offset = 0) const;

    // Reads into buffer: an empty buffer takes every byte to the end, a
    // non-empty one at most its size. Afterwards the buffer holds exactly the
    // bytes read, so fewer bytes than wanted (a file that shrank or vanished,
    // a failed read) leave it shorter, or empty.
    void readTo(std::string_view path, std::vector<char>& buffer, uint8_t origin, int64_t offset,
                handle_t& handle) const;
    void readTo(std::string_view path, std::vector<char>& buffer, uint8_t origin = 0,
                int64_t offset = 0) const;
    // Exactly size bytes at offset from the start into room the caller holds
    // (at least size bytes, not filled with anything first); false when fewer
    // are there or the read fails, as readTo reports it.
    bool readInto(std::string_view path, char* out, uint64_t size, int64_t offset, handle_t& handle) const;

    // Hands the file from start on in pieces of pieceSize bytes.
    void readChunks(std::string_view path, uint64_t pieceSize, const pieceCallback_t& callback,
                    uint64_t start, handle_t& handle) const;
    void readChunks(std::string_view path, uint64_t pieceSize, const pieceCallback_t& callback,
                    uint64_t start = 0) const;

    // Writes count bytes (below 4 GiB) at the position, creating the file.
    // Never writes through a link: a symbolic link in the final component
    // makes it fail, a ".lnk" name is written as that file.
    bool write(std::string_view path, const void* data, uint64_t count, uint8_t origin,
               int64_t offset, handle_t& handle) const;
    bool write(std::string_view path, const void* data, uint64_t count, uint8_t origin = 0,
               int64_t offset = 0) const;

    // Creates path as a new, empty file readable and writable by its owner
    // only and fills the holder (which must be from handle()) with its open
    // handle. False when the name is taken in any form, a symbolic link or a
    // ".lnk" file included: no other file is ever opened in its place.
    bool createNew(std::string_view path, handle_t& handle) const;

    // Sets the size, creating the file; the position is left at the new size.
    // Never resizes through a link, as write().
    bool resize(std::string_view path, uint64_t size, handle_t& handle) const;
    bool resize(std::string_view path, uint64_t size) const;

    // Flushes the file to the disk; true also for objects without buffers.
    bool sync(std::string_view path, handle_t& handle) const;
    // Starts the disk writes of a range written through the open handle,
    // without waiting (platform::startWriteback); nothing without one.
    void startWriteback(const handle_t& handle, uint64_t offset, uint64_t size) const;
    bool sync(std::string_view path) const;

    // ---- directories and trees -------------------------------------------

    // Calls back for the entries of a directory: files (filtered by extension
    // when filter is not empty), link files (7), other kinds unfiltered, and
    // each directory after its contents when recursive. Symbolic links to
    // directories inside the tree are logged and skipped. A caller's state
    // makes the walk resumable. True when it ran to the end.
    bool walk(std::string_view path, std::string_view filter, bool recursive,
              const walkCallback_t& callback, bool resolve, walkHolder_t& state) const;
    bool walk(std::string_view path, std::string_view filter, bool recursive,
              const walkCallback_t& callback, bool resolve = false) const;

    // One entry of a directory listing: what type(path, true), size(path),
    // mtime(path), attributes(path) and inode(path) would tell of it, read
    // with one look-up of the name (two for a symbolic link) relative to the
    // open directory.
    struct entry_t {
        type_t type = MISSING;
        std::string path;         // the directory's path joined with the name
        bool followed = false;    // the status through symbolic links was read
        bool symbolic = false;    // the entry itself is a symbolic link
        uint64_t size = 0;        // of that status
        uint64_t modifiedMs = 0;  // of that status
        uint32_t mode = 0;        // of that status
        uint32_t attributes = 0;  // of that status, as attributes(path)
        inode_t identity;         // of the entry itself
        // Of what the status through symbolic links names (the entry itself
        // unless it is one): its identity and its last write to the
        // nanosecond, so that a reader can tell the file it opens later is
        // still this one, unchanged.
        inode_t target;
        int64_t modifiedSeconds = 0;
        uint32_t modifiedNanos = 0;
        // REGULAR entries when asked: the size a reader finds, as size(path)
        // gives it (0 when the file cannot be read).
        uint64_t openedSize = 0;
        // The file reads: it opened for reading, or, holding data, its bits
        // grant this user reading it (its reader opens it anyway and tells).
        bool readable = false;
        // The listed directory's descriptor, valid during the callback only:
        // what list(entry) descends from.
        native_t directory = INVALID_HANDLE;
    };
    using entryCallback_t = std::function<bool(const entry_t&)>;

    // The statuses a size walk took of the entries below a directory, kept
    // for the listing of the same directories that follows it: each entry
    // is then looked at once for both. A directory's statuses serve one
    // listing of it and are let go then; a name they do not hold is looked
    // at again. (runtime/FilesystemSeen.cpp)
    class Seen {
    public:
        Seen();
        ~Seen();
        Seen(const Seen&) = delete;
        Seen& operator=(const Seen&) = delete;
        // How many directories' statuses are still held.
        size_t size() const;
        struct Directory;

    private:
        friend class Filesystem;
        void keep(uint64_t device, uint64_t inode, Directory&& directory);
        Directory take(uint64_t device, uint64_t inode);
        struct State;
        std::unique_ptr<State> state_;
    };

    // The entries of one directory (no descent), "." and ".." left out, as
    // walk() without recursion meets them: symbolic links to directories
    // are logged and skipped. `openFiles` fills openedSize and readable; a
    // regular file is then looked up once, relative to the directory, and
    // opened only where its status cannot tell that it reads (an empty
    // file, bits that do not grant it). False when the directory cannot be
    // listed or the callback stops.
    // With `seen`, the statuses a size walk kept of the directory serve in
    // place of new ones.
    bool list(std::string_view path, bool openFiles, const entryCallback_t& callback, Seen* seen = nullptr) const;
    // list() of a DIRECTORY entry met in a listing, from within that
    // listing's callback: opened relative to the listed directory, never
    // through a symbolic link, and only while it is still the directory the
    // entry describes (a name swapped since is not descended).
    bool list(const entry_t& directory, bool openFiles, const entryCallback_t& callback,
              Seen* seen = nullptr) const;

    // walk() that delivers every entry.
    void readDir(std::string_view path, std::string_view filter, bool recursive,
                 const dirCallback_t& callback, bool resolve, walkHolder_t& state) const;
    void readDir(std::string_view path, std::string_view filter, bool recursive,
                 const dirCallback_t& callback, bool resolve = false) const;

    // Size of a file, or the summed sizes under a directory; 0 when missing.
    uint64_t size(std::string_view path, std::string_view filter = {}, bool recursive = true) const;
    // type(path, false) == REGULAR ? size(path) : 0 with one status call
    // fewer: a pack asks it of every source file.
    uint64_t regularSize(std::string_view path) const;
    // size(path) with the subdirectories of a directory summed on up to
    // `threads` threads: the same total (a sum of sizes, in any order), and
    // as silent, sooner on a large tree. With `seen`, the statuses of the
    // entries below a directory are kept there for a listing that follows.
    uint64_t sizeOnThreads(std::string_view path, uint16_t threads, Seen* seen = nullptr) const;

    // Deletes a file, a link file, or a directory with everything in it.
    // Symbolic links are removed themselves, never their targets.
    bool remove(std::string_view path, bool resolve = false) const;

    // Moves from over to, replacing an existing file, and makes the move
    // durable before returning. No copying across volumes.
    bool rename(std::string_view from, std::string_view to) const;

    // Creates the directory and every missing parent. A path that already
    // exists (a directory included) gives false and changes nothing.
    bool makePath(std::string_view path) const;

private:
    friend struct walk_t;
    static dir_t* openDir(std::string_view path);
    static const char* nextEntry(dir_t* reader);
    static void closeDir(dir_t* reader);

    std::string canonical(std::string_view path, bool follow) const;
    std::string followLink(const std::string& path) const;
    bool isLinkName(std::string_view path) const;
    bool loadsAsLink(std::string_view path) const;
    bool isDirectoryLink(const std::string& path) const;
    bool matchesFilter(std::string_view path, std::string_view filter) const;
    void logSystemError(int error) const;
    void logException(const std::exception& error) const;
    bool removeTree(const std::string& path) const;
    uint64_t treeSize(const std::string& path, std::string_view filter, bool recursive, Seen* seen = nullptr) const;
    // The summed sizes of the entries of an open directory, from their
    // statuses only (kept in `seen` when given); its folders are summed
    // below when recursive, or handed to `folders` when that is given.
    uint64_t statusSum(dir_t& reader, const std::string& path, bool recursive, Seen* seen,
                       std::vector<std::string>* folders) const;
    // The size of the regular file at a resolved path, through its open handle.
    uint64_t openedSize(const std::string& full) const;
    // list() of an open directory at `root`; `warn` logs skipped links.
    bool listOpen(dir_t& reader, const std::string& root, bool openFiles, bool warn,
                  const entryCallback_t& callback, Seen::Directory* seen = nullptr) const;

    const Framework* framework_;
    Log* log_;
};

}  // namespace orvik
