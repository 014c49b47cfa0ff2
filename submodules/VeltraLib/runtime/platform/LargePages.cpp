// Large-page hint through madvise(MADV_HUGEPAGE), and room mapped on large-page
// boundaries: transparent huge pages are often enabled for advised memory only. Windows builds leave it out. The
// return of freed heap pages is glibc's malloc_trim; elsewhere it does nothing.

#include "runtime/platform/LargePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orvik::platform {

void adviseLargePages(void* data, size_t bytes, size_t least) {
#ifdef MADV_HUGEPAGE
    if (!data || bytes < least || bytes == 0) return;
    static const uintptr_t page = [] {
        const long size = ::sysconf(_SC_PAGESIZE);
        return size > 0 ? uintptr_t(size) : uintptr_t(4096);
    }();
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) / page * page;
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
    (void)least;
#endif
}

void* mapLargeRoom(size_t room) {
    if (room == 0) return nullptr;
    // A large page more than asked, so that an aligned start lies inside;
    // the head and tail around it go back at once.
    const size_t mapped = room + LARGE_PAGE;
    void* block = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED) return nullptr;
    char* start = static_cast<char*>(block);
    const size_t head = (LARGE_PAGE - reinterpret_cast<uintptr_t>(start) % LARGE_PAGE) % LARGE_PAGE;
    if (head != 0) ::munmap(start, head);
    ::munmap(start + head + room, LARGE_PAGE - head);
#ifdef MADV_HUGEPAGE
    ::madvise(start + head, room, MADV_HUGEPAGE);
#endif
    return start + head;
}

LargeRoom::LargeRoom(size_t room) {
    if (room == 0) return;
    room = (room + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    data_ = static_cast<char*>(mapLargeRoom(room));
    if (data_) size_ = room;
}

LargeRoom::~LargeRoom() {
    if (data_) ::munmap(data_, size_);
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace orvik::platform
