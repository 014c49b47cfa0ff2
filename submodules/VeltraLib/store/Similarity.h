#pragma once

// Closeness of two names for the fuzzy name search: the share of common
// letter pairs (which candidates pass) and a weighted edit distance (how
// they are ranked). Texts are UTF-16 units; both compare units exactly.

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvik {

// Common grams of `gram` units over all grams of both texts (matched once
// each), in [0, 1]; 0 when a text is shorter than 2 units. A gram length
// below 3, not below the length of b, or above the length of a is 2.
double similarity(const std::u16string& a, const std::u16string& b, size_t gram);

// Insertions and deletions cost 1, a replacement 1, equal units nothing; a
// pair of adjacent units swapped costs 1 in all (its first replacement is
// free). 0 when either text is empty.
uint64_t editDistance(const std::u16string& a, const std::u16string& b);

}  // namespace orvik
