// `search`: the literal pass over the children of the directories searched,
// then, for long queries outside secrets nodes, the fuzzy pass over the
// search graph (letter embeddings near the query's, letter pairs in common,
// ranked by edit distance).

#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>

#include "runtime/Framework.h"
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

}  // namespace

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
    // Whether the directory lies in a secrets node is asked once: a child is
    // then inside one only when it is a secrets node itself.
    if (hideSecrets && parent != 0 && inSecretsLocked(parent)) return;
    auto isSecrets = [&children](uint64_t id) {
        auto child = children.find(id);
        return child != children.end() && child->second.kind == NODE_SECRETS;
    };
    NameMatcher<Node, NodeRef>{&result, exact, hideSecrets, fw, isSecrets}.match(query, parent, children);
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
    if (only) {
        auto children = tree.find(directory);
        if (children != tree.end()) matchNames(result, wanted, directory, children->second, exact, !inSecretsScope);
    } else {
        for (const auto& [holder, children] : tree)
            if (directory == 0 || holder == directory || isAncestorLocked(holder, directory))
                matchNames(result, wanted, holder, children, exact, !inSecretsScope);
    }

    if (exact || inSecretsScope || wanted.size() < FUZZY_MIN_LENGTH || hnsw.empty()) return result;
    const uint64_t k = neighbours(indexed);
    if (k == 0) return result;
    std::vector<uint64_t> labels;
    std::vector<float> distances;
    hnsw.query(labels, distances, {embed(wanted)}, k, 1);

    const std::u16string latinQuery = transliterate(wanted);
    std::multimap<uint64_t, NodeRef> ranked;  // equal distances keep the graph's order
    for (size_t i = 0; i < labels.size() && i < distances.size(); ++i) {
        if (!(distances[i] < FUZZY_MAX_DISTANCE)) continue;
        const NodeRef hit = nodeLocked(labels[i]);
        if (!hit.second || hit.second->kind == NODE_SECRETS || inSecretsLocked(labels[i])) continue;
        const uint64_t parent = hit.first;
        const bool placed = only ? parent == directory
                                 : directory == 0 || parent == directory || isAncestorLocked(parent, directory);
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
