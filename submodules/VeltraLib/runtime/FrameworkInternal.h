#pragma once

// Helpers shared by the Framework source files, and the case fold that the
// name search applies to whole texts at once.

#include <cstddef>
#include <cstdint>
#include <cwctype>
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

// The fold of Framework::compare and contains for one UTF-16 unit: Latin and
// Cyrillic capitals by table (the C locale's towlower knows only ASCII),
// everything else through towlower. ASCII never reaches towlower: it is the
// bulk of names, and no locale lowers an ASCII unit other than A-Z.
inline char16_t compareFold(char16_t c) {
    if (c < 0x80) return c >= 0x41 && c <= 0x5A ? char16_t(c + 0x20) : c;
    if (c >= 0x410 && c <= 0x42F) return char16_t(c + 0x20);
    if (c >= 0x400 && c <= 0x40F) return char16_t(c + 0x50);
    return char16_t(std::towlower(wint_t(c)));
}

}  // namespace orvik::framework_detail
