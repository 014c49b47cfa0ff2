// Progress percentages, remaining-time texts and the per-node reports.

#include <gtest/gtest.h>

#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

// Each division drops the remainder, so a unit changes only once it is full: 7199 s gives 119
// minutes, then 1 hour. A month counts as 31 days and a year as 12 such months, so UINT32_MAX runs
// through 71582788 minutes, 1193046 hours, 49710 days and 1603 months to 133 years.
TEST(VeltraProgress, TimeUnits) {
    const struct {
        uint32_t seconds;
        uint32_t count;
        const char* word;
    } cases[] = {
        {0, 0, "seconds"},         {1, 1, "second"},       {59, 59, "seconds"},      {60, 1, "minute"},
        {3599, 59, "minutes"},     {7199, 1, "hour"},      {86399, 23, "hours"},     {86400, 1, "day"},
        {172800, 2, "days"},       {31 * 86400, 1, "month"}, {12 * 31 * 86400, 1, "year"},
        {UINT32_MAX, 133, "years"},
    };
    for (const auto& c : cases) {
        const Veltra::timeunits_t units = Veltra::timeUnits(c.seconds);
        EXPECT_EQ(units.count, c.count) << c.seconds;
        EXPECT_EQ(units.word, c.word) << c.seconds;
    }
}

class VeltraProgressReports : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before any call to progress, which returns at once when no "progress"
        // callback exists.
        store->callbacks.set("progress", [this](uint8_t percent, const std::string& text) {
            reports.emplace_back(percent, text);
        });
        store->resetProgress(0);
    }
    // Reads the same clock as progress, so a start time set back by a test gives a known elapsed
    // time.
    uint64_t now() { return store->chrono.timestamp(Chrono::MILLISECOND, Chrono::NOW); }

    VeltraTree store;
    std::vector<std::pair<int, std::string>> reports;
};

TEST_F(VeltraProgressReports, WithoutACallbackNothingIsCounted) {
    VeltraTree silent;
    // The callback check comes before the bytes are added, so done stays 0.
    silent->progress(10, 100);
    EXPECT_EQ(silent->done, 0u);
}

TEST_F(VeltraProgressReports, HundredPercentIsToldOnce) {
    store->progress(0, 0);  // a total of 0 is complete at once
    store->progress(0, 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(100, std::string()));

    // Clears the finished flag left by the first part; otherwise the next 100 per cent report
    // would be swallowed.
    store->resetProgress(0);
    reports.clear();
    store->progress(60, 100);
    store->progress(60, 100);  // beyond the total: still one 100 per cent report
    store->progress(1, 100);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].first, 100);
}

TEST_F(VeltraProgressReports, StepsLargerThanTheTotalAreIgnored) {
    // A step above the base is refused before it is added, so it neither counts nor reports.
    store->progress(101, 100);
    EXPECT_EQ(store->done, 0u);
    EXPECT_TRUE(reports.empty());
}

TEST_F(VeltraProgressReports, RemainingTimeFromTheRate) {
    store->progress(0, 1000);  // starts the clock, empty text
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(0, std::string()));
    EXPECT_NE(store->progressStart, 0u);

    // Half done after ten seconds: ten seconds to go.
    store->progressStart = now() - 10000;
    // 500 bytes in 10000 ms is 0.05 bytes per ms, so the other 500 need about 10000 ms. Fractions
    // are cut off, hence 9 seconds is accepted too.
    store->progress(500, 1000);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].first, 50);
    EXPECT_TRUE(reports[1].second == "10 seconds" || reports[1].second == "9 seconds") << reports[1].second;
}

TEST_F(VeltraProgressReports, LongRunsShowTheFinishTime) {
    store->progress(0, 1000);
    // 10 per cent after 20 minutes: three hours to go.
    store->progressStart = now() - 1200000;
    // 900 bytes left at 100 per 1200000 ms take 10800000 ms, which is 180 minutes.
    store->progress(100, 1000);
    EXPECT_EQ(reports.back().first, 10);
    EXPECT_TRUE(reports.back().second == "3 hours" || reports.back().second == "2 hours") << reports.back().second;

    store->timeFormat = "%Y";
    store->progressStart = now() - 1200000;
    // Without this the call would count 200 bytes: 80 minutes left, below the 120-minute limit for
    // showing a finish time.
    store->done = 0;
    store->progress(100, 1000);
    const std::string& text = reports.back().second;
    // Stops here when there is no separator, since npos + 2 would wrap round to 1 below.
    ASSERT_NE(text.find(", "), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.find(", ") + 2).size(), 4u) << text;  // the year
}

TEST(VeltraReport, NodesAndStatsNameTheSourceOrTheNode) {
    VeltraTree store;
    std::vector<std::string> nodes;
    std::vector<std::pair<std::string, uint64_t>> stats;
    store->callbacks.set("nodes", [&](const std::string& name) { nodes.push_back(name); });
    store->callbacks.set("stats", [&](const std::string& name, uint64_t bytes) { stats.emplace_back(name, bytes); });

    const uint64_t onDisk = store.file(0, "a", "txt", 7, Veltra::IN_SOURCE);
    // A node still in its source is reported under this registered path; the others go by their
    // full name.
    store->sources.set(onDisk, "/home/me/a.txt");
    const uint64_t packed = store.file(0, "b", "txt", 9);
    const uint64_t dir = store.directory(0, "d");
    store->report(store->node(onDisk).second);
    store->report(store->node(packed).second);
    store->report(store->node(dir).second);
    store->report(nullptr);
    EXPECT_EQ(nodes, (std::vector<std::string>{"/home/me/a.txt", "b.txt", "d"}));
    EXPECT_EQ(stats, (std::vector<std::pair<std::string, uint64_t>>{{"/home/me/a.txt", 7}, {"b.txt", 9}, {"d", 0}}));
}

}  // namespace
}  // namespace orvik
