// Base64 decoding of arbitrary text: never out of bounds; whatever decodes
// re-encodes to text that decodes to the same bytes, and any bytes survive an
// encode-decode round trip.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "format/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static orvik::Crypto crypto(nullptr);
    std::vector<char> decoded, encoded, again;

    if (crypto.base64(data, size, orvik::Crypto::DECODE, decoded)) {
        if (size % 4 != 0 || decoded.size() > size / 4 * 3 || decoded.size() + 2 < size / 4 * 3) abort();
        if (!crypto.base64(decoded.data(), decoded.size(), orvik::Crypto::ENCODE, encoded)) abort();
        if (encoded.size() != size) abort();
        if (!crypto.base64(encoded.data(), encoded.size(), orvik::Crypto::DECODE, again) || again != decoded) abort();
    } else if (!decoded.empty()) {
        abort();
    }

    if (!crypto.base64(data, size, orvik::Crypto::ENCODE, encoded)) abort();
    if (!crypto.base64(encoded.data(), encoded.size(), orvik::Crypto::DECODE, again)) abort();
    if (again != std::vector<char>(data, data + size)) abort();
    return 0;
}
