// Finishing removals in a split container once it is saved: a part file
// that still holds data of some node is rewritten without the records of
// the removed nodes, a part file no node lies in any more is deleted.
//
// Each part file is written with `access` held exclusively, so no reader
// of another thread opens it half written. Parts are rewritten and deleted
// only under the container's lock, while it is the file this store saved,
// and only when the part's header names this container and its number:
// another container's part put at the name is left as it is.

#include <mutex>
#include <shared_mutex>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

bool partInUseLocked(const Veltra& store, const std::string& part) {
    for (const auto& [id, node] : store.byId)
        if (node && node->place == Veltra::IN_PART && store.fw->compare(node->address, part)) return true;
    return false;
}

}  // namespace

void Veltra::cleanParts() {
    std::map<std::pair<std::string, uint32_t>, std::list<uint64_t>> edits;
    {
        std::unique_lock<std::shared_mutex> guard(access);
        edits.swap(partEdits);
    }
    if (edits.empty()) return;
    std::unique_ptr<PyxaFile::Hold> held;
    if (!pyxa.holdUnchanged(held)) {
        log->print("Partitions of container \"%s\" are not cleaned: another program changed it", Log::WARNING,
                   file.c_str());
        std::unique_lock<std::shared_mutex> guard(access);
        partEdits.merge(edits);  // the next save tries again
        return;
    }
    for (const auto& [edited, records] : edits) {
        const auto& [part, number] = edited;
        std::unique_lock<std::shared_mutex> guard(access);
        // A kept reader of this part would go on serving the old index.
        dropPartReader(part);
        if (partInUseLocked(*this, part)) {
            if (fs.type(part, false) != Filesystem::REGULAR) continue;
            Pyxa object(fw, log);
            setupPart(object, part, number);
            object.setInfo(pyxa.info());
            for (uint64_t record : records) object.erase(record);
            if (!object.save()) log->print("Partition \"%s\" cannot be saved", Log::WARNING, part.c_str());
            continue;
        }
        removePart(part, number);
    }
    // The deleted parts must not be found by their numbers any more.
    scanParts();
}

}  // namespace orvik
