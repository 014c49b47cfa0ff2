#pragma once

// The memory of the metadata map's loaded payload: one block that a decoder
// writes into directly. Room is reserved as address space only, so a
// payload of unknown size is decoded without a guess that must grow (and
// copy) and without zero-filling room that is written next; only the pages
// the decoder writes are ever backed, and the unused room is given back
// when the decoder ends. A forged size therefore allocates nothing.

#include <cstddef>
#include <vector>

namespace orvik {

class EXIFPayload {
public:
    EXIFPayload() = default;
    EXIFPayload(const EXIFPayload&) = delete;
    EXIFPayload& operator=(const EXIFPayload&) = delete;
    ~EXIFPayload() { release(); }

    // Replaces the block with `room` bytes of reserved, unbacked room, none
    // of them in use yet; false (and empty) when no such room is to be had.
    bool reserve(size_t room);
    // Replaces the block with a copy of the bytes.
    void assign(const char* data, size_t size);
    // Replaces the block with the vector's bytes from `from` on, taken over
    // without a copy.
    void adopt(std::vector<char>&& bytes, size_t from = 0);
    // Keeps the first `size` bytes written into the room as the payload and
    // gives the rest of the room back.
    void commit(size_t size);
    void release();
    // Gives the whole pages of [value + keep, value + size) back to the
    // system when they lie in the mapping: they read as zeros afterwards.
    void discard(const char* value, size_t keep, size_t size) const;

    char* data() { return data_; }
    const char* data() const { return data_; }
    size_t size() const { return size_; }
    size_t room() const { return room_; }

private:
    char* data_ = nullptr;
    size_t size_ = 0;
    size_t room_ = 0;    // bytes of the mapping
    bool mapped_ = false;  // a mapping of our own, else new[] or owned_
    std::vector<char> owned_;
};

}  // namespace orvik
