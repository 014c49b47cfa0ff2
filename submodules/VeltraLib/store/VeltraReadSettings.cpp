// Counting entries below a node, the editable rule, the encryption probe
// of a container file, and the setters of the working directory, container
// name and password.

#include <cerrno>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/File.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

// Files and links count one each (a chunk met as a child counts as one
// entry); directories and secrets nodes add their own children. The folders
// still to count wait here, not on the call stack, so a chain as deep as an
// open accepts is counted too; more folders than the tree holds means a
// cycle, which ends the count.
uint64_t countChildren(const Veltra& store, uint64_t directory) {
    std::vector<uint64_t> pending{directory};
    uint64_t sum = 0, visited = 0;
    while (!pending.empty()) {
        auto children = store.tree.find(pending.back());
        pending.pop_back();
        if (children == store.tree.end() || ++visited > store.tree.size()) continue;
        for (const auto& [childId, child] : children->second) {
            if (child.kind == Veltra::NODE_FILE || child.kind == Veltra::NODE_LINK) ++sum;
            else if (child.kind == Veltra::NODE_DIRECTORY || child.kind == Veltra::NODE_SECRETS)
                pending.push_back(childId);
        }
    }
    return sum;
}

}  // namespace

uint64_t Veltra::count(uint64_t id) const {
    std::shared_lock<std::shared_mutex> guard(access);
    if (tree.empty()) return 0;
    if (id == 0) return countChildren(*this, 0);
    const Node* node = nodeLocked(id).second;
    if (!node) return 0;
    switch (node->kind) {
        case NODE_FILE: return chunksLocked(id).size();
        case NODE_LINK: return 1;
        case NODE_DIRECTORY:
        case NODE_SECRETS: return countChildren(*this, id);
        default: return 0;
    }
}

bool Veltra::isEditable() {
    if (!meta.has("editable")) return editable;
    editable = meta.byte("editable") != 0;
    if (!editable && meta.has("copypass")) editable = copypass == meta.text("copypass");
    return editable;
}

bool Veltra::isEncrypted(const std::string& containerPath) {
    if (containerPath.empty()) return false;
    const std::string resolved = fs.realpath(containerPath, true);
    if (resolved.empty()) return false;
    const size_t dot = resolved.find_last_of('.');
    const size_t slash = resolved.find_last_of("\\/");
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (hasExtension && fw->compare(resolved.substr(dot + 1), std::string(CONTAINER_EXTENSION))) {
        Pyxa probe(fw, log);
        probe.setFile(resolved);
        return probe.isEncrypted();
    }
    log->print("File \"%s\" is not a binary container", Log::ERROR, containerPath.c_str());
    return false;
}

void Veltra::setPath(const std::string& directory, const std::string& containerName) {
    destination.reset();
    if (!directory.empty() && fs.type(directory, false) != Filesystem::DIRECTORY) fs.makePath(directory);
    workDir = fs.realpath(directory, true);
    if (!containerName.empty()) name = containerName;
    if (workDir.empty()) {
        workDir = fs.realpath(".", true);
        log->print("Specified destination directory does not exist, will be set to %s", Log::WARNING,
                   workDir.c_str());
    }
}

void Veltra::setDirectory(int directory, const std::string& shown) {
    std::unique_ptr<platform::Beneath> adopted = platform::Beneath::adopt(directory, shown.empty() ? "." : shown);
    if (adopted) adopted->rememberWay();
    destination = std::move(adopted);
    // Shown only; a descriptor that is no directory leaves no destination,
    // and the extraction refuses to start.
    workDir = destination ? destination->root() : std::string();
    if (!destination)
        log->print("Destination \"%s\" is not an open directory: %s", Log::ERROR, shown.c_str(),
                   platform::errorText(errno).c_str());
}

void Veltra::releaseDirectory() {
    destination.reset();
    workDir.clear();
}

void Veltra::setPassword(const std::string& text, const std::string& saltText, uint16_t bits) {
    password = text;
    salt = saltText;
    keyBits = bits;
    pyxa.setPassword(text, saltText, bits);
    // Kept part readers were opened with the previous password.
    dropPartReaders();
}

}  // namespace orvik
