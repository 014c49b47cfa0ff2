// Links inside the container: `symlink` makes a link node to another node,
// `follow` tells which node a link points at.

#include <algorithm>
#include <mutex>
#include <set>
#include <shared_mutex>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/Path.h"
#include "store/Veltra.h"
#include "store/VeltraRenameRules.h"

namespace orvik {

namespace {

// An absolute target in the record's form ("c:\\home\\a") as a disk path.
std::string diskPath(std::string text) {
    // A drive prefix has no meaning on a host whose separator is not a backslash, so the two
    // characters "c:" go first and the rest becomes "/home/a". Where the separator is a backslash,
    // neither step changes the text.
    if (platform::separator != '\\' && text.size() >= 2 && text[1] == ':') text.erase(0, 2);
    std::replace(text.begin(), text.end(), '\\', platform::separator);
    return text;
}

// The target id of a link record; 0 for an absolute target, which lies
// outside the container (a warning when it is gone from the disk too).
uint64_t recordTarget(const Veltra& store, const std::vector<char>& record) {
    Veltra::Link link(store.fw);
    link.read(record);
    // A relative record already carries the node id, so its path is not consulted. The id is
    // returned unchecked; followLocked looks it up in the tree.
    if (link.isRelative()) return link.target();
    const std::string target = diskPath(link.path());
    if (store.fs.type(target, false) == Filesystem::MISSING)
        store.log->print("It is impossible to get a symlink because [%s] address does not exist", Log::WARNING,
                         target.c_str());
    return 0;
}

// A link still on disk (a ".lnk" file): its target's node when the target
// lies inside the tree the link was added with.
uint64_t sourceTarget(Veltra& store, const Veltra::Node& node) {
    if (node.address.empty() || store.fs.type(node.address, false) != Filesystem::DIRECTORY) {
        store.log->print("%s directory does not exist", Log::ERROR, node.address.c_str());
        return 0;
    }
    const std::string source = store.sources.get(node.id);
    if (source.empty() || store.fs.type(source, true) != Filesystem::LINK) return 0;
    const std::string target = store.fs.realpath(source, true);
    if (target.empty()) return 0;
    std::string root;
    {
        // The root is copied out so that rootsLock is not held during the lookups below. It stays
        // empty when the node has no entry.
        std::lock_guard<std::mutex> guard(store.rootsLock);
        auto found = store.roots.find(node.id);
        if (found != store.roots.end()) root = found->second;
    }
    const uint64_t inside = Veltra::isInsidePath(root, target) ? store.sources.find(target) : 0;
    if (inside == 0) return 0;
    // The answer is the node that lookupLocked gives for the found node's path, not the id from
    // `sources` itself.
    return store.lookupLocked(store.pathLocked(inside, true));
}

}  // namespace

uint64_t Veltra::follow(uint64_t id) {
    std::shared_lock<std::shared_mutex> guard(access);
    return followLocked(id);
}

// Resolves a single step, so a link to a link gives the second link. The caller must hold
// `access`, shared or exclusive; symlink calls this form because it already holds the lock, which
// cannot be taken twice by one thread.
uint64_t Veltra::followLocked(uint64_t id) {
    if (id == 0) return 0;
    uint64_t target = 0;
    try {
        std::vector<char> pending;
        {
            // Callers may hold `access` only shared, so `links` has its own lock. The bytes are
            // copied to release it before the record is resolved, which may touch the disk.
            std::lock_guard<std::mutex> guard(linksLock);
            auto found = links.find(id);
            if (found != links.end()) pending = found->second;
        }
        // A pending record goes before the node's place: symlink gives a new link the place of its
        // target while the record itself is still only in `links`.
        if (!pending.empty()) {
            target = recordTarget(*this, pending);
        } else {
            const Node* node = nodeLocked(id).second;
            if (!node || node->kind != NODE_LINK) return 0;
            switch (node->place) {
                case IN_CONTAINER:
                    if (!pyxa.has(id)) {
                        log->print("%s", Log::ERROR, "Requested symlink does not exist in the container");
                        return 0;
                    }
                    target = recordTarget(*this, pyxa.get(id));
                    break;
                case IN_PART: {
                    const std::string part = partFile(*node);
                    if (part.empty() || fs.type(part, false) != Filesystem::REGULAR) {
                        log->print("%s container does not exist", Log::ERROR,
                                   (part.empty() ? node->address.str() : part).c_str());
                        return 0;
                    }
                    target = recordTarget(*this, partReader(part, node->part)->get(id));
                    break;
                }
                case IN_SOURCE: target = sourceTarget(*this, *node); break;
                default: return 0;
            }
        }
    } catch (const std::exception& error) {
        log->print("%s", Log::ERROR, error.what());
        return 0;
    }
    // A record may name a node that is gone: only an existing node counts.
    const Node* pointed = nodeLocked(target).second;
    if (!pointed) return 0;
    // A later chunk of a file is answered with its first one, so a target with index 2 gives the
    // node of index 0. If that head is not found, the chunk's own id is returned.
    if (pointed->kind == NODE_FILE && pointed->index > 0) {
        const Node* head = nodeLocked(pointed->first).second;
        if (head && head->kind == NODE_FILE && head->index == 0) return head->id;
    }
    return target;
}

uint64_t Veltra::symlink(const std::string& linkName, uint64_t target, uint64_t parent) {
    if (!writable()) return 0;
    if (linkName.empty()) return 0;
    if (!naming::acceptable(*this, linkName, parent) || !naming::fitsOnDisk(*this, linkName, true)) return 0;
    const uint64_t now = chrono.timestamp(Chrono::MILLISECOND, Chrono::NOW);

    std::unique_lock<std::shared_mutex> guard(access);
    const Node* pointed = nodeLocked(target).second;
    if (!pointed) return 0;
    // A link to a link points at where the chain ends; a chain that comes
    // back to a link already passed ends nowhere.
    std::set<uint64_t> visited;
    // With "two" pointing at "one" and "one" at a file, a link to "two" gets the file. With first
    // -> second -> first, the second insert of first's id fails and ends the walk.
    while (pointed->kind == NODE_LINK) {
        if (!visited.insert(pointed->id).second) {
            log->print("Links starting at node %llu lead round in a circle", Log::ERROR,
                       (unsigned long long)target);
            return 0;
        }
        const uint64_t next = followLocked(pointed->id);
        if (next == 0) return 0;
        pointed = nodeLocked(next).second;
        if (!pointed) return 0;
    }
    // The caller may name a chunk directly, in which case followLocked never ran to replace it
    // with the head.
    if (pointed->kind == NODE_FILE && pointed->index > 0) {
        pointed = nodeLocked(pointed->first).second;
        if (!pointed) return 0;
    }
    if (pointed->kind != NODE_FILE && pointed->kind != NODE_DIRECTORY) return 0;

    const auto [baseName, extension] = naming::split(linkName);
    // Checked under the same exclusive lock as the insertion below, so no other thread can take
    // the name in between.
    if (!nameFreeLocked(baseName, extension, parent, 0)) {
        log->print("Name \"%s\" is already taken in the directory", Log::ERROR, linkName.c_str());
        return 0;
    }
    if (!naming::canHoldLocked(*this, parent)) return 0;
    if (pointed->place != IN_CONTAINER && pointed->place != IN_PART) return 0;
    const std::string targetPath = pathLocked(pointed->id, true);
    if (targetPath.empty()) return 0;

    Link record(fw);
    record.setPath(targetPath);
    record.setRelative(true);
    record.setTarget(pointed->id);
    std::vector<char> bytes = record.bytes();
    // Up to here neither the tree nor lastId has been touched, so a refusal leaves no node and
    // uses up no id.
    if (bytes.empty()) return 0;

    Node node;
    // fetch_add returns the old value: with lastId at 7, the node gets 8 and lastId becomes 8.
    node.id = lastId.fetch_add(1) + 1;
    node.kind = NODE_LINK;
    node.name = baseName;
    node.extension = extension;
    node.time = now;
    node.part = pointed->part;
    node.address = pointed->address;
    node.place = pointed->place;
    const uint64_t id = node.id;

    // `names`, `tree`, `parents` and `byId` describe the same node and must change together under
    // exclusive `access`. `byId` points at the element inside `tree`, not at the local node, which
    // has been moved from.
    names.add(baseName, extension, parent);
    Node& placed = tree[parent][id] = std::move(node);
    parents[id] = parent;
    byId[id] = &placed;
    // Taken after `access`, the same order as in followLocked; the reverse order elsewhere could
    // deadlock.
    std::lock_guard<std::mutex> linksGuard(linksLock);
    links[id] = std::move(bytes);
    return id;
}

}  // namespace orvik
