// Calendar conversion, the current time and the stored moment.

#include "runtime/Chrono.h"

#include <exception>

#include "runtime/ChronoInternal.h"
#include "runtime/Log.h"
#include "runtime/platform/Clock.h"

namespace orvik {

namespace {

constexpr uint64_t MS_PER_SECOND = 1000;
constexpr uint64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;
constexpr uint64_t MS_PER_HOUR = 60 * MS_PER_MINUTE;
constexpr uint64_t MS_PER_DAY = 24 * MS_PER_HOUR;
constexpr uint64_t MS_PER_WEEK = 7 * MS_PER_DAY;

// Length of each unit in milliseconds, YEAR .. MILLISECOND.
constexpr uint64_t UNIT_MS[] = {
    31536000000ULL,  // YEAR, 365 days
    2629746000ULL,   // MONTH, 30.436875 days
    MS_PER_WEEK, MS_PER_DAY, MS_PER_HOUR, MS_PER_MINUTE, MS_PER_SECOND, 1,
};

// Whole units in `milliseconds` for the units YEAR .. MILLISECOND.
uint64_t inUnit(uint64_t milliseconds, uint8_t unit) { return milliseconds / UNIT_MS[unit - 1]; }

// a * factor + extra, or the largest value when that needs more than 64 bits.
uint64_t scaleSaturated(uint64_t a, uint64_t factor, uint64_t extra) {
    uint64_t product = 0, sum = 0;
    // MAX_TIME in microseconds still fits in 64 bits, but in nanoseconds it is about 2.5e20 and
    // saturates.
    if (__builtin_mul_overflow(a, factor, &product) || __builtin_add_overflow(product, extra, &sum))
        return UINT64_MAX;
    return sum;
}

}  // namespace

namespace chrono_detail {

bool isLeap(int64_t year) {
    // Without this line year 0 would count as leap, since 0 is divisible by 400.
    if (year == 0) return false;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int64_t daysFrom1970(int64_t year) {
    // Leap years in 1 .. y, counted with floor division so years before 1 work too.
    auto leapsUpTo = [](int64_t y) {
        // C++ division truncates toward zero, so -1 / 4 is 0; the correction makes it -1.
        auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
        return floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
    };
    // For 1973 this is 365 * 3 + 478 - 477 = 1096, the extra day coming from 1972.
    return 365 * (year - 1970) + leapsUpTo(year - 1) - leapsUpTo(1969);
}

uint16_t daysBeforeMonth(uint8_t month, bool leap) {
    static constexpr uint16_t CUMULATIVE[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The clamp keeps the table index within 0..11, so month 0 reads as January and 13 as
    // December.
    if (month < 1) month = 1;
    if (month > 12) month = 12;
    return CUMULATIVE[month - 1] + ((leap && month >= 3) ? 1 : 0);
}

uint8_t weekdayOf(int64_t days) {
    int64_t w = (days + 4) % 7;  // 1970-01-01 was a Thursday
    // Days before 1970 can leave a negative remainder. Sunday comes out as 0 and is returned as 7:
    // day 3 gives (3 + 4) % 7 = 0.
    if (w < 0) w += 7;
    return w == 0 ? 7 : static_cast<uint8_t>(w);
}

// Saturates at 0 and MAX_TIME instead of wrapping. An offset of -3600 applied to 1000000 ms would
// go below zero, so the result is 0.
uint64_t shiftByOffset(uint64_t milliseconds, int32_t offset) {
    uint64_t local = 0;
    if (offset >= 0) {
        const uint64_t shift = static_cast<uint64_t>(offset) * 1000;
        local = milliseconds > Chrono::MAX_TIME ? Chrono::MAX_TIME : milliseconds + shift;
    } else {
        // Widened before negation, because the lowest int32_t has no positive counterpart in 32
        // bits.
        const uint64_t shift = static_cast<uint64_t>(-static_cast<int64_t>(offset)) * 1000;
        local = shift > milliseconds ? 0 : milliseconds - shift;
    }
    return local > Chrono::MAX_TIME ? Chrono::MAX_TIME : local;
}

int32_t clampOffset(int32_t offset) {
    constexpr int32_t MIN_OFFSET = -43200;  // -12 h
    constexpr int32_t MAX_OFFSET = 50400;   // +14 h
    return offset < MIN_OFFSET ? MIN_OFFSET : offset > MAX_OFFSET ? MAX_OFFSET : offset;
}

}  // namespace chrono_detail

Chrono::Chrono(const Framework* framework, Log* log) : framework_(framework), log_(log) { reset(); }

void Chrono::report(Log* log, const std::string& format, uint8_t level, const std::string& argument) {
    if (log) log->print(format, static_cast<Log::flag_t>(level), argument.c_str());
}

void Chrono::reset() {
    try {
        chrono_detail::rereadZoneSettings();
        // Read once, so the date and both sub-millisecond fields describe the same instant.
        const uint64_t ticks = platform::nowHundredNanoseconds();
        // Clears zone and offset before toDate reads them. With offset 0 the stored fields are
        // UTC, and toTime later gives back the same milliseconds.
        stored_ = date_t{};
        // A tick is 100 ns. For 12345678 ticks the time is 1234 ms, microsecond is 567 and
        // nanosecond is 567800, so the nanosecond field includes the microseconds.
        stored_.microsecond = (ticks / 10) % 1000;
        stored_.nanosecond = (ticks * 100) % 1000000;
        toDate(ticks / 10000, stored_);
    } catch (const std::exception& e) {
        report(log_, "%s", Log::ERROR, e.what());
    }
}

void Chrono::toDate(uint64_t milliseconds, date_t& date) const {
    if (milliseconds > MAX_TIME) milliseconds = MAX_TIME;
    const int64_t days = static_cast<int64_t>(milliseconds / MS_PER_DAY);

    // Dividing by 365 ignores leap days, so the guess can be too late and is stepped back. Day
    // 11322 gives 2001, which starts on day 11323, so the year becomes 2000.
    int64_t year = 1970 + days / 365;
    while (year > 1970 && chrono_detail::daysFrom1970(year) > days) --year;
    while (chrono_detail::daysFrom1970(year + 1) <= days) ++year;
    const int64_t yearStartDays = chrono_detail::daysFrom1970(year);
    const bool leap = chrono_detail::isLeap(year);

    date.year = static_cast<uint16_t>(year);
    date.leap = leap;
    date.yday = static_cast<uint16_t>(days - yearStartDays);
    // Searches down from December for the last month starting on or before this day. With yday 59
    // a leap year gives 29 February and a common year 1 March.
    uint8_t month = 12;
    while (month > 1 && chrono_detail::daysBeforeMonth(month, leap) > date.yday) --month;
    date.month = month;
    date.day = static_cast<uint8_t>(date.yday - chrono_detail::daysBeforeMonth(month, leap) + 1);
    date.weekday = chrono_detail::weekdayOf(days);

    const uint64_t ofDay = milliseconds % MS_PER_DAY;
    date.hour = static_cast<uint8_t>(ofDay / MS_PER_HOUR);
    date.minute = static_cast<uint8_t>(ofDay % MS_PER_HOUR / MS_PER_MINUTE);
    date.second = static_cast<uint8_t>(ofDay % MS_PER_MINUTE / MS_PER_SECOND);
    date.millisecond = static_cast<uint32_t>(milliseconds % 1000);
    const uint64_t ofYear = milliseconds - static_cast<uint64_t>(yearStartDays) * MS_PER_DAY;
    // The added half week rounds to the nearest week, so the number changes at midday: 4 January
    // is week 0 until 12:00, then week 1.
    date.week = static_cast<uint8_t>((ofYear + 302400000ULL) / MS_PER_WEEK);

    date.pm = date.hour >= 12;
    // Must come after the fields above, which the daylight rule reads. A switching zone is judged
    // by its offset instead: any difference from its standard offset counts as daylight time.
    date.dst = chrono_detail::isSwitchingZone(date.zone)
                   ? date.offset != chrono_detail::standardOffsetOf(date.zone)
                                              : isDaylight(date.month, date.day, date.weekday, date.hour);
}

uint64_t Chrono::toTime(const date_t& date) const {
    // Also keeps the day count below from being negative when it is cast to unsigned.
    if (date.year < 1970) return 0;
    const bool leap = chrono_detail::isLeap(date.year);
    // Day 0 is treated as day 1, so a record without a day falls on the first of its month.
    const uint64_t days = static_cast<uint64_t>(chrono_detail::daysFrom1970(date.year)) +
                          chrono_detail::daysBeforeMonth(date.month, leap) + (date.day == 0 ? 0 : date.day - 1);
    uint64_t time = (((days * 24 + date.hour) * 60 + date.minute) * 60 + date.second) * 1000 + date.millisecond;
    const int64_t shift = static_cast<int64_t>(date.offset) * 1000;
    // A negative shift larger than the time would wrap to a huge value, so it stops at 0.
    if (shift < 0 && static_cast<uint64_t>(-shift) > time)
        time = 0;
    else
        time += shift;  // wraps correctly for a negative shift that fits
    return time > MAX_TIME ? MAX_TIME : time;
}

bool Chrono::isDaylight(uint8_t month, uint8_t day, uint8_t weekday, uint8_t hour) {
    if (month >= 4 && month <= 10) return true;
    if (month != 3 && month != 11) return false;
    // Weekday of the 1st (1 Monday .. 7 Sunday), then the date of the first Sunday.
    const int first = ((static_cast<int>(weekday) - 1 - (static_cast<int>(day) - 1)) % 7 + 7) % 7 + 1;
    // For Wednesday the 15th, first is 3, also a Wednesday, and the first Sunday is the 5th. If
    // the 1st is itself a Sunday, the outer remainder keeps the result at 1.
    const int firstSunday = 1 + (7 - first) % 7;
    if (month == 3) {
        const int secondSunday = firstSunday + 7;
        return day > secondSunday || (day == secondSunday && hour >= 2);
    }
    return day < firstSunday || (day == firstSunday && hour == 0);
}

uint64_t Chrono::timestamp(unit_t unit, source_t source) const {
    try {
        // The unit also serves as a table index, so values outside the enum must stop here.
        // Microseconds and nanoseconds have no table entry and have to return before inUnit is
        // reached.
        if (unit < YEAR || unit > NANOSECOND) return 0;
        if (source == STORED) {
            const uint64_t t = toTime(stored_);
            if (unit == MICROSECOND) return scaleSaturated(t, 1000, stored_.microsecond);
            if (unit == NANOSECOND) return scaleSaturated(t, 1000000, stored_.nanosecond);
            return inUnit(t, unit);
        }
        if (source == NOW) {
            const uint64_t ticks = platform::nowHundredNanoseconds();
            if (unit == MICROSECOND) return ticks / 10;
            if (unit == NANOSECOND) return ticks * 100;
            return inUnit(ticks / 10000, unit);
        }
    } catch (const std::exception& e) {
        // After logging, control falls through to the final return, so a failure gives 0, just as
        // an unknown source does.
        report(log_, "%s", Log::ERROR, e.what());
    }
    return 0;
}

}  // namespace orvik
