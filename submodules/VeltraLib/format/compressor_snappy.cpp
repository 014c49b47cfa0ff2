// Snappy raw-format one-shot functions, and the one-shot compression fed in
// pieces (compressor::feed_t). Rule: the library compresses its input in
// blocks of 64 KiB, each on its own; the fed form compresses the same
// blocks one by one, so their output is the same.

#include <snappy-sinksource.h>
#include <snappy.h>

#include <algorithm>
#include <cstring>

#include "format/compressor_methods.h"

namespace orvik::oneshot {

using namespace codec_detail;

namespace {

constexpr const char* PREFIX = "Snappy: %s";
// Snappy cannot expand data by more than this: a declared length beyond it
// marks a corrupt or hostile header before anything is allocated.
constexpr uint64_t MAX_RATIO = 22;

// Lets the library compress each fragment straight into `out`, growing it
// only by what a fragment may need: a reused buffer is neither refilled
// with zeros up to the worst-case bound nor copied.
class vector_sink_t final : public snappy::Sink {
public:
    explicit vector_sink_t(std::vector<char>& out) : out_(out) {}

    void Append(const char* bytes, size_t n) override {
        if (bytes != out_.data() + used_) {
            reserve(n);
            std::memcpy(out_.data() + used_, bytes, n);
        }
        used_ += n;
    }
    char* GetAppendBuffer(size_t length, char* /*scratch*/) override {
        reserve(length);
        return out_.data() + used_;
    }
    size_t used() const { return used_; }

private:
    void reserve(size_t n) {
        if (out_.size() < used_ + n) out_.resize(used_ + n);
    }

    std::vector<char>& out_;
    size_t used_ = 0;
};

bool compress(const char* data, uint64_t size, std::vector<char>& out, Log* log) {
    snappy::ByteArraySource source(data, size);
    vector_sink_t sink(out);
    const size_t written = snappy::Compress(&source, &sink);
    if (written == 0 || written != sink.used()) {
        report(log, PREFIX, "Error during data processing");
        return false;
    }
    out.resize(written);
    return true;
}

// The length the header declares, when it fits `bound` and what Snappy can
// expand `size` bytes to; false (reported) otherwise, before anything is
// allocated or written.
bool declaredWithin(const char* data, uint64_t size, uint64_t bound, size_t& declared, Log* log) {
    if (!snappy::GetUncompressedLength(data, size, &declared)) {
        report(log, PREFIX, DECOMPRESS_ERROR);
        return false;
    }
    if (declared > bound) {
        reportOverLimit(log, "Snappy");
        return false;
    }
    if (declared > MAX_RATIO * size) {
        report(log, PREFIX, "Declared length exceeds the format compression ratio");
        return false;
    }
    return true;
}

// The declared length's bytes into `room`, which holds them.
bool uncompressInto(const char* data, uint64_t size, char* room, Log* log) {
    if (!snappy::RawUncompress(data, size, room)) {
        report(log, PREFIX, "Error during data processing");
        return false;
    }
    return true;
}

bool decompress(const char* data, uint64_t size, std::vector<char>& out, Log* log, uint64_t limit) {
    size_t declared = 0;
    if (!declaredWithin(data, size, limit, declared, log)) return false;
    out.resize(declared);
    return uncompressInto(data, size, out.data(), log);
}

}  // namespace

uint64_t snappyDeclared(const char* data, uint64_t size) {
    size_t declared = 0;
    return snappy::GetUncompressedLength(data, size, &declared) ? declared : 0;
}

bool snappyInto(const char* data, uint64_t size, char* room, uint64_t capacity, uint64_t& produced, Log* log) {
    size_t declared = 0;
    if (!declaredWithin(data, size, capacity, declared, log)) return false;
    if (!uncompressInto(data, size, room, log)) return false;
    produced = declared;
    return true;
}

void snappy(const char* data, uint64_t size, uint8_t direction, buffer_t& out, Log* log, uint64_t limit) {
    codec_detail::runOneShot(
        data, size, direction, out, [&] { return compress(data, size, out, log); },
        [&] { return decompress(data, size, out, log, limit); });
}

namespace {

// The library's block: each is compressed with a table of its own.
constexpr size_t SNAPPY_BLOCK = snappy::kBlockSize;

void putVarint(std::vector<char>& out, uint64_t value) {
    while (value >= 128) {
        out.push_back(char(uint8_t(value | 128)));
        value >>= 7;
    }
    out.push_back(char(uint8_t(value)));
}

class snappy_feed_t final : public feed_state_t {
public:
    snappy_feed_t(uint64_t size, Log* log) : total_(size), log_(log) {
        block_.reserve(SNAPPY_BLOCK);
        compressed_.resize(snappy::MaxCompressedLength(SNAPPY_BLOCK));
    }

    bool add(const char* data, size_t size, bool last, std::vector<char>& out) override {
        if (!begun_) {
            putVarint(out, total_);  // the whole length opens the stream
            begun_ = true;
        }
        while (size != 0) {
            const size_t n = std::min(size, SNAPPY_BLOCK - block_.size());
            block_.insert(block_.end(), data, data + n);
            data += n;
            size -= n;
            if (block_.size() == SNAPPY_BLOCK && !compressBlock(out)) return false;
        }
        return !last || block_.empty() || compressBlock(out);
    }

private:
    // A block compressed alone carries its own length in front: the rest is
    // what the stream holds for it.
    bool compressBlock(std::vector<char>& out) {
        size_t length = 0;
        snappy::RawCompress(block_.data(), block_.size(), compressed_.data(), &length);
        size_t head = 0;
        while (head < length && (uint8_t(compressed_[head]) & 128) != 0) ++head;
        if (head >= length) {
            report(log_, PREFIX, "Error during data processing");
            return false;
        }
        out.insert(out.end(), compressed_.data() + head + 1, compressed_.data() + length);
        block_.clear();
        return true;
    }

    uint64_t total_;
    Log* log_;
    bool begun_ = false;
    std::vector<char> block_;
    std::vector<char> compressed_;
};

}  // namespace

std::unique_ptr<feed_state_t> snappyFeed(uint64_t size, Log* log) { return std::make_unique<snappy_feed_t>(size, log); }

}  // namespace orvik::oneshot
