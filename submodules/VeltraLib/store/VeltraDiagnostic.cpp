// The integrity check: every node's own data is read back from wherever it
// lies and compared with its length; the result is the share of intact
// nodes in per cent.

#include <map>
#include <memory>

#include "runtime/Log.h"
#include "store/Veltra.h"
#include "store/VeltraCoverage.h"

namespace orvik {

uint8_t Veltra::diagnostic() {
    // Shared: previews may read beside it; nothing here changes the tree.
    std::shared_lock<std::shared_mutex> guard(access);
    if (tree.empty() || byId.empty()) return 0;
    interrupt = false;
    uint64_t sum = 0;
    for (const auto& [id, node] : byId)
        if (node) sum += node->length;
    resetProgress(sum);

    // Format objects of the part files met in this run, opened once each.
    std::map<std::string, std::unique_ptr<Pyxa>> partCache;
    auto partObject = [&](const std::string& file, uint32_t part) -> Pyxa& {
        auto found = partCache.find(file);
        if (found != partCache.end()) return *found->second;
        auto object = std::make_unique<Pyxa>(fw, log);
        setupPart(*object, file, part);
        return *partCache.emplace(file, std::move(object)).first->second;
    };

    // Chunks that do not cover their file damage every node of it, however
    // intact each record is on its own (by the file's first-chunk id).
    std::map<uint64_t, bool> covering;
    auto covers = [&](const Node& node) {
        if (node.kind != NODE_FILE) return true;
        const uint64_t head = node.first != 0 ? node.first : node.id;
        auto known = covering.find(head);
        if (known != covering.end()) return known->second;
        return covering[head] = extraction::chunksCoverLocked(*this, node.id);
    };

    uint64_t intact = 0;
    for (const auto& [id, node] : byId) {
        if (interrupted()) return 0;
        if (!node) continue;
        bool good = covers(*node);
        const bool hasData = (node->kind == NODE_FILE && node->length > 0) || node->kind == NODE_LINK;
        if (hasData) {
            std::vector<char> data;
            switch (node->place) {
                case IN_SOURCE: {
                    const std::string source = sources.get(id);
                    if (node->kind == NODE_LINK) {
                        const std::string target = source.empty() ? std::string() : fs.realpath(source, true);
                        data.assign(target.begin(), target.end());
                    } else {
                        readSource(node, source, data);
                    }
                    break;
                }
                case IN_CONTAINER: pyxa.read(id, data); break;
                case IN_PART: {
                    const std::string file = partFile(*node);
                    if (!file.empty() && fs.type(file, false) == Filesystem::REGULAR)
                        partObject(file, node->part).read(id, data);
                    else
                        log->print("\"%s\" container does not exist", Log::ERROR,
                                   (file.empty() ? partName(node->part) : file).c_str());
                    break;
                }
                default: break;  // data held in memory is not in any container
            }
            good = good && (node->kind == NODE_LINK ? !data.empty() : data.size() == node->length);
        }
        if (good) {
            ++intact;
            report(node);
        } else {
            log->print("\"%s\" damaged node", Log::ERROR, pathLocked(id, false).c_str());
        }
        if (sum != 0) progress(node->length, sum);
    }
    return static_cast<uint8_t>(intact * 100 / byId.size());
}

}  // namespace orvik
