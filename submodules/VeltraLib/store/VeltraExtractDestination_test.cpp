// The destination of an extraction as the store reaches it: a directory
// handed over open stays the one written below, whatever its path leads to
// later; a deep chain of folders is made one lookup a folder; a failed file
// operation says the system's reason; a name the system cannot hold is
// refused by itself; an interrupt stops the writing within one piece.
//
// The swap rounds run a few times by default; VELTRA_RACE_RUNS gives more.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>

#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/Descriptor.h"
#include "store/testsupport/ExtractSandbox.h"

namespace orvik {
namespace {

using testsupport::ExtractSandbox;
using Snapshot = std::map<std::string, std::string>;
namespace faults = platform::faults;

int rounds() {
    const char* text = std::getenv("VELTRA_RACE_RUNS");
    const int asked = text ? std::atoi(text) : 0;
    return asked > 0 ? asked : 3;
}

constexpr int FILES = 12;

// dest/sub with FILES files and a file at the top; `seal` points the store
// at the destination's path.
struct SwapBox {
    SwapBox() {
        sub = box.directory(0, "sub");
        for (int i = 0; i < FILES; ++i) box.file(sub, "f" + std::to_string(i), "txt", "data " + std::to_string(i));
        box.file(0, "top", "txt", "top");
        box.seal();
    }
    // The destination's name leads to the outside folder from now on; what
    // was there is at dest.moved.
    void swap() {
        ASSERT_EQ(::rename(box.dest.c_str(), moved().c_str()), 0);
        ASSERT_EQ(::symlink(box.outside.c_str(), box.dest.c_str()), 0);
    }
    std::string moved() const { return box.dest + ".moved"; }
    void expectOutsideUntouched() {
        const Snapshot expected = {{"keep.txt", "outside"}};
        EXPECT_EQ(ExtractSandbox::snapshot(box.outside), expected);
    }
    ExtractSandbox box;
    uint64_t sub = 0;
};

TEST(ExtractDestination, ADestinationSwappedForALinkToAnOutsideFolderNeverLeadsThere) {
    enum class road_t { DESCRIPTOR, PATH };
    struct case_t {
        const char* what;
        road_t road;
        bool whole;
        int after;  // files written before the swap; -1: before the run; -2: before the hand-over
    };
    // Swapped after the caller opened it and before it handed it over, the
    // name leads elsewhere already: only a store that adopts the descriptor,
    // never resolving the name it is shown, writes where the caller opened.
    constexpr int BEFORE_HAND_OVER = -2;
    const case_t cases[] = {
        {"descriptor, swapped before the hand-over, whole", road_t::DESCRIPTOR, true, BEFORE_HAND_OVER},
        {"descriptor, swapped before the hand-over, one folder", road_t::DESCRIPTOR, false, BEFORE_HAND_OVER},
        {"descriptor, swapped before the run, whole", road_t::DESCRIPTOR, true, -1},
        {"descriptor, swapped before the run, one folder", road_t::DESCRIPTOR, false, -1},
        {"descriptor, swapped during the run, whole", road_t::DESCRIPTOR, true, 1},
        {"descriptor, swapped during the run, one folder", road_t::DESCRIPTOR, false, 1},
        {"path, swapped during the run, whole", road_t::PATH, true, 1},
    };
    for (int round = 0; round < rounds(); ++round)
        for (const case_t& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
            SwapBox race;
            // Each round swaps at another file.
            const int after = c.after < 0 ? c.after : c.after + round % FILES;
            int written = 0;
            race.box->callbacks.set<Veltra::StatsFn>("stats", [&](const std::string&, uint64_t) {
                if (++written == after) race.swap();
            });
            if (c.road == road_t::DESCRIPTOR) {
                const platform::Descriptor opened(::open(race.box.dest.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                ASSERT_TRUE(opened.valid());
                if (after == BEFORE_HAND_OVER) race.swap();
                race.box->setDirectory(opened.get(), race.box.dest);
            }
            if (after == -1) race.swap();
            const bool ok = race.box->extract(c.whole ? 0 : race.sub);
            race.expectOutsideUntouched();
            EXPECT_TRUE(ok) << race.box.recorder().text();
            // Everything went where the run started, now at dest.moved.
            const Snapshot landed = ExtractSandbox::snapshot(race.moved());
            EXPECT_EQ(landed.count("sub/f" + std::to_string(FILES - 1) + ".txt"), 1u);
            if (c.whole) {
                EXPECT_EQ(landed.count("top.txt"), 1u);
            }
        }
}

// The store keeps its own duplicate: the caller may close its descriptor at
// once, and setPath() takes the store back to paths.
TEST(ExtractDestination, TheStoreKeepsItsOwnDescriptorUntilTheNextPath) {
    SwapBox b;
    const std::string other = b.box.sandbox / "other";
    std::filesystem::create_directories(other);
    {
        const platform::Descriptor opened(::open(other.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        b.box->setDirectory(opened.get(), other);
    }
    ASSERT_TRUE(b.box->extract(b.sub));
    EXPECT_EQ(testing::readFile(other + "/sub/f0.txt"), "data 0");
    b.box->setPath(b.box.dest, "");
    ASSERT_TRUE(b.box->extract(b.sub));
    EXPECT_EQ(testing::readFile(b.box.dest + "/sub/f0.txt"), "data 0");

    b.box->setDirectory(-1, "nowhere");
    EXPECT_FALSE(b.box->extract(b.sub));
    EXPECT_TRUE(b.box.recorder().has("Destination \"nowhere\" is not an open directory", Log::ERROR));
}

// This process's descriptors that name `dir` itself (`atRoot`) or lead below it.
std::vector<std::string> heldAt(const std::string& dir, bool atRoot) {
    std::vector<std::string> held;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (error) continue;
        const bool below = target.compare(0, dir.size() + 1, dir + "/") == 0;
        if (atRoot ? target == dir : below) held.push_back(target);
    }
    return held;
}

// Nothing a run opened below its destination stays open after it, however it
// ends; the directory handed over stays until it is let go, then nothing of it.
TEST(ExtractDestination, NothingBelowTheDestinationStaysOpenAfterARun) {
    enum class end_t { SUCCESS, FAILED_WRITE, INTERRUPTED };
    struct case_t {
        const char* what;
        end_t end;
        bool handedOver;
    };
    const case_t cases[] = {
        {"handed over, success", end_t::SUCCESS, true},
        {"handed over, a file cannot be written", end_t::FAILED_WRITE, true},
        {"handed over, interrupted", end_t::INTERRUPTED, true},
        {"by path, success", end_t::SUCCESS, false},
        {"by path, interrupted", end_t::INTERRUPTED, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractSandbox b;
        const uint64_t top = b.directory(0, "a");
        const uint64_t deep = b.directory(b.directory(top, "b"), "c");
        for (int i = 0; i < 4; ++i) b.file(deep, "f" + std::to_string(i), "txt", "data");
        b.seal();
        const std::string dest = std::filesystem::canonical(b.dest).string();
        if (c.handedOver) {
            const platform::Descriptor opened(::open(dest.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            ASSERT_TRUE(opened.valid());
            b->setDirectory(opened.get(), dest);
        }
        if (c.end == end_t::FAILED_WRITE) faults::failNext(faults::Step::CREATE, EIO);
        if (c.end == end_t::INTERRUPTED)
            b->callbacks.set<Veltra::StatsFn>("stats", [&](const std::string&, uint64_t) { b->interrupt = true; });
        // One folder, as the application's item extraction asks.
        EXPECT_EQ(b->extract(top), c.end == end_t::SUCCESS) << b.recorder().text();
        faults::clear();
        EXPECT_EQ(heldAt(dest, false), std::vector<std::string>{});
        EXPECT_EQ(heldAt(dest, true).size(), c.handedOver ? 1u : 0u);
        b->releaseDirectory();
        EXPECT_EQ(heldAt(dest, true), std::vector<std::string>{});
        EXPECT_FALSE(b->extract(top));  // nowhere to go until the next destination
    }
}

// Reads a file below `root` one directory at a time: the chain is longer
// than any path the system takes in one call.
std::string readBelow(const std::string& root, const std::vector<std::string>& parts) {
    platform::Descriptor current(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (size_t i = 0; current.valid() && i + 1 < parts.size(); ++i)
        current = platform::Descriptor(::openat(current.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
    if (!current.valid()) return "<missing>";
    const platform::Descriptor file(::openat(current.get(), parts.back().c_str(), O_RDONLY | O_NOFOLLOW));
    if (!file.valid()) return "<missing>";
    char bytes[64];
    const ssize_t got = ::read(file.get(), bytes, sizeof bytes);
    return got < 0 ? "<unreadable>" : std::string(bytes, size_t(got));
}

TEST(ExtractDestination, AChainOfFiveThousandFoldersExtractsWholeAndByItsTop) {
    constexpr int DEPTH = 5000;
    ExtractSandbox b;
    std::vector<std::string> parts;
    constexpr int MIDDLE = 3000;  // deeper than one path the system takes
    uint64_t parent = 0, top = 0, middle = 0;
    for (int i = 0; i < DEPTH; ++i) {
        parent = b.directory(parent, "d");
        if (i == 0) top = parent;
        if (i + 1 == MIDDLE) middle = parent;
        parts.push_back("d");
    }
    b.file(parent, "leaf", "txt", "deep");
    // After the leaf: its folder is reached again from far below.
    b.file(middle, "mid", "txt", "middle");
    b.file(top, "near", "txt", "near");
    b->byId[top]->time = 1500000000000;
    b->meta.setNumber("mtime", 1);
    b.seal();
    parts.push_back("leaf.txt");
    struct case_t {
        const char* what;
        bool whole;
    };
    for (const case_t& c : {case_t{"whole", true}, case_t{"by its top folder", false}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(b->extract(c.whole ? 0 : top)) << b.recorder().text();
        EXPECT_EQ(readBelow(b.dest, parts), "deep");
        std::vector<std::string> toMiddle(parts.begin(), parts.begin() + MIDDLE);
        toMiddle.push_back("mid.txt");
        EXPECT_EQ(readBelow(b.dest, toMiddle), "middle");
        EXPECT_EQ(testing::readFile(b.dest + "/d/near.txt"), "near");
        // The top folder's time is set after everything below it arrived.
        EXPECT_EQ(b->fs.mtime(b.dest + "/d", false), 1500000000000u);
        // Removed through descriptors: the sandbox's own cleanup goes by path.
        const platform::Descriptor root(::open(b.dest.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(platform::Beneath::removeAll(root.get(), "d"));
    }
}

// What every folder of a chain holds: a file with data, an empty file, a
// link (its file "l.lnk"), a file of several chunks ("f.bin"), or a hard link
// to a file of a folder "o" beside the chain.
enum class Held { DATA, EMPTY, LINK, CHUNKED, HARD_LINK };

// The bytes the entry of a level holds.
std::string levelBytes(Held held, int level) { return held == Held::EMPTY ? "" : "file " + std::to_string(level); }

// A chain of `depth` folders named `name`, each holding `held` (with
// levelBytes), the deepest deep.txt as well; every entry dated `time`. With
// `secretsBeside` a secrets node "s" holding a file stands beside the chain.
uint64_t filedChain(ExtractSandbox& b, int depth, const std::string& name, uint64_t time, Held held = Held::DATA,
                    bool secretsBeside = false) {
    // Three bytes a chunk: each file has four.
    constexpr uint64_t CHUNK = 3;
    const uint64_t origins = held == Held::HARD_LINK ? b.directory(0, "o") : 0;
    uint64_t parent = 0, top = 0;
    for (int level = 0; level < depth; ++level) {
        parent = b.directory(parent, name);
        if (level == 0) top = parent;
        const std::string bytes = levelBytes(held, level);
        uint64_t id = 0;
        switch (held) {
            case Held::LINK: id = b.link(parent, "l", "deep.txt"); break;
            case Held::CHUNKED: id = b.chunked(parent, "f", bytes, CHUNK); break;
            case Held::HARD_LINK: {
                const uint64_t origin = b.file(origins, "f" + std::to_string(level), "txt", bytes);
                b->byId[origin]->time = time;
                id = b.hardLink(parent, "f", "txt", origin);
                break;
            }
            default: id = b.file(parent, "f", "txt", bytes); break;
        }
        b->byId[id]->time = time;
    }
    b.file(parent, "deep", "txt", "deep");
    if (secretsBeside) b.file(b.secrets(0, "s"), "f", "txt", "secret");
    b->meta.setNumber("mtime", 1);
    b.seal();
    return top;
}

// The levels of such a chain below `root` whose entry is there with its
// bytes (a link file: any) and its time, reached from descriptors: the chain
// is longer than any path.
int filedLevels(const std::string& root, const std::string& name, int depth, uint64_t time, Held held = Held::DATA) {
    platform::Descriptor current(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const char* entry = held == Held::LINK ? "l.lnk" : held == Held::CHUNKED ? "f.bin" : "f.txt";
    int found = 0;
    for (int level = 0; level < depth && current.valid(); ++level) {
        current = platform::Descriptor(
            ::openat(current.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!current.valid()) break;
        const platform::Descriptor file(::openat(current.get(), entry, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        char bytes[64];
        const ssize_t got = file.valid() ? ::read(file.get(), bytes, sizeof bytes) : -1;
        struct stat info {};
        if (got >= 0 && (held == Held::LINK || std::string(bytes, size_t(got)) == levelBytes(held, level)) &&
            ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode) &&
            uint64_t(info.st_mtim.tv_sec) * 1000 == time)
            ++found;
    }
    return found;
}

void removeBelow(const std::string& root, const std::string& name) {
    const platform::Descriptor top(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(platform::Beneath::removeAll(top.get(), name));
}

// A resume file of the sandbox's container vouching for every other node
// with data of `b`; the bytes of the nodes it leaves out.
uint64_t resumeHalf(ExtractSandbox& b) {
    std::string lines = "VELTRA-EXTRACT\t1\t30313233343536373839616263646566\t0\t0\n";  // of UID
    uint64_t left = 0;
    bool listed = false;
    for (const auto& [id, bytes] : b.records) {
        if (bytes.empty()) continue;
        listed = !listed;
        if (!listed) {
            left += bytes.size();
            continue;
        }
        const uint32_t crc = uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
        lines += std::to_string(id) + "\t" + std::to_string(bytes.size()) + "\t" + std::to_string(crc) + "\n";
    }
    testing::writeFile(b.dest + "/.veltra-extract", lines);
    return left;
}

TEST(ExtractDestination, AChainOfFoldersEachHoldingAFileExtractsEveryFileWholeAndByItsTop) {
    constexpr uint64_t TIME = 1500000000000;
    // Every chain is longer than one path the system takes. A link is still
    // placed by its whole path, each one costing its depth: its chain is
    // shorter, and so are the later ones, which the disk's own work makes
    // slow enough. A continued run goes on from a resume file that vouches
    // for every other file a whole run left: it writes the others only. By
    // its top folder, a hard link's origin is not extracted: each link gets
    // a copy. A secrets node lies at the top, so only a whole run meets it.
    enum class Run { FRESH, CONTINUED, SECRETS_BESIDE };
    const struct {
        Held held;
        int depth;
        Run run;
        const char* shown;
    } rows[] = {{Held::DATA, 3000, Run::FRESH, "a file with data"},
                {Held::EMPTY, 3000, Run::FRESH, "an empty file"},
                {Held::LINK, 2100, Run::FRESH, "a link"},
                {Held::CHUNKED, 2100, Run::FRESH, "a chunked file"},
                {Held::HARD_LINK, 2100, Run::FRESH, "a hard link"},
                {Held::DATA, 2100, Run::CONTINUED, "a file with data, continued"},
                {Held::CHUNKED, 2100, Run::CONTINUED, "a chunked file, continued"},
                {Held::DATA, 2100, Run::SECRETS_BESIDE, "a file with data, a secrets node beside"}};
    for (const auto& [held, depth, run, shown] : rows) {
        SCOPED_TRACE(shown);
        ExtractSandbox b;
        const uint64_t top = filedChain(b, depth, "d", TIME, held, run == Run::SECRETS_BESIDE);
        if (run == Run::CONTINUED) {
            ASSERT_TRUE(b->extract(0)) << b.recorder().text();
            const uint64_t left = resumeHalf(b);
            uint64_t written = 0;
            b->callbacks.set<Veltra::StatsFn>("stats", [&](const std::string&, uint64_t bytes) { written += bytes; });
            b->setContinue(true);
            ASSERT_TRUE(b->extract(0)) << b.recorder().text();
            EXPECT_EQ(written, left);
            EXPECT_EQ(filedLevels(b.dest, "d", depth, TIME, held), depth);
            removeBelow(b.dest, "d");
            continue;
        }
        for (const bool whole : {true, false}) {
            if (!whole && run == Run::SECRETS_BESIDE) continue;
            SCOPED_TRACE(whole ? "whole" : "by its top folder");
            ASSERT_TRUE(b->extract(whole ? 0 : top)) << b.recorder().text();
            EXPECT_EQ(filedLevels(b.dest, "d", depth, TIME, held), depth);
            if (run == Run::SECRETS_BESIDE) EXPECT_FALSE(std::filesystem::exists(b.dest + "/s"));
            removeBelow(b.dest, "d");
        }
    }
}

// The deepest file cannot be made for want of memory: the run fails, says
// why, and no line holds more than the start and the end of its path.
TEST(ExtractDestination, AFileDeepInAChainThatCannotBeMadeFailsTheRunInLinesOfBoundedLength) {
    constexpr int DEPTH = 1500;
    constexpr size_t LONGEST_LINE = 4096;
    const std::string name(100, 'n');  // the deepest path: 150 KB
    ExtractSandbox b;
    const uint64_t top = filedChain(b, DEPTH, name, 1500000000000);
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "by its top folder");
        b.recorder().clear();
        faults::failNamed(faults::Step::CREATE, "deep.txt", ENOMEM);
        EXPECT_FALSE(b->extract(whole ? 0 : top));
        faults::clear();
        EXPECT_TRUE(b.recorder().has(std::string("deep.txt\": ") + std::strerror(ENOMEM), Log::ERROR));
        EXPECT_TRUE(b.recorder().has("deep.txt\" is not extracted", Log::ERROR));
        for (const auto& [level, line] : b.recorder().records()) EXPECT_LE(line.size(), LONGEST_LINE);
        removeBelow(b.dest, name);
    }
}

// In a process of its own whose open files are limited to `room` more than
// it holds: whether the run says false, with the system's reason.
[[noreturn]] void extractWithFewDescriptors(ExtractSandbox& b, uint64_t id, int room) {
    int open = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++open;
    }
    const rlimit limit{rlim_t(open + room), rlim_t(open + room)};
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(4);
    const bool done = b->extract(id);
    if (done) _exit(1);
    _exit(b.recorder().has(std::string(": ") + std::strerror(EMFILE), Log::ERROR) ? 0 : 2);
}

// Folders that cannot be made or dated for want of descriptors fail the run,
// though no file is to go into them.
TEST(ExtractDestination, FoldersThatCannotBeMadeOrDatedFailTheRun) {
    GTEST_FLAG_SET(death_test_style, "fast");
    constexpr int DEPTH = 300;
    ExtractSandbox b;
    uint64_t parent = 0, top = 0;
    for (int level = 0; level < DEPTH; ++level) {
        parent = b.directory(parent, "d");
        if (level == 0) top = parent;
        b->byId[parent]->time = 1500000000000;
    }
    b->meta.setNumber("mtime", 1);
    b.seal();
    for (const int room : {4, 12, 24}) {
        for (const bool whole : {true, false}) {
            SCOPED_TRACE(std::to_string(room) + (whole ? " whole" : " by its top folder"));
            EXPECT_EXIT(extractWithFewDescriptors(b, whole ? 0 : top, room), ::testing::ExitedWithCode(0), "");
            // Each case starts from an empty destination.
            std::filesystem::remove_all(b.dest);
            std::filesystem::create_directories(b.dest);
        }
    }
}

TEST(ExtractDestination, AFailedFileOperationLogsTheSystemsReason) {
    // A file is sized before its data only when it comes in several pieces
    // (frames of 2 bytes here); one piece gives the file its size itself.
    struct case_t {
        const char* what;
        faults::Step step;
        int error;
        const char* message;
        uint32_t frame;  // 0: the format's default, one frame a file
    };
    const case_t cases[] = {
        {"folder on a read-only system", faults::Step::MKDIR, EROFS, "Failed to create directory \"", 0},
        {"file on a read-only system", faults::Step::CREATE, EROFS, "Failed to create file \"", 0},
        {"size on a full disk", faults::Step::RESIZE, ENOSPC, "Failed to set size 5 for file \"", 2},
        {"data on a full disk", faults::Step::WRITE, ENOSPC, "Failed to write 5 bytes to file \"", 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractSandbox b;
        const uint64_t d = b.directory(0, "d");
        b.file(d, "x", "txt", "xxxxx");
        b.seal(false, c.frame, 1);
        faults::failNext(c.step, c.error);
        EXPECT_FALSE(b->extract(d));
        faults::clear();
        const std::string reason = std::string(": ") + std::strerror(c.error);
        bool found = false;
        for (const auto& [level, line] : b.recorder().records())
            found = found || (level == Log::ERROR && line.find(c.message) != std::string::npos &&
                              line.size() > reason.size() &&
                              line.compare(line.size() - reason.size(), reason.size(), reason) == 0);
        EXPECT_TRUE(found) << b.recorder().text();
    }
}

TEST(ExtractDestination, ANameTooLongForTheSystemIsLoggedAndTheRestExtracted) {
    ExtractSandbox b;
    const std::string longName(300, 'n');
    const uint64_t far = b.directory(0, longName);
    b.file(far, "inside", "txt", "lost");
    b.file(0, longName, "txt", "long");
    b.file(0, "short", "txt", "kept");
    b.seal();
    EXPECT_FALSE(b->extract(0));
    Snapshot landed = ExtractSandbox::snapshot(b.dest);
    landed.erase(".veltra-extract");  // a failed whole run keeps it
    const Snapshot expected = {{"short.txt", "kept"}};
    EXPECT_EQ(landed, expected);
    EXPECT_TRUE(b.recorder().has("too long for this system (at most 255): \"" + longName + "\"", Log::ERROR))
        << b.recorder().text();
    EXPECT_TRUE(b.recorder().has("too long for this system (at most 255): \"" + longName + ".txt\"", Log::ERROR));
}

// The interrupt is raised from the progress of the first piece written:
// what follows it is at most the piece under way.
TEST(ExtractDestination, AnInterruptStopsTheWritingWithinOnePiece) {
    constexpr uint32_t FRAME = 4096;
    struct case_t {
        const char* what;
        int files;
        size_t bytes;
    };
    const case_t cases[] = {
        {"one file of many frames", 1, 16 * FRAME},
        {"many files", 16, FRAME},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractSandbox b;
        for (int i = 0; i < c.files; ++i) b.file(0, "f" + std::to_string(i), "bin", std::string(c.bytes, 'a' + i));
        b.seal(false, FRAME);
        uint64_t after = 0;
        bool raised = false;
        b->callbacks.set<Veltra::StatsFn>("stats", [&](const std::string&, uint64_t bytes) {
            if (raised) after += bytes;
            raised = b->interrupt = true;
        });
        EXPECT_FALSE(b->extract(0));
        EXPECT_TRUE(raised);
        EXPECT_LE(after, FRAME);
    }
}

}  // namespace
}  // namespace orvik
