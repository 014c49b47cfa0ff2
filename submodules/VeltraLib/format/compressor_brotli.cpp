// Brotli one-shot functions, and the one-shot compression fed in pieces
// (compressor::feed_t). Rule: both set the encoder alike and hand it the
// input in blocks it cannot tell apart, so their output is the same.

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "format/compressor.h"
#include "format/compressor_methods.h"

namespace orvik::oneshot {

using namespace codec_detail;

namespace {

constexpr const char* PREFIX = "Brotli: %s";

struct encoder_guard_t {
    BrotliEncoderState* state;
    ~encoder_guard_t() { BrotliEncoderDestroyInstance(state); }
};
struct decoder_guard_t {
    BrotliDecoderState* state;
    ~decoder_guard_t() { BrotliDecoderDestroyInstance(state); }
};

// The encoder both the one-shot compression and the fed one use.
void setUp(BrotliEncoderState* state, int32_t level, uint64_t size) {
    if (level >= 0 && level <= 11) BrotliEncoderSetParameter(state, BROTLI_PARAM_QUALITY, uint32_t(level));
    BrotliEncoderSetParameter(state, BROTLI_PARAM_SIZE_HINT, uint32_t(std::min<uint64_t>(size, 1u << 30)));
}

bool compress(const char* data, uint64_t size, int32_t level, std::vector<char>& out, Log* log) {
    BrotliEncoderState* state = BrotliEncoderCreateInstance(nullptr, nullptr, nullptr);
    if (state == nullptr) {
        report(log, PREFIX, COMPRESS_ERROR);
        return false;
    }
    encoder_guard_t guard{state};
    setUp(state, level, size);
    // Room for the worst case up front, so the encoder writes straight into
    // it; left unfilled, so only the pages the encoder writes take memory
    // (a filled bound is as large as the input, hundreds of megabytes for
    // the map of a large tree). It grows should the bound be unknown (huge
    // inputs).
    const size_t bound = BrotliEncoderMaxCompressedSize(size);
    size_t room = bound != 0 ? bound : std::min<uint64_t>(size, MAX_PIECE) + 1024;
    std::unique_ptr<char[]> buffer(new char[room]);
    const uint8_t* next_in = reinterpret_cast<const uint8_t*>(data);
    size_t avail_in = size;
    size_t written = 0;
    while (!BrotliEncoderIsFinished(state)) {
        if (written == room) {
            const size_t larger = room + std::max<size_t>(room / 2, 16384);
            std::unique_ptr<char[]> grown(new char[larger]);
            std::memcpy(grown.get(), buffer.get(), written);
            buffer = std::move(grown);
            room = larger;
        }
        size_t avail_out = room - written;
        uint8_t* next_out = reinterpret_cast<uint8_t*>(buffer.get() + written);
        const size_t before = avail_out;
        const size_t inBefore = avail_in;
        if (!BrotliEncoderCompressStream(state, BROTLI_OPERATION_FINISH, &avail_in, &next_in, &avail_out,
                                         &next_out, nullptr) ||
            (before == avail_out && inBefore == avail_in && !BrotliEncoderIsFinished(state) &&
             !BrotliEncoderHasMoreOutput(state))) {
            std::vector<char>().swap(out);
            report(log, PREFIX, COMPRESS_ERROR);
            return false;
        }
        written += before - avail_out;
    }
    out.assign(buffer.get(), buffer.get() + written);
    return true;
}

// The decoder's ring buffer (up to its window, 4 MiB at the usual setting)
// is the one large block it allocates: each thread keeps its last one for
// its next call, so a run of frames does not map, fault in and unmap a
// fresh ring per frame. A ring larger than this is not kept, as with the
// Zstandard contexts.
constexpr size_t KEEP_RING_BYTES = 0x800000;
constexpr size_t RING_LEAST = 256 * 1024;

struct kept_ring_t {
    void* block = nullptr;
    size_t size = 0;
    bool lent = false;
    ~kept_ring_t() { std::free(block); }
};

thread_local kept_ring_t keptRing;

void* allocateKept(void*, size_t size) {
    kept_ring_t& ring = keptRing;
    if (size < RING_LEAST || size > KEEP_RING_BYTES || ring.lent) return std::malloc(size);
    if (ring.size < size) {
        std::free(ring.block);
        ring.block = std::malloc(size);
        ring.size = ring.block ? size : 0;
        if (!ring.block) return nullptr;
    }
    ring.lent = true;
    return ring.block;
}

void freeKept(void*, void* address) {
    kept_ring_t& ring = keptRing;
    if (address != nullptr && address == ring.block) {
        ring.lent = false;
        return;
    }
    std::free(address);
}

bool decompress(const char* data, uint64_t size, std::vector<char>& out, Log* log, uint64_t limit) {
    BrotliDecoderState* state = BrotliDecoderCreateInstance(allocateKept, freeKept, nullptr);
    if (state == nullptr) {
        report(log, PREFIX, DECOMPRESS_ERROR);
        return false;
    }
    decoder_guard_t guard{state};
    // Output that fits the room `out` holds (a frame buffer of the frame's
    // raw size) is decoded by the first call, straight into it: the call
    // BrotliDecoderDecompress makes, here with the kept ring and with the
    // reason of a failure still known. The library copies each stretch of
    // its ring into the output once; it has no form that decodes in place.
    output_window window(out, limit, initialRoom(size, limit));
    const uint8_t* next_in = reinterpret_cast<const uint8_t*>(data);
    size_t avail_in = size;
    for (;;) {
        uint64_t avail = 0;
        char* room = window.room(avail);
        size_t avail_out = avail;
        uint8_t* next_out = reinterpret_cast<uint8_t*>(room);
        const BrotliDecoderResult result =
            BrotliDecoderDecompressStream(state, &avail_in, &next_in, &avail_out, &next_out, nullptr);
        window.advance(avail - avail_out);
        if (window.over()) {
            window.discard();
            reportOverLimit(log, "Brotli");
            return false;
        }
        if (result == BROTLI_DECODER_RESULT_SUCCESS) break;
        // The decoder may ask for input while it still holds output.
        const bool pending = result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && BrotliDecoderHasMoreOutput(state);
        if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT && !pending) {
            // An error, or the input ran out before the stream ended.
            window.discard();
            report(log, PREFIX, DECOMPRESS_ERROR);
            return false;
        }
    }
    window.close();
    return true;
}

}  // namespace

void brotli(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log,
            uint64_t limit) {
    codec_detail::runOneShot(
        data, size, direction, out, [&] { return compress(data, size, level, out, log); },
        [&] { return decompress(data, size, out, log, limit); });
}

namespace {

// The fastest two qualities cut their input by what each call is given, so
// their output would depend on the pieces: they are never fed.
class brotli_feed_t final : public feed_state_t {
public:
    explicit brotli_feed_t(BrotliEncoderState* encoder, Log* log) : encoder_(encoder), log_(log) {}
    ~brotli_feed_t() override { BrotliEncoderDestroyInstance(encoder_); }

    bool add(const char* data, size_t size, bool last, std::vector<char>& out) override {
        // The encoder takes the input into blocks of its own and encodes a
        // block once it is full, as it does with the whole input at once;
        // the output is taken from the encoder's own buffer.
        const BrotliEncoderOperation op = last ? BROTLI_OPERATION_FINISH : BROTLI_OPERATION_PROCESS;
        const uint8_t* next_in = reinterpret_cast<const uint8_t*>(data);
        size_t avail_in = size;
        for (;;) {
            size_t avail_out = 0;
            if (!BrotliEncoderCompressStream(encoder_, op, &avail_in, &next_in, &avail_out, nullptr, nullptr)) {
                report(log_, PREFIX, COMPRESS_ERROR);
                return false;
            }
            size_t produced = 0;
            const uint8_t* bytes = BrotliEncoderTakeOutput(encoder_, &produced);
            if (produced != 0)
                out.insert(out.end(), reinterpret_cast<const char*>(bytes),
                           reinterpret_cast<const char*>(bytes) + produced);
            if (BrotliEncoderHasMoreOutput(encoder_)) continue;
            if (last ? BrotliEncoderIsFinished(encoder_) : avail_in == 0) return true;
            if (produced == 0) {
                report(log_, PREFIX, COMPRESS_ERROR);
                return false;
            }
        }
    }

    // The encoder takes a hasher of its own for inputs of a megabyte or
    // more, and looks at the size for nothing else.
    bool growable() const override { return expected >= (uint64_t(1) << 20); }

private:
    BrotliEncoderState* encoder_;
    Log* log_;
};

}  // namespace

std::unique_ptr<feed_state_t> brotliFeed(int32_t level, uint64_t size, Log* log) {
    if (level >= 0 && level < 2) return nullptr;
    BrotliEncoderState* encoder = BrotliEncoderCreateInstance(nullptr, nullptr, nullptr);
    if (encoder == nullptr) return nullptr;
    setUp(encoder, level, size);
    return std::make_unique<brotli_feed_t>(encoder, log);
}

}  // namespace orvik::oneshot

