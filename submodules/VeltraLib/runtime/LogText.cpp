/*
 * Turns a printf format and its arguments into a bounded string, then makes that text fit for a
 * terminal or a plain file. The formatters retry with larger buffers until the result fits or the
 * limit is reached. Escaping walks the bytes once and lets through only complete colour codes,
 * which the removal step later strips using the same digit test. The functions share no state, so
 * they can run on several threads at once.
 */
#include "runtime/LogText.h"

#include <cstdio>
#include <cwchar>
#include <vector>

namespace orvik::logtext {

namespace {

constexpr char ESC = 27;

bool isDigitOrSemicolon(char c) { return (c >= '0' && c <= '9') || c == ';'; }

// Length of the colour code starting with ESC at `pos`, or 0 when none does.
size_t colourCodeLength(const std::string& text, size_t pos) {
    size_t j = pos + 1;
    if (j >= text.size() || text[j] != '[') return 0;
    ++j;
    while (j < text.size() && isDigitOrSemicolon(text[j])) ++j;
    // For ESC "[32m" at position 0, j stops at 4 and the length is 5. No digits are required, so
    // ESC "[m" counts too.
    return (j < text.size() && text[j] == 'm') ? j - pos + 1 : 0;
}

// A quick test that may say yes needlessly, for a tab or a valid colour code; the full loop then
// copies those unchanged.
bool needsEscaping(const std::string& text) {
    for (unsigned char c : text)
        if (c < 32 || c == 127 || c == 0xC2) return true;
    return false;
}

void appendHex(std::string& out, const char* pattern, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    out += buffer;
}

}  // namespace

std::string formatNarrow(const char* format, va_list args) {
    std::vector<char> buffer(1024);
    for (;;) {
        va_list copy;
        // vsnprintf uses up the list it is given, so each attempt needs a fresh copy.
        va_copy(copy, args);
        const int needed = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
        va_end(copy);
        if (needed < 0) return {};
        const size_t n = static_cast<size_t>(needed);
        // Strictly less, because the terminating NUL needs a place. A text of 3000 bytes fails
        // with 1024, grows the buffer to 3001 and fits on the second pass.
        if (n < buffer.size()) return std::string(buffer.data(), n);
        if (buffer.size() > MAX_TEXT) return std::string(buffer.data(), MAX_TEXT);  // cut at the limit
        buffer.resize(n + 1 > MAX_TEXT + 1 ? MAX_TEXT + 1 : n + 1);
    }
}

std::wstring formatWide(const wchar_t* format, va_list args) {
    // vswprintf does not report the length needed, so the size doubles from 1024 up to 2^24. A
    // real formatting error looks the same as too little room and ends in "" after the last size.
    for (size_t units = 1024; units <= MAX_TEXT + 1; units *= 2) {
        std::vector<wchar_t> buffer(units);
        va_list copy;
        va_copy(copy, args);
        const int written = std::vswprintf(buffer.data(), buffer.size(), format, copy);
        va_end(copy);
        if (written >= 0) return std::wstring(buffer.data(), static_cast<size_t>(written));
    }
    return {};
}

std::string escape(const std::string& text) {
    if (!needsEscaping(text)) return text;
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool hasNext = i + 1 < text.size();
        const unsigned char next = hasNext ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == 9 || c == 10 || (c >= 32 && c <= 126) || (c >= 128 && c != 0xC2)) {
            out += static_cast<char>(c);
        } else if (c == 13) {
            // Only the CR is copied; the next round copies the LF.
            if (hasNext && next == 10) out += '\r';
            else out += "\\r";
        } else if (c == static_cast<unsigned char>(ESC)) {
            const size_t length = colourCodeLength(text, i);
            if (length > 0) {
                out.append(text, i, length);
                // One less than the length, as the loop adds the last step.
                i += length - 1;
            } else {
                out += "\\x1B";
            }
        } else if (c == 0xC2) {
            if (hasNext && next >= 0x80 && next <= 0x9F) {
                appendHex(out, "\\u%04X", next);
                ++i;
            } else {
                out += static_cast<char>(c);
            }
        } else {
            appendHex(out, "\\x%02X", c);
        }
    }
    return out;
}

std::string shortened(const std::string& path) {
    // The 3 is for the dots: a shortened path has at most 1027 bytes and comes back unchanged.
    if (path.size() <= PATH_HEAD + PATH_TAIL + 3) return path;
    auto continuation = [&](size_t at) { return (static_cast<unsigned char>(path[at]) & 0xC0) == 0x80; };
    size_t head = PATH_HEAD;
    while (head > 0 && continuation(head)) --head;
    size_t tail = path.size() - PATH_TAIL;
    while (tail < path.size() && continuation(tail)) ++tail;
    return path.substr(0, head) + "..." + path.substr(tail);
}

void removeColours(std::string& text) {
    size_t pos = 0;
    for (;;) {
        const size_t start = text.find("\x1B[", pos);
        if (start == std::string::npos) return;
        size_t j = start + 2;
        while (j < text.size() && isDigitOrSemicolon(text[j])) ++j;
        if (j >= text.size()) return;  // an unfinished sequence stays
        // A whole code goes; otherwise only ESC "[" and the digits, the byte stays.
        text.erase(start, text[j] == 'm' ? j - start + 1 : j - start);
        // Searching resumes where the text closed up, so a code formed by the bytes that moved
        // there is found too.
        pos = start;
    }
}

}  // namespace orvik::logtext
