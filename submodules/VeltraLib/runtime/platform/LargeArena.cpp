// The arena is one mapping of large-page room (LargeRoom), so that every
// whole 2 MiB of it can be a large page and the untouched rest stays free.
// Windows builds would use VirtualAlloc here.

#include "runtime/platform/LargeArena.h"

namespace orvik::platform {

LargeArena::LargeArena(size_t room) : room_(room) {}

void* LargeArena::allocate(size_t bytes, size_t align) {
    if (!room_.data() || align == 0 || (align & (align - 1)) != 0) return nullptr;
    size_t used = used_.load(std::memory_order_relaxed);
    size_t at = 0;
    do {
        at = (used + align - 1) & ~(align - 1);
        if (at > room_.size() || bytes > room_.size() - at) return nullptr;
    } while (!used_.compare_exchange_weak(used, at + bytes, std::memory_order_relaxed));
    return room_.data() + at;
}

bool LargeArena::owns(const void* data) const {
    const char* p = static_cast<const char*>(data);
    return room_.data() && p >= room_.data() && p < room_.data() + room_.size();
}

}  // namespace orvik::platform
