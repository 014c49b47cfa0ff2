// Decompression into room the caller holds (compressor::decompress with a
// room): every method decodes straight into it, the ones whose one call
// decodes into a flat output in that call, the others through their
// streaming decoder, whose library writes into the room as it goes. Rule:
// nothing past `capacity` is written, and output that does not fit fails
// as over the limit; no output is held anywhere but in the room.

#include <algorithm>
#include <exception>

#include "format/coder.h"
#include "format/compressor.h"
#include "format/compressor_methods.h"

namespace orvik {

using namespace codec_detail;

namespace {

// The room as a decoder's sink: the library writes at the end of what it
// wrote before. Once the room is full it is handed a spill of a few bytes,
// so that a stream that ends exactly at the capacity still ends, and any
// byte written there is one past the capacity.
class room_sink_t final : public compressor::coder_t::sink_t {
public:
    room_sink_t(char* room, uint64_t capacity, Log* log, uint8_t method)
        : room_(room), capacity_(capacity), log_(log), method_(method) {}

    char* room(size_t& avail) override {
        if (written_ == capacity_) {
            avail = sizeof spill_;
            return spill_;
        }
        // Libraries whose sizes are 32-bit take the room a gigabyte at a time.
        avail = size_t(std::min(capacity_ - written_, MAX_PIECE));
        return room_ + written_;
    }

    bool advance(size_t n) override {
        if (n == 0) return true;
        if (written_ == capacity_) {
            reportOverLimit(log_, compressor::name(method_));
            return false;
        }
        written_ += n;
        return true;
    }

    uint64_t written() const { return written_; }

private:
    char* room_;
    uint64_t capacity_;
    Log* log_;
    uint8_t method_;
    uint64_t written_ = 0;
    char spill_[64];
};

bool streamInto(const compressor& self, Log* log, const char* data, uint64_t size, uint8_t method, char* room,
                uint64_t capacity, uint64_t& produced) {
    compressor::stream_t decoder = self.coder(method, compressor::DECOMPRESS, capacity);
    if (!decoder.valid()) {
        report(log, prefixFormat(method), DECOMPRESS_ERROR);
        return false;
    }
    room_sink_t sink(room, capacity, log, method);
    for (uint64_t at = 0; at < size; at += MAX_PIECE) {
        if (!decoder.decode(data + at, std::min(MAX_PIECE, size - at), sink)) return false;
    }
    // What the decoder still holds once the input is in.
    if (!decoder.decode(nullptr, 0, sink)) return false;
    if (!decoder.finished()) {
        report(log, prefixFormat(method), TRUNCATED);
        return false;
    }
    produced = sink.written();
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
