#pragma once

// The graph behind the fuzzy name search, kept apart from hnswlib's header:
// that header defines non-inline functions, so exactly one translation unit
// (HNSWGraph.cpp) may include it. Everything that touches hnswlib's members
// lives there: building, searching, and the in-memory byte writer and
// checking reader of the graph (the installed hnswlib only saves to and loads
// from file paths).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "store/ByteSink.h"
#include "store/HNSWDistance.h"

namespace orvik {

// A vector space of 32-bit floats: squared L2 distance or inner product.
class HNSWSpace {
public:
    enum kind_t : uint8_t { L2 = 1, INNER_PRODUCT = 2 };

    // The squared L2 distance is summed in the widest instructions this
    // processor has unless a (running) width is named; the inner product
    // stays on SSE2.
    HNSWSpace(kind_t kind, size_t dimension, hnswdistance::width_t width = hnswdistance::widest());
    ~HNSWSpace();
    HNSWSpace(const HNSWSpace&) = delete;
    HNSWSpace& operator=(const HNSWSpace&) = delete;

    size_t dimension() const { return dimension_; }
    size_t vectorBytes() const { return dimension_ * sizeof(float); }
    void* native() const { return native_; }

private:
    size_t dimension_;
    void* native_;  // hnswlib::SpaceInterface<float>*
};

// One HierarchicalNSW graph over a space that outlives it.
class HNSWGraph {
public:
    // A new empty graph (deleted elements are not reused).
    HNSWGraph(HNSWSpace& space, size_t maxElements, size_t M, size_t efConstruction,
              size_t seed);
    ~HNSWGraph();
    HNSWGraph(const HNSWGraph&) = delete;
    HNSWGraph& operator=(const HNSWGraph&) = delete;

    // Checks every field of a serialised graph before anything is allocated
    // and builds the graph from it; room for max(element count, capacity)
    // elements. Throws std::runtime_error with "loadIndex: ..." on damage.
    // `taken`, when given, hears of each run of the bytes once it is copied
    // and will not be read again (the largest part, in pieces, last of all:
    // nothing fails after the first), so the caller may give their memory
    // back while the rest is copied.
    using Taken = std::function<void(const char* from, size_t bytes)>;
    static std::unique_ptr<HNSWGraph> read(HNSWSpace& space, const char* data, size_t size,
                                           size_t capacity, const Taken& taken = {});

    // Appends the graph in hnswlib's field order (the layout `read` takes).
    void write(std::vector<char>& out) const;
    // The same bytes handed to `sink` in order; false as soon as the sink
    // refuses a piece.
    using Sink = ByteSink;
    bool write(const Sink& sink) const;
    // How many bytes write gives for the graph as it is.
    size_t bytes() const;

    // Adds a vector under a label, or replaces the vector of an existing label.
    void add(const float* vector, uint64_t label);
    // Lets go of what only additions use (a lock per element and the label
    // map, about 80 bytes an element): a graph built whole then holds what a
    // read one holds, and the next addition makes them again. No addition
    // may run meanwhile.
    void settle();
    // Up to k hits, nearest first: (squared distance or 1 - inner product, label).
    std::vector<std::pair<float, uint64_t>> search(const float* vector, size_t k) const;

    void setEf(size_t ef);
    size_t count() const;
    size_t capacity() const;
    // Labels of the elements in element order.
    std::vector<uint64_t> labels() const;

private:
    HNSWGraph();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace orvik
