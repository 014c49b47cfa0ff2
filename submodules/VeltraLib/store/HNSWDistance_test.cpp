// The graph's own vectorised distances: the same values as a plain loop (to
// float rounding) for every dimension, whatever the tail after the lanes; no
// read past the last float; and a graph on them finds the true neighbours.

#include "store/HNSWDistance.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "store/HNSWGraph.h"

namespace {

using orvik::HNSWGraph;
using orvik::HNSWSpace;
namespace distance = orvik::hnswdistance;

double plainL2(const std::vector<float>& a, const std::vector<float>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    return sum;
}

double plainInnerProduct(const std::vector<float>& a, const std::vector<float>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += double(a[i]) * b[i];
    return 1.0 - sum;
}

std::vector<float> vectorOf(size_t dimension, std::mt19937& random, float scale) {
    std::uniform_real_distribution<float> value(-scale, scale);
    std::vector<float> v(dimension);
    for (float& x : v) x = value(random);
    return v;
}

TEST(HNSWDistance, EqualsThePlainLoopForEveryDimensionAndScale) {
    struct Case {
        size_t dimension;
        float scale;
    };
    // Below one lane, exactly the lanes, one past them, and the names' 40.
    const Case cases[] = {{1, 1}, {3, 1}, {4, 1}, {5, 1}, {7, 2}, {8, 1}, {9, 1}, {12, 3}, {13, 1},
                          {16, 1}, {39, 1}, {40, 1}, {40, 0.001f}, {40, 1000}, {41, 1}, {100, 1}};
    std::mt19937 random(7);
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            const auto a = vectorOf(c.dimension, random, c.scale);
            const auto b = vectorOf(c.dimension, random, c.scale);
            const double l2 = plainL2(a, b);
            const double ip = plainInnerProduct(a, b);
            // Float sums of n terms drift by about n ulps of the largest term.
            const double tolerance = 1e-6 * double(c.dimension) * double(c.scale) * c.scale + 1e-6;
            EXPECT_NEAR(distance::l2Squared(a.data(), b.data(), c.dimension), l2, tolerance * 4)
                << "dimension " << c.dimension << " scale " << c.scale;
            EXPECT_NEAR(distance::innerProductDistance(a.data(), b.data(), c.dimension), ip, tolerance)
                << "dimension " << c.dimension << " scale " << c.scale;
        }
        const auto same = vectorOf(c.dimension, random, c.scale);
        EXPECT_EQ(distance::l2Squared(same.data(), same.data(), c.dimension), 0.0f);
    }
}

// A vector whose last float ends a readable page: any read past it faults.
TEST(HNSWDistance, ReadsNothingPastTheLastFloat) {
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    void* block = ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    char* guard = static_cast<char*>(block) + page;
    ASSERT_EQ(::mprotect(guard, page, PROT_NONE), 0);
    for (size_t dimension = 1; dimension <= 41; ++dimension) {
        float* v = reinterpret_cast<float*>(guard) - dimension;
        std::fill(v, v + dimension, 0.5f);
        EXPECT_FLOAT_EQ(distance::l2Squared(v, v, dimension), 0.0f);
        EXPECT_NEAR(distance::innerProductDistance(v, v, dimension), 1.0 - 0.25 * double(dimension), 1e-5);
    }
    ::munmap(block, 2 * page);
}

// With a wide search a small graph is exact: its nearest hits must be the
// brute-force ones, in both spaces.
TEST(HNSWDistance, GraphFindsTheBruteForceNeighbours) {
    constexpr size_t DIM = 40, COUNT = 300, K = 5;
    for (const auto kind : {HNSWSpace::L2, HNSWSpace::INNER_PRODUCT}) {
        std::mt19937 random(11);
        std::vector<std::vector<float>> vectors;
        for (size_t i = 0; i < COUNT; ++i) vectors.push_back(vectorOf(DIM, random, 1));
        HNSWSpace space(kind, DIM);
        HNSWGraph graph(space, COUNT, 16, 200, 100);
        for (size_t i = 0; i < COUNT; ++i) graph.add(vectors[i].data(), i);
        graph.setEf(COUNT);
        for (int q = 0; q < 10; ++q) {
            const auto query = vectorOf(DIM, random, 1);
            std::vector<std::pair<double, uint64_t>> truth;
            for (size_t i = 0; i < COUNT; ++i)
                truth.emplace_back(kind == HNSWSpace::L2 ? plainL2(query, vectors[i])
                                                         : plainInnerProduct(query, vectors[i]),
                                   i);
            std::sort(truth.begin(), truth.end());
            const auto hits = graph.search(query.data(), K);
            ASSERT_EQ(hits.size(), K);
            for (size_t k = 0; k < K; ++k) {
                EXPECT_EQ(hits[k].second, truth[k].second) << "space " << int(kind) << " query " << q;
                EXPECT_NEAR(hits[k].first, truth[k].first, 1e-4);
            }
        }
    }
}

}  // namespace
