// The typed accessors of the metadata map: fixed encodings of the values
// the store records (byte, little-endian number, text, bytes, node head,
// node index).

#include "store/EXIF.h"

#include <algorithm>

namespace orvik {

namespace {

// Puts the lowest byte first whatever the host's byte order, and needs no alignment. The caller
// must have checked that eight bytes are there.
uint64_t readNumber(const char* data) {
    uint64_t value = 0;
    // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended over the higher
    // bytes; widening to 64 bits comes before shifts of up to 56.
    for (size_t i = 0; i < 8; ++i) value |= uint64_t(uint8_t(data[i])) << (8 * i);
    return value;
}

void writeNumber(char* out, uint64_t value) {
    for (size_t i = 0; i < 8; ++i) out[i] = char(uint8_t(value >> (8 * i)));
}

}  // namespace

// The getters decode the value in place, under the map's lock, instead of
// copying it out first.
uint8_t EXIF::byte(const std::string& key) const {
    const View view(*this);
    const Value value = view.find(hash(key));
    // A longer value gives its first byte, so "abc" reads as 'a'. An absent key and a stored 0
    // look the same.
    return value ? uint8_t(value.data[0]) : 0;
}

uint64_t EXIF::number(const std::string& key) const {
    const View view(*this);
    const Value value = view.find(hash(key));
    return value && value.size >= 8 ? readNumber(value.data) : 0;
}

std::string EXIF::text(const std::string& key) const {
    const View view(*this);
    const Value value = view.find(hash(key));
    // The copy is made before the view is destroyed, so the bytes are still under the lock.
    return value ? std::string(value.data, value.size) : std::string();
}

std::vector<char> EXIF::bytes(const std::string& key) const {
    const View view(*this);
    const Value value = view.find(hash(key));
    return value ? std::vector<char>(value.data, value.data + value.size) : std::vector<char>();
}

EXIF::head_t EXIF::head(const std::string& key) const {
    head_t head{};
    const View view(*this);
    const Value value = view.find(hash(key));
    // A shorter value leaves the head all zeros rather than partly filled.
    if (value && value.size >= head.size()) std::copy_n(value.data, head.size(), head.begin());
    return head;
}

EXIF::index_t EXIF::index(const std::string& key) const {
    const View view(*this);
    const Value value = view.find(hash(key));
    if (!value || value.size < 16) return {0, 0};
    return {readNumber(value.data), readNumber(value.data + 8)};
}

bool EXIF::setByte(const std::string& key, uint8_t value) {
    const char byte = char(value);
    return set(hash(key), &byte, 1);
}

bool EXIF::setNumber(const std::string& key, uint64_t value) {
    char bytes[8];
    writeNumber(bytes, value);
    return set(hash(key), bytes, sizeof(bytes));
}

bool EXIF::setText(const std::string& key, const std::string& value) {
    // An empty text is refused with false, and an older value under the key stays.
    return set(hash(key), value.data(), value.size());
}

bool EXIF::setBytes(const std::string& key, const std::vector<char>& value) {
    return set(hash(key), value.data(), value.size());
}

bool EXIF::setBytes(const std::string& key, std::vector<char>&& value) {
    // Passing the vector along lets its memory be taken over when the value does not go in place;
    // the caller's vector is then left empty.
    return place(hash(key), value.data(), value.size(), &value);
}

bool EXIF::setHead(const std::string& key, const head_t& value) {
    return set(hash(key), value.data(), value.size());
}

bool EXIF::setIndex(const std::string& key, const index_t& value) {
    char bytes[16];
    // {42, 7} puts 42 in byte 0 and 7 in byte 8, the offsets index() reads from.
    writeNumber(bytes, value.first);
    writeNumber(bytes + 8, value.second);
    return set(hash(key), bytes, sizeof(bytes));
}

}  // namespace orvik
