// Applying one change of the tree straight into the open container: the
// common checks of both actions, and the rebuild of the search index, which
// runs once per operation (when the outermost apply ends, or before the
// save it asks for), not once per node of a directory being removed.
// A split container's add writes into its parts at once: only while the
// store holds the container's lock and the container is still the file it
// opened or last wrote, the check its save makes, kept until a save asked
// for with the add is written.

#include "store/VeltraApply.h"

#include <mutex>
#include <optional>
#include <shared_mutex>

#include "runtime/Log.h"

namespace orvik {

namespace {

// Counts the nesting of apply (a directory's removal applies each child,
// a hand-over removes the hard link that gives its name up).
class Nesting {
public:
    explicit Nesting(Veltra& store) : store_(store) { ++store_.applyDepth; }
    ~Nesting() { --store_.applyDepth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    bool outermost() const { return store_.applyDepth == 1; }

private:
    Veltra& store_;
};

// The graph is built while the caller goes on, as after an add: a save
// writes its records and frames meanwhile and waits only where the index is
// written.
void reindexIfDue(Veltra& store) {
    if (!store.reindexDue) return;
    store.reindexDue = false;
    std::unique_lock<std::shared_mutex> guard(store.access);
    store.hnsw.deferAdds(true);
    store.reindexLocked();
    store.hnsw.deferAdds(false);
}

bool treeEmpty(const Veltra& store) {
    std::shared_lock<std::shared_mutex> guard(store.access);
    return store.byId.empty();
}

}  // namespace

namespace applying {

bool prepared(Veltra& store) {
    if (!store.writable()) return false;
    store.abort = false;
    if (treeEmpty(store)) return false;
    store.resetProgress(0);
    return true;
}

bool detachLocked(Veltra& store, uint64_t id) {
    auto parent = store.parents.find(id);
    bool listed = false;
    if (parent != store.parents.end()) {
        auto directory = store.tree.find(parent->second);
        listed = directory != store.tree.end() && directory->second.erase(id) != 0;
    }
    if (!listed) {
        // The parent map may be behind the child lists: the first directory
        // whose children hold the node is its parent.
        for (auto& [directory, children] : store.tree)
            if (children.erase(id) != 0) {
                listed = true;
                break;
            }
    }
    std::vector<uint64_t> gone{id};
    for (size_t next = 0; next < gone.size(); ++next) {
        auto children = store.tree.find(gone[next]);
        if (children == store.tree.end()) continue;
        for (const auto& [child, node] : children->second) gone.push_back(child);
        store.tree.erase(children);
    }
    for (uint64_t node : gone) {
        store.byId.erase(node);
        store.parents.erase(node);
        store.hardLinks.erase(node);
        store.queuedSources.erase(node);
        {
            std::lock_guard<std::mutex> guard(store.linksLock);
            store.links.erase(node);
        }
        {
            std::lock_guard<std::mutex> guard(store.memoryLock);
            store.memory.erase(node);
        }
        std::lock_guard<std::mutex> guard(store.writtenLock);
        store.written.erase(node);
    }
    store.clearPaths();
    return listed;
}

}  // namespace applying

bool Veltra::apply(uint64_t id, uint8_t action, uint8_t recursive, uint8_t save) {
    if (action == 0) {
        if (writable()) abort = false;
        return false;
    }
    if (!applying::prepared(*this)) return false;

    Nesting nesting(*this);
    // Only an add writes at once: a removal's records go with the save,
    // which checks for itself. Nested applies run in the outermost's change.
    std::optional<SplitChange> change;
    if (nesting.outermost() && action == 1) change.emplace(*this);
    if (change && !change->allowed()) {
        log->print("Change of container \"%s\" is not written: another program changed it or holds it", Log::ERROR,
                   file.c_str());
        return false;
    }
    bool stored = false;
    bool result = false;
    if (action == 1) result = applying::add(*this, id, recursive != 0, stored);
    else if (action == 2) result = applying::remove(*this, id, recursive != 0, stored);
    else return false;

    const bool saveNow = result && save != 0 && stored;
    if (nesting.outermost() || saveNow) reindexIfDue(*this);
    if (saveNow) result = saveRecords();
    return result;
}

}  // namespace orvik
