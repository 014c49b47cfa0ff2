/*
 * Runs streaming compression and decompression behind one owning handle. The handle's constructor
 * checks the options and has build() pick the library's coder; process, append and decode then go
 * through run(), which validates the call, catches exceptions and drops the coder once it fails.
 * The running total in produced is raised after a successful call and read by exceeds() during the
 * next one, which is how a limit holds across pieces. streamedFeed() uses the same build() but
 * drives the encoder directly, without a handle.
 */
#include "format/coder.h"

#include <algorithm>
#include <memory>

#include "format/coder_types.h"
#include "format/compressor_methods.h"

namespace orvik {

using namespace codec_detail;
using namespace coder_detail;

// The room left is the limit less what earlier calls produced, and std::min keeps that subtraction
// from wrapping. With a limit of 100 and 60 produced, the room is 40: a pending 40 passes and 41
// fails.
bool compressor::coder_t::exceeds(uint64_t pending, const char* name) const {
    const uint64_t room = limit - std::min(limit, produced);
    if (pending <= MAX_OUTPUT && pending <= room) return false;
    reportOverLimit(log, name);
    return true;
}

// Checks before inserting, so out_ never grows past the limit. The size of out_ counts as this
// call's output, which holds because process() clears the vector first and append() refuses
// decoders.
bool coder_detail::appended_t::advance(size_t n) {
    if (n == 0) return true;
    if (coder_.exceeds(out_.size() + n, name_)) return false;
    out_.insert(out_.end(), chunk_, chunk_ + n);
    return true;
}

namespace {

// The range of zlib's window sizes as powers of two: 9 is 512 bytes, 15 is 32 KiB.
bool windowBitsInRange(uint16_t bits) { return bits >= 9 && bits <= 15; }

// Returns null for a method without a streaming coder. A coder that is returned may still have
// failed its setup, so callers must also ask valid().
coder_ptr build(uint8_t method, uint8_t direction, const compressor::coder_options_t& options) {
    switch (method) {
        case compressor::GZIP:
        case compressor::ZLIB:
        case compressor::DEFLATE: return makeZlibCoder(method, direction, options);
        case compressor::ZSTD: return makeZstdCoder(direction, options);
        case compressor::BROTLI: return makeBrotliCoder(direction, options);
        case compressor::LZMA: return makeLzmaCoder(direction, options);
        case compressor::BZIP2: return makeBzip2Coder(direction, options);
        case compressor::LZ4: return makeLz4Coder(direction, options);
        default: return nullptr;
    }
}

// An encoder fed in pieces that takes them as they come and is never
// flushed before its end: its output does not depend on the pieces.
class streamed_feed_t final : public oneshot::feed_state_t {
public:
    streamed_feed_t(uint8_t method, coder_ptr encoder, Log* log)
        : method_(method), encoder_(std::move(encoder)), log_(log) {}

    // Appends to out without clearing it. The last piece, which may carry the remaining data, is
    // what ends the stream.
    bool add(const char* data, size_t size, bool last, std::vector<char>& out) override {
        if (encoder_->process(data, size, last ? compressor::FINISH : compressor::CONTINUE, out)) return true;
        report(log_, prefixFormat(method_), COMPRESS_ERROR);
        return false;
    }

private:
    uint8_t method_;
    coder_ptr encoder_;
    Log* log_;
};

}  // namespace

// Null tells the caller that this method can't be fed in pieces or that its encoder couldn't be
// set up.
std::unique_ptr<oneshot::feed_state_t> oneshot::streamedFeed(uint8_t method, int32_t level, uint16_t bits, Log* log) {
    compressor::coder_options_t options;
    options.level = level;
    options.bits = bits;
    coder_ptr encoder = build(method, compressor::COMPRESS, options);
    if (!encoder || !encoder->valid()) return nullptr;
    return std::make_unique<streamed_feed_t>(method, std::move(encoder), log);
}

compressor::stream_t::stream_t(uint8_t method, uint8_t direction, const coder_options_t& options, Log* log)
    : direction_(direction), method_(method), log_(log) {
    const bool zlibFamily = method == GZIP || method == ZLIB || method == DEFLATE;
    if (zlibFamily && !windowBitsInRange(options.bits)) {
        if (log_ != nullptr) report(log_, "Compressor: %s", "Window bits are out of range");
        return;
    }
    if (method == LIZARD) {
        report(log_, prefixFormat(method), NOT_AVAILABLE);
        return;
    }
    // Any other direction leaves the handle empty, without a message.
    if (direction != COMPRESS && direction != DECOMPRESS) return;
    coder_ = build(method, direction, options);
    // An unusable coder is dropped here, so a non-null coder_ is enough for valid() and run() to
    // rely on.
    if (coder_ && !coder_->valid()) coder_.reset();
    if (!coder_) return;
    coder_->log = log_;
    // A decoder always has a limit: none given means the 1 GiB ceiling.
    coder_->limit = effectiveLimit(options.limit);
}

compressor::stream_t::stream_t(stream_t&& other) noexcept
    : direction_(other.direction_), method_(other.method_), coder_(std::move(other.coder_)), log_(other.log_) {
    // The moved pointer is already null; clearing these two makes the source look like a
    // default-built handle.
    other.direction_ = 0;
    other.method_ = 0;
}

compressor::stream_t& compressor::stream_t::operator=(stream_t&& other) noexcept {
    // Without this test, moving a handle onto itself would zero its own direction and method
    // below.
    if (this != &other) {
        direction_ = other.direction_;
        method_ = other.method_;
        coder_ = std::move(other.coder_);
        log_ = other.log_;
        other.direction_ = 0;
        other.method_ = 0;
    }
    return *this;
}

compressor::stream_t::~stream_t() = default;

bool compressor::stream_t::finished() const { return coder_ == nullptr || coder_->finished(); }

// Refusals before body runs leave the coder in place, as it has seen none of the data. A failure
// inside body ends the stream for good, because the library's state can no longer be relied on.
template <class Body>
bool compressor::stream_t::run(const void* data, uint64_t size, uint8_t mode, Body&& body) {
    if (!coder_) return false;
    if (data == nullptr && size != 0) {
        report(log_, "Compressor: %s", "Buffer is not passed");
        return false;
    }
    // An empty piece is no work unless the mode asks for a flush or an end, so it never reaches
    // the library.
    if (size == 0 && mode == CONTINUE) return true;
    if (!checkInputSize(size, method_)) {
        report(log_, "Compressor: %s", "Input chunk is too large for the selected method");
        return false;
    }
    bool ok = false;
    // Growing the output can throw, for example when memory runs out; that becomes an ordinary
    // failure of the stream.
    try {
        ok = body(static_cast<const char*>(data));
    } catch (const std::exception& e) {
        report(log_, prefixFormat(method_), e.what(), true);
        ok = false;
    }
    if (ok) return true;
    // The coder may have named the library's reason already; this line
    // says which way the stream failed.
    report(log_, prefixFormat(method_), direction_ == COMPRESS ? COMPRESS_ERROR : DECOMPRESS_ERROR);
    coder_.reset();
    return false;
}

bool compressor::stream_t::process(const void* data, uint64_t size, std::vector<char>& out, uint8_t mode) {
    out.clear();
    if (into(data, size, out, mode)) return true;
    // Swapping with an empty vector also releases the memory, which clear() would keep.
    std::vector<char>().swap(out);
    return false;
}

bool compressor::stream_t::append(const void* data, uint64_t size, std::vector<char>& out, uint8_t mode) {
    if (direction_ != COMPRESS) return false;
    const size_t before = out.size();
    if (into(data, size, out, mode)) return true;
    // Drops whatever the coder appended before it failed; the caller's earlier bytes are
    // untouched.
    out.resize(before);
    return false;
}

// Works on the growth of out, so it serves both an emptied and a filled vector. Reserving example:
// 100 bytes held, capacity 120, a piece of 50: the 20 spare bytes are too few, so max(150, 240)
// reserves 240.
bool compressor::stream_t::into(const void* data, uint64_t size, std::vector<char>& out, uint8_t mode) {
    const size_t before = out.size();
    const bool ok = run(data, size, mode, [&](const char* bytes) {
        // Room for the piece as it is, grown by doubling so that appending
        // piece after piece moves the bytes held only now and then.
        if (direction_ == COMPRESS && out.capacity() - before < size)
            out.reserve(std::max<uint64_t>(before + size, uint64_t(out.capacity()) * 2));
        return coder_->process(bytes, size, mode, out);
    });
    if (ok && coder_) coder_->produced += out.size() - before;
    return ok;
}

bool compressor::stream_t::decode(const void* data, uint64_t size, coder_t::sink_t& sink) {
    if (direction_ != DECOMPRESS) return false;
    // FINISH is passed so that run() doesn't skip an empty piece, which is how held output gets
    // drained. This path leaves produced as it is; the sink's advance() does the limiting.
    return run(data, size, FINISH, [&](const char* bytes) { return coder_->decode(bytes, size, sink); });
}

bool compressor::stream_t::finish(std::vector<char>& out) { return process(nullptr, 0, out, FINISH); }

}  // namespace orvik
