// The allocations an add makes for each file it walks: this program's own
// operator new counts those of the adding thread, and the "nodes" report of
// each file marks where one file's work ends and the next one's begins.
// Rule: only the calling thread is counted; the search graph's helpers
// allocate on their own threads and are not the walk's cost.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/Veltra.h"
#include "store/testsupport/AddFixture.h"
#include "store/testsupport/AllocationHook.h"

namespace {

thread_local size_t allocations = 0;
const bool counted = (orvik::testsupport::beforeAllocation = [](size_t) { ++allocations; }, true);

}  // namespace

namespace orvik {
namespace {

using testsupport::AddFixture;

using AddAllocations = AddFixture;

// Three map entries hold a file's node (its folder's children, its parent,
// its id); everything else an entry needs is kept in room shared by many
// entries, or fits in the strings themselves. The median leaves out the
// steps where shared room grows.
TEST_F(AddAllocations, AFileOfAFolderCostsTheAllocationsOfItsNodeOnly) {
    constexpr int FILES = 64;
    for (int i = 0; i < FILES; ++i) write("src/f" + std::to_string(1000 + i) + ".txt", "tiny");
    std::vector<size_t> marks;
    marks.reserve(FILES);
    store->callbacks.set<Veltra::NodesFn>("nodes", [&marks](const std::string&) { marks.push_back(allocations); });
    store->callbacks.set<Veltra::ProgressFn>("progress", [](uint8_t, const std::string&) {});
    ASSERT_TRUE(store->add(at("src"), 0));
    ASSERT_EQ(marks.size(), size_t(FILES));

    std::vector<size_t> steps;
    for (size_t i = 1; i < marks.size(); ++i) steps.push_back(marks[i] - marks[i - 1]);
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    EXPECT_LE(steps[steps.size() / 2], 3u) << "allocations a file, the median of " << steps.size();
}

}  // namespace
}  // namespace orvik
