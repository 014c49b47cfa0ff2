/*
 * Checks both hash functions against a tab-separated reference table, then pins empty input and
 * the 1 MiB chaining directly. Table rows describe their input in a short form, which is expanded
 * to bytes before hashing. The table is found through STOWBOX_TEST_DATA, which the build must
 * define as a string.
 */
#include "runtime/CityHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Input generator of the reference table: byte[i] = (i*131 + 7) mod 256.
std::string generated(size_t length) {
    std::string bytes(length, '\0');
    // Starts 7, 138, 13 (269 mod 256) and repeats every 256 bytes.
    for (size_t i = 0; i < length; ++i) bytes[i] = char((i * 131 + 7) % 256);
    return bytes;
}

// "G(n)" or a double-quoted literal.
std::string inputOf(const std::string& form) {
    // For "G(17)" the size is 5, so substr(2, 2) yields "17".
    if (form.rfind("G(", 0) == 0) return generated(std::stoull(form.substr(2, form.size() - 3)));
    if (form.size() >= 2 && form.front() == '"' && form.back() == '"') return form.substr(1, form.size() - 2);
    ADD_FAILURE() << "unknown input form " << form;
    return std::string();
}

// The frame checksum of large buffers: 1 MiB pieces, each seeded with the
// previous piece's result, the first with 0.
uint64_t chained(const std::string& data) {
    constexpr size_t kPiece = 1048576;
    uint64_t value = 0;
    // Empty data never enters the loop and gives 0; 1048577 bytes give pieces of 1048576 and 1.
    for (size_t at = 0; at < data.size(); at += kPiece) {
        const size_t size = std::min(kPiece, data.size() - at);
        value = orvik::CityHash64WithSeed(data.data() + at, size, value);
    }
    return value;
}

struct Row {
    std::string kind, input, seed, value;
};

std::vector<Row> referenceRows() {
    std::ifstream file(std::string(STOWBOX_TEST_DATA) + "/cityhash64-v1.1.tsv");
    // Non-fatal, since ASSERT macros cannot be used in a function that returns a value; a missing
    // file yields no rows, and the caller's row count check then stops the test.
    EXPECT_TRUE(file.is_open());
    std::vector<Row> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Row row;
        std::getline(fields, row.kind, '\t');
        std::getline(fields, row.input, '\t');
        std::getline(fields, row.seed, '\t');
        std::getline(fields, row.value, '\t');
        rows.push_back(row);
    }
    return rows;
}

TEST(CityHash, MatchesEveryPublishedReferenceValue) {
    const std::vector<Row> rows = referenceRows();
    // Without this minimum an empty or truncated table would pass with little or nothing compared.
    ASSERT_GE(rows.size(), 60u);
    size_t checked = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind + " " + row.input + " seed " + row.seed);
        const std::string data = inputOf(row.input);
        const uint64_t expected = std::stoull(row.value, nullptr, 16);
        if (row.kind == "CityHash64") {
            EXPECT_EQ(orvik::CityHash64(data.data(), data.size()), expected);
        } else if (row.kind == "CityHash64WithSeed") {
            const uint64_t seed = std::stoull(row.seed, nullptr, 16);
            EXPECT_EQ(orvik::CityHash64WithSeed(data.data(), data.size(), seed), expected);
        } else if (row.kind == "Chained1MiB") {
            EXPECT_EQ(chained(data), expected);
        } else {
            ADD_FAILURE() << "unknown kind";
            // Skips the counter, so the final comparison with rows.size() fails as well.
            continue;
        }
        ++checked;
    }
    EXPECT_EQ(checked, rows.size());
}

TEST(CityHash, EmptyInputAcceptsAnyPointer) {
    EXPECT_EQ(orvik::CityHash64(nullptr, 0), 0x9ae16a3b2f90404fULL);
    EXPECT_EQ(orvik::CityHash64WithSeed(nullptr, 0, 0), 0u);
}

TEST(CityHash, ChainedChecksumOfOneMiBPlusOneIsSeededTail) {
    // One byte past the boundary, so the second piece is the single byte at index 1048576, seeded
    // with head.
    const std::string data = generated(1048577);
    const uint64_t head = orvik::CityHash64WithSeed(data.data(), 1048576, 0);
    EXPECT_EQ(chained(data), orvik::CityHash64WithSeed(data.data() + 1048576, 1, head));
    // Exactly 1 MiB is one piece; no empty second piece may be hashed after it.
    EXPECT_EQ(chained(data.substr(0, 1048576)), head);
}

}  // namespace
