// Range reads of frames stored as they are: checked once against their
// checksum, then read from the file without entering the frame cache; a
// damaged one gives no byte; one that a write moved is checked again;
// readers at the same time share one check.

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "format/Pyxa.h"
#include "format/testsupport/PyxaTestSupport.h"

namespace orvik {
namespace {

using namespace pyxatest;

constexpr uint32_t FRAME = 4 * 1048576;  // several checksum pieces, one check step

struct Reads {
    Env env;
    TempDir dir;
    std::string path = dir / "plain.sbx";
    std::vector<char> noise = noiseBytes(FRAME + 12345, 7);  // does not shrink: stored plain
    std::vector<std::pair<Pyxa::event_t, uint64_t>> events;

    void make() {
        Pyxa pyxa(path, &env.framework, &env.log);
        pyxa.setLimits(0, FRAME, 16, 0);
        ASSERT_TRUE(pyxa.add(1, noise, Pyxa::ZSTD));
        ASSERT_TRUE(pyxa.save());
    }
    void watch(Pyxa& pyxa) {
        pyxa.setCallback([this](uint64_t bytes, Pyxa::event_t event) {
            if (event == Pyxa::READ) events.emplace_back(event, bytes);
        });
    }
    std::vector<char> expected(uint64_t offset, uint64_t size) const {
        const uint64_t end = std::min<uint64_t>(noise.size(), offset + size);
        return offset >= end ? std::vector<char>() : std::vector<char>(noise.begin() + offset, noise.begin() + end);
    }
};

TEST(PyxaPlainRead, RangesMatchAndTheFrameIsCheckedOnce) {
    Reads t;
    t.make();
    Pyxa pyxa(t.path, &t.env.framework, &t.env.log);
    t.watch(pyxa);
    struct Case {
        uint64_t offset, size;
    };
    const Case cases[] = {
        {0, 1},                             // the first byte
        {FRAME - 32, 32},                   // the end of the first frame
        {FRAME - 10, 100},                  // across into the tail frame
        {1048576 - 1, 2},                   // across a checksum piece
        {100, 3 * 1048576},                 // most of the frame
        {t.noise.size() - 1, 10},           // the last byte, asked past the end
        {0, t.noise.size()},                // everything
        {t.noise.size(), 1},                // at the size: nothing, and no failure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << "+" << c.size);
        std::vector<char> out;
        ASSERT_TRUE(pyxa.readRange(1, c.offset, c.size, out));
        EXPECT_EQ(out, t.expected(c.offset, c.size));
    }
    EXPECT_EQ(pyxa.get(1), t.noise);
    // One event per frame: the plain frame at its check, the small tail
    // frame at its decoding; the checked frame is not checked again.
    ASSERT_EQ(t.events.size(), 2u);
    EXPECT_EQ(t.events[0].second, uint64_t(FRAME));
    EXPECT_TRUE(t.env.messages().empty());
}

TEST(PyxaPlainRead, ADamagedFrameGivesNoByte) {
    Reads t;
    t.make();
    std::string file = readFile(t.path);
    file[Pyxa::HEADER_SIZE + FRAME - 5] ^= 0x01;  // the last piece of the plain frame
    writeFile(t.path, file);
    Pyxa pyxa(t.path, &t.env.framework, &t.env.log);
    t.watch(pyxa);
    std::vector<char> out;
    EXPECT_FALSE(pyxa.readRange(1, 0, 16, out));  // far from the damage, still refused
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(t.env.logged("PYXA: Frame [1] of container [" + t.path + "] is damaged"));
    EXPECT_FALSE(pyxa.readRange(1, 0, 16, out));  // a failed check is not remembered as passed
    EXPECT_TRUE(t.events.empty());
}

TEST(PyxaPlainRead, AFrameRewrittenElsewhereIsCheckedAgain) {
    Reads t;
    t.make();
    Pyxa pyxa(t.path, &t.env.framework, &t.env.log);
    t.watch(pyxa);
    std::vector<char> out;
    ASSERT_TRUE(pyxa.readRange(1, 5, 5, out));
    ASSERT_EQ(t.events.size(), 1u);
    // A record saved in front of it moves the plain frame within the file.
    pyxa.setLimits(0, FRAME, 16, 0);
    ASSERT_TRUE(pyxa.erase(1));
    ASSERT_TRUE(pyxa.add(2, textBytes(3000, 2), Pyxa::NONE));
    ASSERT_TRUE(pyxa.add(1, t.noise, Pyxa::ZSTD));
    ASSERT_TRUE(pyxa.save());
    t.events.clear();
    ASSERT_TRUE(pyxa.readRange(1, FRAME - 4, 8, out));
    EXPECT_EQ(out, t.expected(FRAME - 4, 8));
    EXPECT_FALSE(t.events.empty());  // read from where it lies now, after a check there
    Pyxa reopened(t.path, &t.env.framework, &t.env.log);
    EXPECT_EQ(reopened.get(1), t.noise);
}

TEST(PyxaPlainRead, ReadersTogetherShareOneCheck) {
    Reads t;
    t.make();
    Pyxa pyxa(t.path, &t.env.framework, &t.env.log);
    std::mutex lock;
    size_t checks = 0;
    pyxa.setCallback([&](uint64_t bytes, Pyxa::event_t event) {
        std::lock_guard<std::mutex> guard(lock);
        if (event == Pyxa::READ && bytes == FRAME) ++checks;
    });
    std::vector<char> got[4];
    {
        std::vector<std::jthread> readers;
        for (uint64_t i = 0; i < 4; ++i)
            readers.emplace_back([&, i] { pyxa.readRange(1, i * 1000000, 5000, got[i]); });
    }
    for (uint64_t i = 0; i < 4; ++i) EXPECT_EQ(got[i], t.expected(i * 1000000, 5000)) << i;
    EXPECT_EQ(checks, 1u);
}

}  // namespace
}  // namespace orvik
