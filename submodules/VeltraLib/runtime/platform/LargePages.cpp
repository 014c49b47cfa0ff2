// Large-page hint through madvise(MADV_HUGEPAGE): transparent huge pages are
// often enabled for advised memory only. Windows builds leave it out. The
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

void returnFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace orvik::platform
