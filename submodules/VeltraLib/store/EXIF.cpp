#include "store/EXIF.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>

#include <brotli/decode.h>

#include "format/compressor.h"
#include "format/compressor_methods.h"
#include "runtime/CityHash.h"
#include "runtime/Log.h"
#include "runtime/platform/LargeArena.h"
#include "runtime/platform/LargePages.h"

namespace orvik {

namespace {

const char* const COMPONENT = "EXIF";
constexpr size_t COUNT_SIZE = 4;
constexpr size_t ENTRY_HEAD = 16;
// The Brotli decoder's own memory: its window (up to 16 MiB), a few
// megabytes written once, and the tables of each block, made and dropped
// again block after block. In small pages their faults cost as much as the
// decoding itself, so they come from large pages: the blocks are taken in
// order, and the room of the newest ones is taken again as soon as they
// are all let go (the decoder drops a block's tables together). The room
// is address space for the largest window twice, as it grows by doubling,
// and the tables; what does not fit comes from the heap.
class BrotliScratch {
public:
    static void* allocate(void* self, size_t bytes) {
        auto& scratch = *static_cast<BrotliScratch*>(self);
        const size_t mark = scratch.arena_.used();
        void* block = nullptr;
        try {
            scratch.blocks_.reserve(scratch.blocks_.size() + 1);
            block = scratch.arena_.allocate(bytes);
        } catch (const std::bad_alloc&) {
        }
        if (!block) return std::malloc(bytes);
        scratch.blocks_.push_back(Block{block, mark, false});
        return block;
    }
    static void release(void* self, void* block) {
        if (!block) return;
        auto& scratch = *static_cast<BrotliScratch*>(self);
        if (!scratch.arena_.owns(block)) {
            std::free(block);
            return;
        }
        auto& blocks = scratch.blocks_;
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
            if (it->data == block) {
                it->released = true;
                break;
            }
        while (!blocks.empty() && blocks.back().released) {
            scratch.arena_.rewind(blocks.back().mark);
            blocks.pop_back();
        }
    }

private:
    struct Block {
        void* data;
        size_t mark;  // the arena's mark before it
        bool released;
    };
    static constexpr size_t ROOM = size_t(40) << 20;
    platform::LargeArena arena_{ROOM};
    std::vector<Block> blocks_;
};

uint64_t readLE(const char* data, size_t bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value |= uint64_t(uint8_t(data[i])) << (8 * i);
    return value;
}

void writeLE(std::vector<char>& out, uint64_t value, size_t bytes) {
    char encoded[8];
    for (size_t i = 0; i < bytes; ++i) encoded[i] = char(uint8_t(value >> (8 * i)));
    out.insert(out.end(), encoded, encoded + bytes);
}

}  // namespace

EXIF::EXIF(Framework* fw, Log* log) : codec_(log), fw_(fw), log_(log) {}

void EXIF::report(const char* message) const {
    if (log_) log_->print("%s: %s", Log::ERROR, COMPONENT, message);
}

uint64_t EXIF::hash(const std::string& key) {
    size_t length = key.size();
    if (length && key[length - 1] == '\0') --length;
    return length ? CityHash64(key.data(), length) : 0;
}

void EXIF::setMethod(uint8_t method) {
    std::unique_lock lock(mutex_);
    method_ = method;
}

uint8_t EXIF::method() const {
    std::shared_lock lock(mutex_);
    return method_;
}

void EXIF::reset() {
    payload_.release();
    std::vector<Slot>().swap(slots_);
    std::vector<uint32_t>().swap(directory_);
    std::vector<uint8_t>().swap(erased_);
    shift_ = 64;
    inOrder_ = false;
    decltype(overlay_)().swap(overlay_);
    deferred_.clear();
    decltype(blocks_)().swap(blocks_);
    decltype(appended_)().swap(appended_);
    size_ = 0;
}

void EXIF::appendNew(bool on, size_t expected) {
    std::unique_lock lock(mutex_);
    appending_ = on;
    if (on && expected > appended_.size()) appended_.reserve(expected);
}

const EXIF::Slot* EXIF::loaded(uint64_t hash) const {
    if (slots_.empty()) return nullptr;
    const size_t bucket = size_t(hash >> shift_);
    const auto first = slots_.begin() + ptrdiff_t(directory_[bucket]);
    const auto last = slots_.begin() + ptrdiff_t(directory_[bucket + 1]);
    // Hashes spread evenly, so a range holds a few slots; a crafted blob
    // crowding one range still costs only a binary search.
    const auto found =
        std::lower_bound(first, last, hash, [](const Slot& slot, uint64_t wanted) { return slot.hash < wanted; });
    return found != last && found->hash == hash ? &*found : nullptr;
}

void EXIF::mark(const Slot* slot, bool removed) {
    if (erased_.empty()) {
        if (!removed) return;
        erased_.assign(slots_.size(), 0);
    }
    erased_[size_t(slot - slots_.data())] = removed ? 1 : 0;
}

EXIF::Value EXIF::lookup(uint64_t hash, uint32_t* place) const {
    if (place) *place = NO_PLACE;
    if (!hash) return {};
    if (!overlay_.empty()) {
        const auto changed = overlay_.find(hash);
        if (changed != overlay_.end()) return {changed->second.data(), changed->second.size()};
    }
    const Slot* slot = loaded(hash);
    if (!slot || erased(slot)) return {};
    if (place) *place = uint32_t(slot - slots_.data());
    return {payload_.data() + slot->offset, size_t(slot->length)};
}

// Caller holds the lock (either way): pages are given back, no entry changes.
void EXIF::discardMarked(const std::vector<uint8_t>& marked) const {
    if (!inOrder_ || marked.size() != slots_.size()) return;
    // Runs of marked entries, heads included: a page is given back only
    // when no entry that is kept touches it.
    size_t run = 0, runEnd = 0;
    bool inRun = false;
    for (size_t place = 0; place < slots_.size(); ++place) {
        const Slot& slot = slots_[place];
        if (marked[place]) {
            if (!inRun) run = slot.offset - ENTRY_HEAD;
            inRun = true;
            runEnd = size_t(slot.offset) + slot.length;
            continue;
        }
        if (inRun) payload_.discard(payload_.data() + run, 0, runEnd - run);
        inRun = false;
    }
    if (inRun) payload_.discard(payload_.data() + run, 0, runEnd - run);
}

void EXIF::erasePlaces(const std::vector<uint8_t>& marked) {
    std::unique_lock lock(mutex_);
    const size_t places = std::min(marked.size(), slots_.size());
    for (size_t place = 0; place < places; ++place) {
        if (!marked[place]) continue;
        const Slot* slot = &slots_[place];
        const auto changed = overlay_.empty() ? overlay_.end() : overlay_.find(slot->hash);
        if (changed == overlay_.end() && erased(slot)) continue;
        if (changed != overlay_.end()) overlay_.erase(changed);
        mark(slot, true);
        --size_;
    }
}

bool EXIF::set(uint64_t hash, const void* data, uint64_t length) {
    return place(hash, static_cast<const char*>(data), length, nullptr);
}

bool EXIF::place(uint64_t hash, const char* bytes, uint64_t length, std::vector<char>* owned) {
    if (!hash || !bytes || !length) return false;
    try {
        std::unique_lock lock(mutex_);
        // A value begins below BLOCK in its block, so its offset fits.
        const bool fits = !blocks_.empty() && blocks_.back().size() < BLOCK &&
                          blocks_.back().size() + length <= blocks_.back().capacity();
        if (appending_ && length <= MAX_PAYLOAD && (fits || blocks_.size() < MAX_BLOCKS)) {
            if (!fits) {
                blocks_.emplace_back();
                blocks_.back().reserve(std::max<size_t>(BLOCK, size_t(length)));
            }
            std::vector<char>& block = blocks_.back();
            const uint32_t at = uint32_t((blocks_.size() - 1) << OFFSET_BITS) | uint32_t(block.size());
            appended_.push_back(Appended{hash, at, uint32_t(length)});
            block.insert(block.end(), bytes, bytes + length);
            ++size_;
            return true;
        }
        Slot* slot = loaded(hash);
        const auto changed = overlay_.find(hash);
        const auto later = deferred_.find(hash);
        const bool present = changed != overlay_.end() || (slot && !erased(slot)) || later != deferred_.end();
        if (later != deferred_.end()) deferred_.erase(later);
        if (slot && slot->length == length) {
            // No View lives while the lock is held exclusively, so no value
            // handed out can change under its reader.
            std::memcpy(payload_.data() + slot->offset, bytes, size_t(length));
            mark(slot, false);
            if (changed != overlay_.end()) overlay_.erase(changed);
        } else {
            std::vector<char> value;
            if (owned) value.swap(*owned);
            else value.assign(bytes, bytes + length);
            overlay_[hash].swap(value);
        }
        if (!present) ++size_;
        return true;
    } catch (const std::exception& e) {
        report(e.what());
        return false;
    }
}

bool EXIF::defer(Deferred value) {
    const uint64_t h = value.key;
    try {
        std::unique_lock lock(mutex_);
        Slot* slot = loaded(h);
        const auto changed = overlay_.find(h);
        const auto later = deferred_.find(h);
        const bool present = changed != overlay_.end() || (slot && !erased(slot)) || later != deferred_.end();
        // The deferred value stands for the key alone: nothing else of it is
        // dumped beside it.
        if (changed != overlay_.end()) overlay_.erase(changed);
        if (slot) mark(slot, true);
        deferred_[h] = std::move(value);
        if (!present) ++size_;
        return true;
    } catch (const std::exception& e) {
        report(e.what());
        return false;
    }
}

bool EXIF::setDeferred(const std::string& key, uint64_t size, Writer write) {
    const uint64_t h = hash(key);
    if (!h || !size || !write) return false;
    return defer(Deferred{size, std::move(write), h, {}});
}

namespace {

std::atomic<uint64_t> faultySink{0};  // the key hash whose sink fails; 0: none
std::atomic<uint64_t> faultySinkAfter{0};

}  // namespace

void EXIF::Faults::failSink(const std::string& key, uint64_t after) {
    faultySinkAfter = after;
    faultySink = hash(key);
}

void EXIF::Faults::clear() { faultySink = 0; }

bool EXIF::setLate(const std::string& key, Late ready) {
    const uint64_t h = hash(key);
    if (!h || !ready) return false;
    return defer(Deferred{0, {}, h, std::move(ready)});
}

namespace {

// A late value's `ready` said no: the caller says why, the map does not.
struct LateRefused {};

}  // namespace

void EXIF::resolve(Deferred& deferred) {
    if (!deferred.late) return;
    uint64_t size = 0;
    Writer write;
    if (!deferred.late(size, write)) throw LateRefused{};
    if (size == 0 || !write) throw std::runtime_error("Metadata cannot be written");
    deferred.size = size;
    deferred.write = std::move(write);
    deferred.late = nullptr;
}

void EXIF::writeDeferred(const Deferred& deferred, const Sink& sink) const {
    uint64_t handed = 0;
    const bool faulty = deferred.key != 0 && deferred.key == faultySink.load();
    const uint64_t faultAfter = faultySinkAfter.load();
    const bool written = deferred.write([&](const char* data, size_t size) {
        if (faulty && handed + size > faultAfter) return false;
        handed += size;
        return handed <= deferred.size && sink(data, size);
    });
    // A value of another size than announced would shift every entry after
    // it (and the encoder was set up for the payload's size).
    if (!written || handed != deferred.size) throw std::runtime_error("Metadata cannot be written");
}

bool EXIF::get(uint64_t hash, std::vector<char>& out) const {
    try {
        const View view(*this);
        const Value value = view.find(hash);
        if (!value) return false;
        out.assign(value.data, value.data + value.size);
        return true;
    } catch (const std::exception& e) {
        report(e.what());
        return false;
    }
}

bool EXIF::has(const std::string& key) const {
    const uint64_t h = hash(key);
    if (!h) return false;
    std::shared_lock lock(mutex_);
    return bool(lookup(h)) || deferred_.count(h) != 0;
}

bool EXIF::erase(const std::string& key) {
    const uint64_t h = hash(key);
    if (!h) return false;
    std::unique_lock lock(mutex_);
    Slot* slot = loaded(h);
    const auto changed = overlay_.find(h);
    const auto later = deferred_.find(h);
    if (changed == overlay_.end() && !(slot && !erased(slot)) && later == deferred_.end()) return false;
    if (changed != overlay_.end()) overlay_.erase(changed);
    if (later != deferred_.end()) deferred_.erase(later);
    if (slot) mark(slot, true);
    --size_;
    return true;
}

void EXIF::clear() {
    std::unique_lock lock(mutex_);
    reset();
}

bool EXIF::empty() const {
    std::shared_lock lock(mutex_);
    return size_ == 0;
}

size_t EXIF::size() const {
    std::shared_lock lock(mutex_);
    return size_;
}

size_t EXIF::roomLocked() const {
    size_t room = COUNT_SIZE + payload_.size();
    for (const auto& [key, value] : overlay_) room += ENTRY_HEAD + value.size();
    for (const Appended& value : appended_) room += ENTRY_HEAD + value.length;
    for (const auto& [key, value] : deferred_) room += ENTRY_HEAD + value.size;
    return room;
}

uint32_t EXIF::entriesLocked(const std::vector<Appended>& ordered, bool release, const Emit& emit) {
    uint32_t count = 0;
    std::vector<std::pair<uint64_t, std::vector<char>*>> overlay;
    overlay.reserve(overlay_.size());
    for (auto& [key, value] : overlay_) overlay.emplace_back(key, &value);
    std::sort(overlay.begin(), overlay.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Loaded slots, the overlay, the appended and the deferred values, all
    // ascending, merged; a changed value replaces its loaded one, an erased
    // slot is left out.
    auto changed = overlay.begin();
    auto later = deferred_.begin();
    size_t next = 0, added = 0;
    constexpr uint64_t NONE = UINT64_MAX;
    while (true) {
        const uint64_t loadedHash = next < slots_.size() ? slots_[next].hash : NONE;
        const uint64_t changedHash = changed != overlay.end() ? changed->first : NONE;
        const uint64_t addedHash = added < ordered.size() ? ordered[added].hash : NONE;
        const uint64_t deferredHash = later != deferred_.end() ? later->first : NONE;
        const uint64_t lowest = std::min({loadedHash, changedHash, addedHash, deferredHash});
        if (lowest == NONE && next >= slots_.size() && changed == overlay.end() && added >= ordered.size() &&
            later == deferred_.end())
            break;
        // Of one key, a deferred value stands first, then the overlay's, then
        // the last one appended, then the loaded one.
        size_t lastAdded = added;
        while (lastAdded < ordered.size() && ordered[lastAdded].hash == lowest) ++lastAdded;
        const bool fromDeferred = later != deferred_.end() && deferredHash == lowest;
        const bool fromChanged = changed != overlay.end() && changedHash == lowest;
        if (fromDeferred) {
            emit(later->first, nullptr, size_t(later->second.size), &later->second);
            ++count;
        } else if (fromChanged) {
            emit(changed->first, changed->second->data(), changed->second->size(), nullptr);
            ++count;
        } else if (lastAdded > added) {
            const Appended& value = ordered[lastAdded - 1];
            emit(value.hash, blocks_[value.block()].data() + value.offset(), value.length, nullptr);
            ++count;
        } else if (!erased(&slots_[next])) {
            emit(slots_[next].hash, payload_.data() + slots_[next].offset, size_t(slots_[next].length), nullptr);
            ++count;
        }
        if (fromDeferred) ++later;
        if (fromChanged) {
            // With release the entry goes whole, its table node with its value.
            if (release) overlay_.erase(changed->first);
            ++changed;
        }
        added = lastAdded;
        if (next < slots_.size() && loadedHash == lowest) ++next;
    }
    return count;
}

void EXIF::sortAppended(std::vector<Appended>& values) {
    // By key, and of one key in the order set: a value's place in the
    // blocks grows with every value appended, so it tells that order. An
    // in-place sort, where a stable one would take a buffer of half the
    // entries (megabytes for a large tree) at the pack's peak.
    std::sort(values.begin(), values.end(), [](const Appended& a, const Appended& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.at < b.at;
    });
}

std::vector<char> EXIF::payloadLocked(bool release, uint8_t& method) {
    const size_t room = roomLocked();
    // Ascending like the rest; of values set twice under one key, the last.
    // Readers dumping together sort copies of their own.
    std::vector<Appended> copy;
    if (!release) copy = appended_;
    std::vector<Appended>& ordered = release ? appended_ : copy;
    sortAppended(ordered);
    std::vector<char> payload;
    payload.reserve(room);
    writeLE(payload, 0, COUNT_SIZE);
    const uint32_t count = entriesLocked(ordered, release, [&](uint64_t key, const char* value, size_t size,
                                                               const Deferred* deferred) {
        if (!deferred) {
            writeLE(payload, key, 8);
            writeLE(payload, size, 8);
            payload.insert(payload.end(), value, value + size);
            return;
        }
        // A late value is asked here; a dump leaves the map as it was.
        Deferred known = *deferred;
        resolve(known);
        writeLE(payload, key, 8);
        writeLE(payload, known.size, 8);
        writeDeferred(known, [&payload](const char* data, size_t length) {
            payload.insert(payload.end(), data, data + length);
            return true;
        });
    });
    for (size_t i = 0; i < COUNT_SIZE; ++i) payload[i] = char(uint8_t(count >> (8 * i)));
    method = method_;
    if (release) reset();
    return payload;
}

std::vector<char> EXIF::fedLocked() {
    if (method_ == 0) return {};
    sortAppended(appended_);
    // The count and the size of the payload come first: the count opens it,
    // and the encoder is set up for its size, as for the payload whole.
    uint64_t size = COUNT_SIZE;
    bool late = false;
    const uint32_t count =
        entriesLocked(appended_, false, [&](uint64_t, const char*, size_t length, const Deferred* deferred) {
            size += ENTRY_HEAD + length;
            late = late || (deferred && deferred->late);
        });
    std::optional<compressor::feed_t> feed;
    // A late value is waited for where the encoder comes to it only if the
    // encoder does not need the whole size first; else it is asked now.
    if (late) {
        feed.emplace(codec_.compressor(codec_t::NORMAL), codec_t::method(method_), size);
        if (!feed->growable()) {
            // The encoder set up for the wrong size goes before the wait: its
            // tables (up to hundreds of megabytes at the strongest levels)
            // would be held while the value is made, for nothing.
            feed.reset();
            size = COUNT_SIZE;
            for (auto& [key, deferred] : deferred_) resolve(deferred);
            entriesLocked(appended_, false,
                          [&](uint64_t, const char*, size_t length, const Deferred*) { size += ENTRY_HEAD + length; });
            late = false;
        }
    }
    // A payload too small to be worth it sets up no encoder at all.
    if (size <= SMALL_PAYLOAD) return {};
    if (!feed) feed.emplace(codec_.compressor(codec_t::NORMAL), codec_t::method(method_), size);
    if (!feed->fed()) return {};
    // The payload goes to the encoder a piece at a time; the last piece is
    // kept back for the end, so that it is never empty.
    constexpr size_t PIECE = size_t(1) << 20;
    std::vector<char> piece;
    piece.reserve(PIECE + ENTRY_HEAD);
    // The encoder writes straight behind the method byte, into room for
    // every result that is kept (one shorter than the payload; a longer one
    // is stored as it is): only the pages it writes take memory, and no
    // second copy of its output (tens of megabytes for a large tree) is made
    // at the end.
    // A late value's size is not known yet: room for the largest payload,
    // address space that is never touched beyond what is written.
    std::vector<char> blob;
    try {
        blob.reserve(size_t(late ? MAX_PAYLOAD : size) + 1);
    } catch (const std::bad_alloc&) {
        return {};  // no room to spare: the old road
    }
    blob.push_back(char(method_));
    uint64_t given = 0;
    bool ok = true;
    auto give = [&](const char* bytes, size_t length, bool last) {
        ok = ok && feed->add(bytes, length, last, blob);
        given += length;
    };
    auto givePiece = [&](bool last) {
        give(piece.data(), piece.size(), last);
        piece.clear();
    };
    auto put = [&](const char* bytes, size_t length) {
        while (length != 0 && ok) {
            // A run of a piece or more that the payload goes on after (the
            // search graph's nodes, tens of megabytes in one run) is handed
            // from where it lies: the encoder copies its input anyway.
            if (piece.empty() && length >= PIECE && given + length < size) {
                give(bytes, length, false);
                break;
            }
            const size_t n = std::min(PIECE - std::min(PIECE, piece.size()), length);
            if (n == 0) {  // more bytes than the first pass counted
                ok = false;
                break;
            }
            piece.insert(piece.end(), bytes, bytes + n);
            bytes += n;
            length -= n;
            if (piece.size() >= PIECE && given + piece.size() < size) givePiece(false);
        }
    };
    std::vector<char> head;
    writeLE(head, count, COUNT_SIZE);
    put(head.data(), head.size());
    entriesLocked(appended_, false, [&](uint64_t key, const char* value, size_t length, const Deferred* deferred) {
        if (deferred && deferred->late) {
            // The values before it go to the encoder while `ready` waits,
            // the piece begun too: what is left then is only what comes
            // after it (its own entry head at least, so this is never the
            // payload's last piece).
            if (!piece.empty() && given + piece.size() < size) givePiece(false);
            Deferred& waited = deferred_.at(key);
            resolve(waited);
            length = size_t(waited.size);
            size += waited.size;
            ok = ok && feed->extend(size);
        }
        head.clear();
        writeLE(head, key, 8);
        writeLE(head, length, 8);
        put(head.data(), head.size());
        // A deferred value goes to the encoder as its writer makes it, never
        // whole: the largest record of a pack (the search graph).
        if (!deferred) put(value, length);
        else writeDeferred(*deferred, [&put](const char* data, size_t bytes) {
            put(data, bytes);
            return true;
        });
    });
    if (ok) givePiece(true);
    ok = ok && given == size;
    // Not smaller, or failed: the payload is stored as it is, as pack() does.
    if (!ok || blob.size() - 1 >= size) return {};
    reset();
    return blob;
}

std::vector<char> EXIF::pack(std::vector<char> payload, uint8_t method) const {
    std::vector<char> blob;
    if (method && payload.size() > SMALL_PAYLOAD) {
        std::vector<char> packed;
        if (codec_.compress(payload.data(), payload.size(), method, packed, codec_t::NORMAL) &&
            packed.size() < payload.size()) {
            // The payload is not needed for the copy: gone before it.
            std::vector<char>().swap(payload);
            blob.reserve(packed.size() + 1);
            blob.push_back(char(method));
            blob.insert(blob.end(), packed.begin(), packed.end());
            return blob;
        }
    }
    blob.reserve(payload.size() + 1);
    blob.push_back(0);
    blob.insert(blob.end(), payload.begin(), payload.end());
    return blob;
}

std::vector<char> EXIF::dump() const {
    try {
        std::shared_lock lock(mutex_);
        uint8_t method = 0;
        // Without release nothing of the map changes.
        std::vector<char> payload = const_cast<EXIF*>(this)->payloadLocked(false, method);
        lock.unlock();
        return pack(std::move(payload), method);
    } catch (const LateRefused&) {
        return {};
    } catch (const std::exception& e) {
        report(e.what());
        return {};
    }
}

std::vector<char> EXIF::take() {
    try {
        std::unique_lock lock(mutex_);
        // A map that is taken is written once: its payload goes to the
        // encoder as it is made, never held whole beside the values it is
        // made of (for a large tree, hundreds of megabytes twice).
        std::vector<char> fed = fedLocked();
        if (!fed.empty()) {
            lock.unlock();
            platform::returnFreedMemory();
            return fed;
        }
        uint8_t method = 0;
        std::vector<char> payload = payloadLocked(true, method);
        lock.unlock();
        // The values were many small blocks; the encoder's buffers come next.
        platform::returnFreedMemory();
        return pack(std::move(payload), method);
    } catch (const LateRefused&) {
        return {};
    } catch (const std::exception& e) {
        report(e.what());
        return {};
    }
}

// Slots point into the payload as they are read; the caller empties the map
// again when the payload turns out damaged.
bool EXIF::readPayload(const char* data, size_t size) {
    if (size < COUNT_SIZE || size > UINT32_MAX) return false;
    const uint64_t count = readLE(data, COUNT_SIZE);
    // Every entry takes more than its head: a larger count cannot be met.
    platform::reserveLarge(slots_, size_t(std::min<uint64_t>(count, (size - COUNT_SIZE) / (ENTRY_HEAD + 1))));
    size_t pos = COUNT_SIZE;
    bool ascending = true;
    for (uint64_t i = 0; i < count; ++i) {
        if (size - pos < ENTRY_HEAD) return false;
        const uint64_t key = readLE(data + pos, 8);
        const uint64_t length = readLE(data + pos + 8, 8);
        pos += ENTRY_HEAD;
        if (length == 0 || length > size - pos || length > UINT32_MAX) return false;
        if (!slots_.empty() && slots_.back().hash >= key) ascending = false;
        slots_.push_back(Slot{key, uint32_t(pos), uint32_t(length)});
        pos += length;
    }
    inOrder_ = ascending;
    if (ascending) return true;
    // The blob lists its entries in ascending key order; one that does not
    // is put in order, and a key seen twice keeps its last value.
    std::stable_sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.hash < b.hash; });
    size_t kept = 0;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (i + 1 == slots_.size() || slots_[i + 1].hash != slots_[i].hash) slots_[kept++] = slots_[i];
    slots_.resize(kept);
    return true;
}

// The directory: for each value of the top `bits` bits of a hash, the first
// slot whose hash has that value or a larger one.
void EXIF::index() {
    unsigned bits = 1;
    // About four slots a range: they share a cache line or two, and the
    // directory is a quarter of one entry per slot (tens of megabytes less
    // for a large container).
    while (bits < 40 && (size_t(4) << bits) < slots_.size()) ++bits;
    shift_ = 64 - bits;
    const size_t buckets = size_t(1) << bits;
    std::vector<uint32_t>().swap(directory_);
    platform::reserveLarge(directory_, buckets + 1);
    directory_.assign(buckets + 1, uint32_t(slots_.size()));
    size_t slot = 0;
    for (size_t bucket = 0; bucket < buckets; ++bucket) {
        while (slot < slots_.size() && size_t(slots_[slot].hash >> shift_) < bucket) ++slot;
        directory_[bucket] = uint32_t(slot);
    }
}

// Brotli, the method of the store's own map, is decoded here in one call
// into room reserved at the bound: no buffer that grows and is copied, no
// room zero-filled before the decoder overwrites it. Its failures are
// reported as the codec reports them.
EXIF::Decoded EXIF::decodeInPlace(const char* data, size_t size, uint8_t method, uint64_t bound) {
    if (size == 0) return Decoded::DEFERRED;
    if (codec_t::method(method) != compressor::BROTLI) return decodeOthersInPlace(data, size, method, bound);
    // One byte past the bound tells a payload that exceeds it.
    const size_t cap = size_t(bound) + 1;
    if (!payload_.reserve(cap)) return Decoded::DEFERRED;
    BrotliScratch scratch;
    BrotliDecoderState* state = BrotliDecoderCreateInstance(BrotliScratch::allocate, BrotliScratch::release, &scratch);
    if (state == nullptr) {
        codec_detail::report(log_, "Brotli: %s", codec_detail::DECOMPRESS_ERROR);
        return Decoded::FAILED;
    }
    size_t availIn = size;
    const auto* nextIn = reinterpret_cast<const uint8_t*>(data);
    size_t availOut = cap;
    auto* nextOut = reinterpret_cast<uint8_t*>(payload_.data());
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(state, &availIn, &nextIn, &availOut, &nextOut, nullptr);
    BrotliDecoderDestroyInstance(state);
    const size_t produced = cap - availOut;
    if (produced > bound) {
        codec_detail::reportOverLimit(log_, "Brotli");
        return Decoded::FAILED;
    }
    if (result != BROTLI_DECODER_RESULT_SUCCESS) {
        // An error, or the input ran out before the stream ended.
        codec_detail::report(log_, "Brotli: %s", codec_detail::DECOMPRESS_ERROR);
        return Decoded::FAILED;
    }
    if (produced == 0) return Decoded::FAILED;
    payload_.commit(produced);
    return Decoded::DONE;
}

// Every other method decodes into room as large as the blob says its
// payload is (a Zstandard frame's content size), or as the bound where it
// says nothing: room that is only address space, so no guess has to grow
// and be copied, and only what is decoded takes memory.
EXIF::Decoded EXIF::decodeOthersInPlace(const char* data, size_t size, uint8_t method, uint64_t bound) {
    const uint8_t decoder = codec_t::method(method);
    // Unknown codes and absent methods: the codec says why.
    if (decoder == compressor::STORE || !compressor::available(decoder)) return Decoded::DEFERRED;
    const uint64_t declared = compressor::declaredSize(data, size, decoder);
    if (declared > bound) {
        codec_detail::reportOverLimit(log_, compressor::name(decoder));
        return Decoded::FAILED;
    }
    // One byte past the bound tells a payload that exceeds it.
    const uint64_t cap = declared != 0 ? declared : bound + 1;
    if (!payload_.reserve(size_t(cap))) return Decoded::DEFERRED;
    uint64_t produced = 0;
    if (!codec_.compressor(codec_t::NORMAL).decompress(data, size, decoder, payload_.data(), cap, produced))
        return Decoded::FAILED;
    if (produced > bound) {
        codec_detail::reportOverLimit(log_, compressor::name(decoder));
        return Decoded::FAILED;
    }
    if (produced == 0) return Decoded::FAILED;
    payload_.commit(size_t(produced));
    return Decoded::DONE;
}

void EXIF::load(const std::vector<char>& blob, uint64_t limit) { loadBlob(blob, nullptr, limit); }

void EXIF::load(std::vector<char>&& blob, uint64_t limit) { loadBlob(blob, &blob, limit); }

void EXIF::loadBlob(const std::vector<char>& blob, std::vector<char>* owned, uint64_t limit) {
    std::unique_lock lock(mutex_);
    try {
        reset();
        if (blob.empty()) return;
        const uint8_t method = uint8_t(blob[0]);
        if (method != 0) {
            // The blob comes from the file: its payload is bounded like every
            // other decompression of the library.
            const uint64_t bound = limit && limit < MAX_PAYLOAD ? limit : MAX_PAYLOAD;
            Decoded decoded = decodeInPlace(blob.data() + 1, blob.size() - 1, method, bound);
            if (decoded == Decoded::DEFERRED) {
                // Codes no decoder takes, or no room to be had: the codec's
                // own road.
                std::vector<char> unpacked;
                const bool ok = codec_.decompress(blob.data() + 1, blob.size() - 1, method, unpacked, bound) &&
                                unpacked.size() <= bound;
                if (ok) payload_.adopt(std::move(unpacked));
                decoded = ok ? Decoded::DONE : Decoded::FAILED;
            }
            if (decoded == Decoded::FAILED) {
                reset();
                report("Metadata cannot be decompressed");
                return;
            }
        } else if (owned) {
            payload_.adopt(std::move(*owned), 1);
        } else {
            payload_.assign(blob.data() + 1, blob.size() - 1);
        }
        if (!readPayload(payload_.data(), payload_.size())) {
            reset();
            report("Metadata is damaged");
            return;
        }
        index();
        size_ = slots_.size();
    } catch (const std::exception& e) {
        reset();
        report(e.what());
    }
}

}  // namespace orvik
