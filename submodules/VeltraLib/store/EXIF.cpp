#include "store/EXIF.h"

#include <cstring>
#include <exception>
#include <iterator>
#include <mutex>

#include "runtime/CityHash.h"
#include "runtime/Log.h"

namespace orvik {

namespace {

const char* const COMPONENT = "EXIF";
constexpr size_t COUNT_SIZE = 4;
constexpr size_t ENTRY_HEAD = 16;

uint64_t readLE(const char* data, size_t bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value |= uint64_t(uint8_t(data[i])) << (8 * i);
    return value;
}

void writeLE(std::vector<char>& out, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) out.push_back(char(uint8_t(value >> (8 * i))));
}

}  // namespace

EXIF::EXIF(Framework* fw, Log* log) : codec_(log), fw_(fw), log_(log) {}

void EXIF::report(const char* message) const {
    if (log_) log_->print("%s: %s", Log::ERROR, COMPONENT, message);
}

uint64_t EXIF::hash(const std::string& key) {
    size_t length = key.size();
    if (length && key[length - 1] == '\0') --length;
    return length ? CityHash64(key.data(), length) : 0;
}

void EXIF::setMethod(uint8_t method) {
    std::unique_lock lock(mutex_);
    method_ = method;
}

uint8_t EXIF::method() const {
    std::shared_lock lock(mutex_);
    return method_;
}

bool EXIF::set(uint64_t hash, const void* data, uint64_t length) {
    if (!hash || !data || !length) return false;
    try {
        const char* bytes = static_cast<const char*>(data);
        std::vector<char> value(bytes, bytes + length);
        std::unique_lock lock(mutex_);
        entries_[hash].swap(value);
        return true;
    } catch (const std::exception& e) {
        report(e.what());
        return false;
    }
}

const std::vector<char>* EXIF::checked(Entries::const_iterator found, uint64_t hash) const {
    if (!hash || found == entries_.end() || found->first != hash) return nullptr;
    if (found->second.empty()) {
        if (log_)
            log_->print("%s: Metadata [%llu] in container does not match content", Log::ERROR, COMPONENT,
                        static_cast<unsigned long long>(hash));
        return nullptr;
    }
    return &found->second;
}

const std::vector<char>* EXIF::View::next(uint64_t hash) {
    const Entries& entries = map_.entries_;
    if (cursor_ != entries.begin() && std::prev(cursor_)->first >= hash) {
        cursor_ = entries.lower_bound(hash);  // out of order: look it up
    } else {
        while (cursor_ != entries.end() && cursor_->first < hash) ++cursor_;
    }
    return map_.checked(cursor_, hash);
}

bool EXIF::get(uint64_t hash, std::vector<char>& out) const {
    try {
        const View view(*this);
        const std::vector<char>* value = view.find(hash);
        if (!value) return false;
        out = *value;
        return true;
    } catch (const std::exception& e) {
        report(e.what());
        return false;
    }
}

bool EXIF::has(const std::string& key) const {
    const uint64_t h = hash(key);
    if (!h) return false;
    std::shared_lock lock(mutex_);
    return entries_.count(h) != 0;
}

bool EXIF::erase(const std::string& key) {
    const uint64_t h = hash(key);
    if (!h) return false;
    std::unique_lock lock(mutex_);
    return entries_.erase(h) != 0;
}

void EXIF::clear() {
    std::unique_lock lock(mutex_);
    entries_.clear();
}

bool EXIF::empty() const {
    std::shared_lock lock(mutex_);
    return entries_.empty();
}

size_t EXIF::size() const {
    std::shared_lock lock(mutex_);
    return entries_.size();
}

std::vector<char> EXIF::dump() const {
    try {
        std::shared_lock lock(mutex_);
        std::vector<char> payload;
        writeLE(payload, 0, COUNT_SIZE);
        uint32_t count = 0;
        for (const auto& [key, value] : entries_) {
            if (value.empty()) continue;
            writeLE(payload, key, 8);
            writeLE(payload, value.size(), 8);
            payload.insert(payload.end(), value.begin(), value.end());
            ++count;
        }
        const uint8_t method = method_;
        lock.unlock();
        for (size_t i = 0; i < COUNT_SIZE; ++i) payload[i] = char(uint8_t(count >> (8 * i)));

        std::vector<char> blob;
        if (method && payload.size() > SMALL_PAYLOAD) {
            std::vector<char> packed;
            if (codec_.compress(payload.data(), payload.size(), method, packed, codec_t::NORMAL) &&
                packed.size() < payload.size()) {
                blob.reserve(packed.size() + 1);
                blob.push_back(char(method));
                blob.insert(blob.end(), packed.begin(), packed.end());
                return blob;
            }
        }
        blob.reserve(payload.size() + 1);
        blob.push_back(0);
        blob.insert(blob.end(), payload.begin(), payload.end());
        return blob;
    } catch (const std::exception& e) {
        report(e.what());
        return {};
    }
}

// Entries go into the map as they are read; the caller empties it again
// when the payload turns out damaged.
bool EXIF::readPayload(const char* data, size_t size) {
    if (size < COUNT_SIZE) return false;
    const uint64_t count = readLE(data, COUNT_SIZE);
    size_t pos = COUNT_SIZE;
    for (uint64_t i = 0; i < count; ++i) {
        if (size - pos < ENTRY_HEAD) return false;
        const uint64_t key = readLE(data + pos, 8);
        const uint64_t length = readLE(data + pos + 8, 8);
        pos += ENTRY_HEAD;
        if (length == 0 || length > size - pos) return false;
        // The blob is in ascending key order: each entry goes in at the end
        // without a search. A key seen twice keeps its last value.
        const auto at = entries_.emplace_hint(entries_.end(), key, std::vector<char>());
        at->second.assign(data + pos, data + pos + length);
        pos += length;
    }
    return true;
}

void EXIF::load(const std::vector<char>& blob, uint64_t limit) {
    std::unique_lock lock(mutex_);
    try {
        entries_.clear();
        if (blob.empty()) return;
        const uint8_t method = uint8_t(blob[0]);
        std::vector<char> unpacked;
        const char* payload = blob.data() + 1;
        size_t size = blob.size() - 1;
        if (method != 0) {
            // The blob comes from the file: its payload is bounded like every
            // other decompression of the library.
            const uint64_t bound = limit && limit < MAX_PAYLOAD ? limit : MAX_PAYLOAD;
            if (!codec_.decompress(payload, size, method, unpacked, bound) || unpacked.size() > bound) {
                entries_.clear();
                report("Metadata cannot be decompressed");
                return;
            }
            payload = unpacked.data();
            size = unpacked.size();
        }
        if (!readPayload(payload, size)) {
            entries_.clear();
            report("Metadata is damaged");
        }
    } catch (const std::exception& e) {
        entries_.clear();
        report(e.what());
    }
}

}  // namespace orvik
