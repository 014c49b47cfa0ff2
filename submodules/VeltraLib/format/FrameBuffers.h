#pragma once

// Buffers of decoded frames kept for the next frames while a pass that reads
// frames one after another runs (an extraction reading ahead): a frame is
// decoded into the buffer of one already let go, whose pages are in place and
// need no filling with zeros. Outside such a pass nothing is kept, so an idle
// program holds no spare frame.
//
// Rule: a buffer is kept only once no one holds it (the frame's last
// reference went); a kept buffer is handed out to one frame only.

#include <cstdint>
#include <memory>
#include <vector>

namespace orvik::frames {

// A buffer to decode a frame of `raw` bytes into: the kept one with the
// least room (capacity) above that size among those the frame fills at
// least half of, its old bytes there only to be overwritten; when none is
// that large, the largest kept one, emptied for the caller to grow (a kept
// buffer never idles while a new one is made beside it); or a new empty one
// (none kept, a frame too small to be worth keeping, or one that would
// leave most of the kept buffer's pages idle). It comes back to the keeping
// when its last reference goes; the keeping holds the largest buffer it is
// given.
std::shared_ptr<std::vector<char>> take(uint64_t raw);

// Passes that keep buffers (nested passes count); the last end lets every
// kept buffer go.
void beginKeeping();
void endKeeping();

// A thread that decodes frames one after another on its own for as long as
// this lives (a batch thread of a split extraction, reading its parts): one
// buffer is kept for each such thread, so that each decodes into pages it
// let go instead of the others' taking the one spare in turn. Without one,
// or with one, a single buffer is kept.
class Reader {
public:
    Reader();
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
};

}  // namespace orvik::frames
