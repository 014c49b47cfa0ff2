#pragma once

// The library's utility object: formatting, splitting, UTF-8/UTF-16
// conversion, case-insensitive comparison (Latin and Cyrillic), in-place
// transforms, text classes, byte sizes, the current time, the build's system
// code and the process locale.
//
// One instance is created before any other library object and outlives them
// all. After construction only setLocale() changes it, so every other call
// may run on several threads at once. No operation throws: failures print
// "ERROR! %s\n\n" to standard error and give the neutral result.
//
// UTF-16 texts are carried in std::u16string (wchar_t is 32-bit on POSIX).

#include <cstdint>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "runtime/RegExp.h"
#include "runtime/URI.h"

namespace orvik {

class Framework {
public:
    // Types of transform().
    enum transform_t : uint8_t {
        TRIM = 1,        // white space at both ends
        UPPER = 2,
        LOWER = 3,
        CAPITALIZE = 4,  // first letter and every letter after "-", "_" or space
    };

    // Classes of is().
    enum class_t : uint8_t {
        ADDRESS = 1,     // URI::parse recognises a network address
        UTF8TEXT = 2,    // well-formed UTF-8
        PRINTABLE = 3,   // every byte isprint
        UPPERCASE = 4,   // toupper changes no byte
        LOWERCASE = 5,   // tolower changes no byte
        HAS_SPACE = 6,   // some byte is white space
        LATIN = 7,       // Latin words
        INTEGER = 8,     // optional sign and digits
        DECIMAL = 9,     // integer part, ".", "," or "e", integer part
        HAS_DIGIT = 10,  // some byte is a digit
        HAS_LETTER = 11, // some byte is a Latin letter
    };

    // System codes answered by os().
    enum os_t : uint8_t { UNIX = 1, LINUX = 2, WINDOWS = 3 };

    Framework();
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

    // printf-style formatting; a null format gives "".
    std::string format(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    // The trimmed pieces between occurrences of `delimiter`; empty pieces are
    // kept. An empty delimiter splits into single characters. Returns `out`.
    std::vector<std::string>& split(const std::string& text, const std::string& delimiter,
                                    std::vector<std::string>& out) const;

    // UTF-16 to UTF-8 and back; malformed input becomes U+FFFD.
    std::string convert(const std::u16string& text) const;
    std::u16string convert(const std::string& text) const;

    // Equal ignoring case: per byte with tolower; per UTF-16 unit with the
    // Latin and Cyrillic fold (others through towlower).
    bool compare(const std::string& a, const std::string& b) const;
    bool compare(const std::u16string& a, const std::u16string& b) const;

    // `needle` occurs in `text` under the wide fold; false when either is empty.
    bool contains(const std::u16string& needle, const std::u16string& text) const;

    // In-place transforms (transform_t); other types leave the text as it is.
    std::string& transform(std::string& text, uint8_t type) const;
    std::u16string& transform(std::u16string& text, transform_t type) const;
    std::u16string& transform(std::u16string& text, int type) const;

    // Text classes (class_t).
    bool is(char character, uint8_t cls) const;
    bool is(const std::string& text, uint8_t cls) const;

    // Human-readable size: "0 bytes", "1023 bytes", "1.5 Kb", "2.25 Mb", ...
    std::string bytes(double size) const;

    // Bytes denoted by a size text ending in a number and a unit
    // ("10MB" = 10485760); 0 when it holds none.
    double sizeBytes(const std::string& text) const;

    // Current time since 1970 in a Chrono::unit_t (1 year .. 10 nanosecond);
    // 0 for any other code.
    uint64_t timestamp(uint8_t unit) const;

    // The system code of the build: 2 Linux here, 3 on a Windows build.
    static uint8_t os();

    // Sets the process locale and prepares the console; "" does nothing.
    // A rejected name falls back to "C".
    void setLocale(const std::string& name);

private:
    URI uri_;
    std::locale locale_;
    mutable RegExp regexp_;  // matching serialises on its own lock
    std::shared_ptr<RegExp::Expression> sizeExpression_;
    std::shared_ptr<RegExp::Expression> rateExpression_;
};

}  // namespace orvik
