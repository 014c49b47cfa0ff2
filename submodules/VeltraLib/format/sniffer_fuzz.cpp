// Content detection on arbitrary bytes: never out of bounds, always a known
// kind, and the candidates are only the lists the profiles allow.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "format/sniffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvik;
    const compressor_content_t kind = detectContent(data, size);
    if (kind > CONTENT_DATABASE) abort();

    // Fed in two pieces split by the first byte, the sniffer sees the same
    // sample as detectContent (inputs stay below the 64 KiB sample).
    compressor_sniffer_t sniffer;
    const size_t split = size == 0 ? 0 : data[0] % (size + 1);
    sniffer.feed(data, split);
    sniffer.feed(data + split, size - split);
    if (size > 0 && size <= compressor_sniffer_t::SAMPLE_LIMIT && sniffer.kind() != kind) abort();
    const double entropy = sniffer.entropy();
    if (entropy < 0.0 || entropy > 8.0 + 1e-9) abort();

    const std::vector<std::vector<uint8_t>> lists = {{1, 3}, {6, 3}, {2, 5, 9}, {}};
    for (uint8_t profile = 0; profile < 4; ++profile) {
        const auto got = sniffer.candidates(profile);
        if (size == 0 ? !got.empty() : (got != lists[profile] && got != std::vector<uint8_t>{0})) abort();
    }
    return 0;
}
