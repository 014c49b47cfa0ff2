#include "store/HNSWIndex.h"

#include <algorithm>

#include "runtime/Log.h"

namespace orvik::searchindex {

namespace {

constexpr size_t COUNT = 8;
constexpr size_t PAIR = 16;

uint64_t readU64(const char* data) {
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i) value |= uint64_t(uint8_t(data[i])) << (8 * i);
    return value;
}

void appendU64(std::vector<char>& out, uint64_t value) {
    for (size_t i = 0; i < 8; ++i) out.push_back(char(uint8_t(value >> (8 * i))));
}

}  // namespace

void error(Log* log, const char* message) {
    if (log) log->print("%s", Log::ERROR, message);
}

void warning(Log* log, const char* format, const char* text) {
    if (log) log->print(format, Log::WARNING, text);
}

uint64_t breadth(uint64_t n) { return std::clamp<uint64_t>(n, 10, 1000); }

uint16_t dimensions(uint64_t kind) { return kind == EMBEDDING_31 ? 31 : 40; }

std::vector<char> write(const Parents& parents, HNSW& graph) {
    std::vector<char> out;
    if (parents.empty()) return out;
    out.reserve(COUNT + PAIR * parents.size());
    appendU64(out, parents.size());
    for (const auto& [id, parent] : parents) {
        appendU64(out, id);
        appendU64(out, parent);
    }
    if (graph.empty()) return out;
    std::vector<char> bytes;
    graph.save(bytes);
    if (bytes.empty()) return out;
    appendU64(out, graph.count());
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

bool readParents(const std::vector<char>& value, Parents& parents, size_t& tail, Log* log) {
    const uint64_t count = value.size() >= COUNT ? readU64(value.data()) : 0;
    if (count == 0 || (value.size() - COUNT) / PAIR < count) {
        error(log, "Index data is broken");
        return false;
    }
    for (uint64_t i = 0; i < count; ++i) {
        const char* pair = value.data() + COUNT + i * PAIR;
        parents.emplace(readU64(pair), readU64(pair + 8));
    }
    tail = COUNT + PAIR * count;
    return true;
}

bool readGraph(const std::vector<char>& value, size_t tail, uint64_t nodes, uint64_t kind,
               HNSW& graph, uint64_t& indexed, Log* log) {
    const size_t rest = value.size() - tail;
    const uint64_t elements = rest > COUNT ? readU64(value.data() + tail) : 0;
    if (elements == 0 || elements > nodes) {
        error(log, "Search index data is broken");
        return false;
    }
    indexed = elements;
    graph.init("l2", dimensions(kind));
    graph.load(value.data() + tail + COUNT, rest - COUNT, elements);
    if (graph.empty()) {
        error(log, "Search index data is broken");
        return false;
    }
    graph.setEf(breadth(elements));
    return true;
}

bool checkLabels(HNSW& graph, uint64_t indexed, const std::function<bool(uint64_t)>& isNode,
                 Log* log) {
    const std::vector<uint64_t> labels = graph.labels();
    const bool sound = labels.size() == indexed && std::all_of(labels.begin(), labels.end(), isNode);
    if (sound) return true;
    graph.clear();
    error(log, "Search index data is broken");
    return false;
}

}  // namespace orvik::searchindex
