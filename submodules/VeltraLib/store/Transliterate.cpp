#include "store/Transliterate.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

namespace orvik {

namespace {

// The Latin spelling of one lower-cased unit; null when the unit stays itself.
const char* spelling(char16_t unit) {
    switch (unit) {
    case u'а': return "a";
    case u'б': return "b";
    case u'в': case u'w': return "v";
    case u'г': return "g";
    case u'д': return "d";
    case u'е': case u'ё': case u'э': return "e";
    case u'ж': return "zh";
    case u'з': return "z";
    case u'и': case u'й': case u'ы': case u'j': case u'y': return "i";
    case u'к': case u'q': return "k";
    case u'л': return "l";
    case u'м': return "m";
    case u'н': return "n";
    case u'о': return "o";
    case u'п': return "p";
    case u'р': return "r";
    case u'с': return "s";
    case u'т': return "t";
    case u'у': return "u";
    case u'ф': return "f";
    case u'х': return "h";
    case u'ц': return "c";
    case u'ч': return "ch";
    case u'ш': case u'щ': return "sh";
    case u'ю': return "iu";
    case u'я': return "ia";
    case u'ъ': case u'ь': return "";
    case u'x': return "ks";
    default: return nullptr;
    }
}

// One left-to-right pass; what was inserted is not scanned again. Every
// group is replaced by a shorter text, so the pass compacts in place: the
// part still to be scanned lies past the write position, untouched.
void replaceAll(std::u16string& text, std::u16string_view group, std::u16string_view with) {
    size_t hit = text.find(group.data(), 0, group.size());
    if (hit == std::u16string::npos) return;
    char16_t* const data = text.data();
    char16_t* write = data + hit;
    size_t read = hit;
    for (; hit != std::u16string::npos; hit = text.find(group.data(), read, group.size())) {
        write = std::copy(data + read, data + hit, write);
        write = std::copy(with.begin(), with.end(), write);
        read = hit + group.size();
    }
    write = std::copy(data + read, data + text.size(), write);
    text.resize(size_t(write - data));
}

}  // namespace

char16_t foldUnit(char16_t unit) {
    // ASCII never reaches towlower: no locale lowers an ASCII unit besides A-Z.
    if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
    if (unit >= 0x0410 && unit <= 0x042F) return char16_t(unit + 32);
    if (unit == 0x0401) return 0x0451;
    // Surrogate halves are no characters of their own; towlower leaves them.
    if (unit >= 0xD800 && unit <= 0xDFFF) return unit;
    const std::wint_t lowered = std::towlower(std::wint_t(unit));
    return lowered <= 0xFFFF ? char16_t(lowered) : unit;
}

std::u16string transliterate(const std::u16string& text) {
    std::u16string out;
    transliterateInto(text, out);
    return out;
}

namespace {

// The Latin spelling of an ASCII unit, lower-cased, without the table of
// spelling(): names are mostly ASCII.
inline void spellAscii(char16_t unit, char16_t*& out) {
    char16_t lower = unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
    switch (lower) {
    case u'j': case u'y': lower = u'i'; break;
    case u'q': lower = u'k'; break;
    case u'w': lower = u'v'; break;
    case u'x': *out++ = u'k'; lower = u's'; break;
    default: break;
    }
    *out++ = lower;
}

// Whether the spelled text holds the end of one of the groups: an "h" after
// "k" or "c" (kh, shch), an "s" or "z" after "t". Without one the passes of
// the groups find nothing, and most names have none.
bool mayHoldGroups(std::u16string_view text) {
    // Without branches: on names the tests would be guessed wrong half the time.
    unsigned found = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const char16_t before = text[i - 1];
        found |= unsigned(unit == u'h') & (unsigned(before == u'k') | unsigned(before == u'c'));
        found |= (unsigned(unit == u's') | unsigned(unit == u'z')) & unsigned(before == u't');
    }
    return found != 0;
}

}  // namespace

bool spellsAsItself(std::u16string_view lowerAscii) {
    unsigned respelled = 0;
    for (const char16_t unit : lowerAscii)
        respelled |= unsigned(unit == u'j') | unsigned(unit == u'q') | unsigned(unit == u'w') |
                     unsigned(unit == u'x') | unsigned(unit == u'y');
    return respelled == 0 && !mayHoldGroups(lowerAscii);
}

void transliterateInto(std::u16string_view text, std::u16string& out) {
    // Two units at most for one: written in place, then cut to size.
    out.resize(text.size() * 2);
    char16_t* const begin = out.data();
    char16_t* end = begin;
    for (char16_t unit : text) {
        if (unit < 0x80) {
            spellAscii(unit, end);
            continue;
        }
        const char16_t lower = foldUnit(unit);
        if (const char* latin = spelling(lower))
            for (; *latin; ++latin) *end++ = char16_t(*latin);
        else
            *end++ = lower;
    }
    out.resize(size_t(end - begin));
    if (!mayHoldGroups(out)) return;
    replaceAll(out, u"shch", u"sh");
    replaceAll(out, u"kh", u"h");
    replaceAll(out, u"ts", u"c");
    replaceAll(out, u"tz", u"c");
}

}  // namespace orvik
