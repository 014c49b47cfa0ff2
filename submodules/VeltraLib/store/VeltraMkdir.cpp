// `mkdir`: a directory node asked for by the user, or one that mirrors a
// source directory about to be added.

#include <mutex>
#include <shared_mutex>

#include "runtime/Log.h"
#include "runtime/platform/Path.h"
#include "store/Veltra.h"
#include "store/VeltraRenameRules.h"

namespace orvik {

uint64_t Veltra::mkdir(const std::string& directoryName, uint64_t parent, bool byUser) {
    if (!writable()) return 0;
    if (directoryName.empty()) return 0;
    if (!naming::acceptable(*this, directoryName, parent) || !naming::fitsOnDisk(*this, directoryName, false))
        return 0;
    const uint64_t now = chrono.timestamp(Chrono::MILLISECOND, Chrono::NOW);

    std::unique_lock<std::shared_mutex> guard(access);
    if (const Node* existing = findLocked(directoryName, "", parent, NODE_DIRECTORY)) return existing->id;
    if (!nameFreeLocked(directoryName, "", parent, 0)) {
        log->print("Name \"%s\" is already taken in the directory", Log::ERROR, directoryName.c_str());
        return 0;
    }
    std::string containerPath = "\\" + directoryName;
    if (!naming::canHoldLocked(*this, parent)) return 0;
    if (parent != 0) containerPath = pathLocked(parent, false) + containerPath;
    auto& siblings = tree[parent];

    Node node;
    node.id = lastId.fetch_add(1) + 1;
    node.time = now;
    node.kind = NODE_DIRECTORY;
    node.place = IN_SOURCE;
    node.name = directoryName;
    // A directory of the user's has no place on disk; a mirroring one lies
    // where its source (or, once stored, the container) is.
    if (!byUser) node.address = file.empty() ? sourceRoot : file;
    const uint64_t id = node.id;

    names.add(directoryName, "", parent);
    if (!byUser) {
        std::string diskPath = containerPath;
        for (char& c : diskPath)
            if (c == '\\') c = platform::separator;
        sources.set(id, sourceRoot + diskPath);
    }
    Node& placed = siblings[id] = std::move(node);
    parents[id] = parent;
    byId[id] = &placed;
    tree[id];
    if (!byUser && !file.empty()) {
        std::lock_guard<std::mutex> writtenGuard(writtenLock);
        written.insert(id);
    }
    return id;
}

}  // namespace orvik
