// Bzip2 one-shot functions; concatenated streams decode as one output. The
// one-shot compression fed in pieces is the streaming encoder
// (format/coder_bzip2.cpp), made with the block size bzip2BlockSize gives
// here: a block is cut by its size alone, so the pieces do not show.

#include <bzlib.h>

#include <algorithm>

#include "format/compressor_methods.h"

namespace orvik::oneshot {

using namespace codec_detail;

// Packs and unpacks bzip2 data held whole in memory, with bzip2 choosing the direction through
// runOneShot. Compression works in one buffer sized for the worst case, while decompression writes
// through an output_window, which stops it at the caller's limit, and starts a new decoder for
// each stream that follows another. Both empty the output when the codec fails partway. Levels 1
// to 9 are the block size itself, and any other, such as 0 or 12, becomes 9.
int bzip2BlockSize(int32_t level) { return level >= 1 && level <= 9 ? level : 9; }

namespace {

constexpr const char* PREFIX = "Bzip2: %s";

bool compress(const char* data, uint64_t size, int32_t level, std::vector<char>& out, Log* log) {
    bz_stream stream{};
    if (BZ2_bzCompressInit(&stream, bzip2BlockSize(level), 0, 0) != BZ_OK) {
        report(log, PREFIX, COMPRESS_ERROR);
        return false;
    }
    // Declared only after a successful init, so each return from here on ends the encoder exactly
    // once.
    struct end_guard_t {
        bz_stream* stream;
        ~end_guard_t() { BZ2_bzCompressEnd(stream); }
    } guard{&stream};
    // Bzip2's stated worst case is the input plus 1% plus 600 bytes: 100000 bytes in gives 101600
    // of room, and 10 bytes in gives the floor of 1024.
    out.resize(std::max<uint64_t>(1024, size + size / 100 + 600));
    stream.next_in = const_cast<char*>(data);
    stream.avail_in = unsigned(size);
    uint64_t written = 0;
    int result = BZ_FINISH_OK;
    // BZ_FINISH_OK means that output is still waiting inside the encoder, so the call is repeated
    // with fresh room; BZ_STREAM_END or an error ends the loop.
    while (result == BZ_FINISH_OK) {
        if (written == out.size()) out.resize(out.size() * 2);
        stream.next_out = out.data() + written;
        stream.avail_out = unsigned(std::min<uint64_t>(out.size() - written, MAX_PIECE));
        const unsigned given = stream.avail_out;
        result = BZ2_bzCompress(&stream, BZ_FINISH);
        written += given - stream.avail_out;
    }
    if (result != BZ_STREAM_END) {
        std::vector<char>().swap(out);
        report(log, PREFIX, COMPRESS_ERROR);
        return false;
    }
    out.resize(written);
    return true;
}

// The open flag lets stop() run twice, or after a failed start, without ending a stream that was
// never set up.
struct decoder_t {
    bz_stream stream{};
    bool open = false;
    bool start() {
        // Init reads the allocator fields, which must be null to get the default ones, and a
        // restart must not inherit the old stream's state.
        stream = bz_stream{};
        open = BZ2_bzDecompressInit(&stream, 0, 0) == BZ_OK;
        return open;
    }
    void stop() {
        if (open) BZ2_bzDecompressEnd(&stream);
        open = false;
    }
    ~decoder_t() { stop(); }
};

bool decompress(const char* data, uint64_t size, std::vector<char>& out, Log* log, uint64_t limit) {
    decoder_t decoder;
    if (!decoder.start()) {
        report(log, PREFIX, DECOMPRESS_ERROR);
        return false;
    }
    output_window window(out, limit, initialRoom(size, limit));
    auto fail = [&](const char* text) {
        window.discard();
        report(log, PREFIX, text);
        return false;
    };
    // The position is kept outside the bz_stream because start() clears that whole struct between
    // streams.
    const char* next = data;
    uint64_t left = size;
    for (;;) {
        uint64_t avail = 0;
        char* room = window.room(avail);
        decoder.stream.next_in = const_cast<char*>(next);
        decoder.stream.avail_in = unsigned(left);
        decoder.stream.next_out = room;
        decoder.stream.avail_out = unsigned(avail);
        const int result = BZ2_bzDecompress(&decoder.stream);
        const uint64_t produced = avail - decoder.stream.avail_out;
        const uint64_t consumed = left - decoder.stream.avail_in;
        next += consumed;
        left -= consumed;
        window.advance(produced);
        // Tested before the result, so output over the limit is refused even when the stream ended
        // in that same call.
        if (window.over()) {
            window.discard();
            reportOverLimit(log, "Bzip2");
            return false;
        }
        if (result == BZ_STREAM_END) {
            if (left == 0) break;
            // Input remains after a complete stream, so it must be another one. The window is not
            // reset, and its output lands right behind the last; trailing bytes that are no bzip2
            // stream fail the whole call.
            decoder.stop();
            if (!decoder.start()) return fail(DECOMPRESS_ERROR);
            continue;
        }
        if (result != BZ_OK) return fail(DECOMPRESS_ERROR);
        // BZ_OK with nothing read or written would repeat for ever. With no input left, the stream
        // was cut short.
        if (produced == 0 && consumed == 0) return fail(left == 0 ? TRUNCATED : DECOMPRESS_ERROR);
    }
    window.close();
    return true;
}

}  // namespace

void bzip2(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log,
           uint64_t limit) {
    codec_detail::runOneShot(
        data, size, direction, out, [&] { return compress(data, size, level, out, log); },
        [&] { return decompress(data, size, out, log, limit); });
}

}  // namespace orvik::oneshot
