// Records written and read back: every available method, plain and under
// each key size, in both frame layouts, over sizes around the frame size and
// the tail; ranges and pieces across frame borders; 1 and 8 threads.

#include <gtest/gtest.h>

#include <set>

#include "format/Pyxa.h"
#include "format/testsupport/PyxaTestSupport.h"

namespace orvik {
namespace {

using namespace pyxatest;

// Order matters for record ids: the first test numbers records as it walks this list, so 11
// methods times 8 sizes give ids 1 to 88. AUTO goes to add() like the rest, but the one-shot test
// skips it.
const uint8_t METHODS[] = {Pyxa::NONE,  Pyxa::LZ4,    Pyxa::LZMA,   Pyxa::ZSTD,    Pyxa::GZIP, Pyxa::BZIP2,
                           Pyxa::BROTLI, Pyxa::SNAPPY, Pyxa::DEFLATE, Pyxa::ZLIB, Pyxa::AUTO};

// The slice counts and borders expected in the range test follow from this value, so a change here
// means working them out again.
constexpr uint32_t FRAME = 4096;
// FRAME + TAIL and FRAME + TAIL + 1 in SIZES, 4160 and 4161 bytes, stand on either side of this
// limit.
constexpr uint32_t TAIL = 64;

// Sizes around the frame size and the tail, for a frame size of 4096.
const uint64_t SIZES[] = {1, 256, 257, FRAME - 1, FRAME, FRAME + TAIL, FRAME + TAIL + 1, 3 * FRAME + 7};

// Even ids give text, odd ids noise. The same id and size must give the same bytes on each call,
// because the thread test makes its records again for comparison instead of keeping them.
std::vector<char> recordBytes(uint64_t id, uint64_t size) {
    return id % 2 == 0 ? textBytes(size, uint32_t(id)) : noiseBytes(size, id);
}

struct KeySetup {
    uint16_t bits;
    const char* password;
};

// Slices are a multimap because one record may be spread over several frames, each part with its
// own entry under the record's id.
struct Parsed {
    uint64_t next = 0;
    std::map<uint64_t, Pyxa::frame_t> frames;
    std::multimap<uint64_t, Pyxa::slice_t> slices;
};

// The index of an unencrypted container file.
Parsed parseIndex(const std::string& file, Log* log) {
    Pyxa::header_t header;
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. A failure is
    // recorded and the parsing goes on.
    EXPECT_TRUE(Pyxa::parseHeader(file.data(), file.size(), header));
    // The first byte of the stored index is its compression method, 0 meaning uncompressed; the
    // body follows it. An encrypted index is sealed after that byte, so this helper suits plain
    // containers only.
    std::string stored = file.substr(header.indexOffset, header.indexSize);
    std::vector<char> body(stored.begin() + 1, stored.end());
    if (stored[0] != 0) {
        codec_t codec(log);
        std::vector<char> plain;
        EXPECT_TRUE(codec.decompress(body.data(), body.size(), uint8_t(stored[0]), plain, 0));
        body.swap(plain);
    }
    Parsed parsed;
    std::vector<char> meta;
    EXPECT_TRUE(Pyxa::parseIndexBody(body.data(), body.size(), file.size(), false, parsed.next, meta, parsed.frames,
                                     parsed.slices));
    return parsed;
}

// The index as frames (offset, stored, raw, method, layout) and slices.
std::string structure(const std::string& file, Log* log) {
    // Ordered maps make the text repeatable, so two indexes can be compared as strings. A slice
    // reads record@frame+offset#length: 100 bytes of record 2 at offset 3996 of frame 1 give
    // "2@1+3996#100,". Stored sizes are included, frame contents are not.
    const Parsed parsed = parseIndex(file, log);
    std::string out = std::to_string(parsed.next) + ";";
    for (const auto& [id, f] : parsed.frames)
        out += std::to_string(id) + ":" + std::to_string(f.offset) + "/" + std::to_string(f.stored) + "/" +
               std::to_string(f.raw) + "/" + std::to_string(f.compress) + "/" + std::to_string(f.layout) + ",";
    for (const auto& [r, s] : parsed.slices)
        out += std::to_string(r) + "@" + std::to_string(s.frame) + "+" + std::to_string(s.offset) + "#" +
               std::to_string(s.length) + ",";
    return out;
}

TEST(PyxaRoundTrip, EveryMethodAndKeySizeReadsBackInBothLayouts) {
    const KeySetup setups[] = {{0, ""}, {128, "pw-128"}, {192, "pw-192"}, {256, "pw-256"}};
    for (const KeySetup& setup : setups) {
        Env env;
        TempDir dir;
        const std::string path = dir / "rt.sbx";
        std::map<uint64_t, std::vector<char>> expected;
        {
            // The block ends the writer before the file is parsed or read, so everything checked
            // below comes from disk.
            Pyxa pyxa(path, &env.framework, &env.log);
            ASSERT_TRUE(pyxa.setPassword(setup.password, "extra", setup.bits));
            pyxa.setLimits(0, FRAME, TAIL, 0);
            uint64_t id = 1;
            for (uint8_t method : METHODS) {
                for (uint64_t size : SIZES) {
                    // Text and noise alternate, so some frames end up stored.
                    expected[id] = recordBytes(id + method, size);
                    // Map elements stay in place as the map grows, and the map outlives the
                    // writer, so these bytes remain valid until save() packs them.
                    ASSERT_TRUE(pyxa.add(id, expected[id], method));
                    ++id;
                }
            }
            ASSERT_TRUE(pyxa.save());
        }
        if (setup.bits == 0) {
            // Coders give streamed frames, Snappy one-shot ones, noise stays stored.
            std::set<std::pair<int, int>> kinds;  // (compress, layout)
            for (const auto& [id, f] : parseIndex(readFile(path), &env.log).frames) kinds.emplace(f.compress, f.layout);
            EXPECT_TRUE(kinds.count({Pyxa::ZSTD, 1}));
            EXPECT_TRUE(kinds.count({Pyxa::SNAPPY, 0}));
            EXPECT_TRUE(kinds.count({Pyxa::NONE, 1}));
        }
        Pyxa reader(path, &env.framework, &env.log);
        // A plain container is given a key size of 128 and an empty password here; the call must
        // still succeed and leave it unencrypted.
        ASSERT_TRUE(reader.setPassword(setup.password, "extra", setup.bits == 0 ? 128 : setup.bits));
        EXPECT_EQ(reader.isEncrypted(), setup.bits != 0);
        for (const auto& [id, bytes] : expected) {
            SCOPED_TRACE(id);
            EXPECT_EQ(reader.get(id), bytes);
        }
        // The log is shared by writer, parser and reader, so a message from any of them fails the
        // test. The one exception is the notice about an ignored password.
        for (const auto& m : env.messages())
            if (m.find("not encrypted, the password is ignored") == std::string::npos) ADD_FAILURE() << m;
    }
}

// Layout 0 frames of every method (as older writers and methods without a
// streaming coder make them), plain and encrypted.
TEST(PyxaRoundTrip, OneShotFramesOfEveryMethodDecode) {
    for (uint16_t bits : {0, 128, 192, 256}) {
        Env env;
        TempDir dir;
        Crafter c(&env.log);
        for (int i = 0; i < 16; ++i) c.header.salt[i] = uint8_t(3 * i);
        if (bits != 0) c.encrypt("secret", "", bits);
        uint64_t id = 1;
        std::map<uint64_t, std::string> expected;
        for (uint8_t method : METHODS) {
            if (method == Pyxa::AUTO) continue;
            // The method seeds the text, so frames hold different bytes and a frame taken for
            // another would show.
            const std::vector<char> raw = textBytes(5000, method);
            expected[id] = std::string(raw.begin(), raw.end());
            c.addFrame({id, expected[id], method});
            // Record ids start at 101 while frame ids start at 1, so a lookup that mixed the two
            // up would fail. The slice covers the whole frame.
            c.addSlice(100 + id, id, 0, 5000);
            ++id;
        }
        // One past the last frame id, here 11 after ten frames.
        c.next = id;
        writeFile(dir / "one.sbx", c.file());
        Pyxa pyxa(dir / "one.sbx", &env.framework, &env.log);
        // No password is set for the plain container, since this test accepts no log message at
        // all.
        if (bits != 0) {
            ASSERT_TRUE(pyxa.setPassword("secret", "", bits));
        }
        for (const auto& [frame, bytes] : expected) {
            SCOPED_TRACE(int(frame));
            const std::vector<char> got = pyxa.get(100 + frame);
            EXPECT_EQ(std::string(got.begin(), got.end()), bytes);
        }
        EXPECT_TRUE(env.messages().empty());
    }
}

TEST(PyxaRoundTrip, RangesAndPiecesCrossFrameBorders) {
    Env env;
    TempDir dir;
    const std::string path = dir / "range.sbx";
    // 3996 bytes.
    const std::vector<char> a = textBytes(FRAME - 100, 1);  // leaves 100 bytes in frame 1
    const std::vector<char> b = textBytes(3 * FRAME, 2);
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        pyxa.setLimits(0, FRAME, TAIL, 0);
        ASSERT_TRUE(pyxa.add(1, a, Pyxa::ZSTD));
        ASSERT_TRUE(pyxa.add(2, b, Pyxa::ZSTD));
        ASSERT_TRUE(pyxa.save());
    }
    Pyxa pyxa(path, &env.framework, &env.log);
    ASSERT_EQ(pyxa.slices(2), 4u);  // 100 + 4096 + 4096 + 3996 (the rest is above the tail)
    std::vector<char> out;
    struct Range {
        uint64_t offset, size;
    };
    // Record 2 has slice borders at 100, 4196 and 8292. The ranges end on the first border, cross
    // one, cross two, ask for everything, and run past the end: 8000 bytes from 5000 are cut to
    // 7288. The last two start at and beyond the end.
    for (Range r : std::vector<Range>{{0, 100}, {90, 20}, {95, FRAME + 10}, {0, ~0ull}, {5000, 8000},
                                      {b.size() - 1, 5}, {b.size(), 5}, {b.size() + 9, 1}}) {
        SCOPED_TRACE(r.offset);
        // A range starting past the end of a known record still succeeds and gives an empty
        // result. The same vector is reused, so old contents must be replaced.
        ASSERT_TRUE(pyxa.readRange(2, r.offset, r.size, out));
        const uint64_t from = std::min<uint64_t>(r.offset, b.size());
        // Subtracting from the record's size avoids the overflow that offset plus ~0 could cause.
        // Offset 12297 is first lowered to 12288, which leaves n at 0.
        const uint64_t n = std::min<uint64_t>(r.size, b.size() - from);
        EXPECT_EQ(out, std::vector<char>(b.begin() + from, b.begin() + from + n));
    }
    std::vector<char> joined;
    for (uint32_t i = 0; i < pyxa.slices(2); ++i) {
        Pyxa::piece_t piece = pyxa.piece(2, i);
        // ASSERT, because the next line reads through the pointer.
        ASSERT_NE(piece.data, nullptr);
        joined.insert(joined.end(), piece.data, piece.data + piece.size);
    }
    EXPECT_EQ(joined, b);
    // Piece indexes run from 0 to slices() - 1, so the count itself is already out of range.
    EXPECT_EQ(pyxa.piece(2, pyxa.slices(2)).data, nullptr);
    EXPECT_EQ(pyxa.piece(0, 0).data, nullptr);
    // An unknown record fails, unlike an out-of-range offset in a known one.
    EXPECT_FALSE(pyxa.readRange(77, 0, 1, out));
    EXPECT_EQ(pyxa.maxFrameSize(), FRAME);
}

TEST(PyxaRoundTrip, OneAndEightThreadsGiveTheSameRecordsAndIndex) {
    Env env;
    TempDir dir;
    std::string shapes[2];
    const uint16_t counts[2] = {1, 8};
    for (int run = 0; run < 2; ++run) {
        const std::string path = dir / ("t" + std::to_string(run) + ".sbx");
        {
            Pyxa pyxa(path, &env.framework, &env.log);
            pyxa.setThreads(counts[run]);
            pyxa.setLimits(0, FRAME, TAIL, 0);
            for (uint64_t id = 1; id <= 40; ++id)
                ASSERT_TRUE(pyxa.add(id, recordBytes(id, 1000 * id), id % 3 == 0 ? Pyxa::LZMA : Pyxa::ZSTD));
            ASSERT_TRUE(pyxa.save());
        }
        Pyxa pyxa(path, &env.framework, &env.log);
        for (uint64_t id = 1; id <= 40; ++id) ASSERT_EQ(pyxa.get(id), recordBytes(id, 1000 * id));
        // Equal text means the thread count changed neither frame order, offsets and stored sizes
        // nor the placing of slices.
        shapes[run] = structure(readFile(path), &env.log);
    }
    EXPECT_EQ(shapes[0], shapes[1]);
}

// A batch of one large frame hands the spare threads to the frame's own
// encoder: the stored frame differs from the one-thread frame, and both read
// back to the same record.
TEST(PyxaRoundTrip, ALargeFrameOnSpareThreadsReadsBack) {
    Env env;
    TempDir dir;
    const uint32_t large = 20u << 20;
    const std::vector<char> record = textBytes(large, 5);
    std::string frames[2];
    const uint16_t counts[2] = {1, 4};
    for (int run = 0; run < 2; ++run) {
        const std::string path = dir / ("big" + std::to_string(run) + ".sbx");
        {
            Pyxa pyxa(path, &env.framework, &env.log);
            pyxa.setThreads(counts[run]);
            // The frame limit equals the record's 20971520 bytes, so the record fills exactly one
            // frame, as the count below confirms.
            pyxa.setLimits(0, large, 0, 0);
            ASSERT_TRUE(pyxa.add(1, record, Pyxa::ZSTD));
            ASSERT_TRUE(pyxa.save());
        }
        const std::string file = readFile(path);
        const Parsed parsed = parseIndex(file, &env.log);
        ASSERT_EQ(parsed.frames.size(), 1u);
        const Pyxa::frame_t& frame = parsed.frames.begin()->second;
        EXPECT_EQ(frame.compress, Pyxa::ZSTD);
        // The frame's bytes as stored, still compressed, cut straight from the file.
        frames[run] = file.substr(frame.offset, frame.stored);
        Pyxa pyxa(path, &env.framework, &env.log);
        EXPECT_TRUE(pyxa.get(1) == record);
    }
    EXPECT_NE(frames[0], frames[1]);
}

TEST(PyxaRoundTrip, ReaderRecordsAreReadAtPackingTime) {
    Env env;
    TempDir dir;
    // Three full frames and five more bytes, which is less than TAIL.
    const std::vector<char> big = textBytes(3 * FRAME + 5, 9);
    int calls = 0;
    {
        Pyxa pyxa(dir / "r.sbx", &env.framework, &env.log);
        pyxa.setLimits(0, FRAME, TAIL, 0);
        ASSERT_TRUE(pyxa.addReader(
            4, big.size(),
            [&](uint64_t offset, std::vector<char>& buffer) {
                // The buffer arrives already sized to the bytes wanted, and the callback fills it
                // whole or returns false. It captures by reference, so big and calls are declared
                // outside the writer's block. The count includes the get() before the save.
                ++calls;
                if (offset + buffer.size() > big.size()) return false;
                std::copy(big.begin() + offset, big.begin() + offset + buffer.size(), buffer.begin());
                return true;
            },
            Pyxa::SNAPPY));
        EXPECT_EQ(pyxa.get(4), big);  // a queued reader record reads through the reader
        ASSERT_TRUE(pyxa.save());
    }
    EXPECT_GT(calls, 1);
    // This object was never given the reader, so the record can come only from the file.
    Pyxa pyxa(dir / "r.sbx", &env.framework, &env.log);
    EXPECT_EQ(pyxa.get(4), big);
}

}  // namespace
}  // namespace orvik
