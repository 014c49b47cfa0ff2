// Decompression into room the caller holds (compressor::decompress with a
// room): the methods whose one call decodes into a flat output do so; the
// others go through their streaming decoder a piece at a time, each piece's
// output copied into the room. Rule: nothing past `capacity` is written,
// and output that does not fit fails as over the limit.

#include <algorithm>
#include <cstring>
#include <exception>

#include "format/coder.h"
#include "format/compressor.h"
#include "format/compressor_methods.h"

namespace orvik {

using namespace codec_detail;

namespace {

// Input handed to a streaming decoder at a time: its output, a few
// megabytes at most, is all that is ever held beside the room.
constexpr uint64_t PIECE = 16 * 1024;

bool streamInto(const compressor& self, Log* log, const char* data, uint64_t size, uint8_t method, char* room,
                uint64_t capacity, uint64_t& produced) {
    compressor::stream_t decoder = self.coder(method, compressor::DECOMPRESS, capacity);
    if (!decoder.valid()) {
        report(log, prefixFormat(method), DECOMPRESS_ERROR);
        return false;
    }
    std::vector<char> out;
    uint64_t written = 0;
    auto place = [&] {
        if (out.size() > capacity - written) {
            reportOverLimit(log, compressor::name(method));
            return false;
        }
        if (!out.empty()) std::memcpy(room + written, out.data(), out.size());
        written += out.size();
        return true;
    };
    for (uint64_t at = 0; at < size; at += PIECE) {
        if (!decoder.process(data + at, std::min(PIECE, size - at), out) || !place()) return false;
    }
    if (!decoder.finish(out) || !place()) return false;
    if (!decoder.finished()) {
        report(log, prefixFormat(method), TRUNCATED);
        return false;
    }
    produced = written;
    return true;
}

}  // namespace

bool compressor::decompress(const void* data, uint64_t size, uint8_t method, char* room, uint64_t capacity,
                            uint64_t& produced) const {
    produced = 0;
    if (data == nullptr || size == 0 || room == nullptr || capacity == 0) {
        report(log_, "Compressor: %s", "Buffer is not passed");
        return false;
    }
    if (method == STORE || method > DENSITY || !available(method)) {
        report(log_, prefixFormat(method), NOT_AVAILABLE);
        return false;
    }
    capacity = std::min<uint64_t>(capacity, MAX_OUTPUT + 1);
    const char* bytes = static_cast<const char*>(data);
    try {
        switch (method) {
            case ZSTD: return oneshot::zstdInto(bytes, size, room, capacity, produced, log_);
            case LZ4: return oneshot::lz4Into(bytes, size, room, capacity, produced, log_);
            case SNAPPY: return oneshot::snappyInto(bytes, size, room, capacity, produced, log_);
            default: return streamInto(*this, log_, bytes, size, method, room, capacity, produced);
        }
    } catch (const std::exception& e) {
        report(log_, prefixFormat(method), e.what(), true);
        produced = 0;
        return false;
    }
}

uint64_t compressor::declaredSize(const void* data, uint64_t size, uint8_t method) {
    if (data == nullptr || size == 0) return 0;
    const char* bytes = static_cast<const char*>(data);
    switch (method) {
        case ZSTD: return oneshot::zstdDeclared(bytes, size);
        case SNAPPY: return oneshot::snappyDeclared(bytes, size);
        default: return 0;
    }
}

}  // namespace orvik
