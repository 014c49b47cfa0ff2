#include "format/compressor.h"

#include <gtest/gtest.h>
#include <lzma.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "format/compressor_methods.h"
#include "format/testsupport/compressor_samples.h"

namespace orvik {
namespace {

using bytes = std::vector<char>;
using samples::log_capture_t;

constexpr uint8_t ALL_AVAILABLE[] = {compressor::LZ4,    compressor::LZMA,   compressor::ZSTD,
                                     compressor::GZIP,   compressor::ZLIB,   compressor::BZIP2,
                                     compressor::BROTLI, compressor::SNAPPY, compressor::DEFLATE};

std::string overLimitText(const char* name) {
    return std::string(name) + ": Decompressed data exceeds the allowed limit";
}

bytes concat(const bytes& a, const bytes& b) {
    bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

class CompressorTest : public ::testing::Test {
protected:
    log_capture_t capture;
    compressor codec{capture.log()};
};

// Sizes around the 16 KiB chunks, the 64 KiB first buffers and 1 MiB pieces,
// for text and incompressible data: every method must give back the input
// with the limit exactly met, and refuse one byte less.
TEST_F(CompressorTest, RoundTripsEveryMethodAtTheLimitAndFailsOneByteShort) {
    const size_t sizes[] = {1, 2, 100, 16383, 16384, 16385, 65535, 65536, 65537, (1 << 20) + 3};
    for (uint8_t method : ALL_AVAILABLE) {
        for (size_t size : sizes) {
            for (int kind = 0; kind < 2; ++kind) {
                SCOPED_TRACE(std::string(compressor::name(method)) + " size " + std::to_string(size) +
                             (kind == 0 ? " text" : " noise"));
                const bytes input = kind == 0 ? samples::text(size) : samples::noise(size);
                bytes packed, unpacked;
                ASSERT_TRUE(codec.compress(input.data(), input.size(), method, packed));
                ASSERT_TRUE(codec.decompress(packed.data(), packed.size(), method, unpacked, size));
                ASSERT_EQ(unpacked, input);
                if (size > 1) {
                    capture.clear();
                    EXPECT_FALSE(codec.decompress(packed.data(), packed.size(), method, unpacked, size - 1));
                    EXPECT_TRUE(unpacked.empty());
                    EXPECT_TRUE(capture.has(std::string(compressor::name(method)) + ": Decompress failed"));
                    // LZ4 blocks carry no size: running out of room reads as a decode error.
                    const std::string reason = method == compressor::LZ4
                        ? std::string("LZ4: Error during data decompression")
                        : overLimitText(compressor::name(method));
                    EXPECT_TRUE(capture.has(reason)) << capture.texts().front();
                }
            }
        }
    }
}

// The one-shot compression fed in pieces of uneven sizes (empty ones too)
// gives the one-shot output byte for byte, whatever the pieces, at sizes
// around each method's blocks and windows (Snappy's 64 KiB, Zstandard's
// 128 KiB blocks and 2 MiB window, LZ4's 4 MiB blocks). LZ4's one block
// is made of blocks joined past 4 MiB, which containers already hold: it
// is not the one-shot block (the matches across a seam are missing), but
// both readers, into a vector and into room, give back the input, and
// below 4 MiB it is the one-shot block.
TEST_F(CompressorTest, FedCompressionIsTheOneShotOutputForEveryMethod) {
    constexpr size_t MIB = size_t(1) << 20;
    const size_t sizes[] = {1, 5000, 65536, 65537, 128 * 1024 + 1, MIB + 3, 4 * MIB, 4 * MIB + 1, 6 * MIB + 12345};
    // Past a megabyte only the methods whose blocks or windows lie there:
    // the others take seconds a megabyte.
    auto large = [](uint8_t method) {
        return method == compressor::LZ4 || method == compressor::ZSTD || method == compressor::SNAPPY ||
               method == compressor::BROTLI;
    };
    samples::random_t random(11);
    for (uint8_t method : ALL_AVAILABLE) {
        for (size_t size : sizes) {
            for (int kind = 0; kind < 2; ++kind) {
                if ((kind == 1 && size > MIB) || (size > MIB + 3 && !large(method)) ||
                    (method == compressor::LZMA && size > MIB))
                    continue;
                SCOPED_TRACE(std::string(compressor::name(method)) + " size " + std::to_string(size) +
                             (kind == 0 ? " text" : " noise"));
                capture.clear();
                const bytes input = kind == 0 ? samples::text(size) : samples::noise(size);
                bytes whole;
                ASSERT_TRUE(codec.compress(input.data(), input.size(), method, whole));
                compressor::feed_t feed(codec, method, input.size());
                ASSERT_TRUE(feed.fed());
                bytes fed{'x'};  // the feed appends behind what the vector holds
                bool refused = false;
                for (size_t at = 0; at < input.size() && !refused;) {
                    const size_t n = std::min<size_t>(input.size() - at, random.below(3) == 0 ? 0 : random.below(300000));
                    const bool last = at + n == input.size();
                    if (n == 0 && last) continue;
                    refused = !feed.add(input.data() + at, n, last, fed);
                    at += n;
                }
                // LZMA alone may give up on noise, where its one-shot form
                // stores the input in chunks made from it again; it says
                // nothing, as this is no failure.
                if (refused) {
                    ASSERT_TRUE(method == compressor::LZMA && kind == 1);
                    EXPECT_TRUE(capture.texts().empty()) << capture.texts().front();
                    continue;
                }
                ASSERT_EQ(fed.front(), 'x');
                fed.erase(fed.begin());
                if (method != compressor::LZ4 || size <= 4 * MIB) {
                    ASSERT_EQ(fed.size(), whole.size());
                    EXPECT_TRUE(fed == whole);
                }
                bytes unpacked;
                ASSERT_TRUE(codec.decompress(fed.data(), fed.size(), method, unpacked, input.size()));
                EXPECT_TRUE(unpacked == input);
                // The map's reader decodes into room of its own.
                bytes room(input.size() + 1);
                uint64_t produced = 0;
                ASSERT_TRUE(codec.decompress(fed.data(), fed.size(), method, room.data(), room.size(), produced));
                ASSERT_EQ(produced, input.size());
                EXPECT_TRUE(std::equal(input.begin(), input.end(), room.begin()));
                // Nothing is taken past the end.
                EXPECT_FALSE(feed.add(input.data(), 1, true, fed));
            }
        }
    }
    // Pieces that do not add up to the announced size fail the feed.
    const bytes input = samples::text(1000);
    for (uint8_t method : ALL_AVAILABLE) {
        SCOPED_TRACE(compressor::name(method));
        compressor::feed_t shorter(codec, method, input.size());
        bytes out;
        EXPECT_FALSE(shorter.add(input.data(), input.size() - 1, true, out));
        compressor::feed_t longer(codec, method, input.size() - 1);
        EXPECT_FALSE(longer.add(input.data(), input.size(), false, out));
        EXPECT_FALSE(longer.add(input.data(), 1, true, out));
    }
    // Store and the absent methods are not fed.
    for (uint8_t method : {compressor::STORE, compressor::LIZARD, compressor::DENSITY})
        EXPECT_FALSE(compressor::feed_t(codec, method, 100).fed());
}

// Frames that do not declare their size (a container's streamed frames)
// with the caller's limit as the only size: met exactly, loose, one byte
// short, and two such frames joined, whose first does not hold them both.
TEST_F(CompressorTest, ZstandardFramesWithoutADeclaredSizeDecodeWithinTheLimit) {
    auto undeclared = [](const bytes& input) {
        std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
        ZSTD_CCtx_setParameter(context.get(), ZSTD_c_contentSizeFlag, 0);
        bytes out(ZSTD_compressBound(input.size()));
        const size_t n = ZSTD_compress2(context.get(), out.data(), out.size(), input.data(), input.size());
        out.resize(ZSTD_isError(n) ? 0 : n);
        return out;
    };
    const bytes text = samples::text(200000, 3), noise = samples::noise(70000);
    const bytes packedText = undeclared(text), packedNoise = undeclared(noise);
    ASSERT_FALSE(packedText.empty());
    ASSERT_EQ(ZSTD_getFrameContentSize(packedText.data(), packedText.size()), ZSTD_CONTENTSIZE_UNKNOWN);
    struct case_t {
        const char* what;
        bytes packed;
        bytes expected;
        uint64_t limit;
        bool ok;
    };
    const std::vector<case_t> cases = {
        {"text, exact", packedText, text, text.size(), true},
        {"text, loose", packedText, text, text.size() + 4096, true},
        {"text, one short", packedText, text, text.size() - 1, false},
        {"noise, exact", packedNoise, noise, noise.size(), true},
        {"noise, one short", packedNoise, noise, noise.size() - 1, false},
        {"joined, exact", concat(packedText, packedNoise), concat(text, noise), text.size() + noise.size(), true},
        {"joined, one short", concat(packedText, packedNoise), concat(text, noise), text.size() + noise.size() - 1,
         false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        capture.clear();
        bytes out(300000, 'Z');
        EXPECT_EQ(codec.decompress(c.packed.data(), c.packed.size(), compressor::ZSTD, out, c.limit), c.ok);
        if (c.ok) {
            EXPECT_EQ(out, c.expected);
        } else {
            EXPECT_TRUE(out.empty());
            EXPECT_TRUE(capture.has(overLimitText("Zstandard")));
        }
    }
}

// A reused output buffer is overwritten, not appended to: stale bytes from a
// longer earlier result never survive, and a failure leaves it empty.
TEST_F(CompressorTest, ReusedOutputBufferHoldsOnlyThisResult) {
    const bytes input = samples::text(3000);
    for (uint8_t method : ALL_AVAILABLE) {
        SCOPED_TRACE(compressor::name(method));
        bytes packed(1 << 20, 'Z'), out(1 << 20, 'Z');
        ASSERT_TRUE(codec.compress(input.data(), input.size(), method, packed));
        ASSERT_LT(packed.size(), input.size());
        ASSERT_TRUE(codec.decompress(packed.data(), packed.size(), method, out, 0));
        EXPECT_EQ(out, input);
        out.assign(1 << 20, 'Z');
        EXPECT_FALSE(codec.decompress(packed.data(), packed.size(), method, out, 10));
        EXPECT_TRUE(out.empty());
        out.assign(1 << 20, 'Z');
        EXPECT_FALSE(codec.decompress(packed.data(), 0, method, out, 0));
        EXPECT_TRUE(out.empty());
    }
}

TEST_F(CompressorTest, EveryPresetRoundTrips) {
    const bytes input = samples::binary(70000);
    for (uint8_t preset : {compressor::BEST, compressor::FAST, compressor::NORMAL}) {
        codec.preset(preset);
        for (uint8_t method : ALL_AVAILABLE) {
            SCOPED_TRACE(std::string(compressor::name(method)) + " preset " + std::to_string(preset));
            bytes packed, unpacked;
            ASSERT_TRUE(codec.compress(input.data(), input.size(), method, packed));
            ASSERT_TRUE(codec.decompress(packed.data(), packed.size(), method, unpacked, 0));
            EXPECT_EQ(unpacked, input);
        }
    }
    EXPECT_TRUE(capture.records().empty());
}

// Several threads share one compressor (each with its own Zstandard
// contexts) while another applies presets.
TEST_F(CompressorTest, ThreadsShareOneCompressorWhilePresetsChange) {
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t) {
        workers.emplace_back([&, t] {
            const bytes input = samples::text(50000, uint64_t(t) + 10);
            for (int i = 0; i < 20; ++i) {
                for (uint8_t method : {compressor::ZSTD, compressor::GZIP, compressor::LZ4}) {
                    bytes packed, out;
                    if (!codec.compress(input.data(), input.size(), method, packed) ||
                        !codec.decompress(packed.data(), packed.size(), method, out, input.size()) || out != input)
                        ++failures;
                }
            }
        });
    }
    std::thread presets([&] {
        for (uint8_t mode = 0; !stop; ++mode) codec.preset(uint8_t(2 + mode % 2));  // FAST and NORMAL
    });
    for (auto& worker : workers) worker.join();
    stop = true;
    presets.join();
    EXPECT_EQ(failures, 0);
}

TEST_F(CompressorTest, PresetsSetTheTableAndIgnoreUnknownModes) {
    struct row_t {
        uint8_t method;
        int32_t best, fast, normal;
    };
    const row_t rows[] = {{compressor::LZ4, 12, -2, 0},   {compressor::GZIP, 9, 1, -1},  {compressor::ZLIB, 9, 1, -1},
                          {compressor::DEFLATE, 9, 1, -1}, {compressor::ZSTD, 22, 1, 3},  {compressor::LIZARD, 49, 10, 17},
                          {compressor::DENSITY, 3, 1, 2},  {compressor::BROTLI, 11, 0, 5}, {compressor::LZMA, 9, 1, 6},
                          {compressor::BZIP2, 9, 1, 5}};
    for (const row_t& row : rows) EXPECT_EQ(codec.level(row.method), row.normal) << int(row.method);
    codec.preset(compressor::BEST);
    codec.preset(7);  // not a preset: changes nothing
    for (const row_t& row : rows) EXPECT_EQ(codec.level(row.method), row.best) << int(row.method);
    codec.preset(compressor::FAST);
    for (const row_t& row : rows) EXPECT_EQ(codec.level(row.method), row.fast) << int(row.method);
    for (uint8_t method : {compressor::GZIP, compressor::ZLIB, compressor::DEFLATE})
        EXPECT_EQ(codec.windowBits(method), 15);
}

TEST_F(CompressorTest, DispatchRefusesBadCallsWithTheirMessages) {
    bytes out{'x'};
    EXPECT_FALSE(codec.compress(nullptr, 10, compressor::ZSTD, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(capture.texts(), std::vector<std::string>{"Compressor: Buffer is not passed"});

    capture.clear();
    const char data[] = "abc";
    EXPECT_FALSE(codec.compress(data, 0, compressor::ZSTD, out));
    EXPECT_FALSE(codec.decompress(data, 0, compressor::ZSTD, out, 0));
    EXPECT_TRUE(capture.records().empty());

    EXPECT_FALSE(codec.compress(data, 3, 12, out));
    EXPECT_EQ(capture.texts(), std::vector<std::string>{"Compressor: Unknown compression method"});
    EXPECT_EQ(capture.records().front().first, Log::WARNING);
}

TEST_F(CompressorTest, StoreCopiesWithinTheLimit) {
    const bytes input(100, 'a');
    bytes out;
    EXPECT_FALSE(codec.decompress(input.data(), input.size(), compressor::STORE, out, 50));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(capture.texts(), std::vector<std::string>{overLimitText("Compressor")});
    EXPECT_TRUE(codec.decompress(input.data(), input.size(), compressor::STORE, out, 0));
    EXPECT_EQ(out, input);
    EXPECT_TRUE(codec.decompress(input.data(), input.size(), compressor::STORE, out, 100));
    EXPECT_TRUE(codec.compress(input.data(), input.size(), compressor::STORE, out));
    EXPECT_EQ(out, input);
}

TEST(CompressorLimits, EffectiveLimitAndInputCaps) {
    const uint64_t GiB = uint64_t(1) << 30;
    const std::pair<uint64_t, uint64_t> limits[] = {
        {0, GiB}, {1, 1}, {GiB - 1, GiB - 1}, {GiB, GiB}, {GiB + 1, GiB}, {5 * GiB, GiB}, {~uint64_t(0), GiB}};
    for (const auto& [given, effective] : limits) EXPECT_EQ(compressor::effectiveLimit(given), effective) << given;

    struct cap_t {
        uint8_t method;
        uint64_t largest;  // 0: no cap
    };
    const cap_t caps[] = {{compressor::LZ4, 0x7FFFFFFF},      {compressor::LIZARD, 0x7FFFFFFF},
                          {compressor::GZIP, 0xFFFFFFFF},     {compressor::ZLIB, 0xFFFFFFFF},
                          {compressor::BZIP2, 0xFFFFFFFF},    {compressor::DEFLATE, 0xFFFFFFFF},
                          {compressor::SNAPPY, 0xFFFFFFFF},   {compressor::LZMA, 0},
                          {compressor::ZSTD, 0},              {compressor::STORE, 0},
                          {compressor::BROTLI, 0}};
    for (const cap_t& cap : caps) {
        if (cap.largest == 0) {
            EXPECT_TRUE(compressor::checkInputSize(uint64_t(1) << 40, cap.method)) << int(cap.method);
        } else {
            EXPECT_TRUE(compressor::checkInputSize(cap.largest, cap.method)) << int(cap.method);
            EXPECT_FALSE(compressor::checkInputSize(cap.largest + 1, cap.method)) << int(cap.method);
        }
    }
}

// The first output buffer: a tight caller limit is taken as the size only up
// to a frame's size, so a large input under the default limit does not start
// with a gigabyte of zeros; sizes the data declares stay within their ratio.
TEST(CompressorLimits, FirstOutputBufferTrustsOnlyBoundedSizes) {
    const uint64_t KiB = 1024, MiB = KiB * KiB, GiB = MiB * KiB;
    struct room_t {
        uint64_t input, limit, declared, room;
    };
    const room_t rooms[] = {
        {1 * MiB, 16 * MiB, 0, 16 * MiB + 1},     // a frame's raw size: exact
        {1 * MiB, GiB, 0, 4 * MiB},               // the default limit: grows from 4x
        {80 * MiB, GiB, 0, 320 * MiB},            // large input, default limit: not a gigabyte
        {64 * MiB, GiB - 64 * KiB, 0, 256 * MiB}, // just inside the old ratio test
        {100, 10 * MiB, 0, 64 * KiB},             // tiny input: the floor
        {1 * MiB, GiB, 2 * MiB, 2 * MiB},         // a declared size within the ratio
        {1 * MiB, GiB, GiB, 64 * MiB + 64 * KiB}, // a declared size beyond it: the ratio
        {1 * MiB, 3 * MiB, 8 * MiB, 3 * MiB + 1}, // never past limit + 1
    };
    for (const room_t& r : rooms)
        EXPECT_EQ(codec_detail::initialRoom(r.input, r.limit, r.declared), r.room)
            << r.input << " " << r.limit << " " << r.declared;
}

// The caps are checked before any byte is read, so an oversized claim on a
// tiny buffer is enough to see the refusal.
TEST_F(CompressorTest, OversizedInputsAreRefusedBeforeReading) {
    const char byte = 0;
    bytes out;
    for (uint8_t method : {compressor::LZ4, compressor::SNAPPY, compressor::GZIP}) {
        capture.clear();
        const uint64_t size = method == compressor::LZ4 ? uint64_t(1) << 31 : uint64_t(1) << 32;
        EXPECT_FALSE(codec.compress(&byte, size, method, out));
        EXPECT_EQ(capture.texts(), std::vector<std::string>{"Compressor: Input buffer is too large for the selected method"});
    }
}

TEST_F(CompressorTest, AbsentMethodsFailWithOneMessage) {
    EXPECT_FALSE(compressor::available(compressor::LIZARD));
    EXPECT_FALSE(compressor::available(compressor::DENSITY));
    for (uint8_t method : ALL_AVAILABLE) EXPECT_TRUE(compressor::available(method));
    EXPECT_TRUE(compressor::available(compressor::STORE));
    const char data[] = "some bytes";
    bytes out;
    for (const auto& [method, text] : {std::pair<uint8_t, const char*>{compressor::LIZARD, "Lizard"},
                                       std::pair<uint8_t, const char*>{compressor::DENSITY, "Density"}}) {
        capture.clear();
        EXPECT_FALSE(codec.compress(data, sizeof(data), method, out));
        EXPECT_FALSE(codec.decompress(data, sizeof(data), method, out, 0));
        const std::string expected = std::string(text) + ": Method is not available in this build";
        EXPECT_EQ(capture.texts(), (std::vector<std::string>{expected, expected}));
    }
}

// Corrupt input: the method's own reason, then the dispatcher's summary.
TEST_F(CompressorTest, CorruptInputLogsReasonThenSummary) {
    const bytes input = samples::text(5000);
    for (uint8_t method : ALL_AVAILABLE) {
        SCOPED_TRACE(compressor::name(method));
        bytes packed, out;
        ASSERT_TRUE(codec.compress(input.data(), input.size(), method, packed));
        for (size_t i = packed.size() / 3; i < packed.size(); i += 7) packed[i] = char(packed[i] ^ 0x5A);
        capture.clear();
        if (codec.decompress(packed.data(), packed.size(), method, out, 0)) {
            // Formats without a checksum (LZ4 block, raw deflate, Snappy) may
            // decode damaged data; they still may not exceed the bounds.
            EXPECT_LE(out.size(), 255u * packed.size() + 64);
            continue;
        }
        const auto texts = capture.texts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts.front().rfind(std::string(compressor::name(method)) + ": ", 0), 0u) << texts.front();
        EXPECT_EQ(texts.back(), std::string(compressor::name(method)) + ": Decompress failed");
    }
}

TEST_F(CompressorTest, TruncatedInputFails) {
    const bytes input = samples::text(200000);
    for (uint8_t method : ALL_AVAILABLE) {
        SCOPED_TRACE(compressor::name(method));
        bytes packed, out;
        ASSERT_TRUE(codec.compress(input.data(), input.size(), method, packed));
        EXPECT_FALSE(codec.decompress(packed.data(), packed.size() / 2, method, out, 0));
        EXPECT_TRUE(out.empty());
    }
}

TEST_F(CompressorTest, ConcatenatedStreams) {
    const bytes first = samples::text(30000, 5), second = samples::binary(20000, 6);
    struct case_t {
        uint8_t method;
        bool readsBoth;  // false: only the first stream counts
    };
    const case_t cases[] = {{compressor::GZIP, true}, {compressor::ZLIB, false}, {compressor::BZIP2, true},
                            {compressor::ZSTD, true}, {compressor::LZMA, true},  {compressor::DEFLATE, true}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(compressor::name(c.method));
        bytes a, b, out;
        ASSERT_TRUE(codec.compress(first.data(), first.size(), c.method, a));
        ASSERT_TRUE(codec.compress(second.data(), second.size(), c.method, b));
        const bytes joined = concat(a, b);
        ASSERT_TRUE(codec.decompress(joined.data(), joined.size(), c.method, out, 0));
        EXPECT_EQ(out, c.readsBoth ? concat(first, second) : first);
    }
}

TEST_F(CompressorTest, XzStreamPaddingMustBeMultipleOfFour) {
    const bytes first = samples::text(3000, 7), second = samples::text(4000, 8);
    bytes a, b, out;
    ASSERT_TRUE(codec.compress(first.data(), first.size(), compressor::LZMA, a));
    ASSERT_TRUE(codec.compress(second.data(), second.size(), compressor::LZMA, b));
    for (size_t padding : {0, 4, 8, 3, 5}) {
        SCOPED_TRACE(padding);
        bytes joined = a;
        joined.insert(joined.end(), padding, 0);
        joined.insert(joined.end(), b.begin(), b.end());
        const bool valid = padding % 4 == 0;
        EXPECT_EQ(codec.decompress(joined.data(), joined.size(), compressor::LZMA, out, 0), valid);
        if (valid) {
            EXPECT_EQ(out, concat(first, second));
        }
        // Trailing padding after the last stream follows the same rule.
        bytes padded = a;
        padded.insert(padded.end(), padding, 0);
        EXPECT_EQ(codec.decompress(padded.data(), padded.size(), compressor::LZMA, out, 0), valid);
    }
}

// The limit covers all streams together, checked from the indexes before decoding.
TEST_F(CompressorTest, XzLimitCoversAllStreams) {
    const bytes first = samples::text(3000, 7), second = samples::text(4000, 8);
    bytes a, b, out;
    ASSERT_TRUE(codec.compress(first.data(), first.size(), compressor::LZMA, a));
    ASSERT_TRUE(codec.compress(second.data(), second.size(), compressor::LZMA, b));
    const bytes joined = concat(a, b);
    EXPECT_TRUE(codec.decompress(joined.data(), joined.size(), compressor::LZMA, out, 7000));
    capture.clear();
    EXPECT_FALSE(codec.decompress(joined.data(), joined.size(), compressor::LZMA, out, 6999));
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{overLimitText("LZMA"), "LZMA: Decompress failed"}));
}

bytes rawDeflateSyncFlushed(const bytes& input) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    bytes out(deflateBound(&stream, input.size()) + 64);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_SYNC_FLUSH), Z_OK);
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    return out;
}

TEST_F(CompressorTest, RawDeflateAcceptsSyncFlushTailOnly) {
    const bytes input = samples::text(10000);
    bytes flushed = rawDeflateSyncFlushed(input), out;
    ASSERT_GE(flushed.size(), 4u);
    ASSERT_EQ(bytes(flushed.end() - 4, flushed.end()), (bytes{0, 0, char(0xFF), char(0xFF)}));
    EXPECT_TRUE(codec.decompress(flushed.data(), flushed.size(), compressor::DEFLATE, out, 0));
    EXPECT_EQ(out, input);

    for (size_t cut : {1, 4, 40}) {
        capture.clear();
        EXPECT_FALSE(codec.decompress(flushed.data(), flushed.size() - cut, compressor::DEFLATE, out, 0)) << cut;
        EXPECT_TRUE(capture.has(
            "Deflate: Incomplete message: neither a final block nor a 00 00 FF FF tail at a block boundary"));
    }
}

// A second raw stream may refer back into the first one's data.
TEST_F(CompressorTest, RawDeflateCarriesTheWindowIntoTheNextStream) {
    const bytes first = samples::text(20000, 9);
    bytes a, b, out;
    ASSERT_TRUE(codec.compress(first.data(), first.size(), compressor::DEFLATE, a));
    // The second stream is compressed with the first as its dictionary.
    z_stream stream{};
    ASSERT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    ASSERT_EQ(deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(first.data()), uInt(first.size())), Z_OK);
    const bytes second(first.end() - 5000, first.end());
    b.resize(deflateBound(&stream, second.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(second.data()));
    stream.avail_in = uInt(second.size());
    stream.next_out = reinterpret_cast<Bytef*>(b.data());
    stream.avail_out = uInt(b.size());
    ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    b.resize(b.size() - stream.avail_out);
    deflateEnd(&stream);
    const bytes joined = concat(a, b);
    ASSERT_TRUE(codec.decompress(joined.data(), joined.size(), compressor::DEFLATE, out, 0));
    EXPECT_EQ(out, concat(first, second));
}

TEST_F(CompressorTest, SnappyRejectsImplausibleDeclaredLengths) {
    // Varint length 1000 followed by 10 bytes: more than 22 times the input.
    bytes forged = {char(0xE8), 0x07};
    forged.resize(12, 0);
    bytes out;
    EXPECT_FALSE(codec.decompress(forged.data(), forged.size(), compressor::SNAPPY, out, 0));
    EXPECT_TRUE(capture.has("Snappy: Declared length exceeds the format compression ratio"));
    capture.clear();
    EXPECT_FALSE(codec.decompress(forged.data(), forged.size(), compressor::SNAPPY, out, 999));
    EXPECT_TRUE(capture.has(overLimitText("Snappy")));
}

uint64_t peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return uint64_t(usage.ru_maxrss);
}

// Headers that claim far more output than a tiny input can hold must not
// make the decoder reserve it: output grows only as it is produced.
TEST_F(CompressorTest, HostileDeclaredSizesAllocateNothingLikeTheClaim) {
    // A Zstandard frame header claiming 900 MiB of content, then garbage.
    bytes zstdFrame(64, 0);
    {
        const bytes small = samples::text(100);
        ZSTD_CCtx* context = ZSTD_createCCtx();
        ZSTD_CCtx_setPledgedSrcSize(context, 900ull << 20);
        bytes frame(256);
        ZSTD_inBuffer in{small.data(), small.size(), 0};
        ZSTD_outBuffer outBuffer{frame.data(), frame.size(), 0};
        ZSTD_compressStream2(context, &outBuffer, &in, ZSTD_e_flush);
        ZSTD_freeCCtx(context);
        frame.resize(outBuffer.pos);
        zstdFrame = frame;
        ASSERT_EQ(ZSTD_getFrameContentSize(zstdFrame.data(), zstdFrame.size()), 900ull << 20);
    }
    // A gzip member whose trailer claims 4 GiB - 1.
    bytes gzipMember;
    {
        const bytes small = samples::text(100);
        ASSERT_TRUE(codec.compress(small.data(), small.size(), compressor::GZIP, gzipMember));
        for (size_t i = gzipMember.size() - 4; i < gzipMember.size(); ++i) gzipMember[i] = char(0xFF);
    }
    const uint64_t before = peakResidentKiB();
    bytes out;
    EXPECT_FALSE(codec.decompress(zstdFrame.data(), zstdFrame.size(), compressor::ZSTD, out, 0));
    EXPECT_FALSE(codec.decompress(gzipMember.data(), gzipMember.size(), compressor::GZIP, out, 0));
    EXPECT_LT(peakResidentKiB() - before, 64u * 1024) << "KiB of peak growth";
}

// The growth of the peak resident size while `work` runs in a child
// process, in KiB; -1 when the child could not do it.
int64_t peakGrowthInChildKiB(const std::function<bool()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const uint64_t before = peakResidentKiB();
        const int64_t growth = work() ? int64_t(peakResidentKiB() - before) : -1;
        (void)!::write(channel[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(channel[1]);
    int64_t growth = -1;
    if (::read(channel[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return growth;
}

// Output far beyond what its input size lets the decoder trust up front
// grows in bounded steps: one call peaks near the output size, never near
// twice it. Each decode runs in a child process, which reports its peak.
TEST_F(CompressorTest, OneDecodePeaksNearItsOutputSize) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed blocks in quarantine: peaks say nothing there.
    GTEST_SKIP() << "peak memory is not measured under AddressSanitizer";
#endif
    constexpr uint64_t SIZE = 96ull << 20;
    for (uint8_t method : {compressor::ZSTD, compressor::GZIP}) {
        SCOPED_TRACE(int(method));
        bytes packed;
        {
            const bytes zeros(SIZE, 0);
            ASSERT_TRUE(codec.compress(zeros.data(), zeros.size(), method, packed));
        }
        const int64_t growth = peakGrowthInChildKiB([&] {
            bytes out;
            return codec.decompress(packed.data(), packed.size(), method, out, 0) && out.size() == SIZE;
        });
        ASSERT_GE(growth, 0) << "the child did not decode";
        EXPECT_LT(uint64_t(growth), SIZE / 1024 * 3 / 2) << "KiB of peak growth";
    }
}

// Decoding into room the caller holds touches the room and little else, for
// every method: a few bytes of Bzip2 decode to a whole run of zeros, and
// output held anywhere but in the room on its way there would be resident
// twice. The room is address space backed only where it is written.
TEST_F(CompressorTest, DecodingIntoRoomHoldsItsOutputOnlyThere) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "peak memory is not measured under AddressSanitizer";
#endif
    constexpr uint64_t SIZE = 96ull << 20;
    for (uint8_t method : ALL_AVAILABLE) {
        SCOPED_TRACE(compressor::name(method));
        bytes packed;
        {
            const bytes zeros(SIZE, 0);
            ASSERT_TRUE(codec.compress(zeros.data(), zeros.size(), method, packed));
        }
        const int64_t growth = peakGrowthInChildKiB([&] {
            // One byte more than the output: a full room is not the end.
            void* room = ::mmap(nullptr, SIZE + 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                                -1, 0);
            if (room == MAP_FAILED) return false;
            uint64_t produced = 0;
            return codec.decompress(packed.data(), packed.size(), method, static_cast<char*>(room), SIZE + 1,
                                    produced) &&
                   produced == SIZE;
        });
        ASSERT_GE(growth, 0) << "the child did not decode";
        EXPECT_LT(uint64_t(growth), SIZE / 1024 * 6 / 5) << "KiB of peak growth";
    }
}

// A run handed to a fed encoder in one call, however long, is taken a
// bounded piece at a time: beside the caller's copy of the run only the
// encoder's own state and its output are resident, never a second copy of
// the run or room sized to its bound. The map's take hands such runs over
// (a search graph's block of hundreds of megabytes).
TEST_F(CompressorTest, AFedRunOfAnyLengthIsHeldOnlyAPieceAtATime) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "peak memory is not measured under AddressSanitizer";
#endif
    constexpr uint64_t SIZE = 96ull << 20;
    const bytes run(SIZE, 0);
    for (uint8_t method : ALL_AVAILABLE) {
        SCOPED_TRACE(compressor::name(method));
        // LZMA's match finder is its own, and large: tens of megabytes at
        // the normal preset, whatever the input.
        const uint64_t own = method == compressor::LZMA ? lzma_easy_encoder_memusage(6) / 1024 : 0;
        const int64_t growth = peakGrowthInChildKiB([&] {
            compressor::feed_t feed(codec, method, run.size());
            bytes out;
            return feed.fed() && feed.add(run.data(), run.size(), true, out) && !out.empty();
        });
        ASSERT_GE(growth, 0) << "the child did not encode";
        EXPECT_LT(uint64_t(growth), SIZE / 1024 / 4 + own) << "KiB of peak growth";
    }
}

}  // namespace
}  // namespace orvik
