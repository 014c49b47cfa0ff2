// Local time: the zone refresh, the per-thread offset cache and format().

#include <exception>
#include <mutex>

#include "runtime/Chrono.h"
#include "runtime/ChronoInternal.h"
#include "runtime/Log.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/LocalZone.h"

namespace orvik {

namespace {

// The runtime's zone re-read is not thread-safe; one lock guards it process-wide.
std::mutex& zoneLock() {
    static std::mutex lock;
    return lock;
}

// Zone state of one thread: the TZ value and second of the last re-read, and
// the last four (second, offset) answers of localOffset().
struct ThreadZone {
    static constexpr int SLOTS = 4;
    std::string tz;
    int64_t lastSecond = 0;
    int64_t seconds[SLOTS] = {};
    int32_t offsets[SLOTS] = {};
    int fill = 0;
    int next = 0;

    void clear() {
        lastSecond = 0;
        fill = 0;
        next = 0;
    }
};

ThreadZone& threadZone() {
    thread_local ThreadZone zone;
    return zone;
}

// Re-reads the zone settings when the second or TZ changed since this
// thread's last look; the offset cache is then stale and emptied.
void refreshZone() {
    ThreadZone& zone = threadZone();
    try {
        const int64_t second = static_cast<int64_t>(platform::nowHundredNanoseconds() / 10000000ULL);
        std::string tz = platform::zoneVariable();
        if (second == zone.lastSecond && tz == zone.tz) return;
        chrono_detail::rereadZoneSettings();
        zone.lastSecond = second;
        zone.tz = std::move(tz);
        zone.fill = 0;
        zone.next = 0;
    } catch (const std::exception&) {
        zone.clear();  // the next call tries again
    }
}

}  // namespace

namespace chrono_detail {

void rereadZoneSettings() {
    std::lock_guard<std::mutex> guard(zoneLock());
    platform::rereadZoneSettings();
}

}  // namespace chrono_detail

int32_t Chrono::localOffset(int64_t seconds) const {
    ThreadZone& zone = threadZone();
    for (int i = 0; i < zone.fill; ++i)
        if (zone.seconds[i] == seconds) return zone.offsets[i];
    const int32_t offset = platform::utcOffsetAt(seconds);
    zone.seconds[zone.next] = seconds;
    zone.offsets[zone.next] = offset;
    zone.next = (zone.next + 1) % ThreadZone::SLOTS;
    if (zone.fill < ThreadZone::SLOTS) ++zone.fill;
    return offset;
}

std::string Chrono::format(uint64_t milliseconds, std::string_view format) const {
    if (format.empty()) return {};
    refreshZone();
    const int32_t offset = chrono_detail::clampOffset(localOffset(static_cast<int64_t>(milliseconds / 1000)));
    const uint64_t local = chrono_detail::shiftByOffset(milliseconds, offset);

    date_t date;
    date.zone = 0;
    date.offset = offset;
    toDate(local, date);
    return formatDate(date, format);
}

}  // namespace orvik
