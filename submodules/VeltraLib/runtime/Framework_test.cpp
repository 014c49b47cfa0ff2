/*
 * Checks the public calls of Framework from outside, mostly with tables: a row holds an input and
 * the expected answer, and a loop names the failing row through SCOPED_TRACE or a streamed
 * message. The tests build their own Framework objects and share only process-wide state, namely
 * the C locale and standard error. The locale fixture therefore puts "C" back after each of its
 * tests. Failures inside Framework show as a neutral result, in places with the captured error
 * text. The last test calls one object from four threads.
 */
#include "runtime/Framework.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <limits>
#include <thread>

namespace {

using orvik::Framework;
using Strings = std::vector<std::string>;

// Takes raw code units, so a table can hold lone surrogates and also a 0x0 unit, at which the
// constructor from a plain literal would stop.
std::u16string units(std::initializer_list<char16_t> list) { return std::u16string(list); }

// --- format -----------------------------------------------------------------

TEST(FrameworkFormat, FormatsShortAndLongTexts) {
    const Framework fw;
    EXPECT_EQ(fw.format("%d-%s %%", 5, "x"), "5-x %");
    EXPECT_EQ(fw.format(nullptr), "");
    EXPECT_EQ(fw.format("%s", ""), "");
    // Around the 256-byte first buffer and beyond: the text must never be cut.
    for (const size_t size : {254u, 255u, 256u, 257u, 1023u, 1024u, 1025u, 70000u}) {
        // 255 characters and the closing NUL fill 256 bytes exactly; 256 characters are the first
        // to need more. The brackets below move that edge, as 254 becomes 256.
        const std::string text(size, 'q');
        EXPECT_EQ(fw.format("%s", text.c_str()), text) << size;
        EXPECT_EQ(fw.format("<%s>", text.c_str()).size(), size + 2) << size;
    }
}

// printf-style functions return a negative count when a wide character cannot be encoded. The "a"
// already converted must not survive: the result is empty, not partial.
TEST(FrameworkFormat, FormattingErrorGivesEmptyText) {
    const Framework fw;
    // The "C" locale cannot encode U+0100 as a narrow character.
    EXPECT_EQ(fw.format("a%lsb", L"\x0100"), "");
}

// --- split ------------------------------------------------------------------

TEST(FrameworkSplit, KeepsEmptyPiecesAndTrims) {
    const Framework fw;
    struct Case {
        std::string text, delimiter;
        Strings expected;
    };
    // An empty text has no pieces, while a lone delimiter has an empty piece on each side. An
    // empty delimiter also matches before the first and after the last character, hence the two
    // outer empty pieces of "abc".
    const Case cases[] = {
        {"a/b/", "/", {"a", "b", ""}},
        {"/a", "/", {"", "a"}},
        {" a  ", "/", {"a"}},
        {"", "/", {}},
        {"x / y", "/", {"x", "y"}},
        {"a//b", "/", {"a", "", "b"}},
        {"/", "/", {"", ""}},
        {"\\dir\\file.txt", "\\", {"", "dir", "file.txt"}},
        {"a::b::c", "::", {"a", "b", "c"}},
        {"a:b", "::", {"a:b"}},
        {"\t a \n/\r b \v", "/", {"a", "b"}},
        {"abc", "", {"", "a", "b", "c", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "' by '" + c.delimiter + "'");
        Strings out{"stale"};
        Strings& returned = fw.split(c.text, c.delimiter, out);
        EXPECT_EQ(&returned, &out);
        EXPECT_EQ(out, c.expected);
    }
}

// --- UTF-16 <-> UTF-8 -----------------------------------------------------

TEST(FrameworkConvert, Utf16ToUtf8) {
    const Framework fw;
    struct Case {
        std::u16string in;
        std::string out;
    };
    // In D800 D800 DC00 the first unit has no partner and is replaced, then the second pairs with
    // DC00 to U+10000. The row from 0x7F to 0xFFFF sits on the edges between one, two and three
    // bytes. The literal before "A" is closed early because the hex escape would otherwise take in
    // the "A".
    const Case cases[] = {
        {units({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80"},
        {units({0xDC00}), "\xEF\xBF\xBD"},
        {units({0xD800, 0x41}), "\xEF\xBF\xBD" "A"},
        {units({0x41, 0xD800}), "A\xEF\xBF\xBD"},
        {units({0xD800, 0xD800, 0xDC00}), "\xEF\xBF\xBD\xF0\x90\x80\x80"},
        {units({0xDBFF, 0xDFFF}), "\xF4\x8F\xBF\xBF"},
        {units({0x7F, 0x80, 0x7FF, 0x800, 0xFFFF}), "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {units({0x41F, 0x440}), "\xD0\x9F\xD1\x80"},
        {units({0x0, 0x61}), std::string("\0a", 2)},
        {u"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.out));
        EXPECT_EQ(fw.convert(c.in), c.out);
    }
}

TEST(FrameworkConvert, Utf8ToUtf16ReplacesMalformedInput) {
    const Framework fw;
    struct Case {
        std::string in;
        std::u16string out;
    };
    // An overlong form, a surrogate or a value above U+10FFFF is consumed whole and gives one
    // U+FFFD, whereas stray continuation bytes give one each. With E2 82 41 the sequence breaks at
    // 0x41, which is not consumed and comes out as its own unit.
    const Case cases[] = {
        {"\xC3\x28", units({0xFFFD, 0x28})},
        {"\xC0\x80", units({0xFFFD})},               // overlong
        {"\xE0\x80\x80", units({0xFFFD})},           // overlong
        {"\xED\xA0\x80", units({0xFFFD})},           // surrogate
        {"\xF4\x90\x80\x80", units({0xFFFD})},       // above U+10FFFF
        {"\xF0\x9F\x98\x80", units({0xD83D, 0xDE00})},
        {"\xF4\x8F\xBF\xBF", units({0xDBFF, 0xDFFF})},
        {"\x80", units({0xFFFD})},
        {"\x80\x80", units({0xFFFD, 0xFFFD})},
        {"\xE2\x82", units({0xFFFD})},               // cut short at the end
        {"\xE2\x82\x41", units({0xFFFD, 0x41})},     // offending byte read again
        {"\xF0\x9F\x98", units({0xFFFD})},
        {"\xF8\x41", units({0xFFFD, 0x41})},
        {"\xFF", units({0xFFFD})},
        {"\xD0\x9F\xD1\x80\xE2\x82\xAC", units({0x41F, 0x440, 0x20AC})},
        {std::string("\0a", 2), units({0x0, 0x61})},
        {"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        EXPECT_EQ(fw.convert(c.in), c.out);
    }
}

TEST(FrameworkConvert, WellFormedTextRoundTrips) {
    const Framework fw;
    // Holds sequences of one, two, three and four bytes, so each length is decoded and encoded
    // again, the surrogate pair included.
    const std::string text = "Stowbox \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x98\x80 \xE2\x82\xAC";
    EXPECT_EQ(fw.convert(fw.convert(text)), text);
}

// --- comparison and search -------------------------------------------------

TEST(FrameworkCompare, NarrowIgnoresAsciiCaseOnly) {
    const Framework fw;
    EXPECT_TRUE(fw.compare(std::string("Hello"), std::string("hELLO")));
    EXPECT_TRUE(fw.compare(std::string(), std::string()));
    EXPECT_FALSE(fw.compare(std::string("abc"), std::string("abd")));
    EXPECT_FALSE(fw.compare(std::string("abc"), std::string("ab")));
    // UTF-8 Cyrillic bytes are not folded by the narrow comparison.
    EXPECT_FALSE(fw.compare(std::string("\xD0\x9F"), std::string("\xD0\xBF")));
}

TEST(FrameworkCompare, WideFoldsLatinAndCyrillic) {
    const Framework fw;
    struct Case {
        std::u16string a, b;
        bool equal;
    };
    // Both table offsets are met: 0x41F + 0x20 is 0x43F for the main alphabet, 0x401 + 0x50 is
    // 0x451 for the block before it, with 0x400 and 0x40F as its two ends.
    const Case cases[] = {
        {u"ПРИВЕТ", u"привет", true},
        {units({0x401}), units({0x451}), true},    // Ё ё
        {units({0x40F}), units({0x45F}), true},    // Џ џ
        {units({0x400}), units({0x450}), true},
        {u"ЖУК", u"жук", true},
        {u"StowBox", u"stowbox", true},
        {u"abc", u"abcd", false},
        {u"кот", u"кит", false},
        {u"", u"", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fw.compare(c.a, c.b), c.equal) << fw.convert(c.a) << " / " << fw.convert(c.b);
        EXPECT_EQ(fw.compare(c.b, c.a), c.equal);
    }
}

TEST(FrameworkContains, FindsNeedleIgnoringCase) {
    const Framework fw;
    struct Case {
        std::u16string needle, text;
        bool found;
    };
    // "вет!" has 4 units and the text 6, so the last start is 2 and the "вет" at 3 is never tried.
    // A needle as long as the text leaves one start, 0. An empty needle is not found, unlike with
    // std::u16string::find.
    const Case cases[] = {
        {u"ВЕТ", u"привет", true},
        {u"ПРИ", u"привет", true},
        {u"привет", u"ПРИВЕТ", true},
        {u"Ё", u"ёлка", true},
        {u"вет!", u"привет", false},      // would run past the end
        {u"xyz", u"привет", false},
        {u"", u"привет", false},
        {u"a", u"", false},
        {u"длинный", u"дл", false},
        {u"BOX", u"stowbox.sbx", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw.contains(c.needle, c.text), c.found) << fw.convert(c.needle) << " in " << fw.convert(c.text);
}

// --- transforms -------------------------------------------------------------

TEST(FrameworkTransform, NarrowTypes) {
    const Framework fw;
    struct Case {
        uint8_t type;
        std::string in, out;
    };
    // CAPITALIZE also lowers the letters that do not begin a word, so "HELLO wORLD" becomes "Hello
    // World". Codes 0 and 9 lie outside transform_t and leave even the outer spaces.
    const Case cases[] = {
        {Framework::TRIM, " a b ", "a b"},
        {Framework::TRIM, "\t\n a \r\v\f", "a"},
        {Framework::TRIM, "   ", ""},
        {Framework::UPPER, "abC1-z", "ABC1-Z"},
        {Framework::LOWER, "AbC1", "abc1"},
        {Framework::CAPITALIZE, "hello-big_world x", "Hello-Big_World X"},
        {Framework::CAPITALIZE, "HELLO wORLD\tagain", "Hello World\tAgain"},
        {Framework::CAPITALIZE, "", ""},
        {0, " Keep ", " Keep "},
        {9, " Keep ", " Keep "},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        std::string& returned = fw.transform(text, c.type);
        EXPECT_EQ(&returned, &text);
        EXPECT_EQ(text, c.out) << "type " << int(c.type) << " of '" << c.in << "'";
    }
}

TEST(FrameworkTransform, WideTypes) {
    const Framework fw;
    struct Case {
        int type;
        std::u16string in, out;
    };
    // The case rows keep to ASCII letters, as the wide mapping of other letters depends on the
    // process locale. The no-break space is trimmed at the ends and starts a new word inside.
    const Case cases[] = {
        {Framework::TRIM, u"\u00A0 привет\u00AD\t", u"привет"},
        {Framework::TRIM, u"\u00A0\u00AD", u""},
        {Framework::UPPER, u"abc", u"ABC"},
        {Framework::LOWER, u"ABC", u"abc"},
        {Framework::CAPITALIZE, u"hello-big_world x", u"Hello-Big_World X"},
        {Framework::CAPITALIZE, u"a\u00A0b", u"A\u00A0B"},
        {0, u" x ", u" x "},
        {257, u" x ", u" x "},   // must not wrap onto type 1
        {-3, u" x ", u" x "},
    };
    for (const Case& c : cases) {
        std::u16string byInt = c.in;
        EXPECT_EQ(fw.transform(byInt, c.type), c.out) << "type " << c.type << " of " << fw.convert(c.in);
        // Only real codes go to the enum overload: transform_t is one byte wide, so the cast would
        // turn 257 into 1, which is TRIM.
        if (c.type >= 1 && c.type <= 4) {
            std::u16string byEnum = c.in;
            EXPECT_EQ(fw.transform(byEnum, static_cast<Framework::transform_t>(c.type)), c.out);
        }
    }
}

// --- classification ---------------------------------------------------------

TEST(FrameworkIs, SingleCharacters) {
    const Framework fw;
    struct Case {
        char c;
        uint8_t cls;
        bool expected;
    };
    // A '1' counts as upper case because toupper leaves it as it is. NUL and a lone \xC3 are
    // refused before the class is looked at. DECIMAL needs digits on both sides of a separator, so
    // no single character has it.
    const Case cases[] = {
        {'a', Framework::LATIN, true},      {'Z', Framework::LATIN, true},
        {'1', Framework::LATIN, false},     {'5', Framework::INTEGER, true},
        {'a', Framework::INTEGER, false},   {' ', Framework::HAS_SPACE, true},
        {'\t', Framework::HAS_SPACE, true}, {'x', Framework::HAS_SPACE, false},
        {'x', Framework::PRINTABLE, true},  {'\x01', Framework::PRINTABLE, false},
        {'A', Framework::UPPERCASE, true},  {'a', Framework::UPPERCASE, false},
        {'1', Framework::UPPERCASE, true},  {'a', Framework::LOWERCASE, true},
        {'A', Framework::LOWERCASE, false}, {'a', Framework::UTF8TEXT, true},
        {'\0', Framework::PRINTABLE, false}, {'\0', Framework::UPPERCASE, false},
        {'\xC3', Framework::UTF8TEXT, false}, {'\xC3', Framework::UPPERCASE, false},
        {'1', Framework::DECIMAL, false},   {'a', 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw.is(c.c, c.cls), c.expected) << "char " << int(c.c) << " class " << int(c.cls);
}

TEST(FrameworkIs, Texts) {
    const Framework fw;
    struct Case {
        std::string text;
        uint8_t cls;
        bool expected;
    };
    // Trimming comes first, so " 42 " is an integer, but the parts of a decimal are not trimmed
    // again and "1. 5" fails. "word!!" fails since its first "!" is inside the text. UTF8TEXT
    // stops at a NUL, so the \xFF behind it does not count. A host name alone is not an address,
    // while one with a scheme or a user part is.
    const Case cases[] = {
        // integers
        {"-12", Framework::INTEGER, true}, {"+", Framework::INTEGER, false},
        {"1a", Framework::INTEGER, false}, {"7", Framework::INTEGER, true},
        {" 42 ", Framework::INTEGER, true}, {"1 2", Framework::INTEGER, false},
        {"+-1", Framework::INTEGER, false},
        // decimals
        {"1.5", Framework::DECIMAL, true}, {"-1,5", Framework::DECIMAL, true},
        {"1e-5", Framework::DECIMAL, true}, {"+3.14", Framework::DECIMAL, true},
        {"12", Framework::DECIMAL, false}, {"1.", Framework::DECIMAL, false},
        {".5", Framework::DECIMAL, false}, {"1.5.3", Framework::DECIMAL, false},
        {"a1.5", Framework::DECIMAL, false}, {"1. 5", Framework::DECIMAL, false},
        // Latin text
        {"don't", Framework::LATIN, true}, {"o''k", Framework::LATIN, false},
        {"word!", Framework::LATIN, true}, {"word?", Framework::LATIN, true},
        {"word!!", Framework::LATIN, false}, {"a-b", Framework::LATIN, true},
        {"a--b", Framework::LATIN, false}, {"hello big world", Framework::LATIN, true},
        {"-ab", Framework::LATIN, false}, {"ab-", Framework::LATIN, false},
        {"ab1", Framework::LATIN, false}, {"a", Framework::LATIN, true},
        {"ab!", Framework::LATIN, true}, {"\xD0\xBF\xD1\x80", Framework::LATIN, false},
        // UTF-8 up to the first NUL
        {"\xD0\xBF\xD1\x80\xF0\x9F\x98\x80", Framework::UTF8TEXT, true},
        {"\xC3\x28", Framework::UTF8TEXT, false}, {"\xC0\x80", Framework::UTF8TEXT, false},
        {"\xED\xA0\x80", Framework::UTF8TEXT, false}, {"\xF4\x90\x80\x80", Framework::UTF8TEXT, false},
        {"\xE2\x82", Framework::UTF8TEXT, false}, {std::string("ok\0\xFF", 4), Framework::UTF8TEXT, true},
        // byte tests
        {"abc!", Framework::PRINTABLE, true}, {"a\x01" "b", Framework::PRINTABLE, false},
        {"ABC 1", Framework::UPPERCASE, true}, {"AbC", Framework::UPPERCASE, false},
        {"abc 1", Framework::LOWERCASE, true}, {"aBc", Framework::LOWERCASE, false},
        {"a b", Framework::HAS_SPACE, true}, {"  ab  ", Framework::HAS_SPACE, false},
        {"ab1", Framework::HAS_DIGIT, true}, {"ab", Framework::HAS_DIGIT, false},
        {"12a", Framework::HAS_LETTER, true}, {"123", Framework::HAS_LETTER, false},
        {"\xD0\x9F", Framework::HAS_LETTER, false},
        // network addresses
        {"https://example.com", Framework::ADDRESS, true}, {"192.168.0.1", Framework::ADDRESS, true},
        {"user@example.com", Framework::ADDRESS, true}, {"example.com", Framework::ADDRESS, false},
        {"hello", Framework::ADDRESS, false},
        // nothing is in any class once trimmed to nothing, nor in unknown classes
        {"   ", Framework::LOWERCASE, false}, {"", Framework::PRINTABLE, false},
        {"abc", 12, false}, {"abc", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw.is(c.text, c.cls), c.expected) << "'" << c.text << "' class " << int(c.cls);
}

// --- sizes ------------------------------------------------------------------

TEST(FrameworkBytes, HumanReadableSizes) {
    const Framework fw;
    const double KiB = 1024.0, MiB = KiB * KiB, GiB = MiB * KiB, TiB = GiB * KiB;
    struct Case {
        double size;
        const char* text;
    };
    // 1048574.976 is just under 1 Mb and divides to 1023.999 Kb; the unit is chosen before
    // rounding to two decimals, so the text is "1024 Kb". Zero, negative and NaN sizes all give "0
    // bytes". Tb is the largest unit, so 2048 Tb stays in it.
    const Case cases[] = {
        {0, "0 bytes"}, {-1, "0 bytes"}, {std::nan(""), "0 bytes"},
        {0.5, "0.5 bytes"}, {512, "512 bytes"}, {1023, "1023 bytes"},
        {1024, "1 Kb"}, {1536, "1.5 Kb"}, {1100, "1.07 Kb"}, {1048574.976, "1024 Kb"},
        {2.25 * MiB, "2.25 Mb"}, {3 * GiB, "3 Gb"}, {5 * TiB, "5 Tb"}, {2048 * TiB, "2048 Tb"},
        {std::numeric_limits<double>::infinity(), "0 Tb"},
    };
    for (const Case& c : cases) EXPECT_EQ(fw.bytes(c.size), c.text) << c.size;
}

TEST(FrameworkSizeBytes, ReadsTheSizeThatEndsTheText) {
    const Framework fw;
    struct Case {
        const char* text;
        double bytes;
    };
    // The size must close the text: "Size: 3Kb" is read, "3Kb " with a trailing space is not. A
    // number without a unit gives 0, as does a unit without a number. 1.5 Gb is 1.5 * 1073741824 =
    // 1610612736.
    const Case cases[] = {
        {"10MB", 10485760}, {"2 kb", 2048}, {"1.5 Gb", 1610612736}, {"5 bytes", 5},
        {"7b", 7}, {"Size: 3Kb", 3072}, {"1,5 Kb", 1024}, {"2 TB", 2199023255552.0},
        {"512", 0}, {"3Kb ", 0}, {"", 0}, {"Kb", 0}, {"10 MiB", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(fw.sizeBytes(c.text), c.bytes) << c.text;
}

TEST(FrameworkSizeBytes, UnreadableNumberIsReportedAndGivesZero) {
    const Framework fw;
    testing::internal::CaptureStderr();
    // A lone point passes as a size but is no number, so the conversion throws and the call
    // reports it and returns 0.
    EXPECT_EQ(fw.sizeBytes(". Kb"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR! invalid stod argument\n\n");

    // GetCapturedStderr ended the first capture, so a new one is opened. 400 nines exceed the
    // largest double, about 1.8e308, and fail as out of range.
    testing::internal::CaptureStderr();
    EXPECT_EQ(fw.sizeBytes(std::string(400, '9') + " b"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR! stod argument out of range\n\n");
}

// --- time and system ----------------------------------------------------------

TEST(FrameworkTimestamp, EveryUnitCountsFrom1970) {
    const Framework fw;
    auto ticksNow = [] {
        return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count()) / 100;
    };
    // Expected value of each unit for a 100-ns count t.
    const struct {
        uint8_t unit;
        uint64_t (*of)(uint64_t);
    } units[] = {
        {1, +[](uint64_t t) -> uint64_t { return t / 36000000000ULL / 8760; }},
        {2, +[](uint64_t t) -> uint64_t { return t / 10000000ULL / 2629746; }},
        {3, +[](uint64_t t) -> uint64_t { return t / 36000000000ULL / 168; }},
        {4, +[](uint64_t t) -> uint64_t { return t / 36000000000ULL / 24; }},
        {5, +[](uint64_t t) -> uint64_t { return t / 36000000000ULL; }},
        {6, +[](uint64_t t) -> uint64_t { return t / 600000000ULL; }},
        {7, +[](uint64_t t) -> uint64_t { return t / 10000000ULL; }},
        {8, +[](uint64_t t) -> uint64_t { return t / 10000ULL; }},
        {9, +[](uint64_t t) -> uint64_t { return t / 10ULL; }},
        {10, +[](uint64_t t) -> uint64_t { return t * 100ULL; }},
    };
    for (const auto& u : units) {
        // The clock moves on during the call, so the value is bracketed by two readings instead of
        // compared with one; this holds even when a unit ticks over in between.
        const uint64_t before = ticksNow();
        const uint64_t value = fw.timestamp(u.unit);
        const uint64_t after = ticksNow();
        EXPECT_GE(value, u.of(before)) << int(u.unit);
        EXPECT_LE(value, u.of(after)) << int(u.unit);
    }
    EXPECT_GE(fw.timestamp(1), 56u);  // later than 2026
    EXPECT_EQ(fw.timestamp(0), 0u);
    EXPECT_EQ(fw.timestamp(11), 0u);
    EXPECT_EQ(fw.timestamp(255), 0u);
}

TEST(FrameworkOs, AnswersTheBuildSystem) {
#if defined(_WIN32)
    EXPECT_EQ(Framework::os(), 3);
#elif defined(__linux__)
    EXPECT_EQ(Framework::os(), 2);
#endif
}

// --- locale -------------------------------------------------------------------

class FrameworkLocale : public testing::Test {
protected:
    // The locale belongs to the process, so one left behind would reach later tests, such as the
    // formatting one that needs "C" to refuse U+0100.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
    // A null name only queries. The text is copied at once, since a later setlocale call may
    // overwrite the buffer.
    static std::string current() { return std::setlocale(LC_ALL, nullptr); }
};

TEST_F(FrameworkLocale, EmptyNameChangesNothing) {
    Framework fw;
    fw.setLocale("C.utf8");
    // Stops the test when the host has no C.utf8, as the last check would then prove nothing.
    ASSERT_EQ(current(), "C.utf8");
    testing::internal::CaptureStderr();
    fw.setLocale("");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(current(), "C.utf8");
}

TEST_F(FrameworkLocale, RejectedNameFallsBackToC) {
    Framework fw;
    // Leaves "C" first; otherwise a fallback to "C" could not be told from no change at all.
    fw.setLocale("C.utf8");
    testing::internal::CaptureStderr();
    fw.setLocale("xx_NOWHERE.bogus");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR! bad locale name (xx_NOWHERE.bogus)\n\n");
    EXPECT_EQ(current(), "C");
}

// --- threads ------------------------------------------------------------------

TEST(FrameworkThreads, SharedObjectAnswersFromSeveralThreads) {
    const Framework fw;
    // One counter per thread, sized beforehand: the threads write different elements, which needs
    // no lock as long as the vector does not reallocate.
    std::vector<int> good(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // `t` is captured by value because the loop changes it while threads run; the rest goes by
        // reference and outlives the joined threads.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                const bool ok = fw.sizeBytes(std::to_string(i) + " Kb") == i * 1024.0 &&
                                fw.is("10.0.0." + std::to_string(i), Framework::ADDRESS) &&
                                fw.format("%d", i) == std::to_string(i);
                good[t] += ok;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(good[t], 100);
}

}  // namespace
