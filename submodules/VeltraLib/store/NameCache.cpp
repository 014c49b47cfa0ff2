/*
 * Turns the child names of each directory into contiguous search text and scans that text for a
 * query's hits. A search asks for the current snapshot, which is handed back as it is while it
 * fits the tree; otherwise a new one is built, sharing unchanged directories with the old and
 * preparing the rest, on threads if there are many names. Snapshots hold plain pointers to child
 * maps and nodes, so `access` must stay held for as long as their results are used.
 */
#include "store/NameCache.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "store/HNSW.h"
#include "store/Transliterate.h"

namespace orvik {

namespace {

// Offsets and lengths inside one directory are 32 bits: a directory whose
// names do not fit is left to the walk.
uint32_t units(size_t length) {
    // The cast alone would wrap 4294967296 to 0, and the name would then point at another name's
    // text.
    if (length > std::numeric_limits<uint32_t>::max()) throw std::length_error("names too long for the name cache");
    return uint32_t(length);
}

void readOutline(NameCache::Directory& directory, uint64_t id, const NameCache::Children& children) {
    directory.id = id;
    directory.children = &children;
    directory.count = children.size();
    // An empty map has no first or last element to read. Its ids stay 0, and sameOutline does not
    // compare them.
    if (!children.empty()) {
        directory.firstId = children.begin()->first;
        directory.lastId = children.rbegin()->first;
    }
}

// Takes constant time per directory, but cannot see a child renamed in place, so callers must
// compare generations first.
bool sameOutline(const NameCache::Directory& directory, uint64_t id, const NameCache::Children& children) {
    if (directory.id != id || directory.children != &children || directory.count != children.size()) return false;
    return children.empty() ||
           (directory.firstId == children.begin()->first && directory.lastId == children.rbegin()->first);
}

// Prepares the children of one directory as NameMatcher::match would, in
// the same order, once.
void build(const Framework& fw, uint64_t id, const NameCache::Children& children, NameCache::Directory& out) {
    readOutline(out, id, children);
    out.names.reserve(children.size());
    out.nodes.reserve(children.size());
    // The prepared views may point into this scratch, so each name is copied out before the next
    // one is prepared.
    NameScratch scratch;
    forEachChildAhead(children, [&](uint64_t, const Veltra::Node& child) {
        // `names` can therefore be shorter than `count`; ranges given to match must come from the
        // size of `names`.
        if (child.kind != Veltra::NODE_DIRECTORY && child.index != 0) return;
        const PreparedName prepared = prepareName(fw, child.name, child.extension, scratch);
        NameCache::Name name;
        // An offset survives the buffer growing, which a pointer would not: after "a.txt" the next
        // name starts at 5.
        name.folded = units(out.folded.size());
        name.length = units(prepared.folded.size());
        units(out.folded.size() + prepared.folded.size());  // its end fits too
        // For "Report.TXT" the length is 10 and this is 6.
        name.nameLength = units(prepared.nameLength);
        if (prepared.hasExtension) name.flags |= NameCache::Name::HAS_EXTENSION;
        if (child.kind == Veltra::NODE_SECRETS) name.flags |= NameCache::Name::SECRETS;
        out.folded.append(prepared.folded);
        // An ASCII name that spellsAsItself is its own Latin spelling: most
        // names are not spelled at all.
        const bool asItself = prepared.ascii && spellsAsItself(prepared.folded);
        if (asItself) name.flags |= NameCache::Name::ASCII_AS_ITSELF;
        if (!asItself) foldedLatinInto(prepared.spelled, scratch.latin);
        // The order matters: with asItself set, scratch.latin may still hold an earlier name's
        // spelling.
        if (asItself || scratch.latin == prepared.folded) {
            name.flags |= NameCache::Name::LATIN_SAME;
        } else {
            name.latin = units(out.latin.size());
            name.latinLength = units(scratch.latin.size());
            units(out.latin.size() + scratch.latin.size());  // its end fits too
            out.latin.append(scratch.latin);
        }
        out.names.push_back(name);
        out.nodes.push_back(&child);
    });
    out.folded.shrink_to_fit();
    out.latin.shrink_to_fit();
}

// The snapshot of the tree as it stands. With no change of existing nodes
// since `previous` (the same generation), a directory whose outline is the
// same keeps its prepared names; the others are prepared again.
std::shared_ptr<NameCache::Snapshot> buildSnapshot(const Veltra& store,
                                                   std::shared_ptr<const NameCache::Snapshot> previous) {
    auto snapshot = std::make_shared<NameCache::Snapshot>();
    // Read before the tree: a change that moves it later is not missed.
    snapshot->generation = store.treeGeneration.load();
    // An outline cannot show a rename, so nothing prepared under another generation may be kept.
    if (previous && previous->generation != snapshot->generation) previous.reset();
    // Every directory gets its slot up front, so each thread writes only its own and needs no
    // lock.
    snapshot->directories.resize(store.tree.size());
    struct Stale {
        size_t place;
        uint64_t id;
        const NameCache::Children* children;
    };
    std::vector<Stale> stale;
    size_t names = 0;
    size_t place = 0;
    for (const auto& [id, children] : store.tree) {
        bool kept = false;
        if (previous) {
            // Both lists are in the order of `tree`.
            const auto& old = previous->directories;
            // Searched by id because added or removed directories shift the places. The result may
            // be the next higher id, which sameOutline rejects.
            auto same = std::lower_bound(old.begin(), old.end(), id,
                                         [](const auto& directory, uint64_t wanted) { return directory->id < wanted; });
            if (same != old.end() && sameOutline(**same, id, children)) {
                snapshot->directories[place] = *same;
                kept = true;
            }
        }
        if (!kept) {
            stale.push_back({place, id, &children});
            names += children.size();
        }
        ++place;
    }
    const std::string error = runOnThreads(stale.size(), threadsFor(store, names, stale.size()), [&](size_t i) {
        auto directory = std::make_shared<NameCache::Directory>();
        build(*store.fw, stale[i].id, *stale[i].children, *directory);
        snapshot->directories[stale[i].place] = std::move(directory);
    });
    // Slots may still be null here, and fits dereferences every one, so the unfinished snapshot
    // must not get out.
    if (!error.empty()) throw std::runtime_error(error);
    return snapshot;
}

}  // namespace

std::shared_ptr<NameCache> makeNameCache() { return std::make_shared<NameCache>(); }

void NameCache::Directory::match(const NameQuery& query, bool hideSecrets, size_t from, size_t to,
                                 std::vector<Veltra::NodeRef>& result) const {
    const char16_t* const text = folded.data();
    const char16_t* const spelled = latin.data();
    for (size_t i = from; i < to; ++i) {
        const Name& name = names[i];
        const std::u16string_view full(text + name.folded, name.length);
        bool hit = literalMatches(query, full, name.nameLength, (name.flags & Name::HAS_EXTENSION) != 0);
        // The name "quarterly.txt" does not contain "kuarterli", but its Latin spelling does.
        if (!hit && latinNeeded(query, (name.flags & Name::ASCII_AS_ITSELF) != 0)) {
            if (name.flags & Name::LATIN_SAME)
                // The same text: with the same letters sought it was just searched.
                hit = !query.latinIsText && full.find(query.foldedLatin) != std::u16string_view::npos;
            else
                hit = std::u16string_view(spelled + name.latin, name.latinLength).find(query.foldedLatin) !=
                      std::u16string_view::npos;
        }
        // The flag marks a secrets node's own entry; the names inside it do not carry it.
        if (!hit || (hideSecrets && (name.flags & Name::SECRETS))) continue;
        result.emplace_back(id, nodes[i]);
    }
}

bool NameCache::Snapshot::fits(const Veltra& store) const {
    // Equal sizes also keep the iterator below from running past the end.
    if (generation != store.treeGeneration.load() || directories.size() != store.tree.size()) return false;
    auto directory = directories.begin();
    for (const auto& [id, children] : store.tree)
        if (!sameOutline(**directory++, id, children)) return false;
    return true;
}

std::shared_ptr<const NameCache::Snapshot> NameCache::current(const Veltra& store) {
    // Held during the build too, so searches arriving together wait and share one result.
    std::lock_guard<std::mutex> guard(mutex_);
    if (!snapshot_ || !snapshot_->fits(store)) {
        // Moved out first: if building throws, the cache is left empty and the next call starts
        // afresh.
        std::shared_ptr<const Snapshot> previous = std::move(snapshot_);
        snapshot_ = buildSnapshot(store, std::move(previous));
    }
    return snapshot_;
}

size_t threadsFor(const Veltra& store, size_t names, size_t items) {
    constexpr size_t PARALLEL_FROM = 20000;
    if (names < PARALLEL_FROM) return 1;
    // No more threads than pieces of work: 30000 names in 3 directories use at most 3. A store
    // thread count of 0 means the default.
    return std::min<size_t>(items, store.threads ? store.threads : HNSW::defaultThreads());
}

}  // namespace orvik
