// The node records and the container-wide setting records of the metadata
// map, and the reader of the extended-attribute blob. Key texts carry their
// numbers in plain decimal ("%llu").

#include <cstring>

#include "runtime/Framework.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

using ull = unsigned long long;

// Writes the value lowest byte first whatever the machine's own byte order. It is widened to 64
// bits before shifting, so the same loop serves each field width: a uint32_t 0x61626364 becomes
// the bytes 64 63 62 61. The width comes from the argument's type, so `out` must have sizeof(T)
// bytes free.
template <class T>
void putLE(char* out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) out[i] = char((uint64_t(value) >> (8 * i)) & 0xFF);
}

// Counterpart of putLE. Each byte passes through unsigned char first: where char is signed, a byte
// such as 0x84 would otherwise widen to a negative number and set all the bits above it.
template <class T>
T getLE(const char* in) {
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= uint64_t(static_cast<unsigned char>(in[i])) << (8 * i);
    return static_cast<T>(value);
}

// Sequential reader of the attribute blob; every read fails past the end.
class BlobReader {
public:
    // Keeps a reference, so the blob must outlive the reader.
    explicit BlobReader(const std::string& blob) : blob_(blob) {}
    // Cannot wrap below zero, because `position_` moves only after a read was found to fit.
    size_t left() const { return blob_.size() - position_; }
    template <class T>
    bool number(T& value) {
        if (left() < sizeof(T)) return false;
        value = getLE<T>(blob_.data() + position_);
        position_ += sizeof(T);
        return true;
    }
    // A text is a 32-bit length followed by that many bytes. When the length fits but the bytes do
    // not, the position stays behind the length, so callers give up on the blob after a failure.
    bool text(std::string& value) {
        uint32_t length = 0;
        if (!number(length) || left() < length) return false;
        value.assign(blob_, position_, length);
        position_ += length;
        return true;
    }

private:
    const std::string& blob_;
    size_t position_ = 0;
};

}  // namespace

// Six 8-byte fields at 0 to 47, four 4-byte fields at 48 to 63 and two single bytes make 66 bytes.
// putLE takes its width from the Node field, so widening a field's type would overwrite its
// neighbour; offsets and decodeHead must change with it.
EXIF::head_t Veltra::encodeHead(const Node& node) {
    EXIF::head_t head{};
    char* out = head.data();
    putLE(out + 0, node.id);
    putLE(out + 8, node.first);
    putLE(out + 16, node.size);
    putLE(out + 24, node.offset);
    putLE(out + 32, node.time);
    putLE(out + 40, node.length);
    putLE(out + 48, node.index);
    putLE(out + 52, node.count);
    putLE(out + 56, node.attributes);
    putLE(out + 60, node.part);
    out[64] = char(node.kind);
    out[65] = char(node.place);
    return head;
}

// Fills only the numeric fields. Name and extension have records of their own and stay as they are
// in `node`.
void Veltra::decodeHead(const EXIF::head_t& head, Node& node) {
    const char* in = head.data();
    node.id = getLE<uint64_t>(in + 0);
    node.first = getLE<uint64_t>(in + 8);
    node.size = getLE<uint64_t>(in + 16);
    node.offset = getLE<uint64_t>(in + 24);
    node.time = getLE<uint64_t>(in + 32);
    node.length = getLE<uint64_t>(in + 40);
    node.index = getLE<uint32_t>(in + 48);
    node.count = getLE<uint32_t>(in + 52);
    node.attributes = getLE<uint32_t>(in + 56);
    node.part = getLE<uint32_t>(in + 60);
    node.kind = static_cast<uint8_t>(in[64]);
    node.place = static_cast<uint8_t>(in[65]);
}

// Caller holds `access` (packing and saving do).
bool Veltra::writeRecords(EXIF& map, uint64_t parent, const Node* node, uint64_t index) {
    if (!node) return false;
    const uint64_t id = node->id;
    {
        // Held for the look-up alone, so other threads can use `written` while the records are
        // being stored.
        std::lock_guard<std::mutex> guard(writtenLock);
        if (!written.count(id)) return false;
    }
    const ull P = parent, I = id;
    // The only record found by number alone: eraseRecords reads id and parent from it to build the
    // other keys.
    bool stored = map.setIndex(fw->format("index_%llu", ull(index)), {id, parent});
    if (stored) stored = map.setHead(fw->format("head_%llu_%llu", P, I), encodeHead(*node));
    if (stored) stored = map.setText(fw->format("name_%llu_%llu", P, I), node->name);
    // Each further record is attempted only while every earlier one was stored.
    auto also = [&](bool wanted, const auto& write) {
        // The lambda runs only when its record is wanted, so the iterators captured below are not
        // dereferenced when they are end().
        if (wanted) stored = stored && write();
    };
    also((node->kind == NODE_FILE || node->kind == NODE_LINK) && !node->extension.empty(), [&] {
        return map.setText(fw->format("extension_%llu_%llu", P, I), node->extension);
    });
    auto attrs = attrLists.find(id);
    also(attrs != attrLists.end(), [&] {
        return map.setText(fw->format("attrs_%llu_%llu", P, I), attrs->second);
    });
    auto origin = hardLinks.find(id);
    // A link whose origin has left the tree gets no record, so the map does not point at a node
    // that is gone.
    also(origin != hardLinks.end() && nodeLocked(origin->second).second, [&] {
        return map.setNumber(fw->format("hard_%llu_%llu", P, I), origin->second);
    });
    auto secret = secrets.find(id);
    also(secret != secrets.end(), [&] {
        return map.setText(fw->format("sec_%llu_%llu", P, I), secret->second);
    });
    {
        std::lock_guard<std::mutex> guard(writtenLock);
        // Looked up again because the lock was released in between. Erasing through the iterator
        // uses up one entry, where erasing by id would take every equal one. This happens even
        // when storing failed.
        auto entry = written.find(id);
        if (entry != written.end()) written.erase(entry);
    }
    return stored;
}

bool Veltra::eraseRecords(EXIF& map, uint64_t index) {
    const std::string indexKey = fw->format("index_%llu", ull(index));
    // Must be read before the index record is erased, since the remaining keys are built from this
    // pair.
    const EXIF::index_t pair = map.index(indexKey);
    // Id 0 stands for no record under this number.
    if (pair.first == 0) return false;
    const ull I = pair.first, P = pair.second;
    bool head = false;
    if (map.erase(indexKey) && map.erase(fw->format("name_%llu_%llu", P, I)))
        head = map.erase(fw->format("head_%llu_%llu", P, I));
    if (head) {
        // Results are ignored because a node may have none of these. An optional record added to
        // writeRecords needs its key here too, or it outlives its node.
        for (const char* format : {"extension_%llu_%llu", "attrs_%llu_%llu", "hard_%llu_%llu", "sec_%llu_%llu"})
            map.erase(fw->format(format, P, I));
    }
    return head;
}

// The blob is a version byte 1, a flag byte, then the sections the flags announce, in fixed order:
// 1 identity, 2 pairs, 4 entries. On false the outputs may be partly filled.
bool Veltra::readAttrs(const std::string& blob, std::pair<uint32_t, uint32_t>& identity,
                       bool& identityPresent,
                       std::vector<std::pair<std::string, std::string>>& pairs,
                       std::vector<std::pair<std::string, uint64_t>>* entries) {
    identity = {UINT32_MAX, UINT32_MAX};
    identityPresent = false;
    pairs.clear();
    if (entries) entries->clear();
    if (blob.size() < 2 || blob[0] != 1) return false;
    const uint8_t flags = static_cast<uint8_t>(blob[1]);
    BlobReader reader(blob);
    uint8_t skip = 0;
    // Steps over version and flags; the size check above ensures both bytes exist.
    reader.number(skip);
    reader.number(skip);
    if (flags & 1) {
        // Read only to move past them; the caller gets the two numbers alone.
        std::string first, second;
        if (!reader.number(identity.first) || !reader.number(identity.second) || !reader.text(first) ||
            !reader.text(second))
            return false;
        identityPresent = true;
    }
    if (flags & 2) {
        uint32_t count = 0;
        if (!reader.number(count)) return false;
        // Two empty texts take 8 bytes, the least a pair can need. With fewer left the list ends
        // early and still counts as read; a pair that was begun and does not fit fails the blob.
        for (uint32_t i = 0; i < count && reader.left() >= 8; ++i) {
            std::string attribute, value;
            if (!reader.text(attribute) || !reader.text(value)) return false;
            pairs.emplace_back(std::move(attribute), std::move(value));
        }
    }
    // The last section, so it can be left unread when the caller passes no `entries`.
    if ((flags & 4) && entries) {
        uint32_t count = 0;
        if (!reader.number(count)) return false;
        // 12 is the least an entry can need: a 4-byte length and an 8-byte number.
        for (uint32_t i = 0; i < count && reader.left() >= 12; ++i) {
            std::string attribute;
            uint64_t record = 0;
            if (!reader.text(attribute) || !reader.number(record)) return false;
            entries->emplace_back(std::move(attribute), record);
        }
    }
    return true;
}

void Veltra::writeSettings(EXIF& map, bool packing, bool split, const std::function<bool()>& graphDone) {
    // A save keeps the system already recorded in the map; a pack always records the current one.
    if (packing || !map.has("os")) {
        map.setByte("os", Framework::os());
        map.setByte("mtime", 1);
    }
    if (!owner.empty()) map.setText("owner", owner);
    if (packing) {
        map.setByte("editable", editable ? 1 : 0);
        if (!copypass.empty()) map.setText("copypass", copypass);
        map.setByte("segmentation", split ? 1 : 0);
    }
    map.setNumber("idw", lastId.load());
    // A pack's map is taken once, right after: the record is written into
    // its encoder then, and the graph's bytes (hundreds of megabytes for a
    // large tree) never stand beside the graph.
    bool indexed = false;
    if (packing) {
        indexed = deferIndexLocked(map, graphDone);
    } else {
        // An empty result means there is no index to store, and then no "embedding" is written
        // either.
        std::vector<char> index = dumpIndexLocked();
        indexed = !index.empty();
        if (indexed) map.setBytes("hnsw", std::move(index));
    }
    if (indexed) {
        // Only the store's own map can still carry the old record; a pack's separate map is left
        // alone.
        map.setNumber("embedding", embedding);
    } else if (&map == &meta && searchRecordHollow) {
        // The tree was emptied: the old record's graph is gone from memory,
        // and its bytes must never be written.
        map.erase("hnsw");
    }
    if (&map == &meta) searchRecordHollow = false;
}

// Records are compressed even when the store's method is NONE or AUTO: both become BROTLI, and any
// other method is used as it is.
uint8_t Veltra::recordsMethod() const {
    return method == Pyxa::NONE || method == Pyxa::AUTO ? uint8_t(Pyxa::BROTLI) : method;
}

void Veltra::readSettings(const EXIF& map) {
    owner = map.text("owner");
    lastId = map.number("idw");
}

}  // namespace orvik
