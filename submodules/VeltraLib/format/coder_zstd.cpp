// Streaming Zstandard coder, and the compression contexts it keeps for the
// next stream while a keeping pass runs (see coder.h). Rule: a context goes
// back reset to its defaults, or a stream's bytes would follow the last one.

#include <zstd.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "format/coder.h"
#include "format/coder_types.h"
#include "format/compressor_methods.h"

namespace orvik::coder_detail {

namespace {

constexpr const char* PREFIX = "Zstandard: %s";
constexpr int MAX_WINDOW_LOG = 27;  // decoder window ceiling: 128 MiB
// Kept contexts: about two frames a core in flight, each of a few MiB at
// the usual levels, or tens of MiB with the library's workers (a frame of a
// part); together within a bound, beyond which an ended one is freed.
constexpr size_t KEEP_CONTEXTS = 16;
constexpr size_t KEEP_CONTEXT_BYTES = size_t(128) << 20;

// A spare context and its size when it was kept (its workers' buffers count).
struct Kept {
    ZSTD_CCtx* context;
    size_t size;
};

struct Keeping {
    std::mutex lock;
    unsigned passes = 0;              // lock
    std::vector<Kept> spare;          // lock
    size_t bytes = 0;                 // lock: of the spare ones
    ~Keeping() {
        for (const Kept& kept : spare) ZSTD_freeCCtx(kept.context);
    }
};

Keeping& keeping() {
    static Keeping k;
    return k;
}

// A kept context when there is one, else a new one. A stream with the
// library's workers takes the largest, which holds the workers' buffers
// when one does; a stream without takes the smallest, leaving those for the
// next stream that needs them: a context of the wrong kind would build
// them anew beside the one that idles.
ZSTD_CCtx* takeContext(uint32_t workers) {
    {
        Keeping& k = keeping();
        std::lock_guard<std::mutex> guard(k.lock);
        if (!k.spare.empty()) {
            auto fits = [workers](const Kept& a, const Kept& b) {
                return workers > 1 ? a.size > b.size : a.size < b.size;
            };
            auto chosen = std::min_element(k.spare.begin(), k.spare.end(), fits);
            const Kept kept = *chosen;
            k.spare.erase(chosen);
            k.bytes -= std::min(k.bytes, kept.size);
            return kept.context;
        }
    }
    return ZSTD_createCCtx();
}

// Keeps the context for the next stream while a pass runs, within the
// bounds; frees it otherwise. One with workers keeps their threads too,
// idle until the next frame or the pass's end.
void giveContext(ZSTD_CCtx* context) {
    if (context == nullptr) return;
    if (!ZSTD_isError(ZSTD_CCtx_reset(context, ZSTD_reset_session_and_parameters))) {
        const size_t size = ZSTD_sizeof_CCtx(context);
        Keeping& k = keeping();
        std::lock_guard<std::mutex> guard(k.lock);
        if (k.passes != 0 && k.spare.size() < KEEP_CONTEXTS && k.bytes + size <= KEEP_CONTEXT_BYTES) {
            k.spare.push_back(Kept{context, size});
            k.bytes += size;
            return;
        }
    }
    ZSTD_freeCCtx(context);
}

class zstd_coder_t final : public compressor::coder_t {
public:
    zstd_coder_t(uint8_t direction, const options_t& options) : direction_(direction) {
        if (direction_ == compressor::COMPRESS) {
            compression_ = takeContext(options.workers);
            if (compression_ != nullptr &&
                ZSTD_isError(ZSTD_CCtx_setParameter(compression_, ZSTD_c_compressionLevel,
                                                    oneshot::zstdLevelOf(options.level)))) {
                giveContext(compression_);
                compression_ = nullptr;
            }
            // Worker threads of the library's own: the input is cut into jobs
            // compressed side by side into the same standard frame. A library
            // built without threads refuses the count and stays on this one.
            if (compression_ != nullptr && options.workers > 1)
                ZSTD_CCtx_setParameter(compression_, ZSTD_c_nbWorkers, int(options.workers));
        } else {
            decompression_ = ZSTD_createDCtx();
            if (decompression_ != nullptr &&
                ZSTD_isError(ZSTD_DCtx_setParameter(decompression_, ZSTD_d_windowLogMax, MAX_WINDOW_LOG))) {
                ZSTD_freeDCtx(decompression_);
                decompression_ = nullptr;
            }
        }
    }

    ~zstd_coder_t() override {
        giveContext(compression_);
        ZSTD_freeDCtx(decompression_);
    }

    bool valid() const override { return compression_ != nullptr || decompression_ != nullptr; }
    bool finished() const override { return finished_; }

    bool process(const char* data, uint64_t size, uint8_t mode, std::vector<char>& out) override {
        if (direction_ != compressor::COMPRESS) {
            appended_t sink(*this, out, "Zstandard");
            return decode(data, size, sink);
        }
        ZSTD_inBuffer input{data, size, 0};
        return compress(input, mode, out);
    }

    bool decode(const char* data, uint64_t size, sink_t& sink) override {
        if (direction_ != compressor::DECOMPRESS) return false;
        ZSTD_inBuffer input{data, size, 0};
        return decompress(input, sink);
    }

private:
    bool compress(ZSTD_inBuffer& input, uint8_t mode, std::vector<char>& out) {
        if (finished_) return true;
        const ZSTD_EndDirective directive =
            mode == compressor::FINISH ? ZSTD_e_end : mode == compressor::FLUSH ? ZSTD_e_flush : ZSTD_e_continue;
        char chunk[CHUNK];
        for (;;) {
            ZSTD_outBuffer output{chunk, CHUNK, 0};
            const size_t remaining = ZSTD_compressStream2(compression_, &output, &input, directive);
            if (ZSTD_isError(remaining)) {
                codec_detail::report(log, PREFIX, ZSTD_getErrorName(remaining));
                return false;
            }
            out.insert(out.end(), chunk, chunk + output.pos);
            const bool done = directive == ZSTD_e_continue ? input.pos == input.size && output.pos < CHUNK
                                                           : remaining == 0;
            if (done) break;
        }
        if (directive == ZSTD_e_end) finished_ = true;
        return true;
    }

    bool decompress(ZSTD_inBuffer& input, sink_t& sink) {
        for (;;) {
            // A completed frame followed by more input: the next frame begins.
            if (finished_ && input.pos < input.size) finished_ = false;
            if (finished_) return true;
            size_t avail = 0;
            char* room = sink.room(avail);
            ZSTD_outBuffer output{room, avail, 0};
            const size_t inBefore = input.pos;
            const size_t result = ZSTD_decompressStream(decompression_, &output, &input);
            if (ZSTD_isError(result)) {
                codec_detail::report(log, PREFIX, ZSTD_getErrorName(result));
                return false;
            }
            if (!sink.advance(output.pos)) return false;
            if (result == 0) {
                finished_ = true;
                continue;
            }
            if (input.pos == input.size && output.pos < avail) return true;
            if (output.pos == 0 && input.pos == inBefore) return false;
        }
    }

    uint8_t direction_;
    ZSTD_CCtx* compression_ = nullptr;
    ZSTD_DCtx* decompression_ = nullptr;
    bool finished_ = false;
};

}  // namespace

coder_ptr makeZstdCoder(uint8_t direction, const options_t& options) {
    return std::make_unique<zstd_coder_t>(direction, options);
}

}  // namespace orvik::coder_detail

namespace orvik::coders {

void beginKeepingContexts() {
    auto& k = coder_detail::keeping();
    std::lock_guard<std::mutex> guard(k.lock);
    ++k.passes;
}

void endKeepingContexts() {
    std::vector<coder_detail::Kept> released;
    {
        auto& k = coder_detail::keeping();
        std::lock_guard<std::mutex> guard(k.lock);
        if (k.passes != 0) --k.passes;
        if (k.passes == 0) {
            released.swap(k.spare);
            k.bytes = 0;
        }
    }
    for (const coder_detail::Kept& kept : released) ZSTD_freeCCtx(kept.context);
}

size_t keptContexts() {
    auto& k = coder_detail::keeping();
    std::lock_guard<std::mutex> guard(k.lock);
    return k.spare.size();
}

size_t keptContextBytes() {
    auto& k = coder_detail::keeping();
    std::lock_guard<std::mutex> guard(k.lock);
    return k.bytes;
}

}  // namespace orvik::coders
