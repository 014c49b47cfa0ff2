// The graph's own vectorised distances: the same values as a plain loop (to
// float rounding) for every dimension, whatever the tail after the lanes; no
// read past the last float; and a graph on them finds the true neighbours.
// Each wider form of the squared L2 distance is run directly where this
// processor has it and held to the SSE2 form.

#include "store/HNSWDistance.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "runtime/Framework.h"
#include "store/HNSWEmbedding.h"
#include "store/HNSWGraph.h"

namespace {

using orvik::HNSWGraph;
using orvik::HNSWSpace;
namespace distance = orvik::hnswdistance;
using distance::width_t;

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

// Names of a small fixed tree: sources, headers and documents in Latin and
// Cyrillic, with digits and punctuation, so every dimension of the
// embedding is used and many names lie close together.
std::vector<std::u16string> treeNames() {
    const char16_t* stems[] = {u"main",   u"config", u"readme", u"stdio",  u"vector", u"string",
                               u"kernel", u"socket", u"thread", u"buffer", u"module", u"driver",
                               u"отчёт",  u"документ", u"письмо", u"фото_2021", u"my file", u"a-b+c"};
    const char16_t* tails[] = {u".h", u".cpp", u"_test.cc", u"2.txt", u"-v10.md", u" (copy).ЯЗ", u""};
    std::vector<std::u16string> names;
    for (const char16_t* stem : stems)
        for (const char16_t* tail : tails) names.push_back(std::u16string(stem) + tail);
    return names;
}

std::vector<std::vector<float>> embeddings(const std::vector<std::u16string>& names, uint64_t kind) {
    const orvik::Framework fw;
    const orvik::letters_t letters = orvik::letterTable();
    std::vector<std::vector<float>> out;
    for (const auto& name : names) out.push_back(orvik::embed(letters, fw, name, kind));
    return out;
}

class HNSWDistanceWidth : public testing::TestWithParam<width_t> {
protected:
    void SetUp() override {
        if (!distance::runs(GetParam()))
            GTEST_SKIP() << distance::widthName(GetParam()) << " is not available on this processor";
    }
};

// Sums of up to 40 non-negative terms in another order (and fused multiply-
// adds) differ by a few float roundings of the sum.
void expectSameSum(float wide, float sse2, const std::string& what) {
    EXPECT_NEAR(wide, sse2, 1e-5f * sse2 + 1e-6f) << what;
}

TEST_P(HNSWDistanceWidth, EqualsSse2OnTheNamesEmbeddingsAndEveryTail) {
    const auto names = treeNames();
    for (const uint64_t kind : {orvik::EMBEDDING_40, orvik::EMBEDDING_31}) {
        const auto vectors = embeddings(names, kind);
        const size_t dimension = vectors.front().size();
        for (size_t i = 0; i < vectors.size(); ++i)
            for (size_t j = 0; j < vectors.size(); ++j) {
                const float sse2 = distance::l2Squared(vectors[i].data(), vectors[j].data(), dimension);
                const float wide = distance::l2Squared(vectors[i].data(), vectors[j].data(), dimension, GetParam());
                if (i == j) {
                    EXPECT_EQ(wide, 0.0f);
                }
                expectSameSum(wide, sse2, "dimension " + std::to_string(dimension) + " names " + std::to_string(i) +
                                              ", " + std::to_string(j));
            }
    }
    // The graph's own entry (dimension built in) and every length around
    // the lanes of each width.
    std::mt19937 random(3);
    for (size_t dimension = 1; dimension <= 70; ++dimension)
        for (int round = 0; round < 5; ++round) {
            const auto a = vectorOf(dimension, random, 3);
            const auto b = vectorOf(dimension, random, 3);
            const float sse2 = distance::l2Squared(a.data(), b.data(), dimension);
            const float viaGraph = distance::l2Distance(dimension, GetParam())(a.data(), b.data(), &dimension);
            expectSameSum(viaGraph, sse2, "dimension " + std::to_string(dimension));
        }
}

TEST_P(HNSWDistanceWidth, ReadsNothingPastTheLastFloat) {
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    void* block = ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    char* guard = static_cast<char*>(block) + page;
    ASSERT_EQ(::mprotect(guard, page, PROT_NONE), 0);
    for (size_t dimension = 1; dimension <= 70; ++dimension) {
        float* v = reinterpret_cast<float*>(guard) - dimension;
        std::fill(v, v + dimension, 0.5f);
        float* w = reinterpret_cast<float*>(guard) - dimension;
        EXPECT_EQ(distance::l2Squared(v, w, dimension, GetParam()), 0.0f);
    }
    ::munmap(block, 2 * page);
}

// Hits of a search as (distance to 1e-4, label), so that names at equal
// distance compare the same whichever form summed them.
std::vector<std::pair<long, uint64_t>> rounded(const std::vector<std::pair<float, uint64_t>>& hits) {
    std::vector<std::pair<long, uint64_t>> out;
    for (const auto& [d, label] : hits) out.emplace_back(std::lround(double(d) * 1e4), label);
    std::sort(out.begin(), out.end());
    return out;
}

TEST_P(HNSWDistanceWidth, ASearchOverAFixedTreeFindsTheSameHitsAsSse2) {
    const auto names = treeNames();
    const auto vectors = embeddings(names, orvik::EMBEDDING_40);
    constexpr size_t DIM = 40, K = 8;
    HNSWSpace narrow(HNSWSpace::L2, DIM, width_t::SSE2);
    HNSWSpace wide(HNSWSpace::L2, DIM, GetParam());
    HNSWGraph expected(narrow, names.size(), 16, 200, 100);
    HNSWGraph actual(wide, names.size(), 16, 200, 100);
    for (size_t i = 0; i < vectors.size(); ++i) {
        expected.add(vectors[i].data(), i);
        actual.add(vectors[i].data(), i);
    }
    // The breadth the store gives a tree of this size.
    expected.setEf(std::clamp<size_t>(names.size(), 10, 1000));
    actual.setEf(std::clamp<size_t>(names.size(), 10, 1000));
    const std::vector<std::u16string> queries = {u"main.h", u"maim.cpp", u"readme", u"stdio.h", u"otchet",
                                                 u"документ.txt", u"socket_test", u"фото", u"buffer2", u"x"};
    const auto queryVectors = embeddings(queries, orvik::EMBEDDING_40);
    for (size_t q = 0; q < queries.size(); ++q) {
        // The whole ranking, so that a tie across the cut cannot differ.
        const auto want = rounded(expected.search(queryVectors[q].data(), names.size()));
        const auto got = rounded(actual.search(queryVectors[q].data(), names.size()));
        ASSERT_EQ(got.size(), want.size());
        size_t cut = K;
        while (cut > 0 && cut < want.size() && want[cut].first == want[cut - 1].first) --cut;
        for (size_t k = 0; k < cut; ++k) {
            EXPECT_EQ(got[k].second, want[k].second) << "query " << q << " hit " << k;
            EXPECT_EQ(got[k].first, want[k].first) << "query " << q << " hit " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWidth, HNSWDistanceWidth, testing::ValuesIn(distance::WIDTHS),
                         [](const testing::TestParamInfo<width_t>& info) {
                             switch (info.param) {
                                 case width_t::SSE2: return std::string("SSE2");
                                 case width_t::AVX2_FMA: return std::string("AVX2_FMA");
                                 case width_t::AVX512F: return std::string("AVX512F");
                             }
                             return std::string("unknown");
                         });

TEST(HNSWDistance, TheWidestFormRunsHere) {
    EXPECT_TRUE(distance::runs(width_t::SSE2));
    EXPECT_TRUE(distance::runs(distance::widest()));
    for (const width_t width : distance::WIDTHS)
        if (distance::runs(width)) {
            EXPECT_GE(int(distance::widest()), int(width)) << distance::widthName(width);
        }
}

}  // namespace
