// Handing a removed file's data over to a hard link: the file takes the
// link's name and place, and a hand-over that fails at any step leaves both
// names and the data as they were (so the removal fails too).

#include <gtest/gtest.h>

#include <filesystem>

#include "store/testsupport/OpenedContainer.h"

namespace orvik {
namespace {

class Promote : public testsupport::OpenedContainer {
protected:
    // data.bin in h/ with a hard link named link.bin in `linkDir`.
    void packLinked(const std::string& linkDir) {
        put("h/data.bin", "shared bytes");
        put("h/other.txt", "other");
        testing::makeDir(src / linkDir);
        std::filesystem::create_hard_link(src / "h/data.bin", src / (linkDir + "/link.bin"));
        packAndOpen();
        ASSERT_EQ(box().hardLinks.size(), 1u);
        holder = box().hardLinks.begin()->first;
        origin = box().hardLinks.begin()->second;
        holderPath = box().path(holder, true);
        originPath = box().path(origin, true);
    }
    uint64_t holder = 0, origin = 0;
    std::string holderPath, originPath;
};

// Container path "\\a\\b" as the fixture's "a/b".
std::string relative(std::string path) {
    path.erase(0, 1);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

class PromoteInto : public Promote, public ::testing::WithParamInterface<const char*> {};

TEST_P(PromoteInto, FileTakesTheNameAndDirectoryOfItsHardLink) {
    packLinked(GetParam());
    ASSERT_TRUE(box().apply(origin, 2, 1, 0));
    EXPECT_EQ(box().path(origin, true), holderPath);
    EXPECT_EQ(box().node(holder).second, nullptr);
    ASSERT_TRUE(box().save());
    reopen();
    EXPECT_EQ(read(relative(holderPath)), "shared bytes");
    EXPECT_EQ(id(relative(originPath)), 0u);
    EXPECT_EQ(read("h/other.txt"), "other");
}

// The hard link in another directory, and in the file's own.
INSTANTIATE_TEST_SUITE_P(Directories, PromoteInto, ::testing::Values("l", "h"));

// Each row blocks one step of the hand-over with a node that already has
// the temporary name that step needs.
struct blocked_t {
    const char* step;
    bool inHolderDirectory;
    bool holderFirst;  // the blocked name is the hard link's temporary one
};

class PromoteBlocked : public Promote, public ::testing::WithParamInterface<blocked_t> {};

TEST_P(PromoteBlocked, FailureAtAnyStepLosesNeitherNameNorData) {
    const blocked_t row = GetParam();
    packLinked("l");
    const uint64_t first = row.holderFirst ? holder : origin, second = row.holderFirst ? origin : holder;
    const std::string blocker = std::to_string(first) + "-" + std::to_string(second) + ".promote";
    const uint64_t directory = box().node(row.inHolderDirectory ? holder : origin).first;
    ASSERT_NE(box().mkdir(blocker, directory, true), 0u);

    EXPECT_FALSE(box().promote(origin));
    EXPECT_TRUE(logged("cannot be handed over to its hard link"));
    EXPECT_EQ(box().path(origin, true), originPath);
    EXPECT_EQ(box().path(holder, true), holderPath);
    ASSERT_EQ(box().hardLinks.count(holder), 1u);
    // The removal that needed the hand-over does not go ahead either.
    EXPECT_FALSE(box().apply(origin, 2, 1, 0));
    EXPECT_EQ(box().path(origin, true), originPath);

    ASSERT_TRUE(box().save());
    reopen();
    EXPECT_EQ(read(relative(originPath)), "shared bytes");
    EXPECT_EQ(read(relative(holderPath)), "shared bytes");
    EXPECT_EQ(box().hardLinks.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, PromoteBlocked,
                         ::testing::Values(blocked_t{"RenameOfTheFile", false, false},
                                           blocked_t{"MoveOfTheFile", true, false},
                                           blocked_t{"RenameOfTheHardLink", true, true}),
                         [](const auto& info) { return std::string(info.param.step); });

TEST_F(Promote, NoHolderOutsideTheDirectoriesBeingRemoved) {
    packLinked("h");
    EXPECT_FALSE(box().promote(id("h/other.txt")));
    // Both names lie in the directory removed: nothing is handed over.
    ASSERT_TRUE(box().apply(id("h"), 2, 1, 0));
    EXPECT_TRUE(box().hardLinks.empty());
    EXPECT_TRUE(listing().empty());
    EXPECT_FALSE(logged("cannot be handed over"));
}

}  // namespace
}  // namespace orvik
