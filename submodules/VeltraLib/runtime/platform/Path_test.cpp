/*
 * Checks the path functions against tables of inputs with exact results, and nameStem by
 * properties that hold for any name limit. Expected values for relative paths are built from
 * currentDirectory and join, so the tests do not depend on where they run. The expansion test
 * changes the environment of the whole process and does not restore it.
 */
#include "runtime/platform/Path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

using namespace orvik::platform;

TEST(PlatformPath, AbsoluteNormalisesAbsolutePaths) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // "/a/b/../../.." removes b, then a, and its third ".." finds nothing left to remove, so the
    // result is the root. The last row is not valid UTF-8 and must come through byte for byte.
    const Case cases[] = {
        {"/", "/"},
        {"/a/b", "/a/b"},
        {"/a/b/", "/a/b"},
        {"//a///b//", "/a/b"},
        {"/a/./b/.", "/a/b"},
        {"/a/b/../c", "/a/c"},
        {"/a/b/../../..", "/"},
        {"/../x", "/x"},
        {"/a/..b/c..", "/a/..b/c.."},       // dots inside names are names
        {"/a/%HOME%.txt", "/a/%HOME%.txt"},  // no expansion here
        {"/a\\b/c", "/a\\b/c"},              // a backslash is an ordinary byte
        {"/d/\xff\xfe.bin", "/d/\xff\xfe.bin"},
    };
    for (const Case& c : cases) EXPECT_EQ(absolute(c.input), c.expected) << c.input;
    EXPECT_EQ(absolute(""), "");
}

TEST(PlatformPath, AbsoluteResolvesRelativePathsAgainstCurrentDirectory) {
    std::string cwd = currentDirectory();
    // An empty cwd would make join return the bare name, so the comparisons below would mean
    // nothing.
    ASSERT_FALSE(cwd.empty());
    EXPECT_EQ(absolute("x"), join(cwd, "x"));
    EXPECT_EQ(absolute("./x/../y"), join(cwd, "y"));
    EXPECT_EQ(absolute("."), cwd);
    EXPECT_EQ(absolute("x/"), join(cwd, "x"));
}

TEST(PlatformPath, JoinAndSplit) {
    EXPECT_EQ(join("/a", "b"), "/a/b");
    EXPECT_EQ(join("/a/", "b"), "/a/b");
    EXPECT_EQ(join("/", "b"), "/b");
    EXPECT_EQ(join("", "b"), "b");

    struct Case {
        const char* path;
        const char* parent;
        const char* leaf;
    };
    // For "/b" the separator is at index 0, so the parent is "" and not "/".
    const Case cases[] = {
        {"/a/b.txt", "/a", "b.txt"},
        {"/a/b/", "/a", "b"},  // a trailing separator is ignored
        {"/b", "", "b"},
        {"b", "", "b"},
        {"/", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parent(c.path), c.parent) << c.path;
        EXPECT_EQ(leaf(c.path), c.leaf) << c.path;
    }
    EXPECT_EQ(lastSeparator("/a/b/"), 2u);
    EXPECT_EQ(lastSeparator("abc"), std::string_view::npos);
}

TEST(PlatformPath, ExpandEnvironmentReplacesOnlySetNames) {
    ::setenv("VELTRA_FS_A", "/tmp/alpha", 1);
    ::unsetenv("VELTRA_FS_UNSET");
    struct Case {
        const char* input;
        const char* expected;
    };
    // Replacement is purely textual, hence the double slash in the second row. In the fourth, the
    // unset name takes the first two signs, which leaves "VELTRA_FS_A%" with a lone sign, so it
    // stays although that variable is set.
    const Case cases[] = {
        {"%VELTRA_FS_A%/x", "/tmp/alpha/x"},
        {"/y/%VELTRA_FS_A%", "/y//tmp/alpha"},
        {"%VELTRA_FS_UNSET%/x", "%VELTRA_FS_UNSET%/x"},
        {"%VELTRA_FS_UNSET%VELTRA_FS_A%", "%VELTRA_FS_UNSET%VELTRA_FS_A%"},
        {"%VELTRA_FS_UNSET%%VELTRA_FS_A%", "%VELTRA_FS_UNSET%/tmp/alpha"},
        {"100%", "100%"},
        {"%%", "%%"},
        {"a%b", "a%b"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(expandEnvironment(c.input), c.expected) << c.input;
}

// A temporary's name start: whole while it fits, else cut before a whole
// character, marked by a digest of the whole stem, the same every time.
TEST(PlatformPath, ANameStemFitsTheLimitAndIsCutBetweenCharacters) {
    struct Case {
        const char* what;
        std::string character;
        size_t suffix;
    };
    // The suffix sizes move the cut relative to the characters. With a limit of 255, suffix 13
    // puts it at 233, already a boundary for 4-byte signs; suffix 14 puts it at 232, which must go
    // back three bytes to 229.
    const Case cases[] = {
        {"ASCII", "a", 20}, {"2-byte letters", "\xc3\xa9", 20}, {"3-byte signs", "\xe2\x82\xac", 13},
        {"4-byte signs", "\xf0\x9f\x98\x80", 13}, {"4-byte signs, odd suffix", "\xf0\x9f\x98\x80", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string stem = ".";
        while (stem.size() < 300) stem += c.character;
        const std::string start = nameStem(stem, c.suffix);
        ASSERT_LE(start.size() + c.suffix, longestName);
        const size_t mark = start.rfind('~');
        ASSERT_NE(mark, std::string::npos);
        // The mark is "~" and eight hex digits.
        EXPECT_EQ(start.size() - mark, 9u);
        EXPECT_EQ(stem.compare(0, mark, start, 0, mark), 0);
        // The leading "." takes one byte, so whole characters are counted from index 1.
        EXPECT_EQ((mark - 1) % c.character.size(), 0u) << "cut inside a character";
        // Going back to a boundary may give up at most one byte less than a character.
        EXPECT_GE(start.size() + c.suffix, longestName - c.character.size() + 1);
        EXPECT_EQ(nameStem(stem, c.suffix), start);
        // Two stems that share their start differ by their digest.
        EXPECT_NE(nameStem(stem + "x", c.suffix), start);
        // One that fits stays whole.
        const std::string fits = stem.substr(0, longestName - c.suffix);
        // The substr above may split a character; nameStem leaves even such a stem alone when it
        // fits.
        EXPECT_EQ(nameStem(fits, c.suffix), fits);
    }
}

}  // namespace
