// The consistency check of a tree rebuilt from a container's records. The
// records come from a file, so nothing is assumed: ids, kinds, names, chunk
// ranges, parents, cycles and hard links are all checked before anything
// else may use the tree. The first broken rule is logged and ends the check.

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

using ull = unsigned long long;

struct Seen {
    uint64_t parent = 0;
    const Veltra::Node* node = nullptr;
};

}  // namespace

bool Veltra::validate() {
    std::shared_lock<std::shared_mutex> guard(access);
    return validateLocked();
}

bool Veltra::validateLocked() {
    auto fail = [this](const char* message, uint64_t id) {
        log->print(message, Log::ERROR, ull(id));
        return false;
    };
    std::map<uint64_t, Seen> seen;
    uint64_t largest = 0;

    for (const auto& [parent, children] : tree) {
        // Siblings may not share a name ignoring case (as the name checks of
        // the store compare them): extracted to disk, one would overwrite the
        // other. The chunks of one file share their file's name.
        std::unordered_map<std::string, std::pair<uint64_t, uint64_t>> siblingNames;
        for (const auto& [key, node] : children) {
            if (key == 0 || key != node.id || key == parent) return fail("Node %llu has a wrong identifier", key);
            if (seen.count(key)) return fail("Node %llu is duplicated", key);
            if (node.kind < NODE_FILE || node.kind > NODE_SECRETS) return fail("Node %llu has an unknown type", key);
            if (!nameAllowed(node.name, node.extension)) {
                log->print("Node %llu has an unsafe name \"%s\"", Log::ERROR, ull(key), node.fullName().c_str());
                return false;
            }
            if (node.kind == NODE_FILE && !(node.offset <= node.size && node.length <= node.size - node.offset))
                return fail("Node %llu lies outside of its file", key);
            std::string folded = node.fullName();
            fw->transform(folded, Framework::LOWER);
            const uint64_t group = node.kind == NODE_FILE && node.index > 0 ? node.first : key;
            const auto [other, added] = siblingNames.emplace(std::move(folded), std::make_pair(key, group));
            if (!added && other->second.second != group) {
                log->print("Nodes %llu and %llu have the same name \"%s\"", Log::ERROR, ull(other->second.first),
                           ull(key), node.fullName().c_str());
                return false;
            }
            seen.emplace(key, Seen{parent, &node});
            if (key > largest) largest = key;
        }
    }

    for (const auto& [parent, children] : tree) {
        if (parent == 0) continue;
        auto found = seen.find(parent);
        if (found == seen.end() ||
            (found->second.node->kind != NODE_DIRECTORY && found->second.node->kind != NODE_SECRETS))
            return fail("Parent node %llu is not a directory", parent);
    }

    for (const auto& [id, entry] : seen) {
        const Node& node = *entry.node;
        if (node.kind != NODE_FILE || node.index == 0) continue;
        auto head = seen.find(node.first);
        if (head == seen.end()) continue;  // a chunk without its head is not an error here
        if (head->second.node->kind != NODE_FILE || head->second.parent != entry.parent ||
            head->second.node->size != node.size)
            return fail("Chunk %llu does not match its file", id);
    }

    // Every chain of parents must end at the root. Nodes already known to
    // reach it end later walks early, so the check stays linear.
    std::unordered_set<uint64_t> rooted;
    for (const auto& [id, entry] : seen) {
        std::vector<uint64_t> chain;
        uint64_t current = id;
        for (;;) {
            if (current == 0 || rooted.count(current)) break;
            auto step = seen.find(current);
            if (step == seen.end() || chain.size() > seen.size()) return fail("Node %llu is inside a directory cycle", id);
            chain.push_back(current);
            current = step->second.parent;
        }
        rooted.insert(chain.begin(), chain.end());
    }

    for (const auto& [id, originId] : hardLinks) {
        auto link = seen.find(id);
        auto origin = seen.find(originId);
        const bool sound = link != seen.end() && origin != seen.end() && id != originId &&
                           link->second.node->kind == NODE_FILE && link->second.node->length == 0 &&
                           origin->second.node->kind == NODE_FILE && origin->second.node->index == 0 &&
                           hardLinks.count(originId) == 0;
        if (!sound) return fail("Hard link of node %llu is damaged", id);
    }

    uint64_t last = lastId.load();
    while (last < largest && !lastId.compare_exchange_weak(last, largest)) {
    }
    return true;
}

}  // namespace orvik
