// End to end: names, links, new directories and moves made in an opened
// container survive its save and a reopen in a fresh store; the search
// finds the new name and no longer the old one.

#include <gtest/gtest.h>

#include <algorithm>

#include "store/testsupport/OpenedContainer.h"

namespace orvik {
namespace {

using testsupport::OpenedContainer;
using Strings = std::vector<std::string>;

class EditAndSave : public OpenedContainer {
protected:
    bool finds(const std::string& query, uint64_t wanted) {
        for (const auto& hit : box().search(query, 0, false, false))
            if (hit.second && hit.second->id == wanted) return true;
        return false;
    }
};

TEST_F(EditAndSave, RenameLinkMkdirAndMoveSurviveReopen) {
    const std::string big = noise(2500000, 7);
    put("docs/quarterly_report.txt", "numbers");
    put("docs/meeting_minutes.md", "minutes");
    put("pics/holiday.jpg", "jpeg");
    put("big.bin", big);
    packAndOpen("2MB");  // big.bin becomes three chunks
    ASSERT_EQ(box().chunks(id("big.bin")).size(), 3u);

    ASSERT_TRUE(box().rename(id("docs/quarterly_report.txt"), "annual_summary_2026.txt"));
    const uint64_t archive = box().mkdir("archive", 0, true);
    ASSERT_NE(archive, 0u);
    ASSERT_TRUE(box().apply(archive, 1, 0, 0));
    ASSERT_TRUE(box().move(id("big.bin"), archive));
    ASSERT_TRUE(box().move(id("pics"), archive));
    const uint64_t link = box().symlink("report-link", id("docs/annual_summary_2026.txt"), 0);
    ASSERT_NE(link, 0u);
    ASSERT_TRUE(box().apply(link, 1, 0, 0));
    ASSERT_TRUE(box().save());

    reopen();
    const Strings expected = {"archive/",        "archive/big.bin",          "archive/pics/",
                              "archive/pics/holiday.jpg", "docs/", "docs/annual_summary_2026.txt",
                              "docs/meeting_minutes.md",  "report-link"};
    EXPECT_EQ(listing(), expected);
    EXPECT_EQ(read("archive/big.bin"), big);
    EXPECT_EQ(read("archive/pics/holiday.jpg"), "jpeg");
    EXPECT_EQ(read("docs/annual_summary_2026.txt"), "numbers");
    const uint64_t bigId = id("archive/big.bin");
    for (uint64_t chunk : box().chunks(bigId)) EXPECT_EQ(box().node(chunk).first, archive);
    EXPECT_EQ(box().chunks(bigId).size(), 3u);
    EXPECT_EQ(box().follow(id("report-link")), id("docs/annual_summary_2026.txt"));

    // Misspelt queries of more than ten characters: only the fuzzy pass.
    const uint64_t renamed = id("docs/annual_summary_2026.txt");
    EXPECT_TRUE(finds("anual_sumary_2026", renamed));
    EXPECT_FALSE(finds("quartely_reprot", renamed));
    EXPECT_TRUE(box().search("quarterly", 0, false, false).empty());
}

}  // namespace
}  // namespace orvik
