// Walks of the store: the walk of an add, the gathering of nodes still in
// their source files, path resolution inside the container and the sweep
// of obsolete part files. The add walk never leaves an entry out silently:
// what it does not add gets a line naming it and the reason.

#include <mutex>
#include <shared_mutex>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/File.h"
#include "store/Veltra.h"

namespace orvik {

// ---- the add walk ----

namespace {

// Why an entry of a kind no container holds is left out, from the kind
// bits of its status (the C runtime's values under the mask 0xF000).
const char* unstoredKind(uint32_t mode) {
    switch (mode & 0xF000) {
        case 0x1000: return "a FIFO (named pipe)";
        case 0x2000: return "a character device";
        case 0x6000: return "a block device";
        case 0xC000: return "a socket";
        default: return "of a kind a container cannot hold";
    }
}

// The walk below one directory of an add. Each directory is listed through
// a descriptor opened relative to its parent's, and every file of it is
// recorded with that directory, so packing looks each name up once more
// relative to it and never walks the whole path again.
struct AddWalk {
    Veltra& store;

    // Adds the entries of the directory being listed (`listed`, or the
    // add's root directory `root` when null) below parent; true when any
    // entry became a node.
    bool entries(const Filesystem::entry_t* listed, const std::string& root, uint32_t directory, uint64_t parent) {
        bool any = false;
        // The listing delivers each entry's type with links resolved, and
        // all that adding needs of it; symbolic links to directories are
        // skipped by the listing itself.
        auto addEntry = [&](const Filesystem::entry_t& entry) {
            if (store.interrupted()) return false;
            const Filesystem::type_t kind = entry.type;
            if (kind == Filesystem::DIRECTORY) {
                const Veltra::Node* made = store.addNode(entry, parent);
                if (made) {
                    any = true;
                    const uint32_t inner =
                        store.sourceFiles.addDirectory(entry.path, entry.identity.volume, entry.identity.index);
                    entries(&entry, entry.path, inner, made->id);
                }
            } else if (kind == Filesystem::REGULAR || kind == Filesystem::LINK) {
                const Veltra::Node* made = store.interrupted() ? nullptr : store.addNode(entry, parent, directory);
                if (made && made->id != 0) any = true;
                store.fireNodes(entry.path);
                if (kind == Filesystem::REGULAR) store.progress(entry.openedSize, store.total);
            } else if (entry.symbolic && !entry.followed) {
                // A link whose target is gone has nothing to store; it is
                // refused by name, or the tree would come back without it
                // unannounced.
                store.log->print("\"%s\" is not added: it is a symbolic link whose target cannot be reached",
                                 Log::ERROR, entry.path.c_str());
                ++store.addRefused;
            } else if (entry.followed) {
                // A FIFO, a socket or a device has no bytes of its own to
                // store: the tree is added without it, and says so.
                store.log->print("\"%s\" is not added: it is %s", Log::WARNING, entry.path.c_str(),
                                 unstoredKind(entry.mode));
            }
            return true;
        };
        if (store.interrupted()) return false;
        if (listed) store.fs.list(*listed, true, addEntry, store.addSeen);
        else store.fs.list(root, true, addEntry, store.addSeen);
        return any;
    }
};

}  // namespace

bool Veltra::addFile(const std::string& path, uint64_t parent) {
    if (interrupted()) return false;
    const Node* made = addNode(path, parent);
    return made && made->id != 0;
}

bool Veltra::addPath(const std::string& path, uint64_t parent) {
    if (interrupted()) return false;
    const Filesystem::type_t type = fs.type(path, false);
    if (type == Filesystem::REGULAR) {
        // A ".lnk" given directly counts as a file here; addNode tells.
        const bool added = addFile(path, parent);
        fireNodes(path);
        progress(fs.size(path), total);
        return added;
    }
    if (type != Filesystem::DIRECTORY) {
        platform::Status what;
        if (platform::status(path, what, true) && what.kind != platform::Kind::MISSING)
            log->print("\"%s\" is not added: it is %s", Log::WARNING, path.c_str(), unstoredKind(what.mode));
        return false;
    }
    // The listing names entries below the canonical form of the path; the
    // directory is recorded under that same form.
    const std::string root = fs.realpath(path, false);
    platform::Status seen;
    const uint32_t directory = !root.empty() && platform::status(root, seen, true)
                                   ? sourceFiles.addDirectory(root, seen.device, seen.inode)
                                   : SourceFiles::NO_DIRECTORY;
    return AddWalk{*this}.entries(nullptr, root.empty() ? path : root, directory, parent);
}

// ---- gathering for apply ----

void Veltra::gather(uint64_t id, std::multimap<uint64_t, const Node*>& out, uint64_t& bytes,
                    bool recursive) const {
    std::shared_lock<std::shared_mutex> guard(access);
    gatherLocked(id, out, bytes, recursive);
}

void Veltra::gatherLocked(uint64_t id, std::multimap<uint64_t, const Node*>& out, uint64_t& bytes,
                          bool recursive) const {
    // Folders still to gather wait here, not on the call stack, so a chain as
    // deep as an open accepts is gathered too. The map comes out the same in
    // any order of folders: its entries under one key are the children of
    // one folder (a link's key is its own), entered in that folder's order.
    std::vector<uint64_t> pending{id};
    while (!pending.empty()) {
        const uint64_t current = pending.back();
        pending.pop_back();
        for (const Node* child : childrenLocked(current)) {
            if (child->place != IN_SOURCE) continue;
            if (child->kind == NODE_FILE && child->index == 0) {
                for (uint64_t piece : chunksLocked(child->id)) {
                    const NodeRef chunk = nodeLocked(piece);
                    if (!chunk.second) continue;
                    out.emplace(chunk.first, chunk.second);
                    bytes += chunk.second->length;
                }
            } else if (child->kind == NODE_DIRECTORY) {
                const NodeRef directory = nodeLocked(child->id);
                if (!directory.second) continue;
                out.emplace(directory.first, directory.second);
                if (recursive) pending.push_back(child->id);
            } else if (child->kind == NODE_LINK) {
                out.emplace(child->id, child);
            }
        }
    }
}

// ---- paths inside the container ----

std::vector<std::string> Veltra::pathParts(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t cut = path.find('\\', start);
        if (cut == std::string::npos) cut = path.size();
        if (cut > start) parts.push_back(path.substr(start, cut - start));
        start = cut + 1;
    }
    return parts;
}

const std::pair<const uint64_t, Veltra::Node>* Veltra::resolvePath(const std::string& path) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return resolvePathLocked(path);
}

const std::pair<const uint64_t, Veltra::Node>* Veltra::resolvePathLocked(const std::string& path) const {
    const std::vector<std::string> components = pathParts(path);
    if (components.empty()) return nullptr;
    auto root = tree.find(0);
    if (root == tree.end()) return nullptr;
    const std::map<uint64_t, Node>* current = &root->second;
    const std::pair<const uint64_t, Node>* result = nullptr;
    // Components not in the container (the drive and folders of a source
    // path) are passed over; the first one found at the root anchors the rest.
    for (const std::string& component : components) {
        if (!current) break;
        const std::pair<const uint64_t, Node>* found = nullptr;
        for (const auto& entry : *current)
            if (entry.second.fullName() == component) {
                found = &entry;
                break;
            }
        if (!found) continue;
        result = found;
        if (!byId.count(found->first)) {
            current = nullptr;
            continue;
        }
        if (found->second.kind != NODE_DIRECTORY) continue;
        auto children = tree.find(found->first);
        if (children != tree.end() && !children->second.empty()) current = &children->second;
    }
    return result;
}

// ---- part files ----

void Veltra::sweepParts(bool succeeded, uint32_t previousLast) {
    if (name.empty()) return;
    const std::string prefix = name + "_";
    const std::string first = partName(0);
    const size_t cut = first.find_last_of("\\/");
    if (cut == std::string::npos) return;
    const std::string directory = cut == 0 ? first.substr(0, 1) : first.substr(0, cut);
    fs.readDir(directory, PART_EXTENSION, false, [&](Filesystem::type_t type, std::string_view entry) {
        if (type != Filesystem::REGULAR) return;
        const std::string file(entry);
        const std::string base = fs.fileComponents(file, false, false).first;
        // Bytes compared exactly: names on this disk differ by case.
        if (base.size() <= prefix.size() || base.compare(0, prefix.size(), prefix) != 0) return;
        const std::string digits = base.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return;
        const unsigned long number = std::stoul(digits);
        if ((succeeded && number <= previousLast) || (!succeeded && number > previousLast)) fs.remove(file);
    });
}

}  // namespace orvik
