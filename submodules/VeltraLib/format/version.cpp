/*
 * Converts a version between dotted text, four raw bytes and its fields. Parsing collects the
 * parts in a local array and assigns the fields only after the whole text has passed, so an early
 * return leaves them at their initial zeros.
 */
#include "format/version.h"

#include <cstdio>
#include <exception>

namespace orvik {

version_t::version_t(const std::string& text) {
    try {
        uint8_t parts[4] = {};
        size_t count = 0;
        size_t pos = 0;
        if (text.empty()) return;
        while (true) {
            if (count == 4) return;  // a fifth part: not a version
            unsigned value = 0;
            size_t digits = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                value = value * 10 + unsigned(text[pos] - '0');
                // Checked after each digit, so value never exceeds 2559 and cannot wrap, however
                // long the run of digits is.
                if (value > 255) return;
                ++pos;
                ++digits;
            }
            // Catches an empty part, as in "1..2" or after the final dot of "1.2.".
            if (digits == 0) return;
            parts[count++] = uint8_t(value);
            if (pos == text.size()) break;
            if (text[pos] != '.') return;
            ++pos;
        }
        major = parts[0];
        minor = parts[1];
        patch = parts[2];
        build = parts[3];
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ERROR! %s\n\n", error.what());
    }
}

version_t version_t::fromBytes(const void* bytes) {
    const auto* b = static_cast<const uint8_t*>(bytes);
    return version_t(b[0], b[1], b[2], b[3]);
}

void version_t::toBytes(void* bytes) const {
    auto* b = static_cast<uint8_t*>(bytes);
    b[0] = major;
    b[1] = minor;
    b[2] = patch;
    b[3] = build;
}

std::string version_t::text() const {
    try {
        // to_string widens each byte to an integer, so 4 gives "4" and not a character code.
        return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ERROR! %s\n\n", error.what());
        return std::string();
    }
}

}  // namespace orvik
