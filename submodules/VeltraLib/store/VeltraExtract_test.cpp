// Extraction of a hand-built tree over a real container: files, empty
// files, chunks, links, the guards before a run, worker groups, hard links,
// attributes and times, and the release of part files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <thread>

#include "runtime/platform/Beneath.h"
#include "runtime/platform/File.h"
#include "runtime/platform/ShellLink.h"
#include "store/testsupport/ExtractSandbox.h"

namespace orvik {
namespace {

using testsupport::ExtractSandbox;
using Snapshot = std::map<std::string, std::string>;

std::string linkTarget(const std::string& path) {
    platform::ShellLink link;
    return platform::readShellLink(path, link) ? link.target : std::string("<not a link>");
}

// Whether any write bit is set (the tests may run as root, for whom
// access() always allows writing).
bool writable(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) != 0;
}

uint64_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class Extract : public ::testing::Test {
protected:
    // \docs\a.txt, \docs\empty.txt, \big.bin (10 bytes in chunks of 4),
    // \toA (link to a.txt), \named.lnk (a link whose name ends with ".lnk")
    void build() {
        docs = box.directory(0, "docs");
        a = box.file(docs, "a", "txt", "alpha");
        empty = box.file(docs, "empty", "txt", "");
        big = box.chunked(0, "big", "0123456789", 4);
        toA = box.link(0, "toA", "docs\\a.txt", a);
        named = box.link(0, "named", "docs", 0, "lnk");
    }
    Snapshot expected() const {
        return {{"docs", "<dir>"},
                {"docs/a.txt", "alpha"},
                {"docs/empty.txt", ""},
                {"big.bin", "0123456789"},
                {"toA.lnk", box.snapshot(box.dest).at("toA.lnk")},
                {"named.lnk", box.snapshot(box.dest).at("named.lnk")}};
    }

    ExtractSandbox box;
    uint64_t docs = 0, a = 0, empty = 0, big = 0, toA = 0, named = 0;
};

TEST_F(Extract, WholeContainerWritesFilesChunksAndLinks) {
    build();
    box.seal();
    ASSERT_TRUE(box->extract(0));
    EXPECT_EQ(box.snapshot(box.dest), expected());
    EXPECT_EQ(linkTarget(box.dest + "/toA.lnk"), box.dest + "/docs/a.txt");
    EXPECT_EQ(linkTarget(box.dest + "/named.lnk"), box.dest + "/docs");  // no second ".lnk"
    EXPECT_FALSE(testing::exists(box.dest + "/.veltra-extract"));
    EXPECT_EQ(box.snapshot(box.outside), (Snapshot{{"keep.txt", "outside"}}));
}

TEST_F(Extract, SingleNodesLandUnderTheirContainerPath) {
    build();
    box.seal();
    ASSERT_TRUE(box->extract(a));
    EXPECT_EQ(box.snapshot(box.dest), (Snapshot{{"docs", "<dir>"}, {"docs/a.txt", "alpha"}}));
    ASSERT_TRUE(box->extract(big + 2));  // a later chunk stands for its file
    EXPECT_EQ(testing::readFile(box.dest + "/big.bin"), "0123456789");
    ASSERT_TRUE(box->extract(docs));
    EXPECT_EQ(testing::readFile(box.dest + "/docs/empty.txt"), "");
    ASSERT_TRUE(box->extract(toA));
    EXPECT_EQ(linkTarget(box.dest + "/toA.lnk"), box.dest + "/docs/a.txt");
}

// An empty folder is all its extraction has to write: it is made, with its
// time, alone or nested, into an empty destination or over an empty folder
// of its name, and nothing beside it comes along.
TEST(ExtractEmptyFolder, AnEmptyFolderExtractsAsAFolder) {
    struct Case {
        const char* name;
        bool nested;
        bool existing;
    };
    for (const Case& row : {Case{"alone", false, false}, Case{"alone over an empty folder", false, true},
                            Case{"nested", true, false}, Case{"nested over an empty folder", true, true}}) {
        SCOPED_TRACE(row.name);
        ExtractSandbox box;
        const uint64_t m = row.nested ? box.directory(0, "m") : 0;
        const uint64_t empty = box.directory(m, "empty");
        box.file(box.directory(m, "full"), "a", "txt", "alpha");
        constexpr uint64_t time = 1600000000123;
        box->byId[empty]->time = time;
        box->meta.setByte("mtime", 1);
        box.seal();
        const std::string path = row.nested ? "m/empty" : "empty";
        if (row.existing) std::filesystem::create_directories(box.dest + "/" + path);

        ASSERT_TRUE(box->extract(empty));
        Snapshot expected{{path, "<dir>"}};
        if (row.nested) expected["m"] = "<dir>";
        EXPECT_EQ(box.snapshot(box.dest), expected);
        EXPECT_EQ(box->fs.mtime(box.dest + "/" + path, false), time);
    }
}

TEST_F(Extract, AContainerOfSecretsOnlyLeavesTheDestinationAsItWas) {
    const uint64_t s = box.secrets(0, "s");
    box.file(s, "hidden", "txt", "secret");
    box.file(box.directory(s, "inner"), "deeper", "txt", "secret");
    box.seal();
    EXPECT_TRUE(box->extract(0));
    EXPECT_TRUE(box.snapshot(box.dest).empty());
}

// The system refusing to create, size or write a file (made to fail through
// the platform layer: the suite runs as root, which no mode stops). Only a
// file written in several pieces is sized before its data (one written in
// one piece gets its size from that write), so the sizing row's file spans
// two frames.
TEST(ExtractFailures, AFileThatCannotBeWrittenFailsItsNodeAndLeavesNothing) {
    using platform::faults::Step;
    struct case_t {
        const char* what;
        Step step;
        const char* message;
        uint32_t frame;  // 0: the format's default, one frame a file
    };
    const std::vector<case_t> cases = {
        {"create", Step::CREATE, "Failed to create file \"", 0},
        {"size", Step::RESIZE, "Failed to set size 5 for file \"", 2},
        {"write", Step::WRITE, "Failed to write 5 bytes to file \"", 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractSandbox b;
        const uint64_t x = b.file(0, "x", "txt", "xxxxx");
        const uint64_t y = b.file(0, "y", "txt", "yy");
        b.seal(false, c.frame, 1);
        platform::faults::failNext(c.step, EIO);
        const bool ok = b->extract(x);
        platform::faults::clear();
        EXPECT_FALSE(ok);
        EXPECT_TRUE(b.recorder().has(c.message, Log::ERROR));
        EXPECT_TRUE(b.recorder().has("x.txt\" is not extracted", Log::ERROR));
        EXPECT_FALSE(testing::exists(b.dest + "/x.txt"));
        // The fault was one call only: the next file is written.
        EXPECT_TRUE(b->extract(y));
        EXPECT_EQ(testing::readFile(b.dest + "/y.txt"), "yy");
    }
}

// A file written in one piece gets its size from that write: a sizing that
// would fail is never reached, and the file is whole.
TEST(ExtractFailures, AFileWrittenInOnePieceIsNotSizedBeforeItsWrite) {
    ExtractSandbox b;
    const uint64_t x = b.file(0, "x", "txt", "xxxxx");
    b.seal();
    platform::faults::failNext(platform::faults::Step::RESIZE, EIO);
    const bool ok = b->extract(x);
    platform::faults::clear();
    EXPECT_TRUE(ok) << b.recorder().text();
    EXPECT_EQ(testing::readFile(b.dest + "/x.txt"), "xxxxx");
    EXPECT_FALSE(b.recorder().has("Failed to set size", Log::ERROR));
}

// The same faults in one chunk of a chunked file: the file fails as a
// whole, and the next run replaces what the failed one left (a kept file of
// chunks is what a continued run completes).
TEST(ExtractFailures, AChunkThatCannotBeWrittenFailsItsFileAndTheNextRunMakesItWhole) {
    using platform::faults::Step;
    struct case_t {
        const char* what;
        Step step;
        const char* message;
    };
    const std::vector<case_t> cases = {
        {"create", Step::CREATE, "Failed to create file \""},
        {"size", Step::RESIZE, "Failed to set size 5 for file \""},
        {"write", Step::WRITE, "Failed to write "},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractSandbox b;
        const uint64_t x = b.chunked(0, "x", "abcde", 2);
        b.seal();
        platform::faults::failNext(c.step, EIO);
        const bool ok = b->extract(x);
        platform::faults::clear();
        EXPECT_FALSE(ok);
        EXPECT_TRUE(b.recorder().has(c.message, Log::ERROR)) << b.recorder().text();
        EXPECT_TRUE(b.recorder().has("x.bin\" is not extracted", Log::ERROR)) << b.recorder().text();
        ASSERT_TRUE(b->extract(x));
        EXPECT_EQ(testing::readFile(b.dest + "/x.bin"), "abcde");
    }
}

// A chunked file whose data stops after its first chunk (the system refuses
// the next write, or the run is interrupted) is never left looking whole,
// sized and filled with zeros: it is removed, and only an interrupted whole
// run keeps it, for its resume file, whose lines name the chunks that
// arrived. The next run, a continued one for a whole run, makes it whole.
TEST(ExtractFailures, AChunkedFileStoppedPartWayIsRemovedOrKeptOnlyForTheResume) {
    struct case_t {
        const char* what;
        bool whole;      // extract(0), with a resume file
        bool interrupt;  // else the second chunk's write fails
        bool kept;
    };
    const std::vector<case_t> cases = {
        {"write fails, one file", false, false, false},
        {"write fails, whole run", true, false, false},
        {"interrupted, one file", false, true, false},
        {"interrupted, whole run", true, true, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractSandbox b;
        const uint64_t x = b.chunked(0, "x", "abcdefgh", 2);
        b.seal();
        bool stopped = false;
        b->callbacks.set<Veltra::StatsFn>("stats", [&](const std::string&, uint64_t) {
            if (stopped) return;
            stopped = true;
            if (c.interrupt) b->interrupt = true;
            else platform::faults::failNext(platform::faults::Step::WRITE, EIO);
        });
        const bool ok = b->extract(c.whole ? 0 : x);
        platform::faults::clear();
        EXPECT_FALSE(ok);
        if (!c.interrupt) {
            EXPECT_TRUE(b.recorder().has("Failed to write 2 bytes to file \"", Log::ERROR));
        }
        EXPECT_EQ(testing::exists(b.dest + "/x.bin"), c.kept);
        if (c.kept) {
            EXPECT_TRUE(testing::exists(b.dest + "/.veltra-extract"));
        }

        stopped = true;
        b->setContinue(c.whole);
        ASSERT_TRUE(b->extract(c.whole ? 0 : x)) << b.recorder().text();
        EXPECT_EQ(testing::readFile(b.dest + "/x.bin"), "abcdefgh");
    }
}

TEST_F(Extract, ChunksWrittenInAnyOrderMakeOneFullFile) {
    const uint64_t head = box.chunked(0, "big", "abcdefghijklm", 5);
    box.seal();
    std::deque<const Veltra::Node*> batch;
    for (uint64_t id : box->chunks(head)) batch.push_front(box->node(id).second);  // last chunk first
    box->extractBatch(batch, 13);
    EXPECT_FALSE(box->abort);
    EXPECT_EQ(testing::readFile(box.dest + "/big.bin"), "abcdefghijklm");
}

TEST_F(Extract, RefusedRunsWriteNothing) {
    struct refusal_t {
        const char* what;
        std::function<uint64_t(ExtractSandbox&)> setUp;  // gives the id to extract
        const char* message;
        bool noDestination = false;
    };
    const std::vector<refusal_t> cases = {
        {"secrets node", [](ExtractSandbox& b) { return b.secrets(0, "s"); },
         "belongs to a secrets node: extracting the data is not allowed"},
        {"node inside secrets", [](ExtractSandbox& b) { return b.file(b.secrets(0, "s"), "x", "txt", "x"); },
         "belongs to a secrets node"},
        {"missing node", [](ExtractSandbox& b) { b.file(0, "x", "txt", "x"); return uint64_t(999); },
         "Node 999 does not exist"},
        {"no destination", [](ExtractSandbox& b) { b.file(0, "x", "txt", "x"); return uint64_t(0); },
         "Export not possible", true},
        // A later whole run would take such a file for its resume file.
        {"single file named like the resume file",
         [](ExtractSandbox& b) { return b.file(0, ".veltra-extract", "", "fake"); },
         "is named like the extraction resume file \".veltra-extract\""},
        {"single directory named like the resume file",
         [](ExtractSandbox& b) {
             const uint64_t d = b.directory(0, ".veltra-extract");
             b.file(d, "in", "txt", "x");
             return d;
         },
         "is named like the extraction resume file"},
    };
    for (const refusal_t& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractSandbox b;
        const uint64_t id = c.setUp(b);
        b.seal();
        if (c.noDestination) b->workDir.clear();
        EXPECT_FALSE(b->extract(id));
        EXPECT_TRUE(b.recorder().has(c.message, Log::ERROR));
        EXPECT_TRUE(b.snapshot(b.dest).empty());
    }
}

TEST_F(Extract, VaultAndMissingPartsAreRefused) {
    build();
    box.seal(true);
    EXPECT_FALSE(box->extract(0));
    EXPECT_TRUE(box.recorder().has("is a vault: extracting the data is not allowed", Log::ERROR));
    EXPECT_TRUE(box.recorder().has("Export not possible", Log::ERROR));

    ExtractSandbox split;
    split.file(0, "x", "txt", "x");
    for (uint32_t part : {5u, 2u}) {
        const uint64_t id = split.file(0, "p" + std::to_string(part), "bin", "data");
        split->byId[id]->place = Veltra::IN_PART;
        split->byId[id]->part = part;
    }
    split.seal();
    EXPECT_FALSE(split->extract(0));
    EXPECT_TRUE(split.recorder().has("Partitions 2, 5 of container \"" + split->file + "\" are not found"));
    EXPECT_TRUE(split.snapshot(split.dest).empty());
}

TEST_F(Extract, OneAndFourThreadsGiveTheSameTreeFromSeveralThreads) {
    auto run = [](uint16_t threads, std::set<std::thread::id>& writers) {
        ExtractSandbox b;
        const uint64_t d = b.directory(0, "d");
        for (int i = 0; i < 12; ++i) b.file(d, "f" + std::to_string(i), "txt", std::string(100 + i, char('a' + i)));
        b.chunked(0, "big", std::string(1000, 'z') + "end", 250);
        b.seal();
        b->meta.setByte("segmentation", 1);
        b->partSize = 200;
        b->setThreadCount(threads);
        b.recordWriters();
        EXPECT_TRUE(b->extract(0));
        writers = b.writers();
        return b.snapshot(b.dest);
    };
    std::set<std::thread::id> one, four;
    const Snapshot single = run(1, one);
    EXPECT_EQ(single.size(), 14u);
    EXPECT_EQ(single.at("big.bin").size(), 1003u);
    EXPECT_EQ(run(4, four), single);
    EXPECT_EQ(one.size(), 1u);
    EXPECT_GT(four.size(), 1u);
}

// A run reads each frame once: while it writes, the open container's frame
// cache holds no more than its largest frame, and the room the cache had
// (the default or a setting) is back when the run ends, whatever its end.
TEST(ExtractCache, ARunNarrowsTheFrameCacheAndGivesItsRoomBack) {
    struct case_t {
        const char* what;
        uint64_t capacity;  // 0: the default
        bool whole;
    };
    const case_t cases[] = {{"default, whole", 0, true}, {"set, whole", 1 << 20, true}, {"set, one node", 1 << 20, false}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractSandbox b;
        const uint64_t d = b.directory(0, "d");
        const uint64_t x = b.file(d, "x", "txt", std::string(3000, 'x'));
        b.file(d, "y", "txt", "yy");
        b.seal();
        b->pyxa.setCacheCapacity(c.capacity);
        const uint64_t before = b->pyxa.cacheCapacity();
        const uint64_t largest = b->pyxa.maxFrameSize();  // opens the container
        ASSERT_GT(largest, 0u);
        std::vector<uint64_t> seen;
        b->callbacks.set<Veltra::NodesFn>("nodes", [&](const std::string&) { seen.push_back(b->pyxa.cacheCapacity()); });
        EXPECT_TRUE(b->extract(c.whole ? 0 : x));
        ASSERT_FALSE(seen.empty());
        for (uint64_t capacity : seen) EXPECT_EQ(capacity, largest);
        EXPECT_EQ(b->pyxa.cacheCapacity(), before);
        EXPECT_EQ(testing::readFile(b.dest + "/d/x.txt"), std::string(3000, 'x'));
    }
}

TEST_F(Extract, HardLinksShareTheOriginOrACopy) {
    const uint64_t d = box.directory(0, "d");
    const uint64_t origin = box.file(d, "origin", "txt", "shared bytes");
    box.hardLink(d, "twin", "txt", origin);
    const uint64_t l = box.directory(0, "links");
    box.hardLink(l, "first", "txt", origin);
    box.hardLink(l, "second", "txt", origin);
    box.seal();

    // Only the links: the first gets a copy, the second links to it.
    ASSERT_TRUE(box->extract(l));
    EXPECT_EQ(testing::readFile(box.dest + "/links/first.txt"), "shared bytes");
    EXPECT_EQ(inodeOf(box.dest + "/links/first.txt"), inodeOf(box.dest + "/links/second.txt"));
    EXPECT_FALSE(testing::exists(box.dest + "/d/origin.txt"));

    // The whole tree: links to the extracted origin, replacing what is there.
    testing::writeFile(box.dest + "/links/first.txt", "stale");
    ASSERT_TRUE(box->extract(0));
    const uint64_t inode = inodeOf(box.dest + "/d/origin.txt");
    for (const char* name : {"/d/twin.txt", "/links/first.txt", "/links/second.txt"})
        EXPECT_EQ(inodeOf(box.dest + name), inode) << name;
    EXPECT_EQ(testing::readFile(box.dest + "/links/first.txt"), "shared bytes");
}

TEST_F(Extract, HardLinksInSecretsAreSkippedAndDirectoriesAreNeverReplaced) {
    const uint64_t origin = box.file(0, "origin", "txt", "bytes");
    box.hardLink(box.secrets(0, "s"), "hidden", "txt", origin);
    box.hardLink(0, "taken", "", origin);
    box.seal();
    testing::makeDir(box.dest + "/taken");
    testing::writeFile(box.dest + "/taken/mine.txt", "mine");

    EXPECT_FALSE(box->extract(0));
    EXPECT_TRUE(box.recorder().has("is a directory: it is not replaced by a hard link", Log::ERROR));
    // The failed run keeps its resume file.
    ASSERT_TRUE(std::filesystem::remove(box.dest + "/.veltra-extract"));
    EXPECT_EQ(box.snapshot(box.dest),
              (Snapshot{{"origin.txt", "bytes"}, {"taken", "<dir>"}, {"taken/mine.txt", "mine"}}));
    // The link below the secrets node is no failure of its own.
    EXPECT_FALSE(box.recorder().has("hidden.txt\" is not extracted"));
}

TEST_F(Extract, TimesAlwaysAttributesOnlyForContainersMadeOnWindows) {
    const uint64_t d = box.directory(0, "d");
    const uint64_t f = box.file(d, "f", "txt", "data");
    const uint64_t keep = box.file(0, "now", "txt", "x");
    const uint64_t l = box.link(0, "l", "d\\f.txt", f);
    constexpr uint64_t time = 1600000000123;
    for (uint64_t id : {d, f, l}) box->byId[id]->time = time;
    box->byId[keep]->time = 0;
    box->byId[f]->attributes = Filesystem::ATTRIBUTE_READONLY;
    box.seal();

    // Without "mtime" and "os" records nothing is restored.
    ASSERT_TRUE(box->extract(0));
    EXPECT_NE(box->fs.mtime(box.dest + "/d/f.txt", false), time);
    EXPECT_TRUE(writable(box.dest + "/d/f.txt"));

    box->meta.setByte("mtime", 1);
    ASSERT_TRUE(box->extract(0));
    for (const char* name : {"/d", "/d/f.txt", "/l.lnk"}) EXPECT_EQ(box->fs.mtime(box.dest + name, false), time) << name;
    EXPECT_NE(box->fs.mtime(box.dest + "/now.txt", false), 0u);
    EXPECT_NE(box->fs.mtime(box.dest + "/now.txt", false), time);
    EXPECT_TRUE(writable(box.dest + "/d/f.txt"));

    // A directory extracted alone keeps its time as well, its content written first.
    std::filesystem::remove_all(box.dest);
    ASSERT_TRUE(box->extract(d));
    EXPECT_EQ(box->fs.mtime(box.dest + "/d", false), time);
    EXPECT_EQ(box->fs.mtime(box.dest + "/d/f.txt", false), time);

    std::filesystem::remove_all(box.dest);
    box->meta.setByte("os", 3);
    ASSERT_TRUE(box->extract(0));
    EXPECT_FALSE(writable(box.dest + "/d/f.txt"));
    std::filesystem::permissions(box.dest + "/d/f.txt", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(Extract, ExtendedAttributesAreRestoredAndMissingOnesCountedOnce) {
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u64 = [](uint64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); };
    auto entry = [&](const std::string& name, uint64_t record) { return u32(name.size()) + name + u64(record); };
    const uint64_t f = box.file(0, "f", "txt", "data");
    const uint64_t g = box.file(0, "g", "txt", "more");
    box.records[900] = "kept";
    box.seal();
    box->attrLists[f] = std::string("\x01\x04", 2) + u32(2) + entry("note", 900) + entry("gone", 901);
    box->attrLists[g] = std::string("\x01\x04", 2) + u32(3) + entry("a", 902) + entry("b", 903) + entry("c", 904);

    ASSERT_TRUE(box->extract(0));
    std::string value;
    ASSERT_TRUE(platform::getExtendedAttribute(box.dest + "/f.txt", "user.note", value));
    EXPECT_EQ(value, "kept");
    EXPECT_TRUE(box.recorder().has(
        "4 extended attributes are not restored: the target system or filesystem does not accept them",
        Log::WARNING));
    EXPECT_EQ(box->attrsFailed, 0u);
}

TEST_F(Extract, ReleaseNeedsEveryNodeOfAPart) {
    std::map<uint64_t, uint32_t> placed;
    for (uint32_t part : {2u, 2u, 3u, 3u}) placed[box.file(0, "p" + std::to_string(placed.size()), "bin", "x")] = part;
    box.seal();
    for (uint32_t part : {2u, 3u, 4u}) {
        box->parts[part] = box.sandbox / ("part" + std::to_string(part));
        // A part of this container: a release deletes nothing else.
        Pyxa writer(box->parts[part], &box.recorder().fw(), box.recorder().log());
        writer.setUid(ExtractSandbox::UID);
        writer.setPart(part, 4);
        ASSERT_TRUE(writer.add(999, "x", 1) && writer.save());
    }
    std::set<uint64_t> ids;
    for (const auto& [id, part] : placed) {
        box->byId[id]->place = Veltra::IN_PART;
        box->byId[id]->part = part;
        if (part == 2) ids.insert(id);
    }
    ids.insert(placed.rbegin()->first);  // one node of part 3 only
    box->releaseParts(ids);
    EXPECT_FALSE(testing::exists(box.sandbox / "part2"));
    EXPECT_TRUE(testing::exists(box.sandbox / "part3"));
    EXPECT_TRUE(testing::exists(box.sandbox / "part4"));  // holds no node at all
    EXPECT_EQ(box->parts.count(2), 0u);
    EXPECT_TRUE(box.recorder().has("Partition 2 of container \"" + box->file + "\" is released", Log::INFO));
}

TEST_F(Extract, PartsAreReleasedOnlyAfterACleanRun) {
    // Parts 2 and 3 as containers of their own; part 4 holds no node.
    std::map<uint32_t, std::string> parts;
    std::map<uint64_t, uint32_t> placed;
    for (uint32_t part : {2u, 3u})
        for (int i = 0; i < 2; ++i)
            placed[box.file(0, "p" + std::to_string(part) + "_" + std::to_string(i), "bin",
                            std::string(10, char('0' + part)))] = part;
    for (uint32_t part : {2u, 3u, 4u}) {
        parts[part] = box.sandbox / ("box_" + std::to_string(part) + ".sbp");
        Pyxa writer(parts[part], &box.recorder().fw(), box.recorder().log());
        writer.setUid(ExtractSandbox::UID);
        writer.setPart(part, 4);
        for (const auto& [id, owner] : placed) {
            if (owner != part) continue;
            ASSERT_TRUE(writer.add(id, box.records[id].data(), box.records[id].size()));
        }
        writer.add(999, "x", 1);
        ASSERT_TRUE(writer.save());
    }
    box.seal();
    for (const auto& [id, part] : placed) {
        box->byId[id]->place = Veltra::IN_PART;
        box->byId[id]->part = part;
        box->byId[id]->address = parts[part];
    }
    box->parts = parts;
    box->deleteParts = true;

    const uint64_t lost = box.tree.file(0, "lost", "bin", 3, Veltra::IN_MEMORY);
    EXPECT_FALSE(box->extract(0));
    EXPECT_TRUE(box.recorder().has("has no data in the container", Log::ERROR));
    for (uint32_t part : {2u, 3u, 4u}) EXPECT_TRUE(testing::exists(parts[part])) << part;

    {
        std::unique_lock<std::shared_mutex> guard(box->access);
        box->tree[0].erase(lost);
        box->byId.erase(lost);
        box->parents.erase(lost);
    }
    ASSERT_TRUE(box->extract(0));
    EXPECT_FALSE(testing::exists(parts[2]));
    EXPECT_FALSE(testing::exists(parts[3]));
    EXPECT_TRUE(testing::exists(parts[4]));
    EXPECT_EQ(testing::readFile(box.dest + "/p3_1.bin"), std::string(10, '3'));
}

}  // namespace
}  // namespace orvik
