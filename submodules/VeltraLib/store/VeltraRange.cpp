// Reading a chunk's bytes from its source file on disk, and the format
// objects of part files that range reads keep open between calls.

#include <exception>

#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

// Part readers kept at once: each holds its part's index and a cache of
// decoded frames, so a media preview that streams one file does not parse
// the part again for every block, and memory stays bounded.
constexpr size_t KEPT_PART_READERS = 4;

}  // namespace

bool Veltra::readSource(const Node* node, const std::string& sourcePath, std::vector<char>& out) {
    out.clear();
    if (!node || sourcePath.empty()) return false;
    if (fs.type(sourcePath, false) != Filesystem::REGULAR) {
        log->print("Failed to read file \"%s\"", Log::ERROR, sourcePath.c_str());
        return false;
    }
    if (node->length == 0) return true;
    try {
        out.reserve(node->length);
        fs.readChunks(
            sourcePath, node->length,
            [&out](const char* data, uint64_t size, uint64_t, uint64_t) {
                out.insert(out.end(), data, data + size);
                return false;  // one piece of the chunk's length is all we want
            },
            node->offset);
        if (out.size() != node->length) {
            log->print("File \"%s\" is shorter than expected: read %llu of %llu bytes", Log::ERROR,
                       sourcePath.c_str(), (unsigned long long)out.size(), (unsigned long long)node->length);
            out.clear();
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        log->print("%s for filename %s", Log::ERROR, error.what(), sourcePath.c_str());
        out.clear();
        return false;
    }
}

std::string Veltra::partFile(const Node& node) {
    if (!node.address.empty()) return node.address;
    // The part was missing when the container was opened: it may have been
    // put back since, and then it is found under its part number.
    return node.place == IN_PART ? partPath(node.part) : std::string();
}

void Veltra::setupPart(Pyxa& object, const std::string& partPathText, uint32_t part) {
    object.setMethod(method);
    object.setCallback([this](uint64_t bytes, Pyxa::event_t event) { onBuffer(bytes, event); });
    object.setPassword(password, salt, keyBits);
    object.setLimits(maxBox, maxFrame, minFrame, cacheCapacity());
    object.setFile(partPathText);
    // Another program may have put another container's part at the name
    // since the parts were scanned, or put it there while it is read.
    object.expectPart(uid, part, file);
}

std::shared_ptr<Pyxa> Veltra::partReader(const std::string& partPathText, uint32_t part) {
    std::lock_guard<std::mutex> guard(partReadersLock);
    for (auto entry = partReaders.begin(); entry != partReaders.end(); ++entry) {
        if (entry->first != partPathText) continue;
        partReaders.splice(partReaders.begin(), partReaders, entry);
        return partReaders.front().second;
    }
    auto object = std::make_shared<Pyxa>(fw, log);
    setupPart(*object, partPathText, part);
    partReaders.emplace_front(partPathText, object);
    // A reader still in use elsewhere stays alive through its shared pointer.
    while (partReaders.size() > KEPT_PART_READERS) partReaders.pop_back();
    return object;
}

void Veltra::dropPartReader(const std::string& partPathText) {
    std::lock_guard<std::mutex> guard(partReadersLock);
    partReaders.remove_if([&](const auto& entry) { return entry.first == partPathText; });
}

void Veltra::dropPartReaders() {
    std::lock_guard<std::mutex> guard(partReadersLock);
    partReaders.clear();
}

}  // namespace orvik
