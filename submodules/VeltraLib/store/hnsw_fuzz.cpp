// Arbitrary bytes for the checking reader of the search graph. The first
// byte picks the road: odd, the rest is a whole "hnsw" record value, read
// ahead and then read with the element count the record itself gives (the
// real capacity, so a forged count is met as opening meets it); even, it
// picks the dimension and a small capacity for the bare graph. A graph that
// passes the reader is searched, updated and written again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/Framework.h"
#include "store/EXIF.h"
#include "store/HNSW.h"
#include "store/HNSWIndex.h"

namespace {

void exercise(orvik::HNSW& index, uint16_t dimension) {
    if (index.empty()) return;
    const std::vector<std::vector<float>> probes = {std::vector<float>(dimension, 0.5f),
                                                    std::vector<float>(dimension, -2.0f)};
    std::vector<uint64_t> labels;
    std::vector<float> distances;
    index.query(labels, distances, probes, 4, 1);
    const std::vector<uint64_t> known = index.labels();
    if (!known.empty()) index.add({probes[1]}, {known.front()}, 1);
    std::vector<char> out;
    index.save(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if (data[0] & 1) {
        static orvik::Framework framework;
        const std::vector<char> value(data + 1, data + size);
        orvik::EXIF meta(&framework, nullptr);
        meta.setBytes("hnsw", value);
        meta.setNumber("embedding", orvik::EMBEDDING_40);
        orvik::HNSW ahead(nullptr, nullptr);
        orvik::searchindex::prepareGraph(meta, ahead);

        orvik::searchindex::Parents parents;
        size_t tail = 0;
        if (!orvik::searchindex::readParents(value.data(), value.size(), parents, tail, nullptr)) return 0;
        if (tail == value.size()) return 0;
        orvik::HNSW index(nullptr, nullptr);
        uint64_t indexed = 0;
        if (orvik::searchindex::readGraph(value.data(), value.size(), tail, parents.size(), orvik::EMBEDDING_40,
                                          index, indexed, nullptr))
            exercise(index, orvik::searchindex::dimensions(orvik::EMBEDDING_40));
        return 0;
    }
    const uint16_t dimension = uint16_t(1 + data[0] % 40);
    const uint64_t capacity = 1 + (data[0] >> 6) * 16;
    orvik::HNSW index(nullptr, nullptr);
    index.init("l2", dimension);
    index.load(reinterpret_cast<const char*>(data + 1), size - 1, capacity);
    exercise(index, dimension);
    return 0;
}
