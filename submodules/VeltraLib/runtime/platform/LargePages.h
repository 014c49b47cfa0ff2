#pragma once

// Asks the system to back a large buffer with large pages, so that filling
// it faults once per 2 MiB instead of once per 4 KiB (a fault is dear on a
// virtual machine). Only a hint: contents and sizes never change, and a
// system without the hint (or a small buffer) goes on with small pages.
// Must be given memory that is not written yet, or it spares nothing.

#include <cstddef>
#include <vector>

namespace orvik::platform {

// Gives the whole free pages of the heap back to the system. Many small
// blocks let go (a map of a million values) otherwise stay resident, and a
// large buffer made next comes on top of them.
void returnFreedMemory();

// Buffers below this are left alone: too small to hold a large page.
constexpr size_t LARGE_PAGE_BUFFER = size_t(4) << 20;

// The hint for the whole pages inside [data, data + bytes), when that is
// at least `least` bytes (a buffer on large-page boundaries may ask for
// one large page).
void adviseLargePages(void* data, size_t bytes, size_t least = LARGE_PAGE_BUFFER);

// The size of a large page: the alignment and room of such a buffer.
constexpr size_t LARGE_PAGE = size_t(2) << 20;

// Address space of `room` bytes (a whole number of system pages) that starts
// on a large-page boundary, advised for large pages and backed only where it
// is written; null when it cannot be had. Only aligned whole large pages are
// ever large, so a few megabytes unaligned would get small pages. The caller
// owns the mapping and gives it back with munmap (in parts, if it likes).
void* mapLargeRoom(size_t room);

// A mapLargeRoom of `room` bytes rounded up to whole large pages, given back
// as a whole when it goes; data() is null when it cannot be had.
class LargeRoom {
public:
    explicit LargeRoom(size_t room);
    LargeRoom(const LargeRoom&) = delete;
    LargeRoom& operator=(const LargeRoom&) = delete;
    ~LargeRoom();

    char* data() const { return data_; }
    size_t size() const { return size_; }  // 0 when data() is null

private:
    char* data_ = nullptr;
    size_t size_ = 0;
};

// reserve(items), and the hint for the reserved room when it is new.
template <class T>
void reserveLarge(std::vector<T>& buffer, size_t items) {
    if (items <= buffer.capacity()) return;
    buffer.reserve(items);
    adviseLargePages(buffer.data(), buffer.capacity() * sizeof(T));
}

}  // namespace orvik::platform
