#pragma once

// The cryptography layer of the container library: password-derived AES keys
// (PBKDF2-HMAC-SHA256, cached per process), AES-GCM one-shot and streamed,
// random bytes from a per-thread pool, digests and Base64, on OpenSSL 3.
//
// Encrypted layout (one-shot and stream alike): a 12-byte random IV, the
// ciphertext (as long as the plaintext), a 16-byte GCM tag. Associated data
// is authenticated but not stored.
//
// Secrets (password, salt, derived keys, served random bytes, plaintext of a
// failed decryption) are wiped before their memory is released, and no
// message ever carries one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct evp_cipher_ctx_st;

namespace orvik {

class Log;

class Crypto {
public:
    enum hash_t : uint8_t {
        MD5 = 1,
        SHA1 = 2,
        SHA224 = 3,
        SHA256 = 4,
        SHA384 = 5,
        SHA512 = 6,
    };

    enum direction_t : uint8_t {
        ENCRYPT = 1,
        DECRYPT = 2,
    };

    enum base64_t : uint8_t {
        ENCODE = 1,
        DECODE = 2,
    };

    static constexpr size_t IV_SIZE = 12;
    static constexpr size_t TAG_SIZE = 16;
    static constexpr size_t OVERHEAD = IV_SIZE + TAG_SIZE;
    static constexpr int32_t ITERATIONS = 100000;
    // Distinct keys the process-wide cache holds before it is emptied.
    static constexpr size_t CACHE_CAPACITY = 64;
    // Largest piece handed to one library call.
    static constexpr uint64_t PIECE_LIMIT = (uint64_t(1) << 30) - 1;
    // Bytes of the per-thread random pool and the largest request it serves.
    static constexpr size_t POOL_SIZE = 2048;
    static constexpr size_t POOL_REQUEST_LIMIT = 32;

    // Derived key bytes (16, 24 or 32), wiped when the last holder lets go.
    class Key {
    public:
        Key(const void* bytes, size_t size);
        ~Key();
        Key(const Key&) = delete;
        Key& operator=(const Key&) = delete;

        const unsigned char* data() const { return bytes_.data(); }
        size_t size() const { return bytes_.size(); }

    private:
        std::vector<unsigned char> bytes_;
    };

    // AES-GCM over data that arrives in pieces. Encrypting: the first output
    // is the IV, finish() appends the tag. Decrypting: the IV is collected from
    // the first 12 bytes and the last 16 bytes seen are held back as the tag,
    // checked by finish(). Movable, not copyable; belongs to one thread.
    class Stream {
    public:
        // No key: a failed stream.
        Stream() = default;
        // A stream under an existing key (16, 24 or 32 bytes); any other
        // direction or key size gives a failed stream.
        Stream(uint8_t direction, std::shared_ptr<Key> key, const void* ad, size_t adSize, Log* log);
        Stream(Stream&& other) noexcept;
        Stream& operator=(Stream&& other) noexcept;
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;
        ~Stream();

        // Appends this piece's output to `out`. Null data or size 0: true.
        bool update(const void* data, uint64_t size, std::vector<char>& out);
        // Appends the end (encryption: the tag); decryption checks the tag.
        bool finish(std::vector<char>& out);
        // A key is present and the stream is neither failed nor finished.
        bool good() const;

    private:
        bool setUp(const unsigned char* iv);
        bool drive(const unsigned char* data, uint64_t size, std::vector<char>& out);
        void fail(const char* text, uint8_t level);
        void release();

        bool failed_ = true;
        bool finished_ = false;
        uint8_t direction_ = 0;
        std::shared_ptr<Key> key_;
        evp_cipher_ctx_st* ctx_ = nullptr;
        std::vector<unsigned char> iv_;    // decryption: IV collector
        std::vector<unsigned char> held_;  // decryption: the last 16 bytes seen
        std::vector<unsigned char> ad_;
        Log* log_ = nullptr;
    };

    explicit Crypto(Log* log);
    ~Crypto();
    Crypto(const Crypto&) = delete;
    Crypto& operator=(const Crypto&) = delete;

    // Overwrites the string's whole storage (its capacity) with zeros, then
    // empties it.
    static void wipe(std::string& text);

    // Wipe the old value, then keep the new one. Set before any thread derives
    // keys from this object.
    void setPassword(const std::string& password);
    void setSalt(const std::string& salt);

    // The key of this password and salt for 128, 192 or 256 bits; empty on
    // failure (logged). Derived once per process and fingerprint.
    std::shared_ptr<Key> key(uint32_t bits) const;

    // A stream under key(bits); a failed stream when no key could be made.
    Stream stream(uint8_t direction, uint32_t bits, const void* ad = nullptr, size_t adSize = 0) const;

    // One-shot: `out` is emptied first and holds the whole result on success.
    bool encrypt(const void* data, uint64_t size, uint32_t bits, std::vector<char>& out,
                 const void* ad = nullptr, size_t adSize = 0) const;
    bool decrypt(const void* data, uint64_t size, uint32_t bits, std::vector<char>& out,
                 const void* ad = nullptr, size_t adSize = 0) const;

    // Random bytes; requests up to 32 bytes come from the calling thread's
    // pool. A null buffer fails; count 0 succeeds.
    static bool random(void* buffer, uint64_t count);

    // Digest (hash_t) as lower-case hexadecimal text; empty on failure.
    std::string hash(const void* data, uint64_t size, uint8_t type) const;

    // Standard Base64 without line breaks: mode 1 encodes, 2 decodes.
    bool base64(const void* data, uint64_t size, uint8_t mode, std::vector<char>& out) const;

private:
    void report(const char* text, uint8_t level) const;

    int32_t iterations_ = ITERATIONS;
    std::string salt_;
    std::string password_;
    Log* log_;
};

}  // namespace orvik
