// The arena is one mapping of large-page room (mapLargeRoom), so that every
// whole 2 MiB of it can be a large page and the untouched rest stays free.
// Windows builds would use VirtualAlloc here.

#include "runtime/platform/LargeArena.h"

#include <sys/mman.h>

#include "runtime/platform/LargePages.h"

namespace orvik::platform {

LargeArena::LargeArena(size_t room) {
    if (room == 0) return;
    room = (room + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    data_ = static_cast<char*>(mapLargeRoom(room));
    if (data_) room_ = room;
}

LargeArena::~LargeArena() {
    if (data_) ::munmap(data_, room_);
}

void* LargeArena::allocate(size_t bytes, size_t align) {
    if (!data_ || align == 0 || (align & (align - 1)) != 0) return nullptr;
    size_t used = used_.load(std::memory_order_relaxed);
    size_t at = 0;
    do {
        at = (used + align - 1) & ~(align - 1);
        if (at > room_ || bytes > room_ - at) return nullptr;
    } while (!used_.compare_exchange_weak(used, at + bytes, std::memory_order_relaxed));
    return data_ + at;
}

bool LargeArena::owns(const void* data) const {
    const char* p = static_cast<const char*>(data);
    return data_ && p >= data_ && p < data_ + room_;
}

}  // namespace orvik::platform
