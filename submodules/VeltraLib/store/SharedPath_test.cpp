// The shared path text: equal texts share one copy while any holder lives,
// reads and comparisons behave as the string they stand for, and the last
// holder's drop forgets the text, also when threads copy and drop at once.

#include "store/SharedPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

namespace orvik {
namespace {

TEST(SharedPath, EqualTextsShareOneCopyUntilTheLastHolderGoes) {
    const size_t before = SharedPath::distinct();
    {
        SharedPath a = std::string("/boxes/shared-one.sbx");
        SharedPath b = "/boxes/shared-one.sbx";
        EXPECT_EQ(SharedPath::distinct(), before + 1);
        EXPECT_EQ(a.c_str(), b.c_str());  // one text, not two equal ones
        SharedPath c = a;
        a = "/boxes/shared-two.sbp";
        EXPECT_EQ(SharedPath::distinct(), before + 2);
        EXPECT_EQ(c, "/boxes/shared-one.sbx");
        EXPECT_EQ(a, std::filesystem::path("/boxes") / "shared-two.sbp");
        b = std::move(a);
        EXPECT_TRUE(a.empty());
        EXPECT_EQ(b, std::string("/boxes/shared-two.sbp"));
    }
    EXPECT_EQ(SharedPath::distinct(), before);
    // A text made again after it was forgotten is a new one, equal as ever.
    const SharedPath again = "/boxes/shared-one.sbx";
    EXPECT_EQ(again.str(), "/boxes/shared-one.sbx");
    EXPECT_EQ(SharedPath::distinct(), before + 1);
}

TEST(SharedPath, TheEmptyPathHoldsNothing) {
    const size_t before = SharedPath::distinct();
    const SharedPath none, empty = std::string();
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(none, empty);
    EXPECT_EQ(none, "");
    EXPECT_EQ(std::string(none.c_str()), "");
    EXPECT_EQ(SharedPath::distinct(), before);
}

TEST(SharedPath, ThreadsCopyingAndDroppingTheSameTextsKeepItWhole) {
    const size_t before = SharedPath::distinct();
    {
        const SharedPath kept = "/boxes/threads.sbx";
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&kept, t] {
                std::vector<SharedPath> copies;
                for (int i = 0; i < 20000; ++i) {
                    copies.push_back(kept);
                    // A text that comes and goes: its last drop and a new
                    // lookup of it meet on other threads.
                    SharedPath passing = "/boxes/passing.sbp";
                    if (i % 3 == t % 3) copies.push_back(std::move(passing));
                    if (copies.size() > 64) copies.clear();
                }
            });
        for (auto& thread : threads) thread.join();
        EXPECT_EQ(kept, "/boxes/threads.sbx");
    }
    EXPECT_EQ(SharedPath::distinct(), before);
}

}  // namespace
}  // namespace orvik
