#pragma once

// Thread-safe regular expressions over PCRE2's POSIX interface. Compiled
// expressions are shared by pointer and cached weakly, so one (flags,
// pattern) is compiled once while anybody still holds it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace orvik {

class RegExp {
public:
    // Option codes; the compile flags are the OR of the codes' flags, so
    // order and repetition do not matter. Codes 0, 1 and above 8 add nothing.
    enum option_t : uint8_t {
        UTF8 = 2,       // pattern and subject are UTF-8
        NOSUB = 3,      // captured groups are not reported
        DOTALL = 4,     // "." also matches line breaks
        UNGREEDY = 5,   // quantifiers are lazy unless followed by "?"
        ICASE = 6,      // case-insensitive
        NOTEMPTY = 7,   // handed to the compiler, which ignores it
        MULTILINE = 8,  // "^" and "$" also match at line breaks
    };

    // One compiled pattern. Only build() creates one, and only when the
    // pattern compiled. The POSIX regex_t lives in the source file so its
    // macros (regcomp, REG_*) stay out of every includer.
    class Expression {
    public:
        struct Compiled;

        Expression();
        ~Expression();  // regfree when ok
        Expression(const Expression&) = delete;
        Expression& operator=(const Expression&) = delete;

        bool ok = false;
        std::unique_ptr<Compiled> compiled;
    };

    RegExp();
    RegExp(const RegExp&) = delete;
    RegExp& operator=(const RegExp&) = delete;

    // The compiled expression, from the cache when a holder still keeps it;
    // null for an empty pattern or one that does not compile.
    std::shared_ptr<Expression> build(const std::string& pattern, const std::vector<option_t>& options);

    // Element 0 is the match, element i captured group i ("" for a group
    // that took no part). Empty when nothing (non-empty) matched. The text
    // is passed by length, so it may hold NUL bytes.
    std::vector<std::string> exec(const std::string& text, const std::shared_ptr<Expression>& expression);

    // Replaces the last error text (informational only).
    void setError(const char* text, size_t length);

    // A copy of the last error text, for diagnostics and tests.
    std::string lastError() const;

private:
    using Key = std::pair<int32_t, std::string>;

    std::string error_;
    std::mutex matchLock_;
    std::mutex buildLock_;
    mutable std::mutex errorLock_;
    std::map<Key, std::weak_ptr<Expression>> cache_;
};

}  // namespace orvik
