// Arbitrary bytes for the checking reader of the search graph. The first
// byte picks the dimension and the capacity; a graph that passes the reader
// is searched, updated and written again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/HNSW.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint16_t dimension = uint16_t(1 + data[0] % 40);
    const uint64_t capacity = 1 + (data[0] >> 6) * 16;
    orvik::HNSW index(nullptr, nullptr);
    index.init("l2", dimension);
    index.load(reinterpret_cast<const char*>(data + 1), size - 1, capacity);
    if (index.empty()) return 0;

    const std::vector<std::vector<float>> probes = {std::vector<float>(dimension, 0.5f),
                                                    std::vector<float>(dimension, -2.0f)};
    std::vector<uint64_t> labels;
    std::vector<float> distances;
    index.query(labels, distances, probes, 4, 1);
    const std::vector<uint64_t> known = index.labels();
    if (!known.empty()) index.add({probes[1]}, {known.front()}, 1);
    std::vector<char> out;
    index.save(out);
    return 0;
}
