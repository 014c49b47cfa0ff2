#pragma once

// For the tests of renaming, links, search and moves: the search graph
// rebuilt from a tree made with VeltraTree, and the ids a search gives.

#include <mutex>
#include <shared_mutex>
#include <vector>

#include "store/HNSWIndex.h"
#include "store/Veltra.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik::testsupport {

// Rebuilds the search graph from the store's tree, as adding does.
inline void reindex(Veltra& store) {
    std::unique_lock<std::shared_mutex> guard(store.access);
    SearchIndex<Veltra::Node> index(store.tree, store.parents, store.byId, store.hnsw, store.embedding,
                                    store.indexed, store.letters, *store.fw, store.log);
    index.reindex([&store](uint64_t id) { return store.inSecretsLocked(id); });
}

// The node ids of a search, in result order.
inline std::vector<uint64_t> searchIds(Veltra& store, const std::string& query, uint64_t directory = 0,
                                       bool only = false, bool exact = false) {
    std::vector<uint64_t> ids;
    for (const auto& hit : store.search(query, directory, only, exact)) ids.push_back(hit.second ? hit.second->id : 0);
    return ids;
}

}  // namespace orvik::testsupport
