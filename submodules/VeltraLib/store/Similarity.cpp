// Letter-pair similarity and the weighted edit distance of the fuzzy search.

#include "store/Similarity.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace orvik {

double similarity(const std::u16string& a, const std::u16string& b, size_t gram) {
    if (a.size() < 2 || b.size() < 2) return 0.0;
    // With both texts at least 2 units long, the fallback to 2 always fits, so the unsigned gram
    // counts below are at least 1.
    if (gram < 3 || gram >= b.size() || gram > a.size()) gram = 2;
    const size_t gramsA = a.size() - gram + 1;
    const size_t gramsB = b.size() - gram + 1;
    const std::u16string_view textA(a), textB(b);
    std::vector<bool> taken(gramsB, false);
    size_t matches = 0;
    for (size_t i = 0; i < gramsA; ++i) {
        const std::u16string_view piece = textA.substr(i, gram);
        for (size_t j = 0; j < gramsB; ++j) {
            if (taken[j] || textB.substr(j, gram) != piece) continue;
            taken[j] = true;
            ++matches;
            break;
        }
    }
    // Matched grams count once in the divisor: "aaaa" against "aa" gives 1 / (3 + 1 - 1) = 1/3.
    return double(matches) / double(gramsA + gramsB - matches);
}

uint64_t editDistance(const std::u16string& a, const std::u16string& b) {
    if (a.empty() || b.empty()) return 0;
    // The unit after position i, 0 past the end.
    auto next = [](const std::u16string& text, size_t i) { return i + 1 < text.size() ? text[i + 1] : u'\0'; };
    std::vector<double> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = double(j);
    for (size_t i = 0; i < a.size(); ++i) {
        // One row serves the whole table: diagonal keeps the previous row's value at j, already
        // overwritten in the row when cell j + 1 needs it.
        double diagonal = row[0];
        row[0] = double(i + 1);
        for (size_t j = 0; j < b.size(); ++j) {
            double cost = 0.0;
            // "form" to "from": at o/r each unit equals the other text's next one, so the cost is
            // 0; at r/o that fails and costs 1, the swap's whole price.
            if (a[i] != b[j]) cost = (a[i] == next(b, j) && b[j] == next(a, i)) ? 0.0 : 1.0;
            const double value = std::min({row[j + 1] + 1.0, diagonal + cost, row[j] + 1.0});
            diagonal = row[j + 1];
            row[j + 1] = value;
        }
    }
    return uint64_t(row[b.size()]);
}

}  // namespace orvik
