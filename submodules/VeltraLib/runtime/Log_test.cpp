/*
 * Checks the logger from the outside: what reaches the subscriber, standard output and the log
 * file, and how a full file turns into a gzip archive. The fixture's log delivers only to a
 * subscriber that fills records; tests of the other targets build their own Log, with a file in a
 * TempDir where one is needed. Output that contains the current time is compared through
 * hasShape(), so no test depends on the clock's value. Results are read right after print()
 * returns, which makes synchronous delivery part of what is tested.
 */
#include "runtime/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "runtime/Framework.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;

using Record = std::pair<Log::flag_t, std::string>;

// A logger whose subscriber keeps every record.
class LogTest : public ::testing::Test {
protected:
    // Declared before log, which receives its address, so it is built first and destroyed last.
    Framework framework;
    Log log{&framework, ""};
    std::mutex recordsLock;
    std::vector<Record> records;

    void SetUp() override {
        log.setTargets({Log::CALLBACK});
        log.subscribe([this](Log::flag_t level, const std::string& text) {
            std::lock_guard<std::mutex> guard(recordsLock);
            records.emplace_back(level, text);
        });
    }
};

// A fresh directory under the system's temporary directory, removed after.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string of its
        // own.
        std::string pattern = (fs::temp_directory_path() / "log_test_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file that cannot be opened reads as an empty string, so a missing log fails the comparison
// with the expected contents.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string gunzip(const fs::path& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    // The marker takes the place of the contents, so a failed comparison shows that the archive
    // could not be opened.
    if (!file) return "<cannot open>";
    std::string out;
    char buffer[65536];
    int got = 0;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0) out.append(buffer, size_t(got));
    gzclose(file);
    return out;
}

// The directory is listed in no particular order; a caller that joins several archives has to sort
// them first.
std::vector<fs::path> archivesIn(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".gz") found.push_back(entry.path());
    return found;
}

// Shapes of texts with dates in them: "#" stands for any decimal digit.
bool hasShape(const std::string& text, const std::string& shape) {
    // Equal lengths keep shape[i] in range below. The cast to unsigned char matters because
    // isdigit is undefined for negative values, which bytes of UTF-8 text can be where char is
    // signed.
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (shape[i] == '#' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    return true;
}

// For example, "12/31/2025 23:59:59" has this shape: 19 characters, with a digit wherever the
// shape has "#".
const std::string DATE = "##/##/#### ##:##:##";
const std::string ROTATION_SUFFIX = "_##-##-####_##-##-##";

// Filters 1 to 3 pass one level each, 4 to 6 pass pairs, 7 passes all four and is the only one to
// pass level 0, while 0 and 8 pass none. Filter 4 is 0b0110: shifted right by 2 its low bit is 1,
// so level 2 passes; shifted by 3 it is 0, so level 3 does not.
TEST(LogFilter, LevelsThatPassEachFilter) {
    // Bit n set: level n passes.
    const uint8_t expected[9] = {0b0000, 0b0010, 0b0100, 0b1000, 0b0110, 0b1010, 0b1100, 0b1111, 0b0000};
    for (uint8_t filter = 0; filter < 9; ++filter)
        for (uint8_t level = 0; level < 4; ++level)
            EXPECT_EQ(Log::passes(filter, level), bool(expected[filter] >> level & 1))
                << "filter " << int(filter) << " level " << int(level);
}

TEST_F(LogTest, SubscriberGetsLevelAndFormattedTextOnTheLoggingThread) {
    std::thread::id seen;
    // This replaces the fixture's subscriber; if both stayed active, the three messages below
    // would leave six records.
    log.subscribe([&](Log::flag_t level, const std::string& text) {
        seen = std::this_thread::get_id();
        records.emplace_back(level, text);
    });
    // The level stands between the format and the format's arguments.
    std::thread worker([&] { log.print("PYXA: %s [%d]", Log::ERROR, "cannot open", 42); });
    // Taken before join(), after which the thread object reports an empty id.
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(seen, workerId);
    log.print("plain %u", Log::NONE, 7u);
    log.print("warned", Log::WARNING);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], Record(Log::ERROR, "PYXA: cannot open [42]"));
    EXPECT_EQ(records[1], Record(Log::NONE, "plain 7"));
    EXPECT_EQ(records[2], Record(Log::WARNING, "warned"));
}

// Covers two cases in both character widths: a format that is itself empty, and one that only
// becomes empty once its argument is filled in.
TEST_F(LogTest, EmptyFormatOrEmptyTextWritesNothing) {
    log.print("", Log::ERROR);
    log.print("%s", Log::ERROR, "");
    log.print(std::wstring(), Log::ERROR);
    log.print(std::wstring(L"%ls"), Log::ERROR, L"");
    EXPECT_TRUE(records.empty());
}

// The brackets prove that both ends survive formatting: the results are 5002 and 3002 characters
// long, and a text cut to fit a buffer would lose its ">".
TEST_F(LogTest, LongTextsAreFormattedWhole) {
    const std::string big(5000, 'x');
    log.print("<%s>", Log::INFO, big.c_str());
    const std::wstring wideBig(3000, L'y');
    log.print(std::wstring(L"<%ls>"), Log::INFO, wideBig.c_str());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].second, "<" + big + ">");
    EXPECT_EQ(records[1].second, "<" + std::string(3000, 'y') + ">");
}

TEST_F(LogTest, WideMessagesArriveAsUtf8) {
    // The three characters need two, three and four bytes in UTF-8, so each longer encoding is
    // exercised once: C3 A4, E2 82 AC and F0 9F 98 80.
    log.print(std::wstring(L"FS: %ls (%d)"), Log::ERROR, L"Zugriff verweigert \u00e4\u20ac\U0001F600", 5);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].second, "FS: Zugriff verweigert \xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80 (5)");
}

struct EscapeCase {
    std::string text;
    std::string expected;
};

TEST_F(LogTest, ControlCharactersAreMadeVisible) {
    // Tabs, line feeds and carriage returns followed by a line feed pass; a lone carriage return
    // and the other control bytes become visible text. An escape byte survives only as the start
    // of a complete colour sequence ending in "m". Control characters encoded as C2 80 to C2 9F
    // are rewritten too, but the byte before decides: in D0 9F the same 9F belongs to a letter and
    // stays, and a C2 at the very end is left alone.
    const EscapeCase cases[] = {
        {"a\tb\r\nc\n", "a\tb\r\nc\n"},
        {"a\rb", "a\\rb"},
        {"end\r", "end\\r"},
        {"bell\x07", "bell\\x07"},
        {"del\x7F", "del\\x7F"},
        {"\x1B" "x", "\\x1Bx"},
        {"\x1B", "\\x1B"},
        {"\x1B[12x", "\\x1B[12x"},
        {"\x1B[1;32mgreen\x1B[0m \x1B[m", "\x1B[1;32mgreen\x1B[0m \x1B[m"},
        {"\xC2\x85", "\\u0085"},
        {"\xC2\x9F\xC2\x80", "\\u009F\\u0080"},
        {"\xC2\xA9 2026", "\xC2\xA9 2026"},
        {"tail\xC2", "tail\xC2"},
        {"\xD0\x9F\xC3\xA9", "\xD0\x9F\xC3\xA9"},
    };
    for (const EscapeCase& c : cases) {
        records.clear();
        // Passed as an argument and not as the format, so the text is never interpreted as a
        // format itself.
        log.print("%s", Log::INFO, c.text.c_str());
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].second, c.expected) << testing::PrintToString(c.text);
    }
}

// Shows two ways to silence a logger: an empty target set, and a callback target whose subscriber
// has been removed. The missing file also shows that passing a path to the constructor creates
// nothing by itself.
TEST_F(LogTest, TargetSetsSilenceTheLogger) {
    TempDir dir;
    const fs::path file = dir.path() / "app.log";
    Log quiet(&framework, file.string());
    int calls = 0;
    quiet.subscribe([&](Log::flag_t, const std::string&) { ++calls; });

    quiet.setTargets({});
    testing::internal::CaptureStdout();
    quiet.print("nothing", Log::ERROR);
    quiet.setTargets({Log::CALLBACK});
    quiet.subscribe(nullptr);
    quiet.print("nothing either", Log::ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fs::exists(file));
}

// The nested call comes from inside the outer one on the same thread, so a lock held during
// delivery that is not recursive would hang here.
TEST_F(LogTest, SubscriberMayLogAgainOnItsThread) {
    int depth = 0;
    log.subscribe([&](Log::flag_t level, const std::string& text) {
        records.emplace_back(level, text);
        // Only the first delivery logs again: depth goes from 0 to 1 for "outer" and from 1 to 2
        // for "nested", which ends the recursion. Storing the record before this line keeps
        // "outer" first.
        if (depth++ == 0) log.print("nested", Log::INFO);
    });
    log.print("outer", Log::INFO);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].second, "nested");
}

TEST_F(LogTest, ManyThreadsLogWholeRecords) {
    TempDir dir;
    const fs::path file = dir.path() / "threads.log";
    Log shared(&framework, file.string());
    shared.setTargets({Log::FILE, Log::CALLBACK});
    std::atomic<int> delivered{0};
    std::atomic<bool> overlapped{false};
    std::atomic<int> inside{0};
    shared.subscribe([&](Log::flag_t, const std::string&) {
        // fetch_add returns the count before the increment, so anything but 0 means another thread
        // is still inside the subscriber.
        if (inside.fetch_add(1) != 0) overlapped = true;  // records are serialised
        ++delivered;
        inside.fetch_sub(1);
    });
    constexpr int THREADS = 8, RECORDS = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            // t is captured by value because the loop goes on changing it while the earlier
            // threads run.
            for (int i = 0; i < RECORDS; ++i) shared.print("thread %d record %d %s", Log::WARNING, t, i, "payload-payload");
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(delivered, THREADS * RECORDS);
    EXPECT_FALSE(overlapped);

    const std::string contents = readFile(file);
    // Every record whole and each exactly once: "Warning <date> VELTRA : thread T record I payload-payload".
    std::vector<std::vector<bool>> seen(THREADS, std::vector<bool>(RECORDS, false));
    // The head has 44 characters, 19 of them the date; parsing of each record starts right after
    // it, at the thread number.
    const std::string head = "Warning " + DATE + " VELTRA : thread ";
    size_t pos = 0;
    while (pos < contents.size()) {
        // Each record ends in these four bytes, so the search splits the file and the next record
        // starts at stop + 4. Text after the last terminator would be half a record and fails the
        // test.
        const size_t stop = contents.find("\r\n\r\n", pos);
        ASSERT_NE(stop, std::string::npos);
        const std::string line = contents.substr(pos, stop - pos);
        pos = stop + 4;
        ASSERT_TRUE(hasShape(line.substr(0, head.size()), head)) << line;
        int t = -1, i = -1;
        char tail[32] = {};
        // The width 31 leaves room for the terminating zero in tail. All three conversions must
        // succeed, and the range check that follows has to come before t and i are used as
        // indexes.
        ASSERT_EQ(std::sscanf(line.c_str() + head.size(), "%d record %d %31s", &t, &i, tail), 3) << line;
        ASSERT_TRUE(t >= 0 && t < THREADS && i >= 0 && i < RECORDS) << line;
        EXPECT_STREQ(tail, "payload-payload");
        EXPECT_FALSE(seen[t][i]) << "twice: " << line;
        seen[t][i] = true;
    }
    // Duplicates were caught while parsing; this pass finds records that never reached the file.
    for (int t = 0; t < THREADS; ++t)
        for (int i = 0; i < RECORDS; ++i) EXPECT_TRUE(seen[t][i]) << t << "/" << i;
}

// hasShape() compares the output with expected, so "#" stands for a digit and other characters,
// including "*" and "[", are taken literally.
struct ConsoleCase {
    Log::flag_t level;
    std::string text;
    std::string expected;  // a regular expression
};

TEST_F(LogTest, ConsoleRecordsAreColouredBetweenBanners) {
    const std::string start = "*************** START ***************\n\n";
    const std::string end = "---------------- END ----------------\n\n";
    // A record with a level gets the banners and a coloured head, while NONE writes the bare text.
    // The text is normally followed by two line breaks, but a text that is just one line break
    // gets no more: with NONE, "\r\n" comes out as "\r\n" and not as three breaks.
    const ConsoleCase cases[] = {
        {Log::INFO, "ready",
         start + "\x1B[32m\x1B[1mInfo\x1B[0m \x1B[32m" + DATE + " VELTRA :\x1B[0m ready\r\n\r\n" + end},
        {Log::WARNING, "slow",
         start + "\x1B[33m\x1B[1mWarning\x1B[0m \x1B[33m" + DATE + " VELTRA :\x1B[0m slow\r\n\r\n" + end},
        {Log::ERROR, "\x1B[1;35mpink\x1B[0m",
         start + "\x1B[31m\x1B[1mError\x1B[0m \x1B[31m" + DATE + " VELTRA :\x1B[0m \x1B[1;35mpink\x1B[0m\r\n\r\n" + end},
        {Log::NONE, "bare", "bare\r\n\r\n"},
        {Log::NONE, "\r\n", "\r\n"},
        {Log::INFO, "\r\n", start + "\x1B[32m\x1B[1mInfo\x1B[0m \x1B[32m" + DATE + " VELTRA :\x1B[0m \r\n" + end},
    };
    for (const ConsoleCase& c : cases) {
        // A new logger for each case, so no state carries over from the record before.
        Log console(&framework, "");
        console.setTargets({Log::CONSOLE});
        testing::internal::CaptureStdout();
        console.print("%s", c.level, c.text.c_str());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(hasShape(out, c.expected)) << testing::PrintToString(out);
    }
}

TEST_F(LogTest, FileRecordsArePlainText) {
    TempDir dir;
    const fs::path file = dir.path() / "app.log";
    Log logger(&framework, file.string());
    std::vector<std::string> seen;
    logger.subscribe([&](Log::flag_t, const std::string& text) { seen.push_back(text); });
    logger.setTargets({Log::FILE, Log::CALLBACK});
    logger.print("disk %s", Log::ERROR, "full");
    logger.print("\x1B[1;32mgreen\x1B[0m done", Log::INFO);
    logger.print("\x1B[12x odd", Log::WARNING);
    logger.print("\r\n", Log::NONE);
    logger.print("bare", Log::NONE);

    // Complete colour sequences vanish from the file, while an incomplete one stays as visible
    // text. The last line joins two records: the lone line break, which gets no terminator, and
    // "bare" with its own.
    const std::string expected = "Error " + DATE + " VELTRA : disk full\r\n\r\n" +  //
                                 "Info " + DATE + " VELTRA : green done\r\n\r\n" +  //
                                 "Warning " + DATE + " VELTRA : \\x1B[12x odd\r\n\r\n" +  //
                                 "\r\nbare\r\n\r\n";
    // Read while the logger still exists, so print() must have handed its bytes to the system by
    // the time it returns.
    const std::string contents = readFile(file);
    EXPECT_TRUE(hasShape(contents, expected)) << testing::PrintToString(contents);
    // The subscriber keeps the colour codes the file loses.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[1], "\x1B[1;32mgreen\x1B[0m done");
    EXPECT_EQ(seen[2], "\\x1B[12x odd");
}

TEST_F(LogTest, FileTargetNeverWritesThroughASymbolicLink) {
    TempDir dir;
    const fs::path target = dir.path() / "elsewhere.txt";
    { std::ofstream(target) << "keep"; }
    const fs::path link = dir.path() / "app.log";
    fs::create_symlink(target, link);
    Log logger(&framework, link.string());
    logger.setTargets({Log::FILE, Log::CALLBACK});
    logger.subscribe([&](Log::flag_t level, const std::string& text) { records.emplace_back(level, text); });
    logger.print("secret-free record", Log::ERROR);
    // The unchanged text rules out both appending to the link's target and truncating it.
    EXPECT_EQ(readFile(target), "keep");
    EXPECT_EQ(records.size(), 1u);  // the other targets are unaffected
}

TEST_F(LogTest, RotatesIntoAGzipCopyOnceTheSizeIsReached) {
    TempDir dir;
    const fs::path file = dir.path() / "app.log";
    Log logger(&framework, file.string());
    logger.setTargets({Log::FILE});

    logger.print("small", Log::NONE);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(archivesIn(dir.path()).empty());

    // "small\r\n\r\n" is 9 bytes; this record brings the file exactly to the rotation size.
    const std::string filler(Log::ROTATION_SIZE - 9 - 4, 'r');
    // With N as the rotation size, the filler is N - 13 bytes: 9 are in the file already and 4
    // follow as terminator. Reaching N exactly is therefore enough, and the same print() call
    // rotates, since the file is gone right after it.
    logger.print("%s", Log::NONE, filler.c_str());
    EXPECT_FALSE(fs::exists(file));
    const auto archives = archivesIn(dir.path());
    ASSERT_EQ(archives.size(), 1u);
    EXPECT_TRUE(hasShape(archives[0].filename().string(), "app" + ROTATION_SUFFIX + ".gz"))
        << archives[0];
    EXPECT_EQ(gunzip(archives[0]), "small\r\n\r\n" + filler + "\r\n\r\n");

    // The next record creates the file anew and holds nothing of the archived text.
    logger.print("next", Log::NONE);
    EXPECT_EQ(readFile(file), "next\r\n\r\n");
}

// Each record alone exceeds the rotation size, so each print() tries to rotate. Whether a try
// succeeds depends on the clock, so the test checks only that archives and log together hold
// everything in order.
TEST_F(LogTest, RotationLosesNoRecordWhenTwoFallInOneSecond) {
    TempDir dir;
    const fs::path file = dir.path() / "busy.log";
    Log logger(&framework, file.string());
    logger.setTargets({Log::FILE});
    const std::string big(Log::ROTATION_SIZE, 'b');
    std::string written;
    testing::internal::CaptureStderr();  // refused archive names are reported there
    for (int i = 0; i < 3; ++i) {
        logger.print("%d%s", Log::NONE, i, big.c_str());
        written += std::to_string(i) + big + "\r\n\r\n";
    }
    testing::internal::GetCapturedStderr();
    // Rotations within one second share a name: an archive is never
    // overwritten, the log then stays until the next second.
    std::string kept;
    auto archives = archivesIn(dir.path());
    // The names differ only in their fixed-width time stamps, so within one year sorting by name
    // is sorting by age. The live file holds the newest records and is appended last.
    std::sort(archives.begin(), archives.end());
    for (const auto& archive : archives) kept += gunzip(archive);
    if (fs::exists(file)) kept += readFile(file);
    EXPECT_EQ(kept.size(), written.size());
    EXPECT_EQ(kept, written);
}

TEST_F(LogTest, PathWithoutADotArchivesUnderTheSuffixInTheCurrentDirectory) {
    TempDir dir;
    TempDir cwd;
    const fs::path previous = fs::current_path();
    // The archive is expected in the current directory and not beside the log, so the two are kept
    // in separate temporary directories.
    fs::current_path(cwd.path());
    {
        Log logger(&framework, (dir.path() / "applog").string());
        logger.setTargets({Log::FILE});
        logger.print("%s", Log::NONE, std::string(Log::ROTATION_SIZE, 'z').c_str());
    }
    // Restored before the first ASSERT, which may leave the function early, and before cwd is
    // removed, so later tests do not run in a deleted directory.
    fs::current_path(previous);
    EXPECT_FALSE(fs::exists(dir.path() / "applog"));
    const auto archives = archivesIn(cwd.path());
    ASSERT_EQ(archives.size(), 1u);
    EXPECT_TRUE(hasShape(archives[0].filename().string(), ROTATION_SUFFIX + ".gz")) << archives[0];
}

TEST_F(LogTest, UnwritableArchiveKeepsTheLogAndSaysWhy) {
    TempDir dir;
    const fs::path file = dir.path() / "app.log";
    Log logger(&framework, file.string());
    logger.setTargets({Log::FILE});
    // Directories stand where the archives of the next seconds would go.
    Chrono chrono(&framework, nullptr);
    const uint64_t now = chrono.timestamp(Chrono::MILLISECOND, Chrono::NOW);
    // Twelve names are blocked, from one second before now to ten after, so the rotation meets a
    // directory even if it starts a little later. For s = -1 the product wraps in unsigned
    // arithmetic and the sum still comes out as now - 1000.
    for (int s = -1; s <= 10; ++s)
        fs::create_directory(dir.path() / ("app" + chrono.format(now + s * 1000, "_%m-%d-%Y_%H-%M-%S") + ".gz"));

    const std::string first(Log::ROTATION_SIZE, 'a');
    testing::internal::CaptureStderr();
    logger.print("%s", Log::NONE, first.c_str());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "ERROR! Log rotate: File exists\n\n");
    // The 4 extra bytes are the record's terminator.
    EXPECT_EQ(fs::file_size(file), first.size() + 4);  // nothing lost
}

TEST(LogWithoutFramework, FormatsAndConvertsOnItsOwn) {
    // Without a framework the logger must still format, convert wide text to UTF-8 and write its
    // banner. Only the first four characters of the output are checked, which belong to the banner
    // of the INFO record.
    Log log(nullptr, "");
    std::vector<Record> seen;
    log.setTargets({Log::CALLBACK, Log::CONSOLE});
    log.subscribe([&](Log::flag_t level, const std::string& text) { seen.emplace_back(level, text); });
    testing::internal::CaptureStdout();
    log.print(std::wstring(L"%ls %d"), Log::INFO, L"\u00e4\U0001F600", 1);
    log.print("%s", Log::NONE, "bare");
    EXPECT_EQ(testing::internal::GetCapturedStdout().substr(0, 4), "****");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, "\xC3\xA4\xF0\x9F\x98\x80 1");
}

}  // namespace
}  // namespace orvik
