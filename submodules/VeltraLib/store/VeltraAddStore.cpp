// `store`: moves the data of one node, wherever it lies now (its source
// file, the open container, a part file, memory), into a format object as
// the record of the node's id. A source file is queued only while it is
// still the file that was added: same size, identity and last write.

#include <cerrno>
#include <memory>
#include <mutex>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"
#include "store/Veltra.h"
#include "store/VeltraGate.h"
#include "store/VeltraReader.h"

namespace orvik {

namespace {

// A disk path in the container's form: "\\" between names.
std::string containerForm(std::string path) {
    for (char& c : path)
        if (c == platform::separator) c = '\\';
    return path;
}

}  // namespace

bool Veltra::storePlaced(const Node* node, const std::string& sourcePath, const SourceFiles::Place& place,
                         Pyxa& target, PackReads* reads) {
    // One look-up of the name, relative to the directory the add listed,
    // stands for the checks of the base directory and of the file's size.
    platform::Status now;
    const bool seen = sourceFiles.status(place, sourcePath, now);
    if (!seen && platform::lastError() == ESTALE) {
        log->print("Source file \"%s\" has changed since it was added: %s", Log::ERROR, sourcePath.c_str(),
                   SourceFiles::describe(SourceFiles::Change::REPLACED));
        return false;
    }
    if (!seen && fs.type(node->address, false) != Filesystem::DIRECTORY) {
        log->print("\"%s\" directory does not exist", Log::ERROR, node->address.c_str());
        return false;
    }
    const uint64_t end = node->offset + node->length;
    const uint64_t size = seen && now.kind == platform::Kind::REGULAR ? now.size : 0;
    if (size < end) {
        log->print("Size of node \"%s\" does not match: file \"%s\" is shorter than %llu bytes", Log::ERROR,
                   path(node->id, false).c_str(), sourcePath.c_str(), (unsigned long long)end);
        return false;
    }
    if (size != node->size) {
        log->print("Source file \"%s\" has changed since it was added: %llu bytes instead of %llu", Log::ERROR,
                   sourcePath.c_str(), (unsigned long long)size, (unsigned long long)node->size);
        return false;
    }
    const SourceFiles::Change change = SourceFiles::compare(place, now);
    if (change != SourceFiles::Change::NONE) {
        log->print("Source file \"%s\" has changed since it was added: %s", Log::ERROR, sourcePath.c_str(),
                   SourceFiles::describe(change));
        return false;
    }
    // A pack's own target reads through the one reader of them all (two
    // pointers, held inside the callback itself); a record that waits in the
    // open container for a save owns its reader, with what it needs of the node.
    if (reads)
        return target.addReader(
            node->id, node->length,
            [reads, node](uint64_t position, std::vector<char>& buffer) {
                return reads->read(*node, position, buffer);
            },
            0);
    auto reader = std::make_shared<Reader>(*this, sourcePath, node->offset, node->length, node->size, &place);
    return target.addReader(
        node->id, node->length,
        [reader](uint64_t position, std::vector<char>& buffer) { return (*reader)(position, buffer); }, 0);
}

bool Veltra::store(const Node* node, Pyxa& target, PackReads* reads) {
    if (!node) return false;
    if (node->kind == NODE_DIRECTORY || node->kind == NODE_SECRETS) return true;
    if (node->kind != NODE_FILE && node->kind != NODE_LINK) return true;
    // Empty files and hard links have no record of their own.
    if (node->kind == NODE_FILE && node->length == 0) return true;

    std::vector<char> data;
    bool taken = false;
    if (node->kind == NODE_LINK) {
        std::lock_guard<std::mutex> guard(linksLock);
        auto prepared = links.find(node->id);
        if (prepared != links.end()) {
            data = std::move(prepared->second);
            links.erase(prepared);
            taken = true;
        }
    }

    if (!taken) switch (node->place) {
        case IN_SOURCE: {
            const std::string sourcePath = sources.get(node->id);
            SourceFiles::Place place;
            const bool placed = node->kind == NODE_FILE && sourceFiles.place(node->first, place);
            if (placed) return storePlaced(node, sourcePath, place, target, reads);
            if (fs.type(node->address, false) != Filesystem::DIRECTORY) {
                log->print("\"%s\" directory does not exist", Log::ERROR, node->address.c_str());
                return false;
            }
            if (node->kind == NODE_FILE) {
                const uint64_t end = node->offset + node->length;
                const uint64_t now = fs.regularSize(sourcePath);
                if (now < end) {
                    log->print("Size of node \"%s\" does not match: file \"%s\" is shorter than %llu bytes",
                               Log::ERROR, path(node->id, false).c_str(), sourcePath.c_str(),
                               (unsigned long long)end);
                    return false;
                }
                if (now != node->size) {
                    log->print("Source file \"%s\" has changed since it was added: %llu bytes instead of %llu",
                               Log::ERROR, sourcePath.c_str(), (unsigned long long)now,
                               (unsigned long long)node->size);
                    return false;
                }
                auto reader = std::make_shared<Reader>(*this, sourcePath, node->offset, node->length, node->size);
                return target.addReader(
                    node->id, node->length,
                    [reader](uint64_t position, std::vector<char>& buffer) { return (*reader)(position, buffer); },
                    0);
            }
            // A link file that is gone or no longer loads resolves to its
            // own path, which is no target.
            const std::string linkTarget =
                fs.type(sourcePath, true) == Filesystem::LINK ? fs.realpath(sourcePath, true) : std::string();
            if (sourcePath.empty() || linkTarget.empty()) {
                log->print("Symlink \"%s\" cannot be resolved", Log::ERROR, sourcePath.c_str());
                return false;
            }
            std::string root;
            {
                std::lock_guard<std::mutex> guard(rootsLock);
                auto found = roots.find(node->id);
                if (found != roots.end()) root = found->second;
            }
            Link link(fw);
            // A target inside the added tree points at its node; the test is
            // byte for byte, since this disk tells names apart by case.
            const uint64_t inside = isInsidePath(root, linkTarget) ? sources.find(linkTarget) : 0;
            std::string inner = inside ? path(inside, true) : std::string();
            if (!inner.empty() && inner.front() == '\\') inner.erase(0, 1);
            if (!inner.empty()) {
                link.setPath(inner);
                link.setRelative(true);
                link.setTarget(inside);
            } else {
                // Outside the tree, or no node stands for the target: the
                // absolute target is kept.
                link.setPath(containerForm(linkTarget));
                link.setRelative(false);
                link.setTarget(0);
            }
            data = link.bytes();
            break;
        }
        case IN_CONTAINER: {
            if (&target == &pyxa) return pyxa.has(node->id);
            GateHold gate(this->gate, Gate::READ);
            pyxa.read(node->id, data);
            break;
        }
        case IN_PART: {
            if (fs.type(node->address, false) != Filesystem::REGULAR) {
                log->print("\"%s\" container does not exist", Log::ERROR, node->address.c_str());
                return false;
            }
            Pyxa part(fw, log);
            setupPart(part, partPath(node->part), node->part);
            GateHold gate(this->gate, Gate::READ);
            part.read(node->id, data);
            break;
        }
        case IN_MEMORY: {
            std::lock_guard<std::mutex> guard(memoryLock);
            auto found = memory.find(node->id);
            if (found != memory.end()) data = found->second;
            break;
        }
        default:
            break;
    }

    if (data.empty()) {
        log->print("Data of node \"%s\" cannot be obtained", Log::ERROR, path(node->id, false).c_str());
        return false;
    }
    if (node->kind == NODE_FILE && data.size() != node->length) {
        log->print("Size of node \"%s\" does not match: %llu instead of %llu bytes", Log::ERROR,
                   path(node->id, false).c_str(), (unsigned long long)data.size(),
                   (unsigned long long)node->length);
        return false;
    }
    return target.add(node->id, data, 0);
}

}  // namespace orvik
