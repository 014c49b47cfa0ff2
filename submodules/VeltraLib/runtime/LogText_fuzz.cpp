// Escaping must leave no raw control character in a log text whatever the
// input, and colour-code removal after escaping must leave no ESC at all:
// a raw control byte would reach the console or the log file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/LogText.h"

namespace {

bool isColourCodeAt(const std::string& text, size_t pos) {
    size_t j = pos + 1;
    if (j >= text.size() || text[j] != '[') return false;
    for (++j; j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == ';'); ++j) {}
    return j < text.size() && text[j] == 'm';
}

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string escaped = orvik::logtext::escape(input);
    for (size_t i = 0; i < escaped.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(escaped[i]);
        const unsigned char next = i + 1 < escaped.size() ? static_cast<unsigned char>(escaped[i + 1]) : 0;
        if (c == 13) check(next == 10);
        else if (c == 27) check(isColourCodeAt(escaped, i));
        else if (c == 0xC2) check(next < 0x80 || next > 0x9F);
        else check(c == 9 || c == 10 || (c >= 32 && c != 127));
    }
    check(orvik::logtext::escape(escaped) == escaped);  // escaping twice changes nothing more

    std::string plain = escaped;
    orvik::logtext::removeColours(plain);
    check(plain.find('\x1B') == std::string::npos);
    return 0;
}
