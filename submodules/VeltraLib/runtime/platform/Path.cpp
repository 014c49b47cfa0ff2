/*
 * Treats paths as plain byte strings. Splitting rests on lastSeparator, so parent and leaf agree
 * on where the last name begins; absolute combines isAbsolute, currentDirectory and join before it
 * normalises. Only currentDirectory and expandEnvironment ask the system for anything. parent and
 * leaf return views into the caller's bytes, so that string must outlive the result.
 */
#include "runtime/platform/Path.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace orvik::platform {

std::string join(std::string_view base, std::string_view name) {
    std::string result(base);
    if (!result.empty() && result.back() != separator) result += separator;
    result += name;
    return result;
}

size_t lastSeparator(std::string_view path) {
    if (path.empty()) return std::string_view::npos;
    // "/a/b/" is searched as "/a/b" and gives 2; "/" is searched as "" and gives npos.
    std::string_view head = path.back() == separator ? path.substr(0, path.size() - 1) : path;
    return head.rfind(separator);
}

std::string_view parent(std::string_view path) {
    size_t at = lastSeparator(path);
    return at == std::string_view::npos ? std::string_view() : path.substr(0, at);
}

std::string_view leaf(std::string_view path) {
    size_t at = lastSeparator(path);
    std::string_view tail = at == std::string_view::npos ? path : path.substr(at + 1);
    if (!tail.empty() && tail.back() == separator) tail.remove_suffix(1);
    return tail;
}

std::string nameStem(std::string_view stem, size_t suffixBytes) {
    if (stem.size() + suffixBytes <= longestName) return std::string(stem);
    // FNV-1a: the digest only tells long stems apart, it guards nothing.
    uint64_t digest = 14695981039346656037ull;
    // The cast keeps bytes above 0x7F from being sign-extended into the upper bits of the digest.
    for (const char byte : stem) digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    static constexpr char digits[] = "0123456789abcdef";
    std::string mark = "~";
    // Takes the low 32 bits as eight hex digits, so mark is 9 bytes long.
    for (int shift = 28; shift >= 0; shift -= 4) mark += digits[(digest >> shift) & 0xF];
    if (suffixBytes + mark.size() >= longestName) return mark;
    // The stem is longer than cut here, because the early return took every stem that fits, so
    // stem[cut] below is in range. With a limit of 255 and a suffix of 20, cut starts at 226.
    size_t cut = longestName - suffixBytes - mark.size();
    // Never inside a character: a cut name stays valid UTF-8 where the name was.
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    return std::string(stem.substr(0, cut)) + mark;
}

bool isAbsolute(std::string_view path) { return !path.empty() && path.front() == separator; }

std::string currentDirectory() {
    std::vector<char> buffer(4096);
    while (true) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
        // ERANGE means the buffer was too small; any other error is final. Doubling from 4096
        // bytes ends after a try with 2 MiB.
        if (errno != ERANGE || buffer.size() > (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string absolute(std::string_view path) {
    if (path.empty()) return {};
    std::string full;
    if (isAbsolute(path)) {
        full = path;
    } else {
        std::string base = currentDirectory();
        if (base.empty()) return {};
        full = join(base, path);
    }
    // Split into names, dropping empty ones and "."; ".." removes its parent.
    std::vector<std::string_view> names;
    // The views in names point into full, which must stay unchanged until result is built.
    std::string_view rest(full);
    while (!rest.empty()) {
        size_t at = rest.find(separator);
        std::string_view name = rest.substr(0, at);
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (!names.empty()) names.pop_back();
            continue;
        }
        names.push_back(name);
    }
    std::string result;
    for (std::string_view name : names) {
        result += separator;
        result += name;
    }
    return result.empty() ? std::string(1, separator) : result;
}

std::string expandEnvironment(std::string_view path) {
    std::string result;
    size_t at = 0;
    while (at < path.size()) {
        size_t open = path.find('%', at);
        if (open == std::string_view::npos) break;
        size_t close = path.find('%', open + 1);
        if (close == std::string_view::npos) break;
        result.append(path.substr(at, open - at));
        // Both signs are used up whether or not the name is set, so a closing sign never opens the
        // next name. "%%" has an empty name and is kept without a lookup.
        std::string name(path.substr(open + 1, close - open - 1));
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        if (value != nullptr) {
            result += value;
            at = close + 1;
        } else {
            // An unknown name stays as it stands, both signs included.
            result.append(path.substr(open, close - open + 1));
            at = close + 1;
        }
    }
    result.append(path.substr(at));
    return result;
}

}  // namespace orvik::platform
