#pragma once

// Guards that put nodes back as they were when a change written in several
// steps fails. Each guard is armed by its operation and committed on
// success; a guard that ends uncommitted undoes what it recorded.
//
// Every undo changes the tree, so it takes `access` exclusively: destroy a
// guard only where the thread does not hold `access` (declare the guard
// before any lock of `access` in the same scope).

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "store/Veltra.h"

namespace orvik {

// Saved (place, part, address) of nodes, by node id. A node saved twice
// keeps its first placement.
class Placements {
public:
    void save(const Veltra::Node& node);
    // Room for this many saves at once (a pack saves every node).
    void reserve(size_t count) { saved_.reserve(count); }
    bool empty() const { return saved_.empty(); }
    void clear();
    // Puts the saved placements back on the nodes that are still in the
    // tree (looked up in `byId`, so a removed node is never touched); gives
    // the ids that were put back, those placed elsewhere since they were
    // saved. Caller holds `access` exclusively.
    std::vector<uint64_t> restoreLocked(Veltra& store) const;

private:
    // A pack saves every node of the tree, and nodes share a few addresses
    // (the source root, a container, the part files): each address is kept
    // once and an entry names it by its number.
    struct Entry {
        uint64_t id;
        uint32_t part;
        uint32_t address;
        uint8_t place;
    };
    std::vector<Entry> saved_;  // in order of saving
    std::vector<std::string> addresses_;
    std::unordered_map<std::string, uint32_t> numbers_;  // address -> its place in addresses_
};

// The pack's guard: a snapshot of every node's placement and the sweep of
// part files, which runs once per pack whatever its outcome.
class PackGuard {
public:
    // previousLast: the largest part number in use before the pack.
    PackGuard(Veltra& store, uint32_t previousLast) : store_(store), previousLast_(previousLast) {}
    ~PackGuard();
    PackGuard(const PackGuard&) = delete;
    PackGuard& operator=(const PackGuard&) = delete;

    // Saves the placement of every node of `byId` (takes `access` shared).
    void snapshot();
    void snapshotLocked();
    // Success: the old parts of the container are swept away; nothing is
    // restored.
    void commit();
    // Runs the sweep now (at most once per guard).
    void sweep(bool succeeded);

private:
    Veltra& store_;
    uint32_t previousLast_;
    Placements saved_;
    bool committed_ = false;
    bool swept_ = false;
};

// The apply guard: restores the placements it saved and drops the restored
// ids from `written`.
class ApplyGuard {
public:
    explicit ApplyGuard(Veltra& store) : store_(store) {}
    ~ApplyGuard();
    ApplyGuard(const ApplyGuard&) = delete;
    ApplyGuard& operator=(const ApplyGuard&) = delete;

    void save(const Veltra::Node& node) { saved_.save(node); }
    void commit() { committed_ = true; }

private:
    Veltra& store_;
    Placements saved_;
    bool committed_ = false;
};

// The roll-back list of a part worker: the nodes stored into the part that
// is not saved yet.
class PartRollback {
public:
    explicit PartRollback(Veltra& store) : store_(store) {}
    PartRollback(const PartRollback&) = delete;
    PartRollback& operator=(const PartRollback&) = delete;

    // Call before the node's placement changes.
    void save(const Veltra::Node& node) { saved_.save(node); }
    // The part was saved: its nodes stay where they are now.
    void clear() { saved_.clear(); }
    // The part cannot be saved: sets `abort`, logs "Partition \"%s\" cannot
    // be saved" with partPath, then undoes.
    void fail(const std::string& partPath);
    // Drops the listed ids from `written` and restores their placements.
    void undo();

private:
    Veltra& store_;
    Placements saved_;
};

// The rename guard: swaps saved names and extensions back.
class NameGuard {
public:
    explicit NameGuard(Veltra& store) : store_(store) {}
    ~NameGuard();
    NameGuard(const NameGuard&) = delete;
    NameGuard& operator=(const NameGuard&) = delete;

    void save(uint64_t id, const std::string& name, const std::string& extension);
    void commit() { committed_ = true; }

private:
    Veltra& store_;
    std::vector<std::tuple<uint64_t, std::string, std::string>> saved_;
    bool committed_ = false;
};

// The move guard: puts moved nodes back under their old parents.
class MoveGuard {
public:
    explicit MoveGuard(Veltra& store) : store_(store) {}
    ~MoveGuard();
    MoveGuard(const MoveGuard&) = delete;
    MoveGuard& operator=(const MoveGuard&) = delete;

    void save(uint64_t id, uint64_t oldParent, uint64_t newParent);
    void commit() { committed_ = true; }

private:
    Veltra& store_;
    std::vector<std::tuple<uint64_t, uint64_t, uint64_t>> saved_;
    bool committed_ = false;
};

}  // namespace orvik
