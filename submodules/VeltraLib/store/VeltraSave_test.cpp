// Saving an opened container after changes: end to end through a fresh
// store (add, remove, hand-over of hard-link data, split containers), and
// the saves that must fail without committing anything.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "format/Pyxa.h"
#include "store/testsupport/OpenedContainer.h"

namespace orvik {
namespace {

using testsupport::OpenedContainer;
using Strings = std::vector<std::string>;

class Save : public OpenedContainer {
protected:
    // Adds a disk file at the root and applies it, as the add task does.
    void addFile(const std::string& path, const std::string& name) {
        ASSERT_TRUE(box().add(path, 0));
        ASSERT_NE(id(name), 0u);
        ASSERT_TRUE(box().apply(id(name), 1, 0, 0));
    }
    testing::TempDir more;
};

TEST_F(Save, AddedFilesAndDirectoryAreAppendedInPlaceAndReadBack) {
    put("a.txt", "alpha");
    put("keep/b.txt", "beta");
    packAndOpen();
    const std::string before = testing::readFile(container());

    testing::writeFile(more / "new.txt", "fresh");
    testing::makeDir(more / "dir/sub");
    const std::string big = noise(200000, 1);
    testing::writeFile(more / "dir/x.bin", big);
    testing::writeFile(more / "dir/sub/y.txt", "why");
    addFile(more / "new.txt", "new.txt");
    const uint64_t dir = box().mkdir("dir", 0, false);
    ASSERT_NE(dir, 0u);
    ASSERT_TRUE(box().add(more / "dir", dir));
    ASSERT_TRUE(box().apply(dir, 1, 1, 0));
    EXPECT_EQ(read("dir/x.bin"), big);  // readable before the save, from the queue

    ASSERT_TRUE(box().save());
    EXPECT_TRUE(box().paths.empty());
    const std::string after = testing::readFile(container());
    ASSERT_GT(after.size(), before.size());
    // Everything between the header and the old end of file is untouched.
    EXPECT_TRUE(after.compare(Pyxa::HEADER_SIZE, before.size() - Pyxa::HEADER_SIZE, before,
                              Pyxa::HEADER_SIZE) == 0);

    reopen();
    const Strings expected = {"a.txt", "dir/", "dir/sub/", "dir/sub/y.txt", "dir/x.bin",
                              "keep/", "keep/b.txt", "new.txt"};
    EXPECT_EQ(listing(), expected);
    EXPECT_EQ(read("a.txt"), "alpha");
    EXPECT_EQ(read("new.txt"), "fresh");
    EXPECT_EQ(read("dir/sub/y.txt"), "why");
    EXPECT_EQ(read("dir/x.bin"), big);
    expectDenseRecords(expected.size());
    EXPECT_EQ(box().diagnostic(), 100);
}

// The apply rebuilds the graph while the save writes the records and the
// frames: what the save stores is still the graph of every name.
TEST_F(Save, AnApplyThatSavesStoresTheWholeGraphItRebuiltBesideTheFrames) {
    put("a.txt", "alpha");
    packAndOpen();
    constexpr int FILES = 2000;
    for (int i = 0; i < FILES; ++i) testing::writeFile(more / ("n" + std::to_string(i) + ".txt"), std::to_string(i));
    const uint64_t dir = box().mkdir("many", 0, false);
    ASSERT_NE(dir, 0u);
    ASSERT_TRUE(box().add(more.path(), dir));
    ASSERT_TRUE(box().apply(dir, 1, 1, 1));

    reopen();
    EXPECT_EQ(box().hnsw.count(), uint64_t(FILES + 2));
    EXPECT_EQ(read("many/n1234.txt"), "1234");
    EXPECT_EQ(box().diagnostic(), 100);
}

TEST_F(Save, RemovedFileDirectoryAndHardLinkOriginLeaveDenseRecords) {
    put("a.txt", "alpha");
    put("d/x.txt", "ex");
    put("d/e/y.txt", "why");
    put("h/data.bin", "shared bytes");
    put("z/keep.txt", "kept");
    testing::makeDir(src / "l");
    std::filesystem::create_hard_link(src / "h/data.bin", src / "l/link.bin");
    packAndOpen();
    ASSERT_EQ(box().hardLinks.size(), 1u);
    const auto [linkId, originId] = *box().hardLinks.begin();
    const std::string linkPath = box().path(linkId, true);

    ASSERT_TRUE(box().apply(originId, 2, 1, 0));
    ASSERT_TRUE(box().apply(id("a.txt"), 2, 1, 0));
    ASSERT_TRUE(box().apply(id("d"), 2, 1, 0));
    // A stored directory's removal drops every node record until the save.
    EXPECT_FALSE(box().meta.has("index_0"));
    // The file lives on under the link's name, with its own id and data.
    EXPECT_EQ(box().path(originId, true), linkPath);
    EXPECT_EQ(box().node(linkId).second, nullptr);
    EXPECT_TRUE(box().hardLinks.empty());
    // One rebuild after the operation indexes exactly what is left.
    EXPECT_EQ(box().hnsw.count(), 5u);

    ASSERT_TRUE(box().save());
    reopen();
    const std::string survivor = linkPath.substr(1, 1) + "/" + (linkPath[1] == 'l' ? "link.bin" : "data.bin");
    const Strings expected = {"h/", "l/", survivor, "z/", "z/keep.txt"};
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listing(), sorted);
    EXPECT_EQ(read(survivor), "shared bytes");
    EXPECT_EQ(read("z/keep.txt"), "kept");
    expectDenseRecords(expected.size());
    EXPECT_EQ(box().diagnostic(), 100);
}

TEST_F(Save, SplitContainerRewritesPartsThatKeepDataAndDeletesEmptiedOnes) {
    for (int i = 0; i < 6; ++i) put("f" + std::to_string(i) + ".bin", noise(20000, 10 + i));
    packAndOpen("64KB", 2);
    ASSERT_TRUE(box().isSplit());
    std::map<std::string, std::vector<uint64_t>> byPart;
    for (const Veltra::Node* node : box().children(0))
        if (node->place == Veltra::IN_PART) byPart[node->address].push_back(node->id);
    ASSERT_GE(byPart.size(), 2u);
    auto smallest = byPart.begin(), largest = byPart.begin();
    for (auto it = byPart.begin(); it != byPart.end(); ++it) {
        if (it->second.size() < smallest->second.size()) smallest = it;
        if (it->second.size() > largest->second.size()) largest = it;
    }
    ASSERT_NE(smallest, largest);
    ASSERT_GE(largest->second.size(), 2u);
    const std::string emptied = smallest->first, rewritten = largest->first;
    const uint64_t dropped = largest->second.front();
    for (uint64_t node : smallest->second) ASSERT_TRUE(box().apply(node, 2, 1, 0));
    ASSERT_TRUE(box().apply(dropped, 2, 1, 0));
    // Nothing changes on disk before the save.
    EXPECT_TRUE(testing::exists(emptied));

    ASSERT_TRUE(box().save());
    EXPECT_FALSE(testing::exists(emptied));
    Pyxa part(&store->recorder.fw(), store->recorder.log());
    part.setFile(rewritten);
    EXPECT_FALSE(part.has(dropped));
    EXPECT_TRUE(part.has(largest->second.back()));

    reopen();
    const size_t left = 6 - smallest->second.size() - 1;
    EXPECT_EQ(listing().size(), left);
    for (const std::string& name : listing()) EXPECT_EQ(read(name), noise(20000, 10 + (name[1] - '0'))) << name;
    expectDenseRecords(left);
    EXPECT_EQ(box().diagnostic(), 100);
}

// Data held in memory that cannot be stored fails the save, and nothing of
// it is committed: the container keeps its old state, the store its change.
TEST_F(Save, MemoryDataThatCannotBeStoredFailsTheSaveAndKeepsTheChange) {
    put("a.txt", "alpha");
    packAndOpen();
    Veltra::Node held;
    held.kind = Veltra::NODE_FILE;
    held.place = Veltra::IN_MEMORY;
    held.name = "held";
    held.extension = "txt";
    held.size = held.length = 4;
    const uint64_t heldId = store->put(0, held);
    Veltra::Node lost = held;
    lost.name = "lost";
    const uint64_t lostId = store->put(0, lost);
    box().memory[heldId] = {'h', 'e', 'l', 'd'};
    const std::string before = testing::readFile(container());

    EXPECT_FALSE(box().save());
    EXPECT_TRUE(logged("Secret of node \"\\lost.txt\" is not added to the container"));
    EXPECT_TRUE(logged("cannot be saved"));
    EXPECT_EQ(testing::readFile(container()), before);
    EXPECT_EQ(box().node(heldId).second->place, Veltra::IN_MEMORY);
    EXPECT_EQ(box().node(lostId).second->place, Veltra::IN_MEMORY);

    box().memory[lostId] = {'l', 'o', 's', 't'};
    ASSERT_TRUE(box().save());
    reopen();
    EXPECT_EQ(listing(), (Strings{"a.txt", "held.txt", "lost.txt"}));
    EXPECT_EQ(read("held.txt"), "held");
    EXPECT_EQ(read("lost.txt"), "lost");
}

// A source that changes between apply and save fails that save only: its
// record leaves the queue and the next save commits everything else.
TEST_F(Save, SourceChangedAfterApplyFailsOneSaveAndIsLeftOut) {
    put("a.txt", "alpha");
    packAndOpen();
    testing::writeFile(more / "good.txt", "good");
    testing::writeFile(more / "bad.txt", "12345");
    addFile(more / "good.txt", "good.txt");
    addFile(more / "bad.txt", "bad.txt");
    testing::writeFile(more / "bad.txt", "123456789");

    EXPECT_FALSE(box().save());
    EXPECT_TRUE(logged(more / "bad.txt"));
    EXPECT_EQ(at("bad.txt")->place, Veltra::IN_SOURCE);
    ASSERT_TRUE(box().save());

    reopen();
    EXPECT_EQ(listing(), (Strings{"a.txt", "good.txt"}));
    EXPECT_EQ(read("good.txt"), "good");
    expectDenseRecords(2);
}

// The same for a source replaced by a rename that keeps its size: the
// reader refuses it, so the save must leave it out by the same rule, or
// every later save would fail on it.
TEST_F(Save, SourceReplacedAfterApplyFailsOneSaveAndIsLeftOut) {
    put("a.txt", "alpha");
    packAndOpen();
    testing::writeFile(more / "good.txt", "good");
    testing::writeFile(more / "bad.txt", "12345");
    addFile(more / "good.txt", "good.txt");
    addFile(more / "bad.txt", "bad.txt");
    testing::writeFile(more / "bad.new", "54321");
    std::filesystem::rename(more / "bad.new", more / "bad.txt");

    EXPECT_FALSE(box().save());
    EXPECT_TRUE(logged("another file has taken its name"));
    EXPECT_EQ(at("bad.txt")->place, Veltra::IN_SOURCE);
    ASSERT_TRUE(box().save());

    reopen();
    EXPECT_EQ(listing(), (Strings{"a.txt", "good.txt"}));
    expectDenseRecords(2);
}

// Opening hands the node records over to the tree and lets go of them in
// the map: a save right after it writes the very map the file had.
TEST_F(Save, ASaveRightAfterOpeningWritesTheSameMap) {
    put("a.txt", "alpha");
    put("dir/sub/y.txt", "why");
    put("dir/x.bin", noise(3000, 4));
    put("keep/b.txt", "beta");
    packAndOpen();
    auto fileMap = [this] {
        Pyxa file(&store->recorder.fw(), store->recorder.log());
        file.setFile(container());
        EXIF map(&store->recorder.fw(), store->recorder.log());
        map.setMethod(0);
        map.load(file.meta());
        return map.dump();
    };
    const std::vector<char> before = fileMap();
    EXPECT_FALSE(box().meta.has("index_0"));
    ASSERT_TRUE(box().save());
    EXPECT_EQ(fileMap(), before);
    reopen();
    EXPECT_EQ(listing(), (Strings{"a.txt", "dir/", "dir/sub/", "dir/sub/y.txt", "dir/x.bin", "keep/", "keep/b.txt"}));
    EXPECT_EQ(read("dir/x.bin"), noise(3000, 4));
}

TEST_F(Save, SettingsRecordsFollowTheContainer) {
    put("a.txt", "alpha");
    packAndOpen();
    // A container of an older build has no "os" record: saving adds it.
    box().meta.erase("os");
    box().meta.erase("mtime");
    box().owner.clear();
    box().meta.erase("owner");
    ASSERT_TRUE(box().save());
    reopen();
    EXPECT_EQ(box().meta.byte("os"), Framework::os());
    EXPECT_EQ(box().meta.byte("mtime"), 1);
    EXPECT_FALSE(box().meta.has("owner"));
    EXPECT_EQ(box().meta.number("idw"), box().lastId.load());
    EXPECT_TRUE(box().meta.has("hnsw"));

    // One that has "os" keeps its value.
    box().meta.setByte("os", 4);
    ASSERT_TRUE(box().save());
    reopen();
    EXPECT_EQ(box().meta.byte("os"), 4);
}

}  // namespace
}  // namespace orvik
