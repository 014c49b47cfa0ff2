#include "store/HNSW.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <cfloat>
#include <fstream>
#include <random>
#include <stdexcept>

#include "store/testsupport/LogRecorder.h"

namespace {

using orvik::HNSW;
using orvik::testsupport::LogRecorder;
using Vectors = std::vector<std::vector<float>>;

Vectors randomVectors(size_t count, size_t dimension, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(0.0f, 10.0f);
    Vectors out(count, std::vector<float>(dimension));
    for (auto& v : out)
        for (float& x : v) x = value(random);
    return out;
}

class HNSWTest : public ::testing::Test {
protected:
    LogRecorder rec;
    HNSW index{&rec.fw(), rec.log()};
};

TEST_F(HNSWTest, NearestFirstAndEmptySlots) {
    index.init("l2", 2);
    index.index(10, 16, 200, 100);
    index.add({{0, 0}, {1, 0}, {5, 5}}, {70, 71, 72});
    EXPECT_EQ(index.count(), 3u);
    EXPECT_FALSE(index.empty());

    std::vector<uint64_t> labels;
    std::vector<float> distances;
    index.query(labels, distances, {{0.9f, 0.1f}, {5, 6}}, 5);
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ((std::vector<uint64_t>(labels.begin(), labels.begin() + 3)),
              (std::vector<uint64_t>{71, 70, 72}));
    EXPECT_FLOAT_EQ(distances[0], 0.01f + 0.01f);  // squared L2
    EXPECT_EQ(labels[3], 0u);                      // no hit: start values
    EXPECT_EQ(distances[4], FLT_MAX);
    EXPECT_EQ(labels[5], 72u);
    EXPECT_FLOAT_EQ(distances[5], 1.0f);

    // Without labels, the element counter numbers the vectors.
    index.add({{9, 9}, {8, 8}});
    index.query(labels, distances, {{8, 8}}, 1);
    EXPECT_EQ(labels, std::vector<uint64_t>{4});
    // An existing label gets its vector replaced.
    index.add({{-3, -3}}, {70});
    index.query(labels, distances, {{-3, -3}}, 1);
    EXPECT_EQ(labels, std::vector<uint64_t>{70});
    EXPECT_EQ(distances, std::vector<float>{0.0f});
    EXPECT_EQ(index.count(), 5u);
    EXPECT_TRUE(rec.empty());
}

TEST_F(HNSWTest, CosineSpaceNormalisesVectors) {
    index.init("cosine", 3);
    index.index(4, 16, 200, 100);
    index.add({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 2, 3});
    std::vector<uint64_t> labels;
    std::vector<float> distances;
    index.query(labels, distances, {{0, 40, 1}}, 1);
    EXPECT_EQ(labels, std::vector<uint64_t>{2});

    std::vector<float> unit;
    index.normalize({3, 4}, unit);
    EXPECT_FLOAT_EQ(unit[0], 0.6f);
    EXPECT_FLOAT_EQ(unit[1], 0.8f);
    index.normalize({0, 0}, unit);
    EXPECT_EQ(unit, (std::vector<float>{0, 0}));
}

TEST_F(HNSWTest, RefusedCalls) {
    std::vector<uint64_t> labels{9};
    std::vector<float> distances{9};
    index.index(10, 16, 200, 100);
    EXPECT_TRUE(rec.has("HNSW: Vector space is not initialized", orvik::Log::ERROR));
    index.query(labels, distances, {{1, 2}}, 3);
    EXPECT_TRUE(rec.has("HNSW: Index is not ready or dimensionality of the vectors is wrong",
                        orvik::Log::WARNING));
    EXPECT_EQ(labels, std::vector<uint64_t>(3, 0));
    EXPECT_EQ(distances, std::vector<float>(3, FLT_MAX));

    index.init("l2", 2);
    index.index(10, 16, 200, 100);
    index.add({{1, 1}});
    rec.clear();
    index.index(20, 16, 200, 100);
    EXPECT_TRUE(rec.has("HNSW: Index is already create", orvik::Log::WARNING));
    EXPECT_EQ(index.count(), 1u);  // the first graph stays

    rec.clear();
    index.add({{1, 1}, {1, 2, 3}});
    index.add({{1, 1}, {2, 2}}, {5});
    EXPECT_EQ(rec.records().size(), 2u);
    EXPECT_TRUE(rec.has("HNSW: Wrong dimensionality of the vectors", orvik::Log::WARNING));
    EXPECT_EQ(index.count(), 1u);

    rec.clear();
    index.query(labels, distances, {{1, 1}}, 0);
    EXPECT_TRUE(rec.has("Index is not ready or dimensionality of the vectors is wrong"));
    EXPECT_TRUE(labels.empty());
    index.query(labels, distances, {{1, 1, 1}}, 2);
    EXPECT_EQ(labels, std::vector<uint64_t>(2, 0));

    // More elements than the graph has room for: hnswlib's error is logged.
    rec.clear();
    HNSW small(&rec.fw(), rec.log());
    small.init("l2", 1);
    small.index(1, 16, 200, 100);
    small.add({{1}, {2}});
    EXPECT_TRUE(rec.has("The number of elements exceeds the specified limit", orvik::Log::ERROR));

    // init is ignored once an index is ready; an unknown space leaves none.
    index.init("ip", 7);
    EXPECT_EQ(index.dimension(), 2);
    HNSW other(&rec.fw(), rec.log());
    other.init("hamming", 2);
    rec.clear();
    other.index(1, 16, 200, 100);
    EXPECT_TRUE(rec.has("Vector space is not initialized"));
}

TEST_F(HNSWTest, ManyThreadsAddAndQuery) {
    const Vectors vectors = randomVectors(400, 8, 3);
    std::vector<uint64_t> ids(vectors.size());
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = 1000 + i;
    index.init("l2", 8);
    index.index(vectors.size(), 16, 200, 100);
    index.add(vectors, ids, 4);
    index.setEf(200);
    EXPECT_EQ(index.count(), vectors.size());

    std::vector<uint64_t> labels;
    std::vector<float> distances;
    index.query(labels, distances, vectors, 1, 4);
    size_t self = 0;
    for (size_t i = 0; i < ids.size(); ++i) self += labels[i] == ids[i];
    EXPECT_GE(self, ids.size() * 98 / 100);
    EXPECT_TRUE(rec.empty());
}

// A deferred add leaves the caller free at once; every later call sees the
// finished graph, the same one a plain add builds, with a query breadth set
// meanwhile applied to it; vectors handed over build the same graph as
// vectors lent.
TEST_F(HNSWTest, DeferredAddGivesTheSameGraphToEveryLaterCall) {
    const Vectors vectors = randomVectors(300, 6, 5);
    std::vector<uint64_t> ids(vectors.size());
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = 50 + i;
    auto build = [&](HNSW& graph, bool deferred, bool handedOver = false) {
        graph.init("l2", 6);
        graph.index(vectors.size(), 16, 200, 100);
        graph.deferAdds(deferred);
        // One thread: the same graph every time.
        if (handedOver) graph.add(Vectors(vectors), std::vector<uint64_t>(ids), 1);
        else graph.add(vectors, ids, 1);
        graph.setEf(37);
        graph.deferAdds(false);
    };
    HNSW plain(&rec.fw(), rec.log());
    build(plain, false);
    std::vector<char> expected;
    plain.save(expected);

    for (int round = 0; round < 5; ++round) {
        HNSW deferred(&rec.fw(), rec.log());
        // Rounds 3 and 4 hand the vectors over, deferred and not.
        build(deferred, round != 4, round >= 3);
        std::vector<char> got;
        deferred.save(got);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(deferred.count(), vectors.size());
        EXPECT_EQ(deferred.labels(), plain.labels());
        std::vector<uint64_t> a, b;
        std::vector<float> da, db;
        deferred.query(a, da, vectors, 3, 1);
        plain.query(b, db, vectors, 3, 1);
        EXPECT_EQ(a, b);
    }
    // Refused vectors are refused on the caller's thread, before any build.
    HNSW refused(&rec.fw(), rec.log());
    refused.init("l2", 6);
    refused.index(4, 16, 200, 100);
    refused.deferAdds(true);
    refused.add({{1, 2}});
    EXPECT_TRUE(rec.has("HNSW: Wrong dimensionality of the vectors", orvik::Log::WARNING));
    EXPECT_EQ(refused.count(), 0u);
    // A store dropped while its build runs waits for it.
    {
        HNSW dropped(&rec.fw(), rec.log());
        build(dropped, true);
    }
    EXPECT_FALSE(rec.has("HNSW:orvik::HNSW::add"));
}

TEST_F(HNSWTest, ClearDropsEverything) {
    index.setThreads(7);
    index.init("l2", 3);
    index.index(5, 16, 200, 100);
    index.add({{1, 2, 3}});
    index.clear();
    EXPECT_TRUE(index.empty());
    EXPECT_EQ(index.count(), 0u);
    EXPECT_EQ(index.dimension(), 0);
    EXPECT_EQ(index.spaceName(), "");
    EXPECT_EQ(index.threads(), HNSW::defaultThreads());
    std::vector<char> out;
    index.save(out);
    EXPECT_TRUE(out.empty());
    // A new index can follow.
    index.init("l2", 1);
    index.index(1, 16, 200, 100);
    EXPECT_FALSE(index.empty());
}

TEST_F(HNSWTest, PoolVisitsEveryIndexOnce) {
    for (const uint16_t threads : {uint16_t(0), uint16_t(1), uint16_t(5)}) {
        std::vector<std::atomic<int>> seen(1000);
        std::atomic<int> maxThread{0};
        EXPECT_TRUE(index.pool(10, 1000, threads, [&](uint64_t i, uint16_t thread) {
            ++seen[i];
            int t = thread;
            for (int m = maxThread; t > m && !maxThread.compare_exchange_weak(m, t);) {
            }
        }));
        for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], i >= 10 ? 1 : 0) << i;
        EXPECT_LT(maxThread, threads ? threads : HNSW::defaultThreads());
    }
    // The calling thread runs them in order when one thread is asked for.
    std::vector<uint64_t> order;
    index.pool(0, 5, 1, [&](uint64_t i, uint16_t thread) {
        EXPECT_EQ(thread, 0);
        order.push_back(i);
    });
    EXPECT_EQ(order, (std::vector<uint64_t>{0, 1, 2, 3, 4}));
}

TEST_F(HNSWTest, PoolStopsAtTheFirstFailure) {
    for (const uint16_t threads : {uint16_t(1), uint16_t(4)}) {
        rec.clear();
        std::atomic<uint64_t> calls{0};
        // Items after the failing one take a while, so the other threads
        // cannot race through the whole range while the failing thread is
        // still unwinding: only a pool that never stops would call them all.
        EXPECT_FALSE(index.pool(0, 100000, threads, [&](uint64_t i, uint16_t) {
            ++calls;
            if (i == 50) throw std::runtime_error("boom");
            if (i > 50) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }));
        EXPECT_LT(calls, 100000u);
        EXPECT_TRUE(rec.has("\"HNSW:orvik::HNSW::pool\": boom", orvik::Log::ERROR));
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define STOWBOX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define STOWBOX_SANITIZED 1
#endif
#endif

// A thread that cannot be started must not leave the started ones joinable:
// that would end the process. The child process limits its address space so
// that thread stacks run out after a few threads.
[[noreturn]] void poolUnderAddressLimit() {
    LogRecorder rec;
    HNSW index(&rec.fw(), rec.log());
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t room = rlim_t(pages) * sysconf(_SC_PAGESIZE) + (rlim_t(48) << 20);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    std::atomic<int> calls{0};
    const bool ran = index.pool(0, 2000, 500, [&](uint64_t, uint16_t) { ++calls; });
    _exit(!ran && rec.has("\"HNSW:orvik::HNSW::pool\": ") ? 0 : 3);
}

TEST(HNSWPool, ThreadStartFailureJoinsTheStartedThreads) {
#ifdef STOWBOX_SANITIZED
    GTEST_SKIP() << "sanitizers reserve more address space than the limit allows";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(poolUnderAddressLimit(), ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
