/*
 * Turns a method id and a direction into a call of that method's one-shot function, its piecewise
 * encoder or its streaming coder, using the levels and window bits held in the compressor. A
 * one-shot call runs through dispatch(), which has admit() check the arguments, copies stored data
 * itself and leaves the rest to runMethod(). The one-shot functions return nothing, so an empty
 * output is the sign of failure throughout. feed_t keeps one encoder across calls and holds the
 * pieces to the announced total. Settings are read when a call, feed or coder starts, so a later
 * preset() affects only the next one.
 */
#include "format/compressor.h"

#include <algorithm>
#include <exception>

#include "format/coder.h"
#include "format/compressor_methods.h"
#include "runtime/Log.h"

namespace orvik {

using namespace codec_detail;

namespace {

// Levels of the eight leveled methods per preset, in the order
// LZ4, zlib family, Zstandard, Lizard, Density, Brotli, LZMA, Bzip2.
struct preset_levels_t {
    // The tables below fill these fields by position, so a field moved here without moving its
    // column would silently give one method another's level.
    int32_t lz4, zlib, zstd, lizard, density, brotli, lzma, bzip2;
};
constexpr preset_levels_t BEST_LEVELS{12, 9, 22, 49, 3, 11, 9, 9};
constexpr preset_levels_t FAST_LEVELS{-2, 1, 1, 10, 1, 0, 1, 1};
constexpr preset_levels_t NORMAL_LEVELS{0, -1, 3, 17, 2, 5, 6, 5};

}  // namespace

compressor::compressor(Log* log)
    : log_(log),
      lz4Level_(NORMAL_LEVELS.lz4),
      zlibLevel_(NORMAL_LEVELS.zlib),
      zstdLevel_(NORMAL_LEVELS.zstd),
      lizardLevel_(NORMAL_LEVELS.lizard),
      densityLevel_(NORMAL_LEVELS.density),
      brotliLevel_(NORMAL_LEVELS.brotli),
      lzmaLevel_(NORMAL_LEVELS.lzma),
      bzip2Level_(NORMAL_LEVELS.bzip2) {}

// An unknown mode returns before anything is stored. The eight levels are separate atomics written
// one after the other, so a thread reading meanwhile may find some methods at the new preset and
// others still at the old one.
void compressor::preset(uint8_t mode) {
    const preset_levels_t* levels = nullptr;
    switch (mode) {
        case BEST: levels = &BEST_LEVELS; break;
        case FAST: levels = &FAST_LEVELS; break;
        case NORMAL: levels = &NORMAL_LEVELS; break;
        default: return;
    }
    lz4Level_ = levels->lz4;
    zlibLevel_ = levels->zlib;
    zstdLevel_ = levels->zstd;
    lizardLevel_ = levels->lizard;
    densityLevel_ = levels->density;
    brotliLevel_ = levels->brotli;
    lzmaLevel_ = levels->lzma;
    bzip2Level_ = levels->bzip2;
}

// Store, Snappy and unknown ids give -1. For the zlib family -1 is also a real setting, the NORMAL
// one, so the value can't be used to tell whether a method has levels.
int32_t compressor::level(uint8_t method) const {
    switch (method) {
        case LZ4: return lz4Level_;
        case GZIP:
        case ZLIB:
        case DEFLATE: return zlibLevel_;
        case ZSTD: return zstdLevel_;
        case LIZARD: return lizardLevel_;
        case DENSITY: return densityLevel_;
        case BROTLI: return brotliLevel_;
        case LZMA: return lzmaLevel_;
        case BZIP2: return bzip2Level_;
        default: return -1;
    }
}

// The 15 for other methods is only a filler: runMethod() hands the bits to GZip, Zlib and Deflate
// alone.
uint16_t compressor::windowBits(uint8_t method) const {
    switch (method) {
        case GZIP: return gzipBits_;
        case ZLIB: return zlibBits_;
        case DEFLATE: return deflateBits_;
        default: return 15;
    }
}

bool compressor::checkInputSize(uint64_t size, uint8_t method) {
    switch (method) {
        case LZ4:
        case LIZARD: return size <= 0x7FFFFFFFull;
        case GZIP:
        case ZLIB:
        case BZIP2:
        case DEFLATE:
        // Snappy's length field is 32-bit: anything larger would be written
        // with a wrapped length and could never be read back.
        case SNAPPY: return size <= 0xFFFFFFFFull;
        // Store, LZMA, Zstandard and Brotli have no cap of their own here.
        default: return true;
    }
}

bool compressor::available(uint8_t method) {
    return method <= DENSITY && method != LIZARD && method != DENSITY;
}

const char* compressor::name(uint8_t method) {
    switch (method) {
        case LZ4: return "LZ4";
        case LZMA: return "LZMA";
        case ZSTD: return "Zstandard";
        case GZIP: return "GZip";
        case ZLIB: return "Zlib";
        case BZIP2: return "Bzip2";
        case BROTLI: return "Brotli";
        case LIZARD: return "Lizard";
        case SNAPPY: return "Snappy";
        case DEFLATE: return "Deflate";
        case DENSITY: return "Density";
        default: return "Compressor";
    }
}

uint64_t compressor::effectiveLimit(uint64_t limit) {
    // The 0 has to be replaced before dispatch() compares sizes with the limit, or every stored
    // buffer would count as over it.
    return (limit == 0 || limit >= MAX_OUTPUT) ? MAX_OUTPUT : limit;
}

namespace {

// Runs one method's one-shot function; an exception leaves `out` empty and is
// logged with the method's prefix at ERROR.
void runMethod(const compressor& self, Log* log, const char* data, uint64_t size, uint8_t method,
               uint8_t direction, std::vector<char>& out, uint64_t limit, uint32_t workers) {
    const int32_t level = self.level(method);
    const uint16_t bits = self.windowBits(method);
    try {
        switch (method) {
            case compressor::LZ4: oneshot::lz4(data, size, level, direction, out, log, limit); break;
            case compressor::LZMA: oneshot::lzma(data, size, level, direction, out, log, limit); break;
            case compressor::ZSTD: oneshot::zstd(data, size, level, direction, out, log, limit, workers); break;
            case compressor::GZIP: oneshot::gzip(data, size, level, bits, direction, out, log, limit); break;
            case compressor::ZLIB: oneshot::zlib(data, size, level, bits, direction, out, log, limit); break;
            case compressor::DEFLATE: oneshot::deflate(data, size, level, bits, direction, out, log, limit); break;
            case compressor::BZIP2: oneshot::bzip2(data, size, level, direction, out, log, limit); break;
            case compressor::BROTLI: oneshot::brotli(data, size, level, direction, out, log, limit); break;
            case compressor::SNAPPY: oneshot::snappy(data, size, direction, out, log, limit); break;
            // dispatch() never gets here: it copies store itself, and admit() refuses the other
            // ids without a case. This branch leaves `out` untouched, so a method made available
            // without a case above would return the caller's old bytes as a success.
            default: break;
        }
    } catch (const std::exception& e) {
        // Swapping gives the memory back, which clear() would not do; that matters when the
        // exception was a failed allocation. The empty `out` then makes dispatch() return false.
        std::vector<char>().swap(out);
        report(log, prefixFormat(method), e.what(), true);
    }
}

}  // namespace

// The checks both directions share before a method runs; false (logged,
// except for an empty input) when the call goes no further.
static bool admit(Log* log, const void* data, uint64_t size, uint8_t method) {
    if (data == nullptr && size != 0) {
        report(log, "Compressor: %s", "Buffer is not passed");
        return false;
    }
    if (size == 0) return false;
    // Tested before available(), which also refuses such ids, so that an unknown id gets its own
    // message and not the one for an absent library.
    if (method > compressor::DENSITY) {
        report(log, "Compressor: %s", "Unknown compression method");
        return false;
    }
    if (!compressor::available(method)) {
        report(log, prefixFormat(method), NOT_AVAILABLE);
        return false;
    }
    if (!compressor::checkInputSize(size, method)) {
        report(log, "Compressor: %s", "Input buffer is too large for the selected method");
        return false;
    }
    return true;
}

// `out` is not cleared before a method runs: the methods overwrite it, and a
// caller's reused buffer then needs no refill. Every failure leaves it empty.
static bool dispatch(const compressor& self, Log* log, const void* data, uint64_t size, uint8_t method,
                     uint8_t direction, std::vector<char>& out, uint64_t limit, uint32_t workers = 1) {
    if (!admit(log, data, size, method)) {
        out.clear();
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    if (method == compressor::STORE) {
        // Only decompression is held to the limit here; storing on the compress side copies any
        // size, although compress() passes MAX_OUTPUT.
        if (direction == compressor::DECOMPRESS && size > limit) {
            out.clear();
            reportOverLimit(log, "Compressor");
            return false;
        }
        out.assign(bytes, bytes + size);
        return true;
    }
    runMethod(self, log, bytes, size, method, direction, out, limit, workers);
    // Since emptiness means failure, data that decodes to zero bytes is reported as failed too.
    if (out.empty()) {
        report(log, prefixFormat(method),
               direction == compressor::COMPRESS ? "Compress failed" : "Decompress failed");
        return false;
    }
    return true;
}

bool compressor::compress(const void* data, uint64_t size, uint8_t method, std::vector<char>& out) const {
    return dispatch(*this, log_, data, size, method, COMPRESS, out, MAX_OUTPUT);
}

bool compressor::compress(const void* data, uint64_t size, uint8_t method, std::vector<char>& out,
                          uint32_t workers) const {
    // A request for 200 threads becomes 64; 0 is passed on as it is.
    return dispatch(*this, log_, data, size, method, COMPRESS, out, MAX_OUTPUT, std::min(workers, MAX_WORKERS));
}

bool compressor::decompress(const void* data, uint64_t size, uint8_t method, std::vector<char>& out,
                            uint64_t limit) const {
    return dispatch(*this, log_, data, size, method, DECOMPRESS, out, effectiveLimit(limit));
}

// Each early return leaves state_ null, which is what fed() reports. The owner is used only during
// construction, but its log must outlive the feed.
compressor::feed_t::feed_t(const compressor& owner, uint8_t method, uint64_t size) : log_(owner.log_) {
    // Inputs a one-shot call refuses are not fed either; no piece is ever
    // larger than the whole, so the 32-bit sizes of some libraries hold.
    if (size == 0 || size > MAX_OUTPUT || !available(method) || !checkInputSize(size, method)) return;
    const int32_t level = owner.level(method);
    const uint16_t bits = owner.windowBits(method);
    try {
        switch (method) {
            case LZ4: state_ = oneshot::lz4Feed(level, size, log_); break;
            case LZMA: state_ = oneshot::lzmaFeed(level, size, log_); break;
            case ZSTD: state_ = oneshot::zstdFeed(level, size, log_); break;
            case GZIP:
            case ZLIB:
            case DEFLATE:
            case BZIP2: state_ = oneshot::streamedFeed(method, level, bits, log_); break;
            case BROTLI: state_ = oneshot::brotliFeed(level, size, log_); break;
            case SNAPPY: state_ = oneshot::snappyFeed(size, log_); break;
            default: break;
        }
    } catch (const std::exception&) {
        state_.reset();  // no room for the encoder: the caller takes the one-shot road
    }
    if (state_) state_->expected = size;
}

// Defined here because state_t is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
compressor::feed_t::~feed_t() = default;

bool compressor::feed_t::add(const char* data, size_t size, bool last, std::vector<char>& out) {
    if (!state_ || state_->failed) return false;
    state_t& state = *state_;
    // An empty last piece is not let through here; it fails the check below and ends the feed.
    if (size == 0 && !last) return true;
    // Pieces past the announced size, or a last piece that leaves some of
    // it out, would make another input than the encoder was set up for.
    const bool fits = size <= state.expected - state.given &&
                      (last ? size != 0 && state.given + size == state.expected : state.given + size < state.expected);
    // With 100 bytes announced and 60 given, a last piece must hold exactly 40 and an earlier one
    // at most 39. The subtraction is tested first, so the sums that follow cannot wrap.
    bool ok = fits;
    if (ok) {
        try {
            ok = state.add(data, size, last, out);
        } catch (const std::exception& e) {
            report(log_, "Compressor: %s", e.what(), true);
            ok = false;
        }
    } else {
        report(log_, "Compressor: %s", COMPRESS_ERROR);
    }
    state.given += size;
    // One failure is final: the encoder may have stopped midway, so later calls are refused at the
    // top.
    state.failed = !ok;
    return ok;
}

bool compressor::feed_t::growable() const { return state_ && !state_->failed && state_->growable(); }

// Only the total that add() checks against changes; the encoder is not told. Call it before the
// last piece, which must reach the new total: with 2 MiB announced, 1.5 MiB given and an extension
// to 3 MiB, 1.5 MiB must still come.
bool compressor::feed_t::extend(uint64_t size) {
    if (!growable() || size < state_->expected || size > MAX_OUTPUT) return false;
    state_->expected = size;
    return true;
}

compressor::stream_t compressor::coder(uint8_t method, uint8_t direction, uint64_t limit) const {
    return coder(method, direction, limit, 1);
}

compressor::stream_t compressor::coder(uint8_t method, uint8_t direction, uint64_t limit, uint32_t workers) const {
    coder_options_t options;
    options.workers = std::min(workers, MAX_WORKERS);
    options.level = level(method);
    options.bits = windowBits(method);
    // Passed on unconverted, unlike in decompress(), because 0 already stands for 1 GiB in the
    // coder options.
    options.limit = limit;
    switch (method) {
        case LZ4: case LZMA: case ZSTD: case GZIP: case ZLIB: case BZIP2: case BROTLI: case LIZARD: case DEFLATE:
            return stream_t(method, direction, options, log_);
        default:
            return stream_t();
    }
}

}  // namespace orvik
