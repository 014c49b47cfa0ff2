// Packing queued records into frames: the method of each record (chosen by
// content where asked), the frame plans, the building of the frames and
// their writing in plan order.
//
// With several threads, choosing, building and writing overlap: the threads
// take whatever is ready (a planned frame first, else a record whose method
// is still to be chosen) while the calling thread plans frames as the methods
// come in and writes the built frames in order. The frames, their ids and
// their bytes are the ones a plain sequence of the same steps makes: only
// the order in which the work is done differs.

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <shared_mutex>
#include <system_error>
#include <thread>

#include "format/Pyxa.h"
#include "format/coder.h"
#include "runtime/Log.h"

namespace orvik {

namespace {

// Raw bytes of a frame worth one worker thread of its encoder: Zstandard cuts
// its input into jobs of about this size at the usual levels, so a frame of
// fewer bytes gains nothing from a second thread.
constexpr uint64_t WORKER_SHARE = uint64_t(8) << 20;

}  // namespace

// What one pack shares between its steps.
struct Pyxa::Packing {
    std::vector<std::pair<uint64_t, const record_t*>> records;  // in id order
    std::vector<uint8_t> methods;
    std::vector<bool> chosen;
    std::vector<size_t> toChoose;  // records whose method comes from their content
    uint64_t frameSize = 1;
    // Frames are grouped in plan order into groups of this many; a frame
    // smaller than the groups' share of the threads keeps one encoder thread,
    // so its bytes do not depend on the thread count.
    size_t groupSize = 1;
    std::deque<Plan> plans;
    std::vector<uint64_t> frameIds;
    std::vector<slice_t> written;
    uint64_t bytes = 0;

    // Threads of the encoder of frame j once the frames of its group are
    // known; 0 while they are not (`closed`: no more frames will come).
    uint32_t workersOf(size_t j, uint16_t threads, bool closed) const {
        const uint64_t raw = plans[j].raw;
        if (raw / WORKER_SHARE < 2) return 1;
        const size_t first = j / groupSize * groupSize;
        if (!closed && plans.size() < first + groupSize) return 0;
        const size_t members = std::min(groupSize, plans.size() - first);
        const uint64_t spare = threads / members;
        return uint32_t(std::max<uint64_t>(1, std::min(spare, raw / WORKER_SHARE)));
    }
};

uint8_t Pyxa::chooseFor(const record_t& record) {
    const uint64_t n = std::min<uint64_t>(record.size, SAMPLE_SIZE);
    // A record this small is stored whatever its sample holds.
    if (n <= COMPRESS_THRESHOLD) return NONE;
    std::vector<char> sample;
    if (record.reader) {
        sample.assign(n, 0);
        record.reader(0, sample);  // a failing reader is reported when its frame is built
        sample.resize(n);
    } else {
        sample.assign(record.bytes.begin(), record.bytes.begin() + std::min<uint64_t>(n, record.bytes.size()));
    }
    return chooseMethod(sample.data(), sample.size());
}

void Pyxa::planRecord(uint64_t id, const record_t& record, uint8_t method, uint64_t frameSize,
                      std::deque<Plan>& plans) {
    const uint64_t tail = minTail_;
    for (uint64_t position = 0; position < record.size;) {
        if (plans.empty() || plans.back().raw >= frameSize || plans.back().method != method) {
            plans.emplace_back();
            plans.back().method = method;
            plans.back().entry.id = next_++;
        }
        Plan& plan = plans.back();
        const uint64_t held = plan.raw;
        const uint64_t rest = record.size - position;
        uint64_t piece = std::min(frameSize - held, rest);
        if (rest - piece != 0 && rest - piece <= tail && held + rest <= MAX_FRAME_RAW) piece = rest;
        plan.items.emplace_back(&record, position);
        plan.slices.push_back(slice_t{id, plan.entry.id, uint32_t(held), uint32_t(piece)});
        plan.raw += piece;
        position += piece;
    }
}

bool Pyxa::writeFrame(Plan& plan, Packing& packing) {
    if (plan.failed) {
        log_->print("PYXA: Frame [%llu] cannot be packed", Log::ERROR, (unsigned long long)plan.entry.id);
        return false;
    }
    if (!writeAt(write_.dataEnd, plan.stored.data(), plan.stored.size())) {
        log_->print("PYXA: Writing frame to file [%s] is failed", Log::ERROR, write_.path.c_str());
        return false;
    }
    // The save's flush would otherwise wait for every frame at once at the
    // end; this frame's writes go to the disk while the next ones build.
    writeHandle_->startWriteback(write_.dataEnd, plan.stored.size());
    plan.entry.offset = write_.dataEnd;
    write_.dataEnd += plan.stored.size();
    packing.bytes += plan.stored.size();
    frames_[plan.entry.id] = plan.entry;
    packing.frameIds.push_back(plan.entry.id);
    for (const slice_t& slice : plan.slices) {
        slices_.emplace(slice.record, slice);
        packing.written.push_back(slice);
    }
    keepRoom(std::move(plan.stored));
    std::vector<std::pair<const record_t*, uint64_t>>().swap(plan.items);
    if (callback_) {
        callback_(plan.entry.stored, WRITE);
        callback_(plan.entry.raw, PACK);
    }
    return true;
}

bool Pyxa::buildSerially(Packing& packing) {
    for (size_t i : packing.toChoose) {
        if (stopAsked()) return false;
        packing.methods[i] = chooseFor(*packing.records[i].second);
    }
    for (size_t i = 0; i < packing.records.size(); ++i)
        planRecord(packing.records[i].first, *packing.records[i].second, packing.methods[i], packing.frameSize,
                   packing.plans);
    for (size_t j = 0; j < packing.plans.size(); ++j) {
        if (stopAsked()) return false;
        Plan& plan = packing.plans[j];
        plan.workers = packing.workersOf(j, threads_, true);
        buildFrame(plan);
        if (!writeFrame(plan, packing)) return false;
    }
    return true;
}

bool Pyxa::buildPipelined(Packing& packing) {
    std::mutex lock;
    std::condition_variable work;  // the threads wait here for something to do
    std::condition_variable done;  // the planner and writer waits here
    const size_t records = packing.records.size();
    std::deque<Plan>& plans = packing.plans;
    std::vector<bool> built;
    // Frames built and not yet written stay within the memory budget of
    // the packing, and within two frames a thread.
    const size_t window = size_t(std::max<uint64_t>(
        1, std::min<uint64_t>(BATCH_BUDGET / packing.frameSize, uint64_t(threads_) * 2)));
    size_t ready = 0, nextBuild = 0, nextWrite = 0, nextChoice = 0;
    bool stop = false;
    bool stopped = false;  // the stop was asked for: nothing more is built
    std::exception_ptr error;

    auto worker = [&] {
        std::unique_lock<std::mutex> guard(lock);
        while (!stop) {
            try {
                if (stopAsked()) {
                    stopped = stop = true;
                    done.notify_one();
                    work.notify_all();
                } else if (nextBuild < ready && nextBuild < nextWrite + window) {
                    const size_t j = nextBuild++;
                    Plan& plan = plans[j];
                    guard.unlock();
                    buildFrame(plan);
                    guard.lock();
                    built[j] = true;
                    done.notify_one();
                } else if (nextChoice < packing.toChoose.size()) {
                    const size_t i = packing.toChoose[nextChoice++];
                    guard.unlock();
                    const uint8_t method = chooseFor(*packing.records[i].second);
                    guard.lock();
                    packing.methods[i] = method;
                    packing.chosen[i] = true;
                    done.notify_one();
                } else {
                    work.wait(guard);
                }
            } catch (...) {
                if (!guard.owns_lock()) guard.lock();
                if (!error) error = std::current_exception();
                stop = true;
                done.notify_one();
                work.notify_all();
            }
        }
    };

    std::vector<std::thread> threads;
    try {
        for (uint16_t t = 0; t < threads_; ++t) threads.emplace_back(worker);
    } catch (const std::system_error& failure) {
        log_->print("PYXA: %s", Log::WARNING, failure.what());
    }
    auto finish = [&] {
        {
            std::lock_guard<std::mutex> guard(lock);
            stop = true;
        }
        work.notify_all();
        for (std::thread& thread : threads) thread.join();
    };
    if (threads.empty()) return buildSerially(packing);

    bool ok = true;
    try {
        std::unique_lock<std::mutex> guard(lock);
        size_t planned = 0;  // records planned so far
        for (;;) {
            if (error || stopped || stopAsked()) {
                ok = false;
                break;
            }
            // Planning follows the records in order, as far as their methods are known.
            const size_t before = plans.size();
            while (planned < records && packing.chosen[planned]) {
                planRecord(packing.records[planned].first, *packing.records[planned].second,
                           packing.methods[planned], packing.frameSize, plans);
                ++planned;
            }
            if (plans.size() != before) built.resize(plans.size(), false);
            const bool closed = planned == records;
            // The last frame may still grow until planning ends.
            const size_t complete = closed ? plans.size() : plans.size() - std::min<size_t>(plans.size(), 1);
            const size_t wasReady = ready;
            while (ready < complete) {
                const uint32_t workers = packing.workersOf(ready, threads_, closed);
                if (workers == 0) break;
                plans[ready++].workers = workers;
            }
            if (ready != wasReady) work.notify_all();

            bool wrote = false;
            while (ok && nextWrite < plans.size() && built[nextWrite] && !stopAsked()) {
                Plan& plan = plans[nextWrite];
                guard.unlock();
                ok = writeFrame(plan, packing);
                guard.lock();
                ++nextWrite;
                wrote = true;
            }
            if (wrote) work.notify_all();
            if (!ok || (closed && nextWrite == plans.size())) break;
            // While a frame was written the lock was free: what the threads
            // did meanwhile is looked at before waiting.
            if (!wrote) done.wait(guard);
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    if (error) std::rethrow_exception(error);
    return ok;
}

bool Pyxa::hasQueued() {
    std::shared_lock<std::shared_mutex> lock(lock_);
    return !queue_.empty();
}

bool Pyxa::pack(uint64_t& bytes, bool keepQueue) {
    bytes = 0;
    if (queue_.empty()) return true;
    Packing packing;
    // One frame's encoder after another: each starts on the pages of one that ended.
    coders::KeepContexts keepContexts;
    // Frames never grow past what one decoding call may produce.
    packing.frameSize = std::min<uint64_t>(frameSize_ == 0 ? 1 : frameSize_, MAX_FRAME_RAW);
    packing.groupSize =
        size_t(std::max<uint64_t>(1, std::min<uint64_t>(BATCH_BUDGET / packing.frameSize, threads_)));
    bool ok = true;
    try {
        packing.records.reserve(queue_.size());
        for (const auto& [id, record] : queue_) {
            const uint8_t method = record.compress != 0 ? record.compress : method_;
            const bool byContent = method == AUTO;
            if (byContent) packing.toChoose.push_back(packing.records.size());
            packing.records.emplace_back(id, &record);
            packing.methods.push_back(byContent ? uint8_t(NONE) : method);
            packing.chosen.push_back(!byContent);
        }
        // One frame at most with at most one method to choose: nothing to
        // overlap, so no threads are started for it.
        uint64_t raw = 0;
        for (const auto& [id, record] : packing.records) raw += record->size;
        const bool small = packing.toChoose.size() <= 1 && raw <= packing.frameSize;
        ok = threads_ > 1 && !small ? buildPipelined(packing) : buildSerially(packing);
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        ok = false;
    }
    if (ok) {
        bytes = packing.bytes;
        if (!keepQueue) queue_.clear();
        return true;
    }
    // Nothing of a failed pack stays in the index; its written bytes are garbage.
    for (const slice_t& slice : packing.written) {
        for (auto range = slices_.equal_range(slice.record); range.first != range.second; ++range.first) {
            if (range.first->second.frame == slice.frame && range.first->second.offset == slice.offset) {
                slices_.erase(range.first);
                break;
            }
        }
    }
    for (uint64_t id : packing.frameIds) frames_.erase(id);
    return false;
}

}  // namespace orvik
