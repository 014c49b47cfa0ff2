#pragma once

// The readers that pull nodes' bytes out of their source files while a format
// object packs their records. The format object may call them from its
// packing threads, so they guard themselves.
//
// A source file can change between adding and packing. A reader opens it
// where the add found it (relative to its directory, see SourceFiles.h) and
// checks what it opened: the size whenever it opens it, the identity and the
// last write the add saw, and size and last write again after reading, so a
// file that shrank, grew, vanished, was written to or was replaced under its
// name fails the record (with a message naming the file) instead of packing
// bytes that no longer match the node.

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

// The reader of every placed file one of a pack's own format objects queues
// (see Veltra::store): one for them all, holding nothing of a record, so a
// queued file costs its queue entry alone and not a reader with its own copy
// of the path beside it. Each read opens the file where the add found it,
// checks it, reads, checks it again and closes it. Rule: it reads the node
// itself, so it serves only a format object that is gone before any node it
// queued can leave the tree (a pack's own, never the store's open container,
// whose queue waits for a save).
class Veltra::PackReads {
public:
    explicit PackReads(Veltra& store);
    ~PackReads();
    PackReads(const PackReads&) = delete;
    PackReads& operator=(const PackReads&) = delete;

    // Fills the whole buffer from the node's position `position`; true only
    // when it was filled.
    bool read(const Node& node, uint64_t position, std::vector<char>& buffer);

private:
    Veltra& store_;
};

}  // namespace orvik
