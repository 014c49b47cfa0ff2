// Streaming GZip, Zlib and raw Deflate coders (zlib). Rule: the encoder is
// set up by the one-shot one's startDeflate (format/compressor_zlib.cpp),
// since the one-shot compression fed in pieces is this encoder
// (format/coder.cpp).

#include <zlib.h>

#include "format/coder_types.h"
#include "format/compressor_methods.h"

namespace orvik::coder_detail {

namespace {

class zlib_coder_t final : public looping_coder_t<zlib_coder_t> {
    friend class looping_coder_t<zlib_coder_t>;

public:
    zlib_coder_t(uint8_t method, uint8_t direction, const options_t& options)
        : looping_coder_t(direction, "Zlib"), gzip_(method == compressor::GZIP), raw_(method == compressor::DEFLATE) {
        if (direction_ == compressor::COMPRESS)
            initialised_ = oneshot::startDeflate(stream_, method, options.level, options.bits) == Z_OK;
        else
            initialised_ = inflateInit2(&stream_, oneshot::zlibWindowBits(method, options.bits)) == Z_OK;
    }

    ~zlib_coder_t() override {
        if (!initialised_) return;
        if (direction_ == compressor::COMPRESS)
            deflateEnd(&stream_);
        else
            inflateEnd(&stream_);
    }

    bool valid() const override { return initialised_; }
    bool finished() const override { return finished_; }

private:
    void take(const char* data, uint64_t size) {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream_.avail_in = uInt(size);
    }

    bool compress(uint8_t mode, std::vector<char>& out) {
        if (finished_) return true;
        const int flush = mode == compressor::FINISH ? Z_FINISH : mode == compressor::FLUSH ? Z_SYNC_FLUSH : Z_NO_FLUSH;
        Bytef chunk[CHUNK];
        for (;;) {
            stream_.next_out = chunk;
            stream_.avail_out = CHUNK;
            const uInt inBefore = stream_.avail_in;
            const int result = deflate(&stream_, flush);
            const size_t produced = CHUNK - stream_.avail_out;
            out.insert(out.end(), reinterpret_cast<char*>(chunk), reinterpret_cast<char*>(chunk) + produced);
            if (result == Z_STREAM_END) {
                finished_ = true;
                return true;
            }
            if (result != Z_OK && result != Z_BUF_ERROR) return false;
            // The chunk had room left: everything given so far was taken in
            // (and flushed, when asked), except when finishing, which ends
            // only at the stream end.
            if (stream_.avail_out != 0 && stream_.avail_in == 0 && flush != Z_FINISH) return true;
            if (produced == 0 && stream_.avail_in == inBefore) return false;
        }
    }

    // Prepares the decoder for the stream that follows a finished one.
    bool restart() {
        if (gzip_) return inflateReset(&stream_) == Z_OK;
        Bytef window[32768];
        uInt length = sizeof(window);
        if (inflateGetDictionary(&stream_, window, &length) != Z_OK) return false;
        if (inflateReset(&stream_) != Z_OK) return false;
        return length == 0 || inflateSetDictionary(&stream_, window, length) == Z_OK;
    }

    bool decompress(sink_t& sink) {
        for (;;) {
            if (finished_) {
                // A zlib stream ends for good; gzip members and raw streams
                // may follow.
                if (stream_.avail_in == 0 || (!gzip_ && !raw_)) return true;
                if (!restart()) return false;
                finished_ = false;
            }
            size_t avail = 0;
            stream_.next_out = reinterpret_cast<Bytef*>(sink.room(avail));
            stream_.avail_out = uInt(avail);
            const uInt inBefore = stream_.avail_in;
            const int result = inflate(&stream_, Z_NO_FLUSH);
            const size_t produced = avail - stream_.avail_out;
            if (!sink.advance(produced)) return false;
            if (result == Z_STREAM_END) {
                finished_ = true;
                continue;
            }
            if (result == Z_BUF_ERROR && stream_.avail_in == 0) return true;
            if (result != Z_OK && result != Z_BUF_ERROR) return false;
            if (stream_.avail_in == 0 && stream_.avail_out != 0) return true;
            if (produced == 0 && stream_.avail_in == inBefore) return false;
        }
    }

    z_stream stream_{};
    bool gzip_;
    bool raw_;
    bool initialised_ = false;
    bool finished_ = false;
};

}  // namespace

coder_ptr makeZlibCoder(uint8_t method, uint8_t direction, const options_t& options) {
    return std::make_unique<zlib_coder_t>(method, direction, options);
}

}  // namespace orvik::coder_detail
