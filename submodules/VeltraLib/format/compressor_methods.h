#pragma once

// Internal to the compressor: the one-shot functions of each method and the
// helpers they share. Nothing outside format/compressor*.cpp and
// format/coder*.cpp includes this.

#include <cstdint>
#include <memory>
#include <vector>

#include "format/compressor.h"

struct z_stream_s;

namespace orvik {

class Log;

namespace oneshot {

using buffer_t = std::vector<char>;

// Each function works in one direction (compressor::COMPRESS or DECOMPRESS),
// leaves `out` empty on failure after logging its own reason, and is bounded
// by `limit` (already effective, 1 .. 2^30) when decompressing.
void lz4(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log, uint64_t limit);
void lzma(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log, uint64_t limit);
// workers > 1 lets the encoder split the buffer over threads of its own.
void zstd(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log, uint64_t limit,
          uint32_t workers = 1);
void gzip(const char* data, uint64_t size, int32_t level, uint16_t bits, uint8_t direction, buffer_t& out, Log* log,
          uint64_t limit);
void zlib(const char* data, uint64_t size, int32_t level, uint16_t bits, uint8_t direction, buffer_t& out, Log* log,
          uint64_t limit);
void deflate(const char* data, uint64_t size, int32_t level, uint16_t bits, uint8_t direction, buffer_t& out,
             Log* log, uint64_t limit);
void bzip2(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log, uint64_t limit);
void brotli(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log, uint64_t limit);
void snappy(const char* data, uint64_t size, uint8_t direction, buffer_t& out, Log* log, uint64_t limit);

// The settings of the one-shot GZip, Zlib, Deflate (`method`) and Bzip2
// encoders, which their streaming coders are made with too: the one-shot
// compression fed in pieces runs through those. zlibWindowBits is the
// window bits argument of zlib's init calls; startDeflate is deflateInit2
// as the one-shot encoder calls it (Z_OK or zlib's error).
int zlibWindowBits(uint8_t method, uint16_t bits);
int startDeflate(z_stream_s& stream, uint8_t method, int32_t level, uint16_t bits);
int bzip2BlockSize(int32_t level);
// The Zstandard level the one-shot, fed and streaming encoders use for a
// preset's level (-1: the library's default, 3).
int zstdLevelOf(int32_t level);

// The encoders of compressor::feed_t, one per method, each beside its
// one-shot function and set up as it is. `size` is the whole input's size;
// null when the method or its level is not fed (or its library refuses).
using feed_state_t = compressor::feed_t::state_t;
std::unique_ptr<feed_state_t> lz4Feed(int32_t level, uint64_t size, Log* log);
std::unique_ptr<feed_state_t> lzmaFeed(int32_t level, uint64_t size, Log* log);
std::unique_ptr<feed_state_t> zstdFeed(int32_t level, uint64_t size, Log* log);
// GZip, Zlib, Deflate and Bzip2 (`method`) are fed to their streaming
// encoder (format/coder.cpp), which is set up as their one-shot one.
std::unique_ptr<feed_state_t> streamedFeed(uint8_t method, int32_t level, uint16_t bits, Log* log);
std::unique_ptr<feed_state_t> brotliFeed(int32_t level, uint64_t size, Log* log);
std::unique_ptr<feed_state_t> snappyFeed(uint64_t size, Log* log);

// Decoders into caller room (compressor::decompress with a room) of the
// methods whose one call decodes straight into a flat output, and what the
// data of two of them says it holds (0: nothing).
bool zstdInto(const char* data, uint64_t size, char* room, uint64_t capacity, uint64_t& produced, Log* log);
bool lz4Into(const char* data, uint64_t size, char* room, uint64_t capacity, uint64_t& produced, Log* log);
bool snappyInto(const char* data, uint64_t size, char* room, uint64_t capacity, uint64_t& produced, Log* log);
uint64_t zstdDeclared(const char* data, uint64_t size);
uint64_t snappyDeclared(const char* data, uint64_t size);

}  // namespace oneshot

// One method's encoder fed in pieces: add() appends what the piece gives to
// `out` (the same vector every call). compressor::feed_t counts the bytes
// and stops taking any once add() failed.
struct compressor::feed_t::state_t {
    virtual ~state_t() = default;
    virtual bool add(const char* data, size_t size, bool last, std::vector<char>& out) = 0;
    // compressor::feed_t::growable, for the size announced.
    virtual bool growable() const { return false; }
    uint64_t expected = 0;  // the whole input's size
    uint64_t given = 0;     // bytes handed over so far
    bool failed = false;
};

namespace codec_detail {

// Runs one direction of a one-shot method. `out` keeps its storage until the
// result is known: the method overwrites it, so a reused buffer is not
// cleared and refilled first; a failure releases it.
template <class Compress, class Decompress>
void runOneShot(const char* data, uint64_t size, uint8_t direction, std::vector<char>& out,
                Compress compress, Decompress decompress) {
    if (data == nullptr || size == 0) return out.clear();
    const bool ok = direction == compressor::COMPRESS ? compress() : decompress();
    if (!ok) std::vector<char>().swap(out);
}

// Message texts shared by the methods.
inline constexpr const char* COMPRESS_ERROR = "Error during data compression";
inline constexpr const char* DECOMPRESS_ERROR = "Error during data decompression";
inline constexpr const char* TRUNCATED = "Truncated or corrupted data";
inline constexpr const char* OVER_LIMIT = "Decompressed data exceeds the allowed limit";
inline constexpr const char* NOT_AVAILABLE = "Method is not available in this build";

// "<prefix>: %s" with `text`, at WARNING unless `error` is set.
void report(Log* log, const char* prefixFormat, const char* text, bool error = false);
// "%s: %s" with `name` and the over-limit text, at WARNING.
void reportOverLimit(Log* log, const char* name);
// The prefix format of a method ("LZ4: %s", ...; "Compressor: %s" otherwise).
const char* prefixFormat(uint8_t method);

// Size of the first output buffer of a decoder: grows from the input size,
// trusts a tight caller limit or a size the data declares only within a
// bounded ratio of the input, and never exceeds limit + 1. A hostile input
// that declares a huge size thus allocates nothing like it up front.
uint64_t initialRoom(uint64_t inputSize, uint64_t limit, uint64_t declared = 0);

// A decoder's output, grown as it is produced and never past limit + 1 bytes:
// the one byte beyond the limit is what tells "exactly the limit" from "over".
// Output past the first buffer goes into blocks of bounded size that close()
// joins once, each block freed as soon as it is copied: growing one buffer
// by copies would hold the output twice, near twice the limit at its peak.
class output_window {
public:
    output_window(std::vector<char>& out, uint64_t limit, uint64_t initial);

    // Free room after what was produced, growing the output when it is full.
    // Returns null (avail 0) only once limit + 1 bytes are held.
    char* room(uint64_t& avail);
    void advance(uint64_t n);
    uint64_t used() const { return used_; }
    bool over() const { return used_ > limit_; }
    // The last `count` bytes produced (fewer when less was), in order.
    std::vector<char> last(uint64_t count) const;
    // Leaves `out` holding exactly what was produced.
    void close();
    // Drops everything (failure).
    void discard();

private:
    struct block_t {
        std::unique_ptr<char[]> data;
        uint64_t size = 0;
        uint64_t fill = 0;
    };
    std::vector<char>& out_;
    uint64_t limit_;
    uint64_t used_ = 0;
    std::vector<block_t> blocks_;
};

// Largest piece handed to a library whose sizes are 32-bit.
inline constexpr uint64_t MAX_PIECE = 0x40000000;  // 1 GiB

}  // namespace codec_detail

}  // namespace orvik
