// Snappy raw-format one-shot functions.

#include <snappy-sinksource.h>
#include <snappy.h>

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

bool decompress(const char* data, uint64_t size, std::vector<char>& out, Log* log, uint64_t limit) {
    size_t declared = 0;
    if (!snappy::GetUncompressedLength(data, size, &declared)) {
        report(log, PREFIX, DECOMPRESS_ERROR);
        return false;
    }
    if (declared > limit) {
        reportOverLimit(log, "Snappy");
        return false;
    }
    if (declared > MAX_RATIO * size) {
        report(log, PREFIX, "Declared length exceeds the format compression ratio");
        return false;
    }
    out.resize(declared);
    if (!snappy::RawUncompress(data, size, out.data())) {
        report(log, PREFIX, "Error during data processing");
        return false;
    }
    return true;
}

}  // namespace

void snappy(const char* data, uint64_t size, uint8_t direction, buffer_t& out, Log* log, uint64_t limit) {
    codec_detail::runOneShot(
        data, size, direction, out, [&] { return compress(data, size, out, log); },
        [&] { return decompress(data, size, out, log, limit); });
}

}  // namespace orvik::oneshot
