// Directory walks, sizes of trees, removal, moves and directory creation.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "runtime/FilesystemTestSupport.h"

namespace {

using orvik::Filesystem;
using orvik::Log;
using namespace orvik::testing;

using Delivery = std::pair<int, std::string>;  // (type, path)

// The fixture collects deliveries as (type, path) pairs. Going by the expected values in these
// tests, 1 is a directory, 4 a regular file, 5 a fifo, 7 a link file and 0 a dangling symbolic
// link. Siblings arrive in whatever order the file system lists them, so results are mostly
// compared as multisets and order is checked only where the walk promises it.
class FilesystemWalk : public FilesystemFixture {
protected:
    // The callback copies each path because its string_view need not outlive the call. It never
    // asks to stop, so the walk must report completion; the check is an EXPECT, and the entries
    // gathered so far are returned even when it fails.
    std::vector<Delivery> walkAll(const std::string& path, std::string_view filter, bool recursive,
                                  bool resolve = false) {
        std::vector<Delivery> got;
        bool done = fs_.walk(path, filter, recursive, [&](Filesystem::type_t t, std::string_view p) {
            got.emplace_back(t, std::string(p));
            return true;
        }, resolve);
        EXPECT_TRUE(done) << path;
        return got;
    }
    // A missing path yields list.size(), which no real index reaches. In a check that x comes
    // before y, a missing x therefore fails but a missing y would pass, so the full contents are
    // compared as well.
    static size_t indexOf(const std::vector<Delivery>& list, const std::string& path) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].second == path) return i;
        return list.size();
    }
    // D with the file a and the directory s that holds the file b.
    void makeSmallTree() {
        // D itself comes into being here as the parent of s. The two files differ in length, 3 and
        // 5 bytes.
        makeDir(at("D/s"));
        writeFile(at("D/a"), "aaa");
        writeFile(at("D/s/b"), "bbbbb");
    }
};

TEST_F(FilesystemWalk, RecursiveWalkDeliversADirectoryAfterItsContents) {
    makeSmallTree();
    makeDir(at("D/s/t"));
    writeFile(at("D/s/t/c"), "c");
    auto got = walkAll(at("D"), "", true);
    // A multiset ignores sibling order but still notices an entry delivered twice. The root D is
    // not expected among the entries.
    std::multiset<Delivery> expected = {{4, at("D/a")}, {4, at("D/s/b")}, {1, at("D/s")},
                                        {4, at("D/s/t/c")}, {1, at("D/s/t")}};
    EXPECT_EQ(std::multiset<Delivery>(got.begin(), got.end()), expected);
    // Contents come before their directory at both levels: c before t, t before s. A caller that
    // deletes as it goes depends on this, since a directory must be empty before it can be
    // removed.
    EXPECT_LT(indexOf(got, at("D/s/b")), indexOf(got, at("D/s")));
    EXPECT_LT(indexOf(got, at("D/s/t/c")), indexOf(got, at("D/s/t")));
    EXPECT_LT(indexOf(got, at("D/s/t")), indexOf(got, at("D/s")));

    // Without recursion s is still delivered, but b inside it is not.
    auto flat = walkAll(at("D"), "", false);
    EXPECT_EQ(std::multiset<Delivery>(flat.begin(), flat.end()),
              (std::multiset<Delivery>{{4, at("D/a")}, {1, at("D/s")}}));
}

TEST_F(FilesystemWalk, FilterAppliesToFilesOnly) {
    makeDir(at("D/dir.txt"));
    for (const char* name : {"x.TXT", "y.txt", "txt", "z.txt.bak", ".txt"}) writeFile(at(std::string("D/") + name), "f");
    ASSERT_EQ(::mkfifo(at("D/fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(at("nowhere").c_str(), at("D/dangling").c_str()), 0);
    ASSERT_TRUE(fs_.symlink(at("D/y.txt"), at("D/shortcut")));  // shortcut.lnk: filtered like a file
    // x.TXT passes, so case is ignored. The file named txt has no dot and z.txt.bak ends
    // otherwise, so both are dropped, as is shortcut.lnk. The fifo and the dangling link come
    // through although their names do not end in txt.
    auto got = walkAll(at("D"), "txt", false);
    std::multiset<Delivery> expected = {{4, at("D/x.TXT")}, {4, at("D/y.txt")}, {1, at("D/dir.txt")},
                                        {5, at("D/fifo")}, {0, at("D/dangling")},
                                        {4, at("D/.txt")}};  // the full path ends with ".txt"
    EXPECT_EQ(std::multiset<Delivery>(got.begin(), got.end()), expected);
    // With the link file's own ending as the filter it is delivered as type 7, and every regular
    // file is dropped.
    got = walkAll(at("D"), "lnk", false);
    EXPECT_EQ(std::count(got.begin(), got.end(), Delivery{7, at("D/shortcut.lnk")}), 1);
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const Delivery& d) { return d.first == 4; }), 0);
}

TEST_F(FilesystemWalk, StoppedWalkResumesWithTheCallersState) {
    makeDir(at("D"));
    for (const char* name : {"1", "2", "3", "4"}) writeFile(at(std::string("D/") + name), name);
    // The listing order is unknown beforehand, so one uninterrupted walk records it, and the
    // interrupted walks below are measured against that record.
    const auto order = walkAll(at("D"), "", false);
    ASSERT_EQ(order.size(), 4u);

    Filesystem::walkHolder_t state(new Filesystem::walk_t);
    std::vector<std::string> seen;
    // Returning false stops the walk after the entry just handed over. That entry counts as
    // delivered, so the next call with the same state goes on with the one after it.
    auto stopAfterOne = [&](Filesystem::type_t, std::string_view p) {
        seen.emplace_back(p);
        return false;
    };
    EXPECT_FALSE(fs_.walk(at("D"), "", false, stopAfterOne, false, state));
    // The trailing slash must not make this look like a different root, or the walk would start
    // over and deliver order[0] twice.
    EXPECT_FALSE(fs_.walk(at("D/"), "", false, stopAfterOne, false, state));  // same canonical root
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], order[0].second);
    EXPECT_EQ(seen[1], order[1].second);
    // Running through from there delivers the rest, then a new walk starts over.
    std::vector<std::string> rest;
    // Two entries are already used up, so this call yields the third and fourth. Reaching the end
    // returns true and clears started, which is why the following call begins at order[0] again.
    EXPECT_TRUE(fs_.walk(at("D"), "", false, [&](Filesystem::type_t, std::string_view p) {
        rest.emplace_back(p);
        return true;
    }, false, state));
    EXPECT_EQ(rest, (std::vector<std::string>{order[2].second, order[3].second}));
    EXPECT_FALSE(state->started);
    EXPECT_FALSE(fs_.walk(at("D"), "", false, stopAfterOne, false, state));
    EXPECT_EQ(seen.back(), order[0].second);

    // Another path with the same state starts afresh.
    makeDir(at("E"));
    writeFile(at("E/only"), "o");
    // The walk of D was stopped after one entry and is still under way in the state. A different
    // root abandons it, and rootPath then names the new one.
    EXPECT_FALSE(fs_.walk(at("E"), "", false, stopAfterOne, false, state));
    EXPECT_EQ(seen.back(), at("E/only"));
    EXPECT_EQ(state->rootPath, at("E"));
}

TEST_F(FilesystemWalk, PendingEntryComesFirstAndStaysWhenReplaced) {
    makeDir(at("D"));
    writeFile(at("D/f"), "f");
    writeFile(at("D/g"), "g");
    Filesystem::walkHolder_t state(new Filesystem::walk_t);
    // The owner fills the pending entry of a walk under way.
    std::string firstEntry;
    // Stopping after one entry leaves the state started, so the pending entry set below belongs to
    // a walk in progress and not to a fresh one.
    EXPECT_FALSE(fs_.walk(at("D"), "", false, [&](Filesystem::type_t, std::string_view p) {
        firstEntry = p;
        return false;
    }, false, state));
    // Either file may be listed first, so the entry still to come is worked out from the one
    // already seen.
    const std::string secondEntry = firstEntry == at("D/f") ? at("D/g") : at("D/f");
    // The pending path names nothing on disk; it is handed to the callback as it stands, ahead of
    // the remaining directory entries.
    state->pending = true;
    state->tag = 1;
    state->pendingType = Filesystem::REGULAR;
    state->pendingPath = "first";
    std::vector<std::string> seen;
    EXPECT_TRUE(fs_.walk(at("D"), "", false, [&](Filesystem::type_t, std::string_view p) {
        seen.emplace_back(p);
        // The tag changes together with the path, marking this as a new pending entry. It must
        // survive the return from the callback and be delivered next, before the walk goes back to
        // the directory.
        if (p == "first") {  // replace it from within the callback
            state->tag = 2;
            state->pendingPath = "second";
        }
        return true;
    }, false, state));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", secondEntry}));
    // Nothing replaced "second" during its delivery, so it was cleared afterwards and would not be
    // delivered again.
    EXPECT_FALSE(state->pending);
    EXPECT_TRUE(state->pendingPath.empty());
}

TEST_F(FilesystemWalk, WalkRefusals) {
    writeFile(at("file"), "f");
    makeDir(at("empty"));
    // Any delivery at all fails the test, so the walks below are shown to refuse or finish without
    // calling back.
    auto never = [](Filesystem::type_t, std::string_view) {
        ADD_FAILURE() << "no entry expected";
        return true;
    };
    EXPECT_FALSE(fs_.walk("", "", true, never));
    EXPECT_TRUE(logged(Log::WARNING, "Path name: \"\" is not found"));
    // An empty callback is refused with the same "not found" text as an empty path, although the
    // directory exists.
    EXPECT_FALSE(fs_.walk(at("empty"), "", true, {}));
    EXPECT_TRUE(logged(Log::WARNING, "Path name: \"" + at("empty") + "\" is not found"));
    // The records are emptied here so that the last check covers only the three silent cases: a
    // plain file, a missing path and an empty directory.
    clearRecords();
    EXPECT_FALSE(fs_.walk(at("file"), "", true, never));
    EXPECT_FALSE(fs_.walk(at("missing"), "", true, never));
    // A directory with no entries is a completed walk and gives true, unlike the file and the
    // missing path above.
    EXPECT_TRUE(fs_.walk(at("empty"), "", true, never));
    EXPECT_TRUE(records().empty());
}

TEST_F(FilesystemWalk, LinksToDirectoriesInsideTheTreeAreNotFollowed) {
    makeSmallTree();
    makeDir(at("outside"));
    writeFile(at("outside/secret"), "s");
    // Following this link would lead back into D from inside D, and the walk would never end.
    ASSERT_EQ(::symlink(at("D").c_str(), at("D/s/loop").c_str()), 0);  // its own ancestor
    ASSERT_EQ(::symlink(at("outside").c_str(), at("D/out").c_str()), 0);
    ASSERT_EQ(::symlink(at("outside/secret").c_str(), at("D/fileLink").c_str()), 0);
    auto got = walkAll(at("D"), "", true);
    // The link to a file is delivered as a regular file under its own name. The two links to
    // directories are not delivered at all; each only leaves a warning.
    std::multiset<Delivery> expected = {{4, at("D/a")}, {4, at("D/s/b")}, {1, at("D/s")}, {4, at("D/fileLink")}};
    EXPECT_EQ(std::multiset<Delivery>(got.begin(), got.end()), expected);
    EXPECT_TRUE(logged(Log::WARNING, "Link name: \"" + at("D/s/loop") + "\""));
    EXPECT_TRUE(logged(Log::WARNING, "Link name: \"" + at("D/out") + "\""));

    // A link handed in is followed.
    auto viaLink = walkAll(at("D/out"), "", true);
    // The delivered path keeps the link's name, D/out/secret, whereas the link file below yields
    // paths under its target, outside/secret.
    EXPECT_EQ(viaLink, (std::vector<Delivery>{{4, at("D/out/secret")}}));
    // So is a link file, with resolve set.
    ASSERT_TRUE(fs_.symlink(at("outside"), at("shortcut")));
    EXPECT_EQ(walkAll(at("shortcut.lnk"), "", true, true), (std::vector<Delivery>{{4, at("outside/secret")}}));
    // Without resolve the link file is not treated as a directory, so there is nothing to walk.
    EXPECT_FALSE(fs_.walk(at("shortcut.lnk"), "", true, [](Filesystem::type_t, std::string_view) { return true; }));
}

TEST_F(FilesystemWalk, NamesThatLookLikeVariablesStayNames) {
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    // Afterwards the pointer serves only to tell an unset variable from a set one.
    const char* home = std::getenv("HOME");
    const std::string savedHome = home != nullptr ? home : "";
    ::setenv("HOME", "/nonexistent-home", 1);
    makeDir(at("D"));
    writeFile(at("D/%HOME%.txt"), "not expanded");
    EXPECT_EQ(walkAll(at("D"), "txt", true), (std::vector<Delivery>{{4, at("D/%HOME%.txt")}}));
    EXPECT_EQ(fs_.read(at("D/%HOME%.txt")), "not expanded");
    // The 12 bytes are the length of "not expanded". If the walk expanded the name, the file would
    // not be found and the size would fall short.
    EXPECT_EQ(fs_.size(at("D")), 12u);
    EXPECT_TRUE(fs_.remove(at("D/%HOME%.txt")));
    EXPECT_FALSE(exists(at("D/%HOME%.txt")));
    // The environment belongs to the whole process, so HOME is put back for later tests. The
    // checks above are EXPECTs, so a failed one still gets here.
    if (home != nullptr) ::setenv("HOME", savedHome.c_str(), 1); else ::unsetenv("HOME");
}

TEST_F(FilesystemWalk, ReadDirDeliversEveryEntry) {
    makeSmallTree();
    std::multiset<Delivery> got;
    // This callback returns nothing, so unlike walk the listing cannot be stopped from within it.
    fs_.readDir(at("D"), "", false, [&](Filesystem::type_t t, std::string_view p) { got.emplace(t, std::string(p)); });
    EXPECT_EQ(got, (std::multiset<Delivery>{{4, at("D/a")}, {1, at("D/s")}}));
    got.clear();
    // No file ends in zip, yet s is delivered: a directory passes a filter that its name does not
    // match.
    fs_.readDir(at("D"), "zip", true, [&](Filesystem::type_t t, std::string_view p) { got.emplace(t, std::string(p)); });
    EXPECT_EQ(got, (std::multiset<Delivery>{{1, at("D/s")}}));
}

TEST_F(FilesystemWalk, SizeOfFilesAndTrees) {
    makeDir(at("D/sub"));
    writeFile(at("D/three.txt"), "333");
    writeFile(at("D/five.bin"), "55555");
    writeFile(at("D/sub/seven.txt"), "7777777");
    makeDir(at("outside"));
    // At 1000 bytes this file outweighs the whole tree, so following a link by mistake would show
    // at once in a total.
    writeFile(at("outside/big"), std::string(1000, 'b'));
    ASSERT_EQ(::symlink(at("outside").c_str(), at("D/sub/out").c_str()), 0);
    ASSERT_EQ(::symlink(at("D").c_str(), at("D/sub/loop").c_str()), 0);
    struct Case {
        std::string path;
        std::string filter;
        bool recursive;
        uint64_t expected;
    };
    // The totals come from 3 + 5 + 7 = 15 for the whole tree, 3 + 5 = 8 for the top level and 3 +
    // 7 = 10 for the txt files. A missing or empty path counts as 0.
    const Case cases[] = {
        {at("D"), "", true, 15}, {at("D"), "", false, 8},       {at("D"), "txt", true, 10},
        {at("D"), "TXT", false, 3}, {at("D/five.bin"), "txt", true, 5},  // a file ignores the filter
        {at("missing"), "", true, 0}, {"", "", true, 0},
        {at("D/sub/out"), "", true, 1000},  // a link handed in is followed
    };
    for (const Case& c : cases) EXPECT_EQ(fs_.size(c.path, c.filter, c.recursive), c.expected) << c.path << " " << c.filter;
}

// The shortcuts a pack and an add take: each must give what its longer form
// gives, for every kind of path.
TEST_F(FilesystemWalk, RegularSizeAndSizeOnThreadsAgreeWithTheirLongForms) {
    makeDir(at("D/one/deeper"));
    makeDir(at("D/two"));
    makeDir(at("D/three"));
    makeDir(at("D/empty"));
    writeFile(at("D/top"), "12");
    writeFile(at("D/one/a"), "123");
    writeFile(at("D/one/deeper/b"), "12345");
    writeFile(at("D/two/c"), std::string(700, 'c'));
    writeFile(at("D/three/d"), std::string(40, 'd'));
    makeDir(at("outside"));
    writeFile(at("outside/big"), std::string(1000, 'b'));
    ASSERT_EQ(::symlink(at("outside").c_str(), at("D/two/out").c_str()), 0);      // not descended
    ASSERT_EQ(::symlink(at("outside/big").c_str(), at("D/three/big").c_str()), 0);  // counted
    ASSERT_EQ(::symlink(at("nowhere").c_str(), at("D/dangling").c_str()), 0);
    ASSERT_EQ(::mkfifo(at("D/fifo").c_str(), 0600), 0);
    ASSERT_TRUE(fs_.symlink(at("D/one/a"), at("D/shortcut")));  // D/shortcut.lnk
    // A tree counts the link file itself; the file alone is its target.
    const uint64_t shortcut = std::filesystem::file_size(at("D/shortcut.lnk"));

    struct Case {
        std::string path;
        uint64_t regular;  // regularSize
        uint64_t tree;     // size and sizeOnThreads
    };
    // D adds up to 1750 bytes plus the measured link file, with the link to a file counted at its
    // target's 1000. Handed in by itself, D/shortcut.lnk gives 3, the length of D/one/a.
    const Case cases[] = {
        {at("D"), 0, 2 + 3 + 5 + 700 + 40 + 1000 + shortcut},
        {at("D/one"), 0, 8},
        {at("D/empty"), 0, 0},
        {at("D/top"), 2, 2},
        {at("D/three/big"), 1000, 1000},
        {at("D/shortcut.lnk"), 3, 3},  // a link file: its target's size
        {at("D/fifo"), 0, 0},                        // never opened
        {at("D/dangling"), 0, 0},
        {at("missing"), 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        // The long form asks for the type first and sizes only a regular file. Comparing with the
        // table as well keeps both forms from being wrong in the same way unnoticed.
        const uint64_t longForm = fs_.type(c.path, false) == Filesystem::REGULAR ? fs_.size(c.path) : 0;
        EXPECT_EQ(fs_.regularSize(c.path), longForm) << c.path;
        EXPECT_EQ(fs_.regularSize(c.path), c.regular) << c.path;
        EXPECT_EQ(fs_.size(c.path), c.tree) << c.path;
        // The counts include 0 and 1 as well as 16, which is more threads than the tree has
        // directories; none of them may change the total.
        for (const uint16_t threads : {0, 1, 2, 3, 16})
            EXPECT_EQ(fs_.sizeOnThreads(c.path, threads), c.tree) << c.path << " on " << threads << " threads";
    }
    // A recursive walk warns about each directory link it skips; sizing D passes over D/two/out
    // without a record.
    EXPECT_TRUE(records().empty()) << "the tree sizes are silent";
}

TEST_F(FilesystemWalk, RemoveDeletesAWholeTree) {
    makeSmallTree();
    makeDir(at("D/s/deep/er"));
    writeFile(at("D/s/deep/er/f"), "f");
    // A link file inside the tree goes like any other entry, whether or not its target D/a has
    // been deleted before it.
    ASSERT_TRUE(fs_.symlink(at("D/a"), at("D/s/l")));
    EXPECT_TRUE(fs_.remove(at("D")));
    EXPECT_FALSE(exists(at("D")));
    writeFile(at("single"), "1");
    EXPECT_TRUE(fs_.remove(at("single")));
    EXPECT_FALSE(exists(at("single")));
    EXPECT_FALSE(fs_.remove(at("missing")));
    EXPECT_FALSE(fs_.remove(""));
}

TEST_F(FilesystemWalk, RemoveNeverLeavesItsTree) {
    makeSmallTree();
    makeDir(at("outside/inner"));
    writeFile(at("outside/inner/keep"), "keep");
    ASSERT_EQ(::symlink(at("outside").c_str(), at("D/s/out").c_str()), 0);
    ASSERT_EQ(::symlink(at("outside/inner/keep").c_str(), at("D/keepLink").c_str()), 0);
    ASSERT_EQ(::symlink(at("D").c_str(), at("D/s/loop").c_str()), 0);
    // Even with resolve set, symbolic links found inside the tree are unlinked and not followed,
    // so the file outside keeps its contents.
    EXPECT_TRUE(fs_.remove(at("D"), true));
    EXPECT_FALSE(exists(at("D")));
    EXPECT_EQ(readFile(at("outside/inner/keep")), "keep");

    // A symbolic link handed in is removed itself.
    ASSERT_EQ(::symlink(at("outside").c_str(), at("alias").c_str()), 0);
    // For a symbolic link resolve makes no difference and the target stays. For a link file it
    // does, as the next test shows.
    EXPECT_TRUE(fs_.remove(at("alias"), true));
    EXPECT_FALSE(exists(at("alias")));
    EXPECT_EQ(readFile(at("outside/inner/keep")), "keep");
}

TEST_F(FilesystemWalk, RemoveOfALinkFile) {
    writeFile(at("target"), "t");
    ASSERT_TRUE(fs_.symlink(at("target"), at("l")));
    // The link was created as "l", and symlink added the .lnk ending, so the file to remove is
    // l.lnk.
    EXPECT_TRUE(fs_.remove(at("l.lnk"), false));  // the link file only
    EXPECT_FALSE(exists(at("l.lnk")));
    EXPECT_TRUE(exists(at("target")));
    // With resolve set the target goes as well.
    ASSERT_TRUE(fs_.symlink(at("target"), at("l")));
    EXPECT_TRUE(fs_.remove(at("l.lnk"), true));
    EXPECT_FALSE(exists(at("l.lnk")));
    EXPECT_FALSE(exists(at("target")));
}

TEST_F(FilesystemWalk, RemoveStopsAtAnEntryThatCannotBeDeleted) {
    makeDir(at("D/s"));
    writeFile(at("D/s/stuck"), "x");
    // The immutable flag stops even root from unlinking the file.
    int file = ::open(at("D/s/stuck").c_str(), O_RDONLY);
    ASSERT_GE(file, 0);
    int flags = 0;
    // The current flags are read first and the immutable bit is added, so the file's other flags
    // survive. Either ioctl can fail, for lack of privilege or of support in the file system, and
    // the test is then skipped.
    bool set = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0 && (flags |= FS_IMMUTABLE_FL, ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0);
    if (!set) {
        ::close(file);
        GTEST_SKIP() << "cannot make a file immutable here";
    }
    // The file cannot go, so s and D are not empty and must stay too, and the failure is reported.
    EXPECT_FALSE(fs_.remove(at("D")));
    EXPECT_TRUE(exists(at("D/s/stuck")));
    EXPECT_TRUE(exists(at("D/s")));
    EXPECT_TRUE(exists(at("D")));
    // The flag has to come off again or the test directory could not be cleaned up. The same
    // remove then succeeds.
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(file, FS_IOC_SETFLAGS, &flags);
    ::close(file);
    EXPECT_TRUE(fs_.remove(at("D")));
}

TEST_F(FilesystemWalk, MakePathCreatesMissingParentsOnly) {
    makeDir(at("a"));
    EXPECT_TRUE(fs_.makePath(at("a/b/c")));
    EXPECT_EQ(fs_.type(at("a/b/c"), false), Filesystem::DIRECTORY);
    // Doubled slashes, "." and the trailing slash drop out, which leaves x/y/z.
    EXPECT_TRUE(fs_.makePath(at("x//y/./z/")));
    EXPECT_EQ(fs_.type(at("x/y/z"), false), Filesystem::DIRECTORY);

    EXPECT_FALSE(fs_.makePath(at("a/b")));  // exists: nothing to do, false
    writeFile(at("file"), "f");
    EXPECT_FALSE(fs_.makePath(at("file")));
    EXPECT_FALSE(fs_.makePath(at("file/sub")));  // a file in the way
    ASSERT_EQ(::symlink(at("nowhere").c_str(), at("dangling").c_str()), 0);
    // The name is taken by a link whose target does not exist, so no directory can be made under
    // it.
    EXPECT_FALSE(fs_.makePath(at("dangling")));
    EXPECT_FALSE(fs_.makePath(""));
}

TEST_F(FilesystemWalk, RenameReplacesTheDestination) {
    writeFile(at("new"), "new");
    writeFile(at("old"), "old");
    EXPECT_TRUE(fs_.rename(at("new"), at("old")));
    EXPECT_EQ(readFile(at("old")), "new");
    EXPECT_FALSE(exists(at("new")));
    // A failed rename must leave the existing destination as it was.
    EXPECT_FALSE(fs_.rename(at("missing"), at("old")));
    EXPECT_EQ(readFile(at("old")), "new");

    // Across file systems nothing is copied.
    struct stat here {}, there {};
    // Different device numbers prove that the two directories lie on separate file systems;
    // otherwise the rename would simply succeed.
    if (::stat("/dev/shm", &there) != 0 || ::stat(dir_.path().c_str(), &here) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system";
    // The process id keeps test runs going on at the same time from using the same name.
    std::string far = "/dev/shm/veltra-fs-rename-" + std::to_string(::getpid());
    // A rename cannot cross file systems, and with no copy as a fallback the call fails and the
    // source stays in place.
    EXPECT_FALSE(fs_.rename(at("old"), far));
    EXPECT_TRUE(exists(at("old")));
    ::unlink(far.c_str());
}

}  // namespace
