// The sliding room is one mapping of large-page room (mapLargeRoom): the
// pages behind go back with madvise in whole large pages, so none of them
// is split. Windows builds would decommit with VirtualFree here.

#include "runtime/platform/SlidingRoom.h"

#include <sys/mman.h>

#include "runtime/platform/LargePages.h"

namespace orvik::platform {

SlidingRoom::SlidingRoom(size_t room) {
    if (room == 0) return;
    room = (room + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    data_ = static_cast<char*>(mapLargeRoom(room));
    if (data_) room_ = room;
}

SlidingRoom::~SlidingRoom() {
    if (data_) ::munmap(data_, room_);
}

void SlidingRoom::releaseBefore(size_t offset) {
    if (!data_) return;
    if (offset > room_) offset = room_;
    const size_t end = offset / LARGE_PAGE * LARGE_PAGE;
    if (end <= released_) return;
    ::madvise(data_ + released_, end - released_, MADV_DONTNEED);
    released_ = end;
}

}  // namespace orvik::platform
