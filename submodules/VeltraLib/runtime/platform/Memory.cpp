#include "runtime/platform/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace orvik::platform {

void adviseLargePages(void* data, size_t bytes) {
    if (data == nullptr || bytes < LARGE_BUFFER) return;
    static const uintptr_t page = [] {
        const long size = ::sysconf(_SC_PAGESIZE);
        return size > 0 ? uintptr_t(size) : uintptr_t(4096);
    }();
    const uintptr_t start = (reinterpret_cast<uintptr_t>(data) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) / page * page;
    if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

void reserveLarge(std::vector<char>& buffer, uint64_t bytes) {
    if (bytes <= buffer.capacity() || bytes > buffer.max_size()) return;
    buffer.reserve(size_t(bytes));
    // The pages past the bytes kept are not touched yet: the whole new
    // room can take the hint.
    adviseLargePages(buffer.data() + buffer.size(), buffer.capacity() - buffer.size());
}

}  // namespace orvik::platform
