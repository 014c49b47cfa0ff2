// Readers on other threads (previews, the media reader, the search) run
// while the worker changes the tree and the metadata map. Run under
// ThreadSanitizer, this shows that the lookups take the store's locks.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

TEST(VeltraConcurrency, LookupsWhileTheTreeAndTheMapChange) {
    VeltraTree store;
    const uint64_t dir = store.directory(0, "docs");
    store.file(dir, "seed", "txt", 1);
    std::atomic<bool> stop{false};
    std::atomic<int> readersRunning{0};

    std::thread writer([&] {
        while (readersRunning < 2) std::this_thread::yield();
        for (int round = 0; round < 300; ++round) {
            const uint64_t sub = store.directory(dir, "d" + std::to_string(round));
            const uint64_t id = store.file(sub, "f" + std::to_string(round), "txt", uint64_t(round));
            store->meta.setNumber("idw", id);
            store->meta.setByte("segmentation", round & 1);
            {
                // Held to the end of this block, because the node pointer and the Locked calls are
                // used under it; a lookup that takes the lock cannot meet the node with its
                // made-up part address.
                std::unique_lock<std::shared_mutex> guard(store->access);
                Veltra::Node* node = store->mutableNodeLocked(id);
                // Copied before the change, so that restoring undoes the two assignments below.
                std::vector<Veltra::placement_t> saved{{node->part, node->address, node, node->place}};
                node->place = Veltra::IN_PART;
                node->address = "/x/box_1.sbp";
                store->restorePlacementLocked(saved);
                {
                    // writtenLock is taken inside access; code that takes both in the opposite
                    // order could deadlock with this.
                    std::lock_guard<std::mutex> written(store->writtenLock);
                    store->written.insert(id);
                }
                store->writeRecords(store->meta, sub, node, uint64_t(round));
            }
            store->clearPaths();
            if (round % 100 == 99) {
                // Rounds 99, 199 and 299 empty the store under the readers; docs is made again
                // each time, so the tree is not empty at the final check.
                store->clear();
                store.directory(0, "docs");
            }
        }
        stop = true;
    });

    auto reader = [&](uint64_t seed) {
        uint64_t sink = 0;
        // Counted in before the loop, as the writer changes nothing until both readers are
        // running.
        ++readersRunning;
        while (!stop) {
            const uint64_t last = store->lastId.load();
            // Steps through the ids 1 to last: with seed 7 and last 3, 7 % 3 + 1 is 2. A last of 0
            // is kept away from the modulo, and the id may be gone again by the time it is looked
            // up.
            const uint64_t id = last == 0 ? 0 : (seed++ % last) + 1;
            sink += store->node(id).first;
            sink += store->children(0).size() + store->children(dir).size();
            sink += store->path(id, false).size() + store->path(id, true).size();
            sink += store->size(0) + store->size(id);
            sink += store->isAncestor(id, dir) + store->inSecrets(id);
            sink += store->chunks(id).size() + store->collect(0).size();
            sink += store->nameFree("seed", "txt", dir, 0);
            // Only compared with null: the writer may destroy the node as soon as the lookup has
            // let go of the lock.
            sink += store->find("seed", "txt", dir, Veltra::NODE_FILE) != nullptr;
            sink += store->isSplit() + store->meta.number("idw");
            sink += store->dumpIndex().size();
        }
        return sink;
    };
    std::thread gui([&] { reader(1); });
    std::thread media([&] { reader(7); });
    writer.join();
    gui.join();
    media.join();
    EXPECT_FALSE(store->tree.empty());
}

TEST(VeltraConcurrency, ProgressFromSeveralWorkers) {
    VeltraTree store;
    std::atomic<int> reports{0};
    int lastPercent = -1;
    bool decreasing = false;
    store->callbacks.set("progress", [&](uint8_t percent, const std::string&) {
        // Runs under the store's progress lock: plain variables are safe here.
        if (int(percent) < lastPercent) decreasing = true;
        lastPercent = percent;
        ++reports;
    });
    // Without a listener fireNodes() would return before taking nodesLock; the empty one makes the
    // workers contend for it.
    store->callbacks.set("nodes", [&](const std::string&) {});
    store->resetProgress(4 * 1000);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                store->progress(1, 4 * 1000);
                // A WRITE event does not advance the measure, so done ends at exactly 4 * 1000.
                store->onBuffer(1, Pyxa::WRITE);
                store->fireNodes("n");
            }
        });
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(store->done, 4000u);
    EXPECT_FALSE(decreasing);
    EXPECT_EQ(lastPercent, 100);
}

}  // namespace
}  // namespace orvik
