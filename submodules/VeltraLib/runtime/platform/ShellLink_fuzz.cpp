// Arbitrary bytes read as a shell link must never crash the reader; what
// parses must encode and parse back to the same fields.
//
// Each input is read twice: as it stands, and behind the 20 bytes every link
// starts with (header size and class id), so that random inputs get past the
// header and exercise the structures after it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/platform/ShellLink.h"

namespace {

void check(const uint8_t* data, size_t size) {
    orvik::platform::ShellLink link;
    if (!orvik::platform::parseShellLink(data, size, link)) return;
    std::string bytes = orvik::platform::encodeShellLink(link);
    if (bytes.empty()) return;
    orvik::platform::ShellLink again;
    if (!orvik::platform::parseShellLink(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), again))
        std::abort();
    if (again.target != link.target || again.workingDirectory != link.workingDirectory ||
        again.description != link.description)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    check(data, size);
    static const uint8_t start[20] = {0x4C, 0, 0, 0, 0x01, 0x14, 0x02, 0x00, 0x00, 0x00,
                                      0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
    std::vector<uint8_t> framed(start, start + sizeof start);
    framed.insert(framed.end(), data, data + size);
    check(framed.data(), framed.size());
    return 0;
}
