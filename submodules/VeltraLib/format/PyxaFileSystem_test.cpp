// The system file layer under the format object: the temporary file of a
// container write is created exclusively and never through a link, and a
// container that a write replaces keeps its permission bits.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "format/Pyxa.h"
#include "format/PyxaFile.h"
#include "format/testsupport/PyxaTestSupport.h"
#include "runtime/Filesystem.h"

namespace orvik {
namespace {

using namespace pyxatest;

uint32_t modeOf(const std::string& path) {
    struct ::stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? uint32_t(info.st_mode & 07777) : 0xFFFFu;
}

TEST(PyxaFileSystem, CreateNewRefusesATakenNameWithoutWritingAnythingElse) {
    Env env;
    TempDir dir;
    auto files = PyxaFile::system(&env.framework, &env.log);
    writeFile(dir / "outside", "outside");
    writeFile(dir / "taken.tmp", "taken");
    ASSERT_EQ(::symlink((dir / "outside").c_str(), (dir / "link.tmp").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "planted").c_str(), (dir / "dangling.tmp").c_str()), 0);
    for (const char* name : {"taken.tmp", "link.tmp", "dangling.tmp"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files->createNew(dir / name), nullptr);
    }
    EXPECT_EQ(readFile(dir / "outside"), "outside");
    EXPECT_EQ(readFile(dir / "taken.tmp"), "taken");
    EXPECT_EQ(modeOf(dir / "planted"), 0xFFFFu);  // nothing made at the link's target

    auto handle = files->createNew(dir / "fresh.tmp");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(modeOf(dir / "fresh.tmp"), 0600u);
    ASSERT_TRUE(handle->write(3, "abc", 3));
    std::vector<char> back;
    ASSERT_TRUE(handle->read(0, 6, back));
    EXPECT_EQ(std::string(back.begin(), back.end()), std::string(3, '\0') + "abc");
    EXPECT_EQ(handle->size(), 6u);
}

TEST(PyxaFileSystem, ReplaceGivesTheMovedFileTheReplacedFilesBits) {
    Env env;
    TempDir dir;
    auto files = PyxaFile::system(&env.framework, &env.log);
    for (uint32_t mode : {0640u, 0604u, 0400u}) {
        SCOPED_TRACE(mode);
        writeFile(dir / "box.sbx", "old");
        ASSERT_EQ(::chmod((dir / "box.sbx").c_str(), mode), 0);
        ASSERT_NE(files->createNew(dir / "box.tmp"), nullptr);
        writeFile(dir / "box.tmp", "new");
        ASSERT_TRUE(files->replace(dir / "box.tmp", dir / "box.sbx"));
        EXPECT_EQ(modeOf(dir / "box.sbx"), mode);
        EXPECT_EQ(readFile(dir / "box.sbx"), "new");
        ::chmod((dir / "box.sbx").c_str(), 0600);
    }
    // No file to replace: the bits of an ordinary new file, not owner-only.
    ASSERT_NE(files->createNew(dir / "first.tmp"), nullptr);
    ASSERT_TRUE(files->replace(dir / "first.tmp", dir / "first.sbx"));
    EXPECT_EQ(modeOf(dir / "first.sbx"), Filesystem::defaultMode());
    // A failed move leaves the temporary file owner-only and writable.
    ASSERT_NE(files->createNew(dir / "stuck.tmp"), nullptr);
    EXPECT_FALSE(files->replace(dir / "stuck.tmp", dir / "no/such.sbx"));
    EXPECT_EQ(modeOf(dir / "stuck.tmp"), 0600u);
    EXPECT_NE(files->openWrite(dir / "stuck.tmp"), nullptr);
}

TEST(PyxaFileSystem, ARewrittenContainerKeepsItsMode) {
    Env env;
    TempDir dir;
    const std::string path = dir / "kept.sbx";
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        ASSERT_TRUE(pyxa.add(1, textBytes(3000, 1), Pyxa::ZSTD));
        ASSERT_TRUE(pyxa.save());
    }
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    {
        // A new container over the old file goes through a temporary file.
        Pyxa pyxa(path, &env.framework, &env.log);
        ASSERT_TRUE(pyxa.create());
        ASSERT_TRUE(pyxa.add(2, textBytes(2000, 2), Pyxa::ZSTD));
        ASSERT_TRUE(pyxa.save());
    }
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(dir.names().size(), 1u);  // no temporary file left
    Pyxa reader(path, &env.framework, &env.log);
    EXPECT_EQ(reader.get(2), textBytes(2000, 2));
}

}  // namespace
}  // namespace orvik
