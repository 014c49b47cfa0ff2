// Frames decoded ahead on a helper thread: a read that takes one gets the
// same bytes and the same events, in the same order, as a read that decodes
// it itself; a frame that fails ahead is reported once, by the read.

#include <gtest/gtest.h>

#include <thread>

#include "format/Pyxa.h"
#include "format/testsupport/PyxaTestSupport.h"

namespace orvik {
namespace {

using namespace pyxatest;

// Record 1: 40000 text bytes in frames of 4096 (Zstandard).
std::string makeContainer(Env& env, TempDir& dir) {
    const std::string path = dir / "ahead.sbx";
    Pyxa pyxa(path, &env.framework, &env.log);
    pyxa.setLimits(0, 4096, 16, 0);
    EXPECT_TRUE(pyxa.add(1, textBytes(40000, 1), Pyxa::ZSTD));
    EXPECT_TRUE(pyxa.save());
    return path;
}

struct read_t {
    std::vector<char> bytes;
    std::vector<uint64_t> events;  // READ events, stored sizes in order
    std::vector<std::string> lines;
};

// Reads record 1; `ahead` decodes the chosen frames on another thread first.
read_t readWith(Env& env, const std::string& path, const std::function<void(Pyxa&)>& ahead) {
    env.forget();
    read_t out;
    Pyxa pyxa(path, &env.framework, &env.log);
    pyxa.setCallback([&](uint64_t bytes, Pyxa::event_t event) {
        if (event == Pyxa::READ) out.events.push_back(bytes);
    });
    if (ahead) {
        std::thread helper([&] { ahead(pyxa); });
        helper.join();
    }
    EXPECT_TRUE(out.events.empty()) << "an event fired while decoding ahead";
    out.bytes = pyxa.get(1);
    out.lines = env.messages();
    return out;
}

TEST(PyxaReadAhead, ReadTakesFramesDecodedAheadWithTheSameBytesAndEvents) {
    Env env;
    TempDir dir;
    const std::string path = makeContainer(env, dir);
    const read_t plain = readWith(env, path, nullptr);
    ASSERT_EQ(plain.bytes, textBytes(40000, 1));
    ASSERT_GT(plain.events.size(), 2u);
    struct Case {
        const char* name;
        std::function<void(Pyxa&)> ahead;
    };
    const Case cases[] = {
        {"every frame", [](Pyxa& p) { for (uint64_t f : p.recordFrames(1)) p.decodeAhead(f); }},
        {"every other frame",
         [](Pyxa& p) {
             const auto frames = p.recordFrames(1);
             for (size_t i = 0; i < frames.size(); i += 2) p.decodeAhead(frames[i]);
         }},
        {"twice each", [](Pyxa& p) { for (uint64_t f : p.recordFrames(1)) p.decodeAhead(f), p.decodeAhead(f); }},
        {"all, then let go",
         [](Pyxa& p) {
             for (uint64_t f : p.recordFrames(1)) p.decodeAhead(f);
             p.dropAhead();
         }},
        {"an unknown frame", [](Pyxa& p) { p.decodeAhead(999); }},
    };
    for (const Case& c : cases) {
        const read_t got = readWith(env, path, c.ahead);
        EXPECT_EQ(got.bytes, plain.bytes) << c.name;
        EXPECT_EQ(got.events, plain.events) << c.name;
        EXPECT_EQ(got.lines, plain.lines) << c.name;
    }
}

TEST(PyxaReadAhead, DamagedFrameFailsAheadSilentlyAndIsReportedOnceByTheRead) {
    Env env;
    TempDir dir;
    const std::string path = makeContainer(env, dir);
    std::string file = readFile(path);
    file[Pyxa::HEADER_SIZE + 20] ^= 0x40;  // inside the first frame
    writeFile(path, file);
    const read_t plain = readWith(env, path, nullptr);
    ASSERT_TRUE(plain.bytes.empty());
    ASSERT_FALSE(plain.lines.empty());
    const read_t ahead = readWith(env, path, [&](Pyxa& p) {
        for (uint64_t f : p.recordFrames(1)) p.decodeAhead(f);
        EXPECT_TRUE(env.messages().empty()) << env.messages().front();
    });
    EXPECT_TRUE(ahead.bytes.empty());
    EXPECT_EQ(ahead.lines, plain.lines);
    EXPECT_EQ(ahead.events, plain.events);
}

}  // namespace
}  // namespace orvik
