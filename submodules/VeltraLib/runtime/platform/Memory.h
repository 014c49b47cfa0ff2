#pragma once

// Hints to this system's memory manager about buffers the library is about to
// fill in one sweep. Page faults are dear on a virtual machine (a decoded
// frame of 200 MB took half a second of them in 4 KiB pages), so a large
// buffer asks for large pages. This build calls madvise(MADV_HUGEPAGE);
// a system without such a hint does nothing. A refused hint changes nothing
// but the speed.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvik::platform {

// Below this a buffer is not worth a system call.
constexpr size_t LARGE_BUFFER = size_t(2) << 20;

// Asks for large pages over the whole pages inside [data, data + bytes).
void adviseLargePages(void* data, size_t bytes);

// Gives `buffer` room for `bytes` in one allocation and, when that room is
// large and new, asks for large pages over it before anything touches it.
// The size and bytes of the buffer do not change.
void reserveLarge(std::vector<char>& buffer, uint64_t bytes);

}  // namespace orvik::platform
