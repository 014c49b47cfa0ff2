/*
 * Checks the shell link encoder and parser against each other and against links assembled byte by
 * byte. Two tests work from the encoder's output, one parses links it did not write, and one
 * breaks links and expects refusal. The assembled links start from header() and grow through put16
 * and put32, while set32 goes back to fill in sizes and offsets once they are known.
 */
#include "runtime/platform/ShellLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvik::platform::encodeShellLink;
using orvik::platform::parseShellLink;
using orvik::platform::ShellLink;

bool parse(const std::string& bytes, ShellLink& link) {
    return parseShellLink(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), link);
}

// Low byte first whatever the host's order: 0x1234 is appended as 34 12.
void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v));
    put16(out, static_cast<uint16_t>(v >> 16));
}
// Overwrites in place and never grows the string, so at + 4 must not exceed its size.
void set32(std::string& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(v >> (8 * i));
}

// A header as the system writes it, with the given link flags.
std::string header(uint32_t flags) {
    std::string out;
    put32(out, 0x4C);
    const unsigned char clsid[] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
    out.append(reinterpret_cast<const char*>(clsid), sizeof clsid);
    put32(out, flags);
    // The fields so far take 4 + 16 + 4 = 24 bytes; the rest of the 76 stay zero.
    out.resize(0x4C, '\0');
    return out;
}

TEST(ShellLink, RoundTripKeepsTheThreeFields) {
    const ShellLink cases[] = {
        {"/data/report.txt", "/data/", "report"},
        {"/home/\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd/\xd0\xbe\xd1\x82\xd1\x87\xd1\x91\xd1\x82.txt",
         "/home/\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd/", "\xd0\xbe\xd1\x82\xd1\x87\xd1\x91\xd1\x82"},  // Cyrillic
        {"/emoji/\xf0\x9f\x93\xa6 box", "/emoji/", "\xf0\x9f\x93\xa6 box"},  // outside the BMP
        {"/raw/\xff\xfe name", "/raw/", "\xff\xfe name"},                   // not UTF-8: kept as bytes
        {"C:\\d\\photo.jpeg", "C:\\d\\", "photo"},
        {"/only-target", "", ""},
    };
    for (const ShellLink& link : cases) {
        std::string bytes = encodeShellLink(link);
        // A fresh object for each case, so a field the parser failed to set cannot pass with the
        // previous case's value.
        ShellLink back;
        ASSERT_TRUE(parse(bytes, back)) << link.target;
        EXPECT_EQ(back.target, link.target);
        EXPECT_EQ(back.workingDirectory, link.workingDirectory);
        EXPECT_EQ(back.description, link.description);
    }
}

TEST(ShellLink, EncodedLinkFollowsThePublishedLayout) {
    std::string bytes = encodeShellLink({"/d/\xd0\xb6.txt", "/d/", "\xd0\xb6"});
    ASSERT_GE(bytes.size(), 0x4Cu);
    // Size and class id only: the flags begin at byte 20 and differ from header(0).
    EXPECT_EQ(bytes.substr(0, 20), header(0).substr(0, 20));
    uint32_t flags = static_cast<unsigned char>(bytes[20]) | (static_cast<unsigned char>(bytes[21]) << 8);
    // HasLinkInfo, HasName, HasWorkingDir, IsUnicode; no IDList.
    EXPECT_EQ(flags, 0x2u | 0x4u | 0x10u | 0x80u);
    // The file ends with the terminal extra-data block.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));
}

TEST(ShellLink, ReadsWindowsStyleLinks) {
    // IDList (skipped), an ANSI LinkInfo with base path and suffix, Unicode strings.
    std::string link = header(0x1 | 0x2 | 0x4 | 0x10 | 0x80);
    std::string items;
    // An item's size counts its own two bytes, so 4 covers "xy"; with the closing zero the list is
    // 6 bytes, and that 6 leaves out the list's own size field.
    put16(items, 4);
    items += "xy";
    put16(items, 0);
    put16(link, static_cast<uint16_t>(items.size()));
    link += items;
    // Each offset is patched with the current size just before its piece is appended: the volume
    // block lands at 28, the base path at 28 + 17 = 45, the suffix at 45 + 9 = 54, and the total
    // is 65.
    std::string info(0x1C, '\0');
    set32(info, 4, 0x1C);
    set32(info, 8, 1);
    set32(info, 12, static_cast<uint32_t>(info.size()));
    put32(info, 0x11);
    put32(info, 3);
    put32(info, 0x1234);
    put32(info, 0x10);
    info += '\0';
    set32(info, 16, static_cast<uint32_t>(info.size()));
    info += std::string("C:\\data\\") + '\0';
    set32(info, 24, static_cast<uint32_t>(info.size()));
    info += std::string("report.txt") + '\0';
    set32(info, 0, static_cast<uint32_t>(info.size()));
    link += info;
    // The count is in characters, not bytes, and no terminator follows: "report" gives 6, then 12
    // bytes. Widening char by char holds for ASCII only.
    auto wide = [&](const std::string& ascii) {
        put16(link, static_cast<uint16_t>(ascii.size()));
        for (char c : ascii) put16(link, static_cast<uint16_t>(c));
    };
    // Strings carry no tag, so their order alone tells them apart: the name must precede the
    // working directory.
    wide("report");
    wide("C:\\data\\");
    put32(link, 0);

    ShellLink parsed;
    ASSERT_TRUE(parse(link, parsed));
    EXPECT_EQ(parsed.target, "C:\\data\\report.txt");
    EXPECT_EQ(parsed.description, "report");
    EXPECT_EQ(parsed.workingDirectory, "C:\\data\\");

    // A network target: the share name and the suffix.
    std::string net = header(0x2);
    std::string ninfo(0x1C, '\0');
    set32(ninfo, 4, 0x1C);
    set32(ninfo, 8, 2);
    set32(ninfo, 20, static_cast<uint32_t>(ninfo.size()));
    // The name starts right after this 20-byte head. The share block is 20 + 15 = 35 bytes, which
    // puts the suffix at 28 + 35 = 63.
    std::string share(0x14, '\0');
    set32(share, 8, 0x14);
    share += std::string("\\\\server\\share") + '\0';
    set32(share, 0, static_cast<uint32_t>(share.size()));
    ninfo += share;
    set32(ninfo, 24, static_cast<uint32_t>(ninfo.size()));
    ninfo += std::string("dir\\f.txt") + '\0';
    set32(ninfo, 0, static_cast<uint32_t>(ninfo.size()));
    net += ninfo;
    ASSERT_TRUE(parse(net, parsed));
    // Neither piece holds the backslash between them; the parser has to add it.
    EXPECT_EQ(parsed.target, "\\\\server\\share\\dir\\f.txt");

    // HasExpString: the environment block's raw target wins.
    std::string env = header(0x200 | 0x80);
    // The block size counts itself: 8 bytes of head, 260 of ANSI and 520 of UTF-16 make 788, or
    // 0x314.
    put32(env, 0x314);
    put32(env, 0xA0000001);
    std::string ansi = "%USERPROFILE%\\a.txt";
    ansi.resize(260, '\0');
    env += ansi;
    std::string unicode;
    for (char c : std::string("%USERPROFILE%\\a.txt")) put16(unicode, static_cast<uint16_t>(c));
    unicode.resize(520, '\0');
    env += unicode;
    put32(env, 0);
    ASSERT_TRUE(parse(env, parsed));
    EXPECT_EQ(parsed.target, "%USERPROFILE%\\a.txt");
}

TEST(ShellLink, DamagedLinksAreRefused) {
    const std::string good = encodeShellLink({"/data/report.txt", "/data/", "report"});
    ShellLink link;
    ASSERT_TRUE(parse(good, link));

    // Every cut that removes part of a structure (the terminal block aside).
    for (size_t size = 0; size + 4 < good.size(); ++size) {
        EXPECT_FALSE(parse(good.substr(0, size), link)) << size;
        // The link still holds the good parse on the first pass, so this shows that a refusal
        // clears old fields.
        EXPECT_TRUE(link.target.empty() && link.description.empty() && link.workingDirectory.empty());
    }

    struct Damage {
        const char* what;
        size_t at;
        uint32_t value;
    };
    // The encoder writes no ID list, so the link info starts right at 0x4C and its fields are
    // addressed from there.
    const Damage damages[] = {
        {"header size", 0, 0x4D},
        {"class id", 4, 0x12345678},
        {"link info size past the end", 0x4C, 0xFFFF},
        {"link info header size", 0x4C + 4, 0x08},
        {"base path offset past the info", 0x4C + 16, 0x7FFF},
        {"unicode base path offset past the info", 0x4C + 28, 0x7FFF},
    };
    for (const Damage& d : damages) {
        // Damage goes into a new copy, so each refusal has a single cause.
        std::string bad = good;
        set32(bad, d.at, d.value);
        EXPECT_FALSE(parse(bad, link)) << d.what;
    }

    // A string count that runs past the end.
    std::string bad = header(0x4 | 0x80);
    // Fifty UTF-16 characters need 100 bytes, and two follow.
    put16(bad, 50);
    bad += "ab";
    EXPECT_FALSE(parse(bad, link));
    // An ID list whose items run past the list.
    bad = header(0x1);
    put16(bad, 4);
    // The list is 4 bytes long, yet its first item claims 9.
    put16(bad, 9);
    put16(bad, 0);
    EXPECT_FALSE(parse(bad, link));
    // An extra-data block that runs past the end.
    bad = header(0);
    // The block claims 100 bytes but ends after 8, its own size field included.
    put32(bad, 100);
    put32(bad, 0xA0000001);
    EXPECT_FALSE(parse(bad, link));
    // A null pointer with a nonzero size must be refused before any byte is read.
    EXPECT_FALSE(parseShellLink(nullptr, 10, link));
}

}  // namespace
