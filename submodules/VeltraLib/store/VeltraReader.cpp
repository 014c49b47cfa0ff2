// Reading source files for the format object (see VeltraReader.h). Rule: a
// file is taken only after it was checked against what the add saw, and
// bytes read are handed on only when the file was not written meanwhile.

#include "store/VeltraReader.h"

#include <algorithm>
#include <cerrno>
#include <exception>

#include "runtime/Log.h"

namespace orvik {

namespace {

// The source file opened and checked against what the add saw (its size,
// and with a place its identity and last write); INVALID_FILE, with the
// message that says why, when it is not the file added. `now` receives its
// status as opened.
int checkedFile(Veltra& store, const std::string& path, uint64_t fileSize, const SourceFiles::Place* place,
                platform::Status& now) {
    int file = platform::INVALID_FILE;
    if (place) {
        file = store.sourceFiles.open(*place, path);
    } else if (store.fs.type(path, false) == Filesystem::REGULAR) {
        const std::string resolved = store.fs.realpath(path, true);
        if (!resolved.empty()) file = platform::open(resolved, platform::Access::READ, false, false);
    } else {
        platform::setLastError(ENOENT);
    }
    const int error = platform::lastError();
    if (file == platform::INVALID_FILE && (error == ENOENT || error == ENOTDIR)) {
        store.log->print("Source file \"%s\" does not exist any more", Log::ERROR, path.c_str());
        return platform::INVALID_FILE;
    }
    // ESTALE: its directory is not the one the add listed; ELOOP: a link
    // stands where the add found a file.
    if (file == platform::INVALID_FILE && (error == ESTALE || error == ELOOP)) {
        store.log->print("Source file \"%s\" has changed since it was added: %s", Log::ERROR, path.c_str(),
                         SourceFiles::describe(SourceFiles::Change::REPLACED));
        return platform::INVALID_FILE;
    }
    // The add took a file with data for readable by its bits alone: one that
    // does not open says why, instead of passing for a file of 0 bytes.
    if (file == platform::INVALID_FILE && error != 0) {
        store.log->print("Source file \"%s\" cannot be read: %s", Log::ERROR, path.c_str(),
                         platform::errorText(error).c_str());
        return platform::INVALID_FILE;
    }
    // A file that cannot be looked at counts as 0 bytes, as its size would.
    if (file == platform::INVALID_FILE || !platform::statusOf(file, now)) now = platform::Status();
    if (now.size != fileSize) {
        platform::close(file);
        store.log->print("Source file \"%s\" has changed since it was added: %llu bytes instead of %llu",
                         Log::ERROR, path.c_str(), (unsigned long long)now.size, (unsigned long long)fileSize);
        return platform::INVALID_FILE;
    }
    const SourceFiles::Change change = place ? SourceFiles::compare(*place, now) : SourceFiles::Change::NONE;
    if (change != SourceFiles::Change::NONE) {
        platform::close(file);
        store.log->print("Source file \"%s\" has changed since it was added: %s", Log::ERROR, path.c_str(),
                         SourceFiles::describe(change));
        return platform::INVALID_FILE;
    }
    return file;
}

// Whether a read of `wanted` bytes at `at` that got `got` may be handed on;
// logs why not. `changed`: the file was written to while it was read.
bool readAccepted(Veltra& store, const std::string& path, bool read, int error, uint64_t got, uint64_t wanted,
                  uint64_t at, bool changed) {
    if (!read) {
        store.log->print("Source file \"%s\" cannot be read: %s", Log::ERROR, path.c_str(),
                         platform::errorText(error).c_str());
        return false;
    }
    if (got != wanted) {
        store.log->print("Source file \"%s\" is shorter than expected: %llu of %llu bytes read at offset %llu",
                         Log::ERROR, path.c_str(), (unsigned long long)got, (unsigned long long)wanted,
                         (unsigned long long)at);
        return false;
    }
    if (changed) {
        store.log->print("Source file \"%s\" has changed while it was read", Log::ERROR, path.c_str());
        return false;
    }
    return true;
}

// Whether the open file differs from what it was when opened (`opened`):
// its size, or its last write.
bool writtenSince(int file, uint64_t fileSize, int64_t modified, uint32_t modifiedNs) {
    platform::Status after;
    return !platform::statusOf(file, after) || after.size != fileSize || after.modified != modified ||
           after.modifiedNs != modifiedNs;
}

}  // namespace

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
    platform::Status now;
    const int file = checkedFile(store_, path_, fileSize_, placed_ ? &place_ : nullptr, now);
    if (file == platform::INVALID_FILE) return false;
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
    const bool changed = full && remaining_ == 0 && writtenSince(file_, fileSize_, opened_, openedNs_);
    if (remaining_ == 0 || !full) closeLocked();
    return readAccepted(store_, path_, read, error, got, wanted, at, changed);
}

Veltra::PackReads::PackReads(Veltra& store) : store_(store) { store_.sourceFiles.readerBegins(); }

Veltra::PackReads::~PackReads() { store_.sourceFiles.readerEnds(); }

bool Veltra::PackReads::read(const Node& node, uint64_t position, std::vector<char>& buffer) {
    const uint64_t wanted = buffer.size();
    if (wanted == 0) return true;
    int file = platform::INVALID_FILE;
    try {
        GateHold gate(store_.gate, Gate::READ);
        const std::string path = store_.sources.get(node.id);
        SourceFiles::Place place;
        const bool placed = store_.sourceFiles.place(node.first, place);
        platform::Status now;
        file = checkedFile(store_, path, node.size, placed ? &place : nullptr, now);
        if (file == platform::INVALID_FILE) return false;
        const uint64_t at = node.offset + position;
        uint64_t got = 0;
        const bool read = platform::readAt(file, buffer.data(), wanted, at, got);
        const int error = platform::lastError();
        buffer.resize(got);
        // Each read is a pass of its own: the file must not have been
        // written to between its opening and the end of the read.
        const bool changed = read && got == wanted && writtenSince(file, node.size, now.modified, now.modifiedNs);
        platform::close(file);
        file = platform::INVALID_FILE;
        return readAccepted(store_, path, read, error, got, wanted, at, changed);
    } catch (const std::exception& error) {
        platform::close(file);
        store_.log->print("%s", Log::ERROR, error.what());
        return false;
    }
}

}  // namespace orvik
