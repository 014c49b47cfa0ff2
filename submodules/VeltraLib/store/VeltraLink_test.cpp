// Links inside the container: symlink resolves chains to their end and
// stops on cycles; follow reads links not yet stored, stored in the
// container, and gives only nodes that exist.

#include <gtest/gtest.h>

#include "store/testsupport/ExtractSandbox.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::ExtractSandbox;
using testsupport::VeltraTree;

// A relative link record naming `target` (the way symlink and packing
// write records of links inside the container).
std::vector<char> recordTo(Veltra& store, uint64_t target, const std::string& path) {
    Veltra::Link link(store.fw);
    link.setPath(path);
    link.setRelative(true);
    link.setTarget(target);
    return link.bytes();
}

class VeltraLink : public ::testing::Test {
public:
    // \docs\a.txt, \docs\sub, \big.bin in three chunks, \vault (secrets)\s.txt,
    // \fresh.txt still on disk
    void SetUp() override {
        docs = store.directory(0, "docs");
        a = store.file(docs, "a", "txt", 10);
        sub = store.directory(docs, "sub");
        big = store.chunked(0, "big", 12, 5);
        vault = store.directory(0, "vault", Veltra::NODE_SECRETS);
        secret = store.file(vault, "s", "txt", 3);
        fresh = store.file(0, "fresh", "txt", 3, Veltra::IN_SOURCE);
    }
    // A link node whose (not yet stored) record names `target`.
    uint64_t handMade(const std::string& linkName, uint64_t target) {
        Veltra::Node node;
        node.kind = Veltra::NODE_LINK;
        node.name = linkName;
        node.place = Veltra::IN_CONTAINER;
        node.address = "box.sbx";
        const uint64_t id = store.put(0, node);
        store->links[id] = recordTo(*store, target, "x");
        return id;
    }

    VeltraTree store;
    uint64_t docs = 0, a = 0, sub = 0, big = 0, vault = 0, secret = 0, fresh = 0;
};

TEST_F(VeltraLink, NewLinkResolvesAtOnce) {
    const uint64_t link = store->symlink("to-a.txt", a, sub);
    ASSERT_NE(link, 0u);
    const Veltra::Node* node = store->node(link).second;
    EXPECT_EQ(node->kind, Veltra::NODE_LINK);
    EXPECT_EQ(node->fullName(), "to-a.txt");
    EXPECT_EQ(store->node(link).first, sub);
    EXPECT_EQ(store->follow(link), a);
    // The record waits for apply: relative, the target's id and its path.
    Veltra::Link record(store->fw);
    record.read(store->links.at(link));
    EXPECT_TRUE(record.isRelative());
    EXPECT_EQ(record.target(), a);
    EXPECT_EQ(record.path(), "docs\\a.txt");
    // Its name is taken now.
    EXPECT_FALSE(store->nameFree("TO-A", "TXT", sub, 0));
}

TEST_F(VeltraLink, TargetsResolveToTheirEnd) {
    const uint64_t first = store->symlink("one", a, 0);
    const uint64_t second = store->symlink("two", first, 0);
    const uint64_t third = store->symlink("three", second, docs);
    EXPECT_EQ(store->follow(second), a);
    EXPECT_EQ(store->follow(third), a);
    // A chunked file is named by its first chunk, whichever chunk is given.
    EXPECT_EQ(store->follow(store->symlink("b1", big + 2, 0)), big);
    EXPECT_EQ(store->follow(store->symlink("dir", docs, 0)), docs);
}

TEST_F(VeltraLink, RefusedTargetsMakeNoNode) {
    const uint64_t made = store->mkdir("made", 0, true);  // in memory only: no stored path
    const uint64_t dangling = handMade("dangling", 999);
    struct Case {
        const char* what;
        uint64_t target;
    };
    const Case cases[] = {
        {"secrets node", vault},
        {"node in no container yet", fresh},
        {"directory made by the user", made},
        {"missing node", 12345},
        {"link to nothing", dangling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t before = store->lastId;
        EXPECT_EQ(store->symlink("l", c.target, 0), 0u);
        EXPECT_EQ(store->lastId, before);
    }
    EXPECT_FALSE(store->names.has("l", "", 0));
}

TEST_F(VeltraLink, CycleOfLinksEndsTheResolution) {
    const uint64_t first = handMade("first", 0);
    const uint64_t second = handMade("second", first);
    store->links[first] = recordTo(*store, second, "second");
    EXPECT_EQ(store->follow(first), second);  // one step: follow itself never loops
    EXPECT_EQ(store->symlink("l", first, 0), 0u);
    EXPECT_TRUE(store.recorder.has("lead round in a circle", Log::ERROR));
    const uint64_t self = handMade("self", 0);
    store->links[self] = recordTo(*store, self, "self");
    EXPECT_EQ(store->symlink("m", self, 0), 0u);
}

TEST_F(VeltraLink, NameAndParentRefusals) {
    struct Case {
        const char* what;
        std::string linkName;
        uint64_t VeltraLink::*parent;
        const char* message;
    };
    const Case cases[] = {
        {"taken in other case", "A.TXT", &VeltraLink::docs, "Name \"A.TXT\" is already taken in the directory"},
        {"not allowed", "..", &VeltraLink::docs, "Name \"..\" is not allowed"},
        // Shown whole: the text would end at the NUL byte.
        {"NUL byte", std::string("q\0z.txt", 7), &VeltraLink::docs, "Name \"q\\x00z.txt\" is not allowed"},
        {"resume file at the top", ".veltra-extract", nullptr, "Name \".veltra-extract\" is not allowed"},
        {"parent is a file", "l", &VeltraLink::a, "Node a is not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.recorder.clear();
        EXPECT_EQ(store->symlink(c.linkName, a, c.parent ? this->*c.parent : 0), 0u);
        EXPECT_TRUE(store.recorder.has(c.message, Log::ERROR)) << store.recorder.text();
    }
    store.recorder.clear();
    EXPECT_EQ(store->symlink("l", a, 777), 0u);
    EXPECT_TRUE(store.recorder.has("Specified node 777 does not exist in the container", Log::ERROR));
    EXPECT_EQ(store->symlink("", a, 0), 0u);
}

TEST_F(VeltraLink, FollowGivesOnlyExistingNodesInside) {
    EXPECT_EQ(store->follow(handMade("gone", 4242)), 0u);  // the record names a removed node
    EXPECT_EQ(store->follow(a), 0u);                        // no link
    EXPECT_EQ(store->follow(0), 0u);
    // An absolute target lies outside the container.
    const uint64_t outside = handMade("outside", 0);
    Veltra::Link link(store->fw);
    link.setPath("\\no\\such\\place");
    store->links[outside] = link.bytes();
    EXPECT_EQ(store->follow(outside), 0u);
    EXPECT_TRUE(store.recorder.has("It is impossible to get a symlink because", Log::WARNING));
}

TEST(VeltraLinkStored, FollowReadsTheContainerRecord) {
    ExtractSandbox box;
    const uint64_t docs = box.directory(0, "docs");
    const uint64_t file = box.file(docs, "a", "txt", "hello");
    const uint64_t big = box.chunked(0, "big", "0123456789ab", 5);
    const uint64_t toFile = box.link(0, "to-a", "docs\\a.txt", file);
    const uint64_t toChunk = box.link(0, "to-big", "big.bin", big + 1);
    const uint64_t absolute = box.link(0, "abs", box.outside + "/keep.txt");
    Veltra::Node missing;
    missing.kind = Veltra::NODE_LINK;
    missing.name = "missing";
    missing.place = Veltra::IN_CONTAINER;
    const uint64_t lost = box.tree.put(0, missing);  // no record in the container
    box.seal();

    EXPECT_EQ(box->follow(toFile), file);
    EXPECT_EQ(box->follow(toChunk), big);
    EXPECT_EQ(box->follow(absolute), 0u);
    EXPECT_FALSE(box.recorder().has("It is impossible"));  // that target exists
    EXPECT_EQ(box->follow(lost), 0u);
    EXPECT_TRUE(box.recorder().has("Requested symlink does not exist in the container", Log::ERROR));
    // A link of a link stored in the container ends at the file.
    EXPECT_EQ(box->follow(box->symlink("again", toFile, docs)), file);
}

}  // namespace
}  // namespace orvik
