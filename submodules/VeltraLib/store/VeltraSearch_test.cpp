// Name search: the literal pass (exact or not, extension patterns, Latin
// spelling of Cyrillic, directory scopes, secrets), the fuzzy pass from 11
// characters on, and one entry per node.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "store/testsupport/SearchTree.h"

namespace orvik {
namespace {

using testsupport::searchIds;
using testsupport::VeltraTree;

// Builds one small tree per test, indexes it and keeps each node's id in a field, so an
// expectation is a list of ids in the order the search must return them. Most tests go through
// find, whose defaults search from the root, include subdirectories and ask for inexact matches.
// Two further suites use a store of their own, one holding thousands of names and one holding
// none.
class VeltraSearch : public ::testing::Test {
public:
    void SetUp() override {
        docs = store.directory(0, "docs");
        report = store.file(docs, "report", "txt", 1);
        notes = store.file(docs, "notes", "md", 1);
        sub = store.directory(docs, "sub");
        // Lies one level below docs, so a search of docs alone and one that descends give
        // different results.
        deep = store.file(sub, "deep", "txt", 1);
        privet = store.file(0, "privet_mir", "txt", 1);
        otchet = store.file(0, "отчёт", "doc", 1);
        big = store.chunked(0, "big", 12, 5);
        holiday = store.file(0, "holidaypictures", "jpg", 1);
        holidayLong = store.file(0, "holidaypictures_from_the_last_summer", "jpg", 1);
        vault = store.directory(0, "vault", Veltra::NODE_SECRETS);
        secret = store.file(vault, "secret", "txt", 1);
        // Shares its name with holiday and differs in extension and directory only, so a fuzzy hit
        // that leaks out of the secrets node would show up as this id.
        secretHoliday = store.file(vault, "holidaypictures", "png", 1);
        testsupport::reindex(*store);
    }
    std::vector<uint64_t> find(const std::string& query, uint64_t directory = 0, bool only = false,
                               bool exact = false) {
        return searchIds(*store, query, directory, only, exact);
    }
    using Ids = std::vector<uint64_t>;

    VeltraTree store;
    uint64_t docs = 0, report = 0, notes = 0, sub = 0, deep = 0, privet = 0, otchet = 0, big = 0, holiday = 0,
             holidayLong = 0, vault = 0, secret = 0, secretHoliday = 0;
};

TEST_F(VeltraSearch, LiteralPass) {
    struct Case {
        const char* what;
        std::string query;
        bool exact;
        Ids expected;
    };
    // Lists are compared in order. For "*.txt" privet stands ahead of report although it was
    // created later: the root's own children come first, then those of docs, then those of sub.
    const std::vector<Case> cases = {
        {"full name, exact", "report.txt", true, {report}},
        {"name alone, exact", "report", true, {}},
        {"name alone", "REPORT", false, {report}},
        {"star dot extension", "*.txt", false, {privet, report, deep}},
        {"dot extension, exact", ".txt", true, {privet, report, deep}},
        {"star extension, exact", "*txt", true, {privet, report, deep}},
        {"bare extension, exact", "TXT", true, {privet, report, deep}},
        {"part of a name", "ote", false, {notes}},
        {"Cyrillic query, Latin name", "Привет", false, {privet}},
        {"Latin query, Cyrillic name", "otchet", false, {otchet}},
        {"Cyrillic in any case", "ОТЧЁТ", false, {otchet}},
        {"chunked file listed by its first chunk", "big", false, {big}},
        {"secrets are hidden outside them", "secret", false, {}},
        {"the secrets node itself is hidden", "vault", false, {}},
        {"empty query", "", false, {}},
    };
    for (const Case& c : cases) {
        // All rows share one EXPECT line, so the trace is what tells which row failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(find(c.query, 0, false, c.exact), c.expected);
    }
}

TEST_F(VeltraSearch, DirectoryScopes) {
    EXPECT_EQ(find("txt", docs, false, true), (Ids{report, deep}));  // below docs too
    EXPECT_EQ(find("txt", docs, true, true), Ids{report});           // docs alone
    EXPECT_EQ(find("deep", sub), Ids{deep});
    // report lies in docs, the parent of sub: a scope reaches downwards and never up.
    EXPECT_EQ(find("report", sub), Ids{});
    // Inside a secrets node its contents are found.
    EXPECT_EQ(find("secret", vault), Ids{secret});
}

TEST_F(VeltraSearch, FuzzyPassFromElevenCharacters) {
    // Both queries are misspelt: the literal pass finds neither.
    EXPECT_EQ(find("holidaypix"), Ids{});  // 10 characters
    const Ids eleven = find("holidaypixx");
    // Checks membership only, since a query this far from the full name leaves the order open.
    EXPECT_NE(std::find(eleven.begin(), eleven.end(), holiday), eleven.end());
    EXPECT_EQ(find("holidaypixx", 0, false, true), Ids{});  // exact: no fuzzy pass
    // Nearest by edit distance first; nothing from inside the secrets node.
    const Ids swapped = find("holidaypicturse");
    // ASSERT stops the test here, because the next lines index the first two hits.
    ASSERT_GE(swapped.size(), 2u);
    EXPECT_EQ(swapped[0], holiday);
    // The query swaps the last two letters of holiday's name; the longer name adds its whole tail
    // to that distance and so comes second.
    EXPECT_EQ(swapped[1], holidayLong);
    EXPECT_EQ(std::count(swapped.begin(), swapped.end(), secretHoliday), 0);
    // Inside a secrets node the fuzzy pass never runs.
    EXPECT_EQ(find("holidaypicturse", vault), Ids{});
}

TEST_F(VeltraSearch, NodeFoundByBothPassesIsListedOnce) {
    // At 15 characters the query is long enough for the fuzzy pass, and it is also a literal part
    // of both names, so both passes can report the same node.
    const Ids hits = find("holidaypictures");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0], holiday);
    EXPECT_EQ(hits[1], holidayLong);
    EXPECT_EQ(std::count(hits.begin(), hits.end(), holiday), 1);
    EXPECT_EQ(std::count(hits.begin(), hits.end(), holidayLong), 1);
}

TEST_F(VeltraSearch, SearchAndFollowWhileTheTreeChanges) {
    // The GUI thread searches and follows links without the core's mutex
    // while the worker renames and moves: the store's own lock orders them.
    const uint64_t link = store->symlink("to-report", report, 0);
    ASSERT_NE(link, 0u);
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop) {
            // The count depends on the moment the reader gets the lock, so only an upper bound
            // holds.
            EXPECT_LE(store->search("report_renamed_again", 0, false, false).size(), 2u);
            // The link must lead to the same id whichever name report has at that moment.
            EXPECT_EQ(store->follow(link), report);
        }
    });
    for (int i = 0; i < 200; ++i) {
        // Even rounds set the long name and odd rounds the short one, so each call is a real
        // change; deep moves between docs and sub in the same rhythm.
        ASSERT_TRUE(store->rename(report, i % 2 ? "report.txt" : "report_renamed_again.txt"));
        ASSERT_TRUE(store->move(deep, i % 2 ? sub : docs));
    }
    // Must come before the join, which waits for a loop that ends on this flag alone.
    stop = true;
    reader.join();
}

TEST(VeltraSearchLarge, ManyNamesKeepTheOrderOfDirectoriesAndChildren) {
    // Enough names for the literal pass to use several threads.
    VeltraTree store;
    store->setThreadCount(4);
    std::vector<uint64_t> expected;
    std::vector<uint64_t> directories;
    for (int d = 0; d < 40; ++d) directories.push_back(store.directory(0, "d" + std::to_string(d)));
    std::vector<std::vector<uint64_t>> perDirectory(directories.size());
    for (int i = 0; i < 24000; ++i) {
        // 7 and 40 share no factor, so each directory gets 600 files and neighbouring ids land in
        // different directories. Results in order of creation would therefore fail the comparison.
        const size_t d = size_t(i * 7) % directories.size();
        const uint64_t id = store.file(directories[d], "f" + std::to_string(i), i % 3 ? "txt" : "md", 1);
        if (i % 3) perDirectory[d].push_back(id);
    }
    for (const auto& ids : perDirectory) expected.insert(expected.end(), ids.begin(), ids.end());
    EXPECT_EQ(searchIds(*store, "*.txt", 0, false, true), expected);
    // 23999 leaves remainder 2 when divided by 3, so the file is a txt; it is the last one added
    // to directory 33, hence back().
    EXPECT_EQ(searchIds(*store, "f23999"), std::vector<uint64_t>{perDirectory[(23999 * 7) % 40].back()});
}

TEST(VeltraSearchEmpty, EmptyStoreFindsNothing) {
    VeltraTree store;
    EXPECT_TRUE(store->search("anything at all", 0, false, false).empty());
}

}  // namespace
}  // namespace orvik
