#pragma once

// A container format version: four bytes major, minor, patch, build. Versions
// compare as one unsigned 32-bit number (major in the top byte); the text form
// shows major, minor and patch in decimal ("4.0.0"), never the build byte.
//
// No logger: a failure of the parser or of the text form is printed to
// standard error as "ERROR! %s\n\n" and gives the neutral value.

#include <compare>
#include <cstdint>
#include <string>

namespace orvik {

struct version_t {
    uint8_t major = 0;
    uint8_t minor = 0;
    uint8_t patch = 0;
    uint8_t build = 0;

    constexpr version_t() = default;
    constexpr version_t(uint8_t ma, uint8_t mi, uint8_t pa, uint8_t bu = 0)
        : major(ma), minor(mi), patch(pa), build(bu) {}
    // Up to four decimal parts separated by dots, one byte each; "" gives 0.
    // A part that is not a number, or above 255, makes the whole value 0.
    explicit version_t(const std::string& text);

    // The four bytes as stored in a header (major first).
    static version_t fromBytes(const void* bytes);
    void toBytes(void* bytes) const;

    constexpr uint32_t value() const {
        return (uint32_t(major) << 24) | (uint32_t(minor) << 16) | (uint32_t(patch) << 8) | build;
    }
    // "major.minor.patch"
    std::string text() const;

    constexpr bool operator==(const version_t& other) const { return value() == other.value(); }
    constexpr std::strong_ordering operator<=>(const version_t& other) const { return value() <=> other.value(); }
};

}  // namespace orvik
