// The statuses a size walk keeps for the listing that follows it. Rule: a
// directory's statuses are handed out once and let go with that listing.

#include "runtime/FilesystemSeen.h"

namespace orvik {

// Hands statuses from a size walk to a later listing: the walk fills a Directory with add() and
// stores it with keep(), and the listing moves it out with take() and asks find() for each name.
// The mutex covers the map alone, so threads can share a Seen, while a Directory needs one owner
// at a time.
Filesystem::Seen::Seen() : state_(std::make_unique<State>()) {}

Filesystem::Seen::~Seen() = default;

size_t Filesystem::Seen::size() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->directories.size();
}

void Filesystem::Seen::keep(uint64_t device, uint64_t inode, Directory&& directory) {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->directories.insert_or_assign(std::make_pair(device, inode), std::move(directory));
}

Filesystem::Seen::Directory Filesystem::Seen::take(uint64_t device, uint64_t inode) {
    std::lock_guard<std::mutex> guard(state_->lock);
    const auto found = state_->directories.find(std::make_pair(device, inode));
    // An empty Directory finds no name, so the listing falls back to asking the system.
    if (found == state_->directories.end()) return Directory();
    Directory taken = std::move(found->second);
    state_->directories.erase(found);
    return taken;
}

void Filesystem::Seen::Directory::add(std::string_view name, const platform::Status& own,
                                      const platform::Status* target) {
    Entry entry;
    // An offset survives the growth of `names`, where a view could dangle: after "ab", "cde" gets
    // at 2, length 3.
    entry.at = uint32_t(names.size());
    entry.length = uint32_t(name.size());
    entry.own = own;
    if (target) {
        entry.target = int32_t(targets.size());
        targets.push_back(*target);
    }
    names.append(name);
    entries.push_back(entry);
}

const Filesystem::Seen::Directory::Entry* Filesystem::Seen::Directory::find(std::string_view name) {
    const auto nameOf = [this](const Entry& entry) { return std::string_view(names).substr(entry.at, entry.length); };
    if (next_ < entries.size() && nameOf(entries[next_]) == name) return &entries[next_++];
    // Built once from finished entries; a later add() could move `names` and leave these views
    // dangling.
    if (byName_.empty())
        for (size_t i = 0; i < entries.size(); ++i) byName_.emplace(nameOf(entries[i]), i);
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &entries[found->second];
}

}  // namespace orvik
