// The store side of the "hnsw" record: the parent map followed by the
// serialised search graph.
//
//   u64 N, N x (u64 id, u64 parent) in ascending id, [u64 M, graph bytes]

#include <algorithm>

#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

void appendU64(std::vector<char>& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

uint64_t readU64(const char* in) {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= uint64_t(static_cast<unsigned char>(in[i])) << (8 * i);
    return value;
}

}  // namespace

std::vector<char> Veltra::dumpIndex() {
    std::shared_lock<std::shared_mutex> guard(access);
    return dumpIndexLocked();
}

std::vector<char> Veltra::dumpIndexLocked() {
    std::vector<char> out;
    if (parents.empty()) return out;
    out.reserve(8 + 16 * parents.size());
    appendU64(out, parents.size());
    for (const auto& [id, parent] : parents) {
        appendU64(out, id);
        appendU64(out, parent);
    }
    if (!hnsw.empty()) {
        std::vector<char> graph;
        hnsw.save(graph);
        if (!graph.empty()) {
            appendU64(out, hnsw.count());
            out.insert(out.end(), graph.begin(), graph.end());
        }
    }
    return out;
}

bool Veltra::loadIndex(const std::vector<char>& value) {
    std::unique_lock<std::shared_mutex> guard(access);
    return loadIndexLocked(value);
}

bool Veltra::loadIndexLocked(const std::vector<char>& value) {
    if (value.empty()) return false;
    parents.clear();
    byId.clear();
    hnsw.clear();
    const uint64_t count = value.size() >= 8 ? readU64(value.data()) : 0;
    if (value.size() < 8 || count == 0 || (value.size() - 8) / 16 < count) {
        log->print("%s", Log::ERROR, "Index data is broken");
        return false;
    }
    const char* pair = value.data() + 8;
    for (uint64_t i = 0; i < count; ++i, pair += 16) parents.emplace(readU64(pair), readU64(pair + 8));

    size_t visited = 0;
    for (auto& [directory, children] : tree) {
        for (auto& [id, child] : children) {
            auto parent = parents.find(id);
            if (parent == parents.end() || parent->second != directory) {
                log->print("%s", Log::ERROR, "Index data does not match the container scheme");
                parents.clear();
                byId.clear();
                return false;
            }
            byId[id] = &child;
            ++visited;
        }
    }
    if (visited != parents.size()) {
        for (auto it = parents.begin(); it != parents.end();) {
            if (byId.count(it->first)) ++it;
            else it = parents.erase(it);
        }
    }

    const uint64_t kind = meta.has("embedding") ? meta.number("embedding") : 1;
    if (kind != 1 && kind != 2) return true;
    embedding = kind;

    const uint64_t tail = value.size() - 8 - 16 * count;
    if (tail == 0) return true;
    const char* rest = value.data() + 8 + 16 * count;
    const uint64_t elements = tail > 8 ? readU64(rest) : 0;
    if (tail <= 8 || elements == 0 || elements > byId.size()) {
        log->print("%s", Log::ERROR, "Search index data is broken");
        return false;
    }
    indexed = elements;
    hnsw.init("l2", kind == 1 ? 31 : 40);
    hnsw.load(rest + 8, tail - 8, elements);
    if (hnsw.empty()) {
        log->print("%s", Log::ERROR, "Search index data is broken");
        return false;
    }
    hnsw.setEf(std::clamp<uint64_t>(elements, 10, 1000));
    return true;
}

}  // namespace orvik
