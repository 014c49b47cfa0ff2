#pragma once

// The letter embedding of the fuzzy name search: every name becomes a short
// vector of letter weights, so names that sound alike (also across Latin and
// Cyrillic spelling) lie near each other in the search graph.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvik {

class Framework;

// UTF-16 unit -> dimension; the store keeps one (its `letters` member).
using letters_t = std::map<char16_t, uint8_t>;

// Embedding kinds (the "embedding" record): 1 = 31 floats, the digits 1 to 9
// folded onto the dimension of 0; 2 = 40 floats.
enum embedding_t : uint64_t { EMBEDDING_31 = 1, EMBEDDING_40 = 2 };

// The table of 112 (unit, dimension) pairs, 111 distinct units.
letters_t letterTable();

// Lower-cased, spaces removed; a result longer than 35 units keeps its
// first 17 and its last 17 units.
std::u16string normalizeName(const Framework& fw, const std::u16string& name);

// 31 or 40 floats by `kind` (2 for any value other than 1). Position i
// (0-based) weighs w = (i + 1) * 0.01: a dimension still at 0 becomes
// w + 1, otherwise it grows by w + 0.5.
std::vector<float> embed(const letters_t& letters, const Framework& fw, const std::u16string& name,
                         uint64_t kind);

}  // namespace orvik
