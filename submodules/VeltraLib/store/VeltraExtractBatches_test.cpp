// How a split extraction shares its nodes among batch threads: a file costs
// its making, writing and closing besides its data, so a tree of one large
// file and many small ones is not cut into the large file alone and all the
// small ones (which took twice as long), and the tree extracts whole.

#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "store/testsupport/ExtractSandbox.h"

namespace orvik {
namespace {

using testsupport::ExtractSandbox;

TEST(ExtractBatches, SmallFilesAreSharedOutNotLeftToTheBatchAfterALargeFile) {
    constexpr size_t LARGE = 1 << 20, SMALLS = 200;
    ExtractSandbox box;
    box.file(0, "large", "bin", std::string(LARGE, 'L'));
    std::map<std::string, std::string> expected = {{"large.bin", std::string(LARGE, 'L')}};
    for (size_t i = 0; i < SMALLS; ++i) {
        const std::string name = "s" + std::to_string(1000 + i);
        box.file(0, name, "txt", std::string(100, char('a' + i % 26)));
        expected[name + ".txt"] = std::string(100, char('a' + i % 26));
    }
    box.seal();
    box.onThreads(2);
    // Which thread wrote each file.
    std::mutex lock;
    std::map<std::string, std::thread::id> writer;
    box->callbacks.set<Veltra::StatsFn>("stats", [&](const std::string& target, uint64_t) {
        std::lock_guard<std::mutex> guard(lock);
        writer[std::filesystem::path(target).filename().string()] = std::this_thread::get_id();
    });

    ASSERT_TRUE(box->extract(0)) << box.recorder().text();
    std::map<std::string, std::string> tree = ExtractSandbox::snapshot(box.dest);
    EXPECT_EQ(tree, expected);
    ASSERT_EQ(writer.size(), SMALLS + 1);
    size_t besideLarge = 0;
    for (const auto& [name, thread] : writer)
        if (name != "large.bin" && thread == writer["large.bin"]) ++besideLarge;
    // By data alone the large file's batch would hold it and nothing else.
    EXPECT_GT(besideLarge, SMALLS / 10);
    EXPECT_LT(besideLarge, SMALLS);
}

}  // namespace
}  // namespace orvik
