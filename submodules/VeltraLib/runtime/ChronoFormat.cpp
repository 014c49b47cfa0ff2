// formatDate(): the strftime-like directives of Chrono.

#include <exception>

#include "runtime/Chrono.h"
#include "runtime/ChronoInternal.h"
#include "runtime/Log.h"

namespace orvik {

namespace {

// One table row. Both texts are string literals, so the name functions can hand out plain pointers
// that stay valid for the whole run.
struct Names {
    const char* shortName;
    const char* longName;
};

// Monday stands at index 0 while records count weekdays from 1, hence the "- 1" in weekdayName().
const Names WEEKDAYS[7] = {{"Mon", "Monday"},   {"Tue", "Tuesday"}, {"Wed", "Wednesday"}, {"Thu", "Thursday"},
                           {"Fri", "Friday"},   {"Sat", "Saturday"}, {"Sun", "Sunday"}};
const Names MONTHS[12] = {{"Jan", "January"}, {"Feb", "February"}, {"Mar", "March"},     {"Apr", "April"},
                          {"May", "May"},     {"Jun", "June"},     {"Jul", "July"},      {"Aug", "August"},
                          {"Sep", "September"}, {"Oct", "October"}, {"Nov", "November"}, {"Dec", "December"}};

// A weekday outside 1..7 gives an empty text, which keeps the index inside the table; the
// directive then prints nothing and the rest of the format goes on.
const char* weekdayName(uint8_t weekday, bool longForm) {
    if (weekday < 1 || weekday > 7) return "";
    return longForm ? WEEKDAYS[weekday - 1].longName : WEEKDAYS[weekday - 1].shortName;
}

// Months run 1..12, so 2 reads index 1, "Feb"; a record with month 0 or 13 prints no name.
const char* monthName(uint8_t month, bool longForm) {
    if (month < 1 || month > 12) return "";
    return longForm ? MONTHS[month - 1].longName : MONTHS[month - 1].shortName;
}

// Decimal `value` padded on the left with `pad` to `width` places.
void appendNumber(std::string& out, uint64_t value, int width = 0, char pad = '0') {
    // The width is a minimum: a number with more digits is written whole, never cut.
    const std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out += pad;
    out += digits;
}

// The sign is written first and the digits come from the magnitude, so negative offsets split like
// positive ones: -12600 gives 3 hours and 1800 / 60 = 30 minutes, "-0330" or "-03:30". Seconds
// left over are dropped.
void appendOffset(std::string& out, int32_t offset, bool withColon) {
    // Widened to 64 bits before negating, because the lowest 32-bit value has no positive
    // counterpart.
    const int64_t magnitude = offset < 0 ? -static_cast<int64_t>(offset) : offset;
    out += offset < 0 ? '-' : '+';
    appendNumber(out, static_cast<uint64_t>(magnitude / 3600), 2);
    if (withColon) out += ':';
    appendNumber(out, static_cast<uint64_t>(magnitude % 3600 / 60), 2);
}

// Weekday of 1 January of `year`, 1 Monday .. 7 Sunday.
uint8_t firstWeekday(int64_t year) { return chrono_detail::weekdayOf(chrono_detail::daysFrom1970(year)); }

// An ISO year has 53 weeks when it holds 53 Thursdays: it begins on a Thursday, as 2015 did, or is
// a leap year beginning on a Wednesday, as 2020 was.
int isoWeeksIn(int64_t year) {
    const uint8_t first = firstWeekday(year);
    return (first == 4 || (chrono_detail::isLeap(year) && first == 3)) ? 53 : 52;
}

// ISO 8601 week-based year and week number of a record.
void isoWeek(const Chrono::date_t& date, int64_t& year, int& week) {
    year = date.year;
    // With yday counted from 0, this numbers the week by its Thursday. Monday 2019-12-30 has yday
    // 363: (363 + 11 - 1) / 7 = 53, more than the 52 weeks of 2019, so it becomes week 1 of 2020.
    week = (static_cast<int>(date.yday) + 11 - static_cast<int>(date.weekday)) / 7;
    // Days before the first ISO week belong to the last week of the year before. Sunday 2021-01-03
    // gives (2 + 11 - 7) / 7 = 0, hence week 53 of 2020. The year must step back before its weeks
    // are counted.
    if (week < 1) {
        --year;
        week = isoWeeksIn(year);
    } else if (week > isoWeeksIn(year)) {
        ++year;
        week = 1;
    }
}

// Hours 0 and 12 both read 12; 13 reads 1.
uint8_t hour12(uint8_t hour) { return (hour % 12 == 0) ? 12 : hour % 12; }

void appendClock(std::string& out, const Chrono::date_t& date) {
    appendNumber(out, date.hour, 2);
    out += ':';
    appendNumber(out, date.minute, 2);
    out += ':';
    appendNumber(out, date.second, 2);
}

}  // namespace

namespace chrono_detail {

// %Z of a record without a named zone: "UTC", then the offset when not 0
// with the hours unpadded and the minutes only when there are any.
std::string unnamedZoneText(int32_t offset) {
    // formatDate() passes the record's offset here, zoneName() the stored one. An offset under a
    // minute, such as 30 seconds, still gets a sign and gives "UTC+0".
    std::string text = "UTC";
    if (offset == 0) return text;
    const int64_t magnitude = offset < 0 ? -static_cast<int64_t>(offset) : offset;
    text += offset < 0 ? '-' : '+';
    appendNumber(text, static_cast<uint64_t>(magnitude / 3600));
    const int64_t minutes = magnitude % 3600 / 60;
    if (minutes != 0) {
        text += ':';
        appendNumber(text, static_cast<uint64_t>(minutes), 2);
    }
    return text;
}

}  // namespace chrono_detail

// Walks the format once, copying plain characters and expanding each directive from the record's
// fields as they stand. The fields are not checked against each other, so a record filled by hand
// with hour 13 and pm unset prints "01" and "AM".
std::string Chrono::formatDate(const date_t& date, std::string_view format) const {
    std::string out;
    try {
        out.reserve(format.size() + 16);
        for (size_t i = 0; i < format.size(); ++i) {
            const char c = format[i];
            if (c != '%') {
                out += c;
                continue;
            }
            if (++i >= format.size()) break;  // a lone "%" at the end prints nothing
            // The index now stands on the directive; the loop's own increment steps past it.
            const char directive = format[i];
            switch (directive) {
            case '%': out += '%'; break;
            case 'a': out += weekdayName(date.weekday, false); break;
            case 'A': out += weekdayName(date.weekday, true); break;
            case 'b':
            case 'h': out += monthName(date.month, false); break;
            case 'B': out += monthName(date.month, true); break;
            case 'c':
                out += weekdayName(date.weekday, false);
                out += ' ';
                out += monthName(date.month, false);
                out += ' ';
                appendNumber(out, date.day, 2, ' ');
                out += ' ';
                appendClock(out, date);
                out += ' ';
                appendNumber(out, date.year);
                break;
            case 'C': appendNumber(out, date.year / 100); break;
            case 'd': appendNumber(out, date.day, 2); break;
            case 'D':
            case 'x':
                appendNumber(out, date.month, 2);
                out += '/';
                appendNumber(out, date.day, 2);
                out += '/';
                appendNumber(out, date.year % 100, 2);
                break;
            case 'e': appendNumber(out, date.day, 2, ' '); break;
            case 'F':
                appendNumber(out, date.year);
                out += '-';
                appendNumber(out, date.month, 2);
                out += '-';
                appendNumber(out, date.day, 2);
                break;
            // These three share one calculation. %V belongs with %G, not %Y: 2019-12-30 is
            // "2020-W01" although %Y prints 2019.
            case 'G':
            case 'g':
            case 'V': {
                int64_t isoYear = 0;
                int week = 0;
                isoWeek(date, isoYear, week);
                if (directive == 'G') appendNumber(out, static_cast<uint64_t>(isoYear));
                else if (directive == 'g') appendNumber(out, static_cast<uint64_t>(isoYear % 100), 2);
                else appendNumber(out, static_cast<uint64_t>(week), 2);
                break;
            }
            case 'H': appendNumber(out, date.hour, 2); break;
            case 'I': appendNumber(out, hour12(date.hour), 2); break;
            // yday counts from 0, so 29 February, yday 59, prints "060".
            case 'j': appendNumber(out, date.yday + 1u, 3); break;
            case 'm': appendNumber(out, date.month, 2); break;
            case 'M': appendNumber(out, date.minute, 2); break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'p': out += date.pm ? "PM" : "AM"; break;
            case 'r':
                appendNumber(out, hour12(date.hour), 2);
                out += ':';
                appendNumber(out, date.minute, 2);
                out += ':';
                appendNumber(out, date.second, 2);
                out += date.pm ? " PM" : " AM";
                break;
            case 'R':
                appendNumber(out, date.hour, 2);
                out += ':';
                appendNumber(out, date.minute, 2);
                break;
            // Milliseconds of the second, not the seconds since 1970 that many strftime versions
            // print for %s.
            case 's': appendNumber(out, date.millisecond, 3); break;
            case 'S': appendNumber(out, date.second, 2); break;
            case 'T':
            case 'X': appendClock(out, date); break;
            case 'u': appendNumber(out, date.weekday); break;
            // Sunday, 7 in the record, becomes 0.
            case 'w': appendNumber(out, date.weekday % 7); break;
            case 'U':
            case 'W': {
                // w is the number of days since the week began, on Sunday for %U and on Monday for
                // %W. Days before the first such weekday fall in week 00: Sunday 2017-01-01 gives
                // (0 + 7 - 0) / 7 = 1 for %U but (0 + 7 - 6) / 7 = 0 for %W.
                const int w = directive == 'U' ? date.weekday % 7 : date.weekday - 1;
                appendNumber(out, static_cast<uint64_t>((date.yday + 7 - w) / 7), 2);
                break;
            }
            case 'y': appendNumber(out, date.year % 100, 2); break;
            case 'Y': appendNumber(out, date.year); break;
            case 'z': appendOffset(out, date.offset, false); break;
            case 'o': appendOffset(out, date.offset, true); break;
            case ':':
                // "%:z" is "%o"; otherwise the colon stands and the next
                // character is read as plain text.
                if (i + 1 < format.size() && format[i + 1] == 'z') {
                    // Consumes the "z" as well, or it would be printed after the offset.
                    ++i;
                    appendOffset(out, date.offset, true);
                } else {
                    out += ':';
                }
                break;
            case 'i':
                if (date.offset == 0) out += 'Z';
                else appendOffset(out, date.offset, true);
                break;
            case 'Z':
                // Zone 0 is handled here because zoneName(0) would print the offset stored in this
                // object, not the record's.
                if (date.zone == 0) {
                    // Caught separately so that a failure costs only the offset text and
                    // formatting goes on; the outer handler would end the string here.
                    try {
                        out += chrono_detail::unnamedZoneText(date.offset);
                    } catch (const std::exception& e) {
                        out += "UTC";
                        report(log_, "%s", Log::ERROR, e.what());
                    }
                } else {
                    // zoneName() expects a UTC moment, so zoneTime() first converts the record's
                    // local fields. For zone 3, noon on 1 July becomes 17:00 UTC, which zoneName()
                    // shifts back to noon and names "EDT".
                    out += zoneName(date.zone, zoneTime(date));
                }
                break;
            default: out += directive; break;  // not a directive: the character alone
            }
        }
    } catch (const std::exception& e) {
        // Formatting stops at the failure, and the text built so far is returned.
        report(log_, "%s", Log::ERROR, e.what());
    }
    return out;
}

}  // namespace orvik
