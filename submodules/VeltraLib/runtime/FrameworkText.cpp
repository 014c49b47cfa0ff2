// Case-insensitive comparison and search, in-place transforms and text
// classes of the utility object.

#include <cctype>
#include <cwctype>

#include "runtime/Framework.h"
#include "runtime/FrameworkInternal.h"

namespace orvik {

using framework_detail::compareFold;
using framework_detail::isNarrowSpace;
using framework_detail::printError;
using framework_detail::trimNarrow;

namespace {

// The ctype functions are undefined for negative values other than EOF, and a plain char may be
// signed, so bytes go through this before they reach them.
inline unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

inline char lowerByte(char c) { return char(std::tolower(byteOf(c))); }
inline char upperByte(char c) { return char(std::toupper(byteOf(c))); }

// These follow the process's C locale, whereas compareFold maps Cyrillic by table; LOWER may
// therefore leave a Cyrillic capital that the wide compare still treats as equal to its small
// letter.
inline char16_t lowerUnit(char16_t c) { return char16_t(std::towlower(wint_t(c))); }
inline char16_t upperUnit(char16_t c) { return char16_t(std::towupper(wint_t(c))); }

// White space of UTF-16 texts: iswspace plus 9..13, 32, no-break space and
// soft hyphen.
bool isWideSpace(char16_t c) {
    return std::iswspace(wint_t(c)) || (c >= 9 && c <= 13) || c == 32 || c == 0xA0 || c == 0xAD;
}

// White space that starts a new word when capitalising.
bool isNarrowWordBreak(char c) { return std::isspace(byteOf(c)) || c == ' ' || c == '\t' || c == '-' || c == '_'; }
bool isWideWordBreak(char16_t c) {
    return std::iswspace(wint_t(c)) || c == '\t' || c == ' ' || c == 0xA0 || c == 0xAD || c == '-' || c == '_';
}

bool isBlank(char c) { return std::isspace(byteOf(c)) || c == ' ' || c == '\t'; }

bool isLatinLetter(char c) {
    const char lower = lowerByte(c);
    return lower >= 'a' && lower <= 'z';
}

bool isDigit(char c) { return std::isdigit(byteOf(c)) != 0; }

// One digit, or an optional sign followed by at least one digit.
bool isInteger(std::string_view text) {
    // One sign at most is dropped, so "+-1" fails on the "-" and a bare "+" is left empty.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text)
        if (!isDigit(c)) return false;
    return true;
}

// Sign, digits, the first ".", "," or "e" after the first digit, then an integer.
bool isDecimal(std::string_view text) {
    // The separator is looked for only after the first digit, so ".5" has none and is refused.
    const size_t firstDigit = text.find_first_of("0123456789");
    if (firstDigit == std::string_view::npos) return false;
    const size_t separator = text.find_first_of(".,e", firstDigit);
    if (separator == std::string_view::npos) return false;
    // The right part may carry its own sign: "1e-5" splits into "1" and "-5". A second separator
    // lands in the right part and fails there, as in "1.5.3" with "5.3".
    return isInteger(text.substr(0, separator)) && isInteger(text.substr(separator + 1));
}

// Latin words: letters, with white space and single hyphens or apostrophes
// inside, and an optional final "!" or "?".
bool isLatinText(std::string_view text) {
    // The text must not be empty, since text[0] is read below; is() returns before this for a text
    // trimmed to nothing.
    const size_t size = text.size();
    if (size == 1) return isLatinLetter(text[0]);
    if (!isLatinLetter(text[0])) return false;
    const char last = text[size - 1];
    if (!isLatinLetter(last) && last != '!' && last != '?') return false;
    // The first and last characters are checked above, so the loop covers the inner ones, and i -
    // 1 and i + 1 stay inside the text.
    for (size_t i = 1; i + 1 < size; ++i) {
        const char c = text[i];
        if (isLatinLetter(c) || isBlank(c)) continue;
        // A mark may not touch its own kind: in "o''k" the first apostrophe meets the second and
        // the text is refused, while "don't" passes.
        if ((c == '-' || c == '\'') && text[i - 1] != c && text[i + 1] != c) continue;
        return false;
    }
    return true;
}

// Well-formed UTF-8 up to the first NUL byte.
bool isUtf8(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    while (!text.empty()) {
        const framework_detail::Utf8Step step = framework_detail::decodeUtf8(text);
        if (!step.valid) return false;
        text.remove_prefix(step.consumed);
    }
    return true;
}

template <typename Test>
bool every(std::string_view text, Test test) {
    for (const char c : text)
        if (!test(c)) return false;
    return true;
}

template <typename Test>
bool some(std::string_view text, Test test) {
    for (const char c : text)
        if (test(c)) return true;
    return false;
}

}  // namespace

bool Framework::compare(const std::string& a, const std::string& b) const {
    // The fold maps one byte to one byte, so texts of different lengths cannot match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerByte(a[i]) != lowerByte(b[i])) return false;
    return true;
}

bool Framework::compare(const std::u16string& a, const std::u16string& b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (compareFold(a[i]) != compareFold(b[i])) return false;
    return true;
}

bool Framework::contains(const std::u16string& needle, const std::u16string& text) const {
    try {
        // The length test also keeps the unsigned subtraction for lastStart from wrapping round.
        if (needle.empty() || text.empty() || needle.size() > text.size()) return false;
        // The needle is folded once rather than at every start; short needles
        // (every search query in practice) stay on the stack.
        constexpr size_t SMALL = 64;
        // Left uninitialised: only the first needle.size() units are written and then read.
        char16_t small[SMALL];
        std::u16string large;
        char16_t* folded = small;
        // A needle of exactly 64 units still fits the array. `large` must not change size after
        // data() is taken, or `folded` would dangle.
        if (needle.size() > SMALL) {
            large.resize(needle.size());
            folded = large.data();
        }
        for (size_t i = 0; i < needle.size(); ++i) folded[i] = compareFold(needle[i]);
        const size_t lastStart = text.size() - needle.size();
        // With a needle of 3 units and a text of 6, lastStart is 3, so starts 0 to 3 are tried and
        // text[start + i] stays within the text.
        for (size_t start = 0; start <= lastStart; ++start) {
            if (compareFold(text[start]) != folded[0]) continue;
            size_t i = 1;
            while (i < needle.size() && compareFold(text[start + i]) == folded[i]) ++i;
            if (i == needle.size()) return true;
        }
    } catch (const std::exception& error) {
        printError(error);
    }
    return false;
}

std::string& Framework::transform(std::string& text, uint8_t type) const {
    try {
        if (text.empty()) return text;
        switch (type) {
            case TRIM: {
                const std::string_view kept = trimNarrow(text);
                // `kept` points into `text`, so the piece is copied to a new string before `text`
                // is overwritten.
                text = std::string(kept);
                break;
            }
            case UPPER:
                for (char& c : text) c = upperByte(c);
                break;
            case LOWER:
                for (char& c : text) c = lowerByte(c);
                break;
            case CAPITALIZE: {
                // The first character counts as a word start. The flag is then taken from the
                // character just written, so "hELLO-bIG" becomes "Hello-Big".
                bool wordStart = true;
                for (char& c : text) {
                    c = wordStart ? upperByte(c) : lowerByte(c);
                    wordStart = isNarrowWordBreak(c);
                }
                break;
            }
            default: break;
        }
    } catch (const std::exception& error) {
        printError(error);
    }
    return text;
}

std::u16string& Framework::transform(std::u16string& text, transform_t type) const {
    try {
        if (text.empty()) return text;
        switch (type) {
            case TRIM: {
                // A text of white space alone brings `begin` up to `end`; the second loop then
                // stops at once and the result is empty.
                size_t begin = 0;
                size_t end = text.size();
                while (begin < end && isWideSpace(text[begin])) ++begin;
                while (end > begin && isWideSpace(text[end - 1])) --end;
                text = text.substr(begin, end - begin);
                break;
            }
            case UPPER:
                for (char16_t& c : text) c = upperUnit(c);
                break;
            case LOWER:
                for (char16_t& c : text) c = lowerUnit(c);
                break;
            case CAPITALIZE: {
                bool wordStart = true;
                for (char16_t& c : text) {
                    c = wordStart ? upperUnit(c) : lowerUnit(c);
                    wordStart = isWideWordBreak(c);
                }
                break;
            }
            default: break;
        }
    } catch (const std::exception& error) {
        printError(error);
    }
    return text;
}

std::u16string& Framework::transform(std::u16string& text, int type) const {
    // Only the known codes act; a wider integer must not wrap onto one.
    if (type < TRIM || type > CAPITALIZE) return text;
    // The cast picks the transform_t overload; passing the int on would call this method again
    // without end.
    return transform(text, static_cast<transform_t>(type));
}

bool Framework::is(char character, uint8_t cls) const {
    try {
        // NUL and non-ASCII bytes belong to no class; a lone byte from 0x80 up is not a whole
        // UTF-8 character.
        if (character == '\0' || byteOf(character) >= 0x80) return false;
        switch (cls) {
            case UTF8TEXT: return is(std::string(1, character), UTF8TEXT);
            case PRINTABLE: return std::isprint(byteOf(character)) != 0;
            // Characters without case pass both this test and the next, so '1' is upper and lower
            // case.
            case UPPERCASE: return upperByte(character) == character;
            case LOWERCASE: return lowerByte(character) == character;
            case HAS_SPACE: return isBlank(character);
            case LATIN: return isLatinLetter(character);
            case INTEGER: return isDigit(character);
            default: return false;
        }
    } catch (const std::exception& error) {
        printError(error);
    }
    return false;
}

bool Framework::is(const std::string& text, uint8_t cls) const {
    try {
        // The classes are judged on the trimmed copy, so HAS_SPACE reports inner white space only:
        // "  ab  " gives false. A text trimmed to nothing is in no class, which also keeps an
        // empty text from the `every` tests, which would accept it.
        const std::string trimmed(trimNarrow(text));
        if (trimmed.empty()) return false;
        switch (cls) {
            case ADDRESS: {
                const URI::type_t type = uri_.parse(trimmed).type;
                return type != URI::NONE && type != URI::WRONG;
            }
            case UTF8TEXT: return isUtf8(trimmed);
            case PRINTABLE: return every(trimmed, [](char c) { return std::isprint(byteOf(c)) != 0; });
            case UPPERCASE: return every(trimmed, [](char c) { return upperByte(c) == c; });
            case LOWERCASE: return every(trimmed, [](char c) { return lowerByte(c) == c; });
            case HAS_SPACE: return some(trimmed, isBlank);
            case LATIN: return isLatinText(trimmed);
            case INTEGER: return isInteger(trimmed);
            case DECIMAL: return isDecimal(trimmed);
            case HAS_DIGIT: return some(trimmed, isDigit);
            case HAS_LETTER: return some(trimmed, isLatinLetter);
            default: return false;
        }
    } catch (const std::exception& error) {
        printError(error);
    }
    return false;
}

}  // namespace orvik
