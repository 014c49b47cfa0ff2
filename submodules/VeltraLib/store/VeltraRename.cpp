// `rename`: a node's new name, applied to every chunk of a file, entered in
// the name index, and put into the search graph at once.

#include <mutex>
#include <shared_mutex>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"
#include "store/VeltraRenameRules.h"
#include "store/VeltraRollback.h"

namespace orvik {

bool Veltra::rename(uint64_t id, const std::string& newName) {
    if (!writable()) return false;
    if (newName.empty()) return false;
    // The name is judged before the node is looked up: a refused name is
    // reported whether or not the node exists.
    if (!naming::allowed(*this, newName)) return false;
    try {
        // Declared before the lock: its undo takes `access` itself.
        NameGuard undo(*this);
        std::unique_lock<std::shared_mutex> guard(access);
        const auto [parent, found] = nodeLocked(id);
        if (!found) return false;
        if (!naming::acceptable(*this, newName, parent)) return false;
        Node& node = *mutableNodeLocked(id);
        if (!naming::fitsOnDisk(*this, newName, node.kind == NODE_LINK)) return false;
        auto [baseName, extension] = naming::split(newName);

        const uint64_t own = node.kind == NODE_FILE && node.index > 0 ? node.first : id;
        if (parents.count(id) && !nameFreeLocked(baseName, extension, parent, own)) {
            log->print("Name \"%s\" is already taken in the directory", Log::ERROR, newName.c_str());
            return false;
        }

        uint64_t label = id;
        switch (node.kind) {
            case NODE_FILE:
                for (uint64_t chunk : chunksLocked(id)) {
                    Node* piece = mutableNodeLocked(chunk);
                    if (!piece) continue;
                    undo.save(chunk, piece->name, piece->extension);
                    piece->name = baseName;
                    piece->extension = extension;
                    if (piece->index == 0) label = chunk;
                }
                break;
            case NODE_LINK:
                undo.save(id, node.name, node.extension);
                node.name = baseName;
                node.extension = extension;
                break;
            default:
                // Directories and secrets nodes take the whole text: a dot in
                // a directory's name starts no extension.
                undo.save(id, node.name, node.extension);
                node.name = newName;
                break;
        }
        names.add(node.name, node.extension, parent);
        clearPaths();

        if (!hnsw.empty() && !inSecretsLocked(id))
            hnsw.add({embed(fw->convert(node.fullName()))}, {label}, 1);
        undo.commit();
        return true;
    } catch (const std::exception& error) {
        log->print("%s", Log::ERROR, error.what());
        return false;
    }
}

}  // namespace orvik
