// Name rules of mkdir, rename, symlink and move (see VeltraRenameRules.h).

#include "store/VeltraRenameRules.h"

#include "runtime/Log.h"
#include "runtime/LogText.h"
#include "runtime/platform/Path.h"
#include "store/Veltra.h"

namespace orvik::naming {

bool acceptable(const Veltra& store, const std::string& fullName, uint64_t parent) {
    if (!allowed(store, fullName)) return false;
    if (!(parent == 0 && fullName == RESUME_FILE_NAME)) return true;
    store.log->print("Name \"%s\" is not allowed", Log::ERROR, fullName.c_str());
    return false;
}

bool allowed(const Veltra& store, const std::string& fullName) {
    if (Veltra::nameAllowed(fullName, "")) return true;
    // Escaped first: a NUL byte in it would end the text there.
    store.log->print("Name \"%s\" is not allowed", Log::ERROR, logtext::escape(fullName).c_str());
    return false;
}

bool fitsOnDisk(const Veltra& store, const std::string& fullName, bool link) {
    const size_t bytes = (link ? Veltra::linkPath(fullName) : fullName).size();
    if (bytes <= platform::longestName) return true;
    store.log->print("Name \"%s\" is too long for this system: %llu bytes on disk, at most %llu", Log::ERROR,
                     fullName.c_str(), (unsigned long long)bytes, (unsigned long long)platform::longestName);
    return false;
}

bool canHoldLocked(const Veltra& store, uint64_t parent) {
    if (parent == 0) return true;
    const Veltra::Node* holder = store.nodeLocked(parent).second;
    if (!holder) {
        store.log->print("Specified node %llu does not exist in the container", Log::ERROR,
                         (unsigned long long)parent);
        return false;
    }
    if (holder->kind != Veltra::NODE_DIRECTORY && holder->kind != Veltra::NODE_SECRETS) {
        store.log->print("Node %s is not a directory", Log::ERROR, holder->name.c_str());
        return false;
    }
    return true;
}

std::pair<std::string, std::string> split(const std::string& fullName) {
    // The text alone decides: nothing on disk or in the working directory
    // may change how a name given by the user is cut.
    const size_t dot = fullName.find_last_of('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == fullName.size()) return {fullName, {}};
    return {fullName.substr(0, dot), fullName.substr(dot + 1)};
}

}  // namespace orvik::naming
