// Which frames the decoding ahead of an extraction may take while the writer
// is at a given frame: those that begin within the budget past the writer's
// frame, whatever their own size, and the next one always; none that begins
// beyond it, so what the helpers hold stays within the budget and one frame.

#include <gtest/gtest.h>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/VeltraReadAhead.h"

namespace orvik {
namespace {

TEST(ReadAhead, AFrameIsFairWhileItBeginsWithinTheBudgetPastTheWritersFrame) {
    Framework fw;
    Log log(&fw, "");
    log.setTargets({});
    Pyxa source(&fw, &log);
    // Two small frames, a large one behind them (larger than the budget),
    // then a small one that begins past the budget.
    const std::vector<uint64_t> sizes = {100, 100, 3000, 9000, 10};
    ReadAhead ahead(source, {1, 2, 3, 4, 5}, sizes, 0, 4096);
    struct case_t {
        size_t writer;
        std::vector<bool> fair;  // by position, from the writer's on
    };
    const std::vector<case_t> cases = {
        // The large frame begins 3100 bytes past the writer's: it is decoded
        // while the writer is still on the small ones.
        {0, {true, true, true, true, false}},
        {1, {false, true, true, true, false}},
        // Behind the large frame the next one is fair, whatever lies between.
        {3, {false, false, false, true, true}},
        {4, {false, false, false, false, true}},
    };
    for (const case_t& c : cases) {
        ahead.reached(c.writer);
        for (size_t position = c.writer; position < c.fair.size(); ++position)
            EXPECT_EQ(ahead.fair(position), c.fair[position]) << "writer at " << c.writer << ", frame at " << position;
    }
    EXPECT_FALSE(ahead.fair(sizes.size()));
}

}  // namespace
}  // namespace orvik
