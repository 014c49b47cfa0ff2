#include "runtime/platform/LocalZone.h"

#include <cstdlib>
#include <ctime>

namespace orvik::platform {

void rereadZoneSettings() { tzset(); }

std::string zoneVariable() {
    const char* value = std::getenv("TZ");
    return value ? std::string(value) : std::string();
}

int32_t utcOffsetAt(int64_t seconds) {
    const time_t moment = static_cast<time_t>(seconds);
    tm local{};
    if (!localtime_r(&moment, &local)) return 0;
    // tm_gmtoff already folds the daylight bias into the standard difference.
    return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace orvik::platform
