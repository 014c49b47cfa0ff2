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

// The test of one prepared name. Folding once stands for compare(query,
// full), compare(query, name), the extension compare and contains(query,
// full); contains(latin, transliterate(full)) folds the Latin spelling of
// the full name the same way.
bool preparedMatches(const NameQuery& query, const PreparedName& prepared, NameScratch& scratch) {
    if (query.text.empty()) return false;
    if (literalMatches(query, prepared.folded, prepared.nameLength, prepared.hasExtension)) return true;
    if (query.exact || query.foldedLatin.empty()) return false;
    // The dearer test last: the same rule as latinNeeded.
    if (prepared.ascii && query.latinIsText && spellsAsItself(prepared.folded)) return false;
    foldedLatinInto(prepared.spelled, scratch.latin);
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

void foldedLatinInto(std::u16string_view spelled, std::u16string& out) {
    transliterateInto(spelled, out);
    for (char16_t& unit : out) unit = compareFold(unit);
}

PreparedName prepareName(const Framework& fw, const std::string& name, const std::string& extension,
                         NameScratch& scratch) {
    PreparedName prepared;
    prepared.hasExtension = !extension.empty();
    if (isAscii(name) && isAscii(extension)) {
        // ASCII bytes are their own UTF-16 units: folded straight from the
        // bytes, no decoding, no allocation once the buffer has grown to the
        // longest name. Transliterate lower-cases ASCII the same way, so it
        // may spell the folded text.
        std::u16string& folded = scratch.folded;
        folded.resize(name.size() + (extension.empty() ? 0 : extension.size() + 1));
        char16_t* out = folded.data();
        foldAscii(name, out);
        if (!extension.empty()) {
            *out++ = u'.';
            foldAscii(extension, out);
        }
        prepared.folded = prepared.spelled = folded;
        prepared.nameLength = name.size();
        prepared.ascii = true;
        return prepared;
    }
    std::u16string& full = scratch.full;
    full = fw.convert(name);
    prepared.nameLength = full.size();
    if (!extension.empty()) full.append(1, u'.').append(fw.convert(extension));
    foldInto(full, scratch.folded);
    prepared.folded = scratch.folded;
    prepared.spelled = full;
    return prepared;
}

bool nameMatches(const Framework&, const NameQuery& query, const std::u16string& name,
                 const std::u16string& extension) {
    NameScratch scratch;
    scratch.full = name;
    if (!extension.empty()) scratch.full.append(1, u'.').append(extension);
    foldInto(scratch.full, scratch.folded);
    PreparedName prepared;
    prepared.folded = scratch.folded;
    prepared.spelled = scratch.full;
    prepared.nameLength = name.size();
    prepared.hasExtension = !extension.empty();
    return preparedMatches(query, prepared, scratch);
}

bool nameMatches(const Framework& fw, const NameQuery& query, const std::string& name,
                 const std::string& extension, NameScratch& scratch) {
    return preparedMatches(query, prepareName(fw, name, extension, scratch), scratch);
}

std::u16string toUtf16(const Framework& fw, const std::string& text) { return fw.convert(text); }

}  // namespace orvik
