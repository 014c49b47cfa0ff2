// Release of part files after an extraction: a part whose every node was
// extracted is deleted, so the disk space comes back while a large split
// container is unpacked. Parts go only under the container's lock and while it
// is the file this store opened: another program may have put nodes into them.

#include <shared_mutex>

#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

void Veltra::releaseParts(const std::set<uint64_t>& ids) {
    std::map<uint32_t, std::string> released;
    {
        // Nodes are read first and `partsLock` taken after `access`, the
        // order every operation keeps.
        std::shared_lock<std::shared_mutex> guard(access);
        std::lock_guard<std::mutex> partsGuard(partsLock);
        for (const auto& [part, partPath] : parts) {
            bool any = false, all = true;
            for (const auto& [id, node] : byId) {
                if (!node || node->place != IN_PART || node->part != part) continue;
                any = true;
                if (!ids.count(id)) {
                    all = false;
                    break;
                }
            }
            if (any && all) released.emplace(part, partPath);
        }
        for (const auto& [part, partPath] : released) parts.erase(part);
    }
    if (released.empty()) return;
    std::unique_ptr<PyxaFile::Hold> held;
    if (!pyxa.holdUnchanged(held)) {
        log->print("Partitions of container \"%s\" are not released: another program changed it", Log::WARNING,
                   file.c_str());
        std::lock_guard<std::mutex> partsGuard(partsLock);
        parts.insert(released.begin(), released.end());
        return;
    }
    for (const auto& [part, partPath] : released) {
        dropPartReader(partPath);
        if (fs.remove(partPath))
            log->print("Partition %u of container \"%s\" is released", Log::INFO, part, file.c_str());
        else
            log->print("Partition \"%s\" cannot be deleted", Log::WARNING, partPath.c_str());
    }
}

}  // namespace orvik
