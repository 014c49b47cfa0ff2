// The arena is one anonymous mapping that starts on a large-page boundary,
// so that every whole 2 MiB of it can be a large page; MAP_NORESERVE keeps
// the untouched rest free. Windows builds would use VirtualAlloc here.

#include "runtime/platform/LargeArena.h"

#include <sys/mman.h>

#include <cstdint>

namespace orvik::platform {

namespace {
constexpr size_t LARGE_PAGE = size_t(2) << 20;
}

LargeArena::LargeArena(size_t room) {
    if (room == 0) return;
    room = (room + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    const size_t mapped = room + LARGE_PAGE;
    void* block = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED) return;
    char* start = static_cast<char*>(block);
    const size_t head = (LARGE_PAGE - reinterpret_cast<uintptr_t>(start) % LARGE_PAGE) % LARGE_PAGE;
    if (head != 0) ::munmap(start, head);
    ::munmap(start + head + room, LARGE_PAGE - head);
    data_ = start + head;
    room_ = room;
#ifdef MADV_HUGEPAGE
    ::madvise(data_, room_, MADV_HUGEPAGE);
#endif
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
