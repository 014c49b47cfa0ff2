// Zstandard one-shot functions on per-thread contexts.

#include <zstd.h>

#include <algorithm>
#include <memory>

#include "format/compressor_methods.h"

namespace orvik::oneshot {

using namespace codec_detail;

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
    const size_t result = ZSTD_compressCCtx(context, out.data(), out.size(), data, size, level == -1 ? 3 : level);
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
    const size_t set = ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level == -1 ? 3 : level);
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

bool decompress(const char* data, uint64_t size, std::vector<char>& out, Log* log, uint64_t limit) {
    if (contexts.decompression == nullptr) contexts.decompression = ZSTD_createDCtx();
    ZSTD_DCtx* context = contexts.decompression;
    if (context == nullptr) {
        report(log, PREFIX, DECOMPRESS_ERROR);
        return false;
    }
    ZSTD_DCtx_reset(context, ZSTD_reset_session_and_parameters);
    ZSTD_DCtx_setParameter(context, ZSTD_d_windowLogMax, MAX_WINDOW_LOG);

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
        ZSTD_DCtx_reset(context, ZSTD_reset_session_and_parameters);
        ZSTD_DCtx_setParameter(context, ZSTD_d_windowLogMax, MAX_WINDOW_LOG);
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

}  // namespace orvik::oneshot
