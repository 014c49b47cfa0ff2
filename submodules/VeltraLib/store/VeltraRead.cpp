// Reading node data wherever it lies (source file, container, part file,
// memory): the whole data of a file or link, and a byte range of a file.
// Both hold `access` shared for the whole call, so they run beside each
// other and never see a node between its old and its new place.

#include <algorithm>
#include <cstring>
#include <exception>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/Path.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

using ull = unsigned long long;

// The chunk nodes of a file ordered by their offset; false (logged) when a
// chunk named by the file is not in the tree.
bool orderedChunks(const Veltra& store, uint64_t id, std::vector<const Veltra::Node*>& out) {
    out.clear();
    for (uint64_t chunkId : store.chunksLocked(id)) {
        auto entry = store.byId.find(chunkId);
        if (entry == store.byId.end() || !entry->second) {
            store.log->print("Chunk %llu of file \"%s\" does not exist", Log::ERROR, ull(chunkId),
                             store.pathLocked(id, false).c_str());
            return false;
        }
        out.push_back(entry->second);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Veltra::Node* a, const Veltra::Node* b) { return a->offset < b->offset; });
    return true;
}

// `take` bytes of one chunk from `local` on, from wherever they lie. While a
// pack runs (`busy`) a chunk with a registered source is read from it, since
// a worker may have moved the node to a container not written yet.
bool readChunk(Veltra& store, const Veltra::Node& chunk, uint64_t local, uint64_t take, bool busy,
               std::vector<char>& out) {
    out.clear();
    if (take == 0) return true;
    const std::string source = store.sources.get(chunk.id);
    if (chunk.place == Veltra::IN_SOURCE || (busy && !source.empty())) {
        if (source.empty()) return false;
        Veltra::Node range = chunk;
        range.offset = chunk.offset + local;
        range.length = take;
        return store.readSource(&range, source, out);
    }
    switch (chunk.place) {
        case Veltra::IN_CONTAINER: return store.pyxa.readRange(chunk.id, local, take, out);
        case Veltra::IN_PART: {
            const std::string file = store.partFile(chunk);
            if (file.empty() || store.fs.type(file, false) != Filesystem::REGULAR) {
                store.log->print("%s container does not exist", Log::ERROR,
                                 (file.empty() ? store.partName(chunk.part) : file).c_str());
                return false;
            }
            std::shared_ptr<Pyxa> reader = store.partReader(file, chunk.part);
            if (reader->readRange(chunk.id, local, take, out)) return true;
            // A reader that failed (a part replaced meanwhile, a wrong
            // password) is not kept failing: the next read opens the part
            // again and checks it afresh.
            store.dropPartReader(file);
            return false;
        }
        case Veltra::IN_MEMORY: {
            std::lock_guard<std::mutex> guard(store.memoryLock);
            auto bytes = store.memory.find(chunk.id);
            if (bytes == store.memory.end() || local >= bytes->second.size()) return false;
            const uint64_t end = std::min<uint64_t>(bytes->second.size(), local + take);
            out.assign(bytes->second.begin() + local, bytes->second.begin() + end);
            return true;
        }
        default: return false;
    }
}

// A container path ("\\a\\b") as a path below a directory on disk.
std::string belowDirectory(const std::string& directory, std::string inside) {
    std::replace(inside.begin(), inside.end(), '\\', platform::separator);
    while (!inside.empty() && inside.front() == platform::separator) inside.erase(inside.begin());
    return platform::join(directory, inside);
}

// An absolute link target in the container's form ("c:\\home\\a": the drive
// the record gives every absolute path, "\\" between names) as a path of
// this system's disk.
std::string diskForm(std::string text) {
    if (platform::separator != '\\' && text.size() >= 2 && text[1] == ':') text.erase(0, 2);
    std::replace(text.begin(), text.end(), '\\', platform::separator);
    return text;
}

// The target text of a link record.
std::string linkTarget(Veltra& store, const std::vector<char>& record) {
    Veltra::Link link(store.fw);
    link.read(record);
    if (link.isRelative()) {
        std::string inside = link.target() == 0 ? std::string() : store.pathLocked(link.target(), true);
        if (inside.empty()) inside = link.path();
        return belowDirectory(store.workDir, inside);
    }
    const std::string target = diskForm(link.path());
    if (store.fs.type(target, false) == Filesystem::MISSING)
        store.log->print("It is impossible to get a symlink because [%s] address does not exist", Log::WARNING,
                         target.c_str());
    return target;
}

}  // namespace

std::vector<char> Veltra::read(uint64_t id) {
    try {
        std::shared_lock<std::shared_mutex> guard(access);
        const bool packing = busy;
        auto origin = hardLinks.find(id);
        if (origin != hardLinks.end()) id = origin->second;
        auto entry = byId.find(id);
        if (entry == byId.end() || !entry->second) return {};
        const Node& node = *entry->second;

        if (node.place == IN_MEMORY) {
            std::lock_guard<std::mutex> memoryGuard(memoryLock);
            auto bytes = memory.find(id);
            return bytes == memory.end() ? std::vector<char>() : bytes->second;
        }

        if (node.kind == NODE_FILE) {
            std::vector<const Node*> pieces;
            if (!orderedChunks(*this, id, pieces)) return {};
            std::vector<char> result(node.size);
            std::vector<char> bytes;
            uint64_t copied = 0;
            for (const Node* chunk : pieces) {
                if (chunk->length == 0) continue;
                // Chunks must follow each other without gap or overlap: a
                // gap would leave zeros in the result and pass for data.
                if (chunk->offset != copied) {
                    log->print("Data of file \"%s\" is incomplete", Log::ERROR, pathLocked(id, false).c_str());
                    return {};
                }
                if (chunk->length > node.size - chunk->offset ||
                    !readChunk(*this, *chunk, 0, chunk->length, packing, bytes) || bytes.size() != chunk->length) {
                    log->print("Data of file \"%s\" cannot be obtained", Log::ERROR, pathLocked(id, false).c_str());
                    return {};
                }
                std::memcpy(result.data() + chunk->offset, bytes.data(), bytes.size());
                copied += bytes.size();
            }
            if (copied != node.size) {
                log->print("Data of file \"%s\" is incomplete", Log::ERROR, pathLocked(id, false).c_str());
                return {};
            }
            return result;
        }

        if (node.kind == NODE_LINK) {
            std::string target;
            switch (node.place) {
                case IN_SOURCE: {
                    if (node.address.empty() || fs.type(node.address, false) != Filesystem::DIRECTORY) {
                        log->print("%s directory does not exist", Log::ERROR, node.address.c_str());
                        return {};
                    }
                    const std::string source = sources.get(id);
                    if (!source.empty() && fs.type(source, true) == Filesystem::LINK) target = fs.realpath(source, true);
                    break;
                }
                case IN_CONTAINER:
                    if (!pyxa.has(id)) {
                        log->print("%s", Log::ERROR, "Requested symlink does not exist in the container");
                        return {};
                    }
                    target = linkTarget(*this, pyxa.get(id));
                    break;
                case IN_PART: {
                    const std::string file = partFile(node);
                    if (file.empty() || fs.type(file, false) != Filesystem::REGULAR) {
                        log->print("%s container does not exist", Log::ERROR,
                                   (file.empty() ? partName(node.part) : file).c_str());
                        return {};
                    }
                    target = linkTarget(*this, partReader(file, node.part)->get(id));
                    break;
                }
                default: return {};
            }
            return std::vector<char>(target.begin(), target.end());
        }
        return {};
    } catch (const std::exception& error) {
        log->print("%s", Log::ERROR, error.what());
        return {};
    }
}

bool Veltra::read(uint64_t id, uint64_t offset, uint64_t size, std::vector<char>& out) {
    out.clear();
    try {
        std::shared_lock<std::shared_mutex> guard(access);
        const bool packing = busy;
        const uint64_t asked = id;
        auto origin = hardLinks.find(id);
        if (origin != hardLinks.end()) id = origin->second;
        auto entry = byId.find(id);
        if (entry == byId.end() || !entry->second) {
            log->print("Specified node %llu does not exist in the container", Log::ERROR, ull(asked));
            return false;
        }
        const Node& node = *entry->second;
        if (node.kind != NODE_FILE) {
            log->print("%s", Log::ERROR, "Range reading is available only for a file node");
            return false;
        }
        if (node.place == IN_MEMORY) {
            std::lock_guard<std::mutex> memoryGuard(memoryLock);
            auto bytes = memory.find(id);
            if (bytes != memory.end() && offset < bytes->second.size()) {
                const uint64_t end = std::min<uint64_t>(bytes->second.size(), offset + std::min(size, UINT64_MAX - offset));
                out.assign(bytes->second.begin() + offset, bytes->second.begin() + end);
            }
            return true;
        }
        if (offset >= node.size) return true;
        uint64_t wanted = std::min(node.size - offset, size);

        std::vector<const Node*> pieces;
        if (!orderedChunks(*this, id, pieces)) return false;
        auto fail = [&](const char* message) {
            log->print(message, Log::ERROR, pathLocked(id, false).c_str());
            out.clear();
            return false;
        };
        std::vector<char> bytes;
        uint64_t position = offset;
        for (const Node* chunk : pieces) {
            if (wanted == 0) break;
            if (chunk->length == 0 || chunk->offset + chunk->length <= position) continue;
            // Each chunk starts where the previous one ended: bytes taken
            // across a gap would belong to another place in the file.
            if (chunk->offset > position) return fail("Data of file \"%s\" is incomplete");
            const uint64_t local = position - chunk->offset;
            const uint64_t take = std::min(wanted, chunk->length - local);
            // The first chunk's bytes go straight into the caller's buffer,
            // whose pages a caller reading again has mapped already; a fresh
            // buffer of megabytes costs more in page faults than its copy.
            const bool first = out.empty();
            std::vector<char>& target = first ? out : bytes;
            if (!readChunk(*this, *chunk, local, take, packing, target) || target.size() != take)
                return fail("Data of file \"%s\" cannot be obtained");
            if (first && wanted > take) out.reserve(out.size() + wanted - take);
            if (!first) out.insert(out.end(), bytes.begin(), bytes.end());
            wanted -= take;
            position += take;
        }
        if (wanted != 0) return fail("Data of file \"%s\" is incomplete");
        return true;
    } catch (const std::exception& error) {
        log->print("%s", Log::ERROR, error.what());
        out.clear();
        return false;
    }
}

}  // namespace orvik
