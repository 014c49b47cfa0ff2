#include "store/NameMatch.h"

#include <string_view>

#include "runtime/Framework.h"
#include "runtime/FrameworkInternal.h"
#include "store/Transliterate.h"

namespace orvik {

namespace {

using framework_detail::compareFold;

// `out` becomes `text` under the fold of Framework::compare and contains, so
// that comparing folded texts unit by unit is what those two do.
void foldInto(std::u16string_view text, std::u16string& out) {
    out.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) out[i] = compareFold(text[i]);
}

// "*.txt", ".txt", "*txt" and "txt" all name the extension "txt"; a bare
// "*." names "." (no extension a name can end in).
std::u16string_view namedExtension(std::u16string_view query) {
    if (query.size() > 2 && query[0] == u'*' && query[1] == u'.') return query.substr(2);
    if (query[0] == u'.' || query[0] == u'*') return query.substr(1);
    return query;
}

bool isAscii(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The test of one name: `full` is name "." extension, or the name alone,
// `nameLength` the units of the name in it; `asciiFolded` tells that `full`
// is ASCII and already folded into scratch.folded (transliterate lower-cases
// ASCII the same way, so it may spell the folded text). Folding once stands
// for compare(query, full), compare(query, name), the extension compare and
// contains(query, full); contains(latin, transliterate(full)) folds the Latin
// spelling of `full` the same way.
bool fullNameMatches(const NameQuery& query, std::u16string_view full, size_t nameLength, bool hasExtension,
                     bool asciiFolded, NameScratch& scratch) {
    if (query.text.empty()) return false;
    if (!asciiFolded) foldInto(full, scratch.folded);
    const std::u16string_view folded = scratch.folded;
    const std::u16string_view wanted = query.foldedText;
    if (folded == wanted) return true;
    if (!query.exact && folded.substr(0, nameLength) == wanted) return true;
    if (hasExtension && folded.substr(nameLength + 1) == query.foldedExtension) return true;
    if (query.exact) return false;
    if (folded.find(wanted) != std::u16string_view::npos) return true;
    if (query.foldedLatin.empty()) return false;
    // An ASCII name that spells as itself, sought with a query that does
    // too, was just searched for the same letters.
    if (asciiFolded && query.latinIsText && spellsAsItself(folded)) return false;
    transliterateInto(full, scratch.latin);
    for (char16_t& unit : scratch.latin) unit = compareFold(unit);
    return scratch.latin.find(query.foldedLatin) != std::u16string::npos;
}

// Appends the ASCII bytes of `text` folded: A-Z by +32, the rest as they are.
void foldAscii(const std::string& text, char16_t*& out) {
    for (const char c : text) *out++ = c >= 'A' && c <= 'Z' ? char16_t(c + 32) : char16_t(c);
}

}  // namespace

NameQuery makeNameQuery(const std::u16string& query, bool exact) {
    NameQuery prepared;
    prepared.text = query;
    prepared.exact = exact;
    if (!exact) prepared.latin = transliterate(query);
    foldInto(prepared.text, prepared.foldedText);
    foldInto(prepared.latin, prepared.foldedLatin);
    if (!query.empty()) foldInto(namedExtension(query), prepared.foldedExtension);
    prepared.latinIsText = prepared.foldedLatin == prepared.foldedText;
    return prepared;
}

bool nameMatches(const Framework&, const NameQuery& query, const std::u16string& name,
                 const std::u16string& extension) {
    NameScratch scratch;
    scratch.full = name;
    if (!extension.empty()) scratch.full.append(1, u'.').append(extension);
    return fullNameMatches(query, scratch.full, name.size(), !extension.empty(), false, scratch);
}

bool nameMatches(const Framework& fw, const NameQuery& query, const std::string& name,
                 const std::string& extension, NameScratch& scratch) {
    if (isAscii(name) && isAscii(extension)) {
        // ASCII bytes are their own UTF-16 units: folded straight from the
        // bytes, no decoding, no allocation once the buffer has grown to the
        // longest name.
        std::u16string& folded = scratch.folded;
        folded.resize(name.size() + (extension.empty() ? 0 : extension.size() + 1));
        char16_t* out = folded.data();
        foldAscii(name, out);
        if (!extension.empty()) {
            *out++ = u'.';
            foldAscii(extension, out);
        }
        return fullNameMatches(query, folded, name.size(), !extension.empty(), true, scratch);
    }
    std::u16string& full = scratch.full;
    full = fw.convert(name);
    const size_t nameLength = full.size();
    if (!extension.empty()) full.append(1, u'.').append(fw.convert(extension));
    return fullNameMatches(query, full, nameLength, !extension.empty(), false, scratch);
}

std::u16string toUtf16(const Framework& fw, const std::string& text) { return fw.convert(text); }

}  // namespace orvik
