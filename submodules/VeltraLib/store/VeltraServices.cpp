// Small services of the store: the version test and the information probe,
// the author details, secrets as Base64, emptying the store, the guard of
// saving, name and chunk lookups, node times and extended attributes.

#include <new>

#include "format/version.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

// Answers questions about containers and nodes, empties the store, guards saving and moves
// extended attributes into a container. The public lookups take the access lock shared and clear
// takes it exclusively; each then calls a twin ending in Locked, which code already holding the
// lock must call directly. storeAttrs takes no lock and relies on its caller for it. It gets each
// value through attrValue, which knows whether the value still waits in a source file or already
// lies in the open container.
bool Veltra::checkVersion() {
    const version_t version(pyxa.info().version);
    return version >= version_t(3, 0, 5);
}

Pyxa::info_t Veltra::info(const std::string& path) {
    if (path.empty()) return pyxa.info();
    // A format object of its own: pointing the store's object at the file
    // would drop the records queued for the open container.
    Pyxa probe(fw, log);
    probe.setFile(fs.realpath(path, true));
    // Version zero marks a file that could not be read as a container. It is only logged: the
    // caller still gets the probe's record, so a returned record proves nothing about the file.
    if (probe.version().value() == 0)
        log->print("Binary container at \"%s\" is damaged or is not a container", Log::ERROR,
                   path.c_str());
    return probe.info();
}

void Veltra::setAuthor(const Pyxa::info_t& record, const std::string& authorPassword) {
    pyxa.setInfo(record);
    if (authorPassword.empty() || record.copyright.empty()) {
        copypass.clear();
        return;
    }
    copypass = codec.hash(authorPassword, 2);
    // An author password locks the container for everybody else.
    if (isEditable()) editable = copypass.empty();
    else copypass.clear();
}

std::string Veltra::secret(uint64_t id) {
    if (id == 0) return {};
    const std::vector<char> data = read(id);
    // An empty result stands for id 0, a failed read and a node without bytes alike.
    if (data.empty()) return {};
    return codec.encrypt(data.data(), data.size(), 64);
}

void Veltra::clear() {
    std::unique_lock<std::shared_mutex> guard(access);
    clearLocked();
}

// The caller must hold access exclusively. Password, part size, file, uid and lastId are not
// touched, so the store keeps its settings and its id counter.
void Veltra::clearLocked() {
    names.clear();
    sources.clear();
    sourceFiles.clear();
    meta.clear();
    searchRecordHollow = false;
    pyxa.clear();
    // A graph still being built for the tree that goes is not waited for.
    hnsw.stopBuild();
    hnsw.clear();
    clearPaths();
    // The lookup by id holds node pointers, so it is emptied ahead of the tree that holds the
    // nodes.
    byId.clear();
    parents.clear();
    tree.clear();
    {
        // This lock and the three below are each held for one clear and released before the next,
        // so they need no order among themselves. They are taken while access is held; code that
        // takes access while holding one of them could deadlock.
        std::lock_guard<std::mutex> guard(writtenLock);
        written.clear();
    }
    {
        std::lock_guard<std::mutex> guard(linksLock);
        links.clear();
    }
    {
        std::lock_guard<std::mutex> guard(memoryLock);
        memory.clear();
    }
    {
        std::lock_guard<std::mutex> guard(rootsLock);
        roots.clear();
    }
    queuedSources.clear();
    applyDepth = 0;
    reindexDue = false;
    secrets.clear();
    partEdits.clear();
    attrLists.clear();
    attrSources.clear();
    attrRecords.clear();
    hardLinks.clear();
    identities.clear();
    extracted.clear();
    removing.clear();
    owner.clear();
    attrsFailed = 0;
    indexed = 0;
    // Goes back to 2, not to zero like the counters above.
    embedding = 2;
}

bool Veltra::save() {
    if (!writable()) return false;
    if (!isEditable()) {
        log->print("%s", Log::ERROR, "This container cannot be edited");
        return false;
    }
    // Lowered only once both guards have passed, so that a stop requested for earlier work does
    // not end this save.
    interrupt = false;
    const bool saved = saveRecords();
    // Cached paths are dropped whether or not the save succeeded.
    clearPaths();
    return saved;
}

// The lock ends with the return while the pointer still refers to a node in the tree, so the
// caller must keep that node from being removed while using it.
const Veltra::Node* Veltra::find(const std::string& nodeName, const std::string& extension,
                                 uint64_t parent, uint8_t kind) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return findLocked(nodeName, extension, parent, kind);
}

const Veltra::Node* Veltra::findLocked(const std::string& nodeName, const std::string& extension,
                                       uint64_t parent, uint8_t kind) const {
    // The name index decides first and spares the scan of the directory; a node missing from the
    // index is not found even if the tree has it.
    if (nodeName.empty() || !names.has(nodeName, extension, parent)) return nullptr;
    auto directory = tree.find(parent);
    if (directory == tree.end()) return nullptr;
    for (const auto& [id, child] : directory->second) {
        if (child.kind != kind || !fw->compare(child.name, nodeName)) continue;
        // An empty extension accepts any, and children are visited by rising id, so among equal
        // names the lowest id wins.
        if (!extension.empty() && !fw->compare(child.extension, extension)) continue;
        return &child;
    }
    return nullptr;
}

std::set<uint64_t> Veltra::chunks(uint64_t id) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return chunksLocked(id);
}

// Accepts the id of any chunk. With head 10 and chunks 11 and 12 all naming 10 as first, asking
// for 11 goes on to 10 and gives {10, 11, 12}.
std::set<uint64_t> Veltra::chunksLocked(uint64_t id) const {
    if (tree.empty() || id == 0) return {};
    const auto [parent, node] = nodeLocked(id);
    if (!node || node->kind != NODE_FILE) return {};
    if (node->index > 0 && node->first != id) {
        const Node* head = nodeLocked(node->first).second;
        // Requiring index 0 of the head keeps this to one further call, as that call cannot enter
        // this branch again.
        if (head && head->kind == NODE_FILE && head->index == 0) return chunksLocked(node->first);
        log->print("File of chunk %llu does not exist", Log::ERROR, (unsigned long long)id);
        return {};
    }
    if (node->index == 0 && node->count > 1) {
        std::set<uint64_t> result;
        const auto& siblings = tree.at(parent);
        for (const auto& [childId, child] : siblings) {
            if (child.first != id) continue;
            result.insert(childId);
            // Ends the scan once all chunks are found; if some are missing, the set is smaller
            // than count.
            if (result.size() >= node->count) break;
        }
        return result;
    }
    return {id};
}

void Veltra::touch(const std::string& path, Node& node) {
    const uint64_t time = fs.mtime(path, true);
    // Zero means no time could be had, and the node keeps the one it has.
    if (time != 0) node.time = time;
}

bool Veltra::attrValue(uint64_t record, std::string& value) {
    value.clear();
    try {
        auto waiting = attrSources.find(record);
        if (waiting == attrSources.end()) {
            std::vector<char> bytes;
            // An empty record counts as a failure here, whereas an empty attribute found in a
            // source file is returned as a success.
            if (!pyxa.read(record, bytes) || bytes.empty()) return false;
            value.assign(bytes.begin(), bytes.end());
            return true;
        }
        const std::string path = sources.get(waiting->second.first);
        if (path.empty()) return false;
        for (const auto& [attribute, content] : fs.xattrs(path)) {
            if (attribute != waiting->second.second) continue;
            value = content;
            return true;
        }
        return false;
    } catch (const std::bad_alloc&) {
        value.clear();
        return false;
    }
}

// The target is either the open container or another one being written. The caller must hold
// access exclusively, since the record sets change here.
void Veltra::storeAttrs(Pyxa& target) {
    const bool ownContainer = &target == &pyxa;
    std::set<uint64_t> seen;
    try {
        for (const auto& [nodeId, list] : attrLists) {
            auto entry = byId.find(nodeId);
            if (entry == byId.end() || !entry->second) continue;
            const Node& node = *entry->second;
            std::pair<uint32_t, uint32_t> identity;
            bool identityPresent = false;
            std::vector<std::pair<std::string, std::string>> pairs;
            std::vector<std::pair<std::string, uint64_t>> attributes;
            if (!readAttrs(list, identity, identityPresent, pairs, &attributes)) continue;
            for (const auto& [attribute, record] : attributes) {
                // Noted before the decision to skip, or the sweep below would drop records that
                // are still in use.
                seen.insert(record);
                const bool fromDisk = attrSources.count(record) != 0;
                // Values still on disk wait for the node's own data; values
                // already in the open container need no copy into it.
                const bool skip = fromDisk ? node.place == IN_SOURCE : ownContainer;
                if (skip) continue;
                std::string value;
                if (attrValue(record, value) && target.add(record, value.data(), value.size(), method)) {
                    attrRecords.insert(record);
                } else {
                    log->print("Extended attribute \"%s\" of \"%s\" is not saved", Log::WARNING,
                               attribute.c_str(), pathLocked(nodeId, false).c_str());
                }
                // Removed after a failure as well, so a value that could not be read is reported
                // once and not tried again.
                attrSources.erase(record);
            }
        }
        for (auto it = attrRecords.begin(); it != attrRecords.end();) {
            if (seen.count(*it)) {
                ++it;
                continue;
            }
            // Another target never received the orphaned record, so there is nothing to erase from
            // it.
            if (ownContainer) target.erase(*it);
            it = attrRecords.erase(it);
        }
        for (auto it = attrSources.begin(); it != attrSources.end();) {
            if (seen.count(it->first)) ++it;
            else it = attrSources.erase(it);
        }
    } catch (const std::bad_alloc&) {
        // The error ends here: values stored so far stay, and the caller learns of the rest from
        // the log alone.
        log->print("%s", Log::ERROR, "Extended attributes are not saved: not enough memory");
    }
}

}  // namespace orvik
