// Containers of crafted shape that once took time growing with the square of
// their depth: a chain of folders 100,000 deep opens, lists, checks and is
// searched with the same answers as a shallow tree would give, and a tree of
// many small cycles is refused as before. Each test only has to finish:
// undone, the walks they cover run for many minutes.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/ContainerRecords.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::Records;
using testsupport::VeltraTree;

constexpr uint64_t DEPTH = 100000;
constexpr uint64_t VAULT_DEPTH = 1000;

// Folders 1 .. DEPTH, each "d" inside the one before, leaf.txt at the
// bottom; beside the chain a secrets node holding a chain of its own with
// another leaf.txt, which searches and listings of the tree must leave out.
struct DeepChain {
    uint64_t depth = DEPTH;
    uint64_t leaf = depth + 1;
    uint64_t vault = depth + 2;
    uint64_t hidden = 0;  // the leaf in the secrets node

    Records records() {
        Records r;
        for (uint64_t id = 1; id <= depth; ++id) r.add(id, id - 1, Veltra::NODE_DIRECTORY, "d");
        Veltra::Node& file = r.add(leaf, depth, Veltra::NODE_FILE, "leaf", "txt");
        file.size = file.length = 1;
        r.data[leaf] = "x";
        r.add(vault, 0, Veltra::NODE_SECRETS, "vault");
        uint64_t parent = vault;
        for (uint64_t id = vault + 1; id <= vault + VAULT_DEPTH; ++id) {
            r.add(id, parent, Veltra::NODE_DIRECTORY, "v");
            parent = id;
        }
        hidden = vault + VAULT_DEPTH + 1;
        Veltra::Node& secret = r.add(hidden, parent, Veltra::NODE_FILE, "leaf", "txt");
        secret.size = secret.length = 1;
        r.data[hidden] = "y";
        r.idw = hidden;
        return r;
    }
};

TEST(DeepTree, AChainOfAHundredThousandFoldersOpensListsChecksAndIsSearched) {
    testing::TempDir dir;
    VeltraTree store;
    DeepChain chain;
    chain.records().write(dir / "box.sbx", store.recorder.fw(), store.recorder.log());
    ASSERT_TRUE(store->open(dir / "box.sbx"));

    // Every folder's children, the tree walked without recursion.
    uint64_t listed = 0, deepest = 0;
    std::vector<std::pair<uint64_t, uint64_t>> pending{{0, 0}};
    while (!pending.empty()) {
        const auto [id, depth] = pending.back();
        pending.pop_back();
        for (const Veltra::Node* child : store->children(id)) {
            ++listed;
            deepest = std::max(deepest, depth + 1);
            if (child->kind != Veltra::NODE_FILE) pending.emplace_back(child->id, depth + 1);
        }
    }
    EXPECT_EQ(listed, DEPTH + 1 + 1 + VAULT_DEPTH + 1);
    EXPECT_EQ(deepest, DEPTH + 1);
    std::string path;
    for (uint64_t i = 0; i < DEPTH; ++i) path += "\\d";
    EXPECT_EQ(store->path(chain.leaf, true), path + "\\leaf.txt");
    // Through the path cache as a listing asks: the same, twice.
    EXPECT_EQ(store->path(chain.leaf, false), path + "\\leaf.txt");
    EXPECT_EQ(store->path(chain.leaf, false), path + "\\leaf.txt");
    EXPECT_EQ(store->path(chain.leaf - 1, false), path);

    EXPECT_EQ(store->diagnostic(), 100);

    EXPECT_FALSE(store->inSecrets(chain.leaf));
    EXPECT_TRUE(store->inSecrets(chain.hidden));
    EXPECT_TRUE(store->inSecrets(chain.vault));
    // The whole tree outside the secrets node, none of it inside.
    const std::set<uint64_t> outside = store->collect(0);
    EXPECT_EQ(outside.size(), DEPTH + 1);
    EXPECT_EQ(outside.count(chain.hidden), 0u);
    EXPECT_EQ(outside.count(chain.leaf), 1u);

    // Literal hits from the root and from the chain's top folder: the leaf
    // of the chain only, the one in the secrets node hidden.
    for (const uint64_t below : {uint64_t(0), uint64_t(1)}) {
        const auto hits = store->search("leaf", below, false, false);
        ASSERT_EQ(hits.size(), 1u) << below;
        EXPECT_EQ(hits[0].second->id, chain.leaf) << below;
    }
    // Inside the secrets node its own leaf is found.
    const auto inside = store->search("leaf", chain.vault, false, false);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].second->id, chain.hidden);
}

// As deep as an open accepts, three times the chain above: every walk of
// the tree asked here once took a stack frame a level, which the default
// stack does not hold at this depth.
TEST(DeepTree, AChainOfThreeHundredThousandFoldersIsSizedCountedAndRemoved) {
    testing::TempDir dir;
    VeltraTree store;
    DeepChain chain{300000};
    chain.records().write(dir / "box.sbx", store.recorder.fw(), store.recorder.log());
    ASSERT_TRUE(store->open(dir / "box.sbx"));
    // The secrets node's leaf counts in the whole tree's size and count.
    EXPECT_EQ(store->size(0), 2u);
    EXPECT_EQ(store->size(1), 1u);
    EXPECT_EQ(store->size(chain.depth), 1u);
    EXPECT_EQ(store->size(chain.vault), 1u);
    EXPECT_EQ(store->count(0), 2u);
    EXPECT_EQ(store->count(1), 1u);
    EXPECT_EQ(store->count(chain.vault), 1u);

    // Removed whole, deepest first: the secrets node stays.
    ASSERT_TRUE(store->apply(1, 2, 1, 0));
    const std::vector<const Veltra::Node*> left = store->children(0);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->id, chain.vault);
    EXPECT_EQ(store->node(chain.leaf).second, nullptr);
    EXPECT_EQ(store->size(0), 1u);
}

// A chain still in its source (as a tree just added from disk is): the
// gathering for an apply reaches every folder of it, each under its parent.
TEST(DeepTree, AChainOfThreeHundredThousandFoldersInItsSourceIsGatheredWhole) {
    testing::TempDir dir;
    VeltraTree store;
    DeepChain chain{300000};
    chain.records().write(dir / "box.sbx", store.recorder.fw(), store.recorder.log());
    ASSERT_TRUE(store->open(dir / "box.sbx"));
    for (auto& [id, node] : store->byId)
        if (node->kind == Veltra::NODE_DIRECTORY) node->place = Veltra::IN_SOURCE;
    std::multimap<uint64_t, const Veltra::Node*> gathered;
    uint64_t bytes = 0;
    store->gather(1, gathered, bytes, true);
    ASSERT_EQ(gathered.size(), chain.depth - 1);
    for (uint64_t id = 2; id <= chain.depth; ++id) {
        const auto found = gathered.find(id - 1);
        ASSERT_NE(found, gathered.end()) << id;
        EXPECT_EQ(found->second->id, id) << id;
    }
    EXPECT_EQ(bytes, 0u);
}

// 50,000 folders in pairs that hold each other: each pair is a cycle, and
// the check of every chain of parents meets each node once.
TEST(DeepTree, ManySmallCyclesAreRefusedNamingTheLowestNode) {
    testing::TempDir dir;
    VeltraTree store;
    Records r;
    r.add(1, 0, Veltra::NODE_DIRECTORY, "top");
    constexpr uint64_t PAIRS = 25000;
    for (uint64_t pair = 0; pair < PAIRS; ++pair) {
        const uint64_t a = 2 + 2 * pair, b = a + 1;
        r.add(a, b, Veltra::NODE_DIRECTORY, "a");
        r.add(b, a, Veltra::NODE_DIRECTORY, "b");
    }
    r.write(dir / "box.sbx", store.recorder.fw(), store.recorder.log());
    EXPECT_FALSE(store->open(dir / "box.sbx"));
    EXPECT_TRUE(store.recorder.has("Node 2 is inside a directory cycle", Log::ERROR));
}

}  // namespace
}  // namespace orvik
