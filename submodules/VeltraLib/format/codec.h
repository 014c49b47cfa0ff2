#pragma once

// The codec bundle: one cryptography layer and three compressors set to the
// speed presets, addressed by the compression codes stored in containers
// (Pyxa::compress_t) instead of the compressor's own method ids. Every object
// that compresses or encrypts owns one; the format layer reaches the Crypto
// inside it directly for keys, streams and random bytes.
//
// No locking of its own: concurrent compress, decompress and coder calls are
// as safe as the compressor makes them; set the password and salt before
// keys are derived from them.

#include <cstdint>
#include <string>
#include <vector>

#include "format/Crypto.h"
#include "format/compressor.h"

namespace orvik {

class Log;

class codec_t {
public:
    // Speed presets; DEFAULT stands for the bundle's default mode.
    enum mode_t : uint8_t {
        DEFAULT = 0,
        BEST = 1,
        FAST = 2,
        NORMAL = 3,
    };

    // Selectors of encrypt().
    enum cipher_t : uint32_t {
        COPY = 0,
        BASE64 = 64,
        AES128 = 128,
        AES192 = 192,
        AES256 = 256,
    };

    explicit codec_t(Log* log);
    ~codec_t();
    codec_t(const codec_t&) = delete;
    codec_t& operator=(const codec_t&) = delete;

    // 1 the BEST compressor, 2 the FAST one, any other value the NORMAL one;
    // 0 first stands for the default mode.
    const orvik::compressor& compressor(uint8_t mode) const;
    orvik::compressor& compressor(uint8_t mode);

    // The default speed mode (initially NORMAL) used when a call passes 0.
    uint8_t mode() const { return mode_; }
    void setMode(uint8_t mode) { mode_ = mode; }

    // 128, 192 and 256 pass; anything else becomes 0.
    static uint32_t bits(uint32_t value);

    // Container code to compressor method; unknown codes (12 included) give 0.
    static uint8_t method(uint8_t code);

    // One-shot compression with the compressor of `mode`; `out` emptied first.
    // Size 0 succeeds with empty output; code 0 copies.
    bool compress(const void* data, uint64_t size, uint8_t code, std::vector<char>& out,
                  uint8_t mode = DEFAULT) const;

    // One-shot decompression (always on the NORMAL compressor); `limit` 0
    // means 1 GiB. Code 0 copies when the limit allows the whole input.
    bool decompress(const void* data, uint64_t size, uint8_t code, std::vector<char>& out,
                    uint64_t limit = 0) const;

    // Streaming coder for a container code: direction 1 compresses, anything
    // else decompresses. Empty handle for code 0, unknown codes and methods
    // without a streaming form.
    orvik::compressor::stream_t coder(uint8_t code, uint8_t direction, uint8_t mode, uint64_t limit) const;

    // 0 copies, 64 Base64-encodes, 128/192/256 AES-GCM under the password key
    // (IV, ciphertext, tag); empty on failure. Readers decrypt through crypto().
    std::string encrypt(const void* data, uint64_t size, uint32_t selector) const;

    // Lower-case hexadecimal digest (Crypto::hash_t).
    std::string hash(const std::string& text, uint8_t type) const;

    // Hand the value to the Crypto (the old value is wiped).
    void setPassword(const std::string& password);
    void setSalt(const std::string& salt);

    Crypto& crypto() { return crypto_; }
    const Crypto& crypto() const { return crypto_; }

private:
    uint8_t mode_ = NORMAL;
    Crypto crypto_;
    orvik::compressor fast_;
    orvik::compressor normal_;
    orvik::compressor best_;
    Log* log_;
};

}  // namespace orvik
