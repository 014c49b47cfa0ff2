#include "format/sniffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "format/testsupport/compressor_samples.h"

namespace orvik {
namespace {

using namespace std::string_literals;
using bytes = std::vector<char>;
using codes = std::vector<uint8_t>;

bytes of(const std::string& s) { return bytes(s.begin(), s.end()); }

bytes operator+(bytes a, const bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bytes printable(size_t size) { return bytes(size, 'a'); }

compressor_content_t detect(const bytes& b) { return detectContent(b.data(), b.size()); }

// A buffer with `distinct` byte values in equal shares: entropy log2(distinct).
bytes uniform(const std::string& header, size_t distinct, size_t rounds) {
    bytes out = of(header);
    for (size_t r = 0; r < rounds; ++r)
        for (size_t v = 0; v < distinct; ++v) out.push_back(char(v));
    return out;
}

TEST(SnifferTest, SignaturesDecideTheKindInTheirOrder) {
    using namespace std::string_literals;
    const bytes tail = printable(300);  // printable: a missed signature would read as text
    struct case_t {
        std::string head;
        compressor_content_t kind;
    } const cases[] = {
        // ISO base media: the brand's first letter decides
        {"\0\0\0\x18" "ftypisom"s, CONTENT_VIDEO},
        {"\0\0\0\x18" "ftyp3gp4"s, CONTENT_VIDEO},
        {"\0\0\0\x18" "ftyp4xyz"s, CONTENT_VIDEO},
        {"\0\0\0\x18" "ftypavc1"s, CONTENT_VIDEO},
        {"\0\0\0\x18" "ftypqt  "s, CONTENT_VIDEO},
        {"\0\0\0\x18" "ftypvide"s, CONTENT_VIDEO},
        {"\0\0\0\x18" "ftypM4A "s, CONTENT_AUDIO},
        {"\0\0\0\x18" "ftypM4V "s, CONTENT_VIDEO},
        {"\0\0\0\x18" "ftypheic"s, CONTENT_IMAGE},
        {"\0\0\0\x18" "ftypmif1"s, CONTENT_IMAGE},
        {"abcdftypxyz!"s, CONTENT_UNKNOWN},  // other brand: no further tests, though the rest is text
        {"\x1A\x45\xDF\xA3"s, CONTENT_VIDEO},
        {"\0\0\0\x01\x67"s, CONTENT_VIDEO},
        {"\0\0\0\x01\x40"s, CONTENT_VIDEO},
        {"RIFFabcdAVI "s, CONTENT_VIDEO},
        {"RIFFabcdWAVE"s, CONTENT_AUDIO},
        {"RIFFabcdWEBP"s, CONTENT_IMAGE},
        {"RIFFabcdJUNK"s, CONTENT_TEXT},  // other RIFF forms fall through
        {"FORMabcdAIFF"s, CONTENT_AUDIO},
        {"FORMabcdAIFC"s, CONTENT_AUDIO},
        {"ID3"s, CONTENT_AUDIO},
        {"\xFF\xFB"s, CONTENT_AUDIO},  // MPEG frame sync
        {"\xFF\xE2"s, CONTENT_AUDIO},
        {"fLaC"s, CONTENT_AUDIO},
        {"OggS"s, CONTENT_AUDIO},
        {"\x89PNG\r\n\x1A\n"s, CONTENT_IMAGE},
        {"\xFF\xD8\xFF\xE0"s, CONTENT_IMAGE},  // JPEG: D8 is no frame sync
        {"GIF89a"s, CONTENT_IMAGE},
        {"BM"s, CONTENT_IMAGE},
        {"II*\0"s, CONTENT_IMAGE},
        {"MM\0*"s, CONTENT_IMAGE},
        {"%PDF-1.7"s, CONTENT_DOCUMENT},
        {"SQLite format 3\0"s, CONTENT_DATABASE},
        {"\x1F\x8B\x08"s, CONTENT_ARCHIVE},
        {"BZh9"s, CONTENT_ARCHIVE},
        {"\xFD" "7zXZ\0"s, CONTENT_ARCHIVE},
        {"\x28\xB5\x2F\xFD"s, CONTENT_ARCHIVE},
        {"\x04\x22\x4D\x18"s, CONTENT_ARCHIVE},
        {"7z\xBC\xAF\x27\x1C"s, CONTENT_ARCHIVE},
        {"Rar!\x1A\x07\x01"s, CONTENT_ARCHIVE},
        {"PK\x03\x04" "data/file.bin"s, CONTENT_ARCHIVE},
        {"PK\x03\x04" "word/document.xml"s, CONTENT_DOCUMENT},
        {"PK\x03\x04" "xl/workbook.xml"s, CONTENT_DOCUMENT},
        {"PK\x03\x04" "ppt/slides"s, CONTENT_DOCUMENT},
        {"PK\x03\x04" "mimetypeapplication/epub+zip"s, CONTENT_DOCUMENT},
        {"PK\x03\x04" "[Content_Types].xml"s, CONTENT_DOCUMENT},
        {"!<arch>\n"s, CONTENT_EXECUTABLE},
        {"\x7F" "ELF"s, CONTENT_EXECUTABLE},
        {"\xCF\xFA\xED\xFE"s, CONTENT_EXECUTABLE},
        {"\xFE\xED\xFA\xCF"s, CONTENT_EXECUTABLE},
        {"\xCE\xFA\xED\xFE"s, CONTENT_EXECUTABLE},
        {"\xFE\xED\xFA\xCE"s, CONTENT_EXECUTABLE},
        {"\xCA\xFE\xBA\xBE"s, CONTENT_EXECUTABLE},
        {"\xBE\xBA\xFE\xCA"s, CONTENT_EXECUTABLE},
        {"MZ"s, CONTENT_EXECUTABLE},  // even though the rest is text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detect(of(c.head) + tail), c.kind) << "head: " << testing::PrintToString(c.head);
    }

    // tar: "ustar" at offset 257 of a text-like header
    bytes tar = printable(300);
    std::copy_n("ustar", 5, tar.begin() + 257);
    EXPECT_EQ(detect(tar), CONTENT_TAR);
    tar.resize(261);  // the magic is cut: the test does not apply
    EXPECT_EQ(detect(tar), CONTENT_TEXT);

    // The office markers count anywhere in the buffer, not only up front.
    EXPECT_EQ(detect(of("PK\x03\x04") + printable(5000) + of("word/")), CONTENT_DOCUMENT);
}

TEST(SnifferTest, SignaturesNeedAllTheBytesTheyRead) {
    using namespace std::string_literals;
    struct case_t {
        std::string buffer;
        compressor_content_t kind;
    } const cases[] = {
        {""s, CONTENT_UNKNOWN},
        {"abc\0ftyp"s, CONTENT_UNKNOWN},  // ftyp but no brand byte: falls to the text test
        {"abcdftyp"s, CONTENT_TEXT},
        {"abcdftypM"s, CONTENT_VIDEO},    // no room for "4A "
        {"abcdftypM4A"s, CONTENT_VIDEO},
        {"abcdftypM4A "s, CONTENT_AUDIO},
        {"RIFFabcdWAV"s, CONTENT_TEXT},   // 11 bytes: no RIFF test
        {"SQLite format"s, CONTENT_TEXT},
        {"\xFF"s, CONTENT_TEXT},           // bytes from 0x80 count as text
        {"M"s, CONTENT_TEXT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detect(of(c.buffer)), c.kind) << testing::PrintToString(c.buffer);
    }
    EXPECT_EQ(detectContent(nullptr, 10), CONTENT_UNKNOWN);
}

TEST(SnifferTest, TextNeedsNinetyPercentOfNonControlBytesAndNoZero) {
    struct case_t {
        size_t good;
        size_t control;
        compressor_content_t kind;
    } const cases[] = {
        {91, 9, CONTENT_TEXT},
        {90, 10, CONTENT_TEXT},  // floor(9 * 100 / 10) = 90
        {89, 11, CONTENT_UNKNOWN},
        {13, 2, CONTENT_TEXT},   // floor(9 * 15 / 10) = 13: rounding down matters
        {12, 3, CONTENT_UNKNOWN},
    };
    for (const auto& c : cases) {
        bytes buffer = printable(c.good) + bytes(c.control, '\x07');
        EXPECT_EQ(detect(buffer), c.kind) << c.good << "/" << c.control;
    }
    // Tab, line feed and carriage return are text; DEL is a control character.
    EXPECT_EQ(detect(of("a\tb\r\nc\td\n")), CONTENT_TEXT);
    EXPECT_EQ(detect(printable(9) + of("\x7F")), CONTENT_TEXT);
    EXPECT_EQ(detect(printable(8) + of("\x7F\x7F")), CONTENT_UNKNOWN);
    // One zero byte among text is not text.
    bytes withZero = printable(1000);
    withZero[500] = '\0';
    EXPECT_EQ(detect(withZero), CONTENT_UNKNOWN);
}

TEST(SnifferTest, CandidatesStoreOnlyCompressedMediaWithHighEntropy) {
    const codes balanced = {6, 3};
    struct case_t {
        const char* name;
        bytes data;
        codes expected;
    } const cases[] = {
        {"Ogg with random payload", of("OggS") + samples::noise(200000), {0}},
        {"gzip with random payload", of("\x1F\x8B\x08") + samples::noise(200000), {0}},
        {"WAVE of silence", of("RIFF\x24\x00\x00\x00WAVE"s) + bytes(200000, '\0'), balanced},
        {"office zip, entropy near 8", of("PK\x03\x04word/document.xml") + samples::noise(200000), balanced},
        {"zip of compressed files", of("PK\x03\x04") + samples::noise(200000), {0}},
        {"tar of random bytes", [] {
             bytes tar = samples::noise(200000);
             std::copy_n("ustar", 5, tar.begin() + 257);
             return tar;
         }(), balanced},
        {"executable of random bytes", of("\x7F" "ELF") + samples::noise(200000), balanced},
        {"random bytes", samples::noise(200000), balanced},
        {"PNG above the threshold (240 values)", uniform("\x89PNG\r\n\x1A\n", 240, 500), {0}},
        {"PNG below the threshold (225 values)", uniform("\x89PNG\r\n\x1A\n", 225, 500), balanced},
    };
    for (const auto& c : cases) {
        compressor_sniffer_t sniffer;
        sniffer.feed(c.data.data(), c.data.size());
        EXPECT_EQ(sniffer.candidates(compressor_sniffer_t::BALANCED), c.expected) << c.name;
    }
}

TEST(SnifferTest, EntropyIsMeasuredOverTheFirstMebibyte) {
    compressor_sniffer_t sniffer;
    EXPECT_TRUE(sniffer.candidates(1).empty());  // never fed
    sniffer.feed(nullptr, 100);
    sniffer.feed("x", 0);
    EXPECT_TRUE(sniffer.candidates(1).empty());

    // 231 values in equal shares: log2(231) = 7.8517, just above the line.
    const bytes png = uniform("\x89PNG\r\n\x1A\n", 231, 2000);
    sniffer.feed(png.data(), png.size());
    EXPECT_NEAR(sniffer.entropy(), std::log2(231.0), 1e-3);
    EXPECT_EQ(sniffer.kind(), CONTENT_IMAGE);
    EXPECT_EQ(sniffer.candidates(1), codes{0});

    // Zeros up to the mebibyte pull the entropy down: the image is compressed;
    // anything after the first mebibyte is not counted.
    const bytes zeros(compressor_sniffer_t::HISTOGRAM_LIMIT, '\0');
    sniffer.feed(zeros.data(), zeros.size());
    const double lowered = sniffer.entropy();
    EXPECT_LT(lowered, 7.0);
    EXPECT_EQ(sniffer.candidates(1), (codes{6, 3}));
    const bytes noise = samples::noise(100000);
    sniffer.feed(noise.data(), noise.size());
    EXPECT_EQ(sniffer.entropy(), lowered);
    EXPECT_EQ(sniffer.counted(), compressor_sniffer_t::HISTOGRAM_LIMIT);
    EXPECT_EQ(sniffer.fed(), png.size() + zeros.size() + noise.size());

    // Feeding in pieces is the same as feeding at once.
    compressor_sniffer_t whole, pieces;
    const bytes data = of("OggS") + samples::noise(300000);
    whole.feed(data.data(), data.size());
    for (size_t at = 0; at < data.size(); at += 7777) pieces.feed(data.data() + at, std::min<size_t>(7777, data.size() - at));
    EXPECT_EQ(pieces.entropy(), whole.entropy());
    EXPECT_EQ(pieces.kind(), whole.kind());
}

TEST(SnifferTest, SignatureAndTextTestsSeeOnlyTheFirst64KiB) {
    // Text for 64 KiB, then binary: the kind is text; a zero byte after the
    // sample does not count.
    compressor_sniffer_t sniffer;
    const bytes head = printable(compressor_sniffer_t::SAMPLE_LIMIT);
    sniffer.feed(head.data(), head.size());
    sniffer.feed("\0\0\0\0", 4);
    EXPECT_EQ(sniffer.kind(), CONTENT_TEXT);

    // An office marker past the sample is not seen.
    compressor_sniffer_t zip;
    const bytes start = of("PK\x03\x04") + samples::noise(compressor_sniffer_t::SAMPLE_LIMIT);
    zip.feed(start.data(), start.size());
    zip.feed("word/", 5);
    EXPECT_EQ(zip.kind(), CONTENT_ARCHIVE);
}

TEST(SnifferTest, ProfilesGiveTheirListsAndUnknownProfilesNone) {
    compressor_sniffer_t sniffer;
    const bytes data = samples::text(10000);
    sniffer.feed(data.data(), data.size());
    EXPECT_EQ(sniffer.candidates(compressor_sniffer_t::QUICK), (codes{1, 3}));
    EXPECT_EQ(sniffer.candidates(compressor_sniffer_t::BALANCED), (codes{6, 3}));
    EXPECT_EQ(sniffer.candidates(compressor_sniffer_t::STRONG), (codes{2, 5, 9}));
    EXPECT_TRUE(sniffer.candidates(3).empty());
    EXPECT_TRUE(sniffer.candidates(255).empty());
}

}  // namespace
}  // namespace orvik
