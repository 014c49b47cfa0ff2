#pragma once

// Helpers shared by the Framework source files only.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace orvik::framework_detail {

// Prints a caught exception the way every Framework operation reports one.
void printError(const std::exception& error);

// White space of narrow texts: isspace plus the bytes 9..13 and 32.
bool isNarrowSpace(unsigned char c);

// The text without white space at either end.
std::string_view trimNarrow(std::string_view text);

// One UTF-8 sequence read at the start of `text`: `consumed` bytes (at least
// 1) become `value`, or U+FFFD with `valid` false when they are malformed.
struct Utf8Step {
    char32_t value;
    size_t consumed;
    bool valid;
};
Utf8Step decodeUtf8(std::string_view text);

}  // namespace orvik::framework_detail
