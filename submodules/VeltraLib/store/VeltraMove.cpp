// `move`: a file (every chunk), directory or link into another directory,
// and the links that point at it get records with its new path.
//
// The tree change is made and committed first; only then are link records
// written into part files, each under `access` held exclusively, so no part
// file ever holds an edit of a move that was undone. Those writes are made
// only under the container's lock, checked before the tree changes, while the
// container is still the file the store opened or last wrote.

#include <mutex>
#include <shared_mutex>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "store/VeltraRenameRules.h"
#include "store/VeltraRollback.h"

namespace orvik {

namespace {

constexpr const char* NO_TARGET = "Directory where the files need to be moved was not found in the file system";
constexpr const char* CORRUPTED = "File system schema is corrupted or the cache data is invalid";

// A new record for a link whose node lies in a part file.
struct partLink_t {
    uint64_t id = 0;
    std::string part;
    uint32_t number = 0;  // the part's
    std::vector<char> record;
};

// Takes a child out of one children map into another; the element keeps
// its address, so pointers in `byId` stay valid.
void transfer(std::map<uint64_t, Veltra::Node>& from, std::map<uint64_t, Veltra::Node>& into, uint64_t id) {
    auto entry = from.extract(id);
    if (!entry.empty()) into.insert(std::move(entry));
}

// Whether a move writes new records of these links into part files at once
// (a link made in the store keeps its record in `links` until it is applied).
// Caller holds `access`.
bool rewritesParts(Veltra& store, const std::vector<uint64_t>& linkIds) {
    std::lock_guard<std::mutex> guard(store.linksLock);
    for (uint64_t linkId : linkIds) {
        const Veltra::Node* link = store.nodeLocked(linkId).second;
        if (link && link->place == Veltra::IN_PART && !store.links.count(linkId)) return true;
    }
    return false;
}

}  // namespace

bool Veltra::move(uint64_t id, uint64_t target) {
    if (!writable()) return false;
    interrupt = false;

    std::vector<partLink_t> partLinks;
    // The container's lock while link records are written into its parts.
    std::unique_ptr<PyxaFile::Hold> held;
    bool result = true;
    {
        // Declared before the lock: its undo takes `access` itself.
        MoveGuard undo(*this);
        std::unique_lock<std::shared_mutex> guard(access);
        if (id == 0 || !parents.count(id)) return false;
        const auto [oldParent, found] = nodeLocked(id);
        if (!found) return false;
        Node& node = *mutableNodeLocked(id);
        if (target == oldParent) {
            log->print("%s", Log::WARNING, "You cannot move data to the same place where i was originally contained");
            return false;
        }
        if (target != 0) {
            const Node* directory = nodeLocked(target).second;
            if (!directory || (directory->kind != NODE_DIRECTORY && directory->kind != NODE_SECRETS)) {
                log->print("%s", Log::WARNING, NO_TARGET);
                return false;
            }
        }
        const std::string full = node.fullName();
        const uint64_t head = node.kind == NODE_FILE && node.index > 0 ? node.first : id;
        if (!nameFreeLocked(node.name, node.extension, target, head) ||
            (target == 0 && full == naming::RESUME_FILE_NAME)) {
            log->print("Name \"%s\" is already taken in the directory", Log::ERROR, full.c_str());
            return false;
        }
        tree[target];

        std::vector<uint64_t> pointing;
        for (const auto& [linkId, link] : byId)
            if (link && link->kind == NODE_LINK && linkId != id && followLocked(linkId) == head)
                pointing.push_back(linkId);
        if (rewritesParts(*this, pointing) && !pyxa.holdUnchanged(held)) {
            log->print("\"%s\" is not moved: another program changed container \"%s\" or holds it", Log::ERROR,
                       full.c_str(), file.c_str());
            return false;
        }

        auto from = tree.find(oldParent);
        if (from == tree.end()) {
            log->print("%s", Log::WARNING, CORRUPTED);
            return false;
        }
        auto& into = tree[target];
        switch (node.kind) {
            case NODE_FILE: {
                const std::set<uint64_t> pieces = chunksLocked(id);
                if (pieces.empty()) {
                    log->print("%s", Log::WARNING, "File chunks not found in the file system");
                    return false;
                }
                for (uint64_t piece : pieces) {
                    if (interrupted()) return false;
                    if (!from->second.count(piece)) continue;
                    undo.save(piece, oldParent, target);
                    transfer(from->second, into, piece);
                    {
                        std::lock_guard<std::mutex> pathsGuard(pathsLock);
                        paths.erase(piece);
                    }
                    parents[piece] = target;
                }
                if (interrupted()) return false;
                break;
            }
            case NODE_DIRECTORY:
            case NODE_LINK:
                if (target == id || isAncestorLocked(target, id)) {
                    log->print("%s", Log::WARNING, "Directory cannot be moved into itself");
                    return false;
                }
                undo.save(id, oldParent, target);
                transfer(from->second, into, id);
                parents[id] = target;
                break;
            default:
                return false;
        }
        names.add(node.name, node.extension, target);
        clearPaths();
        undo.commit();

        // Links now name the node at its new place.
        std::string moved = pathLocked(head, true);
        if (!moved.empty() && moved.front() == '\\') moved.erase(0, 1);
        for (uint64_t linkId : pointing) {
            if (!result) break;
            Link record(fw);
            record.setPath(moved);
            record.setRelative(true);
            record.setTarget(head);
            std::vector<char> bytes = record.bytes();
            const Node* link = nodeLocked(linkId).second;
            if (!link || bytes.empty()) continue;
            {
                // A link made in the store keeps its record here until it
                // is applied, whatever place it took from its target.
                std::lock_guard<std::mutex> linksGuard(linksLock);
                auto waiting = links.find(linkId);
                if (waiting != links.end() || link->place == IN_SOURCE) {
                    links[linkId] = std::move(bytes);
                    continue;
                }
            }
            switch (link->place) {
                case IN_CONTAINER:
                    if (pyxa.has(linkId)) {
                        pyxa.add(linkId, bytes, 0);
                    } else {
                        log->print("%s", Log::ERROR, "Requested symlink does not exist in the container");
                        result = false;
                    }
                    break;
                case IN_PART:
                    if (fs.type(link->address, false) == Filesystem::REGULAR)
                        partLinks.push_back({linkId, link->address, link->part, std::move(bytes)});
                    break;
                default:
                    break;
            }
        }
    }

    for (const partLink_t& entry : partLinks) {
        if (!result) break;
        if (interrupted()) return false;
        std::unique_lock<std::shared_mutex> guard(access);
        Pyxa part(fw, log);
        setupPart(part, entry.part, entry.number);
        part.setInfo(pyxa.info());
        result = part.add(entry.id, entry.record, 0) && part.save();
        dropPartReader(entry.part);
        if (!result) log->print("Partition \"%s\" cannot be saved", Log::WARNING, entry.part.c_str());
    }
    return result;
}

}  // namespace orvik
