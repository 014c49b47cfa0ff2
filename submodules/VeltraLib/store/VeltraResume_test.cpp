// The extraction resume file: what a run records, continuing an interrupted
// run, the check of recorded files, files that are not ours, the numbers
// shown before continuing, starting over, and lines the container itself
// contradicts.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <set>

#include "store/testsupport/ExtractSandbox.h"

namespace orvik {
namespace {

using testsupport::ExtractSandbox;
using Snapshot = std::map<std::string, std::string>;

const std::string HEX = "30313233343536373839616263646566";  // of ExtractSandbox::UID

uint32_t crcOf(const std::string& bytes) {
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

// `size` bytes that differ from offset to offset, the sequence going on from
// `seed`, which is left where it stopped: the next call gives other bytes.
std::string sequence(uint64_t size, uint32_t& seed) {
    std::string out(size, '\0');
    for (char& c : out) c = char((seed = seed * 1103515245u + 12345u) >> 24);
    return out;
}

// A line in `lines` for each node of `expected` (node id -> its data) with
// the data's size and CRC-32.
void expectLineOfEach(const std::string& lines, const std::map<uint64_t, std::string>& expected) {
    for (const auto& [id, data] : expected) {
        SCOPED_TRACE(data.size());
        const std::string line = "\n" + std::to_string(id) + "\t" + std::to_string(data.size()) + "\t" +
                                 std::to_string(crcOf(data)) + "\n";
        EXPECT_NE(lines.find(line), std::string::npos) << lines;
    }
}

class Resume : public ::testing::Test {
protected:
    // Ten files of 1000 bytes under \d, a link and an empty file.
    void build() {
        const uint64_t d = box.directory(0, "d");
        for (int i = 0; i < 10; ++i)
            files.push_back(box.file(d, "f" + std::to_string(i), "txt", std::string(1000, char('a' + i))));
        link = box.link(0, "l", "d\\f0.txt", files[0]);
        empty = box.file(0, "empty", "", "");
        box.seal();
    }
    std::string resumeFile() const { return box.dest + "/.veltra-extract"; }
    // Stops the run from the "stats" callback once `limit` bytes are written;
    // counts the bytes written.
    void stopAfter(uint64_t limit) {
        box->callbacks.set<Veltra::StatsFn>("stats", [this, limit](const std::string&, uint64_t bytes) {
            written += bytes;
            if (limit != 0 && written >= limit) box->interrupt = true;
        });
    }
    Snapshot complete() {
        ExtractSandbox clean;
        const uint64_t d = clean.directory(0, "d");
        for (int i = 0; i < 10; ++i) clean.file(d, "f" + std::to_string(i), "txt", std::string(1000, char('a' + i)));
        clean.link(0, "l", "d\\f0.txt", 2);
        clean.file(0, "empty", "", "");
        clean.seal();
        EXPECT_TRUE(clean->extract(0));
        Snapshot out = ExtractSandbox::snapshot(clean.dest);
        out.erase("l.lnk");  // names the other sandbox
        return out;
    }

    ExtractSandbox box;
    std::vector<uint64_t> files;
    uint64_t link = 0, empty = 0;
    uint64_t written = 0;
};

TEST_F(Resume, AFailedRunKeepsOneLinePerFinishedNode) {
    const uint64_t five = box.file(0, "five", "txt", "12345");
    const uint64_t zero = box.file(0, "zero", "txt", "");
    box.tree.file(0, "lost", "txt", 3, Veltra::IN_MEMORY);  // its bytes are nowhere: it fails
    box.seal();

    EXPECT_FALSE(box->extract(0));
    EXPECT_EQ(testing::readFile(resumeFile()), "VELTRA-EXTRACT\t1\t" + HEX + "\t3\t8\n" + std::to_string(five) +
                                                   "\t5\t" + std::to_string(crcOf("12345")) + "\n" +
                                                   std::to_string(zero) + "\t0\t0\n");
}

// Batch threads that finish nodes at the same moment each add their whole
// line: none is lost, torn or written over another.
TEST_F(Resume, BatchThreadsKeepOneWholeLinePerFinishedNode) {
    constexpr int FILES = 400;
    std::map<uint64_t, std::string> lines;
    for (int i = 0; i < FILES; ++i) {
        const std::string bytes = "file " + std::to_string(i);
        const uint64_t id = box.file(0, "f" + std::to_string(i), "txt", bytes);
        lines[id] = std::to_string(id) + "\t" + std::to_string(bytes.size()) + "\t" + std::to_string(crcOf(bytes));
    }
    box.tree.file(0, "lost", "txt", 3, Veltra::IN_MEMORY);  // fails, so the file stays
    box.seal();
    box.onThreads(4);

    EXPECT_FALSE(box->extract(0));
    const std::string content = testing::readFile(resumeFile());
    EXPECT_EQ(content.find('\0'), std::string::npos);
    std::multiset<std::string> found;
    size_t start = content.find('\n') + 1;
    for (size_t end; (end = content.find('\n', start)) != std::string::npos; start = end + 1)
        found.insert(content.substr(start, end - start));
    EXPECT_EQ(start, content.size()) << "a line without its end";
    std::multiset<std::string> expected;
    for (const auto& [id, line] : lines) expected.insert(line);
    EXPECT_EQ(found, expected);
}

// A line's CRC is the gzip CRC-32 of its node's bytes however long they are
// and in however many pieces they arrive (slices of a record, chunks of a
// file): the lines of earlier runs are read with it, and a continued run
// that got it wrong would write every file again or take a wrong one.
TEST_F(Resume, LinesHoldTheGzipCrcOfTheirDataOfAnyLengthAndPieces) {
    auto bytes = [](uint64_t size, uint32_t seed) { return sequence(size, seed); };
    const uint64_t sizes[] = {1, 3, 15, 16, 17, 63, 64, 65, 255, 4097, Pyxa::PIECE_SIZE - 1, Pyxa::PIECE_SIZE + 3,
                              2 * Pyxa::PIECE_SIZE + 4093};
    std::map<uint64_t, std::string> expected;  // node id -> its data
    uint32_t seed = 7;
    for (uint64_t size : sizes) {
        const std::string data = bytes(size, ++seed);
        expected[box.file(0, "f" + std::to_string(size), "bin", data)] = data;
    }
    const std::string chunkedData = bytes(3 * 70001 + 5, 99);
    const uint64_t head = box.chunked(0, "chunked", chunkedData, 70001);
    for (uint64_t id : box->chunks(head)) {
        const Veltra::Node* chunk = box->node(id).second;
        expected[id] = chunkedData.substr(chunk->offset, chunk->length);
    }
    // A node that fails keeps the resume file after the run.
    box.tree.file(0, "lost", "txt", 3, Veltra::IN_MEMORY);
    box.seal();

    EXPECT_FALSE(box->extract(0));
    expectLineOfEach(testing::readFile(resumeFile()), expected);
}

// With helpers decoding the frames ahead, the writer takes the sums of the
// slices they took and joins a node's from them: a node in a frame shared
// with others, one spread over slices of two frames or of many, a file's
// chunks across frames. Each line must still be the CRC of its bytes.
TEST_F(Resume, LinesHoldTheSameCrcWhenHelpersSumTheSlicesAhead) {
    constexpr uint32_t FRAME = 65536;
    struct case_t {
        const char* name;
        std::vector<uint64_t> sizes;
        uint64_t chunked;  // bytes of a chunked file after the others (0: none)
        uint64_t chunk;
        bool spread;  // some node lies in two frames or more
    };
    const std::vector<case_t> cases = {
        {"small files sharing frames", {1, 17, 100, 4097, 20000, 30000, 7}, 0, 0, false},
        {"a file over slices of two frames", {50000, 50000, 50000, 3}, 0, 0, true},
        {"a file over many frames", {10, 5 * FRAME + 123, 10}, 0, 0, true},
        {"chunks across frames", {40000}, 3 * 70001 + 5, 70001, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        ExtractSandbox run;
        std::map<uint64_t, std::string> expected;
        uint32_t seed = 11;
        auto bytes = [&seed](uint64_t size) { return sequence(size, seed); };
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            const std::string data = bytes(c.sizes[i]);
            expected[run.file(0, "f" + std::to_string(i), "bin", data)] = data;
        }
        if (c.chunked != 0) {
            const std::string data = bytes(c.chunked);
            for (uint64_t id : run->chunks(run.chunked(0, "chunked", data, c.chunk))) {
                const Veltra::Node* chunk = run->node(id).second;
                expected[id] = data.substr(chunk->offset, chunk->length);
            }
        }
        run.tree.file(0, "lost", "txt", 3, Veltra::IN_MEMORY);  // fails, so the resume file stays
        run.seal(false, FRAME);
        run->setThreadCount(2);  // unsplit: one batch here, helpers reading ahead
        size_t spread = 0;
        for (const auto& [id, data] : expected) {
            const std::vector<uint64_t> frames = run->pyxa.recordFrames(id);
            spread += std::set<uint64_t>(frames.begin(), frames.end()).size() > 1;
        }
        EXPECT_EQ(spread != 0, c.spread) << "the fixture does not lay the nodes out as it says";

        EXPECT_FALSE(run->extract(0));
        expectLineOfEach(testing::readFile(run.dest + "/.veltra-extract"), expected);
    }
}

// The pieces of a node arrive with their sums taken elsewhere, without, or
// some with and some without: the line holds the CRC of the node's bytes
// in every mix.
TEST_F(Resume, PiecesSummedElsewhereJoinToTheCrcOfTheirNode) {
    uint32_t seed = 5;
    const std::string data = sequence(10000, seed);
    struct case_t {
        const char* name;
        std::vector<std::pair<uint64_t, bool>> pieces;  // size, summed elsewhere
    };
    const std::vector<case_t> cases = {
        {"one piece summed", {{10000, true}}},
        {"every piece summed", {{1, true}, {4095, true}, {5904, true}}},
        {"summed after one that is not", {{3000, false}, {7000, true}}},
        {"alternating", {{2500, true}, {2500, false}, {2500, true}, {2500, false}}},
        {"none summed", {{6000, false}, {4000, false}}},
    };
    const uint64_t id = box.file(0, "f", "bin", data);
    box.seal();
    const Veltra::Node* node = box->node(id).second;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(box->resumeBegin(1, data.size()));
        uint64_t offset = 0;
        for (const auto& [size, summed] : c.pieces) {
            const uint32_t crc = crcOf(data.substr(offset, size));
            box->resumeAccumulate(node, data.data() + offset, size, offset,
                                  summed ? std::optional<uint32_t>(crc) : std::nullopt);
            offset += size;
        }
        EXPECT_EQ(testing::readFile(resumeFile()), "VELTRA-EXTRACT\t1\t" + HEX + "\t1\t10000\n" +
                                                       std::to_string(id) + "\t10000\t" +
                                                       std::to_string(crcOf(data)) + "\n");
    }
}

TEST_F(Resume, AnInterruptedRunContinuesWithOnlyTheRest) {
    build();
    stopAfter(3000);
    EXPECT_FALSE(box->extract(0));
    EXPECT_TRUE(box.recorder().has("Process was interrupted due to user request", Log::ERROR));
    Veltra::resume_t info;
    ASSERT_TRUE(box->resumeInfo(info));
    EXPECT_TRUE(info.found);
    EXPECT_EQ(info.uid, HEX);
    EXPECT_EQ(info.recordsDone, 3u);
    EXPECT_EQ(info.recordsTotal, 12u);
    EXPECT_EQ(info.bytesDone, 3000u);
    EXPECT_EQ(info.bytesLeft, 10000u + box->byId[link]->length - 3000u);

    // One finished file is damaged behind the run's back.
    std::string damaged = testing::readFile(box.dest + "/d/f1.txt");
    damaged[500] ^= 1;
    testing::writeFile(box.dest + "/d/f1.txt", damaged);

    written = 0;
    stopAfter(0);
    box->setContinue(true);
    ASSERT_TRUE(box->extract(0));
    EXPECT_EQ(written, 8000u);  // seven files never finished and the damaged one
    EXPECT_FALSE(testing::exists(resumeFile()));
    Snapshot tree = ExtractSandbox::snapshot(box.dest);
    EXPECT_EQ(tree.count("l.lnk"), 1u);
    tree.erase("l.lnk");
    EXPECT_EQ(tree, complete());
}

// A run killed half-way (no destructor, no last line flushed by the run)
// and continued gives what the container holds: bytes, times in every
// folder, and a hard link that is one file with its origin.
TEST_F(Resume, AKilledRunContinuedGivesTheSourcesBytesTimesAndHardLinks) {
    constexpr uint64_t TIME = 1500000000000;
    const uint64_t d = box.directory(0, "d");
    const uint64_t inner = box.directory(d, "inner");
    std::vector<uint64_t> made;
    for (int i = 0; i < 8; ++i)
        made.push_back(box.file(i % 2 ? inner : d, "f" + std::to_string(i), "txt", std::string(1000, char('a' + i))));
    const uint64_t hard = box.hardLink(inner, "hard", "txt", made[0]);
    for (uint64_t id : {d, inner, hard}) box->byId[id]->time = TIME;
    for (size_t i = 0; i < made.size(); ++i) box->byId[made[i]]->time = TIME + 1000 * i;
    box->meta.setNumber("mtime", 1);
    box.seal();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        uint64_t bytes = 0;
        box->callbacks.set<Veltra::StatsFn>("stats", [&](const std::string&, uint64_t size) {
            if ((bytes += size) >= 3500) ::raise(SIGKILL);
        });
        box->extract(0);
        ::_exit(0);  // not reached: the run is killed first
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_TRUE(testing::exists(resumeFile()));
    ASSERT_FALSE(testing::exists(box.dest + "/d/f7.txt"));

    box->setContinue(true);
    ASSERT_TRUE(box->extract(0)) << box.recorder().text();
    EXPECT_FALSE(testing::exists(resumeFile()));
    for (size_t i = 0; i < made.size(); ++i) {
        const std::string file = box.dest + (i % 2 ? "/d/inner/f" : "/d/f") + std::to_string(i) + ".txt";
        EXPECT_EQ(testing::readFile(file), std::string(1000, char('a' + i))) << file;
        EXPECT_EQ(box->fs.mtime(file, false), TIME + 1000 * i) << file;
    }
    EXPECT_EQ(box->fs.mtime(box.dest + "/d", false), TIME);
    EXPECT_EQ(box->fs.mtime(box.dest + "/d/inner", false), TIME);
    struct stat origin {}, link {};
    ASSERT_EQ(::stat((box.dest + "/d/f0.txt").c_str(), &origin), 0);
    ASSERT_EQ(::stat((box.dest + "/d/inner/hard.txt").c_str(), &link), 0);
    EXPECT_EQ(origin.st_ino, link.st_ino);
}

// A run writes its lines in batches, not one write a line: the lines of
// small files wait while the run goes, and once the data they vouch for
// reaches a few megabytes they reach the file. A run killed then loses
// only the lines still waiting; a continued run extracts just those nodes
// again.
TEST_F(Resume, LinesReachTheFileInBatchesAndAKilledRunLosesOnlyTheWaitingOnes) {
    constexpr uint64_t MIB = 1 << 20, SMALL = 100;
    constexpr int SMALLS = 20, LARGES = 12, KILLED_AFTER = 10;
    std::vector<uint64_t> ids;
    std::map<uint64_t, std::string> data;
    for (int i = 0; i < SMALLS + LARGES; ++i) {
        const std::string bytes(i < SMALLS ? SMALL : MIB, char('a' + i % 26));
        ids.push_back(box.file(0, "f" + std::to_string(100 + i), "bin", bytes));
        data[ids.back()] = bytes;
    }
    box.seal();
    const std::string header = "VELTRA-EXTRACT\t1\t" + HEX + "\t" + std::to_string(SMALLS + LARGES) + "\t" +
                               std::to_string(SMALLS * SMALL + LARGES * MIB) + "\n";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        uint64_t bytes = 0;
        box->callbacks.set<Veltra::StatsFn>("stats", [&](const std::string&, uint64_t size) {
            bytes += size;
            // Every small file is done: none of their lines is written yet.
            if (bytes == SMALLS * SMALL && testing::readFile(resumeFile()) != header) ::_exit(3);
            if (bytes >= SMALLS * SMALL + KILLED_AFTER * MIB) ::raise(SIGKILL);
        });
        box->extract(0);
        ::_exit(0);  // not reached: the run is killed first
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFEXITED(status)) << "lines written one at a time, exit " << WEXITSTATUS(status);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Whole lines of the nodes up to the last batch: all the small files and
    // the large ones that brought the waiting data to the bound; none of the
    // nodes finished after it.
    const std::string lines = testing::readFile(resumeFile());
    ASSERT_EQ(lines.substr(0, header.size()), header);
    EXPECT_EQ(lines.back(), '\n');
    std::map<uint64_t, std::string> recorded;
    for (int i = 0; i < SMALLS + 8; ++i) recorded[ids[i]] = data[ids[i]];
    expectLineOfEach(lines, recorded);
    uint64_t waiting = 0;
    for (int i = SMALLS; i < SMALLS + KILLED_AFTER; ++i)
        if (lines.find("\n" + std::to_string(ids[i]) + "\t") == std::string::npos) waiting += MIB;
    EXPECT_GT(waiting, 0u);

    written = 0;
    stopAfter(0);
    box->setContinue(true);
    ASSERT_TRUE(box->extract(0)) << box.recorder().text();
    EXPECT_EQ(written, waiting + (LARGES - KILLED_AFTER) * MIB);
    for (int i = 0; i < SMALLS + LARGES; ++i)
        EXPECT_TRUE(testing::readFile(box.dest + "/f" + std::to_string(100 + i) + ".bin") == data[ids[i]]) << i;
}

TEST_F(Resume, EditedOrStaleLinesNeverPassAWrongFile) {
    build();
    stopAfter(3000);
    EXPECT_FALSE(box->extract(0));
    const std::string f0 = box.dest + "/d/f0.txt", f1 = box.dest + "/d/f1.txt", f2 = box.dest + "/d/f2.txt";
    // f0: the line claims nothing was written; f1: a right-sized file of the
    // wrong bytes; f2: cut short.
    std::string lines = testing::readFile(resumeFile());
    const std::string f0line = std::to_string(files[0]) + "\t1000\t" + std::to_string(crcOf(std::string(1000, 'a')));
    ASSERT_NE(lines.find(f0line), std::string::npos);
    lines.replace(lines.find(f0line), f0line.size(), std::to_string(files[0]) + "\t0\t0");
    testing::writeFile(resumeFile(), lines);
    testing::writeFile(f0, std::string(1000, 'x'));
    testing::writeFile(f1, std::string(1000, 'y'));
    testing::writeFile(f2, std::string(10, 'c'));

    stopAfter(0);
    box->setContinue(true);
    ASSERT_TRUE(box->extract(0));
    EXPECT_EQ(testing::readFile(f0), std::string(1000, 'a'));
    EXPECT_EQ(testing::readFile(f1), std::string(1000, 'b'));
    EXPECT_EQ(testing::readFile(f2), std::string(1000, 'c'));
}

// A file is sized whole when its first chunk arrives, so the chunks still
// to come read as zeros; a line carrying the zeros' CRC vouches for nothing.
// Each chunk fills a frame stored as it is, whose checksum the container
// keeps: the continued run compares with that and writes those chunks again.
TEST_F(Resume, LinesForgedWithTheZerosCrcAreCaughtByTheFramesOwnChecksums) {
    constexpr uint64_t CHUNK = 64 * 1024;
    constexpr int CHUNKS = 32;
    uint32_t seed = 12345;
    const std::string source = sequence(CHUNK * CHUNKS, seed);
    const uint64_t head = box.chunked(0, "big", source, CHUNK);
    box.seal(false, uint32_t(CHUNK));
    const std::set<uint64_t> chunks = box->chunks(head);
    ASSERT_EQ(chunks.size(), size_t(CHUNKS));
    box->setThreadCount(1);
    stopAfter(4 * CHUNK);
    EXPECT_FALSE(box->extract(0));
    const std::string target = box.dest + "/big.bin";
    ASSERT_EQ(testing::readFile(target).size(), source.size());

    // Every chunk the run did not finish gets a line with the zeros' CRC.
    std::string lines = testing::readFile(resumeFile());
    const uint32_t zeros = crcOf(std::string(CHUNK, '\0'));
    int forged = 0;
    for (uint64_t id : chunks) {
        if (lines.find("\n" + std::to_string(id) + "\t") != std::string::npos) continue;
        lines += std::to_string(id) + "\t" + std::to_string(CHUNK) + "\t" + std::to_string(zeros) + "\n";
        ++forged;
    }
    ASSERT_GE(forged, CHUNKS - 5);
    testing::writeFile(resumeFile(), lines);

    written = 0;
    stopAfter(0);
    box->setContinue(true);
    ASSERT_TRUE(box->extract(0)) << box.recorder().text();
    EXPECT_EQ(written, uint64_t(forged) * CHUNK);
    EXPECT_TRUE(testing::readFile(target) == source);
}

TEST_F(Resume, FilesThatAreNotOursAreIgnoredAndLeftAlone) {
    build();
    struct foreign_t {
        const char* what;
        std::function<void(const std::string& path, const std::string& elsewhere)> make;
        bool replaced;  // a new run writes its own header there
    };
    const std::string header = "VELTRA-EXTRACT\t1\t" + HEX + "\t12\t10000\n";
    const std::vector<foreign_t> cases = {
        {"four header fields", [](auto& p, auto&) { testing::writeFile(p, "VELTRA-EXTRACT\t1\t" + HEX + "\t12\n"); }, true},
        {"another container", [](auto& p, auto&) { testing::writeFile(p, "VELTRA-EXTRACT\t1\tffff\t12\t10000\n"); }, true},
        {"wrong marker", [](auto& p, auto&) { testing::writeFile(p, "VELTRA-EXTRAC\t1\t" + HEX + "\t1\t1\n"); }, true},
        {"far too large", [&](auto& p, auto&) { testing::writeFile(p, header + std::string(2 << 20, '\n')); }, true},
        {"a symbolic link",
         [&](auto& p, auto& e) {
             testing::writeFile(e, header);
             std::filesystem::create_symlink(e, p);
         },
         false},
        {"a directory",
         [](auto& p, auto&) {
             testing::makeDir(p);
             testing::writeFile(p + "/inside.txt", "kept");
         },
         false},
    };
    for (const foreign_t& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(box.dest);
        testing::makeDir(box.dest);
        const std::string elsewhere = box.outside + "/other";
        c.make(resumeFile(), elsewhere);
        const Snapshot outside = ExtractSandbox::snapshot(box.outside);
        Veltra::resume_t info;
        EXPECT_FALSE(box->resumeInfo(info));
        EXPECT_FALSE(info.found);
        EXPECT_FALSE(box->discardResume());

        // A new run starts over; what is not a resume file stays as it was.
        stopAfter(1000);
        box->setContinue(true);
        EXPECT_FALSE(box->extract(0));
        if (c.replaced) {
            EXPECT_EQ(testing::readFile(resumeFile()).substr(0, 40), (header.substr(0, 40)));
        } else {
            EXPECT_EQ(ExtractSandbox::snapshot(box.outside), outside);
            EXPECT_TRUE(testing::exists(resumeFile()));
        }
        box->interrupt = false;
    }
}

TEST_F(Resume, InformationCountsAndLineEndings) {
    build();
    struct info_t {
        std::string body;
        uint64_t recordsDone, bytesDone, bytesLeft;
    };
    const std::string head = "VELTRA-EXTRACT\t1\t" + HEX + "\t5\t1000\n";
    const std::vector<info_t> cases = {
        {head + "7\t300\t1\n8\t400\t2\n9\t0\t0\n", 3, 700, 300},
        {head + "7\t300\t1\n8\t900\t2", 2, 1200, 0},                  // no final line feed, done above total
        {head + "7\t300\t1\n7\t100\t1\n\nx\n0\t5\t5\n", 1, 100, 900},  // repeated id, junk lines
        // The gap a failed write leaves, whole or after the start of its
        // line, loses that line's entry alone.
        {head + "7\t300\t1\n" + std::string(12, '\0') + "8\t400\t2\n", 2, 700, 300},
        {head + "7\t300\t1\n6\t1" + std::string(9, '\0') + "8\t400\t2\n", 2, 700, 300},
    };
    for (const info_t& c : cases) {
        testing::writeFile(resumeFile(), c.body);
        Veltra::resume_t info;
        ASSERT_TRUE(box->resumeInfo(info));
        EXPECT_EQ(info.recordsDone, c.recordsDone);
        EXPECT_EQ(info.recordsTotal, 5u);
        EXPECT_EQ(info.bytesDone, c.bytesDone);
        EXPECT_EQ(info.bytesLeft, c.bytesLeft);
    }
}

TEST_F(Resume, StartingOverDeletesExactlyTheRecordedFiles) {
    build();
    stopAfter(2000);
    EXPECT_FALSE(box->extract(0));
    // Finished: f0 and f1. The user's own files stay, among them one named
    // like a link file of a recorded file, and a directory put in place of
    // a recorded file.
    testing::writeFile(box.dest + "/d/f0.txt.lnk", "mine");
    testing::writeFile(box.dest + "/d/mine.txt", "mine");
    std::filesystem::remove(box.dest + "/d/f1.txt");
    testing::makeDir(box.dest + "/d/f1.txt");
    testing::writeFile(box.dest + "/d/f1.txt/inside.txt", "mine");

    EXPECT_FALSE(box->discardResume());  // the directory is not deleted
    EXPECT_EQ(ExtractSandbox::snapshot(box.dest), (Snapshot{{"d", "<dir>"},
                                                            {"d/f0.txt.lnk", "mine"},
                                                            {"d/mine.txt", "mine"},
                                                            {"d/f1.txt", "<dir>"},
                                                            {"d/f1.txt/inside.txt", "mine"}}));
    EXPECT_FALSE(testing::exists(resumeFile()));
}

TEST_F(Resume, StartingOverRemovesLinkFilesOfRecordedLinks) {
    build();
    box->setThreadCount(1);
    // Interrupt after the link is written (ids: d, ten files, then the link).
    stopAfter(10000);
    EXPECT_FALSE(box->extract(0));
    ASSERT_TRUE(box->extract(link));  // single nodes never touch the resume file
    std::string lines = testing::readFile(resumeFile());
    lines += std::to_string(link) + "\t0\t0\n";
    testing::writeFile(resumeFile(), lines);
    ASSERT_TRUE(testing::exists(box.dest + "/l.lnk"));
    EXPECT_TRUE(box->discardResume());
    EXPECT_FALSE(testing::exists(box.dest + "/l.lnk"));
    EXPECT_FALSE(testing::exists(box.dest + "/d/f9.txt"));
    EXPECT_FALSE(testing::exists(resumeFile()));
}

}  // namespace
}  // namespace orvik
