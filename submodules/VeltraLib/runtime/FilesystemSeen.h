#pragma once

// The statuses a size walk took (Filesystem::Seen) as the listing after it
// reads them: by the directory's identity, each directory's entries in the
// order the directory gave them. Rule: a status held is one the system gave
// for that name in that directory; whatever is not held is looked at anew.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/Filesystem.h"
#include "runtime/platform/File.h"

namespace orvik {

struct Filesystem::Seen::Directory {
    struct Entry {
        uint32_t at = 0;  // the name's place in `names`
        uint32_t length = 0;
        // In `targets`: the status through a symbolic link; -1 for an entry
        // that is none, or one whose target could not be looked at.
        int32_t target = -1;
        platform::Status own;  // of the entry itself, no link followed
    };
    std::vector<Entry> entries;
    std::vector<platform::Status> targets;
    std::string names;

    void add(std::string_view name, const platform::Status& own, const platform::Status* target);
    // The entry of a name, or null. Names met in the order they were added
    // cost one comparison each.
    const Entry* find(std::string_view name);

private:
    size_t next_ = 0;
    std::unordered_map<std::string_view, size_t> byName_;  // views `names`, made on the first name out of order
};

struct Filesystem::Seen::State {
    mutable std::mutex lock;
    std::map<std::pair<uint64_t, uint64_t>, Directory> directories;  // lock; by (device, inode)
};

}  // namespace orvik
