// Filesystem: the object, status, canonical paths, types and name parts.

#include <algorithm>

#include "runtime/Filesystem.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"
#include "runtime/platform/ShellLink.h"

namespace orvik {

namespace {

constexpr std::string_view LINK_EXTENSION = ".lnk";
// Longest piece of a failed path, taken from its end, that the warning quotes.
constexpr size_t FAILED_PATH_TAIL = 64;

}  // namespace

// log may be null, and messages are then dropped; framework is used without a check by isLinkName,
// so it must be valid.
Filesystem::Filesystem(const Framework* framework, Log* log) : framework_(framework), log_(log) {}

void Filesystem::logSystemError(int error) const {
    // The text goes through "%s", so a percent sign in it is not read as a format.
    if (log_ != nullptr) log_->print("%s", Log::ERROR, platform::errorText(error).c_str());
}

void Filesystem::logException(const std::exception& error) const {
    if (log_ != nullptr) log_->print("%s", Log::ERROR, error.what());
}

// Returns 0 or -1 in the manner of the POSIX call and leaves status untouched on failure. Symbolic
// links are followed.
int Filesystem::stat(std::string_view path, stat_t& status) const {
    platform::Status info;
    if (!platform::status(path, info, true)) return -1;
    status.mode = info.mode;
    status.links = info.links;
    status.size = info.size;
    status.accessed = info.accessed;
    status.modified = info.modified;
    status.created = info.changed;
    return 0;
}

bool Filesystem::isLinkName(std::string_view path) const {
    // A path that is nothing but the extension is no link name.
    if (path.size() <= LINK_EXTENSION.size()) return false;
    std::string tail(path.substr(path.size() - LINK_EXTENSION.size()));
    return framework_->compare(tail, std::string(LINK_EXTENSION));
}

// Tells only whether the contents parse as a link; the target need not exist.
bool Filesystem::loadsAsLink(std::string_view path) const {
    platform::ShellLink link;
    return platform::readShellLink(path, link);
}

std::string Filesystem::followLink(const std::string& path) const {
    platform::ShellLink link;
    // An unreadable link and one without a target look alike to the caller, and canonical then
    // keeps the link file's own path.
    if (!platform::readShellLink(path, link) || link.target.empty()) return {};
    return link.target;
}

// Exceptions pass through to realpath, userPath and type, which each log them and return their own
// failure value.
std::string Filesystem::canonical(std::string_view path, bool follow) const {
    if (path.empty()) return {};
    std::string result = platform::absolute(path);
    if (result.empty()) {
        // The min keeps the start in range: a path of 100 bytes is cut from 36, one of 18 bytes
        // from 0.
        std::string_view tail = path.substr(path.size() - std::min(path.size(), FAILED_PATH_TAIL));
        if (log_ != nullptr)
            log_->print("Failed to get the canonical path of the address with %llu symbols, the tail is \"%s\"",
                    Log::WARNING, static_cast<unsigned long long>(path.size()), std::string(tail).c_str());
        return std::string(path);
    }
    if (follow && isLinkName(result)) {
        // One level only: the stored target is taken as it stands.
        std::string target = followLink(result);
        if (!target.empty()) return target;
    }
    return result;
}

std::string Filesystem::realpath(std::string_view path, bool follow) const {
    try {
        return canonical(path, follow);
    } catch (const std::exception& error) {
        logException(error);
        return {};
    }
}

std::string Filesystem::userPath(std::string_view path, bool follow) const {
    try {
        if (path.empty()) return {};
        // Expansion comes first so that separators and ".." brought in by a variable's value are
        // normalised too.
        return canonical(platform::expandEnvironment(path), follow);
    } catch (const std::exception& error) {
        logException(error);
        return {};
    }
}

// The resolve flag decides only whether a loadable link file is reported as LINK or REGULAR.
// Symbolic links are followed either way, so a dangling one is MISSING.
Filesystem::type_t Filesystem::type(std::string_view path, bool resolve) const {
    try {
        if (path.empty()) return MISSING;
        std::string full = canonical(path, false);
        if (full.empty()) return MISSING;
        platform::Status info;
        type_t result = MISSING;
        if (platform::status(full, info, true)) {
            switch (info.kind) {
                case platform::Kind::DIRECTORY: result = DIRECTORY; break;
                case platform::Kind::CHARACTER: result = CHARACTER; break;
                case platform::Kind::REGULAR: result = REGULAR; break;
                case platform::Kind::FIFO: result = FIFO; break;
                // A kind with no counterpart in type_t is treated as if nothing were there.
                default: result = MISSING; break;
            }
        }
        // Only a regular file can hold a link; opening anything else (a FIFO)
        // to look could block.
        if (resolve && result == REGULAR && isLinkName(full) && loadsAsLink(full)) result = LINK;
        return result;
    } catch (const std::exception& error) {
        logException(error);
        return MISSING;
    }
}

std::pair<std::string, std::string> Filesystem::fileComponents(std::string_view path, bool resolve,
                                                               bool firstDot) const {
    try {
        std::string full = realpath(path, resolve);
        if (full.empty()) return {};
        size_t at = platform::lastSeparator(full);
        if (at == std::string::npos) return {};
        // A directory's name is never split, so "photos.2024" has no extension.
        if (type(full, true) == DIRECTORY) return {std::string(platform::leaf(full)), std::string()};
        std::string base(platform::leaf(full));
        // For "archive.tar.gz" the first dot gives "archive" and "tar.gz", the last gives
        // "archive.tar" and "gz".
        size_t dot = firstDot ? base.find('.') : base.rfind('.');
        if (dot == std::string::npos) return {base, std::string()};
        // A trailing dot is fine: dot + 1 then equals the size, and substr returns an empty
        // string.
        return {base.substr(0, dot), base.substr(dot + 1)};
    } catch (const std::exception& error) {
        logException(error);
        return {};
    }
}

}  // namespace orvik
