// The coverage rule of a file's chunks (store/VeltraCoverage.h).

#include "store/VeltraCoverage.h"

#include <algorithm>
#include <vector>

namespace orvik::extraction {

bool chunksCoverLocked(const Veltra& store, uint64_t id) {
    if (store.hardLinks.count(id)) return true;
    auto entry = store.byId.find(id);
    if (entry == store.byId.end() || !entry->second || entry->second->kind != Veltra::NODE_FILE) return true;
    std::vector<const Veltra::Node*> pieces;
    for (uint64_t chunk : store.chunksLocked(id)) {
        auto found = store.byId.find(chunk);
        if (found == store.byId.end() || !found->second) return false;
        pieces.push_back(found->second);
    }
    if (pieces.empty()) return false;
    // Chunks with equal offsets, such as an empty one before a full one, keep the order
    // chunksLocked() gave.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Veltra::Node* a, const Veltra::Node* b) { return a->offset < b->offset; });
    const uint64_t size = pieces.front()->size;
    uint64_t end = 0;
    for (const Veltra::Node* piece : pieces) {
        // end never exceeds size, so size - end cannot wrap, while end + length could. With size
        // 10, chunks at 0 of 4 and at 4 of 6 pass: 6 <= 10 - 4, and end becomes 10.
        if (piece->size != size || piece->offset != end || piece->length > size - end) return false;
        end += piece->length;
    }
    return end == size;
}

}  // namespace orvik::extraction
