#include <algorithm>

#include "format/compressor_methods.h"
#include "runtime/Log.h"

namespace orvik::codec_detail {

void report(Log* log, const char* prefixFormat, const char* text, bool error) {
    if (log == nullptr) return;
    log->print(prefixFormat, error ? Log::flag_t::ERROR : Log::flag_t::WARNING, text);
}

void reportOverLimit(Log* log, const char* name) {
    if (log == nullptr) return;
    log->print("%s: %s", Log::flag_t::WARNING, name, OVER_LIMIT);
}

const char* prefixFormat(uint8_t method) {
    switch (method) {
        case compressor::LZ4: return "LZ4: %s";
        case compressor::LZMA: return "LZMA: %s";
        case compressor::ZSTD: return "Zstandard: %s";
        case compressor::GZIP: return "GZip: %s";
        case compressor::ZLIB: return "Zlib: %s";
        case compressor::BZIP2: return "Bzip2: %s";
        case compressor::BROTLI: return "Brotli: %s";
        case compressor::LIZARD: return "Lizard: %s";
        case compressor::SNAPPY: return "Snappy: %s";
        case compressor::DEFLATE: return "Deflate: %s";
        case compressor::DENSITY: return "Density: %s";
        default: return "Compressor: %s";
    }
}

uint64_t initialRoom(uint64_t inputSize, uint64_t limit, uint64_t declared) {
    constexpr uint64_t floor = 64 * 1024;
    const uint64_t cap = limit + 1;
    // Beyond this ratio nothing the caller or the data says is taken on trust
    // for the first allocation; the buffer still grows as output appears.
    const uint64_t trusted = std::min<uint64_t>(inputSize, MAX_PIECE) * 64 + floor;
    uint64_t room = std::max<uint64_t>(floor, std::min<uint64_t>(inputSize, MAX_PIECE) * 4);
    if (declared != 0) room = std::min(declared, trusted);
    // A caller limit close to the input size is usually the exact size of the
    // data: one allocation then does. Only up to a frame's size, though: from
    // 64 MiB of input on, the default 1 GiB limit passes that test too, and
    // taking it as the size zero-filled a gigabyte for any large input.
    constexpr uint64_t exactCeiling = uint64_t(256) << 20;
    if (cap <= exactCeiling && cap <= std::min<uint64_t>(inputSize, MAX_PIECE) * 16 + floor) room = cap;
    return std::min(room, cap);
}

output_window::output_window(std::vector<char>& out, uint64_t limit, uint64_t initial)
    : out_(out), limit_(limit) {
    // Whatever `out` held is overwritten; resizing a reused buffer down
    // costs nothing, clearing it first would refill it with zeros. The room
    // `out` already holds is taken whole, up to the limit (a frame buffer
    // sized to the frame's recorded raw size): the frame then decodes
    // straight into it in one call, with no blocks to join, whatever its
    // ratio, and no memory is touched that was not there before.
    out_.resize(std::min(std::max<uint64_t>(initial, out_.size()), limit + 1));
}

char* output_window::room(uint64_t& avail) {
    const uint64_t cap = limit_ + 1;
    if (used_ < out_.size()) {
        avail = std::min<uint64_t>(out_.size() - used_, MAX_PIECE);
        return out_.data() + used_;
    }
    if (used_ >= cap) {
        avail = 0;
        return nullptr;
    }
    // Steps grow with the output but stay bounded, so the last block
    // wastes little and no step ever doubles what is held.
    constexpr uint64_t SMALLEST = 64 * 1024, LARGEST = 64 << 20;
    const uint64_t step = std::min<uint64_t>(std::max<uint64_t>(used_ / 4, SMALLEST), LARGEST);
    if (blocks_.empty() && out_.size() < out_.capacity()) {
        // Room the caller reserved ahead (for the output's recorded size) is
        // grown into in place: no block, and nothing to join or copy later.
        out_.resize(std::min<uint64_t>({out_.size() + step, out_.capacity(), cap}));
        avail = std::min<uint64_t>(out_.size() - used_, MAX_PIECE);
        return out_.data() + used_;
    }
    if (blocks_.empty() || blocks_.back().fill == blocks_.back().size) {
        block_t block;
        block.size = std::min(step, cap - used_);
        // Not zeroed: the decoder writes every byte that counts.
        block.data.reset(new char[block.size]);
        blocks_.push_back(std::move(block));
    }
    block_t& block = blocks_.back();
    avail = std::min<uint64_t>(block.size - block.fill, MAX_PIECE);
    return block.data.get() + block.fill;
}

void output_window::advance(uint64_t n) {
    used_ += n;
    if (!blocks_.empty()) blocks_.back().fill += n;
}

std::vector<char> output_window::last(uint64_t count) const {
    count = std::min(count, used_);
    std::vector<char> tail(count);
    uint64_t missing = count;
    for (auto block = blocks_.rbegin(); block != blocks_.rend() && missing > 0; ++block) {
        const uint64_t take = std::min(missing, block->fill);
        std::copy(block->data.get() + block->fill - take, block->data.get() + block->fill,
                  tail.begin() + std::ptrdiff_t(missing - take));
        missing -= take;
    }
    if (missing > 0) {
        const uint64_t inFirst = std::min<uint64_t>(used_, out_.size());
        std::copy(out_.begin() + std::ptrdiff_t(inFirst - missing), out_.begin() + std::ptrdiff_t(inFirst),
                  tail.begin());
    }
    return tail;
}

void output_window::close() {
    if (blocks_.empty()) {
        out_.resize(used_);
        return;
    }
    // One allocation of the final size; its pages are touched only as the
    // blocks are copied in, and each block goes as soon as it is copied.
    out_.reserve(used_);
    for (block_t& block : blocks_) {
        out_.insert(out_.end(), block.data.get(), block.data.get() + block.fill);
        block.data.reset();
    }
    blocks_.clear();
}

void output_window::discard() {
    used_ = 0;
    blocks_.clear();
    std::vector<char>().swap(out_);
}

}  // namespace orvik::codec_detail
