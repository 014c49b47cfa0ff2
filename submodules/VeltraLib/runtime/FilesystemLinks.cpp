// Filesystem: attributes, permission bits, last-write times, identity, hard links, shell link
// files and extended attributes.

#include "runtime/Filesystem.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"
#include "runtime/platform/ShellLink.h"

namespace orvik {

namespace {

// Extended attributes live in the namespace every user may write.
constexpr std::string_view XATTR_NAMESPACE = "user.";

}  // namespace

// Zero stands for failure: an empty path, a missing file, a dangling symbolic link or an
// unreadable status. An ordinary file with nothing to report gets ATTRIBUTE_NORMAL from
// attributeBits instead.
uint32_t Filesystem::attributes(std::string_view path, bool resolve) const {
    if (path.empty() || type(path, true) == MISSING) return 0;
    std::string full = realpath(path, resolve);
    platform::Status info;
    // A status that cannot be read gives no bits at all, never every bit.
    if (full.empty() || !platform::status(full, info, true)) return 0;
    // The hidden bit follows the name in full. With resolve set that is the target of a link file,
    // but a symbolic link keeps its own name, while its kind and read-only state come from what it
    // leads to.
    return attributeBits(info.kind == platform::Kind::DIRECTORY, platform::isReadOnly(info), platform::leaf(full));
}

// ATTRIBUTE_NORMAL is returned alone, when no other bit applies. A read-only ".profile" gives
// ATTRIBUTE_READONLY and ATTRIBUTE_HIDDEN together, without it.
uint32_t Filesystem::attributeBits(bool directory, bool readOnly, std::string_view name) {
    uint32_t bits = 0;
    if (directory) bits |= ATTRIBUTE_DIRECTORY;
    if (readOnly) bits |= ATTRIBUTE_READONLY;
    if (!name.empty() && name.front() == '.') bits |= ATTRIBUTE_HIDDEN;
    return bits == 0 ? ATTRIBUTE_NORMAL : bits;
}

bool Filesystem::setAttributes(std::string_view path, uint32_t attributes, bool resolve) const {
    if (path.empty() || type(path, true) == MISSING) return false;
    std::string full = realpath(path, resolve);
    platform::Status info;
    if (full.empty() || !platform::status(full, info, true)) return false;
    // Read-only is the one bit this system can hold. On a directory it would
    // forbid creating and deleting its entries, which Windows' read-only
    // attribute of a directory never does, so directories keep their modes.
    if (info.kind == platform::Kind::DIRECTORY) return true;
    // Every other bit in attributes is dropped without an error, and a value lacking
    // ATTRIBUTE_READONLY makes the file writable again.
    return platform::setReadOnly(full, (attributes & ATTRIBUTE_READONLY) != 0);
}

bool Filesystem::setMode(std::string_view path, uint32_t bits) const {
    if (path.empty()) return false;
    // Not following here puts the bits on a link file itself, not on the file it names.
    const std::string full = realpath(path, false);
    if (!full.empty() && platform::setMode(full, bits)) return true;
    logSystemError(platform::lastError());
    return false;
}

uint32_t Filesystem::defaultMode() { return platform::defaultFileMode(); }

uint64_t Filesystem::mtime(std::string_view path, bool resolve) const {
    if (path.empty()) return 0;
    // With resolve clear the path is used as given and the status call does not follow a symbolic
    // link, so a link reports its own time. With resolve set both link files and symbolic links
    // are followed.
    std::string full = resolve ? realpath(path, true) : std::string(path);
    platform::Status info;
    if (full.empty() || !platform::status(full, info, resolve)) return 0;
    return info.modifiedMs;
}

bool Filesystem::setMtime(std::string_view path, uint64_t milliseconds, bool resolve) const {
    // Zero is what mtime returns on failure, so it is refused as a time; 1 is the smallest
    // accepted.
    if (path.empty() || milliseconds == 0) return false;
    std::string full = resolve ? realpath(path, true) : std::string(path);
    return !full.empty() && platform::setModified(full, milliseconds, resolve);
}

Filesystem::inode_t Filesystem::inode(std::string_view path) const {
    inode_t identity;
    platform::Status info;
    // The status is that of a symbolic link itself. On failure the caller gets the default
    // inode_t, with no error logged.
    if (path.empty() || !platform::status(path, info, false)) return identity;
    identity.volume = info.device;
    identity.index = info.inode;
    identity.links = info.links;
    return identity;
}

bool Filesystem::hardlink(std::string_view existing, std::string_view newLink) const {
    if (existing.empty() || newLink.empty()) return false;
    return platform::hardLink(existing, newLink);
}

// Builds the contents of a link file without writing anything; an empty result means failure,
// which symlink relies on.
std::string Filesystem::shellLinkBytes(std::string_view target) const {
    if (target.empty()) return {};
    // Following first means that a link made to a link file stores that file's target, not the
    // link file.
    std::string full = realpath(target, true);
    if (full.empty()) return {};
    size_t at = platform::lastSeparator(full);
    if (at == std::string::npos) return {};
    platform::ShellLink fields;
    fields.target = full;
    // The separator stays in the directory: for "/d/photo.jpeg" at is 2 and the result is "/d/".
    fields.workingDirectory = full.substr(0, at + 1);
    std::string_view component = platform::leaf(full);
    // The description ends before the first dot, so "a.tar.gz" gives "a". Without a dot find
    // returns npos and the whole name is kept.
    fields.description = std::string(component.substr(0, component.find('.')));
    return platform::encodeShellLink(fields);
}

bool Filesystem::symlink(std::string_view target, std::string_view link) const {
    try {
        if (target.empty() || link.empty()) return false;
        const std::string bytes = shellLinkBytes(target);
        // The contents are complete before the destination is touched, so a bad target leaves an
        // existing link file as it was.
        if (bytes.empty()) return false;
        std::string file = realpath(link, false);
        if (file.empty()) return false;
        // "pic" becomes "pic.lnk", while a name that already has the extension is kept.
        if (!isLinkName(file)) file = framework_->format("%s.lnk", file.c_str());
        return platform::replaceFile(file, bytes);
    } catch (const std::exception& error) {
        logException(error);
        return false;
    }
}

// Returns how many attributes were not stored, so 0 is full success. If the path cannot be used,
// every attribute counts as missed.
uint64_t Filesystem::setXattrs(std::string_view path, const std::vector<xattr_t>& attributes) const {
    uint64_t missed = 0;
    std::string full = path.empty() ? std::string() : realpath(path, false);
    for (const auto& [name, value] : attributes) {
        // System calls take the name as a C string, so a NUL inside would silently store the
        // attribute under a shorter name. Values may hold NULs.
        bool valid = !full.empty() && !name.empty() && name.find('\0') == std::string::npos;
        if (!valid || !platform::setExtendedAttribute(full, std::string(XATTR_NAMESPACE) + name, value))
            ++missed;
    }
    return missed;
}

uint64_t Filesystem::setXattrs(native_t file, const std::vector<xattr_t>& attributes) const {
    uint64_t missed = 0;
    for (const auto& [name, value] : attributes) {
        bool valid = file != INVALID_HANDLE && !name.empty() && name.find('\0') == std::string::npos;
        if (!valid || !platform::Beneath::setExtendedAttribute(file, std::string(XATTR_NAMESPACE) + name, value))
            ++missed;
    }
    return missed;
}

std::vector<Filesystem::xattr_t> Filesystem::xattrs(std::string_view path) const {
    std::vector<xattr_t> result;
    std::string full = path.empty() ? std::string() : realpath(path, false);
    std::string names;
    if (full.empty() || !platform::listExtendedAttributes(full, names)) return result;
    // The list is a run of NUL-terminated names.
    for (size_t at = 0; at < names.size();) {
        size_t end = names.find('\0', at);
        // A last name without its NUL runs to the end of the list.
        if (end == std::string::npos) end = names.size();
        std::string name = names.substr(at, end - at);
        // Advancing before the prefix test keeps a skipped name from being looked at forever.
        at = end + 1;
        // The size test also drops a bare "user.", which would give an empty name. "user.origin"
        // is returned as "origin".
        if (name.size() <= XATTR_NAMESPACE.size() || name.compare(0, XATTR_NAMESPACE.size(), XATTR_NAMESPACE) != 0)
            continue;
        std::string value;
        if (platform::getExtendedAttribute(full, name, value))
            result.emplace_back(name.substr(XATTR_NAMESPACE.size()), std::move(value));
    }
    return result;
}

}  // namespace orvik
