// The loaded payload's memory: an anonymous mapping reserved without
// commitment, trimmed to what the decoder wrote. Never zero-fills or copies
// what a decoder writes in place.

#include "store/EXIFPayload.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "runtime/platform/LargePages.h"

namespace orvik {

namespace {

size_t pageSize() {
    static const size_t size = [] {
        const long page = ::sysconf(_SC_PAGESIZE);
        return page > 0 ? size_t(page) : size_t(4096);
    }();
    return size;
}

size_t roundUp(size_t bytes) {
    const size_t page = pageSize();
    return (bytes + page - 1) / page * page;
}

}  // namespace

bool EXIFPayload::reserve(size_t room) {
    release();
    if (room == 0) return false;
    room = roundUp(room);
    // Tens of megabytes are written in one sweep: large pages spare most of
    // the page faults, which cost more here than the decoding of a page.
    void* block = platform::mapLargeRoom(room);
    if (!block) return false;
    data_ = static_cast<char*>(block);
    room_ = room;
    mapped_ = true;
    return true;
}

void EXIFPayload::assign(const char* data, size_t size) {
    release();
    if (size == 0) return;
    data_ = new char[size];
    std::memcpy(data_, data, size);
    size_ = room_ = size;
}

void EXIFPayload::adopt(std::vector<char>&& bytes, size_t from) {
    release();
    owned_ = std::move(bytes);
    if (from >= owned_.size()) {
        std::vector<char>().swap(owned_);
        return;
    }
    data_ = owned_.data() + from;
    size_ = room_ = owned_.size() - from;
}

void EXIFPayload::commit(size_t size) {
    if (!mapped_ || size > room_) return;
    size_ = size;
    const size_t kept = roundUp(size);
    if (kept < room_) {
        ::munmap(data_ + kept, room_ - kept);
        room_ = kept;
    }
    if (room_ == 0) {
        data_ = nullptr;
        mapped_ = false;
    }
}

void EXIFPayload::discard(const char* value, size_t keep, size_t size) const {
    if (!mapped_ || !value || keep >= size || value < data_ || size_t(value - data_) > size_ ||
        size > size_ - size_t(value - data_))
        return;
    const size_t page = pageSize();
    const size_t first = roundUp(size_t(value - data_) + keep);
    const size_t end = (size_t(value - data_) + size) / page * page;
    if (end > first) ::madvise(data_ + first, end - first, MADV_DONTNEED);
}

void EXIFPayload::release() {
    if (data_ && mapped_) ::munmap(data_, room_);
    else if (data_ && owned_.empty()) delete[] data_;
    std::vector<char>().swap(owned_);
    data_ = nullptr;
    size_ = room_ = 0;
    mapped_ = false;
}

}  // namespace orvik
