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
#include "store/HNSWIndex.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

using ull = unsigned long long;

// Reads the node records: one map lookup per record (absent or present),
// keys formed without printf, as opening does this some ten times a node.
class RecordReader {
public:
    explicit RecordReader(const EXIF& map) : map_(map) {}

    // "<prefix><n>"
    bool get(const char* prefix, uint64_t n, std::vector<char>& out) {
        key_.assign(prefix);
        append(n);
        return map_.get(EXIF::hash(key_), out);
    }
    // "<prefix><parent>_<id>"
    bool get(const char* prefix, uint64_t parent, uint64_t id, std::vector<char>& out) {
        key_.assign(prefix);
        append(parent);
        key_ += '_';
        append(id);
        return map_.get(EXIF::hash(key_), out);
    }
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

    const EXIF& map_;
    std::string key_;
};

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
    RecordReader records(meta);
    std::vector<char> value;
    for (uint64_t i = 0; i < count; ++i) {
        if (!records.get("index_", i, value))
            return damaged("Container \"%s\" is damaged: node index %llu does not exist", i);
        // A pair too short to read names nothing (id 0).
        const uint64_t id = value.size() >= 16 ? RecordReader::number(value) : 0;
        const uint64_t parent = value.size() >= 16 ? RecordReader::number(value, 8) : 0;
        if (id == 0) continue;

        Node node;
        EXIF::head_t head{};
        if (records.get("head_", parent, id, value) && value.size() >= head.size())
            std::copy(value.begin(), value.begin() + head.size(), head.begin());
        decodeHead(head, node);
        if (node.id != id) return damaged("Container \"%s\" is damaged: header of node %llu does not match", id);
        if ((node.kind == NODE_FILE || node.kind == NODE_LINK) && records.get("extension_", parent, id, value))
            node.extension.assign(value.begin(), value.end());
        if (records.get("name_", parent, id, value)) node.name.assign(value.begin(), value.end());

        if (records.get("attrs_", parent, id, value)) {
            const std::string blob(value.begin(), value.end());
            attrLists[id] = blob;
            std::pair<uint32_t, uint32_t> identity;
            bool identityPresent = false;
            std::vector<std::pair<std::string, std::string>> pairs;
            std::vector<std::pair<std::string, uint64_t>> entries;
            if (readAttrs(blob, identity, identityPresent, pairs, &entries))
                for (const auto& entry : entries) attrRecords.insert(entry.second);
        }
        if (records.get("hard_", parent, id, value)) hardLinks[id] = RecordReader::number(value);
        if (records.get("sec_", parent, id, value)) secrets[id].assign(value.begin(), value.end());

        if (split && node.place == IN_PART) {
            node.address = pathOfPart(node.part);
            // Left empty: reads find the part by its number when it is back.
            if (node.address.empty())
                log->print("Partition %u of container \"%s\" is not found", Log::WARNING, node.part, file.c_str());
        } else {
            node.address = resolved;
        }

        fireNodes(node.fullName());
        names.add(node.name, node.extension, parent);
        tree[parent].emplace(id, std::move(node));
        progress(1, count);
    }

    if (!validateLocked()) {
        log->print("Container \"%s\" is damaged", Log::ERROR, resolved.c_str());
        clearLocked();
        return false;
    }

    exclude.clear();
    include.clear();
    SearchIndex<Node> index(tree, parents, byId, hnsw, embedding, indexed, letters, *fw, log);
    index.restore(meta, [this](uint64_t id) { return inSecretsLocked(id); });
    return true;
}

}  // namespace orvik
