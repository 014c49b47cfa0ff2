// A pack while the search graph of the names is still being built beside
// it: a pack that fails or is cancelled stops the graph, puts every node
// back and leaves no file behind; the next pack stores the whole graph.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/SampleTree.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::SampleTree;
using testsupport::VeltraTree;

// Enough names that their graph takes far longer to build than a pack of
// a few small files takes to fail.
constexpr int NAMES = 8000;

// What add() does once the names are in the tree: the graph is built on
// threads of its own while the caller goes on.
void startGraph(Veltra& store) {
    std::unique_lock<std::shared_mutex> lock(store.access);
    store.hnsw.deferAdds(true);
    store.reindexLocked();
    store.hnsw.deferAdds(false);
}

TEST(PackGraph, APackThatEndsWhileTheGraphBuildsStopsItPutsEveryNodeBackAndTheNextStoresTheWholeGraph) {
    struct mode_t {
        const char* title;
        bool missing;  // one file's data is gone, so its frame fails
        bool cancel;   // the user cancels while the first nodes are stored
    };
    for (const mode_t mode : {mode_t{"a frame fails", true, false}, mode_t{"cancelled", false, true}}) {
        SCOPED_TRACE(mode.title);
        testing::TempDir out;
        VeltraTree store;
        store->setPath(out.path(), "box");
        store->setThreadCount(2);
        for (int i = 0; i < NAMES; ++i) store.directory(0, "folder_" + std::to_string(i), Veltra::NODE_DIRECTORY, "");
        std::vector<uint64_t> files;
        for (int i = 0; i < 8; ++i) {
            const std::string bytes = SampleTree::pattern(4096, uint32_t(i + 1));
            const uint64_t id = store.file(0, "n" + std::to_string(i), "bin", bytes.size(), Veltra::IN_MEMORY);
            store->memory[id].assign(bytes.begin(), bytes.end());
            files.push_back(id);
        }
        const std::vector<char> kept = store->memory[files[3]];
        if (mode.missing) store->memory.erase(files[3]);
        int seen = 0;
        if (mode.cancel)
            store->callbacks.set("nodes", std::function<Veltra::NodesFn>([&](const std::string&) {
                if (++seen == 2) store->interrupt = true;
            }));

        startGraph(*store);
        EXPECT_FALSE(store->pack());
        // The graph was cut short, not waited for, and none of it is kept.
        EXPECT_TRUE(store->hnsw.empty());
        for (uint64_t id : files) {
            EXPECT_EQ(store->node(id).second->place, Veltra::IN_MEMORY);
            EXPECT_EQ(store->node(id).second->address, "box.sbx");
        }
        // No container, no part, no temporary file.
        EXPECT_EQ(testing::namesIn(out.path()), std::vector<std::string>{});

        store->memory[files[3]] = kept;
        store->callbacks.set("nodes", std::function<Veltra::NodesFn>([](const std::string&) {}));
        ASSERT_TRUE(store->pack()) << store.recorder.text();
        EXPECT_EQ(store->hnsw.count(), uint64_t(NAMES + files.size()));
        EXPECT_EQ(testing::namesIn(out.path()), std::vector<std::string>{"box.sbx"});
        VeltraTree opened;
        ASSERT_TRUE(opened->open(out / "box.sbx")) << opened.recorder.text();
        EXPECT_EQ(opened->hnsw.count(), uint64_t(NAMES + files.size()));
    }
}

std::vector<uint64_t> hits(Veltra& store, const std::string& query) {
    std::vector<uint64_t> ids;
    for (const Veltra::NodeRef& hit : store.search(query, 0, false, false)) ids.push_back(hit.first);
    return ids;
}

// The pack writes the search record into its map's encoder as the map is
// taken, never whole: the container holds the very record the graph gives
// written whole (pairs, count and graph bytes over several of the encoder's
// pieces; the pairs alone for a tree whose graph is gone), and opened it
// answers searches as the packed store does.
TEST(PackGraph, APackedContainerHoldsTheRecordWrittenWholeAndAnswersAsThePackedStore) {
    for (const bool graph : {true, false}) {
        SCOPED_TRACE(graph ? "a graph of every name" : "no graph");
        testing::TempDir out;
        VeltraTree store;
        store->setPath(out.path(), "box");
        store->setThreadCount(2);
        for (int i = 0; i < NAMES; ++i)
            store.directory(0, "folder_" + std::to_string(i * 7919 % 100003), Veltra::NODE_DIRECTORY, "");
        for (int i = 0; i < 4; ++i) {
            const std::string bytes = SampleTree::pattern(4096, uint32_t(i + 1));
            const uint64_t id = store.file(0, "report " + std::to_string(i), "txt", bytes.size(), Veltra::IN_MEMORY);
            store->memory[id].assign(bytes.begin(), bytes.end());
        }
        {
            std::unique_lock<std::shared_mutex> lock(store->access);
            store->reindexLocked();
        }
        if (!graph) store->hnsw.clear();
        const std::vector<char> whole = store->dumpIndex();
        ASSERT_GT(whole.size(), graph ? size_t(2) << 20 : size_t(16) * NAMES);

        ASSERT_TRUE(store->pack()) << store.recorder.text();
        EXIF written(&store.recorder.fw(), store.recorder.log());
        written.load(store->pyxa.meta());
        EXPECT_TRUE(written.bytes("hnsw") == whole);
        EXPECT_EQ(written.number("embedding"), 2u);
        EXPECT_EQ(written.number("count"), uint64_t(NAMES + 4));

        VeltraTree opened;
        ASSERT_TRUE(opened->open(out / "box.sbx")) << opened.recorder.text();
        // Without a graph in the record, the opening builds it from the names.
        EXPECT_EQ(opened->hnsw.count(), uint64_t(NAMES + 4));
        if (!graph) continue;
        for (const char* query : {"folder_4242", "fodler_100", "report 2.txt", "repotr", "zzzz"})
            EXPECT_EQ(hits(*opened, query), hits(*store, query)) << query;
    }
}

}  // namespace
}  // namespace orvik
