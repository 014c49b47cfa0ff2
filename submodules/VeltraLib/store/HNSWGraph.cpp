// The only translation unit that includes hnswlib (its header defines
// non-inline functions). The byte reader trusts nothing: the bytes come from
// a container file, so every field is checked before the first allocation,
// and the graph object is made safe to destroy before anything can fail.

#include "store/HNSWGraph.h"

// Everything hnswlib includes comes first, so that the memcpy wrapper below
// applies to hnswlib's own code alone.
#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <list>
#include <mutex>
#include <queue>
#include <random>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvik::hnswcopy {
// hnswlib copies empty neighbour lists as memcpy(nullptr, list, 0), which is
// undefined behaviour (and stops a sanitizer build); nothing is copied then.
inline void* copy(void* to, const void* from, size_t size) {
    return size ? std::memcpy(to, from, size) : to;
}
}  // namespace orvik::hnswcopy

// hnswlib's SSE prefetches read the neighbour slot after the last one of a
// list, past the end of a full upper-level list (heap over-read), so its own
// vectorised code stays off; the spaces below bring distances of our own.
#define NO_MANUAL_VECTORIZATION
#define memcpy orvik::hnswcopy::copy
#include <hnswlib/hnswlib.h>
#undef memcpy

#include <climits>
#include <limits>

#include "runtime/platform/LargePages.h"
#include "store/HNSWDistance.h"

namespace orvik {

using Graph = hnswlib::HierarchicalNSW<float>;
using Space = hnswlib::SpaceInterface<float>;

namespace {

constexpr size_t HEAD_SIZE = 96;
// hnswlib keeps its visited-list sizes in an int.
constexpr uint64_t MAX_ROOM = static_cast<uint64_t>(INT_MAX);

template <class T>
T readAt(const char* data, size_t offset) {
    T value;
    std::memcpy(&value, data + offset, sizeof(T));
    return value;
}

[[noreturn]] void fail(const char* message) { throw std::runtime_error(message); }

// The fields of a serialised graph after they passed every check.
struct Layout {
    uint64_t offsetLevel0 = 0;
    uint64_t maxElements = 0;
    uint64_t count = 0;
    uint64_t elementSize = 0;
    uint64_t labelOffset = 0;
    uint64_t dataOffset = 0;
    int32_t maxLevel = -1;
    uint32_t entryPoint = 0;
    uint64_t maxM = 0;
    uint64_t maxM0 = 0;
    uint64_t M = 0;
    double multiplier = 0;
    uint64_t efConstruction = 0;
    uint64_t room = 0;                 // max(count, capacity)
    const char* level0 = nullptr;      // count * elementSize bytes
    std::vector<uint32_t> levels;      // level of each element
    std::vector<const char*> upper;    // each element's upper lists (or null)
};

size_t linkListBytes(uint64_t maxM) { return maxM * sizeof(uint32_t) + sizeof(uint32_t); }

// One neighbour list: a 16-bit count, two bytes of flags, then the numbers.
void checkList(const char* list, uint64_t capacity, uint64_t count) {
    const uint16_t used = readAt<uint16_t>(list, 0);
    if (used > capacity) fail("loadIndex: too many neighbours");
    for (uint16_t j = 0; j < used; ++j)
        if (readAt<uint32_t>(list, 4 + size_t(j) * 4) >= count)
            fail("loadIndex: neighbour is out of range");
}

void readHead(Layout& g, const char* data, size_t size, size_t vectorBytes, size_t capacity) {
    if (size < HEAD_SIZE) fail("loadIndex: index buffer is truncated");
    g.offsetLevel0 = readAt<uint64_t>(data, 0);
    g.maxElements = readAt<uint64_t>(data, 8);
    g.count = readAt<uint64_t>(data, 16);
    g.elementSize = readAt<uint64_t>(data, 24);
    g.labelOffset = readAt<uint64_t>(data, 32);
    g.dataOffset = readAt<uint64_t>(data, 40);
    g.maxLevel = readAt<int32_t>(data, 48);
    g.entryPoint = readAt<uint32_t>(data, 52);
    g.maxM = readAt<uint64_t>(data, 56);
    g.maxM0 = readAt<uint64_t>(data, 64);
    g.M = readAt<uint64_t>(data, 72);
    g.multiplier = readAt<double>(data, 80);
    g.efConstruction = readAt<uint64_t>(data, 88);

    // hnswlib writes up to M neighbours into lists of maxM / maxM0 places, so
    // an M above either would let a later update overrun a list; and an
    // update keeps ef_construction candidates, taking the best of an empty
    // queue when that is 0 (hnswlib itself never writes one below M).
    if (g.M == 0 || g.maxM == 0 || g.maxM0 == 0 || g.maxM > 65535 || g.maxM0 > 65535 ||
        g.M > g.maxM || g.M > g.maxM0 || g.efConstruction < g.M)
        fail("loadIndex: invalid graph parameters");
    if (!std::isfinite(g.multiplier) || !(g.multiplier > 0))
        fail("loadIndex: invalid level multiplier");
    if (g.offsetLevel0 != 0 || g.dataOffset != linkListBytes(g.maxM0) ||
        g.labelOffset != g.dataOffset + vectorBytes || g.elementSize != g.labelOffset + 8)
        fail("loadIndex: element layout does not match the space");
    if (g.count > 4294967294ull) fail("loadIndex: too many elements");
    if (g.count > 0 ? (g.entryPoint >= g.count || g.maxLevel < 0) : g.maxLevel >= 0)
        fail("loadIndex: invalid entry point");
    g.room = std::max<uint64_t>(g.count, capacity);
    if (g.room > MAX_ROOM || g.room > std::numeric_limits<uint64_t>::max() / g.elementSize)
        fail("loadIndex: index is too large");
}

void readLevel0(Layout& g, const char* data, size_t size) {
    if ((size - HEAD_SIZE) / g.elementSize < g.count) fail("loadIndex: index buffer is truncated");
    g.level0 = data + HEAD_SIZE;
    for (uint64_t i = 0; i < g.count; ++i) checkList(g.level0 + i * g.elementSize, g.maxM0, g.count);
}

size_t readUpperLists(Layout& g, const char* data, size_t size) {
    const size_t listBytes = linkListBytes(g.maxM);
    size_t pos = HEAD_SIZE + g.count * g.elementSize;
    g.levels.assign(g.count, 0);
    g.upper.assign(g.count, nullptr);
    for (uint64_t i = 0; i < g.count; ++i) {
        if (size - pos < 4) fail("loadIndex: index buffer is truncated");
        const uint32_t bytes = readAt<uint32_t>(data, pos);
        pos += 4;
        if (bytes % listBytes != 0) fail("loadIndex: invalid link list size");
        const uint64_t level = bytes / listBytes;
        if (level > uint64_t(g.maxLevel)) fail("loadIndex: element level is above the graph level");
        if (size - pos < bytes) fail("loadIndex: index buffer is truncated");
        for (uint64_t j = 0; j < level; ++j) checkList(data + pos + j * listBytes, g.maxM, g.count);
        g.levels[i] = uint32_t(level);
        g.upper[i] = bytes ? data + pos : nullptr;
        pos += bytes;
    }
    return pos;
}

// Upper-level searches step from a list of level j to the neighbour's own
// list of level j, so every neighbour must reach that level.
void checkNeighbourLevels(const Layout& g) {
    const size_t listBytes = linkListBytes(g.maxM);
    for (uint64_t i = 0; i < g.count; ++i)
        for (uint32_t j = 1; j <= g.levels[i]; ++j) {
            const char* list = g.upper[i] + (j - 1) * listBytes;
            const uint16_t used = readAt<uint16_t>(list, 0);
            for (uint16_t n = 0; n < used; ++n)
                if (g.levels[readAt<uint32_t>(list, 4 + size_t(n) * 4)] < j)
                    fail("loadIndex: neighbour is below the level of its list");
        }
}

// Two elements under one label would leave one of them unreachable through
// the label map while searches still return it.
void checkLabels(const Layout& g) {
    std::unordered_set<uint64_t> seen;
    seen.reserve(g.count);
    for (uint64_t i = 0; i < g.count; ++i)
        if (!seen.insert(readAt<uint64_t>(g.level0, i * g.elementSize + g.labelOffset)).second)
            fail("loadIndex: duplicate label");
}

Layout parse(const char* data, size_t size, size_t vectorBytes, size_t capacity) {
    Layout g;
    readHead(g, data, size, vectorBytes, capacity);
    readLevel0(g, data, size);
    const size_t end = readUpperLists(g, data, size);
    if (g.count > 0 && g.levels[g.entryPoint] != uint32_t(g.maxLevel))
        fail("loadIndex: entry point level does not match the graph level");
    if (end != size) fail("loadIndex: unexpected data after the index");
    checkNeighbourLevels(g);
    checkLabels(g);
    return g;
}

// The one-argument constructor of HierarchicalNSW leaves every member unset,
// while its destructor frees the level-0 block, the upper lists of the
// counted elements, the list table and the visited-list pool. Set those
// first, so a failure at any later step frees only what was allocated.
void makeDestructible(Graph& g) {
    g.data_level0_memory_ = nullptr;
    g.linkLists_ = nullptr;
    g.visited_list_pool_ = nullptr;
    g.cur_element_count = 0;
    g.num_deleted_ = 0;
    g.max_elements_ = 0;
    g.maxlevel_ = -1;
    g.enterpoint_node_ = static_cast<hnswlib::tableint>(-1);
    g.metric_distance_computations = 0;
    g.metric_hops = 0;
}

// Copies the level-0 block of `count` elements in pieces that end on page
// boundaries of the source, telling `taken` of each piece once it is copied.
void copyLevel0(char* to, const char* from, size_t bytes, const HNSWGraph::Taken& taken) {
    constexpr size_t PIECE = size_t(8) << 20;
    constexpr uintptr_t PAGE = 4096;
    size_t done = 0;
    while (done < bytes) {
        size_t end = std::min(bytes, done + PIECE);
        if (end < bytes) {
            const uintptr_t at = (reinterpret_cast<uintptr_t>(from) + end) / PAGE * PAGE;
            if (at > reinterpret_cast<uintptr_t>(from) + done)
                end = size_t(at - reinterpret_cast<uintptr_t>(from));
        }
        std::memcpy(to + done, from + done, end - done);
        if (taken) taken(from + done, end - done);
        done = end;
    }
}

void build(Graph& g, Space& space, const Layout& l, const HNSWGraph::Taken& taken) {
    g.max_elements_ = l.room;
    g.offsetLevel0_ = 0;
    g.size_data_per_element_ = l.elementSize;
    g.label_offset_ = l.labelOffset;
    g.offsetData_ = l.dataOffset;
    g.maxM_ = l.maxM;
    g.maxM0_ = l.maxM0;
    g.M_ = l.M;
    g.mult_ = l.multiplier;
    g.revSize_ = 1.0 / l.multiplier;
    g.ef_construction_ = l.efConstruction;
    g.ef_ = 10;
    g.data_size_ = space.get_data_size();
    g.fstdistfunc_ = space.get_dist_func();
    g.dist_func_param_ = space.get_dist_func_param();
    g.size_links_per_element_ = linkListBytes(l.maxM);
    g.size_links_level0_ = linkListBytes(l.maxM0);

    const size_t room = std::max<size_t>(l.room, 1);
    // On whole large pages, even for a few megabytes: the block is written
    // once in one sweep, and a fresh small page costs a fault each (hnswlib
    // frees it with free()).
    constexpr size_t PAGE = platform::LARGE_PAGE;
    const size_t level0Room = (room * l.elementSize + PAGE - 1) / PAGE * PAGE;
    g.data_level0_memory_ = static_cast<char*>(std::aligned_alloc(PAGE, level0Room));
    if (!g.data_level0_memory_) fail("Not enough memory: loadIndex failed to allocate level0");
    platform::adviseLargePages(g.data_level0_memory_, level0Room, PAGE);

    // The graph's locks (one per element, and hnswlib's 65536 update locks,
    // megabytes of zeros) are only ever taken by additions: made by the
    // first one (HNSWGraph::add), they cost opening nothing.
    g.visited_list_pool_ = new hnswlib::VisitedListPool(1, int(room));
    g.linkLists_ = static_cast<char**>(std::calloc(room, sizeof(char*)));
    if (!g.linkLists_) fail("Not enough memory: loadIndex failed to allocate linklists");
    g.element_levels_.assign(room, 0);
    // The label map (forty bytes an element) is only asked by additions:
    // made by the first one (HNSWGraph::add), like the locks.
    g.label_lookup_.clear();

    // From here the destructor walks the counted elements; a level is set
    // only once its lists are allocated.
    g.cur_element_count = l.count;
    const size_t listBytes = linkListBytes(l.maxM);
    for (uint64_t i = 0; i < l.count; ++i) {
        if (!l.levels[i]) continue;
        const size_t bytes = l.levels[i] * listBytes;
        char* lists = static_cast<char*>(std::malloc(bytes));
        if (!lists) fail("Not enough memory: loadIndex failed to allocate linklist");
        std::memcpy(lists, l.upper[i], bytes);
        g.linkLists_[i] = lists;
        g.element_levels_[i] = int(l.levels[i]);
    }
    // Last, as nothing after it fails: the source of the block it copies
    // may be given back piece by piece.
    if (l.count) copyLevel0(g.data_level0_memory_, l.level0, l.count * l.elementSize, taken);
    for (uint64_t i = 0; i < l.count; ++i)
        if (g.isMarkedDeleted(hnswlib::tableint(i))) ++g.num_deleted_;
    g.maxlevel_ = l.count ? l.maxLevel : -1;
    g.enterpoint_node_ = l.count ? l.entryPoint : static_cast<hnswlib::tableint>(-1);
}

// The names' embeddings have this many floats; with the dimension fixed the
// compiler unrolls the whole distance.
constexpr size_t NAME_DIMENSION = 40;

float innerProductName(const void* a, const void* b, const void*) {
    return hnswdistance::innerProductDistance(static_cast<const float*>(a), static_cast<const float*>(b),
                                              NAME_DIMENSION);
}
float innerProductAny(const void* a, const void* b, const void* dimension) {
    return hnswdistance::innerProductDistance(static_cast<const float*>(a), static_cast<const float*>(b),
                                              *static_cast<const size_t*>(dimension));
}

// hnswlib's space interface over our distances; the graph keeps the
// parameter pointer, so the space outlives every graph built on it.
class OwnSpace final : public Space {
public:
    OwnSpace(HNSWSpace::kind_t kind, size_t dimension, hnswdistance::width_t width) : dimension_(dimension) {
        if (kind == HNSWSpace::INNER_PRODUCT)
            distance_ = dimension == NAME_DIMENSION ? innerProductName : innerProductAny;
        else
            distance_ = hnswdistance::l2Distance(dimension, width);
    }
    size_t get_data_size() override { return dimension_ * sizeof(float); }
    hnswlib::DISTFUNC<float> get_dist_func() override { return distance_; }
    void* get_dist_func_param() override { return &dimension_; }

private:
    size_t dimension_;
    hnswlib::DISTFUNC<float> distance_;
};

}  // namespace

HNSWSpace::HNSWSpace(kind_t kind, size_t dimension, hnswdistance::width_t width)
    : dimension_(dimension), native_(new OwnSpace(kind, dimension, width)) {}

HNSWSpace::~HNSWSpace() { delete static_cast<OwnSpace*>(native_); }

struct HNSWGraph::Impl {
    std::unique_ptr<Graph> graph;
    std::mutex making;               // the first addition makes the locks
    std::atomic<bool> locked{false};  // the graph's locks and label map are made
};

HNSWGraph::HNSWGraph() : impl_(std::make_unique<Impl>()) {}

HNSWGraph::HNSWGraph(HNSWSpace& space, size_t maxElements, size_t M, size_t efConstruction,
                     size_t seed)
    : impl_(std::make_unique<Impl>()) {
    impl_->graph = std::make_unique<Graph>(static_cast<Space*>(space.native()), maxElements, M,
                                           efConstruction, seed);
}

HNSWGraph::~HNSWGraph() = default;

std::unique_ptr<HNSWGraph> HNSWGraph::read(HNSWSpace& space, const char* data, size_t size,
                                           size_t capacity, const Taken& taken) {
    if (!data || !size) fail("loadIndex: empty buffer");
    const Layout layout = parse(data, size, space.vectorBytes(), capacity);
    std::unique_ptr<HNSWGraph> result(new HNSWGraph());
    Space* native = static_cast<Space*>(space.native());
    result->impl_->graph.reset(new Graph(native));
    makeDestructible(*result->impl_->graph);
    build(*result->impl_->graph, *native, layout, taken);
    return result;
}

size_t HNSWGraph::bytes() const {
    const Graph& g = *impl_->graph;
    size_t bytes = HEAD_SIZE + g.cur_element_count * (g.size_data_per_element_ + sizeof(uint32_t));
    for (size_t i = 0; i < g.cur_element_count; ++i)
        if (g.element_levels_[i] > 0) bytes += g.size_links_per_element_ * g.element_levels_[i];
    return bytes;
}

void HNSWGraph::write(std::vector<char>& out) const {
    // One allocation of the exact size: grown by doubling, a graph of a
    // million names would pass through copies of twice its size.
    out.reserve(out.size() + bytes());
    write([&out](const char* data, size_t size) {
        out.insert(out.end(), data, data + size);
        return true;
    });
}

bool HNSWGraph::write(const Sink& sink) const {
    const Graph& g = *impl_->graph;
    char head[HEAD_SIZE];
    size_t at = 0;
    auto field = [&](const auto& value) {
        std::memcpy(head + at, &value, sizeof(value));
        at += sizeof(value);
    };
    field(uint64_t(g.offsetLevel0_));
    field(uint64_t(g.max_elements_));
    field(uint64_t(g.cur_element_count));
    field(uint64_t(g.size_data_per_element_));
    field(uint64_t(g.label_offset_));
    field(uint64_t(g.offsetData_));
    field(int32_t(g.maxlevel_));
    field(uint32_t(g.enterpoint_node_));
    field(uint64_t(g.maxM_));
    field(uint64_t(g.maxM0_));
    field(uint64_t(g.M_));
    field(double(g.mult_));
    field(uint64_t(g.ef_construction_));
    if (!sink(head, at)) return false;
    if (!sink(g.data_level0_memory_, g.cur_element_count * g.size_data_per_element_)) return false;
    for (size_t i = 0; i < g.cur_element_count; ++i) {
        const uint32_t bytes =
            g.element_levels_[i] > 0 ? uint32_t(g.size_links_per_element_ * g.element_levels_[i]) : 0;
        if (!sink(reinterpret_cast<const char*>(&bytes), sizeof(bytes))) return false;
        if (bytes && !sink(g.linkLists_[i], bytes)) return false;
    }
    return true;
}

void HNSWGraph::add(const float* vector, uint64_t label) {
    Graph& g = *impl_->graph;
    // A graph that was read, or settled, has no locks and no label map (see
    // build): they are made once, before any addition of any thread takes a
    // lock or asks whether its label is there already.
    if (!impl_->locked.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> making(impl_->making);
        if (!impl_->locked.load(std::memory_order_relaxed)) {
            if (g.link_list_locks_.size() < g.max_elements_)
                std::vector<std::mutex>(g.max_elements_).swap(g.link_list_locks_);
            if (g.link_list_update_locks_.size() < Graph::max_update_element_locks)
                std::vector<std::mutex>(Graph::max_update_element_locks).swap(g.link_list_update_locks_);
            if (g.label_lookup_.empty() && g.cur_element_count > 0) {
                // Sized once: growing by rehashes would walk a million entries
                // again each time.
                g.label_lookup_.reserve(g.cur_element_count);
                for (size_t i = 0; i < g.cur_element_count; ++i)
                    g.label_lookup_[g.getExternalLabel(hnswlib::tableint(i))] = hnswlib::tableint(i);
            }
            impl_->locked.store(true, std::memory_order_release);
        }
    }
    g.addPoint(vector, label);
}

std::vector<std::pair<float, uint64_t>> HNSWGraph::search(const float* vector, size_t k) const {
    auto hits = impl_->graph->searchKnnCloserFirst(vector, k);
    return {hits.begin(), hits.end()};
}

void HNSWGraph::settle() {
    Graph& g = *impl_->graph;
    std::vector<std::mutex>().swap(g.link_list_locks_);
    std::vector<std::mutex>().swap(g.link_list_update_locks_);
    decltype(g.label_lookup_)().swap(g.label_lookup_);
    impl_->locked.store(false, std::memory_order_release);
}

void HNSWGraph::setEf(size_t ef) { impl_->graph->setEf(ef); }

size_t HNSWGraph::count() const { return impl_->graph->cur_element_count; }

size_t HNSWGraph::capacity() const { return impl_->graph->max_elements_; }

std::vector<uint64_t> HNSWGraph::labels() const {
    const Graph& g = *impl_->graph;
    std::vector<uint64_t> out(g.cur_element_count);
    for (size_t i = 0; i < out.size(); ++i) out[i] = g.getExternalLabel(hnswlib::tableint(i));
    return out;
}

}  // namespace orvik
