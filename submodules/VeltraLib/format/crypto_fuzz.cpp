// AES-GCM decryption of arbitrary bytes under a fixed key: never out of
// bounds, never authenticates a forgery, and a stream fed in pieces agrees
// with the whole input. Every input also round-trips through encryption.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "format/Crypto.h"

namespace {

using orvik::Crypto;

std::shared_ptr<Crypto::Key> fixedKey() {
    static const unsigned char bytes[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                            17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    static const auto key = std::make_shared<Crypto::Key>(bytes, sizeof bytes);
    return key;
}

bool decryptInPieces(const uint8_t* data, size_t size, size_t piece, std::vector<char>& out) {
    Crypto::Stream stream(Crypto::DECRYPT, fixedKey(), "ad", 2, nullptr);
    for (size_t at = 0; at < size; at += piece) {
        const size_t n = size - at < piece ? size - at : piece;
        if (!stream.update(data + at, n, out)) return false;
    }
    return stream.finish(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> whole, pieces;
    const bool wholeOk = decryptInPieces(data, size, size == 0 ? 1 : size, whole);
    const size_t piece = size == 0 ? 1 : data[0] % 40 + 1;
    const bool piecesOk = decryptInPieces(data, size, piece, pieces);
    if (wholeOk != piecesOk) abort();
    // A random input authenticating under the fixed key would be a forgery.
    if (wholeOk) abort();
    if (size < Crypto::OVERHEAD ? !whole.empty() : whole.size() > size - Crypto::OVERHEAD) abort();

    Crypto::Stream enc(Crypto::ENCRYPT, fixedKey(), "ad", 2, nullptr);
    std::vector<char> sealed, back;
    if (!enc.update(data, size, sealed) || !enc.finish(sealed) || sealed.size() != size + Crypto::OVERHEAD) abort();
    if (!decryptInPieces(reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size(), piece, back)) abort();
    if (back != std::vector<char>(data, data + size)) abort();
    return 0;
}
