// Text services of the utility object on arbitrary bytes: the conversions
// must round-trip what is well formed, never produce malformed UTF-8, and
// nothing may crash or hang.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/Framework.h"

namespace {

// Fuzz builds keep NDEBUG, so a broken property aborts explicitly.
void check(bool property) {
    if (!property) std::abort();
}

const orvik::Framework& framework() {
    static const orvik::Framework instance;
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const orvik::Framework& fw = framework();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // UTF-8 -> UTF-16 -> UTF-8: the result is well formed and stable, and
    // equals the input when the input was well formed.
    const std::string back = fw.convert(fw.convert(bytes));
    const bool hasNul = back.find('\0') != std::string::npos;
    if (!hasNul) check(fw.is(back + "x", orvik::Framework::UTF8TEXT));  // "x": never trimmed to nothing
    check(fw.convert(fw.convert(back)) == back);
    if (bytes.find('\0') == std::string::npos && fw.is(bytes + "x", orvik::Framework::UTF8TEXT))
        check(back == bytes);

    // UTF-16 units -> UTF-8 -> UTF-16 -> UTF-8 is stable.
    std::u16string units(size / 2, u'\0');
    if (!units.empty()) std::memcpy(units.data(), data, units.size() * 2);
    const std::string narrow = fw.convert(units);
    check(fw.convert(fw.convert(narrow)) == narrow);

    // Everything else must simply survive.
    std::vector<std::string> pieces;
    fw.split(bytes, "/", pieces);
    fw.sizeBytes(bytes);
    for (uint8_t cls = 0; cls <= 12; ++cls) fw.is(bytes, cls);
    std::string copy = bytes;
    fw.transform(copy, orvik::Framework::CAPITALIZE);
    fw.contains(units.substr(0, 4), units);
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof(value));
        fw.bytes(value);
    }
    return 0;
}
