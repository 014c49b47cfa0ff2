// Reading an extraction's frames ahead (see VeltraReadAhead.h). A helper
// that cannot start leaves the writer to decode alone, as it would anyway.

#include "store/VeltraReadAhead.h"

#include <algorithm>
#include <system_error>

#include "format/FrameBuffers.h"
#include "format/Pyxa.h"
#include "store/VeltraExtractRun.h"

namespace orvik {

ReadAhead::ReadAhead(Pyxa& source, std::vector<uint64_t> frames, const std::vector<uint64_t>& sizes,
                     unsigned helpers, uint64_t budget, Slices summed)
    : source_(source), frames_(std::move(frames)), budget_(budget), summed_(std::move(summed)) {
    before_.reserve(frames_.size() + 1);
    before_.push_back(0);
    for (size_t i = 0; i < frames_.size(); ++i) before_.push_back(before_.back() + (i < sizes.size() ? sizes[i] : 0));
    if (!summed_.slices.empty()) {
        sums_ = std::make_unique<std::atomic<uint64_t>[]>(summed_.slices.size());
        at_.reserve(frames_.size() + 1);
        size_t slice = 0;
        for (size_t position = 0; position <= frames_.size(); ++position) {
            while (slice < summed_.slices.size() && summed_.slices[slice].position < position) ++slice;
            at_.push_back(slice);
        }
    }
    // Frames let go of while the pass runs lend their buffers to the next.
    orvik::frames::beginKeeping();
    helpers = unsigned(std::min<size_t>(helpers, frames_.size() > 1 ? frames_.size() - 1 : 0));
    for (unsigned i = 0; i < helpers; ++i) {
        try {
            helpers_.emplace_back(&ReadAhead::help, this);
        } catch (const std::system_error&) {
            break;
        }
    }
}

ReadAhead::~ReadAhead() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stop_ = true;
    }
    moved_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
    source_.dropAhead();
    orvik::frames::endKeeping();
}

void ReadAhead::reached(size_t position) {
    size_t from = 0;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (position <= reached_) return;
        from = reached_;
        reached_ = position;
        // Whatever lies behind the writer is not decoded any more.
        next_ = std::max(next_, position);
    }
    moved_.notify_all();
    if (helpers_.empty()) return;
    // Frames the writer passed without reading them (a node skipped or
    // resumed) would stay held; the one it reads now may repeat an earlier one.
    const uint64_t current = position < frames_.size() ? frames_[position] : 0;
    for (size_t i = from; i < position && i < frames_.size(); ++i)
        if (frames_[i] != current) source_.dropAhead(frames_[i]);
}

bool ReadAhead::within(size_t position) const {
    if (position >= frames_.size()) return false;
    // The writer's frame and the next are always fair, whatever their size.
    // The budget counts the frames between the writer's and this one, not
    // this one itself: a large frame behind a run of small ones is decoded
    // while the writer writes them, instead of after the writer reached the
    // one before it and must wait for it; and a large frame being written
    // does not stop the small ones behind it.
    return position <= reached_ + 1 || before_[position] - before_[reached_ + 1] <= budget_;
}

bool ReadAhead::fair(size_t position) {
    std::lock_guard<std::mutex> guard(lock_);
    return within(position);
}

void ReadAhead::took(uint64_t frameId) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Among the frames a helper may hold, and the first one past them
        // (which the writer decoded itself).
        auto looked = [&](size_t at) { return at < frames_.size() && (at <= reached_ + 1 || within(at - 1)); };
        size_t at = reached_ + 1;
        while (looked(at) && frames_[at] != frameId) ++at;
        if (!looked(at)) return;
        reached_ = at;
        next_ = std::max(next_, at);
    }
    moved_.notify_all();
}

void ReadAhead::help() {
    for (;;) {
        size_t position = 0;
        {
            std::unique_lock<std::mutex> guard(lock_);
            // The writer decodes its current frame itself when no helper
            // has it yet; helpers take the frames after it.
            moved_.wait(guard, [&] { return stop_ || within(next_); });
            if (stop_) return;
            position = next_++;
        }
        const auto frame = source_.decodeAhead(frames_[position]);
        if (frame && sums_) sum(position, *frame);
    }
}

void ReadAhead::sum(size_t position, const std::vector<char>& frame) {
    for (size_t i = at_[position]; i < at_[position + 1]; ++i) {
        const Slice& slice = summed_.slices[i];
        // A slice the frame does not hold is left to the writer, whose read
        // of it fails and says so.
        if (slice.offset > frame.size() || slice.length > frame.size() - slice.offset) continue;
        const uint32_t crc = extraction::resumeCrc(0, frame.data() + slice.offset, slice.length);
        sums_[i].store((uint64_t(1) << 32) | crc, std::memory_order_release);
    }
}

bool ReadAhead::sumOf(uint32_t slice, uint64_t size, uint32_t& crc) const {
    if (!sums_ || node_ + 1 >= summed_.first.size()) return false;
    const size_t at = summed_.first[node_] + slice;
    if (at >= summed_.first[node_ + 1] || summed_.slices[at].length != size) return false;
    const uint64_t taken = sums_[at].load(std::memory_order_acquire);
    if (taken == 0) return false;
    crc = uint32_t(taken);
    return true;
}

}  // namespace orvik
