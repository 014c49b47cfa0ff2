// Streaming LZMA (.xz) coder; a decoder reads streams separated by stream
// padding (zero bytes in multiples of four).

#include <lzma.h>

#include "format/coder_types.h"

namespace orvik::coder_detail {

namespace {

// Caps the decoder's working memory, not its output. A stream that needs more makes lzma_code
// return an error, and decompress then returns false.
constexpr uint64_t MEMORY_LIMIT = 0x8000000;  // 128 MiB

// Input is attached to stream_ by take, and compress or decompress then runs lzma_code until that
// input is used up and no output is pending. A decoder handles one .xz stream at a time: at its
// end it counts padding, and the first nonzero byte after valid padding starts a fresh decoder on
// the rest.
class lzma_coder_t final : public looping_coder_t<lzma_coder_t> {
    friend class looping_coder_t<lzma_coder_t>;

public:
    lzma_coder_t(uint8_t direction, const options_t& options) : looping_coder_t(direction, "LZma") {
        if (direction_ == compressor::COMPRESS) {
            // Levels outside 0 to 9 fall back to preset 6, so -1 and 12 both give 6.
            const uint32_t preset = options.level >= 0 && options.level <= 9 ? uint32_t(options.level) : 6;
            initialised_ = lzma_easy_encoder(&stream_, preset, LZMA_CHECK_CRC32) == LZMA_OK;
        } else {
            initialised_ = startDecoder();
        }
    }

    ~lzma_coder_t() override { lzma_end(&stream_); }

    bool valid() const override { return initialised_; }
    // Padding may arrive in pieces: right after a stream this is true, after three zero bytes
    // false, and after the fourth true again.
    bool finished() const override { return streamEnded_ && padding_ % 4 == 0; }

private:
    void take(const char* data, uint64_t size) {
        // The data is borrowed, not copied, so it must stay alive until the coding loop has read
        // it.
        stream_.next_in = reinterpret_cast<const uint8_t*>(data);
        stream_.avail_in = size;
    }

    // With flags 0 the decoder stops after a single stream, which leaves padding and restarts to
    // decompress.
    bool startDecoder() { return lzma_stream_decoder(&stream_, MEMORY_LIMIT, 0) == LZMA_OK; }

    bool compress(uint8_t mode, std::vector<char>& out) {
        if (streamEnded_) return true;
        const lzma_action action = mode == compressor::FINISH ? LZMA_FINISH
                                   : mode == compressor::FLUSH ? LZMA_SYNC_FLUSH
                                                               : LZMA_RUN;
        uint8_t chunk[CHUNK];
        for (;;) {
            stream_.next_out = chunk;
            stream_.avail_out = CHUNK;
            const lzma_ret result = lzma_code(&stream_, action);
            const size_t produced = CHUNK - stream_.avail_out;
            out.insert(out.end(), reinterpret_cast<char*>(chunk), reinterpret_cast<char*>(chunk) + produced);
            if (result == LZMA_STREAM_END) {
                // After a sync flush the stream goes on.
                if (action == LZMA_FINISH) streamEnded_ = true;
                return true;
            }
            if (result != LZMA_OK) return false;
            // A full chunk may hide further output, so another pass follows. Flush and finish do
            // not stop here; they run until LZMA_STREAM_END.
            if (action == LZMA_RUN && stream_.avail_in == 0 && stream_.avail_out != 0) return true;
        }
    }

    bool decompress(sink_t& sink) {
        for (;;) {
            if (streamEnded_) {
                // Between streams only zero padding may stand.
                while (stream_.avail_in > 0 && *stream_.next_in == 0) {
                    ++stream_.next_in;
                    --stream_.avail_in;
                    ++padding_;
                }
                // An incomplete group of zeros is no error yet, since the next call may complete
                // it; padding_ keeps the count until then.
                if (stream_.avail_in == 0) return true;
                if (padding_ % 4 != 0) return false;
                lzma_end(&stream_);
                // The unread input must be saved before the reset below clears next_in and
                // avail_in, or the rest of this call's data would be lost.
                const uint8_t* next = stream_.next_in;
                const size_t left = stream_.avail_in;
                stream_ = LZMA_STREAM_INIT;
                if (!startDecoder()) {
                    initialised_ = false;
                    return false;
                }
                stream_.next_in = next;
                stream_.avail_in = left;
                streamEnded_ = false;
                padding_ = 0;
            }
            size_t avail = 0;
            stream_.next_out = reinterpret_cast<uint8_t*>(sink.room(avail));
            stream_.avail_out = avail;
            const size_t inBefore = stream_.avail_in;
            const lzma_ret result = lzma_code(&stream_, LZMA_RUN);
            const size_t produced = avail - stream_.avail_out;
            // Output is handed over before the result is examined, because the call that ends a
            // stream can also produce its last bytes.
            if (!sink.advance(produced)) return false;
            if (result == LZMA_STREAM_END) {
                streamEnded_ = true;
                continue;
            }
            if (result != LZMA_OK) return false;
            if (stream_.avail_in == 0 && stream_.avail_out != 0) return true;
            // Neither side moved, so another pass would repeat this one without end.
            if (produced == 0 && stream_.avail_in == inBefore) return false;
        }
    }

    lzma_stream stream_ = LZMA_STREAM_INIT;
    bool initialised_ = false;
    bool streamEnded_ = false;
    uint64_t padding_ = 0;
};

}  // namespace

coder_ptr makeLzmaCoder(uint8_t direction, const options_t& options) {
    return std::make_unique<lzma_coder_t>(direction, options);
}

}  // namespace orvik::coder_detail
