// Adding from the file system: the entry point `add` and the node maker
// `addNode`. The walk itself is in VeltraWalk.cpp.
//
// addNode learns everything it needs of a disk entry first and only then
// takes `access` exclusively for the check of the name and the insertion, so
// readers on other threads wait for the tree change only, not for the disk.

#include <mutex>
#include <shared_mutex>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

// Name of the resume file an extraction leaves in its destination: a
// top-level node of that name would be taken for it.
constexpr const char* RESUME_FILE_NAME = ".veltra-extract";

}  // namespace

// What addNode learns of one disk entry before it touches the tree.
struct Veltra::AddProbe {
    Filesystem::type_t type = Filesystem::MISSING;
    uint32_t attributes = 0;
    uint64_t time = 0;
    uint64_t size = 0;
    // A regular file that does not open for reading: its size reads as 0,
    // and packing it would store an empty file in place of its data.
    bool unreadable = false;
    Filesystem::inode_t identity;
    // Where packing finds a regular file again, and what it was.
    SourceFiles::Place place;
    bool placed = false;
    std::string name;
    std::string extension;
};

namespace {

using probe_t = Veltra::AddProbe;

bool isAddable(Filesystem::type_t type) {
    return type == Filesystem::DIRECTORY || type == Filesystem::REGULAR || type == Filesystem::LINK;
}

// The node name and extension of a file or link entry from the name and
// extension of its disk name.
void nameFile(const Veltra& store, std::string name, std::string extension, probe_t& probe) {
    // A dot-file keeps its whole name: ".config" is a name, not an extension.
    if (name.empty() && !extension.empty()) {
        name = "." + extension;
        extension.clear();
    }
    if (probe.type == Filesystem::LINK && extension.size() == 3 && store.fw->compare(extension, "lnk"))
        extension.clear();
    probe.name = std::move(name);
    probe.extension = std::move(extension);
}

probe_t probeEntry(const Veltra& store, const std::string& path) {
    probe_t probe;
    // The attribute bits come first: they describe the entry itself.
    probe.attributes = store.fs.attributes(path, false);
    probe.type = store.fs.type(path, true);
    if (!isAddable(probe.type)) return probe;
    if (probe.type == Filesystem::DIRECTORY) {
        probe.name = std::string(platform::leaf(path));
    } else {
        auto [name, extension] = store.fs.fileComponents(path, false, false);
        nameFile(store, std::move(name), std::move(extension), probe);
    }
    probe.time = store.fs.mtime(path, true);
    if (probe.type == Filesystem::REGULAR) {
        probe.size = store.fs.size(path);
        probe.identity = store.fs.inode(path);
        if (probe.size == 0) {
            const int file = platform::open(path, platform::Access::READ, false, false);
            probe.unreadable = file < 0;
            if (file >= 0) platform::close(file);
        }
        // A file added alone is opened by its path when packed.
        platform::Status seen;
        if (platform::status(path, seen, true) && seen.kind == platform::Kind::REGULAR) {
            probe.place = SourceFiles::Place{SourceFiles::NO_DIRECTORY, true, seen.device, seen.inode, seen.modified,
                                             seen.modifiedNs};
            probe.placed = true;
        }
    }
    return probe;
}

// probeEntry from what the listing of the entry's directory read: the same
// values without asking the disk again. A listed path is already in its
// canonical form, so its last component is the name the path calls give.
probe_t probeListed(const Veltra& store, const Filesystem::entry_t& entry, uint32_t directory) {
    probe_t probe;
    probe.type = entry.type;
    if (!isAddable(probe.type)) return probe;
    if (entry.followed) probe.attributes = entry.attributes;
    const std::string_view leaf = platform::leaf(entry.path);
    if (probe.type == Filesystem::DIRECTORY) {
        probe.name = std::string(leaf);
    } else {
        const size_t dot = leaf.rfind('.');
        if (dot == std::string_view::npos) nameFile(store, std::string(leaf), std::string(), probe);
        else nameFile(store, std::string(leaf.substr(0, dot)), std::string(leaf.substr(dot + 1)), probe);
    }
    // The time of a ".lnk" name is its target's when it loads as a link.
    const std::string_view tail =
        entry.path.size() >= 4 ? std::string_view(entry.path).substr(entry.path.size() - 4) : std::string_view();
    probe.time = store.fw->compare(std::string(tail), ".lnk") ? store.fs.mtime(entry.path, true) : entry.modifiedMs;
    if (probe.type == Filesystem::REGULAR) {
        probe.size = entry.openedSize;
        probe.identity = entry.identity;
        probe.unreadable = !entry.readable;
        // Packing opens it again relative to the same directory, following a
        // symbolic link only where the listing followed one.
        probe.place = SourceFiles::Place{directory, entry.symbolic, entry.target.volume, entry.target.index,
                                         entry.modifiedSeconds, entry.modifiedNanos};
        probe.placed = directory != SourceFiles::NO_DIRECTORY;
    }
    return probe;
}

}  // namespace

const Veltra::Node* Veltra::addNode(const std::string& path, uint64_t parent) {
    if (path.empty()) return nullptr;
    probe_t probe = probeEntry(*this, path);
    return addProbed(path, probe, parent);
}

const Veltra::Node* Veltra::addNode(const Filesystem::entry_t& entry, uint64_t parent, uint32_t directory) {
    if (entry.path.empty()) return nullptr;
    probe_t probe = probeListed(*this, entry, directory);
    return addProbed(entry.path, probe, parent);
}

const Veltra::Node* Veltra::addProbed(const std::string& path, AddProbe& probe, uint64_t parent) {
    if (!isAddable(probe.type)) return nullptr;
    const std::string full = probe.extension.empty() ? probe.name : probe.name + "." + probe.extension;

    // Names the container cannot hold (":" and "\\" are legal here) would be
    // packed and then refused by the container's own open.
    if (!nameAllowed(probe.name, probe.extension)) {
        log->print("\"%s\" is not added: the name \"%s\" is not allowed in a container", Log::ERROR,
                   path.c_str(), full.c_str());
        ++addRefused;
        return nullptr;
    }
    if (probe.unreadable) {
        log->print("\"%s\" is not added: the file cannot be read", Log::ERROR, path.c_str());
        ++addRefused;
        return nullptr;
    }
    if (parent == 0 && full == RESUME_FILE_NAME) {
        log->print("\"%s\" is not added: the name \"%s\" is reserved for the extraction resume file",
                   Log::ERROR, path.c_str(), full.c_str());
        ++addRefused;
        return nullptr;
    }
    if (probe.time == 0) probe.time = chrono.timestamp(Chrono::MILLISECOND, Chrono::NOW);

    // One key serves every look-up and the entry of this name: a name not in
    // the index is free, and the children need no scan.
    const uint64_t nameKey = names.key(probe.name, probe.extension);

    std::unique_lock<std::shared_mutex> guard(access);
    const bool indexed = names.hasKey(nameKey, parent);
    auto refuseTaken = [&]() -> const Node* {
        log->print("Name \"%s\" is already taken in the directory", Log::ERROR, path.c_str());
        ++addRefused;
        return nullptr;
    };

    if (probe.type == Filesystem::DIRECTORY) {
        // Adding a directory that exists merges into it (names compared
        // ignoring case, as everywhere in the container).
        if (indexed) {
            if (const Node* existing = findLocked(probe.name, "", parent, NODE_DIRECTORY)) return existing;
            if (!nameFreeLocked(probe.name, "", parent, 0)) return refuseTaken();
        }
    } else {
        // A file or link of the same full name is the one already added: it
        // is returned unchanged. One whose name differs only in letter case
        // is another file (common here) and must not vanish silently.
        const uint8_t kind = probe.type == Filesystem::LINK ? NODE_LINK : NODE_FILE;
        auto siblings = tree.find(parent);
        if (siblings != tree.end() && indexed) {
            for (const auto& [id, child] : siblings->second) {
                if (child.kind != kind || child.index != 0) continue;
                const std::string other = child.fullName();
                if (!fw->compare(other, full)) continue;
                if (other == full) return &child;
                log->print("\"%s\" is not added: its name differs only in letter case from \"%s\" in the "
                           "directory",
                           Log::ERROR, path.c_str(), other.c_str());
                ++addRefused;
                return nullptr;
            }
        }
        if (indexed && !nameFreeLocked(probe.name, probe.extension, parent, 0)) return refuseTaken();
    }

    auto& siblings = tree[parent];
    // A fresh id is the largest yet: each map takes it at its end.
    auto insert = [&](Node node) -> Node* {
        const uint64_t id = node.id;
        Node& placed = siblings.insert_or_assign(siblings.end(), id, std::move(node))->second;
        parents.insert_or_assign(parents.end(), id, parent);
        byId.insert_or_assign(byId.end(), id, &placed);
        sources.set(id, path);
        return &placed;
    };
    auto fresh = [&](uint8_t kind) {
        Node node;
        node.id = lastId.fetch_add(1) + 1;
        node.kind = kind;
        node.place = IN_SOURCE;
        node.time = probe.time;
        node.attributes = probe.attributes;
        node.name = probe.name;
        node.extension = probe.extension;
        node.address = sourceAddress;
        return node;
    };

    Node* made = nullptr;
    if (probe.type == Filesystem::DIRECTORY) {
        made = insert(fresh(NODE_DIRECTORY));
    } else if (probe.type == Filesystem::LINK) {
        Node node = fresh(NODE_LINK);
        node.size = 1;
        node.length = 1;
        made = insert(std::move(node));
        std::lock_guard<std::mutex> rootsGuard(rootsLock);
        roots[made->id] = source;
    } else {
        Node head = fresh(NODE_FILE);
        head.first = head.id;
        head.size = probe.size;
        const Filesystem::inode_t& identity = probe.identity;
        uint64_t origin = 0;
        if (identity.links > 1 && identity.index != 0) {
            const auto key = std::make_pair(identity.volume, identity.index);
            auto known = identities.find(key);
            if (known != identities.end()) origin = known->second;
            else identities.emplace(key, head.id);
        }
        if (origin != 0) {
            // A further name of a file met earlier in this add: it shares
            // the origin's data and stores none of its own.
            head.count = 1;
            head.length = 0;
            head.place = IN_CONTAINER;
            made = insert(std::move(head));
            hardLinks[made->id] = origin;
        } else {
            const uint64_t half = (partSize + 1) / 2;
            const uint64_t size = head.size;
            head.length = size > half ? half : size;
            head.count = size > half ? uint32_t((size + half - 1) / half) : 1;
            made = insert(std::move(head));
            if (probe.placed) sourceFiles.addFile(made->id, probe.place);
            for (uint32_t index = 1; index < made->count; ++index) {
                Node chunk = fresh(NODE_FILE);
                chunk.first = made->id;
                chunk.size = size;
                chunk.offset = uint64_t(index) * half;
                chunk.length = std::min(half, size - chunk.offset);
                chunk.index = index;
                names.addKey(nameKey, parent);
                insert(std::move(chunk));
            }
        }
    }
    names.addKey(nameKey, parent);
    return made;
}

bool Veltra::add(const std::string& path, uint64_t parent) {
    if (!writable()) return false;
    if (parent != 0) {
        const Node* directory = node(parent).second;
        if (!directory || (directory->kind != NODE_DIRECTORY && directory->kind != NODE_SECRETS)) {
            log->print("Node %llu is not a directory", Log::ERROR, (unsigned long long)parent);
            return false;
        }
    }
    if (path.empty()) return false;
    {
        std::unique_lock<std::shared_mutex> guard(access);
        identities.clear();
    }
    resetProgress(0);
    interrupt = false;
    addRefused = 0;

    // The path comes from the user, so "%NAME%" variables are expanded. A
    // ".lnk" given here is added as the link it is, not as its target.
    source = fs.userPath(path, false);
    if (source.empty()) return false;
    // The total only measures "progress" reports: without a receiver the
    // tree is not walked a second time for it. With one, the statuses that
    // walk takes serve the add's own listing, so each entry is looked at once.
    Filesystem::Seen seen;
    resetProgress(callbacks.is("progress") ? fs.sizeOnThreads(source, threads, &seen) : 0);

    const Filesystem::type_t type = fs.type(source, true);
    if (type == Filesystem::DIRECTORY) {
        sourceRoot = source;
    } else if (type == Filesystem::REGULAR || type == Filesystem::LINK) {
        const size_t cut = source.find_last_of("\\/");
        if (cut == std::string::npos) {
            log->print("%s", Log::ERROR, "Some strange file address was passed");
            return false;
        }
        sourceRoot = cut == 0 ? source.substr(0, 1) : source.substr(0, cut);
    }
    sourceAddress = sourceRoot;

    addSeen = &seen;
    bool result = addPath(source, parent);
    addSeen = nullptr;
    if (interrupt.load()) result = false;
    else if (!result) log->print("Data of \"%s\" is not loaded", Log::ERROR, source.c_str());
    if (addRefused != 0) {
        log->print("%llu entries of \"%s\" are not added", Log::ERROR, (unsigned long long)addRefused,
                   source.c_str());
        result = false;
    }

    exclude.clear();
    include.clear();
    {
        std::unique_lock<std::shared_mutex> guard(access);
        // The graph of the names is built while the caller goes on (packing,
        // typically, needs it only for its last record); whoever uses the
        // graph before it is done waits for it.
        hnsw.deferAdds(true);
        reindexLocked();
        hnsw.deferAdds(false);
    }
    return result;
}

}  // namespace orvik
