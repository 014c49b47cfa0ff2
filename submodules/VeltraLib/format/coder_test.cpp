#include "format/coder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/compressor.h"
#include "format/testsupport/compressor_samples.h"

namespace orvik {
namespace {

using bytes = std::vector<char>;
using stream_t = compressor::stream_t;
using samples::log_capture_t;

constexpr uint8_t STREAMED[] = {compressor::LZ4,    compressor::LZMA,  compressor::ZSTD,
                                compressor::GZIP,   compressor::ZLIB,  compressor::BZIP2,
                                compressor::BROTLI, compressor::DEFLATE};

const char* limitName(uint8_t method) {
    switch (method) {
        case compressor::GZIP:
        case compressor::ZLIB:
        case compressor::DEFLATE: return "Zlib";
        case compressor::LZMA: return "LZma";
        default: return compressor::name(method);
    }
}

// Feeds `input` in pieces of `piece` bytes; each call's output is collected.
// Returns false when a call failed.
bool feed(stream_t& stream, const bytes& input, size_t piece, bytes& collected, uint8_t lastMode) {
    bytes out;
    for (size_t at = 0; at < input.size(); at += piece) {
        const size_t take = std::min(piece, input.size() - at);
        if (!stream.process(input.data() + at, take, out, compressor::CONTINUE)) return false;
        collected.insert(collected.end(), out.begin(), out.end());
    }
    if (lastMode == compressor::FINISH) {
        if (!stream.finish(out)) return false;
        collected.insert(collected.end(), out.begin(), out.end());
    }
    return true;
}

bytes concat(const bytes& a, const bytes& b) {
    bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

class CoderTest : public ::testing::Test {
protected:
    bytes compressStreamed(uint8_t method, const bytes& input, size_t piece) {
        stream_t encoder = codec.coder(method, compressor::COMPRESS, 0);
        EXPECT_TRUE(encoder.valid());
        bytes packed;
        EXPECT_TRUE(feed(encoder, input, piece, packed, compressor::FINISH));
        EXPECT_TRUE(encoder.finished());
        return packed;
    }

    log_capture_t capture;
    compressor codec{capture.log()};
};

// Every streamed method round-trips over piece sizes around the 16 KiB chunk
// with the limit met exactly; one byte less fails in the stream.
TEST_F(CoderTest, StreamedRoundTripsAtTheLimitAndFailsOneByteShort) {
    struct case_t {
        size_t size, piece;
    };
    const case_t cases[] = {{1, 1},          {100, 7},        {16384, 16384}, {16385, 4096},
                            {65537, 65536},  {200000, 16383}, {(1 << 20) + 5, 1 << 20}};
    for (uint8_t method : STREAMED) {
        for (const case_t& c : cases) {
            SCOPED_TRACE(std::string(compressor::name(method)) + " size " + std::to_string(c.size) + " piece " +
                         std::to_string(c.piece));
            const bytes input = c.size % 2 ? samples::text(c.size) : samples::noise(c.size);
            const bytes packed = compressStreamed(method, input, c.piece);
            for (size_t piece : {size_t(1) << 20, size_t(333)}) {
                stream_t decoder = codec.coder(method, compressor::DECOMPRESS, c.size);
                bytes unpacked;
                ASSERT_TRUE(feed(decoder, packed, piece, unpacked, compressor::CONTINUE));
                EXPECT_TRUE(decoder.finished());
                ASSERT_EQ(unpacked, input);
            }
            if (c.size > 1) {
                capture.clear();
                stream_t decoder = codec.coder(method, compressor::DECOMPRESS, c.size - 1);
                bytes unpacked;
                EXPECT_FALSE(feed(decoder, packed, 4096, unpacked, compressor::CONTINUE));
                EXPECT_FALSE(decoder.valid());
                EXPECT_TRUE(decoder.finished());
                EXPECT_TRUE(capture.has(std::string(limitName(method)) + ": Decompressed data exceeds the allowed limit"));
            }
        }
    }
}

// What a streaming coder writes, the one-shot decoder reads, and the other
// way round; LZ4 is the exception (frames streamed, blocks one-shot).
TEST_F(CoderTest, StreamedAndOneShotFormsReadEachOther) {
    const bytes input = samples::binary(300000);
    for (uint8_t method : STREAMED) {
        if (method == compressor::LZ4) continue;
        SCOPED_TRACE(compressor::name(method));
        const bytes streamed = compressStreamed(method, input, 50000);
        bytes out;
        ASSERT_TRUE(codec.decompress(streamed.data(), streamed.size(), method, out, input.size()));
        EXPECT_EQ(out, input);

        bytes oneShot;
        ASSERT_TRUE(codec.compress(input.data(), input.size(), method, oneShot));
        stream_t decoder = codec.coder(method, compressor::DECOMPRESS, input.size());
        bytes unpacked;
        ASSERT_TRUE(feed(decoder, oneShot, 10000, unpacked, compressor::CONTINUE));
        EXPECT_EQ(unpacked, input);
    }
}

// After a flush, everything given so far decodes although the stream goes on.
// Bzip2 is left out: its blocks are not byte-aligned, so a flushed block's
// last bits stay with the encoder until the next block or the stream end.
TEST_F(CoderTest, FlushMakesEverythingSoFarDecodable) {
    const bytes first = samples::text(40000, 3), second = samples::text(5000, 4);
    for (uint8_t method : STREAMED) {
        if (method == compressor::BZIP2) continue;
        SCOPED_TRACE(compressor::name(method));
        stream_t encoder = codec.coder(method, compressor::COMPRESS, 0);
        stream_t decoder = codec.coder(method, compressor::DECOMPRESS, 0);
        bytes packed, unpacked;
        ASSERT_TRUE(encoder.process(first.data(), first.size(), packed, compressor::FLUSH));
        ASSERT_TRUE(decoder.process(packed.data(), packed.size(), unpacked));
        EXPECT_EQ(unpacked, first);
        EXPECT_FALSE(encoder.finished());
        ASSERT_TRUE(encoder.process(second.data(), second.size(), packed, compressor::FINISH));
        EXPECT_TRUE(encoder.finished());
        ASSERT_TRUE(decoder.process(packed.data(), packed.size(), unpacked));
        EXPECT_EQ(unpacked, second);
        EXPECT_TRUE(decoder.finished());
    }
}

TEST_F(CoderTest, MethodsWithoutStreamingGiveEmptyHandles) {
    for (uint8_t method : {uint8_t(compressor::STORE), uint8_t(compressor::SNAPPY), uint8_t(compressor::DENSITY), uint8_t(12)}) {
        for (uint8_t direction : {uint8_t(compressor::COMPRESS), uint8_t(compressor::DECOMPRESS)}) {
            stream_t stream = codec.coder(method, direction, 0);
            EXPECT_FALSE(stream.valid());
            EXPECT_TRUE(stream.finished());
            bytes out{'x'};
            EXPECT_FALSE(stream.process("abc", 3, out));
            EXPECT_TRUE(out.empty());
        }
    }
    EXPECT_TRUE(capture.records().empty());
    stream_t lizard = codec.coder(compressor::LIZARD, compressor::COMPRESS, 0);
    EXPECT_FALSE(lizard.valid());
    EXPECT_EQ(capture.texts(), std::vector<std::string>{"Lizard: Method is not available in this build"});
}

TEST_F(CoderTest, WindowBitsOutOfRangeGiveEmptyHandle) {
    for (uint16_t bits : {8, 16}) {
        capture.clear();
        compressor::coder_options_t options;
        options.bits = bits;
        stream_t stream(compressor::DEFLATE, compressor::COMPRESS, options, capture.log());
        EXPECT_FALSE(stream.valid());
        EXPECT_EQ(capture.texts(), std::vector<std::string>{"Compressor: Window bits are out of range"});
        EXPECT_EQ(capture.records().front().first, Log::WARNING);
    }
    compressor::coder_options_t options;
    options.bits = 9;
    EXPECT_TRUE(stream_t(compressor::GZIP, compressor::COMPRESS, options, capture.log()).valid());
}

TEST_F(CoderTest, HandleCallRules) {
    stream_t encoder = codec.coder(compressor::ZSTD, compressor::COMPRESS, 0);
    bytes out{'x'};
    // Nothing to do: no output, the coder is untouched.
    EXPECT_TRUE(encoder.process(nullptr, 0, out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(encoder.valid());
    EXPECT_FALSE(encoder.process(nullptr, 5, out));
    EXPECT_TRUE(capture.has("Compressor: Buffer is not passed"));
    EXPECT_TRUE(encoder.valid());
    // finish alone emits a complete (empty) frame.
    ASSERT_TRUE(encoder.finish(out));
    EXPECT_FALSE(out.empty());
    EXPECT_TRUE(encoder.finished());

    // Moving leaves the source empty.
    stream_t moved = std::move(encoder);
    EXPECT_FALSE(encoder.valid());
    EXPECT_EQ(encoder.method(), 0);
    EXPECT_EQ(encoder.direction(), 0);
    EXPECT_EQ(moved.method(), compressor::ZSTD);

    // An oversized chunk is refused before reading.
    stream_t lz4 = codec.coder(compressor::LZ4, compressor::COMPRESS, 0);
    capture.clear();
    const char byte = 0;
    EXPECT_FALSE(lz4.process(&byte, uint64_t(1) << 31, out));
    EXPECT_EQ(capture.texts(), std::vector<std::string>{"Compressor: Input chunk is too large for the selected method"});
}

// An encoder appending piece after piece to bytes already held gives them
// and then the stream that process gives in the same pieces; a refused call
// leaves the held bytes as they were, and a decoder does not append.
TEST_F(CoderTest, AppendedOutputFollowsTheHeldBytes) {
    const bytes input = samples::text(300000);
    const bytes held{'h', 'e', 'l', 'd'};
    for (uint8_t method : STREAMED) {
        SCOPED_TRACE(compressor::name(method));
        stream_t encoder = codec.coder(method, compressor::COMPRESS, 0);
        bytes out = held;
        for (size_t at = 0; at < input.size(); at += 65536)
            ASSERT_TRUE(encoder.append(input.data() + at, std::min<size_t>(65536, input.size() - at), out));
        ASSERT_TRUE(encoder.append(nullptr, 0, out, compressor::FINISH));
        EXPECT_TRUE(encoder.finished());
        EXPECT_EQ(out, concat(held, compressStreamed(method, input, 65536)));
    }
    stream_t lz4 = codec.coder(compressor::LZ4, compressor::COMPRESS, 0);
    bytes out = held;
    const char byte = 0;
    EXPECT_FALSE(lz4.append(&byte, uint64_t(1) << 31, out));
    EXPECT_EQ(out, held);
    stream_t decoder = codec.coder(compressor::ZSTD, compressor::DECOMPRESS, 0);
    const bytes packed = compressStreamed(compressor::ZSTD, input, 65536);
    EXPECT_FALSE(decoder.append(packed.data(), packed.size(), out));
    EXPECT_EQ(out, held);
}

TEST_F(CoderTest, AFailedCallEmptiesTheHandle) {
    const bytes garbage = samples::noise(1000);
    for (uint8_t method : STREAMED) {
        SCOPED_TRACE(compressor::name(method));
        stream_t decoder = codec.coder(method, compressor::DECOMPRESS, 0);
        bytes out;
        if (method == compressor::DEFLATE || method == compressor::BROTLI) {
            // Raw deflate and Brotli have no magic: random bytes may pass for a
            // while. These are invalid at once (block type 3; reserved window bits).
            const bytes invalid = method == compressor::DEFLATE ? bytes{char(0x07), 1, 2, 3}
                                                                : bytes{char(0xFF), char(0xFF), char(0xFF), char(0xFF)};
            EXPECT_FALSE(decoder.process(invalid.data(), invalid.size(), out));
        } else {
            EXPECT_FALSE(decoder.process(garbage.data(), garbage.size(), out));
        }
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(decoder.valid());
        EXPECT_TRUE(decoder.finished());
        EXPECT_TRUE(capture.has(std::string(compressor::name(method)) + ": Error during data decompression"));
        EXPECT_FALSE(decoder.process(garbage.data(), garbage.size(), out));
    }
}

TEST_F(CoderTest, ConcatenatedStreamsAcrossCalls) {
    const bytes first = samples::text(30000, 5), second = samples::binary(20000, 6);
    struct case_t {
        uint8_t method;
        bool readsBoth;
    };
    const case_t cases[] = {{compressor::GZIP, true},  {compressor::ZLIB, false}, {compressor::BZIP2, true},
                            {compressor::ZSTD, true},  {compressor::LZ4, true},   {compressor::LZMA, true},
                            {compressor::DEFLATE, true}};
    for (const case_t& c : cases) {
        for (bool oneCall : {false, true}) {
            SCOPED_TRACE(std::string(compressor::name(c.method)) + (oneCall ? " one call" : " two calls"));
            const bytes a = compressStreamed(c.method, first, 1 << 20);
            const bytes b = compressStreamed(c.method, second, 1 << 20);
            stream_t decoder = codec.coder(c.method, compressor::DECOMPRESS, 0);
            bytes out, all;
            if (oneCall) {
                const bytes joined = concat(a, b);
                ASSERT_TRUE(decoder.process(joined.data(), joined.size(), out));
                all = out;
            } else {
                ASSERT_TRUE(decoder.process(a.data(), a.size(), out));
                all = out;
                EXPECT_TRUE(decoder.finished());
                ASSERT_TRUE(decoder.process(b.data(), b.size(), out));
                all.insert(all.end(), out.begin(), out.end());
            }
            EXPECT_EQ(all, c.readsBoth ? concat(first, second) : first);
            EXPECT_TRUE(decoder.finished());
        }
    }
}

TEST_F(CoderTest, LzmaDecoderPaddingBetweenStreams) {
    const bytes first = samples::text(3000, 7), second = samples::text(4000, 8);
    const bytes a = compressStreamed(compressor::LZMA, first, 1 << 20);
    const bytes b = compressStreamed(compressor::LZMA, second, 1 << 20);
    for (size_t padding : {4, 8, 3}) {
        SCOPED_TRACE(padding);
        stream_t decoder = codec.coder(compressor::LZMA, compressor::DECOMPRESS, 0);
        bytes out, all;
        ASSERT_TRUE(decoder.process(a.data(), a.size(), out));
        all = out;
        // The padding arrives in its own calls, one byte at a time.
        const char zero = 0;
        for (size_t i = 0; i < padding; ++i) ASSERT_TRUE(decoder.process(&zero, 1, out));
        EXPECT_EQ(decoder.finished(), padding % 4 == 0);
        const bool ok = decoder.process(b.data(), b.size(), out);
        EXPECT_EQ(ok, padding % 4 == 0);
        if (ok) {
            all.insert(all.end(), out.begin(), out.end());
            EXPECT_EQ(all, concat(first, second));
        }
    }
}

// The limit counts across calls: the call whose output would pass it fails.
TEST_F(CoderTest, LimitCountsAcrossCalls) {
    const bytes input = samples::text(3000);
    for (uint8_t method : STREAMED) {
        SCOPED_TRACE(compressor::name(method));
        capture.clear();
        const bytes packed = compressStreamed(method, input, 1 << 20);
        stream_t decoder = codec.coder(method, compressor::DECOMPRESS, 1000);
        bytes out;
        uint64_t total = 0;
        bool failed = false;
        for (size_t at = 0; at < packed.size() && !failed; ++at) {
            failed = !decoder.process(packed.data() + at, 1, out);
            total += out.size();
        }
        EXPECT_TRUE(failed);
        EXPECT_LE(total, 1000u);
        EXPECT_TRUE(capture.has(std::string(limitName(method)) + ": Decompressed data exceeds the allowed limit"));
    }
}

// A decoder asked for no limit (0) or for more than 1 GiB still stops at 1 GiB.
TEST_F(CoderTest, UnlimitedDecoderStopsAtOneGiB) {
    // 1 GiB + 1 zero bytes as one Zstandard frame, built from 1 MiB pieces.
    const bytes zeros(1 << 20, 0);
    stream_t encoder = codec.coder(compressor::ZSTD, compressor::COMPRESS, 0);
    bytes packed, out;
    for (int i = 0; i < 1024; ++i) {
        ASSERT_TRUE(encoder.process(zeros.data(), zeros.size(), out));
        packed.insert(packed.end(), out.begin(), out.end());
    }
    ASSERT_TRUE(encoder.process(zeros.data(), 1, out, compressor::FINISH));
    packed.insert(packed.end(), out.begin(), out.end());

    for (uint64_t limit : {uint64_t(0), uint64_t(5) << 30}) {
        capture.clear();
        stream_t decoder = codec.coder(compressor::ZSTD, compressor::DECOMPRESS, limit);
        uint64_t total = 0;
        bool failed = false;
        for (size_t at = 0; at < packed.size() && !failed; at += 16) {
            failed = !decoder.process(packed.data() + at, std::min<size_t>(16, packed.size() - at), out);
            total += out.size();
        }
        EXPECT_TRUE(failed) << limit;
        EXPECT_LE(total, uint64_t(1) << 30);
        EXPECT_TRUE(capture.has("Zstandard: Decompressed data exceeds the allowed limit"));
    }
}

// A Bzip2 block whose output ends exactly where a 16 KiB output chunk ends,
// with all the input taken: the encoder has nothing more to give until the
// next piece, and asking it again must not count as a failure. The input
// (letters of two alphabets, mixed by a fixed draw) is one whose first
// 100 KB block does that.
TEST_F(CoderTest, Bzip2BlockEndingAtAChunkEdgeIsNoFailure) {
    uint64_t x = 5385 * 2654435761ull + 1;
    auto draw = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return uint32_t(x);
    };
    constexpr uint32_t share = (5385 % 4096) * 16;  // of 65536: the sixteen letters
    bytes input(120000);
    for (char& byte : input) {
        if ((draw() & 65535) < share) byte = "abcdefghijklmnop"[draw() % 16];
        else byte = "abcdefgh"[draw() % 8];
    }
    codec.preset(compressor::FAST);  // blocks of 100 KB
    stream_t encoder = codec.coder(compressor::BZIP2, compressor::COMPRESS, 0);
    ASSERT_TRUE(encoder.valid());
    bytes packed;
    ASSERT_TRUE(feed(encoder, input, input.size(), packed, compressor::FINISH));
    EXPECT_TRUE(capture.texts().empty()) << capture.texts().front();
    bytes unpacked;
    ASSERT_TRUE(codec.decompress(packed.data(), packed.size(), compressor::BZIP2, unpacked, input.size()));
    EXPECT_TRUE(unpacked == input);
}
// A Zstandard encoder that ends during a keeping pass leaves its context for
// the next one, which starts from the defaults again: a stream made after
// one of another level (or one cut short) is byte for byte a fresh one's.
// When the pass ends, nothing is kept.
TEST_F(CoderTest, KeptZstandardContextsServeTheNextStreamUnchanged) {
    const bytes input = samples::text((1 << 20) + 5);
    auto streamed = [&](int32_t level, size_t piece, bool finish, uint32_t workers = 1) {
        compressor::coder_options_t options;
        options.level = level;
        options.workers = workers;
        stream_t encoder(compressor::ZSTD, compressor::COMPRESS, options, capture.log());
        EXPECT_TRUE(encoder.valid());
        bytes packed;
        EXPECT_TRUE(feed(encoder, input, piece, packed, finish ? compressor::FINISH : compressor::CONTINUE));
        return packed;
    };
    const bytes fresh3 = streamed(3, 1 << 20, true);
    const bytes fresh9 = streamed(9, 1 << 20, true);
    const bytes freshWorkers = streamed(3, 1 << 18, true, 2);
    ASSERT_EQ(coders::keptContexts(), 0u);
    {
        coders::KeepContexts keeping;
        EXPECT_EQ(streamed(9, 65536, true), fresh9);
        EXPECT_EQ(coders::keptContexts(), 1u);
        // Cut short in its middle: kept all the same, and reset.
        streamed(1, 4096, false);
        EXPECT_EQ(coders::keptContexts(), 1u);
        EXPECT_EQ(streamed(3, 1 << 20, true), fresh3);
        EXPECT_EQ(streamed(9, 1 << 20, true), fresh9);
        // With the library's workers, and after them without.
        EXPECT_EQ(streamed(3, 1 << 18, true, 2), freshWorkers);
        EXPECT_EQ(streamed(3, 1 << 18, true, 2), freshWorkers);
        EXPECT_EQ(streamed(3, 1 << 20, true), fresh3);
        EXPECT_EQ(coders::keptContexts(), 1u);
        // Two streams at once: the second one takes a context of its own.
        compressor::coder_options_t options;
        stream_t first(compressor::ZSTD, compressor::COMPRESS, options, capture.log());
        EXPECT_EQ(coders::keptContexts(), 0u);
        stream_t second(compressor::ZSTD, compressor::COMPRESS, options, capture.log());
        EXPECT_TRUE(first.valid() && second.valid());
    }
    EXPECT_EQ(coders::keptContexts(), 0u);
    // Outside a pass an ended stream keeps nothing.
    EXPECT_EQ(streamed(3, 1 << 20, true), fresh3);
    EXPECT_EQ(coders::keptContexts(), 0u);
}

// A stream with the library's workers takes the kept context that holds
// their buffers, one without the plain one, whichever was kept last.
TEST_F(CoderTest, KeptZstandardContextsGoToStreamsOfTheirKind) {
    const bytes input = samples::text((1 << 20) + 5);
    auto options = [](uint32_t workers) {
        compressor::coder_options_t set;
        set.workers = workers;
        return set;
    };
    for (const uint32_t taker : {2u, 1u}) {
        SCOPED_TRACE(taker);
        coders::KeepContexts keeping;
        size_t plainBytes = 0, bothBytes = 0;
        {
            // Kept in the order that puts the wrong kind last.
            stream_t plain(compressor::ZSTD, compressor::COMPRESS, options(1), capture.log());
            auto withWorkers = std::make_unique<stream_t>(compressor::ZSTD, compressor::COMPRESS, options(2),
                                                          capture.log());
            bytes packed;
            ASSERT_TRUE(feed(plain, input, 1 << 18, packed, compressor::FINISH));
            ASSERT_TRUE(feed(*withWorkers, input, 1 << 18, packed, compressor::FINISH));
            if (taker == 1) {
                plain = stream_t();
                plainBytes = coders::keptContextBytes();
                withWorkers.reset();
            } else {
                withWorkers.reset();
                const size_t workersBytes = coders::keptContextBytes();
                plain = stream_t();
                plainBytes = coders::keptContextBytes() - workersBytes;
            }
            ASSERT_EQ(coders::keptContexts(), 2u);
            bothBytes = coders::keptContextBytes();
            ASSERT_GT(bothBytes, 2 * plainBytes);  // the workers' buffers are the bulk
        }
        stream_t next(compressor::ZSTD, compressor::COMPRESS, options(taker), capture.log());
        ASSERT_TRUE(next.valid());
        EXPECT_EQ(coders::keptContextBytes(), taker > 1 ? plainBytes : bothBytes - plainBytes);
    }
}

}  // namespace
}  // namespace orvik
