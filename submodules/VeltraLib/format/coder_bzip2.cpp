// Streaming Bzip2 coder; a decoder reads concatenated streams. Rule: the
// encoder takes the one-shot one's block size (format/compressor_bzip2.cpp),
// since the one-shot compression fed in pieces is this encoder
// (format/coder.cpp).

#include <bzlib.h>

#include "format/coder_types.h"
#include "format/compressor_methods.h"

namespace orvik::coder_detail {

namespace {

class bzip2_coder_t final : public looping_coder_t<bzip2_coder_t> {
    friend class looping_coder_t<bzip2_coder_t>;

public:
    bzip2_coder_t(uint8_t direction, const options_t& options) : looping_coder_t(direction, "Bzip2") {
        if (direction_ == compressor::COMPRESS) {
            initialised_ = BZ2_bzCompressInit(&stream_, oneshot::bzip2BlockSize(options.level), 0, 0) == BZ_OK;
        } else {
            initialised_ = BZ2_bzDecompressInit(&stream_, 0, 0) == BZ_OK;
        }
    }

    ~bzip2_coder_t() override { end(); }

    bool valid() const override { return initialised_; }
    bool finished() const override { return finished_; }

private:
    void take(const char* data, uint64_t size) {
        stream_.next_in = const_cast<char*>(data);
        stream_.avail_in = unsigned(size);
    }

    void end() {
        if (!initialised_) return;
        if (direction_ == compressor::COMPRESS)
            BZ2_bzCompressEnd(&stream_);
        else
            BZ2_bzDecompressEnd(&stream_);
        initialised_ = false;
    }

    bool compress(uint8_t mode, std::vector<char>& out) {
        if (finished_) return true;
        const int action = mode == compressor::FINISH ? BZ_FINISH : mode == compressor::FLUSH ? BZ_FLUSH : BZ_RUN;
        char chunk[CHUNK];
        for (;;) {
            stream_.next_out = chunk;
            stream_.avail_out = CHUNK;
            const int result = BZ2_bzCompress(&stream_, action);
            out.insert(out.end(), chunk, chunk + (CHUNK - stream_.avail_out));
            if (result < BZ_RUN_OK || result > BZ_STREAM_END) return false;
            if (result == BZ_STREAM_END) {
                finished_ = true;
                return true;
            }
            // BZ_RUN_OK ends a run or a completed flush; a flush or finish in
            // progress reports BZ_FLUSH_OK or BZ_FINISH_OK. With all the input
            // taken the run is over even when its output filled the chunk:
            // bzip2 keeps what is left for the next call, and a call with
            // nothing to take and nothing to give is refused as a wrong one.
            if (result == BZ_RUN_OK && stream_.avail_in == 0) return true;
        }
    }

    bool decompress(sink_t& sink) {
        for (;;) {
            if (finished_ && stream_.avail_in > 0) finished_ = false;
            if (finished_) return true;
            size_t avail = 0;
            stream_.next_out = sink.room(avail);
            stream_.avail_out = unsigned(avail);
            const unsigned inBefore = stream_.avail_in;
            const int result = BZ2_bzDecompress(&stream_);
            const size_t produced = avail - stream_.avail_out;
            if (!sink.advance(produced)) return false;
            if (result == BZ_STREAM_END) {
                // A fresh decoder for the stream that may follow.
                char* next = stream_.next_in;
                const unsigned left = stream_.avail_in;
                end();
                stream_ = bz_stream{};
                initialised_ = BZ2_bzDecompressInit(&stream_, 0, 0) == BZ_OK;
                if (!initialised_) return false;
                stream_.next_in = next;
                stream_.avail_in = left;
                finished_ = true;
                continue;
            }
            if (result != BZ_OK) return false;
            if (stream_.avail_in == 0 && stream_.avail_out != 0) return true;
            if (produced == 0 && stream_.avail_in == inBefore) return false;
        }
    }

    bz_stream stream_{};
    bool initialised_ = false;
    bool finished_ = false;
};

}  // namespace

coder_ptr makeBzip2Coder(uint8_t direction, const options_t& options) {
    return std::make_unique<bzip2_coder_t>(direction, options);
}

}  // namespace orvik::coder_detail
