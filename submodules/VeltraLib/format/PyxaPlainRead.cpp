// Range reads of plain streamed frames: frames stored as they are, without
// compression or encryption (media, archives, anything that did not shrink).
// Such a frame is checked once against its checksum a piece at a time, and
// reads then take only their bytes from the file. Decoding it whole would
// put up to a gigabyte of fresh memory under a read of 32 bytes.
//
// Rule: no byte of a frame is handed out before the whole frame passed its
// checksum at the place it is read from now.

#include <algorithm>

#include "format/Pyxa.h"
#include "runtime/Log.h"

namespace orvik {

namespace {

// Read this much of a frame per call while checking it: a whole number of
// checksum pieces, small enough to stay in the processor's cache.
constexpr uint64_t CHECK_STEP = Pyxa::PIECE_SIZE * 4;

}  // namespace

// Under the shared lock.
Pyxa::plain_t Pyxa::readPlain(uint64_t frameId, uint64_t at, uint64_t size, std::vector<char>& out) {
    auto found = frames_.find(frameId);
    if (found == frames_.end()) return NOT_PLAIN;
    const frame_t& entry = found->second;
    // A one-shot checksum covers the frame in one call, so it cannot be
    // checked by pieces; a frame claiming another raw size is left to the
    // decoder, which names the fault.
    if (entry.compress != NONE || entry.keyBits != 0 || entry.layout != 1 || entry.raw != entry.stored)
        return NOT_PLAIN;
    if (at + size > entry.raw) return NOT_PLAIN;
    // A frame decoded already (by an extraction, say) is served from memory.
    if (cache_.get(frameId)) return NOT_PLAIN;
    const std::string& file = write_.writing ? write_.path : path_;
    auto handle = frameReader(file);
    if (!handle) {
        frameError(entry.id, file, "cannot be read");
        return PLAIN_FAILED;
    }
    auto isChecked = [&] {
        std::lock_guard<std::mutex> guard(checkedLock_);
        auto mark = checked_.find(frameId);
        return mark != checked_.end() && mark->second.offset == entry.offset &&
               mark->second.checksum == entry.checksum && mark->second.file == file;
    };
    if (!isChecked()) {
        // One check at a time: a second reader of the frame (the media
        // player reads with two) waits for the first one's verdict instead
        // of reading the whole frame beside it.
        std::lock_guard<std::mutex> one(checkingLock_);
        if (!isChecked()) {
            if (!verifyPlain(entry, file, *handle)) return PLAIN_FAILED;
            {
                std::lock_guard<std::mutex> guard(checkedLock_);
                checked_[frameId] = checked_t{entry.offset, entry.checksum, file};
            }
            if (callback_) {
                callback_(entry.stored, READ);
                callback_(entry.raw, UNPACK);
            }
        }
    }
    if (size == 0) return PLAIN_READ;
    std::vector<char> bytes;
    std::vector<char>& target = out.empty() ? out : bytes;
    if (!handle->read(entry.offset + at, size, target)) {
        frameError(entry.id, file, "cannot be read");
        return PLAIN_FAILED;
    }
    if (&target != &out) out.insert(out.end(), bytes.begin(), bytes.end());
    return PLAIN_READ;
}

bool Pyxa::verifyPlain(const frame_t& entry, const std::string& file, PyxaFile::Handle& handle) {
    uint64_t hash = 0;
    std::vector<char> step;
    for (uint64_t pos = 0; pos < entry.stored; pos += CHECK_STEP) {
        const uint64_t n = std::min<uint64_t>(CHECK_STEP, entry.stored - pos);
        if (!handle.read(entry.offset + pos, n, step)) {
            frameError(entry.id, file, "cannot be read");
            return false;
        }
        hash = chainedChecksum(step.data(), n, hash);
    }
    if (hash != entry.checksum) {
        frameError(entry.id, file, "is damaged");
        return false;
    }
    return true;
}

}  // namespace orvik
