#include "store/NameMatch.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <set>

#include "runtime/Framework.h"
#include "store/Transliterate.h"

namespace {

using orvik::Framework;

// The fields the matcher reads of a store node.
struct Node {
    uint8_t kind = 1;
    uint32_t index = 0;
    std::string name;
    std::string extension;
};
using Ref = std::pair<uint64_t, const Node*>;
using Matcher = orvik::NameMatcher<Node, Ref>;

struct Case {
    std::u16string query;
    bool exact;
    std::string name;
    std::string extension;
    bool hit;
};

TEST(NameMatch, QueriesAgainstOneName) {
    const Framework fw;
    const Case cases[] = {
        // Full name, any letter case, with or without exact.
        {u"report.txt", false, "report", "TXT", true},
        {u"report.txt", true, "report", "TXT", true},
        // Bare name and parts only without exact.
        {u"report", false, "report", "TXT", true},
        {u"report", true, "report", "TXT", false},
        {u"port", false, "report", "TXT", true},
        {u"REP", false, "report", "TXT", true},
        {u"port", true, "report", "TXT", false},
        // Extension patterns, with or without exact.
        {u"*.txt", true, "report", "txt", true},
        {u".txt", true, "report", "txt", true},
        {u"*txt", true, "report", "txt", true},
        {u"txt", true, "report", "txt", true},
        {u"*.txt", false, "report", "txt", true},
        {u"*.txt", true, "report", "doc", false},
        {u"*.", true, "report", "txt", false},
        {u"*.", false, "report", "txt", false},
        // A directory has no extension: the extension rules never apply.
        {u"docs", true, "docs", "", true},
        {u"oc", false, "docs", "", true},
        {u"oc", true, "docs", "", false},
        {u"*.docs", true, "docs", "", false},
        // Through the Latin spelling, without exact only.
        {u"privet", false, "привет", "txt", true},
        {u"privet", true, "привет", "txt", false},
        {u"ПРИВ", false, "privet", "txt", true},
        {u"shchuka", false, "щука", "", true},
        {u"tsar", false, "царь", "png", true},
        {u"Юля", false, "Yulia", "jpg", true},
        {u"xyz", false, "привет", "txt", false},
        {u"", false, "report", "txt", false},
    };
    for (const Case& c : cases) {
        const auto query = orvik::makeNameQuery(c.query, c.exact);
        EXPECT_EQ(orvik::nameMatches(fw, query, fw.convert(c.name), fw.convert(c.extension)), c.hit)
            << fw.convert(c.query) << (c.exact ? " (exact) " : " ") << c.name << "." << c.extension;
    }
}

TEST(NameMatch, MatcherSkipsLaterChunksAndHiddenSecrets) {
    const Framework fw;
    std::map<uint64_t, Node> children;
    children[3] = Node{1, 0, "movie", "mkv"};   // first chunk
    children[4] = Node{1, 1, "movie", "mkv"};   // later chunk
    children[5] = Node{2, 0, "movies", ""};     // directory
    children[6] = Node{1, 0, "movie", "txt"};   // inside a secrets node
    children[9] = Node{1, 0, "music", "mp3"};
    const std::set<uint64_t> secret = {6};

    std::vector<Ref> result;
    Matcher matcher{&result, false, true, &fw, [&](uint64_t id) { return secret.count(id) != 0; }};
    matcher.match(u"movie", 7, children);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0], Ref(7, &children[3]));
    EXPECT_EQ(result[1], Ref(7, &children[5]));

    // Inside a secrets node the search shows its nodes.
    result.clear();
    matcher.hideSecrets = false;
    matcher.match(u"movie", 7, children);
    EXPECT_EQ(result.size(), 3u);
    EXPECT_EQ(result.back().second, &children[6]);

    // An empty query or an empty directory adds nothing.
    result.clear();
    matcher.match(u"", 7, children);
    matcher.match(u"movie", 7, {});
    EXPECT_TRUE(result.empty());
}

// The search's rule of letter case, written out unit by unit: A-Z and
// U+0410..U+042F by +32, U+0400..U+040F by +80, the rest through towlower.
char16_t ruleFold(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0x410 && c <= 0x42F)) return char16_t(c + 32);
    if (c >= 0x400 && c <= 0x40F) return char16_t(c + 80);
    return char16_t(std::towlower(wint_t(c)));
}

bool ruleEqual(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ruleFold(a[i]) != ruleFold(b[i])) return false;
    return true;
}

bool ruleContains(std::u16string_view needle, std::u16string_view text) {
    if (needle.empty() || needle.size() > text.size()) return false;
    for (size_t start = 0; start + needle.size() <= text.size(); ++start)
        if (ruleEqual(needle, text.substr(start, needle.size()))) return true;
    return false;
}

// The literal test spelled out name by name, with nothing prepared or folded
// ahead: what the quick path must agree with.
bool ruleMatches(const std::u16string& query, bool exact, const std::u16string& name,
                 const std::u16string& extension) {
    if (query.empty()) return false;
    const std::u16string full = extension.empty() ? name : name + u'.' + extension;
    if (ruleEqual(query, full) || (!exact && ruleEqual(query, name))) return true;
    if (!extension.empty()) {
        std::u16string_view named = query;
        if (named.size() > 2 && named.substr(0, 2) == u"*.") named.remove_prefix(2);
        else if (named[0] == u'.' || named[0] == u'*') named.remove_prefix(1);
        if (ruleEqual(named, extension)) return true;
    }
    if (exact) return false;
    if (ruleContains(query, full)) return true;
    const std::u16string latin = orvik::transliterate(query);
    return ruleContains(latin, orvik::transliterate(full));
}

// The prepared query and the reused buffers (ASCII names folded from their
// bytes, others converted) give what the rule gives, for Latin, Cyrillic and
// mixed names, long ones before short ones, in the C locale and in a UTF-8
// one where towlower knows more than ASCII.
TEST(NameMatch, PreparedMatchAgreesWithTheRule) {
    const Framework fw;
    const std::pair<std::string, std::string> names[] = {
        {"maveltor_RANOL_1234_extra_long_name", "jpg"}, {"Report", "TXT"}, {"ranol", ""}, {"x", ""},
        {"tsar", "png"}, {"Kharkov", "doc"}, {"shchuka", ""}, {"Xerox", "pdf"}, {"Yuliya", "JPG"},
        {"tz", ""}, {"a.b", "c"}, {"privet", "DOC"}, {"привет", "txt"}, {"ПРИВЕТ_ranol", ""}, {"Щука", "png"},
        {"Ёлка", "txt"}, {"Ђак", ""}, {"Ѐра", ""}, {"файл_01", "TXT"}, {"Straße", "doc"}, {"ÀÉÎ", "txt"},
        {"\xF0\x9F\x93\x81 box", "zip"}, {"bad\xC3", "txt"},
    };
    const std::u16string queries[] = {
        u"ranol", u"RAN", u"txt", u"*.TXT", u".txt", u"*txt", u"*.", u"privet", u"ПРИВ", u"царь",
        u"tsar", u"car", u"щука", u"shuka", u"xerox", u"kseroks", u"iulia", u"Юля", u"ks", u"report.txt",
        u"ёлка", u"elka", u"ђак", u"ѐр", u"straße", u"é", u"àéî.TXT", u"_01.t", u"a.b.c", u"b.c", u"\xFFFD",
    };
    const char* locales[] = {"C", "C.UTF-8"};
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : locales) {
        if (!std::setlocale(LC_ALL, locale)) continue;
        orvik::NameScratch scratch;  // shared by every name, as the matcher shares it
        size_t hits = 0;
        size_t tried = 0;
        for (const bool exact : {false, true}) {
            for (const std::u16string& query : queries) {
                const orvik::NameQuery prepared = orvik::makeNameQuery(query, exact);
                for (const auto& [name, extension] : names) {
                    const bool expected = ruleMatches(query, exact, fw.convert(name), fw.convert(extension));
                    EXPECT_EQ(orvik::nameMatches(fw, prepared, name, extension, scratch), expected)
                        << locale << ": " << fw.convert(query) << (exact ? " (exact) in " : " in ") << name << "."
                        << extension;
                    hits += expected;
                    ++tried;
                }
            }
        }
        // The table means something only with hits and misses both.
        EXPECT_GT(hits, tried / 20) << locale;
        EXPECT_LT(hits, tried / 2) << locale;
    }
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
