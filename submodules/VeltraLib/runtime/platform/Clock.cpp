/*
 * Reads the realtime clock as nanoseconds, 0 when the read fails, and truncates that for the
 * coarser unit.
 */
#include "runtime/platform/Clock.h"

#include <ctime>

namespace orvik::platform {

uint64_t nowNanoseconds() {
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) return 0;
    return uint64_t(now.tv_sec) * 1000000000ULL + uint64_t(now.tv_nsec);
}

uint64_t nowHundredNanoseconds() { return nowNanoseconds() / 100; }

}  // namespace orvik::platform
