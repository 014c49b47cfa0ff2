// The store side of the "hnsw" record: the parent map followed by the
// serialised search graph. The record's layout, its checking reader (labels
// included) and the rebuild live in SearchIndex; the store only lends it its
// maps.

#include "store/HNSWIndex.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

// The rebuild makes `parents` anew from the tree: answers of the secrets
// walk given before it are not carried over it.
void forgetSecrets(Veltra& store) {
    std::lock_guard<std::mutex> guard(store.secretsMemoLock);
    store.secretsMemo.inside.clear();
}

SearchIndex<Veltra::Node> searchIndexOf(Veltra& store) {
    return SearchIndex<Veltra::Node>(store.tree, store.parents, store.byId, store.hnsw,
                                     store.embedding, store.indexed, store.letters, *store.fw,
                                     store.log);
}

}  // namespace

std::vector<char> Veltra::dumpIndex() {
    std::shared_lock<std::shared_mutex> guard(access);
    return dumpIndexLocked();
}

std::vector<char> Veltra::dumpIndexLocked() {
    return searchIndexOf(*this).dump();
}

bool Veltra::deferIndexLocked(EXIF& map, const std::function<bool()>& graphDone) {
    if (graphDone) {
        // The record's size needs the whole graph; whether there is one
        // does not (an index without parents writes nothing).
        if (parents.empty()) return false;
        return map.setLate("hnsw", [this, graphDone](uint64_t& size, EXIF::Writer& write) {
            if (!graphDone()) return false;
            size = searchIndexOf(*this).dumpSize();
            write = [this](const EXIF::Sink& sink) { return searchIndexOf(*this).dump(sink); };
            return true;
        });
    }
    const uint64_t size = searchIndexOf(*this).dumpSize();
    if (size == 0) return false;
    return map.setDeferred("hnsw", size, [this](const EXIF::Sink& sink) { return searchIndexOf(*this).dump(sink); });
}

bool Veltra::loadIndex(const std::vector<char>& value) {
    std::unique_lock<std::shared_mutex> guard(access);
    return loadIndexLocked(value);
}

bool Veltra::loadIndexLocked(const std::vector<char>& value) {
    return searchIndexOf(*this).load(value, meta);
}

void Veltra::reindexLocked() {
    // Any rebuild is the one a change or a stopped build asked for.
    reindexDue = false;
    forgetSecrets(*this);
    searchIndexOf(*this).reindex([this](uint64_t id) { return inSecretsLocked(id); });
}

void Veltra::restoreIndexLocked(searchindex::ParentsAhead* ahead) {
    forgetSecrets(*this);
    searchIndexOf(*this).restore(meta, [this](uint64_t id) { return inSecretsLocked(id); }, {}, ahead);
}

}  // namespace orvik
