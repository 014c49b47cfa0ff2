#pragma once

// The reader that pulls one node's bytes out of its source file while the
// format object packs the record. The format object may call it from its
// packing threads, so it is shared by pointer and guards itself.
//
// A source file can change between adding and packing. The reader opens it
// where the add found it (relative to its directory, see SourceFiles.h) and
// checks what it opened: the size whenever it opens it, the identity and the
// last write the add saw, and size and last write again after the last read,
// so a file that shrank, grew, vanished, was written to or was replaced under
// its name fails the record (with a message naming the file) instead of
// packing bytes that no longer match the node.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/Filesystem.h"
#include "runtime/platform/File.h"
#include "store/SourceFiles.h"
#include "store/Veltra.h"
#include "store/VeltraGate.h"

namespace orvik {

class Veltra::Reader {
public:
    // path: the source file; offset: the chunk's offset in it; length: the
    // chunk's bytes; fileSize: the whole file's size when it was added;
    // place: where and what the add found (null: opened by path, size
    // checked only).
    Reader(Veltra& store, std::string path, uint64_t offset, uint64_t length, uint64_t fileSize,
           const SourceFiles::Place* place = nullptr);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Fills the whole buffer from the chunk's position `position`; true only
    // when it was filled.
    bool operator()(uint64_t position, std::vector<char>& buffer);

    uint64_t remaining() const;

private:
    bool readLocked(uint64_t position, std::vector<char>& buffer);
    // Opens the file and checks it is the one added; false with its message.
    bool openLocked();
    void closeLocked();

    Veltra& store_;
    const std::string path_;
    const uint64_t offset_;
    const uint64_t fileSize_;
    // A pack queues a reader for every file before the first is read:
    // what one holds is what a pack of a million files holds a million times.
    const bool placed_;  // a reader of a placed file counts among the sources' readers
    const SourceFiles::Place place_;
    mutable std::mutex mutex_;
    uint64_t remaining_;
    int file_ = platform::INVALID_FILE;  // open from the first read of a pass to its last
    uint32_t openedNs_ = 0;              // the last write when it was opened
    int64_t opened_ = 0;
};

}  // namespace orvik
