// The sliding room is one mapping of large-page room (LargeRoom): the
// pages behind go back with madvise in whole large pages, so none of them
// is split. Windows builds would decommit with VirtualFree here.

#include "runtime/platform/SlidingRoom.h"

#include <sys/mman.h>

namespace orvik::platform {

SlidingRoom::SlidingRoom(size_t room) : room_(room) {}

void SlidingRoom::releaseBefore(size_t offset) {
    if (!room_.data()) return;
    if (offset > room_.size()) offset = room_.size();
    const size_t end = offset / LARGE_PAGE * LARGE_PAGE;
    if (end <= released_) return;
    ::madvise(room_.data() + released_, end - released_, MADV_DONTNEED);
    released_ = end;
}

}  // namespace orvik::platform
