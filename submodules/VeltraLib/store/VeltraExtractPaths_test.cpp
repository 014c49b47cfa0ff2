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

// A run keeps the path of the folder asked for last, and of a file's folder,
// so the next node of that folder costs one name: whatever order the nodes
// are asked in, each gets the path it gets on its own, and a refused folder
// or one with no place on disk lends nothing to the nodes below it.
TEST(ExtractPaths, ARunsKeptFolderPathsGiveEveryNodeItsOwnPathInAnyOrder) {
    VeltraTree store;
    const uint64_t d = store.directory(0, "d");
    const uint64_t e = store.directory(d, "e");
    const uint64_t placeless = store.directory(e, "nowhere", Veltra::NODE_DIRECTORY, "");
    const uint64_t bad = store.directory(d, "x\\..");
    std::vector<uint64_t> ids = {d, e, placeless, bad};
    for (const uint64_t folder : {uint64_t(0), d, e, placeless, bad})
        for (const char* name : {"a", "b"}) ids.push_back(store.file(folder, name, "txt", 1));
    const uint64_t f = ids.back();
    ids.push_back(store.file(f, "below", "txt", 1));  // a damaged tree: a node below a file
    ids.push_back(store.file(store.directory(placeless, "deeper"), "c", "txt", 1));
    ids.push_back(store.directory(e, "f"));
    ids.push_back(store.file(ids.back(), "g", "txt", 1));
    store->workDir = "/dest";

    // Each node alone, with no run to keep anything.
    std::map<uint64_t, std::string> alone;
    for (uint64_t id : ids) alone[id] = extraction::relativePath(*store, id, false);
    ASSERT_EQ(alone[ids[6]], "/d/a.txt");
    ASSERT_EQ(alone[ids[9]], "/d/e/b.txt");
    ASSERT_EQ(alone[ids[10]], "/d/e/a.txt");  // the placeless folder adds no name
    ASSERT_EQ(alone[ids[12]], "");            // below the refused folder

    const std::vector<std::pair<const char*, std::vector<uint64_t>>> orders = {
        {"ascending", ids},
        {"descending", std::vector<uint64_t>(ids.rbegin(), ids.rend())},
        {"files first", [&] {
             std::vector<uint64_t> out(ids.begin() + 4, ids.end());
             out.insert(out.end(), ids.begin(), ids.begin() + 4);
             return out;
         }()},
        {"each twice, folders between", [&] {
             std::vector<uint64_t> out;
             for (uint64_t id : ids) out.insert(out.end(), {id, ids[size_t(id) % 4], id});
             return out;
         }()},
    };
    for (const auto& [name, order] : orders) {
        store->extraction = std::make_shared<Veltra::ExtractionRun>();
        extraction::findRefusedNames(*store, *store->extraction);
        for (uint64_t id : order) EXPECT_EQ(extraction::relativePath(*store, id, false), alone[id]) << name << " " << id;
        store->extraction.reset();
    }
}

}  // namespace
}  // namespace orvik
