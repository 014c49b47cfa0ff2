#pragma once

// The reader that pulls one node's bytes out of its source file while the
// format object packs the record. The format object may call it from its
// packing threads, so it is shared by pointer and guards itself.
//
// A source file can change between adding and packing. The reader checks the
// file's size whenever it opens it and every read for a full buffer, so a file
// that shrank, grew or vanished fails the record (with a message naming the
// file) instead of packing bytes that no longer match the node.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/Filesystem.h"
#include "store/Veltra.h"
#include "store/VeltraGate.h"

namespace orvik {

class Veltra::Reader {
public:
    // path: the source file; offset: the chunk's offset in it; length: the
    // chunk's bytes; fileSize: the whole file's size when it was added.
    Reader(Veltra& store, std::string path, uint64_t offset, uint64_t length, uint64_t fileSize);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Fills the whole buffer from the chunk's position `position`; true only
    // when it was filled.
    bool operator()(uint64_t position, std::vector<char>& buffer);

    uint64_t remaining() const;

private:
    bool readLocked(uint64_t position, std::vector<char>& buffer);

    Veltra& store_;
    const std::string path_;
    const uint64_t offset_;
    const uint64_t fileSize_;
    mutable std::mutex mutex_;
    uint64_t remaining_;
    std::string resolved_;  // the path as opened, for the check after the last read
    Filesystem::handle_t handle_;  // empty until the first read and after the last
};

}  // namespace orvik
