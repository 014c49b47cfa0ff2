/*
 * Converts a ShellLink to the bytes of a link file and back. Reading goes from readShellLink,
 * which loads the file, to parseShellLink, which checks the fixed header and then walks the
 * optional parts in file order. Flags in the header say which parts are present, and each step
 * moves a shared position past its part, so no step can be left out or reordered. encodeShellLink
 * writes the parts in that same order. Malformed input ends the parse with false.
 */
#include "runtime/platform/ShellLink.h"

#include <array>
#include <optional>
#include <vector>

#include "runtime/platform/File.h"

namespace orvik::platform {

namespace {

// Both the length of the fixed header, 76 bytes, and the value its first field must hold.
constexpr uint32_t HEADER_SIZE = 0x4C;
constexpr std::array<uint8_t, 16> LINK_CLSID = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Link flags.
constexpr uint32_t HAS_ID_LIST = 0x1;
constexpr uint32_t HAS_LINK_INFO = 0x2;
constexpr uint32_t HAS_NAME = 0x4;
constexpr uint32_t HAS_RELATIVE_PATH = 0x8;
constexpr uint32_t HAS_WORKING_DIR = 0x10;
constexpr uint32_t HAS_ARGUMENTS = 0x20;
constexpr uint32_t HAS_ICON_LOCATION = 0x40;
constexpr uint32_t IS_UNICODE = 0x80;
constexpr uint32_t HAS_EXP_STRING = 0x200;

// LinkInfo.
constexpr uint32_t LINK_INFO_HEADER_ANSI = 0x1C;
// Eight bytes longer than the ANSI header: two more 32-bit offsets, at 28 and 32, for the Unicode
// strings.
constexpr uint32_t LINK_INFO_HEADER_UNICODE = 0x24;
constexpr uint32_t VOLUME_ID_AND_LOCAL_BASE_PATH = 0x1;
constexpr uint32_t COMMON_NETWORK_RELATIVE_LINK = 0x2;
constexpr uint32_t DRIVE_FIXED = 3;
constexpr uint32_t SHOW_NORMAL = 1;

// Extra data: the environment variables block and its fixed fields.
constexpr uint32_t ENVIRONMENT_BLOCK = 0xA0000001;
// 8 bytes of size and signature, then the two fixed text fields: 8 + 260 + 520 = 788.
constexpr uint32_t ENVIRONMENT_BLOCK_SIZE = 0x314;
constexpr size_t ENVIRONMENT_ANSI_SIZE = 260;
constexpr size_t ENVIRONMENT_UNICODE_SIZE = 520;

// ---- text ----------------------------------------------------------------

// Decodes one UTF-8 sequence at text[at]; nullopt when malformed.
std::optional<char32_t> nextCodePoint(std::string_view text, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length, to refuse overlong forms: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach. Surrogates and values above 0x10FFFF are refused too.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    // The position moves only on success, so a loop over text must either stop at nullopt or be
    // given checked text.
    at += length;
    return value;
}

bool isUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();)
        if (!nextCodePoint(text, at)) return false;
    return true;
}

void putUnit(std::string& out, uint16_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

// UTF-8 (already checked) as little-endian UTF-16 units; the unit count is
// added to units.
std::string toUtf16(std::string_view text, size_t& units) {
    std::string out;
    // The count starts from zero at each call, whatever the caller's variable held.
    units = 0;
    for (size_t at = 0; at < text.size();) {
        char32_t value = nextCodePoint(text, at).value_or(0xFFFD);
        if (value >= 0x10000) {
            // A surrogate pair carries 20 bits, ten in each half: U+1F600 leaves 0xF600, which
            // becomes D83D DE00.
            value -= 0x10000;
            putUnit(out, static_cast<uint16_t>(0xD800 + (value >> 10)));
            putUnit(out, static_cast<uint16_t>(0xDC00 + (value & 0x3FF)));
            units += 2;
        } else {
            putUnit(out, static_cast<uint16_t>(value));
            ++units;
        }
    }
    return out;
}

// Expects a valid code point; fromUtf16 replaces lone surrogates before calling. U+20AC takes the
// third branch and becomes E2 82 AC.
void putUtf8(std::string& out, char32_t value) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

// Little-endian UTF-16 bytes to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string fromUtf16(const uint8_t* data, size_t units) {
    std::string out;
    auto unit = [&](size_t i) { return static_cast<char32_t>(data[2 * i] | (data[2 * i + 1] << 8)); };
    for (size_t i = 0; i < units; ++i) {
        char32_t value = unit(i);
        // The test of i + 1 comes before the next unit is read, so a high surrogate at the very
        // end falls through to the replacement below.
        if (value >= 0xD800 && value <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            value = 0x10000 + ((value - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            // The low half is already used; without this step it would be read again as a lone
            // surrogate.
            ++i;
        } else if (value >= 0xD800 && value <= 0xDFFF) {
            value = 0xFFFD;
        }
        putUtf8(out, value);
    }
    return out;
}

// The ANSI copy of a Unicode field: ASCII kept, everything else "?", as the
// system does for characters its code page lacks.
std::string toAnsi(std::string_view text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        char32_t value = nextCodePoint(text, at).value_or('?');
        // One "?" stands for a whole character, however many UTF-8 bytes it had.
        out += value < 0x80 ? static_cast<char>(value) : '?';
    }
    return out;
}

// ---- writing -------------------------------------------------------------

void put16(std::string& out, uint16_t value) { putUnit(out, value); }

void put32(std::string& out, uint32_t value) {
    put16(out, static_cast<uint16_t>(value & 0xFFFF));
    put16(out, static_cast<uint16_t>(value >> 16));
}

// Overwrites four bytes that out must already hold. linkInfo uses it for offsets and sizes known
// only once later parts are appended.
void set32(std::string& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Builds the structure that readLinkInfo takes apart. Offsets count from the start of info, so
// each is recorded as the current length just before its part is appended. In the ANSI form the
// volume part begins at 28 and takes 17 bytes, so the path begins at 45; in the Unicode form it
// begins at 53.
std::string linkInfo(std::string_view target, bool unicode) {
    std::string info;
    uint32_t headerSize = unicode ? LINK_INFO_HEADER_UNICODE : LINK_INFO_HEADER_ANSI;
    // New bytes are zero, so header fields not set below, such as the network offset at 20, read
    // as absent.
    info.resize(headerSize);
    set32(info, 4, headerSize);
    set32(info, 8, VOLUME_ID_AND_LOCAL_BASE_PATH);
    // VolumeID: size, fixed drive, no serial, an empty label right after.
    set32(info, 12, static_cast<uint32_t>(info.size()));
    // Four 32-bit fields make 16 bytes, and the label's single NUL makes 17. The label offset
    // written below, 0x10, points at that NUL.
    put32(info, 0x11);
    put32(info, DRIVE_FIXED);
    put32(info, 0);
    put32(info, 0x10);
    info += '\0';
    set32(info, 16, static_cast<uint32_t>(info.size()));
    info += unicode ? toAnsi(target) : std::string(target);
    info += '\0';
    set32(info, 24, static_cast<uint32_t>(info.size()));
    info += '\0';  // empty common path suffix
    if (unicode) {
        size_t units = 0;
        set32(info, 28, static_cast<uint32_t>(info.size()));
        info += toUtf16(target, units);
        put16(info, 0);
        set32(info, 32, static_cast<uint32_t>(info.size()));
        put16(info, 0);
    }
    // Filled in last, because the reader moves on by this total to find the next part.
    set32(info, 0, static_cast<uint32_t>(info.size()));
    return info;
}

// The count is in characters of the chosen form, UTF-16 units or bytes, and no terminator follows.
// It fits 16 bits because encodeShellLink refuses fields above 0xFFFF bytes, and UTF-8 text never
// has more UTF-16 units than bytes.
void putString(std::string& out, std::string_view text, bool unicode) {
    if (unicode) {
        size_t units = 0;
        std::string bytes = toUtf16(text, units);
        put16(out, static_cast<uint16_t>(units));
        out += bytes;
    } else {
        put16(out, static_cast<uint16_t>(text.size()));
        out += text;
    }
}

// ---- reading -------------------------------------------------------------

// Bounds-checked little-endian reader over a byte range.
class Reader {
public:
    // Borrows the bytes, which must outlive the reader.
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    // Compares by subtraction, so a huge count from the file cannot wrap around as at + count
    // could. The reads below do no checks of their own; callers ask has first or know the range
    // from an earlier check.
    bool has(size_t at, size_t count) const { return at <= size_ && count <= size_ - at; }
    uint16_t u16(size_t at) const { return static_cast<uint16_t>(data_[at] | (data_[at + 1] << 8)); }
    uint32_t u32(size_t at) const { return u16(at) | (static_cast<uint32_t>(u16(at + 2)) << 16); }
    const uint8_t* at(size_t offset) const { return data_ + offset; }

    // A NUL-terminated byte string starting at offset within [0, end).
    bool text(size_t offset, size_t end, std::string& out) const {
        // An offset at or past end runs no step and gives false, so offsets taken from a file need
        // no separate check. The caller must keep end within the data.
        for (size_t i = offset; i < end; ++i)
            if (data_[i] == 0) {
                out.assign(reinterpret_cast<const char*>(data_ + offset), i - offset);
                return true;
            }
        return false;
    }
    // A NUL-terminated UTF-16 string starting at offset within [0, end).
    bool wideText(size_t offset, size_t end, std::string& out) const {
        // Steps by whole units from offset, so two zero bytes that straddle two units do not end
        // the string. An odd last byte is ignored.
        for (size_t i = offset; i + 1 < end; i += 2)
            if (data_[i] == 0 && data_[i + 1] == 0) {
                out = fromUtf16(data_ + offset, (i - offset) / 2);
                return true;
            }
        return false;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

// Checks the list's structure without using its content, then leaves pos after it. A stated size
// below 2 fails, as there is no room for the closing zero.
bool skipIdList(const Reader& in, size_t& pos) {
    if (!in.has(pos, 2)) return false;
    size_t size = in.u16(pos);
    pos += 2;
    if (!in.has(pos, size)) return false;
    // Items: a 2-byte size each, the list ends with a zero size.
    size_t end = pos + size, item = pos;
    while (true) {
        if (item + 2 > end) return false;
        size_t itemSize = in.u16(item);
        if (itemSize == 0) break;
        // An item's size includes its own two bytes. A size of 1 is refused, and any accepted item
        // moves the walk forward.
        if (itemSize < 2 || itemSize > end - item) return false;
        item += itemSize;
    }
    // The stated size decides where the next part begins, even when the closing zero came earlier.
    pos = end;
    return true;
}

// The target a LinkInfo structure names; "" when it names none.
bool readLinkInfo(const Reader& in, size_t& pos, std::string& target) {
    if (!in.has(pos, 4)) return false;
    size_t size = in.u32(pos);
    // The minimum of 28 bytes covers every fixed field read below, the last of them at 24.
    if (size < LINK_INFO_HEADER_ANSI || !in.has(pos, size)) return false;
    // Offsets in the structure count from its own start, and this reader keeps them inside it.
    Reader info(in.at(pos), size);
    size_t headerSize = info.u32(4);
    uint32_t flags = info.u32(8);
    if (headerSize < LINK_INFO_HEADER_ANSI || headerSize > size) return false;
    bool wide = headerSize >= LINK_INFO_HEADER_UNICODE;
    // Both forms of a string must be sound when present; the Unicode one is used.
    auto pick = [&](size_t ansiOffset, size_t wideOffset, bool required, std::string& out) {
        std::string ansi, unicode;
        if ((ansiOffset != 0 || required) && !info.text(ansiOffset, size, ansi)) return false;
        if (wideOffset != 0 && !info.wideText(wideOffset, size, unicode)) return false;
        out = wideOffset != 0 ? unicode : ansi;
        return true;
    };
    std::string suffix;
    if (!pick(info.u32(24), wide ? info.u32(32) : 0, false, suffix)) return false;
    std::string base;
    // A local path wins when both flags are set; the network part is then not looked at.
    if (flags & VOLUME_ID_AND_LOCAL_BASE_PATH) {
        size_t volume = info.u32(12);
        // The volume's content is not used, but it must lie after the header, hold its four fixed
        // fields and fit in the structure.
        if (volume < headerSize || !info.has(volume, 4) || info.u32(volume) < 0x10 ||
            !info.has(volume, info.u32(volume)))
            return false;
        if (!pick(info.u32(16), wide ? info.u32(28) : 0, true, base)) return false;
    } else if (flags & COMMON_NETWORK_RELATIVE_LINK) {
        size_t network = info.u32(20);
        if (network < headerSize || !info.has(network, 0x14)) return false;
        size_t networkSize = info.u32(network);
        if (networkSize < 0x14 || !info.has(network, networkSize)) return false;
        Reader share(info.at(network), networkSize);
        size_t nameOffset = share.u32(8);
        // A name offset above 0x14 shows that the share's header goes on past its fixed fields,
        // and the offset of the Unicode name stands there. When that is nonzero, the ANSI name is
        // not read.
        size_t wideNameOffset = nameOffset > 0x14 && share.has(0x14, 4) ? share.u32(0x14) : 0;
        if (wideNameOffset != 0) {
            if (!share.wideText(wideNameOffset, networkSize, base)) return false;
        } else if (!share.text(nameOffset, networkSize, base)) {
            return false;
        }
        // The share name and the path below it are stored apart, so a share ending in "data" and
        // the suffix "x" give "data\x". A local base and its suffix are joined as they stand.
        if (!base.empty() && !suffix.empty() && base.back() != '\\') base += '\\';
    }
    // A suffix without a base names no target.
    target = base.empty() ? std::string() : base + suffix;
    pos += size;
    return true;
}

// With a null out the string is checked and skipped, which still moves pos to the next one.
bool readString(const Reader& in, size_t& pos, bool unicode, std::string* out) {
    if (!in.has(pos, 2)) return false;
    size_t count = in.u16(pos);
    size_t bytes = unicode ? count * 2 : count;
    pos += 2;
    if (!in.has(pos, bytes)) return false;
    if (out != nullptr)
        *out = unicode ? fromUtf16(in.at(pos), count)
                       : std::string(reinterpret_cast<const char*>(in.at(pos)), count);
    pos += bytes;
    return true;
}

// Extra data blocks up to the terminal block; the environment block's target.
bool readExtraData(const Reader& in, size_t pos, size_t size, std::string& environmentTarget) {
    while (in.has(pos, 4)) {
        size_t blockSize = in.u32(pos);
        if (blockSize < 4) return true;  // terminal block
        // A block needs 8 bytes for its size and signature. This also makes the walk advance on
        // every round.
        if (blockSize < 8 || !in.has(pos, blockSize)) return false;
        if (in.u32(pos + 4) == ENVIRONMENT_BLOCK && blockSize >= ENVIRONMENT_BLOCK_SIZE) {
            size_t ansi = pos + 8, wide = ansi + ENVIRONMENT_ANSI_SIZE;
            // The Unicode field is preferred; the ANSI one is tried when that is empty or lacks a
            // terminator. The size test above puts both fields inside the block.
            if (!in.wideText(wide, wide + ENVIRONMENT_UNICODE_SIZE, environmentTarget) ||
                environmentTarget.empty())
                in.text(ansi, ansi + ENVIRONMENT_ANSI_SIZE, environmentTarget);
        }
        pos += blockSize;
    }
    (void)size;
    return true;  // a file that ends without the terminal block is still read
}

}  // namespace

bool parseShellLink(const uint8_t* data, size_t size, ShellLink& link) {
    // Cleared before any check, so every failure leaves the caller with empty fields.
    link = ShellLink();
    if (data == nullptr) return false;
    Reader in(data, size);
    if (!in.has(0, HEADER_SIZE) || in.u32(0) != HEADER_SIZE) return false;
    for (size_t i = 0; i < LINK_CLSID.size(); ++i)
        if (data[4 + i] != LINK_CLSID[i]) return false;
    uint32_t flags = in.u32(20);
    bool unicode = (flags & IS_UNICODE) != 0;
    size_t pos = HEADER_SIZE;
    if ((flags & HAS_ID_LIST) && !skipIdList(in, pos)) return false;
    // Filled apart from link, so that a failure in a later part does not hand out the fields
    // already read.
    ShellLink parsed;
    if ((flags & HAS_LINK_INFO) && !readLinkInfo(in, pos, parsed.target)) return false;
    struct Field {
        uint32_t flag;
        std::string* out;
    };
    // The rows are in file order, and each string begins where the last one ended. Those with a
    // null out are not kept but must be read to reach the ones after them.
    const Field fields[] = {{HAS_NAME, &parsed.description},
                            {HAS_RELATIVE_PATH, nullptr},
                            {HAS_WORKING_DIR, &parsed.workingDirectory},
                            {HAS_ARGUMENTS, nullptr},
                            {HAS_ICON_LOCATION, nullptr}};
    for (const Field& field : fields)
        if ((flags & field.flag) && !readString(in, pos, unicode, field.out)) return false;
    std::string environmentTarget;
    if (!readExtraData(in, pos, size, environmentTarget)) return false;
    // A link whose target holds environment variables keeps that raw form.
    if ((flags & HAS_EXP_STRING) && !environmentTarget.empty()) parsed.target = environmentTarget;
    link = std::move(parsed);
    return true;
}

std::string encodeShellLink(const ShellLink& link) {
    // StringData counts its characters in 16 bits.
    for (const std::string* field : {&link.target, &link.workingDirectory, &link.description})
        if (field->size() > 0xFFFF) return {};
    // One flag covers every string in the file, so a single field that is not UTF-8, such as one
    // with a lone byte E9, turns all three to ANSI.
    bool unicode = isUtf8(link.target) && isUtf8(link.workingDirectory) && isUtf8(link.description);
    uint32_t flags = unicode ? IS_UNICODE : 0;
    // An empty field gets no flag and no bytes, and parses back as empty.
    if (!link.target.empty()) flags |= HAS_LINK_INFO;
    if (!link.description.empty()) flags |= HAS_NAME;
    if (!link.workingDirectory.empty()) flags |= HAS_WORKING_DIR;

    std::string out;
    // The fields up to the reserved bytes must add up to HEADER_SIZE: 4 + 16 + 4 + 4 + 24 + 4 + 4
    // + 4 + 2 + 10 = 76.
    put32(out, HEADER_SIZE);
    out.append(reinterpret_cast<const char*>(LINK_CLSID.data()), LINK_CLSID.size());
    put32(out, flags);
    put32(out, 0);                      // file attributes
    out.append(24, '\0');               // creation, access and write times
    put32(out, 0);                      // file size
    put32(out, 0);                      // icon index
    put32(out, SHOW_NORMAL);
    put16(out, 0);                      // hot key
    out.append(10, '\0');               // reserved
    // These parts must keep the parser's order: LinkInfo, description, working directory.
    if (!link.target.empty()) out += linkInfo(link.target, unicode);
    if (!link.description.empty()) putString(out, link.description, unicode);
    if (!link.workingDirectory.empty()) putString(out, link.workingDirectory, unicode);
    put32(out, 0);                      // terminal block
    return out;
}

bool readShellLink(std::string_view path, ShellLink& link) {
    link = ShellLink();
    // Only a regular file can be a link; opening a FIFO of that name would block.
    Status info;
    if (!status(path, info, true) || info.kind != Kind::REGULAR || info.size > MAX_SHELL_LINK_SIZE)
        return false;
    int file = open(path, Access::READ, false, false);
    if (file < 0) return false;
    uint64_t size = 0;
    bool loaded = false;
    // The size is asked again of the open file, since the path may have changed after the check
    // above. This is the size that sets the buffer.
    if (fileSize(file, size) && size <= MAX_SHELL_LINK_SIZE) {
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        uint64_t done = 0;
        // A short read counts as failure, so a partly filled buffer is never parsed.
        loaded = readAt(file, bytes.data(), size, 0, done) && done == size &&
                 parseShellLink(bytes.data(), bytes.size(), link);
    }
    close(file);
    return loaded;
}

bool writeShellLink(std::string_view path, const ShellLink& link) {
    std::string bytes = encodeShellLink(link);
    // encodeShellLink gives no bytes when a field is too long; a file already at path is then left
    // as it is.
    return !bytes.empty() && replaceFile(path, bytes);
}

}  // namespace orvik::platform
