// Arbitrary bytes as the metadata blob of a container index: loading must
// end with a map (possibly empty) whose dump loads back to the same entries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/EXIF.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static orvik::Framework fw;
    static orvik::Log* log = [] {
        auto* silent = new orvik::Log(&fw, "");
        silent->setTargets({});
        return silent;
    }();
    const std::vector<char> blob(data, data + size);
    orvik::EXIF map(&fw, log);
    // A small bound keeps decompression bombs quick.
    map.load(blob, 1 << 20);
    map.setMethod(6);
    const std::vector<char> dumped = map.dump();
    orvik::EXIF again(&fw, log);
    again.setMethod(6);
    again.load(dumped);
    if (again.size() != map.size() || again.dump() != dumped) std::abort();
    return 0;
}
