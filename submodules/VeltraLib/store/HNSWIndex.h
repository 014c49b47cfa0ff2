#pragma once

// The store's side of the search index: the "hnsw" record (the parent map of
// the tree followed by the serialised search graph), its checking reader, and
// the rebuild of the graph from the tree's names.
//
//   u64 N, N pairs (node id, parent id) in ascending id, then - only when a
//   graph exists - u64 M (its element count) and the graph's bytes.
//
// The record comes from the container file: a graph that fails any check, or
// whose labels are not the tree's nodes, is refused, and the opener rebuilds
// the index from the names instead.
//
// The store forwards to SearchIndex, built on references to its own members
// (the node type is a template parameter, so this needs no store header):
//   Veltra::dumpIndex / saveSearchIndex  -> SearchIndex::dump
//   Veltra::loadIndex                    -> SearchIndex::load
//   Veltra::reindex / buildIndex         -> SearchIndex::reindex
//   the search-index step of opening     -> SearchIndex::restore
//   Veltra::embed                        -> SearchIndex::embed

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/platform/LargePages.h"
#include "store/EXIF.h"
#include "store/HNSW.h"
#include "store/HNSWEmbedding.h"
#include "store/ByteSink.h"
#include "store/RunOnThreads.h"

namespace orvik {

class Log;

namespace searchindex {

using Parents = std::map<uint64_t, uint64_t>;

// The record's bytes; empty for an empty parent map.
std::vector<char> write(const Parents& parents, HNSW& graph);
// The same bytes handed to `sink` in order, never held whole, and their
// count as the parents and the graph are now (0 for an empty parent map):
// a writer that runs later gives that many only while neither changes.
// False as soon as the sink refuses a piece or the graph cannot be written.
using Sink = ByteSink;
bool write(const Parents& parents, HNSW& graph, const Sink& sink);
uint64_t writtenSize(const Parents& parents, const HNSW& graph);

// Steps of reading, for the template below.
// The pairs (the first pair of an id wins); `tail` gets the offset after
// them. False with "Index data is broken" for a short header, N = 0 or N
// too large for the value.
bool readParents(const char* value, size_t size, Parents& parents, size_t& tail, Log* log);
// The graph's element count M after the pairs that end at `tail`, or 0 when
// it is missing or more than the serialised graph itself counts (so no
// room is ever sized by a count its bytes do not back).
uint64_t graphElements(const char* value, size_t size, size_t tail);
// The graph after the pairs: M must be above 0 and not above `nodes`;
// indexed = M on success. False with "Search index data is broken".
bool readGraph(const char* value, size_t size, size_t tail, uint64_t nodes, uint64_t kind,
               HNSW& graph, uint64_t& indexed, Log* log);
// Every label is one of `ids` (ascending) and the graph holds `indexed`
// elements; the graph is dropped otherwise ("Search index data is broken").
bool checkLabels(HNSW& graph, uint64_t indexed, const std::vector<uint64_t>& ids, Log* log);
// The embedding kind the "hnsw" record was written with; `meta` is held
// through `view` by the caller.
uint64_t embeddingKind(const EXIF::View& view);

// Reads the graph of the map's "hnsw" record ahead of the index step of
// opening, on the calling thread (see HNSW::prepare); nothing when the record
// brings no graph. The map must not change until that step is done. A graph
// read gives the memory of its bytes back (EXIF::View::discard) and gives
// true: the record is then hollow, and only ever written anew or dropped.
bool prepareGraph(const EXIF& meta, HNSW& graph);

// The parent pairs of the map's "hnsw" record, read ahead of the index step
// of opening on another thread (the pairs are a map of a million entries at
// a million nodes). tail is 0 when they were not read: then the index step
// reads them itself and reports what is wrong with them.
struct ParentsAhead {
    Parents parents;
    size_t tail = 0;
};
void readParentsAhead(const EXIF& meta, ParentsAhead& ahead);

// The query breadth for n names: n limited to 10 .. 1000.
uint64_t breadth(uint64_t n);
// Dimensions of an embedding kind: 31 for 1, 40 otherwise.
uint16_t dimensions(uint64_t kind);

// Messages of the record's reader and of the rebuild.
void error(Log* log, const char* message);
void warning(Log* log, const char* format, const char* text);

}  // namespace searchindex

// Node needs the fields kind (2 = directory), index (chunk index), name and
// extension (UTF-8).
template <class Node>
class SearchIndex {
public:
    using Tree = std::map<uint64_t, std::map<uint64_t, Node>>;
    using ById = std::map<uint64_t, Node*>;

    SearchIndex(Tree& tree, searchindex::Parents& parents, ById& byId, HNSW& graph,
                uint64_t& embedding, uint64_t& indexed, const letters_t& letters, Framework& fw,
                Log* log)
        : tree_(tree), parents_(parents), byId_(byId), graph_(graph), embedding_(embedding),
          indexed_(indexed), letters_(letters), fw_(fw), log_(log) {}

    std::vector<char> dump() const { return searchindex::write(parents_, graph_); }
    // dump's bytes handed to a sink, and their count (see searchindex::write).
    bool dump(const searchindex::Sink& sink) const { return searchindex::write(parents_, graph_, sink); }
    uint64_t dumpSize() const { return searchindex::writtenSize(parents_, graph_); }

    // Replaces the parent map and the nodes map from the record and the
    // tree, and loads the graph when the record carries one. False on any
    // damage; the maps are then empty when the pairs do not match the tree,
    // and filled (without a graph) when only the graph is unusable.
    bool load(const std::vector<char>& value, const EXIF& meta);

    // Rebuilds the maps from the tree and the graph from every name outside
    // secrets nodes. `visit` sees every node id in ascending order first (the
    // store fills its path cache there).
    void reindex(const std::function<bool(uint64_t)>& inSecrets,
                 const std::function<void(uint64_t)>& visit = {});

    // The index step of opening: loads the "hnsw" record; when it is missing
    // or brings no graph the index is rebuilt from the tree, after the warning
    // "Search index will be rebuilt" when the record was refused.
    void restore(const EXIF& meta, const std::function<bool(uint64_t)>& inSecrets,
                 const std::function<void(uint64_t)>& visit = {}, searchindex::ParentsAhead* ahead = nullptr);

    std::vector<float> embed(const std::u16string& name) const {
        return orvik::embed(letters_, fw_, name, embedding_);
    }

    // The text indexed for a node: name, dot, extension (name alone without).
    static std::string text(const Node& node) {
        return node.extension.empty() ? node.name : node.name + "." + node.extension;
    }

private:
    // load on the record's bytes, with the embedding kind of the map.
    bool loadRecord(const char* value, size_t size, uint64_t kind, searchindex::ParentsAhead* ahead = nullptr);

    // The tree's node count, to size lists of every node at once.
    size_t treeSize() const {
        size_t count = 0;
        for (const auto& entry : tree_) count += entry.second.size();
        return count;
    }

    void fillMaps() {
        parents_.clear();
        byId_.clear();
        for (auto& [directory, children] : tree_)
            for (auto& [id, node] : children) {
                parents_[id] = directory;
                byId_[id] = &node;
            }
    }

    Tree& tree_;
    searchindex::Parents& parents_;
    ById& byId_;
    HNSW& graph_;
    uint64_t& embedding_;
    uint64_t& indexed_;
    const letters_t& letters_;
    Framework& fw_;
    Log* log_;
};

template <class Node>
bool SearchIndex<Node>::load(const std::vector<char>& value, const EXIF& meta) {
    uint64_t kind = 0;
    {
        const EXIF::View view(meta);
        kind = searchindex::embeddingKind(view);
    }
    return loadRecord(value.data(), value.size(), kind);
}

template <class Node>
bool SearchIndex<Node>::loadRecord(const char* value, size_t size, uint64_t kind, searchindex::ParentsAhead* ahead) {
    if (size == 0) return false;
    parents_.clear();
    byId_.clear();
    graph_.clear();
    size_t tail = 0;
    if (ahead && ahead->tail != 0) {
        parents_.swap(ahead->parents);
        tail = ahead->tail;
    } else if (!searchindex::readParents(value, size, parents_, tail, log_)) {
        parents_.clear();
        return false;
    }
    // The tree's nodes in ascending id, so that the parent map is matched
    // and the nodes map filled in one ordered pass each.
    struct Entry {
        uint64_t id;
        uint64_t directory;
        Node* node;
    };
    std::vector<Entry> nodes;
    platform::reserveLarge(nodes, treeSize());
    for (auto& [directory, children] : tree_)
        for (auto& [id, node] : children) nodes.push_back(Entry{id, directory, &node});
    const auto byIdOrder = [](const Entry& a, const Entry& b) {
        return a.id != b.id ? a.id < b.id : a.directory < b.directory;
    };
    if (!std::is_sorted(nodes.begin(), nodes.end(), byIdOrder)) std::sort(nodes.begin(), nodes.end(), byIdOrder);
    std::vector<uint64_t> ids;
    platform::reserveLarge(ids, nodes.size());
    auto parent = parents_.begin();
    for (const Entry& entry : nodes) {
        while (parent != parents_.end() && parent->first < entry.id) ++parent;
        if (parent == parents_.end() || parent->first != entry.id || parent->second != entry.directory) {
            searchindex::error(log_, "Index data does not match the container scheme");
            parents_.clear();
            byId_.clear();
            return false;
        }
        byId_.emplace_hint(byId_.end(), entry.id, entry.node);
        ids.push_back(entry.id);
    }
    // Gone before the graph is checked: the largest list of the step.
    std::vector<Entry>().swap(nodes);
    if (byId_.size() != parents_.size())
        std::erase_if(parents_, [&](const auto& pair) { return !byId_.count(pair.first); });

    if (kind != EMBEDDING_31 && kind != EMBEDDING_40) return true;
    embedding_ = kind;
    if (tail == size) return true;
    if (!searchindex::readGraph(value, size, tail, byId_.size(), kind, graph_, indexed_, log_)) return false;
    return searchindex::checkLabels(graph_, indexed_, ids, log_);
}

template <class Node>
void SearchIndex<Node>::reindex(const std::function<bool(uint64_t)>& inSecrets,
                                const std::function<void(uint64_t)>& visit) {
    bool anyNode = false;
    for (const auto& entry : tree_) anyNode = anyNode || !entry.second.empty();
    if (!anyNode) return;
    // clear() gives the graph its default thread count back; the rebuild
    // keeps the one the caller set, or it takes cores the frames were given.
    const uint16_t threads = graph_.threads();
    graph_.clear();
    graph_.setThreads(threads);
    embedding_ = EMBEDDING_40;
    fillMaps();

    std::vector<const Node*> named;
    std::vector<uint64_t> labels;
    for (const auto& [id, node] : byId_) {
        if (visit) visit(id);
        if (static_cast<int>(node->kind) != 2 && node->index != 0) continue;
        if (inSecrets && inSecrets(id)) continue;
        named.push_back(node);
        labels.push_back(id);
    }
    // Embedding a million names is seconds of work the caller waits for
    // (the graph itself may be built in the background): it is spread over
    // the graph's threads, each vector in its name's slot, so the order of
    // insertion, and with it the graph, stays the one of the ids.
    // The vectors' room is taken here: taken on the helpers, it would stay
    // in their allocator arenas after the graph has let the vectors go.
    const uint16_t dimension = searchindex::dimensions(EMBEDDING_40);
    std::vector<std::vector<float>> vectors(named.size());
    for (std::vector<float>& vector : vectors) vector.reserve(dimension);
    runOnThreads(named.size() / 256 + 1, threads, [&](size_t block) {
        const size_t end = std::min(named.size(), (block + 1) * 256);
        for (size_t i = block * 256; i < end; ++i) {
            const std::u16string name = fw_.convert(text(*named[i]));
            if (name.empty()) continue;
            const std::vector<float> made = embed(name);
            vectors[i].assign(made.begin(), made.end());
        }
    });
    size_t kept = 0;
    for (size_t i = 0; i < named.size(); ++i) {
        if (vectors[i].empty()) {
            searchindex::warning(log_, "Node name \"%s\" is broken", named[i]->name.c_str());
            continue;
        }
        if (kept != i) {
            vectors[kept] = std::move(vectors[i]);
            labels[kept] = labels[i];
        }
        ++kept;
    }
    vectors.resize(kept);
    labels.resize(kept);
    std::vector<const Node*>().swap(named);
    indexed_ = vectors.size();
    if (vectors.empty()) return;
    graph_.init("l2", dimension);
    graph_.index(vectors.size(), 16, 200, 100);
    const uint64_t count = vectors.size();
    graph_.add(std::move(vectors), std::move(labels), 0);
    graph_.setEf(searchindex::breadth(count));
}

template <class Node>
void SearchIndex<Node>::restore(const EXIF& meta, const std::function<bool(uint64_t)>& inSecrets,
                                const std::function<void(uint64_t)>& visit, searchindex::ParentsAhead* ahead) {
    {
        // The record is read where it lies in the map: it holds the whole
        // graph, tens of megabytes for a large tree.
        const EXIF::View view(meta);
        const EXIF::Value value = view.find(EXIF::hash("hnsw"));
        if (value) {
            const bool loaded = loadRecord(value.data, value.size, searchindex::embeddingKind(view), ahead);
            if (!loaded) searchindex::warning(log_, "%s", "Search index will be rebuilt");
            if (loaded && !graph_.empty()) return;
        }
    }
    reindex(inSecrets, visit);
}

}  // namespace orvik
