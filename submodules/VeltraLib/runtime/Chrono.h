#pragma once

// The library's date and time object. Times inside the library are
// milliseconds since 1970-01-01 00:00:00 UTC; Chrono turns them into calendar
// fields in local time (proleptic Gregorian, 1970 to 9999), formats them with
// a strftime-like format of its own, and reads the current time in ten units.
// The local offset comes from the C runtime's zone settings (TZ when set).
//
// A Chrono has no lock: after construction it only reads its stored moment,
// so one object may be used from several threads at once. The zone settings
// are re-read at most once per second per thread, and at once when TZ changes.

#include <cstdint>
#include <string>
#include <string_view>

namespace orvik {

class Framework;
class Log;

class Chrono {
public:
    // Units of timestamp() (shared with Framework::timestamp).
    enum unit_t : uint8_t {
        YEAR = 1,         // 365 days
        MONTH = 2,        // 30.436875 days
        WEEK = 3,
        DAY = 4,
        HOUR = 5,
        MINUTE = 6,
        SECOND = 7,
        MILLISECOND = 8,
        MICROSECOND = 9,
        NANOSECOND = 10,
    };

    // Which moment timestamp() reads.
    enum source_t : uint8_t {
        STORED = 1,  // the moment of construction
        NOW = 2,     // the current time
    };

    // Calendar fields of one moment. toDate() fills all but zone, offset,
    // microsecond and nanosecond, which belong to whoever makes the record.
    struct date_t {
        uint8_t dst = 0;        // daylight saving in effect
        uint8_t leap = 0;       // year is a leap year
        uint8_t pm = 0;         // hour >= 12
        uint8_t zone = 0;       // 0: offset alone; 1..194: a named zone
        uint8_t weekday = 0;    // 1 Monday .. 7 Sunday
        uint8_t day = 0;        // 1..31
        uint8_t hour = 0;       // 0..23
        uint8_t month = 0;      // 1..12
        uint8_t week = 0;       // (ms since start of year + 302400000) / 604800000
        uint8_t second = 0;     // 0..59
        uint8_t minute = 0;     // 0..59
        uint16_t year = 0;      // 1970..9999
        uint16_t yday = 0;      // 0 for 1 January
        int32_t offset = 0;     // seconds east of UTC
        uint32_t millisecond = 0;
        uint64_t microsecond = 0;  // within the millisecond (stored moment only)
        uint64_t nanosecond = 0;   // within the millisecond (stored moment only)
    };

    // 9999-12-31 23:59:59.999 UTC, the last moment Chrono represents.
    static constexpr uint64_t MAX_TIME = 253402300799999ULL;

    // `log` may be null: nothing is then reported.
    Chrono(const Framework* framework, Log* log);

    // Re-reads the zone settings and sets the stored moment from the clock.
    void reset();

    // The moment `milliseconds` in local time, formatted; "" for an empty format.
    std::string format(uint64_t milliseconds, std::string_view format) const;

    // Formats the fields as they are.
    std::string formatDate(const date_t& date, std::string_view format) const;

    // The stored moment or the current time as whole units since 1970;
    // 0 for any other unit or source.
    uint64_t timestamp(unit_t unit, source_t source) const;

    // Calendar fields of `milliseconds` (clamped to MAX_TIME). `date.zone` and
    // `date.offset` are read (they decide `dst`) and left as they are.
    void toDate(uint64_t milliseconds, date_t& date) const;

    // The inverse of toDate, plus offset x 1000 ms; 0 before 1970.
    uint64_t toTime(const date_t& date) const;

    // Local zone offset in seconds east of UTC at `seconds` since 1970.
    int32_t localOffset(int64_t seconds) const;

    // The daylight rule of the United States on local fields: April to
    // October; March after the second Sunday (that Sunday from 02:00);
    // November before the first Sunday (that Sunday only in hour 0).
    static bool isDaylight(uint8_t month, uint8_t day, uint8_t weekday, uint8_t hour);

    // --- Named zones ---

    // Offset of zone `code`: the table's; for 1..6 by daylight saving now;
    // for unnamed codes the stored moment's offset (0).
    int32_t zoneOffset(uint8_t code) const;

    // Name of zone `code` at `milliseconds` (for 1..6 standard or daylight).
    std::string zoneName(uint8_t code, uint64_t milliseconds) const;

    // The US daylight rule at UTC time `milliseconds` read in local standard
    // time of a zone whose standard offset is `standardOffset` seconds.
    bool isDaylightAt(uint64_t milliseconds, int32_t standardOffset) const;

    // UTC time of a record: codes 1..6 read as the zone's local standard
    // time, other codes as local time at the record's own offset.
    uint64_t zoneTime(const date_t& date) const;

    // When `log` is not null, logs `format` at `level` (a Log::flag_t) with
    // the one argument.
    static void report(Log* log, const std::string& format, uint8_t level, const std::string& argument);

private:
    const Framework* framework_;
    Log* log_;
    date_t stored_;
};

}  // namespace orvik
