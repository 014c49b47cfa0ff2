#include "store/HNSWEmbedding.h"

#include <gtest/gtest.h>

#include "runtime/Framework.h"

namespace {

using orvik::Framework;

TEST(HNSWEmbedding, LetterTable) {
    const orvik::letters_t letters = orvik::letterTable();
    EXPECT_EQ(letters.size(), 111u);
    const std::pair<char16_t, int> expected[] = {
        {u' ', 30},    {u'\u00AD', 30}, {u'ё', 5},  {u'э', 5},  {u'\u2116', 28}, {u'\\', 28},
        {u'7', 37},    {u'0', 29},      {u'1', 31}, {u'h', 12}, {u'н', 12},      {u'ъ', 22},
        {u'w', 22},    {u'v', 21},      {u'щ', 21}, {u'%', 26}, {u'&', 27},      {u'a', 0},
        {u'о', 0},     {u'y', 17},      {u'q', 13}, {u'z', 7},  {u'я', 25},
    };
    for (const auto& [unit, dimension] : expected) {
        ASSERT_TRUE(letters.count(unit)) << int(unit);
        EXPECT_EQ(letters.at(unit), dimension) << int(unit);
    }
    // Capitals never reach the table: the embedding lower-cases first.
    EXPECT_FALSE(letters.count(u'A'));
    EXPECT_FALSE(letters.count(u'Ё'));
}

TEST(HNSWEmbedding, NormalizedName) {
    const Framework fw;
    EXPECT_EQ(orvik::normalizeName(fw, u"My File.TXT"), u"myfile.txt");
    const std::u16string exactly35(35, u'a');
    EXPECT_EQ(orvik::normalizeName(fw, exactly35), exactly35);
    // 40 units: the first 17 and the last 17.
    const std::u16string forty = u"abcdefghijklmnopq" + std::u16string(6, u'-') + u"RSTUVWXYZ01234567";
    EXPECT_EQ(orvik::normalizeName(fw, forty), u"abcdefghijklmnopqrstuvwxyz01234567");
    // Spaces go before the length is measured.
    EXPECT_EQ(orvik::normalizeName(fw, std::u16string(30, u'x') + u"       " + u"yyyyy"),
              std::u16string(30, u'x') + u"yyyyy");
}

TEST(HNSWEmbedding, Weights) {
    const Framework fw;
    const orvik::letters_t letters = orvik::letterTable();
    // "aba": a at 0 and 2 gives 1.01 + 0.53, b at 1 gives 1.02.
    const std::vector<float> aba = orvik::embed(letters, fw, u"aba", 2);
    ASSERT_EQ(aba.size(), 40u);
    EXPECT_FLOAT_EQ(aba[0], 1.54f);
    EXPECT_FLOAT_EQ(aba[2], 1.02f);
    for (size_t d = 0; d < aba.size(); ++d)
        if (d != 0 && d != 2) {
            EXPECT_EQ(aba[d], 0.0f) << d;
        }

    // Letter case does not matter, Latin and Cyrillic look-alikes share dimensions.
    EXPECT_EQ(orvik::embed(letters, fw, u"Report ДОК", 2), orvik::embed(letters, fw, u"rePORT док", 2));
    EXPECT_EQ(orvik::embed(letters, fw, u"ABC", 2), orvik::embed(letters, fw, u"авс", 2));
    // Units without an entry weigh nothing but still take a position.
    const std::vector<float> skipped = orvik::embed(letters, fw, u"\u4E2Da", 2);
    EXPECT_FLOAT_EQ(skipped[0], 1.02f);

    // Kind 1: 31 floats, the digits 1 to 9 share the dimension of 0.
    const std::vector<float> digits = orvik::embed(letters, fw, u"09", 1);
    ASSERT_EQ(digits.size(), 31u);
    EXPECT_FLOAT_EQ(digits[29], 1.01f + 0.02f + 0.5f);
    const std::vector<float> wide = orvik::embed(letters, fw, u"09", 2);
    EXPECT_FLOAT_EQ(wide[29], 1.01f);
    EXPECT_FLOAT_EQ(wide[39], 1.02f);
}

}  // namespace
