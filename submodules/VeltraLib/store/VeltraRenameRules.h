#pragma once

// Rules shared by the operations that give a node a name of the user's
// choice (mkdir, rename, symlink, move): which names are refused, and how a
// full name splits into name and extension.

#include <cstdint>
#include <string>
#include <utility>

namespace orvik {

class Veltra;

namespace naming {

// Name of the resume file an extraction leaves in its destination root: a
// top-level node of that name would be taken for it.
inline constexpr const char* RESUME_FILE_NAME = ".veltra-extract";

// False, after "Name \"%s\" is not allowed" (error), for a full name that
// nameAllowed refuses or that is the resume file's name under the root.
bool acceptable(const Veltra& store, const std::string& fullName, uint64_t parent);
// The half of acceptable() that needs no parent: for a caller that must
// judge the name before it knows where the node lies.
bool allowed(const Veltra& store, const std::string& fullName);

// False, after "Name \"%s\" is too long for this system: ..." (error), for
// a name whose entry on disk would be longer than the system holds: a
// link's entry is its ".lnk" file. Accepted, such a node would be saved and
// then fail every extraction of its folder.
bool fitsOnDisk(const Veltra& store, const std::string& fullName, bool link);

// True when `parent` is the root or an existing directory or secrets node
// that can take a new child; false after "Specified node %llu does not exist
// in the container" or "Node %s is not a directory" (errors). The caller
// holds the store's `access`.
bool canHoldLocked(const Veltra& store, uint64_t parent);

// (name, extension) of a full name, split at its last dot by the text
// alone: ".profile" and "notes." are names without extension.
std::pair<std::string, std::string> split(const std::string& fullName);

}  // namespace naming
}  // namespace orvik
