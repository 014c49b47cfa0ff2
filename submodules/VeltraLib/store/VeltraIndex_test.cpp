// The "hnsw" record: the parent map and the search graph, written from the
// tree and checked against it when read back.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

class VeltraIndex : public ::testing::Test {
protected:
    void SetUp() override {
        dir = store.directory(0, "d");
        a = store.file(dir, "a", "txt", 1);
        b = store.file(0, "b", "txt", 1);
    }
    std::vector<char> with(std::vector<char> value, size_t at, uint64_t number) {
        for (int i = 0; i < 8; ++i) value[at + i] = char((number >> (8 * i)) & 0xFF);
        return value;
    }
    VeltraTree store;
    uint64_t dir = 0, a = 0, b = 0;
};

TEST_F(VeltraIndex, ParentsWithoutGraphRoundTrip) {
    const std::vector<char> value = store->dumpIndex();
    ASSERT_EQ(value.size(), 8u + 48u);
    const auto parents = store->parents;
    store->meta.setNumber("embedding", 2);
    EXPECT_TRUE(store->loadIndex(value));
    EXPECT_EQ(store->parents, parents);
    EXPECT_EQ(store->byId.size(), 3u);
    EXPECT_EQ(store->byId[a], &store->tree[dir][a]);
    EXPECT_TRUE(store->hnsw.empty());
    EXPECT_TRUE(store.recorder.empty());
}

TEST_F(VeltraIndex, DamageIsReported) {
    const std::vector<char> good = store->dumpIndex();
    struct Case {
        const char* what;
        std::vector<char> value;
        const char* message;
        bool parentsKept;
    };
    std::vector<char> swapped = with(good, 8 + 16 * 1 + 8, 0);  // a (second pair) moved to the root
    std::vector<char> tooMany = with(good, 0, 4);
    std::vector<char> noPairs = with(good, 0, 0);
    std::vector<char> badTail = good;
    badTail.insert(badTail.end(), {1, 2, 3});
    std::vector<char> tooManyElements = good;
    for (int i = 0; i < 16; ++i) tooManyElements.push_back(i == 0 ? 9 : 0);  // M = 9 > 3 nodes
    const Case cases[] = {
        {"short", {1, 2, 3}, "Index data is broken", false},
        {"N too large", tooMany, "Index data is broken", false},
        {"N of 0", noPairs, "Index data is broken", false},
        {"parent swapped", swapped, "Index data does not match the container scheme", false},
        {"tail of 3 bytes", badTail, "Search index data is broken", true},
        {"M above the node count", tooManyElements, "Search index data is broken", true},
    };
    for (const Case& c : cases) {
        store.recorder.clear();
        EXPECT_FALSE(store->loadIndex(c.value)) << c.what;
        EXPECT_TRUE(store.recorder.has(c.message, Log::ERROR)) << c.what;
        EXPECT_EQ(store->parents.size(), c.parentsKept ? 3u : 0u) << c.what;
        EXPECT_EQ(store->byId.size(), c.parentsKept ? 3u : 0u) << c.what;
    }
    store.recorder.clear();
    EXPECT_FALSE(store->loadIndex({}));  // no index at all: quiet
    EXPECT_TRUE(store.recorder.empty());
}

TEST_F(VeltraIndex, ExtraParentEntriesAreDropped) {
    std::vector<char> value = store->dumpIndex();
    value = with(value, 0, 4);
    std::vector<char> extra(16, 0);
    extra[0] = 99;
    value.insert(value.end(), extra.begin(), extra.end());
    EXPECT_TRUE(store->loadIndex(value));
    EXPECT_EQ(store->parents.size(), 3u);
    EXPECT_EQ(store->parents.count(99), 0u);
}

TEST_F(VeltraIndex, UnknownEmbeddingLoadsNoGraph) {
    std::vector<char> value = store->dumpIndex();
    value.insert(value.end(), 20, '\x01');  // would be a broken graph
    store->meta.setNumber("embedding", 3);
    EXPECT_TRUE(store->loadIndex(value));
    EXPECT_TRUE(store->hnsw.empty());
    EXPECT_EQ(store->embedding, 2u);
}

TEST_F(VeltraIndex, GraphRoundTrips) {
    store->hnsw.init("l2", 40);
    store->hnsw.index(8, 16, 200, 100);
    std::vector<std::vector<float>> vectors;
    for (int i = 0; i < 3; ++i) {
        std::vector<float> v(40, 0.0f);
        v[i] = 1.0f;
        vectors.push_back(v);
    }
    store->hnsw.add(vectors, {dir, a, b}, 1);
    const std::vector<char> value = store->dumpIndex();
    ASSERT_GT(value.size(), 8u + 48u + 8u);

    store->meta.setNumber("embedding", 2);
    EXPECT_TRUE(store->loadIndex(value));
    EXPECT_FALSE(store->hnsw.empty());
    EXPECT_EQ(store->hnsw.count(), 3u);
    EXPECT_EQ(store->indexed, 3u);
    EXPECT_EQ(store->hnsw.dimension(), 40);

    store->meta.erase("embedding");  // older containers: 31 dimensions, which this graph is not
    EXPECT_FALSE(store->loadIndex(value));
    EXPECT_TRUE(store.recorder.has("Search index data is broken", Log::ERROR));
}

// The rebuild clears the graph, which gives the graph its default thread
// count back; the graph must still be built on the store's count. The add
// reads that count when it starts, and with more than four names a thread
// it runs on that many threads (fewer names take one thread whatever the
// count), so the count the graph holds once the build is done is the one
// its add ran on. The count asked for is never the default, so a rebuild
// that kept the default shows.
TEST_F(VeltraIndex, ARebuildBuildsTheGraphOnTheStoresThreadCount) {
    const uint16_t wanted = HNSW::defaultThreads() == 3 ? 2 : 3;
    store->setThreadCount(wanted);
    for (int i = 0; i < 8 * wanted; ++i) store.file(dir, "name" + std::to_string(i), "txt", 1);
    {
        std::unique_lock<std::shared_mutex> guard(store->access);
        store->reindexLocked();
    }
    ASSERT_TRUE(store->hnsw.waitBuild(std::chrono::minutes(1)));
    EXPECT_EQ(store->hnsw.count(), store->byId.size());
    EXPECT_GT(store->hnsw.count(), 4u * wanted);
    EXPECT_EQ(store->hnsw.threads(), wanted);
}

}  // namespace
}  // namespace orvik
