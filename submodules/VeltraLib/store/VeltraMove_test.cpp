// Creating directories and moving nodes: mkdir's refusals and node fields,
// moves of chunked files and directories with their refusals, and the
// records of links that point at a moved node (not yet stored, in the
// container, in a part file).

#include <gtest/gtest.h>

#include "runtime/FilesystemTestSupport.h"
#include "store/testsupport/ContainerRecords.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::Records;
using testsupport::VeltraTree;

// Exercises mkdir and move on a small tree built in memory, then on a container and part file
// written to disk. The fixture tests look at return values, parents, paths and logged messages,
// and refused calls must also leave parents or the id counter as they were. Link tests decode the
// stored record bytes back into a path, because a link can still resolve by target id while its
// recorded path is stale. The stored test also needs real files, since move saves a part file
// itself but leaves the container's record for a later save.
std::string linkPathOf(Framework& fw, const std::vector<char>& record) {
    Veltra::Link link(&fw);
    link.read(record);
    return link.path();
}

// Ids are known only after SetUp has run, so the case tables below name nodes by pointer to member
// and read them through `this` when a case runs.
class VeltraMove : public ::testing::Test {
public:
    // \docs\a.txt, \docs\sub, \other, \big.bin in three chunks
    void SetUp() override {
        docs = store.directory(0, "docs");
        a = store.file(docs, "a", "txt", 10);
        sub = store.directory(docs, "sub");
        other = store.directory(0, "other");
        // Twelve bytes cut at 5 give pieces of 5, 5 and 2. Their ids follow one another from
        // `big`, which lets a test name the second chunk as big + 1.
        big = store.chunked(0, "big", 12, 5);
    }
    // Indexing `tree` adds an empty children map when the directory has none, so the count is then
    // 0 rather than a failure.
    size_t childCount(uint64_t directory) { return store->tree[directory].size(); }

    VeltraTree store;
    uint64_t docs = 0, a = 0, sub = 0, other = 0, big = 0;
    uint64_t orphan = 0;  // made by the tests that need it
};

TEST_F(VeltraMove, MkdirRefusals) {
    struct Case {
        const char* what;
        const char* dirName;
        uint64_t VeltraMove::*parent;  // null: the root
        const char* message;           // "" for a silent refusal
    };
    // "A.TXT" reaches mkdir as a bare name with no extension, yet must clash with the file kept as
    // "a" plus "txt": names are compared in their joined form and without regard to letter case.
    const Case cases[] = {
        {"two dots", "..", nullptr, "Name \"..\" is not allowed"},
        {"dots and spaces", " . ", nullptr, "Name \" . \" is not allowed"},
        {"colon", "a:b", nullptr, "Name \"a:b\" is not allowed"},
        {"resume file at the top", ".veltra-extract", nullptr, "Name \".veltra-extract\" is not allowed"},
        {"name of a file", "A.TXT", &VeltraMove::docs, "Name \"A.TXT\" is already taken in the directory"},
        {"parent is a file", "x", &VeltraMove::a, "Node a is not a directory"},
        {"empty", "", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message from the previous case could satisfy the check, and the silent
        // case would find the log filled.
        store.recorder.clear();
        const uint64_t before = store->lastId;
        EXPECT_EQ(store->mkdir(c.dirName, c.parent ? this->*c.parent : 0, true), 0u);
        // mkdir takes a new id only after its checks have passed, so a refusal must not use one
        // up.
        EXPECT_EQ(store->lastId, before);
        if (*c.message) EXPECT_TRUE(store.recorder.has(c.message, Log::ERROR));
        else EXPECT_TRUE(store.recorder.empty());
    }
    EXPECT_EQ(store->mkdir("x", 777, true), 0u);
    EXPECT_TRUE(store.recorder.has("Specified node 777 does not exist in the container", Log::ERROR));
}

TEST_F(VeltraMove, MkdirMakesOrFindsTheDirectory) {
    const uint64_t before = store->lastId;
    EXPECT_EQ(store->mkdir("DOCS", 0, true), docs);  // other letter case: the same directory
    EXPECT_EQ(store->lastId, before);

    const uint64_t made = store->mkdir("new", docs, true);
    ASSERT_NE(made, 0u);
    const Veltra::Node* node = store->node(made).second;
    EXPECT_EQ(store->node(made).first, docs);
    EXPECT_EQ(node->kind, Veltra::NODE_DIRECTORY);
    EXPECT_EQ(node->place, Veltra::IN_SOURCE);
    EXPECT_TRUE(node->address.empty());
    EXPECT_NE(node->time, 0u);
    // mkdir gives a new directory an empty children map at once, so the entry exists before the
    // first child does.
    EXPECT_TRUE(store->tree.count(made));
    EXPECT_EQ(store->path(made, true), "\\docs\\new");
    EXPECT_TRUE(store->sources.get(made).empty());  // the user's directory has no source
    // Below the root the resume file's name is an ordinary name.
    EXPECT_NE(store->mkdir(".veltra-extract", docs, true), 0u);

    // A directory mirroring a source directory, while a container is open.
    store->sourceRoot = "/src";
    // With `file` set, a mirroring directory takes the container as its address instead of the
    // source root, and its id goes into `written`.
    store->file = "/boxes/box.sbx";
    const uint64_t mirror = store->mkdir("pics", docs, false);
    EXPECT_EQ(store->node(mirror).second->address, "/boxes/box.sbx");
    // The source is the root followed by the container path, with each backslash turned into the
    // platform's separator: "/src" and "\docs\pics" become "/src/docs/pics".
    EXPECT_EQ(store->sources.get(mirror), "/src/docs/pics");
    EXPECT_EQ(store->written.count(mirror), 1u);
}

TEST_F(VeltraMove, ChunkedFileMovesWithEveryChunk) {
    store->interrupt = true;  // left from an earlier task: a move starts afresh
    // Naming a later chunk must carry the whole file: move finds the head through the chunk's
    // `first` and collects the other pieces from there.
    ASSERT_TRUE(store->move(big + 1, other));
    EXPECT_EQ(childCount(other), 3u);
    for (uint64_t chunk : store->chunks(big)) EXPECT_EQ(store->node(chunk).first, other);
    EXPECT_EQ(store->path(big, false), "\\other\\big.bin");
    EXPECT_FALSE(store->nameFree("BIG", "bin", other, 0));
    EXPECT_EQ(store->children(0).size(), 2u);  // docs, other
}

TEST_F(VeltraMove, DirectoryMovesWithItsContents) {
    ASSERT_EQ(store->path(a, false), "\\docs\\a.txt");  // fills the path cache
    ASSERT_TRUE(store->move(docs, other));
    // Only the parent of `docs` changed, not that of `a`, so this holds only if move drops the
    // cached paths of nodes below the moved one too.
    EXPECT_EQ(store->path(a, false), "\\other\\docs\\a.txt");
    EXPECT_EQ(store->node(docs).first, other);
    ASSERT_TRUE(store->move(docs, 0));
    EXPECT_EQ(store->path(sub, true), "\\docs\\sub");
}

TEST_F(VeltraMove, RefusalsLeaveTheTreeAlone) {
    const uint64_t clash = store.file(other, "A", "TXT", 1);
    // A later chunk whose file is gone: the move has no chunks to carry.
    Veltra::Node lost;
    lost.kind = Veltra::NODE_FILE;
    lost.name = "lost";
    lost.size = 12;
    lost.offset = 5;
    lost.length = 5;
    lost.index = 1;
    // With an index above 0, move takes 999 as the file's head. No node has that id, so the set of
    // chunks comes back empty and the move stops before touching the tree.
    lost.first = 999;
    lost.place = Veltra::IN_CONTAINER;
    orphan = store.put(0, lost);
    struct Case {
        const char* what;
        uint64_t VeltraMove::*node;
        uint64_t VeltraMove::*target;  // null: the root
        const char* message;
    };
    // The order of move's checks decides which message appears: same place, then the target's
    // kind, then the name, and only then a directory moved into itself.
    const Case cases[] = {
        {"same place", &VeltraMove::a, &VeltraMove::docs,
         "You cannot move data to the same place where i was originally contained"},
        {"into itself", &VeltraMove::docs, &VeltraMove::docs, "Directory cannot be moved into itself"},
        {"into its subdirectory", &VeltraMove::docs, &VeltraMove::sub, "Directory cannot be moved into itself"},
        {"target is a file", &VeltraMove::docs, &VeltraMove::a,
         "Directory where the files need to be moved was not found in the file system"},
        {"name taken in other case", &VeltraMove::a, &VeltraMove::other,
         "Name \"a.txt\" is already taken in the directory"},
        {"chunk without its file", &VeltraMove::orphan, &VeltraMove::other,
         "File chunks not found in the file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.recorder.clear();
        const uint64_t id = this->*c.node;
        const uint64_t parent = store->node(id).first;
        EXPECT_FALSE(store->move(id, c.target ? this->*c.target : 0));
        EXPECT_EQ(store->node(id).first, parent);
        // No level is given because the name clash is logged as an error and the other refusals as
        // warnings.
        EXPECT_TRUE(store.recorder.has(c.message));
    }
    EXPECT_EQ(childCount(other), 1u);
    EXPECT_NE(clash, 0u);
    // Neither 0 nor an unknown id has a parent entry, so move returns before it logs anything.
    EXPECT_FALSE(store->move(0, other));
    EXPECT_FALSE(store->move(4242, other));
}

TEST_F(VeltraMove, LinkNotYetStoredGetsTheNewPath) {
    const uint64_t link = store->symlink("to-a", a, 0);
    ASSERT_NE(link, 0u);
    ASSERT_TRUE(store->move(a, other));
    EXPECT_EQ(store->follow(link), a);
    // The path has no leading backslash: move strips it from "\other\a.txt" before writing the
    // relative record.
    EXPECT_EQ(linkPathOf(store.recorder.fw(), store->links.at(link)), "other\\a.txt");
}

TEST(VeltraMoveStored, LinksInContainerAndPartGetNewRecords) {
    testing::TempDir dir;
    VeltraTree store;
    Framework& fw = store.recorder.fw();
    auto record = [&](uint64_t target, const std::string& path) {
        Veltra::Link link(&fw);
        link.setPath(path);
        link.setRelative(true);
        link.setTarget(target);
        const std::vector<char> bytes = link.bytes();
        return std::string(bytes.begin(), bytes.end());
    };
    Records r;
    r.add(1, 0, Veltra::NODE_DIRECTORY, "docs");
    r.add(2, 0, Veltra::NODE_DIRECTORY, "other");
    Veltra::Node& file = r.add(3, 1, Veltra::NODE_FILE, "a", "txt");
    file.size = file.length = 5;
    r.data[3] = "hello";
    Veltra::Node& inPart = r.add(4, 0, Veltra::NODE_LINK, "in-part");
    // Place and part number must agree with where the record is put, here partData[1], or the
    // store would look for the link's bytes elsewhere.
    inPart.place = Veltra::IN_PART;
    inPart.part = 1;
    r.partData[1][4] = record(3, "docs\\a.txt");
    inPart.size = inPart.length = r.partData[1][4].size();
    Veltra::Node& inBox = r.add(5, 0, Veltra::NODE_LINK, "in-box");
    r.data[5] = record(3, "docs\\a.txt");
    inBox.size = inBox.length = r.data[5].size();
    r.write(dir / "box.sbx", fw, store.recorder.log());
    ASSERT_TRUE(store->open(dir / "box.sbx"));
    // Checked before the move because move rewrites just those links that resolve to the moved
    // file at that moment.
    ASSERT_EQ(store->follow(4), 3u);
    ASSERT_EQ(store->follow(5), 3u);

    ASSERT_TRUE(store->move(3, 2));
    // The part file was saved at once; the container's record waits for the save.
    Pyxa part(&fw, store.recorder.log());
    // A separate reader opens the part from disk, which shows that the new record was saved and
    // not merely held in the store's memory.
    part.setFile(dir / "box_1.sbp");
    EXPECT_EQ(linkPathOf(fw, part.get(4)), "other\\a.txt");
    EXPECT_EQ(linkPathOf(fw, store->pyxa.get(5)), "other\\a.txt");
    EXPECT_EQ(store->follow(4), 3u);
    EXPECT_EQ(store->follow(5), 3u);
}

}  // namespace
}  // namespace orvik
