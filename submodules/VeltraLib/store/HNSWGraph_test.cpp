// The byte writer and the checking reader of the search graph. The bytes come
// from a container file, so each check of the reader has a case that trips
// it, and random damage must never crash the reader or the graph it builds.

#include "store/HNSWGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <thread>

#include "store/HNSW.h"
#include "store/testsupport/LogRecorder.h"

namespace {

using orvik::HNSW;
using orvik::HNSWGraph;
using orvik::HNSWSpace;
using orvik::testsupport::LogRecorder;
using Bytes = std::vector<char>;

constexpr uint16_t DIM = 4;

std::vector<std::vector<float>> randomVectors(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-5.0f, 5.0f);
    std::vector<std::vector<float>> out(count, std::vector<float>(DIM));
    for (auto& v : out)
        for (float& x : v) x = value(random);
    return out;
}

// A graph of `count` elements (labels 1..count) as bytes, built on one
// thread so that its shape is the same in every run.
Bytes savedGraph(size_t count, size_t room = 0) {
    HNSW index(nullptr, nullptr);
    index.init("l2", DIM);
    index.index(room ? room : count, 16, 200, 100);
    std::vector<uint64_t> labels(count);
    for (size_t i = 0; i < count; ++i) labels[i] = i + 1;
    index.add(randomVectors(count, 11), labels, 1);
    Bytes out;
    index.save(out);
    return out;
}

template <class T>
T get(const Bytes& b, size_t at) {
    T value;
    std::memcpy(&value, b.data() + at, sizeof(T));
    return value;
}
template <class T>
void put(Bytes& b, size_t at, T value) {
    std::memcpy(b.data() + at, &value, sizeof(T));
}

// Where the fields of a saved graph lie.
struct Map {
    uint64_t count, elementSize, maxM, maxM0, labelOffset;
    int32_t maxLevel;
    uint32_t entry;
    std::vector<size_t> sizeAt;    // offset of each element's list size L
    std::vector<uint32_t> levels;  // each element's level
    size_t element(size_t i) const { return 96 + i * elementSize; }
    size_t listBytes() const { return maxM * 4 + 4; }
    size_t upperList(size_t i, size_t level) const { return sizeAt[i] + 4 + (level - 1) * listBytes(); }
    size_t firstWithLevel(uint32_t wanted, bool atLeast = false) const {
        for (size_t i = 0; i < levels.size(); ++i)
            if (atLeast ? levels[i] >= wanted : levels[i] == wanted) return i;
        throw std::logic_error("no such element");
    }
};

Map inspect(const Bytes& b) {
    Map m{get<uint64_t>(b, 16), get<uint64_t>(b, 24), get<uint64_t>(b, 56), get<uint64_t>(b, 64),
          get<uint64_t>(b, 32), get<int32_t>(b, 48), get<uint32_t>(b, 52), {}, {}};
    size_t pos = 96 + m.count * m.elementSize;
    for (size_t i = 0; i < m.count; ++i) {
        m.sizeAt.push_back(pos);
        const uint32_t bytes = get<uint32_t>(b, pos);
        m.levels.push_back(uint32_t(bytes / m.listBytes()));
        pos += 4 + bytes;
    }
    return m;
}

std::string readerError(const Bytes& bytes, size_t capacity, uint16_t dimension = DIM) {
    HNSWSpace space(HNSWSpace::L2, dimension);
    try {
        HNSWGraph::read(space, bytes.data(), bytes.size(), capacity);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(HNSWGraph, WrittenBytesReadBackUnchanged) {
    const Bytes bytes = savedGraph(200);
    const Map m = inspect(bytes);
    ASSERT_EQ(m.count, 200u);
    ASSERT_GE(m.maxLevel, 1) << "the cases below need upper levels";

    HNSWSpace space(HNSWSpace::L2, DIM);
    const auto graph = HNSWGraph::read(space, bytes.data(), bytes.size(), 200);
    EXPECT_EQ(graph->count(), 200u);
    EXPECT_EQ(graph->capacity(), 200u);
    Bytes again;
    graph->write(again);
    EXPECT_EQ(again, bytes);
    const auto labels = graph->labels();
    EXPECT_EQ(labels.front(), 1u);
    EXPECT_EQ(labels.back(), 200u);

    // Room for more than the stored elements when the capacity asks for it.
    const auto roomy = HNSWGraph::read(space, bytes.data(), bytes.size(), 300);
    EXPECT_EQ(roomy->capacity(), 300u);
    roomy->add(std::vector<float>(DIM, 0.5f).data(), 999);
    EXPECT_EQ(roomy->count(), 201u);
    EXPECT_EQ(roomy->search(std::vector<float>(DIM, 0.5f).data(), 1).at(0).second, 999u);
}

// A graph that was read makes its locks at its first addition: additions
// that start together on many threads, some of them replacing a stored
// element's vector, must all find them made.
TEST(HNSWGraph, ReadGraphTakesAdditionsOnManyThreads) {
    const Bytes bytes = savedGraph(200);
    HNSWSpace space(HNSWSpace::L2, DIM);
    const auto graph = HNSWGraph::read(space, bytes.data(), bytes.size(), 400);
    constexpr int THREADS = 4, EACH = 50;
    const auto vectors = randomVectors(THREADS * EACH, 5);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            for (int i = t * EACH; i < (t + 1) * EACH; ++i)
                graph->add(vectors[i].data(), i % 10 == 0 ? uint64_t(i + 1) : uint64_t(1000 + i));
        });
    for (auto& thread : threads) thread.join();
    // Every new label once, beside the 200 stored ones (the search is
    // approximate, so the labels are compared, not the nearest hits).
    std::vector<uint64_t> expected;
    for (uint64_t label = 1; label <= 200; ++label) expected.push_back(label);
    for (int i = 0; i < THREADS * EACH; ++i)
        if (i % 10 != 0) expected.push_back(uint64_t(1000 + i));
    std::vector<uint64_t> labels = graph->labels();
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, expected);
}

// A graph built whole lets go of its locks and label map once it is done
// (settle): its bytes stay the same, and additions that start together on
// many threads, some replacing an element's vector, make them again, as
// often as it is settled.
TEST(HNSWGraph, ASettledGraphKeepsItsBytesAndTakesAdditionsAgain) {
    HNSWSpace space(HNSWSpace::L2, DIM);
    HNSWGraph graph(space, 1000, 16, 200, 100);
    const auto first = randomVectors(200, 11);
    for (size_t i = 0; i < first.size(); ++i) graph.add(first[i].data(), i + 1);
    std::vector<uint64_t> expected;
    for (uint64_t label = 1; label <= 200; ++label) expected.push_back(label);
    constexpr int THREADS = 4, EACH = 25;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Bytes before;
        graph.write(before);
        graph.settle();
        Bytes after;
        graph.write(after);
        EXPECT_TRUE(after == before);
        const auto vectors = randomVectors(THREADS * EACH, 5 + round);
        const uint64_t base = 1000 * uint64_t(round + 1);
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t)
            threads.emplace_back([&, t] {
                for (int i = t * EACH; i < (t + 1) * EACH; ++i)
                    graph.add(vectors[i].data(), i % 10 == 0 ? uint64_t(i / 10 + 1) : base + uint64_t(i));
            });
        for (auto& thread : threads) thread.join();
        for (int i = 0; i < THREADS * EACH; ++i)
            if (i % 10 != 0) expected.push_back(base + uint64_t(i));
        std::vector<uint64_t> labels = graph.labels();
        std::sort(labels.begin(), labels.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(labels, expected);
        // A replaced vector is found where it now lies.
        EXPECT_EQ(graph.search(vectors[10].data(), 1).at(0).second, 2u);
    }
}

// The reader tells which bytes it has copied and never reads again: the
// level-0 block, in pieces, exactly. Bytes spoiled as soon as they are
// told of must leave the graph as it was written.
TEST(HNSWGraph, TakenBytesAreNotReadAgain) {
    const Bytes bytes = savedGraph(3000);
    const Map m = inspect(bytes);
    Bytes source = bytes;
    size_t next = 96;
    size_t pieces = 0;
    const HNSWGraph::Taken taken = [&](const char* from, size_t size) {
        ASSERT_EQ(size_t(from - source.data()), next) << "pieces follow one another";
        next += size;
        ++pieces;
        std::memset(source.data() + (from - source.data()), 0x5A, size);
    };
    HNSWSpace space(HNSWSpace::L2, DIM);
    const auto graph = HNSWGraph::read(space, source.data(), source.size(), 3000, taken);
    EXPECT_EQ(next, 96 + m.count * m.elementSize);
    EXPECT_GE(pieces, 1u);
    Bytes again;
    graph->write(again);
    EXPECT_EQ(again, bytes);
    EXPECT_EQ(graph->labels().back(), 3000u);

    // A refused graph tells of nothing.
    Bytes damaged = bytes;
    put<uint32_t>(damaged, m.sizeAt[0], 3);  // a list size that is no whole list
    pieces = 0;
    EXPECT_THROW(HNSWGraph::read(space, damaged.data(), damaged.size(), 3000,
                                 [&](const char*, size_t) { ++pieces; }),
                 std::runtime_error);
    EXPECT_EQ(pieces, 0u);
}

TEST(HNSWGraph, EmptyGraphReadsAndGrows) {
    Bytes bytes = savedGraph(0, 5);
    ASSERT_EQ(bytes.size(), 96u);
    // An entry point left over in an empty graph must not be used.
    put<uint32_t>(bytes, 52, 3);
    HNSWSpace space(HNSWSpace::L2, DIM);
    const auto graph = HNSWGraph::read(space, bytes.data(), bytes.size(), 5);
    EXPECT_EQ(graph->count(), 0u);
    EXPECT_TRUE(graph->search(std::vector<float>(DIM, 1.0f).data(), 3).empty());
    graph->add(std::vector<float>(DIM, 1.0f).data(), 8);
    graph->add(std::vector<float>(DIM, 2.0f).data(), 9);
    EXPECT_EQ(graph->search(std::vector<float>(DIM, 2.0f).data(), 1).at(0).second, 9u);
}

// An element alone on its upper level has an empty list there; replacing its
// vector walks that list.
TEST(HNSWGraph, UpdateOfAnElementAloneOnItsLevel) {
    const Bytes two = savedGraph(2);
    Map m = inspect(two);
    ASSERT_EQ(m.levels, (std::vector<uint32_t>{0, 0}));
    Bytes bytes(two.begin(), two.begin() + m.sizeAt[0]);
    put<int32_t>(bytes, 48, 1);
    put<uint32_t>(bytes, 52, 0);
    Bytes lists(4 + m.listBytes() + 4, 0);
    put<uint32_t>(lists, 0, uint32_t(m.listBytes()));
    bytes.insert(bytes.end(), lists.begin(), lists.end());

    HNSW index(nullptr, nullptr);
    index.init("l2", DIM);
    index.load(bytes.data(), bytes.size(), 2);
    ASSERT_FALSE(index.empty());
    index.add({std::vector<float>(DIM, 3.0f)}, {1}, 1);
    std::vector<uint64_t> labels;
    std::vector<float> distances;
    index.query(labels, distances, {std::vector<float>(DIM, 3.0f)}, 1);
    EXPECT_EQ(labels, std::vector<uint64_t>{1});
}

TEST(HNSWGraph, EveryCheckOfTheReaderTrips) {
    const Bytes good = savedGraph(200);
    const Map m = inspect(good);
    const size_t high = m.firstWithLevel(1, true);  // an element with upper lists
    const size_t flat = m.firstWithLevel(0);        // one without
    const auto cut = [](Bytes b, size_t size) {
        b.resize(size);
        return b;
    };

    struct Case {
        const char* message;
        std::function<void(Bytes&)> damage;
        size_t capacity = 200;
        uint16_t dimension = DIM;
    };
    const Case cases[] = {
        {"loadIndex: index buffer is truncated", [&](Bytes& b) { b = cut(b, 95); }},
        {"loadIndex: index buffer is truncated", [&](Bytes& b) { b = cut(b, m.element(199) + 10); }},
        {"loadIndex: index buffer is truncated", [&](Bytes& b) { b = cut(b, m.sizeAt[7] + 3); }},
        {"loadIndex: index buffer is truncated", [&](Bytes& b) { b.pop_back(); }},
        {"loadIndex: invalid graph parameters", [](Bytes& b) { put<uint64_t>(b, 72, 0); }},
        {"loadIndex: invalid graph parameters", [](Bytes& b) { put<uint64_t>(b, 56, 0); }},
        {"loadIndex: invalid graph parameters", [](Bytes& b) { put<uint64_t>(b, 64, 65536); }},
        {"loadIndex: invalid graph parameters", [](Bytes& b) { put<uint64_t>(b, 56, 70000); }},
        // More neighbours chosen per insertion than a list can hold.
        {"loadIndex: invalid graph parameters", [](Bytes& b) { put<uint64_t>(b, 72, 17); }},
        // An update would take the best of no candidates.
        {"loadIndex: invalid graph parameters", [](Bytes& b) { put<uint64_t>(b, 88, 0); }},
        {"loadIndex: invalid graph parameters", [](Bytes& b) { put<uint64_t>(b, 88, 15); }},
        {"loadIndex: invalid level multiplier",
         [](Bytes& b) { put<double>(b, 80, std::numeric_limits<double>::quiet_NaN()); }},
        {"loadIndex: invalid level multiplier",
         [](Bytes& b) { put<double>(b, 80, std::numeric_limits<double>::infinity()); }},
        {"loadIndex: invalid level multiplier", [](Bytes& b) { put<double>(b, 80, 0.0); }},
        {"loadIndex: invalid level multiplier", [](Bytes& b) { put<double>(b, 80, -0.5); }},
        {"loadIndex: element layout does not match the space", [](Bytes& b) { put<uint64_t>(b, 0, 8); }},
        {"loadIndex: element layout does not match the space",
         [](Bytes& b) { put<uint64_t>(b, 40, get<uint64_t>(b, 40) + 4); }},
        {"loadIndex: element layout does not match the space",
         [](Bytes& b) { put<uint64_t>(b, 32, get<uint64_t>(b, 32) - 4); }},
        {"loadIndex: element layout does not match the space",
         [](Bytes& b) { put<uint64_t>(b, 24, get<uint64_t>(b, 24) + 8); }},
        {"loadIndex: element layout does not match the space", [](Bytes&) {}, 200, DIM + 1},
        {"loadIndex: too many elements", [](Bytes& b) { put<uint64_t>(b, 16, 4294967295ull); }},
        {"loadIndex: invalid entry point", [](Bytes& b) { put<uint32_t>(b, 52, 200); }},
        {"loadIndex: invalid entry point", [](Bytes& b) { put<int32_t>(b, 48, -1); }},
        {"loadIndex: index is too large", [](Bytes&) {}, size_t(1) << 40},
        {"loadIndex: too many neighbours",
         [&](Bytes& b) { put<uint16_t>(b, m.element(3), uint16_t(m.maxM0 + 1)); }},
        {"loadIndex: too many neighbours",
         [&](Bytes& b) { put<uint16_t>(b, m.upperList(high, 1), uint16_t(m.maxM + 1)); }},
        {"loadIndex: neighbour is out of range",
         [&](Bytes& b) {
             put<uint16_t>(b, m.element(5), 1);
             put<uint32_t>(b, m.element(5) + 4, 200);
         }},
        {"loadIndex: neighbour is out of range",
         [&](Bytes& b) {
             put<uint16_t>(b, m.upperList(high, 1), 1);
             put<uint32_t>(b, m.upperList(high, 1) + 4, 0xFFFFFFFF);
         }},
        {"loadIndex: invalid link list size", [&](Bytes& b) { put<uint32_t>(b, m.sizeAt[high], 7); }},
        {"loadIndex: element level is above the graph level",
         [&](Bytes& b) { put<uint32_t>(b, m.sizeAt[flat], uint32_t((m.maxLevel + 1) * m.listBytes())); }},
        {"loadIndex: entry point level does not match the graph level",
         [&](Bytes& b) { put<uint32_t>(b, 52, uint32_t(flat)); }},
        {"loadIndex: unexpected data after the index", [](Bytes& b) { b.push_back(0); }},
        {"loadIndex: neighbour is below the level of its list",
         [&](Bytes& b) {
             put<uint16_t>(b, m.upperList(high, 1), 1);
             put<uint32_t>(b, m.upperList(high, 1) + 4, uint32_t(flat));
         }},
        {"loadIndex: duplicate label",
         [&](Bytes& b) { put<uint64_t>(b, m.element(9) + m.labelOffset, get<uint64_t>(b, m.element(4) + m.labelOffset)); }},
    };
    ASSERT_EQ(readerError(good, 200), "");
    for (const Case& c : cases) {
        Bytes bytes = good;
        c.damage(bytes);
        EXPECT_EQ(readerError(bytes, c.capacity, c.dimension), c.message);
    }

    // An empty graph that claims a level, and no bytes at all.
    Bytes empty = savedGraph(0, 5);
    put<int32_t>(empty, 48, 0);
    EXPECT_EQ(readerError(empty, 5), "loadIndex: invalid entry point");
    HNSWSpace space(HNSWSpace::L2, DIM);
    EXPECT_THROW(HNSWGraph::read(space, nullptr, 0, 1), std::runtime_error);
}

TEST(HNSWGraph, WrapperLogsRefusedBytesAndStaysEmpty) {
    LogRecorder rec;
    HNSW index(&rec.fw(), rec.log());
    Bytes bytes = savedGraph(20);
    bytes.push_back(1);
    index.load(bytes.data(), bytes.size(), 20);
    EXPECT_TRUE(rec.has("Vector space is not initialized", orvik::Log::ERROR));
    index.init("l2", DIM);
    index.load(bytes.data(), bytes.size(), 20);
    EXPECT_TRUE(rec.has("\"HNSW:orvik::HNSW::load\": loadIndex: unexpected data after the index",
                        orvik::Log::ERROR));
    EXPECT_TRUE(index.empty());
    EXPECT_EQ(index.count(), 0u);
    bytes.pop_back();
    index.load(bytes.data(), bytes.size(), 0);  // capacity 0: nothing happens
    EXPECT_TRUE(index.empty());
    index.load(bytes.data(), bytes.size(), 20);
    EXPECT_FALSE(index.empty());
    EXPECT_EQ(index.count(), 20u);
}

// Random damage over a saved graph: every outcome is a refusal or a graph
// that can be searched, updated and written again. Run under AddressSanitizer
// this also shows that no refusal frees what was never allocated.
TEST(HNSWGraph, RandomByteFlipsNeverCrash) {
    const Bytes good = savedGraph(60);
    const auto probes = randomVectors(3, 99);
    std::mt19937 random(2026);
    size_t loaded = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = good;
        const int flips = 1 + int(random() % 3);
        for (int f = 0; f < flips; ++f) {
            // Half the flips hit the head, where one byte matters most.
            const size_t at = random() % 2 ? random() % 96 : random() % bytes.size();
            bytes[at] = char(bytes[at] ^ char(1 + random() % 255));
        }
        if (round % 50 == 0) bytes.resize(random() % bytes.size());
        HNSW index(nullptr, nullptr);
        index.init("l2", DIM);
        index.load(bytes.data(), bytes.size(), 60 + random() % 3);
        if (index.empty()) continue;
        ++loaded;
        std::vector<uint64_t> labels;
        std::vector<float> distances;
        index.query(labels, distances, probes, 5);
        const std::vector<uint64_t> known = index.labels();
        if (!known.empty()) index.add({probes[0]}, {known[random() % known.size()]}, 1);
        Bytes out;
        index.save(out);
        EXPECT_FALSE(out.empty());
    }
    // Flips inside the vectors keep a graph loadable: both outcomes occur.
    EXPECT_GT(loaded, 100u);
    EXPECT_LT(loaded, 2900u);
}

}  // namespace
