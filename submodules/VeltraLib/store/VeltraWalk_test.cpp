// Walks over the store: container paths split and resolved, the nodes still
// in their source files gathered for applying, and the sweep of part files.

#include <gtest/gtest.h>

#include <set>

#include "store/Veltra.h"
#include "store/testsupport/AddFixture.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::AddFixture;
using testsupport::VeltraTree;

TEST(VeltraPathParts, EmptyPiecesAreDropped) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(Veltra::pathParts("\\a\\\\b\\c\\"), (Parts{"a", "b", "c"}));
    EXPECT_EQ(Veltra::pathParts("single"), (Parts{"single"}));
    EXPECT_EQ(Veltra::pathParts("\\\\"), Parts{});
    EXPECT_EQ(Veltra::pathParts(""), Parts{});
}

// A component that matches nothing leaves the walk at the node reached so far: x\a\b skips x and
// ends at b, while a\missing stops at a. Nothing is found only when no component matches at all.
TEST(VeltraResolvePath, MissingComponentsArePassedOver) {
    VeltraTree tree;
    const uint64_t a = tree.directory(0, "a");
    const uint64_t b = tree.directory(a, "b");
    const uint64_t c = tree.file(b, "c", "", 1);
    const uint64_t file = tree.file(0, "File", "TXT", 1);
    struct {
        const char* path;
        uint64_t expected;  // 0: nothing found
    } cases[] = {
        {"a\\b\\c", c},
        {"x\\a\\b", b},        // a drive or folder outside the container
        {"a\\missing", a},
        {"C:\\Users\\a\\b\\c", c},
        {"File.TXT", file},
        {"file.txt", 0},       // exact bytes
        {"nothing\\here", 0},
        {"", 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.path);
        const auto* found = tree->resolvePath(entry.path);
        EXPECT_EQ(found ? found->first : 0, entry.expected);
        if (found) {
            // The result must point at the very node the store indexes by id, not at a copy of it.
            EXPECT_EQ(&found->second, tree->byId.at(found->first));
        }
    }
    VeltraTree empty;
    EXPECT_EQ(empty->resolvePath("a"), nullptr);
}

TEST_F(AddFixture, GatherCollectsTheNodesStillOnDiskByParent) {
    store->partSize = 20;  // files above 10 bytes are chunked
    write("src/top.txt", "top");
    write("src/dir/big.bin", std::string(25, 'b'));
    write("src/dir/sub/leaf.txt", "leaf");
    write("target.txt", "t");
    // The target lies beside src, so adding src brings in the link alone and target.txt never
    // shows up among the nodes.
    ASSERT_TRUE(store->fs.symlink(at("target.txt"), at("src/link")));
    ASSERT_TRUE(store->add(at("src"), 0));
    auto nodes = listing();
    // A node already in a container is not collected.
    store->byId.at(nodes.at("top.txt")->id)->place = Veltra::IN_CONTAINER;

    std::multimap<uint64_t, const Veltra::Node*> out;
    uint64_t bytes = 0;
    store->gather(0, out, bytes, true);
    // A set of pairs makes the comparison independent of the order in which nodes sharing a key
    // were gathered.
    std::set<std::pair<uint64_t, uint64_t>> got;  // (key, node id)
    for (const auto& [key, node] : out) got.emplace(key, node->id);

    const uint64_t dir = nodes.at("dir")->id;
    const uint64_t sub = nodes.at("dir/sub")->id;
    const uint64_t link = nodes.at("link")->id;
    // Directories and files are keyed by their parent's id, but a link by its own id. top.txt is
    // absent because it was marked as in the container.
    std::set<std::pair<uint64_t, uint64_t>> expected{{0, dir}, {dir, sub}, {sub, nodes.at("dir/sub/leaf.txt")->id},
                                                     {link, link}};
    for (const Veltra::Node* chunk : chunksOf(nodes.at("dir/big.bin"))) expected.emplace(dir, chunk->id);
    EXPECT_EQ(got, expected);
    // The 25 bytes of big.bin and the 4 of leaf.txt; directories and the link add nothing, and
    // top.txt is left out.
    EXPECT_EQ(bytes, 25u + 4u);

    out.clear();
    bytes = 0;
    store->gather(0, out, bytes, false);
    EXPECT_EQ(out.size(), 2u);  // dir and the link; nothing below dir
}

// ---- sweep of part files ----

class SweepParts : public AddFixture {
protected:
    SweepParts() {
        store->workDir = dir.path();
        store->name = "box";
        // Only the first three are parts of "box". Each other name misses by one trait: a letter
        // for the number, another store name, ten digits, a capital, another extension.
        for (const char* name : {"box_1.sbp", "box_2.sbp", "box_12.sbp", "box_x.sbp", "other_1.sbp",
                                 "box_1234567890.sbp", "Box_1.sbp", "box_3.txt"})
            write(name, "part");
    }
    std::set<std::string> left() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(SweepParts, ASuccessfulPackRemovesTheOldParts) {
    // With success, parts numbered up to 2 go and box_12 stays.
    store->sweepParts(true, 2);
    EXPECT_EQ(left(), (std::set<std::string>{"box_12.sbp", "box_x.sbp", "other_1.sbp", "box_1234567890.sbp",
                                             "Box_1.sbp", "box_3.txt"}));
}

TEST_F(SweepParts, AFailedPackRemovesThePartsItWrote) {
    // The same bound works the other way on failure: box_1 and box_2 stay, and box_12, numbered
    // above 2, goes. The near misses survive both runs, even box_1234567890, whose number is also
    // above 2.
    store->sweepParts(false, 2);
    EXPECT_EQ(left(), (std::set<std::string>{"box_1.sbp", "box_2.sbp", "box_x.sbp", "other_1.sbp",
                                             "box_1234567890.sbp", "Box_1.sbp", "box_3.txt"}));
}

}  // namespace
}  // namespace orvik
