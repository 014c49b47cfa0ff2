// Records of a format object: queuing, erasing and reading them whole, by
// range or by slice. Every operation opens the container lazily first, and
// only then takes the reader-writer lock (opening takes it itself).

#include <algorithm>
#include <cstring>
#include <exception>

#include "format/Pyxa.h"
#include "runtime/Log.h"
#include "runtime/platform/LargePages.h"

namespace orvik {

// The result is false on every path, so a caller can log and refuse in one return statement, as
// add, addReader and erase do.
bool Pyxa::refuseReadOnly() {
    log_->print("PYXA: Container [%s] is read-only", Log::ERROR, path_.c_str());
    return false;
}

// The checks every queued record passes, in order; then the record replaces
// whatever was stored or queued under its id.
bool Pyxa::queueRecord(uint64_t id, record_t record) {
    // Taken exclusively because queue_, slices_ and modified_ must change together: a reader sees
    // either the old slices or the queued record, not a mix. The lock is not recursive, so a
    // caller must not hold it already. Opening, the id and the size are checked by add and
    // addReader beforehand.
    std::unique_lock<std::shared_mutex> lock(lock_);
    for (auto range = slices_.equal_range(id); range.first != range.second;) range.first = slices_.erase(range.first);
    queue_[id] = std::move(record);
    modified_ = true;
    return true;
}

bool Pyxa::add(uint64_t id, const void* data, uint64_t size, uint8_t compress) {
    try {
        // The result is kept instead of returning at once, so the refusals keep a fixed order:
        // read-only, then bad arguments, then size, and a failed open last. An oversized record is
        // therefore logged even if the container did not open.
        const bool opened = open();
        if (opened && loadedReadOnly_) return refuseReadOnly();
        if (id == 0 || data == nullptr || size == 0) return false;
        if (size > maxRecord_) {
            log_->print("PYXA: Record [%llu] size %llu exceeds %llu bytes", Log::ERROR, (unsigned long long)id,
                        (unsigned long long)size, (unsigned long long)maxRecord_);
            return false;
        }
        if (!opened) return false;
        record_t record;
        record.compress = compress;
        record.size = size;
        const char* bytes = static_cast<const char*>(data);
        // The bytes are copied before queueRecord takes the lock, so readers are not held up by a
        // large copy, and the caller may free its buffer as soon as this returns.
        record.bytes.assign(bytes, bytes + size);
        return queueRecord(id, std::move(record));
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return false;
    }
}

bool Pyxa::add(uint64_t id, const std::vector<char>& data, uint8_t compress) {
    // An empty vector goes on as null with size 0, which the other overload refuses after its
    // read-only check.
    return add(id, data.empty() ? nullptr : data.data(), data.size(), compress);
}

// Queues a record whose bytes are produced on demand. The reader is stored, not called here;
// readSlices calls it later under the shared lock. So whatever it refers to must outlive the
// queued record, it must not call methods that take the lock, and reads on several threads may
// enter it at once.
bool Pyxa::addReader(uint64_t id, uint64_t size, reader_t reader, uint8_t compress) {
    try {
        const bool opened = open();
        if (opened && loadedReadOnly_) return refuseReadOnly();
        if (id == 0 || size == 0 || !reader) return false;
        if (size > maxRecord_) {
            log_->print("PYXA: Record [%llu] size %llu exceeds %llu bytes", Log::ERROR, (unsigned long long)id,
                        (unsigned long long)size, (unsigned long long)maxRecord_);
            return false;
        }
        if (!opened) return false;
        record_t record;
        record.compress = compress;
        record.size = size;
        record.reader = std::move(reader);
        return queueRecord(id, std::move(record));
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return false;
    }
}

// Removes the id from the queue and from the index, and returns true if either held it. An unknown
// id leaves modified_ as it was. Entries in frames_ are not touched here, even when their last
// slice goes.
bool Pyxa::erase(uint64_t id) {
    if (id == 0 || !open()) return false;
    if (loadedReadOnly_) return refuseReadOnly();
    std::unique_lock<std::shared_mutex> lock(lock_);
    bool removed = queue_.erase(id) != 0;
    for (auto range = slices_.equal_range(id); range.first != range.second;) {
        range.first = slices_.erase(range.first);
        removed = true;
    }
    if (removed) modified_ = true;
    return removed;
}

bool Pyxa::has(uint64_t id) {
    if (id == 0 || !open()) return false;
    std::shared_lock<std::shared_mutex> lock(lock_);
    return queue_.count(id) != 0 || slices_.count(id) != 0;
}

uint32_t Pyxa::slices(uint64_t id) {
    if (id == 0 || !open()) return 0;
    std::shared_lock<std::shared_mutex> lock(lock_);
    // Counts indexed slices alone, so a record that is still queued gives 0 although has() reports
    // it.
    return uint32_t(std::min<size_t>(UINT32_MAX, slices_.count(id)));
}

std::vector<Pyxa::stored_t> Pyxa::storedSlices(uint64_t id) {
    std::vector<stored_t> out;
    if (id == 0 || !open()) return out;
    std::shared_lock<std::shared_mutex> lock(lock_);
    for (auto range = slices_.equal_range(id); range.first != range.second; ++range.first) {
        const slice_t& slice = range.first->second;
        stored_t stored;
        stored.length = slice.length;
        auto frame = frames_.find(slice.frame);
        // The frame's checksum covers its stored bytes: they are the slice's
        // own only when nothing else shares the frame and nothing changed them.
        if (frame != frames_.end() && frame->second.compress == NONE && frame->second.keyBits == 0 &&
            slice.offset == 0 && slice.length == frame->second.raw && frame->second.stored == frame->second.raw) {
            stored.comparable = true;
            stored.layout = frame->second.layout;
            stored.checksum = frame->second.checksum;
        }
        out.push_back(stored);
    }
    return out;
}

bool Pyxa::read(uint64_t id, std::vector<char>& out) {
    out.clear();
    try {
        if (id == 0 || !open()) return false;
        std::shared_lock<std::shared_mutex> lock(lock_);
        // UINT64_MAX means "to the end": readSlices cuts it down to what the record holds.
        return readSlices(id, 0, UINT64_MAX, out);
    } catch (const std::exception& error) {
        out.clear();
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return false;
    }
}

std::vector<char> Pyxa::get(uint64_t id) {
    std::vector<char> out;
    // The result of read is dropped, so a missing record and a failed read both come back as an
    // empty vector. Callers that must tell them from data use read.
    read(id, out);
    return out;
}

bool Pyxa::readRange(uint64_t id, uint64_t offset, uint64_t size, std::vector<char>& out) {
    out.clear();
    try {
        if (id == 0 || !open()) return false;
        std::shared_lock<std::shared_mutex> lock(lock_);
        return readSlices(id, offset, size, out);
    } catch (const std::exception& error) {
        out.clear();
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return false;
    }
}

// Up to `size` bytes of a record from `offset`, queued or indexed; under the
// shared lock. A record with no slices is missing.
bool Pyxa::readSlices(uint64_t id, uint64_t offset, uint64_t size, std::vector<char>& out) {
    // The queue is looked up first because its content is newer than anything indexed.
    auto queued = queue_.find(id);
    if (queued != queue_.end()) {
        const record_t& record = queued->second;
        if (offset >= record.size) return true;
        // Subtracting first avoids offset + size, which could wrap for a size of UINT64_MAX. With
        // a record of 10 bytes, offset 8 and size 100, n is 2.
        const uint64_t n = std::min(record.size - offset, size);
        if (record.reader) {
            out.resize(n);
            // The reader gets a buffer already sized to the bytes wanted and must leave it that
            // size; a shorter or longer result counts as a failure.
            if (!record.reader(offset, out) || out.size() != n) {
                out.clear();
                return false;
            }
            return true;
        }
        out.assign(record.bytes.begin() + offset, record.bytes.begin() + offset + n);
        return true;
    }
    auto range = slices_.equal_range(id);
    if (range.first == range.second) return false;
    // The slices come from the file: their total is checked before any byte
    // is gathered.
    uint64_t total = 0;
    for (auto it = range.first; it != range.second; ++it) total += it->second.length;
    if (total > maxRecord_) {
        log_->print("PYXA: Record [%llu] size %llu exceeds %llu bytes", Log::ERROR, (unsigned long long)id,
                    (unsigned long long)total, (unsigned long long)maxRecord_);
        return false;
    }
    // Starting at or past the end is a success with no bytes, unlike a missing record, which
    // returned false above.
    if (offset >= total) return true;
    uint64_t wanted = std::min(size, total - offset);
    // Range reads of megabytes (a media player's pieces) fill fresh memory.
    platform::reserveLarge(out, size_t(wanted));
    uint64_t position = 0;
    // Position is where the current slice starts within the record. With three slices of 100,
    // offset 150 and size 100: the first is skipped, the second gives 50 bytes from its byte 50,
    // the third gives 50 from its start, and wanted reaches 0.
    for (auto it = range.first; it != range.second && wanted != 0; ++it) {
        const slice_t& slice = it->second;
        const uint64_t end = position + slice.length;
        if (end <= offset) {
            position = end;
            continue;
        }
        const uint64_t from = offset > position ? offset - position : 0;
        const uint64_t take = std::min<uint64_t>(slice.length - from, wanted);
        // Tried first, as it appends just the bytes needed. NOT_PLAIN has appended nothing, so the
        // decoded frame can supply the same range below. After PLAIN_FAILED the bytes of earlier
        // slices are cleared too: a read gives its whole range or nothing.
        const plain_t plain = readPlain(slice.frame, uint64_t(slice.offset) + from, take, out);
        if (plain == PLAIN_FAILED) {
            out.clear();
            return false;
        }
        if (plain == NOT_PLAIN) {
            buffer_t frame = this->frame(slice.frame);
            // Slice and frame are separate entries, so the slice must be shown to fit the decoded
            // bytes before a pointer is formed. The cast makes the sum 64 bits wide.
            if (!frame || uint64_t(slice.offset) + slice.length > frame->size()) {
                out.clear();
                return false;
            }
            const char* start = frame->data() + slice.offset + from;
            out.insert(out.end(), start, start + take);
        }
        wanted -= take;
        position = end;
    }
    return true;
}

// Gives one slice of a saved record without copying it. A queued record has no slices, so it
// yields an empty piece, as does an index past the last slice.
Pyxa::piece_t Pyxa::piece(uint64_t id, uint32_t index) {
    try {
        if (id == 0 || !open()) return piece_t();
        std::shared_lock<std::shared_mutex> lock(lock_);
        auto range = slices_.equal_range(id);
        for (uint32_t i = 0; i < index && range.first != range.second; ++i) ++range.first;
        if (range.first == range.second) return piece_t();
        const slice_t slice = range.first->second;
        buffer_t frame = this->frame(slice.frame);
        if (!frame || uint64_t(slice.offset) + slice.length > frame->size()) return piece_t();
        piece_t result;
        result.size = slice.length;
        // The pointer leads into the frame's buffer, so it is taken before the handle is moved
        // into the result. The piece then holds the frame, and data must not be used after that is
        // let go.
        result.data = frame->data() + slice.offset;
        result.frame = std::move(frame);
        return result;
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return piece_t();
    }
}

void Pyxa::setMeta(const std::vector<char>& meta) {
    try {
        if (!open()) return;
        std::unique_lock<std::shared_mutex> lock(lock_);
        meta_ = meta;
        modified_ = true;
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
    }
}

void Pyxa::setMeta(std::vector<char>&& meta) {
    try {
        // Returning here leaves the caller's vector as it was, since nothing has been moved from
        // it yet.
        if (!open()) return;
        std::unique_lock<std::shared_mutex> lock(lock_);
        meta_ = std::move(meta);
        modified_ = true;
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
    }
}

std::vector<char>& Pyxa::meta() {
    open();
    return meta_;
}

bool Pyxa::isLoaded() {
    if (!open()) return false;
    std::shared_lock<std::shared_mutex> lock(lock_);
    // A new container counts as loaded once it holds a queued record, a frame or meta; an empty
    // new one does not.
    return state_ == STATE_OPEN ||
           (state_ == STATE_NEW && (!queue_.empty() || !frames_.empty() || !meta_.empty()));
}

uint32_t Pyxa::maxFrameSize() {
    if (!open()) return 0;
    std::shared_lock<std::shared_mutex> lock(lock_);
    uint32_t largest = 0;
    // Raw sizes are the decoded ones, so this bounds the buffer a decoded frame needs. Queued
    // records have no frame yet and do not count; with no frames the result is 0.
    for (const auto& [id, frame] : frames_) largest = std::max(largest, frame.raw);
    return largest;
}

uint32_t Pyxa::frameSize(uint64_t frameId) {
    if (!open()) return 0;
    std::shared_lock<std::shared_mutex> lock(lock_);
    auto found = frames_.find(frameId);
    // An unknown frame gives 0, the same as a container that did not open.
    return found == frames_.end() ? 0 : found->second.raw;
}

}  // namespace orvik
