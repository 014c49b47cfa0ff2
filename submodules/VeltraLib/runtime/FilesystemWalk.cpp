// Filesystem: directory readers and the resumable directory walk.

#include "runtime/Filesystem.h"
#include "runtime/FilesystemSeen.h"

#include <memory>
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/Dir.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"

namespace orvik {

Filesystem::dir_t* Filesystem::openDir(std::string_view path) { return platform::Dir::open(path); }

const char* Filesystem::nextEntry(dir_t* reader) { return reader == nullptr ? nullptr : reader->next(); }

void Filesystem::closeDir(dir_t* reader) { delete reader; }

Filesystem::walk_t::~walk_t() { reset(); }

void Filesystem::walk_t::reset() {
    for (auto& entry : stack) closeDir(entry.second);
    stack.clear();
    closeDir(root);
    root = nullptr;
    started = false;
    rootPath.clear();
    pending = false;
    tag = 0;
    pendingType = MISSING;
    pendingPath.clear();
}

void Filesystem::freeWalk(walk_t* state) { delete state; }

bool Filesystem::isDirectoryLink(const std::string& path) const {
    if (!platform::isSymbolicLink(path)) return false;
    platform::Status target;
    return platform::status(path, target, true) && target.kind == platform::Kind::DIRECTORY;
}

bool Filesystem::matchesFilter(std::string_view path, std::string_view filter) const {
    if (filter.empty()) return true;
    std::string extension = framework_->format(".%s", std::string(filter).c_str());
    if (path.size() <= extension.size()) return false;
    return framework_->compare(std::string(path.substr(path.size() - extension.size())), extension);
}

bool Filesystem::walk(std::string_view path, std::string_view filter, bool recursive,
                      const walkCallback_t& callback, bool resolve, walkHolder_t& state) const {
    if (path.empty() || !callback) {
        if (log_ != nullptr)
            log_->print("Path name: \"%s\" is not found", Log::WARNING, std::string(path).c_str());
        return false;
    }
    walk_t local;
    walk_t& walk = state ? *state : local;
    try {
        std::string root = realpath(path, resolve);
        if (root.empty() || type(root, true) != DIRECTORY) return false;
        if (walk.root != nullptr && walk.rootPath == root) {
            if (!walk.started) walk.root->rewind();
            walk.started = true;
        } else {
            walk.reset();
            walk.root = openDir(root);
            walk.rootPath = root;
            walk.started = true;
        }
        if (walk.root == nullptr) {
            if (log_ != nullptr)
                log_->print("Directory name: \"%s\" cannot be opened", Log::WARNING, root.c_str());
            walk.reset();
            return false;
        }
        bool result = true;
        while (result) {
            if (walk.pending) {
                // The callback may replace the pending entry; a replaced one
                // stays pending and comes next.
                uint64_t tag = walk.tag;
                std::string pendingPath = walk.pendingPath;
                result = callback(walk.pendingType, pendingPath);
                if (walk.pending && walk.tag == tag && walk.pendingPath == pendingPath) {
                    walk.pending = false;
                    walk.tag = 0;
                    walk.pendingType = MISSING;
                    walk.pendingPath.clear();
                }
                continue;
            }
            dir_t* reader = walk.stack.empty() ? walk.root : walk.stack.back().second;
            const char* name = nextEntry(reader);
            if (name == nullptr) {
                if (walk.stack.empty()) {
                    walk.started = false;
                    break;
                }
                std::string done = std::move(walk.stack.back().first);
                closeDir(walk.stack.back().second);
                walk.stack.pop_back();
                result = callback(DIRECTORY, done);
                continue;
            }
            std::string_view entry(name);
            if (entry == "." || entry == "..") continue;
            std::string full = platform::join(walk.stack.empty() ? walk.rootPath : walk.stack.back().first, entry);
            // A link to a directory inside the tree is never descended: it may
            // lead outside the tree or back to an ancestor.
            if (isDirectoryLink(full)) {
                if (log_ != nullptr)
                    log_->print("Link name: \"%s\" leads to a directory and is not followed", Log::WARNING,
                                full.c_str());
                continue;
            }
            type_t kind = type(full, true);
            if (kind == DIRECTORY) {
                dir_t* child = recursive ? openDir(full) : nullptr;
                if (child != nullptr)
                    walk.stack.emplace_back(std::move(full), child);
                else
                    result = callback(DIRECTORY, full);
            } else if (kind == REGULAR || kind == LINK) {
                if (matchesFilter(full, filter)) result = callback(kind, full);
            } else {
                result = callback(kind, full);
            }
        }
        return result;
    } catch (const std::exception& error) {
        logException(error);
        return false;
    }
}

namespace {

// The listing's view of an entry's status: what the status through symbolic
// links tells, as type(path, true), size(path), mtime(path) and
// attributes(path) would.
void takeFollowed(const platform::Status& target, std::string_view leaf, Filesystem::entry_t& entry) {
    entry.followed = true;
    entry.size = target.size;
    entry.modifiedMs = target.modifiedMs;
    entry.modifiedSeconds = target.modified;
    entry.modifiedNanos = target.modifiedNs;
    entry.mode = target.mode;
    entry.target = Filesystem::inode_t{target.device, target.inode, target.links};
    entry.attributes =
        Filesystem::attributeBits(target.kind == platform::Kind::DIRECTORY, platform::isReadOnly(target), leaf);
    switch (target.kind) {
        case platform::Kind::DIRECTORY: entry.type = Filesystem::DIRECTORY; break;
        case platform::Kind::CHARACTER: entry.type = Filesystem::CHARACTER; break;
        case platform::Kind::REGULAR: entry.type = Filesystem::REGULAR; break;
        case platform::Kind::FIFO: entry.type = Filesystem::FIFO; break;
        default: entry.type = Filesystem::MISSING; break;
    }
}

}  // namespace

bool Filesystem::listOpen(dir_t& reader, const std::string& root, bool openFiles, bool warn,
                          const entryCallback_t& callback, Seen::Directory* kept) const {
    const int directory = reader.descriptor();
    // Asked once a listing: the user may change between two adds.
    const uint32_t user = openFiles ? platform::effectiveUser() : 0;
    // Every path starts so; the entry's path keeps its room from one entry
    // to the next.
    const std::string prefix = platform::join(root, "");
    entry_t entry;
    while (const char* name = reader.next()) {
        const std::string_view leaf(name);
        if (leaf == "." || leaf == "..") continue;
        std::string path = std::move(entry.path);
        entry = entry_t();
        path.assign(prefix).append(leaf);
        entry.path = std::move(path);
        entry.directory = directory;
        // What the size walk before this listing saw of the name stands for
        // a status call of its own here.
        const Seen::Directory::Entry* held = kept ? kept->find(leaf) : nullptr;
        const auto ownStatus = [&](platform::Status& out) {
            if (!held) return platform::statusAt(directory, leaf, out, false);
            out = held->own;
            return true;
        };
        const auto targetStatus = [&](platform::Status& out) {
            if (!held) return platform::statusAt(directory, leaf, out, true);
            if (held->target < 0) return false;
            out = kept->targets[size_t(held->target)];
            return true;
        };
        // A file the directory calls regular is looked up once, never through
        // a link, for everything the entry holds. Anything else, and a file
        // that turned into something else since the directory was read, is
        // looked at by name below (a ".lnk" file is read as a link there).
        if (openFiles && reader.hint() == platform::Dir::Hint::REGULAR && !isLinkName(entry.path)) {
            platform::Status own;
            if (ownStatus(own) && own.kind == platform::Kind::REGULAR) {
                // A file with data is opened by its reader anyway, which
                // refuses it with the system's reason when it does not read;
                // where its bits grant reading, that status is all the listing
                // needs. An empty file is never read again, and bits that do
                // not grant it leave the answer to an opening, so those open here.
                bool readable = own.size != 0 && platform::bitsGrantReading(own, user);
                if (!readable) {
                    const int file = platform::openReadAt(directory, leaf, false);
                    platform::Status opened;
                    readable = file >= 0 && platform::statusOf(file, opened);
                    platform::close(file);
                    // What opened is what the entry describes, should the name
                    // have been given to another file since the look-up.
                    if (readable) own = opened;
                }
                if (own.kind == platform::Kind::REGULAR) {
                    entry.identity = inode_t{own.device, own.inode, own.links};
                    takeFollowed(own, leaf, entry);
                    entry.readable = readable;
                    entry.openedSize = readable ? own.size : 0;
                    if (!callback(entry)) return false;
                    continue;
                }
            }
        }
        platform::Status own, target;
        const bool seen = ownStatus(own);
        const bool symbolic = seen && (own.mode & 0xF000) == 0xA000;
        const bool followed = seen && (symbolic ? targetStatus(target) : (target = own, true));
        // A link to a directory inside the tree is never descended: it may
        // lead outside the tree or back to an ancestor.
        if (symbolic && followed && target.kind == platform::Kind::DIRECTORY) {
            if (warn && log_ != nullptr)
                log_->print("Link name: \"%s\" leads to a directory and is not followed", Log::WARNING,
                            entry.path.c_str());
            continue;
        }
        if (seen) entry.identity = inode_t{own.device, own.inode, own.links};
        entry.symbolic = symbolic;
        if (followed) takeFollowed(target, leaf, entry);
        // Only a regular file can hold a link; opening anything else (a FIFO)
        // to look could block.
        if (entry.type == REGULAR && isLinkName(entry.path) && loadsAsLink(entry.path)) entry.type = LINK;
        if (openFiles && entry.type == REGULAR) {
            const int file = platform::openReadAt(directory, leaf);
            if (file >= 0) {
                entry.readable = true;
                const bool known = platform::fileSize(file, entry.openedSize);
                const int error = platform::lastError();
                platform::close(file);
                if (!known) {
                    entry.openedSize = 0;
                    logSystemError(error);
                }
            }
        }
        if (!callback(entry)) return false;
    }
    return true;
}

bool Filesystem::list(std::string_view path, bool openFiles, const entryCallback_t& callback, Seen* seen) const {
    if (path.empty() || !callback) {
        if (log_ != nullptr)
            log_->print("Path name: \"%s\" is not found", Log::WARNING, std::string(path).c_str());
        return false;
    }
    try {
        const std::string root = realpath(path, false);
        if (root.empty() || type(root, true) != DIRECTORY) return false;
        std::unique_ptr<dir_t> reader(openDir(root));
        if (!reader) {
            if (log_ != nullptr) log_->print("Directory name: \"%s\" cannot be opened", Log::WARNING, root.c_str());
            return false;
        }
        Seen::Directory kept;
        platform::Status own;
        if (seen && platform::statusOf(reader->descriptor(), own)) kept = seen->take(own.device, own.inode);
        return listOpen(*reader, root, openFiles, true, callback, seen ? &kept : nullptr);
    } catch (const std::exception& error) {
        logException(error);
        return false;
    }
}

bool Filesystem::list(const entry_t& directory, bool openFiles, const entryCallback_t& callback, Seen* seen) const {
    if (directory.type != DIRECTORY || directory.directory == INVALID_HANDLE || directory.path.empty() || !callback)
        return false;
    try {
        std::unique_ptr<dir_t> reader(
            platform::Dir::openAt(directory.directory, platform::leaf(directory.path), directory.path));
        platform::Status own;
        const bool same = reader && platform::statusOf(reader->descriptor(), own) &&
                          own.device == directory.identity.volume && own.inode == directory.identity.index;
        if (!same) {
            if (log_ != nullptr)
                log_->print("Directory name: \"%s\" cannot be opened", Log::WARNING, directory.path.c_str());
            return false;
        }
        Seen::Directory kept;
        if (seen) kept = seen->take(own.device, own.inode);
        return listOpen(*reader, directory.path, openFiles, true, callback, seen ? &kept : nullptr);
    } catch (const std::exception& error) {
        logException(error);
        return false;
    }
}

bool Filesystem::walk(std::string_view path, std::string_view filter, bool recursive,
                      const walkCallback_t& callback, bool resolve) const {
    walkHolder_t none;
    return walk(path, filter, recursive, callback, resolve, none);
}

void Filesystem::readDir(std::string_view path, std::string_view filter, bool recursive,
                         const dirCallback_t& callback, bool resolve, walkHolder_t& state) const {
    walkCallback_t deliver = [&callback](type_t kind, std::string_view full) {
        if (callback) callback(kind, full);
        return true;
    };
    walk(path, filter, recursive, deliver, resolve, state);
}

void Filesystem::readDir(std::string_view path, std::string_view filter, bool recursive,
                         const dirCallback_t& callback, bool resolve) const {
    walkHolder_t none;
    readDir(path, filter, recursive, callback, resolve, none);
}

}  // namespace orvik
