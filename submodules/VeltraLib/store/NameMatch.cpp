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
// `nameLength` the units of the name in it. Folding `full` once stands for
// compare(query, full), compare(query, name), the extension compare and
// contains(query, full); contains(latin, transliterate(full)) folds the Latin
// spelling of `full` the same way.
bool fullNameMatches(const NameQuery& query, std::u16string_view full, size_t nameLength, bool hasExtension,
                     NameScratch& scratch) {
    if (query.text.empty()) return false;
    foldInto(full, scratch.folded);
    const std::u16string_view folded = scratch.folded;
    const std::u16string_view wanted = query.foldedText;
    if (folded == wanted) return true;
    if (!query.exact && folded.substr(0, nameLength) == wanted) return true;
    if (hasExtension && folded.substr(nameLength + 1) == query.foldedExtension) return true;
    if (query.exact) return false;
    if (folded.find(wanted) != std::u16string_view::npos) return true;
    if (query.foldedLatin.empty()) return false;
    transliterateInto(full, scratch.latin);
    for (char16_t& unit : scratch.latin) unit = compareFold(unit);
    return scratch.latin.find(query.foldedLatin) != std::u16string::npos;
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
    return prepared;
}

bool nameMatches(const Framework&, const NameQuery& query, const std::u16string& name,
                 const std::u16string& extension) {
    NameScratch scratch;
    scratch.full = name;
    if (!extension.empty()) scratch.full.append(1, u'.').append(extension);
    return fullNameMatches(query, scratch.full, name.size(), !extension.empty(), scratch);
}

bool nameMatches(const Framework& fw, const NameQuery& query, const std::string& name,
                 const std::string& extension, NameScratch& scratch) {
    std::u16string& full = scratch.full;
    size_t nameLength;
    if (isAscii(name) && isAscii(extension)) {
        // ASCII bytes are their own UTF-16 units: no decoding, no allocation
        // once the buffer has grown to the longest name.
        full.assign(name.begin(), name.end());
        nameLength = full.size();
        if (!extension.empty()) full.append(1, u'.').append(extension.begin(), extension.end());
    } else {
        full = fw.convert(name);
        nameLength = full.size();
        if (!extension.empty()) full.append(1, u'.').append(fw.convert(extension));
    }
    return fullNameMatches(query, full, nameLength, !extension.empty(), scratch);
}

std::u16string toUtf16(const Framework& fw, const std::string& text) { return fw.convert(text); }

}  // namespace orvik
