// Options handed to the format layer and small queries: sizes, the split
// and vault flags, the read-only guard, the thread count.

#include <thread>
#include <vector>

#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

uint64_t Veltra::size(uint64_t id) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return sizeLocked(id);
}

namespace {

// What a node counts by itself: a file its whole size (a hard link its
// origin's), any other node its chunk length.
uint64_t ownSize(const Veltra& store, uint64_t id) {
    const Veltra::Node* node = store.nodeLocked(id).second;
    if (!node) return 0;
    auto origin = store.hardLinks.find(id);
    if (origin != store.hardLinks.end()) {
        node = store.nodeLocked(origin->second).second;
        if (!node) return 0;
    }
    return node->kind == Veltra::NODE_FILE ? node->size : node->length;
}

}  // namespace

uint64_t Veltra::sizeLocked(uint64_t id) const {
    if (tree.empty()) return 0;
    // The folders still to sum are kept here, not on the call stack: a chain
    // as deep as an open accepts would overflow it. A sum has no order, so
    // the total is the one a walk level by level would give.
    std::vector<uint64_t> pending{id};
    uint64_t sum = 0;
    while (!pending.empty()) {
        const uint64_t current = pending.back();
        pending.pop_back();
        auto directory = tree.find(current);
        if (directory == tree.end() || directory->second.empty()) {
            sum += ownSize(*this, current);
            continue;
        }
        for (const auto& [childId, child] : directory->second) {
            // A chunked file counts each chunk node once, links count nothing.
            if (child.kind == NODE_FILE) sum += child.length;
            else if (child.kind == NODE_DIRECTORY || child.kind == NODE_SECRETS) pending.push_back(childId);
        }
    }
    return sum;
}

bool Veltra::isSplit() const {
    return meta.byte("segmentation") != 0;
}

bool Veltra::isVault() {
    return !file.empty() && pyxa.isVault();
}

bool Veltra::writable() {
    if (file.empty() || !pyxa.isReadOnly()) return true;
    log->print("Container \"%s\" is read-only", Log::ERROR, file.c_str());
    return false;
}

void Veltra::setLimits(uint64_t box, uint32_t frame, uint32_t tail, int32_t cache) {
    maxBox = box;
    maxFrame = frame;
    minFrame = tail;
    maxCache = cache;
    pyxa.setLimits(box, frame, tail, cacheCapacity());
}

void Veltra::setThreadCount(uint16_t count) {
    if (count == 0) {
        const unsigned hardware = std::thread::hardware_concurrency();
        count = static_cast<uint16_t>(hardware > 1 ? hardware / 2 : hardware);
    }
    threads = count;
    hnsw.setThreads(count);
}

bool Veltra::excluded(const Node& node) const {
    if (exclude.empty() && include.empty()) return false;
    const std::string full = node.fullName();
    const bool extensionListed = !node.extension.empty();
    if (exclude.count(full) || (extensionListed && exclude.count(node.extension))) return true;
    if (!include.empty() && !include.count(full) && !(extensionListed && include.count(node.extension)))
        return true;
    return false;
}

}  // namespace orvik
