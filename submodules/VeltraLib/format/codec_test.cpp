/*
 * Drives the codec from container code to compressed bytes, streaming coders, ciphers and hashes,
 * and compares what comes back with the input. The fixture's recorder supplies the log the codec
 * writes to, so a refusal can be told by its message, or by silence, as well as by the returned
 * value. Message checks that follow other calls on the same recorder clear it first, since an
 * older entry could satisfy or spoil them. The default mode is state held by the codec: it decides
 * what DEFAULT means, while an explicit mode is passed with the call.
 */
#include "format/codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/testsupport/compressor_samples.h"
#include "store/testsupport/LogRecorder.h"

namespace orvik {
namespace {

using bytes = std::vector<char>;
using testsupport::LogRecorder;

// Container codes with a library in this build (all but 7 Lizard, 10 Density).
constexpr uint8_t AVAILABLE_CODES[] = {1, 2, 3, 4, 5, 6, 8, 9, 11};

// Gives a test its own codec, in its initial mode and without a password, so no setting leaks from
// one test into the next.
class CodecTest : public ::testing::Test {
protected:
    // Must stay declared before codec: members are built in declaration order, and codec's
    // initialiser calls recorder.log().
    LogRecorder recorder;
    codec_t codec{recorder.log()};
};

// Codes past the last mapped one, 11, come back as STORE, just like code 0. A STORE result
// therefore doesn't prove that the code is known; compress and decompress still refuse 12 and 13
// below.
TEST(CodecMapTest, ContainerCodesMapToCompressorMethods) {
    struct case_t {
        uint8_t code;
        uint8_t method;
    } const cases[] = {
        {0, compressor::STORE},    {1, compressor::LZ4},     {2, compressor::LZMA},    {3, compressor::ZSTD},
        {4, compressor::GZIP},     {5, compressor::BZIP2},   {6, compressor::BROTLI},  {7, compressor::LIZARD},
        {8, compressor::SNAPPY},   {9, compressor::DEFLATE}, {10, compressor::DENSITY}, {11, compressor::ZLIB},
        {12, compressor::STORE},   {13, compressor::STORE},  {255, compressor::STORE},
    };
    for (const auto& c : cases) EXPECT_EQ(codec_t::method(c.code), c.method) << int(c.code);

    // Key sizes must match exactly. 129 gives 0 and isn't rounded to 128, so 0 serves as the mark
    // of an unsupported size.
    for (uint32_t bits : {128u, 192u, 256u}) EXPECT_EQ(codec_t::bits(bits), bits);
    for (uint32_t bits : {0u, 64u, 100u, 129u, 512u}) EXPECT_EQ(codec_t::bits(bits), 0u) << bits;
}

TEST_F(CodecTest, ModesSelectThePresetCompressors) {
    // Zstandard's level tells the presets apart: BEST 22, FAST 1, NORMAL 3.
    EXPECT_EQ(codec.compressor(codec_t::BEST).level(compressor::ZSTD), 22);
    EXPECT_EQ(codec.compressor(codec_t::FAST).level(compressor::ZSTD), 1);
    EXPECT_EQ(codec.compressor(codec_t::NORMAL).level(compressor::ZSTD), 3);
    // Comparing addresses shows that the unknown mode 77 yields the very same preset object as
    // NORMAL, not merely one with equal levels.
    EXPECT_EQ(&codec.compressor(77), &codec.compressor(codec_t::NORMAL));
    EXPECT_EQ(codec.mode(), codec_t::NORMAL);
    EXPECT_EQ(&codec.compressor(codec_t::DEFAULT), &codec.compressor(codec_t::NORMAL));
    // DEFAULT is resolved when compressor() is called: the same argument gave the NORMAL preset
    // before this call and gives the FAST one after it.
    codec.setMode(codec_t::FAST);
    EXPECT_EQ(&codec.compressor(codec_t::DEFAULT), &codec.compressor(codec_t::FAST));
}

TEST_F(CodecTest, EveryAvailableCodeRoundTripsInEveryModeWhateverTheDefaultMode) {
    const bytes input = samples::text(50000);
    for (uint8_t code : AVAILABLE_CODES) {
        for (uint8_t mode : {codec_t::BEST, codec_t::FAST, codec_t::NORMAL}) {
            SCOPED_TRACE("code " + std::to_string(code) + " mode " + std::to_string(mode));
            // The default is put back to NORMAL before packing, so for BEST and FAST the mode
            // argument differs from the codec's own mode.
            codec.setMode(codec_t::NORMAL);
            bytes packed, unpacked;
            ASSERT_TRUE(codec.compress(input.data(), input.size(), code, packed, mode));
            ASSERT_LT(packed.size(), input.size());
            // Reading does not depend on the level it was written with.
            codec.setMode(mode == codec_t::FAST ? codec_t::BEST : codec_t::FAST);
            ASSERT_TRUE(codec.decompress(packed.data(), packed.size(), code, unpacked, input.size()));
            EXPECT_EQ(unpacked, input);
            // One byte short: the data unpacks to 50000 bytes and the limit is 49999. The call
            // must fail outright and also empty the vector that the successful call above had
            // filled, so no truncated result is left behind.
            EXPECT_FALSE(codec.decompress(packed.data(), packed.size(), code, unpacked, input.size() - 1));
            EXPECT_TRUE(unpacked.empty());
        }
    }
    // The presets differ in effect, not only in name.
    bytes best, fast;
    // Code 2 is LZMA. Both calls name their mode, so the default left over from the loop has no
    // influence on the comparison.
    ASSERT_TRUE(codec.compress(input.data(), input.size(), 2, best, codec_t::BEST));
    ASSERT_TRUE(codec.compress(input.data(), input.size(), 2, fast, codec_t::FAST));
    EXPECT_NE(best, fast);
}

TEST_F(CodecTest, EmptyNullUnknownAndUnavailableInputs) {
    // Starts non-empty so that the first pass proves an empty input clears the output.
    bytes out{'x'};
    // A size of zero succeeds before the code matters: 7 has no library and 12 and 200 are
    // unknown, yet the calls return true and log nothing.
    for (uint8_t code : {0, 3, 7, 12, 200}) {
        recorder.clear();
        EXPECT_TRUE(codec.compress("abc", 0, code, out)) << int(code);
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(codec.decompress(nullptr, 0, code, out)) << int(code);
        EXPECT_TRUE(recorder.empty()) << int(code);
    }
    // A null pointer is accepted with size 0, as above, but refused once a size claims there are
    // bytes behind it.
    EXPECT_FALSE(codec.compress(nullptr, 10, 3, out));
    EXPECT_FALSE(codec.decompress(nullptr, 10, 3, out));

    for (uint8_t code : {12, 13}) {
        recorder.clear();
        EXPECT_FALSE(codec.compress("abc", 3, code, out));
        EXPECT_TRUE(recorder.has("Hash: Unknown compression method", Log::ERROR));
        recorder.clear();
        EXPECT_FALSE(codec.decompress("abc", 3, code, out));
        EXPECT_TRUE(recorder.has("Hash: Unknown compression method", Log::ERROR));
    }

    // Lizard and Density are mapped but have no library here.
    const struct {
        uint8_t code;
        const char* message;
    } unavailable[] = {{7, "Lizard: Method is not available in this build"},
                       {10, "Density: Method is not available in this build"}};
    // These codes have methods of their own in the map, so the message names the method instead of
    // calling it unknown.
    for (const auto& u : unavailable) {
        recorder.clear();
        EXPECT_FALSE(codec.compress("abcdef", 6, u.code, out));
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(recorder.has(u.message)) << u.message;
        EXPECT_FALSE(codec.decompress("abcdef", 6, u.code, out));
    }
}

TEST_F(CodecTest, StoreCopiesWithinTheLimitSilently) {
    const bytes input = samples::text(100);
    bytes out;
    EXPECT_TRUE(codec.compress(input.data(), input.size(), 0, out, codec_t::BEST));
    EXPECT_EQ(out, input);
    recorder.clear();
    // The 100 stored bytes exceed the limit of 50. The refusal shows in the result and the emptied
    // output alone, as the log must stay empty.
    EXPECT_FALSE(codec.decompress(input.data(), input.size(), 0, out, 50));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(recorder.empty());
    // A limit of 0 means none was given, not that no output is allowed. 100 is an exact fit, and
    // 5000000000 shows that a limit beyond 32 bits is accepted too.
    for (uint64_t limit : {0ull, 100ull, 5000000000ull}) {
        EXPECT_TRUE(codec.decompress(input.data(), input.size(), 0, out, limit)) << limit;
        EXPECT_EQ(out, input);
    }
}

TEST_F(CodecTest, CodersExistOnlyForStreamableMethods) {
    // Snappy, code 8, compresses one-shot but has no streaming coder. Codes 12 and 99 map to
    // STORE, which has none either.
    for (uint8_t code : {0, 7, 8, 10, 12, 99}) {
        EXPECT_FALSE(codec.coder(code, 1, codec_t::NORMAL, 0).valid()) << int(code);
        EXPECT_FALSE(codec.coder(code, 2, codec_t::NORMAL, 0).valid()) << int(code);
    }
    // A streamed Zstandard frame reads back one-shot; any direction but 1 decodes.
    const bytes input = samples::text(40000);
    auto encoder = codec.coder(3, 1, codec_t::BEST, 0);
    ASSERT_TRUE(encoder.valid());
    EXPECT_EQ(encoder.direction(), compressor::COMPRESS);
    // A coder call replaces what piece holds, so the output of process and of finish is collected
    // in packed, in that order. The encoder may hold bytes back until finish, so leaving out the
    // second part would cut the frame short.
    bytes packed, piece;
    ASSERT_TRUE(encoder.process(input.data(), input.size(), piece));
    packed.insert(packed.end(), piece.begin(), piece.end());
    ASSERT_TRUE(encoder.finish(piece));
    packed.insert(packed.end(), piece.begin(), piece.end());
    bytes unpacked;
    ASSERT_TRUE(codec.decompress(packed.data(), packed.size(), 3, unpacked));
    EXPECT_EQ(unpacked, input);

    // Direction 0 is turned into DECOMPRESS by the codec. The limit equals the output size, 40000
    // bytes, which must still pass.
    auto decoder = codec.coder(3, 0, codec_t::DEFAULT, input.size());
    ASSERT_TRUE(decoder.valid());
    EXPECT_EQ(decoder.direction(), compressor::DECOMPRESS);
    ASSERT_TRUE(decoder.process(packed.data(), packed.size(), unpacked));
    EXPECT_TRUE(decoder.finished());
    EXPECT_EQ(unpacked, input);
}

TEST_F(CodecTest, EncryptSelectorsCopyEncodeOrSeal) {
    codec.setPassword("bundle password");
    codec.setSalt("bundle salt");
    const std::string plain = "foobar";

    EXPECT_EQ(codec.encrypt(plain.data(), plain.size(), codec_t::COPY), plain);
    // An empty string is the proper answer here, but also what encrypt returns on failure, so the
    // failure checks below look at the log as well.
    EXPECT_EQ(codec.encrypt(nullptr, 0, codec_t::COPY), "");
    EXPECT_EQ(codec.encrypt(plain.data(), plain.size(), codec_t::BASE64), "Zm9vYmFy");

    for (uint32_t bits : {128u, 192u, 256u}) {
        const std::string sealed = codec.encrypt(plain.data(), plain.size(), bits);
        // Sealing adds a fixed number of bytes whatever the key size, so the sealed length follows
        // from the plain length.
        ASSERT_EQ(sealed.size(), plain.size() + Crypto::OVERHEAD) << bits;
        bytes back;
        ASSERT_TRUE(codec.crypto().decrypt(sealed.data(), sealed.size(), bits, back));
        EXPECT_EQ(std::string(back.begin(), back.end()), plain);
    }

    recorder.clear();
    EXPECT_EQ(codec.encrypt(plain.data(), plain.size(), 100), "");
    EXPECT_TRUE(recorder.has("CRYPTO: Unsupported cipher type", Log::ERROR));

    // A second codec is needed because the fixture's one already has its password. It writes to
    // the same recorder, hence the clear.
    codec_t noPassword(recorder.log());
    recorder.clear();
    EXPECT_EQ(noPassword.encrypt(plain.data(), plain.size(), 128), "");
    EXPECT_TRUE(recorder.has("CRYPTO: A password is required for encryption", Log::ERROR));

    // The well-known SHA-1 test value for "abc", as lowercase hex: 20 bytes become 40 digits.
    EXPECT_EQ(codec.hash("abc", Crypto::SHA1), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

// Reading undoes the steps in reverse: decrypt first, then decompress. The second codec shares no
// state with the first except the log, so password and salt alone must be enough to rebuild the
// key.
TEST_F(CodecTest, CompressedThenSealedDataComesBackThroughAnotherBundleWithTheSameSecrets) {
    codec.setPassword("pw");
    codec.setSalt("salt");
    const bytes input = samples::text(30000);
    bytes packed;
    ASSERT_TRUE(codec.compress(input.data(), input.size(), 6, packed));
    const std::string sealed = codec.encrypt(packed.data(), packed.size(), codec_t::AES256);
    ASSERT_FALSE(sealed.empty());

    codec_t reader(recorder.log());
    reader.setPassword("pw");
    reader.setSalt("salt");
    bytes opened, unpacked;
    ASSERT_TRUE(reader.crypto().decrypt(sealed.data(), sealed.size(), 256, opened));
    ASSERT_TRUE(reader.decompress(opened.data(), opened.size(), 6, unpacked, input.size()));
    EXPECT_EQ(unpacked, input);

    // A changed salt is another key.
    reader.setSalt("other salt");
    // The password is unchanged, so the salt is the one difference from the decryption that worked
    // above. The failure is logged as a warning, not as an error.
    recorder.clear();
    EXPECT_FALSE(reader.crypto().decrypt(sealed.data(), sealed.size(), 256, opened));
    EXPECT_TRUE(recorder.has("CRYPTO: Authentication of the ciphertext failed", Log::WARNING));
}

}  // namespace
}  // namespace orvik
