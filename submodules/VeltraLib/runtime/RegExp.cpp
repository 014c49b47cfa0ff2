/*
 * Compiles patterns and runs them against texts, reporting failure by return value. build() turns
 * options into flags and looks in cache_ for an expression somebody still holds before compiling a
 * new one; exec() then takes that pointer and returns the matched pieces. Both leave the library's
 * message in error_, and exceptions are printed and end in an empty result. buildLock_ guards the
 * cache, matchLock_ admits one match at a time, and errorLock_ is taken inside either of them.
 */
#include "runtime/RegExp.h"

#include <pcre2posix.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

namespace orvik {

// Complete before the constructor and destructor below, because creating and deleting it through
// unique_ptr needs its size.
struct RegExp::Expression::Compiled {
    regex_t regex{};
};

RegExp::Expression::Expression() : compiled(std::make_unique<Compiled>()) {}

RegExp::Expression::~Expression() {
    // POSIX leaves a regex_t undefined when regcomp fails, so only a successful one may be freed.
    if (ok) {
        regfree(&compiled->regex);
        ok = false;
    }
}

namespace {

// Since the flags are part of the cache key, {ICASE, DOTALL} and {DOTALL, ICASE, ICASE} find the
// same expression.
int32_t compileFlags(const std::vector<RegExp::option_t>& options) {
    int32_t flags = 0;
    for (const RegExp::option_t option : options) {
        switch (option) {
            case RegExp::UTF8: flags |= REG_UTF; break;
            case RegExp::NOSUB: flags |= REG_NOSUB; break;
            case RegExp::DOTALL: flags |= REG_DOTALL; break;
            case RegExp::UNGREEDY: flags |= REG_UNGREEDY; break;
            case RegExp::ICASE: flags |= REG_ICASE; break;
            case RegExp::NOTEMPTY: flags |= REG_NOTEMPTY; break;
            case RegExp::MULTILINE: flags |= REG_NEWLINE; break;
            default: break;  // codes without a flag
        }
    }
    return flags;
}

void printException(const std::exception& error) {
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
    std::fprintf(stderr, "%s\n\n", outOfMemory ? "Memory allocation error" : error.what());
}

}  // namespace

RegExp::RegExp() = default;

void RegExp::setError(const char* text, size_t length) {
    std::lock_guard<std::mutex> lock(errorLock_);
    error_.assign(text, length);
}

std::string RegExp::lastError() const {
    std::lock_guard<std::mutex> lock(errorLock_);
    return error_;
}

// Stores the POSIX message of `code` as the last error text.
static void storeError(RegExp& owner, int code, const regex_t* regex) {
    char message[256] = {};
    if (regerror(code, regex, message, 255) > 0) owner.setError(message, std::strlen(message));
}

std::shared_ptr<RegExp::Expression> RegExp::build(const std::string& pattern,
                                                  const std::vector<option_t>& options) {
    std::shared_ptr<Expression> result;
    if (pattern.empty()) return result;
    try {
        Key key(compileFlags(options), pattern);
        std::lock_guard<std::mutex> lock(buildLock_);

        const auto found = cache_.find(key);
        if (found != cache_.end()) {
            if (auto alive = found->second.lock()) return alive;
            // The last holder has let go. The dead entry must be removed, because emplace() below
            // would leave an existing key untouched.
            cache_.erase(found);
        }

        auto expression = std::make_shared<Expression>();
        const int code = regcomp(&expression->compiled->regex, pattern.c_str(), key.first);
        expression->ok = code == 0;
        if (!expression->ok) {
            // Failures are not cached, so a bad pattern is compiled again on each call.
            storeError(*this, code, &expression->compiled->regex);
            return result;
        }
        // Comes before the move into result, which empties expression; the cache would otherwise
        // keep a pointer to nothing.
        cache_.emplace(std::move(key), expression);
        result = std::move(expression);
    } catch (const std::exception& error) {
        printException(error);
    }
    return result;
}

std::vector<std::string> RegExp::exec(const std::string& text, const std::shared_ptr<Expression>& expression) {
    std::vector<std::string> result;
    if (text.empty() || !expression) return result;
    try {
        std::lock_guard<std::mutex> lock(matchLock_);
        regex_t& regex = expression->compiled->regex;

        // Match offsets are 32-bit: a longer subject cannot be described.
        if (text.size() > size_t(INT_MAX)) {
            static const char tooLong[] = "subject too long";
            setError(tooLong, sizeof(tooLong) - 1);
            return result;
        }

        const bool noSub = (regex.re_cflags & REG_NOSUB) != 0;
        // One slot is needed even without groups, because slot 0 carries the text's range into
        // regexec. "(a)(b)?" has two groups and gets three slots; on "a" the result is "a", "a"
        // and "".
        const size_t slots = noSub ? 1 : regex.re_nsub + 1;
        std::vector<regmatch_t> match(slots, regmatch_t{-1, -1});
        match[0].rm_so = 0;
        match[0].rm_eo = regoff_t(text.size());

        const int code = regexec(&regex, text.data(), slots, match.data(), REG_STARTEND | REG_NOTEMPTY);
        // Finding no match counts as failure here too, so it also replaces the last error text.
        if (code != 0) {
            storeError(*this, code, &regex);
            return result;
        }

        result.resize(slots);
        // Without reported groups slot 0 may still hold the input range, which would pass for a
        // match of the whole text. A success thus returns one empty string, while no match returns
        // no elements.
        if (noSub) match[0] = regmatch_t{-1, -1};
        for (size_t i = 0; i < slots; ++i) {
            const regoff_t start = match[i].rm_so;
            const regoff_t end = match[i].rm_eo;
            if (start >= 0 && end >= start && size_t(end) <= text.size())
                result[i].assign(text, size_t(start), size_t(end - start));
        }
    } catch (const std::exception& error) {
        printException(error);
    }
    return result;
}

}  // namespace orvik
