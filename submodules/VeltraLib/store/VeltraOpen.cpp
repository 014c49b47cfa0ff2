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

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

using ull = unsigned long long;

// Looks node records up in batches, in ascending order of their key hash,
// through a view of the map: the map is ordered by that hash, so a sorted
// batch sweeps it once through neighbouring memory instead of one cache miss
// after another, and a value is read where it lies instead of being copied
// out. Keys are formed without printf: opening forms some seven of them per
// node. The view holds the map's lock: nothing that changes the map
// (clearLocked) may run while a batch lives.
class RecordBatch {
public:
    explicit RecordBatch(const EXIF& map) : view_(map) {}

    // Queues "<prefix><n>" or "<prefix><parent>_<id>"; gives its slot.
    size_t want(const char* prefix, uint64_t n) {
        key_.assign(prefix);
        append(n);
        return queue();
    }
    size_t want(const char* prefix, uint64_t parent, uint64_t id) {
        key_.assign(prefix);
        append(parent);
        key_ += '_';
        append(id);
        return queue();
    }
    void fetch() {
        std::vector<std::pair<uint64_t, size_t>> order(keys_.size());
        for (size_t slot = 0; slot < keys_.size(); ++slot) order[slot] = {keys_[slot], slot};
        std::sort(order.begin(), order.end());
        values_.assign(keys_.size(), nullptr);
        for (const auto& [hash, slot] : order) values_[slot] = view_.next(hash);
    }
    // The value of a slot after fetch; nullptr when the record is absent.
    const std::vector<char>* operator[](size_t slot) const { return values_[slot]; }

    static std::string text(const std::vector<char>& value) { return std::string(value.begin(), value.end()); }
    // The first 8 bytes at `at`, little-endian; 0 when the value is shorter.
    static uint64_t number(const std::vector<char>& value, size_t at = 0) {
        if (value.size() < at + 8) return 0;
        uint64_t result = 0;
        for (size_t i = 0; i < 8; ++i) result |= uint64_t(static_cast<unsigned char>(value[at + i])) << (8 * i);
        return result;
    }

private:
    void append(uint64_t n) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        key_.append(digits, end);
    }
    size_t queue() {
        keys_.push_back(EXIF::hash(key_));
        return keys_.size() - 1;
    }

    EXIF::View view_;
    std::string key_;
    std::vector<uint64_t> keys_;
    std::vector<const std::vector<char>*> values_;
};

// The records of one node, by offset from its first slot.
enum record_t : size_t { HEAD, EXTENSION, NAME, ATTRS, HARD, SECRET, RECORDS };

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

    meta.load(pyxa.meta());
    readSettings(meta);
    const uint64_t count = meta.number("count");
    const bool split = meta.byte("segmentation") != 0;
    if (count == 0 || count == std::numeric_limits<uint64_t>::max()) return true;

    auto damaged = [&](const char* message, uint64_t number) {
        log->print(message, Log::ERROR, resolved.c_str(), ull(number));
        clearLocked();
        return false;
    };
    // Part paths looked up once per open: a missing part would otherwise
    // rescan the directory for every node stored in it.
    std::map<uint32_t, std::string> partPaths;
    auto pathOfPart = [&](uint32_t number) -> const std::string& {
        auto found = partPaths.find(number);
        if (found == partPaths.end()) found = partPaths.emplace(number, partPath(number)).first;
        return found->second;
    };
    // The index records first: (id, parent) of every node. More index
    // numbers than the map has entries cannot all exist, so a huge count
    // ends at the first missing one without taking memory for it.
    const uint64_t numbers = std::min<uint64_t>(count, meta.size() + 1);
    std::vector<std::pair<uint64_t, uint64_t>> listed;
    uint64_t missing = numbers < count ? numbers : count;  // count: none missing
    {
        RecordBatch indexes(meta);
        for (uint64_t i = 0; i < numbers; ++i) indexes.want("index_", i);
        indexes.fetch();
        listed.reserve(size_t(numbers));
        for (uint64_t i = 0; i < numbers; ++i) {
            const std::vector<char>* pair = indexes[i];
            if (!pair) {
                missing = i;
                break;
            }
            // A pair too short to read names nothing (id 0).
            const uint64_t id = pair->size() >= 16 ? RecordBatch::number(*pair) : 0;
            if (id != 0) listed.emplace_back(id, RecordBatch::number(*pair, 8));
        }
    }
    if (missing != count) return damaged("Container \"%s\" is damaged: node index %llu does not exist", missing);

    uint64_t mismatch = 0;  // a node whose head names another id
    {
        RecordBatch records(meta);
        for (const auto& [id, parent] : listed) {
            records.want("head_", parent, id);
            records.want("extension_", parent, id);
            records.want("name_", parent, id);
            records.want("attrs_", parent, id);
            records.want("hard_", parent, id);
            records.want("sec_", parent, id);
        }
        records.fetch();

        for (size_t n = 0; n < listed.size(); ++n) {
            const auto [id, parent] = listed[n];
            const size_t slot = n * RECORDS;
            Node node;
            EXIF::head_t head{};
            const std::vector<char>* value = records[slot + HEAD];
            if (value && value->size() >= head.size()) std::copy_n(value->begin(), head.size(), head.begin());
            decodeHead(head, node);
            if (node.id != id) {
                mismatch = id;
                break;
            }
            if ((node.kind == NODE_FILE || node.kind == NODE_LINK) && (value = records[slot + EXTENSION]))
                node.extension = RecordBatch::text(*value);
            if ((value = records[slot + NAME])) node.name = RecordBatch::text(*value);

            if ((value = records[slot + ATTRS])) {
                const std::string& blob = attrLists[id] = RecordBatch::text(*value);
                std::pair<uint32_t, uint32_t> identity;
                bool identityPresent = false;
                std::vector<std::pair<std::string, std::string>> pairs;
                std::vector<std::pair<std::string, uint64_t>> entries;
                if (readAttrs(blob, identity, identityPresent, pairs, &entries))
                    for (const auto& entry : entries) attrRecords.insert(entry.second);
            }
            if ((value = records[slot + HARD])) hardLinks[id] = RecordBatch::number(*value);
            if ((value = records[slot + SECRET])) secrets[id] = RecordBatch::text(*value);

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
                    if (dataless) node.address = resolved;
                }
            } else {
                node.address = resolved;
            }

            fireNodes(node.fullName());
            names.add(node.name, node.extension, parent);
            tree[parent].emplace(id, std::move(node));
            progress(1, listed.size());
        }
    }
    if (mismatch != 0) return damaged("Container \"%s\" is damaged: header of node %llu does not match", mismatch);

    if (!validateLocked()) {
        log->print("Container \"%s\" is damaged", Log::ERROR, resolved.c_str());
        clearLocked();
        return false;
    }

    exclude.clear();
    include.clear();
    restoreIndexLocked();
    return true;
}

}  // namespace orvik
