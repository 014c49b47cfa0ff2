// Reading a source file for the format object (see VeltraReader.h).

#include "store/VeltraReader.h"

#include <algorithm>
#include <exception>

#include "runtime/Log.h"
#include "runtime/platform/File.h"

namespace orvik {

Veltra::Reader::Reader(Veltra& store, std::string path, uint64_t offset, uint64_t length,
                       uint64_t fileSize)
    : store_(store), path_(std::move(path)), offset_(offset), fileSize_(fileSize), remaining_(length) {}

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
        handle_.reset();
        return false;
    }
}

bool Veltra::Reader::readLocked(uint64_t position, std::vector<char>& buffer) {
    const uint64_t wanted = buffer.size();
    // An empty buffer would make readTo take the whole rest of the file.
    if (wanted == 0) return true;
    const Filesystem& fs = store_.fs;
    if (!handle_) {
        // The file is opened on the first read and again after the handle
        // was dropped (the format object may read a record twice, for its
        // sample and for the frame). Each opening checks the size: a file
        // that changed since it was added must not be packed as the node.
        if (fs.type(path_, false) != Filesystem::REGULAR) {
            store_.log->print("Source file \"%s\" does not exist any more", Log::ERROR, path_.c_str());
            return false;
        }
        // The size is taken from the file opened for the reads, which then
        // need no lookup of their own: a pack reads thousands of small
        // files, and each lookup of a path costs several system calls. A
        // file that cannot be opened counts as 0 bytes, as its size would.
        resolved_ = fs.realpath(path_, true);
        Filesystem::handle_t opened = Filesystem::handle();
        if (!resolved_.empty()) *opened = platform::open(resolved_, platform::Access::READ, false, false);
        uint64_t now = 0;
        if (*opened != Filesystem::INVALID_HANDLE && !platform::fileSize(*opened, now)) now = 0;
        if (now != fileSize_) {
            store_.log->print("Source file \"%s\" has changed since it was added: %llu bytes instead of %llu",
                              Log::ERROR, path_.c_str(), (unsigned long long)now,
                              (unsigned long long)fileSize_);
            return false;
        }
        handle_ = std::move(opened);
    }
    const uint64_t at = offset_ + position;
    fs.readTo(path_, buffer, 0, static_cast<int64_t>(at), handle_);
    const uint64_t got = buffer.size();
    remaining_ -= std::min(got, remaining_);
    const bool full = got == wanted;
    if (remaining_ == 0 || !full) handle_.reset();
    if (!full) {
        store_.log->print("Source file \"%s\" is shorter than expected: %llu of %llu bytes read at offset %llu",
                          Log::ERROR, path_.c_str(), (unsigned long long)got, (unsigned long long)wanted,
                          (unsigned long long)at);
        return false;
    }
    // The path, not the open file: a file replaced under its name while it
    // was read no longer holds the bytes just read.
    platform::Status after;
    if (remaining_ == 0 && (!platform::status(resolved_, after, true) || after.kind != platform::Kind::REGULAR ||
                            after.size != fileSize_)) {
        store_.log->print("Source file \"%s\" has changed while it was read", Log::ERROR, path_.c_str());
        return false;
    }
    return true;
}

}  // namespace orvik
