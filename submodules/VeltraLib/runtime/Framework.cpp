/*
 * Provides general text, size, time and locale helpers. The constructor puts the process into the
 * "C" locale and then builds two regular expressions, one of which sizeBytes uses to take a size
 * text apart; bytes goes the other way. The text and size helpers catch standard exceptions, print
 * them to stderr and return what they have, often an empty or zero result. Setting the locale
 * affects the whole process, including how format prints decimal points, so bytes and sizeBytes
 * convert numbers with functions that ignore it.
 */
#include "runtime/Framework.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "runtime/FrameworkInternal.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Console.h"

namespace orvik {
namespace framework_detail {

void printError(const std::exception& error) { std::fprintf(stderr, "ERROR! %s\n\n", error.what()); }

// std::isspace follows the current C locale; the explicit codes 9 to 13 and 32 count in any
// locale. The parameter is unsigned because a negative value would be undefined for isspace.
bool isNarrowSpace(unsigned char c) { return std::isspace(c) || (c >= 9 && c <= 13) || c == 32; }

// The result points into the caller's text and is valid only as long as that text. Text made up of
// whitespace alone gives an empty view.
std::string_view trimNarrow(std::string_view text) {
    while (!text.empty() && isNarrowSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && isNarrowSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace framework_detail

using framework_detail::printError;
using framework_detail::trimNarrow;

Framework::Framework() : uri_(std::string()) {
    setLocale("C");
    rateExpression_ = regexp_.build(R"re(([\d\.\,]+)\s*(bps|kbps|Mbps|Gbps)$)re", {RegExp::UTF8});
    // Group 1 is the number and group 2 the unit, which must end the text. Case is ignored here
    // but not in the rate expression. The number group takes any mix of digits, dots and commas,
    // so a match may still fail to parse.
    sizeExpression_ = regexp_.build(R"re(([\d\.\,]+)\s*(bytes|b|Kb|Mb|Gb|Tb)$)re", {RegExp::UTF8, RegExp::ICASE});
}

std::string Framework::format(const char* format, ...) const {
    std::string result;
    if (format == nullptr) return result;
    va_list args;
    va_start(args, format);
    try {
        // Most texts are short (record keys, messages): they are formatted on
        // the stack and copied once, rather than into a filled heap buffer.
        char local[256];
        va_list attempt;
        va_copy(attempt, args);
        // vsnprintf returns the full length even when it cuts the text short. 255 characters still
        // fit beside the terminator; 256 take the heap path.
        const int needed = std::vsnprintf(local, sizeof local, format, attempt);
        va_end(attempt);
        // A formatting error yields no text; retrying would not help.
        if (needed >= 0 && size_t(needed) < sizeof local) {
            result.assign(local, size_t(needed));
        } else if (needed >= 0) {
            std::string buffer(size_t(needed) + 1, '\0');
            for (;;) {
                // Each attempt uses up its va_list, so it works on a fresh copy and args stays
                // unread.
                va_copy(attempt, args);
                const int written = std::vsnprintf(buffer.data(), buffer.size(), format, attempt);
                va_end(attempt);
                if (written < 0) break;
                if (size_t(written) < buffer.size()) {
                    buffer.resize(size_t(written));
                    result = std::move(buffer);
                    break;
                }
                // An argument whose text grew between two passes makes the buffer too small again,
                // so it is enlarged to the newly reported length and retried.
                buffer.assign(size_t(written) + 1, '\0');
            }
        }
    } catch (const std::exception& error) {
        printError(error);
    }
    va_end(args);
    return result;
}

// Returns out itself, with each piece trimmed. Empty pieces are kept: "a,,b" gives "a", "" and
// "b", and "a," gives "a" and "". The inputs must not be elements of out, which is cleared before
// they are read.
std::vector<std::string>& Framework::split(const std::string& text, const std::string& delimiter,
                                           std::vector<std::string>& out) const {
    try {
        out.clear();
        size_t found = text.find(delimiter, 0);
        // Without a delimiter the whole trimmed text is the only piece, and empty text gives an
        // empty list.
        if (found == std::string::npos) {
            if (!text.empty()) out.emplace_back(trimNarrow(text));
            return out;
        }
        const std::string_view view(text);
        size_t start = 0;
        for (;;) {
            // With an empty delimiter "ab" comes out as "", "a", "b" and "", since a match is also
            // found at the start and at the end.
            out.emplace_back(trimNarrow(view.substr(start, found - start)));
            start = found + delimiter.size();
            // An empty delimiter occurs everywhere: step one character on.
            found = text.find(delimiter, delimiter.empty() ? found + 1 : start);
            if (found == std::string::npos) {
                out.emplace_back(trimNarrow(view.substr(start)));
                return out;
            }
        }
    } catch (const std::exception& error) {
        printError(error);
    }
    return out;
}

std::string Framework::bytes(double size) const {
    try {
        // Written as a negation so that NaN ends up here too, along with zero and negative sizes.
        if (!(size > 0)) return "0 bytes";
        static const struct { double scale; const char* unit; } kUnits[] = {
            {1099511627776.0, " Tb"}, {1073741824.0, " Gb"}, {1048576.0, " Mb"}, {1024.0, " Kb"}};
        double value = size;
        const char* unit = " bytes";
        // The largest unit comes first, so the first scale that fits wins: 1536 becomes 1.5 Kb,
        // while 1023 matches none and stays in bytes.
        for (const auto& candidate : kUnits) {
            if (size >= candidate.scale) {
                value = size / candidate.scale;
                unit = candidate.unit;
                break;
            }
        }

        // to_chars always writes "." as the decimal point, whatever the C locale.
        std::string number = "0";
        if (std::isfinite(value)) {
            const int precision = std::floor(value) == value ? 0 : 2;
            // The largest double has 309 digits before the point, so two decimals still fit.
            char buffer[400];
            const auto written =
                std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, precision);
            if (written.ec == std::errc()) number.assign(buffer, written.ptr);
            // Zeros are stripped only after a decimal point, or "100" would shrink to "1". 1.5 is
            // written as "1.50" and ends as "1.5".
            if (number.find('.') != std::string::npos) {
                while (number.back() == '0') number.pop_back();
                if (number.back() == '.') number.pop_back();
            }
        }
        return number + unit;
    } catch (const std::exception& error) {
        printError(error);
    }
    return std::string();
}

double Framework::sizeBytes(const std::string& text) const {
    try {
        const std::vector<std::string> match = regexp_.exec(text, sizeExpression_);
        // Text that does not end in a number with a unit counts as 0.
        if (match.size() < 3) return 0;

        // The number ends at the first character that cannot continue it, so
        // "1,5" reads as 1 (the "C" locale's decimal point is ".").
        const std::string& digits = match[1];
        double number = 0;
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // A match such as ",5 Mb" has no number at its start. The exception is caught below and
        // printed, and the result is 0.
        if (read.ec == std::errc::invalid_argument) throw std::invalid_argument("invalid stod argument");
        if (read.ec == std::errc::result_out_of_range) throw std::out_of_range("stod argument out of range");

        static const struct { const char* unit; double factor; } kFactors[] = {
            {"bytes", 1.0}, {"b", 1.0}, {"kb", 1024.0}, {"mb", 1048576.0},
            {"gb", 1073741824.0}, {"tb", 1099511627776.0}};
        for (const auto& candidate : kFactors) {
            // The matched unit keeps the case of the text while the table is in lower case, so
            // this depends on compare ignoring case. "1.5 Kb" then gives 1536.
            if (compare(match[2], candidate.unit)) return number * candidate.factor;
        }
    } catch (const std::exception& error) {
        printError(error);
    }
    return 0;
}

uint64_t Framework::timestamp(uint8_t unit) const {
    constexpr uint64_t kPerSecond = 10000000ULL;
    constexpr uint64_t kPerHour = 36000000000ULL;
    // The clock counts in steps of 100 nanoseconds, and every division below rounds down to whole
    // units.
    const uint64_t t = platform::nowHundredNanoseconds();
    switch (unit) {
        case 1: return t / kPerHour / 8760;        // years of 365 days
        case 2: return t / kPerSecond / 2629746;   // months of 1/12 Gregorian year
        case 3: return t / kPerHour / 168;
        case 4: return t / kPerHour / 24;
        case 5: return t / kPerHour;
        case 6: return t / 600000000ULL;
        case 7: return t / kPerSecond;
        case 8: return t / 10000ULL;
        case 9: return t / 10ULL;
        // The product fits into 64 bits for about 584 years after the clock's zero point.
        case 10: return t * 100ULL;
        default: return 0;
    }
}

uint8_t Framework::os() {
#if defined(_WIN32)
    return WINDOWS;
#elif defined(__linux__)
    return LINUX;
#else
    return UNIX;
#endif
}

void Framework::setLocale(const std::string& name) {
    if (name.empty()) return;
    try {
        // For an unknown name setlocale returns null and changes nothing; the std::locale
        // constructor below reports such a name by throwing.
        std::setlocale(LC_ALL, name.c_str());
        std::setlocale(LC_CTYPE, name.c_str());
        std::setlocale(LC_COLLATE, name.c_str());
        try {
            locale_ = std::locale(name);
        } catch (const std::runtime_error&) {
            // The standard library's own text names its internals only.
            throw std::runtime_error("bad locale name");
        }
        platform::prepareUtf8Console();
    } catch (const std::exception& error) {
        // A failure puts the C and C++ locales back to "C" together, so they do not disagree. When
        // "C" itself was asked for there is nothing else to fall back to.
        if (name != "C") {
            std::setlocale(LC_ALL, "C");
            std::setlocale(LC_CTYPE, "C");
            std::setlocale(LC_COLLATE, "C");
            locale_ = std::locale::classic();
        }
        std::fprintf(stderr, "ERROR! %s (%s)\n\n", error.what(), name.c_str());
    }
}

}  // namespace orvik
