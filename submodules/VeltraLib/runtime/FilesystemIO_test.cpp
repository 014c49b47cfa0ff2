// Reading, pieces, writing, resizing, flushing and reusable handles.

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <numeric>

#include "runtime/FilesystemTestSupport.h"

namespace {

using orvik::Filesystem;
using namespace orvik::testing;

// Bytes 0, 1, ..., 99: every position shows which byte it holds.
std::string hundred() {
    std::string bytes(100, '\0');
    // The values stay below 128, so they fit a signed char and no byte is repeated.
    std::iota(bytes.begin(), bytes.end(), '\0');
    return bytes;
}

// Gives each test a fresh data.bin of 100 known bytes, so a test may cut or overwrite it freely.
// The path is built while the fixture is constructed, after its base, and the file itself is
// written in SetUp, before the test body runs.
class FilesystemIO : public FilesystemFixture {
protected:
    void SetUp() override { writeFile(file_, hundred()); }
    std::string file_ = at("data.bin");
};

// Where a read lands for each origin. The expected text is a substr of the same 100 bytes, so a
// start that is off by one shows as wrong values and not just as a wrong length. Where count is 0,
// from is only a filler.
TEST_F(FilesystemIO, ReadByOriginAndOffset) {
    struct Case {
        uint8_t origin;
        int64_t offset;
        size_t from;   // first byte expected
        size_t count;  // bytes expected
    };
    // Origin 2 counts back from the end when reading: offset 10 gives 100 - 10 = 90 and leaves 10
    // bytes, offset 0 lands on the end and gives none, and 200 is clamped to the start. Offset -1
    // from origin 0 is a negative position, which is treated as no position at all.
    const Case cases[] = {
        {0, 0, 0, 100}, {0, 40, 40, 60}, {0, 99, 99, 1}, {0, 100, 0, 0}, {0, 500, 0, 0}, {0, -1, 0, 0},
        {2, 10, 90, 10}, {2, 0, 0, 0},   {2, 100, 0, 100}, {2, 200, 0, 100},
        {1, 30, 30, 70},  // a fresh open starts at 0
        {7, 0, 0, 0},     // no such origin
    };
    for (const Case& c : cases) {
        std::string got = fs_.read(file_, c.origin, c.offset);
        EXPECT_EQ(got, hundred().substr(c.from, c.count)) << int(c.origin) << " " << c.offset;
    }
    // An unusable position or one at or past the end returns before the report callback is
    // reached, so an empty result here is not logged as an error.
    EXPECT_TRUE(records().empty());
}

TEST_F(FilesystemIO, ReadOfWhatIsNoFileGivesNothingSilently) {
    makeDir(at("dir"));
    writeFile(at("empty"), "");
    // Opening a FIFO for reading waits for a writer. The read gets past this only because openFile
    // asks for the type first and gives up on anything but a regular file before it opens.
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);  // must not block
    for (const std::string& path : {at("missing"), at("dir"), at("empty"), at("fifo"), std::string()})
        EXPECT_EQ(fs_.read(path), "") << path;
    EXPECT_TRUE(records().empty());
}

TEST_F(FilesystemIO, ReadFollowsALinkFileToItsTarget) {
    ASSERT_TRUE(fs_.symlink(file_, at("alias")));
    EXPECT_EQ(fs_.read(at("alias.lnk")), hundred());
}

// The size of the buffer on entry is the read limit, and 0 means no limit, which is why an empty
// buffer receives the whole rest of the file. Afterwards the size is the count read: at offset 96
// a 16-byte buffer shrinks to 100 - 96 = 4.
TEST_F(FilesystemIO, ReadToFillsTheBufferAndShrinksToWhatWasRead) {
    struct Case {
        size_t bufferSize;
        uint8_t origin;
        int64_t offset;
        size_t from;
        size_t count;  // size of the buffer afterwards
    };
    const Case cases[] = {
        {0, 0, 0, 0, 100},    // an empty buffer takes the rest of the file
        {0, 0, 60, 60, 40},
        {16, 0, 0, 0, 16},
        {16, 0, 96, 96, 4},   // only 4 bytes left: the buffer says so
        {16, 2, 10, 90, 10},
        {16, 0, 100, 0, 0},   // at the end: nothing read, nothing stale
        {16, 0, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<char> buffer(c.bufferSize, 'Z');
        fs_.readTo(file_, buffer, c.origin, c.offset);
        EXPECT_EQ(std::string(buffer.begin(), buffer.end()), hundred().substr(c.from, c.count))
            << c.bufferSize << " " << int(c.origin) << " " << c.offset;
    }
    // A source that vanished gives an empty buffer, never stale bytes.
    std::vector<char> buffer(16, 'Z');
    // readRange clears the buffer before it tries to open anything, so a failed open cannot leave
    // the old fill behind. The empty path below is refused earlier, by readTo itself, which has to
    // clear the buffer on its own.
    fs_.readTo(at("missing"), buffer);
    EXPECT_TRUE(buffer.empty());
    buffer.assign(16, 'Z');
    fs_.readTo("", buffer);
    EXPECT_TRUE(buffer.empty());
}

// Exactly the bytes asked, into the caller's room, or false: never fewer
// bytes passed off as the whole (a file that ends early, vanished or shrank
// under its holder).
TEST_F(FilesystemIO, ReadIntoGivesExactlyTheBytesAskedOrFalse) {
    struct Case {
        uint64_t size;
        int64_t offset;
        bool whole;
    };
    // A size of 0 succeeds before any file is opened. For 16 bytes at 90 only 10 are left, so the
    // room reports 10, which differs from 16, and the call gives false; 101 bytes at 0 fails the
    // same way with 100.
    const Case cases[] = {
        {16, 0, true}, {16, 84, true}, {100, 0, true}, {0, 50, true},
        {16, 90, false},  // only 10 bytes left
        {16, 100, false}, {101, 0, false},
    };
    for (const Case& c : cases) {
        Filesystem::handle_t none;
        std::string room(size_t(c.size), 'Z');
        EXPECT_EQ(fs_.readInto(file_, room.data(), c.size, c.offset, none), c.whole) << c.size << " at " << c.offset;
        // The room is compared only on success: a short read puts the bytes it found straight into
        // the caller's memory before the call gives false, so the contents are then partly new and
        // partly old.
        if (c.whole) {
            EXPECT_EQ(room, hundred().substr(size_t(c.offset), size_t(c.size)));
        }
    }
    char room[16];
    Filesystem::handle_t none;
    EXPECT_FALSE(fs_.readInto(at("missing"), room, 16, 0, none));
    Filesystem::handle_t holder = Filesystem::handle();
    ASSERT_TRUE(fs_.readInto(file_, room, 16, 0, holder));
    ASSERT_EQ(::truncate(file_.c_str(), 50), 0);  // another process cuts the file
    // The file size is asked again on each call, even through an open holder. After the cut 50 -
    // 40 = 10 bytes are left, too few for 16 but just enough for the next call, whose offset
    // counts from the start and so does not depend on where this one left the position.
    EXPECT_FALSE(fs_.readInto(file_, room, 16, 40, holder));
    EXPECT_TRUE(fs_.readInto(file_, room, 10, 40, holder));
    EXPECT_EQ(std::string(room, 10), hundred().substr(40, 10));
}

TEST_F(FilesystemIO, ReadToThroughAHolderSeesAFileThatShrank) {
    Filesystem::handle_t holder = Filesystem::handle();
    std::vector<char> buffer(40);
    fs_.readTo(file_, buffer, 0, 0, holder);
    ASSERT_EQ(buffer.size(), 40u);
    ASSERT_EQ(::truncate(file_.c_str(), 50), 0);  // another process cuts the file
    buffer.assign(40, 'Z');
    // The first read moved the position to 40. With the file now 50 bytes long the count drops
    // from 40 to 10, and the buffer shrinks with it.
    fs_.readTo(file_, buffer, 1, 0, holder);  // from the handle's position, 40
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), hundred().substr(40, 10));
}

TEST_F(FilesystemIO, HolderKeepsPositionAndFile) {
    Filesystem::handle_t holder = Filesystem::handle();
    ASSERT_TRUE(holder);
    EXPECT_EQ(*holder, Filesystem::INVALID_HANDLE);
    std::vector<char> buffer(10);
    fs_.readTo(file_, buffer, 0, 0, holder);
    EXPECT_NE(*holder, Filesystem::INVALID_HANDLE);
    buffer.assign(10, 0);
    fs_.readTo(file_, buffer, 1, 5, holder);  // 10 + 5
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), hundred().substr(15, 10));

    // The open handle serves a call that names another file.
    writeFile(at("other"), "other file");
    // openFile returns a holder's open handle without looking at the path, so this reads the last
    // 5 bytes of data.bin, not of the file named.
    EXPECT_EQ(fs_.read(at("other"), 0, 95, holder), hundred().substr(95));
    // A handle opened for reading does not write, whatever the name.
    EXPECT_FALSE(fs_.write(at("other"), "AB", 2, 0, 0, holder));
    // Writing needs its own holder, because the access a handle has is settled by the call that
    // first opens it.
    Filesystem::handle_t writer = Filesystem::handle();
    ASSERT_TRUE(fs_.write(file_, "AB", 2, 0, 0, writer));
    // Origin 1 starts where the last write ended, at 2, so CD fills bytes 2 and 3 of data.bin.
    // Byte 4 keeps its value 4, which the check below relies on.
    ASSERT_TRUE(fs_.write(at("other"), "CD", 2, 1, 0, writer));
    EXPECT_EQ(readFile(at("other")), "other file");
    EXPECT_EQ(readFile(file_).substr(0, 5), std::string("ABCD\x04"));

    // A holder whose open failed keeps the invalid value and tries again.
    Filesystem::handle_t retry = Filesystem::handle();
    EXPECT_EQ(fs_.read(at("later"), 0, 0, retry), "");
    // The holder is filled only after a successful open, so the next call with it opens by name
    // again instead of reusing a failed result.
    EXPECT_EQ(*retry, Filesystem::INVALID_HANDLE);
    writeFile(at("later"), "now");
    EXPECT_EQ(fs_.read(at("later"), 0, 0, retry), "now");
}

TEST_F(FilesystemIO, ReadChunksHandsOutPieces) {
    writeFile(at("ten"), "0123456789");
    struct Piece {
        uint64_t offset, size, remaining;
        bool operator==(const Piece& o) const { return offset == o.offset && size == o.size && remaining == o.remaining; }
    };
    struct Case {
        uint64_t pieceSize, start;
        std::vector<Piece> expected;
    };
    // The third number is what is left after the piece. From start 3 with pieces of 4: 4 bytes at
    // 3 leave 10 - 3 - 4 = 3, then the last 3 at 7 leave 0. The huge piece size is cut to the
    // bytes left, here 1, before the buffer is allocated.
    const Case cases[] = {
        {4, 0, {{0, 4, 6}, {4, 4, 2}, {8, 2, 0}}},
        {4, 3, {{3, 4, 3}, {7, 3, 0}}},
        {100, 0, {{0, 10, 0}}},
        {UINT64_MAX, 9, {{9, 1, 0}}},
        {4, 10, {}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<Piece> got;
        // The pieces share one buffer, so the data must be checked inside the callback; only the
        // numbers are kept for later.
        fs_.readChunks(at("ten"), c.pieceSize, [&](const char* data, uint64_t size, uint64_t offset, uint64_t remaining) {
            EXPECT_EQ(std::string(data, size), std::string("0123456789").substr(offset, size));
            got.push_back({offset, size, remaining});
            return true;
        }, c.start);
        EXPECT_TRUE(got == c.expected) << c.pieceSize << " " << c.start;
    }
    int calls = 0;
    // Returning false ends the walk after the first of three pieces. The counter then stays at 1
    // through the calls below, which have nothing to hand out or no callback to hand it to.
    fs_.readChunks(at("ten"), 4, [&](const char*, uint64_t, uint64_t, uint64_t) { return ++calls, false; });
    EXPECT_EQ(calls, 1);
    writeFile(at("empty"), "");
    fs_.readChunks(at("empty"), 4, [&](const char*, uint64_t, uint64_t, uint64_t) { return ++calls, true; });
    fs_.readChunks(at("missing"), 4, [&](const char*, uint64_t, uint64_t, uint64_t) { return ++calls, true; });
    fs_.readChunks(at("ten"), 4, {});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(records().empty());
}

TEST_F(FilesystemIO, WriteCreatesPlacesAndAppends) {
    ASSERT_TRUE(fs_.write(at("new"), "hello", 5));
    EXPECT_EQ(readFile(at("new")), "hello");
    ASSERT_TRUE(fs_.write(at("new"), "J", 1, 0, 0));
    ASSERT_TRUE(fs_.write(at("new"), " world", 6, 2, 0));  // origin 2, offset 0 appends
    EXPECT_EQ(readFile(at("new")), "Jello world");
    // When writing, origin 2 adds the offset to the end, the opposite of reading: 11 + 2 = 13, so
    // the file grows to 14 bytes with zeros at 11 and 12.
    ASSERT_TRUE(fs_.write(at("new"), "!", 1, 2, 2));  // past the end: a zero gap
    EXPECT_EQ(readFile(at("new")), std::string("Jello world\0\0!", 14));
    // A negative offset steps back from the end: 14 - 8 = 6, the place of the small w.
    ASSERT_TRUE(fs_.write(at("new"), "W", 1, 2, -8));
    EXPECT_EQ(readFile(at("new")).substr(0, 11), "Jello World");

    // Origin 1 goes on from where the holder's last write ended.
    Filesystem::handle_t holder = Filesystem::handle();
    ASSERT_TRUE(fs_.write(at("seq"), "abc", 3, 0, 0, holder));
    ASSERT_TRUE(fs_.write(at("seq"), "def", 3, 1, 0, holder));
    // After six bytes the position is 6, and 6 - 4 = 2 replaces the c.
    ASSERT_TRUE(fs_.write(at("seq"), "X", 1, 1, -4, holder));
    EXPECT_EQ(readFile(at("seq")), "abXdef");

    EXPECT_TRUE(records().empty());
}

TEST_F(FilesystemIO, WriteRefusals) {
    EXPECT_FALSE(fs_.write("", "x", 1));
    EXPECT_FALSE(fs_.write(at("a"), nullptr, 1));
    EXPECT_FALSE(fs_.write(at("a"), "x", 0));
    // The count is refused before the data is touched, so the one-byte literal is not read past
    // its end.
    EXPECT_FALSE(fs_.write(at("a"), "x", 1ull << 32));  // one write takes less than 4 GiB
    EXPECT_FALSE(fs_.write(at("a"), "x", 1, 0, -1));
    // The negative offset is found only after the file has been opened, and opening for writing
    // may create it. An empty file is therefore accepted here, but not one with content.
    EXPECT_FALSE(exists(at("a")) && readFile(at("a")).size() > 0);
    EXPECT_TRUE(records().empty());

    // A missing directory: the system's message, nothing made.
    EXPECT_FALSE(fs_.write(at("no/such/dir/f"), "x", 1));
    EXPECT_TRUE(logged(orvik::Log::ERROR, "No such file or directory"));
}

TEST_F(FilesystemIO, WriteAndResizeNeverGoThroughALink) {
    writeFile(at("target"), "keep me");
    ASSERT_EQ(::symlink(at("target").c_str(), at("sym").c_str()), 0);
    EXPECT_FALSE(fs_.write(at("sym"), "evil", 4));
    // Resizing to 0 would empty the target if the link were followed, so the unchanged text below
    // covers both calls.
    EXPECT_FALSE(fs_.resize(at("sym"), 0));
    EXPECT_EQ(readFile(at("target")), "keep me");

    // A ".lnk" name is written as that file, never as its target.
    ASSERT_TRUE(fs_.symlink(at("target"), at("shell")));
    ASSERT_TRUE(fs_.write(at("shell.lnk"), "plain bytes", 11));
    // A write does not shorten the file, so bytes of the former link file may follow the new ones;
    // only the first 11 are compared.
    EXPECT_EQ(readFile(at("shell.lnk")).substr(0, 11), "plain bytes");
    EXPECT_EQ(readFile(at("target")), "keep me");
    // The write above replaced the start of the link file, so it is made again to give resize a
    // real link to leave alone.
    ASSERT_TRUE(fs_.symlink(at("target"), at("shell")));
    ASSERT_TRUE(fs_.resize(at("shell.lnk"), 3));
    EXPECT_EQ(readFile(at("target")), "keep me");
    EXPECT_EQ(std::filesystem::file_size(at("shell.lnk")), 3u);
}

TEST_F(FilesystemIO, CreateNewRefusesEveryTakenNameAndWritesNothingElse) {
    writeFile(at("outside"), "outside");
    writeFile(at("taken"), "taken");
    ASSERT_EQ(::symlink(at("outside").c_str(), at("link").c_str()), 0);
    ASSERT_EQ(::symlink(at("nowhere").c_str(), at("dangling").c_str()), 0);
    ASSERT_TRUE(fs_.symlink(at("outside"), at("shell")));
    makeDir(at("folder"));
    // The dangling link matters most: its target does not exist, so creating through the link
    // would succeed and make "nowhere", which is checked for below.
    for (const char* name : {"taken", "link", "dangling", "shell.lnk", "folder"}) {
        SCOPED_TRACE(name);
        Filesystem::handle_t holder = Filesystem::handle();
        EXPECT_FALSE(fs_.createNew(at(name), holder));
        EXPECT_EQ(*holder, Filesystem::INVALID_HANDLE);
    }
    EXPECT_EQ(readFile(at("outside")), "outside");
    EXPECT_EQ(readFile(at("taken")), "taken");
    EXPECT_FALSE(exists(at("nowhere")));
    EXPECT_TRUE(logged(orvik::Log::ERROR, "File exists"));

    // A free name: owner-only, and the holder writes the new file.
    Filesystem::handle_t holder = Filesystem::handle();
    ASSERT_TRUE(fs_.createNew(at("fresh"), holder));
    // The holder already has the new file open, so the name given here is not used.
    ASSERT_TRUE(fs_.write(at("ignored"), "new", 3, 0, 0, holder));
    EXPECT_EQ(readFile(at("fresh")), "new");
    struct ::stat info {};
    ASSERT_EQ(::stat(at("fresh").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A filled or empty holder is not overwritten (its handle would leak).
    EXPECT_FALSE(fs_.createNew(at("second"), holder));
    Filesystem::handle_t none;
    EXPECT_FALSE(fs_.createNew(at("second"), none));
    EXPECT_FALSE(exists(at("second")));
}

TEST_F(FilesystemIO, SetModeChangesTheFileButNeverALinkTarget) {
    // lstat looks at the name itself and not at a link's target. The failure value 0xFFFF lies
    // outside the 07777 mask, so a file that cannot be examined cannot match an expected mode.
    auto bits = [](const std::string& path) {
        struct ::stat info {};
        return ::lstat(path.c_str(), &info) == 0 ? uint32_t(info.st_mode & 07777) : 0xFFFFu;
    };
    ASSERT_EQ(::chmod(file_.c_str(), 0600), 0);
    for (uint32_t mode : {0640u, 0444u, 0600u}) {
        EXPECT_TRUE(fs_.setMode(file_, mode));
        EXPECT_EQ(bits(file_), mode);
    }
    ASSERT_EQ(::symlink(file_.c_str(), at("link").c_str()), 0);
    EXPECT_FALSE(fs_.setMode(at("link"), 0666));
    EXPECT_EQ(bits(file_), 0600u);
    EXPECT_FALSE(fs_.setMode(at("missing"), 0600));
    EXPECT_FALSE(fs_.setMode("", 0600));

    // An ordinary new file's bits: 0666 less the umask.
    const mode_t mask = ::umask(027);
    // 0666 without the bits of 027 is 0640. The umask belongs to the whole process, so the old one
    // is put back right after this check, before later tests create files.
    EXPECT_EQ(Filesystem::defaultMode(), 0640u);
    ::umask(mask);
    EXPECT_EQ(Filesystem::defaultMode(), 0666u & ~uint32_t(mask));
}

TEST_F(FilesystemIO, ResizeCreatesExtendsAndTruncates) {
    ASSERT_TRUE(fs_.resize(at("fresh"), 0));
    EXPECT_TRUE(exists(at("fresh")));
    EXPECT_EQ(std::filesystem::file_size(at("fresh")), 0u);
    ASSERT_TRUE(fs_.resize(file_, 10));
    EXPECT_EQ(readFile(file_), hundred().substr(0, 10));
    // Growing again does not bring back the bytes cut off: 10 and 11 were in the file before and
    // now read as zeros.
    ASSERT_TRUE(fs_.resize(file_, 12));
    EXPECT_EQ(readFile(file_), hundred().substr(0, 10) + std::string(2, '\0'));

    // The holder's position is left at the new size.
    Filesystem::handle_t holder = Filesystem::handle();
    ASSERT_TRUE(fs_.resize(at("grow"), 4, holder));
    // resize moves the position to the new size, 4, so origin 1 with offset 0 appends right after
    // the four zero bytes.
    ASSERT_TRUE(fs_.write(at("grow"), "end", 3, 1, 0, holder));
    EXPECT_EQ(readFile(at("grow")), std::string(4, '\0') + "end");

    EXPECT_FALSE(fs_.resize("", 1));
    EXPECT_FALSE(fs_.resize(at("no/dir/f"), 1));
    EXPECT_TRUE(logged(orvik::Log::ERROR, "No such file or directory"));
}

TEST_F(FilesystemIO, SyncFlushesFilesAndAcceptsObjectsWithoutBuffers) {
    EXPECT_TRUE(fs_.sync(file_));
    Filesystem::handle_t holder = Filesystem::handle();
    ASSERT_TRUE(fs_.write(at("w"), "x", 1, 0, 0, holder));
    EXPECT_TRUE(fs_.sync(at("ignored"), holder));
    // Unlike reading, opening for a sync does not ask for a regular file, so a device gets as far
    // as the flush.
    EXPECT_TRUE(fs_.sync("/dev/null"));  // fsync reports EINVAL: nothing to flush
    EXPECT_TRUE(records().empty());
    EXPECT_FALSE(fs_.sync(at("missing")));
    EXPECT_TRUE(logged(orvik::Log::ERROR, "No such file or directory"));
    EXPECT_FALSE(fs_.sync(""));
}

TEST_F(FilesystemIO, HandlesAreClosedWithTheHolder) {
    int probe;
    {
        Filesystem::handle_t holder = Filesystem::handle();
        ASSERT_EQ(fs_.read(file_, 0, 0, holder).size(), 100u);
        // The number is copied because the holder is gone after the block. It has to be probed
        // before anything else is opened, since the system may hand the same number out again.
        probe = *holder;
        EXPECT_NE(::fcntl(probe, F_GETFD), -1);
        EXPECT_TRUE(::fcntl(probe, F_GETFD) & FD_CLOEXEC);
    }
    EXPECT_EQ(::fcntl(probe, F_GETFD), -1);  // closed by the holder
    // Calls without a holder leave no descriptor behind.
    int before = ::dup(0);
    ::close(before);
    fs_.read(file_);
    fs_.write(at("x"), "y", 1);
    // dup gives the lowest free descriptor. If the read or the write above had left one open, it
    // would occupy the number seen before and this one would come out higher.
    int after = ::dup(0);
    ::close(after);
    EXPECT_EQ(before, after);
}

}  // namespace
