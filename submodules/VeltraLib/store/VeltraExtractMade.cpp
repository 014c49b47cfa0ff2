// The entries of the destination an extraction run made, and the checks
// that keep every later write and attribute change on them.
//
// The destination is shared with other processes: between two steps of a
// run anything may be renamed into the place of a file the run made, a
// hard link of a file elsewhere among them. A name is therefore never
// trusted again once the file behind it was made: a descriptor opened by
// the name is used only while it shows the inode the run recorded.

#include <algorithm>
#include <mutex>

#include "runtime/Log.h"
#include "runtime/LogText.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/File.h"
#include "store/VeltraExtractRun.h"

namespace orvik {

void Veltra::ExtractionRun::own(const std::string& relative, const platform::Status& status, uint64_t size,
                                bool fresh) {
    made_t entry;
    entry.device = status.device;
    entry.inode = status.inode;
    entry.size = size;
    entry.fresh = fresh;
    std::lock_guard<std::mutex> guard(locksLock);
    entries[relative] = entry;
}

bool Veltra::ExtractionRun::adopt(const std::string& relative, const platform::Status& status, uint64_t size) {
    std::lock_guard<std::mutex> guard(locksLock);
    auto [entry, added] = entries.try_emplace(relative);
    if (added) {
        entry->second.device = status.device;
        entry->second.inode = status.inode;
        entry->second.size = size;
        return true;
    }
    return !entry->second.fresh && entry->second.same(status);
}

bool Veltra::ExtractionRun::made(const std::string& relative, made_t& out) {
    std::lock_guard<std::mutex> guard(locksLock);
    auto entry = entries.find(relative);
    if (entry == entries.end()) return false;
    out = entry->second;
    return true;
}

void Veltra::ExtractionRun::arrive(const std::string& relative, uint64_t bytes, uint64_t id) {
    std::lock_guard<std::mutex> guard(locksLock);
    auto entry = entries.find(relative);
    if (entry == entries.end()) return;
    entry->second.arrived += bytes;
    if (id == 0) return;
    // An entry of the map keeps its place however the map grows, and none
    // is ever erased: the pointer holds for the run.
    if (!byNode.empty() && byNode.back().first >= id) byNodeSorted = false;
    byNode.emplace_back(id, &*entry);
}

const std::string* Veltra::ExtractionRun::madeFor(uint64_t id, made_t& out) {
    std::lock_guard<std::mutex> guard(locksLock);
    if (!byNodeSorted) {
        // Stable: of two arrivals of one node (a chunk's file found again),
        // the first one found below is the first that arrived.
        std::stable_sort(byNode.begin(), byNode.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        byNodeSorted = true;
    }
    auto found = std::lower_bound(byNode.begin(), byNode.end(), id,
                                  [](const auto& entry, uint64_t wanted) { return entry.first < wanted; });
    if (found == byNode.end() || found->first != id) return nullptr;
    out = found->second->second;
    return &found->second->first;
}

void Veltra::ExtractionRun::ownAt(uint64_t id, uint64_t folder, const std::string& name,
                                  const platform::Status& status, uint64_t size) {
    placed_t record;
    record.entry.device = status.device;
    record.entry.inode = status.inode;
    record.entry.size = size;
    record.entry.fresh = true;
    record.folder = folder;
    record.name = name;
    std::lock_guard<std::mutex> guard(locksLock);
    placed[id] = std::move(record);
}

bool Veltra::ExtractionRun::adoptAt(uint64_t id, uint64_t folder, const std::string& name,
                                    const platform::Status& status, uint64_t size) {
    std::lock_guard<std::mutex> guard(locksLock);
    auto [record, added] = placed.try_emplace(id);
    if (added) {
        record->second.entry.device = status.device;
        record->second.entry.inode = status.inode;
        record->second.entry.size = size;
        record->second.folder = folder;
        record->second.name = name;
        return true;
    }
    return !record->second.entry.fresh && record->second.entry.same(status);
}

std::shared_ptr<std::mutex> Veltra::ExtractionRun::fileLockAt(uint64_t id) {
    std::lock_guard<std::mutex> guard(locksLock);
    auto& lock = locksAt[id];
    if (!lock) lock = std::make_shared<std::mutex>();
    return lock;
}

void Veltra::ExtractionRun::arriveAt(uint64_t id, uint64_t bytes) {
    std::lock_guard<std::mutex> guard(locksLock);
    auto record = placed.find(id);
    if (record != placed.end()) record->second.entry.arrived += bytes;
}

bool Veltra::ExtractionRun::madeAt(uint64_t id, placed_t& out) {
    std::lock_guard<std::mutex> guard(locksLock);
    auto record = placed.find(id);
    if (record == placed.end()) return false;
    out = record->second;
    return true;
}

std::vector<std::pair<uint64_t, Veltra::ExtractionRun::placed_t>> Veltra::ExtractionRun::unfinishedAt() {
    std::lock_guard<std::mutex> guard(locksLock);
    std::vector<std::pair<uint64_t, placed_t>> out;
    for (const auto& [id, record] : placed)
        if (!record.entry.whole()) out.emplace_back(id, record);
    return out;
}

void Veltra::ExtractionRun::expect(size_t count) {
    std::lock_guard<std::mutex> guard(locksLock);
    entries.reserve(entries.size() + count);
    byNode.reserve(byNode.size() + count);
    placed.reserve(placed.size() + count);
}

std::vector<std::pair<std::string, Veltra::ExtractionRun::made_t>> Veltra::ExtractionRun::unfinished() {
    std::lock_guard<std::mutex> guard(locksLock);
    std::vector<std::pair<std::string, made_t>> out;
    for (const auto& [relative, entry] : entries)
        if (!entry.whole()) out.emplace_back(relative, entry);
    return out;
}

std::unordered_set<Veltra::identity_t, Veltra::identityHash> Veltra::ExtractionRun::wholeEntries() {
    std::lock_guard<std::mutex> guard(locksLock);
    std::unordered_set<Veltra::identity_t, Veltra::identityHash> out(madeDirectories.begin(), madeDirectories.end());
    for (const auto& [relative, entry] : entries)
        if (entry.whole()) out.insert({entry.device, entry.inode});
    for (const auto& [id, record] : placed)
        if (record.entry.whole()) out.insert({record.entry.device, record.entry.inode});
    return out;
}

namespace {

// Folders held at once: the deepest of a chain and its parent, the top of a
// wide tree, and room for the folders a tree in id order comes back to.
constexpr size_t HELD_DIRECTORIES = 32;

}  // namespace

std::shared_ptr<platform::Descriptor> Veltra::ExtractionRun::held(uint64_t id) {
    std::lock_guard<std::mutex> guard(heldLock);
    for (auto entry = heldDirectories.rbegin(); entry != heldDirectories.rend(); ++entry)
        if (entry->first == id) {
            std::shared_ptr<platform::Descriptor> found = entry->second;
            // The one asked for goes last, so a folder its children keep
            // asking for is let go last.
            if (entry != heldDirectories.rbegin()) {
                heldDirectories.erase(std::next(entry).base());
                heldDirectories.emplace_back(id, found);
            }
            return found;
        }
    return nullptr;
}

void Veltra::ExtractionRun::hold(uint64_t id, std::shared_ptr<platform::Descriptor> directory) {
    std::lock_guard<std::mutex> guard(heldLock);
    for (auto entry = heldDirectories.begin(); entry != heldDirectories.end(); ++entry)
        if (entry->first == id) {
            heldDirectories.erase(entry);
            break;
        }
    if (heldDirectories.size() >= HELD_DIRECTORIES) heldDirectories.erase(heldDirectories.begin());
    heldDirectories.emplace_back(id, std::move(directory));
}

void Veltra::ExtractionRun::ownDirectory(const platform::Status& status) {
    std::lock_guard<std::mutex> guard(locksLock);
    madeDirectories.push_back({status.device, status.inode});
}

namespace extraction {

int reopenMade(Veltra& store, const platform::Beneath& disk, const std::string& relative, const std::string& target,
               const Veltra::ExtractionRun::made_t& entry) {
    const int file = disk.openFile(relative, platform::Access::READ_WRITE);
    platform::Status status;
    // One name only: a second one would be a way to the data from
    // elsewhere that this run did not make.
    if (file >= 0 && platform::statusOf(file, status) && entry.same(status) && status.links == 1) return file;
    platform::close(file);
    store.log->print("\"%s\" is no longer the file this extraction made: it is not written", Log::ERROR,
                     logtext::shortened(target).c_str());
    return platform::INVALID_FILE;
}

bool noteMade(Veltra& store, const std::string& relative, int file, uint64_t size) {
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!run) return true;
    platform::Status status;
    if (!platform::statusOf(file, status)) return false;
    run->own(relative, status, size, true);
    return true;
}

void dropUnfinished(Veltra& store) {
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!run) return;
    const std::vector<std::pair<std::string, Veltra::ExtractionRun::made_t>> left = run->unfinished();
    bool resuming = false;
    if (store.interrupt.load()) {
        std::lock_guard<std::mutex> guard(store.resumeLock);
        resuming = store.resumeActive;
    }
    // Made from its folder: removed there by its name, only while the name
    // still shows the recorded file.
    for (const auto& [id, record] : run->unfinishedAt()) {
        // Only chunks that arrived can be vouched for by a resume line.
        if (resuming && record.entry.arrived != 0) continue;
        const std::shared_ptr<platform::Descriptor> folder = folderOf(store, record.folder);
        platform::Status recorded;
        recorded.device = record.entry.device;
        recorded.inode = record.entry.inode;
        if (folder) platform::Beneath::removeFileIfSame(folder->get(), record.name, recorded);
    }
    if (left.empty()) return;
    auto disk = extraction::disk(store);
    if (!disk) return;
    for (const auto& [relative, entry] : left) {
        // Only chunks that arrived can be vouched for by a resume line.
        if (resuming && entry.arrived != 0) continue;
        platform::Status status;
        if (disk->status(relative, status) && entry.same(status)) disk->remove(relative);
    }
}

}  // namespace extraction
}  // namespace orvik
