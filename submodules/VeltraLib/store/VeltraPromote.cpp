// Handing a removed file's data over to one of its hard links: the file node
// (which owns the data record) takes the hard link's name and directory, and
// the hard link's own node goes away.
//
// Every step that can fail (renames, the move, the removal of the holder)
// is undone when a later one fails, so a failed hand-over leaves both names
// and the data as they were. The holder is removed last: until then the
// hand-over can still be taken back completely.

#include "store/VeltraPromote.h"

#include <functional>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/Log.h"

namespace orvik {

namespace {

bool inRemovedDirectoryLocked(const Veltra& store, uint64_t parent) {
    if (store.removing.count(parent)) return true;
    for (uint64_t directory : store.removing)
        if (store.isAncestorLocked(parent, directory)) return true;
    return false;
}

// The steps taken so far, undone latest first unless committed.
class Steps {
public:
    ~Steps() {
        if (committed_) return;
        for (auto step = undo_.rbegin(); step != undo_.rend(); ++step) (*step)();
    }
    void done(std::function<void()> undo) { undo_.push_back(std::move(undo)); }
    void commit() { committed_ = true; }

private:
    std::vector<std::function<void()>> undo_;
    bool committed_ = false;
};

}  // namespace

uint64_t promoteHolder(Veltra& store, uint64_t origin) {
    std::shared_lock<std::shared_mutex> guard(store.access);
    for (const auto& [link, target] : store.hardLinks) {
        if (target != origin) continue;
        const Veltra::NodeRef holder = store.nodeLocked(link);
        if (!holder.second || inRemovedDirectoryLocked(store, holder.first)) continue;
        return link;
    }
    return 0;
}

bool Veltra::promote(uint64_t id) {
    {
        std::shared_lock<std::shared_mutex> guard(access);
        if (hardLinks.empty()) return false;
    }
    const uint64_t holder = promoteHolder(*this, id);
    if (holder == 0) return false;
    uint64_t holderParent = 0, originParent = 0;
    std::string holderName, originName;
    {
        std::shared_lock<std::shared_mutex> guard(access);
        const NodeRef link = nodeLocked(holder);
        const NodeRef origin = nodeLocked(id);
        if (!link.second || !origin.second) return false;
        holderParent = link.first;
        holderName = link.second->fullName();
        originParent = origin.first;
        originName = origin.second->fullName();
    }
    using ull = unsigned long long;
    auto failed = [&]() {
        log->print("Data of node %llu cannot be handed over to its hard link \"%s\"", Log::ERROR, ull(id),
                   holderName.c_str());
        return false;
    };

    Steps steps;
    if (holderParent != originParent) {
        // A name of its own keeps the file from colliding with any name in
        // the holder's directory while it moves there.
        if (!rename(id, fw->format("%llu-%llu.promote", ull(id), ull(holder)))) return failed();
        steps.done([this, id, originName] { rename(id, originName); });
        if (!move(id, holderParent)) return failed();
        steps.done([this, id, originParent] { move(id, originParent); });
    }
    // The holder gives its name up first, so the file can take it while the
    // holder still exists.
    if (!rename(holder, fw->format("%llu-%llu.promote", ull(holder), ull(id)))) return failed();
    steps.done([this, holder, holderName] { rename(holder, holderName); });
    const std::string originTemp = holderParent != originParent
                                       ? fw->format("%llu-%llu.promote", ull(id), ull(holder))
                                       : originName;
    if (!rename(id, holderName)) return failed();
    steps.done([this, id, originTemp] { rename(id, originTemp); });

    uint64_t target = 0;
    {
        std::unique_lock<std::shared_mutex> guard(access);
        auto entry = hardLinks.find(holder);
        if (entry != hardLinks.end()) {
            target = entry->second;
            hardLinks.erase(entry);
        }
    }
    if (!apply(holder, 2, 0, 0)) {
        std::unique_lock<std::shared_mutex> guard(access);
        if (target != 0 && nodeLocked(holder).second) hardLinks[holder] = target;
        guard.unlock();
        return failed();
    }
    steps.commit();
    return true;
}

}  // namespace orvik
