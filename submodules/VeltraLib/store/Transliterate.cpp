#include "store/Transliterate.h"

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

// One left-to-right pass; what was inserted is not scanned again.
void replaceAll(std::u16string& text, std::u16string_view group, std::u16string_view with) {
    std::u16string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (size_t hit; (hit = text.find(group, pos)) != std::u16string::npos; pos = hit + group.size()) {
        out.append(text, pos, hit - pos);
        out.append(with);
    }
    out.append(text, pos, std::u16string::npos);
    text.swap(out);
}

}  // namespace

char16_t foldUnit(char16_t unit) {
    if ((unit >= u'A' && unit <= u'Z') || (unit >= 0x0410 && unit <= 0x042F)) return char16_t(unit + 32);
    if (unit == 0x0401) return 0x0451;
    // Surrogate halves are no characters of their own; towlower leaves them.
    if (unit >= 0xD800 && unit <= 0xDFFF) return unit;
    const std::wint_t lowered = std::towlower(std::wint_t(unit));
    return lowered <= 0xFFFF ? char16_t(lowered) : unit;
}

std::u16string transliterate(const std::u16string& text) {
    std::u16string out;
    out.reserve(text.size() * 2);
    for (char16_t unit : text) {
        const char16_t lower = foldUnit(unit);
        if (const char* latin = spelling(lower))
            for (; *latin; ++latin) out.push_back(char16_t(*latin));
        else
            out.push_back(lower);
    }
    replaceAll(out, u"shch", u"sh");
    replaceAll(out, u"kh", u"h");
    replaceAll(out, u"ts", u"c");
    replaceAll(out, u"tz", u"c");
    return out;
}

}  // namespace orvik
