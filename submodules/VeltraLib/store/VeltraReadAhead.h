#pragma once

// Decodes the frames an extraction batch reads next on helper threads while
// the batch's own thread writes, so that the writer finds its frames decoded
// and never decodes one itself while a helper could. Ahead of the writer it
// holds only the frames that begin within its budget of raw bytes past the
// writer's frame (and the next one at least), so its memory is bounded by
// the budget and one frame however the frames are sized; and it changes
// nothing the writer does or reports: the writer only finds its frames
// decoded (Pyxa::decodeAhead), in the same order of events. Where it is
// told the slices the writer writes, the helper that decoded a frame also
// takes the CRC-32 of each of them, which the writer then need not take: a
// sum is handed over only once it is complete, and a slice without one
// (its frame decoded by the writer) is summed by the writer as before.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orvik {

class Pyxa;

class ReadAhead {
public:
    // One slice the writer writes: the position of its frame in the list
    // and where it lies in the decoded frame.
    struct Slice {
        size_t position = 0;
        uint64_t offset = 0;
        uint64_t length = 0;
    };
    // The slices of the batch's nodes in the order the writer writes them
    // (their positions never go back), and where each node's begin: `first`
    // has one entry per node and one past the last.
    struct Slices {
        std::vector<Slice> slices;
        std::vector<size_t> first;
    };

    // `frames`: the frame ids in the order the writer reads them, each
    // distinct from the one before; `sizes`: their raw sizes, same order.
    // Helpers decode a frame only while the frames between the writer's and
    // it hold at most `budget` bytes, or it is the writer's or the next.
    // No helper thread when `helpers` is 0.
    // `summed`: the slices whose CRC-32 the helpers take (none: empty).
    ReadAhead(Pyxa& source, std::vector<uint64_t> frames, const std::vector<uint64_t>& sizes, unsigned helpers,
              uint64_t budget, Slices summed = {});
    ~ReadAhead();  // stops and joins the helpers, lets go of what the writer did not take
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The writer is about to read the frame at `position` of the list:
    // helpers may go up to the budget past it, and frames before it that
    // the writer skipped are let go.
    void reached(size_t position);
    // The writer read `frameId` within a node of several frames: when it is
    // one of the next frames of the list, helpers may go on past it.
    void took(uint64_t frameId);
    // Whether a helper may decode the frame at `position` now.
    bool fair(size_t position);
    // The writer is at the node at `node` of the batch (writer only).
    void writing(size_t node) { node_ = node; }
    // The CRC-32 of slice `slice` of the writer's node, when a helper has
    // taken it and the slice has `size` bytes; never waits.
    bool sumOf(uint32_t slice, uint64_t size, uint32_t& crc) const;

private:
    void help();
    // The sums of the slices the writer writes from the frame at `position`.
    void sum(size_t position, const std::vector<char>& frame);
    // fair() with lock_ held.
    bool within(size_t position) const;

    Pyxa& source_;
    const std::vector<uint64_t> frames_;
    // Raw bytes of the frames before each position (one more entry than
    // frames_), so the bytes between two positions are one subtraction.
    std::vector<uint64_t> before_;
    const uint64_t budget_;
    const Slices summed_;
    // Index of the first slice of each position's frame (one more entry than
    // frames_; empty when nothing is summed).
    std::vector<size_t> at_;
    // Per slice: 0 until its helper took the sum, then the sum with bit 32
    // set; written by that helper alone, once.
    std::unique_ptr<std::atomic<uint64_t>[]> sums_;
    size_t node_ = 0;  // the writer's own
    std::mutex lock_;
    std::condition_variable moved_;
    size_t reached_ = 0;  // lock_
    size_t next_ = 0;     // lock_: next position a helper takes
    bool stop_ = false;   // lock_
    std::vector<std::thread> helpers_;
};

}  // namespace orvik
