// The 117-byte header and the information block: serialising, parsing and
// reading them from a container file once per format object.

#include <cstring>
#include <exception>

#include "format/Pyxa.h"
#include "format/PyxaBytes.h"
#include "runtime/CityHash.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"

namespace orvik {

using namespace pyxa_detail;

namespace {

// The array has seven bytes with its closing zero; MAGIC_SIZE leaves that zero out of the written
// header and of the comparisons.
constexpr char MAGIC[] = "VELTRA";
constexpr size_t MAGIC_SIZE = 6;
constexpr size_t HASHED_END = 109;  // headerHash covers bytes 6 .. 108
// An older header keeps its hash in bytes 85 to 92 and hashes the 79 bytes from 6 to 84.
constexpr size_t OLD_HASHED_END = 85;

}  // namespace

const version_t& Pyxa::ownVersion() {
    static const version_t own(4, 0, 0, 0);
    return own;
}

// The order and width of the puts are the file format, and parseHeader has to read them back in
// the same order. Version lands at byte 6, flags at 10, salt at 13, uid at 29, part at 45,
// infoOffset at 53, indexOffset at 69, infoHash at 93 and the header's own hash at 109, which ends
// it at 117 bytes.
std::string Pyxa::writeHeader(const header_t& header) {
    std::string out(MAGIC, MAGIC_SIZE);
    char version[4];
    header.version.toBytes(version);
    out.append(version, 4);
    put<uint8_t>(out, header.flags);
    put<uint16_t>(out, header.keyBits);
    out.append(reinterpret_cast<const char*>(header.salt), 16);
    out.append(reinterpret_cast<const char*>(header.uid), 16);
    put<uint32_t>(out, header.part);
    put<uint32_t>(out, header.parts);
    put<uint64_t>(out, header.infoOffset);
    put<uint64_t>(out, header.infoSize);
    put<uint64_t>(out, header.indexOffset);
    put<uint64_t>(out, header.indexSize);
    put<uint64_t>(out, header.garbage);
    put<uint64_t>(out, header.infoHash);
    put<uint64_t>(out, header.indexHash);
    // The hash is computed before put appends it, while out holds exactly 109 bytes, so it covers
    // 103 bytes and not itself.
    put<uint64_t>(out, CityHash64(out.data() + MAGIC_SIZE, HASHED_END - MAGIC_SIZE));
    return out;
}

// Fields are gathered in a local header and copied out once the hash has matched, so a failure
// leaves the caller's header as it was. Offsets, sizes and version are not judged here; loadHeader
// does that.
bool Pyxa::parseHeader(const char* data, size_t size, header_t& header) {
    if (data == nullptr || size < HEADER_SIZE || std::memcmp(data, MAGIC, MAGIC_SIZE) != 0) return false;
    Cursor cursor(data + MAGIC_SIZE, HEADER_SIZE - MAGIC_SIZE);
    header_t h;
    uint8_t version[4];
    uint64_t hash = 0;
    cursor.bytes(version, 4);
    h.version = version_t::fromBytes(version);
    cursor.get(h.flags);
    cursor.get(h.keyBits);
    cursor.bytes(h.salt, 16);
    cursor.bytes(h.uid, 16);
    cursor.get(h.part);
    cursor.get(h.parts);
    cursor.get(h.infoOffset);
    cursor.get(h.infoSize);
    cursor.get(h.indexOffset);
    cursor.get(h.indexSize);
    cursor.get(h.garbage);
    cursor.get(h.infoHash);
    cursor.get(h.indexHash);
    cursor.get(hash);
    if (!cursor.ok() || hash != CityHash64(data + MAGIC_SIZE, HASHED_END - MAGIC_SIZE)) return false;
    header = h;
    return true;
}

bool Pyxa::isOldHeader(const char* data, size_t size, version_t& version) {
    if (data == nullptr || size < OLD_HEADER_SIZE || std::memcmp(data, MAGIC, MAGIC_SIZE) != 0) return false;
    if (load<uint64_t>(data + OLD_HASHED_END) != CityHash64(data + MAGIC_SIZE, OLD_HASHED_END - MAGIC_SIZE))
        return false;
    version = version_t::fromBytes(data + MAGIC_SIZE);
    return true;
}

// Texts are length-prefixed with four bytes, so empty ones still take room: a block with six empty
// texts is 16 + 6 * 4 = 40 bytes.
std::string Pyxa::writeInfo(const info_t& info) {
    std::string out;
    put<uint64_t>(out, info.created);
    put<uint64_t>(out, info.modified);
    putText(out, info.system);
    putText(out, info.author);
    putText(out, info.version);
    putText(out, info.contacts);
    putText(out, info.copyright);
    putText(out, info.description);
    return out;
}

bool Pyxa::parseInfo(const char* data, size_t size, info_t& info) {
    if (data == nullptr && size != 0) return false;
    Cursor cursor(data, size);
    info_t parsed;
    cursor.get(parsed.created);
    cursor.get(parsed.modified);
    cursor.text(parsed.system);
    cursor.text(parsed.author);
    cursor.text(parsed.version);
    cursor.text(parsed.contacts);
    cursor.text(parsed.copyright);
    cursor.text(parsed.description);
    if (!cursor.ok()) return false;  // bytes after the last text are ignored
    info = std::move(parsed);
    return true;
}

std::string Pyxa::systemName() const {
    switch (Framework::os()) {
        case 1: return "Unix";
        case 2: return "Linux";
        case 3:
        case 4: return "Windows";
        case 5: return "MacOS X";
        case 8: return "FreeBSD";
        case 9: return "Solaris";
        default: return "Unknown";
    }
}

// Reads and checks the header and the information block of the file at the
// path. Called under the mutex; a success is kept until the next clear.
bool Pyxa::loadHeader() {
    // A failure is not remembered: the next call reads the file and logs again.
    if (headerLoaded_) return true;
    const char* file = path_.c_str();
    try {
        auto handle = files_->openRead(path_);
        const uint64_t fileSize = handle ? handle->size() : UINT64_MAX;
        std::vector<char> bytes;
        version_t old;
        // This check has to come first, because an old header also fails parseHeader and its
        // version would then not be named in the log.
        if (handle && handle->read(0, OLD_HEADER_SIZE, bytes) && isOldHeader(bytes.data(), bytes.size(), old)) {
            log_->print("PYXA: Container [%s] has format %s, this library requires %s", Log::ERROR, file,
                        old.text().c_str(), ownVersion().text().c_str());
            // Without the handle the next condition fails, so an old container logs the general
            // message as well and returns there.
            handle.reset();
        }
        header_t header;
        if (!handle || fileSize == UINT64_MAX || !handle->read(0, HEADER_SIZE, bytes) ||
            !parseHeader(bytes.data(), bytes.size(), header)) {
            log_->print("PYXA: File [%s] is not a container or its header is damaged", Log::ERROR, file);
            return false;
        }
        // Copied now because bytes is reused for the information block.
        std::string headBytes(bytes.data(), HEADER_SIZE);
        // The block's place comes from the file: bound it by the file before
        // anything is allocated for it.
        info_t info;
        // The subtraction is reached only when the offset is within the file, so it cannot wrap. A
        // sum could: offset 200 and size 2^64 - 11 would add up to 189 and pass.
        const bool placed = header.infoOffset <= fileSize && header.infoSize <= fileSize - header.infoOffset &&
                            header.infoSize <= MAX_INFO_SIZE;
        if (!placed || !handle->read(header.infoOffset, header.infoSize, bytes) ||
            CityHash64(bytes.data(), bytes.size()) != header.infoHash ||
            !parseInfo(bytes.data(), bytes.size(), info)) {
            log_->print("PYXA: Information block of container [%s] is damaged", Log::ERROR, file);
            return false;
        }
        // Equal and older versions go on; 4.0.1 is refused by 4.0.0. Standing last, this message
        // means that the header and information block were intact.
        if (header.version > ownVersion()) {
            log_->print("PYXA: Container [%s] requires library with container format v%s", Log::ERROR, file,
                        header.version.text().c_str());
            return false;
        }
        // Members are set after the last check, so a refused file leaves the earlier header_ and
        // info_ in place.
        header_ = header;
        headerBytes_ = std::move(headBytes);
        info_ = std::move(info);
        headerLoaded_ = true;
        return true;
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return false;
    }
}

// Header queries read the header of an existing file once, without the
// index; a new container (replaced when saved) has no header to answer from.
Pyxa::info_t Pyxa::info() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!headerLoaded_ && state_ != STATE_NEW && files_->isFile(path_)) loadHeader();
    return info_;
}

version_t Pyxa::version() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (headerLoaded_) return header_.version;
    if (state_ == STATE_NEW || path_.empty() || !files_->exists(path_)) return ownVersion();
    if (!files_->isFile(path_)) return version_t();
    // A refused newer version is still the header's version.
    auto handle = files_->openRead(path_);
    std::vector<char> bytes;
    header_t header;
    // Just the header is read and nothing is kept, so a damaged information block does not hide
    // the version.
    if (handle && handle->read(0, HEADER_SIZE, bytes) && parseHeader(bytes.data(), bytes.size(), header))
        return header.version;
    return version_t();
}

bool Pyxa::isEncrypted() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    // False also stands for a header that could not be read, not just for a cleared flag.
    if (!headerLoaded_ && (state_ == STATE_NEW || !files_->isFile(path_) || !loadHeader())) return false;
    // The three flag queries test separate bits: flags 5 means encrypted and vault, but not
    // read-only.
    return (header_.flags & 1) != 0;
}

bool Pyxa::isReadOnly() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!headerLoaded_ && (state_ == STATE_NEW || !files_->isFile(path_) || !loadHeader())) return false;
    return (header_.flags & 2) != 0;
}

bool Pyxa::isVault() {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!headerLoaded_ && (state_ == STATE_NEW || !files_->isFile(path_) || !loadHeader())) return false;
    return (header_.flags & 4) != 0;
}

// Works on the given path and leaves this object's loaded header alone. The outputs are written on
// success only.
bool Pyxa::part(const std::string& path, uint32_t& part, uint32_t& parts, std::string& uid) {
    try {
        auto handle = files_->openRead(path);
        std::vector<char> bytes;
        version_t old;
        if (handle && handle->read(0, OLD_HEADER_SIZE, bytes) && isOldHeader(bytes.data(), bytes.size(), old)) {
            log_->print("PYXA: Container [%s] has format %s, this library requires %s", Log::ERROR, path.c_str(),
                        old.text().c_str(), ownVersion().text().c_str());
            return false;
        }
        header_t header;
        if (!handle || !handle->read(0, HEADER_SIZE, bytes) || !parseHeader(bytes.data(), bytes.size(), header))
            return false;
        part = header.part;
        parts = header.parts;
        // The uid is taken by length, as its 16 bytes may include zeros.
        uid.assign(reinterpret_cast<const char*>(header.uid), 16);
        return true;
    } catch (const std::exception& error) {
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return false;
    }
}

}  // namespace orvik
