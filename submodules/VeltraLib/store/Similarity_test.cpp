// Letter-pair similarity and weighted edit distance of the fuzzy search.

#include "store/Similarity.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(Similarity, LetterPairs) {
    struct Case {
        std::u16string a, b;
        size_t gram;
        double expected;
    };
    const Case cases[] = {
        {u"report", u"report", 2, 1.0},
        {u"ab", u"ab", 2, 1.0},
        {u"abc", u"xyz", 2, 0.0},
        {u"a", u"a", 2, 0.0},           // too short
        {u"abcd", u"abxy", 2, 1.0 / 5},  // "ab" of 3 + 3 grams
        {u"aaaa", u"aa", 2, 1.0 / 3},    // a gram of b is matched once
        {u"Ab", u"ab", 2, 0.0},          // units compare exactly
        {u"abcde", u"abcde", 3, 1.0},
        {u"abcd", u"abc", 3, 2.0 / 3},   // gram not below b's length: pairs again
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(similarity(c.a, c.b, c.gram), c.expected);
}

TEST(Similarity, EditDistance) {
    struct Case {
        std::u16string a, b;
        uint64_t expected;
    };
    const Case cases[] = {
        {u"same", u"same", 0},
        {u"cat", u"cut", 1},       // one replaced
        {u"cat", u"cats", 1},      // one inserted
        {u"cats", u"cat", 1},      // one deleted
        {u"abcd", u"bacd", 1},     // adjacent swap
        {u"form", u"from", 1},
        {u"kitten", u"sitting", 3},
        {u"", u"abc", 0},          // an empty text gives 0
        {u"привет", u"превет", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(editDistance(c.a, c.b), c.expected);
}

}  // namespace
}  // namespace orvik
