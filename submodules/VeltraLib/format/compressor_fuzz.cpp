// Fuzz target: every one-shot decompressor on arbitrary input. The first
// byte picks the method and the output limit.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/compressor.h"

namespace {

const uint8_t METHODS[] = {orvik::compressor::STORE, orvik::compressor::LZ4,    orvik::compressor::LZMA,
                           orvik::compressor::ZSTD,  orvik::compressor::GZIP,   orvik::compressor::ZLIB,
                           orvik::compressor::BZIP2, orvik::compressor::BROTLI, orvik::compressor::SNAPPY,
                           orvik::compressor::DEFLATE};
// Small limits reach the over-limit paths; 0 is the 1 GiB ceiling.
const uint64_t LIMITS[] = {0, 1, 100, 4096, 65536, 1 << 20};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static orvik::compressor codec(nullptr);
    const uint8_t method = METHODS[data[0] % sizeof(METHODS)];
    const uint64_t limit = LIMITS[(data[0] / sizeof(METHODS)) % (sizeof(LIMITS) / sizeof(LIMITS[0]))];
    std::vector<char> out;
    const bool ok = codec.decompress(data + 1, size - 1, method, out, limit);
    const uint64_t effective = orvik::compressor::effectiveLimit(limit);
    if (ok == out.empty() || out.size() > effective) __builtin_trap();
    return 0;
}
