#include "store/HNSWIndex.h"

#include <algorithm>
#include <exception>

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

// Offset of the element count C in the graph's own head.
constexpr size_t GRAPH_COUNT_AT = 16;

}  // namespace

uint64_t graphElements(const char* value, size_t size, size_t tail) {
    if (tail > size || size - tail < COUNT + GRAPH_COUNT_AT + 8) return 0;
    const uint64_t elements = readU64(value + tail);
    // M sizes the graph's room; C is what the graph reader checks against
    // the bytes before it allocates a thing. The writer stores M equal to C,
    // so an M above C is forged, and could reserve gigabytes for nothing.
    const uint64_t counted = readU64(value + tail + COUNT + GRAPH_COUNT_AT);
    return elements <= counted ? elements : 0;
}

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
    // The graph is written straight behind its count: at a million names it
    // is hundreds of megabytes, and a second buffer would double the peak.
    const size_t countAt = out.size();
    appendU64(out, 0);
    graph.save(out);
    if (out.size() < countAt + COUNT + GRAPH_COUNT_AT + 8) {
        out.resize(countAt);
        return out;
    }
    // M is the count the saved bytes themselves carry, so the two agree
    // even if the graph grew between a count and the save.
    const uint64_t elements = readU64(out.data() + countAt + COUNT + GRAPH_COUNT_AT);
    for (size_t i = 0; i < 8; ++i) out[countAt + i] = char(uint8_t(elements >> (8 * i)));
    return out;
}

uint64_t writtenSize(const Parents& parents, const HNSW& graph) {
    if (parents.empty()) return 0;
    const uint64_t pairs = COUNT + PAIR * uint64_t(parents.size());
    const uint64_t graphBytes = graph.empty() ? 0 : graph.savedSize();
    return graphBytes ? pairs + COUNT + graphBytes : pairs;
}

bool write(const Parents& parents, HNSW& graph, const Sink& sink) {
    if (parents.empty()) return true;
    // The pairs go in pieces of a few thousand: one call each would cost
    // more than the copying.
    std::vector<char> piece;
    constexpr size_t PIECE = size_t(64) << 10;
    piece.reserve(PIECE + PAIR);
    appendU64(piece, parents.size());
    for (const auto& [id, parent] : parents) {
        appendU64(piece, id);
        appendU64(piece, parent);
        if (piece.size() >= PIECE) {
            if (!sink(piece.data(), piece.size())) return false;
            piece.clear();
        }
    }
    if (!piece.empty() && !sink(piece.data(), piece.size())) return false;
    if (graph.empty()) return true;
    // M comes before the graph and is the count its own head carries, as in
    // the record written whole: the head is held back until that count is
    // in it, then M and the head go on, and the rest passes straight.
    piece.clear();
    constexpr size_t HELD = GRAPH_COUNT_AT + 8;
    bool passing = false;
    const bool saved = graph.save([&](const char* data, size_t size) {
        if (passing) return sink(data, size);
        const size_t n = std::min(size, HELD - piece.size());
        piece.insert(piece.end(), data, data + n);
        if (piece.size() < HELD) return true;
        passing = true;
        std::vector<char> count;
        appendU64(count, readU64(piece.data() + GRAPH_COUNT_AT));
        return sink(count.data(), count.size()) && sink(piece.data(), piece.size()) &&
               (n == size || sink(data + n, size - n));
    });
    // A graph that stops short of its count hands fewer bytes than
    // writtenSize announced: the map refuses the record then.
    return saved;
}

bool readParents(const char* value, size_t size, Parents& parents, size_t& tail, Log* log) {
    const uint64_t count = size >= COUNT ? readU64(value) : 0;
    if (count == 0 || (size - COUNT) / PAIR < count) {
        error(log, "Index data is broken");
        return false;
    }
    // The writer lists ids ascending: each goes in at the end without a
    // search (emplace_hint keeps the first pair of an id all the same).
    for (uint64_t i = 0; i < count; ++i) {
        const char* pair = value + COUNT + i * PAIR;
        parents.emplace_hint(parents.end(), readU64(pair), readU64(pair + 8));
    }
    tail = COUNT + PAIR * count;
    return true;
}

bool readGraph(const char* value, size_t size, size_t tail, uint64_t nodes, uint64_t kind,
               HNSW& graph, uint64_t& indexed, Log* log) {
    const size_t rest = size - tail;
    const uint64_t elements = graphElements(value, size, tail);
    if (elements == 0 || elements > nodes) {
        error(log, "Search index data is broken");
        return false;
    }
    indexed = elements;
    graph.init("l2", dimensions(kind));
    graph.load(value + tail + COUNT, rest - COUNT, elements);
    if (graph.empty()) {
        error(log, "Search index data is broken");
        return false;
    }
    graph.setEf(breadth(elements));
    return true;
}

uint64_t embeddingKind(const EXIF::View& view) {
    const EXIF::Value kind = view.find(EXIF::hash("embedding"));
    if (!kind) return EMBEDDING_31;
    return kind.size >= 8 ? readU64(kind.data) : 0;
}

void readParentsAhead(const EXIF& meta, ParentsAhead& ahead) {
    try {
        const EXIF::View view(meta);
        const EXIF::Value value = view.find(EXIF::hash("hnsw"));
        if (!value) return;
        // Silent: readParents names a broken head in the index step.
        size_t tail = 0;
        if (!readParents(value.data, value.size, ahead.parents, tail, nullptr)) return;
        ahead.tail = tail;
    } catch (const std::exception&) {
        ahead.parents.clear();
        ahead.tail = 0;
    }
}

bool prepareGraph(const EXIF& meta, HNSW& graph) {
    try {
        const EXIF::View view(meta);
        const EXIF::Value value = view.find(EXIF::hash("hnsw"));
        const uint64_t kind = embeddingKind(view);
        if (!value || value.size < COUNT || (kind != EMBEDDING_31 && kind != EMBEDDING_40)) return false;
        // Where readParents and readGraph find the graph: after the pairs.
        const uint64_t count = readU64(value.data);
        if (count == 0 || (value.size - COUNT) / PAIR < count) return false;
        const size_t tail = COUNT + PAIR * count;
        const size_t rest = value.size - tail;
        // Read before the tree is checked: the count must be one the bytes
        // that follow can hold, or nothing is read ahead.
        const uint64_t elements = graphElements(value.data, value.size, tail);
        if (elements == 0 || elements > count) return false;
        // Once read, the graph's bytes are only ever asked for their place
        // and size (the index step takes the graph read here): their memory,
        // hundreds of megabytes for a large tree, goes back as they are
        // copied instead of at the end of opening, so the two copies never
        // stand side by side. The pairs and the counts stay.
        const auto taken = [&view](const char* from, size_t bytes) { view.discard(EXIF::Value{from, bytes}, 0); };
        if (!graph.prepare(value.data + tail + COUNT, rest - COUNT, elements, dimensions(kind), taken))
            return false;
        view.discard(value, tail + COUNT + GRAPH_COUNT_AT + 8);
        return true;
    } catch (const std::exception&) {
        // The index step reads the record itself.
        return false;
    }
}

bool checkLabels(HNSW& graph, uint64_t indexed, const std::vector<uint64_t>& ids, Log* log) {
    const std::vector<uint64_t> labels = graph.labels();
    bool sound = labels.size() == indexed;
    if (sound && std::is_sorted(labels.begin(), labels.end())) {
        // A rebuilt graph holds its labels in ascending id: one walk along
        // both lists.
        auto id = ids.begin();
        for (const uint64_t label : labels) {
            while (id != ids.end() && *id < label) ++id;
            if (id == ids.end() || *id != label) {
                sound = false;
                break;
            }
        }
    } else if (sound) {
        sound = std::all_of(labels.begin(), labels.end(),
                            [&](uint64_t label) { return std::binary_search(ids.begin(), ids.end(), label); });
    }
    if (sound) return true;
    graph.clear();
    error(log, "Search index data is broken");
    return false;
}

}  // namespace orvik::searchindex
