// Directory listings with each entry's status read relative to the open
// directory: every field must be what the path-based calls say of the entry,
// and links to directories, dangling links and FIFOs must be handled as the
// walk handles them.

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "runtime/platform/Dir.h"
#include "runtime/platform/File.h"

namespace {

using orvik::Filesystem;
using orvik::Log;
using namespace orvik::testing;
namespace platform = orvik::platform;

class FilesystemList : public FilesystemFixture {
protected:
    std::map<std::string, Filesystem::entry_t> listAll(const std::string& path, bool openFiles) {
        std::map<std::string, Filesystem::entry_t> got;
        EXPECT_TRUE(fs_.list(path, openFiles, [&](const Filesystem::entry_t& entry) {
            got[entry.path] = entry;
            return true;
        }));
        return got;
    }
};

TEST_F(FilesystemList, EveryFieldIsWhatThePathCallsTell) {
    makeDir(at("D/sub"));
    writeFile(at("D/a.txt"), "aaa");
    writeFile(at("D/.hidden"), "h");
    writeFile(at("D/readonly"), "rr");
    ASSERT_EQ(::chmod(at("D/readonly").c_str(), 0444), 0);
    ASSERT_EQ(::link(at("D/a.txt").c_str(), at("D/hard").c_str()), 0);
    ASSERT_EQ(::symlink(at("D/a.txt").c_str(), at("D/fileLink").c_str()), 0);
    ASSERT_EQ(::symlink(at("nowhere").c_str(), at("D/dangling").c_str()), 0);
    ASSERT_EQ(::mkfifo(at("D/fifo").c_str(), 0600), 0);
    ASSERT_TRUE(fs_.symlink(at("D/a.txt"), at("D/shortcut")));  // shortcut.lnk

    const auto got = listAll(at("D"), true);
    ASSERT_EQ(got.size(), 9u);
    for (const auto& [path, entry] : got) {
        SCOPED_TRACE(path);
        EXPECT_EQ(entry.type, fs_.type(path, true));
        const Filesystem::inode_t own = fs_.inode(path);
        EXPECT_EQ(entry.identity.volume, own.volume);
        EXPECT_EQ(entry.identity.index, own.index);
        EXPECT_EQ(entry.identity.links, own.links);
        if (entry.type == Filesystem::MISSING) {
            EXPECT_FALSE(entry.followed);
            continue;
        }
        ASSERT_TRUE(entry.followed);
        const uint64_t opened = entry.type == Filesystem::REGULAR ? fs_.size(path) : 0;
        EXPECT_EQ(entry.openedSize, opened);
        EXPECT_EQ(entry.attributes, fs_.attributes(path, false));
        // A ".lnk" that loads as a link takes its target's time when added.
        if (entry.type != Filesystem::LINK) {
            EXPECT_EQ(entry.modifiedMs, fs_.mtime(path, true));
        }
        platform::Status followed;
        ASSERT_TRUE(platform::status(path, followed, true));
        EXPECT_EQ(entry.size, followed.size);
        EXPECT_EQ(entry.mode, followed.mode);
    }
    EXPECT_EQ(got.at(at("D/sub")).type, Filesystem::DIRECTORY);
    EXPECT_EQ(got.at(at("D/fifo")).type, Filesystem::FIFO);
    EXPECT_EQ(got.at(at("D/dangling")).type, Filesystem::MISSING);
    EXPECT_EQ(got.at(at("D/shortcut.lnk")).type, Filesystem::LINK);
    // A link to a file reports its target, but its own identity.
    EXPECT_EQ(got.at(at("D/fileLink")).openedSize, 3u);
    EXPECT_NE(got.at(at("D/fileLink")).identity.index, got.at(at("D/a.txt")).identity.index);
    EXPECT_EQ(got.at(at("D/hard")).identity.index, got.at(at("D/a.txt")).identity.index);
    EXPECT_EQ(got.at(at("D/hard")).identity.links, 2u);
    // Without openFiles nothing is opened.
    for (const auto& [path, entry] : listAll(at("D"), false)) EXPECT_EQ(entry.openedSize, 0u) << path;
}

// A file with data is opened by its reader when packed: the listing only
// looks it up. An empty file is never read again, so the listing opens it to
// know that it reads. The system's own record of the openings tells.
TEST_F(FilesystemList, OnlyAFileNoReaderWillOpenIsOpenedByTheListing) {
    makeDir(at("D"));
    writeFile(at("D/data.txt"), "some bytes");
    writeFile(at("D/empty"), "");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, at("D").c_str(), IN_OPEN), 0);

    const auto got = listAll(at("D"), true);
    std::vector<std::string> opened;
    alignas(struct inotify_event) char buffer[4096];
    for (ssize_t size; (size = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
            if (event->len != 0) opened.emplace_back(event->name);
            at += ssize_t(sizeof(struct inotify_event) + event->len);
        }
    ::close(watch);

    EXPECT_EQ(opened, std::vector<std::string>{"empty"});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got.at(at("D/data.txt")).readable);
    EXPECT_EQ(got.at(at("D/data.txt")).openedSize, 10u);
    EXPECT_TRUE(got.at(at("D/empty")).readable);
    EXPECT_EQ(got.at(at("D/empty")).openedSize, 0u);
}

// An add sums its tree first and then lists it: the listing takes each
// entry's status from the sum's walk instead of looking at it once more, and
// tells exactly what a listing of its own would, in the same order.
TEST_F(FilesystemList, AfterASizeWalkTheListingTakesItsStatuses) {
    makeDir(at("D/sub/deeper"));
    writeFile(at("D/sub/inner.txt"), "inner");
    writeFile(at("D/sub/deeper/last"), "l");
    writeFile(at("D/a.txt"), "aaa");
    writeFile(at("D/empty"), "");
    writeFile(at("D/readonly"), "rr");
    ASSERT_EQ(::chmod(at("D/readonly").c_str(), 0444), 0);
    ASSERT_EQ(::symlink(at("D/a.txt").c_str(), at("D/fileLink").c_str()), 0);
    ASSERT_EQ(::symlink(at("nowhere").c_str(), at("D/dangling").c_str()), 0);
    ASSERT_EQ(::symlink(at("D/sub").c_str(), at("D/dirLink").c_str()), 0);
    ASSERT_EQ(::mkfifo(at("D/fifo").c_str(), 0600), 0);
    ASSERT_TRUE(fs_.symlink(at("D/a.txt"), at("D/shortcut")));  // shortcut.lnk

    // The whole tree in listing order, each folder's entries after it.
    const auto listTree = [&](Filesystem::Seen* seen) {
        std::vector<Filesystem::entry_t> got;
        std::function<bool(const Filesystem::entry_t&)> take = [&](const Filesystem::entry_t& entry) {
            got.push_back(entry);
            if (entry.type == Filesystem::DIRECTORY) {
                EXPECT_TRUE(fs_.list(entry, true, take, seen)) << entry.path;
            }
            return true;
        };
        EXPECT_TRUE(fs_.list(at("D"), true, take, seen));
        return got;
    };
    const std::vector<Filesystem::entry_t> alone = listTree(nullptr);
    ASSERT_EQ(alone.size(), 11u);
    for (const uint16_t threads : {1, 2}) {
        SCOPED_TRACE(threads);
        Filesystem::Seen seen;
        ASSERT_EQ(fs_.sizeOnThreads(at("D"), threads, &seen), fs_.size(at("D")));
        EXPECT_EQ(seen.size(), 3u);
        const std::vector<Filesystem::entry_t> after = listTree(&seen);
        ASSERT_EQ(after.size(), alone.size());
        for (size_t i = 0; i < alone.size(); ++i) {
            const Filesystem::entry_t& a = alone[i];
            const Filesystem::entry_t& b = after[i];
            SCOPED_TRACE(a.path);
            EXPECT_EQ(b.path, a.path);
            EXPECT_EQ(b.type, a.type);
            EXPECT_EQ(b.followed, a.followed);
            EXPECT_EQ(b.symbolic, a.symbolic);
            EXPECT_EQ(b.size, a.size);
            EXPECT_EQ(b.modifiedMs, a.modifiedMs);
            EXPECT_EQ(b.modifiedSeconds, a.modifiedSeconds);
            EXPECT_EQ(b.modifiedNanos, a.modifiedNanos);
            EXPECT_EQ(b.mode, a.mode);
            EXPECT_EQ(b.attributes, a.attributes);
            EXPECT_EQ(b.identity.volume, a.identity.volume);
            EXPECT_EQ(b.identity.index, a.identity.index);
            EXPECT_EQ(b.identity.links, a.identity.links);
            EXPECT_EQ(b.target.index, a.target.index);
            EXPECT_EQ(b.openedSize, a.openedSize);
            EXPECT_EQ(b.readable, a.readable);
        }
        EXPECT_EQ(seen.size(), 0u) << "each folder's statuses serve one listing";
    }

    // One look serves both walks: a file that grows between them is listed
    // as the size walk saw it, and without that walk as it is now.
    Filesystem::Seen seen;
    fs_.sizeOnThreads(at("D"), 2, &seen);
    writeFile(at("D/a.txt"), "aaaaaaa");
    const auto sizeOf = [](const std::vector<Filesystem::entry_t>& entries, const std::string& path) {
        for (const Filesystem::entry_t& entry : entries)
            if (entry.path == path) return entry.openedSize;
        return uint64_t(0);
    };
    EXPECT_EQ(sizeOf(listTree(&seen), at("D/a.txt")), 3u);
    EXPECT_EQ(sizeOf(listTree(nullptr), at("D/a.txt")), 7u);
}

TEST_F(FilesystemList, LinksToDirectoriesAreSkippedAndLogged) {
    makeDir(at("D/s"));
    makeDir(at("outside"));
    ASSERT_EQ(::symlink(at("D").c_str(), at("D/s/loop").c_str()), 0);
    ASSERT_EQ(::symlink(at("outside").c_str(), at("D/out").c_str()), 0);
    const auto got = listAll(at("D"), true);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.begin()->first, at("D/s"));
    EXPECT_TRUE(logged(Log::WARNING, "Link name: \"" + at("D/out") + "\" leads to a directory and is not followed"));
    // The size of a tree passes such links over without a word.
    clearRecords();
    writeFile(at("outside/big"), std::string(1000, 'x'));
    writeFile(at("D/s/f"), "12345");
    EXPECT_EQ(fs_.size(at("D")), 5u);
    EXPECT_TRUE(records().empty());
}

TEST_F(FilesystemList, RefusalsAndAStop) {
    writeFile(at("file"), "f");
    auto never = [](const Filesystem::entry_t&) { return true; };
    EXPECT_FALSE(fs_.list(at("file"), true, never));
    EXPECT_FALSE(fs_.list(at("missing"), true, never));
    EXPECT_FALSE(fs_.list("", true, never));
    EXPECT_TRUE(logged(Log::WARNING, "Path name: \"\" is not found"));

    makeDir(at("D"));
    writeFile(at("D/one"), "1");
    writeFile(at("D/two"), "2");
    int seen = 0;
    EXPECT_FALSE(fs_.list(at("D"), true, [&](const Filesystem::entry_t&) { return ++seen < 1; }));
    EXPECT_EQ(seen, 1);
}

// A subdirectory is listed from within its parent's listing, relative to
// it: only while its name still holds the directory the entry describes.
TEST_F(FilesystemList, ASubdirectoryIsListedOnlyWhileItIsTheOneListed) {
    makeDir(at("D/sub"));
    writeFile(at("D/sub/inner.txt"), "in");
    makeDir(at("D/swapped"));
    writeFile(at("D/swapped/old.txt"), "old");
    std::map<std::string, std::vector<std::string>> inside;  // directory -> entries listed in it
    std::map<std::string, bool> listed;
    EXPECT_TRUE(fs_.list(at("D"), true, [&](const Filesystem::entry_t& entry) {
        if (entry.type != Filesystem::DIRECTORY) return true;
        if (entry.path == at("D/swapped")) {
            std::filesystem::rename(entry.path, at("elsewhere"));
            makeDir(entry.path);
            writeFile(entry.path + "/new.txt", "new");
        }
        listed[entry.path] = fs_.list(entry, true, [&](const Filesystem::entry_t& child) {
            inside[entry.path].push_back(child.path);
            EXPECT_TRUE(child.readable) << child.path;
            return true;
        });
        return true;
    }));
    EXPECT_TRUE(listed.at(at("D/sub")));
    EXPECT_EQ(inside[at("D/sub")], std::vector<std::string>{at("D/sub/inner.txt")});
    EXPECT_FALSE(listed.at(at("D/swapped")));
    EXPECT_EQ(inside.count(at("D/swapped")), 0u);
    EXPECT_TRUE(logged(Log::WARNING, "Directory name: \"" + at("D/swapped") + "\" cannot be opened"));
    // An entry that is no directory, or comes from no listing, is refused.
    Filesystem::entry_t loose;
    loose.type = Filesystem::DIRECTORY;
    loose.path = at("D/sub");
    EXPECT_FALSE(fs_.list(loose, true, [](const Filesystem::entry_t&) { return true; }));
}

TEST(PlatformDirEntries, StatusAndOpeningRelativeToTheDirectory) {
    TempDir dir;
    writeFile(dir / "file", "hello");
    ASSERT_EQ(::symlink((dir / "file").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::unique_ptr<platform::Dir> reader(platform::Dir::open(dir.path()));
    ASSERT_TRUE(reader);
    const int fd = reader->descriptor();

    platform::Status status;
    ASSERT_TRUE(platform::statusAt(fd, "link", status, false));
    EXPECT_EQ(status.mode & S_IFMT, unsigned(S_IFLNK));  // the link itself
    ASSERT_TRUE(platform::statusAt(fd, "link", status, true));
    EXPECT_EQ(status.kind, platform::Kind::REGULAR);
    EXPECT_EQ(status.size, 5u);

    errno = 0;
    EXPECT_FALSE(platform::statusAt(fd, "missing", status, true));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(platform::statusAt(fd, "sub/file", status, true));  // one name only
    EXPECT_EQ(errno, EINVAL);
    EXPECT_FALSE(platform::statusAt(fd, std::string_view("fi\0le", 5), status, true));
    EXPECT_EQ(platform::openReadAt(fd, "../file"), platform::INVALID_FILE);
    EXPECT_EQ(platform::openReadAt(fd, "missing"), platform::INVALID_FILE);

    const int file = platform::openReadAt(fd, "link");  // links are followed
    ASSERT_GE(file, 0);
    uint64_t size = 0;
    EXPECT_TRUE(platform::fileSize(file, size));
    EXPECT_EQ(size, 5u);
    platform::close(file);

    // A FIFO without a writer does not block the opening (the test would hang).
    const int fifo = platform::openReadAt(fd, "fifo");
    EXPECT_GE(fifo, 0);
    platform::close(fifo);
}

}  // namespace
