// Helpers shared by the store operations: the read gate, the link record,
// the name tests, the path containment test, hexadecimal text, the
// collection of ids below a node, the part-file scan and the rollback of
// node placements.

#include <algorithm>
#include <cstdlib>

#include "runtime/CityHash.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/LargePages.h"
#include "runtime/platform/Path.h"
#include "store/Veltra.h"

namespace orvik {

namespace {

// Each wchar_t is taken as one whole code point, so the four-byte form is reached only where
// wchar_t is wider than 16 bits. U+00E9 becomes the bytes C3 A9.
std::string utf8(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        const uint32_t code = static_cast<uint32_t>(c);
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }
    return out;
}

}  // namespace

// ---- read gate ----

void Veltra::Gate::lock(uint8_t kind) {
    // The same flag is read again in unlock, so the gate must not be enabled or disabled while a
    // holder is inside: the unlock would then have no matching lock, or be left out.
    if (!enabled_) return;
    if (kind == READ) read_.lock();
    else if (kind == FLUSH) flush_.lock();
}

// Takes the kind given to lock. A kind that is neither READ nor FLUSH is ignored in both, so such
// a pair stays balanced.
void Veltra::Gate::unlock(uint8_t kind) {
    if (!enabled_) return;
    if (kind == READ) read_.unlock();
    else if (kind == FLUSH) flush_.unlock();
}

// ---- link record ----

std::wstring Veltra::systemDrive() {
    const char* drive = std::getenv("SystemDrive");
    if (!drive) return L"C:";
    std::wstring out;
    // Widened through unsigned char, so that a byte from 0x80 up does not turn into a negative
    // wide character.
    for (const char* c = drive; *c; ++c) out += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    return out;
}

// Stores the path as a 16-bit piece count followed by each piece's 16-bit length and bytes. "a\b"
// becomes 02 00, 01 00 61, 01 00 62. An empty text leaves the earlier path in place.
void Veltra::Link::setPath(const std::string& text) {
    if (text.empty()) return;
    // Split by hand: component bytes are kept exactly (no trimming), so a
    // target whose names begin or end with spaces is not changed.
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        // A leading backslash yields an empty first piece, which path() later fills with the
        // system drive.
        const size_t cut = text.find('\\', start);
        pieces.push_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    data_.clear();
    relative_ = pieces.front().find(':') == std::string::npos && text.front() != '\\';
    // The system drive is left out of the record, so the link follows the drive of the machine
    // that reads it: written under C: and read under E:, "C:\Data" comes back as "e:\Data".
    // Another drive is kept by name.
    if (!relative_ && pieces.front().find(':') != std::string::npos &&
        framework_->compare(pieces.front(), utf8(systemDrive())))
        pieces.front().clear();
    // Count and lengths must fit in 16 bits. The old data is already cleared here, so a path that
    // does not fit leaves no path at all, and bytes() then returns no record.
    if (pieces.size() >= 65536) return;
    for (const std::string& piece : pieces)
        if (piece.size() > 65535) return;
    auto put16 = [this](size_t value) {
        data_.push_back(char(value & 0xFF));
        data_.push_back(char((value >> 8) & 0xFF));
    };
    put16(pieces.size());
    for (const std::string& piece : pieces) {
        put16(piece.size());
        data_.insert(data_.end(), piece.begin(), piece.end());
    }
}

// Rebuilds the text from the pieces. A record that ends too early gives an empty path, not the
// part read so far.
std::string Veltra::Link::path() const {
    auto get16 = [this](size_t at) {
        return size_t(static_cast<unsigned char>(data_[at])) | size_t(static_cast<unsigned char>(data_[at + 1])) << 8;
    };
    if (data_.size() < 2) return {};
    const size_t count = get16(0);
    std::string result;
    size_t at = 2;
    for (size_t i = 0; i < count; ++i) {
        // The subtraction cannot wrap: at starts at 2 with at least two bytes present, and it
        // moves on only over bytes checked to be there.
        if (data_.size() - at < 2) return {};
        const size_t length = get16(at);
        at += 2;
        if (length > data_.size() - at) return {};
        std::string component(data_.begin() + at, data_.begin() + at + length);
        at += length;
        if (i > 0 && !result.empty() && result.back() != '\\') result += '\\';
        // Only the first piece of an absolute path is changed: an omitted drive is filled in from
        // the current environment, and the drive is put in lower case. The other pieces keep their
        // bytes.
        if (i == 0 && !relative_) {
            if (component.find(':') == std::string::npos) component = utf8(systemDrive());
            framework_->transform(component, Framework::LOWER);
        }
        result += component;
    }
    return result;
}

// Layout: one byte for relative, eight for the target with the lowest first, then the data of
// setPath. Nine bytes or fewer hold no path, and the link is left unchanged. The lengths inside
// are not checked until path() walks them.
void Veltra::Link::read(const std::vector<char>& record) {
    if (record.size() <= 9) return;
    relative_ = record[0] != 0;
    target_ = 0;
    for (int i = 0; i < 8; ++i) target_ |= uint64_t(static_cast<unsigned char>(record[1 + i])) << (8 * i);
    data_.assign(record.begin() + 9, record.end());
}

// The reverse of read. Without path data there is no record, even when a target is set.
std::vector<char> Veltra::Link::bytes() const {
    if (data_.empty()) return {};
    std::vector<char> record;
    record.reserve(9 + data_.size());
    record.push_back(relative_ ? 1 : 0);
    for (int i = 0; i < 8; ++i) record.push_back(char((target_ >> (8 * i)) & 0xFF));
    record.insert(record.end(), data_.begin(), data_.end());
    return record;
}

// ---- names and paths ----

// Judged on the name and the extension apart, never joined: an extraction
// asks this for every node it writes, and the dot that would join them is
// one of the characters a name of only dots and spaces consists of anyway
// ("." and ".." are such names).
bool Veltra::nameAllowed(const std::string& nodeName, const std::string& extension) {
    if (nodeName.empty()) return false;
    constexpr std::string_view blank = ". ";
    // An empty extension counts as blank too, so "." alone is refused while "." with the extension
    // "a" passes.
    if (nodeName.find_first_not_of(blank) == std::string::npos &&
        extension.find_first_not_of(blank) == std::string::npos)
        return false;
    // The length is given because the first character is a NUL; measured as a C string, the set
    // would be empty and ban nothing.
    constexpr std::string_view banned("\0/:\\", 4);
    return nodeName.find_first_of(banned) == std::string::npos && extension.find_first_of(banned) == std::string::npos;
}

// Takes the shared lock itself, so a caller that already holds access must use nameFreeLocked: a
// shared_mutex may not be locked twice by one thread.
bool Veltra::nameFree(const std::string& nodeName, const std::string& extension, uint64_t parent,
                      uint64_t own) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return nameFreeLocked(nodeName, extension, parent, own);
}

bool Veltra::nameFreeLocked(const std::string& nodeName, const std::string& extension, uint64_t parent,
                            uint64_t own) const {
    // The index answers the common case without walking the directory. A miss settles it, but a
    // hit is only a hint, since two names can share a hash, and is confirmed against the children
    // below.
    if (nodeName.empty() || !names.has(nodeName, extension, parent)) return true;
    const std::string full = extension.empty() ? nodeName : nodeName + "." + extension;
    auto directory = tree.find(parent);
    if (directory == tree.end()) return true;
    for (const auto& [id, child] : directory->second) {
        // Lets a node keep its own name; with own at 0 no child is passed over.
        if (own != 0 && (id == own || child.first == own)) continue;
        if (fw->compare(child.fullName(), full)) return false;
    }
    return true;
}

// Compares text only and resolves no "..". A directory is not inside itself.
bool Veltra::isInsidePath(const std::string& directory, const std::string& path) {
    if (directory.empty() || directory.size() >= path.size()) return false;
    // Byte for byte: this file system tells names apart by case.
    if (path.compare(0, directory.size(), directory) != 0) return false;
    if (directory.back() == platform::separator) return true;
    // The next byte must be a separator, or "/dest" would seem to hold "/destination/x". The index
    // is in range because the path is longer than the directory.
    return path[directory.size()] == platform::separator;
}

std::string Veltra::toHex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        out += digits[value >> 4];
        out += digits[value & 0xF];
    }
    return out;
}

// ---- trees, parts, rollbacks ----

std::set<uint64_t> Veltra::collect(uint64_t id) const {
    std::shared_lock<std::shared_mutex> guard(access);
    return collectLocked(id);
}

// The caller holds access. The result includes the starting id itself, even when no such node
// exists.
std::set<uint64_t> Veltra::collectLocked(uint64_t id) const {
    std::set<uint64_t> result;
    // Id 0 stands for the whole store, with everything in secrets left out.
    if (id == 0) {
        for (const auto& [nodeId, node] : byId)
            if (!inSecretsLocked(nodeId)) result.insert(nodeId);
        return result;
    }
    // An explicit stack, so that a deep tree does not use up the call stack.
    std::vector<uint64_t> stack{id};
    while (!stack.empty()) {
        const uint64_t current = stack.back();
        stack.pop_back();
        if (!result.insert(current).second) continue;  // a damaged tree may repeat ids
        // Tested after the insert: a secrets node met on the walk is in the result, but its pieces
        // and children are not followed.
        if (inSecretsLocked(current)) continue;
        const Node* node = nodeLocked(current).second;
        if (node && (node->kind == NODE_FILE || node->kind == NODE_LINK)) {
            const std::set<uint64_t> pieces = chunksLocked(current);
            result.insert(pieces.begin(), pieces.end());
        }
        auto directory = tree.find(current);
        if (directory == tree.end()) continue;
        for (const auto& [childId, child] : directory->second) stack.push_back(childId);
    }
    return result;
}

bool Veltra::ownsPartUid(const std::string& partUid) const {
    return Pyxa::uidsMatch(uid, partUid);
}

void Veltra::scanParts() {
    const std::string first = partName(0);
    // Only the directory of this name is used; the parts in it are recognised by their headers.
    const std::string directory(platform::parent(first));
    std::map<uint32_t, std::string> found;
    Pyxa probe(fw, log);
    fs.readDir(directory.empty() ? std::string(".") : directory, {}, false,
               [&](Filesystem::type_t type, std::string_view entry) {
                   if (type != Filesystem::REGULAR) return;
                   const std::string path(entry);
                   const size_t dot = path.find_last_of('.');
                   // The cheap extension test comes first, so that other files are not probed.
                   if (dot == std::string::npos || !fw->compare(path.substr(dot + 1), std::string(PART_EXTENSION)))
                       return;
                   uint32_t part = 0, count = 0;
                   std::string partUid;
                   if (!probe.part(path, part, count, partUid)) return;
                   if (!ownsPartUid(partUid)) {
                       log->print("Partition %u of container \"%s\" belongs to another archive", Log::WARNING,
                                  part, file.c_str());
                       return;
                   }
                   // The number comes from the header, so a renamed part is still found. Part 0 is
                   // not recorded, and of two files with the same number the one listed later
                   // wins.
                   if (part != 0) found[part] = path;
               });
    // Locked only for the swap, not while the files are read. The whole map is replaced, so parts
    // that have vanished drop out.
    std::lock_guard<std::mutex> guard(partsLock);
    parts.swap(found);
}

void Veltra::restorePlacement(const std::vector<placement_t>& entries) {
    std::unique_lock<std::shared_mutex> guard(access);
    restorePlacementLocked(entries);
}

// The caller holds access exclusively. Entries are applied in order, so for a node listed twice
// the last one stands. The nodes must still exist, since the entries hold plain pointers.
void Veltra::restorePlacementLocked(const std::vector<placement_t>& entries) {
    for (const placement_t& entry : entries) {
        if (!entry.node) continue;
        entry.node->place = entry.place;
        entry.node->part = entry.part;
        entry.node->address = entry.address;
    }
}

// ---- name index and source registry ----

uint64_t Veltra::NameIndex::key(const std::string& nodeName, const std::string& extension) const {
    std::string full = extension.empty() ? nodeName : nodeName + "." + extension;
    // One trailing NUL or backslash is dropped, so that a name with and without it gets the same
    // key.
    if (!full.empty() && (full.back() == '\0' || full.back() == '\\')) full.pop_back();
    fw_->transform(full, Framework::LOWER);
    return CityHash64(full.data(), full.size());
}

// The mask works only for a table whose size is a power of two and not zero; callers see to both.
size_t Veltra::NameIndex::homeOf(uint64_t directory, uint64_t hash) const {
    // The name hash is well mixed already; the directory is spread over it.
    return size_t(hash ^ (directory * 0x9E3779B97F4A7C15ull)) & (table_.size() - 1);
}

// Places are a power of two; every pair is placed again.
void Veltra::NameIndex::growLocked(size_t places) {
    std::vector<Pair> old;
    old.swap(table_);
    platform::reserveLarge(table_, places);
    table_.assign(places, Pair{0, 0});
    for (const Pair& pair : old) {
        if (pair.directory == 0 && pair.hash == 0) continue;
        // Linear probing that wraps at the end. The old pairs are distinct, so no duplicate test
        // is needed and used_ stays as it is.
        size_t at = homeOf(pair.directory, pair.hash);
        while (table_[at].directory != 0 || table_[at].hash != 0) at = (at + 1) & (places - 1);
        table_[at] = pair;
    }
}

void Veltra::NameIndex::add(const std::string& nodeName, const std::string& extension, uint64_t directory) {
    if (nodeName.empty()) return;
    addKey(key(nodeName, extension), directory);
}

void Veltra::NameIndex::addKey(uint64_t hash, uint64_t directory) {
    std::lock_guard<std::mutex> guard(mutex_);
    // Two zeros mark a free place in the table, so the real pair of zeros is kept as a flag
    // instead.
    if (directory == 0 && hash == 0) {
        zeroPair_ = true;
        return;
    }
    // Keeps at least half the places free, which also ends every probe: 64 places take 32 pairs,
    // and the 33rd, with 66 > 64, grows the table to 128.
    if ((used_ + 1) * 2 > table_.size()) growLocked(std::max<size_t>(64, table_.size() * 2));
    size_t at = homeOf(directory, hash);
    for (; table_[at].directory != 0 || table_[at].hash != 0; at = (at + 1) & (table_.size() - 1))
        if (table_[at].directory == directory && table_[at].hash == hash) return;
    table_[at] = Pair{directory, hash};
    ++used_;
}

bool Veltra::NameIndex::has(const std::string& nodeName, const std::string& extension, uint64_t parent) const {
    if (nodeName.empty()) return false;
    return hasKey(key(nodeName, extension), parent);
}

bool Veltra::NameIndex::hasKey(uint64_t hash, uint64_t parent) const {
    std::lock_guard<std::mutex> guard(mutex_);
    if (parent == 0 && hash == 0) return zeroPair_;
    // Tested before homeOf, whose mask needs a table with places.
    if (table_.empty()) return false;
    // The walk can stop at the first free place, because addKey would have put the pair there.
    for (size_t at = homeOf(parent, hash); table_[at].directory != 0 || table_[at].hash != 0;
         at = (at + 1) & (table_.size() - 1))
        if (table_[at].directory == parent && table_[at].hash == hash) return true;
    return false;
}

void Veltra::NameIndex::clear() {
    std::lock_guard<std::mutex> guard(mutex_);
    // The swap gives the memory back, which clear() on the vector would keep.
    std::vector<Pair>().swap(table_);
    used_ = 0;
    zeroPair_ = false;
}

size_t Veltra::NameIndex::size() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return used_ + (zeroPair_ ? 1 : 0);
}

void Veltra::NameIndex::reserve(size_t pairs) {
    std::lock_guard<std::mutex> guard(mutex_);
    // Twice as many places as pairs, to match the limit in addKey: 100 pairs lead to 256 places.
    // The table is never made smaller here.
    size_t places = 64;
    while (places < pairs * 2) places *= 2;
    if (places > table_.size()) growLocked(places);
}

}  // namespace orvik
