// Filesystem: sizes of trees, removal, moves and directory creation.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "runtime/Filesystem.h"
#include "runtime/FilesystemSeen.h"
#include "runtime/Log.h"
#include "runtime/platform/Dir.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"

namespace orvik {

namespace {

// Adds up the bytes a path or tree holds, and removes, moves and creates trees. size() and
// sizeOnThreads() resolve the path and end in openedSize() for a file or treeSize() for a
// directory; treeSize() and statusSum() call each other down the tree. Exceptions from these
// helpers are logged in the outer calls, which answer 0 or false, so a size of 0 may mean a
// failure as well as emptiness.
struct DirCloser {
    void operator()(platform::Dir* reader) const { delete reader; }
};
using DirReader = std::unique_ptr<platform::Dir, DirCloser>;

bool isDotEntry(std::string_view name) { return name == "." || name == ".."; }

}  // namespace

uint64_t Filesystem::size(std::string_view path, std::string_view filter, bool recursive) const {
    if (path.empty()) return 0;
    try {
        std::string full = realpath(path, true);
        if (full.empty()) return 0;
        switch (type(full, false)) {
            case REGULAR: return openedSize(full);
            case DIRECTORY: return treeSize(full, filter, recursive);
            default: return 0;
        }
    } catch (const std::exception& error) {
        logException(error);
        return 0;
    }
}

// Sums one directory from statuses taken relative to its open descriptor. With `folders` set,
// subdirectories are queued there instead of being entered, whatever `recursive` says, and the
// caller has to sum them itself.
uint64_t Filesystem::statusSum(dir_t& reader, const std::string& path, bool recursive, Seen* seen,
                               std::vector<std::string>* folders) const {
    // Everything counts: an entry's status is all it takes, and only a
    // folder needs its path. The listing's reading (treeSize) gives the same.
    const int directory = reader.descriptor();
    Seen::Directory kept;
    uint64_t total = 0;
    while (const char* name = reader.next()) {
        const std::string_view leaf(name);
        if (isDotEntry(leaf)) continue;
        platform::Status own, target;
        // An entry whose status cannot be had is neither counted nor kept, so a later listing asks
        // for it again.
        if (!platform::statusAt(directory, leaf, own, false)) continue;
        const bool symbolic = (own.mode & 0xF000) == 0xA000;
        const bool followed = symbolic && platform::statusAt(directory, leaf, target, true);
        if (seen) kept.add(leaf, own, followed ? &target : nullptr);
        if (symbolic && !followed) continue;
        const platform::Status& status = symbolic ? target : own;
        // A link to a file of 500 bytes adds 500, the target's size. A link to a directory adds
        // nothing, as both branches below want a real folder; this also keeps a link to an
        // ancestor from looping.
        if (status.kind != platform::Kind::DIRECTORY) total += status.size;
        else if (!symbolic && folders) folders->push_back(platform::join(path, leaf));
        else if (!symbolic && recursive) total += treeSize(platform::join(path, leaf), {}, recursive, seen);
    }
    platform::Status itself;
    // Keyed by the opened directory's own identity, which is what the listing looks up, and stored
    // only once the reading is over.
    if (seen && platform::statusOf(directory, itself)) seen->keep(itself.device, itself.inode, std::move(kept));
    return total;
}

// With a filter the sum goes through listOpen() and `seen` stays unfilled. The filter tests
// regular files only: other non-directories whose status was read count whatever their name.
uint64_t Filesystem::treeSize(const std::string& path, std::string_view filter, bool recursive, Seen* seen) const {
    DirReader reader(openDir(path));
    if (!reader) return 0;
    if (filter.empty()) return statusSum(*reader, path, recursive, seen, nullptr);
    uint64_t total = 0;
    // Links to directories are counted where they live, if inside the tree.
    listOpen(*reader, path, false, false, [&](const entry_t& entry) {
        if (entry.type == DIRECTORY) {
            if (recursive) total += treeSize(entry.path, filter, recursive);
        } else if ((entry.type != REGULAR || matchesFilter(entry.path, filter)) && entry.followed) {
            total += entry.size;
        }
        return true;
    });
    return total;
}

uint64_t Filesystem::openedSize(const std::string& full) const {
    const int file = platform::open(full, platform::Access::READ, false, false);
    if (file < 0) return 0;
    uint64_t bytes = 0;
    const bool known = platform::fileSize(file, bytes);
    // Read before close(), which may overwrite the error.
    const int error = platform::lastError();
    platform::close(file);
    if (!known) {
        logSystemError(error);
        return 0;
    }
    return bytes;
}

uint64_t Filesystem::regularSize(std::string_view path) const {
    if (path.empty()) return 0;
    try {
        const std::string full = canonical(path, false);
        if (full.empty()) return 0;
        // size() takes a link file's size from its target: the two calls.
        if (isLinkName(full)) return type(path, false) == REGULAR ? size(path) : 0;
        platform::Status info;
        // Tested before opening, since opening something like a FIFO could block; a directory
        // gives 0 here, where size() would sum it.
        if (!platform::status(full, info, true) || info.kind != platform::Kind::REGULAR) return 0;
        return openedSize(full);
    } catch (const std::exception& error) {
        logException(error);
        return 0;
    }
}

uint64_t Filesystem::sizeOnThreads(std::string_view path, uint16_t threads, Seen* seen) const {
    if (path.empty()) return size(path);
    try {
        const std::string full = realpath(path, true);
        if (full.empty() || type(full, false) != DIRECTORY) return size(path);
        if (threads < 2) return treeSize(full, {}, true, seen);
        DirReader reader(openDir(full));
        if (!reader) return 0;
        // The top level here, its subtrees on the threads: a subtree is the
        // unit of work, as treeSize sums them.
        std::vector<std::string> subtrees;
        uint64_t total = statusSum(*reader, full, true, seen, &subtrees);
        reader.reset();
        std::atomic<size_t> next(0);
        std::atomic<uint64_t> sum(0);
        std::mutex failureLock;
        std::exception_ptr failure;
        auto work = [&] {
            try {
                // The counter hands each index to one worker, so a large subtree occupies only the
                // thread that took it.
                for (size_t i = next++; i < subtrees.size(); i = next++) sum += treeSize(subtrees[i], {}, true, seen);
            } catch (...) {
                std::lock_guard<std::mutex> guard(failureLock);
                if (!failure) failure = std::current_exception();
                // Moves the counter past the end, so the other workers stop after the subtree in
                // hand.
                next = subtrees.size();
            }
        };
        std::vector<std::thread> helpers;
        // The calling thread is one of `count`: 8 threads and 3 subtrees start 2 helpers. With no
        // subtrees none start and work() returns at once.
        const size_t count = std::min<size_t>(threads, subtrees.size());
        try {
            for (size_t t = 1; t < count; ++t) helpers.emplace_back(work);
        } catch (...) {
            // Fewer helpers (every one started is joined below): the calling
            // thread takes what the others would have.
        }
        work();
        for (std::thread& helper : helpers) helper.join();
        // Thrown only after the joins, because destroying a joinable std::thread ends the program.
        if (failure) std::rethrow_exception(failure);
        return total + sum.load();
    } catch (const std::exception& error) {
        logException(error);
        return 0;
    }
}

bool Filesystem::remove(std::string_view path, bool resolve) const {
    if (path.empty()) return false;
    try {
        std::string full = realpath(path, resolve);
        if (full.empty()) return false;
        // A symbolic link handed in is removed itself; its target, wherever
        // it lies, is never touched.
        if (platform::isSymbolicLink(full)) return platform::removeFile(full);
        // Asked while the target still exists, as the removal below could change the answer.
        bool givenIsLink = resolve && type(path, true) == LINK;
        bool result;
        switch (type(full, true)) {
            case DIRECTORY: result = removeTree(full); break;
            case REGULAR:
            case LINK: result = platform::removeFile(full); break;
            default: result = false; break;
        }
        // With resolve set the link's target went first; the link file follows.
        if (givenIsLink) result = platform::removeFile(realpath(path, false));
        return result;
    } catch (const std::exception& error) {
        logException(error);
        return false;
    }
}

// Works depth first, as a directory must be empty before it can go. The first failure stops the
// work: what was removed stays gone and the rest stays in place.
bool Filesystem::removeTree(const std::string& path) const {
    DirReader reader(openDir(path));
    if (!reader) return false;
    while (const char* name = nextEntry(reader.get())) {
        if (isDotEntry(name)) continue;
        std::string full = platform::join(path, name);
        bool removed = true;
        stat_t status;
        // Comes before the directory test, so a link to a directory is unlinked rather than
        // entered.
        if (platform::isSymbolicLink(full)) {
            removed = platform::removeFile(full);  // the link itself, never what it leads to
        } else if (stat(full, status) == 0) {
            removed = (status.mode & 0xF000) == 0x4000 ? removeTree(full) : platform::removeFile(full);
        } else if (type(full, true) == LINK) {
            removed = platform::removeFile(full);
        }
        if (!removed) return false;
    }
    // Closed first, since some platforms refuse to remove a directory that is held open.
    reader.reset();
    return platform::removeDirectory(path);
}

bool Filesystem::rename(std::string_view from, std::string_view to) const { return platform::move(from, to); }

bool Filesystem::makePath(std::string_view path) const {
    if (path.empty()) return false;
    try {
        // A path that already exists gives false, even when it is a directory.
        if (type(path, true) != MISSING) return false;
        std::string full = realpath(path, false);
        if (full.empty()) return false;
        auto create = [](std::string_view directory) {
            int error = platform::makeDirectory(directory);
            return error == 0 || error == EEXIST;
        };
        // Starts at 1 so a leading separator makes no empty prefix: "/a/b" creates "/a" here and
        // "/a/b" after the loop. Parents already there pass through EEXIST.
        for (size_t at = 1; at < full.size(); ++at)
            if (full[at] == platform::separator && !create(std::string_view(full).substr(0, at))) return false;
        if (!create(full)) return false;
        // "Already there" may be a dangling link or a file made meanwhile.
        return type(full, false) == DIRECTORY;
    } catch (const std::bad_alloc&) {
        if (log_ != nullptr) log_->print("%s", Log::ERROR, "Memory allocation error");
        // Ends the process. This handler must stay above the next, as std::bad_alloc is also a
        // std::exception.
        std::exit(1);
    } catch (const std::exception& error) {
        logException(error);
        return false;
    }
}

}  // namespace orvik
