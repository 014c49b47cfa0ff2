#pragma once

// Little-endian byte helpers of the container layout: appending integers to a
// string and a bounds-checked cursor over a byte range. Internal to the
// format layer.

#include <cstdint>
#include <cstring>
#include <string>

namespace orvik::pyxa_detail {

template <typename T>
inline void put(std::string& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(char(uint8_t(uint64_t(value) >> (8 * i))));
}

template <typename T>
inline T load(const char* data) {
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= uint64_t(uint8_t(data[i])) << (8 * i);
    return T(value);
}

inline void putText(std::string& out, const std::string& text) {
    put<uint32_t>(out, uint32_t(text.size()));
    out.append(text);
}

// Reads fields in order; every read past the end fails and leaves the cursor
// failed, so a parser checks once at the end or at each step.
class Cursor {
public:
    Cursor(const char* data, size_t size) : data_(data), size_(size) {}

    template <typename T>
    bool get(T& value) {
        if (!ok_ || size_ - pos_ < sizeof(T)) return ok_ = false;
        value = load<T>(data_ + pos_);
        pos_ += sizeof(T);
        return true;
    }
    bool bytes(void* out, size_t count) {
        if (!ok_ || size_ - pos_ < count) return ok_ = false;
        if (count != 0) std::memcpy(out, data_ + pos_, count);
        pos_ += count;
        return true;
    }
    bool text(std::string& out) {
        uint32_t length = 0;
        if (!get(length) || size_ - pos_ < length) return ok_ = false;
        out.assign(data_ + pos_, length);
        pos_ += length;
        return true;
    }
    const char* here() const { return data_ + pos_; }
    bool skip(uint64_t count) {
        if (!ok_ || size_ - pos_ < count) return ok_ = false;
        pos_ += size_t(count);
        return true;
    }
    size_t left() const { return size_ - pos_; }
    bool ok() const { return ok_; }

private:
    const char* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace orvik::pyxa_detail
