/*
 * Hashes a byte range to 64 bits, picking the routine by length: up to 16, up to 32 and up to 64
 * bytes each have their own, and longer input goes through a block loop. The short routines read
 * windows from both ends that may overlap, so no input needs padding. All arithmetic is unsigned
 * and wraps, and the results depend on that. No state outlives a call, so concurrent calls do not
 * affect each other.
 */
#include "runtime/CityHash.h"

#include <utility>

// CityHash v1.1, 64-bit paths. Words are read little-endian whatever the
// host order, so stored checksums verify on every build.

namespace orvik {
namespace {

constexpr uint64_t k0 = 0xc3a5c85c97cb3127ULL;
constexpr uint64_t k1 = 0xb492b66fbe98f273ULL;
constexpr uint64_t k2 = 0x9ae16a3b2f90404fULL;
constexpr uint64_t kMul = 0x9ddfea08eb382d69ULL;

using Pair = std::pair<uint64_t, uint64_t>;

// Shifts the highest byte in first, so b[0] ends lowest: bytes 01 02 followed by zeros give
// 0x0201. Reading by byte needs no alignment, but the caller must have 8 readable bytes at p.
inline uint64_t fetch64(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
    return v;
}

inline uint64_t fetch32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint64_t(b[0]) | uint64_t(b[1]) << 8 | uint64_t(b[2]) << 16 | uint64_t(b[3]) << 24;
}

// A zero shift returns early because shifting a 64-bit value by 64 is undefined; shift must stay
// within 0 to 63.
inline uint64_t rotate(uint64_t v, int shift) {
    return shift == 0 ? v : (v >> shift) | (v << (64 - shift));
}

inline uint64_t shiftMix(uint64_t v) { return v ^ (v >> 47); }

inline uint64_t byteSwap(uint64_t v) { return __builtin_bswap64(v); }

// Not symmetric: v is mixed in a second time after the first multiply, so swapping u and v changes
// the result.
inline uint64_t hashLen16(uint64_t u, uint64_t v, uint64_t mul) {
    uint64_t a = (u ^ v) * mul;
    a ^= a >> 47;
    uint64_t b = (v ^ a) * mul;
    b ^= b >> 47;
    return b * mul;
}

// The 128-to-64-bit mix of (low u, high v).
inline uint64_t hashLen16(uint64_t u, uint64_t v) { return hashLen16(u, v, kMul); }

uint64_t hashLen0to16(const char* s, size_t len) {
    if (len >= 8) {
        const uint64_t mul = k2 + len * 2;
        const uint64_t a = fetch64(s) + k2;
        // Overlaps the first word below 16 bytes: at length 9 the two reads cover bytes 0-7 and
        // 1-8.
        const uint64_t b = fetch64(s + len - 8);
        const uint64_t c = rotate(b, 37) * mul + a;
        const uint64_t d = (rotate(a, 25) + b) * mul;
        return hashLen16(c, d, mul);
    }
    if (len >= 4) {
        const uint64_t mul = k2 + len * 2;
        const uint64_t a = fetch32(s);
        return hashLen16(len + (a << 3), fetch32(s + len - 4), mul);
    }
    if (len > 0) {
        // The unsigned casts keep bytes above 0x7f from sign-extending where char is signed.
        // First, middle and last cover every byte: length 2 picks indexes 0, 1, 1 and length 3
        // picks 0, 1, 2.
        const uint8_t a = static_cast<uint8_t>(s[0]);
        const uint8_t b = static_cast<uint8_t>(s[len >> 1]);
        const uint8_t c = static_cast<uint8_t>(s[len - 1]);
        const uint32_t y = uint32_t(a) + (uint32_t(b) << 8);
        const uint32_t z = uint32_t(len) + (uint32_t(c) << 2);
        return shiftMix(y * k2 ^ z * k0) * k2;
    }
    // Empty input returns before s is read, so a null pointer is fine here.
    return k2;
}

// Reads the first and last 16 bytes, which overlap by 15 at length 17 and just meet at 32. A
// length below 16 would read before s.
uint64_t hashLen17to32(const char* s, size_t len) {
    const uint64_t mul = k2 + len * 2;
    const uint64_t a = fetch64(s) * k1;
    const uint64_t b = fetch64(s + 8);
    const uint64_t c = fetch64(s + len - 8) * mul;
    const uint64_t d = fetch64(s + len - 16) * k2;
    return hashLen16(rotate(a + b, 43) + rotate(c, 30) + d, a + rotate(b + k2, 18) + c, mul);
}

uint64_t hashLen33to64(const char* s, size_t len) {
    const uint64_t mul = k2 + len * 2;
    uint64_t a = fetch64(s) * k2;
    uint64_t b = fetch64(s + 8);
    const uint64_t c = fetch64(s + len - 24);
    const uint64_t d = fetch64(s + len - 32);
    const uint64_t e = fetch64(s + 16) * k2;
    const uint64_t f = fetch64(s + 24) * 9;
    const uint64_t g = fetch64(s + len - 8);
    const uint64_t h = fetch64(s + len - 16) * mul;
    const uint64_t u = rotate(a + g, 43) + (rotate(b, 30) + c) * 9;
    const uint64_t v = ((a + g) ^ d) + f + 1;
    const uint64_t w = byteSwap((u + v) * mul) + h;
    const uint64_t x = rotate(e + f, 42) + c;
    const uint64_t y = (byteSwap((v + w) * mul) + g) * mul;
    const uint64_t z = e + f + c;
    a = byteSwap((x + z) * mul + y) + b;
    // Needs the new a from the line above, so these two assignments cannot trade places.
    b = shiftMix((z + a) * mul + d + h) * mul;
    return b + x;
}

Pair weakHashLen32WithSeeds(uint64_t w, uint64_t x, uint64_t y, uint64_t z, uint64_t a, uint64_t b) {
    a += w;
    b = rotate(b + a + z, 21);
    // Keeps a after w but before x and y are added; the second result needs this partial sum.
    const uint64_t c = a;
    a += x;
    a += y;
    b += rotate(a, 44);
    return {a + z, b + c};
}

Pair weakHashLen32WithSeeds(const char* s, uint64_t a, uint64_t b) {
    return weakHashLen32WithSeeds(fetch64(s), fetch64(s + 8), fetch64(s + 16), fetch64(s + 24), a, b);
}

}  // namespace

uint64_t CityHash64(const char* s, size_t len) {
    if (len <= 16) return hashLen0to16(s, len);
    if (len <= 32) return hashLen17to32(s, len);
    if (len <= 64) return hashLen33to64(s, len);

    // Longer inputs: keep 56 bytes of state, seeded from the last 64 bytes,
    // and consume the input in 64-byte blocks.
    uint64_t x = fetch64(s + len - 40);
    uint64_t y = fetch64(s + len - 16) + fetch64(s + len - 56);
    uint64_t z = hashLen16(fetch64(s + len - 48) + len, fetch64(s + len - 24));
    Pair v = weakHashLen32WithSeeds(s + len - 64, len, z);
    Pair w = weakHashLen32WithSeeds(s + len - 32, y + k1, x);
    // Must follow the seeding of w, which takes the old x.
    x = x * k1 + fetch64(s);

    // Rounds len - 1 down to a multiple of 64: 65 and 128 both give 64, 129 gives 128. The last 1
    // to 64 bytes never enter the loop; the seeds above already read them. As len exceeds 64 here,
    // left starts at 64 or more and reaches exactly zero.
    size_t left = (len - 1) & ~size_t(63);
    do {
        x = rotate(x + y + v.first + fetch64(s + 8), 37) * k1;
        y = rotate(y + v.second + fetch64(s + 48), 42) * k1;
        x ^= w.second;
        y += v.first + fetch64(s + 40);
        z = rotate(z + w.first, 33) * k1;
        v = weakHashLen32WithSeeds(s, v.second * k1, x + w.first);
        w = weakHashLen32WithSeeds(s + 32, z + w.second, y + fetch64(s + 16));
        // The swapped values feed the next round and also the final mix, so the swap matters after
        // the last block too.
        std::swap(z, x);
        s += 64;
        left -= 64;
    } while (left != 0);
    return hashLen16(hashLen16(v.first, w.first) + shiftMix(y) * k1 + z, hashLen16(v.second, w.second) + x);
}

uint64_t CityHash64WithSeed(const char* s, size_t len, uint64_t seed) {
    // Empty input hashes to k2, so the subtraction leaves 0, and with seed 0 the result is 0.
    return hashLen16(CityHash64(s, len) - k2, seed);
}

}  // namespace orvik
