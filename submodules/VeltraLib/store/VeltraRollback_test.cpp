// The roll-back guards: what a failed step changed is put back, what a
// committed step changed stays.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "store/Veltra.h"
#include "store/VeltraRollback.h"
#include "store/testsupport/AddFixture.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::AddFixture;
using testsupport::VeltraTree;

class Rollback : public ::testing::Test {
protected:
    Rollback() {
        a = tree.file(0, "a", "txt", 3, Veltra::IN_SOURCE);
        b = tree.file(0, "b", "txt", 3, Veltra::IN_SOURCE);
        node(a).address = node(b).address = "/src";
    }
    Veltra::Node& node(uint64_t id) { return *tree->byId.at(id); }
    // What a pack or part worker does to a node it stored.
    void place(uint64_t id, uint32_t part) {
        node(id).place = part ? Veltra::IN_PART : Veltra::IN_CONTAINER;
        node(id).part = part;
        node(id).address = "/out/box_" + std::to_string(part) + ".sbp";
        tree->written.insert(id);
    }
    void expectInSource(uint64_t id) {
        EXPECT_EQ(node(id).place, Veltra::IN_SOURCE);
        EXPECT_EQ(node(id).part, 0u);
        EXPECT_EQ(node(id).address, "/src");
    }

    VeltraTree tree;
    uint64_t a = 0, b = 0;
};

TEST_F(Rollback, AFailedPackPutsEveryNodeBackAndACommittedOneKeepsThem) {
    {
        PackGuard guard(*tree, 0);
        guard.snapshot();
        place(a, 1);
        place(b, 2);
    }
    expectInSource(a);
    expectInSource(b);
    {
        PackGuard guard(*tree, 0);
        guard.snapshot();
        place(a, 0);
        guard.commit();
    }
    EXPECT_EQ(node(a).place, Veltra::IN_CONTAINER);
}

TEST_F(AddFixture, ThePackGuardSweepsPartsOnceByTheOutcome) {
    store->workDir = dir.path();
    store->name = "box";
    auto parts = [&] {
        write("box_1.sbp", "old");
        write("box_3.sbp", "new");
    };
    auto has = [&](const char* name) { return testing::exists(at(name)); };
    parts();
    { PackGuard guard(*store, 2); }  // failed: the new part goes
    EXPECT_TRUE(has("box_1.sbp"));
    EXPECT_FALSE(has("box_3.sbp"));

    parts();
    {
        PackGuard guard(*store, 2);
        guard.commit();  // succeeded: the old part goes
    }
    EXPECT_FALSE(has("box_1.sbp"));
    EXPECT_TRUE(has("box_3.sbp"));

    parts();
    {
        PackGuard guard(*store, 2);
        guard.sweep(true);  // the pack swept already; the failing end does not sweep again
    }
    EXPECT_FALSE(has("box_1.sbp"));
    EXPECT_TRUE(has("box_3.sbp"));
}

// What a pack needs to put its nodes back into their source files (their
// source paths and places) stays until the container is saved, and goes
// once it is: a failed pack leaves a tree the next pack stores whole.
TEST_F(AddFixture, APackKeepsTheSourcePathsUntilItsSaveAndForgetsThemAfter) {
    write("src/a.txt", "alpha");
    write("src/d/b.txt", "bravo");
    ASSERT_TRUE(store->add(at("src"), 0));
    const Veltra::Node* a = listing().at("a.txt");
    const Veltra::Node* b = listing().at("d/b.txt");
    store->setPath(at("out"), "box");
    std::filesystem::create_directories(at("out"));
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "a pack that cannot move its container into place" : "a saved pack");
        if (fails) {
            write("out/box.sbx", "not a container");
            store->setReplaceExisting(false);
        } else {
            std::filesystem::remove(at("out/box.sbx"));
        }
        EXPECT_EQ(store->pack(), !fails) << recorder.text();
        SourceFiles::Place place;
        EXPECT_EQ(store->sources.get(a->id), fails ? at("src/a.txt") : "");
        EXPECT_EQ(store->sources.get(b->id), fails ? at("src/d/b.txt") : "");
        EXPECT_EQ(store->sources.find(at("src/d/b.txt")), fails ? b->id : 0u);
        EXPECT_EQ(store->sourceFiles.place(a->id, place), fails);
        EXPECT_EQ(a->place, fails ? Veltra::IN_SOURCE : Veltra::IN_CONTAINER);
    }
    EXPECT_EQ(store->read(b->id), (std::vector<char>{'b', 'r', 'a', 'v', 'o'}));
}

TEST_F(Rollback, ApplyDropsTheRestoredIdsFromWritten) {
    {
        ApplyGuard guard(*tree);
        guard.save(node(a));
        place(a, 0);
        place(b, 0);  // not saved: stays as it is
    }
    expectInSource(a);
    EXPECT_EQ(tree->written.count(a), 0u);
    EXPECT_EQ(tree->written.count(b), 1u);
    EXPECT_EQ(node(b).place, Veltra::IN_CONTAINER);
}

TEST_F(Rollback, APartWorkerThatCannotSaveItsPartRollsItsNodesBack) {
    PartRollback rollback(*tree);
    rollback.save(node(a));
    place(a, 3);
    rollback.clear();  // part 3 was saved
    rollback.save(node(b));
    place(b, 4);
    rollback.fail("/out/box_4.sbp");
    EXPECT_TRUE(tree->abort.load());
    EXPECT_TRUE(tree.recorder.has("Partition \"/out/box_4.sbp\" cannot be saved", Log::ERROR));
    expectInSource(b);
    EXPECT_EQ(tree->written.count(b), 0u);
    EXPECT_EQ(node(a).part, 3u);
    EXPECT_EQ(tree->written.count(a), 1u);
}

TEST_F(Rollback, PlacementsKeepTheFirstSavingOfEachNodeAndRestoreInIdOrder) {
    Placements saved;
    place(b, 2);
    saved.save(node(b));  // part 2 of "/out/box_2.sbp"
    saved.save(node(a));  // in source, "/src"
    place(b, 5);
    saved.save(node(b));  // a later saving of b: the first one stands
    place(a, 2);
    node(b).address = "/elsewhere";
    std::vector<uint64_t> restored;
    {
        std::unique_lock<std::shared_mutex> lock(tree->access);
        restored = saved.restoreLocked(*tree);
    }
    EXPECT_EQ(restored, (std::vector<uint64_t>{std::min(a, b), std::max(a, b)}));
    expectInSource(a);
    EXPECT_EQ(node(b).place, Veltra::IN_PART);
    EXPECT_EQ(node(b).part, 2u);
    EXPECT_EQ(node(b).address, "/out/box_2.sbp");
    saved.clear();
    EXPECT_TRUE(saved.empty());
}

TEST_F(Rollback, ANodeRemovedMeanwhileIsNotTouched) {
    ApplyGuard guard(*tree);
    guard.save(node(a));
    {
        std::unique_lock<std::shared_mutex> lock(tree->access);
        tree->byId.erase(a);
        tree->parents.erase(a);
        tree->tree[0].erase(a);
    }
    // Destroying the guard must not write through the dropped pointer
    // (AddressSanitizer tells).
}

TEST_F(Rollback, ARenameThatFailsGetsItsOldNamesBack) {
    {
        NameGuard guard(*tree);
        guard.save(a, node(a).name, node(a).extension);
        node(a).name = "renamed";
        node(a).extension = "md";
    }
    EXPECT_EQ(node(a).fullName(), "a.txt");
    {
        NameGuard guard(*tree);
        guard.save(a, node(a).name, node(a).extension);
        node(a).name = "kept";
        guard.commit();
    }
    EXPECT_EQ(node(a).fullName(), "kept.txt");
}

TEST_F(Rollback, AMoveThatFailsPutsTheNodeBackUnderItsOldParent) {
    const uint64_t target = tree.directory(0, "target");
    const Veltra::Node* before = &node(a);
    auto move = [&](uint64_t id, uint64_t from, uint64_t to) {
        std::unique_lock<std::shared_mutex> lock(tree->access);
        auto entry = tree->tree[from].extract(id);
        tree->tree[to].insert(std::move(entry));
        tree->parents[id] = to;
    };
    {
        MoveGuard guard(*tree);
        guard.save(a, 0, target);
        move(a, 0, target);
        guard.save(a, target, 0);
        move(a, target, 0);
        guard.save(a, 0, target);
        move(a, 0, target);
    }
    EXPECT_EQ(tree->node(a).first, 0u);
    EXPECT_EQ(tree->node(a).second, before);  // the same element, so byId stays valid
    EXPECT_EQ(tree->tree[target].count(a), 0u);
    EXPECT_EQ(tree->path(a, true), "\\a.txt");
}

}  // namespace
}  // namespace orvik
