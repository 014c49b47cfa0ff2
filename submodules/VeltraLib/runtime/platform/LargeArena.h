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

namespace orvik::platform {

class LargeArena {
public:
    // Reserves `room` bytes of address space (nothing is backed until it
    // is written); an arena that cannot be reserved hands out nothing.
    explicit LargeArena(size_t room);
    LargeArena(const LargeArena&) = delete;
    LargeArena& operator=(const LargeArena&) = delete;
    ~LargeArena();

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
    char* data_ = nullptr;
    size_t room_ = 0;
    std::atomic<size_t> used_{0};
};

}  // namespace orvik::platform
