// Saving the open container: data still held in memory is stored, the node
// records and the settings records of the metadata map are written anew,
// and the format layer commits the container (in place: earlier frames stay
// where they are, new frames, the information block and the index go after
// them, and the header is rewritten last).
//
// A save that fails commits nothing: the container on disk keeps its old
// state and the store keeps its unsaved changes, so the user can save again.
// The queued frames are built while the records are written, beside the
// search graph a change may still be rebuilding.

#include <mutex>
#include <shared_mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

// Builds the frames of the queued records on a thread of their own while
// the records and the settings are written (the settings wait for the search
// graph); save() then finds them built. A flush fails as save() would have
// at the same step, and the records it could not pack stay queued.
class FrameBuild {
public:
    explicit FrameBuild(Pyxa& container) : container_(container) {
        if (!container_.hasQueued()) return;
        try {
            thread_ = std::thread([this] { failed_ = container_.flush() == 0; });
        } catch (const std::system_error&) {
            // No thread to spare: save() builds them.
        }
    }
    ~FrameBuild() { join(); }
    FrameBuild(const FrameBuild&) = delete;
    FrameBuild& operator=(const FrameBuild&) = delete;

    // False when the frames could not be built.
    bool join() {
        if (thread_.joinable()) thread_.join();
        return !failed_;
    }

private:
    Pyxa& container_;
    std::thread thread_;
    bool failed_ = false;
};

// The nodes whose data is held in memory, in tree order (parent by parent,
// children by id).
std::vector<Veltra::Node*> memoryNodes(Veltra& store) {
    std::vector<Veltra::Node*> found;
    std::shared_lock<std::shared_mutex> guard(store.access);
    for (auto& [parent, children] : store.tree)
        for (auto& [id, node] : children)
            if (node.place == Veltra::IN_MEMORY) found.push_back(&node);
    return found;
}

// Queues the memory data of every node; false when any of them failed.
// The nodes keep place 4 until the whole save is decided.
bool queueMemoryData(Veltra& store, const std::vector<Veltra::Node*>& nodes) {
    bool all = true;
    for (Veltra::Node* node : nodes) {
        if (store.store(node, store.pyxa)) continue;
        store.abort = true;
        all = false;
        store.log->print("Secret of node \"%s\" is not added to the container", Log::ERROR,
                         store.path(node->id, true).c_str());
    }
    return all;
}

void placeMemoryNodesLocked(Veltra& store, const std::vector<Veltra::Node*>& nodes) {
    for (Veltra::Node* node : nodes) {
        node->place = Veltra::IN_CONTAINER;
        node->part = 0;
        node->address = store.file;
        std::lock_guard<std::mutex> guard(store.writtenLock);
        store.written.insert(node->id);
    }
    std::lock_guard<std::mutex> guard(store.memoryLock);
    for (auto entry = store.memory.begin(); entry != store.memory.end();) {
        auto node = store.byId.find(entry->first);
        const bool held = node != store.byId.end() && node->second && node->second->place == Veltra::IN_MEMORY;
        entry = held ? std::next(entry) : store.memory.erase(entry);
    }
}

// Whether saving writes the records of this node (and, for a directory made
// in the store, moves it into the container).
bool recorded(Veltra& store, Veltra::Node& node) {
    if (node.place == Veltra::IN_SOURCE) {
        if (node.kind != Veltra::NODE_DIRECTORY && node.kind != Veltra::NODE_SECRETS) return false;
        std::lock_guard<std::mutex> guard(store.writtenLock);
        if (!store.written.count(node.id)) return false;
        node.place = Veltra::IN_CONTAINER;
        return true;
    }
    if (node.kind == Veltra::NODE_LINK) {
        std::lock_guard<std::mutex> guard(store.linksLock);
        if (store.links.count(node.id)) return false;
    }
    auto origin = store.hardLinks.find(node.id);
    if (origin != store.hardLinks.end()) {
        const Veltra::Node* head = store.nodeLocked(origin->second).second;
        if (!head || head->place == Veltra::IN_SOURCE) return false;
    }
    return true;
}

// Erases every node record of the previous save and writes the tree again
// under dense index numbers from 0; gives the number written.
uint64_t rewriteNodeRecordsLocked(Veltra& store) {
    const uint64_t previous = store.meta.number("count");
    for (uint64_t index = 0; index < previous; ++index) store.eraseRecords(store.meta, index);
    uint64_t index = 0;
    for (auto& [parent, children] : store.tree) {
        for (auto& [id, node] : children) {
            if (!recorded(store, node)) continue;
            {
                // writeRecords uses one entry up: a node placed since the
                // last save already has it, any other node gets one here.
                std::lock_guard<std::mutex> guard(store.writtenLock);
                if (!store.written.count(id)) store.written.insert(id);
            }
            if (store.writeRecords(store.meta, parent, &node, index)) ++index;
        }
    }
    return index;
}

// A failed save leaves the format object's queue for the next one. A record
// whose source file changed or vanished since it was applied would fail
// every later save too, so it leaves the queue and its node goes back to
// its source (unsaved, as before the apply).
void dropChangedSourcesLocked(Veltra& store) {
    for (auto entry = store.queuedSources.begin(); entry != store.queuedSources.end();) {
        Veltra::Node* node = store.mutableNodeLocked(entry->first);
        // Only a record still waiting in the queue is read from its source
        // (an entry left from before the container was opened again names
        // nothing queued).
        const bool queued = node && store.pyxa.has(node->id) && store.pyxa.slices(node->id) == 0;
        if (!node || node->place != Veltra::IN_CONTAINER || !queued) {
            entry = store.queuedSources.erase(entry);
            continue;
        }
        const std::string source = store.sources.get(node->id);
        // By the reader's own rules, or the record would fail every save.
        SourceFiles::Place place;
        platform::Status now;
        const bool intact =
            store.sourceFiles.place(node->first, place)
                ? store.sourceFiles.status(place, source, now) && now.size == node->size &&
                      SourceFiles::compare(place, now) == SourceFiles::Change::NONE
                : store.fs.type(source, false) == Filesystem::REGULAR && store.fs.size(source) == node->size;
        if (intact) {
            ++entry;
            continue;
        }
        store.log->print("Data of node \"%s\" is left out of the container: its source file \"%s\" changed or "
                         "vanished since it was added",
                         Log::ERROR, store.pathLocked(node->id, false).c_str(), source.c_str());
        store.pyxa.erase(node->id);
        node->place = entry->second.place;
        node->part = entry->second.part;
        node->address = entry->second.address;
        {
            std::lock_guard<std::mutex> guard(store.writtenLock);
            store.written.erase(node->id);
        }
        entry = store.queuedSources.erase(entry);
    }
}

}  // namespace

bool Veltra::saveRecords() {
    const std::vector<Node*> held = memoryNodes(*this);
    bool saved = queueMemoryData(*this, held);
    if (saved) {
        std::unique_lock<std::shared_mutex> guard(access);
        placeMemoryNodesLocked(*this, held);
        FrameBuild frames(pyxa);
        const uint64_t count = rewriteNodeRecordsLocked(*this);
        writeSettings(meta, false, isSplit());
        // Nodes the tree holds and this save does not record (data still
        // on disk after an add that failed or was never applied, a link
        // record not stored yet) are in the search graph: a record naming
        // them would not match the container the next open reads, which
        // then builds the index from what it finds.
        if (count != byId.size()) meta.erase("hnsw");
        meta.setNumber("count", count);
        // The attribute records join the queue: never while it is packed.
        saved = frames.join();
        if (saved) {
            storeAttrs(pyxa);
            pyxa.setMeta(meta.dump());
            saved = pyxa.save();
        }
        if (saved) queuedSources.clear();
        else dropChangedSourcesLocked(*this);
    }
    clearPaths();
    if (!saved) {
        log->print("Container \"%s\" cannot be saved", Log::ERROR, file.c_str());
        return false;
    }
    Faults::saved(file);
    cleanParts();
    return true;
}

}  // namespace orvik
