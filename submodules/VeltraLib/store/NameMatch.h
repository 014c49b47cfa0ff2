#pragma once

// The literal pass of the name search: how a query is compared with the
// names of the children of one directory. With `exact` only the full name or
// the extension (also after a leading "*.", "." or "*") count; without it the
// bare name, any part of the full name and the same in Latin spelling count
// too.
//
// The store forwards `Veltra::matchNames` to NameMatcher::match (the store
// class is not needed here: its node type is a template parameter, its
// secrets test a callback).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

class Framework;

// A query prepared once per search: the folds are those of Framework::compare
// and contains, taken once here instead of at every name.
struct NameQuery {
    std::u16string text;
    std::u16string latin;  // transliterated text; empty for an exact search
    bool exact = false;
    std::u16string foldedText;
    std::u16string foldedLatin;
    std::u16string foldedExtension;  // the extension the query names: "*.txt", ".txt", "*txt", "txt"
    bool latinIsText = false;        // foldedLatin equals foldedText
};

NameQuery makeNameQuery(const std::u16string& query, bool exact);

// Buffers one thread reuses from name to name, so that matching allocates
// nothing for a name in ASCII.
struct NameScratch {
    std::u16string full;
    std::u16string folded;
    std::u16string latin;
};

// One name made ready for the comparisons: its full name (name "." extension,
// or the name alone) folded, and the text its Latin spelling is made from.
// The views point into the scratch buffers.
struct PreparedName {
    std::u16string_view folded;
    std::u16string_view spelled;  // the full name; the folded one for ASCII (spelled the same)
    size_t nameLength = 0;        // units of the name in `folded`
    bool hasExtension = false;
    bool ascii = false;           // folded straight from ASCII bytes
};

// A node's name and extension (UTF-8, as the store keeps them) made ready.
PreparedName prepareName(const Framework& fw, const std::string& name, const std::string& extension,
                         NameScratch& scratch);

// The comparisons that need no Latin spelling: the full name, the bare name
// (not exact), the extension the query names, any part of the full name (not
// exact). The folds are those of Framework::compare and contains.
inline bool literalMatches(const NameQuery& query, std::u16string_view folded, size_t nameLength,
                           bool hasExtension) {
    const std::u16string_view wanted = query.foldedText;
    if (folded == wanted) return true;
    if (!query.exact && folded.substr(0, nameLength) == wanted) return true;
    if (hasExtension && folded.substr(nameLength + 1) == query.foldedExtension) return true;
    if (query.exact) return false;
    return folded.find(wanted) != std::u16string_view::npos;
}

// `out` becomes the Latin spelling of `spelled`, folded as the query's is.
void foldedLatinInto(std::u16string_view spelled, std::u16string& out);

// Whether the name needs its Latin spelling looked at once literalMatches
// said no: only without exact, and not for an ASCII name that spells as
// itself sought by a query that does too (the same letters were just
// searched for).
inline bool latinNeeded(const NameQuery& query, bool asciiSpellsAsItself) {
    return !query.exact && !query.foldedLatin.empty() && !(asciiSpellsAsItself && query.latinIsText);
}

// Whether a node of that name and extension (both UTF-16, the extension
// without its dot, empty when none) is a hit for the query.
bool nameMatches(const Framework& fw, const NameQuery& query, const std::u16string& name,
                 const std::u16string& extension);

// The same for a name and extension in UTF-8, as the store keeps them.
bool nameMatches(const Framework& fw, const NameQuery& query, const std::string& name,
                 const std::string& extension, NameScratch& scratch);

// UTF-8 to UTF-16 through the utility object (kept out of this header).
std::u16string toUtf16(const Framework& fw, const std::string& text);

// A hint to bring the characters of a name into the cache; nothing where the
// compiler has no such hint.
inline void prefetchName(const std::string& name) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(name.data());
#else
    (void)name;
#endif
}

// Calls visit(id, child) for every child in order. The nodes of a large
// directory lie scattered in memory, and waiting for them is most of a pass
// over it: a second iterator runs a few nodes ahead and has their names
// fetched while the current ones are looked at.
template <class Node, class Visit>
void forEachChildAhead(const std::map<uint64_t, Node>& children, Visit&& visit) {
    constexpr int AHEAD = 8;
    auto ahead = children.begin();
    for (int i = 0; i < AHEAD && ahead != children.end(); ++i) ++ahead;
    for (const auto& [id, child] : children) {
        if (ahead != children.end()) {
            prefetchName(ahead->second.name);
            ++ahead;
        }
        visit(id, child);
    }
}

// Node needs the fields kind (2 = directory), index (chunk index), name and
// extension (UTF-8); Ref is built as Ref{parent id, const Node*}.
template <class Node, class Ref>
struct NameMatcher {
    std::vector<Ref>* result = nullptr;
    bool exact = false;
    bool hideSecrets = false;
    const Framework* fw = nullptr;
    std::function<bool(uint64_t)> inSecrets;  // the node or an ancestor is a secrets node

    // Appends (parent, child) for every matching child, in ascending id order.
    void match(const std::u16string& query, uint64_t parent,
               const std::map<uint64_t, Node>& children) const;
    void match(const NameQuery& query, uint64_t parent, const std::map<uint64_t, Node>& children) const;
};

template <class Node, class Ref>
void NameMatcher<Node, Ref>::match(const std::u16string& query, uint64_t parent,
                                   const std::map<uint64_t, Node>& children) const {
    if (query.empty() || children.empty() || !result || !fw) return;
    match(makeNameQuery(query, exact), parent, children);
}

template <class Node, class Ref>
void NameMatcher<Node, Ref>::match(const NameQuery& query, uint64_t parent,
                                   const std::map<uint64_t, Node>& children) const {
    if (query.text.empty() || children.empty() || !result || !fw) return;
    NameScratch scratch;
    forEachChildAhead(children, [&](uint64_t id, const Node& child) {
        // Later chunks of a file are never hits; its first chunk stands for it.
        if (static_cast<int>(child.kind) != 2 && child.index != 0) return;
        // The name first: the secrets test is the dearer one, and few names hit.
        if (!nameMatches(*fw, query, child.name, child.extension, scratch)) return;
        if (hideSecrets && inSecrets && inSecrets(id)) return;
        result->push_back(Ref{parent, &child});
    });
}

}  // namespace orvik
