#pragma once

// The system's precise wall clock, counted from 1970-01-01 00:00 UTC.
// Windows builds read GetSystemTimePreciseAsFileTime minus the 1601..1970
// offset; this build reads clock_gettime(CLOCK_REALTIME).

#include <cstdint>

namespace orvik::platform {

// 100-nanosecond intervals since 1970 (the file-time resolution).
uint64_t nowHundredNanoseconds();

// Nanoseconds since 1970.
uint64_t nowNanoseconds();

}  // namespace orvik::platform
