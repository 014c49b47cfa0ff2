// Adding the data of nodes that are in the tree but not yet in the open
// container: into the container itself, or, for a split container, into
// part files written by one worker per batch. A failed add puts every node
// back where it was (the apply guard).

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <system_error>
#include <vector>

#include "runtime/Log.h"
#include "store/VeltraApply.h"
#include "store/VeltraRollback.h"

namespace orvik::applying {

namespace {

using ull = unsigned long long;

void refuseStored(Veltra& store, uint64_t id) {
    store.log->print("%llu node cannot be added to the container, as i is already there", Log::WARNING, ull(id));
}

// The record of a link made by the link command goes where the data of the
// node it points at lies.
bool addPreparedLink(Veltra& store, uint64_t id, bool& stored) {
    std::vector<char> record;
    {
        std::lock_guard<std::mutex> guard(store.linksLock);
        record = store.links[id];
    }
    std::string address;
    uint8_t place = 0;
    uint32_t number = 0;
    {
        std::shared_lock<std::shared_mutex> guard(store.access);
        const Veltra::Node* link = store.nodeLocked(id).second;
        if (!link) return false;
        address = link->address;
        place = link->place;
        number = link->part;
    }
    bool added = false;
    if (place == Veltra::IN_CONTAINER) {
        added = store.pyxa.add(id, record, 0);
    } else if (place == Veltra::IN_PART) {
        if (store.fs.type(address, false) != Filesystem::REGULAR) {
            store.log->print("Partition \"%s\" does not exist", Log::ERROR, address.c_str());
            return false;
        }
        // A part file is written only with `access` held exclusively.
        std::unique_lock<std::shared_mutex> guard(store.access);
        store.dropPartReader(address);
        Pyxa part(store.fw, store.log);
        store.setupPart(part, address, number);
        part.setInfo(store.pyxa.info());
        added = part.add(id, record, 0) && part.save();
    }
    if (!added || store.abort) return false;
    {
        std::lock_guard<std::mutex> guard(store.linksLock);
        store.links.erase(id);
    }
    store.reindexDue = true;
    stored = true;
    return true;
}

// The nodes whose data the add writes, in id order, with their bytes.
bool collectNodes(Veltra& store, uint64_t id, uint8_t kind, bool recursive, std::vector<Veltra::Node*>& out,
                  uint64_t& bytes) {
    std::shared_lock<std::shared_mutex> guard(store.access);
    std::vector<uint64_t> ids;
    if (kind == Veltra::NODE_FILE) {
        const Veltra::Node* node = store.nodeLocked(id).second;
        if (!node || node->place != Veltra::IN_SOURCE) {
            refuseStored(store, id);
            return false;
        }
        if (node->kind == Veltra::NODE_LINK) ids.push_back(id);
        else
            for (uint64_t chunk : store.chunksLocked(node->index == 0 ? id : node->first)) ids.push_back(chunk);
    } else {
        if (id != 0) ids.push_back(id);
        if (recursive || id == 0) {
            std::multimap<uint64_t, const Veltra::Node*> gathered;
            uint64_t ignored = 0;
            store.gatherLocked(id, gathered, ignored, recursive);
            for (const auto& [parent, node] : gathered) ids.push_back(node->id);
        }
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    bytes = 0;
    for (uint64_t member : ids) {
        Veltra::Node* node = store.mutableNodeLocked(member);
        if (!node) continue;
        out.push_back(node);
        bytes += node->length;
    }
    return true;
}

// Split container: one batch on this thread when there is nothing to share,
// else batches of about total / threads bytes, one worker and part each.
void packSplit(Veltra& store, std::vector<Veltra::Node*> nodes, uint64_t bytes) {
    if (store.threads < 2 || bytes <= store.partSize) {
        if (store.partCounter == 0) store.partCounter = 1;
        store.packParts(std::move(nodes), uint32_t(store.partCounter.load()), bytes);
        return;
    }
    store.gate.enable(store.optimize ? uint8_t(std::min<uint16_t>(store.threads, 255)) : 0);
    const uint64_t share = (bytes + store.threads - 1) / store.threads;
    {
        Veltra::Workers workers;
        std::vector<Veltra::Node*> batch;
        auto hand = [&]() {
            if (batch.empty() || store.abort) return;
            try {
                workers.start(&Veltra::packParts, &store, std::move(batch), uint32_t(++store.partCounter), bytes);
            } catch (const std::system_error& error) {
                store.abort = true;
                store.log->print("%s", Log::ERROR, error.what());
            }
            batch.clear();
        };
        uint64_t sum = 0;
        for (Veltra::Node* node : nodes) {
            if (sum > share) {
                hand();
                sum = node->length;
            } else {
                sum += node->length;
            }
            batch.push_back(node);
        }
        hand();
        workers.join();
    }
    store.gate.enable(0);
}

bool addData(Veltra& store, uint64_t id, uint8_t kind, bool recursive, bool& stored) {
    std::vector<Veltra::Node*> nodes;
    uint64_t bytes = 0;
    store.partCounter = int32_t(store.lastPart());
    if (!collectNodes(store, id, kind, recursive, nodes, bytes)) return false;
    if (nodes.empty()) {
        store.log->print("%s", Log::ERROR, "Container schema not defined");
        return false;
    }
    // Declared before any lock: its undo takes `access` itself.
    ApplyGuard guard(store);
    std::vector<std::pair<uint64_t, Veltra::placement_t>> before;
    {
        std::shared_lock<std::shared_mutex> hold(store.access);
        for (Veltra::Node* node : nodes) {
            guard.save(*node);
            Veltra::placement_t entry;
            entry.part = node->part;
            entry.address = node->address;
            entry.place = node->place;
            before.emplace_back(node->id, std::move(entry));
        }
    }
    // The measure is the add's own before any worker starts: workers only
    // take over a total that is not theirs yet.
    store.resetProgress(bytes);
    const bool split = store.isSplit();
    if (split) {
        packSplit(store, std::move(nodes), bytes);
        store.scanParts();
    } else {
        store.pyxa.setThreads(store.threads);
        store.packQueue(std::move(nodes), &store.pyxa, uint32_t(++store.partCounter), bytes);
    }
    if (store.abort) {
        // The guard puts the nodes back on their sources; records queued
        // for them must not reach the container with the next save.
        if (!split)
            for (const auto& [member, entry] : before)
                if (entry.place == Veltra::IN_SOURCE) store.pyxa.erase(member);
        return false;
    }
    guard.commit();
    if (!split) {
        // Their bytes are read from the source files only when the
        // container is saved.
        std::unique_lock<std::shared_mutex> hold(store.access);
        for (auto& [member, entry] : before) {
            const Veltra::Node* node = store.nodeLocked(member).second;
            if (node && node->kind == Veltra::NODE_FILE && node->length != 0 && entry.place == Veltra::IN_SOURCE &&
                node->place == Veltra::IN_CONTAINER)
                store.queuedSources.emplace(member, std::move(entry));
        }
    }
    store.reindexDue = true;
    stored = true;
    return true;
}

}  // namespace

bool add(Veltra& store, uint64_t id, bool recursive, bool& stored) {
    uint8_t kind = Veltra::NODE_DIRECTORY;
    uint8_t place = Veltra::IN_SOURCE;
    if (id != 0) {
        std::shared_lock<std::shared_mutex> guard(store.access);
        const Veltra::Node* node = store.nodeLocked(id).second;
        if (!node) {
            store.log->print("Node %llu does not exist", Log::WARNING, ull(id));
            return false;
        }
        kind = node->kind;
        place = node->place;
    }
    if (place != Veltra::IN_SOURCE && !store.isEditable()) {
        store.log->print("%s", Log::ERROR, "This container cannot be edited");
        return false;
    }
    if (kind == Veltra::NODE_LINK) {
        bool prepared = false;
        {
            std::lock_guard<std::mutex> guard(store.linksLock);
            prepared = store.links.count(id) != 0;
        }
        if (prepared) return addPreparedLink(store, id, stored);
        // A link still on disk is stored like a file: its record is made
        // from the shell link.
        if (place != Veltra::IN_SOURCE) {
            refuseStored(store, id);
            return false;
        }
        kind = Veltra::NODE_FILE;
    }
    switch (kind) {
        case Veltra::NODE_FILE:
        case Veltra::NODE_DIRECTORY:
            return addData(store, id, kind, recursive, stored);
        case Veltra::NODE_SECRETS:
            return !store.abort;
        default:
            return false;
    }
}

}  // namespace orvik::applying
