// Writing a container: committing information block, index and header in a
// fixed order, in place or through a temporary file that replaces the
// container, and repacking a container whose garbage has grown too large.
// Packing queued records into frames is in PyxaPack.cpp.
//
// Until the header at offset 0 is rewritten (after a flush to disk), the file
// on disk is the previous container; a temporary file touches the container
// only by the final move, and an in-place save that fails before that point
// cuts the container back to the length it had, giving the space back.
// An open container is written only under its lock, taken before the first
// byte and kept past the final move, and only while it is still the file
// this object opened or last wrote: another program's save is never undone.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>

#include "format/Pyxa.h"
#include "runtime/Chrono.h"
#include "runtime/CityHash.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"

namespace orvik {

namespace {

constexpr const char* LIBRARY_VERSION = "3.2.1";

constexpr uint64_t COPY_PIECE = uint64_t(16) << 20;
}  // namespace

bool Pyxa::save() {
    try {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        if (!open()) return false;
        std::unique_lock<std::shared_mutex> lock(lock_);
        if (state_ == STATE_OPEN && !modified_ && !write_.writing) return true;
        if (loadedReadOnly_) return refuseReadOnly();
        if (!beginWrite(state_ == STATE_OPEN)) return false;
        const bool inPlace = write_.inPlace;
        uint64_t bytes = 0;
        bool saved = pack(bytes, inPlace);
        if (saved) {
            const uint64_t waste = garbage();
            saved = inPlace && waste > REPACK_GARBAGE && waste > write_.dataEnd / 4 ? repack() : commit();
        }
        // The frames are written: their buffers go with the save, unless
        // more files are to be written through this object.
        if (!keepBuffers_) {
            std::lock_guard<std::mutex> roomsGuard(roomsLock_);
            std::vector<std::vector<char>>().swap(rooms_);
        }
        if (!inPlace) return saved;
        // A header already rewritten may name the packed frames: they stay,
        // and their records are no longer queued, as after a commit.
        if (saved || write_.headerWritten) {
            queue_.clear();
            write_.flushed.clear();
        } else {
            undoInPlaceSave();
        }
        return saved;
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return false;
    }
}

void Pyxa::undoInPlaceSave() {
    const uint64_t startEnd = write_.startEnd;
    const uint64_t firstFrame = write_.startFrame;
    queue_.merge(write_.flushed);
    write_.flushed.clear();
    for (auto slice = slices_.begin(); slice != slices_.end();)
        slice = slice->second.frame >= firstFrame ? slices_.erase(slice) : std::next(slice);
    frames_.erase(frames_.lower_bound(firstFrame), frames_.end());
    // A save that failed for lack of space would otherwise keep the disk
    // full with bytes nothing names (the old header never named them); a
    // frame whose write failed half way grew the file past the data end.
    if (writeHandle_ && writeHandle_->size() != startEnd) {
        if (!writeHandle_->truncate(startEnd))
            log_->print("PYXA: Container [%s] cannot be cut back to %llu bytes", Log::WARNING, path_.c_str(),
                        (unsigned long long)startEnd);
    }
    // Bytes that could not be cut back are this object's own: the next save
    // must not take them for another program's.
    if (PyxaFile::Hold* held = heldContainer()) opened_ = held->seen(HEADER_SIZE);
    // The whole write is abandoned: the next save begins it again.
    writeHandle_.reset();
    containerHold_.reset();
    write_ = writeState_t();
}

uint64_t Pyxa::flush() {
    try {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        if (!open()) return 0;
        std::unique_lock<std::shared_mutex> lock(lock_);
        if (queue_.empty()) return 0;
        if (!beginWrite(state_ == STATE_OPEN)) return 0;
        uint64_t bytes = 0;
        if (!write_.inPlace) return pack(bytes) ? bytes : 0;
        // In place, a flush is the first half of a save: what it packs is
        // taken back with the rest when the save cannot be committed.
        if (pack(bytes, true)) {
            write_.flushed.merge(queue_);
            queue_.clear();
            return bytes;
        }
        undoInPlaceSave();
        return 0;
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return 0;
    }
}

namespace {

// What follows a temporary's start: 16 hexadecimal digits and ".tmp". The
// names are made and the sweep reads them by the same sizes the start is
// cut for.
constexpr size_t TEMPORARY_DIGITS = 16;
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
constexpr size_t TEMPORARY_MARK = TEMPORARY_DIGITS + TEMPORARY_SUFFIX.size();

}  // namespace

std::string Pyxa::temporaryStart(std::string& directory) const {
    const size_t slash = path_.find_last_of("\\/");
    directory = slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
    // A container's name may take the system's whole limit: the start is
    // cut then, the same way every time, so the sweep still finds it.
    return platform::nameStem("." + (slash == std::string::npos ? path_ : path_.substr(slash + 1)) + ".",
                              TEMPORARY_MARK);
}

std::string Pyxa::tempPath(const std::string& hex) const {
    std::string directory;
    const std::string start = temporaryStart(directory);
    return directory + start + hex + std::string(TEMPORARY_SUFFIX);
}

// A temporary file of this container: the start temporaryStart() gives (a
// dot, its file name and a dot, cut where the name is long) + 16 lower-case
// hexadecimal digits + ".tmp", as tempPath() makes them, that begins with a
// header (the placeholder beginWrite puts there, or a real one).
void Pyxa::removeStaleTemporaries() {
    std::string directory;
    const std::string prefix = temporaryStart(directory);
    for (const std::string& entry : files_->names(directory)) {
        if (entry.size() != prefix.size() + TEMPORARY_MARK || entry.compare(0, prefix.size(), prefix) != 0 ||
            entry.compare(entry.size() - TEMPORARY_SUFFIX.size(), TEMPORARY_SUFFIX.size(), TEMPORARY_SUFFIX) != 0)
            continue;
        const std::string_view hex(entry.data() + prefix.size(), TEMPORARY_DIGITS);
        if (hex.find_first_not_of("0123456789abcdef") != std::string_view::npos) continue;
        files_->removeUnheld(directory + entry, HEADER_SIZE, [](const char* data, size_t size) {
            header_t header;
            return parseHeader(data, size, header);
        });
    }
}

bool Pyxa::refuseChanged(bool busy) {
    // Only a file that is no longer the one opened stays refused: a lock held
    // elsewhere may end with the file unchanged, and a later save may then go.
    if (!busy) changedElsewhere_ = true;
    if (busy)
        log_->print("PYXA: Container [%s] is being changed by another program: nothing is written", Log::ERROR,
                    path_.c_str());
    else
        log_->print("PYXA: Container [%s] was changed by another program since it was opened: nothing is written, "
                    "open it again",
                    Log::ERROR, path_.c_str());
    return false;
}

bool Pyxa::refuseHeld() {
    // A reader's lock ends without a change: a later save may go.
    log_->print("PYXA: Container [%s] is held open by another program that reads it (a shared lock): nothing is "
                "written, save again once that program lets it go",
                Log::ERROR, path_.c_str());
    return false;
}

bool Pyxa::claimContainer(std::unique_ptr<PyxaFile::Handle>& handle) {
    if (changedElsewhere_) return refuseChanged(false);
    PyxaFile::Claim claim;
    if (changeHold_) claim = files_->claimHeld(*changeHold_, path_, HEADER_SIZE);
    // A repack of the change itself put a new file at the name, which no
    // one holds yet: it is claimed as any other, and the change holds it
    // from then on.
    const bool moved = changeHold_ && claim.result == PyxaFile::claim_t::TAKEN && !claim.now.known;
    if (!changeHold_ || moved) claim = files_->claim(path_, HEADER_SIZE);
    // A file that is gone has no reason of the system's to tell.
    claimError_ = claim.result == PyxaFile::claim_t::FAILED && files_->exists(path_) ? claim.error : 0;
    switch (claim.result) {
        case PyxaFile::claim_t::UNSUPPORTED: handle = files_->openWrite(path_); return true;
        case PyxaFile::claim_t::BUSY: return refuseChanged(true);
        case PyxaFile::claim_t::READ: return refuseHeld();
        case PyxaFile::claim_t::FAILED: return true;  // no handle: reported as before
        case PyxaFile::claim_t::TAKEN: break;
    }
    // A file this object never saw (one opened while another program wrote
    // it) is refused as well: what it knows of it may be another file's.
    if (!opened_.known || !claim.now.known || claim.now != opened_) return refuseChanged(false);
    handle = std::move(claim.handle);
    if (moved && claim.hold) changeHold_ = std::move(claim.hold);
    else containerHold_ = std::move(claim.hold);
    return true;
}

bool Pyxa::holdUnchanged(std::unique_ptr<PyxaFile::Hold>& hold) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    std::unique_lock<std::shared_mutex> lock(lock_);
    return holdUnchangedLocked(hold);
}

bool Pyxa::holdUnchangedLocked(std::unique_ptr<PyxaFile::Hold>& hold) {
    hold.reset();
    if (state_ != STATE_OPEN || write_.writing) return true;
    std::unique_ptr<PyxaFile::Handle> handle;
    if (!claimContainer(handle)) return false;
    hold = std::move(containerHold_);
    return true;
}

bool Pyxa::beginChange() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    std::unique_lock<std::shared_mutex> lock(lock_);
    // Inside another change the lock is that one's: letting it go to take it
    // again would let another program's save in between.
    std::unique_ptr<PyxaFile::Hold> inner;
    if (!holdUnchangedLocked(changes_ == 0 ? changeHold_ : inner)) return false;
    ++changes_;
    return true;
}

void Pyxa::endChange() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    std::unique_lock<std::shared_mutex> lock(lock_);
    if (changes_ == 0) return;
    if (--changes_ == 0) changeHold_.reset();
}

bool Pyxa::changedSinceOpened() {
    if (changedElsewhere_) return true;
    // Under its own lock the file is this object's; a write in progress
    // changed its length itself.
    if (!opened_.known || containerHold_ || write_.writing) return false;
    if (files_->seen(path_, HEADER_SIZE) == opened_) return false;
    if (changedElsewhere_.exchange(true)) return true;
    log_->print("PYXA: Container [%s] was changed by another program since it was opened: open it again",
                Log::ERROR, path_.c_str());
    return true;
}

bool Pyxa::writeAt(uint64_t offset, const void* data, uint64_t size) {
    return writeHandle_ != nullptr && writeHandle_->write(offset, data, size);
}

bool Pyxa::beginWrite(bool inPlace) {
    if (write_.writing) return true;
    if (loadedReadOnly_) return refuseReadOnly();
    if (path_.empty()) {
        log_->print("PYXA: %s", Log::ERROR, "Container file address is not set");
        return false;
    }
    // Only the container itself looks: a part file's writer would list the
    // directory once for every part of a split pack.
    if (part_ == 0) removeStaleTemporaries();
    if (inPlace) {
        std::unique_ptr<PyxaFile::Handle> handle;
        if (!claimContainer(handle)) return false;
        const uint64_t size = handle ? handle->size() : UINT64_MAX;
        // A file the system will not open for writing is not damaged: its
        // reason (permission denied, a read-only disk) is what the user needs.
        if (!handle && claimError_ != 0) return refuseUnwritable();
        if (!handle || size == UINT64_MAX || size < HEADER_SIZE) {
            // A file deleted or moved away since it was opened is gone, not
            // damaged: the user looks for it rather than repairing it.
            if (!handle && !files_->exists(path_))
                log_->print("PYXA: Container file [%s] is missing: it was deleted or moved after it was opened",
                            Log::ERROR, path_.c_str());
            else
                log_->print("PYXA: Container file [%s] is damaged", Log::ERROR, path_.c_str());
            containerHold_.reset();
            return false;
        }
        writeHandle_ = std::move(handle);
        write_ = writeState_t{};
        write_.writing = true;
        write_.inPlace = true;
        write_.dataEnd = size;
        write_.path = path_;
        write_.startEnd = size;
        write_.startFrame = next_;
        return true;
    }
    unsigned char random[TEMPORARY_DIGITS / 2];
    if (!Crypto::random(random, sizeof random)) {
        log_->print("PYXA: %s", Log::ERROR, "Failed to generate temporary file name");
        return false;
    }
    char hex[TEMPORARY_DIGITS + 1];
    for (size_t i = 0; i < sizeof random; ++i) std::snprintf(hex + 2 * i, 3, "%02x", unsigned(random[i]));
    const std::string temp = tempPath(hex);
    auto handle = files_->createNew(temp);
    // Held before its first byte: a file shorter than the header is never
    // taken for a stale one, so no other writer removes it in between. A
    // system without such locks writes without one.
    std::unique_ptr<PyxaFile::Hold> hold = handle ? files_->hold(temp) : nullptr;
    // The place of the header holds a header naming nothing until the commit
    // writes the real one: the sweep of stale temporaries removes only a
    // file that begins with a header, never a user's file of such a name.
    header_t empty;
    empty.version = ownVersion();
    const std::string placeholder = writeHeader(empty);
    if (!handle || !handle->write(0, placeholder.data(), placeholder.size())) {
        log_->print("PYXA: Temporary file [%s] cannot be created", Log::ERROR, temp.c_str());
        // Only a file this call created is removed.
        if (handle) {
            handle.reset();
            files_->remove(temp);
        }
        return false;
    }
    writeHandle_ = std::move(handle);
    writeHold_ = std::move(hold);
    write_ = writeState_t{};
    write_.writing = true;
    write_.dataEnd = HEADER_SIZE;
    write_.path = temp;
    return true;
}

uint64_t Pyxa::garbage() const {
    std::set<uint64_t> used;
    for (const auto& [record, slice] : slices_) used.insert(slice.frame);
    uint64_t live = 0;
    for (uint64_t id : used) {
        auto found = frames_.find(id);
        if (found != frames_.end()) live += found->second.stored;
    }
    const uint64_t end = write_.writing ? write_.dataEnd : header_.infoOffset;
    if (end < HEADER_SIZE + live) return 0;
    return end - HEADER_SIZE - live;
}

bool Pyxa::commit() {
    if (!write_.writing) return false;
    std::set<uint64_t> used;
    for (const auto& [record, slice] : slices_) used.insert(slice.frame);
    for (auto it = frames_.begin(); it != frames_.end();) it = used.count(it->first) != 0 ? std::next(it) : frames_.erase(it);

    header_t header;
    header.version = ownVersion();
    header.flags = uint8_t((vault_ ? 4 : 0) | (readOnly_ ? 2 : 0) | (encrypted_ ? 1 : 0));
    header.keyBits = encrypted_ ? keyBits_ : 0;
    std::memcpy(header.salt, salt_, 16);
    std::memcpy(header.uid, uid_, 16);
    header.part = part_;
    header.parts = parts_;

    info_t info = info_;
    info.modified = framework_->timestamp(Chrono::MILLISECOND);
    if (info.created == 0) info.created = info.modified;
    info.system = systemName();
    info.version = LIBRARY_VERSION;

    std::string infoBytes;
    std::string index;
    try {
        infoBytes = writeInfo(info);
        std::string body = writeIndexBody(next_, meta_, frames_, slices_);
        std::vector<char> packed;
        char compression = 0;
        if (codec_.compress(body.data(), body.size(), ZSTD, packed, codec_t::NORMAL) && !packed.empty() &&
            packed.size() < body.size())
            compression = char(ZSTD);
        // The index is the map's size again: it is made once, from whichever
        // bytes are stored, not copied from one buffer to the next, and the
        // other buffer goes first.
        if (compression != 0) std::string().swap(body);
        else std::vector<char>().swap(packed);
        const char* stored = compression != 0 ? packed.data() : body.data();
        const size_t storedSize = compression != 0 ? packed.size() : body.size();
        if (encrypted_) {
            const std::string ad = associated(0);
            std::vector<char> sealed;
            if (!codec_.crypto().encrypt(stored, storedSize, codec_t::bits(keyBits_), sealed, ad.data(),
                                         ad.size())) {
                log_->print("PYXA: %s", Log::ERROR, "Index encryption failed");
            } else if (!sealed.empty()) {
                index.reserve(1 + sealed.size());
                index.push_back(compression);
                index.append(sealed.data(), sealed.size());
            }
        } else {
            index.reserve(1 + storedSize);
            index.push_back(compression);
            index.append(stored, storedSize);
        }
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        infoBytes.clear();
        index.clear();
    }
    if (infoBytes.empty() || index.empty()) {
        log_->print("PYXA: Index of container [%s] cannot be created", Log::ERROR, path_.c_str());
        return false;
    }

    header.infoOffset = write_.dataEnd;
    header.infoSize = infoBytes.size();
    header.indexOffset = write_.dataEnd + infoBytes.size();
    header.indexSize = index.size();
    header.infoHash = CityHash64(infoBytes.data(), infoBytes.size());
    header.indexHash = CityHash64(index.data(), index.size());
    header.garbage = garbage();
    const std::string head = writeHeader(header);

    const bool bodyWritten = writeAt(header.infoOffset, infoBytes.data(), infoBytes.size()) &&
                             writeAt(header.indexOffset, index.data(), index.size()) && writeHandle_->sync();
    if (bodyWritten) write_.headerWritten = true;
    const bool written = bodyWritten && writeAt(0, head.data(), head.size()) && writeHandle_->sync();
    if (!written) {
        log_->print("PYXA: Writing container [%s] is failed", Log::ERROR, path_.c_str());
        return false;
    }
    if (!write_.inPlace) {
        writeHandle_.reset();
        // Only a new container may be refused the name: a rewrite of an open
        // one replaces the file it was opened from.
        const bool mayReplace = replaceExisting_ || state_ != STATE_NEW;
        if (!(mayReplace ? files_->replace(write_.path, path_) : files_->placeNew(write_.path, path_))) {
            const int error = platform::lastError();  // the system's reason, before anything else asks
            if (!mayReplace && files_->exists(path_))
                log_->print("PYXA: Container [%s] exists already: the new container is not moved over it",
                            Log::ERROR, path_.c_str());
            else
                log_->print("PYXA: Container [%s] cannot be replaced: %s", Log::ERROR, path_.c_str(),
                            platform::errorText(error).c_str());
            // The handle is gone; the next attempt reopens the temporary file.
            writeHandle_ = files_->openWrite(write_.path);
            return false;
        }
    }
    header_ = header;
    headerBytes_ = head;
    headerLoaded_ = true;
    info_ = std::move(info);
    // Remembered before any lock goes: until then no other writer can have
    // changed the file this write left at the name.
    PyxaFile::Hold* left = write_.inPlace ? heldContainer() : writeHold_.get();
    opened_ = left ? left->seen(HEADER_SIZE) : files_->seen(path_, HEADER_SIZE);
    writeHandle_.reset();
    writeHold_.reset();
    containerHold_.reset();
    write_ = writeState_t();
    modified_ = false;
    state_ = STATE_OPEN;
    return true;
}

bool Pyxa::repack() {
    if (loadedReadOnly_) return refuseReadOnly();
    writeState_t saved = write_;
    std::unique_ptr<PyxaFile::Handle> savedHandle = std::move(writeHandle_);
    std::unique_ptr<PyxaFile::Hold> savedHold = std::move(writeHold_);
    const std::string source = saved.writing ? saved.path : path_;
    write_ = writeState_t();
    auto restore = [&](bool removeTemp) {
        if (removeTemp && write_.writing) {
            writeHandle_.reset();
            files_->remove(write_.path);
        }
        write_ = saved;
        writeHandle_ = std::move(savedHandle);
        writeHold_ = std::move(savedHold);
        return false;
    };
    if (!beginWrite(false)) return restore(false);

    std::set<uint64_t> used;
    for (const auto& [record, slice] : slices_) used.insert(slice.frame);
    std::map<uint64_t, uint64_t> moved;  // frame id -> new offset, then old offset
    auto reader = files_->openRead(source);
    std::vector<char> buffer;
    for (uint64_t id : used) {
        auto found = frames_.find(id);
        if (found == frames_.end()) continue;
        const frame_t& entry = found->second;
        const uint64_t target = write_.dataEnd;
        bool copied = reader != nullptr;
        for (uint64_t done = 0; copied && done < entry.stored; done += COPY_PIECE) {
            const uint64_t n = std::min<uint64_t>(COPY_PIECE, entry.stored - done);
            copied = reader->read(entry.offset + done, n, buffer) && writeAt(target + done, buffer.data(), n);
        }
        if (!copied) {
            log_->print("PYXA: Frame [%llu] cannot be copied from [%s]", Log::ERROR, (unsigned long long)id,
                        source.c_str());
            return restore(true);
        }
        moved[id] = target;
        write_.dataEnd += entry.stored;
    }
    // The index takes the new offsets only for the commit; a failed commit
    // puts the old ones back.
    for (auto& [id, offset] : moved) std::swap(frames_[id].offset, offset);
    if (!commit()) {
        for (auto& [id, offset] : moved) frames_[id].offset = offset;
        return restore(true);
    }
    savedHandle.reset();
    if (saved.writing && !saved.inPlace) files_->remove(saved.path);
    savedHold.reset();
    return true;
}

void Pyxa::discardWrite() {
    writeHandle_.reset();
    if (write_.writing && !write_.inPlace) files_->remove(write_.path);
    writeHold_.reset();
    containerHold_.reset();
    write_ = writeState_t();
}

}  // namespace orvik
