#pragma once

// The name cache of the search: for every directory of the tree, the names
// of its children as the literal pass compares them (folded, and their Latin
// spelling where it differs from the folded name) in contiguous buffers, with
// the node each stands for, in the order of the child map. Without it the
// literal pass over a large tree spends most of its time walking the
// scattered nodes of the child maps and preparing the same names again at
// every search.
//
// A snapshot belongs to one state of the tree. The search takes it only when
//   - `treeGeneration` is where it was when the snapshot was built: clearPaths
//     moves it, and every change of existing nodes (rename, move, removal,
//     apply, clear, open, and the undo of each) calls clearPaths while it
//     holds `access` exclusively (new code that changes the name, extension
//     or kind of a node in place, or moves nodes, must call it too);
//   - the outline of the tree is the same: the directories in order and, for
//     each, the address of its child map, its number of children and its
//     first and last child id. New nodes (add, mkdir, link) take ids above
//     every id in use, so they change the last id of their directory or add
//     a directory.
// Checking the outline costs one step per directory, none per name. A
// stale snapshot is built again from the tree, under the cache's own mutex
// (the search holds `access` shared only, and several may run at once);
// when only outlines changed, the directories whose outline stayed keep
// their prepared names.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "store/NameMatch.h"
#include "store/RunOnThreads.h"
#include "store/Veltra.h"

namespace orvik {

class NameCache {
public:
    using Children = std::map<uint64_t, Veltra::Node>;

    // One child as the literal pass compares it.
    struct Name {
        enum : uint8_t {
            HAS_EXTENSION = 1,
            SECRETS = 2,            // a secrets node itself
            LATIN_SAME = 4,         // the Latin spelling is the folded name
            ASCII_AS_ITSELF = 8,    // ASCII that spellsAsItself
        };
        uint32_t folded = 0;  // offset in Directory::folded
        uint32_t latin = 0;   // offset in Directory::latin (unless LATIN_SAME)
        uint32_t length = 0;
        uint32_t nameLength = 0;  // units of the name before the "." of the extension
        uint32_t latinLength = 0;
        uint8_t flags = 0;
    };

    // The children of one directory that can be hits: later chunks of a file
    // are left out (its first chunk stands for it).
    struct Directory {
        uint64_t id = 0;
        // The outline of the child map when it was read.
        const Children* children = nullptr;
        size_t count = 0;
        uint64_t firstId = 0;
        uint64_t lastId = 0;

        std::u16string folded;  // the folded full names, one after another
        std::u16string latin;   // the folded Latin spellings that differ from them
        std::vector<Name> names;
        std::vector<const Veltra::Node*> nodes;  // beside `names`

        // Appends (id, node) for every hit among names[from, to), in order.
        void match(const NameQuery& query, bool hideSecrets, size_t from, size_t to,
                   std::vector<Veltra::NodeRef>& result) const;
    };

    struct Snapshot {
        uint64_t generation = 0;
        std::vector<std::shared_ptr<const Directory>> directories;  // in the order of `tree`
        // Whether the store's tree is still the one this was built from
        // (`access` held).
        bool fits(const Veltra& store) const;
    };

    // The snapshot of the tree as it is; built when there is none or the
    // tree changed. The caller holds `access` (shared is enough). Throws
    // what building throws (std::bad_alloc): the caller then walks the tree.
    std::shared_ptr<const Snapshot> current(const Veltra& store);

private:
    std::mutex mutex_;
    std::shared_ptr<const Snapshot> snapshot_;  // mutex_
};

// Threads for a pass over `names` names in `items` pieces of work: one below
// 20000 names (one thread is quicker than starting more), else up to the
// store's thread count.
size_t threadsFor(const Veltra& store, size_t names, size_t items);

// The literal pass of the search, shared by `search` and the tests: the
// directories searched, in the order of `tree`, and their hits.
namespace literal {

using Directory = std::pair<uint64_t, const NameCache::Children*>;

// Every directory `search` looks into: the directory alone (only), or it and
// every directory below it (directory 0: all of them). `access` held.
std::vector<Directory> select(const Veltra& store, uint64_t directory, bool only);

enum class Path { CACHE, WALK };

// Appends the literal hits in the selected directories, directories in
// their order and children in id order; on several threads for a large tree.
// CACHE compares the prepared names of the store's name cache, WALK the
// nodes of the child maps (also taken when the cache cannot be built); both
// give the same hits. `access` held (shared is enough).
void match(const Veltra& store, const std::vector<Directory>& selected, const std::u16string& text, bool exact,
           bool hideSecrets, std::vector<Veltra::NodeRef>& result, Path path = Path::CACHE);

}  // namespace literal

}  // namespace orvik
