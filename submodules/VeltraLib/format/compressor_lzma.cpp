// LZMA one-shot functions: .xz streams with one LZMA2 filter and a CRC-32
// check; concatenated streams with stream padding decode as one output. The
// one-shot compression fed in pieces (compressor::feed_t) writes the stream
// lzma_stream_buffer_encode writes, part by part: the same LZMA2 encoder,
// whose output does not depend on the pieces, and the same headers, the
// block's written last into the room reserved for it.

#include <lzma.h>

#include <algorithm>
#include <cstring>

#include "format/compressor_methods.h"

namespace orvik::oneshot {

using namespace codec_detail;

namespace {

constexpr const char* PREFIX = "LZMA: %s";
constexpr uint64_t MEMORY_LIMIT = 0x8000000;  // 128 MiB for the index and the decoder

uint32_t presetOf(int32_t level) { return level >= 0 && level <= 9 ? uint32_t(level) : 6; }

bool compress(const char* data, uint64_t size, int32_t level, std::vector<char>& out, Log* log) {
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, presetOf(level))) {
        report(log, PREFIX, COMPRESS_ERROR);
        return false;
    }
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA2, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    out.resize(lzma_stream_buffer_bound(size));
    size_t written = 0;
    if (lzma_stream_buffer_encode(filters, LZMA_CHECK_CRC32, nullptr, reinterpret_cast<const uint8_t*>(data), size,
                                  reinterpret_cast<uint8_t*>(out.data()), &written, out.size()) != LZMA_OK) {
        std::vector<char>().swap(out);
        report(log, PREFIX, COMPRESS_ERROR);
        return false;
    }
    out.resize(written);
    return true;
}

// Reads the streams' indexes from the end backwards to learn the whole
// uncompressed size before decoding anything. 0 means failure; `overLimit`
// tells that the failure was the limit (already logged).
uint64_t scanStreams(const uint8_t* data, uint64_t size, Log* log, uint64_t limit, bool& overLimit) {
    uint64_t n = size;
    uint64_t total = 0;
    unsigned streams = 0;
    for (;;) {
        while (n >= 4 && std::memcmp(data + n - 4, "\0\0\0\0", 4) == 0) n -= 4;  // stream padding
        if (n == 0) break;
        if (n < LZMA_STREAM_HEADER_SIZE) return 0;
        lzma_stream_flags footer;
        if (lzma_stream_footer_decode(&footer, data + n - LZMA_STREAM_HEADER_SIZE) != LZMA_OK) return 0;
        const uint64_t indexEnd = n - LZMA_STREAM_HEADER_SIZE;
        if (footer.backward_size > indexEnd) return 0;
        lzma_index* index = nullptr;
        uint64_t memory = MEMORY_LIMIT;
        size_t position = size_t(indexEnd - footer.backward_size);
        if (lzma_index_buffer_decode(&index, &memory, nullptr, data, &position, size_t(indexEnd)) != LZMA_OK)
            return 0;
        const uint64_t fileSize = lzma_index_file_size(index);
        const uint64_t uncompressed = lzma_index_uncompressed_size(index);
        lzma_index_end(index, nullptr);
        if (fileSize == LZMA_VLI_UNKNOWN || uncompressed == LZMA_VLI_UNKNOWN || fileSize > n || fileSize == 0)
            return 0;
        if (limit - std::min(limit, total) < uncompressed) {
            reportOverLimit(log, "LZMA");
            overLimit = true;
            return 0;
        }
        n -= fileSize;
        total += uncompressed;
        ++streams;
    }
    return streams > 0 ? total : 0;
}

bool decompress(const char* data, uint64_t size, std::vector<char>& out, Log* log, uint64_t limit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(data);
    bool overLimit = false;
    const uint64_t total = scanStreams(bytes, size, log, limit, overLimit);
    if (total == 0) {
        if (!overLimit) report(log, PREFIX, DECOMPRESS_ERROR);
        return false;
    }
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&stream, MEMORY_LIMIT, LZMA_CONCATENATED) != LZMA_OK) {
        report(log, PREFIX, DECOMPRESS_ERROR);
        return false;
    }
    struct end_guard_t {
        lzma_stream* stream;
        ~end_guard_t() { lzma_end(stream); }
    } guard{&stream};

    // The indexes were checked against the limit; the buffer still only grows
    // as output appears, in steps of at most 1 MiB beyond the first.
    constexpr uint64_t STEP = 1 << 20;
    // The size is known: reserved once, so growing never copies what is
    // there; only the pages written are ever touched.
    out.reserve(total);
    out.resize(std::min<uint64_t>(total, std::max<uint64_t>(STEP, 64 * std::min<uint64_t>(size, MAX_PIECE))));
    uint64_t written = 0;
    stream.next_in = bytes;
    stream.avail_in = size;
    for (;;) {
        if (written == out.size() && out.size() < total) out.resize(std::min(total, out.size() + STEP));
        stream.next_out = reinterpret_cast<uint8_t*>(out.data() + written);
        stream.avail_out = out.size() - written;
        const uint64_t given = stream.avail_out;
        const uint64_t inBefore = stream.avail_in;
        const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        written += given - stream.avail_out;
        if (result == LZMA_STREAM_END) break;
        if (result != LZMA_OK || (given == stream.avail_out && inBefore == stream.avail_in)) {
            std::vector<char>().swap(out);
            report(log, PREFIX, DECOMPRESS_ERROR);
            return false;
        }
    }
    out.resize(written);
    return true;
}

}  // namespace

void lzma(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log,
          uint64_t limit) {
    codec_detail::runOneShot(
        data, size, direction, out, [&] { return compress(data, size, level, out, log); },
        [&] { return decompress(data, size, out, log, limit); });
}

namespace {

// The bound the one-shot block encoder sets for the LZMA2 data (whole
// chunks of 64 KiB with their 3-byte heads, and the end marker): the block
// header is sized for it, and data beyond it would be stored uncompressed.
uint64_t lzma2Bound(uint64_t size) { return size + (size + 0xFFFF) / 0x10000 * 3 + 1; }

class lzma_feed_t final : public feed_state_t {
public:
    explicit lzma_feed_t(Log* log) : log_(log) {}
    ~lzma_feed_t() override { lzma_end(&stream_); }

    bool start(int32_t level, uint64_t size) {
        if (lzma_lzma_preset(&options_, presetOf(level))) return false;
        filters_[0] = {LZMA_FILTER_LZMA2, &options_};
        filters_[1] = {LZMA_VLI_UNKNOWN, nullptr};
        block_.version = 0;
        block_.check = LZMA_CHECK_CRC32;
        block_.filters = filters_;
        block_.uncompressed_size = size;
        block_.compressed_size = bound_ = lzma2Bound(size);
        return lzma_block_header_size(&block_) == LZMA_OK && lzma_raw_encoder(&stream_, filters_) == LZMA_OK;
    }

    bool add(const char* data, size_t size, bool last, std::vector<char>& out) override {
        if (!begun_) {
            // The stream header, then room for the block header.
            flags_.version = 0;
            flags_.check = LZMA_CHECK_CRC32;
            uint8_t header[LZMA_STREAM_HEADER_SIZE];
            if (lzma_stream_header_encode(&flags_, header) != LZMA_OK) return fail();
            out.insert(out.end(), header, header + sizeof header);
            blockAt_ = out.size();
            out.resize(out.size() + block_.header_size);
            begun_ = true;
        }
        check_ = lzma_crc32(reinterpret_cast<const uint8_t*>(data), size, check_);
        stream_.next_in = reinterpret_cast<const uint8_t*>(data);
        stream_.avail_in = size;
        uint8_t buffer[65536];
        for (;;) {
            stream_.next_out = buffer;
            stream_.avail_out = sizeof buffer;
            const lzma_ret result = lzma_code(&stream_, last ? LZMA_FINISH : LZMA_RUN);
            const size_t produced = sizeof buffer - stream_.avail_out;
            out.insert(out.end(), buffer, buffer + produced);
            compressed_ += produced;
            // Input that does not shrink is stored in LZMA2's uncompressed
            // chunks by the one-shot call, made from the input again: not
            // an encoder's failure, but nothing this feed can write.
            if (compressed_ > bound_) return false;
            if (result == LZMA_STREAM_END && last) return finish(out);
            if (result != LZMA_OK) return fail();
            if (!last && stream_.avail_in == 0 && stream_.avail_out != 0) return true;
        }
    }

private:
    bool finish(std::vector<char>& out) {
        block_.compressed_size = compressed_;
        if (lzma_block_header_encode(&block_, reinterpret_cast<uint8_t*>(out.data() + blockAt_)) != LZMA_OK)
            return fail();
        for (uint64_t padding = compressed_; padding & 3; ++padding) out.push_back(0);
        for (unsigned i = 0; i < 4; ++i) out.push_back(char(uint8_t(check_ >> (8 * i))));
        lzma_index* index = lzma_index_init(nullptr);
        if (index == nullptr) return fail();
        struct index_guard_t {
            lzma_index* index;
            ~index_guard_t() { lzma_index_end(index, nullptr); }
        } guard{index};
        if (lzma_index_append(index, nullptr, lzma_block_unpadded_size(&block_), block_.uncompressed_size) !=
            LZMA_OK)
            return fail();
        const size_t indexAt = out.size();
        out.resize(indexAt + lzma_index_size(index) + LZMA_STREAM_HEADER_SIZE);
        size_t position = indexAt;
        if (lzma_index_buffer_encode(index, reinterpret_cast<uint8_t*>(out.data()), &position, out.size()) !=
            LZMA_OK)
            return fail();
        flags_.backward_size = lzma_index_size(index);
        if (lzma_stream_footer_encode(&flags_, reinterpret_cast<uint8_t*>(out.data() + position)) != LZMA_OK)
            return fail();
        return true;
    }
    bool fail() {
        report(log_, PREFIX, COMPRESS_ERROR);
        return false;
    }

    lzma_stream stream_ = LZMA_STREAM_INIT;
    lzma_options_lzma options_{};
    lzma_filter filters_[2]{};
    lzma_block block_{};
    lzma_stream_flags flags_{};
    uint64_t bound_ = 0;
    uint64_t compressed_ = 0;
    uint32_t check_ = 0;
    size_t blockAt_ = 0;
    bool begun_ = false;
    Log* log_;
};

}  // namespace

std::unique_ptr<feed_state_t> lzmaFeed(int32_t level, uint64_t size, Log* log) {
    auto feed = std::make_unique<lzma_feed_t>(log);
    if (!feed->start(level, size)) return nullptr;
    return feed;
}

}  // namespace orvik::oneshot
