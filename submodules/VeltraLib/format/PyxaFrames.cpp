// Frames: building the stored bytes of a planned frame (one-shot or
// streamed), choosing a method by content, and decoding a frame back to its
// raw bytes through the decoded-frame cache.

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

#include "format/FrameBuffers.h"
#include "format/Pyxa.h"
#include "format/sniffer.h"
#include "runtime/CityHash.h"
#include "runtime/Log.h"
#include "runtime/platform/LargePages.h"

namespace orvik {

namespace {

enum build_t { BUILT = 0, NOT_SMALLER = 1, FAILED = 2 };

// Kept frame buffers: those of the frames a pack has in flight (about two a
// thread, each with its piece and its encoder's output beside it), and none
// that held more than a part's worth of bytes, so a pack of huge frames
// keeps only its pieces' buffers, not the pages of its frames. (What counts
// is what was written, the pages touched: room reserved beyond costs none.)
constexpr size_t KEEP_ROOMS_PER_THREAD = 6;
constexpr uint64_t KEEP_ROOM_BYTES = uint64_t(32) << 20;

// Room for a frame's decoded bytes in one allocation (on large pages when it
// is big), so they are written once and never moved by growth: the recorded
// raw size and one byte more, which lets a decoder that overruns be caught
// in the buffer without a reallocation first. Reserved address space only:
// a page costs nothing until it is written, so a forged raw size is paid
// for only as far as real output fills it.
void reserveOutput(std::vector<char>& out, const Pyxa::frame_t& entry) {
    const uint64_t claimed = entry.compress == Pyxa::NONE ? uint64_t(entry.stored) : uint64_t(entry.raw);
    platform::reserveLarge(out, size_t(std::min<uint64_t>(uint64_t(entry.raw), claimed) + 1));
}

// The room a one-shot decoder writes a frame into, straight and in one
// call. A kept buffer (not empty) has its pages in place: it is cut or grown
// to it within what it holds. A new one is filled (with zeros, as a vector
// must be) only as far as the stored bytes can plausibly become, so a forged
// raw size touches no memory beyond that; the decoder grows it in place,
// within the reserved room, as far as output really comes.
void sizeOutput(std::vector<char>& out, const Pyxa::frame_t& entry) {
    const uint64_t whole = uint64_t(entry.raw) + 1;
    if (!out.empty() && out.capacity() >= whole) {
        out.resize(size_t(whole));
        return;
    }
    const uint64_t plausible = uint64_t(entry.stored) * 64 + 65536 + 1;
    out.resize(size_t(std::min(whole, plausible)));
}

// Zeroes decoded bytes of a frame that failed its checks before release.
void wipe(std::vector<char>& bytes) {
    std::fill(bytes.begin(), bytes.end(), char(0));
    bytes.clear();
}

}  // namespace

uint64_t Pyxa::frameChecksum(const char* data, uint64_t size, uint8_t layout) {
    if (layout == 0) return CityHash64(data, size_t(size));
    return chainedChecksum(data, size, 0);
}

uint64_t Pyxa::chainedChecksum(const char* data, uint64_t size, uint64_t hash) {
    for (uint64_t pos = 0; pos < size; pos += PIECE_SIZE)
        hash = CityHash64WithSeed(data + pos, size_t(std::min(PIECE_SIZE, size - pos)), hash);
    return hash;
}

uint8_t Pyxa::chooseMethod(const char* sample, uint64_t size) {
    if (sample == nullptr || size <= COMPRESS_THRESHOLD) return NONE;
    compressor_sniffer_t sniffer;
    sniffer.feed(sample, size_t(size));
    uint64_t best = size;
    uint8_t winner = NONE;
    std::vector<char> out;
    for (uint8_t candidate : sniffer.candidates(compressor_sniffer_t::BALANCED)) {
        if (candidate == NONE) continue;
        if (codec_.compress(sample, size, candidate, out, codec_t::NORMAL) && !out.empty() && out.size() < best) {
            best = out.size();
            winner = candidate;
        }
    }
    return winner;
}

// Copies `size` bytes of a queued record from `offset`, through its reader
// when it has one.
bool Pyxa::recordBytes(const record_t& record, uint64_t offset, char* out, uint64_t size, uint64_t id) {
    if (record.reader) {
        std::vector<char> buffer(size);
        if (!record.reader(offset, buffer) || buffer.size() != size) {
            log_->print("PYXA: Record [%llu] cannot be read", Log::ERROR, (unsigned long long)id);
            return false;
        }
        if (size != 0) std::memcpy(out, buffer.data(), size);
        return true;
    }
    if (offset > record.bytes.size() || size > record.bytes.size() - offset) {
        log_->print("PYXA: Record [%llu] cannot be read", Log::ERROR, (unsigned long long)id);
        return false;
    }
    if (size != 0) std::memcpy(out, record.bytes.data() + offset, size);
    return true;
}

void Pyxa::buildFrame(Plan& plan) {
    try {
        const unsigned long long id = plan.entry.id;
        // A frame this library cannot decode again is never written.
        if (plan.raw > MAX_FRAME_RAW) {
            log_->print("PYXA: Frame [%llu] raw size %llu exceeds %llu bytes", Log::ERROR, id,
                        (unsigned long long)plan.raw, (unsigned long long)MAX_FRAME_RAW);
            plan.failed = true;
            return;
        }
        if (plan.method > ZLIB || !compressor::available(codec_t::method(plan.method))) {
            log_->print("PYXA: Frame [%llu]: compression method %u is not available in this build", Log::ERROR, id,
                        unsigned(plan.method));
            plan.failed = true;
            return;
        }
        plan.entry.raw = uint32_t(plan.raw);
        const bool wanted = plan.method != NONE && plan.raw > COMPRESS_THRESHOLD;
        compressor::stream_t coder;
        if (wanted)
            coder = codec_.compressor(codec_t::NORMAL)
                        .coder(codec_t::method(plan.method), compressor::COMPRESS, 0, plan.workers);
        if (wanted && !coder.valid()) {
            buildOneShot(plan, true);
        } else {
            int result = buildStreamed(plan, wanted ? &coder : nullptr);
            if (result == NOT_SMALLER) result = buildStreamed(plan, nullptr);
            if (result != BUILT) plan.failed = true;
        }
        if (plan.failed) return;
        if (plan.stored.size() > STORED_LIMIT) {
            plan.failed = true;
            return;
        }
        plan.entry.stored = uint32_t(plan.stored.size());
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        plan.failed = true;
    }
}

void Pyxa::buildOneShot(Plan& plan, bool compress) {
    std::vector<char>& raw = plan.rawBytes;
    raw.assign(plan.raw, 0);
    for (size_t i = 0; i < plan.items.size(); ++i) {
        const record_t& record = *plan.items[i].first;
        const slice_t& slice = plan.slices[i];
        bool ok;
        if (plan.items.size() == 1 && record.reader) {
            ok = record.reader(plan.items[i].second, raw) && raw.size() == plan.raw;
            if (!ok) log_->print("PYXA: Record [%llu] cannot be read", Log::ERROR, (unsigned long long)slice.record);
        } else {
            ok = recordBytes(record, plan.items[i].second, raw.data() + slice.offset, slice.length, slice.record);
        }
        if (!ok) {
            plan.failed = true;
            return;
        }
    }
    std::vector<char> body;
    plan.entry.compress = NONE;
    if (compress && codec_.compress(raw.data(), raw.size(), plan.method, body, codec_t::NORMAL) &&
        body.size() < raw.size()) {
        plan.entry.compress = plan.method;
    } else {
        body.swap(raw);
    }
    std::vector<char>().swap(raw);
    plan.entry.keyBits = 0;
    if (encrypted_) {
        const std::string ad = associated(plan.entry.id);
        if (!codec_.crypto().encrypt(body.data(), body.size(), codec_t::bits(keyBits_), plan.stored, ad.data(),
                                     ad.size())) {
            plan.failed = true;
            return;
        }
        plan.entry.keyBits = keyBits_;
    } else {
        plan.stored.swap(body);
    }
    plan.entry.layout = 0;
    plan.entry.checksum = frameChecksum(plan.stored.data(), plan.stored.size(), 0);
}

size_t Pyxa::keptRooms() {
    std::lock_guard<std::mutex> guard(roomsLock_);
    return rooms_.size();
}

std::vector<char> Pyxa::takeRoom(uint64_t least) {
    std::vector<char> room;
    {
        std::lock_guard<std::mutex> guard(roomsLock_);
        // The smallest that holds `least`, else the largest, to grow.
        auto chosen = rooms_.end();
        for (auto it = rooms_.begin(); it != rooms_.end(); ++it) {
            if (chosen == rooms_.end()) {
                chosen = it;
                continue;
            }
            const bool fits = it->capacity() >= least, chosenFits = chosen->capacity() >= least;
            if (fits ? !chosenFits || it->capacity() < chosen->capacity()
                     : !chosenFits && it->capacity() > chosen->capacity())
                chosen = it;
        }
        if (chosen != rooms_.end()) {
            room.swap(*chosen);
            rooms_.erase(chosen);
        }
    }
    room.clear();
    return room;
}

void Pyxa::keepRoom(std::vector<char>&& room) {
    std::vector<char> taken(std::move(room));
    room.clear();
    if (taken.capacity() == 0 || taken.size() > KEEP_ROOM_BYTES) return;
    taken.clear();
    std::lock_guard<std::mutex> guard(roomsLock_);
    if (rooms_.size() < KEEP_ROOMS_PER_THREAD * std::max<uint16_t>(threads_, 1)) rooms_.push_back(std::move(taken));
}

int Pyxa::buildStreamed(Plan& plan, compressor::stream_t* coder) {
    const uint64_t least = plan.raw + Crypto::OVERHEAD;
    // A second build of the frame (stored as it is) keeps the first one's room.
    if (plan.stored.capacity() < least) {
        keepRoom(std::move(plan.stored));
        plan.stored = takeRoom(least);
    }
    plan.stored.clear();
    plan.stored.reserve(least);
    plan.entry.compress = NONE;
    plan.entry.keyBits = 0;
    Crypto::Stream cipher;
    if (encrypted_) {
        const std::string ad = associated(plan.entry.id);
        cipher = codec_.crypto().stream(Crypto::ENCRYPT, codec_t::bits(keyBits_), ad.data(), ad.size());
        if (!cipher.good()) return FAILED;
    }
    auto emit = [&](const char* data, uint64_t size) {
        if (size == 0) return true;
        if (encrypted_) return cipher.update(data, size, plan.stored);
        plan.stored.insert(plan.stored.end(), data, data + size);
        return true;
    };
    uint64_t total = 0;
    // Unencrypted, the encoder appends its output to the stored bytes
    // itself; encrypted, its output of each piece goes through the cipher.
    auto encode = [&](const char* data, uint64_t size, uint8_t mode, std::vector<char>& out) {
        if (!encrypted_) {
            if (!coder->append(data, size, plan.stored, mode)) return NOT_SMALLER;
            total = plan.stored.size();
        } else {
            if (!coder->process(data, size, out, mode)) return NOT_SMALLER;
            total += out.size();
        }
        if (total >= plan.raw || (mode == compressor::FINISH && !coder->finished())) return NOT_SMALLER;
        return encrypted_ && !emit(out.data(), out.size()) ? FAILED : BUILT;
    };
    // The pieces read and the encoder's output of each, in kept buffers too.
    struct Rooms {
        Pyxa& owner;
        std::vector<char> buffer, out;
        explicit Rooms(Pyxa& pyxa) : owner(pyxa), buffer(pyxa.takeRoom(PIECE_SIZE)), out(pyxa.takeRoom(PIECE_SIZE)) {}
        ~Rooms() {
            owner.keepRoom(std::move(buffer));
            owner.keepRoom(std::move(out));
        }
    } rooms(*this);
    std::vector<char>& buffer = rooms.buffer;
    std::vector<char>& out = rooms.out;
    for (size_t i = 0; i < plan.items.size(); ++i) {
        const record_t& record = *plan.items[i].first;
        const slice_t& slice = plan.slices[i];
        const uint64_t start = plan.items[i].second;
        for (uint64_t done = 0; done < slice.length;) {
            const uint64_t n = std::min<uint64_t>(PIECE_SIZE, slice.length - done);
            const char* piece;
            if (record.reader) {
                buffer.resize(n);
                if (!record.reader(start + done, buffer) || buffer.size() != n) {
                    log_->print("PYXA: Record [%llu] cannot be read", Log::ERROR,
                                (unsigned long long)slice.record);
                    return FAILED;
                }
                piece = buffer.data();
            } else {
                if (start + done + n > record.bytes.size()) {
                    log_->print("PYXA: Record [%llu] cannot be read", Log::ERROR,
                                (unsigned long long)slice.record);
                    return FAILED;
                }
                piece = record.bytes.data() + start + done;
            }
            done += n;
            if (coder != nullptr) {
                const int result = encode(piece, n, compressor::CONTINUE, out);
                if (result != BUILT) return result;
            } else if (!emit(piece, n)) {
                return FAILED;
            }
        }
    }
    if (coder != nullptr) {
        const int result = encode(nullptr, 0, compressor::FINISH, out);
        if (result != BUILT) return result;
        plan.entry.compress = plan.method;
    }
    if (encrypted_) {
        if (!cipher.finish(plan.stored)) return FAILED;
        plan.entry.keyBits = keyBits_;
    }
    plan.entry.layout = 1;
    plan.entry.checksum = frameChecksum(plan.stored.data(), plan.stored.size(), 1);
    return BUILT;
}

// A frame that fails to read from a container another program changed since
// it was opened (a repack of its own put other bytes at every offset) is
// reported as that, the one reason the user can act on.
void Pyxa::frameError(uint64_t id, const std::string& file, const char* text) {
    if (file == path_ && (foreignPart() || changedSinceOpened())) return;
    log_->print("PYXA: Frame [%llu] of container [%s] %s", Log::ERROR, (unsigned long long)id, file.c_str(), text);
}

void Pyxa::beginReading() {
    {
        std::lock_guard<std::mutex> guard(heldLock_);
        ++readingPasses_;
    }
    // Taken now: a file at the name before the first frame is read may be
    // another program's already.
    try {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        if (state_ != STATE_OPEN) return;
        std::shared_lock<std::shared_mutex> lock(lock_);
        frameReader(path_);
    } catch (const std::exception&) {
        // Then the first frame read takes it, as before.
    }
}

void Pyxa::endReading() {
    std::shared_ptr<PyxaFile::Handle> closing;
    std::lock_guard<std::mutex> guard(heldLock_);
    if (readingPasses_ != 0) --readingPasses_;
    if (readingPasses_ == 0) closing = std::move(held_);
}

// A file being written, or a container this object could not tell apart
// from another when it opened it: a handle opened by name, as always.
// Otherwise only the very file opened_ names is read (no link followed): in
// a pass the one kept open, opened once, else one opened for this read.
// Another file at the name gives none (the read fails and says why), since
// this object's index tells nothing of its bytes; so does a part whose
// header no longer names its container and number (one copied over it).
// A part is the exception to the first rule: one put back at its name (a
// copy restored after it went missing) is a new file, and is read when its
// header names this container and this part, as the open takes parts.
// A part's header is read once for each file opened, not for each frame: a
// pass's held descriptor keeps reading the file whose header it read, and
// anything written into that file since (another part copied over it in
// place) fails the index's checksum of every frame it reaches, which then
// names the reason (frameError).
std::shared_ptr<PyxaFile::Handle> Pyxa::frameReader(const std::string& file) {
    const bool identified = opened_.known && (opened_.device != 0 || opened_.inode != 0);
    if (file != path_ || write_.writing || !identified) return files_->openRead(file);
    auto same = [&](const PyxaFile::seen_t& which) {
        return expected_.set || (which.device == opened_.device && which.inode == opened_.inode);
    };
    auto namesPart = [&](PyxaFile::Handle& opened) {
        std::vector<char> head;
        return !expected_.set ||
               (opened.read(0, HEADER_SIZE, head) && namesExpectedPart(head.data(), head.size()));
    };
    {
        std::lock_guard<std::mutex> guard(heldLock_);
        if (readingPasses_ != 0) {
            if (!held_ || heldLayer_ != files_.get() || !same(heldFile_)) {
                held_.reset();
                PyxaFile::seen_t which;
                std::unique_ptr<PyxaFile::Handle> opened = files_->openHeld(file, which);
                if (opened && which.known) {
                    if (!same(which) || !namesPart(*opened)) return nullptr;
                    held_ = std::move(opened);
                    heldFile_ = which;
                    heldLayer_ = files_.get();
                }
            }
            if (held_) return held_;
        }
    }
    PyxaFile::seen_t which;
    // Gone, or a link standing at the name: nothing to read.
    std::unique_ptr<PyxaFile::Handle> opened = files_->openHeld(file, which);
    if (!opened || (which.known && !same(which)) || !namesPart(*opened)) return nullptr;
    return opened;
}

// Decodes a frame from the file (no cache, no event); under the shared lock.
Pyxa::buffer_t Pyxa::decodeFrame(uint64_t id, uint32_t& stored) {
    auto found = frames_.find(id);
    if (found == frames_.end()) {
        log_->print("PYXA: Frame [%llu] is not found in container [%s]", Log::ERROR, (unsigned long long)id,
                    path_.c_str());
        return nullptr;
    }
    const frame_t entry = found->second;
    const std::string& file = write_.writing ? write_.path : path_;
    // A kept buffer of an earlier frame is overwritten: no zeros first.
    auto out = frames::take(entry.raw);
    reserveOutput(*out, entry);
    // An unencrypted Zstandard or Brotli frame of either layout is one
    // standard stream: it decodes in one call straight into the output
    // buffer, without the pieces and chunk copies of the streamed path. A
    // plain frame (stored as it is, unencrypted) is read straight into it.
    const bool oneStream = entry.keyBits == 0 && (entry.compress == ZSTD || entry.compress == BROTLI);
    bool ok;
    if (entry.compress == NONE && entry.keyBits == 0) ok = decodePlain(entry, file, *out);
    else if (entry.layout == 0 || oneStream) ok = decodeOneShot(entry, file, *out);
    else ok = decodeStreamed(entry, file, *out);
    if (!ok) return nullptr;
    stored = entry.stored;
    return out;
}

namespace {

// Takes a frame id off the list of frames being decoded, however the
// decoding ends, and wakes whoever waits for it.
struct Decoding {
    Decoding(std::mutex& lock, std::condition_variable& done, std::set<uint64_t>& ids, uint64_t id)
        : lock(lock), done(done), ids(ids), id(id) {}
    ~Decoding() {
        {
            std::lock_guard<std::mutex> guard(lock);
            ids.erase(id);
        }
        done.notify_all();
    }
    std::mutex& lock;
    std::condition_variable& done;
    std::set<uint64_t>& ids;
    uint64_t id;
};

}  // namespace

// The decoded frame of an id; called under the shared (or exclusive) lock.
Pyxa::buffer_t Pyxa::frame(uint64_t id) {
    try {
        if (buffer_t hit = cache_.get(id)) return hit;
        std::unique_lock<std::mutex> guard(aheadLock_);
        aheadDone_.wait(guard, [&] { return decoding_.count(id) == 0; });
        auto ahead = ahead_.find(id);
        if (ahead != ahead_.end()) {
            const ahead_t taken = std::move(ahead->second);
            ahead_.erase(ahead);
            guard.unlock();
            cache_.put(id, taken.frame);
            if (callback_) {
                callback_(taken.stored, READ);
                callback_(taken.frame ? taken.frame->size() : 0, UNPACK);
            }
            return taken.frame;
        }
        // Another reader may have decoded it while this one waited. Looked
        // up and marked under one hold of the lock, so readers arriving
        // together decode the frame once.
        if (buffer_t hit = cache_.get(id)) return hit;
        decoding_.insert(id);
        guard.unlock();
        // The frames this one will push out of the cache go before it is
        // decoded, not after: a frame let go while no one holds it lends its
        // buffer to this one, instead of both being held at once.
        if (auto entry = frames_.find(id); entry != frames_.end()) cache_.makeRoom(entry->second.raw);
        uint32_t stored = 0;
        buffer_t out;
        {
            Decoding mark(aheadLock_, aheadDone_, decoding_, id);
            out = decodeFrame(id, stored);
            // Cached before the mark goes: a reader it wakes finds the frame.
            if (out) cache_.put(id, out);
        }
        if (!out) return nullptr;
        if (callback_) {
            callback_(stored, READ);
            callback_(out->size(), UNPACK);
        }
        return out;
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return nullptr;
    }
}

std::vector<Pyxa::slice_t> Pyxa::recordSlices(uint64_t id) {
    std::vector<slice_t> out;
    try {
        if (id == 0 || !open()) return out;
        std::shared_lock<std::shared_mutex> lock(lock_);
        for (auto range = slices_.equal_range(id); range.first != range.second; ++range.first)
            out.push_back(range.first->second);
    } catch (const std::exception&) {
        out.clear();  // reading ahead is only a help: the read itself reports
    }
    return out;
}

std::vector<uint64_t> Pyxa::recordFrames(uint64_t id) {
    std::vector<uint64_t> out;
    for (const slice_t& slice : recordSlices(id)) out.push_back(slice.frame);
    return out;
}

std::shared_ptr<const std::vector<char>> Pyxa::decodeAhead(uint64_t frameId) {
    Log::Mute quiet;
    try {
        if (frameId == 0 || !open()) return nullptr;
        std::shared_lock<std::shared_mutex> lock(lock_);
        if (buffer_t hit = cache_.get(frameId)) return hit;
        {
            std::lock_guard<std::mutex> guard(aheadLock_);
            if (decoding_.count(frameId) != 0) return nullptr;
            if (auto held = ahead_.find(frameId); held != ahead_.end()) return held->second.frame;
            decoding_.insert(frameId);
        }
        Decoding mark(aheadLock_, aheadDone_, decoding_, frameId);
        uint32_t stored = 0;
        buffer_t out = decodeFrame(frameId, stored);
        if (!out) return nullptr;
        std::lock_guard<std::mutex> guard(aheadLock_);
        ahead_[frameId] = ahead_t{out, stored};
        return out;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void Pyxa::dropAhead(uint64_t frameId) {
    std::lock_guard<std::mutex> guard(aheadLock_);
    if (frameId == 0) ahead_.clear();
    else ahead_.erase(frameId);
}

// A frame stored as it is and unencrypted: its bytes are the raw bytes,
// read in one call into the output and checked there in place.
bool Pyxa::decodePlain(const frame_t& entry, const std::string& file, std::vector<char>& out) {
    auto handle = frameReader(file);
    if (!handle || !handle->read(entry.offset, entry.stored, out)) {
        out.clear();
        frameError(entry.id, file, "cannot be read");
        return false;
    }
    if (frameChecksum(out.data(), out.size(), entry.layout) != entry.checksum) {
        wipe(out);
        frameError(entry.id, file, "is damaged");
        return false;
    }
    if (out.size() != entry.raw) {
        wipe(out);
        frameError(entry.id, file, "has wrong size");
        return false;
    }
    return true;
}

bool Pyxa::decodeOneShot(const frame_t& entry, const std::string& file, std::vector<char>& out) {
    auto handle = frameReader(file);
    // The stored bytes are read into room that nothing fills first (a
    // vector would be filled with zeros just to be overwritten); the checks
    // below look only at what the read delivered, all of it or nothing.
    const size_t size = size_t(entry.stored);
    std::unique_ptr<char[]> stored(new char[std::max<size_t>(size, 1)]);
    platform::adviseLargePages(stored.get(), size);
    if (!handle || !handle->readInto(entry.offset, entry.stored, stored.get())) {
        frameError(entry.id, file, "cannot be read");
        return false;
    }
    if (frameChecksum(stored.get(), size, entry.layout) != entry.checksum) {
        frameError(entry.id, file, "is damaged");
        return false;
    }
    const char* body = stored.get();
    size_t bodySize = size;
    std::vector<char> plain;
    if (entry.keyBits != 0) {
        const std::string ad = associated(entry.id);
        if (!codec_.crypto().decrypt(stored.get(), size, codec_t::bits(entry.keyBits), plain, ad.data(), ad.size())) {
            frameError(entry.id, file, "is damaged or the password is wrong");
            return false;
        }
        stored.reset();
        body = plain.data();
        bodySize = plain.size();
    }
    if (entry.compress != NONE) {
        // The raw size is the exact limit: a frame cannot claim more output
        // than it is allowed to produce (0 would mean the default ceiling).
        const uint64_t limit = std::max<uint64_t>(1, entry.raw);
        sizeOutput(out, entry);
        if (!codec_.decompress(body, bodySize, entry.compress, out, limit)) {
            wipe(out);
            frameError(entry.id, file, "cannot be decompressed");
            return false;
        }
    } else if (stored) {
        out.assign(body, body + bodySize);
    } else {
        out.swap(plain);
    }
    if (out.size() != entry.raw) {
        wipe(out);
        frameError(entry.id, file, "has wrong size");
        return false;
    }
    return true;
}

bool Pyxa::decodeStreamed(const frame_t& entry, const std::string& file, std::vector<char>& out) {
    compressor::stream_t coder;
    Crypto::Stream cipher;
    if (entry.compress != NONE) {
        // One byte over the raw size lets the size check below name the fault.
        coder = codec_.coder(entry.compress, compressor::DECOMPRESS, codec_t::DEFAULT, uint64_t(entry.raw) + 1);
        if (!coder.valid()) {
            frameError(entry.id, file, "cannot be decompressed");
            return false;
        }
    }
    if (entry.keyBits != 0) {
        const std::string ad = associated(entry.id);
        cipher = codec_.crypto().stream(Crypto::DECRYPT, codec_t::bits(entry.keyBits), ad.data(), ad.size());
        if (!cipher.good()) {
            frameError(entry.id, file, "is damaged or the password is wrong");
            return false;
        }
    }
    auto handle = frameReader(file);
    if (!handle) {
        frameError(entry.id, file, "cannot be read");
        return false;
    }
    // The raw size is a claim of the file: output grows as it is produced,
    // never past that claim.
    out.clear();
    const char* noted = nullptr;
    std::vector<char> plain;
    std::vector<char> decoded;
    auto decode = [&](const char* data, uint64_t size) {
        if (entry.compress != NONE) {
            if (size == 0) return;
            if (!coder.process(data, size, decoded)) {
                noted = "cannot be decompressed";
                return;
            }
            data = decoded.data();
            size = decoded.size();
        }
        if (out.size() + size > entry.raw) {
            noted = "has wrong size";
            return;
        }
        out.insert(out.end(), data, data + size);
    };
    auto decrypt = [&](const char* data, uint64_t size) {
        if (entry.keyBits == 0) return decode(data, size);
        plain.clear();
        if (!cipher.update(data, size, plain)) {
            noted = "is damaged or the password is wrong";
            return;
        }
        decode(plain.data(), plain.size());
    };
    uint64_t hash = 0;
    std::vector<char> piece;
    for (uint64_t pos = 0; pos < entry.stored; pos += PIECE_SIZE) {
        const uint64_t n = std::min<uint64_t>(PIECE_SIZE, entry.stored - pos);
        if (!handle->read(entry.offset + pos, n, piece)) {
            wipe(out);
            frameError(entry.id, file, "cannot be read");
            return false;
        }
        hash = CityHash64WithSeed(piece.data(), size_t(n), hash);
        if (noted == nullptr) decrypt(piece.data(), n);
    }
    auto fail = [&](const char* text) {
        wipe(out);
        wipe(plain);
        frameError(entry.id, file, text);
        return false;
    };
    if (hash != entry.checksum) return fail("is damaged");
    if (noted != nullptr) return fail(noted);
    if (entry.keyBits != 0) {
        plain.clear();
        if (!cipher.finish(plain)) return fail("is damaged or the password is wrong");
        decode(plain.data(), plain.size());
        if (noted != nullptr) return fail(noted);
    }
    if (entry.compress != NONE) {
        if (!coder.finish(decoded) || !coder.finished()) return fail("cannot be decompressed");
        if (out.size() + decoded.size() > entry.raw) return fail("has wrong size");
        out.insert(out.end(), decoded.begin(), decoded.end());
    }
    if (out.size() != entry.raw) return fail("has wrong size");
    return true;
}

}  // namespace orvik
