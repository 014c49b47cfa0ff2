#pragma once

// The C runtime's local time-zone settings. The zone is the one named by the
// TZ environment variable when it is set, else the system's zone. A Windows
// build reads the same through _tzset and the runtime's local-time
// conversion; this build uses tzset and localtime_r.

#include <cstdint>
#include <string>

namespace orvik::platform {

// Has the runtime re-read its zone settings (TZ and the zone database).
// Not safe to run on two threads at once: callers serialise it.
void rereadZoneSettings();

// The current value of TZ; empty when it is unset.
std::string zoneVariable();

// Offset of local time from UTC, in seconds east, at `seconds` since 1970,
// daylight saving included; 0 when the runtime cannot convert that moment.
int32_t utcOffsetAt(int64_t seconds);

}  // namespace orvik::platform
