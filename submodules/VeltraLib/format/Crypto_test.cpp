/*
 * Checks the Crypto class from key derivation through AES-GCM, random bytes, digests, base64 and
 * wiping. Fixed vectors pin whatever is deterministic; encryption draws a fresh IV per call, so it
 * is checked by decrypting its output again. Derived keys sit in a cache and random bytes come
 * from a pool, both shared by the whole process, so a test here can't assume that it starts with
 * either one empty. Where log messages matter, a recorder is handed to the Crypto object and
 * cleared just before the call under test.
 */
#include "format/Crypto.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "format/CryptoKdf.h"
#include "store/testsupport/LogRecorder.h"

namespace orvik {
namespace {

using bytes = std::vector<char>;
using testsupport::LogRecorder;

// One message covers a wrong password, another key size, changed data and other associated data,
// because a failed GCM tag check can't tell these causes apart.
const char* const AUTH_FAILED = "CRYPTO: Authentication of the ciphertext failed (wrong password or damaged data)";
// Expected for input below 28 bytes, the 12 of the IV plus the 16 of the tag.
const char* const TOO_SHORT = "CRYPTO: Ciphertext is too short to carry the initialization vector and tag";

bytes fromHex(const std::string& hex) {
    bytes out;
    // Testing i + 1 instead of size() - 1 avoids an unsigned underflow on an empty string, which
    // gives no bytes; an odd last digit is dropped. std::stoi throws if a pair starts with no hex
    // digit.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string toHex(const void* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        // Read as unsigned: a plain char from 0x80 up may be negative, and its shift would index
        // before the digits. For 0xab the two lookups are 10 and 11, giving "ab".
        const auto byte = static_cast<const unsigned char*>(data)[i];
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

std::string toHex(const bytes& data) { return toHex(data.data(), data.size()); }

// Takes the characters alone, without a terminating zero, so sizes in the tests equal the text
// length.
bytes text(const std::string& s) { return bytes(s.begin(), s.end()); }

// Joins IV, ciphertext and tag in the order a decrypting stream reads them.
bytes concat(const bytes& a, const bytes& b, const bytes& c) {
    bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    out.insert(out.end(), c.begin(), c.end());
    return out;
}

// Gives its tests a Crypto that already has a password and a salt, so that key() and everything
// built on it can succeed at once.
class CryptoTest : public ::testing::Test {
protected:
    CryptoTest() {
        crypto.setPassword("correct horse");
        crypto.setSalt("salt material");
    }
    // Declared before crypto because members are initialized in declaration order and crypto's
    // initializer calls recorder.log(). Being destroyed in reverse order, the recorder also
    // outlives crypto.
    LogRecorder recorder;
    Crypto crypto{recorder.log()};
};

// RFC 7914 section 11, the two PBKDF2-HMAC-SHA256 vectors.
TEST(CryptoKdfTest, Pbkdf2AgreesWithRfc7914Vectors) {
    struct vector_t {
        const char* password;
        const char* salt;
        int32_t iterations;
        const char* derived;
    } const vectors[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    };
    for (const auto& v : vectors) {
        // 64 bytes are two SHA-256 outputs, so PBKDF2 has to compute a second block with its own
        // block counter; a 32-byte request would check the first block alone.
        unsigned char out[64];
        ASSERT_TRUE(crypto_detail::pbkdf2Sha256(v.password, v.salt, v.iterations, out, sizeof out));
        EXPECT_EQ(toHex(out, sizeof out), v.derived) << v.password;
    }
}

// The container key: 100000 iterations, the built-in salt standing in for an
// empty one (values from an independent PBKDF2 run).
TEST(CryptoKeyTest, KeyIsPbkdf2OfPasswordAndSaltWithTheDefaultSaltForAnEmptyOne) {
    LogRecorder recorder;
    // No setSalt call follows, which leaves the salt empty for this object.
    Crypto unsalted(recorder.log());
    unsalted.setPassword("secret");
    const auto k128 = unsalted.key(128);
    ASSERT_TRUE(k128);
    EXPECT_EQ(toHex(k128->data(), k128->size()), "47e4d9b7a1c1262c8ed3be944a0426bd");

    Crypto salted(recorder.log());
    salted.setPassword("secret");
    salted.setSalt("pepper");
    const auto k256 = salted.key(256);
    ASSERT_TRUE(k256);
    // 256 bits come back as 32 bytes, hence 64 digits; the 128-bit key above has 32.
    EXPECT_EQ(toHex(k256->data(), k256->size()), "da52cc480ff5f7210751208c0a4f28db0d08426dd6e63312575e4eb1b1eb16f6");
    // Deriving a key successfully leaves no log record, not even for the missing salt.
    EXPECT_TRUE(recorder.empty());
}

TEST(CryptoKeyTest, RefusesBadKeySizesAndAnEmptyPassword) {
    LogRecorder recorder;
    Crypto crypto(recorder.log());
    crypto.setPassword("pw");
    // 127 would round up to a valid size and 512 is a whole number of bytes, yet both are refused:
    // sizes are neither rounded nor cut down.
    for (uint32_t bits : {0u, 100u, 127u, 512u}) {
        // Without this the message left by the previous size would satisfy the check for the next
        // one.
        recorder.clear();
        EXPECT_FALSE(crypto.key(bits)) << bits;
        EXPECT_TRUE(recorder.has("CRYPTO: Unsupported cipher type", Log::ERROR)) << bits;
    }
    // Replaces the earlier password on the same object. The size asked for next is valid, so the
    // empty password is the one reason left to fail.
    crypto.setPassword("");
    recorder.clear();
    EXPECT_FALSE(crypto.key(128));
    EXPECT_TRUE(recorder.has("CRYPTO: A password is required for encryption", Log::ERROR));
    // Starts with a stale byte so that the check below proves a failed encrypt empties its output.
    bytes out{'x'};
    EXPECT_FALSE(crypto.encrypt("abc", 3, 128, out));
    EXPECT_TRUE(out.empty());
}

TEST(CryptoKeyTest, CacheSharesOneKeyPerPasswordSaltAndSize) {
    LogRecorder recorder;
    Crypto a(recorder.log()), b(recorder.log()), otherSalt(recorder.log());
    for (Crypto* c : {&a, &b, &otherSalt}) c->setPassword("shared");
    a.setSalt("s1");
    b.setSalt("s1");
    otherSalt.setSalt("s2");

    const auto key = a.key(192);
    ASSERT_TRUE(key);
    // Compares addresses, not bytes: two separate Crypto objects get the very same key object, so
    // the cache doesn't belong to one instance.
    EXPECT_EQ(b.key(192).get(), key.get());
    // The key held in `key` stays alive throughout, so its address can't be reused by another key
    // and make unequal keys look shared.
    EXPECT_NE(a.key(128).get(), key.get());
    EXPECT_NE(otherSalt.key(192).get(), key.get());

    // Many threads asking at once still get the one key.
    Crypto fresh(recorder.log());
    fresh.setPassword("raced");
    // Sized before any thread starts and not resized afterwards, so each thread can write its own
    // element through a reference without a lock.
    std::vector<std::shared_ptr<Crypto::Key>> got(4);
    std::vector<std::thread> threads;
    for (auto& slot : got) threads.emplace_back([&fresh, &slot] { slot = fresh.key(128); });
    for (auto& t : threads) t.join();
    for (const auto& k : got) EXPECT_EQ(k.get(), got[0].get());
}

TEST(CryptoKeyTest, CacheIsEmptiedWhenItHoldsSixtyFourKeys) {
    LogRecorder recorder;
    Crypto first(recorder.log()), other(recorder.log());
    first.setPassword("first");
    int distinct = 0;
    auto deriveAnother = [&] {
        // The counter makes every password new; a repeated one would be found in the cache and add
        // nothing to it.
        other.setPassword("other " + std::to_string(distinct++));
        return other.key(128) != nullptr;
    };

    // Other tests of this process may have filled the cache: derive new keys
    // until the first key is dropped, which leaves the cache holding exactly
    // the last new key and the first key derived again.
    auto original = first.key(128);
    ASSERT_TRUE(original);
    // The condition asks for the first key again in every round. In the round after the cache was
    // emptied, that call derives the key anew and puts it back, which also ends the loop. As the
    // cache holds at most 64 keys, 64 new ones are enough to get there from any starting fill.
    for (int i = 0; i < 64 && first.key(128).get() == original.get(); ++i) ASSERT_TRUE(deriveAnother());
    // Both `original` and `current` stay held to the end of the test. A key dropped by the cache
    // thus keeps its address occupied, and a different pointer proves a new derivation.
    auto current = first.key(128);
    ASSERT_NE(current.get(), original.get()) << "the cache never emptied";
    // The new object holds the same bytes: emptying the cache costs time but changes no key.
    EXPECT_EQ(toHex(current->data(), current->size()), toHex(original->data(), original->size()));

    // 62 more fill it to 64: the first key stays; the next one empties it.
    for (int i = 0; i < 62; ++i) ASSERT_TRUE(deriveAnother());
    EXPECT_EQ(first.key(128).get(), current.get());
    ASSERT_TRUE(deriveAnother());
    EXPECT_NE(first.key(128).get(), current.get());
}

// McGrew-Viega GCM test cases 2, 3, 4 (AES-128), 8 (AES-192), 14 and 16
// (AES-256), read through a decrypting stream under the raw key.
struct gcm_vector_t {
    // Names the vector in failure output. The other fields are hex text, where an empty string
    // stands for no bytes.
    const char* name;
    const char* key;
    // 12 bytes in each vector, the IV length that the stream takes from the front of its input.
    const char* iv;
    const char* plain;
    const char* ad;
    const char* cipher;
    const char* tag;
};

const char* const P_TC3 =
    "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
    "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255";
// The first 60 of P_TC3's 64 bytes: three full AES blocks and one of 12 bytes, which exercises the
// partial last block.
const char* const P_TC4 =
    "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
    "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39";
// 20 bytes, so the associated data too ends in a partial block.
const char* const AD_TC4 = "feedfacedeadbeeffeedfacedeadbeefabaddad2";
const char* const K_FEFF = "feffe9928665731c6d6a8f9467308308";

// The encrypting test below picks TC8 by its index 3, so new vectors belong at the end.
const gcm_vector_t GCM_VECTORS[] = {
    {"TC2", "00000000000000000000000000000000", "000000000000000000000000", "00000000000000000000000000000000", "",
     "0388dace60b6a392f328c2b971b2fe78", "ab6e47d42cec13bdf53a67b21257bddf"},
    {"TC3", K_FEFF, "cafebabefacedbaddecaf888", P_TC3, "",
     "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e"
     "21d514b25466931c7d8f6a5aac84aa051ba30b396a0aac973d58e091473f5985",
     "4d5c2af327cd64a62cf35abd2ba6fab4"},
    {"TC4", K_FEFF, "cafebabefacedbaddecaf888", P_TC4, AD_TC4,
     "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e"
     "21d514b25466931c7d8f6a5aac84aa051ba30b396a0aac973d58e091",
     "5bc94fbc3221a5db94fae95ae7121a47"},
    {"TC8", "feffe9928665731c6d6a8f9467308308feffe9928665731c", "cafebabefacedbaddecaf888", P_TC4, AD_TC4,
     "3980ca0b3c00e841eb06fac4872a2757859e1ceaa6efd984628593b40ca1e19c"
     "7d773d00c144c525ac619d18c84a3f4718e2448b2fe324d9ccda2710",
     "2519498e80f1478f37ba55bd6d27618c"},
    {"TC14", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000",
     "00000000000000000000000000000000", "", "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
    {"TC16", "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888", P_TC4,
     AD_TC4,
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
     "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662",
     "76fc6ece0f4e1768cddf8853bb2d551b"},
};

TEST(CryptoGcmTest, DecryptingStreamAgreesWithPublishedVectorsAndRejectsAnyChange) {
    for (const auto& v : GCM_VECTORS) {
        SCOPED_TRACE(v.name);
        const bytes keyBytes = fromHex(v.key), ad = fromHex(v.ad);
        // The stream gets no key size of its own, so the 16, 24 or 32 bytes of the key decide
        // between AES-128, AES-192 and AES-256.
        const auto key = std::make_shared<Crypto::Key>(keyBytes.data(), keyBytes.size());
        const bytes sealed = concat(fromHex(v.iv), fromHex(v.cipher), fromHex(v.tag));

        Crypto::Stream stream(Crypto::DECRYPT, key, ad.data(), ad.size(), nullptr);
        bytes plain;
        ASSERT_TRUE(stream.update(sealed.data(), sealed.size(), plain));
        // Which 16 bytes are the tag is known once the input has ended, so the verdict falls here.
        // Plaintext that update handed out earlier is unverified until this returns true.
        ASSERT_TRUE(stream.finish(plain));
        EXPECT_EQ(toHex(plain), v.plain);

        // One changed bit anywhere (IV, ciphertext, tag) or other associated
        // data must fail the tag check.
        const bytes otherAd = ad.empty() ? text("x") : bytes(ad.begin(), ad.end() - 1);
        // For TC2 the sealed text has 12 + 16 + 16 = 44 bytes, and the positions 0, 22 and 43 fall
        // into the IV, the ciphertext and the tag.
        for (size_t at : {size_t(0), sealed.size() / 2, sealed.size() - 1}) {
            bytes damaged = sealed;
            damaged[at] ^= 0x01;
            // Each attempt needs a new stream, since one that has finished takes no more input.
            Crypto::Stream check(Crypto::DECRYPT, key, ad.data(), ad.size(), nullptr);
            bytes out;
            // Either call may be the one that fails; what counts is that the two don't both
            // succeed.
            EXPECT_FALSE(check.update(damaged.data(), damaged.size(), out) && check.finish(out)) << at;
        }
        Crypto::Stream wrongAd(Crypto::DECRYPT, key, otherAd.data(), otherAd.size(), nullptr);
        bytes out;
        EXPECT_FALSE(wrongAd.update(sealed.data(), sealed.size(), out) && wrongAd.finish(out));
    }
}

TEST(CryptoGcmTest, EncryptingStreamUnderAVectorKeyIsReadBackByTheVectorsDecryption) {
    // The encrypting side draws its own IV, so it is checked by reading back
    // under the same raw key and associated data.
    const auto& v = GCM_VECTORS[3];  // AES-192 with associated data
    const bytes keyBytes = fromHex(v.key), ad = fromHex(v.ad), plain = fromHex(v.plain);
    const auto key = std::make_shared<Crypto::Key>(keyBytes.data(), keyBytes.size());
    Crypto::Stream enc(Crypto::ENCRYPT, key, ad.data(), ad.size(), nullptr);
    bytes sealed;
    // update and finish append to the vector they are given, so the same one goes to both and
    // collects the whole sealed text.
    ASSERT_TRUE(enc.update(plain.data(), plain.size(), sealed));
    ASSERT_TRUE(enc.finish(sealed));
    // 60 bytes of plaintext plus the overhead of 28 make 88.
    ASSERT_EQ(sealed.size(), plain.size() + Crypto::OVERHEAD);

    Crypto::Stream dec(Crypto::DECRYPT, key, ad.data(), ad.size(), nullptr);
    bytes back;
    ASSERT_TRUE(dec.update(sealed.data(), sealed.size(), back));
    ASSERT_TRUE(dec.finish(back));
    EXPECT_EQ(back, plain);
}

TEST_F(CryptoTest, OneShotRoundTripsWithTheLayoutIvCiphertextTag) {
    const bytes ad = text("frame 7");
    // 15, 16 and 17 lie around the AES block size, and 0 leaves an IV and a tag with nothing
    // between them.
    for (size_t size : {0, 1, 15, 16, 17, 1000, 70000}) {
        SCOPED_TRACE(size);
        bytes plain(size);
        // 31 is odd, so any 256 bytes in a row all differ and a shifted or repeated block would
        // show.
        for (size_t i = 0; i < size; ++i) plain[i] = char(i * 31 + 7);
        // The stale byte in `back` shows that decrypt replaces the old content; if it appended,
        // the comparison with `plain` would fail.
        bytes sealed, back{'x'};
        ASSERT_TRUE(crypto.encrypt(plain.data(), plain.size(), 256, sealed, ad.data(), ad.size()));
        ASSERT_EQ(sealed.size(), size + 28);
        // Bytes 12 to 27 are pure ciphertext from 16 bytes of plaintext on. With less, the range
        // would reach into the tag, and `plain` would be too short to compare.
        if (size >= 16) {
            EXPECT_NE(bytes(sealed.begin() + 12, sealed.begin() + 28), bytes(plain.begin(), plain.begin() + 16));
        }
        ASSERT_TRUE(crypto.decrypt(sealed.data(), sealed.size(), 256, back, ad.data(), ad.size()));
        EXPECT_EQ(back, plain);
    }
    // Null data with a size fails silently; null with size 0 is the empty text.
    bytes out;
    recorder.clear();
    EXPECT_FALSE(crypto.encrypt(nullptr, 5, 128, out));
    EXPECT_TRUE(crypto.encrypt(nullptr, 0, 128, out));
    EXPECT_EQ(out.size(), 28u);
    EXPECT_TRUE(recorder.empty());
}

TEST_F(CryptoTest, DecryptionFailsCleanlyOnWrongPasswordDamageOrOtherAssociatedData) {
    const bytes plain = text("the quick brown fox jumps over the lazy dog"), ad = text("AD");
    bytes sealed;
    ASSERT_TRUE(crypto.encrypt(plain.data(), plain.size(), 128, sealed, ad.data(), ad.size()));

    Crypto wrong(recorder.log());
    wrong.setPassword("wrong horse");
    // The same salt as the fixture's, so that the password is the one difference.
    wrong.setSalt("salt material");

    struct case_t {
        const char* name;
        const Crypto* who;
        bytes data;
        bytes ad;
        uint32_t bits;
        const char* message;
    };
    // Works on a copy, which keeps `sealed` intact for the other cases.
    auto flipped = [&](size_t at) {
        bytes d = sealed;
        d[at] ^= 0x80;
        return d;
    };
    // The 43 bytes of text give 71 sealed bytes: IV at 0 to 11, ciphertext at 12 to 54, tag at 55
    // to 70. The flips at 3, 17 and 70 hit one part each, and 27 bytes is one short of the
    // minimum.
    const std::vector<case_t> cases = {
        {"wrong password", &wrong, sealed, ad, 128, AUTH_FAILED},
        {"other key size", &crypto, sealed, ad, 256, AUTH_FAILED},
        {"flipped IV byte", &crypto, flipped(3), ad, 128, AUTH_FAILED},
        {"flipped ciphertext byte", &crypto, flipped(12 + 5), ad, 128, AUTH_FAILED},
        {"flipped tag byte", &crypto, flipped(sealed.size() - 1), ad, 128, AUTH_FAILED},
        {"other associated data", &crypto, sealed, text("AE"), 128, AUTH_FAILED},
        {"missing associated data", &crypto, sealed, {}, 128, AUTH_FAILED},
        {"27 bytes", &crypto, bytes(sealed.begin(), sealed.begin() + 27), ad, 128, TOO_SHORT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        bytes out{'x'};
        EXPECT_FALSE(c.who->decrypt(c.data.data(), c.data.size(), c.bits, out, c.ad.data(), c.ad.size()));
        EXPECT_TRUE(out.empty());
        // Unreadable data is logged as a warning, while an unusable key size or password is an
        // error.
        EXPECT_TRUE(recorder.has(c.message, Log::WARNING));
        // The right and the wrong password both contain "horse", so one search finds either of
        // them in any record.
        for (const auto& record : recorder.records()) {
            EXPECT_EQ(record.second.find("horse"), std::string::npos) << "a password reached the log";
        }
    }
}

TEST_F(CryptoTest, StreamsFedInAnyPiecesMatchTheOneShotResult) {
    bytes plain(3000);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = char(i ^ (i >> 3));
    const bytes ad = text("associated");
    bytes sealed;
    ASSERT_TRUE(crypto.encrypt(plain.data(), plain.size(), 192, sealed, ad.data(), ad.size()));

    // Decrypting byte by byte, and in pieces that straddle the IV and the tag.
    for (size_t piece : {1, 5, 11, 12, 13, 16, 17, 100, 2999}) {
        SCOPED_TRACE(piece);
        auto stream = crypto.stream(Crypto::DECRYPT, 192, ad.data(), ad.size());
        ASSERT_TRUE(stream.good());
        bytes back;
        // The sealed text has 3028 bytes. Pieces of 13 bring the whole IV and one byte of
        // ciphertext first; a piece of 2999 leaves 29 bytes, the last 13 of ciphertext together
        // with the tag.
        for (size_t at = 0; at < sealed.size(); at += piece)
            ASSERT_TRUE(stream.update(sealed.data() + at, std::min(piece, sealed.size() - at), back));
        // The stream has to hold back the latest 16 bytes, which may turn out to be the tag.
        // Passing them on as plaintext would let `back` grow to 3016 bytes.
        ASSERT_LE(back.size(), plain.size());
        ASSERT_TRUE(stream.finish(back));
        EXPECT_EQ(back, plain);
        // finish ends the stream even when it succeeds: it is no longer good and refuses further
        // input.
        EXPECT_FALSE(stream.good());
        EXPECT_FALSE(stream.update("x", 1, back));
    }

    // Encrypting in pieces gives what one-shot decryption reads.
    auto enc = crypto.stream(Crypto::ENCRYPT, 192, ad.data(), ad.size());
    bytes streamed;
    // 3000 bytes make 428 pieces of 7 and a last one of 4, so the pieces keep crossing block
    // boundaries.
    for (size_t at = 0; at < plain.size(); at += 7)
        ASSERT_TRUE(enc.update(plain.data() + at, std::min<size_t>(7, plain.size() - at), streamed));
    ASSERT_TRUE(enc.finish(streamed));
    bytes back;
    // Checked by decrypting, not against `sealed`: the two encryptions drew different IVs, so
    // their bytes differ although the plaintext is the same.
    ASSERT_TRUE(crypto.decrypt(streamed.data(), streamed.size(), 192, back, ad.data(), ad.size()));
    EXPECT_EQ(back, plain);
}

TEST_F(CryptoTest, StreamStatesFailAndMove) {
    // A default-constructed stream has no key and refuses every operation.
    Crypto::Stream none;
    bytes out;
    EXPECT_FALSE(none.good());
    EXPECT_FALSE(none.update("a", 1, out));
    EXPECT_FALSE(none.finish(out));

    // A stream of a failed key is failed; the key's reason is logged.
    recorder.clear();
    EXPECT_FALSE(crypto.stream(Crypto::ENCRYPT, 64).good());
    EXPECT_TRUE(recorder.has("CRYPTO: Unsupported cipher type", Log::ERROR));
    // The key size is valid here; the mode, neither ENCRYPT nor DECRYPT, makes the stream fail.
    EXPECT_FALSE(crypto.stream(3, 128).good());

    // A decrypting stream that saw fewer than 28 bytes has no tag to check.
    auto shortStream = crypto.stream(Crypto::DECRYPT, 128);
    // update accepts the 20 bytes because more could still follow; that the input is too short
    // shows in finish.
    ASSERT_TRUE(shortStream.update(bytes(20).data(), 20, out));
    recorder.clear();
    EXPECT_FALSE(shortStream.finish(out));
    EXPECT_TRUE(recorder.has(TOO_SHORT, Log::WARNING));

    auto source = crypto.stream(Crypto::ENCRYPT, 128);
    Crypto::Stream moved(std::move(source));
    // The moved-from stream is used on purpose: the move must leave it not good, so that two
    // streams can't continue under one IV.
    EXPECT_FALSE(source.good());
    EXPECT_TRUE(moved.good());
    bytes sealed;
    ASSERT_TRUE(moved.update("abc", 3, sealed));
    ASSERT_TRUE(moved.finish(sealed));
    EXPECT_EQ(sealed.size(), 31u);
}

TEST(CryptoRandomTest, PoolServesDistinctBytesAndRefusesNullBuffers) {
    unsigned char a[12], b[12], big[100];
    ASSERT_TRUE(Crypto::random(a, sizeof a));
    ASSERT_TRUE(Crypto::random(b, sizeof b));
    EXPECT_NE(toHex(a, 12), toHex(b, 12));
    EXPECT_FALSE(Crypto::random(nullptr, 12));
    // A request for no bytes succeeds and writes nothing, whereas a null buffer with a size is
    // refused.
    EXPECT_TRUE(Crypto::random(a, 0));
    ASSERT_TRUE(Crypto::random(big, sizeof big));

    // Far more draws than one pool fill: never a repeat.
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(Crypto::random(a, sizeof a));
        // insert reports false in `second` when the value is already in the set. Among 1000 draws
        // of 96 bits a chance repeat is out of the question.
        EXPECT_TRUE(seen.insert(toHex(a, sizeof a)).second);
    }
}

// A forked child must not serve the rest of its parent's pool: parent and
// child would otherwise draw the same IV next.
TEST(CryptoRandomTest, ForkedChildNeverRepeatsTheParentsNextBytes) {
    unsigned char first[12];
    ASSERT_TRUE(Crypto::random(first, sizeof first));  // the pool is filled now
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child makes no test assertions, since their failures would be recorded in its own
        // copy of the test state; it reports through its exit code instead.
        unsigned char drawn[12] = {};
        const bool ok = Crypto::random(drawn, sizeof drawn);
        const ssize_t written = write(pipeEnds[1], drawn, sizeof drawn);
        // _exit skips the exit handlers and the flushing of output buffers inherited from the
        // parent, which could otherwise print the parent's pending output twice.
        _exit(ok && written == sizeof drawn ? 0 : 1);
    }
    // While the parent held its own write end open, a child that died without writing would leave
    // the read below waiting forever; closed, the read returns 0 and the test fails.
    close(pipeEnds[1]);
    unsigned char fromChild[12] = {};
    EXPECT_EQ(read(pipeEnds[0], fromChild, sizeof fromChild), ssize_t(sizeof fromChild));
    close(pipeEnds[0]);
    int status = 0;
    // Collects the child, so that no zombie is left and its exit code can be read.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    unsigned char mine[12];
    // The parent's first draw since the fork. Had the child gone on with the copied pool, both
    // would have read the same position and these bytes would be equal.
    ASSERT_TRUE(Crypto::random(mine, sizeof mine));
    EXPECT_NE(toHex(mine, 12), toHex(fromChild, 12));
}

TEST(CryptoHashTest, DigestsOfEveryTypeAsLowerCaseHex) {
    LogRecorder recorder;
    Crypto crypto(recorder.log());
    struct case_t {
        uint8_t type;
        const char* digest;
    } const cases[] = {
        {Crypto::MD5, "900150983cd24fb0d6963f7d28e17f72"},
        {Crypto::SHA1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {Crypto::SHA224, "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
        {Crypto::SHA256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {Crypto::SHA384, "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
        {Crypto::SHA512,
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
         "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    };
    for (const auto& c : cases) EXPECT_EQ(crypto.hash("abc", 3, c.type), c.digest) << int(c.type);
    // Null data counts as empty whatever size is passed: this is the SHA-256 digest of no input,
    // and no error is logged.
    EXPECT_EQ(crypto.hash(nullptr, 10, Crypto::SHA256),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_TRUE(recorder.empty());
    for (uint8_t type : {0, 7}) {
        recorder.clear();
        // An empty string signals the failure, which no digest can be mistaken for.
        EXPECT_EQ(crypto.hash("abc", 3, type), "");
        EXPECT_TRUE(recorder.has("CRYPTO: Unsupported hash type", Log::ERROR));
    }
}

TEST(CryptoBase64Test, EncodesAndDecodesRfc4648Vectors) {
    Crypto crypto(nullptr);
    const std::pair<const char*, const char*> vectors[] = {
        {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        // One vector serves both directions, so each call has to replace what the other left in
        // it.
        bytes out;
        ASSERT_TRUE(crypto.base64(plain, strlen(plain), Crypto::ENCODE, out));
        EXPECT_EQ(std::string(out.begin(), out.end()), encoded);
        ASSERT_TRUE(crypto.base64(encoded, strlen(encoded), Crypto::DECODE, out));
        EXPECT_EQ(std::string(out.begin(), out.end()), plain);
    }
    // 256 is 85 groups of three bytes and one byte over, so the text has 344 characters and ends
    // in two padding signs. Every byte value passes through both directions.
    bytes all(256), encoded, back;
    for (int i = 0; i < 256; ++i) all[i] = char(i);
    ASSERT_TRUE(crypto.base64(all.data(), all.size(), Crypto::ENCODE, encoded));
    // The text stays on one line at any length, though base64 encoders commonly break lines.
    EXPECT_EQ(std::string(encoded.begin(), encoded.end()).find('\n'), std::string::npos);
    ASSERT_TRUE(crypto.base64(encoded.data(), encoded.size(), Crypto::DECODE, back));
    EXPECT_EQ(back, all);
    // Empty input is valid and yields empty output; `back` still held 256 bytes before this call.
    EXPECT_TRUE(crypto.base64("", 0, Crypto::DECODE, back));
    EXPECT_TRUE(back.empty());
}

TEST(CryptoBase64Test, RejectsAnythingButCanonicalPaddedText) {
    // Built without a log, so the rejections below also have to work with nowhere to report.
    Crypto crypto(nullptr);
    // The two white-space inputs are 8 characters long, so the check for a multiple of 4 lets them
    // through and their content has to be what rejects them.
    const char* const bad[] = {
        "Zg=",        // length not a multiple of 4
        "Zm9*",       // outside the alphabet
        "Z=9v",       // padding in the middle
        "Zg=a",       // padding before a letter
        "====",       // padding only
        "Z===",       // three padding characters
        "Zg==\n\n\n\n",  // trailing white space the library would skip
        "    Zm9v",   // leading white space the library would skip
    };
    for (const char* input : bad) {
        bytes out{'x'};
        EXPECT_FALSE(crypto.base64(input, strlen(input), Crypto::DECODE, out)) << input;
        EXPECT_TRUE(out.empty()) << input;
    }
    bytes out;
    EXPECT_FALSE(crypto.base64(nullptr, 4, Crypto::DECODE, out));
    // The text is valid here; the direction, neither ENCODE nor DECODE, makes the call fail.
    EXPECT_FALSE(crypto.base64("Zm9v", 4, 3, out));
}

TEST(CryptoWipeTest, WipeZeroesTheWholeStorage) {
    // 100 characters don't fit a string's internal buffer, so the secret lies in heap storage as a
    // long password would.
    std::string secret(100, 's');
    secret.resize(10);  // the storage still holds the 90 bytes beyond the length
    // Taken before the wipe, as the check has to look at the memory that held the secret and not
    // at wherever the string points later.
    const char* storage = secret.data();
    const size_t capacity = secret.capacity();
    Crypto::wipe(secret);
    EXPECT_TRUE(secret.empty());
    // Must stop the test on failure: with the storage replaced, the loop below would read freed
    // memory.
    ASSERT_EQ(secret.data(), storage);
    // Runs up to the capacity, not to the 10 bytes of the length, to cover the part a plain
    // overwrite of the characters would miss.
    for (size_t i = 0; i < capacity; ++i) ASSERT_EQ(storage[i], 0) << i;
}

}  // namespace
}  // namespace orvik
