// Opening a container: the format object checks the file, then the node
// tree is rebuilt from the node records of the metadata map, validated,
// and the id maps and the search index are restored.
//
// The whole rebuild holds `access` exclusively: readers on other threads
// never see a tree that is not validated yet.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <thread>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/LargeArena.h"
#include "runtime/platform/LargePages.h"
#include "store/HNSWIndex.h"
#include "store/RunOnThreads.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

using ull = unsigned long long;

// The temporaries of one open: megabytes written once and dropped together,
// from the open's large-page arena (a fresh small page is a dear fault).
template <class T>
using Scratch = std::vector<T, platform::LargeArenaAllocator<T>>;

// The hashed key of a record: "<prefix><n>" or "<prefix><parent>_<id>".
// Formed without printf: opening forms some seven of them per node.
class KeyFormer {
public:
    uint64_t operator()(const char* prefix, uint64_t n) {
        key_.assign(prefix);
        append(n);
        return EXIF::hash(key_);
    }
    uint64_t operator()(const char* prefix, uint64_t parent, uint64_t id) {
        key_.assign(prefix);
        append(parent);
        key_ += '_';
        append(id);
        return EXIF::hash(key_);
    }

private:
    void append(uint64_t n) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        key_.append(digits, end);
    }

    std::string key_;
};

// Runs work(first, last) over the items [0, items), split into ranges on up
// to four threads when there are many (below that a thread costs more than
// it saves). The work of a range must only read shared state and write its
// own items. When a range throws, everything is run again here, so the
// exception leaves as it would on one thread.
constexpr size_t MAX_RANGES = 4;
constexpr size_t PARALLEL_ITEMS = 20000;
template <class Work>
void inRanges(size_t items, const Work& work) {
    const size_t workers =
        items < PARALLEL_ITEMS ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, MAX_RANGES);
    const size_t share = (items + workers - 1) / workers;
    const std::string failed = runOnThreads(workers, workers, [&](size_t range) {
        const size_t first = range * share;
        if (first < items) work(first, std::min(items, first + share));
    });
    if (!failed.empty()) work(0, items);
}

// Looks the records of many items up through a view of the map, `records`
// per item, in ascending order of the top bits of their key hash: the map's
// entries lie in hash order, so such a batch sweeps them once through
// neighbouring memory instead of one cache miss after another (one counting
// pass over those bits orders it; a full sort cost more than the lookups),
// and a value is read where it lies instead of being copied out. A large
// batch is looked up in ranges of items on threads of their own (inRanges):
// the view's lock is held by the calling thread all along, the lookups only
// read, and each range writes its own slots. The view holds the map's lock:
// nothing that changes the map (clearLocked) may run while a batch lives.
// Its memory, tens of megabytes for a large block, comes from `scratch`.
class RecordBatch {
public:
    // keys(former, item, out) appends the item's `records` key hashes.
    template <class Keys>
    RecordBatch(const EXIF& map, platform::LargeArena& scratch, size_t items, size_t records, const Keys& keys)
        : view_(map), records_(records), scratch_(&scratch), values_(scratch_), places_(scratch_) {
        // Every slot is written by its range's lookups.
        values_.resize(items * records);
        places_.resize(items * records);
        inRanges(items, [&](size_t first, size_t last) { fetch(first, last, keys); });
    }

    // The value of a slot (item * records + record); data null when the
    // record is absent.
    EXIF::Value operator[](size_t slot) const { return values_[slot]; }
    // The place of a slot's value among the map's loaded entries
    // (EXIF::NO_PLACE when it is none).
    uint32_t place(size_t slot) const { return places_[slot]; }
    // The number of the map's loaded entries.
    size_t places() const { return view_.places(); }
    void discardMarked(const std::vector<uint8_t>& marked) const { view_.discardMarked(marked); }
    // Values are read in slot order, spread over the whole map: asking for
    // the ones a few items ahead overlaps their cache misses.
    void prefetch(size_t item) const {
        for (size_t slot = item * records_; slot < (item + 1) * records_ && slot < values_.size(); ++slot)
            if (values_[slot]) __builtin_prefetch(values_[slot].data);
    }

    // The room a batch takes per slot, and per range beside: the values and
    // their places, the key hashes and their order; the counts of a range.
    static constexpr size_t SLOT_BYTES = sizeof(EXIF::Value) + 2 * sizeof(uint32_t) + sizeof(uint64_t);
    static constexpr unsigned RANGE_BITS = 16;
    static constexpr size_t RANGES = size_t(1) << RANGE_BITS;

    static std::string text(EXIF::Value value) { return std::string(value.data, value.size); }
    // The first 8 bytes at `at`, little-endian; 0 when the value is shorter.
    static uint64_t number(EXIF::Value value, size_t at = 0) {
        if (value.size < at + 8) return 0;
        uint64_t result = 0;
        for (size_t i = 0; i < 8; ++i) result |= uint64_t(static_cast<unsigned char>(value.data[at + i])) << (8 * i);
        return result;
    }

private:
    static constexpr unsigned RANGE_SHIFT = 64 - RANGE_BITS;
    template <class Keys>
    void fetch(size_t first, size_t last, const Keys& keys) {
        KeyFormer former;
        Scratch<uint64_t> hashes(scratch_);
        hashes.reserve((last - first) * records_);
        for (size_t item = first; item < last; ++item) keys(former, item, hashes);
        Scratch<uint32_t> start(RANGES + 1, 0, scratch_);
        for (const uint64_t hash : hashes) ++start[(hash >> RANGE_SHIFT) + 1];
        for (size_t range = 0; range < RANGES; ++range) start[range + 1] += start[range];
        Scratch<uint32_t> order(hashes.size(), 0, scratch_);
        for (size_t slot = 0; slot < hashes.size(); ++slot)
            order[start[hashes[slot] >> RANGE_SHIFT]++] = uint32_t(slot);
        EXIF::Value* values = values_.data() + first * records_;
        uint32_t* places = places_.data() + first * records_;
        for (const uint32_t slot : order) values[slot] = view_.find(hashes[slot], places[slot]);
    }

    EXIF::View view_;
    size_t records_;
    platform::LargeArenaAllocator<char> scratch_;
    Scratch<EXIF::Value> values_;
    Scratch<uint32_t> places_;
};

// Reads the search graph of the "hnsw" record on a thread of its own while
// the tree is rebuilt: it is the largest record by far, and the index step
// then takes the graph as it was read (HNSW::prepare). The record's parent
// pairs are read into their map on another thread once the tree is built
// (readParents): read beside the build, that map would stand on top of the
// node records and the tree, the largest moment of opening. Joined, and a
// graph left unused forgotten, before anything may change the map or the
// index and before opening ends.
class GraphReadAhead {
public:
    GraphReadAhead(const EXIF& meta, HNSW& graph) : meta_(meta), graph_(graph) {
        try {
            thread_ = std::thread([&meta, &graph, this] { gaveBack_ = searchindex::prepareGraph(meta, graph); });
        } catch (const std::exception&) {
            // No thread: the index step reads the graph itself.
        }
    }
    GraphReadAhead(const GraphReadAhead&) = delete;
    GraphReadAhead& operator=(const GraphReadAhead&) = delete;
    ~GraphReadAhead() { finish(); }

    void readParents() {
        if (parentsThread_.joinable()) return;
        try {
            parentsThread_ = std::thread([this] { searchindex::readParentsAhead(meta_, parents_); });
        } catch (const std::exception&) {
            // No thread: the index step reads the pairs itself.
        }
    }
    void wait() {
        if (thread_.joinable()) thread_.join();
        if (parentsThread_.joinable()) parentsThread_.join();
    }
    void finish() {
        wait();
        graph_.dropPrepared();
        searchindex::Parents().swap(parents_.parents);
        parents_.tail = 0;
    }
    // After wait: the pairs read ahead (tail 0 when they were not).
    searchindex::ParentsAhead& parents() { return parents_; }
    // After wait: the graph's bytes in the map were given back.
    bool gaveBack() const { return gaveBack_; }

private:
    const EXIF& meta_;
    HNSW& graph_;
    searchindex::ParentsAhead parents_;
    bool gaveBack_ = false;
    std::thread thread_;
    std::thread parentsThread_;
};

// The records of one node, by offset from its first slot.
enum record_t : size_t { HEAD, EXTENSION, NAME, ATTRS, HARD, SECRET, RECORDS };
// How many nodes ahead of the one being built its records are prefetched.
constexpr size_t AHEAD = 8;
// Nodes built at a time (about ten megabytes of looked-up records and
// nodes), and index records looked up at a time (about four). A block's
// room is written whole and stands beside the tree and every node record
// still in the map, the largest moment of opening, so it is kept small;
// below PARALLEL_ITEMS a block would be built on one thread.
constexpr size_t BUILD_BLOCK = size_t(1) << 15;
constexpr size_t INDEX_BLOCK = size_t(1) << 17;

}  // namespace

bool Veltra::open(const std::string& containerPath) {
    if (containerPath.empty()) return false;
    const std::string resolved = fs.realpath(containerPath, true);
    if (resolved.empty()) return false;
    const auto [fileName, extension] = fs.fileComponents(resolved, false, false);
    if (!fw->compare(extension, std::string(CONTAINER_EXTENSION))) {
        log->print("File \"%s\" is not a binary container", Log::ERROR, containerPath.c_str());
        return false;
    }

    std::unique_lock<std::shared_mutex> guard(access);
    resetProgress(0);
    sources.clear();
    clearLocked();
    dropPartReaders();
    file = resolved;
    pyxa.setFile(resolved);
    if (!pyxa.isLoaded()) {
        log->print("Container \"%s\" cannot be opened", Log::ERROR, resolved.c_str());
        return false;
    }

    name = fileName;
    uint32_t partNumber = 0, partCount = 0;
    std::string headerUid;
    if (pyxa.part(resolved, partNumber, partCount, headerUid)) {
        uid = headerUid;
        pyxa.setUid(uid);
    }
    scanParts();
    vault = pyxa.isVault();
    readOnly = pyxa.isReadOnly();

    {
        // The map keeps what it decodes: the blob, a tenth of it at a
        // million nodes, is not kept beside it. Saving hands the format
        // object a new blob before it writes the index.
        std::vector<char> blob;
        blob.swap(pyxa.meta());
        meta.load(std::move(blob));
    }
    readSettings(meta);
    const uint64_t count = meta.number("count");
    const bool split = meta.byte("segmentation") != 0;
    if (count == 0 || count == std::numeric_limits<uint64_t>::max()) return true;

    GraphReadAhead graphAhead(meta, hnsw);
    // Every node of the container shares this one text (a copy only counts).
    const SharedPath containerAddress(resolved);
    auto damaged = [&](const char* message, uint64_t number) {
        log->print(message, Log::ERROR, resolved.c_str(), ull(number));
        graphAhead.finish();
        clearLocked();
        return false;
    };
    // Part paths looked up once per open: a missing part would otherwise
    // rescan the directory for every node stored in it.
    std::map<uint32_t, SharedPath> partPaths;
    auto pathOfPart = [&](uint32_t number) -> const SharedPath& {
        auto found = partPaths.find(number);
        if (found == partPaths.end()) found = partPaths.emplace(number, partPath(number)).first;
        return found->second;
    };
    // The index records first: (id, parent) of every node. More index
    // numbers than the map has entries cannot all exist, so a huge count
    // ends at the first missing one without taking memory for it. A missing
    // number is reported only after the nodes listed before it are built:
    // a damaged head among them comes first in index order, and their
    // "nodes" callbacks and part warnings are given as a walk in index order
    // would give them.
    const uint64_t numbers = std::min<uint64_t>(count, meta.size() + 1);
    // The temporaries below (the looked-up records, the nodes of a block)
    // are written once each: from large pages, and a block's room is taken
    // again by the next block. Room for the listed pairs, then for the
    // larger of one block of index lookups and one block of nodes; what
    // does not fit comes from the heap.
    const size_t blockItems = size_t(std::min<uint64_t>(numbers, BUILD_BLOCK));
    const size_t indexItems = size_t(std::min<uint64_t>(numbers, INDEX_BLOCK));
    const size_t lookups = (RecordBatch::RANGES + 1) * sizeof(uint32_t) * MAX_RANGES + (size_t(1) << 20);
    const size_t scratchRoom =
        size_t(numbers) * sizeof(std::pair<uint64_t, uint64_t>) +
        std::max(indexItems * RecordBatch::SLOT_BYTES,
                 blockItems * (RECORDS * RecordBatch::SLOT_BYTES + sizeof(Node) + sizeof(uint64_t))) +
        lookups;
    auto scratch = std::make_unique<platform::LargeArena>(scratchRoom);
    Scratch<std::pair<uint64_t, uint64_t>> listed{platform::LargeArenaAllocator<char>(scratch.get())};
    uint64_t missing = numbers < count ? numbers : count;  // count: none missing
    // The loaded node records the tree now holds, marked by their place in
    // the map: a save erases every node record and writes the tree again,
    // so once the nodes are built their bytes in the map are given back
    // (a sixth of the opening's memory at a million nodes) and the records
    // erased, exactly those that the save's erasure would meet.
    std::vector<uint8_t> taken(EXIF::View(meta).places(), 0);
    auto take = [&taken](uint32_t place) {
        if (place != EXIF::NO_PLACE) taken[place] = 1;
    };
    listed.reserve(size_t(numbers));
    const size_t afterListed = scratch->used();
    bool ended = false;  // at the first missing index number
    for (uint64_t first = 0; first < numbers && !ended; first += INDEX_BLOCK) {
        const size_t items = size_t(std::min<uint64_t>(numbers - first, INDEX_BLOCK));
        scratch->rewind(afterListed);
        const RecordBatch indexes(meta, *scratch, items, 1, [first](KeyFormer& key, size_t i, auto& out) {
            out.push_back(key("index_", first + i));
        });
        for (size_t i = 0; i < items; ++i) {
            indexes.prefetch(i + AHEAD * RECORDS);
            const EXIF::Value pair = indexes[i];
            if (!pair) {
                missing = first + i;
                ended = true;
                break;
            }
            // A pair too short to read names nothing (id 0).
            const uint64_t id = pair.size >= 16 ? RecordBatch::number(pair) : 0;
            if (id == 0) continue;
            listed.emplace_back(id, RecordBatch::number(pair, 8));
            take(indexes.place(i));
        }
    }

    names.reserve(names.size() + listed.size());
    uint64_t mismatch = 0;  // a node whose head names another id
    // Asked once: nobody listening, no name is formed for every node.
    const bool nodesWatched = callbacks.is("nodes");
    const bool progressWatched = callbacks.is("progress");
    std::map<uint64_t, Node>* children = nullptr;
    uint64_t childrenOf = 0;
    // Nodes are built block by block: the looked-up records and the nodes
    // of one block are all that is held beside the tree, instead of a second
    // copy of every node while the tree is filled.
    for (size_t begin = 0; begin < listed.size() && mismatch == 0; begin += BUILD_BLOCK) {
        const size_t items = std::min(listed.size() - begin, BUILD_BLOCK);
        const auto* block = listed.data() + begin;
        // The previous block's room (or the index lookups') is free again.
        scratch->rewind(afterListed);
        const RecordBatch records(
            meta, *scratch, items, RECORDS, [block](KeyFormer& key, size_t n, auto& out) {
                const auto [id, parent] = block[n];
                // In record_t order.
                out.push_back(key("head_", parent, id));
                out.push_back(key("extension_", parent, id));
                out.push_back(key("name_", parent, id));
                out.push_back(key("attrs_", parent, id));
                out.push_back(key("hard_", parent, id));
                out.push_back(key("sec_", parent, id));
            });

        // What a node takes from its own records alone is built in ranges on
        // threads of their own (the copies out of the map are most of it);
        // the store's maps, the part lookup, messages and callbacks stay on
        // this thread, in node order.
        Scratch<Node> built(items, platform::LargeArenaAllocator<char>(scratch.get()));
        // The name index's keys too (lower-casing and hashing every name),
        // 0 for a node without a name.
        Scratch<uint64_t> nameKeys(items, 0, platform::LargeArenaAllocator<char>(scratch.get()));
        inRanges(items, [&](size_t first, size_t last) {
            for (size_t n = first; n < last; ++n) {
                records.prefetch(n + AHEAD);
                const auto [id, parent] = block[n];
                const size_t slot = n * RECORDS;
                Node& node = built[n];
                EXIF::head_t head{};
                EXIF::Value value = records[slot + HEAD];
                if (value && value.size >= head.size()) std::copy_n(value.data, head.size(), head.begin());
                decodeHead(head, node);
                if (node.id != id) continue;  // opening stops at this node
                if ((node.kind == NODE_FILE || node.kind == NODE_LINK) && (value = records[slot + EXTENSION]))
                    node.extension = RecordBatch::text(value);
                if ((value = records[slot + NAME])) node.name = RecordBatch::text(value);
                if (!node.name.empty()) nameKeys[n] = names.key(node.name, node.extension);
            }
        });

        for (size_t n = 0; n < items; ++n) {
            const auto [id, parent] = block[n];
            const size_t slot = n * RECORDS;
            Node& node = built[n];
            if (node.id != id) {
                mismatch = id;
                break;
            }
            // As the save's erasure goes: the head and the rest only with
            // the name.
            if (records[slot + NAME]) {
                take(records.place(slot + NAME));
                if (records[slot + HEAD])
                    for (const record_t record : {HEAD, EXTENSION, ATTRS, HARD, SECRET})
                        take(records.place(slot + record));
            }
            EXIF::Value value;
            if ((value = records[slot + ATTRS])) {
                const std::string& blob = attrLists[id] = RecordBatch::text(value);
                std::pair<uint32_t, uint32_t> identity;
                bool identityPresent = false;
                std::vector<std::pair<std::string, std::string>> pairs;
                std::vector<std::pair<std::string, uint64_t>> entries;
                if (readAttrs(blob, identity, identityPresent, pairs, &entries))
                    for (const auto& entry : entries) attrRecords.insert(entry.second);
            }
            if ((value = records[slot + HARD])) hardLinks[id] = RecordBatch::number(value);
            if ((value = records[slot + SECRET])) secrets[id] = RecordBatch::text(value);

            if (split && node.place == IN_PART) {
                node.address = pathOfPart(node.part);
                if (node.address.empty()) {
                    log->print("Partition %u of container \"%s\" is not found", Log::WARNING, node.part,
                               file.c_str());
                    // Left empty, reads find the part by its number when it
                    // is back. A node without data of its own needs no part,
                    // and an empty address would drop its name from the
                    // paths below it.
                    const bool dataless = node.kind == NODE_DIRECTORY || node.kind == NODE_SECRETS ||
                                          (node.kind == NODE_FILE && node.length == 0);
                    if (dataless) node.address = containerAddress;
                }
            } else {
                node.address = containerAddress;
            }

            if (nodesWatched) fireNodes(node.fullName());
            if (!node.name.empty()) names.addKey(nameKeys[n], parent);
            // Index numbers follow the tree: siblings mostly come one after
            // another and in ascending id.
            if (!children || parent != childrenOf) {
                children = &tree[parent];
                childrenOf = parent;
            }
            children->emplace_hint(children->end(), id, std::move(node));
            if (progressWatched) progress(1, listed.size());
        }
        if (begin + items == listed.size() && mismatch == 0) records.discardMarked(taken);
    }
    decltype(listed)().swap(listed);
    scratch.reset();
    if (mismatch != 0) return damaged("Container \"%s\" is damaged: header of node %llu does not match", mismatch);
    if (missing != count) return damaged("Container \"%s\" is damaged: node index %llu does not exist", missing);

    // The node records' room is given back by now: the parent map is read
    // beside the checks instead.
    graphAhead.readParents();
    if (!validateLocked()) {
        log->print("Container \"%s\" is damaged", Log::ERROR, resolved.c_str());
        graphAhead.finish();
        clearLocked();
        return false;
    }

    exclude.clear();
    include.clear();
    graphAhead.wait();
    meta.erasePlaces(taken);
    std::vector<uint8_t>().swap(taken);
    restoreIndexLocked(&graphAhead.parents());
    searchRecordHollow = graphAhead.gaveBack();
    graphAhead.finish();
    return true;
}

}  // namespace orvik
