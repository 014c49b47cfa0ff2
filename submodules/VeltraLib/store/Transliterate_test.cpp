#include "store/Transliterate.h"

#include <gtest/gtest.h>

namespace {

using orvik::transliterate;

struct Case {
    std::u16string input;
    std::u16string latin;
};

TEST(Transliterate, CyrillicAndLatinLookAlikesMeet) {
    const Case cases[] = {
        {u"", u""},
        {u"привет", u"privet"},
        {u"ПРИВЕТ", u"privet"},                // capitals by +32
        {u"Ёлка", u"elka"},                    // U+0401 folds to ё, then e
        {u"жук", u"zhuk"},
        {u"хата", u"hata"},
        {u"цирк", u"cirk"},
        {u"чай", u"chai"},
        {u"шум щука", u"shum shuka"},
        {u"мышь", u"mish"},                    // ы to i, ь dropped
        {u"объём", u"obem"},                   // ъ dropped
        {u"юла яма", u"iula iama"},
        {u"эхо", u"eho"},
        // Latin folds: j, y to i; q to k; w to v; x to ks.
        {u"Jury Quiz Wax", u"iuri kuiz vaks"},
        // Groups after the letters, in order: shch, kh, ts, tz.
        {u"shchuka", u"shuka"},
        {u"Khan", u"han"},
        {u"tsar", u"car"},
        {u"Motzart Blitz", u"mocart blic"},
        {u"шч", u"sh"},                        // sh + ch gives shch, then sh
        // Inserted text is not scanned again: "ts" + "s" stays "cs".
        {u"tss", u"cs"},
        {u"report-2.TXT", u"report-2.tkst"},   // x to ks inside a name
        {u"файл_01.txt", u"fail_01.tkst"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(transliterate(c.input), c.latin) << std::string(c.latin.begin(), c.latin.end());
}

TEST(Transliterate, SoundAlikeNamesGiveTheSameSpelling) {
    // What makes a Cyrillic query find a Latin name and back.
    EXPECT_EQ(transliterate(u"Щит"), transliterate(u"shchit"));
    EXPECT_EQ(transliterate(u"Цвет"), transliterate(u"tsvet"));
    EXPECT_EQ(transliterate(u"Хор"), transliterate(u"khor"));
    EXPECT_EQ(transliterate(u"Юрий"), transliterate(u"Yuriy"));
}

TEST(Transliterate, FoldUnitLowersLatinAndCyrillicOnly) {
    EXPECT_EQ(orvik::foldUnit(u'Q'), u'q');
    EXPECT_EQ(orvik::foldUnit(u'Я'), u'я');
    EXPECT_EQ(orvik::foldUnit(u'Ё'), u'ё');
    EXPECT_EQ(orvik::foldUnit(u'5'), u'5');
    EXPECT_EQ(orvik::foldUnit(char16_t(0xD83D)), char16_t(0xD83D));  // surrogate half kept
}

}  // namespace
