// Frame buffers kept while frames are read one after another: a frame
// decoded into the buffer of a larger one let go holds its own bytes and
// size only, for every way a frame is stored, and nothing is kept once the
// pass ends.

#include <gtest/gtest.h>

#include <optional>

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
    constexpr uint64_t LARGE = 1 << 20, HALF = LARGE / 2;
    auto pointerOfNext = [](uint64_t raw) {
        auto buffer = frames::take(raw);
        buffer->assign(size_t(raw), 'x');
        return buffer.get();  // the buffer goes back (or away) here
    };
    frames::beginKeeping();
    const void* first = pointerOfNext(LARGE);
    auto reused = frames::take(HALF);
    EXPECT_EQ(reused.get(), first);  // large enough: handed out again
    EXPECT_EQ(reused->size(), LARGE);
    auto fresh = frames::take(HALF);
    EXPECT_TRUE(fresh->empty());  // the only kept one is in use
    reused.reset();
    fresh.reset();
    frames::endKeeping();
    EXPECT_TRUE(frames::take(HALF)->empty());  // the end of the pass let every kept buffer go
}

// Frames of mixed sizes follow each other in an extraction: the keeping
// holds the largest buffer it was given and lends it only to a frame that
// fills at least half of it. A smaller frame would keep the large frame's
// pages in place, idle, for as long as it stays in the cache, while the
// next large frame needs a buffer of its own beside it; a frame too small
// to be worth it would cut the buffer down to its own size.
TEST(FrameBuffers, TheLargestBufferStaysForTheFramesThatFillHalfOfIt) {
    constexpr uint64_t LARGE = 4 << 20, MIDDLE = 1 << 20, SMALL = 300 << 10, TINY = 4096;
    frames::beginKeeping();
    std::shared_ptr<std::vector<char>> held[3] = {frames::take(LARGE), frames::take(MIDDLE), frames::take(SMALL)};
    const uint64_t sizes[3] = {LARGE, MIDDLE, SMALL};
    const void* at[3];
    for (int i = 0; i < 3; ++i) {
        held[i]->assign(size_t(sizes[i]), 'x');
        at[i] = held[i].get();
    }
    for (auto& buffer : held) buffer.reset();  // one is kept: the largest
    EXPECT_TRUE(frames::take(TINY)->empty());
    EXPECT_TRUE(frames::take(MIDDLE)->empty());  // a quarter of the kept one: a buffer of its own
    EXPECT_TRUE(frames::take(MIDDLE / 4 * 3)->empty());  // the middle one was not kept
    auto half = frames::take(LARGE / 2);
    EXPECT_EQ(half.get(), at[0]);
    EXPECT_TRUE(frames::take(LARGE / 2)->empty());  // nothing else was kept
    half.reset();
    frames::endKeeping();
}

// Frames packed by content differ in size: a frame a little larger than the
// kept buffers takes one of them and grows it, so the pass never holds a
// spare frame's pages aside while it fills a new buffer; the buffer then
// holds the larger frame's bytes whole.
TEST(FrameBuffers, AFrameLargerThanEveryKeptBufferTakesOneInsteadOfANewOneBesideIt) {
    constexpr uint64_t SMALLER = 1 << 20, LARGER = SMALLER + 4096;
    frames::beginKeeping();
    {
        auto first = frames::take(SMALLER);
        first->assign(size_t(SMALLER), 'x');
        const void* kept = first.get();
        first.reset();
        auto larger = frames::take(LARGER);
        EXPECT_EQ(larger.get(), kept);
        larger->assign(size_t(LARGER), 'y');
        EXPECT_EQ(larger->size(), LARGER);
        EXPECT_TRUE(frames::take(SMALLER)->empty());  // nothing was left aside
    }
    frames::endKeeping();
}

// The batch threads of a split extraction each decode their own parts'
// frames: each one's buffer is kept for its next frame while both read, so
// neither decodes into fresh pages because the other took the one spare;
// once a reader is done, its spare goes.
TEST(FrameBuffers, EachReaderThreadKeepsABufferOfItsOwn) {
    constexpr uint64_t SIZE = 1 << 20;
    auto filled = [] {
        auto buffer = frames::take(SIZE);
        buffer->assign(size_t(SIZE), 'x');
        return buffer;
    };
    frames::beginKeeping();
    {
        std::optional<frames::Reader> first, second;
        first.emplace();
        second.emplace();
        auto a = filled(), b = filled();
        const void* at[2] = {a.get(), b.get()};
        a.reset();
        b.reset();  // both kept
        // A kept buffer comes with its room; a new one has none.
        auto isKept = [&](const std::shared_ptr<std::vector<char>>& buffer) {
            return (buffer.get() == at[0] || buffer.get() == at[1]) && buffer->capacity() >= SIZE;
        };
        auto again = frames::take(SIZE), more = frames::take(SIZE);
        EXPECT_NE(again.get(), more.get());
        EXPECT_TRUE(isKept(again));
        EXPECT_TRUE(isKept(more));
        again.reset();
        more.reset();
        second.reset();  // one reader left: one spare
        auto kept = frames::take(SIZE);
        EXPECT_TRUE(isKept(kept));
        EXPECT_FALSE(isKept(frames::take(SIZE)));
    }
    frames::endKeeping();
}

}  // namespace
}  // namespace orvik
