#pragma once

// File names made of random syllables ("ratorin_ka_4411.pdf"), for the
// benchmarks that need many distinct, name-like names. The same seed gives
// the same names, so runs of one bench compare.

#include <random>
#include <string>

namespace benchnames {

struct WordName {
    std::string base;       // "ratorin_ka_4411"
    std::string extension;  // "pdf"
};

inline WordName wordName(std::mt19937_64& random) {
    static const char* syllables[] = {"ma", "vel", "tor", "in", "sa", "que", "ra", "nol", "di", "ka",
                                      "ser", "po", "lu", "ten", "gri", "fo", "ba", "zem", "chi", "or"};
    static const char* extensions[] = {"txt", "jpg", "pdf", "docx", "png", "mp3", "cpp", "zip"};
    auto word = [&](int syllableCount) {
        std::string text;
        for (int i = 0; i < syllableCount; ++i) text += syllables[random() % 20];
        return text;
    };
    WordName name;
    name.base = word(2 + int(random() % 4)) + "_" + word(1 + int(random() % 3)) + "_" + std::to_string(random() % 10000);
    name.extension = extensions[random() % 8];
    return name;
}

}  // namespace benchnames
