/*
 * Turns a name into a fixed-length vector of floats for similarity search. A static list of unit
 * groups is expanded into a map, which the caller keeps and passes to each embedding call.
 * Embedding first normalises the name, then looks up each remaining unit and adds a
 * position-dependent weight to its dimension.
 */
#include "store/HNSWEmbedding.h"

#include "runtime/Framework.h"
#include "store/Transliterate.h"

namespace orvik {

namespace {

struct Group {
    // Indexes the vector in embed without a bounds check, so it must stay below 40; 39 is the
    // highest in use.
    uint8_t dimension;
    std::u16string_view units;
};

// In insertion order; an insertion of a unit already present is ignored
// (the space is listed twice, with the same dimension).
constexpr Group GROUPS[] = {
    {0, u"а"}, {1, u"б"}, {2, u"в"}, {3, u"г"}, {4, u"д"}, {5, u"е"}, {5, u"ё"}, {6, u"ж"},
    {7, u"з"}, {8, u"и"}, {8, u"й"}, {9, u"к"}, {10, u"л"}, {11, u"м"}, {12, u"н"}, {0, u"о"},
    {13, u"п"}, {14, u"р"}, {15, u"с"}, {16, u"т"}, {17, u"у"}, {18, u"ф"}, {19, u"х"},
    {20, u"ц"}, {21, u"ч"}, {21, u"ш"}, {21, u"щ"}, {22, u"ъ"}, {23, u"ы"}, {22, u"ь"},
    {5, u"э"}, {24, u"ю"}, {25, u"я"},
    {26, u"<>~-_@%"},
    {27, u"+=*:[](){}|^&"},
    {28, u",;!.?/'\u00B1\u00A7#\\\"`\u2116"},
    {29, u"0"}, {31, u"1"}, {32, u"2"}, {33, u"3"}, {34, u"4"}, {35, u"5"}, {36, u"6"},
    {37, u"7"}, {38, u"8"}, {39, u"9"},
    {30, u" \t\n\r\f\v \u00A0\u00AD"},
    {0, u"a"}, {2, u"b"}, {15, u"c"}, {4, u"d"}, {5, u"e"}, {18, u"f"}, {3, u"g"}, {12, u"h"},
    {8, u"i"}, {6, u"j"}, {9, u"k"}, {10, u"l"}, {11, u"m"}, {12, u"n"}, {0, u"o"}, {14, u"p"},
    {13, u"q"}, {14, u"r"}, {15, u"s"}, {16, u"t"}, {24, u"u"}, {21, u"v"}, {22, u"w"},
    {19, u"x"}, {17, u"y"}, {7, u"z"},
};

constexpr size_t KEEP = 17;
constexpr size_t LONGEST = 35;

}  // namespace

letters_t letterTable() {
    letters_t letters;
    for (const Group& group : GROUPS)
        for (char16_t unit : group.units) letters.emplace(unit, group.dimension);
    return letters;
}

std::u16string normalizeName(const Framework& fw, const std::u16string& name) {
    std::u16string text = name;
    fw.transform(text, Framework::LOWER);
    std::erase(text, u' ');
    // At 36 units the result has 34, so the two middle units are lost; at 35 nothing is.
    if (text.size() <= LONGEST) return text;
    // First 17 units of the first half, last 17 of the second half.
    return text.substr(0, KEEP) + text.substr(text.size() - KEEP);
}

std::vector<float> embed(const letters_t& letters, const Framework& fw, const std::u16string& name,
                         uint64_t kind) {
    const bool folded = kind == EMBEDDING_31;
    std::vector<float> vector(folded ? 31 : 40, 0.0f);
    const std::u16string text = normalizeName(fw, name);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto found = letters.find(foldUnit(text[i]));
        // The loop index still advances, so later units keep their weights.
        if (found == letters.end()) continue;
        size_t dimension = found->second;
        // Dimensions 31 to 39 would lie past the end of 31 floats; 30 still fits and stays.
        if (folded && dimension > 30) dimension = 29;
        const float weight = float(i + 1) * 0.01f;
        float& value = vector[dimension];
        // Zero marks a dimension not yet hit, since a first hit leaves at least 1.01. Two units of
        // one dimension at positions 0 and 1 give 1.01, then 1.53.
        value = value == 0.0f ? weight + 1.0f : value + weight + 0.5f;
    }
    return vector;
}

}  // namespace orvik
