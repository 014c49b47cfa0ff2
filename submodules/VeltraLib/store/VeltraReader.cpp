// Reading a source file for the format object (see VeltraReader.h).

#include "store/VeltraReader.h"

#include <algorithm>
#include <cerrno>
#include <exception>

#include "runtime/Log.h"

namespace orvik {

Veltra::Reader::Reader(Veltra& store, std::string path, uint64_t offset, uint64_t length, uint64_t fileSize,
                       const SourceFiles::Place* place)
    : store_(store),
      path_(std::move(path)),
      offset_(offset),
      fileSize_(fileSize),
      placed_(place != nullptr),
      place_(place ? *place : SourceFiles::Place()),
      remaining_(length) {
    if (placed_) store_.sourceFiles.readerBegins();
}

Veltra::Reader::~Reader() {
    platform::close(file_);
    if (placed_) store_.sourceFiles.readerEnds();
}

uint64_t Veltra::Reader::remaining() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return remaining_;
}

bool Veltra::Reader::operator()(uint64_t position, std::vector<char>& buffer) {
    try {
        GateHold gate(store_.gate, Gate::READ);
        std::lock_guard<std::mutex> guard(mutex_);
        return readLocked(position, buffer);
    } catch (const std::exception& error) {
        store_.log->print("%s", Log::ERROR, error.what());
        std::lock_guard<std::mutex> guard(mutex_);
        closeLocked();
        return false;
    }
}

void Veltra::Reader::closeLocked() {
    platform::close(file_);
    file_ = platform::INVALID_FILE;
}

bool Veltra::Reader::openLocked() {
    // The file is opened on the first read and again after the last (the
    // format object may read a record twice, for its sample and for the
    // frame). Each opening checks the file against what the add saw: a file
    // that changed since must not be packed as the node.
    int file = platform::INVALID_FILE;
    if (placed_) {
        file = store_.sourceFiles.open(place_, path_);
    } else if (store_.fs.type(path_, false) == Filesystem::REGULAR) {
        const std::string resolved = store_.fs.realpath(path_, true);
        if (!resolved.empty()) file = platform::open(resolved, platform::Access::READ, false, false);
    } else {
        platform::setLastError(ENOENT);
    }
    const int error = platform::lastError();
    platform::Status now;
    if (file == platform::INVALID_FILE && (error == ENOENT || error == ENOTDIR)) {
        store_.log->print("Source file \"%s\" does not exist any more", Log::ERROR, path_.c_str());
        return false;
    }
    // ESTALE: its directory is not the one the add listed; ELOOP: a link
    // stands where the add found a file.
    if (file == platform::INVALID_FILE && (error == ESTALE || error == ELOOP)) {
        store_.log->print("Source file \"%s\" has changed since it was added: %s", Log::ERROR, path_.c_str(),
                          SourceFiles::describe(SourceFiles::Change::REPLACED));
        return false;
    }
    // A file that cannot be opened or looked at counts as 0 bytes, as its
    // size would.
    if (file == platform::INVALID_FILE || !platform::statusOf(file, now)) now = platform::Status();
    if (now.size != fileSize_) {
        platform::close(file);
        store_.log->print("Source file \"%s\" has changed since it was added: %llu bytes instead of %llu",
                          Log::ERROR, path_.c_str(), (unsigned long long)now.size, (unsigned long long)fileSize_);
        return false;
    }
    const SourceFiles::Change change = placed_ ? SourceFiles::compare(place_, now) : SourceFiles::Change::NONE;
    if (change != SourceFiles::Change::NONE) {
        platform::close(file);
        store_.log->print("Source file \"%s\" has changed since it was added: %s", Log::ERROR, path_.c_str(),
                          SourceFiles::describe(change));
        return false;
    }
    file_ = file;
    opened_ = now.modified;
    openedNs_ = now.modifiedNs;
    return true;
}

bool Veltra::Reader::readLocked(uint64_t position, std::vector<char>& buffer) {
    const uint64_t wanted = buffer.size();
    // An empty buffer asks for nothing.
    if (wanted == 0) return true;
    if (file_ == platform::INVALID_FILE && !openLocked()) return false;
    const uint64_t at = offset_ + position;
    uint64_t got = 0;
    const bool read = platform::readAt(file_, buffer.data(), wanted, at, got);
    const int error = platform::lastError();
    buffer.resize(got);
    remaining_ -= std::min(got, remaining_);
    const bool full = read && got == wanted;
    // The open file, not the path: what was read came from this file, and
    // it must not have been written to meanwhile.
    bool changed = false;
    if (full && remaining_ == 0) {
        platform::Status after;
        changed = !platform::statusOf(file_, after) || after.size != fileSize_ || after.modified != opened_ ||
                  after.modifiedNs != openedNs_;
    }
    if (remaining_ == 0 || !full) closeLocked();
    if (!read) {
        store_.log->print("Source file \"%s\" cannot be read: %s", Log::ERROR, path_.c_str(),
                          platform::errorText(error).c_str());
        return false;
    }
    if (!full) {
        store_.log->print("Source file \"%s\" is shorter than expected: %llu of %llu bytes read at offset %llu",
                          Log::ERROR, path_.c_str(), (unsigned long long)got, (unsigned long long)wanted,
                          (unsigned long long)at);
        return false;
    }
    if (changed) {
        store_.log->print("Source file \"%s\" has changed while it was read", Log::ERROR, path_.c_str());
        return false;
    }
    return true;
}

}  // namespace orvik
