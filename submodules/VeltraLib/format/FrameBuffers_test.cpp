// Frame buffers kept while frames are read one after another: a frame
// decoded into the buffer of a larger one let go holds its own bytes and
// size only, for every way a frame is stored, and nothing is kept once the
// pass ends.

#include <gtest/gtest.h>

#include "format/FrameBuffers.h"
#include "format/Pyxa.h"
#include "format/testsupport/PyxaTestSupport.h"

namespace orvik {
namespace {

using namespace pyxatest;

TEST(FrameBuffers, AFrameDecodedIntoAKeptBufferHoldsOnlyItsOwnBytes) {
    struct case_t {
        const char* what;
        uint8_t method;
        bool noise;  // incompressible: the frame is stored as it is
    };
    const case_t cases[] = {{"zstd", Pyxa::ZSTD, false}, {"lz4", Pyxa::LZ4, false}, {"stored", Pyxa::ZSTD, true}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        Env env;
        TempDir dir;
        const std::string path = dir / "kept.sbx";
        // Record 1 fills a frame of 8192 bytes, record 2 one of 3000 after it.
        const std::vector<char> large = c.noise ? noiseBytes(8192, 7) : textBytes(8192, 7);
        const std::vector<char> small = c.noise ? noiseBytes(3000, 8) : textBytes(3000, 8);
        {
            Pyxa writer(path, &env.framework, &env.log);
            writer.setLimits(0, 8192, 16, 0);
            ASSERT_TRUE(writer.add(1, large, c.method));
            ASSERT_TRUE(writer.add(2, small, c.method));
            ASSERT_TRUE(writer.save());
        }
        Pyxa reader(path, &env.framework, &env.log);
        reader.setCacheCapacity(1);  // no frame stays cached: each one is let go after its read
        frames::beginKeeping();
        EXPECT_EQ(reader.get(1), large);
        EXPECT_EQ(reader.get(2), small);
        EXPECT_EQ(reader.get(1), large);
        frames::endKeeping();
        EXPECT_TRUE(env.messages().empty());
    }
}

TEST(FrameBuffers, BuffersAreKeptOnlyWhileAPassRuns) {
    auto pointerOfNext = [](uint64_t raw) {
        auto buffer = frames::take(raw);
        buffer->assign(size_t(raw), 'x');
        return buffer.get();  // the buffer goes back (or away) here
    };
    frames::beginKeeping();
    const void* first = pointerOfNext(1000);
    auto reused = frames::take(500);
    EXPECT_EQ(reused.get(), first);  // large enough: handed out again
    EXPECT_EQ(reused->size(), 1000u);
    auto fresh = frames::take(500);
    EXPECT_TRUE(fresh->empty());  // the only kept one is in use
    reused.reset();
    fresh.reset();
    frames::endKeeping();
    EXPECT_TRUE(frames::take(10)->empty());  // the end of the pass let every kept buffer go
}

}  // namespace
}  // namespace orvik
