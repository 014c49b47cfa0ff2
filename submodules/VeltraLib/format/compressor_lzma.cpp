// LZMA one-shot functions: .xz streams with one LZMA2 filter and a CRC-32
// check; concatenated streams with stream padding decode as one output.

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

}  // namespace orvik::oneshot
