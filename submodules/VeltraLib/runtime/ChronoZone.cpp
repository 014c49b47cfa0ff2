// Named zones: the fixed zones by abbreviation and offset, and the six
// North-American zones that switch between standard and daylight time by the
// rule of the United States.

#include <exception>

#include "runtime/Chrono.h"
#include "runtime/ChronoInternal.h"
#include "runtime/Log.h"
#include "runtime/platform/Clock.h"

namespace orvik {

namespace {

// Also used for each half of a SwitchingZone. Names are not unique, "UTC-4" stands under several
// codes, so a name cannot be turned back into a code.
struct FixedZone {
    const char* name;
    int32_t offset;  // seconds east of UTC
};

// The table is indexed by code minus this value, so the first row must stay the one for code 7.
constexpr uint8_t FIRST_FIXED = 7;
constexpr uint8_t LAST_FIXED = 194;
// The row stays in the table as a filler so that later codes keep their index; isFixedZone()
// refuses the code, so its empty name is not handed out.
constexpr uint8_t UNNAMED_CODE = 50;

// Codes 7 .. 194; the row of code 50 is unnamed.
constexpr FixedZone FIXED_ZONES[] = {
    {"MUT", 14400},    // 7
    {"MVT", 18000},    // 8
    {"MYT", 28800},    // 9
    {"NCT", 39600},    // 10
    {"NDT", -9000},    // 11
    {"NFT", 39600},    // 12
    {"NPT", 20700},    // 13
    {"NRT", 43200},    // 14
    {"NST", -12600},   // 15
    {"PWT", 32400},    // 16
    {"NUT", -39600},   // 17
    {"FET", 10800},    // 18
    {"FJT", 43200},    // 19
    {"PYT", -14400},   // 20
    {"RET", 14400},    // 21
    {"SBT", 39600},    // 22
    {"SCT", 14400},    // 23
    {"SGT", 28800},    // 24
    {"SRT", -10800},   // 25
    {"SST", -39600},   // 26
    {"TFT", 18000},    // 27
    {"THA", 25200},    // 28
    {"TJT", 18000},    // 29
    {"TKT", 46800},    // 30
    {"TLT", 32400},    // 31
    {"TMT", 18000},    // 32
    {"TOT", 46800},    // 33
    {"TRT", 10800},    // 34
    {"TVT", 43200},    // 35
    {"FKT", -14400},   // 36
    {"FNT", -7200},    // 37
    {"AFT", 16200},    // 38
    {"ACT", -18000},   // 39
    {"ADT", -10800},   // 40
    {"AZT", 14400},    // 41
    {"ART", -10800},   // 42
    {"BDT", 28800},    // 43
    {"BNT", 28800},    // 44
    {"BOT", -14400},   // 45
    {"BRT", -10800},   // 46
    {"BTT", 21600},    // 47
    {"CAT", 7200},     // 48
    {"CVT", -3600},    // 49
    {"", 0},            // 50: unnamed
    {"CXT", 25200},    // 51
    {"CCT", 23400},    // 52
    {"CET", 3600},     // 53
    {"CIT", 28800},    // 54
    {"CKT", -36000},   // 55
    {"CLT", -14400},   // 56
    {"COT", -18000},   // 57
    {"EAT", 10800},    // 58
    {"ECT", -18000},   // 59
    {"EDT", -14400},   // 60
    {"EET", 7200},     // 61
    {"EGT", -3600},    // 62
    {"EIT", 32400},    // 63
    {"EST", -18000},   // 64
    {"GET", 14400},    // 65
    {"ICT", 25200},    // 66
    {"IDT", 10800},    // 67
    {"GFT", -10800},   // 68
    {"GIT", -32400},   // 69
    {"GMT", 0},        // 70
    {"GYT", -14400},   // 71
    {"HKT", 28800},    // 72
    {"JST", 32400},    // 73
    {"KGT", 21600},    // 74
    {"KST", 32400},    // 75
    {"MDT", -21600},   // 76
    {"MHT", 43200},    // 77
    {"MIT", -34200},   // 78
    {"MMT", 23400},    // 79
    {"MSK", 10800},    // 80
    {"MSD", 14400},    // 81
    {"PST", -28800},   // 82
    {"PDT", -25200},   // 83
    {"PET", -18000},   // 84
    {"PGT", 36000},    // 85
    {"UTC", 0},        // 86
    {"PHT", 28800},    // 87
    {"PKT", 18000},    // 88
    {"UYT", -10800},   // 89
    {"UZT", 18000},    // 90
    {"VET", -14400},   // 91
    {"VUT", 39600},    // 92
    {"WAT", 3600},     // 93
    {"WET", 0},        // 94
    {"WFT", 43200},    // 95
    {"WIB", 25200},    // 96
    {"WIT", 32400},    // 97
    {"ACDT", 37800},   // 98
    {"ACST", 34200},   // 99
    {"AEDT", 39600},   // 100
    {"AEST", 36000},   // 101
    {"AKDT", -28800},  // 102
    {"AKST", -32400},  // 103
    {"AMST", -10800},  // 104
    {"AWST", 28800},   // 105
    {"AZOT", -3600},   // 106
    {"BRST", -7200},   // 107
    {"CLST", -10800},  // 108
    {"CEST", 7200},    // 109
    {"CHOT", 28800},   // 110
    {"CHST", 36000},   // 111
    {"CHUT", 36000},   // 112
    {"COST", -14400},  // 113
    {"DAVT", 25200},   // 114
    {"DDUT", 36000},   // 115
    {"EGST", 0},       // 116
    {"EAST", -21600},  // 117
    {"EEST", 10800},   // 118
    {"FKST", -10800},  // 119
    {"GAMT", -32400},  // 120
    {"HOVT", 25200},   // 121
    {"HADT", -32400},  // 122
    {"HAST", -36000},  // 123
    {"IRDT", 16200},   // 124
    {"IRKT", 28800},   // 125
    {"IRST", 12600},   // 126
    {"GILT", 43200},   // 127
    {"GALT", -21600},  // 128
    {"KOST", 39600},   // 129
    {"KRAT", 25200},   // 130
    {"LHDT", 39600},   // 131
    {"LHST", 37800},   // 132
    {"LINT", 50400},   // 133
    {"MAGT", 39600},   // 134
    {"MART", -34200},  // 135
    {"MIST", 39600},   // 136
    {"MAWT", 18000},   // 137
    {"NZDT", 46800},   // 138
    {"NZST", 43200},   // 139
    {"PYST", -10800},  // 140
    {"PETT", 43200},   // 141
    {"PMDT", -7200},   // 142
    {"PMST", -10800},  // 143
    {"PONT", 39600},   // 144
    {"PHOT", 46800},   // 145
    {"PhST", 28800},   // 146
    {"ROTT", -10800},  // 147
    {"SLST", 19800},   // 148
    {"SAKT", 39600},   // 149
    {"SAMT", 14400},   // 150
    {"SAST", 7200},    // 151
    {"SYOT", 10800},   // 152
    {"TAHT", -36000},  // 153
    {"OMST", 21600},   // 154
    {"ORAT", 18000},   // 155
    {"VLAT", 36000},   // 156
    {"VOLT", 14400},   // 157
    {"VOST", 21600},   // 158
    {"UYST", -7200},   // 159
    {"ULAT", 28800},   // 160
    {"USZ1", 7200},    // 161
    {"WAKT", 43200},   // 162
    {"WAST", 7200},    // 163
    {"WEST", 3600},    // 164
    {"WGT", -10800},   // 165
    {"YAKT", 32400},   // 166
    {"YEKT", 18000},   // 167
    {"ACWST", 31500},  // 168
    {"AZOST", 0},      // 169
    {"CHADT", 49500},  // 170
    {"CHAST", 45900},  // 171
    {"CHOST", 32400},  // 172
    {"EASST", -18000}, // 173
    {"HOVST", 28800},  // 174
    {"ULAST", 32400},  // 175
    {"UTC-4", -14400}, // 176
    {"UTC+4", 14400},  // 177
    {"UTC-4", -14400}, // 178
    {"UTC+3", 10800},  // 179
    {"UTC+1", 3600},   // 180
    {"UTC+6", 21600},  // 181
    {"UTC-5", -18000}, // 182
    {"UTC-4", -14400}, // 183
    {"UTC-6", -21600}, // 184
    {"UTC+8", 28800},  // 185
    {"UTC-5", -18000}, // 186
    {"UTC+4", 14400},  // 187
    {"UTC-2", -7200},  // 188
    {"UTC+5:30", 19800}, // 189
    {"UTC+1", 3600},   // 190
    {"UTC+2", 7200},   // 191
    {"UTC-7", -25200}, // 192
    {"UTC+8", 28800},  // 193
    {"WGST", -7200},   // 194
};
// 194 - 7 + 1 = 188 rows. This stops the build when a row is added or lost without moving the
// bounds, but two swapped rows would pass unnoticed.
static_assert(sizeof(FIXED_ZONES) / sizeof(FIXED_ZONES[0]) == LAST_FIXED - FIRST_FIXED + 1);

// In each pair daylight time is one hour ahead of standard time. The standard offset does double
// duty: it is also the one used to decide which half applies.
struct SwitchingZone {
    FixedZone standard;
    FixedZone daylight;
};

// Codes 1 .. 6.
constexpr SwitchingZone SWITCHING_ZONES[] = {
    {{"UTC-4", -14400}, {"ADT", -10800}},  // 1
    {{"UTC-6", -21600}, {"CDT", -18000}},  // 2
    {{"EST", -18000}, {"EDT", -14400}},    // 3
    {{"UTC-7", -25200}, {"MDT", -21600}},  // 4
    {{"NST", -12600}, {"NDT", -9000}},     // 5
    {{"PST", -28800}, {"PDT", -25200}},    // 6
};

// Must hold before fixedZone() is called.
bool isFixedZone(uint8_t code) { return code >= FIRST_FIXED && code <= LAST_FIXED && code != UNNAMED_CODE; }

// No range check here. Code 53 reads row 46, "CET"; code 6 would read row -1, before the table.
const FixedZone& fixedZone(uint8_t code) { return FIXED_ZONES[code - FIRST_FIXED]; }

// Valid for codes 1..6 only; callers test isSwitchingZone() first, since code 0 would give index
// -1.
const SwitchingZone& switchingZone(uint8_t code) { return SWITCHING_ZONES[code - 1]; }

// The clock counts in steps of 100 ns, 10000 to the millisecond.
uint64_t nowMilliseconds() { return platform::nowHundredNanoseconds() / 10000; }

}  // namespace

namespace chrono_detail {

// The upper bound is tied to the rows of SWITCHING_ZONES by hand; a seventh pair needs both
// changed, and code 7 is already the first fixed zone.
bool isSwitchingZone(uint8_t code) { return code >= 1 && code <= 6; }

// The 0 for other codes means "not a switching zone", not "UTC": code 53 also yields 0 although
// its table offset is 3600.
int32_t standardOffsetOf(uint8_t code) { return isSwitchingZone(code) ? switchingZone(code).standard.offset : 0; }

}  // namespace chrono_detail

// The answer for codes 1..6 depends on the moment of the call: code 3 gives -18000 in January and
// -14400 in July. Use it for the present, not for the offset of some other date.
int32_t Chrono::zoneOffset(uint8_t code) const {
    if (isFixedZone(code)) return fixedZone(code).offset;
    if (chrono_detail::isSwitchingZone(code)) {
        try {
            const SwitchingZone& zone = switchingZone(code);
            return isDaylightAt(nowMilliseconds(), zone.standard.offset) ? zone.daylight.offset
                                                                          : zone.standard.offset;
        } catch (const std::exception& e) {
            report(log_, "%s", Log::ERROR, e.what());
            return 0;
        }
    }
    // Code 0, the unnamed code 50 and codes above 194 have no offset of their own and take the one
    // stored in this object.
    return stored_.offset;
}

// The moment is in UTC milliseconds and matters only for codes 1..6; the other codes give the same
// name at any time.
std::string Chrono::zoneName(uint8_t code, uint64_t milliseconds) const {
    std::string name;
    try {
        if (chrono_detail::isSwitchingZone(code)) {
            const SwitchingZone& zone = switchingZone(code);
            // For code 3, 2024-03-10 07:00 UTC is 02:00 standard time on the second Sunday of
            // March, so the name is "EDT"; a minute earlier it is "EST".
            name = isDaylightAt(milliseconds, zone.standard.offset) ? zone.daylight.name : zone.standard.name;
        } else if (isFixedZone(code)) {
            name = fixedZone(code).name;
        } else if (code == 0) {
            name = chrono_detail::unnamedZoneText(stored_.offset);
        } else {
            // Reached by code 50 and by 195 and above. Here zoneName() and zoneOffset() can
            // disagree: the name is plain "UTC" while the offset is the stored one.
            name = "UTC";
        }
    } catch (const std::exception& e) {
        // The name is still empty after a failure, so %Z then prints nothing.
        report(log_, "%s", Log::ERROR, e.what());
    }
    return name;
}

// The rule is tested on local standard time all year, so no daylight offset has to be known
// beforehand. That is why daylight time ends at hour 1 in November: 02:00 on the daylight clock is
// 01:00 standard.
bool Chrono::isDaylightAt(uint64_t milliseconds, int32_t standardOffset) const {
    // The shift stops at 0, so the first hours of 1970 in a western zone read as 1 January instead
    // of 31 December; both are winter, and the answer stays the same.
    const uint64_t local = chrono_detail::shiftByOffset(milliseconds, standardOffset);
    date_t scratch;
    toDate(local, scratch);
    // Only the calendar fields of the scratch record count; its dst flag is not consulted.
    return isDaylight(scratch.month, scratch.day, scratch.weekday, scratch.hour);
}

// Inverse of the shift to local time: takes the record's fields as local time and returns the UTC
// moment in milliseconds.
uint64_t Chrono::zoneTime(const date_t& date) const {
    int32_t offset = date.offset;
    // Switching zones ignore the record's own offset and read the fields as standard time, also in
    // summer, which matches what isDaylightAt() adds back.
    if (chrono_detail::isSwitchingZone(date.zone)) {
        offset = switchingZone(date.zone).standard.offset;
    } else {
        // Fixed zones come here too: the record's offset counts, not the one in the table. An
        // offset of 20 hours is cut to 14.
        offset = chrono_detail::clampOffset(offset);
    }
    // Works on a copy, as the caller's record must stay unchanged.
    date_t utc = date;
    // toTime() adds the offset to the fields, so going from local time to UTC needs the opposite
    // sign: noon at -18000 is passed as +18000 and gives 17:00. The offset has been limited by
    // now, so negating it cannot overflow.
    utc.offset = -offset;
    return toTime(utc);
}

}  // namespace orvik
