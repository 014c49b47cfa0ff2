// Reading node data: whole reads and range reads from a container, a part
// file, source files on disk and memory; counts and the small settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/ContainerRecords.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::Records;
using testsupport::VeltraTree;

// Exercises node reads against two kinds of store. The fixture tests describe a tree in Records,
// write it as a container with one part file, open that and compare the bytes read and the
// messages recorded. The later tests fill a store directly, with source files, memory and
// settings, and open no container. The recorder keeps messages until it is cleared, so a check
// that nothing was reported holds only if no earlier step in the same test left one.
std::string text(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Serialises a link into the string form that Records keeps as node data. `node` is the id of the
// target in the tree, or 0 when the target is a plain path outside it.
std::string linkRecord(Framework& fw, const std::string& target, bool relative, uint64_t node) {
    Veltra::Link link(&fw);
    link.setPath(target);
    link.setRelative(relative);
    link.setTarget(node);
    return text(link.bytes());
}

// A file of chunks of the given ranges, stored in the container unless a
// part is named for a chunk.
void chunkedFile(Records& r, uint64_t first, uint64_t parent, const std::string& name, uint64_t size,
                 const std::vector<std::pair<uint64_t, std::string>>& chunks, uint32_t partOfLast = 0) {
    // Chunk ids run on from `first`, so the caller must leave that many ids free: "a" starts at 2
    // with three chunks and takes 2, 3 and 4. Offsets and the file size are taken as given, not
    // derived from the chunks, which is what lets "gap" leave a hole.
    for (size_t i = 0; i < chunks.size(); ++i) {
        Veltra::Node& node = r.add(first + i, parent, Veltra::NODE_FILE, name);
        node.first = first;
        node.size = size;
        node.offset = chunks[i].first;
        node.length = chunks[i].second.size();
        node.index = uint32_t(i);
        // Only the head chunk carries the number of chunks; for "a" the counts are 3, 0, 0.
        node.count = i == 0 ? uint32_t(chunks.size()) : 0;
        // Only the last chunk moves to the part, so "parted" has node 10 in the container and node
        // 11 in part 1, and reading it whole needs both files.
        if (partOfLast != 0 && i + 1 == chunks.size()) {
            node.place = Veltra::IN_PART;
            node.part = partOfLast;
            r.partData[partOfLast][first + i] = chunks[i].second;
        } else {
            r.data[first + i] = chunks[i].second;
        }
    }
}

// Nodes 1 to 13 on disk as a container and its part, opened afresh for each test, so a test may
// delete or replace the part without affecting another.
class Reads : public ::testing::Test {
protected:
    void SetUp() override {
        Framework& fw = store.recorder.fw();
        Records r;
        Veltra::Node& docs = r.add(1, 0, Veltra::NODE_DIRECTORY, "docs");
        docs.place = Veltra::IN_PART;  // as a part worker stores directories
        docs.part = 1;
        chunkedFile(r, 2, 1, "a", 25, {{0, "0123456789"}, {10, "abcdefghij"}, {20, "KLMNO"}});
        // The helper sets no extension, and each chunk is a node of its own, so all three get the
        // same one.
        r.at(2).extension = r.at(3).extension = r.at(4).extension = "txt";
        chunkedFile(r, 5, 1, "b", 7, {{0, "bbbbbbb"}});
        Veltra::Node& toA = r.add(6, 0, Veltra::NODE_LINK, "toA");
        toA.size = toA.length = 1;
        // Relative, so it resolves against the working directory that setPath sets below.
        r.data[6] = linkRecord(fw, "docs\\a.txt", true, 2);
        r.add(7, 0, Veltra::NODE_FILE, "empty").count = 1;
        // Holds no data of its own. The map entry written by `tamper` ties it to node 2, and its
        // size repeats the 25 bytes of "a".
        Veltra::Node& hard = r.add(8, 0, Veltra::NODE_FILE, "hard");
        hard.size = 25;
        hard.count = 1;
        Veltra::Node& gone = r.add(9, 0, Veltra::NODE_LINK, "gone");
        gone.size = gone.length = 1;
        r.data[9] = linkRecord(fw, "\\nowhere-at-all\\x", false, 0);
        chunkedFile(r, 10, 0, "parted", 8, {{0, "PPPP"}, {4, "QQQQ"}}, 1);
        // Chunks that leave the bytes 10 to 14 out.
        chunkedFile(r, 12, 0, "gap", 25, {{0, "0123456789"}, {15, "fghijklmno"}});
        // Adds the entry hard_0_8 with value 2: parent 0, node 8, origin node 2. It has to be in
        // place before write, which produces the file.
        r.tamper = [](EXIF& map, Framework& f) { map.setNumber(f.format("hard_%llu_%llu", 0ull, 8ull), 2); };
        r.write(dir / "box.sbx", fw, store.recorder.log());
        store->setPath(dir.path(), "");
        ASSERT_TRUE(store->open(dir / "box.sbx"));
        // Drops whatever writing and opening reported, so the tests can require silence from the
        // reads alone.
        store.recorder.clear();
    }

    // Declared before the store and so destroyed after it: the directory outlives the store that
    // reads from it.
    testing::TempDir dir;
    VeltraTree store;
};

TEST_F(Reads, RangesAcrossChunksAndPlaces) {
    struct range_t {
        uint64_t id, offset, size;
        bool ok;
        std::string bytes;    // expected on success
        std::string message;  // expected error on failure
    };
    // Offsets count from the start of the file, whichever chunk's id is given: id 3 at 8 for 4
    // bytes takes "89" from chunk 2 and "ab" from chunk 3. A range past the end is cut, so 100
    // bytes from 18 yield the last 7. Node 12 fails only when the range touches bytes 10 to 14; 5
    // to 7 still read.
    const std::vector<range_t> ranges = {
        {2, 0, 25, true, "0123456789abcdefghijKLMNO", ""},
        {3, 8, 4, true, "89ab", ""},        // through a later chunk's id, across a border
        {2, 18, 100, true, "ijKLMNO", ""},  // more than the rest
        {2, 25, 1, true, "", ""},           // at the end
        {2, 40, 1, true, "", ""},           // beyond it
        {2, 5, 0, true, "", ""},
        {8, 9, 3, true, "9ab", ""},         // a hard link reads its origin
        {10, 2, 4, true, "PPQQ", ""},       // container, then part file
        {7, 0, 10, true, "", ""},
        {1, 0, 1, false, "", "Range reading is available only for a file node"},
        {6, 0, 1, false, "", "Range reading is available only for a file node"},
        {99, 0, 1, false, "", "Specified node 99 does not exist in the container"},
        {12, 5, 3, true, "567", ""},
        {12, 5, 10, false, "", "Data of file \"\\gap\" is incomplete"},  // a gap is no data
        {12, 12, 5, false, "", "Data of file \"\\gap\" is incomplete"},
    };
    for (const range_t& range : ranges) {
        SCOPED_TRACE(std::to_string(range.id) + " @" + std::to_string(range.offset));
        store.recorder.clear();
        // Starts non-empty, so a read that leaves the buffer untouched fails the rows that expect
        // no bytes.
        std::vector<char> out{'x'};
        EXPECT_EQ(store->read(range.id, range.offset, range.size, out), range.ok);
        EXPECT_EQ(text(out), range.bytes);
        if (!range.message.empty()) {
            EXPECT_TRUE(store.recorder.has(range.message, Log::ERROR));
        }
        if (range.ok) {
            EXPECT_TRUE(store.recorder.empty());
        }
    }
}

TEST_F(Reads, WholeReadsOfFilesLinksAndOthers) {
    EXPECT_EQ(text(store->read(3)), "0123456789abcdefghijKLMNO");  // any chunk gives the whole file
    EXPECT_EQ(text(store->read(8)), "0123456789abcdefghijKLMNO");
    EXPECT_EQ(text(store->read(10)), "PPPPQQQQ");
    EXPECT_TRUE(store->read(7).empty());
    EXPECT_TRUE(store->read(1).empty());
    EXPECT_TRUE(store->read(99).empty());
    // Covers every read above, including the directory and the unknown id: a whole read returns
    // nothing for them in silence, where a range read reports an error. It must stay ahead of the
    // link with a missing target, which warns.
    EXPECT_TRUE(store.recorder.empty());

    EXPECT_EQ(text(store->read(6)), dir / "docs/a.txt");
    // The target is returned even though it does not exist; the warning comes in addition.
    EXPECT_EQ(text(store->read(9)), "/nowhere-at-all/x");
    EXPECT_TRUE(store.recorder.has("It is impossible to get a symlink because [/nowhere-at-all/x] address does not exist",
                                   Log::WARNING));

    store.recorder.clear();
    EXPECT_TRUE(store->read(12).empty());
    EXPECT_TRUE(store.recorder.has("Data of file \"\\gap\" is incomplete", Log::ERROR));

    // The content in Base64: seven bytes "bbbbbbb" become twelve characters, two of them padding.
    EXPECT_EQ(store->secret(5), "YmJiYmJiYg==");
    EXPECT_EQ(store->secret(0), "");
}

TEST_F(Reads, AMissingPartFailsItsChunksAndIsFoundAgainWhenBack) {
    const std::string part = dir / "box_1.sbp";
    const std::string saved = testing::readFile(part);
    std::vector<char> out;
    ASSERT_TRUE(store->read(10, 0, 8, out));  // the part's reader is kept now
    // The copy put back is made while the part still stands, so it is
    // another file for certain (a freed inode may be handed out again).
    const std::string copy = part + ".copy";
    testing::writeFile(copy, saved);
    std::filesystem::remove(part);

    EXPECT_TRUE(store->read(10).empty());
    EXPECT_TRUE(store.recorder.has(part + " container does not exist", Log::ERROR));
    EXPECT_TRUE(store.recorder.has("Data of file \"\\parted\" cannot be obtained", Log::ERROR));
    // Bytes 2 to 5 need both chunks. The container could supply the first two, but a failed read
    // hands over no partial data, and it also empties the eight bytes left in `out` by the first
    // read.
    EXPECT_FALSE(store->read(10, 2, 4, out));
    EXPECT_TRUE(out.empty());
    // 13 nodes: one unreadable, and the two chunks of "gap", which leave
    // bytes of their file out however intact each record is.
    EXPECT_EQ(store->diagnostic(), 10 * 100 / 13);
    EXPECT_TRUE(store.recorder.has("\"\\gap\" damaged node", Log::ERROR));
    EXPECT_TRUE(store.recorder.has("\"" + part + "\" container does not exist", Log::ERROR));
    EXPECT_TRUE(store.recorder.has("\"\\parted\" damaged node", Log::ERROR));

    // Renaming keeps the copy as the distinct file it is. The same store must then read it without
    // being reopened.
    std::filesystem::rename(copy, part);
    ASSERT_TRUE(store->read(10, 2, 4, out));
    EXPECT_EQ(text(out), "PPQQ");
}

TEST_F(Reads, APartMissingAtOpenIsFoundWhenItIsPutBack) {
    const std::string part = dir / "box_1.sbp";
    const std::string saved = testing::readFile(part);
    std::filesystem::remove(part);
    // A second store is needed because the fixture's own was opened while the part still existed.
    VeltraTree again;
    ASSERT_TRUE(again->open(dir / "box.sbx"));
    EXPECT_TRUE(again.recorder.has("Partition 1 of container \"" + dir / "box.sbx" + "\" is not found", Log::WARNING));
    EXPECT_TRUE(again->node(11).second->address.empty());
    // The directory stored with that part keeps its place in the paths.
    EXPECT_EQ(again->path(5, false), "\\docs\\b");
    // Chunk 5 lies in the container, so it reads although the record of its parent directory is in
    // the absent part.
    EXPECT_EQ(text(again->read(5)), "bbbbbbb");
    std::vector<char> out;
    EXPECT_FALSE(again->read(10, 0, 8, out));
    EXPECT_TRUE(again.recorder.has(part + " container does not exist", Log::ERROR));

    testing::writeFile(part, saved);
    // Succeeds without a new open, although the chunk's address was left empty when the container
    // was opened.
    ASSERT_TRUE(again->read(10, 0, 8, out));
    EXPECT_EQ(text(out), "PPPPQQQQ");
    EXPECT_EQ(text(again->read(10)), "PPPPQQQQ");
}

TEST_F(Reads, CountsEntriesBelowANode) {
    EXPECT_EQ(store->count(1), 4u);  // a.txt in three chunks and b
    // Any chunk's id counts the chunks of the whole file, not just itself.
    EXPECT_EQ(store->count(3), 3u);
    EXPECT_EQ(store->count(6), 1u);
    // In order: toA, the four entries below docs, empty, hard, gone, two chunks of parted and two
    // of gap. That makes 12 of the 13 nodes, since a directory adds its children but not itself.
    EXPECT_EQ(store->count(0), 1u + 4u + 1u + 1u + 1u + 2u + 2u);
    EXPECT_EQ(store->count(99), 0u);
}

TEST(ReadSources, RangesOfSourceFilesAndMemory) {
    testing::TempDir dir;
    testing::writeFile(dir / "data.bin", "0123456789");
    VeltraTree store;
    const uint64_t head = store.chunked(0, "data", 10, 6);  // chunks of 6 and 4 bytes
    // Both chunks point at the same source file, each reading from its own offset.
    for (uint64_t id : store->chunks(head)) {
        Veltra::Node* chunk = store->byId[id];
        chunk->place = Veltra::IN_SOURCE;
        chunk->address = dir.path();
        store->sources.set(id, dir / "data.bin");
    }
    std::vector<char> out;
    ASSERT_TRUE(store->read(head, 4, 4, out));
    // The border lies at 6, so "45" comes from the first chunk and "67" from the second.
    EXPECT_EQ(text(out), "4567");
    EXPECT_EQ(text(store->read(head)), "0123456789");

    // The file shrank after it was added.
    testing::writeFile(dir / "data.bin", "01234567");
    // The second chunk expects bytes 6 to 9, but the file now ends at 8, hence 2 of 4 bytes. The
    // read fails instead of returning the shorter data.
    EXPECT_FALSE(store->read(head, 4, 6, out));
    EXPECT_TRUE(store.recorder.has("File \"" + dir / "data.bin" + "\" is shorter than expected: read 2 of 4 bytes",
                                   Log::ERROR));
    const Veltra::Node* second = store->node(head + 1).second;
    EXPECT_FALSE(store->readSource(second, dir / "data.bin", out));
    EXPECT_FALSE(store->readSource(second, dir / "missing.bin", out));
    EXPECT_TRUE(store.recorder.has("Failed to read file \"" + dir / "missing.bin" + "\"", Log::ERROR));

    const uint64_t held = store.file(0, "held", "", 5, Veltra::IN_MEMORY);
    store->memory[held] = {'h', 'e', 'l', 'l', 'o'};
    ASSERT_TRUE(store->read(held, 1, 3, out));
    EXPECT_EQ(text(out), "ell");
    // An offset past the end of the five bytes is a success with no data, as for stored files.
    ASSERT_TRUE(store->read(held, 9, 3, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(text(store->read(held)), "hello");
}

// The steps build on each other: isEditable writes its result back to the flag, and the records
// set in `meta` stay for the calls after them.
TEST(ReadSettings, EditableRuleEncryptionProbeAndPath) {
    VeltraTree store;
    EXPECT_TRUE(store->isEditable());  // no record: the flag as it is
    store->meta.setByte("editable", 1);
    store->copypass = "whatever";
    // A non-zero record decides alone; `copypass` is not consulted.
    EXPECT_TRUE(store->isEditable());
    store->meta.setByte("editable", 0);
    store->copypass.clear();
    // A zero record with no "copypass" record beside it refuses. Once that record exists, a
    // matching `copypass` makes the store editable again.
    EXPECT_FALSE(store->isEditable());
    store->meta.setText("copypass", "digest");
    store->copypass = "digest";
    EXPECT_TRUE(store->isEditable());

    testing::TempDir dir;
    testing::writeFile(dir / "plain.txt", "x");
    EXPECT_FALSE(store->isEncrypted(dir / "plain.txt"));
    EXPECT_TRUE(store.recorder.has("is not a binary container", Log::ERROR));
    {
        // The scope ends this container object before the probe opens the same file.
        Pyxa locked(&store.recorder.fw(), store.recorder.log());
        locked.setFile(dir / "locked.SBX");
        ASSERT_TRUE(locked.setPassword("secret", "", 256));
        ASSERT_TRUE(locked.create());
        ASSERT_TRUE(locked.add(1, "abc", 3));
        ASSERT_TRUE(locked.save());
    }
    // The extension is in upper case here, so the probe must accept it regardless of case.
    EXPECT_TRUE(store->isEncrypted(dir / "locked.SBX"));

    store->setPath(dir / "new/deeper", "box");
    EXPECT_EQ(store->workDir, dir / "new/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "new/deeper"));
    // An empty directory falls back to the current one with a warning, while an empty name keeps
    // the "box" set before.
    store->setPath("", "");
    EXPECT_EQ(store->workDir, std::filesystem::current_path().string());
    EXPECT_EQ(store->name, "box");
    EXPECT_TRUE(store.recorder.has("Specified destination directory does not exist, will be set to", Log::WARNING));
}

}  // namespace
}  // namespace orvik
