// Which file a part object reads and removes: a part file of a container is
// read and rewritten only while its header names that container's uid and
// the part's number. Rule: no byte of a file another container's part put at
// the name is handed out, and no such file is removed; the check is made on
// the file that is then read or removed, never on a name looked at before.

#include <cstring>

#include "format/Pyxa.h"
#include "runtime/Log.h"
#include "runtime/platform/File.h"

namespace orvik {

namespace {

bool allZero(const std::string& bytes) {
    for (char byte : bytes)
        if (byte != 0) return false;
    return true;
}

// A header naming `part` of the container of `uid`.
bool namesPart(const char* data, size_t size, const std::string& uid, uint32_t part) {
    Pyxa::header_t header;
    if (!Pyxa::parseHeader(data, size, header) || header.part != part) return false;
    const std::string found(reinterpret_cast<const char*>(header.uid), sizeof header.uid);
    return uid.size() != sizeof header.uid || Pyxa::uidsMatch(uid, found);
}

}  // namespace

bool Pyxa::uidsMatch(const std::string& container, const std::string& part) {
    return allZero(container) || container == part;
}

void Pyxa::expectPart(const std::string& uid, uint32_t part, const std::string& container) {
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    std::unique_lock<std::shared_mutex> lock(lock_);
    expected_.set = true;
    expected_.uid = uid;
    expected_.part = part;
    expected_.container = container;
}

bool Pyxa::namesExpectedPart(const char* head, size_t size) const {
    return !expected_.set || namesPart(head, size, expected_.uid, expected_.part);
}

// The reason a read of a part failed, when it is that the file at its name
// is another container's (a link to one included, so the name is followed).
bool Pyxa::foreignPart() {
    if (!expected_.set) return false;
    if (foreignLogged_.load()) return true;
    std::unique_ptr<PyxaFile::Handle> handle = files_->openRead(path_);
    std::vector<char> head;
    if (!handle || !handle->read(0, HEADER_SIZE, head) || namesExpectedPart(head.data(), head.size()))
        return false;
    refuseForeign();
    return true;
}

void Pyxa::refuseForeign() {
    if (!foreignLogged_.exchange(true))
        log_->print("Partition %u of container \"%s\" belongs to another archive", Log::ERROR, expected_.part,
                    expected_.container.c_str());
}

bool Pyxa::removePart(const std::string& path, uint32_t part) {
    std::string uid;
    {
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        uid.assign(reinterpret_cast<const char*>(uid_), sizeof uid_);
    }
    return files_->removeUnheld(path, HEADER_SIZE,
                                [&](const char* data, size_t size) { return namesPart(data, size, uid, part); });
}

// A file the system will not open for writing (a read-only last part an add
// appends to, say) is not damaged: what the user needs is the system's reason.
bool Pyxa::refuseUnwritable() {
    log_->print("PYXA: Container file [%s] cannot be written: %s", Log::ERROR, path_.c_str(),
                platform::errorText(claimError_).c_str());
    return false;
}

}  // namespace orvik
