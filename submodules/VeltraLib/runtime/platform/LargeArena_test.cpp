/*
 * Exercises the bump allocator: alignment and exhaustion, rewinding to a mark, concurrent
 * allocation and an arena without room. Each test builds its own arena and judges it by the
 * pointers returned and by used(), the offset just past the last block, so the expected values
 * depend on allocation order and padding.
 */
#include "runtime/platform/LargeArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

using orvik::platform::LargeArena;

TEST(LargeArena, HandsOutAlignedRoomUntilFull) {
    LargeArena arena(size_t(1) << 20);  // rounded up to one large page
    void* first = arena.allocate(3, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(arena.owns(first));
    void* aligned = arena.allocate(100, 4096);
    // The first block ends at 3, so this one starts at 4096 and leaves used() at 4196.
    ASSERT_NE(aligned, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned) % 4096, 0u);
    EXPECT_EQ(arena.allocate(8, 3), nullptr);  // not a power of two
    EXPECT_EQ(arena.allocate(size_t(2) << 20, 64), nullptr);
    // The two refusals above left used() unchanged, so this takes every byte still free, with
    // alignment 1 adding no padding.
    void* rest = arena.allocate((size_t(2) << 20) - arena.used(), 1);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(arena.allocate(1, 1), nullptr);
    int local = 0;
    EXPECT_FALSE(arena.owns(&local));
    // The first block sits at offset 0, so this address is one past the end, which owns()
    // excludes.
    EXPECT_FALSE(arena.owns(static_cast<char*>(first) + (size_t(2) << 20)));
}

TEST(LargeArena, RewindGivesTheSameRoomAgain) {
    LargeArena arena(size_t(2) << 20);
    ASSERT_NE(arena.allocate(1000), nullptr);
    const size_t mark = arena.used();
    char* block = static_cast<char*>(arena.allocate(5000));
    ASSERT_NE(block, nullptr);
    std::memset(block, 7, 5000);
    const size_t end = arena.used();
    arena.rewind(end + 1);  // a mark ahead of the arena changes nothing
    EXPECT_EQ(arena.used(), end);
    arena.rewind(mark);
    // The mark is 1000; aligning it to 64 gives 1024 both times, hence the same pointer.
    EXPECT_EQ(arena.allocate(5000), block);
    arena.reset();
    EXPECT_EQ(arena.used(), 0u);
}

TEST(LargeArena, ThreadsNeverShareABlock) {
    LargeArena arena(size_t(4) << 20);
    constexpr int THREADS = 4, BLOCKS = 2000;
    std::vector<std::vector<char*>> got(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < BLOCKS; ++i) got[t].push_back(static_cast<char*>(arena.allocate(100, 16)));
        });
    for (auto& thread : threads) thread.join();
    std::set<char*> seen;
    for (const auto& blocks : got)
        for (char* block : blocks) {
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(seen.insert(block).second);
        }
    // Blocks start 112 bytes apart, but nothing pads the last: 7999 * 112 + 100 leaves remainder
    // 4.
    EXPECT_EQ(arena.used() % 16, 100u % 16);
}

TEST(LargeArena, NoRoomHandsOutNothing) {
    LargeArena arena(0);
    EXPECT_EQ(arena.allocate(1), nullptr);
    EXPECT_FALSE(arena.owns(nullptr));
}

}  // namespace
