// The registry of source paths answers by id and by path as a pair of plain
// maps would: the first registration of an id and the first of a path win,
// through the growth of its tables, for paths of every shape, and nothing
// is left after clear().

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/Veltra.h"

namespace orvik {
namespace {

std::string pathOf(uint64_t n) {
    return "/src/tree/d" + std::to_string(n / 100) + "/f" + std::to_string(n) + ".txt";
}

TEST(SourcePaths, EveryPathIsFoundByIdAndByTextThroughGrowth) {
    Veltra::SourcePaths sources;
    constexpr uint64_t COUNT = 50000;
    // Ids far apart as well as in sequence, as opened and added nodes have.
    auto idOf = [](uint64_t n) { return n % 7 == 0 ? (uint64_t(1) << 40) + n : n + 1; };
    for (uint64_t n = 0; n < COUNT; ++n) {
        sources.set(idOf(n), pathOf(n));
        // The further chunks of a file register its path under ids of their own.
        if (n % 10 == 0) sources.set(idOf(n) + (uint64_t(1) << 50), pathOf(n));
    }
    for (uint64_t n = 0; n < COUNT; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(sources.get(idOf(n)), pathOf(n));
        ASSERT_EQ(sources.find(pathOf(n)), idOf(n));
        if (n % 10 == 0) {
            ASSERT_EQ(sources.get(idOf(n) + (uint64_t(1) << 50)), pathOf(n));
        }
    }
    EXPECT_EQ(sources.get(COUNT + 1), "");
    EXPECT_EQ(sources.find(pathOf(COUNT)), 0u);

    sources.clear();
    EXPECT_EQ(sources.get(idOf(3)), "");
    EXPECT_EQ(sources.find(pathOf(3)), 0u);
    sources.set(idOf(3), "/again/a.txt");
    EXPECT_EQ(sources.get(idOf(3)), "/again/a.txt");
    EXPECT_EQ(sources.find("/again/a.txt"), idOf(3));
}

TEST(SourcePaths, TheFirstRegistrationOfAnIdAndOfAPathWin) {
    struct Registration {
        uint64_t id;
        std::string path;
    };
    struct Answer {
        const char* what;
        uint64_t id;          // get(id) ...
        std::string path;     // ... gives this
        std::string text;     // find(text) ...
        uint64_t found;       // ... gives this
    };
    const std::string longLeaf = "/deep/" + std::string(size_t(3) << 20, 'x');  // larger than a block
    const std::vector<Registration> registrations = {
        {5, "/home/me/docs/"},
        {5, "/elsewhere/b.txt"},  // a second path of an id: found, yet the id keeps its first
        {6, "/home/me/docs"},     // the same path without its separator: the first text stands
        {8, "relative.txt"},      // no folder at all
        {9, "/"},
        {10, longLeaf},
        {11, "/home/me/docs/a.txt"},
        {12, "/home/me/docs/a.txt"},  // a path registered before: the first id stands
        {0, "/zero"},                 // no id
        {13, ""},                     // no path
        {14, "/home/me/other/a.txt"},
    };
    const std::vector<Answer> answers = {
        {"first path of an id", 5, "/home/me/docs/", "/home/me/docs", 5},
        {"second path of an id", 5, "/home/me/docs/", "/elsewhere/b.txt", 5},
        {"same path, other spelling", 6, "/home/me/docs/", "/home/me/docs/", 5},
        {"no folder", 8, "relative.txt", "relative.txt", 8},
        {"the root", 9, "/", "/", 9},
        {"a leaf larger than a block", 10, longLeaf, longLeaf, 10},
        {"first id of a path", 11, "/home/me/docs/a.txt", "/home/me/docs/a.txt", 11},
        {"later id of a path", 12, "/home/me/docs/a.txt", "/home/me/docs/a.txt", 11},
        {"no id registered", 0, "", "/zero", 0},
        {"no path registered", 13, "", "/nothing", 0},
        {"same leaf, other folder", 14, "/home/me/other/a.txt", "/home/me/other/a.txt", 14},
    };
    Veltra::SourcePaths sources;
    for (const Registration& registration : registrations) sources.set(registration.id, registration.path);
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.what);
        EXPECT_EQ(sources.get(answer.id), answer.path);
        EXPECT_EQ(sources.find(answer.text), answer.found);
    }
}

}  // namespace
}  // namespace orvik
