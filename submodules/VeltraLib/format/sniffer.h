#pragma once

// Content sniffer: proposes the compression methods worth trying on a sample
// of a record. It recognises the kind of content from the leading bytes,
// measures the byte entropy, and proposes storing for media and archives that
// are already compressed, or a short list of methods otherwise.
//
// The compressor names these as compressor::sniffer_t and
// compressor::content_t (aliases in format/compressor.h); they live at
// namespace scope so that this header needs nothing of the compressor.
//
// No logger: the sniffer never fails.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvik {

// The recognised kind of content.
enum compressor_content_t : uint8_t {
    CONTENT_UNKNOWN = 0,
    CONTENT_VIDEO = 1,
    CONTENT_AUDIO = 2,
    CONTENT_IMAGE = 3,
    CONTENT_ARCHIVE = 4,  // already compressed
    CONTENT_TAR = 5,
    CONTENT_DOCUMENT = 6,
    CONTENT_TEXT = 7,
    CONTENT_EXECUTABLE = 8,
    CONTENT_DATABASE = 9,
};

// The kind of content a buffer's leading bytes show. A null pointer or an
// empty buffer is unknown. Looks at the whole buffer (the text test and the
// office-document test read all of it), so callers pass a bounded sample.
compressor_content_t detectContent(const void* bytes, size_t size);

class compressor_sniffer_t {
public:
    // Bytes kept for the signature and text tests.
    static constexpr size_t SAMPLE_LIMIT = 65536;
    // Bytes entered in the histogram.
    static constexpr uint64_t HISTOGRAM_LIMIT = 1048576;
    // Entropy (bits per byte) from which media and archives are stored as they are.
    static constexpr double STORE_ENTROPY = 7.85;

    // Profiles of candidates(); the format layer asks with BALANCED.
    enum profile_t : uint8_t {
        QUICK = 0,     // LZ4, Zstandard
        BALANCED = 1,  // Brotli, Zstandard
        STRONG = 2,    // LZMA, Bzip2, Deflate
    };

    compressor_sniffer_t() = default;

    // A null pointer or size 0 changes nothing. May be called repeatedly; only
    // the beginning of the data matters.
    void feed(const void* data, size_t size);

    // Container compression codes (Pyxa::compress_t values) in trial order:
    // empty when nothing was fed or for an unknown profile; {0} (store) for
    // high-entropy media and archives.
    std::vector<uint8_t> candidates(uint8_t profile);

    // Results of the analysis (run on demand after a feed).
    compressor_content_t kind();
    double entropy();

    uint64_t fed() const { return fed_; }
    uint64_t counted() const { return counted_; }

private:
    void analyse();

    std::vector<unsigned char> sample_;
    std::array<uint32_t, 256> histogram_{};
    uint64_t fed_ = 0;
    uint64_t counted_ = 0;
    compressor_content_t kind_ = CONTENT_UNKNOWN;
    double entropy_ = 0.0;
    bool dirty_ = true;
};

}  // namespace orvik
