// The format object itself: construction, settings, lazy opening with the
// header, password and index checks, and starting or forgetting a container.

#include <algorithm>
#include <cstring>
#include <exception>
#include <thread>

#include "format/Pyxa.h"
#include "format/PyxaBytes.h"
#include "runtime/Log.h"

namespace orvik {

using namespace pyxa_detail;

Pyxa::Pyxa(Framework* framework, Log* log)
    : files_(PyxaFile::system(framework, log)), codec_(log), cache_(log), framework_(framework), log_(log) {}

Pyxa::Pyxa(const std::string& path, Framework* framework, Log* log) : Pyxa(framework, log) { path_ = path; }

Pyxa::~Pyxa() {
    try {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        std::unique_lock<std::shared_mutex> lock(lock_);
        discardWrite();
    } catch (...) {
        // Nothing may escape a destructor; the temporary file is left behind.
    }
    Crypto::wipe(password_);
    Crypto::wipe(saltText_);
}

std::string Pyxa::saltMaterial() const {
    std::string material(reinterpret_cast<const char*>(salt_), 16);
    material += saltText_;
    return material;
}

// Associated data of a frame's cipher: the container salt and the frame id
// (0 for the index).
std::string Pyxa::associated(uint64_t frameId) const {
    std::string ad(reinterpret_cast<const char*>(salt_), 16);
    put<uint64_t>(ad, frameId);
    return ad;
}

void Pyxa::setFile(const std::string& path) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    clear();
    info_ = info_t();
    path_ = path;
    std::unique_lock<std::shared_mutex> lock(lock_);
    expected_ = expected_t();  // another file: what it must be is asked again
}

void Pyxa::setCallback(callback_t callback) { callback_ = std::move(callback); }

void Pyxa::setStop(stop_t stop) { stop_ = std::move(stop); }

void Pyxa::setMethod(uint8_t method) { method_ = method; }

bool Pyxa::setPassword(const std::string& password, const std::string& saltText, uint16_t keyBits) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (keyBits == 64) keyBits = 0;
    // A password that would encrypt nothing must not pass for encryption.
    if (!password.empty() && codec_t::bits(keyBits) == 0) {
        log_->print("PYXA: Key size of %u bits is not supported, use 128, 192 or 256", Log::ERROR,
                    unsigned(keyBits));
        return false;
    }
    const bool changed = password != password_ || saltText != saltText_ || keyBits != keyBitsSetting_;
    // Frames of a new container already on disk carry the old key (or none):
    // the header and index of the commit would contradict them.
    if (changed && state_ == STATE_NEW && write_.writing) {
        log_->print("PYXA: Encryption of container [%s] cannot change while a write is in progress", Log::ERROR,
                    path_.c_str());
        return false;
    }
    if (changed && state_ == STATE_OPEN) {
        if (!queue_.empty())
            log_->print("PYXA: Encryption of container [%s] changed, uncommitted records are discarded",
                        Log::WARNING, path_.c_str());
        clear();
    }
    {
        std::unique_lock<std::shared_mutex> lock(lock_);
        Crypto::wipe(saltText_);
        Crypto::wipe(password_);
        saltText_ = saltText;
        password_ = password;
        keyBitsSetting_ = keyBits;
        codec_.setPassword(password_);
    }
    switch (state_) {
        case STATE_NEW:
            keyBits_ = keyBitsSetting_;
            encrypted_ = keyBits_ != 0 && !password_.empty();
            codec_.setSalt(saltMaterial());
            break;
        case STATE_OPEN: codec_.setSalt(saltMaterial()); break;
        case STATE_FAILED: state_ = STATE_NONE; break;
        default: break;
    }
    return true;
}

void Pyxa::setLimits(uint64_t maxRecord, uint32_t frameSize, uint32_t minTail, uint32_t cacheCapacity) {
    maxRecord_ = maxRecord == 0 ? DEFAULT_MAX_RECORD : maxRecord;
    frameSize_ = frameSize == 0 ? DEFAULT_FRAME_SIZE : frameSize;
    minTail_ = minTail == 0 ? DEFAULT_TAIL : minTail;
    cache_.setCapacity(cacheCapacity);
}

void Pyxa::setThreads(uint16_t threads) {
    if (threads == 0) threads = uint16_t(std::min<unsigned>(65535, std::thread::hardware_concurrency()));
    threads_ = std::max<uint16_t>(1, threads);
}

void Pyxa::setKeepBuffers(bool keep) { keepBuffers_ = keep; }

void Pyxa::setUid(const std::string& uid) {
    if (uid.size() == 16) std::memcpy(uid_, uid.data(), 16);
}

void Pyxa::setPart(uint32_t part, uint32_t parts) {
    part_ = part;
    parts_ = parts;
}

void Pyxa::setReadOnly(bool readOnly) {
    std::unique_lock<std::shared_mutex> lock(lock_);
    readOnly_ = readOnly;
}

void Pyxa::setVault(bool vault) {
    std::unique_lock<std::shared_mutex> lock(lock_);
    vault_ = vault;
}

void Pyxa::setReplaceExisting(bool replace) {
    std::unique_lock<std::shared_mutex> lock(lock_);
    replaceExisting_ = replace;
}

void Pyxa::setInfo(const info_t& info) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    info_ = info;
    if (state_ == STATE_OPEN) modified_ = true;
}

void Pyxa::setFileLayer(std::shared_ptr<PyxaFile> layer) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    std::unique_lock<std::shared_mutex> lock(lock_);
    files_ = layer ? std::move(layer) : PyxaFile::system(framework_, log_);
}

// Opens lazily: the mutex first, the exclusive lock only when there is work.
// Never called with the reader-writer lock held.
bool Pyxa::open() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (state_ == STATE_NEW || state_ == STATE_OPEN) return true;
    if (state_ == STATE_FAILED) return false;
    std::unique_lock<std::shared_mutex> lock(lock_);
    return openLocked();
}

bool Pyxa::openLocked() {
    if (path_.empty() || !files_->isFile(path_)) {
        // A part is read or rewritten, never made by such an object: one
        // gone has no records, and an empty new one must not take its name.
        if (!expected_.set) return startNew();
        state_ = STATE_FAILED;
        return false;
    }
    if (!loadHeader()) {
        state_ = STATE_FAILED;
        return false;
    }
    if (!namesExpectedPart(headerBytes_.data(), headerBytes_.size())) {
        refuseForeign();
        state_ = STATE_FAILED;
        return false;
    }
    std::memcpy(salt_, header_.salt, 16);
    std::memcpy(uid_, header_.uid, 16);
    part_ = header_.part;
    parts_ = header_.parts;
    encrypted_ = (header_.flags & 1) != 0;
    loadedReadOnly_ = readOnly_ = (header_.flags & 2) != 0;
    vault_ = (header_.flags & 4) != 0;
    keyBits_ = header_.keyBits;
    const char* file = path_.c_str();
    if (encrypted_ && password_.empty()) {
        log_->print("PYXA: Container [%s] is encrypted, a password is required", Log::ERROR, file);
        state_ = STATE_FAILED;
        return false;
    }
    if (!encrypted_ && !password_.empty())
        log_->print("PYXA: Container [%s] is not encrypted, the password is ignored", Log::WARNING, file);
    codec_.setSalt(saltMaterial());
    if (!readIndex()) {
        state_ = STATE_FAILED;
        return false;
    }
    // The file the loaded header came from, as it is after the index was
    // read: a save of another program in between changed the header, and a
    // write of this object would then drop what that save wrote.
    opened_ = files_->seen(path_, HEADER_SIZE);
    if (opened_.known && opened_.head != headerBytes_) {
        opened_ = PyxaFile::seen_t();
        opened_.known = true;
        // A part must be read from the file its header was checked in; the
        // index read after it may already be another file's.
        if (expected_.set) {
            if (!foreignPart())
                log_->print("PYXA: Container [%s] was changed by another program while it was opened", Log::ERROR,
                            path_.c_str());
            meta_.clear();
            frames_.clear();
            slices_.clear();
            state_ = STATE_FAILED;
            return false;
        }
    }
    state_ = STATE_OPEN;
    return true;
}

bool Pyxa::startNew() {
    if (!Crypto::random(salt_, 16)) {
        log_->print("PYXA: %s", Log::ERROR, "Failed to generate container salt");
        state_ = STATE_FAILED;
        return false;
    }
    keyBits_ = keyBitsSetting_;
    encrypted_ = keyBits_ != 0 && !password_.empty();
    loadedReadOnly_ = false;
    codec_.setSalt(saltMaterial());
    next_ = 1;
    state_ = STATE_NEW;
    return true;
}

bool Pyxa::create() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    clear();
    std::unique_lock<std::shared_mutex> lock(lock_);
    return startNew();
}

void Pyxa::clear() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    std::unique_lock<std::shared_mutex> lock(lock_);
    clearLocked();
}

void Pyxa::clearLocked() {
    discardWrite();
    queue_.clear();
    frames_.clear();
    slices_.clear();
    meta_.clear();
    cache_.clear();
    dropAhead();  // frame ids start again with the next container
    {
        std::lock_guard<std::mutex> guard(checkedLock_);
        checked_.clear();
    }
    next_ = 1;
    headerLoaded_ = false;
    headerBytes_.clear();
    opened_ = PyxaFile::seen_t();
    changedElsewhere_ = false;
    foreignLogged_ = false;
    modified_ = false;
    encrypted_ = false;
    loadedReadOnly_ = false;
    header_ = header_t();
    std::memset(salt_, 0, sizeof salt_);
    state_ = STATE_NONE;
}

}  // namespace orvik
