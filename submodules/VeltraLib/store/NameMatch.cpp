#include "store/NameMatch.h"

#include "runtime/Framework.h"
#include "store/Transliterate.h"

namespace orvik {

namespace {

// "*.txt", ".txt", "*txt" and "txt" all name the extension "txt"; a bare
// "*." names none.
bool extensionMatches(const Framework& fw, const std::u16string& query,
                      const std::u16string& extension) {
    if (query.size() > 2 && query[0] == u'*' && query[1] == u'.')
        return fw.compare(query.substr(2), extension);
    if (query[0] == u'.' || query[0] == u'*') return fw.compare(query.substr(1), extension);
    return fw.compare(query, extension);
}

}  // namespace

NameQuery makeNameQuery(const std::u16string& query, bool exact) {
    NameQuery prepared;
    prepared.text = query;
    prepared.exact = exact;
    if (!exact) prepared.latin = transliterate(query);
    return prepared;
}

bool nameMatches(const Framework& fw, const NameQuery& query, const std::u16string& name,
                 const std::u16string& extension) {
    if (query.text.empty()) return false;
    const std::u16string full = extension.empty() ? name : name + u'.' + extension;
    if (fw.compare(query.text, full)) return true;
    if (!query.exact && fw.compare(query.text, name)) return true;
    if (!extension.empty() && extensionMatches(fw, query.text, extension)) return true;
    if (query.exact) return false;
    if (fw.contains(query.text, full)) return true;
    return !query.latin.empty() && fw.contains(query.latin, transliterate(full));
}

std::u16string toUtf16(const Framework& fw, const std::string& text) { return fw.convert(text); }

}  // namespace orvik
