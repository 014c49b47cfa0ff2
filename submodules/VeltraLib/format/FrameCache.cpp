// The decoded-frame cache of a format object: bounded by bytes, least
// recently used frames leave first. Frames are shared, so an evicted frame
// lives on for as long as a reader or a piece still holds it.

#include <algorithm>
#include <exception>
#include <mutex>

#include "format/FrameBuffers.h"
#include "format/Pyxa.h"
#include "runtime/Log.h"

namespace orvik {

Pyxa::Cache::Cache(Log* log) : log_(log) {}

Pyxa::buffer_t Pyxa::Cache::get(uint64_t id) {
    std::lock_guard<std::mutex> guard(mutex_);
    auto found = entries_.find(id);
    if (found == entries_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second.place);
    return found->second.frame;
}

void Pyxa::Cache::put(uint64_t id, buffer_t frame) {
    if (!frame) return;
    try {
        std::lock_guard<std::mutex> guard(mutex_);
        const uint64_t size = frame->size();
        if (size > capacity_) return;
        auto found = entries_.find(id);
        if (found != entries_.end()) {
            used_ -= found->second.frame->size();
            order_.erase(found->second.place);
            entries_.erase(found);
        }
        evict(capacity_ - size);
        order_.push_front(id);
        entries_[id] = entry_t{std::move(frame), order_.begin()};
        used_ += size;
    } catch (const std::exception& error) {
        if (log_ != nullptr) log_->print("CACHE: %s", Log::ERROR, error.what());
    }
}

void Pyxa::Cache::makeRoom(uint64_t size) {
    std::lock_guard<std::mutex> guard(mutex_);
    // A frame too large to be kept pushes nothing out.
    if (size <= capacity_) evict(capacity_ - size);
}

void Pyxa::Cache::setCapacity(uint64_t bytes) {
    std::lock_guard<std::mutex> guard(mutex_);
    capacity_ = bytes == 0 ? DEFAULT_CACHE : bytes;
    evict(capacity_);
}

void Pyxa::Cache::clear() {
    std::lock_guard<std::mutex> guard(mutex_);
    entries_.clear();
    order_.clear();
    used_ = 0;
}

uint64_t Pyxa::Cache::used() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return used_;
}

uint64_t Pyxa::Cache::capacity() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return capacity_;
}

// Drops entries from the back until at most `room` bytes are in use.
void Pyxa::Cache::evict(uint64_t room) {
    while (used_ > room && !order_.empty()) {
        auto found = entries_.find(order_.back());
        used_ -= found->second.frame->size();
        entries_.erase(found);
        order_.pop_back();
    }
}

void Pyxa::setCacheCapacity(uint64_t bytes) { cache_.setCapacity(bytes); }

uint64_t Pyxa::cacheCapacity() const { return cache_.capacity(); }

}  // namespace orvik

// The spare frame buffers of format/FrameBuffers.h.
namespace orvik::frames {

namespace {

// One buffer is kept for each thread decoding frames in turn (one when no
// Reader says there are more): the frame a thread let go when its cache
// takes the next one is followed by one it decodes into that buffer, so
// one spare carries a thread's whole pass; a second would lie idle beside
// the cached frame and the one being decoded, a whole large frame of pages
// for nothing.
constexpr size_t KEPT_BUFFERS = 1;
// Smaller buffers come cheaply from the heap: not worth holding on to.
constexpr size_t KEPT_LEAST = 64 * 1024;

using kept_t = std::vector<std::unique_ptr<std::vector<char>>>;

struct Keeping {
    std::mutex lock;
    unsigned passes = 0;   // lock
    unsigned readers = 0;  // lock
    kept_t spare;          // lock
    size_t room() const { return std::max<size_t>(KEPT_BUFFERS, readers); }
};

// Caller holds k.lock.
kept_t::iterator smallestOf(kept_t& spare) {
    return std::min_element(spare.begin(), spare.end(),
                            [](const auto& a, const auto& b) { return a->capacity() < b->capacity(); });
}

Keeping& keeping() {
    static Keeping* instance = new Keeping();  // outlives every frame, never destroyed
    return *instance;
}

void giveBack(std::vector<char>* buffer) {
    std::unique_ptr<std::vector<char>> owned(buffer);
    Keeping& k = keeping();
    std::unique_lock<std::mutex> guard(k.lock);
    if (k.passes == 0 || owned->capacity() < KEPT_LEAST) return;
    if (k.spare.size() < k.room()) {
        k.spare.push_back(std::move(owned));
        return;
    }
    // The larger buffers are the ones worth keeping: a small frame after
    // them must not push out the room the next large frame needs.
    auto smallest = smallestOf(k.spare);
    if ((*smallest)->capacity() < owned->capacity()) smallest->swap(owned);
}

// The kept buffer a frame of `raw` bytes decodes into: the one with the
// least room that holds it, among those the frame fills at least half of; a
// buffer keeps its pages as far as any frame filled it, so a small frame in
// a large frame's buffer would hold pages idle in the cache for as long as
// it stays there. When none holds it, the largest, which is then regrown: a
// spare left aside while a new buffer is made beside it would hold a whole
// frame's pages for nothing. Null when none serves. Caller holds k.lock.
std::unique_ptr<std::vector<char>> keptFor(Keeping& k, uint64_t raw) {
    auto chosen = k.spare.end(), largest = k.spare.end();
    for (auto it = k.spare.begin(); it != k.spare.end(); ++it) {
        const uint64_t room = (*it)->capacity();
        if (room > raw && room / 2 <= raw && (chosen == k.spare.end() || room < (*chosen)->capacity())) chosen = it;
        if (largest == k.spare.end() || room > (*largest)->capacity()) largest = it;
    }
    if (chosen == k.spare.end() && largest != k.spare.end() && (*largest)->capacity() <= raw) chosen = largest;
    if (chosen == k.spare.end()) return nullptr;
    std::unique_ptr<std::vector<char>> buffer = std::move(*chosen);
    k.spare.erase(chosen);
    // Its old bytes are never read: growing it must not copy them.
    if (buffer->capacity() <= raw) buffer->clear();
    return buffer;
}

}  // namespace

std::shared_ptr<std::vector<char>> take(uint64_t raw) {
    std::unique_ptr<std::vector<char>> buffer;
    // A small frame would cut a kept buffer down to its own size.
    if (raw >= KEPT_LEAST) {
        Keeping& k = keeping();
        std::lock_guard<std::mutex> guard(k.lock);
        buffer = keptFor(k, raw);
    }
    if (!buffer) buffer = std::make_unique<std::vector<char>>();
    return std::shared_ptr<std::vector<char>>(buffer.release(), giveBack);
}

void beginKeeping() {
    Keeping& k = keeping();
    std::lock_guard<std::mutex> guard(k.lock);
    ++k.passes;
}

void endKeeping() {
    kept_t released;
    {
        Keeping& k = keeping();
        std::lock_guard<std::mutex> guard(k.lock);
        if (k.passes != 0) --k.passes;
        if (k.passes == 0) released.swap(k.spare);
    }
}

Reader::Reader() {
    Keeping& k = keeping();
    std::lock_guard<std::mutex> guard(k.lock);
    ++k.readers;
}

// The spare of a reader that is done goes, the smallest first; freed after
// the lock.
Reader::~Reader() {
    kept_t released;
    Keeping& k = keeping();
    std::lock_guard<std::mutex> guard(k.lock);
    if (k.readers != 0) --k.readers;
    while (k.spare.size() > k.room()) {
        auto smallest = smallestOf(k.spare);
        released.push_back(std::move(*smallest));
        k.spare.erase(smallest);
    }
}

}  // namespace orvik::frames
