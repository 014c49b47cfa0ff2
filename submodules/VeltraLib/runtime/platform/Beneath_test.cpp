// The one-level steps of Beneath on a real directory: a link in place of a
// directory is never opened as one, an exchange swaps two entries of any
// kind, a move to a taken name is refused whatever holds it, and a removal
// takes a tree with its links but nothing a link points at, and a file is
// removed only while its name shows the one looked at. Threads filling
// different folders below one root each keep their own way there.

#include "runtime/platform/Beneath.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runtime/platform/File.h"

namespace orvik::platform {
namespace {

class BeneathSteps : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/beneath-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base = pattern;
        ASSERT_EQ(::mkdir((base + "/top").c_str(), 0700), 0);
        ASSERT_EQ(::mkdir((base + "/outside").c_str(), 0700), 0);
        write("outside/keep.txt", "keep");
        top = ::open((base + "/top").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(top, 0);
    }
    void TearDown() override {
        faults::clear();
        ::close(top);
        std::system(("rm -rf '" + base + "'").c_str());
    }
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(base + "/" + relative) << text;
    }
    std::string read(const std::string& relative) {
        std::ifstream in(base + "/" + relative);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void makeDirectory(const std::string& relative) { ASSERT_EQ(::mkdir((base + "/" + relative).c_str(), 0700), 0); }
    void link(const std::string& target, const std::string& relative) {
        ASSERT_EQ(::symlink(target.c_str(), (base + "/" + relative).c_str()), 0);
    }
    bool isLink(const std::string& relative) {
        struct ::stat info {};
        return ::lstat((base + "/" + relative).c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    }
    bool exists(const std::string& relative) {
        struct ::stat info {};
        return ::lstat((base + "/" + relative).c_str(), &info) == 0;
    }
    std::vector<std::string> outside() {
        std::vector<std::string> names;
        const int directory = ::open((base + "/outside").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_TRUE(Beneath::list(directory, names));
        ::close(directory);
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string base;
    int top = -1;
};

TEST_F(BeneathSteps, ALinkInPlaceOfADirectoryIsNeverOpenedAsOne) {
    link(base + "/outside", "top/to-outside");
    write("top/file", "x");
    makeDirectory("top/real");
    for (const char* name : {"to-outside", "file", "missing", "..", ".", "a/b", ""}) {
        errno = 0;
        EXPECT_EQ(Beneath::openDirectoryAt(top, name), INVALID_FILE) << name;
        EXPECT_NE(errno, 0) << name;
    }
    const int real = Beneath::openDirectoryAt(top, "real");
    ASSERT_GE(real, 0);
    Status status;
    EXPECT_TRUE(statusOf(real, status));
    EXPECT_EQ(status.kind, Kind::DIRECTORY);
    ::close(real);
}

TEST_F(BeneathSteps, AnExchangeSwapsTwoEntriesOfAnyKindInOneStep) {
    write("top/file", "file");
    makeDirectory("top/folder");
    write("top/folder/inner", "inner");
    link(base + "/outside", "top/link");
    ASSERT_TRUE(Beneath::move(top, "file", top, "folder", Beneath::Move::EXCHANGE));
    EXPECT_EQ(read("top/folder"), "file");
    EXPECT_EQ(read("top/file/inner"), "inner");
    // A link trades places as the link: nothing behind it moves.
    ASSERT_TRUE(Beneath::move(top, "link", top, "folder", Beneath::Move::EXCHANGE));
    EXPECT_TRUE(isLink("top/folder"));
    EXPECT_EQ(read("top/link"), "file");
    EXPECT_EQ(outside(), std::vector<std::string>{"keep.txt"});
    // Both names must be there.
    EXPECT_FALSE(Beneath::move(top, "file", top, "missing", Beneath::Move::EXCHANGE));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(exists("top/file/inner"));
}

TEST_F(BeneathSteps, AMoveToATakenNameIsRefusedWhateverHoldsIt) {
    write("top/new", "new");
    write("top/file", "old");
    makeDirectory("top/empty");
    link(base + "/outside", "top/link");
    link(base + "/nothing-here", "top/dangling");
    for (const char* taken : {"file", "empty", "link", "dangling"}) {
        EXPECT_FALSE(Beneath::move(top, "new", top, taken, Beneath::Move::NO_REPLACE)) << taken;
        EXPECT_EQ(errno, EEXIST) << taken;
    }
    EXPECT_EQ(read("top/new"), "new");
    EXPECT_EQ(read("top/file"), "old");
    EXPECT_TRUE(isLink("top/link") && isLink("top/dangling"));
    const int outsideDirectory = ::open((base + "/outside").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_TRUE(Beneath::move(top, "new", outsideDirectory, "moved", Beneath::Move::NO_REPLACE));
    ::close(outsideDirectory);
    EXPECT_EQ(read("outside/moved"), "new");
    EXPECT_FALSE(exists("top/new"));
}

TEST_F(BeneathSteps, ARemovalTakesTheTreeAndItsLinksButNothingBehindThem) {
    makeDirectory("top/tree");
    makeDirectory("top/tree/.hidden");
    makeDirectory("top/tree/sub");
    write("top/tree/.hidden/a", "a");
    write("top/tree/sub/b", "b");
    link(base + "/outside", "top/tree/sub/to-outside");
    link(base + "/outside/keep.txt", "top/tree/to-file");
    ASSERT_TRUE(Beneath::removeAll(top, "tree"));
    EXPECT_FALSE(exists("top/tree"));
    EXPECT_EQ(read("outside/keep.txt"), "keep");
    EXPECT_EQ(outside(), std::vector<std::string>{"keep.txt"});
    // A link named as the tree goes as the link.
    link(base + "/outside", "top/tree");
    ASSERT_TRUE(Beneath::removeAll(top, "tree"));
    EXPECT_FALSE(exists("top/tree"));
    EXPECT_EQ(outside(), std::vector<std::string>{"keep.txt"});
    EXPECT_FALSE(Beneath::removeAll(top, "tree"));
}

TEST_F(BeneathSteps, WhatCannotBeRemovedStaysWithItsDirectoriesAndTheRestGoes) {
    makeDirectory("top/tree");
    makeDirectory("top/tree/sub");
    write("top/tree/sub/stuck", "s");
    write("top/tree/sub/other", "o");
    write("top/tree/plain", "p");
    faults::failNamed(faults::Step::REMOVE, "stuck", EACCES);
    EXPECT_FALSE(Beneath::removeAll(top, "tree"));
    EXPECT_TRUE(exists("top/tree/sub/stuck"));
    EXPECT_FALSE(exists("top/tree/sub/other"));
    EXPECT_FALSE(exists("top/tree/plain"));
}

// A chain deeper than the descriptors a process may hold, a file at its
// bottom and one beside each of a few folders: removed whole, the limit
// never met, and a removal that fails deep inside still says so.
TEST_F(BeneathSteps, AChainDeeperThanTheDescriptorLimitIsRemovedWhole) {
    constexpr int DEPTH = 3000;
    auto makeChain = [&] {
        int directory = ::dup(top);
        for (int level = 0; level < DEPTH && directory >= 0; ++level) {
            const std::string name = level == 0 ? "tree" : "d";
            if (level % 500 == 0) ::close(::openat(directory, "beside", O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
            if (::mkdirat(directory, name.c_str(), 0700) != 0) return false;
            const int inner = ::openat(directory, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(directory);
            directory = inner;
        }
        if (directory < 0) return false;
        ::close(::openat(directory, "leaf", O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
        ::close(directory);
        return true;
    };
    struct ::rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    struct ::rlimit low = saved;
    low.rlim_cur = 256;
    for (const bool stuck : {false, true}) {
        ASSERT_TRUE(makeChain()) << stuck;
        if (stuck) faults::failNamed(faults::Step::REMOVE, "leaf", EACCES);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
        const bool removed = Beneath::removeAll(top, "tree");
        ::setrlimit(RLIMIT_NOFILE, &saved);
        faults::clear();
        EXPECT_EQ(removed, !stuck);
        EXPECT_EQ(exists("top/tree"), stuck);
    }
    ASSERT_TRUE(Beneath::removeAll(top, "tree"));
    EXPECT_FALSE(exists("top/tree"));
}

TEST_F(BeneathSteps, AUniqueDirectoryIsNewAndOnlyItsOwnersToRead) {
    std::string first, second;
    const int one = Beneath::makeUniqueDirectory(top, "~TMP-", first);
    const int two = Beneath::makeUniqueDirectory(top, "~TMP-", second);
    ASSERT_GE(one, 0);
    ASSERT_GE(two, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind("~TMP-", 0), 0u);
    EXPECT_EQ(first.size(), 11u);
    Status status;
    ASSERT_TRUE(statusOf(one, status));
    EXPECT_EQ(status.mode & 0777, 0700u);
    Status named;
    ASSERT_TRUE(statusAt(top, first, named, false));
    EXPECT_EQ(named.inode, status.inode);
    ::close(one);
    ::close(two);
}

// The file looked at goes; one that took its name since (another number),
// a directory, or a link to the looked-at file stays, and nothing is left
// under another name.
TEST_F(BeneathSteps, AFileIsRemovedOnlyWhileTheNameShowsTheOneLookedAt) {
    write("top/box.sbx", "written here");
    Status written;
    ASSERT_TRUE(statusAt(top, "box.sbx", written, false));
    ASSERT_EQ(::rename((base + "/top/box.sbx").c_str(), (base + "/top/old.sbx").c_str()), 0);
    write("top/box.sbx", "put there by another program");
    EXPECT_FALSE(Beneath::removeFileIfSame(top, "box.sbx", written));
    EXPECT_EQ(errno, ESTALE);
    EXPECT_EQ(read("top/box.sbx"), "put there by another program");
    link("old.sbx", "top/link.sbx");
    EXPECT_FALSE(Beneath::removeFileIfSame(top, "link.sbx", written));
    EXPECT_TRUE(isLink("top/link.sbx"));
    EXPECT_TRUE(Beneath::removeFileIfSame(top, "old.sbx", written));
    EXPECT_FALSE(exists("top/old.sbx"));
    std::vector<std::string> names;
    ASSERT_TRUE(Beneath::list(top, names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"box.sbx", "link.sbx"}));
}

// Two threads fill two folders by turns: each next file goes into the folder
// its thread reached before, through the descriptor kept of it (a folder
// another process renamed meanwhile still gets it), not by a walk from the
// root that the other thread's last call forced.
TEST_F(BeneathSteps, EachThreadGoesOnFromTheFolderItReachedLast) {
    struct case_t {
        const char* what;
        std::function<bool(const Beneath&)> elsewhere;  // the other thread, between
    };
    const case_t cases[] = {
        {"a file made in another folder",
         [](const Beneath& disk) {
             const int file = disk.create("b/y/two");
             ::close(file);
             return file >= 0;
         }},
        {"folders made elsewhere", [](const Beneath& disk) { return disk.makeDirectories("c/d/e"); }},
        {"a look at another folder's entry",
         [](const Beneath& disk) {
             Status seen;
             return disk.status("b/y", seen) && seen.kind == Kind::DIRECTORY;
         }},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        std::system(("rm -rf '" + base + "/top/'*").c_str());
        for (const char* folder : {"top/a", "top/a/x", "top/b", "top/b/y"}) makeDirectory(folder);
        std::unique_ptr<Beneath> disk = Beneath::open(base + "/top");
        ASSERT_TRUE(disk);
        disk->rememberWay();
        const int one = disk->create("a/x/one");
        ASSERT_GE(one, 0);
        ::close(one);
        bool done = false;
        std::thread([&] { done = c.elsewhere(*disk); }).join();
        ASSERT_TRUE(done);
        ASSERT_EQ(::rename((base + "/top/a").c_str(), (base + "/top/moved").c_str()), 0);
        const int three = disk->create("a/x/three");
        EXPECT_GE(three, 0) << "the folder was looked up again from the root";
        ::close(three);
        EXPECT_TRUE(exists("top/moved/x/three"));
        EXPECT_FALSE(exists("top/a"));
    }
}

}  // namespace
}  // namespace orvik::platform
