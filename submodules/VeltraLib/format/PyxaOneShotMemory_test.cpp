// The bytes a one-shot frame's decode holds at once, counted by this
// program's own operator new: a frame read outside a reading pass (through
// the system handle, as a pack reads nodes out of an existing container)
// holds its stored bytes once, as one read inside a pass does.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "format/Pyxa.h"
#include "format/testsupport/PyxaTestSupport.h"

namespace {

std::atomic<long long> live{0}, highest{0};
std::atomic<bool> counting{false};

void note(long long delta) {
    const long long now = live.fetch_add(delta) + delta;
    long long seen = highest.load();
    while (now > seen && !highest.compare_exchange_weak(seen, now)) {
    }
}

// Each block carries its size ahead of it, so a delete knows what it gives back.
constexpr size_t HEAD = 16;

}  // namespace

void* operator new(size_t size) {
    void* block = std::malloc(size + HEAD);
    if (!block) throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    if (counting.load()) note((long long)size);
    return static_cast<char*>(block) + HEAD;
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
    if (!p) return;
    char* block = static_cast<char*>(p) - HEAD;
    if (counting.load()) note(-(long long)*reinterpret_cast<size_t*>(block));
    std::free(block);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace orvik {
namespace {

using namespace pyxatest;

// The most bytes held at once above what was held before the read.
long long highestDuringRead(Pyxa& pyxa, std::vector<char>& out) {
    std::vector<char>().swap(out);
    live = 0;
    highest = 0;
    counting = true;
    EXPECT_TRUE(pyxa.read(1, out));
    counting = false;
    return highest.load();
}

TEST(PyxaOneShotMemory, AFrameReadOutsideAReadingPassHoldsItsStoredBytesOnce) {
    Env env;
    TempDir dir;
    const std::string path = dir / "frame.sbx";
    constexpr size_t RAW = 8u << 20;
    const std::vector<char> bytes = textBytes(RAW, 11);
    {
        Pyxa writer(path, &env.framework, &env.log);
        writer.setLimits(0, RAW, 16, 0);
        ASSERT_TRUE(writer.add(1, bytes, Pyxa::ZSTD));
        ASSERT_TRUE(writer.save());
    }
    Pyxa pyxa(path, &env.framework, &env.log);
    pyxa.setCacheCapacity(1);  // nothing stays cached: each read decodes
    uint64_t stored = 0;
    pyxa.setCallback([&](uint64_t n, Pyxa::event_t event) {
        if (event == Pyxa::READ) stored = n;
    });
    ASSERT_EQ(pyxa.recordFrames(1).size(), 1u);
    std::vector<char> out;
    pyxa.beginReading();
    const long long inPass = highestDuringRead(pyxa, out);
    pyxa.endReading();
    ASSERT_EQ(out, bytes);
    const long long outside = highestDuringRead(pyxa, out);
    ASSERT_EQ(out, bytes);
    ASSERT_GT(stored, uint64_t(256) << 10) << "the frame must be large enough for a second copy to show";
    // The same frame and the same decode: only the way to the file differs.
    EXPECT_LE(outside, inPass + (256 << 10)) << "in a pass " << inPass << " bytes, outside " << outside
                                              << ", stored " << stored;
    EXPECT_TRUE(env.messages().empty());
}

}  // namespace
}  // namespace orvik
