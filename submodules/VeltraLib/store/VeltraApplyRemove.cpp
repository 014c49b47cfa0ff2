// Removing one node from the open container: its data record is erased
// from the container (or, for data in a part file, noted for the part's
// rewrite at the next save) and the node leaves the tree. A file whose data
// hard links still share hands the data over to one of them instead.

#include <mutex>
#include <shared_mutex>
#include <vector>

#include "runtime/Log.h"
#include "store/VeltraApply.h"
#include "store/VeltraPromote.h"

namespace orvik::applying {

namespace {

using ull = unsigned long long;

// Erases (or notes for its part's rewrite) the data record of one node;
// true when nothing of it is left to erase. Caller holds `access`.
bool dropDataLocked(Veltra& store, const Veltra::Node& node) {
    switch (node.place) {
        case Veltra::IN_SOURCE:
            return true;
        case Veltra::IN_CONTAINER:
            return store.pyxa.erase(node.id);
        case Veltra::IN_PART:
            if (store.fs.type(node.address, false) != Filesystem::REGULAR) {
                store.log->print("\"%s\" container does not exist", Log::ERROR, node.address.c_str());
                return false;
            }
            store.partEdits[{node.address, node.part}].push_back(node.id);
            return true;
        default:
            return false;  // data held in memory stays with its node
    }
}

bool isOrigin(const Veltra& store, uint64_t id) {
    for (const auto& [link, origin] : store.hardLinks)
        if (origin == id) return true;
    return false;
}

bool removeFile(Veltra& store, uint64_t id, uint8_t place, bool& stored) {
    bool origin = false;
    {
        std::shared_lock<std::shared_mutex> guard(store.access);
        origin = isOrigin(store, id);
    }
    if (origin) {
        if (store.promote(id)) {
            store.reindexDue = true;
            stored = place != Veltra::IN_SOURCE;
            return true;
        }
        // A hard link outside the removal still needs this file's data:
        // removing the file now would leave that link without it.
        if (promoteHolder(store, id) != 0) {
            store.log->print("File \"%s\" cannot be deleted", Log::WARNING, store.path(id, true).c_str());
            return false;
        }
    }
    std::unique_lock<std::shared_mutex> guard(store.access);
    const std::string filePath = store.pathLocked(id, true);
    bool all = true;
    for (uint64_t chunk : store.chunksLocked(id)) {
        const Veltra::Node* node = store.nodeLocked(chunk).second;
        if (!node) {
            store.log->print("Node %llu does not exist", Log::WARNING, ull(chunk));
            all = false;
            continue;
        }
        // Empty files and hard links have no record of their own.
        const bool dropped = node->length == 0 || dropDataLocked(store, *node);
        if (!dropped) {
            all = false;
            continue;
        }
        detachLocked(store, chunk);
        store.reindexDue = true;
    }
    if (!all) {
        store.log->print("File \"%s\" cannot be deleted", Log::WARNING, filePath.c_str());
        return false;
    }
    stored = place != Veltra::IN_SOURCE;
    return true;
}

// A folder of a removal whose children go first, one after the other, as
// apply removes each of them; the first that does not go ends it.
struct Folder {
    uint64_t id = 0;
    uint8_t place = 0;
    std::vector<uint64_t> children;
    size_t next = 0;
    bool all = true;
};

std::vector<uint64_t> removableChildren(Veltra& store, uint64_t id) {
    std::vector<uint64_t> children;
    std::shared_lock<std::shared_mutex> guard(store.access);
    for (const Veltra::Node* child : store.childrenLocked(id)) {
        const bool file = child->kind == Veltra::NODE_FILE && child->index == 0;
        if (file || child->kind == Veltra::NODE_DIRECTORY || child->kind == Veltra::NODE_LINK)
            children.push_back(child->id);
    }
    return children;
}

// The folder itself, once its children went (or one did not).
bool finishDirectory(Veltra& store, const Folder& folder, bool& stored) {
    if (!folder.children.empty()) {
        std::unique_lock<std::shared_mutex> guard(store.access);
        store.removing.erase(folder.id);
        if (!folder.all) return false;
    }
    std::unique_lock<std::shared_mutex> guard(store.access);
    if (folder.place != Veltra::IN_SOURCE) {
        // Node records are numbered densely by the save that wrote them: the
        // next save writes all of them again, and none is stale meanwhile.
        const uint64_t count = store.meta.number("count");
        for (uint64_t index = 0; index < count; ++index) store.eraseRecords(store.meta, index);
        store.meta.erase("count");
    }
    if (!detachLocked(store, folder.id) && folder.children.empty()) return false;
    store.reindexDue = true;
    stored = folder.place != Veltra::IN_SOURCE;
    return true;
}

bool removeLink(Veltra& store, uint64_t id, const Veltra::Node& link, bool& stored) {
    std::unique_lock<std::shared_mutex> guard(store.access);
    bool pending = false;
    {
        // A record the link command prepared and no apply stored yet: there
        // is nothing in the container to erase.
        std::lock_guard<std::mutex> hold(store.linksLock);
        pending = store.links.count(id) != 0;
    }
    if (!pending && !dropDataLocked(store, link)) {
        store.log->print("Link \"%s\" cannot be deleted", Log::WARNING, store.pathLocked(id, true).c_str());
        return false;
    }
    const uint8_t place = link.place;
    if (!detachLocked(store, id) && place == Veltra::IN_SOURCE) return false;
    store.reindexDue = true;
    stored = place != Veltra::IN_SOURCE;
    return true;
}

// Removes one node, or for a folder that has children opens it onto `way`
// (true in `opened`; its children go first and its result comes when it is
// finished). False when the node is not removed.
bool begin(Veltra& store, uint64_t id, bool& stored, std::vector<Folder>& way, bool& opened) {
    opened = false;
    Veltra::Node node;
    {
        std::shared_lock<std::shared_mutex> guard(store.access);
        const Veltra::Node* found = store.nodeLocked(id).second;
        if (!found) {
            store.log->print("Node %llu does not exist", Log::WARNING, ull(id));
            return false;
        }
        if (found->kind == Veltra::NODE_FILE && found->index != 0) {
            const Veltra::Node* head = store.nodeLocked(found->first).second;
            if (head && head->kind == Veltra::NODE_FILE && head->index == 0) found = head;
        }
        node = *found;
    }
    if (node.place != Veltra::IN_SOURCE && !store.isEditable()) {
        store.log->print("%s", Log::ERROR, "This container cannot be edited");
        return false;
    }
    switch (node.kind) {
        case Veltra::NODE_FILE: return removeFile(store, node.id, node.place, stored);
        case Veltra::NODE_LINK: return removeLink(store, node.id, node, stored);
        case Veltra::NODE_DIRECTORY: break;
        default: return false;  // secrets nodes are not removed this way
    }
    Folder folder{node.id, node.place, removableChildren(store, node.id)};
    if (folder.children.empty()) return finishDirectory(store, folder, stored);
    {
        std::unique_lock<std::shared_mutex> guard(store.access);
        store.removing.insert(node.id);
    }
    way.push_back(std::move(folder));
    opened = true;
    return true;
}

}  // namespace

// The folders on the way down wait in `way`, not on the call stack, so a
// chain as deep as an open accepts is removed too; each child is applied
// in the order and with the checks a nested apply of it would make. A
// child's own `stored` stays with it, as a nested apply's does.
bool remove(Veltra& store, uint64_t id, bool /*recursive: a folder's children go all the same*/, bool& stored) {
    std::vector<Folder> way;
    bool opened = false;
    const bool removed = begin(store, id, stored, way, opened);
    if (!opened) return removed && !store.abort;
    while (true) {
        const size_t at = way.size() - 1;
        if (way[at].all && way[at].next < way[at].children.size()) {
            const uint64_t child = way[at].children[way[at].next++];
            bool childStored = false, childOpened = false;
            const bool gone = prepared(store) && begin(store, child, childStored, way, childOpened);
            if (!childOpened && !(gone && !store.abort)) way[at].all = false;
            continue;
        }
        const Folder done = std::move(way.back());
        way.pop_back();
        bool doneStored = false;
        const bool gone = finishDirectory(store, done, way.empty() ? stored : doneStored) && !store.abort;
        if (way.empty()) return gone;
        if (!gone) way.back().all = false;
    }
}

}  // namespace orvik::applying
