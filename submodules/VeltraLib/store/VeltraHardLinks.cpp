// The hard-link pass after the data of an extraction is written: each hard
// link node becomes a hard link to its origin's extracted file, or, when
// that is impossible, a copy of the origin's data that later links of the
// same origin then link to.

#include <deque>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "runtime/Log.h"
#include "runtime/LogText.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/File.h"
#include "store/VeltraExtractRun.h"

namespace orvik {

namespace {

using Node = Veltra::Node;

// The copy of an origin made for its first link: recorded by that link's
// node when made in its folder, else by its path.
struct copy_t {
    uint64_t link = 0;
    std::string relative;
};

// The data of `origin` copied into the link's file by one more batch: in the
// link's folder by its name when `atFolder` (the destination override then
// names no path, so a piece that cannot reach that folder fails instead of
// landing elsewhere), else under the path `relative`. False, logged, when no
// whole file came of it.
bool copiedFor(Veltra& store, const Node& link, uint64_t origin, bool atFolder, const std::string& relative,
               const std::string& shown) {
    const std::set<uint64_t> pieces = store.chunks(origin);
    std::deque<const Node*> batch;
    uint64_t bytes = 0;
    for (uint64_t id : pieces) {
        const Node* piece = store.node(id).second;
        if (!piece) continue;
        batch.push_back(piece);
        bytes += piece->length;
    }
    if (batch.empty()) {
        store.abort = true;
        store.log->print("\"%s\" is not extracted", Log::ERROR, logtext::shortened(shown).c_str());
        return false;
    }
    Veltra::ExtractionRun* run = store.extraction.get();
    const bool failedBefore = store.abort.exchange(false);
    store.extracted[origin] = atFolder ? std::string() : relative;
    if (atFolder) {
        run->copyOrigin = origin;
        run->copyLink = link.id;
    }
    store.extractBatch(std::move(batch), bytes);
    store.extracted.erase(origin);
    bool copied = !store.abort;
    if (atFolder) {
        run->copyOrigin = run->copyLink = 0;
        Veltra::ExtractionRun::placed_t made;
        copied = copied && run->madeAt(link.id, made) && made.entry.whole();
    } else {
        auto disk = extraction::disk(store);
        copied = copied && disk && extraction::kindBelow(*disk, relative) == extraction::entry_t::REGULAR;
    }
    if (!copied || failedBefore) store.abort = true;
    if (!copied) store.log->print("\"%s\" is not extracted", Log::ERROR, logtext::shortened(shown).c_str());
    return copied;
}

// A hard link whose folder the run reaches: made there by its name, linked
// to the origin's file (or the copy made for an earlier link of it) in that
// one's folder, or given a copy of the origin's data; no path of either is
// built. False when the origin is a file this run made by its path: the
// link then takes that road too.
bool linkedAtFolder(Veltra& store, const Node& node, uint64_t origin, bool originListed,
                    std::unordered_map<uint64_t, copy_t>& originCopies) {
    Veltra::ExtractionRun* run = store.extraction.get();
    uint64_t folder = 0;
    std::string name;
    const std::shared_ptr<platform::Descriptor> at =
        run ? extraction::folderOfFile(store, node.id, folder, name) : nullptr;
    if (!at) return false;
    // Only a whole file this run wrote is linked to.
    Veltra::ExtractionRun::placed_t source;
    bool linkable = false;
    if (auto copy = originCopies.find(origin); copy != originCopies.end()) {
        if (copy->second.link == 0) return false;
        linkable = run->madeAt(copy->second.link, source);
    } else if (originListed) {
        if (!run->madeAt(origin, source)) return false;
        linkable = true;
    }
    linkable = linkable && source.entry.whole();

    const std::string shown = store.workDir + extraction::shownBelow(store, folder, name);
    auto failed = [&]() {
        store.abort = true;
        store.log->print("\"%s\" is not extracted", Log::ERROR, shown.c_str());
        return true;
    };
    // Only a file or a link is replaced by the hard link: a directory of
    // that name is somebody's tree and stays, and a symbolic link there is
    // refused as the destination check refuses one.
    platform::Status present;
    if (platform::statusAt(at->get(), name, present, false)) {
        if ((present.mode & 0170000) == 0120000) {
            store.log->print("Path \"%s\" leads through a symbolic link \"%s\"", Log::ERROR, shown.c_str(),
                             shown.c_str());
            return failed();
        }
        if (present.kind == platform::Kind::DIRECTORY) {
            store.log->print("\"%s\" is a directory: it is not replaced by a hard link", Log::ERROR, shown.c_str());
            return failed();
        }
        if (!platform::Beneath::removeFileIfSame(at->get(), name, present)) return failed();
    }
    const std::shared_ptr<platform::Descriptor> from = linkable ? extraction::folderOf(store, source.folder) : nullptr;
    if (from && platform::Beneath::hardLinkAt(from->get(), source.name, at->get(), name)) {
        // The link was made by name: it must have reached the file this
        // run wrote, not what another process put under that name.
        platform::Status status;
        const bool seen = platform::statusAt(at->get(), name, status, false);
        if (seen && source.entry.same(status)) {
            run->ownAt(node.id, folder, name, status, source.entry.size);
            run->arriveAt(node.id, source.entry.size);
            return true;
        }
        if (seen) platform::Beneath::removeFileIfSame(at->get(), name, status);
        store.log->print("\"%s\" is no longer the file this extraction made: \"%s\" is not linked to it",
                         Log::ERROR, (store.workDir + extraction::shownBelow(store, source.folder, source.name)).c_str(),
                         shown.c_str());
        return failed();
    }
    // No file to link to, or the system refused: copy the data.
    if (copiedFor(store, node, origin, true, std::string(), shown) && !originListed)
        originCopies.emplace(origin, copy_t{node.id, std::string()});
    return true;
}

}  // namespace

void Veltra::restoreHardLinks(const std::vector<const Node*>& nodes) {
    if (hardLinks.empty() || nodes.empty()) return;
    std::unordered_set<uint64_t> listed;
    for (const Node* node : nodes)
        if (node) listed.insert(node->id);
    std::unordered_map<uint64_t, copy_t> originCopies;

    for (const Node* node : nodes) {
        if (interrupted()) return;
        if (!node) continue;
        auto link = hardLinks.find(node->id);
        if (link == hardLinks.end() || excluded(*node)) continue;
        const uint64_t origin = link->second;
        // Secrets stay in the container: neither a link below a secrets node
        // nor a link to data below one is written, and neither fails the run.
        if (inSecrets(node->id) || inSecrets(origin)) {
            if (!inSecrets(node->id))
                log->print("\"%s\" is a hard link to a secrets node: it is not extracted", Log::WARNING,
                           logtext::shortened(path(node->id, true)).c_str());
            continue;
        }
        if (linkedAtFolder(*this, *node, origin, listed.count(origin) != 0, originCopies)) continue;
        const std::string relative = extraction::relativePath(*this, node);
        const std::string destination = relative.empty() ? std::string() : workDir + relative;
        auto failed = [&]() {
            abort = true;
            const std::string named = logtext::shortened(destination.empty() ? path(node->id, true) : destination);
            log->print("\"%s\" is not extracted", Log::ERROR, named.c_str());
        };
        if (relative.empty() || !checkDestination(relative)) {
            failed();
            continue;
        }

        auto disk = extraction::disk(*this);
        if (!disk) {
            failed();
            continue;
        }
        // Both names are reached below the destination's descriptor, so a
        // directory swapped for a link meanwhile fails the link instead of
        // leading it elsewhere.
        std::string existing;
        ExtractionRun::made_t made;
        ExtractionRun::placed_t atFolder;
        bool known = false;  // `made` is the record of `existing`
        if (auto copy = originCopies.find(origin); copy != originCopies.end()) {
            // A copy made in its link's folder is found by that link.
            if (copy->second.link == 0) {
                existing = copy->second.relative;
            } else if (extraction && extraction->madeAt(copy->second.link, atFolder)) {
                existing = extraction::relativePath(*this, copy->second.link, false);
                made = atFolder.entry;
                known = true;
            }
        } else if (listed.count(origin)) {
            const std::string originRelative = extraction::relativePath(*this, origin, false);
            if (!originRelative.empty() && extraction::kindBelow(*disk, originRelative) == extraction::entry_t::REGULAR)
                existing = originRelative;
        }
        // Only a whole file this run wrote is linked to.
        // An origin the batch made from its folder is recorded by its node.
        if (!known && extraction && extraction->madeAt(origin, atFolder)) made = atFolder.entry;
        else if (!known && !existing.empty() && (!extraction || !extraction->made(existing, made))) existing.clear();
        if (!made.whole()) existing.clear();

        // Only a file or a link is replaced by the hard link: a directory of
        // that name is somebody's tree and stays.
        const extraction::entry_t present = extraction::kindBelow(*disk, relative);
        if (present == extraction::entry_t::DIRECTORY) {
            log->print("\"%s\" is a directory: it is not replaced by a hard link", Log::ERROR,
                       logtext::shortened(destination).c_str());
            failed();
            continue;
        }
        if (present != extraction::entry_t::MISSING && !disk->remove(relative)) {
            failed();
            continue;
        }
        if (!existing.empty() && disk->hardLink(existing, relative)) {
            // The link was made by name: it must have reached the file this
            // run wrote, not what another process put under that name.
            platform::Status status;
            if (disk->status(relative, status) && made.same(status)) {
                extraction->own(relative, status, made.size, true);
                extraction->arrive(relative, made.size);
                continue;
            }
            disk->remove(relative);
            log->print("\"%s\" is no longer the file this extraction made: \"%s\" is not linked to it", Log::ERROR,
                       logtext::shortened(workDir + existing).c_str(), logtext::shortened(destination).c_str());
            failed();
            continue;
        }

        // No file to link to, or the system refused: copy the data.
        if (copiedFor(*this, *node, origin, false, relative, destination) && !listed.count(origin))
            originCopies.emplace(origin, copy_t{0, relative});
    }
}

}  // namespace orvik
