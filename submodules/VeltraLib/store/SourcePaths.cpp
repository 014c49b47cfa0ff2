// The registry of source paths (Veltra::SourcePaths): every node an add makes
// registers its disk path, so a million files register a million paths. Each
// path is held once, split into its folder (one copy for all the files in
// it) and its last component (in blocks), and found by path hash and by id
// through open-addressed tables of entry numbers. Rule: the first
// registration of an id and the first of a path (by its hash) win, and an
// entry, once made, never changes until clear().

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/CityHash.h"
#include "runtime/platform/Path.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

constexpr uint32_t FREE = UINT32_MAX;
constexpr size_t BLOCK_BYTES = size_t(1) << 20;

// Ids come in sequence: they are spread over the table before use.
uint64_t spreadId(uint64_t id) { return id * 0x9E3779B97F4A7C15ull; }

}  // namespace

struct Veltra::SourcePaths::State {
    // One path, the first registered under its hash, and the first id
    // registered with it.
    struct Entry {
        uint64_t key = 0;
        uint64_t id = 0;
        uint32_t folder = 0;  // in `folders`
        uint32_t block = 0;   // of the last component, in `blocks`
        uint32_t offset = 0;
        uint32_t length = 0;
    };

    std::deque<Entry> entries;  // a deque: growing never copies what is held
    // Entry numbers by key, and by the id that made the entry; FREE marks a
    // free place; at most half full.
    std::vector<uint32_t> byKey;
    std::vector<uint32_t> byId;
    size_t idsHeld = 0;
    // Ids registered under a path that another id had registered first (the
    // chunks of a file): their entry is that path's.
    std::unordered_map<uint64_t, uint32_t> aliases;
    std::deque<std::string> folders;  // text up to and with the last separator
    std::unordered_map<std::string_view, uint32_t> folderNumbers;  // views `folders`
    // The folder of the last path: an add registers a folder's files in a row.
    uint32_t lastFolder = FREE;
    std::vector<std::unique_ptr<char[]>> blocks;
    size_t blockSize = 0;  // of the last block
    size_t blockUsed = 0;

    // The place of `key` in byKey: its entry's, or the free one it would take.
    size_t keyPlace(uint64_t key) const {
        const size_t mask = byKey.size() - 1;
        for (size_t at = size_t(key) & mask;; at = (at + 1) & mask)
            if (byKey[at] == FREE || entries[byKey[at]].key == key) return at;
    }
    size_t idPlace(uint64_t id) const {
        const size_t mask = byId.size() - 1;
        for (size_t at = size_t(spreadId(id) >> 20) & mask;; at = (at + 1) & mask)
            if (byId[at] == FREE || entries[byId[at]].id == id) return at;
    }

    // The entry number of an id, or FREE.
    uint32_t entryOfId(uint64_t id) const {
        if (!byId.empty()) {
            const uint32_t found = byId[idPlace(id)];
            if (found != FREE) return found;
        }
        const auto alias = aliases.find(id);
        return alias == aliases.end() ? FREE : alias->second;
    }
    uint32_t entryOfKey(uint64_t key) const { return byKey.empty() ? FREE : byKey[keyPlace(key)]; }

    // Room for one more in a table of `held` numbers, rebuilt from `place`.
    template <class Place>
    static void grow(std::vector<uint32_t>& table, size_t held, Place place) {
        if ((held + 1) * 2 <= table.size()) return;
        std::vector<uint32_t> old = std::move(table);
        table.assign(std::max<size_t>(64, old.size() * 2), FREE);
        for (uint32_t number : old)
            if (number != FREE) table[place(number)] = number;
    }

    uint32_t folderOf(std::string_view text) {
        if (lastFolder != FREE && folders[lastFolder] == text) return lastFolder;
        const auto known = folderNumbers.find(text);
        if (known != folderNumbers.end()) return lastFolder = known->second;
        folders.emplace_back(text);
        const uint32_t number = uint32_t(folders.size() - 1);
        folderNumbers.emplace(std::string_view(folders.back()), number);
        return lastFolder = number;
    }

    // Copies the last component into the blocks; gives (block, offset).
    std::pair<uint32_t, uint32_t> keep(std::string_view leaf) {
        if (blocks.empty() || blockSize - blockUsed < leaf.size()) {
            blockSize = std::max(BLOCK_BYTES, leaf.size());
            blocks.push_back(std::make_unique<char[]>(blockSize));
            blockUsed = 0;
        }
        const uint32_t offset = uint32_t(blockUsed);
        if (!leaf.empty()) std::memcpy(blocks.back().get() + blockUsed, leaf.data(), leaf.size());
        blockUsed += leaf.size();
        return {uint32_t(blocks.size() - 1), offset};
    }

    std::string text(const Entry& entry) const {
        std::string out = folders[entry.folder];
        out.append(blocks[entry.block].get() + entry.offset, entry.length);
        return out;
    }

    uint32_t add(uint64_t key, uint64_t id, const std::string& path) {
        const size_t cut = path.rfind(platform::separator);
        const size_t leafAt = cut == std::string::npos ? 0 : cut + 1;
        const std::string_view whole(path);
        Entry entry;
        entry.key = key;
        entry.id = id;
        entry.folder = folderOf(whole.substr(0, leafAt));
        const auto [block, offset] = keep(whole.substr(leafAt));
        entry.block = block;
        entry.offset = offset;
        entry.length = uint32_t(path.size() - leafAt);
        entries.push_back(entry);
        const uint32_t number = uint32_t(entries.size() - 1);
        grow(byKey, entries.size() - 1, [this](uint32_t held) { return keyPlace(entries[held].key); });
        byKey[keyPlace(key)] = number;
        return number;
    }
};

Veltra::SourcePaths::SourcePaths() : state_(std::make_unique<State>()) {}

Veltra::SourcePaths::~SourcePaths() = default;

uint64_t Veltra::SourcePaths::hash(const std::string& path) {
    size_t length = path.size();
    if (length > 0 && (path[length - 1] == '\0' || path[length - 1] == '\\' || path[length - 1] == platform::separator))
        --length;
    return CityHash64(path.data(), length);
}

void Veltra::SourcePaths::set(uint64_t id, const std::string& path) {
    if (id == 0 || path.empty()) return;
    const uint64_t key = hash(path);
    std::lock_guard<std::mutex> guard(mutex_);
    State& state = *state_;
    const bool idKnown = state.entryOfId(id) != FREE;
    uint32_t entry = state.entryOfKey(key);
    if (entry == FREE) {
        entry = state.add(key, id, path);
        if (!idKnown) {
            State::grow(state.byId, state.idsHeld,
                        [&state](uint32_t held) { return state.idPlace(state.entries[held].id); });
            state.byId[state.idPlace(id)] = entry;
            ++state.idsHeld;
        }
        return;
    }
    if (!idKnown) state.aliases.emplace(id, entry);
}

std::string Veltra::SourcePaths::get(uint64_t id) const {
    std::lock_guard<std::mutex> guard(mutex_);
    const uint32_t entry = state_->entryOfId(id);
    return entry == FREE ? std::string() : state_->text(state_->entries[entry]);
}

uint64_t Veltra::SourcePaths::find(const std::string& path) const {
    const uint64_t key = hash(path);
    std::lock_guard<std::mutex> guard(mutex_);
    const uint32_t entry = state_->entryOfKey(key);
    return entry == FREE ? 0 : state_->entries[entry].id;
}

void Veltra::SourcePaths::clear(Teardown* teardown) {
    std::unique_ptr<State> old;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        old = std::exchange(state_, std::make_unique<State>());
    }
    if (teardown) teardown->hand(std::move(old));
}

}  // namespace orvik
