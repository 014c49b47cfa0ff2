// Streaming Brotli coder.

#include <brotli/decode.h>
#include <brotli/encode.h>

#include "format/coder_types.h"

namespace orvik::coder_detail {

namespace {

// Holds either an encoder or a decoder, chosen once by the direction; the other pointer stays
// null. Both loops call the library until it has taken the piece and given up its output, and
// finished_ then turns later calls into no-ops.
class brotli_coder_t final : public compressor::coder_t {
public:
    brotli_coder_t(uint8_t direction, const options_t& options) : direction_(direction) {
        if (direction_ == compressor::COMPRESS) {
            encoder_ = BrotliEncoderCreateInstance(nullptr, nullptr, nullptr);
            // A level outside 0 to 11 isn't clamped: the parameter is left unset and Brotli keeps
            // its default quality.
            if (encoder_ != nullptr && options.level >= 0 && options.level <= 11)
                BrotliEncoderSetParameter(encoder_, BROTLI_PARAM_QUALITY, uint32_t(options.level));
        } else {
            decoder_ = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
        }
    }

    ~brotli_coder_t() override {
        if (encoder_ != nullptr) BrotliEncoderDestroyInstance(encoder_);
        if (decoder_ != nullptr) BrotliDecoderDestroyInstance(decoder_);
    }

    // Creation returns null on failure, so one non-null pointer means the setup worked.
    bool valid() const override { return encoder_ != nullptr || decoder_ != nullptr; }
    bool finished() const override { return finished_; }

    bool process(const char* data, uint64_t size, uint8_t mode, std::vector<char>& out) override {
        if (direction_ != compressor::COMPRESS) {
            // Wrapping out in this sink puts the output limit in force, so both ways of decoding
            // share one loop.
            appended_t sink(*this, out, "Brotli");
            return decode(data, size, sink);
        }
        // Input given after the end is ignored and still counts as success.
        if (finished_) return true;
        const auto* next_in = reinterpret_cast<const uint8_t*>(data);
        size_t avail_in = size;
        return compress(next_in, avail_in, mode, out);
    }

    bool decode(const char* data, uint64_t size, sink_t& sink) override {
        if (direction_ != compressor::DECOMPRESS) return false;
        // Brotli data ends with its one stream: whatever follows is skipped, not read as another
        // stream.
        if (finished_) return true;
        const auto* next_in = reinterpret_cast<const uint8_t*>(data);
        size_t avail_in = size;
        return decompress(next_in, avail_in, sink);
    }

private:
    // The library moves next_in and lowers avail_in itself, so the loop continues where the last
    // call stopped.
    bool compress(const uint8_t*& next_in, size_t& avail_in, uint8_t mode, std::vector<char>& out) {
        const BrotliEncoderOperation operation = mode == compressor::FINISH ? BROTLI_OPERATION_FINISH
                                                 : mode == compressor::FLUSH ? BROTLI_OPERATION_FLUSH
                                                                             : BROTLI_OPERATION_PROCESS;
        uint8_t chunk[CHUNK];
        for (;;) {
            size_t avail_out = CHUNK;
            uint8_t* next_out = chunk;
            const size_t inBefore = avail_in;
            if (!BrotliEncoderCompressStream(encoder_, operation, &avail_in, &next_in, &avail_out, &next_out,
                                             nullptr))
                return false;
            // The library counts avail_out down, so the difference is what it wrote. It is stored
            // before the checks below, which may return.
            const size_t produced = CHUNK - avail_out;
            out.insert(out.end(), reinterpret_cast<char*>(chunk), reinterpret_cast<char*>(chunk) + produced);
            if (BrotliEncoderIsFinished(encoder_)) {
                finished_ = true;
                return true;
            }
            const bool drained = avail_in == 0 && !BrotliEncoderHasMoreOutput(encoder_);
            // Taking all the input is enough for a plain or flushing call. A finishing call must
            // go on until the encoder reports its end, or the closing bytes would be lost.
            if (drained && operation != BROTLI_OPERATION_FINISH) return true;
            // Nothing written, nothing taken and nothing waiting means another turn would change
            // nothing, so the loop stops with a failure instead of spinning.
            if (produced == 0 && avail_in == inBefore && !BrotliEncoderHasMoreOutput(encoder_)) return false;
        }
    }

    bool decompress(const uint8_t*& next_in, size_t& avail_in, sink_t& sink) {
        for (;;) {
            size_t avail = 0;
            // Room is asked for again on each turn, since the sink may hand out a different place
            // after an advance.
            auto* next_out = reinterpret_cast<uint8_t*>(sink.room(avail));
            size_t avail_out = avail;
            const BrotliDecoderResult result =
                BrotliDecoderDecompressStream(decoder_, &avail_in, &next_in, &avail_out, &next_out, nullptr);
            // Reports the written bytes before the result is looked at, so the output of the final
            // call counts too. With 1000 bytes offered and 300 left over, it advances by 700.
            if (!sink.advance(avail - avail_out)) return false;
            switch (result) {
                case BROTLI_DECODER_RESULT_SUCCESS: finished_ = true; return true;
                case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
                    // The decoder asks for input while it still holds output.
                    if (BrotliDecoderHasMoreOutput(decoder_)) break;
                    // More input may still come, so this is a success with finished_ still false.
                    // A stream that was cut short shows through finished(), not through this
                    // result.
                    return true;
                // Leaves the switch, not the loop: the next turn offers new room.
                case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT: break;
                default: return false;
            }
        }
    }

    uint8_t direction_;
    BrotliEncoderState* encoder_ = nullptr;
    BrotliDecoderState* decoder_ = nullptr;
    bool finished_ = false;
};

}  // namespace

// Hands back the coder even when its setup failed; the caller finds out through valid().
coder_ptr makeBrotliCoder(uint8_t direction, const options_t& options) {
    return std::make_unique<brotli_coder_t>(direction, options);
}

}  // namespace orvik::coder_detail
