#include "runtime/RegExp.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using orvik::RegExp;
using Strings = std::vector<std::string>;

TEST(RegExp, EmptyPatternOrTextIsNotAnError) {
    RegExp regexp;
    regexp.setError("earlier", 7);
    EXPECT_EQ(regexp.build("", {RegExp::UTF8}), nullptr);
    const auto expression = regexp.build("a", {});
    ASSERT_NE(expression, nullptr);
    EXPECT_TRUE(regexp.exec("", expression).empty());
    EXPECT_TRUE(regexp.exec("a", nullptr).empty());
    EXPECT_EQ(regexp.lastError(), "earlier");
}

TEST(RegExp, CacheSharesExpressionsByFlagsNotOptionOrder) {
    RegExp regexp;
    const auto first = regexp.build("abc", {RegExp::UTF8, RegExp::ICASE});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(regexp.build("abc", {RegExp::ICASE, RegExp::UTF8, RegExp::ICASE}), first);
    EXPECT_NE(regexp.build("abc", {RegExp::UTF8}), first);
    EXPECT_NE(regexp.build("abcd", {RegExp::UTF8, RegExp::ICASE}), first);

    // Codes without a flag do not change the key.
    const auto icase = regexp.build("x", {RegExp::ICASE});
    const auto padded = regexp.build("x", {RegExp::option_t(0), RegExp::option_t(1), RegExp::ICASE,
                                           RegExp::option_t(9)});
    EXPECT_EQ(padded, icase);
}

TEST(RegExp, CacheNeverKeepsAnExpressionAlive) {
    RegExp regexp;
    auto expression = regexp.build("a+b", {});
    std::weak_ptr<RegExp::Expression> watcher = expression;
    expression.reset();
    EXPECT_TRUE(watcher.expired());

    // Rebuilding compiles anew and the new one is cached in its place.
    const auto rebuilt = regexp.build("a+b", {});
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(rebuilt->ok);
    EXPECT_EQ(regexp.build("a+b", {}), rebuilt);
    EXPECT_EQ(regexp.exec("xaab", rebuilt), Strings{"aab"});
}

TEST(RegExp, ExpressionOutlivesItsBuilder) {
    std::shared_ptr<RegExp::Expression> expression;
    {
        RegExp regexp;
        expression = regexp.build("(a)", {});
    }
    ASSERT_NE(expression, nullptr);
    EXPECT_TRUE(expression->ok);
}

TEST(RegExp, InvalidPatternGivesNullAndTheCompileMessage) {
    RegExp regexp;
    EXPECT_EQ(regexp.build("(", {}), nullptr);
    EXPECT_NE(regexp.lastError().find("offset"), std::string::npos) << regexp.lastError();
    EXPECT_EQ(regexp.build("[z-a]", {RegExp::UTF8}), nullptr);
}

TEST(RegExp, GroupsAndEmptyMatches) {
    RegExp regexp;
    struct Case {
        const char* pattern;
        std::string text;
        Strings expected;
    };
    const Case cases[] = {
        {"a*", "bbb", {}},                              // only empty matches exist
        {"(a+)(b)?", "xaac", {"aa", "aa", ""}},         // optional group not taken
        {"(\\d+)-(\\d+)", "tel 12-345 x", {"12-345", "12", "345"}},
        {"a.b", std::string("a\0b", 3), {std::string("a\0b", 3)}},  // NUL inside the subject
        {"c$", std::string("ab\0c", 4), {"c"}},         // the whole length is searched
        {"q", "abc", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(regexp.exec(c.text, regexp.build(c.pattern, {})), c.expected);
    }
    EXPECT_TRUE(regexp.exec("bbb", regexp.build("a*", {})).empty());
    EXPECT_NE(regexp.lastError().find("match"), std::string::npos) << regexp.lastError();
}

TEST(RegExp, NoSubReportsOnlyThatItMatched) {
    RegExp regexp;
    const auto expression = regexp.build("(a)(b)", {RegExp::NOSUB});
    EXPECT_EQ(regexp.exec("xaby", expression), Strings{""});
    EXPECT_TRUE(regexp.exec("xy", expression).empty());
}

TEST(RegExp, OptionsChangeMatching) {
    RegExp regexp;
    struct Case {
        const char* pattern;
        std::vector<RegExp::option_t> options;
        std::string text;
        Strings expected;
    };
    const Case cases[] = {
        {"abc", {}, "xABC", {}},
        {"abc", {RegExp::ICASE}, "xABC", {"ABC"}},
        {"a.b", {}, "a\nb", {}},
        {"a.b", {RegExp::DOTALL}, "a\nb", {"a\nb"}},
        {"^b", {}, "a\nb", {}},
        {"^b", {RegExp::MULTILINE}, "a\nb", {"b"}},
        {"a+", {}, "aaa", {"aaa"}},
        {"a+", {RegExp::UNGREEDY}, "aaa", {"a"}},
        {"a+?", {RegExp::UNGREEDY}, "aaa", {"aaa"}},
        {"^.$", {}, "\xD1\x8F", {}},
        {"^.$", {RegExp::UTF8}, "\xD1\x8F", {"\xD1\x8F"}},
        {"b", {RegExp::NOTEMPTY}, "abc", {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " options " + std::to_string(c.options.size()));
        const auto expression = regexp.build(c.pattern, c.options);
        ASSERT_NE(expression, nullptr);
        EXPECT_EQ(regexp.exec(c.text, expression), c.expected);
    }
}

TEST(RegExp, ThreadsShareOneCompiledExpression) {
    RegExp regexp;
    constexpr int kThreads = 4;
    std::vector<std::shared_ptr<RegExp::Expression>> built(kThreads);
    std::vector<int> matched(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            built[t] = regexp.build("(\\w+)@(\\w+)", {RegExp::UTF8});
            for (int i = 0; i < 200; ++i) {
                const Strings match = regexp.exec("mail u" + std::to_string(i) + "@host", built[t]);
                if (match.size() == 3 && match[1] == "u" + std::to_string(i) && match[2] == "host") ++matched[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(built[t], built[0]);
        EXPECT_EQ(matched[t], 200);
    }
}

}  // namespace
