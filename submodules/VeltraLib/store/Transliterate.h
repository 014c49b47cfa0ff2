#pragma once

// Latin spelling of names for the name search: a Cyrillic query finds a
// Latin-lettered name of the same sound and the other way round. Texts are
// UTF-16 units (std::u16string, as the utility object carries them).

#include <string>
#include <string_view>

namespace orvik {

// The search's lower-casing of one unit: A-Z and U+0410-U+042F by adding 32,
// U+0401 to U+0451, any other unit through the locale's towlower.
char16_t foldUnit(char16_t unit);

// Lower-cases every unit, writes Cyrillic letters with Latin ones, folds some
// Latin letters (j, y to i; q to k; w to v; x to ks), then replaces the groups
// "shch" by "sh", "kh" by "h", "ts" by "c" and "tz" by "c", in that order.
std::u16string transliterate(const std::u16string& text);

// The same into `out` (replaced), reusing its storage: the name search
// spells every name it looks at.
void transliterateInto(std::u16string_view text, std::u16string& out);

// Whether transliterate leaves a lower-case text of ASCII units as it is (no
// j, q, w, x or y, none of the groups): the search then need not spell it.
bool spellsAsItself(std::u16string_view lowerAscii);

}  // namespace orvik
