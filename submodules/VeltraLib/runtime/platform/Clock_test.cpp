/*
 * Brackets both readings between two of the standard system clock, so the bounds need no tolerance
 * unless the clock is set back meanwhile.
 */
#include "runtime/platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

uint64_t systemNanoseconds() {
    return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count());
}

TEST(Clock, CountsFrom1970InBothUnits) {
    const uint64_t before = systemNanoseconds();
    const uint64_t ticks = orvik::platform::nowHundredNanoseconds();
    const uint64_t nanos = orvik::platform::nowNanoseconds();
    const uint64_t after = systemNanoseconds();
    // The bound is truncated as the result is: 1999 ns compares as 19.
    EXPECT_GE(ticks, before / 100);
    EXPECT_LE(ticks, after / 100);
    EXPECT_GE(nanos, ticks * 100);
    EXPECT_LE(nanos, after);
}

}  // namespace
