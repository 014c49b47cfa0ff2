/*
 * Turns a password and salt into AES keys, runs whole buffers through AES-GCM with them, and
 * computes digests and Base64. encrypt() and decrypt() open a Stream through stream(), which asks
 * key() for the key. key() fingerprints its inputs, looks in the process-wide cache and runs
 * PBKDF2 only on a miss. The Stream then gets the buffer in one update() followed by one finish().
 * A password must be set before any of these calls, while hash() and base64() need none. Failures
 * come back as false, an empty pointer or empty text.
 */
#include "format/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <map>
#include <mutex>

#include "format/CryptoKdf.h"
#include "runtime/Log.h"

namespace orvik {

namespace {

// One per process: derivations are slow on purpose (100000 iterations), and
// every frame of a container asks for the same key.
struct key_cache_t {
    std::mutex mutex;
    // Keyed by fingerprint, so the map itself holds no password or salt. Emptying it drops only
    // the cache's share of a key; streams still using that key keep it alive.
    std::map<crypto_detail::fingerprint_t, std::shared_ptr<Crypto::Key>> keys;
};

key_cache_t& keyCache() {
    static key_cache_t cache;
    return cache;
}

// Key size in bytes for an AES key size in bits; 0 marks an unsupported size, which key() rejects.
size_t keyLength(uint32_t bits) {
    switch (bits) {
        case 128: return 16;
        case 192: return 24;
        case 256: return 32;
        default: return 0;
    }
}

const EVP_MD* digestOf(uint8_t type) {
    switch (type) {
        case Crypto::MD5: return EVP_md5();
        case Crypto::SHA1: return EVP_sha1();
        case Crypto::SHA224: return EVP_sha224();
        case Crypto::SHA256: return EVP_sha256();
        case Crypto::SHA384: return EVP_sha384();
        case Crypto::SHA512: return EVP_sha512();
        default: return nullptr;
    }
}

struct md_ctx_free {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

bool isBase64Letter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Canonical padded Base64 only: the library's decoder also accepts "=" in
// the middle and white space around the text and would hand back bytes that
// no encoder produced. Returns the number of "=" (0 to 2), or -1.
int base64Padding(const unsigned char* text, size_t size) {
    // Reads the last two bytes, so the caller must pass at least 2; base64() passes a non-zero
    // multiple of 4. "TWE=" gives 1, while "AB=C" gives -1 because its "=" is not at the end and
    // fails the letter check.
    int padding = 0;
    if (text[size - 1] == '=') ++padding;
    if (padding == 1 && text[size - 2] == '=') ++padding;
    for (size_t i = 0; i < size - padding; ++i)
        if (!isBase64Letter(text[i])) return -1;
    return padding;
}

}  // namespace

// The range constructor allocates once and the vector never grows afterwards, so the destructor's
// wipe reaches the only buffer this object has used.
Crypto::Key::Key(const void* bytes, size_t size)
    : bytes_(static_cast<const unsigned char*>(bytes), static_cast<const unsigned char*>(bytes) + size) {}

Crypto::Key::~Key() {
    OPENSSL_cleanse(bytes_.data(), bytes_.capacity());
}

Crypto::Crypto(Log* log) : log_(log) {}

Crypto::~Crypto() {
    wipe(salt_);
    wipe(password_);
}

// Covers the capacity rather than the size, because a shorter value can leave bytes of a longer
// one behind its end. OPENSSL_cleanse is used since a plain memset before release may be optimized
// away.
void Crypto::wipe(std::string& text) {
    OPENSSL_cleanse(text.data(), text.capacity());
    text.clear();
}

void Crypto::setPassword(const std::string& password) {
    // Wiped before the assignment, which may move to a larger buffer and free the old one with its
    // contents.
    wipe(password_);
    password_ = password;
}

void Crypto::setSalt(const std::string& salt) {
    wipe(salt_);
    salt_ = salt;
}

void Crypto::report(const char* text, uint8_t level) const {
    // The text goes in as an argument, not as the format, so a percent sign in an exception
    // message is printed as it is.
    if (log_) log_->print("CRYPTO: %s", static_cast<Log::flag_t>(level), text);
}

std::shared_ptr<Crypto::Key> Crypto::key(uint32_t bits) const {
    try {
        const size_t length = keyLength(bits);
        if (length == 0) {
            report("Unsupported cipher type", Log::ERROR);
            return {};
        }
        if (password_.empty()) {
            report("A password is required for encryption", Log::ERROR);
            return {};
        }
        // The library takes both lengths as int. pbkdf2Sha256() checks them again, but would only
        // yield the general derivation failure message.
        if (password_.size() > INT_MAX || salt_.size() > INT_MAX) {
            report("Password or salt size exceeds the limit of the cryptography library", Log::ERROR);
            return {};
        }
        crypto_detail::fingerprint_t fingerprint;
        if (!crypto_detail::keyFingerprint(bits, iterations_, password_, salt_, fingerprint)) {
            report("Key fingerprint computation failed", Log::ERROR);
            return {};
        }

        // Held through the derivation, so a key is derived once however many
        // threads ask for it at the same time.
        auto& cache = keyCache();
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (const auto found = cache.keys.find(fingerprint); found != cache.keys.end()) return found->second;

        unsigned char derived[32];
        const std::string defaultSalt = crypto_detail::DEFAULT_SALT;
        // The default salt is put in here, after the fingerprint was taken over the salt as set.
        // Changing that order would change the cache keys, not the derived bytes.
        const bool ok = crypto_detail::pbkdf2Sha256(password_, salt_.empty() ? defaultSalt : salt_, iterations_,
                                                    derived, length);
        std::shared_ptr<Key> key;
        if (ok) {
            // make_shared can throw when memory runs out, so the stack copy is wiped on this path
            // as well before the outer handler reports the error.
            try {
                key = std::make_shared<Key>(derived, length);
            } catch (...) {
                OPENSSL_cleanse(derived, sizeof derived);
                throw;
            }
        }
        OPENSSL_cleanse(derived, sizeof derived);
        if (!key) {
            report("Key derivation failed", Log::ERROR);
            return {};
        }
        // The whole cache is emptied instead of evicting one entry: with 64 keys stored, the 65th
        // distinct key clears them and becomes the only entry. Later requests for the old ones
        // derive again.
        if (cache.keys.size() >= CACHE_CAPACITY) cache.keys.clear();
        cache.keys.emplace(fingerprint, key);
        return key;
    } catch (const std::exception& e) {
        report(e.what(), Log::ERROR);
        return {};
    }
}

Crypto::Stream Crypto::stream(uint8_t direction, uint32_t bits, const void* ad, size_t adSize) const {
    auto derived = key(bits);
    // key() has already logged the reason, so the failed stream is returned silently.
    if (!derived) return Stream();
    return Stream(direction, std::move(derived), ad, adSize, log_);
}

bool Crypto::encrypt(const void* data, uint64_t size, uint32_t bits, std::vector<char>& out, const void* ad,
                     size_t adSize) const {
    out.clear();
    // Null with size 0 is allowed: update() does nothing and finish() writes the IV and tag, so
    // empty input gives 28 bytes.
    if (data == nullptr && size != 0) return false;
    try {
        Stream cipher = stream(ENCRYPT, bits, ad, adSize);
        // The exact final size: 100 bytes of input need 12 + 100 + 16 = 128, so the output does
        // not have to grow on the way.
        out.reserve(size + OVERHEAD);
        const bool ok = cipher.good() && cipher.update(data, size, out) && cipher.finish(out);
        if (!ok) out.clear();
        return ok;
    } catch (const std::exception& e) {
        out.clear();
        report(e.what(), Log::ERROR);
        return false;
    }
}

bool Crypto::decrypt(const void* data, uint64_t size, uint32_t bits, std::vector<char>& out, const void* ad,
                     size_t adSize) const {
    out.clear();
    // Exactly 28 bytes is valid and decrypts to an empty result, if the tag matches.
    if (data == nullptr || size < OVERHEAD) {
        report("Ciphertext is too short to carry the initialization vector and tag", Log::WARNING);
        return false;
    }
    bool ok = false;
    try {
        Stream cipher = stream(DECRYPT, bits, ad, adSize);
        // Reserved in full so the plaintext never moves (a moved buffer would
        // be freed unwiped).
        out.reserve(size - OVERHEAD);
        ok = cipher.good() && cipher.update(data, size, out) && cipher.finish(out);
    } catch (const std::exception& e) {
        report(e.what(), Log::ERROR);
    }
    if (!ok) {
        // update() writes plaintext before finish() has checked the tag, so a failure must erase
        // what is already there. The full capacity is wiped because a rolled-back step may have
        // shortened the vector.
        OPENSSL_cleanse(out.data(), out.capacity());
        out.clear();
    }
    return ok;
}

std::string Crypto::hash(const void* data, uint64_t size, uint8_t type) const {
    const EVP_MD* md = digestOf(type);
    if (md == nullptr) {
        report("Unsupported hash type", Log::ERROR);
        return {};
    }
    try {
        std::unique_ptr<EVP_MD_CTX, md_ctx_free> ctx(EVP_MD_CTX_new());
        if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1) return {};
        const auto* bytes = static_cast<const unsigned char*>(data);
        // A null pointer counts as empty input whatever the size says, and yields the digest of
        // zero bytes.
        uint64_t left = data == nullptr ? 0 : size;
        while (left > 0) {
            const uint64_t piece = std::min(left, PIECE_LIMIT);
            if (EVP_DigestUpdate(ctx.get(), bytes, piece) != 1) return {};
            bytes += piece;
            left -= piece;
        }
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return {};
        static constexpr char HEX[] = "0123456789abcdef";
        // Two characters per byte, high half first: 0xAF becomes "af", and a 32-byte digest gives
        // 64 characters.
        std::string text(size_t(length) * 2, '\0');
        for (unsigned int i = 0; i < length; ++i) {
            text[2 * i] = HEX[digest[i] >> 4];
            text[2 * i + 1] = HEX[digest[i] & 0x0F];
        }
        return text;
    } catch (const std::exception& e) {
        report(e.what(), Log::ERROR);
        return {};
    }
}

bool Crypto::base64(const void* data, uint64_t size, uint8_t mode, std::vector<char>& out) const {
    out.clear();
    // Succeeds before the mode is looked at, and keeps base64Padding() from reading in front of an
    // empty text.
    if (size == 0) return true;
    if (data == nullptr || size > PIECE_LIMIT) return false;
    const auto* in = static_cast<const unsigned char*>(data);
    const int length = static_cast<int>(size);
    try {
        if (mode == ENCODE) {
            // 4 characters per 3 bytes and the terminator the library writes.
            out.resize((size + 2) / 3 * 4 + 1);
            const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), in, length);
            if (written < 0) {
                out.clear();
                return false;
            }
            out.resize(static_cast<size_t>(written));
            return true;
        }
        if (mode != DECODE || size % 4 != 0) return false;
        const int padding = base64Padding(in, size);
        if (padding < 0) return false;
        // The decoder writes 3 bytes per 4 characters and counts padding as zero bytes. "TWE="
        // gives written = 3 with padding = 1, so 2 bytes are kept.
        out.resize(size / 4 * 3);
        const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), in, length);
        // Also catches the library's -1, since padding is never negative, and keeps the
        // subtraction below from wrapping.
        if (written < padding || static_cast<size_t>(written) > out.size()) {
            out.clear();
            return false;
        }
        out.resize(static_cast<size_t>(written - padding));
        return true;
    } catch (const std::exception& e) {
        out.clear();
        report(e.what(), Log::ERROR);
        return false;
    }
}

}  // namespace orvik
