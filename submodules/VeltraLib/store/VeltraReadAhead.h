#pragma once

// Decodes the frames an extraction batch reads next on helper threads while
// the batch's own thread writes, so that the writer finds its frames decoded
// and never decodes one itself while a helper could. Ahead of the writer it
// holds only the frames that begin within its budget of raw bytes past the
// writer's frame (and the next one at least), so its memory is bounded by
// the budget and one frame however the frames are sized; and it changes
// nothing the writer does or reports: the writer only finds its frames
// decoded (Pyxa::decodeAhead), in the same order of events.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace orvik {

class Pyxa;

class ReadAhead {
public:
    // `frames`: the frame ids in the order the writer reads them, each
    // distinct from the one before; `sizes`: their raw sizes, same order.
    // Helpers decode a frame only while the frames between the writer's and
    // it hold at most `budget` bytes, or it is the writer's or the next.
    // No helper thread when `helpers` is 0.
    ReadAhead(Pyxa& source, std::vector<uint64_t> frames, const std::vector<uint64_t>& sizes, unsigned helpers,
              uint64_t budget);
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

private:
    void help();
    // fair() with lock_ held.
    bool within(size_t position) const;

    Pyxa& source_;
    const std::vector<uint64_t> frames_;
    // Raw bytes of the frames before each position (one more entry than
    // frames_), so the bytes between two positions are one subtraction.
    std::vector<uint64_t> before_;
    const uint64_t budget_;
    std::mutex lock_;
    std::condition_variable moved_;
    size_t reached_ = 0;  // lock_
    size_t next_ = 0;     // lock_: next position a helper takes
    bool stop_ = false;   // lock_
    std::vector<std::thread> helpers_;
};

}  // namespace orvik
