// Our output decodes with the standard command-line tools, and theirs with us.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "format/coder.h"
#include "format/compressor.h"
#include "format/testsupport/compressor_samples.h"

namespace orvik {
namespace {

using bytes = std::vector<char>;
namespace fs = std::filesystem;

// Checks the codecs against the command-line programs of the same formats, in both directions.
// Each entry of TOOLS becomes one run of the InteropTest cases, which exchange data with the
// program through two files in a temporary directory made for that test. The helpers streamed and
// unstreamed pass data through a coder in small pieces, so the one-shot and streaming forms are
// held to the same samples. A separate test covers Zstandard frames made with several workers.
// Tests whose program is not installed are skipped rather than failed.
struct tool_t {
    uint8_t method;
    const char* program;
    bool oneShot;  // false: only the streamed (frame) form is a standard format
};

// Zlib streams and raw deflate have no command-line reader here.
const tool_t TOOLS[] = {{compressor::ZSTD, "zstd", true},   {compressor::GZIP, "gzip", true},
                        {compressor::LZMA, "xz", true},     {compressor::BZIP2, "bzip2", true},
                        {compressor::BROTLI, "brotli", true}, {compressor::LZ4, "lz4", false}};

// The shell's own lookup exits with 0 when it finds the program. The name goes into the command
// unquoted, so it has to be a plain word.
bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

void writeFile(const fs::path& path, const bytes& data) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a tool opens it.
    std::ofstream(path, std::ios::binary).write(data.data(), std::streamsize(data.size()));
}

// A file that cannot be opened reads as empty, so a missing result shows up as a mismatch in the
// caller.
bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class InteropTest : public ::testing::TestWithParam<tool_t> {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, leaving dir_ empty; TearDown still runs and relies
        // on that to remove nothing.
        if (!onPath(GetParam().program)) GTEST_SKIP() << GetParam().program << " is not installed";
        // A writable array, not a pointer to a literal, because mkdtemp replaces the X characters
        // in place.
        char pattern[] = "/tmp/compressor_interop_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    // Runs the tool on `input`, giving its standard output; `arguments` come
    // before the input file name.
    bytes runTool(const std::string& arguments, const bytes& input) {
        // The same two files are overwritten by each call, so a result has to be read back before
        // the next run, as is done here.
        writeFile(dir_ / "in", input);
        const std::string command = std::string(GetParam().program) + " " + arguments + " < " +
                                    (dir_ / "in").string() + " > " + (dir_ / "out").string() + " 2>/dev/null";
        // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void.
        // The command is printed on failure because the tool's own messages are dropped.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return readFile(dir_ / "out");
    }

    // Compresses in pieces of 100000 bytes: an input of 300001 takes four calls, the last with a
    // single byte. The output of each call is appended before the next one reuses the buffer.
    bytes streamed(uint8_t method, const bytes& input) {
        compressor::stream_t encoder = codec.coder(method, compressor::COMPRESS, 0);
        bytes packed, out;
        for (size_t at = 0; at < input.size(); at += 100000) {
            EXPECT_TRUE(encoder.process(input.data() + at, std::min<size_t>(100000, input.size() - at), out));
            packed.insert(packed.end(), out.begin(), out.end());
        }
        // The encoder may still hold data after the last piece; without this call the frame would
        // lack its end.
        EXPECT_TRUE(encoder.finish(out));
        packed.insert(packed.end(), out.begin(), out.end());
        return packed;
    }

    // Decodes in pieces of 7777 bytes, so that headers and blocks are split at places unrelated to
    // the format.
    bytes unstreamed(uint8_t method, const bytes& packed, uint64_t limit) {
        compressor::stream_t decoder = codec.coder(method, compressor::DECOMPRESS, limit);
        bytes all, out;
        for (size_t at = 0; at < packed.size(); at += 7777) {
            EXPECT_TRUE(decoder.process(packed.data() + at, std::min<size_t>(7777, packed.size() - at), out));
            all.insert(all.end(), out.begin(), out.end());
        }
        // Matching bytes are not enough: the decoder must also have seen the end of the stream.
        EXPECT_TRUE(decoder.finished());
        return all;
    }

    // Has to stay above codec, which takes its log while being constructed; members are
    // initialised in the order of declaration.
    samples::log_capture_t capture;
    compressor codec{capture.log()};
    fs::path dir_;
};

TEST_P(InteropTest, OursDecodeWithTheTool) {
    const tool_t& tool = GetParam();
    for (const bytes& input : {samples::text(300001), samples::noise(70000)}) {
        // False for LZ4 alone, whose one-shot form is a bare block without the frame the lz4
        // program expects.
        if (tool.oneShot) {
            for (uint8_t preset : {compressor::FAST, compressor::NORMAL}) {
                codec.preset(preset);
                bytes packed;
                ASSERT_TRUE(codec.compress(input.data(), input.size(), tool.method, packed));
                EXPECT_EQ(runTool("-dc", packed), input) << "one-shot, preset " << int(preset);
            }
        }
        EXPECT_EQ(runTool("-dc", streamed(tool.method, input)), input) << "streamed";
    }
}

TEST_P(InteropTest, TheToolsDecodeWithOurs) {
    const tool_t& tool = GetParam();
    for (const bytes& input : {samples::text(300001), samples::binary(70000)}) {
        for (const char* level : {"-1", "-9"}) {
            // Both ends of the tools' usual level range are tried, as the level can change the
            // block or window size our decoder must handle.
            const bytes packed = runTool(std::string(level) + " -c", input);
            ASSERT_FALSE(packed.empty());
            if (tool.oneShot) {
                bytes out;
                // The limit is the exact size of the data, so this also shows that output which
                // just reaches the limit is accepted.
                ASSERT_TRUE(codec.decompress(packed.data(), packed.size(), tool.method, out, input.size()));
                EXPECT_EQ(out, input) << level;
            }
            EXPECT_EQ(unstreamed(tool.method, packed, input.size()), input) << level;
        }
    }
}

// One buffer over Zstandard's own worker threads: large enough for several
// jobs, one-shot and streamed. The frame must differ from the one-thread
// frame (the workers were used) and still read back with us and the tool.
TEST(ZstdWorkers, AFrameFromWorkersDecodesWithUsAndTheTool) {
    if (!onPath("zstd")) GTEST_SKIP() << "zstd is not installed";
    samples::log_capture_t capture;
    compressor codec{capture.log()};
    // 24 MiB, fed below as 24 pieces of 1 MiB.
    const bytes input = samples::text(size_t(24) << 20);
    bytes single, oneShot;
    ASSERT_TRUE(codec.compress(input.data(), input.size(), compressor::ZSTD, single));
    // The last argument asks for four workers; the call above leaves it out to get the frame to
    // compare with.
    ASSERT_TRUE(codec.compress(input.data(), input.size(), compressor::ZSTD, oneShot, 4));
    compressor::stream_t encoder = codec.coder(compressor::ZSTD, compressor::COMPRESS, 0, 4);
    bytes streamed, out;
    for (size_t at = 0; at < input.size(); at += 1 << 20) {
        ASSERT_TRUE(encoder.process(input.data() + at, std::min<size_t>(1 << 20, input.size() - at), out));
        streamed.insert(streamed.end(), out.begin(), out.end());
    }
    ASSERT_TRUE(encoder.finish(out));
    streamed.insert(streamed.end(), out.begin(), out.end());

    char pattern[] = "/tmp/compressor_workers_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    for (const bytes* packed : {&oneShot, &streamed}) {
        // The label compares addresses, not contents, so it names the right frame even if both
        // hold the same bytes.
        SCOPED_TRACE(packed == &oneShot ? "one-shot" : "streamed");
        EXPECT_NE(*packed, single);
        bytes back;
        ASSERT_TRUE(codec.decompress(packed->data(), packed->size(), compressor::ZSTD, back, input.size()));
        EXPECT_TRUE(back == input);
        writeFile(dir / "in.zst", *packed);
        const std::string command = "zstd -dc < " + (dir / "in.zst").string() + " > " + (dir / "out").string() +
                                    " 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_TRUE(readFile(dir / "out") == input);
    }
    fs::remove_all(dir);
    // The other methods take the count and work as before.
    bytes gzip;
    // Only the first 100000 bytes are packed, which is why the result is compared with the start
    // of input and its length checked separately. The limit keeps back from outgrowing the range
    // compared.
    ASSERT_TRUE(codec.compress(input.data(), 100000, compressor::GZIP, gzip, 4));
    bytes back;
    ASSERT_TRUE(codec.decompress(gzip.data(), gzip.size(), compressor::GZIP, back, 100000));
    EXPECT_TRUE(std::equal(back.begin(), back.end(), input.begin()) && back.size() == 100000);
}

// The program name becomes the suffix of each test's name, as in OursDecodeWithTheTool/zstd. Such
// names must be unique and made of letters, digits or underscores, which a new entry in TOOLS has
// to respect.
INSTANTIATE_TEST_SUITE_P(Tools, InteropTest, ::testing::ValuesIn(TOOLS),
                         [](const ::testing::TestParamInfo<tool_t>& info) { return std::string(info.param.program); });

}  // namespace
}  // namespace orvik
