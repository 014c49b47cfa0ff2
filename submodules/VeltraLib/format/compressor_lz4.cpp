// LZ4 block one-shot functions (no frame, no size header).

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>

#include "format/compressor_methods.h"

namespace orvik::oneshot {

using namespace codec_detail;

namespace {

constexpr const char* PREFIX = "LZ4: %s";

bool compress(const char* data, uint64_t size, int32_t level, std::vector<char>& out, Log* log) {
    const int bound = LZ4_compressBound(int(size));
    if (bound <= 0) {
        report(log, PREFIX, COMPRESS_ERROR);
        return false;
    }
    out.resize(size_t(bound));
    const int written = level < 2
        ? LZ4_compress_fast(data, out.data(), int(size), bound, level < 0 ? 1 - level : 1)
        : LZ4_compress_HC(data, out.data(), int(size), bound, level);
    if (written <= 0) {
        std::vector<char>().swap(out);
        report(log, PREFIX, COMPRESS_ERROR);
        return false;
    }
    out.resize(size_t(written));
    return true;
}

// The block carries no size: try growing buffers up to what the limit, the
// format (at most 255 bytes out per byte in) and the 32-bit API allow.
bool decompress(const char* data, uint64_t size, std::vector<char>& out, Log* log, uint64_t limit) {
    const uint64_t cap = std::min<uint64_t>({limit, 0x7FFFFFFFull, 255 * size + 64});
    uint64_t capacity = std::min<uint64_t>(cap, std::max<uint64_t>(65536, 4 * size));
    // A limit close to the input size is usually the exact size: try it first.
    if (cap <= 16 * size + 65536) capacity = cap;
    // A buffer `out` already holds (a frame buffer of the frame's raw size)
    // is decoded into as it is, no larger than the cap.
    if (out.size() > capacity) capacity = std::min<uint64_t>(cap, out.size());
    for (bool first = true;; first = false) {
        // A failed try leaves nothing worth keeping: the old buffer goes
        // before the larger one is made, never both at once. The first try
        // overwrites what `out` holds: no zeros first for a reused buffer.
        if (!first) std::vector<char>().swap(out);
        out.resize(capacity);
        const int result = LZ4_decompress_safe(data, out.data(), int(size), int(capacity));
        if (result > 0) {
            out.resize(size_t(result));
            return true;
        }
        if (capacity >= cap) break;
        capacity = std::min(cap, capacity * 2);
    }
    report(log, PREFIX, DECOMPRESS_ERROR);
    return false;
}

}  // namespace

void lz4(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log,
         uint64_t limit) {
    codec_detail::runOneShot(
        data, size, direction, out, [&] { return compress(data, size, level, out, log); },
        [&] { return decompress(data, size, out, log, limit); });
}

}  // namespace orvik::oneshot
