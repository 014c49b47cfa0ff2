#pragma once

// The store's metadata record map: every record the store keeps about a
// container besides the file data (settings records and the per-node records
// the node tree is rebuilt from). Keys are texts, stored as their CityHash64
// (a trailing NUL byte is not hashed); an empty key or one hashing to 0 names
// no record. The whole map travels as one blob inside the container index:
//
//   blob    = method byte (Pyxa::compress_t, 0 = stored) + payload
//   payload = u32 count, then per entry u64 key, u64 length (never 0), bytes
//
// all little-endian, entries in ascending key order. Messages go out as
// "%s: %s" with "EXIF" first.
//
// Threads: readers on other threads run while the worker changes the map, so
// every change takes the lock exclusively and every read takes it shared.

#include <array>
#include <cstdint>
#include <map>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include "format/codec.h"

namespace orvik {

class Framework;
class Log;

class EXIF {
public:
    // The node head: the ten numeric fields of a node as one block.
    using head_t = std::array<char, 66>;
    // A node index record: (node id, parent id).
    using index_t = std::pair<uint64_t, uint64_t>;

    // Decompressed payloads never exceed this.
    static constexpr uint64_t MAX_PAYLOAD = uint64_t(1) << 30;
    // Payloads up to this size are always stored uncompressed.
    static constexpr size_t SMALL_PAYLOAD = 256;

    EXIF(Framework* fw, Log* log);
    EXIF(const EXIF&) = delete;
    EXIF& operator=(const EXIF&) = delete;

    // The compression code dump() uses; 0 stores the payload as it is.
    void setMethod(uint8_t method);
    uint8_t method() const;

    // Replaces every entry with the blob's entries. A payload that cannot be
    // decompressed within `limit` bytes (at most MAX_PAYLOAD) or is damaged
    // leaves the map empty.
    void load(const std::vector<char>& blob, uint64_t limit = MAX_PAYLOAD);
    // The blob; compressed only when that makes it shorter.
    std::vector<char> dump() const;

    bool has(const std::string& key) const;
    bool erase(const std::string& key);  // true when an entry was removed
    void clear();                        // the method stays
    bool empty() const;
    size_t size() const;

    // Raw access by key hash.
    bool get(uint64_t hash, std::vector<char>& out) const;
    bool set(uint64_t hash, const void* data, uint64_t length);

    // The entries by key hash.
    using Entries = std::map<uint64_t, std::vector<char>>;

    // Many lookups without copying a value: holds the map shared while it
    // lives, so the values it gives stay valid and unchanged until then.
    // The thread holding a View must not call the map (not even its
    // readers: the lock is not recursive) until the View is gone.
    class View {
    public:
        explicit View(const EXIF& map) : map_(map), lock_(map.mutex_), cursor_(map.entries_.begin()) {}
        // The value, or nullptr when the record is absent.
        const std::vector<char>* find(uint64_t hash) const { return map_.checked(map_.entries_.find(hash), hash); }
        // As find, for lookups in ascending hash order: each walks on from
        // the previous one, so a sorted batch sweeps the map once, through
        // neighbouring memory, instead of descending the tree every time.
        const std::vector<char>* next(uint64_t hash);

    private:
        const EXIF& map_;
        std::shared_lock<std::shared_mutex> lock_;
        Entries::const_iterator cursor_;
    };

    // Typed getters: the empty value (0, "", {}, all-zero head or index) when
    // the record is absent or too short.
    uint8_t byte(const std::string& key) const;
    uint64_t number(const std::string& key) const;  // first 8 bytes, little-endian
    std::string text(const std::string& key) const;
    std::vector<char> bytes(const std::string& key) const;
    head_t head(const std::string& key) const;      // first 66 bytes
    index_t index(const std::string& key) const;    // first 16 bytes

    // Typed setters; false when nothing was stored (bad key, empty value).
    bool setByte(const std::string& key, uint8_t value);
    bool setNumber(const std::string& key, uint64_t value);
    bool setText(const std::string& key, const std::string& value);
    bool setBytes(const std::string& key, const std::vector<char>& value);
    bool setHead(const std::string& key, const head_t& value);
    bool setIndex(const std::string& key, const index_t& value);

    // The key hash of a text; 0 for an empty text.
    static uint64_t hash(const std::string& key);

private:
    // The value at `found`, or nullptr when it is end() or hash 0; caller
    // holds the lock (either way).
    const std::vector<char>* checked(Entries::const_iterator found, uint64_t hash) const;
    bool readPayload(const char* data, size_t size);
    void report(const char* message) const;

    codec_t codec_;
    mutable std::shared_mutex mutex_;
    uint8_t method_ = 0;
    // Ordered by key: the blob lists entries in that order, and sorted
    // lookups (View::next) walk it in memory order.
    Entries entries_;
    Framework* fw_;
    Log* log_;
};

}  // namespace orvik
