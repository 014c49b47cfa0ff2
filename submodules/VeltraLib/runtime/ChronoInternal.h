#pragma once

// Helpers shared by the Chrono sources: calendar arithmetic, the zone table
// and the serialised re-read of the runtime's zone settings.

#include <cstdint>
#include <string>

namespace orvik::chrono_detail {

// Gregorian leap year; year 0 counts as not leap.
bool isLeap(int64_t year);
// Days from 1970-01-01 to 1 January of `year` (negative before 1970).
int64_t daysFrom1970(int64_t year);
// Days of the year before the 1st of `month` (1..12, clamped).
uint16_t daysBeforeMonth(uint8_t month, bool leap);
// Weekday, 1 Monday .. 7 Sunday, of the day `days` after 1970-01-01.
uint8_t weekdayOf(int64_t days);

// `milliseconds` moved by `offset` seconds, floored at 0 and capped at
// Chrono::MAX_TIME (saturating, so a time near the 64-bit limit cannot wrap).
uint64_t shiftByOffset(uint64_t milliseconds, int32_t offset);
// An offset clamped to -12 h .. +14 h.
int32_t clampOffset(int32_t offset);

// Zone codes 1..6: a standard and a daylight name and offset.
bool isSwitchingZone(uint8_t code);
int32_t standardOffsetOf(uint8_t code);

// %Z text of a record without a named zone: "UTC", "UTC+3", "UTC-3:30".
std::string unnamedZoneText(int32_t offset);

// Has the runtime re-read its zone settings under the process-wide lock.
void rereadZoneSettings();

}  // namespace orvik::chrono_detail
