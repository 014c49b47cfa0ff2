// The hard-link pass after the data of an extraction is written: each hard
// link node becomes a hard link to its origin's extracted file, or, when
// that is impossible, a copy of the origin's data that later links of the
// same origin then link to.

#include <unordered_map>
#include <unordered_set>

#include "runtime/Log.h"
#include "runtime/LogText.h"
#include "runtime/platform/File.h"
#include "store/VeltraExtractRun.h"

namespace orvik {

void Veltra::restoreHardLinks(const std::vector<const Node*>& nodes) {
    if (hardLinks.empty() || nodes.empty()) return;
    std::unordered_set<uint64_t> listed;
    for (const Node* node : nodes)
        if (node) listed.insert(node->id);
    std::unordered_map<uint64_t, std::string> originCopies;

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
                           path(node->id, true).c_str());
            continue;
        }
        const std::string relative = extraction::relativePath(*this, node);
        const std::string destination = relative.empty() ? std::string() : workDir + relative;
        auto failed = [&]() {
            abort = true;
            const std::string named = destination.empty() ? path(node->id, true) : destination;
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
        if (auto copy = originCopies.find(origin); copy != originCopies.end()) {
            existing = copy->second;
        } else if (listed.count(origin)) {
            const std::string originRelative = extraction::relativePath(*this, origin, false);
            if (!originRelative.empty() && extraction::kindBelow(*disk, originRelative) == extraction::entry_t::REGULAR)
                existing = originRelative;
        }
        // Only a whole file this run wrote is linked to.
        // An origin the batch made from its folder is recorded by its node.
        ExtractionRun::made_t made;
        ExtractionRun::placed_t atFolder;
        if (extraction && extraction->madeAt(origin, atFolder)) made = atFolder.entry;
        else if (!existing.empty() && (!extraction || !extraction->made(existing, made))) existing.clear();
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
        const std::set<uint64_t> pieces = chunks(origin);
        if (pieces.empty()) {
            failed();
            continue;
        }
        std::deque<const Node*> batch;
        uint64_t bytes = 0;
        for (uint64_t id : pieces) {
            const Node* piece = this->node(id).second;
            if (!piece) continue;
            batch.push_back(piece);
            bytes += piece->length;
        }
        const bool failedBefore = abort.exchange(false);
        extracted[origin] = relative;
        extractBatch(std::move(batch), bytes);
        extracted.erase(origin);
        const bool copied = !abort && extraction::kindBelow(*disk, relative) == extraction::entry_t::REGULAR;
        if (!copied || failedBefore) abort = true;
        if (!copied) {
            log->print("\"%s\" is not extracted", Log::ERROR, logtext::shortened(destination).c_str());
            continue;
        }
        if (!listed.count(origin)) originCopies.emplace(origin, relative);
    }
}

}  // namespace orvik
