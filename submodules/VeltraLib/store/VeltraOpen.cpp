// Opening a container: the format object checks the file, then the node
// tree is rebuilt from the node records of the metadata map, validated,
// and the id maps and the search index are restored.
//
// The whole rebuild holds `access` exclusively: readers on other threads
// never see a tree that is not validated yet.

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
    for (uint64_t i = 0; i < count; ++i) {
        const std::string indexKey = fw->format("index_%llu", ull(i));
        if (!meta.has(indexKey)) return damaged("Container \"%s\" is damaged: node index %llu does not exist", i);
        const auto [id, parent] = meta.index(indexKey);
        if (id == 0) continue;  // a pair too short to read names nothing
        const ull P = parent, I = id;

        Node node;
        decodeHead(meta.head(fw->format("head_%llu_%llu", P, I)), node);
        if (node.id != id) return damaged("Container \"%s\" is damaged: header of node %llu does not match", id);
        if (node.kind == NODE_FILE || node.kind == NODE_LINK) {
            const std::string key = fw->format("extension_%llu_%llu", P, I);
            if (meta.has(key)) node.extension = meta.text(key);
        }
        node.name = meta.text(fw->format("name_%llu_%llu", P, I));

        const std::string attrsKey = fw->format("attrs_%llu_%llu", P, I);
        if (meta.has(attrsKey)) {
            const std::string blob = meta.text(attrsKey);
            attrLists[id] = blob;
            std::pair<uint32_t, uint32_t> identity;
            bool identityPresent = false;
            std::vector<std::pair<std::string, std::string>> pairs;
            std::vector<std::pair<std::string, uint64_t>> entries;
            if (readAttrs(blob, identity, identityPresent, pairs, &entries))
                for (const auto& entry : entries) attrRecords.insert(entry.second);
        }
        const std::string hardKey = fw->format("hard_%llu_%llu", P, I);
        if (meta.has(hardKey)) hardLinks[id] = meta.number(hardKey);
        const std::string secretKey = fw->format("sec_%llu_%llu", P, I);
        if (meta.has(secretKey)) secrets[id] = meta.text(secretKey);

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
