// A second thread exchanges a directory of the destination with a symbolic
// link to a directory outside, in a tight loop, while a container of about
// 2,000 files extracts, continues from its resume file, or starts over, on
// the calling thread or in batches on two threads, as a split container is.
// Whatever the timing, nothing outside the destination changes, and every
// run either completes or reports what it refused. Another thread exchanges
// a chunked file being extracted with a hard link of a file outside, while
// its data is written or while its attributes are restored: the outside
// file keeps its bytes, mode and time. A folder, or a file, swapped for a
// link (symbolic, or a hard link of a file outside) between the look at the
// file and the setting of its time changes nothing outside either.
//
// A few rounds run by default; VELTRA_RACE_RUNS gives more.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"
#include "store/testsupport/ExtractSandbox.h"

namespace orvik {
namespace {

using testsupport::ExtractSandbox;
namespace fs = std::filesystem;

constexpr int FILES = 2000;

int rounds() {
    const char* text = std::getenv("VELTRA_RACE_RUNS");
    const int asked = text ? std::atoi(text) : 0;
    return asked > 0 ? asked : 3;
}

// Exchanges dest/sub (a directory) and dest/swap (a link to outside) until
// stopped; both names always exist, one of each kind.
class Swapper {
public:
    explicit Swapper(const std::string& dest) : sub(dest + "/sub"), swap(dest + "/swap") {
        thread = std::thread([this] {
            while (!stop.load(std::memory_order_relaxed))
                if (::renameat2(AT_FDCWD, sub.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE) == 0) ++swaps;
        });
    }
    ~Swapper() { finish(); }
    void finish() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
    std::string sub, swap;
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> swaps{0};
    std::thread thread;
};

struct RaceBox {
    RaceBox() {
        const uint64_t sub = box.directory(0, "sub");
        const uint64_t inner = box.directory(sub, "inner");
        for (int i = 0; i < FILES; ++i) {
            const uint64_t parent = i % 4 == 0 ? inner : sub;
            last = box.file(parent, "f" + std::to_string(i), "txt", "data " + std::to_string(i));
        }
        box.hardLink(sub, "hard", "txt", last);
        box->meta.setNumber("mtime", 1);
        box.seal();
        fs::create_directories(box.dest + "/sub");
        fs::create_symlink(box.outside, box.dest + "/swap");
    }
    // Outside is as it was: only its own file, with its own content.
    void expectOutsideUntouched() {
        const std::map<std::string, std::string> expected = {{"keep.txt", "outside"}};
        EXPECT_EQ(ExtractSandbox::snapshot(box.outside), expected);
    }
    // A run that fails names what it refused: a node, or a folder the swap
    // kept it from making.
    void expectReported(bool ok) {
        if (!ok) {
            EXPECT_TRUE(box.recorder().has("is not extracted", Log::ERROR) ||
                        box.recorder().has("Failed to create directory", Log::ERROR));
        }
    }
    ExtractSandbox box;
    uint64_t last = 0;
};

TEST(ExtractRace, ADirectorySwappedForALinkNeverLeadsOutside) {
    struct step_t {
        const char* what;
        bool (*run)(Veltra&);
    };
    const std::vector<step_t> steps = {
        {"whole run", [](Veltra& s) { return s.extract(0); }},
        {"continued run",
         [](Veltra& s) {
             s.setContinue(true);
             const bool ok = s.extract(0);
             s.setContinue(false);
             return ok;
         }},
        {"start over", [](Veltra& s) { return s.discardResume(); }},
        {"single directory", [](Veltra& s) { return s.extract(1); }},
    };
    struct road_t {
        const char* what;
        uint16_t threads;
    };
    // Two batch threads each keep the folders they reached open while the
    // other works elsewhere.
    const road_t roads[] = {{"one thread", 1}, {"two batch threads", 2}};
    for (int round = 0; round < rounds(); ++round) {
        for (const road_t& road : roads) {
            RaceBox race;
            race.box.onThreads(road.threads);
            race.box.recordWriters();
            Swapper swapper(race.box.dest);
            for (const step_t& step : steps) {
                SCOPED_TRACE(std::string(step.what) + ", " + road.what + ", round " + std::to_string(round));
                const bool ok = step.run(*race.box);
                // Start over answers by its result alone.
                if (std::string(step.what) != "start over") race.expectReported(ok);
                race.expectOutsideUntouched();
            }
            swapper.finish();
            EXPECT_GT(swapper.swaps.load(), 0u);
            EXPECT_EQ(race.box.writers().size() > 1, road.threads > 1) << road.what;
            race.expectOutsideUntouched();
        }
    }
}

// The outside file as the test left it: its inode, bytes, mode and time.
struct Outside {
    explicit Outside(const std::string& path) : path(path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        inode = info.st_ino;
        mode = info.st_mode & 07777;
        seconds = info.st_mtim.tv_sec;
        nanoseconds = info.st_mtim.tv_nsec;
    }
    void expectUnchanged() const {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        const std::string bytes = testing::readFile(path);
        EXPECT_TRUE(bytes == "outside") << bytes.size() << " bytes: " << bytes.substr(0, 16);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(info.st_mtim.tv_sec, seconds);
        EXPECT_EQ(info.st_mtim.tv_nsec, nanoseconds);
    }
    std::string path;
    ino_t inode = 0;
    mode_t mode = 0;
    time_t seconds = 0;
    long nanoseconds = 0;
};

ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Exchanges dest/big.bin with dest/decoy.bin, a hard link of the outside
// file, from the moment it is told to start until stopped.
class LinkSwapper {
public:
    explicit LinkSwapper(const std::string& dest) : file(dest + "/big.bin"), decoy(dest + "/decoy.bin") {
        thread = std::thread([this] {
            while (!go.load() && !stop.load()) std::this_thread::yield();
            while (!stop.load(std::memory_order_relaxed))
                if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, decoy.c_str(), RENAME_EXCHANGE) == 0) ++swaps;
        });
    }
    ~LinkSwapper() { finish(); }
    void finish() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
    std::string file, decoy;
    std::atomic<bool> go{false}, stop{false};
    std::atomic<uint64_t> swaps{0};
    std::thread thread;
};

// Small files before the chunked one, so that the attribute pass has work
// to do while the exchanges begin; the chunked file is read-only and dated
// in a container made on Windows, so its attribute pass changes both.
struct LinkRaceBox {
    static constexpr int SMALL = 200;
    static constexpr uint64_t CHUNK = 4096;
    static constexpr int CHUNKS = 16;
    static constexpr uint64_t TIME = 1500000000000;

    LinkRaceBox() {
        for (int i = 0; i < SMALL; ++i) box.file(0, "s" + std::to_string(i), "txt", "small " + std::to_string(i));
        data.resize(CHUNK * CHUNKS);
        for (size_t i = 0; i < data.size(); ++i) data[i] = char('a' + i % 26);
        head = box.chunked(0, "big", data, CHUNK);
        box->byId[head]->time = TIME;
        box->byId[head]->attributes = Filesystem::ATTRIBUTE_READONLY;
        box->meta.setByte("mtime", 1);
        box->meta.setByte("os", 3);
        box.seal();
        const std::string keep = box.outside + "/keep.txt";
        ::chmod(keep.c_str(), 0644);
        const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        ::utimensat(AT_FDCWD, keep.c_str(), times, 0);
        EXPECT_EQ(::link(keep.c_str(), (box.dest + "/decoy.bin").c_str()), 0);
    }
    ExtractSandbox box;
    std::string data;
    uint64_t head = 0;
};

TEST(ExtractRace, AHardLinkSwappedInForAChunkedFileIsNeverWrittenThrough) {
    enum class phase_t { DATA, ATTRIBUTES };
    struct case_t {
        const char* what;
        phase_t phase;
        uint16_t threads;
    };
    // On two threads the chunks of the file are written by both.
    const case_t cases[] = {{"during the data", phase_t::DATA, 1},
                            {"during the data, on two batch threads", phase_t::DATA, 2},
                            {"during the attributes", phase_t::ATTRIBUTES, 1}};
    for (const case_t& c : cases) {
        int refused = 0;
        for (int round = 0; round < rounds(); ++round) {
            SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
            LinkRaceBox race;
            race.box.onThreads(c.threads);
            const Outside outside(race.box.outside + "/keep.txt");
            LinkSwapper swapper(race.box.dest);
            // The exchanges begin after the first piece of the chunked file,
            // or after its last one, when only the attribute pass is left.
            std::atomic<uint64_t> written{0};
            race.box->callbacks.set<Veltra::StatsFn>("stats", [&](const std::string& name, uint64_t bytes) {
                if (name.size() < 8 || name.compare(name.size() - 8, 8, "/big.bin") != 0) return;
                written += bytes;
                if (c.phase == phase_t::DATA || written.load() == race.data.size()) swapper.go = true;
            });
            const bool ok = race.box->extract(0);
            swapper.finish();
            outside.expectUnchanged();
            if (!ok) {
                ++refused;
                EXPECT_TRUE(race.box.recorder().has("is no longer the file this extraction made", Log::ERROR))
                    << race.box.recorder().text();
                continue;
            }
            // A run that met no exchanged entry wrote all of its own file;
            // the exchanges may have left it under the other name.
            const std::string file = race.box.dest + "/big.bin", decoy = race.box.dest + "/decoy.bin";
            if (inodeOf(file) == outside.inode) {
                ASSERT_EQ(::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, decoy.c_str(), RENAME_EXCHANGE), 0);
            }
            EXPECT_TRUE(testing::readFile(file) == race.data) << "the extracted file holds other bytes";
            EXPECT_EQ(race.box->fs.mtime(file, false), LinkRaceBox::TIME);
        }
        std::printf("[ figures  ] %s: %d runs, %d refused an exchanged entry, %d finished clean\n", c.what,
                    rounds(), refused, rounds() - refused);
    }
}

// The moment between the look at an extracted file and the setting of its
// time: its folder, or the file itself, is swapped for a link to outside
// right there. The time goes onto what the run made (through the folder it
// holds open) or onto the link itself, never through the link: outside
// keeps its entries, bytes, modes and times.
TEST(ExtractRace, AnEntrySwappedForALinkWhileItsTimeIsSetNeverLeadsOutside) {
    struct case_t {
        const char* what;
        void (*swap)(const std::string& dest, const std::string& outside);
        // The entry whose time is being set when the swap happens.
        const char* during = "keep.txt";
    };
    const case_t cases[] = {
        {"its folder",
         [](const std::string& dest, const std::string& outside) {
             ASSERT_EQ(::symlink(outside.c_str(), (dest + "/link").c_str()), 0);
             ASSERT_EQ(::renameat2(AT_FDCWD, (dest + "/sub").c_str(), AT_FDCWD, (dest + "/link").c_str(),
                                   RENAME_EXCHANGE),
                       0);
         }},
        {"the file itself",
         [](const std::string& dest, const std::string& outside) {
             ASSERT_EQ(::symlink((outside + "/keep.txt").c_str(), (dest + "/link").c_str()), 0);
             ASSERT_EQ(::rename((dest + "/link").c_str(), (dest + "/sub/keep.txt").c_str()), 0);
         }},
        // A regular file under the name, but not the one the run made, put
        // there before the look at it (while its folder's time is set).
        {"the file itself, for a hard link of the file outside",
         [](const std::string& dest, const std::string& outside) {
             ASSERT_EQ(::link((outside + "/keep.txt").c_str(), (dest + "/link").c_str()), 0);
             ASSERT_EQ(::rename((dest + "/link").c_str(), (dest + "/sub/keep.txt").c_str()), 0);
         },
         "sub"},
    };
    constexpr uint64_t TIME = 1500000000000;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractSandbox box;
        const uint64_t sub = box.directory(0, "sub");
        // Named as the outside file, so that a way through the link would reach it.
        for (const char* name : {"keep", "later"}) box->byId[box.file(sub, name, "txt", name)]->time = TIME;
        box->byId[sub]->time = TIME;
        box->meta.setByte("mtime", 1);
        box.seal();
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (box.outside + "/keep.txt").c_str(), old, 0), 0);
        ASSERT_EQ(::utimensat(AT_FDCWD, box.outside.c_str(), old, 0), 0);
        const Outside file(box.outside + "/keep.txt"), folder(box.outside);
        const std::string dest = box.dest, outside = box.outside;
        platform::faults::afterNamed(platform::faults::Step::TIMES, c.during, [&] { c.swap(dest, outside); });

        box->extract(0);
        platform::faults::clear();

        EXPECT_EQ(ExtractSandbox::snapshot(box.outside), (std::map<std::string, std::string>{{"keep.txt", "outside"}}));
        file.expectUnchanged();
        struct stat info {};
        ASSERT_EQ(::stat(box.outside.c_str(), &info), 0);
        EXPECT_EQ(info.st_mtim.tv_sec, folder.seconds);
        EXPECT_EQ(info.st_mtim.tv_nsec, folder.nanoseconds);
    }
}

}  // namespace
}  // namespace orvik
