// Streaming LZ4 coder (LZ4 frame format); a decoder reads concatenated frames.

#include <lz4frame.h>

#include <cstring>

#include "format/coder_types.h"
#include "format/compressor_methods.h"

namespace orvik::coder_detail {

namespace {

constexpr const char* PREFIX = "LZ4: %s";

// Compressed output goes through scratch_ and is then appended to the caller's buffer, while
// decompressed output is written straight into room that the sink hands out. Each object serves
// one direction and creates just that direction's library context, so decode returns false on an
// encoder. Header, frame and context state carry over between calls, so a stream may be cut into
// pieces at any byte.
class lz4_coder_t final : public compressor::coder_t {
public:
    lz4_coder_t(uint8_t direction, const options_t& options) : direction_(direction) {
        // Zero selects the library default for a field, and the reserved fields must be zero.
        // Level -1 becomes 0, the default level; other values pass through unchanged.
        std::memset(&preferences_, 0, sizeof(preferences_));
        preferences_.compressionLevel = options.level == -1 ? 0 : options.level;
        if (direction_ == compressor::COMPRESS)
            initialised_ = !LZ4F_isError(LZ4F_createCompressionContext(&compression_, LZ4F_VERSION));
        else
            initialised_ = !LZ4F_isError(LZ4F_createDecompressionContext(&decompression_, LZ4F_VERSION));
    }

    ~lz4_coder_t() override {
        if (compression_ != nullptr) LZ4F_freeCompressionContext(compression_);
        if (decompression_ != nullptr) LZ4F_freeDecompressionContext(decompression_);
    }

    bool valid() const override { return initialised_; }
    bool finished() const override { return finished_; }

    bool process(const char* data, uint64_t size, uint8_t mode, std::vector<char>& out) override {
        if (direction_ == compressor::COMPRESS) return compress(data, size, mode, out);
        appended_t sink(*this, out, "LZ4");
        return decode(data, size, sink);
    }

    bool decode(const char* data, uint64_t size, sink_t& sink) override {
        return direction_ == compressor::DECOMPRESS && decompress(data, size, sink);
    }

private:
    // Appends a library result written to the scratch buffer; false on error.
    bool take(size_t result, std::vector<char>& out) {
        // The library returns a byte count or an error code in the same size_t, so this test must
        // come before the value is used as a length.
        if (LZ4F_isError(result)) {
            codec_detail::report(log, PREFIX, LZ4F_getErrorName(result));
            return false;
        }
        out.insert(out.end(), scratch_.data(), scratch_.data() + result);
        return true;
    }

    bool compress(const char* data, uint64_t size, uint8_t mode, std::vector<char>& out) {
        if (finished_) return true;
        // Room for this piece plus whatever a flush or the frame end adds.
        const size_t need = LZ4F_compressBound(size, &preferences_) + LZ4F_HEADER_SIZE_MAX + 27;
        // Header, data and frame end can each start at the front of this buffer because take
        // copies a result out before the next library call overwrites it.
        if (scratch_.size() < need) scratch_.resize(need);
        // This runs even when size is 0, so finishing without data still gives a complete, empty
        // frame.
        if (!headerWritten_) {
            if (!take(LZ4F_compressBegin(compression_, scratch_.data(), scratch_.size(), &preferences_), out))
                return false;
            headerWritten_ = true;
        }
        if (size > 0 &&
            !take(LZ4F_compressUpdate(compression_, scratch_.data(), scratch_.size(), data, size, nullptr), out))
            return false;
        if (mode == compressor::FLUSH)
            return take(LZ4F_flush(compression_, scratch_.data(), scratch_.size(), nullptr), out);
        if (mode == compressor::FINISH) {
            if (!take(LZ4F_compressEnd(compression_, scratch_.data(), scratch_.size(), nullptr), out)) return false;
            finished_ = true;
        }
        return true;
    }

    bool decompress(const char* data, uint64_t size, sink_t& sink) {
        const char* next = data;
        uint64_t left = size;
        for (;;) {
            // A completed frame followed by more input: the next frame begins.
            if (finished_ && left > 0) finished_ = false;
            // The input ended together with the frame. LZ4F_decompress readies its context for a
            // new frame after a completed one, so nothing is recreated here: of two frames of 100
            // and 60 bytes passed together, 60 bytes are left after the first, which clears the
            // flag and starts the second.
            if (finished_) return true;
            size_t avail = 0;
            char* room = sink.room(avail);
            // Both sizes go in as capacity and input length and come back as bytes written and
            // bytes read.
            size_t written = avail;
            size_t consumed = left;
            const size_t result = LZ4F_decompress(decompression_, room, &written, next, &consumed, nullptr);
            if (LZ4F_isError(result)) {
                codec_detail::report(log, PREFIX, LZ4F_getErrorName(result));
                return false;
            }
            next += consumed;
            left -= consumed;
            if (!sink.advance(written)) return false;
            if (result == 0) {
                finished_ = true;
                continue;
            }
            // A full buffer may mean the decoder still holds output, so the loop goes on even
            // without input; spare room means it waits for more.
            if (left == 0 && written < avail) return true;
            if (written == 0 && consumed == 0) return false;
        }
    }

    uint8_t direction_;
    LZ4F_cctx* compression_ = nullptr;
    LZ4F_dctx* decompression_ = nullptr;
    LZ4F_preferences_t preferences_;
    std::vector<char> scratch_;
    bool initialised_ = false;
    bool headerWritten_ = false;
    bool finished_ = false;
};

}  // namespace

coder_ptr makeLz4Coder(uint8_t direction, const options_t& options) {
    return std::make_unique<lz4_coder_t>(direction, options);
}

}  // namespace orvik::coder_detail
