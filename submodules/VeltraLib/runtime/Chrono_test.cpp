#include "runtime/Chrono.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "runtime/Framework.h"

namespace orvik {
namespace {

// Sets TZ for the lifetime of the object and restores the previous value.
class ScopedZone {
public:
    explicit ScopedZone(const char* tz) {
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        if (hadOld_) old_ = old;
        setenv("TZ", tz, 1);
    }
    ~ScopedZone() {
        if (hadOld_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        // No tzset() here: Chrono notices the change of TZ itself, and a
        // re-read behind its back would leave its per-thread state stale.
    }

private:
    bool hadOld_ = false;
    std::string old_;
};

constexpr uint64_t SECOND = 1000;
constexpr uint64_t MINUTE = 60 * SECOND;
constexpr uint64_t HOUR = 60 * MINUTE;
constexpr uint64_t DAY = 24 * HOUR;

bool haveZoneDatabase() { return std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin"); }

class ChronoTest : public ::testing::Test {
protected:
    Framework framework;
    Chrono chrono{&framework, nullptr};

    // Fields of a UTC moment, with a chosen zone code.
    Chrono::date_t dateAt(uint64_t milliseconds, uint8_t zone = 0, int32_t offset = 0) {
        Chrono::date_t date;
        date.zone = zone;
        date.offset = offset;
        chrono.toDate(milliseconds, date);
        return date;
    }
};

struct FormatCase {
    uint64_t milliseconds;
    const char* format;
    const char* expected;
};

TEST_F(ChronoTest, FormatsDirectivesInUtc) {
    ScopedZone zone("UTC");
    const FormatCase cases[] = {
        {0, "%Y-%m-%d %H:%M:%S", "1970-01-01 00:00:00"},
        {0, "%c", "Thu Jan  1 00:00:00 1970"},
        {0, "%D|%x|%F|%e|%j|%C|%y", "01/01/70|01/01/70|1970-01-01| 1|001|19|70"},
        {0, "%r|%R|%T|%X", "12:00:00 AM|00:00|00:00:00|00:00:00"},
        {0, "%z %o %:z %i %Z", "+0000 +00:00 +00:00 Z UTC"},
        {1234, "%S.%s", "01.234"},
        {1456704000000ULL, "%j %a %A %b %h %B", "060 Mon Monday Feb Feb February"},
        {1451520000000ULL, "%G-W%V %g", "2015-W53 15"},
        {1609632000000ULL, "%G-W%V", "2020-W53"},
        {1577664000000ULL, "%G-W%V %g", "2020-W01 20"},
        {1483228800000ULL, "%U %W %u %w %G-W%V", "01 00 7 0 2016-W52"},
        {30 * MINUTE, "%I %p", "12 AM"},
        {12 * HOUR + 30 * MINUTE, "%I %p", "12 PM"},
        {13 * HOUR + 5 * MINUTE, "%I %p %r", "01 PM 01:05:00 PM"},
        {9 * DAY, "%c|%e|%d", "Sat Jan 10 00:00:00 1970|10|10"},
        // Not directives: the character alone, a lone "%" at the end dropped.
        {0, "%%d", "%d"},
        {0, "%k", "k"},
        {0, "100%", "100"},
        {0, "%:x", ":x"},
        {0, "%:", ":"},
        {0, "a%nb%tc %E%O%5", "a\nb\tc EO5"},
        // Nothing after the year 9999.
        {253402300799999ULL, "%Y-%m-%d %H:%M:%S.%s", "9999-12-31 23:59:59.999"},
        {253402300800000ULL, "%Y-%m-%d %H:%M:%S", "9999-12-31 23:59:59"},
        {UINT64_MAX, "%Y-%m-%d %H:%M:%S", "9999-12-31 23:59:59"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(chrono.format(c.milliseconds, c.format), c.expected) << c.format << " at " << c.milliseconds;
    EXPECT_EQ(chrono.format(0, ""), "");
}

// Every calendar field against the C library's strftime over the whole range.
TEST_F(ChronoTest, CalendarAgreesWithTheCLibraryFrom1970To9999) {
    ScopedZone zone("UTC");
    std::mt19937_64 random(7);
    std::uniform_int_distribution<uint64_t> seconds(0, 253402300799ULL);
    const char* format = "%Y-%m-%d %H:%M:%S %a %A %b %B %j %u %w %U %W %V %G %g %y %C %e";
    for (int i = 0; i < 20000; ++i) {
        // Every 10th sample lands near a year boundary, where weeks go wrong.
        uint64_t s = seconds(random);
        if (i % 10 == 0) {
            const Chrono::date_t d = dateAt(s * 1000);
            Chrono::date_t newYear = d;
            newYear.month = 1;
            newYear.day = 1;
            newYear.hour = newYear.minute = newYear.second = 0;
            newYear.millisecond = 0;
            const int64_t shifted = int64_t(chrono.toTime(newYear) / 1000) + int64_t(s % (8 * 86400)) - 4 * 86400;
            if (shifted >= 0 && shifted <= 253402300799LL) s = uint64_t(shifted);
        }
        const time_t t = time_t(s);
        tm fields{};
        gmtime_r(&t, &fields);
        char expected[256];
        strftime(expected, sizeof expected, format, &fields);
        ASSERT_EQ(chrono.format(s * 1000, format), expected) << "at second " << s;
    }
}

TEST_F(ChronoTest, ToTimeInvertsToDate) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<uint64_t> ms(0, Chrono::MAX_TIME);
    std::vector<uint64_t> samples = {0, 1, DAY - 1, 68169600000ULL /* 1972-02-29 */, 951782400000ULL /* 2000-02-29 */,
                                     4107542400000ULL /* 2100-03-01 */, Chrono::MAX_TIME};
    for (int i = 0; i < 5000; ++i) samples.push_back(ms(random));
    for (uint64_t m : samples) {
        const Chrono::date_t d = dateAt(m);
        ASSERT_EQ(chrono.toTime(d), m) << m;
    }
}

TEST_F(ChronoTest, ToDateFillsFlagsAndWeek) {
    const Chrono::date_t leapDay = dateAt(1456704000000ULL + 13 * HOUR);  // 2016-02-29 13:00
    EXPECT_EQ(leapDay.year, 2016);
    EXPECT_EQ(leapDay.month, 2);
    EXPECT_EQ(leapDay.day, 29);
    EXPECT_EQ(leapDay.yday, 59);
    EXPECT_EQ(leapDay.weekday, 1);
    EXPECT_TRUE(leapDay.leap);
    EXPECT_TRUE(leapDay.pm);
    EXPECT_EQ(leapDay.week, (59 * DAY + 13 * HOUR + 302400000ULL) / (7 * DAY));
    EXPECT_TRUE(dateAt(951782400000ULL - DAY).leap);  // 2000 is a leap year
    EXPECT_FALSE(dateAt(4107542400000ULL).leap);             // 2100 is not
    // Zone 0 takes the daylight rule of the United States.
    EXPECT_TRUE(dateAt(1719835200000ULL).dst);    // July
    EXPECT_FALSE(dateAt(1705320000000ULL).dst);   // January
    // Values beyond the year 9999 are clamped.
    EXPECT_EQ(dateAt(UINT64_MAX).year, 9999);
}

TEST_F(ChronoTest, ToTimeEdges) {
    Chrono::date_t d = dateAt(DAY + HOUR);  // 1970-01-02 01:00
    Chrono::date_t before1970 = d;
    before1970.year = 1969;
    EXPECT_EQ(chrono.toTime(before1970), 0u);

    Chrono::date_t dayZero = d;
    dayZero.day = 0;  // read as the 1st
    EXPECT_EQ(chrono.toTime(dayZero), HOUR);

    Chrono::date_t east = d;
    east.offset = 3600;
    EXPECT_EQ(chrono.toTime(east), DAY + 2 * HOUR);
    Chrono::date_t west = d;
    west.offset = -2 * 86400;  // more than the time itself
    EXPECT_EQ(chrono.toTime(west), 0u);

    Chrono::date_t last = dateAt(Chrono::MAX_TIME);
    last.offset = 3600;
    EXPECT_EQ(chrono.toTime(last), Chrono::MAX_TIME);
}

struct DaylightCase {
    uint8_t month, day, weekday, hour;
    bool expected;
};

TEST(ChronoDaylight, RuleOfTheUnitedStates) {
    const DaylightCase cases[] = {
        {1, 15, 1, 12, false},  {2, 28, 3, 12, false}, {12, 1, 7, 12, false},
        {4, 1, 1, 0, true},     {7, 4, 4, 12, true},   {10, 31, 4, 23, true},
        // March 2024: the second Sunday is the 10th, daylight from 02:00.
        {3, 9, 6, 23, false},   {3, 10, 7, 1, false},  {3, 10, 7, 2, true},   {3, 11, 1, 0, true},
        // March 2026 starts on a Sunday: the second Sunday is the 8th.
        {3, 7, 6, 12, false},   {3, 8, 7, 1, false},   {3, 8, 7, 2, true},
        // November 2024: the first Sunday is the 3rd, daylight only in hour 0.
        {11, 2, 6, 23, true},   {11, 3, 7, 0, true},   {11, 3, 7, 1, false},  {11, 4, 1, 0, false},
        // November 2025 starts on a Saturday: the first Sunday is the 2nd.
        {11, 1, 6, 12, true},   {11, 2, 7, 0, true},   {11, 2, 7, 1, false},
    };
    for (const DaylightCase& c : cases)
        EXPECT_EQ(Chrono::isDaylight(c.month, c.day, c.weekday, c.hour), c.expected)
            << int(c.month) << "/" << int(c.day) << " hour " << int(c.hour);
}

struct ZoneFormatCase {
    const char* tz;
    uint64_t milliseconds;
    const char* expected;  // "%F %T %z %Z"
};

// Fixed offsets given as POSIX TZ strings, and the clamp to -12 h .. +14 h.
TEST_F(ChronoTest, FormatsInFixedOffsetZones) {
    const ZoneFormatCase cases[] = {
        {"<+03>-3", 0, "1970-01-01 03:00:00 +0300 UTC+3"},
        {"<-05>5", 0, "1970-01-01 00:00:00 -0500 UTC-5"},  // local time floored at 1970
        {"<-05>5", DAY, "1970-01-01 19:00:00 -0500 UTC-5"},
        {"<+0530>-5:30", 0, "1970-01-01 05:30:00 +0530 UTC+5:30"},
        {"<+0545>-5:45", 0, "1970-01-01 05:45:00 +0545 UTC+5:45"},
        {"<-0330>3:30", DAY, "1970-01-01 20:30:00 -0330 UTC-3:30"},
        {"<+15>-15", 0, "1970-01-01 14:00:00 +1400 UTC+14"},
        {"<-13>13", 2 * DAY, "1970-01-02 12:00:00 -1200 UTC-12"},
        {"<+03>-3", 253402300800000ULL, "9999-12-31 23:59:59 +0300 UTC+3"},
    };
    for (const ZoneFormatCase& c : cases) {
        ScopedZone zone(c.tz);
        EXPECT_EQ(chrono.format(c.milliseconds, "%F %T %z %Z"), c.expected) << c.tz;
    }
    ScopedZone zone("<+0530>-5:30");
    EXPECT_EQ(chrono.format(0, "%o|%:z|%i"), "+05:30|+05:30|+05:30");
}

// Daylight saving switches, by the zone database and by the same rule as a
// POSIX string; the offset follows the moment, not the time of the call.
TEST_F(ChronoTest, FollowsDaylightSavingEdges) {
    std::vector<const char*> berlin = {"CET-1CEST,M3.5.0,M10.5.0/3"};
    if (haveZoneDatabase()) berlin.push_back("Europe/Berlin");
    const uint64_t springEdge = 1711846800000ULL;   // 2024-03-31 01:00:00 UTC
    const uint64_t autumnEdge = 1729990800000ULL;   // 2024-10-27 01:00:00 UTC
    for (const char* tz : berlin) {
        ScopedZone zone(tz);
        EXPECT_EQ(chrono.format(springEdge - 1000, "%F %T %z"), "2024-03-31 01:59:59 +0100") << tz;
        EXPECT_EQ(chrono.format(springEdge, "%F %T %z"), "2024-03-31 03:00:00 +0200") << tz;
        EXPECT_EQ(chrono.format(autumnEdge - 1000, "%F %T %z"), "2024-10-27 02:59:59 +0200") << tz;
        EXPECT_EQ(chrono.format(autumnEdge, "%F %T %z"), "2024-10-27 02:00:00 +0100") << tz;
    }
    std::vector<const char*> newYork = {"EST5EDT,M3.2.0,M11.1.0"};
    if (haveZoneDatabase()) newYork.push_back("America/New_York");
    for (const char* tz : newYork) {
        ScopedZone zone(tz);
        EXPECT_EQ(chrono.format(1710054000000ULL - 1000, "%F %T %z"), "2024-03-10 01:59:59 -0500") << tz;
        EXPECT_EQ(chrono.format(1710054000000ULL, "%F %T %z"), "2024-03-10 03:00:00 -0400") << tz;
    }
}

TEST_F(ChronoTest, ZoneChangeTakesEffectAtOnce) {
    const uint64_t noon = 1719835200000ULL;  // 2024-07-01 12:00 UTC
    {
        ScopedZone zone("UTC");
        EXPECT_EQ(chrono.format(noon, "%H %z"), "12 +0000");
    }
    {
        ScopedZone zone("<+09>-9");
        EXPECT_EQ(chrono.format(noon, "%H %z"), "21 +0900");
    }
    ScopedZone zone("<-04>4");
    EXPECT_EQ(chrono.format(noon, "%H %z"), "08 -0400");
    EXPECT_EQ(chrono.localOffset(int64_t(noon / 1000)), -14400);
}

TEST_F(ChronoTest, FormatsOnSeveralThreadsAtOnce) {
    ScopedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const uint64_t summer = 1719835200000ULL;
    const uint64_t winter = 1705320000000ULL;
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                // Alternating moments keep the four-entry cache turning over.
                const uint64_t m = (i % 2 ? summer : winter) + uint64_t(i % 7) * 1000;
                const std::string hour = chrono.format(m, "%H");
                if (hour != (i % 2 ? "14" : "13")) ++failures[t];
            }
        });
    for (auto& thread : threads) thread.join();
    for (int f : failures) EXPECT_EQ(f, 0);
}

TEST_F(ChronoTest, TimestampUnits) {
    using namespace std::chrono;
    const auto systemMs = [] { return uint64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()); };
    const uint64_t before = systemMs();
    const uint64_t now = chrono.timestamp(Chrono::MILLISECOND, Chrono::NOW);
    const uint64_t after = systemMs();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    EXPECT_EQ(chrono.timestamp(Chrono::YEAR, Chrono::NOW), now / 31536000000ULL);
    EXPECT_EQ(chrono.timestamp(Chrono::DAY, Chrono::NOW), now / DAY);

    for (uint8_t bad : {0, 11}) {
        EXPECT_EQ(chrono.timestamp(Chrono::unit_t(bad), Chrono::NOW), 0u);
        EXPECT_EQ(chrono.timestamp(Chrono::unit_t(bad), Chrono::STORED), 0u);
    }
    for (uint8_t bad : {0, 3}) EXPECT_EQ(chrono.timestamp(Chrono::MILLISECOND, Chrono::source_t(bad)), 0u);
}

TEST(ChronoStored, KeepsTheMomentOfConstruction) {
    using namespace std::chrono;
    const auto systemMs = [] { return uint64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()); };
    Framework framework;
    const uint64_t before = systemMs();
    Chrono chrono(&framework, nullptr);
    const uint64_t after = systemMs();
    const uint64_t stored = chrono.timestamp(Chrono::MILLISECOND, Chrono::STORED);
    EXPECT_GE(stored, before);
    EXPECT_LE(stored, after);
    std::this_thread::sleep_for(milliseconds(5));
    EXPECT_EQ(chrono.timestamp(Chrono::MILLISECOND, Chrono::STORED), stored);
    EXPECT_EQ(chrono.timestamp(Chrono::SECOND, Chrono::STORED), stored / 1000);
    const uint64_t micro = chrono.timestamp(Chrono::MICROSECOND, Chrono::STORED);
    EXPECT_EQ(micro / 1000, stored);
    EXPECT_EQ(chrono.timestamp(Chrono::NANOSECOND, Chrono::STORED) / 1000, micro);
}

// --- Named zones ---

struct ZoneRow {
    uint8_t code;
    const char* name;
    int32_t offset;
};

TEST_F(ChronoTest, FixedZoneNamesAndOffsets) {
    const ZoneRow rows[] = {
        {0, "UTC", 0},        {50, "UTC", 0},       {200, "UTC", 0},     {255, "UTC", 0},
        {7, "MUT", 14400},    {78, "MIT", -34200},  {133, "LINT", 50400}, {146, "PhST", 28800},
        {176, "UTC-4", -14400}, {189, "UTC+5:30", 19800}, {194, "WGST", -7200}, {195, "UTC", 0},
    };
    for (const ZoneRow& row : rows) {
        EXPECT_EQ(chrono.zoneName(row.code, 0), row.name) << int(row.code);
        EXPECT_EQ(chrono.zoneOffset(row.code), row.offset) << int(row.code);
    }
}

struct NamedZoneCase {
    uint8_t zone;
    uint64_t fields;  // the record's fields, read as local standard time
    const char* expected;
};

TEST_F(ChronoTest, SwitchingZonesNameStandardAndDaylightTime) {
    const NamedZoneCase cases[] = {
        {3, 1710035940000ULL, "EST"},  // 2024-03-10 01:59, the second Sunday of March
        {3, 1710036000000ULL, "EDT"},  // 02:00
        {6, 1730595540000ULL, "PDT"},  // 2024-11-03 00:59, the first Sunday of November
        {6, 1730595600000ULL, "PST"},  // 01:00
        {3, 1719835200000ULL, "EDT"},  // 2024-07-01 12:00
        {3, 1705320000000ULL, "EST"},  // 2024-01-15 12:00
        {1, 1705320000000ULL, "UTC-4"}, {1, 1719835200000ULL, "ADT"},
        {2, 1705320000000ULL, "UTC-6"}, {2, 1719835200000ULL, "CDT"},
        {4, 1705320000000ULL, "UTC-7"}, {4, 1719835200000ULL, "MDT"},
        {5, 1705320000000ULL, "NST"},   {5, 1719835200000ULL, "NDT"},
    };
    for (const NamedZoneCase& c : cases) {
        const Chrono::date_t record = dateAt(c.fields, c.zone);
        EXPECT_EQ(chrono.formatDate(record, "%Z"), c.expected) << int(c.zone) << " at " << c.fields;
    }
    // A fixed zone prints its name whatever the record's offset.
    EXPECT_EQ(chrono.formatDate(dateAt(0, 53, 0), "%Z"), "CET");
    // Zone 0 prints the record's own offset.
    EXPECT_EQ(chrono.formatDate(dateAt(0, 0, -12600), "%Z"), "UTC-3:30");
}

TEST_F(ChronoTest, SwitchingZoneOffsetAndDstFlag) {
    EXPECT_TRUE(dateAt(0, 6, -25200).dst);
    EXPECT_FALSE(dateAt(0, 6, -28800).dst);
    EXPECT_FALSE(dateAt(1719835200000ULL, 3, -18000).dst);  // the offset decides, not the date
    for (uint8_t code = 1; code <= 6; ++code) {
        const int32_t offset = chrono.zoneOffset(code);
        // zoneTime reveals the standard offset; now is either standard time
        // or daylight time, one hour ahead.
        const Chrono::date_t probe = dateAt(DAY, code);
        const int32_t standardOffset = int32_t(int64_t(DAY) - int64_t(chrono.zoneTime(probe))) / 1000;
        EXPECT_TRUE(offset == standardOffset || offset == standardOffset + 3600) << int(code) << " " << offset;
    }
}

TEST_F(ChronoTest, ZoneTimeReadsFieldsAsLocalTime) {
    // Zone 3: local standard time, 12:00 EST is 17:00 UTC, also in summer.
    EXPECT_EQ(chrono.zoneTime(dateAt(1719835200000ULL, 3)), 1719835200000ULL + 5 * HOUR);
    // Zone 0 and fixed zones: the record's own offset, clamped to -12 h .. +14 h.
    EXPECT_EQ(chrono.zoneTime(dateAt(DAY, 0, 3600)), DAY - HOUR);
    EXPECT_EQ(chrono.zoneTime(dateAt(DAY, 0, -7200)), DAY + 2 * HOUR);
    EXPECT_EQ(chrono.zoneTime(dateAt(DAY, 70, 20 * 3600)), DAY - 14 * HOUR);
    EXPECT_EQ(chrono.zoneTime(dateAt(HOUR, 0, 7200)), 0u);  // floored at 1970
}

}  // namespace
}  // namespace orvik
