// The final move of a pack: a new container replaces a file at its path only
// when the caller allowed it. Two packs of one name into one folder, neither
// allowed to replace: the one that finishes second fails with a clear message
// and its temporary file goes, and the first one's container stays intact.

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

// A store that packs one file `name`.txt of `text` into `directory`/box.sbx.
void prepare(VeltraTree& store, const std::string& sources, const std::string& directory, const std::string& name,
             const std::string& text) {
    testing::writeFile(sources + "/" + name + ".txt", text);
    store->setPath(directory, "box");
    store->setReplaceExisting(false);
    ASSERT_TRUE(store->add(sources + "/" + name + ".txt", 0));
}

TEST(PackReplace, TheSecondOfTwoCreatesOfOneNameFailsAndTheFirstsContainerStays) {
    testing::TempDir out, firstSources, secondSources;
    VeltraTree first, second;
    prepare(first, firstSources.path(), out.path(), "first", "written by the first create");
    prepare(second, secondSources.path(), out.path(), "second", "written by the second create");

    // The second create is held once its first frame is in its temporary
    // file, while the first one runs to its end.
    std::promise<void> held, release;
    std::shared_future<void> go = release.get_future().share();
    bool told = false;
    second->callbacks.set("buffers", std::function<Veltra::BuffersFn>([&](Pyxa::event_t event, uint64_t,
                                                                          const std::string&) {
        if (event != Pyxa::WRITE || told) return;
        told = true;
        held.set_value();
        go.wait();
    }));
    bool secondPacked = true;
    std::thread later([&] { secondPacked = second->pack(); });
    held.get_future().wait();
    EXPECT_TRUE(first->pack()) << first.recorder.text();
    release.set_value();
    later.join();

    EXPECT_FALSE(secondPacked);
    EXPECT_TRUE(second.recorder.has("exists already: the new container is not moved over it", Log::ERROR))
        << second.recorder.text();
    EXPECT_EQ(testing::namesIn(out.path()), std::vector<std::string>{"box.sbx"});  // no temporary file is left
    VeltraTree reader;
    reader->setPath(out.path(), "");
    ASSERT_TRUE(reader->open(out / "box.sbx"));
    const std::vector<const Veltra::Node*> nodes = reader->children(0);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->fullName(), "first.txt");
    const std::vector<char> bytes = reader->read(nodes[0]->id);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "written by the first create");
}

}  // namespace
}  // namespace orvik
