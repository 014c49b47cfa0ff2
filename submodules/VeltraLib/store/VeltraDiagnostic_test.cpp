// The diagnostic's share of intact nodes, for trees built in memory: data
// held by the store itself (place 4) is in no container and counts as
// damaged; directories and empty files are intact without a read.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "store/Veltra.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

TEST(Diagnostic, ShareOfIntactNodes) {
    struct case_t {
        const char* title;
        std::function<void(VeltraTree&)> build;
        uint8_t share;
    };
    const case_t cases[] = {
        {"empty tree", [](VeltraTree&) {}, 0},
        {"directories only",
         [](VeltraTree& t) {
             const uint64_t a = t.directory(0, "a");
             t.directory(a, "b");
         },
         100},
        {"one of three damaged",
         [](VeltraTree& t) {
             t.directory(0, "a");
             t.file(0, "empty", "txt", 0, Veltra::IN_MEMORY);
             t.file(0, "held", "bin", 10, Veltra::IN_MEMORY);
         },
         66},
        {"two of three hundred intact",
         [](VeltraTree& t) {
             t.directory(0, "a");
             t.directory(0, "b");
             for (int i = 0; i < 298; ++i) t.file(0, "f" + std::to_string(i), "bin", 5, Veltra::IN_MEMORY);
         },
         0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.title);
        VeltraTree tree;
        c.build(tree);
        EXPECT_EQ(tree->diagnostic(), c.share);
    }
}

TEST(Diagnostic, NamesEachDamagedNodeAndStopsWhenInterrupted) {
    VeltraTree tree;
    tree.directory(0, "a");
    tree.file(0, "held", "bin", 10, Veltra::IN_MEMORY);
    EXPECT_EQ(tree->diagnostic(), 50);
    EXPECT_TRUE(tree.recorder.has("\"\\held.bin\" damaged node", Log::ERROR));

    tree->callbacks.set("nodes", std::function<Veltra::NodesFn>([&](const std::string&) { tree->interrupt = true; }));
    EXPECT_EQ(tree->diagnostic(), 0);
    EXPECT_TRUE(tree.recorder.has("Process was interrupted due to user request", Log::ERROR));
}

}  // namespace
}  // namespace orvik
