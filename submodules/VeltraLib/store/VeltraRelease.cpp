// Release of part files after an extraction: a part whose every node was
// extracted is deleted, so the disk space comes back while a large split
// container is unpacked. Parts go only under the container's lock and while it
// is the file this store opened: another program may have put nodes into them.
// A part file goes only when its header names this container and its number:
// another container's part put at its name is never deleted.

#include <shared_mutex>

#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

bool Veltra::removePart(const std::string& partPath, uint32_t part) {
    if (pyxa.removePart(partPath, part)) return true;
    uint32_t number = 0, count = 0;
    std::string partUid;
    bool read = false;
    {
        Log::Mute quiet;  // the reason is told below, once
        Pyxa probe(fw, log);
        read = probe.part(partPath, number, count, partUid);
    }
    if (read && (number != part || !ownsPartUid(partUid)))
        log->print("Partition %u of container \"%s\" belongs to another archive: it is not deleted", Log::WARNING,
                   part, file.c_str());
    else
        log->print("Partition \"%s\" cannot be deleted", Log::WARNING, partPath.c_str());
    return false;
}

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
        if (removePart(partPath, part))
            log->print("Partition %u of container \"%s\" is released", Log::INFO, part, file.c_str());
    }
}

}  // namespace orvik
