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
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "format/codec.h"
#include "store/ByteSink.h"
#include "store/EXIFPayload.h"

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
    // The same, taking the blob over: a payload stored uncompressed is kept
    // where it lies rather than copied, so it is never held twice.
    void load(std::vector<char>&& blob, uint64_t limit = MAX_PAYLOAD);
    // The blob; compressed only when that makes it shorter.
    std::vector<char> dump() const;
    // The same blob, leaving the map empty: each changed value is let go as
    // soon as it is copied, so a map that is written once (a pack's records)
    // is not held whole beside its payload. On a failure (empty result) the
    // map may be left in part.
    std::vector<char> take();

    bool has(const std::string& key) const;
    bool erase(const std::string& key);  // true when an entry was removed
    void clear();                        // the method stays
    bool empty() const;
    size_t size() const;

    static constexpr uint32_t NO_PLACE = UINT32_MAX;
    // Erases the loaded entries marked (a byte per place, non-zero:
    // marked; see View::places), each as erase would.
    void erasePlaces(const std::vector<uint8_t>& marked);

    // While on, each value set goes to the end of blocks of its own without
    // a look for an earlier value of its key: for a map written once with
    // keys that are never given twice (a pack's node records), each record
    // then costs its bytes and an entry of 24 bytes instead of a block of
    // its own and a table node. Lookups and erasures do not see the values
    // set so; size, dump and take do. `expected`: room for that many such
    // values at once. Off again, values go in as before.
    void appendNew(bool on, size_t expected = 0);

    // A value made only when the map is dumped or taken, for a large record
    // made from state held elsewhere (a pack's search graph): `write` hands
    // exactly `size` bytes to its sink, in order, every time it is called
    // (dump calls it once, take once; with a method not fed in pieces the
    // bytes are then held whole as before). A writer that fails or hands
    // another count of bytes fails the dump or take (empty result, logged).
    // Whatever `write` reads must stay unchanged until the map is dumped or
    // taken. has, size, erase and every setter of the key see the value;
    // lookups (get, View, the typed getters) do not. False when nothing was
    // stored (bad key, size 0, no writer).
    using Sink = ByteSink;
    using Writer = std::function<bool(const Sink& sink)>;
    bool setDeferred(const std::string& key, uint64_t size, Writer write);
    // A deferred value whose size and writer are known only later (a
    // pack's search graph, still being built when its map is taken): `ready`
    // gives them (a size above 0), waiting for them as long as it must. It
    // is called when the payload is made up to the key (once by take, every
    // time by dump), so the values before it are made, and encoded where
    // the encoder's output does not depend on the payload's whole size
    // (Brotli, a megabyte or more without the value), meanwhile; a take
    // whose encoder needs the whole size first calls it first. A `ready`
    // that returns false fails the dump or take without a word of its own
    // (the caller says why); one that gives no size or no writer fails it
    // as a writer does. `ready` must not call the map.
    using Late = std::function<bool(uint64_t& size, Writer& write)>;
    bool setLate(const std::string& key, Late ready);

    // Failures made on purpose, for tests of the error paths: in every map,
    // the sink of the deferred value of `key` refuses its bytes once it has
    // taken `after` of them, until clear().
    struct Faults {
        static void failSink(const std::string& key, uint64_t after = 0);
        static void clear();
    };

    // Raw access by key hash.
    bool get(uint64_t hash, std::vector<char>& out) const;
    bool set(uint64_t hash, const void* data, uint64_t length);

    // A value where it lies in the map: (data, size), data null when the
    // record is absent. Valid while the View that gave it lives.
    struct Value {
        const char* data = nullptr;
        size_t size = 0;
        explicit operator bool() const { return data != nullptr; }
    };

    // Many lookups without copying a value: holds the map shared while it
    // lives, so the values it gives stay valid and unchanged until then.
    // The thread holding a View must not call the map (not even its
    // readers: the lock is not recursive) until the View is gone.
    class View {
    public:
        explicit View(const EXIF& map) : map_(map), lock_(map.mutex_) {}
        // The value; data null when the record is absent. Any thread may
        // ask while the View lives: lookups only read.
        Value find(uint64_t hash) const { return map_.lookup(hash); }
        // Gives back the memory of a loaded value's bytes from `keep` on
        // (the whole pages among them), for a value already taken into
        // memory of its own: they may read as zeros from then on, though
        // the record stays listed. Whoever does it sets the record anew or
        // erases it before anything reads or dumps it. Changes nothing in a
        // map whose payload is not a mapping of its own.
        void discard(Value value, size_t keep) const { map_.payload_.discard(value.data, keep, value.size); }

        // The loaded entries are numbered by their place, 0 .. places() - 1.
        size_t places() const { return map_.slots_.size(); }
        // As find, and the value's place (NO_PLACE for a value that is not
        // a loaded one, or none).
        Value find(uint64_t hash, uint32_t& place) const { return map_.lookup(hash, &place); }
        // Gives back the whole pages that hold only loaded entries marked
        // in `marked` (a byte per place, non-zero: marked), for values a
        // reader took into memory of its own: their values may read as
        // zeros from then on, though they stay listed. Whoever does it
        // erases them (erasePlaces) before anything reads or dumps them.
        // Changes nothing in a payload whose entries were not in key order.
        void discardMarked(const std::vector<uint8_t>& marked) const { map_.discardMarked(marked); }

    private:
        const EXIF& map_;
        std::shared_lock<std::shared_mutex> lock_;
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
    // setBytes that may take the value's memory rather than copy it (a
    // large record such as the search graph's); `value` is then empty.
    bool setBytes(const std::string& key, std::vector<char>&& value);
    bool setHead(const std::string& key, const head_t& value);
    bool setIndex(const std::string& key, const index_t& value);

    // The key hash of a text; 0 for an empty text.
    static uint64_t hash(const std::string& key);

private:
    // One entry of the loaded payload: its value's place in payload_.
    // Saving erases a node's records and writes them again, mostly with
    // values of the same length: such a value is written over its loaded
    // one and an erased loaded entry is only marked, so a save of many
    // nodes does not fill the overlay with every record of the container.
    // Sixteen bytes: a large container has millions. The payload is below
    // 4 GiB (its offsets fit 32 bits); the marks of removed slots live apart
    // (erased_), made at the first removal.
    struct Slot {
        uint64_t hash;
        uint32_t offset;
        uint32_t length;  // payloads never exceed MAX_PAYLOAD
    };

    // The value of a hash, overlay first; caller holds the lock (either way).
    Value lookup(uint64_t hash, uint32_t* place = nullptr) const;
    void discardMarked(const std::vector<uint8_t>& marked) const;
    const Slot* loaded(uint64_t hash) const;
    bool erased(const Slot* slot) const { return !erased_.empty() && erased_[size_t(slot - slots_.data())]; }
    void mark(const Slot* slot, bool removed);
    Slot* loaded(uint64_t hash) { return const_cast<Slot*>(std::as_const(*this).loaded(hash)); }
    // set; with `owned` (holding the same bytes) its memory becomes the value's
    // when the value does not go in place.
    bool place(uint64_t hash, const char* bytes, uint64_t length, std::vector<char>* owned);
    bool readPayload(const char* data, size_t size);
    // load() of a blob that may be taken over (`owned` set).
    void loadBlob(const std::vector<char>& blob, std::vector<char>* owned, uint64_t limit);
    // dump's payload; with `release` the overlay's values go as they are
    // copied. Caller holds the lock (exclusively to release).
    std::vector<char> payloadLocked(bool release, uint8_t& method);
    // The payload's entries after its count, in ascending key order, each
    // handed to `emit`; gives their count. `ordered`: the appended values
    // sorted by hash. With `release` the overlay's values go as they are
    // handed on. A deferred value comes with its writer (`value` null,
    // `size` the size it announced).
    struct Deferred {
        uint64_t size;
        Writer write;
        uint64_t key = 0;  // its hash, for Faults
        Late late;  // set until the size and writer are known
    };
    // setDeferred and setLate: `value` takes its key's place (value.key),
    // whatever of the key was loaded or changed before.
    bool defer(Deferred value);
    // Gives a late value its size and writer; throws when it cannot.
    static void resolve(Deferred& deferred);
    using Emit = std::function<void(uint64_t key, const char* value, size_t size, const Deferred* deferred)>;
    // The deferred value's bytes through `sink`; throws when its writer
    // fails or hands another count than it announced.
    void writeDeferred(const Deferred& deferred, const Sink& sink) const;
    struct Appended;
    // Ascending by key; of one key, in the order the values were set.
    static void sortAppended(std::vector<Appended>& values);
    uint32_t entriesLocked(const std::vector<Appended>& ordered, bool release, const Emit& emit);
    size_t roomLocked() const;
    // take's blob with the payload compressed as it is made, and the map
    // emptied; empty (nothing changed) where the method is not fed in
    // pieces, the payload is small, or it would be stored as it is.
    std::vector<char> fedLocked();
    std::vector<char> pack(std::vector<char> payload, uint8_t method) const;
    // Decodes a compressed payload straight into payload_; DEFERRED when
    // the codec is left to say why it cannot.
    enum class Decoded { DONE, FAILED, DEFERRED };
    Decoded decodeInPlace(const char* data, size_t size, uint8_t method, uint64_t bound);
    Decoded decodeOthersInPlace(const char* data, size_t size, uint8_t method, uint64_t bound);
    void index();
    void reset();
    void report(const char* message) const;

    codec_t codec_;
    mutable std::shared_mutex mutex_;
    uint8_t method_ = 0;
    // Opening reads hundreds of thousands of small records once and changes
    // few: the loaded payload stays one buffer, indexed by a flat array of
    // slots in ascending hash order (the blob's order, so dump merges in one
    // pass). A directory over the top bits of the hash finds a slot's range
    // without a search through the whole array.
    EXIFPayload payload_;
    std::vector<Slot> slots_;
    std::vector<uint8_t> erased_;    // per slot, 1 when removed since the load; empty: none
    std::vector<uint32_t> directory_;  // 2^bits + 1 first-slot indexes (a count is 32-bit)
    unsigned shift_ = 64;            // 64 - bits; 64 while nothing is loaded
    bool inOrder_ = false;           // the loaded entries lie in slot order, one after another
    // Changes since the load that do not fit in place. Lookups consult it
    // first: its value stands for a loaded one of the same hash, erased or
    // not. Hashed rather than ordered: a pack writes every record of a new
    // container here, millions for a large tree, and an ordered tree costs
    // a walk of cache misses per record; dump puts the hashes in order once.
    std::unordered_map<uint64_t, std::vector<char>> overlay_;
    // The deferred values (setDeferred): they stand for their key before
    // any other value of it.
    std::map<uint64_t, Deferred> deferred_;
    // The values set while appending (appendNew): bytes in blocks of
    // BLOCK (a larger value has a block of its own), entries in the order set.
    // Sixteen bytes, as a large tree has millions: the block's number in the
    // top bits of `at`, the offset inside it (below BLOCK) in the low ones;
    // past MAX_BLOCKS blocks values go in as usual.
    static constexpr unsigned OFFSET_BITS = 20;
    static constexpr size_t BLOCK = size_t(1) << OFFSET_BITS;
    static constexpr size_t MAX_BLOCKS = size_t(1) << (32 - OFFSET_BITS);
    struct Appended {
        uint64_t hash;
        uint32_t at;
        uint32_t length;
        uint32_t block() const { return at >> OFFSET_BITS; }
        uint32_t offset() const { return at & uint32_t(BLOCK - 1); }
    };
    bool appending_ = false;
    std::vector<std::vector<char>> blocks_;
    std::vector<Appended> appended_;
    size_t size_ = 0;  // live entries
    Framework* fw_;
    Log* log_;
};

}  // namespace orvik
