// Applying single changes to an opened container: what each action refuses,
// how removals treat chunks, directories and missing parts, how a failed
// add puts its nodes back, and how a split container batches new data.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "store/testsupport/AsNobody.h"
#include "store/testsupport/OpenedContainer.h"

namespace orvik {
namespace {

using Strings = std::vector<std::string>;

class Apply : public testsupport::OpenedContainer {
protected:
    // A directory "d" at the root holding the files of more/d.
    uint64_t addDirectory(const std::vector<std::pair<std::string, std::string>>& files) {
        testing::makeDir(more / "d");
        for (const auto& [name, bytes] : files) testing::writeFile(more / ("d/" + name), bytes);
        const uint64_t directory = box().mkdir("d", 0, false);
        EXPECT_NE(directory, 0u);
        EXPECT_TRUE(box().add(more / "d", directory));
        return directory;
    }
    testing::TempDir more;
};

TEST_F(Apply, RefusalsAndTheirMessages) {
    put("a.txt", "alpha");
    packAndOpen();
    struct row_t {
        uint64_t id;
        uint8_t action;
        const char* message;
    };
    const uint64_t stored = id("a.txt");
    const row_t rows[] = {
        {stored, 1, "node cannot be added to the container, as i is already there"},
        {0, 1, "Container schema not defined"},
        {stored + 1000, 2, "Node"},
        {stored + 1000, 1, "does not exist"},
        {stored, 3, ""},
        {stored, 0, ""},
    };
    for (const row_t& row : rows) {
        SCOPED_TRACE(row.message);
        store->recorder.clear();
        EXPECT_FALSE(box().apply(row.id, row.action, 1, 0));
        if (*row.message) {
            EXPECT_TRUE(logged(row.message));
        }
    }
    EXPECT_EQ(read("a.txt"), "alpha");

    Veltra::Node secrets;
    secrets.kind = Veltra::NODE_SECRETS;
    secrets.place = Veltra::IN_CONTAINER;
    secrets.name = "vault";
    const uint64_t vault = store->put(0, secrets);
    EXPECT_TRUE(box().apply(vault, 1, 1, 0));
    EXPECT_FALSE(box().apply(vault, 2, 1, 0));
    EXPECT_NE(box().node(vault).second, nullptr);
}

// A container locked by its author's password: the stored nodes can be
// neither removed nor stored again, and the container not saved, unless the
// store holds the same author password.
TEST_F(Apply, ALockedContainerRefusesChangesToStoredNodesAndSaving) {
    put("a.txt", "alpha");
    packAndOpen();
    Pyxa::info_t author;
    author.copyright = "the author";
    std::string digest;  // the lock's record, as packing writes it
    {
        testsupport::VeltraTree maker;
        maker->setAuthor(author, "secret");
        digest = maker->copypass;
    }
    ASSERT_FALSE(digest.empty());
    struct row_t {
        const char* what;
        bool lockRecord;       // "copypass" beside "editable" 0
        const char* password;  // the store's author password, "" none
        bool editable;
    };
    const row_t rows[] = {
        {"locked without a password record", false, "", false},
        {"locked, no password given", true, "", false},
        {"locked, another password", true, "other", false},
        {"locked, the author's password", true, "secret", true},
    };
    const char* refusal = "This container cannot be edited";
    for (const row_t& row : rows) {
        SCOPED_TRACE(row.what);
        reopen();
        box().meta.setByte("editable", 0);
        if (row.lockRecord) box().meta.setText("copypass", digest);
        if (*row.password) box().setAuthor(author, row.password);
        store->recorder.clear();
        const uint64_t stored = id("a.txt");

        EXPECT_EQ(box().save(), row.editable);
        EXPECT_EQ(logged(refusal), !row.editable);
        store->recorder.clear();
        // Adding a stored node fails either way; the lock is the reason
        // given first.
        EXPECT_FALSE(box().apply(stored, 1, 1, 0));
        EXPECT_EQ(logged(refusal), !row.editable);
        store->recorder.clear();
        EXPECT_EQ(box().apply(stored, 2, 1, 0), row.editable);
        EXPECT_EQ(logged(refusal), !row.editable);
        EXPECT_EQ(box().node(stored).second == nullptr, row.editable);
    }
    reopen();
    EXPECT_EQ(read("a.txt"), "alpha");  // no refused change reached the file
}

TEST_F(Apply, RemovingAnyChunkRemovesTheWholeFile) {
    put("big.bin", noise(100000, 3));
    put("small.txt", "small");
    packAndOpen("64KB", 1);
    const Veltra::Node* big = at("big.bin");
    ASSERT_EQ(big->count, 4u);
    const std::set<uint64_t> chunks = box().chunks(big->id);
    ASSERT_TRUE(box().apply(*chunks.rbegin(), 2, 1, 0));
    for (uint64_t chunk : chunks) EXPECT_EQ(box().node(chunk).second, nullptr);
    ASSERT_TRUE(box().save());
    reopen();
    EXPECT_EQ(listing(), (Strings{"small.txt"}));
    expectDenseRecords(1);
}

TEST_F(Apply, DirectoryRemovalStopsAtAChildThatCannotBeRemoved) {
    put("d/x.txt", "ex");
    put("d/y.txt", "why");
    packAndOpen();
    Veltra::Node held;
    held.kind = Veltra::NODE_FILE;
    held.place = Veltra::IN_MEMORY;
    held.name = "held";
    held.size = held.length = 4;
    store->put(id("d"), held);

    EXPECT_FALSE(box().apply(id("d"), 2, 1, 0));
    EXPECT_TRUE(logged("File \"\\d\\held\" cannot be deleted"));
    // The children before it are gone, the directory and that child stay.
    EXPECT_EQ(listing(), (Strings{"d/", "d/held"}));
    EXPECT_TRUE(box().removing.empty());
}

TEST_F(Apply, RemovalFromAMissingPartFails) {
    for (int i = 0; i < 4; ++i) put("f" + std::to_string(i) + ".bin", noise(40000, i));
    packAndOpen("64KB", 2);
    const Veltra::Node* node = at("f0.bin");
    ASSERT_EQ(node->place, Veltra::IN_PART);
    const std::string part = node->address;
    std::filesystem::remove(part);
    EXPECT_FALSE(box().apply(node->id, 2, 1, 0));
    EXPECT_TRUE(logged("\"" + part + "\" container does not exist"));
    EXPECT_TRUE(logged("File \"\\f0.bin\" cannot be deleted"));
    EXPECT_NE(at("f0.bin"), nullptr);
}

TEST_F(Apply, FailedAddPutsEveryNodeBack) {
    put("a.txt", "alpha");
    packAndOpen();
    const uint64_t directory = addDirectory({{"good.txt", "good"}, {"gone.txt", "gone"}});
    std::filesystem::remove(more / "d/gone.txt");
    EXPECT_FALSE(box().apply(directory, 1, 1, 0));
    EXPECT_EQ(at("d/good.txt")->place, Veltra::IN_SOURCE);
    EXPECT_EQ(at("d/gone.txt")->place, Veltra::IN_SOURCE);
    EXPECT_EQ(at("d/good.txt")->address, at("d/gone.txt")->address);
    // Nothing of the failed add reaches the container with the next save.
    ASSERT_TRUE(box().save());
    reopen();
    EXPECT_EQ(listing(), (Strings{"a.txt", "d/"}));
    EXPECT_EQ(box().diagnostic(), 100);
}

TEST_F(Apply, DirectoryWithoutRecursionStoresOnlyItself) {
    put("a.txt", "alpha");
    packAndOpen();
    const uint64_t directory = addDirectory({{"later.txt", "later"}});
    ASSERT_TRUE(box().apply(directory, 1, 0, 0));
    EXPECT_EQ(at("d")->place, Veltra::IN_CONTAINER);
    EXPECT_EQ(at("d/later.txt")->place, Veltra::IN_SOURCE);
    ASSERT_TRUE(box().apply(directory, 1, 1, 0));
    EXPECT_EQ(at("d/later.txt")->place, Veltra::IN_CONTAINER);
}

// Three new files of 40 KB in a split container of 100 KB parts on two
// threads: the share is 60 KB, so the first two files go to one worker
// (the sum passes the share only after the second) and the third to
// another, with the next part number.
TEST_F(Apply, SplitContainerBatchesNewDataByShare) {
    for (int i = 0; i < 3; ++i) put("old" + std::to_string(i) + ".bin", noise(40000, i));
    packAndOpen("100KB", 2);
    ASSERT_TRUE(box().isSplit());
    const uint32_t last = box().lastPart();
    const uint64_t directory =
        addDirectory({{"n0.bin", noise(40000, 20)}, {"n1.bin", noise(40000, 21)}, {"n2.bin", noise(40000, 22)}});
    ASSERT_TRUE(box().apply(directory, 1, 1, 1));
    // The walk of the disk gives the ids; batches follow id order.
    std::vector<const Veltra::Node*> added = {at("d/n0.bin"), at("d/n1.bin"), at("d/n2.bin")};
    std::sort(added.begin(), added.end(), [](auto a, auto b) { return a->id < b->id; });
    EXPECT_EQ(added[0]->place, Veltra::IN_PART);
    EXPECT_EQ(added[0]->part, last + 1);
    EXPECT_EQ(added[1]->part, added[0]->part);
    EXPECT_GT(added[2]->part, added[1]->part);

    reopen();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(read("d/n" + std::to_string(i) + ".bin"), noise(40000, 20 + i));
    EXPECT_EQ(read("old1.bin"), noise(40000, 1));
    EXPECT_EQ(box().diagnostic(), 100);
}

// A split container whose last part the system will not let this process
// write (its mode is read-only): an add into that part fails naming the
// system's reason, not a damaged file, and leaves nothing behind that the
// next save would write: that save commits the container as it was, and it
// opens again whole, its search record included.
TEST_F(Apply, AnAddIntoAReadOnlyLastPartFailsWithTheSystemsReasonAndLeavesNothing) {
    for (int i = 0; i < 3; ++i) put("old" + std::to_string(i) + ".bin", noise(40000, i));
    packAndOpen("100KB", 2);
    ASSERT_TRUE(box().isSplit());
    const std::string last = box().partName(box().lastPart());
    ASSERT_TRUE(testing::exists(last));
    const Strings before = listing();
    // Small enough for the last part's room: the add writes into that part.
    const uint64_t directory = addDirectory({{"n.txt", "new bytes"}});
    namespace fs = std::filesystem;
    fs::permissions(last, fs::perms(0444));
    // Root writes any file: the add runs as nobody, who may read everything
    // on the way but write nothing of root's.
    testsupport::AsNobody nobody;
    ASSERT_NO_FATAL_FAILURE(nobody.enter({src.path(), out.path(), more.path(), more / "d"}));
    store->recorder.clear();
    const bool added = box().apply(directory, 1, 1, 0);
    ASSERT_NO_FATAL_FAILURE(nobody.leave());
    fs::permissions(last, fs::perms(0644));
    EXPECT_FALSE(added);
    EXPECT_TRUE(logged("Container file [" + last + "] cannot be written: Permission denied")) << store->recorder.text();
    EXPECT_FALSE(logged("is damaged"));

    store->recorder.clear();
    ASSERT_TRUE(box().save()) << store->recorder.text();
    reopen();
    EXPECT_FALSE(logged("broken")) << store->recorder.text();
    EXPECT_FALSE(logged("Search index will be rebuilt"));
    Strings expected = before;
    expected.push_back("d/");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing(), expected);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(read("old" + std::to_string(i) + ".bin"), noise(40000, i));
    EXPECT_EQ(box().diagnostic(), 100);

    // The part writable again, the add goes, and a save that records every
    // node writes the search record the next open takes as it is.
    const uint64_t again = id("d");
    ASSERT_TRUE(box().add(more / "d", again));
    ASSERT_TRUE(box().apply(again, 1, 1, 1)) << store->recorder.text();
    reopen();
    EXPECT_EQ(read("d/n.txt"), "new bytes");
    EXPECT_FALSE(logged("Search index will be rebuilt"));
    Pyxa file(&store->recorder.fw(), store->recorder.log());
    file.setFile(container());
    EXIF map(&store->recorder.fw(), store->recorder.log());
    map.load(file.meta());
    EXPECT_TRUE(map.has("hnsw"));
}

// A link made by the link command goes where its target's data lies: into
// the container, or written at once into the target's part file.
TEST_F(Apply, PreparedLinkIsStoredBesideItsTarget) {
    for (int i = 0; i < 3; ++i) put("f" + std::to_string(i) + ".bin", noise(40000, i));
    packAndOpen("64KB", 2);
    const Veltra::Node* target = at("f1.bin");
    ASSERT_EQ(target->place, Veltra::IN_PART);
    const std::string part = target->address;
    const uint64_t link = box().symlink("to-f1", target->id, 0);
    ASSERT_NE(link, 0u);
    ASSERT_TRUE(box().apply(link, 1, 0, 1));
    EXPECT_TRUE(box().links.empty());
    Pyxa object(&store->recorder.fw(), store->recorder.log());
    object.setFile(part);
    EXPECT_TRUE(object.has(link));

    reopen();
    ASSERT_NE(at("to-f1"), nullptr);
    EXPECT_EQ(box().follow(id("to-f1")), id("f1.bin"));
    EXPECT_EQ(box().diagnostic(), 100);
}

}  // namespace
}  // namespace orvik
