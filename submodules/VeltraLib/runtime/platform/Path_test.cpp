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

}  // namespace
