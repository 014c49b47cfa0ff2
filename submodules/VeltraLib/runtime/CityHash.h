#pragma once

// CityHash version 1.1, 64-bit results. Every checksum stored in a container
// and every hash key computed from a text uses these values, so they must
// match the published v1.1 results bit for bit on every build.

#include <cstddef>
#include <cstdint>

namespace orvik {

// CityHash64 of `length` bytes at `data` (any pointer when length is 0).
uint64_t CityHash64(const char* data, size_t length);

// CityHash64WithSeed: the 128-to-64 mix of (CityHash64(data) - k2, seed).
uint64_t CityHash64WithSeed(const char* data, size_t length, uint64_t seed);

}  // namespace orvik
