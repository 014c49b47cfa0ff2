#pragma once

// Room for a buffer written once from its start to its end and read only
// near where it is being written (an encoder's window over its input): the
// whole size is reserved as address space, only the pages written are
// backed, and the whole large pages behind a point are given back. Rule:
// nothing before the last point given to releaseBefore is read again (it
// reads as zeros).

#include <cstddef>

#include "runtime/platform/LargePages.h"

namespace orvik::platform {

class SlidingRoom {
public:
    // `room` bytes of address space; data() is null when they cannot be had.
    explicit SlidingRoom(size_t room);
    SlidingRoom(const SlidingRoom&) = delete;
    SlidingRoom& operator=(const SlidingRoom&) = delete;

    char* data() const { return room_.data(); }
    size_t room() const { return room_.size(); }
    // Gives back the whole large pages that lie before `offset`.
    void releaseBefore(size_t offset);

private:
    LargeRoom room_;
    size_t released_ = 0;  // bytes from the start already given back
};

}  // namespace orvik::platform
