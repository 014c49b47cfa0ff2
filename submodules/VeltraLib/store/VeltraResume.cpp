// The extraction resume file ".veltra-extract": a header naming the
// container and the run's totals, then one line per finished node. A whole
// extraction keeps it so an interrupted run can continue without writing
// the finished nodes again.
//
// The file lies in a directory the user may share with anything, so it is
// read as outside input: never through a symbolic link, never beyond a size
// that the open container's node count explains, and a recorded line only
// counts when its size is the node's own data length and the bytes on disk
// still have the recorded checksum and, where the container keeps a checksum
// of the very bytes (a frame stored as it is), that one too.

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <shared_mutex>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"
#include "store/VeltraExtractRun.h"

namespace orvik {

namespace {

constexpr const char* MARKER = "VELTRA-EXTRACT";

// A run holds its lines back until this many bytes of them, or of the data
// they vouch for, wait: the file gets one write for hundreds of small files,
// and a run killed meanwhile has at most that much data to extract again.
constexpr size_t PENDING_LINES = 16 * 1024;
constexpr uint64_t PENDING_DATA = 8ull << 20;

// Decimal digits only; anything else, or a value past 64 bits, reads as 0.
uint64_t number(const std::string& text) {
    if (text.empty() || text.size() > 20) return 0;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        const uint64_t digit = uint64_t(c - '0');
        if (value > (UINT64_MAX - digit) / 10) return 0;
        value = value * 10 + digit;
    }
    return value;
}

std::vector<std::string> split(const std::string& text, char cut) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(cut, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// The whole file when it is a regular file (not a symbolic link) of at most
// `cap` bytes; "" otherwise.
std::string readCapped(const platform::Beneath& disk, const std::string& relative, uint64_t cap) {
    const int file = disk.openFile(relative, platform::Access::READ);
    if (file < 0) return {};
    std::string content;
    uint64_t size = 0, done = 0;
    if (platform::fileSize(file, size) && size <= cap) {
        content.resize(size);
        if (!platform::readAt(file, content.data(), size, 0, done) || done != size) content.clear();
    }
    platform::close(file);
    return content;
}

// What the container holds of a node's data, where the index says it
// (Pyxa::storedSlices); empty when its format object cannot be had.
std::vector<Pyxa::stored_t> storedSlicesOf(Veltra& store, const Veltra::Node& node) {
    if (node.place == Veltra::IN_CONTAINER) return store.pyxa.storedSlices(node.id);
    if (node.place != Veltra::IN_PART) return {};
    const std::string part = store.partFile(node);
    if (part.empty() || store.fs.type(part, false) != Filesystem::REGULAR) return {};
    return store.partReader(part, node.part)->storedSlices(node.id);
}

// Whether the `size` bytes at `offset` of the file, read without following a
// link, are the ones a resume line vouches for: their CRC-32 is the line's,
// and every slice the container keeps as it is, alone in its frame, has that
// frame's checksum. A line alone is only a figure anyone can write (the CRC
// of the zeros a file was sized with, say); the frame's checksum is the
// container's own. False when fewer bytes are there.
// `file` is the caller's, open for reading.
bool holdsRecorded(int file, uint64_t offset, uint64_t size, uint32_t crc, std::vector<Pyxa::stored_t> slices) {
    uint64_t sliced = 0;
    for (const Pyxa::stored_t& slice : slices) sliced += slice.length;
    // Slices that do not add up to the data are no guide to it.
    if (sliced != size) slices.assign(1, Pyxa::stored_t{size, false, 0, 0});
    uint32_t running = 0;
    bool same = true;
    std::vector<char> piece;
    uint64_t at = 0;
    for (const Pyxa::stored_t& slice : slices) {
        // A one-shot frame's checksum is taken over the whole frame at once;
        // a streamed one's piece by piece from the frame's start.
        const bool whole = slice.comparable && slice.layout == 0;
        const uint64_t step = whole ? slice.length : Pyxa::PIECE_SIZE;
        uint64_t chained = 0;
        for (uint64_t done = 0; same && done < slice.length;) {
            const uint64_t want = std::min(slice.length - done, step);
            piece.resize(want);
            uint64_t got = 0;
            same = platform::readAt(file, piece.data(), want, offset + at + done, got) && got == want;
            if (!same) break;
            running = extraction::resumeCrc(running, piece.data(), want);
            if (slice.comparable && slice.layout != 0) chained = Pyxa::chainedChecksum(piece.data(), want, chained);
            if (whole) same = Pyxa::frameChecksum(piece.data(), want, 0) == slice.checksum;
            done += want;
        }
        if (same && slice.comparable && slice.layout != 0) same = chained == slice.checksum;
        if (!same) break;
        at += slice.length;
    }
    return same && running == crc;
}

// "id\tsize\tcrc\n" in decimal, one for each finished node of a run: made
// without a format string's parse, which cost more than the write of it.
std::string lineOf(uint64_t id, uint64_t size, uint32_t crc) {
    std::string line;
    line.reserve(64);
    // 20 digits hold any 64-bit value, so each conversion fits.
    auto number = [&line](uint64_t value, char after) {
        char digits[20];
        line.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
        line += after;
    };
    number(id, '\t');
    number(size, '\t');
    number(crc, '\n');
    return line;
}

bool isRegular(const platform::Beneath& disk, const std::string& relative) {
    return extraction::kindBelow(disk, relative) == extraction::entry_t::REGULAR;
}

}  // namespace

// Zlib's, the one the lines of every earlier run hold.
uint32_t extraction::resumeCrc(uint32_t crc, const char* data, uint64_t size) {
    while (size > 0) {
        const uInt step = uInt(std::min<uint64_t>(size, 1u << 30));
        crc = uint32_t(crc32(crc, reinterpret_cast<const Bytef*>(data), step));
        data += step;
        size -= step;
    }
    return crc;
}

std::string Veltra::resumePath() const {
    return platform::join(workDir, extraction::RESUME_NAME);
}

bool Veltra::resumeLoad() {
    if (workDir.empty() || uid.empty()) return false;
    auto disk = extraction::disk(*this);
    if (!disk || !isRegular(*disk, extraction::RESUME_NAME)) return false;
    // A line is at most 53 bytes; a file far beyond what the tree could
    // have written is not ours.
    uint64_t nodes = 0;
    {
        std::shared_lock<std::shared_mutex> guard(access);
        nodes = byId.size();
    }
    const uint64_t cap = std::max<uint64_t>(uint64_t(1) << 20, 64 * (nodes + 2));
    const std::string content = readCapped(*disk, extraction::RESUME_NAME, cap);
    if (content.empty()) return false;
    const std::vector<std::string> lines = split(content, '\n');
    const std::vector<std::string> header = split(lines.front(), '\t');
    if (header.size() < 5 || header[0] != MARKER || header[2] != toHex(uid)) return false;
    std::map<uint64_t, std::pair<uint64_t, uint32_t>> entries;
    for (size_t i = 1; i < lines.size(); ++i) {
        // A line whose write failed leaves its place a gap of zeros (or
        // its start and zeros) before the line written after it: a line is
        // what follows its last zero byte, so the gap costs its own entry
        // and no other.
        const size_t gap = lines[i].rfind('\0');
        const std::vector<std::string> fields =
            split(gap == std::string::npos ? lines[i] : lines[i].substr(gap + 1), '\t');
        if (fields.size() < 3) continue;
        const uint64_t id = number(fields[0]);
        if (id == 0) continue;
        entries[id] = {number(fields[1]), uint32_t(number(fields[2]))};
    }
    std::lock_guard<std::mutex> guard(resumeLock);
    resumeEntries.swap(entries);
    resumeRecords = number(header[3]);
    resumeBytes = number(header[4]);
    return true;
}

bool Veltra::resumeBegin(uint64_t records, uint64_t bytes) {
    if (workDir.empty()) return false;
    if (resumeContinue && resumeLoad()) {
        {
            std::lock_guard<std::mutex> guard(resumeLock);
            running.clear();
            resumeActive = true;
        }
        if (extraction) extraction->continued = true;
        resumeHide();
        return true;
    }
    {
        std::lock_guard<std::mutex> guard(resumeLock);
        resumeEntries.clear();
        running.clear();
        resumeRecords = records;
        resumeBytes = bytes;
        resumeActive = true;
    }
    // Only an old resume file is replaced: a directory or a symbolic link of
    // that name is not ours to delete, and the run goes without the file.
    auto disk = extraction::disk(*this);
    const extraction::entry_t present =
        disk ? extraction::kindBelow(*disk, extraction::RESUME_NAME) : extraction::entry_t::OTHER;
    bool ready = present == extraction::entry_t::MISSING || present == extraction::entry_t::REGULAR;
    const std::string line = fw->format("VELTRA-EXTRACT\t1\t%s\t%llu\t%llu\n", toHex(uid).c_str(),
                                        (unsigned long long)records, (unsigned long long)bytes);
    if (ready) {
        const int file = disk->create(extraction::RESUME_NAME);
        ready = file >= 0 && platform::writeAt(file, line.data(), line.size(), 0);
        if (file >= 0) platform::close(file);
    }
    if (!ready) {
        std::lock_guard<std::mutex> guard(resumeLock);
        resumeActive = false;
        return false;
    }
    resumeHide();
    return true;
}

namespace {

// The line of a continued run that vouches for `node`, if any.
bool recordedLine(Veltra& store, const Veltra::Node* node, std::pair<uint64_t, uint32_t>& recorded) {
    std::lock_guard<std::mutex> guard(store.resumeLock);
    if (!store.resumeActive || !node) return false;
    auto entry = store.resumeEntries.find(node->id);
    if (entry == store.resumeEntries.end()) return false;
    recorded = entry->second;
    return true;
}

// Whether the bytes of the file open as `file` (closed here) are the ones
// the line vouches for.
bool fileHoldsLine(Veltra& store, const Veltra::Node& node, int file, const std::pair<uint64_t, uint32_t>& recorded) {
    if (file < 0) return false;
    const bool held = holdsRecorded(file, node.offset, recorded.first, recorded.second, storedSlicesOf(store, node));
    platform::close(file);
    return held;
}

}  // namespace

bool extraction::resumeCheckAt(Veltra& store, const Veltra::Node& node, int directory, uint64_t folder,
                               const std::string& name, uint64_t record) {
    std::pair<uint64_t, uint32_t> recorded;
    if (!recordedLine(store, &node, recorded) || recorded.first != node.length) return false;
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!run) return false;
    {
        // As resumeCheck: taken over once, under the lock its writers take.
        std::unique_lock<std::mutex> guard;
        if (node.isChunk()) guard = std::unique_lock<std::mutex>(*run->fileLockAt(record));
        platform::Status status;
        if (!platform::statusAt(directory, name, status, false) || status.kind != platform::Kind::REGULAR ||
            status.links != 1 || status.size != node.size || !run->adoptAt(record, folder, name, status, node.size))
            return false;
    }
    if (recorded.first == 0 || !store.verifyCrc) return true;
    return fileHoldsLine(store, node, platform::Beneath::openFileAt(directory, name, platform::Access::READ), recorded);
}

bool Veltra::resumeCheck(const Node* node, const std::string& target) {
    std::pair<uint64_t, uint32_t> recorded;
    if (!recordedLine(*this, node, recorded)) return false;
    try {
        const std::string relative = extraction::below(*this, target);
        auto disk = extraction::disk(*this);
        ExtractionRun* run = extraction.get();
        if (relative.empty() || !disk) return false;
        platform::Status status;
        // What a line vouches for is taken over as the run's own file, so
        // that the later steps of the run reach it and nothing put under its
        // name since.
        if (node->kind == NODE_LINK) {
            const std::string file = linkPath(relative);
            if (!disk->status(file, status) || status.kind != platform::Kind::REGULAR ||
                fs.type(linkPath(target), true) != Filesystem::LINK)
                return false;
            return !run || run->adopt(file, status, 0);
        }
        // A line only vouches for the node's own data length.
        if (recorded.first != node->length) return false;
        // The chunks of a file are taken over once, with the lock its writers
        // take; a file this run made itself holds nothing a line vouches for.
        std::unique_lock<std::mutex> guard;
        if (run && node->isChunk()) guard = std::unique_lock<std::mutex>(*run->fileLock(relative));
        // A file with another name elsewhere is not one this run made: it is
        // written again, as a file of its own.
        if (!disk->status(relative, status) || status.kind != platform::Kind::REGULAR || status.links != 1 ||
            status.size != node->size || (run && !run->adopt(relative, status, node->size)))
            return false;
        if (guard.owns_lock()) guard.unlock();
        if (recorded.first == 0 || !verifyCrc) return true;
        return fileHoldsLine(*this, *node, disk->openFile(relative, platform::Access::READ), recorded);
    } catch (const std::exception& error) {
        log->print("%s for filename %s", Log::ERROR, error.what(), target.c_str());
        return false;
    }
}

void Veltra::resumeAccumulate(const Node* node, const char* data, uint64_t size, uint64_t offset,
                              std::optional<uint32_t> crc) {
    if (!node || !data || node->length == 0) return;
    const bool whole = offset == 0 && size == node->length;
    uint32_t sum = 0;
    {
        std::lock_guard<std::mutex> guard(resumeLock);
        if (!resumeActive) return;
        if (!whole) {
            uint32_t& runningCrc = running[node->id];
            // A piece summed already is joined on in a few steps whatever its
            // length; the bytes are not read again.
            runningCrc = crc ? uint32_t(crc32_combine(runningCrc, *crc, z_off_t(size)))
                             : extraction::resumeCrc(runningCrc, data, size);
            if (offset + size < node->length) return;
            sum = runningCrc;
            running.erase(node->id);
        }
    }
    // The sum of a node written in one piece (most are) is taken outside the
    // lock, which the other batch threads want meanwhile for their own lines.
    if (whole) sum = crc ? *crc : extraction::resumeCrc(0, data, size);
    resumeWrite(node->id, node->length, sum);
}

namespace {

// The run's pending lines, taken for one write at the end of the file; the
// resume file is opened first when the run has not yet. Caller holds
// resumeLock. False when there is nothing to write or no file.
bool takePending(Veltra& store, Veltra::ExtractionRun& run, std::string& lines, std::vector<uint64_t>& ids,
                 int& file, uint64_t& end) {
    if (run.resumePending.empty()) return false;
    lines.swap(run.resumePending);
    ids.swap(run.resumePendingIds);
    run.resumePendingData = 0;
    // Appended below the destination's descriptor, never through a link;
    // a run opens the file once for all its lines.
    if (run.resumeFile < 0) {
        auto disk = extraction::disk(store);
        const int opened =
            disk ? disk->openFile(extraction::RESUME_NAME, platform::Access::WRITE) : platform::INVALID_FILE;
        uint64_t size = 0;
        if (opened >= 0 && platform::fileSize(opened, size)) {
            run.resumeFile = opened;
            run.resumeEnd = size;
        } else {
            platform::close(opened);
        }
    }
    file = run.resumeFile;
    end = run.resumeEnd;
    // The lines' place is taken here and they are written after the lock:
    // the batch threads of a split extraction finish nodes at the same
    // time, and none waits for another's lines to reach the disk.
    if (file >= 0) run.resumeEnd = end + lines.size();
    return true;
}

// Writes lines taken by takePending; the entries of lines that did not reach
// the file go: their place stays a gap that no line can be read from, so a
// continued run writes those nodes again and reads the lines after the gap
// as they are.
bool writeTaken(Veltra& store, const std::string& lines, const std::vector<uint64_t>& ids, int file, uint64_t end) {
    if (file >= 0 && platform::writeAt(file, lines.data(), lines.size(), end)) return true;
    std::lock_guard<std::mutex> guard(store.resumeLock);
    for (uint64_t id : ids) store.resumeEntries.erase(id);
    return false;
}

}  // namespace

void extraction::flushResume(Veltra& store) {
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!run) return;
    std::string lines;
    std::vector<uint64_t> ids;
    int file = platform::INVALID_FILE;
    uint64_t end = 0;
    {
        std::lock_guard<std::mutex> guard(store.resumeLock);
        if (!takePending(store, *run, lines, ids, file, end)) return;
    }
    writeTaken(store, lines, ids, file, end);
}

bool Veltra::resumeWrite(uint64_t id, uint64_t size, uint32_t crc) {
    if (id == 0) return false;
    const std::string line = lineOf(id, size, crc);
    ExtractionRun* run = extraction.get();
    std::string lines;
    std::vector<uint64_t> ids;
    int file = platform::INVALID_FILE;
    uint64_t end = 0;
    {
        std::lock_guard<std::mutex> guard(resumeLock);
        if (!resumeActive) return false;
        if (resumeEntries.count(id)) return true;
        if (!run) {
            auto disk = extraction::disk(*this);
            file = disk ? disk->openFile(extraction::RESUME_NAME, platform::Access::WRITE) : platform::INVALID_FILE;
            const bool appended =
                file >= 0 && platform::fileSize(file, end) && platform::writeAt(file, line.data(), line.size(), end);
            platform::close(file);
            if (appended) resumeEntries[id] = {size, crc};
            return appended;
        }
        // A run holds its line back with the others until enough of them
        // wait (or the run's batches are done): the entry counts now, the
        // line reaches the file with its batch.
        resumeEntries[id] = {size, crc};
        run->resumePending += line;
        run->resumePendingIds.push_back(id);
        run->resumePendingData += size;
        if (run->resumePending.size() < PENDING_LINES && run->resumePendingData < PENDING_DATA) return true;
        takePending(*this, *run, lines, ids, file, end);
    }
    return writeTaken(*this, lines, ids, file, end);
}

void Veltra::resumeHide() {
    // The leading dot of its name hides the file on this system: there is
    // no attribute to set, and the destination's path is not named again
    // (another process may have turned it into a link meanwhile).
}

bool Veltra::resumeInfo(resume_t& out) {
    out = resume_t();
    if (!resumeLoad()) return false;
    std::lock_guard<std::mutex> guard(resumeLock);
    out.found = true;
    out.uid = toHex(uid);
    out.recordsDone = resumeEntries.size();
    out.recordsTotal = resumeRecords;
    for (const auto& [id, entry] : resumeEntries) out.bytesDone += entry.first;
    out.bytesLeft = out.bytesDone < resumeBytes ? resumeBytes - out.bytesDone : 0;
    return true;
}

bool Veltra::discardResume() {
    if (!resumeLoad()) return false;
    std::vector<uint64_t> ids;
    {
        std::lock_guard<std::mutex> guard(resumeLock);
        for (const auto& [id, entry] : resumeEntries) ids.push_back(id);
    }
    bool result = true;
    std::set<std::string> handled;
    auto disk = extraction::disk(*this);
    if (!disk) return false;
    for (uint64_t id : ids) {
        const Node* node = this->node(id).second;
        if (!node || hardLinks.count(id) || (node->kind != NODE_FILE && node->kind != NODE_LINK)) continue;
        const std::string relative = extraction::relativePath(*this, id, false, false);
        if (relative.empty() || !extraction::plainPath(*this, relative)) continue;
        // Exactly the file the run wrote: the link file of a link, the file
        // itself otherwise (never "x.txt.lnk" for a file "x.txt").
        const std::string victim = node->kind == NODE_LINK ? linkPath(relative) : relative;
        if (!handled.insert(victim).second) continue;
        const extraction::entry_t present = extraction::kindBelow(*disk, victim);
        if (present == extraction::entry_t::MISSING) continue;
        // Only a file is deleted, and below the destination's descriptor:
        // never a directory tree, a symbolic link or anything a link leads to.
        if (present != extraction::entry_t::REGULAR || !disk->remove(victim)) result = false;
    }
    const extraction::entry_t file = extraction::kindBelow(*disk, extraction::RESUME_NAME);
    const bool removed = file == extraction::entry_t::MISSING ||
                         (file == extraction::entry_t::REGULAR && disk->remove(extraction::RESUME_NAME));
    {
        std::lock_guard<std::mutex> guard(resumeLock);
        resumeEntries.clear();
        running.clear();
    }
    return removed && result;
}

}  // namespace orvik
