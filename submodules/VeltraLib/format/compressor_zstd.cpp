// Zstandard one-shot functions on per-thread contexts, and the one-shot
// compression fed in pieces (compressor::feed_t). Rule: the fed encoder
// sees its input as one buffer, as the one-shot call does, cut into the
// same blocks, so their frames are the same.

// The buffer-less calls (ZSTD_compressBegin_advanced, ZSTD_compressContinue)
// are the only ones that encode a buffer handed over in parts exactly as
// the one-call form encodes it whole: the streaming form keeps a ring of
// its own and encodes across its seam otherwise.
#define ZSTD_STATIC_LINKING_ONLY
#define ZSTD_DISABLE_DEPRECATE_WARNINGS
#include <zstd.h>
#include <zstd_errors.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "format/compressor_methods.h"
#include "runtime/platform/SlidingRoom.h"

namespace orvik::oneshot {

using namespace codec_detail;

int zstdLevelOf(int32_t level) { return level == -1 ? 3 : level; }

namespace {

constexpr const char* PREFIX = "Zstandard: %s";
// A context that grew past this (high levels, large windows) is not kept
// around for the thread's next call.
constexpr size_t KEEP_CONTEXT_BYTES = 0x800000;
// Decoder window cap: the library's own default ceiling, set explicitly so a
// frame cannot make the decoder allocate more than 128 MiB of window.
constexpr int MAX_WINDOW_LOG = 27;

// One compression and one decompression context per thread, freed at the
// thread's end.
struct thread_contexts_t {
    ZSTD_CCtx* compression = nullptr;
    ZSTD_DCtx* decompression = nullptr;
    ~thread_contexts_t() {
        ZSTD_freeCCtx(compression);
        ZSTD_freeDCtx(decompression);
    }
    void dropCompression() {
        ZSTD_freeCCtx(compression);
        compression = nullptr;
    }
    void dropDecompression() {
        ZSTD_freeDCtx(decompression);
        decompression = nullptr;
    }
};

thread_local thread_contexts_t contexts;

bool compress(const char* data, uint64_t size, int32_t level, std::vector<char>& out, Log* log) {
    if (contexts.compression == nullptr) contexts.compression = ZSTD_createCCtx();
    ZSTD_CCtx* context = contexts.compression;
    if (context == nullptr) {
        report(log, PREFIX, COMPRESS_ERROR);
        return false;
    }
    // The one-call form with the level as its only parameter: it writes the
    // same frame as setting the level and calling ZSTD_compress2, without
    // re-deriving the advanced parameters on every call.
    out.resize(ZSTD_compressBound(size));
    const size_t result = ZSTD_compressCCtx(context, out.data(), out.size(), data, size, zstdLevelOf(level));
    if (ZSTD_isError(result)) {
        std::vector<char>().swap(out);
        contexts.dropCompression();
        report(log, PREFIX, ZSTD_getErrorName(result));
        return false;
    }
    out.resize(result);
    if (ZSTD_sizeof_CCtx(context) > KEEP_CONTEXT_BYTES) contexts.dropCompression();
    return true;
}

// A buffer split over the library's own worker threads: a context of its own
// for the call (a worker pool is too large to keep per thread), the advanced
// parameters, and ZSTD_compress2, which still writes one standard frame with
// its content size. A library without threads refuses the worker count; the
// buffer then goes through the one-thread path.
bool compressWithWorkers(const char* data, uint64_t size, int32_t level, uint32_t workers, std::vector<char>& out,
                         Log* log, bool& refused) {
    refused = false;
    std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (context == nullptr) {
        report(log, PREFIX, COMPRESS_ERROR);
        return false;
    }
    if (ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_nbWorkers, int(workers)))) {
        refused = true;
        return false;
    }
    const size_t set = ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, zstdLevelOf(level));
    out.resize(ZSTD_compressBound(size));
    const size_t result =
        ZSTD_isError(set) ? set : ZSTD_compress2(context.get(), out.data(), out.size(), data, size);
    if (ZSTD_isError(result)) {
        std::vector<char>().swap(out);
        report(log, PREFIX, ZSTD_getErrorName(result));
        return false;
    }
    out.resize(result);
    return true;
}

uint64_t declaredSize(const char* data, uint64_t size) {
    const unsigned long long declared = ZSTD_getFrameContentSize(data, size);
    if (declared == ZSTD_CONTENTSIZE_UNKNOWN || declared == ZSTD_CONTENTSIZE_ERROR) return 0;
    return declared;
}

// A context starts each frame with nothing of the last call and the window
// cap set again (a reset of the parameters drops it).
void resetDecompression(ZSTD_DCtx* context) {
    ZSTD_DCtx_reset(context, ZSTD_reset_session_and_parameters);
    ZSTD_DCtx_setParameter(context, ZSTD_d_windowLogMax, MAX_WINDOW_LOG);
}

// The thread's decompression context, reset; null (reported) when none can
// be made.
ZSTD_DCtx* decompressionContext(Log* log) {
    if (contexts.decompression == nullptr) contexts.decompression = ZSTD_createDCtx();
    ZSTD_DCtx* context = contexts.decompression;
    if (context == nullptr) {
        report(log, PREFIX, DECOMPRESS_ERROR);
        return nullptr;
    }
    resetDecompression(context);
    return context;
}

bool decompress(const char* data, uint64_t size, std::vector<char>& out, Log* log, uint64_t limit) {
    ZSTD_DCtx* context = decompressionContext(log);
    if (context == nullptr) return false;

    const uint64_t declared = declaredSize(data, size);
    const uint64_t first = initialRoom(size, limit, declared);
    // The size a frame declares, or else a caller's own limit below the
    // default (a frame's raw size), taken on trust within the ratio a
    // declared size gets: the frame decodes in one call straight into an
    // output of that size, with no growing, no joining of blocks and no
    // window of the decoder's own. Output that does not fit fails the call,
    // and the streamed decoding below names the fault.
    const uint64_t trusted = std::min<uint64_t>(size, MAX_PIECE) * 64 + 64 * 1024;
    const uint64_t exact = declared != 0 ? declared : limit < compressor::MAX_OUTPUT ? limit : 0;
    if (exact != 0 && exact <= limit && exact <= trusted) {
        out.resize(exact);
        const size_t result = ZSTD_decompressDCtx(context, out.data(), out.size(), data, size);
        if (!ZSTD_isError(result) && (result == exact || (declared == 0 && result != 0))) {
            out.resize(result);
            if (ZSTD_sizeof_DCtx(context) > KEEP_CONTEXT_BYTES) contexts.dropDecompression();
            return true;
        }
        resetDecompression(context);
    }
    output_window window(out, limit, first);
    auto fail = [&](const char* text) {
        window.discard();
        contexts.dropDecompression();
        report(log, PREFIX, text);
        return false;
    };
    ZSTD_inBuffer input{data, size, 0};
    for (;;) {
        uint64_t avail = 0;
        char* room = window.room(avail);
        ZSTD_outBuffer output{room, avail, 0};
        const size_t inBefore = input.pos;
        const size_t result = ZSTD_decompressStream(context, &output, &input);
        if (ZSTD_isError(result)) return fail(ZSTD_getErrorName(result));
        window.advance(output.pos);
        if (window.over()) {
            window.discard();
            contexts.dropDecompression();
            reportOverLimit(log, "Zstandard");
            return false;
        }
        // 0: a frame is complete and flushed; further input starts the next one.
        if (result == 0 && input.pos == input.size) break;
        if (output.pos == 0 && input.pos == inBefore)
            return fail(input.pos == input.size ? TRUNCATED : DECOMPRESS_ERROR);
    }
    window.close();
    if (ZSTD_sizeof_DCtx(context) > KEEP_CONTEXT_BYTES) contexts.dropDecompression();
    return true;
}

}  // namespace

uint64_t zstdDeclared(const char* data, uint64_t size) {
    const unsigned long long declared = ZSTD_findDecompressedSize(data, size);
    if (declared == ZSTD_CONTENTSIZE_UNKNOWN || declared == ZSTD_CONTENTSIZE_ERROR) return 0;
    return declared;
}

// Every frame in one call, straight into the room: the output is flat, so
// the decoder keeps no window of its own.
bool zstdInto(const char* data, uint64_t size, char* room, uint64_t capacity, uint64_t& produced, Log* log) {
    ZSTD_DCtx* context = decompressionContext(log);
    if (context == nullptr) return false;
    const size_t result = ZSTD_decompressDCtx(context, room, size_t(capacity), data, size);
    if (ZSTD_isError(result)) {
        contexts.dropDecompression();
        if (ZSTD_getErrorCode(result) == ZSTD_error_dstSize_tooSmall) reportOverLimit(log, "Zstandard");
        else report(log, PREFIX, ZSTD_getErrorName(result));
        return false;
    }
    if (ZSTD_sizeof_DCtx(context) > KEEP_CONTEXT_BYTES) contexts.dropDecompression();
    produced = result;
    return true;
}

void zstd(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log,
          uint64_t limit, uint32_t workers) {
    auto compressAny = [&] {
        bool refused = true;
        if (workers > 1 && compressWithWorkers(data, size, level, workers, out, log, refused)) return true;
        return refused && compress(data, size, level, out, log);
    };
    codec_detail::runOneShot(
        data, size, direction, out, compressAny,
        [&] { return decompress(data, size, out, log, limit); });
}

namespace {

// The input is copied into room of its whole size, reserved as address
// space: the encoder reads it as the one buffer it is, and the pages behind
// the window it may still reach are given back, so only the window and a
// step or two are ever held. Every call but the last encodes whole blocks
// and keeps at least one byte back, so the last block is the one-shot
// call's last block (the end of the frame) and every block begins where the
// one-shot call begins one. A piece of any length is taken a bounded step
// at a time: a run handed over whole (a graph's block of hundreds of
// megabytes) would otherwise be resident twice, in the room and in the
// scratch sized to its bound, beside the caller's own copy.
class zstd_feed_t final : public feed_state_t {
public:
    zstd_feed_t(ZSTD_CCtx* context, uint64_t size, size_t window, Log* log)
        : context_(context), room_(size_t(size)), window_(window), log_(log) {}
    ~zstd_feed_t() override { ZSTD_freeCCtx(context_); }
    bool ready() const { return room_.data() != nullptr; }

    bool add(const char* data, size_t size, bool last, std::vector<char>& out) override {
        do {
            const size_t n = std::min(size, STEP);
            std::memcpy(room_.data() + written_, data, n);
            written_ += n;
            data += n;
            size -= n;
            if (!encode(last && size == 0, out)) return false;
        } while (size != 0);
        return true;
    }

private:
    // Input taken at a time (1 MiB, whole blocks): the scratch never
    // outgrows the bound of this and the block held back.
    static constexpr size_t STEP = 8 * ZSTD_BLOCKSIZE_MAX;

    bool encode(bool end, std::vector<char>& out) {
        const size_t upto = end ? written_ : (written_ - 1) / ZSTD_BLOCKSIZE_MAX * ZSTD_BLOCKSIZE_MAX;
        if (upto <= done_ && !end) return true;
        const size_t length = upto - done_;
        const size_t need = ZSTD_compressBound(length) + ZSTD_FRAMEHEADERSIZE_MAX;
        if (scratch_.size() < need) scratch_.resize(need);
        const char* from = room_.data() + done_;
        const size_t result = end ? ZSTD_compressEnd(context_, scratch_.data(), scratch_.size(), from, length)
                                  : ZSTD_compressContinue(context_, scratch_.data(), scratch_.size(), from, length);
        if (ZSTD_isError(result)) {
            report(log_, PREFIX, ZSTD_getErrorName(result));
            return false;
        }
        out.insert(out.end(), scratch_.data(), scratch_.data() + result);
        done_ = upto;
        // Matches reach a window back from the end of the block being
        // encoded; two blocks more are kept for good measure.
        const size_t reach = window_ + 2 * ZSTD_BLOCKSIZE_MAX;
        if (done_ > reach) room_.releaseBefore(done_ - reach);
        return true;
    }

    ZSTD_CCtx* context_;
    platform::SlidingRoom room_;
    size_t window_;
    Log* log_;
    size_t written_ = 0;  // input bytes copied into the room
    size_t done_ = 0;     // input bytes encoded
    std::vector<char> scratch_;
};

}  // namespace

std::unique_ptr<feed_state_t> zstdFeed(int32_t level, uint64_t size, Log* log) {
    // Levels below 1 (the fast ones) are left to the one-shot call.
    const int effective = zstdLevelOf(level);
    if (effective < 1) return nullptr;
    ZSTD_CCtx* context = ZSTD_createCCtx();
    if (context == nullptr) return nullptr;
    // The parameters and frame settings the one-call form derives from the
    // level and the input's size, content size in the frame header included.
    const ZSTD_parameters parameters = ZSTD_getParams(effective, size, 0);
    if (ZSTD_isError(ZSTD_compressBegin_advanced(context, nullptr, 0, parameters, size))) {
        ZSTD_freeCCtx(context);
        return nullptr;
    }
    auto feed = std::make_unique<zstd_feed_t>(context, size, size_t(1) << parameters.cParams.windowLog, log);
    if (!feed->ready()) return nullptr;
    return feed;
}

}  // namespace orvik::oneshot
