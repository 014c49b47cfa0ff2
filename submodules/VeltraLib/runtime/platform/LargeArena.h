#pragma once

// Scratch memory for a burst of allocations that all end together (a
// decoder's tables and window, the temporaries of one open): one mapping
// reserved as address space and advised for large pages, handed out in
// order. A fresh small page costs a fault each on a virtual machine, so a
// few megabytes filled once fault a few times instead of a thousand.
// Nothing handed out is freed on its own: the arena is rewound to an
// earlier mark, reset or let go as a whole, and whatever does not fit is
// the caller's to allocate elsewhere (allocate returns null).

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "runtime/platform/LargePages.h"

namespace orvik::platform {

class LargeArena {
public:
    // Reserves `room` bytes of address space (nothing is backed until it
    // is written); an arena that cannot be reserved hands out nothing.
    explicit LargeArena(size_t room);
    LargeArena(const LargeArena&) = delete;
    LargeArena& operator=(const LargeArena&) = delete;

    // `bytes` aligned to `align` (a power of two up to a page), or null
    // when the rest of the room is too small. Threads may allocate at the
    // same time; rewind and reset only while no other thread allocates.
    void* allocate(size_t bytes, size_t align = 64);
    bool owns(const void* data) const;
    // Everything handed out is forgotten; its pages stay backed, so the
    // next allocations reuse them without a fault.
    void reset() { used_.store(0, std::memory_order_relaxed); }
    // The mark of what is handed out so far, and the return to one: what
    // came after it is forgotten and its pages are reused as above.
    size_t used() const { return used_.load(std::memory_order_relaxed); }
    void rewind(size_t mark) {
        if (mark < used()) used_.store(mark, std::memory_order_relaxed);
    }

private:
    LargeRoom room_;
    std::atomic<size_t> used_{0};
};

// An allocator for containers of the arena's burst: their room comes from
// the arena while it lasts and from the heap after; only the heap's room is
// ever given back one by one. No arena: the heap alone. The arena must
// outlive every container that uses it.
template <class T>
class LargeArenaAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    LargeArenaAllocator() = default;
    explicit LargeArenaAllocator(LargeArena* arena) : arena_(arena) {}
    template <class U>
    LargeArenaAllocator(const LargeArenaAllocator<U>& other) : arena_(other.arena()) {}

    T* allocate(size_t n) {
        constexpr size_t ALIGN = alignof(T) > 64 ? alignof(T) : 64;
        if (arena_ && n <= size_t(-1) / sizeof(T))
            if (void* block = arena_->allocate(n * sizeof(T), ALIGN)) return static_cast<T*>(block);
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* data, size_t n) {
        if (!arena_ || !arena_->owns(data)) std::allocator<T>().deallocate(data, n);
    }
    LargeArena* arena() const { return arena_; }
    template <class U>
    bool operator==(const LargeArenaAllocator<U>& other) const {
        return arena_ == other.arena();
    }

private:
    LargeArena* arena_ = nullptr;
};

}  // namespace orvik::platform
