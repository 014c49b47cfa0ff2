// The roll-back guards (see VeltraRollback.h).

#include "store/VeltraRollback.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

#include "runtime/Log.h"

namespace orvik {

void Placements::save(const Veltra::Node& node) {
    uint32_t number = 0;
    if (!addresses_.empty() && addresses_.back() == node.address) {
        number = uint32_t(addresses_.size() - 1);
    } else {
        const auto known = numbers_.find(node.address);
        if (known != numbers_.end()) {
            number = known->second;
        } else {
            number = uint32_t(addresses_.size());
            addresses_.push_back(node.address);
            numbers_.emplace(node.address, number);
        }
    }
    saved_.push_back(Entry{node.id, node.part, number, node.place});
}

void Placements::clear() {
    std::vector<Entry>().swap(saved_);
    std::vector<std::string>().swap(addresses_);
    numbers_.clear();
}

std::vector<uint64_t> Placements::restoreLocked(Veltra& store) const {
    // In ascending id, and the first saving of an id stands.
    std::vector<uint32_t> order(saved_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = uint32_t(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return saved_[a].id < saved_[b].id; });
    std::vector<uint64_t> restored;
    for (size_t i = 0; i < order.size(); ++i) {
        const Entry& entry = saved_[order[i]];
        if (i > 0 && saved_[order[i - 1]].id == entry.id) continue;
        auto found = store.byId.find(entry.id);
        if (found == store.byId.end() || !found->second) continue;
        Veltra::Node& node = *found->second;
        // Only a node placed since it was saved holds an entry of `written`
        // for that placement: one never placed (its store failed), or put
        // back already (by a part worker's roll-back inside an apply), must
        // not take the entry another change gave it (a folder's mkdir).
        if (node.place == entry.place && node.part == entry.part && node.address == addresses_[entry.address])
            continue;
        node.place = entry.place;
        node.part = entry.part;
        node.address = addresses_[entry.address];
        restored.push_back(entry.id);
    }
    return restored;
}

namespace {

// Drops one entry of each id from `written`: each store of a node added one.
void forgetWritten(Veltra& store, const std::vector<uint64_t>& ids) {
    std::lock_guard<std::mutex> guard(store.writtenLock);
    for (uint64_t id : ids) {
        auto entry = store.written.find(id);
        if (entry != store.written.end()) store.written.erase(entry);
    }
}

}  // namespace

// ---- pack ----

PackGuard::~PackGuard() {
    if (!committed_) {
        {
            std::unique_lock<std::shared_mutex> guard(store_.access);
            saved_.restoreLocked(store_);
        }
        sweep(false);
    }
}

void PackGuard::snapshot() {
    std::shared_lock<std::shared_mutex> guard(store_.access);
    snapshotLocked();
}

void PackGuard::snapshotLocked() {
    saved_.reserve(store_.byId.size());
    for (const auto& [id, node] : store_.byId)
        if (node) saved_.save(*node);
}

void PackGuard::commit() {
    committed_ = true;
    // The saved container holds every node now: the snapshot goes at once.
    saved_.clear();
    sweep(true);
}

void PackGuard::sweep(bool succeeded) {
    if (swept_) return;
    swept_ = true;
    store_.sweepParts(succeeded, previousLast_);
}

// ---- apply ----

ApplyGuard::~ApplyGuard() {
    if (committed_) return;
    std::vector<uint64_t> restored;
    {
        std::unique_lock<std::shared_mutex> guard(store_.access);
        restored = saved_.restoreLocked(store_);
    }
    forgetWritten(store_, restored);
}

// ---- part worker ----

void PartRollback::fail(const std::string& partPath) {
    store_.abort = true;
    store_.log->print("Partition \"%s\" cannot be saved", Log::ERROR, partPath.c_str());
    undo();
}

void PartRollback::undo() {
    std::vector<uint64_t> restored;
    {
        std::unique_lock<std::shared_mutex> guard(store_.access);
        restored = saved_.restoreLocked(store_);
    }
    forgetWritten(store_, restored);
    saved_.clear();
}

// ---- rename ----

void NameGuard::save(uint64_t id, const std::string& name, const std::string& extension) {
    saved_.emplace_back(id, name, extension);
}

NameGuard::~NameGuard() {
    if (committed_) return;
    std::unique_lock<std::shared_mutex> guard(store_.access);
    for (auto& [id, name, extension] : saved_) {
        auto found = store_.byId.find(id);
        if (found == store_.byId.end() || !found->second) continue;
        std::swap(found->second->name, name);
        std::swap(found->second->extension, extension);
    }
    store_.clearPaths();
}

// ---- move ----

void MoveGuard::save(uint64_t id, uint64_t oldParent, uint64_t newParent) {
    saved_.emplace_back(id, oldParent, newParent);
}

MoveGuard::~MoveGuard() {
    if (committed_) return;
    std::unique_lock<std::shared_mutex> guard(store_.access);
    // Latest move first, so a node moved twice ends where it began.
    for (auto move = saved_.rbegin(); move != saved_.rend(); ++move) {
        const auto [id, oldParent, newParent] = *move;
        auto from = store_.tree.find(newParent);
        if (from == store_.tree.end()) continue;
        // extract/insert keep the element where it is in memory, so the
        // pointers in `byId` stay valid.
        auto entry = from->second.extract(id);
        if (entry.empty()) continue;
        auto& into = store_.tree[oldParent];
        auto kept = into.find(id);
        if (kept == into.end()) {
            into.insert(std::move(entry));
        } else {
            store_.byId[id] = &kept->second;  // the taken entry is dropped
        }
        store_.parents[id] = oldParent;
    }
    store_.clearPaths();
}

}  // namespace orvik
