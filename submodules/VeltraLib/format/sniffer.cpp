#include "format/sniffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace orvik {

namespace {

using namespace std::string_view_literals;

// A leading-bytes signature. With a mask, only the masked bits must match
// (the MPEG audio frame sync is a bit pattern, not a byte string).
struct signature_t {
    std::string_view bytes;
    compressor_content_t kind;
    std::string_view mask = {};
};

// Checked in this order after the container formats with brands or
// sub-types (ftyp, Matroska, raw H.264/H.265, RIFF/FORM); the first match
// decides. Order matters where signatures overlap.
constexpr signature_t MEDIA_AND_ARCHIVES[] = {
    {"ID3"sv, CONTENT_AUDIO},
    {"\xFF\xE0"sv, CONTENT_AUDIO, "\xFF\xE0"sv},  // MPEG audio frame sync
    {"fLaC"sv, CONTENT_AUDIO},
    {"OggS"sv, CONTENT_AUDIO},
    {"\x89PNG\r\n\x1A\n"sv, CONTENT_IMAGE},
    {"\xFF\xD8\xFF"sv, CONTENT_IMAGE},
    {"GIF8"sv, CONTENT_IMAGE},
    {"BM"sv, CONTENT_IMAGE},
    {"II*\0"sv, CONTENT_IMAGE},
    {"MM\0*"sv, CONTENT_IMAGE},
    {"%PDF-"sv, CONTENT_DOCUMENT},
    {"SQLite format 3"sv, CONTENT_DATABASE},
    {"\x1F\x8B"sv, CONTENT_ARCHIVE},                  // gzip
    {"BZh"sv, CONTENT_ARCHIVE},                       // bzip2
    {"\xFD" "7zXZ\0"sv, CONTENT_ARCHIVE},             // xz
    {"\x28\xB5\x2F\xFD"sv, CONTENT_ARCHIVE},          // Zstandard
    {"\x04\x22\x4D\x18"sv, CONTENT_ARCHIVE},          // LZ4 frame
    {"7z\xBC\xAF\x27\x1C"sv, CONTENT_ARCHIVE},        // 7z
    {"Rar!\x1A\x07"sv, CONTENT_ARCHIVE},
};

constexpr signature_t EXECUTABLES[] = {
    {"!<arch>"sv, CONTENT_EXECUTABLE},
    {"\x7F" "ELF"sv, CONTENT_EXECUTABLE},
    {"\xCF\xFA\xED\xFE"sv, CONTENT_EXECUTABLE},  // Mach-O
    {"\xFE\xED\xFA\xCF"sv, CONTENT_EXECUTABLE},
    {"\xCE\xFA\xED\xFE"sv, CONTENT_EXECUTABLE},
    {"\xFE\xED\xFA\xCE"sv, CONTENT_EXECUTABLE},
    {"\xCA\xFE\xBA\xBE"sv, CONTENT_EXECUTABLE},  // universal binary
    {"\xBE\xBA\xFE\xCA"sv, CONTENT_EXECUTABLE},
    {"MZ"sv, CONTENT_EXECUTABLE},
};

// Zip entries that make a zip an office document or an e-book.
constexpr std::string_view DOCUMENT_MARKERS[] = {"word/"sv, "xl/"sv, "ppt/"sv, "epub"sv, "[Content_Types]"sv};

class buffer_t {
public:
    buffer_t(const unsigned char* bytes, size_t size) : bytes_(bytes), size_(size) {}

    size_t size() const { return size_; }
    unsigned char at(size_t offset) const { return bytes_[offset]; }

    // The buffer holds `text` at `offset` (a test that would read past the
    // end does not apply).
    bool has(size_t offset, std::string_view text) const {
        return offset <= size_ && text.size() <= size_ - offset &&
               std::memcmp(bytes_ + offset, text.data(), text.size()) == 0;
    }

    bool matches(const signature_t& signature) const {
        if (signature.mask.empty()) return has(0, signature.bytes);
        if (signature.bytes.size() > size_) return false;
        for (size_t i = 0; i < signature.bytes.size(); ++i) {
            const auto mask = static_cast<unsigned char>(signature.mask[i]);
            if ((bytes_[i] & mask) != static_cast<unsigned char>(signature.bytes[i])) return false;
        }
        return true;
    }

    bool contains(std::string_view text) const {
        const std::string_view all(reinterpret_cast<const char*>(bytes_), size_);
        return all.find(text) != std::string_view::npos;
    }

private:
    const unsigned char* bytes_;
    size_t size_;
};

template <size_t N>
const signature_t* firstMatch(const buffer_t& buffer, const signature_t (&table)[N]) {
    for (const auto& signature : table)
        if (buffer.matches(signature)) return &signature;
    return nullptr;
}

// ISO base media files (MP4, QuickTime, HEIF, ...): the brand's first letter
// tells the family. Returns false when the buffer is no such file.
bool isoMedia(const buffer_t& buffer, compressor_content_t& kind) {
    if (buffer.size() < 9 || !buffer.has(4, "ftyp"sv)) return false;
    switch (buffer.at(8)) {
        case '3': case '4': case 'a': case 'i': case 'q': case 'v':
            kind = CONTENT_VIDEO;
            break;
        case 'M':  // "M4A " is audio, other M4 brands are video
            kind = buffer.has(9, "4A "sv) ? CONTENT_AUDIO : CONTENT_VIDEO;
            break;
        case 'h': case 'm':
            kind = CONTENT_IMAGE;
            break;
        default:
            kind = CONTENT_UNKNOWN;
            break;
    }
    return true;
}

bool riffOrForm(const buffer_t& buffer, compressor_content_t& kind) {
    if (buffer.size() < 12) return false;
    if (buffer.has(0, "RIFF"sv)) {
        if (buffer.has(8, "AVI "sv)) kind = CONTENT_VIDEO;
        else if (buffer.has(8, "WAVE"sv)) kind = CONTENT_AUDIO;
        else if (buffer.has(8, "WEBP"sv)) kind = CONTENT_IMAGE;
        else return false;
        return true;
    }
    if (buffer.has(0, "FORM"sv) && (buffer.has(8, "AIFF"sv) || buffer.has(8, "AIFC"sv))) {
        kind = CONTENT_AUDIO;
        return true;
    }
    return false;
}

// Text when at least 90% of the bytes are printable or white space (bytes
// from 0x80 count as text: UTF-8 and legacy code pages); one zero byte and it
// is not text at all.
bool isText(const unsigned char* bytes, size_t size) {
    size_t good = 0;
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = bytes[i];
        if (c == 0) return false;
        const bool control = (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
        if (!control) ++good;
    }
    // floor(9n/10) without overflow for any size_t
    const size_t needed = size / 10 * 9 + (size % 10) * 9 / 10;
    return good >= needed;
}

}  // namespace

compressor_content_t detectContent(const void* data, size_t size) {
    if (data == nullptr || size == 0) return CONTENT_UNKNOWN;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const buffer_t buffer(bytes, size);

    compressor_content_t kind = CONTENT_UNKNOWN;
    if (isoMedia(buffer, kind)) return kind;
    if (buffer.has(0, "\x1A\x45\xDF\xA3"sv)) return CONTENT_VIDEO;  // Matroska, WebM
    if (buffer.has(0, "\0\0\0\x01"sv) && size >= 5 && (buffer.at(4) == 0x67 || buffer.at(4) == 0x40))
        return CONTENT_VIDEO;  // raw H.264 / H.265 stream
    if (riffOrForm(buffer, kind)) return kind;
    if (const auto* match = firstMatch(buffer, MEDIA_AND_ARCHIVES)) return match->kind;
    if (buffer.has(0, "PK\x03\x04"sv)) {
        for (const auto marker : DOCUMENT_MARKERS)
            if (buffer.contains(marker)) return CONTENT_DOCUMENT;
        return CONTENT_ARCHIVE;
    }
    if (size >= 262 && buffer.has(257, "ustar"sv)) return CONTENT_TAR;
    if (const auto* match = firstMatch(buffer, EXECUTABLES)) return match->kind;
    return isText(bytes, size) ? CONTENT_TEXT : CONTENT_UNKNOWN;
}

void compressor_sniffer_t::feed(const void* data, size_t size) {
    if (data == nullptr || size == 0) return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    fed_ += size;
    const size_t toCount = static_cast<size_t>(std::min<uint64_t>(size, HISTOGRAM_LIMIT - counted_));
    for (size_t i = 0; i < toCount; ++i) ++histogram_[bytes[i]];
    counted_ += toCount;
    const size_t toKeep = std::min(size, SAMPLE_LIMIT - sample_.size());
    sample_.insert(sample_.end(), bytes, bytes + toKeep);
    dirty_ = true;
}

void compressor_sniffer_t::analyse() {
    if (!dirty_) return;
    double entropy = 0.0;
    if (counted_ > 0) {
        const double total = static_cast<double>(counted_);
        for (const uint32_t count : histogram_) {
            if (count == 0) continue;
            const double p = count / total;
            entropy -= p * std::log2(p);
        }
    }
    entropy_ = entropy;
    kind_ = detectContent(sample_.data(), sample_.size());
    dirty_ = false;
}

compressor_content_t compressor_sniffer_t::kind() {
    analyse();
    return kind_;
}

double compressor_sniffer_t::entropy() {
    analyse();
    return entropy_;
}

std::vector<uint8_t> compressor_sniffer_t::candidates(uint8_t profile) {
    if (fed_ == 0) return {};
    analyse();
    const compressor_content_t kind = sample_.empty() ? CONTENT_UNKNOWN : kind_;
    const bool compressedMedia = kind == CONTENT_VIDEO || kind == CONTENT_AUDIO || kind == CONTENT_IMAGE ||
                                 kind == CONTENT_ARCHIVE;
    if (compressedMedia && entropy_ >= STORE_ENTROPY) return {0};
    // Container codes: 1 LZ4, 2 LZMA, 3 Zstandard, 5 Bzip2, 6 Brotli, 9 Deflate.
    switch (profile) {
        case QUICK: return {1, 3};
        case BALANCED: return {6, 3};
        case STRONG: return {2, 5, 9};
        default: return {};
    }
}

}  // namespace orvik
