// The consistency check of a tree rebuilt from a container's records. The
// records come from a file, so nothing is assumed: ids, kinds, names, chunk
// ranges, parents, cycles and hard links are all checked before anything
// else may use the tree. The first broken rule is logged and ends the check.

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/LogText.h"
#include "runtime/platform/LargePages.h"
#include "store/RunOnThreads.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

using ull = unsigned long long;

// Below this many nodes the sibling rules are checked in the walk alone.
constexpr size_t PARALLEL_NODES = 20000;

struct Seen {
    uint64_t id = 0;
    uint64_t parent = 0;
    const Veltra::Node* node = nullptr;
};

// Every node of the tree met so far, in the order met, found by id through
// an open-addressing table (ids are never 0): a tree of a hundred thousand
// nodes checks without a heap node or a sort per id.
class SeenNodes {
public:
    explicit SeenNodes(size_t count) {
        platform::reserveLarge(nodes_, count);
        size_t room = 16;
        while (room < count * 2) room *= 2;
        platform::reserveLarge(table_, room);
        table_.assign(room, 0);
        mask_ = room - 1;
    }
    // False when the id was met before.
    bool add(uint64_t id, uint64_t parent, const Veltra::Node* node) {
        size_t at = home(id);
        for (; table_[at] != 0; at = (at + 1) & mask_)
            if (nodes_[table_[at] - 1].id == id) return false;
        nodes_.push_back(Seen{id, parent, node});
        table_[at] = nodes_.size();
        return true;
    }
    // The entry of an id, or null.
    const Seen* find(uint64_t id) const {
        for (size_t at = home(id); table_[at] != 0; at = (at + 1) & mask_)
            if (nodes_[table_[at] - 1].id == id) return &nodes_[table_[at] - 1];
        return nullptr;
    }
    size_t indexOf(const Seen* entry) const { return size_t(entry - nodes_.data()); }
    const std::vector<Seen>& all() const { return nodes_; }

private:
    size_t home(uint64_t id) const { return size_t((id * 0x9E3779B97F4A7C15ull) >> 20) & mask_; }

    std::vector<Seen> nodes_;
    std::vector<size_t> table_;  // index + 1 into nodes_, 0 for a free place
    size_t mask_ = 0;
};

// The folded names of one directory's children, for the same-name check:
// the same kind of table over name hashes, reused from one directory to the
// next (names keep their buffers), so no name costs an allocation of its own.
class SiblingNames {
public:
    struct Entry {
        uint64_t key = 0;    // the node that brought the name first
        uint64_t group = 0;  // its file (chunks share their file's name)
    };
    void reset(size_t count) {
        size_t room = 16;
        while (room < count * 2) room *= 2;
        table_.assign(room, 0);
        mask_ = room - 1;
        used_ = 0;
    }
    // The entry already holding the name, or null after adding it.
    const Entry* add(const std::string& name, uint64_t key, uint64_t group) {
        const uint64_t hash = std::hash<std::string>()(name);
        size_t at = size_t(hash) & mask_;
        for (; table_[at] != 0; at = (at + 1) & mask_) {
            const Item& item = items_[table_[at] - 1];
            if (item.hash == hash && item.name == name) return &item.entry;
        }
        if (used_ == items_.size()) items_.emplace_back();
        Item& item = items_[used_++];
        item.hash = hash;
        item.name.assign(name);
        item.entry = Entry{key, group};
        table_[at] = used_;
        return nullptr;
    }

private:
    struct Item {
        uint64_t hash = 0;
        std::string name;
        Entry entry;
    };
    std::vector<Item> items_;    // [0, used_) hold this directory's names
    std::vector<size_t> table_;  // index + 1 into items_, 0 for a free place
    size_t mask_ = 0;
    size_t used_ = 0;
};

// Adds a child to its directory's names, case folded; the entry of a sibling
// of another group already holding that name, else null. A file's chunks
// share their first chunk's group.
const SiblingNames::Entry* addSibling(SiblingNames& names, Framework* fw, uint64_t key, const Veltra::Node& node,
                                      std::string& folded) {
    folded.assign(node.name);
    if (!node.extension.empty()) {
        folded += '.';
        folded += node.extension;
    }
    fw->transform(folded, Framework::LOWER);
    const uint64_t group = node.kind == Veltra::NODE_FILE && node.index > 0 ? node.first : key;
    const SiblingNames::Entry* other = names.add(folded, key, group);
    return other && other->group != group ? other : nullptr;
}

}  // namespace

// The sibling rules of validateLocked over every directory, on up to four
// threads; true when none is broken. Logs nothing.
bool Veltra::siblingRulesHold() const {
    std::vector<const std::pair<const uint64_t, std::map<uint64_t, Node>>*> directories;
    directories.reserve(tree.size());
    for (const auto& entry : tree) directories.push_back(&entry);
    constexpr size_t WORKERS = 4;
    const size_t share = (directories.size() + WORKERS - 1) / WORKERS;
    std::atomic<bool> broken{false};
    const std::string failed = runOnThreads(WORKERS, WORKERS, [&](size_t range) {
        SiblingNames siblingNames;
        std::string folded;
        const size_t end = std::min(directories.size(), (range + 1) * share);
        for (size_t at = range * share; at < end && !broken; ++at) {
            const auto& [parent, children] = *directories[at];
            siblingNames.reset(children.size());
            for (const auto& [key, node] : children) {
                const bool sound = key != 0 && key == node.id && key != parent && node.kind >= NODE_FILE &&
                                   node.kind <= NODE_SECRETS && nameAllowed(node.name, node.extension) &&
                                   !(node.kind == NODE_FILE &&
                                     !(node.offset <= node.size && node.length <= node.size - node.offset));
                if (!sound) {
                    broken = true;
                    return;
                }
                if (addSibling(siblingNames, fw, key, node, folded)) {
                    broken = true;
                    return;
                }
            }
        }
    });
    return failed.empty() && !broken;
}

bool Veltra::validate() {
    std::shared_lock<std::shared_mutex> guard(access);
    return validateLocked();
}

bool Veltra::validateLocked() {
    auto fail = [this](const char* message, uint64_t id) {
        log->print(message, Log::ERROR, ull(id));
        return false;
    };
    size_t total = 0;
    for (const auto& entry : tree) total += entry.second.size();
    SeenNodes seen(total);
    SiblingNames siblingNames;
    uint64_t largest = 0;
    std::string folded;

    // The rules of a node that need only it and its siblings (most of the
    // check's time: names are folded and hashed) are checked ahead on a few
    // threads, directories shared out in ranges. When all pass, the walk in
    // order below leaves them out; when any fails, the walk checks them all
    // itself, so the message is that of the first broken rule in order.
    const bool siblingsSound = total >= PARALLEL_NODES && siblingRulesHold();

    for (const auto& [parent, children] : tree) {
        if (siblingsSound) {
            for (const auto& [key, node] : children) {
                if (seen.find(key)) return fail("Node %llu is duplicated", key);
                seen.add(key, parent, &node);
                if (key > largest) largest = key;
            }
            continue;
        }
        // Siblings may not share a name ignoring case (as the name checks of
        // the store compare them): extracted to disk, one would overwrite the
        // other. The chunks of one file share their file's name.
        siblingNames.reset(children.size());
        for (const auto& [key, node] : children) {
            if (key == 0 || key != node.id || key == parent) return fail("Node %llu has a wrong identifier", key);
            if (seen.find(key)) return fail("Node %llu is duplicated", key);
            if (node.kind < NODE_FILE || node.kind > NODE_SECRETS) return fail("Node %llu has an unknown type", key);
            if (!nameAllowed(node.name, node.extension)) {
                // Escaped first: a NUL byte in it would end the text there.
                log->print("Node %llu has an unsafe name \"%s\"", Log::ERROR, ull(key),
                           logtext::escape(node.fullName()).c_str());
                return false;
            }
            if (node.kind == NODE_FILE && !(node.offset <= node.size && node.length <= node.size - node.offset))
                return fail("Node %llu lies outside of its file", key);
            if (const SiblingNames::Entry* other = addSibling(siblingNames, fw, key, node, folded)) {
                log->print("Nodes %llu and %llu have the same name \"%s\"", Log::ERROR, ull(other->key), ull(key),
                           node.fullName().c_str());
                return false;
            }
            seen.add(key, parent, &node);
            if (key > largest) largest = key;
        }
    }

    for (const auto& [parent, children] : tree) {
        if (parent == 0) continue;
        const Seen* found = seen.find(parent);
        if (!found || (found->node->kind != NODE_DIRECTORY && found->node->kind != NODE_SECRETS))
            return fail("Parent node %llu is not a directory", parent);
    }

    // The nodes are met in tree order, not by id: each check below finds
    // every offender and names the lowest id, the one a walk in ascending
    // id would have met first (whether a node fails does not depend on the
    // order of the walk).
    bool failed = false;
    uint64_t lowest = 0;
    auto offender = [&](uint64_t id) {
        if (!failed || id < lowest) lowest = id;
        failed = true;
    };
    for (const Seen& entry : seen.all()) {
        const Node& node = *entry.node;
        if (node.kind != NODE_FILE || node.index == 0) continue;
        const Seen* head = seen.find(node.first);
        if (!head) continue;  // a chunk without its head is not an error here
        if (head->node->kind != NODE_FILE || head->parent != entry.parent || head->node->size != node.size)
            offender(entry.id);
    }
    if (failed) return fail("Chunk %llu does not match its file", lowest);

    // Every chain of parents must end at the root. A walk ends early at a
    // node already known to reach it, or known not to (its chain is then
    // the same), and at a node of its own chain (a cycle), so every node is
    // walked once and the check stays linear however many cycles there are.
    enum : char { UNKNOWN, ROOTED, BROKEN, WALKED };
    std::vector<char> state(seen.all().size(), UNKNOWN);
    std::vector<size_t> chain;
    for (const Seen& entry : seen.all()) {
        chain.clear();
        uint64_t current = entry.id;
        char reached = ROOTED;
        while (current != 0) {
            const Seen* step = seen.find(current);
            if (!step) {
                reached = BROKEN;
                break;
            }
            const size_t at = seen.indexOf(step);
            if (state[at] == WALKED) {
                reached = BROKEN;
                break;
            }
            if (state[at] != UNKNOWN) {
                reached = state[at];
                break;
            }
            state[at] = WALKED;
            chain.push_back(at);
            current = step->parent;
        }
        for (const size_t at : chain) state[at] = reached;
        if (reached == BROKEN) offender(entry.id);
    }
    if (failed) return fail("Node %llu is inside a directory cycle", lowest);

    for (const auto& [id, originId] : hardLinks) {
        const Seen* link = seen.find(id);
        const Seen* origin = seen.find(originId);
        const bool sound = link && origin && id != originId && link->node->kind == NODE_FILE &&
                           link->node->length == 0 && origin->node->kind == NODE_FILE &&
                           origin->node->index == 0 && hardLinks.count(originId) == 0;
        if (!sound) return fail("Hard link of node %llu is damaged", id);
    }

    uint64_t last = lastId.load();
    while (last < largest && !lastId.compare_exchange_weak(last, largest)) {
    }
    return true;
}

}  // namespace orvik
