// Name rules of mkdir, rename, symlink and move (see VeltraRenameRules.h).

#include "store/VeltraRenameRules.h"

#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik::naming {

bool acceptable(const Veltra& store, const std::string& fullName, uint64_t parent) {
    if (Veltra::nameAllowed(fullName, "") && !(parent == 0 && fullName == RESUME_FILE_NAME)) return true;
    store.log->print("Name \"%s\" is not allowed", Log::ERROR, fullName.c_str());
    return false;
}

std::pair<std::string, std::string> split(const std::string& fullName) {
    // The text alone decides: nothing on disk or in the working directory
    // may change how a name given by the user is cut.
    const size_t dot = fullName.find_last_of('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == fullName.size()) return {fullName, {}};
    return {fullName.substr(0, dot), fullName.substr(dot + 1)};
}

}  // namespace orvik::naming
