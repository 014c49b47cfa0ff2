// Lookups on the node tree: a node by id, children, container paths with
// their cache, ancestor tests, part files and the part-size setting.

#include <algorithm>
#include <random>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/Path.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

// The longest container path the path cache keeps (PATH_MAX here).
constexpr size_t CACHED_PATH_BYTES = 4096;

// Whether other nodes may lie below the node: only their paths are kept.
bool holdsChildren(const Veltra::Node& node) {
    return node.kind != Veltra::NODE_FILE && node.kind != Veltra::NODE_LINK;
}

}  // namespace

Veltra::NodeRef Veltra::node(uint64_t id) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return nodeLocked(id);
}

Veltra::NodeRef Veltra::nodeLocked(uint64_t id) const {
    if (tree.empty() || parents.empty() || id == 0) return {0, nullptr};
    auto parent = parents.find(id);
    if (parent == parents.end()) return {0, nullptr};
    auto directory = tree.find(parent->second);
    if (directory == tree.end()) return {0, nullptr};
    auto child = directory->second.find(id);
    if (child == directory->second.end()) return {0, nullptr};
    return {parent->second, &child->second};
}

Veltra::Node* Veltra::mutableNodeLocked(uint64_t id) {
    return const_cast<Node*>(nodeLocked(id).second);
}

std::vector<const Veltra::Node*> Veltra::children(uint64_t id) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return childrenLocked(id);
}

std::vector<const Veltra::Node*> Veltra::childrenLocked(uint64_t id) const {
    std::vector<const Node*> result;
    if (tree.empty()) return result;
    if (id != 0) {
        const Node* node = nodeLocked(id).second;
        if (!node) return result;
        if (node->kind == NODE_FILE || node->kind == NODE_LINK) return {node};
        if (node->kind != NODE_DIRECTORY && node->kind != NODE_SECRETS) return result;
    }
    auto directory = tree.find(id);
    if (directory == tree.end()) return result;
    result.reserve(directory->second.size());
    for (const auto& [childId, child] : directory->second) result.push_back(&child);
    return result;
}

std::string Veltra::path(uint64_t id, bool full) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return pathLocked(id, full);
}

std::string Veltra::pathLocked(uint64_t id, bool full) const {
    auto cached = [this](uint64_t key, std::string& out) {
        std::lock_guard<std::mutex> guard(pathsLock);
        auto found = paths.find(key);
        if (found == paths.end()) return false;
        out = found->second;
        return true;
    };
    std::string result;
    if (!full && cached(id, result)) return result;
    if (id == 0) return "\\";
    // Walk up to the root (or to a cached ancestor), then build downwards.
    // The walk is bounded, so a damaged parent map with a cycle ends it.
    std::vector<const Node*> chain;
    for (uint64_t current = id;;) {
        if (chain.size() > parents.size()) return {};
        if (current != id && !full && cached(current, result)) break;
        auto entry = byId.find(current);
        auto parent = parents.find(current);
        if (entry == byId.end() || !entry->second || parent == parents.end()) {
            if (current == id) return {};
            break;  // a missing ancestor gives no component
        }
        chain.push_back(entry->second);
        if (parent->second == 0) break;
        current = parent->second;
    }
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
        // A directory made in the store has no place on disk yet: with full
        // false it gives no component, so paths under it skip it.
        if (full || !(*node)->address.empty()) {
            result += '\\';
            result += (*node)->fullName();
        }
        // A path longer than the system's own limit is not kept: a chain of
        // folders N deep would keep N * N / 2 names for the paths of its
        // folders, and building such a path again costs no more than its copy.
        // Nor is the path of a file or a link: nothing lies below it, and it
        // is its folder's kept path and one name, while keeping it would
        // hold a path for every node an extraction or a listing asks for.
        if (!full && !result.empty() && result.size() <= CACHED_PATH_BYTES && holdsChildren(**node)) {
            std::lock_guard<std::mutex> guard(pathsLock);
            paths[(*node)->id] = result;
        }
    }
    return result;
}

void Veltra::clearPaths() {
    {
        std::lock_guard<std::mutex> guard(pathsLock);
        paths.clear();
    }
    {
        std::lock_guard<std::mutex> guard(secretsMemoLock);
        std::unordered_map<uint64_t, bool>().swap(secretsMemo.inside);  // its room goes too
    }
    ++treeGeneration;  // the search's name cache is rebuilt too
}

bool Veltra::isAncestor(uint64_t id, uint64_t ancestor) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return isAncestorLocked(id, ancestor);
}

bool Veltra::isAncestorLocked(uint64_t id, uint64_t ancestor) const {
    if (id == 0) return false;
    uint64_t current = id;
    // Bounded, so a damaged parent map with a cycle ends the walk.
    for (size_t step = 0; step <= parents.size(); ++step) {
        auto parent = parents.find(current);
        if (parent == parents.end()) return false;
        if (parent->second == ancestor) return true;
        if (parent->second == 0) return false;
        current = parent->second;
    }
    return false;
}

bool Veltra::inSecrets(uint64_t id) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return inSecretsLocked(id);
}

bool Veltra::inSecretsLocked(uint64_t id) const {
    if (id == 0) return false;
    std::lock_guard<std::mutex> guard(secretsMemoLock);
    SecretsMemo& memo = secretsMemo;
    // clearPaths (and the rebuild of `parents`, forgetSecrets) is the one
    // rule that empties the memo: every change that moves a folder, changes
    // a kind or issues ids again (move, rename, apply's removals, rollbacks,
    // pack, save, clear, open) calls it. Adding nodes needs nothing: a new
    // node's id is larger than every id answered, and no folder above it
    // changes its answer.
    // Up from the node until a secrets node, the root, a missing parent or
    // a folder answered before; every folder passed gets the same answer.
    // The walk is bounded, so a damaged parent map with a cycle ends it
    // (with false, as a cycle without a secrets node holds none).
    thread_local std::vector<uint64_t> passed;
    passed.clear();
    bool inside = false;
    uint64_t current = id;
    for (size_t step = 0; step <= parents.size(); ++step) {
        auto known = memo.inside.find(current);
        if (known != memo.inside.end()) {
            inside = known->second;
            break;
        }
        auto entry = byId.find(current);
        const Node* node = entry != byId.end() ? entry->second : nullptr;
        if (node && node->kind == NODE_SECRETS) {
            inside = true;
            break;
        }
        // A file is never passed on the way up from another node: only
        // folders are kept, a few per hundred nodes in most trees.
        if (current != id || (node && node->kind == NODE_DIRECTORY)) passed.push_back(current);
        auto parent = parents.find(current);
        if (parent == parents.end() || parent->second == 0) break;
        current = parent->second;
    }
    for (const uint64_t folder : passed) memo.inside.emplace(folder, inside);
    return inside;
}

std::set<uint32_t> Veltra::missingParts(uint64_t id) {
    std::set<uint32_t> needed;
    {
        std::shared_lock<std::shared_mutex> guard(access);
        // A tree with no data in part files needs none, whatever is asked
        // for: one pass over the nodes instead of collecting the subtree and
        // looking each member up again.
        const bool anyInPart = std::any_of(byId.begin(), byId.end(), [](const auto& entry) {
            return entry.second && entry.second->place == IN_PART;
        });
        if (!anyInPart) return {};
        for (uint64_t member : collectLocked(id)) {
            auto entry = byId.find(member);
            if (entry != byId.end() && entry->second && entry->second->place == IN_PART)
                needed.insert(entry->second->part);
        }
    }
    std::set<uint32_t> missing;
    for (uint32_t part : needed)
        if (partPath(part).empty()) missing.insert(part);
    return missing;
}

std::string Veltra::partPath(uint32_t part) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt == 1) scanParts();
        std::lock_guard<std::mutex> guard(partsLock);
        auto found = parts.find(part);
        if (found != parts.end()) return found->second;
    }
    return {};
}

std::string Veltra::partName(uint32_t part) const {
    std::string directory = workDir;
    if (!file.empty()) {
        const size_t cut = file.find_last_of("\\/");
        directory = cut == std::string::npos ? "." : file.substr(0, cut);
    }
    const char separator[2] = {platform::separator, 0};
    return fw->format("%s%s%s_%u.%s", directory.c_str(), separator, name.c_str(), part, PART_EXTENSION);
}

uint64_t Veltra::lookup(const std::string& path) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return lookupLocked(path);
}

uint64_t Veltra::lookupLocked(const std::string& path) const {
    uint64_t current = 0;
    for (const std::string& piece : pathParts(path)) {
        auto children = tree.find(current);
        if (children == tree.end()) return 0;
        uint64_t next = 0;
        for (const auto& [id, child] : children->second)
            if (child.index == 0 && fw->compare(child.fullName(), piece)) {
                next = id;
                break;
            }
        if (next == 0) return 0;
        current = next;
    }
    return current;
}

uint32_t Veltra::lastPart() {
    uint32_t last = 0;
    {
        std::shared_lock<std::shared_mutex> guard(access);
        for (const auto& [id, node] : byId)
            if (node && node->place == IN_PART && node->part > last) last = node->part;
    }
    scanParts();
    std::lock_guard<std::mutex> guard(partsLock);
    for (const auto& [part, path] : parts)
        if (part > last) last = part;
    return last;
}

std::string Veltra::storeUid() {
    std::random_device device;
    std::string uid(16, '\0');
    for (char& byte : uid) byte = static_cast<char>(device() & 0xFF);
    return uid;
}

void Veltra::frameSize(const std::string& text) {
    const double bytes = fw->sizeBytes(text);
    constexpr double two63 = 9223372036854775808.0;
    uint64_t value = 0;
    // Values at or above 2^63 go through the subtraction of 2^63, as an
    // unsigned conversion does; anything out of range counts as unreadable.
    if (bytes >= two63 && bytes < 2 * two63)
        value = uint64_t(int64_t(bytes - two63)) ^ (uint64_t(1) << 63);
    else if (bytes >= 1 && bytes < two63)
        value = uint64_t(bytes);
    if (value == 0) {
        partSize = DEFAULT_PART_SIZE;
        log->print("Set size \"%s\" cannot be interpreted", Log::WARNING, text.c_str());
        return;
    }
    partSize = value;
}

bool Veltra::isReadOnly() {
    return !file.empty() && pyxa.isReadOnly();
}

}  // namespace orvik
