// Fuzz target: every streaming decoder on arbitrary input cut at fuzzed
// split points. Byte 0 picks the method and the limit, bytes 1 to 4 give the
// piece sizes the rest is fed in (cycled).

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <vector>

#include "format/coder.h"

namespace {

const uint8_t METHODS[] = {orvik::compressor::LZ4,   orvik::compressor::LZMA,   orvik::compressor::ZSTD,
                           orvik::compressor::GZIP,  orvik::compressor::ZLIB,   orvik::compressor::BZIP2,
                           orvik::compressor::BROTLI, orvik::compressor::DEFLATE};
const uint64_t LIMITS[] = {0, 1, 100, 4096, 65536, 1 << 20};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    static orvik::compressor codec(nullptr);
    const uint8_t method = METHODS[data[0] % sizeof(METHODS)];
    const uint64_t limit = LIMITS[(data[0] / sizeof(METHODS)) % (sizeof(LIMITS) / sizeof(LIMITS[0]))];
    const uint8_t* pieces = data + 1;
    orvik::compressor::stream_t decoder = codec.coder(method, orvik::compressor::DECOMPRESS, limit);
    if (!decoder.valid()) __builtin_trap();
    std::vector<char> out;
    uint64_t total = 0;
    size_t at = 5;
    for (unsigned call = 0; at < size; ++call) {
        // Piece sizes 1 .. 1020; a zero byte also makes an empty call first.
        const uint8_t code = pieces[call % 4];
        if (code == 0 && (!decoder.process(data + at, 0, out) || !out.empty())) __builtin_trap();
        const size_t piece = std::min<size_t>(size - at, code == 0 ? 1 : size_t(code) * 4);
        const bool ok = decoder.process(data + at, piece, out);
        total += out.size();
        if (!ok) {
            if (!out.empty() || decoder.valid()) __builtin_trap();
            break;
        }
        at += piece;
    }
    if (total > orvik::compressor::effectiveLimit(limit)) __builtin_trap();
    return 0;
}
