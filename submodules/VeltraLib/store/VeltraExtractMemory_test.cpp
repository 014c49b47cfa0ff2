// An extraction whose memory runs out fails with a line that says so, and the
// process goes on: the allocations of this program are made to fail on
// purpose, from one moment of a run on, the way a small address space would
// make them fail there.
// Rule: the failure is armed only around the run under test.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "runtime/Log.h"
#include "store/testsupport/AllocationHook.h"
#include "store/testsupport/ExtractSandbox.h"

namespace {

// While set, every allocation of at least this many bytes fails.
std::atomic<size_t> failFrom{0};
const bool refusing = (orvik::testsupport::beforeAllocation =
                           [](size_t size) {
                               const size_t from = failFrom.load(std::memory_order_relaxed);
                               if (from != 0 && size >= from) throw std::bad_alloc();
                           },
                       true);

}  // namespace

namespace orvik {
namespace {

using testsupport::ExtractSandbox;

// Any allocation of a run over many nodes large enough to hold them all fails:
// the room for its records, its lists of nodes.
struct FailingLargeAllocations {
    explicit FailingLargeAllocations(size_t from) { failFrom = from; }
    ~FailingLargeAllocations() { failFrom = 0; }
};

TEST(ExtractMemory, ARunThatRunsOutOfMemoryFailsAndSaysSo) {
    constexpr int FILES = 20000;
    constexpr size_t FROM = 64 * 1024;  // below the room for the records of FILES nodes
    ExtractSandbox b;
    const uint64_t top = b.directory(0, "top");
    for (int i = 0; i < FILES; ++i) b.file(top, "f" + std::to_string(i), "txt", "x");
    b.seal();
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "by its top folder");
        b.recorder().clear();
        bool done = true;
        {
            const FailingLargeAllocations failing(FROM);
            done = b->extract(whole ? 0 : top);
        }
        EXPECT_FALSE(done);
        EXPECT_TRUE(b.recorder().has("Extraction ran out of memory: std::bad_alloc", Log::ERROR))
            << b.recorder().text();
        // The store is whole: the next run, with room, extracts everything.
        ASSERT_TRUE(b->extract(whole ? 0 : top)) << b.recorder().text();
        EXPECT_EQ(testing::readFile(b.dest + "/top/f" + std::to_string(FILES - 1) + ".txt"), "x");
        std::filesystem::remove_all(b.dest);
        std::filesystem::create_directories(b.dest);
    }
}

}  // namespace
}  // namespace orvik
