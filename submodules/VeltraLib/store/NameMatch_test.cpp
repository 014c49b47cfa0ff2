#include "store/NameMatch.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/Framework.h"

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

}  // namespace
