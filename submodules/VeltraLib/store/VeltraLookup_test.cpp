// Lookups on the node tree: nodes, children, paths with their cache, the
// ancestor and secrets tests, chunk sets, names, sizes and part files.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "runtime/Framework.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

// Checks the store's lookups against one small tree that is built anew for each test, so a test
// may damage it freely. The fields hold the ids the tree gave out, and the tests pass these to the
// store's calls. Several tests also write straight into the store's maps, such as the parent map,
// the node index or the kept paths, to reach states that the ordinary calls do not produce. The
// tests after the fixture's own build their objects themselves and cover part files, the part-size
// setting, the source registry and the name index.
class VeltraLookup : public ::testing::Test {
protected:
    // \docs\a.txt, \docs\made\b.txt (made: created in the store, no address),
    // \vault (secrets)\c.txt, \big.bin in three chunks, \link.lnk
    void SetUp() override {
        docs = store.directory(0, "docs");
        a = store.file(docs, "a", "txt", 10);
        made = store.directory(docs, "made", Veltra::NODE_DIRECTORY, "");
        b = store.file(made, "b", "txt", 20);
        vault = store.directory(0, "vault", Veltra::NODE_SECRETS);
        c = store.file(vault, "c", "txt", 30);
        // 12 bytes in pieces of 5 give chunks of 5, 5 and 2 bytes. Their ids follow one another,
        // so the tests reach them as big, big + 1 and big + 2.
        big = store.chunked(0, "big", 12, 5);
        Veltra::Node link;
        link.kind = Veltra::NODE_LINK;
        link.name = "link";
        link.length = 40;
        link.size = 1;
        // A node without an address gives no component to a short path, so the link needs one to
        // show up as \link.
        link.address = "box.sbx";
        linkId = store.put(0, link);
    }

    VeltraTree store;
    uint64_t docs = 0, a = 0, made = 0, b = 0, vault = 0, c = 0, big = 0, linkId = 0;
};

TEST_F(VeltraLookup, NodeAndChildren) {
    // The pair holds the parent's id and a pointer. Comparing pointers shows that the tree and
    // byId lead to the same node object, not to two copies.
    EXPECT_EQ(store->node(a), Veltra::NodeRef(docs, store->byId[a]));
    EXPECT_EQ(store->node(0).second, nullptr);

    // The chunk index is added because the three chunks of big.bin share one full name and could
    // not be told apart otherwise.
    auto names = [](const std::vector<const Veltra::Node*>& nodes) {
        std::vector<std::string> out;
        for (const auto* n : nodes) out.push_back(n->fullName() + "#" + std::to_string(n->index));
        return out;
    };
    EXPECT_EQ(names(store->children(0)),
              (std::vector<std::string>{"docs#0", "vault#0", "big.bin#0", "big.bin#1", "big.bin#2", "link#0"}));
    EXPECT_EQ(names(store->children(docs)), (std::vector<std::string>{"a.txt#0", "made#0"}));
    EXPECT_EQ(names(store->children(big + 1)), std::vector<std::string>{"big.bin#1"});  // a chunk alone
    EXPECT_EQ(names(store->children(linkId)), std::vector<std::string>{"link#0"});
    EXPECT_TRUE(store->children(999).empty());
}

TEST_F(VeltraLookup, PathsSkipDirectoriesWithoutAddressUnlessFull) {
    EXPECT_EQ(store->path(0, false), "\\");
    EXPECT_EQ(store->path(a, false), "\\docs\\a.txt");
    // made has no address and is skipped here, so b seems to lie directly in docs; the full path
    // below keeps it.
    EXPECT_EQ(store->path(b, false), "\\docs\\b.txt");
    EXPECT_EQ(store->path(b, true), "\\docs\\made\\b.txt");
    EXPECT_EQ(store->path(999, true), "");

    // The cache answers for a folder until it is emptied, and a file's path
    // is formed from its folder's kept one.
    store->byId[docs]->name = "papers";
    // The name was written past rename, so nothing emptied the cache. The walk up from a stops at
    // the kept "\docs" and adds one name to it.
    EXPECT_EQ(store->path(a, false), "\\docs\\a.txt");
    // A full path neither reads nor fills the cache, so it shows the new name at once.
    EXPECT_EQ(store->path(a, true), "\\papers\\a.txt");
    store->clearPaths();
    EXPECT_EQ(store->path(a, false), "\\papers\\a.txt");
}

// Asking for the path of every node keeps the paths of the nodes that may
// hold others, not one for each file and link; the answers are the same
// when asked again, and after a rename or a move they are the new ones.
TEST_F(VeltraLookup, PathsKeepFoldersOnlyAndFollowRenamesAndMoves) {
    const uint64_t other = store.directory(0, "other");
    auto every = [this] {
        std::map<uint64_t, std::string> paths;
        for (const auto& [id, node] : store->byId) paths[id] = store->path(id, false);
        return paths;
    };
    // Takes the mutex that guards the kept paths. path() locks the same one, so it must not be
    // called from in here.
    auto kept = [this] {
        std::set<uint64_t> ids;
        std::lock_guard<std::mutex> guard(store->pathsLock);
        for (const auto& [id, path] : store->paths) ids.insert(id);
        return ids;
    };
    const std::map<uint64_t, std::string> first = every();
    EXPECT_EQ(first.at(a), "\\docs\\a.txt");
    EXPECT_EQ(first.at(b), "\\docs\\b.txt");
    EXPECT_EQ(first.at(linkId), "\\link");
    // made is kept although it adds no component: its entry is its parent's "\docs". The root is
    // answered before the walk and never gets an entry.
    EXPECT_EQ(kept(), (std::set<uint64_t>{docs, made, vault, other}));
    EXPECT_EQ(every(), first);

    struct Case {
        const char* what;
        std::function<bool()> change;
        std::map<uint64_t, std::string> changed;  // the paths that differ from the ones before
    };
    // The cases run in order on one tree and build on each other: a becomes z.md in the first, and
    // later cases expect that name.
    const std::vector<Case> cases = {
        {"a file renamed", [&] { return store->rename(a, "z.md"); }, {{a, "\\docs\\z.md"}}},
        {"a folder renamed", [&] { return store->rename(docs, "papers"); },
         {{docs, "\\papers"}, {a, "\\papers\\z.md"}, {made, "\\papers"}, {b, "\\papers\\b.txt"}}},
        {"a file moved", [&] { return store->move(a, other); }, {{a, "\\other\\z.md"}}},
        {"a folder moved", [&] { return store->move(made, other); }, {{made, "\\other"}, {b, "\\other\\b.txt"}}},
        {"a link moved", [&] { return store->move(linkId, other); }, {{linkId, "\\other\\link"}}},
    };
    std::map<uint64_t, std::string> expected = first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fills the cache with the old paths, so a change that did not empty it would be caught by
        // the comparison below.
        every();  // every path asked before the change
        ASSERT_TRUE(c.change());
        // Only the listed ids are overwritten, so the comparison also proves that the other paths
        // stayed as they were.
        for (const auto& [id, path] : c.changed) expected[id] = path;
        EXPECT_EQ(every(), expected);
    }
}

TEST_F(VeltraLookup, AncestorAndSecretsTests) {
    EXPECT_TRUE(store->isAncestor(b, docs));
    EXPECT_TRUE(store->isAncestor(b, made));
    // The root counts as an ancestor of a node attached to it: the climb from b goes made, docs,
    // 0.
    EXPECT_TRUE(store->isAncestor(b, 0));
    EXPECT_FALSE(store->isAncestor(docs, b));
    EXPECT_FALSE(store->isAncestor(docs, docs));
    EXPECT_FALSE(store->isAncestor(0, 0));
    // An id without a parent entry is not taken to lie below the root.
    EXPECT_FALSE(store->isAncestor(999, 0));

    // The secrets node itself counts as inside, unlike isAncestor, where a node is not its own
    // ancestor.
    EXPECT_TRUE(store->inSecrets(vault));
    EXPECT_TRUE(store->inSecrets(c));
    EXPECT_FALSE(store->inSecrets(a));
    EXPECT_FALSE(store->inSecrets(0));

    // A damaged parent map with a cycle ends the walks.
    store->parents[docs] = made;
    EXPECT_FALSE(store->isAncestor(a, vault));
    EXPECT_FALSE(store->inSecrets(a));
    // The walk circles between docs and made until its chain outgrows the parent map, then gives
    // an empty path instead of a partial one.
    EXPECT_EQ(store->path(a, true), "");
}

TEST_F(VeltraLookup, ChunksOfAFile) {
    const std::set<uint64_t> all{big, big + 1, big + 2};
    EXPECT_EQ(store->chunks(big), all);
    // Asking with a later chunk gives the whole set too, as each chunk leads to the file's first
    // one.
    EXPECT_EQ(store->chunks(big + 2), all);
    EXPECT_EQ(store->chunks(a), std::set<uint64_t>{a});
    EXPECT_TRUE(store->chunks(docs).empty());
    EXPECT_TRUE(store->chunks(0).empty());

    store->byId[big + 1]->first = 999;  // its first chunk is gone
    EXPECT_TRUE(store->chunks(big + 1).empty());
    EXPECT_TRUE(store.recorder.has("File of chunk " + std::to_string(big + 1) + " does not exist", Log::ERROR));
}

TEST_F(VeltraLookup, CollectStopsAtSecretsNodes) {
    EXPECT_EQ(store->collect(docs), (std::set<uint64_t>{docs, a, made, b}));
    // A secrets node asked for directly gives itself but not c below it; collecting from the root
    // leaves out both.
    EXPECT_EQ(store->collect(vault), std::set<uint64_t>{vault});
    EXPECT_EQ(store->collect(big + 1), (std::set<uint64_t>{big, big + 1, big + 2}));
    EXPECT_EQ(store->collect(0), (std::set<uint64_t>{docs, a, made, b, big, big + 1, big + 2, linkId}));
}

TEST_F(VeltraLookup, NamesAreFoundAndTakenIgnoringCase) {
    const uint64_t report = store.file(docs, "Report", "TXT", 1);
    EXPECT_TRUE(store->names.has("report", "txt", docs));
    EXPECT_FALSE(store->names.has("report", "txt", made));
    // A trailing backslash on a folder's name does not make a different key.
    EXPECT_EQ(store->names.key("docs\\", ""), store->names.key("docs", ""));

    EXPECT_EQ(store->find("REPORT", "txt", docs, Veltra::NODE_FILE), store->byId[report]);
    EXPECT_EQ(store->find("report", "", docs, Veltra::NODE_FILE), nullptr);  // no such full name indexed
    EXPECT_EQ(store->find("report", "txt", docs, Veltra::NODE_DIRECTORY), nullptr);

    EXPECT_FALSE(store->nameFree("REPORT", "txt", docs, 0));
    // The last argument is the node whose own name does not count as taken, so a node can keep its
    // name.
    EXPECT_TRUE(store->nameFree("Report", "txt", docs, report));  // its own name
    EXPECT_TRUE(store->nameFree("report", "txt", made, 0));
    EXPECT_TRUE(store->nameFree("", "txt", docs, 0));
    EXPECT_TRUE(store->nameFree("big", "bin", 0, big));  // chunks of the same file do not count
}

TEST_F(VeltraLookup, LookupFollowsNamesFromTheRoot) {
    // Names are followed through every folder, so made is needed here although the short path of b
    // omits it. A chunked file gives its first chunk's id, and a step below a file finds no
    // children and gives 0.
    const std::vector<std::pair<std::string, uint64_t>> cases = {
        {"docs\\a.txt", a},     {"\\docs\\a.txt", a}, {"DOCS\\A.TXT", a}, {"docs\\made\\b.txt", b},
        {"big.bin", big},        {"link", linkId},       {"docs\\none.txt", 0}, {"none\\a.txt", 0},
        {"docs\\a.txt\\x", 0},
    };
    for (const auto& [path, id] : cases) EXPECT_EQ(store->lookup(path), id) << path;
}

TEST_F(VeltraLookup, Sizes) {
    // Unlike collect, the size of the root includes the 30 bytes inside the secrets folder.
    EXPECT_EQ(store->size(0), 10u + 20u + 30u + 12u);  // chunks once each, links nothing
    EXPECT_EQ(store->size(big + 1), 12u);               // a chunk gives the file size
    EXPECT_EQ(store->size(docs), 30u);
    EXPECT_EQ(store->size(linkId), 40u);                // its record length
    EXPECT_EQ(store->size(999), 0u);

    const uint64_t onlyLinks = store.directory(0, "links");
    Veltra::Node link = *store->byId[linkId];
    // The copy brings along the id of a node already in the tree, so it is cleared before the put.
    link.id = 0;
    store.put(onlyLinks, link);
    EXPECT_EQ(store->size(onlyLinks), 0u);

    Veltra::Node hard;
    hard.kind = Veltra::NODE_FILE;
    hard.name = "hard";
    const uint64_t hardId = store.put(docs, hard);
    // The hard link has no size of its own set: it gives the 10 bytes of a, and 0 once its target
    // is missing.
    store->hardLinks[hardId] = a;
    EXPECT_EQ(store->size(hardId), 10u);
    store->hardLinks[hardId] = 999;
    EXPECT_EQ(store->size(hardId), 0u);
}

TEST(VeltraParts, PartNamesAndMissingParts) {
    VeltraTree store;
    store->name = "box";
    store->workDir = "/work/out";
    EXPECT_EQ(store->partName(3), "/work/out/box_3.sbp");
    store->file = "box.sbx";
    // A container name without a directory part puts its parts in ".", and workDir no longer
    // counts once a file is set.
    EXPECT_EQ(store->partName(3), "./box_3.sbp");
    store->file = "/data/box.sbx";
    EXPECT_EQ(store->partName(12), "/data/box_12.sbp");

    const uint64_t inContainer = store.file(0, "a", "txt", 1);
    const uint64_t inPart = store.file(0, "b", "txt", 1, Veltra::IN_PART);
    store->byId[inPart]->part = 4;
    EXPECT_TRUE(store->missingParts(inContainer).empty());
    EXPECT_EQ(store->missingParts(inPart), std::set<uint32_t>{4});
    EXPECT_EQ(store->missingParts(0), std::set<uint32_t>{4});
    EXPECT_EQ(store->lastPart(), 4u);
    {
        // The block ends the lock before partPath is called, which takes the same non-recursive
        // mutex and would hang otherwise.
        std::lock_guard<std::mutex> guard(store->partsLock);
        store->parts[4] = "/data/box_4.sbp";
    }
    // The entry is found before any scan for part files, so no such file has to exist on disk.
    EXPECT_EQ(store->partPath(4), "/data/box_4.sbp");
}

TEST(VeltraSettings, FrameSizeTexts) {
    VeltraTree store;
    const std::pair<const char*, uint64_t> cases[] = {
        {"10MB", 10485760}, {"1Gb", 1073741824}, {"512 bytes", 512}, {"abc", 524288000}, {"0", 524288000},
    };
    for (const auto& [text, expected] : cases) {
        // Starting from 1 shows that an unreadable text really writes the default and does not
        // just leave the old value.
        store->partSize = 1;
        store.recorder.clear();
        store->frameSize(text);
        EXPECT_EQ(store->partSize, expected) << text;
        const bool warned = store.recorder.has("Set size \"" + std::string(text) + "\" cannot be interpreted",
                                               Log::WARNING);
        // 524288000 is the default, so in this table it also marks the texts that must warn. "0"
        // is among them because a size below 1 counts as unreadable.
        EXPECT_EQ(warned, expected == 524288000) << text;
    }
}

TEST(VeltraSettings, SourceRegistryFirstRegistrationWins) {
    Veltra::SourcePaths sources;
    sources.set(5, "/home/me/docs/");
    sources.set(5, "/elsewhere");
    sources.set(6, "/home/me/docs");  // the same path without its separator
    sources.set(0, "/zero");
    sources.set(7, "");
    EXPECT_EQ(sources.get(5), "/home/me/docs/");
    EXPECT_EQ(sources.find("/home/me/docs"), 5u);
    // Id 6 answers with the spelling registered first, separator included, while looking the path
    // up gives the first id, 5.
    EXPECT_EQ(sources.get(6), "/home/me/docs/");
    EXPECT_EQ(sources.find("/zero"), 0u);
    EXPECT_EQ(sources.get(7), "");
}

// The index is a table grown as names come: every pair added stays found
// through the growths, in its own directory only, the root (0) included.
TEST(VeltraNames, PairsStayFoundThroughGrowth) {
    Framework fw;
    Veltra::NameIndex names(&fw);
    EXPECT_FALSE(names.has("a", "txt", 0));
    // The last id does not fit in 32 bits: cut to that width it would become 0, and its names
    // would be found in the root.
    const uint64_t directories[] = {0, 1, 7, uint64_t(1) << 40};
    for (int i = 0; i < 3000; ++i)
        names.add("file" + std::to_string(i), i % 2 ? "txt" : "", directories[i % 4]);
    names.add("FILE0", "", 0);  // the same pair, whatever the case
    EXPECT_EQ(names.size(), 3000u);
    for (int i = 0; i < 3000; ++i) {
        SCOPED_TRACE(i);
        const std::string extension = i % 2 ? "txt" : "";
        ASSERT_TRUE(names.has("File" + std::to_string(i), extension, directories[i % 4]));
        // The same name is asked for in the next directory of the list, and below with the other
        // extension, so a match on only part of the key would fail.
        ASSERT_FALSE(names.has("file" + std::to_string(i), extension, directories[(i + 1) % 4]));
        ASSERT_FALSE(names.has("file" + std::to_string(i), i % 2 ? "" : "txt", directories[i % 4]));
    }
    names.reserve(100000);  // room again: nothing is lost
    EXPECT_EQ(names.size(), 3000u);
    // 2998 is even, so it has no extension, and 2998 % 4 = 2 picks directory 7.
    EXPECT_TRUE(names.has("file2998", "", 7));
    names.clear();
    EXPECT_EQ(names.size(), 0u);
    EXPECT_FALSE(names.has("file0", "", 0));
    names.add("again", "", 3);
    EXPECT_TRUE(names.has("again", "", 3));
}

}  // namespace
}  // namespace orvik
