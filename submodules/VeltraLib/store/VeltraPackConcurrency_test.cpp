// Range reads and whole reads on other threads while a split pack runs and
// after it, through the kept part readers. Run under ThreadSanitizer
// (-DSTOWBOX_SANITIZE=thread) this shows that readers and the pack workers
// share the tree only under the store's locks.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/SampleTree.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::SampleTree;
using testsupport::VeltraTree;

// Files on disk entered as nodes still in their sources (as adding makes
// them), without the search graph, whose builder runs threads of its own.
uint64_t sourceFile(VeltraTree& tree, const testing::TempDir& dir, const std::string& name, const std::string& bytes,
                    uint64_t chunk) {
    testing::writeFile(dir / (name + ".bin"), bytes);
    const uint64_t head = tree.chunked(0, name, bytes.size(), chunk);
    for (uint64_t id : tree->chunks(head)) {
        Veltra::Node* node = tree->byId[id];
        node->place = Veltra::IN_SOURCE;
        node->address = dir.path();
        tree->sources.set(id, dir / (name + ".bin"));
    }
    return head;
}

TEST(PackConcurrency, ReadsOnOtherThreadsDuringAndAfterASplitPack) {
    testing::TempDir sources;
    testing::TempDir out;
    const std::string big = SampleTree::pattern(4 * 1024 * 1024 + 11, 5);
    const std::string small = SampleTree::pattern(3000, 6);
    VeltraTree store;
    store->frameSize("1MB");
    store->setThreadCount(3);
    store->setPath(out.path(), "box");
    const uint64_t bigId = sourceFile(store, sources, "big", big, 512 * 1024);
    const uint64_t smallId = sourceFile(store, sources, "small", small, 512 * 1024);

    std::atomic<bool> packing{true};
    std::atomic<int> bad{0};
    std::atomic<int> reading{0};
    auto reader = [&](uint64_t seed) {
        std::vector<char> out;
        uint64_t state = seed;
        for (int round = 0; packing || round < 40; ++round) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const uint64_t offset = (state >> 20) % big.size();
            if (!store->read(bigId, offset, 70000, out) ||
                std::string(out.begin(), out.end()) != big.substr(offset, 70000))
                ++bad;
            const std::vector<char> whole = store->read(smallId);
            if (std::string(whole.begin(), whole.end()) != small) ++bad;
            if (round == 0) ++reading;
        }
    };
    std::thread first(reader, 1);
    std::thread second(reader, 2);
    while (reading < 2) std::this_thread::yield();  // both read before and while the pack runs
    const bool packed = store->pack();
    packing = false;
    first.join();
    second.join();
    ASSERT_TRUE(packed);
    EXPECT_EQ(bad.load(), 0);
    EXPECT_EQ(store->node(bigId).second->place, Veltra::IN_PART);
}

}  // namespace
}  // namespace orvik
