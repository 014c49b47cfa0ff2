// `search`: the literal pass over the children of the directories searched,
// then, for long queries outside secrets nodes, the fuzzy pass over the
// search graph (letter embeddings near the query's, letter pairs in common,
// ranked by edit distance). A large tree is matched on several threads.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/NameCache.h"
#include "store/NameMatch.h"
#include "store/Similarity.h"
#include "store/Transliterate.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

// Queries shorter than this find by letters alone: the embedding of a short
// text lies near too many names to mean anything.
constexpr size_t FUZZY_MIN_LENGTH = 11;
constexpr float FUZZY_MAX_DISTANCE = 50.0f;
constexpr double FUZZY_MIN_SIMILARITY = 0.2;

// Neighbours asked of the graph for n names: the power of ten not above n,
// at most 1000; n itself below 10.
uint64_t neighbours(uint64_t n) {
    if (n < 10) return n;
    uint64_t k = 1;
    while (k < 1000 && k * 10 <= n) k *= 10;
    return k;
}

// Whether a folder lies below one directory (isAncestorLocked's answer),
// with the answers of every folder a walk passed kept, so a chain of folders
// N deep costs N steps in all instead of N for each of them.
class BelowDirectory {
public:
    BelowDirectory(const Veltra& store, uint64_t directory) : store_(store), directory_(directory) {}
    bool operator()(uint64_t id) {
        if (id == 0) return false;
        passed_.clear();
        bool below = false;
        uint64_t current = id;
        // Bounded as isAncestorLocked is, so a cycle ends the walk (false).
        for (size_t step = 0; step <= store_.parents.size(); ++step) {
            auto known = answers_.find(current);
            if (known != answers_.end()) {
                below = known->second;
                break;
            }
            passed_.push_back(current);
            auto parent = store_.parents.find(current);
            if (parent == store_.parents.end() || parent->second == 0) break;
            if (parent->second == directory_) {
                below = true;
                break;
            }
            current = parent->second;
        }
        for (const uint64_t folder : passed_) answers_.emplace(folder, below);
        return below;
    }

private:
    const Veltra& store_;
    const uint64_t directory_;
    std::unordered_map<uint64_t, bool> answers_;
    std::vector<uint64_t> passed_;
};

// Names of the cache one thread takes at a time: a large directory is
// shared out too.
constexpr size_t CACHE_SLICE = 8192;

// The literal pass over one directory with a query prepared once per search.
void matchPrepared(const Veltra& store, std::vector<Veltra::NodeRef>& result, const NameQuery& query,
                   uint64_t parent, const std::map<uint64_t, Veltra::Node>& children, bool hideSecrets) {
    // Whether the directory lies in a secrets node is asked once: a child is
    // then inside one only when it is a secrets node itself.
    if (hideSecrets && parent != 0 && store.inSecretsLocked(parent)) return;
    auto isSecrets = [&children](uint64_t id) {
        auto child = children.find(id);
        return child != children.end() && child->second.kind == Veltra::NODE_SECRETS;
    };
    NameMatcher<Veltra::Node, Veltra::NodeRef>{&result, query.exact, hideSecrets, store.fw, isSecrets}.match(
        query, parent, children);
}

// The walk of the child maps, directory by directory.
std::string matchByWalk(const Veltra& store, const std::vector<literal::Directory>& selected,
                        const NameQuery& query, bool hideSecrets, std::vector<std::vector<Veltra::NodeRef>>& found) {
    size_t names = 0;
    for (const literal::Directory& entry : selected) names += entry.second->size();
    found.assign(selected.size(), {});
    return runOnThreads(selected.size(), threadsFor(store, names, selected.size()), [&](size_t i) {
        matchPrepared(store, found[i], query, selected[i].first, *selected[i].second, hideSecrets);
    });
}

// A share of the names of one directory of the cache.
struct Slice {
    const NameCache::Directory* directory;
    size_t from, to;
};

// The slices of the selected directories, in order, those inside a secrets
// node left out when hidden; false when the cache lacks one of them.
bool sliceCache(const Veltra& store, const NameCache::Snapshot& snapshot,
                const std::vector<literal::Directory>& selected, bool hideSecrets, std::vector<Slice>& slices,
                size_t& names) {
    // Both lists are in the order of `tree`.
    auto cached = snapshot.directories.begin();
    for (const auto& [id, children] : selected) {
        while (cached != snapshot.directories.end() && (*cached)->children != children) ++cached;
        if (cached == snapshot.directories.end()) return false;
        const NameCache::Directory& directory = **cached;
        // Whether the directory lies in a secrets node is asked once: a child
        // is then inside one only when it is a secrets node itself.
        if (hideSecrets && id != 0 && store.inSecretsLocked(id)) continue;
        const size_t count = directory.names.size();
        for (size_t from = 0; from < count; from += CACHE_SLICE)
            slices.push_back({&directory, from, std::min(count, from + CACHE_SLICE)});
        names += count;
    }
    return true;
}

// The same as the walk over the prepared names of the cache.
std::string matchByCache(const Veltra& store, const std::vector<Slice>& slices, size_t names,
                         const NameQuery& query, bool hideSecrets, std::vector<std::vector<Veltra::NodeRef>>& found) {
    found.assign(slices.size(), {});
    return runOnThreads(slices.size(), threadsFor(store, names, slices.size()), [&](size_t i) {
        slices[i].directory->match(query, hideSecrets, slices[i].from, slices[i].to, found[i]);
    });
}

}  // namespace

namespace literal {

std::vector<Directory> select(const Veltra& store, uint64_t directory, bool only) {
    std::vector<Directory> selected;
    if (only) {
        auto children = store.tree.find(directory);
        if (children != store.tree.end()) selected.emplace_back(directory, &children->second);
    } else {
        BelowDirectory below(store, directory);
        for (const auto& [holder, children] : store.tree)
            if (directory == 0 || holder == directory || below(holder)) selected.emplace_back(holder, &children);
    }
    return selected;
}

// The caller holds `access` shared for all threads, so writers wait; the
// hits keep the order of the directories.
void match(const Veltra& store, const std::vector<Directory>& selected, const std::u16string& text, bool exact,
           bool hideSecrets, std::vector<Veltra::NodeRef>& result, Path path) {
    if (text.empty() || !store.fw) return;
    const NameQuery query = makeNameQuery(text, exact);
    std::shared_ptr<const NameCache::Snapshot> snapshot;
    if (path == Path::CACHE && store.nameCache) {
        try {
            snapshot = store.nameCache->current(store);
        } catch (const std::exception&) {
            // No cache (short of memory, or names too long for it): the
            // walk needs none.
        }
    }
    std::vector<Slice> slices;
    size_t names = 0;
    const bool cached = snapshot && sliceCache(store, *snapshot, selected, hideSecrets, slices, names);
    std::vector<std::vector<Veltra::NodeRef>> found;
    const std::string error = cached ? matchByCache(store, slices, names, query, hideSecrets, found)
                                     : matchByWalk(store, selected, query, hideSecrets, found);
    if (!error.empty()) {
        store.log->print("%s", Log::ERROR, error.c_str());
        return;
    }
    for (auto& hits : found) result.insert(result.end(), hits.begin(), hits.end());
}

}  // namespace literal

std::u16string Veltra::transliterate(const std::u16string& text) { return orvik::transliterate(text); }

double Veltra::similarity(const std::u16string& a, const std::u16string& b, size_t gram) {
    return orvik::similarity(a, b, gram);
}

uint64_t Veltra::editDistance(const std::u16string& a, const std::u16string& b) {
    return orvik::editDistance(a, b);
}

std::vector<float> Veltra::embed(const std::u16string& text) const {
    return orvik::embed(letters, *fw, text, embedding);
}

void Veltra::matchNames(std::vector<NodeRef>& result, const std::u16string& query, uint64_t parent,
                        const std::map<uint64_t, Node>& children, bool exact, bool hideSecrets) const {
    if (query.empty() || children.empty() || !fw) return;
    matchPrepared(*this, result, makeNameQuery(query, exact), parent, children, hideSecrets);
}

std::vector<Veltra::NodeRef> Veltra::search(const std::string& query, uint64_t directory, bool only,
                                            bool exact) {
    std::vector<NodeRef> result;
    const std::u16string wanted = fw->convert(query);
    if (wanted.empty()) return result;

    std::shared_lock<std::shared_mutex> guard(access);
    if (tree.empty()) return result;
    const bool inSecretsScope = directory != 0 && inSecretsLocked(directory);

    // Literal pass, directories and children in ascending id order.
    literal::match(*this, literal::select(*this, directory, only), wanted, exact, !inSecretsScope, result);

    if (exact || inSecretsScope || wanted.size() < FUZZY_MIN_LENGTH || hnsw.empty()) return result;
    const uint64_t k = neighbours(indexed);
    if (k == 0) return result;
    std::vector<uint64_t> labels;
    std::vector<float> distances;
    hnsw.query(labels, distances, {embed(wanted)}, k, 1);

    const std::u16string latinQuery = transliterate(wanted);
    BelowDirectory below(*this, directory);
    std::multimap<uint64_t, NodeRef> ranked;  // equal distances keep the graph's order
    for (size_t i = 0; i < labels.size() && i < distances.size(); ++i) {
        if (!(distances[i] < FUZZY_MAX_DISTANCE)) continue;
        const NodeRef hit = nodeLocked(labels[i]);
        if (!hit.second || hit.second->kind == NODE_SECRETS || inSecretsLocked(labels[i])) continue;
        const uint64_t parent = hit.first;
        const bool placed = only ? parent == directory
                                 : directory == 0 || parent == directory || below(parent);
        if (!placed) continue;
        std::u16string text = fw->convert(hit.second->fullName());
        const std::u16string latinText = transliterate(text);
        fw->transform(text, Framework::LOWER);
        if (similarity(text, wanted, 2) <= FUZZY_MIN_SIMILARITY &&
            similarity(latinText, latinQuery, 2) <= FUZZY_MIN_SIMILARITY)
            continue;
        ranked.emplace(editDistance(latinQuery, latinText), hit);
    }

    std::set<const Node*> listed;
    for (const NodeRef& hit : result) listed.insert(hit.second);
    for (const auto& [distance, hit] : ranked)
        if (listed.insert(hit.second).second) result.push_back(hit);
    return result;
}

}  // namespace orvik
