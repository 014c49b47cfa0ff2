// The container file byte for byte: a written container checked field by
// field, and every validation rule of the header, information block and
// index tripped by a crafted file.

#include <gtest/gtest.h>

#include <zstd.h>

#include <functional>

#include "format/Pyxa.h"
#include "format/testsupport/PyxaTestSupport.h"
#include "runtime/CityHash.h"

namespace orvik {
namespace {

using namespace pyxatest;

// Offsets are written out as numbers instead of being derived from the library's constants, so a
// shifted field shows up here even when the writer and the reader have changed together.
TEST(PyxaLayout, WrittenContainerMatchesTheLayoutFieldByField) {
    Env env;
    TempDir dir;
    const std::string path = dir / "golden.sbx";
    const std::vector<char> small = {'h', 'e', 'l', 'l', 'o'};
    const std::vector<char> text = textBytes(300, 1);
    {
        // The inner scope ends the object before the file is read back.
        Pyxa pyxa(path, &env.framework, &env.log);
        pyxa.setUid("0123456789abcdef");
        pyxa.setPart(3, 5);
        Pyxa::info_t info;
        info.author = "Ann";
        info.description = "golden";
        pyxa.setInfo(info);
        // Record 9 is added before record 7, yet the checks below expect 7 first, both in the
        // slice list and in the frame's data.
        ASSERT_TRUE(pyxa.add(9, text));
        ASSERT_TRUE(pyxa.add(7, small));
        pyxa.setMeta({'M'});
        ASSERT_TRUE(pyxa.save());
    }
    const std::string file = readFile(path);
    ASSERT_GE(file.size(), 117u);
    EXPECT_EQ(file.substr(0, 6), "VELTRA");
    // The major number is the first byte in the file, so a little-endian read gives 4, while
    // version_t::value() holds it in the top byte.
    EXPECT_EQ(getLE(file, 6, 4), 4u);  // bytes 4, 0, 0, 0
    EXPECT_EQ(getLE(file, 10, 1), 0u);
    EXPECT_EQ(getLE(file, 11, 2), 0u);
    EXPECT_EQ(file.substr(29, 16), "0123456789abcdef");
    EXPECT_EQ(getLE(file, 45, 4), 3u);
    EXPECT_EQ(getLE(file, 49, 4), 5u);
    const uint64_t infoOffset = getLE(file, 53, 8), infoSize = getLE(file, 61, 8);
    const uint64_t indexOffset = getLE(file, 69, 8), indexSize = getLE(file, 77, 8);
    EXPECT_EQ(getLE(file, 85, 8), 0u);  // garbage
    // The parts lie without gaps: header, frame, information block, index, and the index ends the
    // file.
    EXPECT_EQ(indexOffset, infoOffset + infoSize);
    EXPECT_EQ(file.size(), indexOffset + indexSize);
    EXPECT_EQ(getLE(file, 93, 8), CityHash64(file.data() + infoOffset, infoSize));
    EXPECT_EQ(getLE(file, 101, 8), CityHash64(file.data() + indexOffset, indexSize));
    EXPECT_EQ(getLE(file, 109, 8), CityHash64(file.data() + 6, 103));

    // Information block: two times, then six length-prefixed texts.
    const std::string info = file.substr(infoOffset, infoSize);
    const uint64_t created = getLE(info, 0, 8);
    // The clock sets this time, so it gets a lower bound; after a first save the modified time
    // equals it.
    EXPECT_GT(created, 1700000000000u);
    EXPECT_EQ(getLE(info, 8, 8), created);
    std::vector<std::string> texts;
    // Each step passes the four length bytes and the text: "Ann" moves pos by 7, an empty text by
    // 4.
    for (size_t pos = 16; pos < info.size();) {
        const size_t n = getLE(info, pos, 4);
        texts.push_back(info.substr(pos + 4, n));
        pos += 4 + n;
    }
    // The test set just the author and the description; the system name and the version are filled
    // in on saving.
    EXPECT_EQ(texts, (std::vector<std::string>{"Linux", "Ann", "3.2.1", "", "", "golden"}));

    // Index: compression byte and body (records in increasing id).
    std::string body = file.substr(indexOffset + 1, indexSize - 1);
    // Both forms are valid, since compression is kept only when it makes the body smaller. The
    // checks below work on the plain body either way.
    ASSERT_TRUE(file[indexOffset] == 0 || file[indexOffset] == 3);
    if (file[indexOffset] == 3) {
        codec_t codec(&env.log);
        std::vector<char> plain;
        ASSERT_TRUE(codec.decompress(body.data(), body.size(), 3, plain, 0));
        EXPECT_LT(body.size(), plain.size());
        body.assign(plain.data(), plain.size());
    }
    EXPECT_EQ(body.substr(0, 4), "IDX3");
    EXPECT_EQ(getLE(body, 4, 8), 2u);   // next frame id
    // The one-byte meta blob shifts what follows: it lies at 20, the frame count at 21 and the
    // first frame entry at 29.
    EXPECT_EQ(getLE(body, 12, 8), 1u);  // meta length
    EXPECT_EQ(body[20], 'M');
    EXPECT_EQ(getLE(body, 21, 8), 1u);  // one frame
    const size_t f = 29;
    EXPECT_EQ(getLE(body, f, 8), 1u);
    // The first frame starts right behind the 117-byte header.
    EXPECT_EQ(getLE(body, f + 8, 8), 117u);
    const uint64_t stored = getLE(body, f + 24, 4);
    EXPECT_EQ(getLE(body, f + 28, 4), 305u);  // raw: both records
    EXPECT_EQ(getLE(body, f + 32, 2), 0u);
    // The layout is the last byte of the 36-byte entry, after the compression byte at f + 34.
    EXPECT_EQ(getLE(body, f + 35, 1), 1u);  // streamed layout
    const std::string frame = file.substr(117, stored);
    EXPECT_EQ(getLE(body, f + 16, 8), Pyxa::frameChecksum(frame.data(), frame.size(), 1));
    EXPECT_EQ(infoOffset, 117 + stored);
    // The slice count is at 65, and the slices of 24 bytes each begin at s + 8: record, frame,
    // offset, length.
    const size_t s = f + 36;
    EXPECT_EQ(getLE(body, s, 8), 2u);  // two slices: record 7 first
    EXPECT_EQ(getLE(body, s + 8, 8), 7u);
    EXPECT_EQ(getLE(body, s + 16, 8), 1u);
    EXPECT_EQ(getLE(body, s + 24, 4), 0u);
    EXPECT_EQ(getLE(body, s + 28, 4), 5u);
    EXPECT_EQ(getLE(body, s + 32, 8), 9u);
    // Record 9 starts at 5, behind the five bytes of record 7.
    EXPECT_EQ(getLE(body, s + 48, 4), 5u);
    EXPECT_EQ(getLE(body, s + 52, 4), 300u);
    // Count and two slices take 56 bytes, so the body ends at 121 with nothing after the last
    // slice.
    EXPECT_EQ(body.size(), s + 8 + 48);
    // Frame bytes can be compared directly only when the compression byte says they are stored as
    // they are.
    if (getLE(body, f + 34, 1) == 0) {
        EXPECT_EQ(frame, std::string("hello") + std::string(text.begin(), text.end()));
    }
}

// The container is opened here without Pyxa's own reading path: the key is rebuilt from the
// password and the salt in the file, so the sealed format itself is checked and not just a round
// trip.
TEST(PyxaLayout, EncryptedContainerSealsIndexAndFramesWithTheSaltAsAssociatedData) {
    Env env;
    TempDir dir;
    const std::string path = dir / "sealed.sbx";
    const std::vector<char> text = textBytes(5000, 4);
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        ASSERT_TRUE(pyxa.setPassword("pass", "pepper", 256));
        ASSERT_TRUE(pyxa.add(3, text, Pyxa::SNAPPY));  // a one-shot frame
        ASSERT_TRUE(pyxa.save());
    }
    const std::string file = readFile(path);
    EXPECT_EQ(getLE(file, 10, 1), 1u);    // encrypted
    EXPECT_EQ(getLE(file, 11, 2), 256u);  // key bits
    const std::string salt = file.substr(13, 16);
    codec_t codec(&env.log);
    codec.setPassword("pass");
    // The key's salt is the 16 bytes stored in the header followed by the caller's "pepper", which
    // is not part of the stored 16 bytes.
    codec.setSalt(salt + "pepper");
    // The associated data is the stored salt and the id as eight little-endian bytes, 24 in all.
    // The index uses id 0, which parseIndexBody refuses for a frame, so a sealed index and a
    // sealed frame cannot stand in for each other.
    auto open = [&](const std::string& sealed, uint64_t id, std::vector<char>& plain) {
        std::string ad = salt;
        putLE(ad, id, 8);
        return codec.crypto().decrypt(sealed.data(), sealed.size(), 256, plain, ad.data(), ad.size());
    };
    const uint64_t indexOffset = getLE(file, 69, 8), indexSize = getLE(file, 77, 8);
    std::vector<char> body;
    ASSERT_TRUE(open(file.substr(indexOffset + 1, indexSize - 1), 0, body));  // the byte stays clear
    // Decryption comes before decompression, as the body was compressed first and then sealed.
    if (file[indexOffset] == 3) {
        std::vector<char> plain;
        ASSERT_TRUE(codec.decompress(body.data(), body.size(), 3, plain, 0));
        body.swap(plain);
    }
    uint64_t next = 0;
    std::vector<char> meta;
    std::map<uint64_t, Pyxa::frame_t> frames;
    std::multimap<uint64_t, Pyxa::slice_t> slices;
    // The file size bounds the frame places, and false selects the 36-byte entries with a layout
    // byte.
    ASSERT_TRUE(Pyxa::parseIndexBody(body.data(), body.size(), file.size(), false, next, meta, frames, slices));
    ASSERT_EQ(frames.size(), 1u);
    const Pyxa::frame_t f = frames.begin()->second;
    EXPECT_EQ(f.keyBits, 256);
    EXPECT_EQ(f.layout, 0);
    EXPECT_EQ(f.compress, Pyxa::SNAPPY);
    const std::string stored = file.substr(f.offset, f.stored);
    // The checksum is taken over the sealed bytes, so it can be checked without the password.
    EXPECT_EQ(f.checksum, CityHash64(stored.data(), stored.size()));  // covers IV and tag
    std::vector<char> compressed, raw;
    ASSERT_TRUE(open(stored, f.id, compressed));
    // Sealing adds 28 bytes to the compressed data for the IV and the tag.
    EXPECT_EQ(stored.size(), compressed.size() + 28);
    ASSERT_TRUE(codec.decompress(compressed.data(), compressed.size(), Pyxa::SNAPPY, raw, f.raw));
    EXPECT_EQ(raw, text);
    // Under another frame id the tag does not match.
    EXPECT_FALSE(open(stored, f.id + 1, compressed));
}

TEST(PyxaLayout, ChecksumChainsOverMebibytePieces) {
    const std::string mib(1048576, 'x');
    // Exactly one mebibyte is still a single piece, hashed with seed 0.
    EXPECT_EQ(Pyxa::frameChecksum(mib.data(), mib.size(), 1), CityHash64WithSeed(mib.data(), mib.size(), 0));
    const std::string more = mib + "y";
    // One byte more starts a second piece, seeded with the hash of the first.
    EXPECT_EQ(Pyxa::frameChecksum(more.data(), more.size(), 1),
              CityHash64WithSeed("y", 1, CityHash64WithSeed(mib.data(), mib.size(), 0)));
    // With no pieces the starting seed 0 is the result, and the null pointer is not a failure.
    EXPECT_EQ(Pyxa::frameChecksum(nullptr, 0, 1), 0u);
    // Layout 0 takes one unseeded hash over the whole data, however long it is.
    EXPECT_EQ(Pyxa::frameChecksum(more.data(), more.size(), 0), CityHash64(more.data(), more.size()));
}

TEST(PyxaLayout, VersionTextAndOrder) {
    EXPECT_EQ(version_t("4.0.0").text(), "4.0.0");
    // The fourth number is parsed and kept, but text() leaves it out.
    EXPECT_EQ(version_t("3.1.0.7").build, 7);
    EXPECT_EQ(version_t("3.1.0.7").text(), "3.1.0");
    EXPECT_EQ(version_t("").value(), 0u);
    EXPECT_EQ(version_t("1.x").value(), 0u);
    // 256 does not fit in a byte, and one bad part turns the whole version into 0, not just that
    // part.
    EXPECT_EQ(version_t("1.256").value(), 0u);
    EXPECT_LT(version_t("3.0.9"), version_t("3.1.0"));
    EXPECT_GT(version_t("4.0.1"), version_t("4.0.0"));
    EXPECT_EQ(version_t(4, 0, 0, 0).value(), 0x04000000u);
}

// A valid crafted container: one layout-0 frame of 8 bytes holding records
// 5 ("abc") and 6 ("defgh").
void fillValid(Crafter& c) {
    for (int i = 0; i < 16; ++i) c.header.salt[i] = uint8_t(i + 1);
    c.addFrame({1, "abcdefgh"});
    // The two slices fill the frame exactly: bytes 0 to 2 and 3 to 7, with 3 + 5 equal to its 8
    // raw bytes.
    c.addSlice(5, 1, 0, 3);
    c.addSlice(6, 1, 3, 5);
    // The next id has to lie above each frame id in use, or the index is refused.
    c.next = 2;
    // The cases below patch the body at fixed offsets such as 21 and 29, which hold only while
    // this blob is one byte long.
    c.meta = {'m'};
}

struct Case {
    const char* name;
    std::function<std::string(Crafter&)> make;  // the file bytes
    const char* message;                        // nullptr: the file opens
};

// The changed body goes through file(), which computes the hashes for it, so the parser sees the
// fault instead of the index checksum stopping it.
std::string withBody(Crafter& c, const std::string& body) { return c.file(c.storedIndex(body), Pyxa::writeInfo(c.info)); }

// The entry is changed before the file is built, so the stored hashes fit the bad value.
std::string withFrame(Crafter& c, std::function<void(Pyxa::frame_t&)> change) {
    change(c.frames[1]);
    return c.file();
}

// The body as a compressed index of one Zstandard frame written by hand: a
// single raw block, its content size declared as `declared` (0: none).
std::string withZstdFrame(Crafter& c, const std::string& body, uint32_t declared) {
    std::string frame;
    putLE(frame, 0xFD2FB528u, 4);
    if (declared != 0) {
        frame += char(0xA0);  // four-byte content size, single segment
        // The declared size is written as given, even when it is not the body's, which is how the
        // two wrong-size cases are made.
        putLE(frame, declared, 4);
    } else {
        frame += char(0x00);  // no content size; a window descriptor follows
        frame += char(0x58);  // a 2 MiB window, more than the body
    }
    // Three bytes hold the last-block bit, two type bits (0 is raw) and the size from bit 3 up: a
    // body of 121 bytes gives 1 | 968 = 969, stored as C9 03 00.
    putLE(frame, 1 | uint32_t(body.size()) << 3, 3);  // last block, raw
    frame += body;
    return c.file(std::string(1, char(Pyxa::ZSTD)) + frame, Pyxa::writeInfo(c.info));
}

TEST(PyxaLayout, EveryValidationRuleHasACaseThatTripsIt) {
    const char* header = "is not a container or its header is damaged";
    const char* info = "Information block of container";
    const char* index = "Index of container";
    // Cases that patch header fields in a finished file call rehashHeader afterwards, or the
    // header hash would fail before the rule under test is reached. The crafter's header offsets
    // are filled in by file(), so those cases call it first.
    const std::vector<Case> cases = {
        {"valid", [](Crafter& c) { return c.file(); }, nullptr},
        {"header hash off by one bit", [](Crafter& c) { auto f = c.file(); f[109] ^= 1; return f; }, header},
        {"magic", [](Crafter& c) { auto f = c.file(); f[0] = 'W'; rehashHeader(f); return f; }, header},
        {"shorter than a header", [](Crafter& c) { return c.file().substr(0, 116); }, header},
        {"older header",
         [](Crafter&) {
             std::string f = "VELTRA";
             // The length is given because the version bytes contain zeros, which would end a
             // plain literal.
             f += std::string("\x03\x00\x05\x00", 4);
             f.resize(85, '\0');
             putLE(f, CityHash64(f.data() + 6, 79), 8);
             return f;
         },
         "has format 3.0.5, this library requires 4.0.0"},
        {"info hash", [](Crafter& c) { auto f = c.file(); f[c.header.infoOffset] ^= 1; return f; }, info},
        {"info past the end",
         [](Crafter& c) { auto f = c.file(); setLE(f, 61, f.size(), 8); rehashHeader(f); return f; }, info},
        {"info size overflows",
         [](Crafter& c) { auto f = c.file(); setLE(f, 61, ~0ull - 10, 8); rehashHeader(f); return f; }, info},
        {"info too large",
         [](Crafter& c) {
             auto f = c.file();
             // The padding brings the block to one byte over the limit. The index offset and the
             // information hash are then set anew, so the size is the one rule broken.
             const std::string pad(Pyxa::MAX_INFO_SIZE + 1 - c.header.infoSize, '\0');
             f.insert(c.header.indexOffset, pad);
             setLE(f, 61, c.header.infoSize + pad.size(), 8);
             setLE(f, 69, c.header.indexOffset + pad.size(), 8);
             setLE(f, 93, CityHash64(f.data() + c.header.infoOffset, c.header.infoSize + pad.size()), 8);
             // Comes last, since the header hash covers the fields set above.
             rehashHeader(f);
             return f;
         },
         info},
        {"info texts cut short",
         [](Crafter& c) {
             std::string bytes = Pyxa::writeInfo(c.info);
             // The checksum is computed over the shortened block and fits, so the failure comes
             // from parsing the last text.
             bytes.resize(bytes.size() - 1);
             return c.file(c.storedIndex(c.body()), bytes);
         },
         info},
        {"info trailing bytes", [](Crafter& c) { return c.file(c.storedIndex(c.body()), Pyxa::writeInfo(c.info) + "xyz"); },
         nullptr},
        {"newer version", [](Crafter& c) { c.header.version = version_t(4, 0, 1, 0); return c.file(); },
         "requires library with container format v4.0.1"},
        {"index hash", [](Crafter& c) { auto f = c.file(); f.back() ^= 1; return f; }, index},
        {"index past the end",
         [](Crafter& c) { auto f = c.file(); setLE(f, 77, c.header.indexSize + 1, 8); rehashHeader(f); return f; }, index},
        {"index offset overflows",
         [](Crafter& c) { auto f = c.file(); setLE(f, 69, ~0ull, 8); rehashHeader(f); return f; }, index},
        {"index compressed", [](Crafter& c) { return c.file(c.storedIndex(c.body(), true), Pyxa::writeInfo(c.info)); },
         nullptr},
        {"index not decompressible",
         [](Crafter& c) { std::string s = c.storedIndex(c.body()); s[0] = 3; return c.file(s, Pyxa::writeInfo(c.info)); },
         index},
        {"index frame without a declared size",
         [](Crafter& c) { return withZstdFrame(c, c.body(), 0); }, nullptr},
        {"index frame declaring its size",
         [](Crafter& c) { return withZstdFrame(c, c.body(), uint32_t(c.body().size())); }, nullptr},
        {"index frame declaring more than it holds",
         [](Crafter& c) { return withZstdFrame(c, c.body(), 100u << 20); }, index},
        {"index frame declaring less than it holds",
         [](Crafter& c) { return withZstdFrame(c, c.body(), uint32_t(c.body().size() - 1)); }, index},
        {"body magic", [](Crafter& c) { auto b = c.body(); b[0] = 'J'; return withBody(c, b); }, index},
        {"body cut short", [](Crafter& c) { auto b = c.body(); b.pop_back(); return withBody(c, b); }, index},
        {"meta longer than the body",
         [](Crafter& c) { auto b = c.body(); setLE(b, 12, b.size(), 8); return withBody(c, b); }, index},
        {"frame count too large",
         [](Crafter& c) { auto b = c.body(); setLE(b, 21, 1000, 8); return withBody(c, b); }, index},
        {"slice count too large",
         [](Crafter& c) { auto b = c.body(); setLE(b, 21 + 8 + 36, 3, 8); return withBody(c, b); }, index},
        {"layout above 1", [](Crafter& c) { return withFrame(c, [](Pyxa::frame_t& f) { f.layout = 2; }); }, index},
        {"frame id 0",
         [](Crafter& c) {
             c.frames[1].id = 0;
             return c.file();
         },
         index},
        {"frame id not below next", [](Crafter& c) { c.next = 1; return c.file(); }, index},
        {"duplicate frame id",
         [](Crafter& c) {
             auto b = c.body();
             // The copied entry is valid by itself, and with the count raised to 2 the slices
             // behind it still parse; only the repeated id is at fault.
             std::string entry = b.substr(29, 36);
             b.insert(29, entry);
             setLE(b, 21, 2, 8);
             return withBody(c, b);
         },
         index},
        {"frame offset past the file",
         [](Crafter& c) { return withFrame(c, [](Pyxa::frame_t& f) { f.offset = 1u << 30; }); }, index},
        {"frame ends one byte past the file",
         [](Crafter& c) {
             // A first build gives the file's size; offset plus stored then comes to that size
             // plus one.
             std::string plain = c.file();
             return withFrame(c, [&](Pyxa::frame_t& f) { f.stored = uint32_t(plain.size() - f.offset + 1); });
         },
         index},
        {"frame ends exactly at the file end",
         [](Crafter& c) {
             // Index and information block sizes do not change with the value.
             std::string plain = c.file();
             // Offset plus stored equals the file size, the largest value the index accepts. The
             // range now also covers the information block and the index, so the frame's own check
             // fails.
             c.frames[1].stored = uint32_t(plain.size() - c.frames[1].offset);
             return c.file();
         },
         "PYXA: Frame [1] of container"},  // accepted by the index, then damaged as a frame
        {"slice of an unknown frame",
         [](Crafter& c) { c.addSlice(8, 9, 0, 1); return c.file(); }, index},
        {"slice one byte past its frame",
         [](Crafter& c) { c.addSlice(8, 1, 4, 5); return c.file(); }, index},
        {"slice offset overflows",
         [](Crafter& c) { c.addSlice(8, 1, 0xFFFFFFFFu, 2); return c.file(); }, index},
        {"slice ends exactly at its frame", [](Crafter& c) { c.addSlice(8, 1, 4, 4); return c.file(); }, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Env env;
        TempDir dir;
        const std::string path = dir / "c.sbx";
        // A crafter of its own for each case, as make may change it.
        Crafter crafter(&env.log);
        fillValid(crafter);
        writeFile(path, test.make(crafter));
        Pyxa pyxa(path, &env.framework, &env.log);
        std::vector<char> out;
        // One read opens the container and fetches the record, so it passes through header,
        // information block, index and frame.
        const bool read = pyxa.read(6, out);
        if (test.message == nullptr) {
            EXPECT_TRUE(read);
            EXPECT_EQ(std::string(out.begin(), out.end()), "defgh");
            EXPECT_EQ(pyxa.state(), Pyxa::STATE_OPEN);
            // A container that opens has to do so without logging anything.
            for (const auto& m : env.messages()) ADD_FAILURE() << m;
        } else {
            EXPECT_FALSE(read);
            EXPECT_TRUE(env.logged(test.message)) << test.message;
            if (std::string(test.message) == "PYXA: Frame [1] of container") {
                EXPECT_EQ(pyxa.state(), Pyxa::STATE_OPEN);  // the index took it; the frame itself is bad
            } else {
                EXPECT_EQ(pyxa.state(), Pyxa::STATE_FAILED);
                // A failed open leaves no meta blob behind, whichever check refused the file.
                EXPECT_TRUE(pyxa.meta().empty());
            }
        }
    }
}

// The file is 93 bytes long, 85 and the hash, which is shorter than a present header; it is still
// recognised by its version because the old form is tried first.
TEST(PyxaLayout, OlderHeaderIsNamedAndRefused) {
    Env env;
    TempDir dir;
    std::string f = "VELTRA";
    f += std::string("\x03\x00\x05\x00", 4);
    f.resize(85, '\0');
    putLE(f, CityHash64(f.data() + 6, 79), 8);
    writeFile(dir / "old.sbx", f);
    Pyxa pyxa(dir / "old.sbx", &env.framework, &env.log);
    EXPECT_FALSE(pyxa.isLoaded());
    const auto messages = env.messages();
    // Exactly two messages, in this order: loadHeader names the old version and then goes on to
    // its general failure.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("PYXA: Container [" + dir / "old.sbx" + "] has format 3.0.5, this library requires 4.0.0"),
              std::string::npos);
    EXPECT_NE(messages[1].find("is not a container or its header is damaged"), std::string::npos);
    uint32_t part = 0, parts = 0;
    std::string uid;
    // part() recognises the old header by itself and refuses it as well.
    EXPECT_FALSE(pyxa.part(dir / "old.sbx", part, parts, uid));
}

TEST(PyxaLayout, Version300IsReadWith35ByteEntries) {
    Env env;
    TempDir dir;
    Crafter c(&env.log);
    fillValid(c);
    c.header.version = version_t(3, 0, 0, 0);
    // With true, the frame entries are written without the layout byte, as the reader expects from
    // versions below 3.1.0.
    writeFile(dir / "v3.sbx", c.file(true));
    Pyxa pyxa(dir / "v3.sbx", &env.framework, &env.log);
    EXPECT_EQ(pyxa.get(5), (std::vector<char>{'a', 'b', 'c'}));
    // The version reported is the one in the file, not the library's own.
    EXPECT_EQ(pyxa.version(), version_t(3, 0, 0, 0));
    // The same 35-byte entries under a 3.1.0 header are damage.
    Crafter d(&env.log);
    fillValid(d);
    d.header.version = version_t(3, 1, 0, 0);
    // The reader now takes 36 bytes for the entry, so the layout comes from the first byte of the
    // slice count. That count is 2, and a layout above 1 is refused.
    writeFile(dir / "v31.sbx", d.file(true));
    Pyxa other(dir / "v31.sbx", &env.framework, &env.log);
    EXPECT_FALSE(other.isLoaded());
    EXPECT_TRUE(env.logged("Index of container"));
}

TEST(PyxaLayout, EmptyContainerHasAnEmptyIndex) {
    Env env;
    TempDir dir;
    {
        Pyxa pyxa(dir / "e.sbx", &env.framework, &env.log);
        // With no record added, create() is what gives save() a container to write.
        ASSERT_TRUE(pyxa.create());
        ASSERT_TRUE(pyxa.save());
    }
    const std::string file = readFile(dir / "e.sbx");
    const uint64_t indexOffset = getLE(file, 69, 8);
    // The index is the last part of the file, so its body runs to the end.
    std::string body = file.substr(indexOffset + 1);
    if (file[indexOffset] == 3) {  // kept only when strictly smaller
        codec_t codec(&env.log);
        std::vector<char> plain;
        ASSERT_TRUE(codec.decompress(body.data(), body.size(), 3, plain, 0));
        EXPECT_LT(body.size(), plain.size());
        body.assign(plain.data(), plain.size());
    }
    EXPECT_EQ(body.substr(0, 4), "IDX3");
    // Frame ids start at 1; 0 is never a valid one.
    EXPECT_EQ(getLE(body, 4, 8), 1u);
    EXPECT_EQ(getLE(body, 12, 8), 0u);
    EXPECT_EQ(getLE(body, 20, 8), 0u);
    EXPECT_EQ(getLE(body, 28, 8), 0u);
    // The magic and four 8-byte numbers are left: 4 + 4 * 8 = 36.
    EXPECT_EQ(body.size(), 36u);
    Pyxa again(dir / "e.sbx", &env.framework, &env.log);
    // Zero counts are a valid index, so an empty container opens again.
    EXPECT_TRUE(again.isLoaded());
}

}  // namespace
}  // namespace orvik
