// The directory descriptors packing looks source files up through: never more
// held than the budget, reopened only while the path still names the
// directory the add listed, and all closed once no reader is left.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "runtime/platform/File.h"
#include "store/SourceFiles.h"

namespace orvik {
namespace {

using testing::TempDir;
using testing::writeFile;

struct Folder {
    std::string path;
    uint32_t index;
    SourceFiles::Place place;  // of its file "f"
};

// `count` folders "d0".. each holding a file "f", registered as an add would.
std::vector<Folder> folders(const TempDir& dir, SourceFiles& files, int count) {
    std::vector<Folder> out;
    for (int i = 0; i < count; ++i) {
        const std::string path = dir / ("d" + std::to_string(i));
        std::filesystem::create_directories(path);
        writeFile(path + "/f", "file " + std::to_string(i));
        platform::Status own, file;
        EXPECT_TRUE(platform::status(path, own, false));
        EXPECT_TRUE(platform::status(path + "/f", file, false));
        Folder folder{path, files.addDirectory(path, own.device, own.inode), {}};
        folder.place = SourceFiles::Place{folder.index, false, file.device, file.inode, file.modified, file.modifiedNs};
        out.push_back(folder);
    }
    return out;
}

TEST(SourceFiles, NoMoreDescriptorsThanTheBudgetAreHeldAndNoneOnceTheReadersAreGone) {
    TempDir dir;
    SourceFiles files;
    files.setBudget(2);
    const std::vector<Folder> all = folders(dir, files, 5);
    files.readerBegins();
    // Twice round: the second pass reopens what the budget closed.
    for (int pass = 0; pass < 2; ++pass)
        for (const Folder& folder : all) {
            SCOPED_TRACE(folder.path);
            const int file = files.open(folder.place, folder.path + "/f");
            ASSERT_GE(file, 0);
            platform::Status now;
            ASSERT_TRUE(platform::statusOf(file, now));
            EXPECT_EQ(SourceFiles::compare(folder.place, now), SourceFiles::Change::NONE);
            platform::close(file);
            EXPECT_LE(files.held(), 2u);
        }
    EXPECT_EQ(files.held(), 2u);
    files.readerEnds();
    EXPECT_EQ(files.held(), 0u);
    // Without a reader a lookup keeps nothing open either.
    platform::Status now;
    EXPECT_TRUE(files.status(all[0].place, all[0].path + "/f", now));
    EXPECT_EQ(files.held(), 0u);
}

// A directory renamed away and another made under its name is not the one
// listed: nothing in it is taken for the files the add found.
TEST(SourceFiles, ADirectoryReplacedUnderItsNameIsNotReopened) {
    TempDir dir;
    SourceFiles files;
    const std::vector<Folder> all = folders(dir, files, 1);
    std::filesystem::rename(all[0].path, dir / "moved");
    std::filesystem::create_directories(all[0].path);
    writeFile(all[0].path + "/f", "file 0");
    platform::Status now;
    errno = 0;
    EXPECT_FALSE(files.status(all[0].place, all[0].path + "/f", now));
    EXPECT_EQ(errno, ESTALE);
    EXPECT_EQ(files.open(all[0].place, all[0].path + "/f"), platform::INVALID_FILE);
    EXPECT_EQ(errno, ESTALE);
}

// Places are found by id whatever order the adds gave them in: an id given
// again stands with its later place, lookups between additions see every
// place added so far, and ids never given are not found.
TEST(SourceFiles, APlaceIsFoundByItsIdInAnyOrderAndTheLaterOfAnIdStands) {
    auto place = [](uint64_t n) {
        return SourceFiles::Place{uint32_t(n % 7), n % 2 == 0, 100 + n, 1000 + n, int64_t(5000 + n), uint32_t(n)};
    };
    struct Step {
        uint64_t id;
        uint64_t as;  // the place given: place(as)
    };
    const std::vector<Step> steps = {{10, 10}, {20, 20}, {30, 30}, {15, 15}, {20, 21}, {5, 5}, {40, 40}, {30, 31}};
    SourceFiles files;
    std::map<uint64_t, uint64_t> expected;
    for (const Step& step : steps) {
        files.addFile(step.id, place(step.as));
        expected[step.id] = step.as;
        // Asked after each addition: a lookup orders what came before it.
        for (uint64_t id = 0; id <= 45; ++id) {
            SCOPED_TRACE(id);
            SourceFiles::Place found;
            const auto want = expected.find(id);
            ASSERT_EQ(files.place(id, found), want != expected.end());
            if (want == expected.end()) continue;
            const SourceFiles::Place given = place(want->second);
            EXPECT_EQ(found.directory, given.directory);
            EXPECT_EQ(found.follow, given.follow);
            EXPECT_EQ(found.device, given.device);
            EXPECT_EQ(found.inode, given.inode);
            EXPECT_EQ(found.modified, given.modified);
            EXPECT_EQ(found.modifiedNs, given.modifiedNs);
        }
    }
    files.clear();
    SourceFiles::Place found;
    EXPECT_FALSE(files.place(10, found));
    files.addFile(10, place(3));
    ASSERT_TRUE(files.place(10, found));
    EXPECT_EQ(found.inode, 1003u);
}

}  // namespace
}  // namespace orvik
