/*
 * Derives key bytes from a password and computes the digest under which Crypto::key() caches them.
 * Both functions keep no state and only report success or failure, leaving logging, the default
 * salt and wiping of the output to the caller. The fingerprint must cover every input that changes
 * the derived key, or the cache would return the wrong one.
 */
#include "format/CryptoKdf.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace orvik::crypto_detail {

namespace {

struct md_ctx_free {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

template <typename T>
void putLittleEndian(unsigned char* to, T value) {
    // Shifting out bytes makes the result independent of the machine's byte order: 256 as four
    // bytes becomes 0, 1, 0, 0.
    for (size_t i = 0; i < sizeof(T); ++i) to[i] = static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i));
}

}  // namespace

bool pbkdf2Sha256(const std::string& password, const std::string& salt, int32_t iterations,
                  unsigned char* out, size_t length) {
    if (password.size() > INT_MAX || salt.size() > INT_MAX || length > INT_MAX || iterations < 1) return false;
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                             reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                             iterations, EVP_sha256(), static_cast<int>(length), out) == 1;
}

bool keyFingerprint(uint32_t bits, int32_t iterations, const std::string& password, const std::string& salt,
                    fingerprint_t& out) {
    unsigned char head[4 + 4 + 8 + 8];
    putLittleEndian(head, bits);
    putLittleEndian(head + 4, static_cast<uint32_t>(iterations));
    // The lengths separate the two texts hashed back to back: "ab" with "c" and "a" with "bc" join
    // to the same bytes, but carry 2, 1 and 1, 2 here.
    putLittleEndian(head + 8, static_cast<uint64_t>(password.size()));
    putLittleEndian(head + 16, static_cast<uint64_t>(salt.size()));

    std::unique_ptr<EVP_MD_CTX, md_ctx_free> ctx(EVP_MD_CTX_new());
    unsigned int written = 0;
    return ctx && EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) == 1 &&
           EVP_DigestUpdate(ctx.get(), head, sizeof head) == 1 &&
           EVP_DigestUpdate(ctx.get(), password.data(), password.size()) == 1 &&
           EVP_DigestUpdate(ctx.get(), salt.data(), salt.size()) == 1 &&
           EVP_DigestFinal_ex(ctx.get(), out.data(), &written) == 1 && written == out.size();
}

}  // namespace orvik::crypto_detail
