// Where an add found each file, and the directory descriptors packing looks
// them up through (see SourceFiles.h). A held descriptor is closed only when
// no lookup is using it at that moment (`pins`).

#include "store/SourceFiles.h"

#include <algorithm>
#include <cerrno>
#include <list>
#include <mutex>
#include <vector>

#include "runtime/platform/Path.h"

namespace orvik {

struct SourceFiles::State {
    struct Directory {
        std::string path;
        uint64_t device = 0;
        uint64_t inode = 0;
        int descriptor = platform::INVALID_FILE;
        uint32_t pins = 0;               // lookups running through the descriptor
        std::list<uint32_t>::iterator use;  // place in `held` while open
    };

    mutable std::mutex lock;
    std::vector<Directory> directories;           // lock
    std::list<uint32_t> held;                     // lock; most recently used first
    // Every file's place, in one list rather than a table node each (an add
    // of a large tree makes millions): mostly in ascending id, as adds hand
    // ids out; put in order at the first lookup after one came out of it.
    struct File {
        uint64_t id;
        Place place;
    };
    std::vector<File> files;                      // lock
    bool ordered = true;                          // lock; files ascend by id, each id once

    void orderLocked() {
        if (ordered) return;
        // Of an id given twice the later place stands, as a replacement.
        std::stable_sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.id < b.id; });
        size_t kept = 0;
        for (size_t i = 0; i < files.size(); ++i) {
            if (i + 1 < files.size() && files[i + 1].id == files[i].id) continue;
            files[kept++] = files[i];
        }
        files.resize(kept);
        ordered = true;
    }
    size_t budget = 16;                           // lock
    size_t readers = 0;                           // lock

    void closeLocked(uint32_t index) {
        Directory& directory = directories[index];
        platform::close(directory.descriptor);
        directory.descriptor = platform::INVALID_FILE;
        held.erase(directory.use);
    }

    // Closes every descriptor no lookup is using.
    void closeIdleLocked() {
        for (auto at = held.begin(); at != held.end();) {
            const uint32_t index = *at++;
            if (directories[index].pins == 0) closeLocked(index);
        }
    }

    // The descriptor of directory `index`, pinned until release(); reopened
    // by path when not held, and refused (ESTALE) when what the path names
    // now is not the directory the add listed.
    int acquire(uint32_t index) {
        std::lock_guard<std::mutex> guard(lock);
        if (index >= directories.size()) {
            errno = ENOENT;
            return platform::INVALID_FILE;
        }
        Directory& directory = directories[index];
        if (directory.descriptor != platform::INVALID_FILE) {
            held.splice(held.begin(), held, directory.use);
            ++directory.pins;
            return directory.descriptor;
        }
        while (held.size() >= budget) {
            auto victim = std::find_if(held.rbegin(), held.rend(),
                                       [&](uint32_t other) { return directories[other].pins == 0; });
            if (victim == held.rend()) break;  // all in use: one more for a moment
            closeLocked(*victim);
        }
        const int descriptor = platform::openDirectory(directory.path);
        if (descriptor == platform::INVALID_FILE) return platform::INVALID_FILE;
        platform::Status now;
        if (!platform::statusOf(descriptor, now) || now.kind != platform::Kind::DIRECTORY ||
            now.device != directory.device || now.inode != directory.inode) {
            platform::close(descriptor);
            errno = ESTALE;
            return platform::INVALID_FILE;
        }
        directory.descriptor = descriptor;
        held.push_front(index);
        directory.use = held.begin();
        ++directory.pins;
        return descriptor;
    }

    void release(uint32_t index) {
        std::lock_guard<std::mutex> guard(lock);
        Directory& directory = directories[index];
        if (directory.pins > 0) --directory.pins;
        if (readers == 0) closeIdleLocked();
    }

    void readerGone() {
        std::lock_guard<std::mutex> guard(lock);
        if (readers > 0 && --readers == 0) closeIdleLocked();
    }
};

namespace {

// An eighth of what the process may open starves nothing else it does; a
// few hundred already spare almost every reopening.
size_t defaultBudget() {
    const uint64_t limit = platform::openFileLimit();
    return size_t(std::clamp<uint64_t>(limit / 8, 16, 512));
}

}  // namespace

SourceFiles::SourceFiles() : state_(std::make_unique<State>()) { state_->budget = defaultBudget(); }

SourceFiles::~SourceFiles() {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->closeIdleLocked();
}

uint32_t SourceFiles::addDirectory(const std::string& path, uint64_t device, uint64_t inode) {
    std::lock_guard<std::mutex> guard(state_->lock);
    State::Directory directory;
    directory.path = path;
    directory.device = device;
    directory.inode = inode;
    state_->directories.push_back(std::move(directory));
    return uint32_t(state_->directories.size() - 1);
}

void SourceFiles::addFile(uint64_t id, const Place& place) {
    std::lock_guard<std::mutex> guard(state_->lock);
    if (!state_->files.empty() && state_->files.back().id >= id) state_->ordered = false;
    state_->files.push_back(State::File{id, place});
}

bool SourceFiles::place(uint64_t id, Place& out) const {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->orderLocked();
    const auto& files = state_->files;
    const auto found = std::lower_bound(files.begin(), files.end(), id,
                                        [](const State::File& file, uint64_t wanted) { return file.id < wanted; });
    if (found == files.end() || found->id != id) return false;
    out = found->place;
    return true;
}

void SourceFiles::clear() {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->closeIdleLocked();
    std::vector<State::File>().swap(state_->files);
    state_->ordered = true;
    // A directory some lookup is still using keeps its entry (its index is
    // in use); the next add appends after it.
    if (state_->held.empty()) state_->directories.clear();
}

bool SourceFiles::status(const Place& place, const std::string& path, platform::Status& out) const {
    if (place.directory == NO_DIRECTORY) return platform::status(path, out, true);
    const int directory = state_->acquire(place.directory);
    if (directory == platform::INVALID_FILE) return false;
    const bool seen = platform::statusAt(directory, platform::leaf(path), out, place.follow);
    const int error = platform::lastError();
    state_->release(place.directory);
    platform::setLastError(error);
    return seen;
}

int SourceFiles::open(const Place& place, const std::string& path) const {
    if (place.directory == NO_DIRECTORY) {
        // Opening by path blocks on a FIFO: the name is looked at first.
        platform::Status now;
        if (!platform::status(path, now, true)) return platform::INVALID_FILE;
        if (now.kind != platform::Kind::REGULAR) {
            platform::setLastError(ENOENT);
            return platform::INVALID_FILE;
        }
        return platform::open(path, platform::Access::READ, false, false);
    }
    const int directory = state_->acquire(place.directory);
    if (directory == platform::INVALID_FILE) return platform::INVALID_FILE;
    const int file = platform::openReadAt(directory, platform::leaf(path), place.follow);
    const int error = platform::lastError();
    state_->release(place.directory);
    platform::setLastError(error);
    return file;
}

SourceFiles::Change SourceFiles::compare(const Place& place, const platform::Status& now) {
    if (now.kind != platform::Kind::REGULAR) return Change::GONE;
    if (now.device != place.device || now.inode != place.inode) return Change::REPLACED;
    if (now.modified != place.modified || now.modifiedNs != place.modifiedNs) return Change::WRITTEN;
    return Change::NONE;
}

const char* SourceFiles::describe(Change change) {
    switch (change) {
        case Change::GONE: return "it is no longer a regular file";
        case Change::REPLACED: return "another file has taken its name";
        case Change::WRITTEN: return "it was written to";
        default: return "nothing";
    }
}

void SourceFiles::readerBegins() {
    std::lock_guard<std::mutex> guard(state_->lock);
    ++state_->readers;
}

void SourceFiles::readerEnds() { state_->readerGone(); }

size_t SourceFiles::budget() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->budget;
}

void SourceFiles::setBudget(size_t count) {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->budget = std::max<size_t>(count, 1);
}

size_t SourceFiles::held() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->held.size();
}

}  // namespace orvik
