// The path rules of extraction: link file names, relative link targets,
// the directory a node needs, and disk paths built name by name.

#include <gtest/gtest.h>

#include "store/VeltraExtractRun.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

TEST(ExtractPaths, LinkFileNames) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a", "a.lnk"}, {"a.lnk", "a.lnk"}, {"a.LNK", "a.LNK"}, {".lnk", ".lnk.lnk"}, {"a.lnkx", "a.lnkx.lnk"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(Veltra::linkPath(path), expected) << path;
}

TEST(ExtractPaths, RelativeTargetsResolveAgainstTheLinksDirectory) {
    struct case_t {
        const char* link;
        const char* target;
        const char* expected;
    };
    const std::vector<case_t> cases = {
        {"/d/sub/l", "../x", "/d/x"},
        {"/d/sub/l", "..\\..\\x", "/x"},
        {"/d/l", "../../x", ""},  // above the root of an absolute path
        {"d/l", "../../x", "x"},  // a relative path drops the ".." it cannot apply
        {"/d/l", "./a/./b", "/d/a/b"},
        {"/l", "..", ""},
        {"/d/l", "..", "/"},
    };
    for (const case_t& c : cases) EXPECT_EQ(Veltra::resolveLink(c.link, c.target), c.expected) << c.link << " " << c.target;
}

TEST(ExtractPaths, DirectoryForANodeAndDiskPathsByName) {
    VeltraTree store;
    const uint64_t d = store.directory(0, "d");
    const uint64_t f = store.file(d, "f", "txt", 1);
    // A damaged tree: a node below a file.
    const uint64_t below = store.file(f, "below", "txt", 1);
    const uint64_t odd = store.file(d, "a\\..\\..", "txt", 1);
    store->workDir = "/dest";

    EXPECT_EQ(store->directoryFor(0), 0u);
    EXPECT_EQ(store->directoryFor(d), d);
    EXPECT_EQ(store->directoryFor(f), f);
    EXPECT_EQ(store->directoryFor(below), d);  // the parent of the file met on the way

    EXPECT_EQ(extraction::relativePath(*store, f, false), "/d/f.txt");
    EXPECT_EQ(extraction::relativePath(*store, odd, false), "");
    EXPECT_TRUE(store.recorder.has("has an unsafe name \"a\\..\\...txt\"", Log::ERROR));
    EXPECT_EQ(extraction::components("\\a//b\\\\c/"), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace orvik
