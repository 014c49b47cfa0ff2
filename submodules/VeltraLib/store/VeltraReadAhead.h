#pragma once

// Decodes the frames an extraction batch reads next on helper threads while
// the batch's own thread writes. It never runs more than its window of
// frames ahead of the writer, so its memory is that many frames; and it
// changes nothing the writer does or reports: the writer only finds its
// frames decoded (Pyxa::decodeAhead), in the same order of events.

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
    // distinct from the one before. No helper thread when `helpers` is 0.
    ReadAhead(Pyxa& source, std::vector<uint64_t> frames, unsigned helpers, size_t window);
    ~ReadAhead();  // stops and joins the helpers, lets go of what the writer did not take
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The writer is about to read the frame at `position` of the list:
    // helpers may go up to the window past it, and frames before it that
    // the writer skipped are let go.
    void reached(size_t position);
    // The writer read `frameId` within a node of several frames: when it is
    // one of the next frames of the list, helpers may go on past it.
    void took(uint64_t frameId);

private:
    void help();

    Pyxa& source_;
    const std::vector<uint64_t> frames_;
    const size_t window_;
    std::mutex lock_;
    std::condition_variable moved_;
    size_t reached_ = 0;  // lock_
    size_t next_ = 0;     // lock_: next position a helper takes
    bool stop_ = false;   // lock_
    std::vector<std::thread> helpers_;
};

}  // namespace orvik
