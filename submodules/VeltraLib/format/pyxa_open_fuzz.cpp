// Opens a crafted container file through the format object and reads every
// record it lists, whole, by range and by piece. The first input byte picks
// the mode: bit 0 set repairs the magic, the version and every CityHash field
// (frame checksums of a plain index, index, information block, header) so
// that inputs reach the parsers and decoders behind the checksums; bit 1
// sets a password.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "format/Pyxa.h"
#include "runtime/CityHash.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"

using orvik::Pyxa;

namespace {

uint64_t get(const std::string& s, size_t at, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= uint64_t(uint8_t(s[at + i])) << (8 * i);
    return v;
}

void set(std::string& s, size_t at, uint64_t v, size_t n) {
    for (size_t i = 0; i < n; ++i) s[at + i] = char(uint8_t(v >> (8 * i)));
}

bool inside(const std::string& s, uint64_t offset, uint64_t size) {
    return offset <= s.size() && size <= s.size() - offset;
}

// Walks a plain index body leniently, fixing frame checksums; collects ids.
void fixIndexBody(std::string& file, size_t bodyAt, size_t bodyEnd, std::vector<uint64_t>& records) {
    size_t p = bodyAt + 4 + 8;
    if (p + 8 > bodyEnd) return;
    const uint64_t meta = get(file, p, 8);
    p += 8;
    if (meta > bodyEnd - p) return;
    p += meta;
    if (p + 8 > bodyEnd) return;
    const uint64_t frames = get(file, p, 8);
    p += 8;
    for (uint64_t i = 0; i < frames && p + 36 <= bodyEnd; ++i, p += 36) {
        const uint64_t offset = get(file, p + 8, 8), stored = get(file, p + 24, 4);
        if (!inside(file, offset, stored)) continue;
        set(file, p + 16, Pyxa::frameChecksum(file.data() + offset, stored, uint8_t(file[p + 35])), 8);
    }
    if (p + 8 > bodyEnd) return;
    const uint64_t slices = get(file, p, 8);
    p += 8;
    for (uint64_t i = 0; i < slices && p + 24 <= bodyEnd && records.size() < 256; ++i, p += 24)
        records.push_back(get(file, p, 8));
}

void repair(std::string& file, std::vector<uint64_t>& records, bool password) {
    if (file.size() < Pyxa::HEADER_SIZE) return;
    std::memcpy(&file[0], "VELTRA", 6);
    // One salt for every input, so the derived key comes from the key cache
    // instead of a fresh key derivation per input.
    if (password) std::memset(&file[13], 0, 16);
    if (uint8_t(file[6]) > 4) file[6] = 4;
    if (uint8_t(file[6]) == 4) file[7] = file[8] = file[9] = 0;
    const uint64_t infoOffset = get(file, 53, 8), infoSize = get(file, 61, 8);
    const uint64_t indexOffset = get(file, 69, 8), indexSize = get(file, 77, 8);
    if (inside(file, indexOffset, indexSize) && indexSize > 1) {
        if (file[indexOffset] == 0 && (file[10] & 1) == 0)
            fixIndexBody(file, indexOffset + 1, indexOffset + indexSize, records);
        set(file, 101, orvik::CityHash64(file.data() + indexOffset, indexSize), 8);
    }
    if (inside(file, infoOffset, infoSize))
        set(file, 93, orvik::CityHash64(file.data() + infoOffset, infoSize), 8);
    set(file, 109, orvik::CityHash64(file.data() + 6, 103), 8);
}

struct Fixture {
    orvik::Framework framework;
    orvik::Log log{&framework, ""};
    std::string path;
    Fixture() {
        log.setTargets({});
        char name[] = "/tmp/pyxa-open-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        path = name;
    }
    ~Fixture() { std::remove(path.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<uint64_t> records;
    if (mode & 1) repair(file, records, (mode & 2) != 0);
    for (uint64_t id = 1; id <= 4; ++id) records.push_back(id);
    FILE* out = std::fopen(fixture.path.c_str(), "wb");
    if (out == nullptr) return 0;
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);

    Pyxa pyxa(fixture.path, &fixture.framework, &fixture.log);
    pyxa.setLimits(uint64_t(64) << 20, 0, 0, 16u << 20);
    if (mode & 2) pyxa.setPassword("fuzz", "", 128);
    pyxa.info();
    pyxa.version();
    pyxa.isEncrypted();
    if (!pyxa.isLoaded()) return 0;
    pyxa.meta();
    pyxa.maxFrameSize();
    std::vector<char> bytes;
    for (uint64_t id : records) {
        pyxa.read(id, bytes);
        pyxa.readRange(id, 3, 100, bytes);
        const uint32_t n = pyxa.slices(id);
        for (uint32_t i = 0; i < n && i < 8; ++i) pyxa.piece(id, i);
    }
    return 0;
}
