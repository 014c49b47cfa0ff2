// LZ4 block one-shot functions (no frame, no size header), and the one-shot
// compression fed in pieces (compressor::feed_t). One block can only be
// made from its whole input: the fed form makes a block of each 4 MiB,
// each referring back into the last, and joins them into the one block the
// one-shot reader takes. Rule: what it writes decodes to the same bytes,
// and an input of one such block is the one-shot call's own block.

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>

#include "format/compressor_methods.h"

namespace orvik::oneshot {

using namespace codec_detail;

namespace {

constexpr const char* PREFIX = "LZ4: %s";

// The fast encoder's acceleration for a level below high compression's: the
// fed encoder makes its blocks with it too.
int accelerationOf(int32_t level) { return level < 0 ? 1 - level : 1; }

bool compress(const char* data, uint64_t size, int32_t level, std::vector<char>& out, Log* log) {
    const int bound = LZ4_compressBound(int(size));
    if (bound <= 0) {
        report(log, PREFIX, COMPRESS_ERROR);
        return false;
    }
    out.resize(size_t(bound));
    const int written = level < 2
        ? LZ4_compress_fast(data, out.data(), int(size), bound, accelerationOf(level))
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

bool lz4Into(const char* data, uint64_t size, char* room, uint64_t capacity, uint64_t& produced, Log* log) {
    const int result = size > 0x7FFFFFFFull ? -1
                                            : LZ4_decompress_safe(data, room, int(size),
                                                                  int(std::min<uint64_t>(capacity, 0x7FFFFFFFull)));
    if (result <= 0) {
        report(log, PREFIX, DECOMPRESS_ERROR);
        return false;
    }
    produced = uint64_t(result);
    return true;
}

void lz4(const char* data, uint64_t size, int32_t level, uint8_t direction, buffer_t& out, Log* log,
         uint64_t limit) {
    codec_detail::runOneShot(
        data, size, direction, out, [&] { return compress(data, size, level, out, log); },
        [&] { return decompress(data, size, out, log, limit); });
}

namespace {

constexpr size_t LZ4_FEED_BLOCK = size_t(4) << 20;

// Appends a length in the block's own form: the nibble (in the token), then
// bytes of 255 and the rest when the nibble is full.
void putLength(std::vector<char>& out, size_t length) {
    if (length < 15) return;
    length -= 15;
    for (; length >= 255; length -= 255) out.push_back(char(uint8_t(255)));
    out.push_back(char(uint8_t(length)));
}

// A block's sequences are a token, its literals, and but for the last an
// offset and a match; the last one is literals alone. Where the literals of
// the sequence at `at` begin, and how many; false when the block is not one.
bool literalsOf(const char* block, size_t size, size_t at, size_t& begin, size_t& count) {
    if (at >= size) return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(block);
    count = bytes[at] >> 4;
    size_t p = at + 1;
    if (count == 15) {
        uint8_t more = 255;
        while (more == 255) {
            if (p >= size) return false;
            more = bytes[p++];
            count += more;
        }
    }
    begin = p;
    return count <= size - p;
}

class lz4_feed_t final : public feed_state_t {
public:
    lz4_feed_t(LZ4_stream_t* stream, int acceleration, Log* log)
        : stream_(stream), acceleration_(acceleration), log_(log) {
        // Two halves: a block is made in one while the last one, which it
        // refers back into, stays where it was in the other.
        halves_[0].reserve(LZ4_FEED_BLOCK);
        halves_[1].reserve(LZ4_FEED_BLOCK);
        compressed_.resize(size_t(LZ4_compressBound(int(LZ4_FEED_BLOCK))));
    }
    ~lz4_feed_t() override { LZ4_freeStream(stream_); }

    bool add(const char* data, size_t size, bool last, std::vector<char>& out) override {
        while (size != 0) {
            std::vector<char>& half = halves_[current_];
            const size_t n = std::min(size, LZ4_FEED_BLOCK - half.size());
            half.insert(half.end(), data, data + n);
            data += n;
            size -= n;
            if (half.size() == LZ4_FEED_BLOCK && (size != 0 || !last) && !compressBlock(out)) return false;
        }
        if (!last) return true;
        if (!blocks_) return oneBlock(out);
        if (!halves_[current_].empty() && !compressBlock(out)) return false;
        // The literals held back end the joined block.
        out.push_back(char(uint8_t(std::min<size_t>(pending_.size(), 15) << 4)));
        putLength(out, pending_.size());
        out.insert(out.end(), pending_.begin(), pending_.end());
        return true;
    }

private:
    // An input of one block: the one-shot call's own.
    bool oneBlock(std::vector<char>& out) {
        const std::vector<char>& half = halves_[current_];
        const int written = LZ4_compress_fast(half.data(), compressed_.data(), int(half.size()),
                                              int(compressed_.size()), acceleration_);
        if (written <= 0) return fail();
        out.insert(out.end(), compressed_.data(), compressed_.data() + written);
        return true;
    }

    // Every block ends with a sequence of literals alone; they are held
    // back and go in front of the next block's first literals, whose
    // token then counts both. The rest is the block as it was made: its
    // offsets reach into the block before, which lies right before it in
    // the joined block's output.
    bool compressBlock(std::vector<char>& out) {
        std::vector<char>& half = halves_[current_];
        const int written = LZ4_compress_fast_continue(stream_, half.data(), compressed_.data(), int(half.size()),
                                                       int(compressed_.size()), acceleration_);
        if (written <= 0) return fail();
        const char* block = compressed_.data();
        const size_t size = size_t(written);
        size_t begin = 0, count = 0;
        if (!literalsOf(block, size, 0, begin, count)) return fail();
        size_t end = begin + count;
        if (end == size) {
            pending_.insert(pending_.end(), block + begin, block + end);  // literals alone
        } else {
            const size_t joined = pending_.size() + count;
            out.push_back(char(uint8_t((std::min<size_t>(joined, 15) << 4) | (uint8_t(block[0]) & 15))));
            putLength(out, joined);
            out.insert(out.end(), pending_.begin(), pending_.end());
            out.insert(out.end(), block + begin, block + end);
            pending_.clear();
            // The sequences after the first, up to the last one: each an
            // offset and the match length's further bytes after its
            // literals, then the next token.
            size_t sequence = 0, literalsEnd = end;
            for (;;) {
                const uint8_t token = uint8_t(block[sequence]);
                size_t at = literalsEnd + 2;
                if ((token & 15) == 15) {
                    uint8_t more = 255;
                    while (more == 255) {
                        if (at >= size) return fail();
                        more = uint8_t(block[at++]);
                    }
                }
                sequence = at;
                if (!literalsOf(block, size, sequence, begin, count)) return fail();
                literalsEnd = begin + count;
                if (literalsEnd == size) break;
            }
            out.insert(out.end(), block + end, block + sequence);
            pending_.assign(block + begin, block + literalsEnd);
        }
        ++blocks_;
        current_ ^= 1;
        halves_[current_].clear();
        return true;
    }

    bool fail() {
        report(log_, PREFIX, COMPRESS_ERROR);
        return false;
    }

    LZ4_stream_t* stream_;
    int acceleration_;
    Log* log_;
    std::vector<char> halves_[2];
    unsigned current_ = 0;
    size_t blocks_ = 0;
    std::vector<char> compressed_;
    std::vector<char> pending_;  // the last block's final literals
};

}  // namespace

std::unique_ptr<feed_state_t> lz4Feed(int32_t level, uint64_t, Log* log) {
    // High compression makes its blocks otherwise: left to the one-shot call.
    if (level >= 2) return nullptr;
    LZ4_stream_t* stream = LZ4_createStream();
    if (stream == nullptr) return nullptr;
    return std::make_unique<lz4_feed_t>(stream, accelerationOf(level), log);
}

}  // namespace orvik::oneshot
