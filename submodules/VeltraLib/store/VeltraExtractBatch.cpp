// The extraction worker and its writers: one batch of file and link nodes,
// one node out of a format object, one piece of a file's data, and the
// shell links of link nodes.

#include <algorithm>
#include <cerrno>
#include <exception>
#include <optional>
#include <shared_mutex>

#include "format/FrameBuffers.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/LogText.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"
#include "store/VeltraExtractRun.h"
#include "store/VeltraReadAhead.h"

namespace orvik {

namespace {

using Node = Veltra::Node;

bool hasDotDot(const std::string& text) {
    return text == ".." || text.find("../") != std::string::npos || text.find("/..") != std::string::npos ||
           text.find("..\\") != std::string::npos || text.find("\\..") != std::string::npos;
}

bool isEmptyFile(const Node& node) { return node.kind == Veltra::NODE_FILE && node.length == 0; }

// The node whose destination check waits for its file's create (set by the
// batch on its own thread): a create that finds the name free needs no look
// before it, which would find nothing there either. `refusedAtCreate` tells
// that the check, made then, refused it and said why.
thread_local const Node* checkAtCreate = nullptr;
thread_local bool refusedAtCreate = false;

// While it lives, `node` (none: null) is the one whose check waits for its
// create, and no refusal is noted yet; both are cleared when it goes.
class CheckAtCreate {
public:
    explicit CheckAtCreate(const Node* node) {
        checkAtCreate = node;
        refusedAtCreate = false;
    }
    ~CheckAtCreate() {
        checkAtCreate = nullptr;
        refusedAtCreate = false;
    }
    CheckAtCreate(const CheckAtCreate&) = delete;
    CheckAtCreate& operator=(const CheckAtCreate&) = delete;
};

// Whether the destination check of a node may wait for the create: a whole
// file of its own with data, in a run that goes on from nothing (a continued
// run finds its files there and looks at them first).
bool checkWaits(const Veltra& store, const Node& node) {
    return store.extraction && !store.extraction->continued && node.kind == Veltra::NODE_FILE &&
           node.length != 0 && !node.isChunk();
}

// A file made from its folder's descriptor by its own name, as folders are
// (extraction::folderOf), so that no path of it is built and a tree of any
// depth costs a name a file. `atFolder` is the one the batch writes now (set
// on its own thread), as for `checkAtCreate`; `record` is the node that
// names the file (extraction::ExtractionRun::placed_t).
struct AtFolder {
    const Node* node = nullptr;
    std::shared_ptr<platform::Descriptor> folder;
    uint64_t parent = 0;
    std::string name;
    uint64_t record = 0;
};
thread_local const AtFolder* atFolder = nullptr;

class WritingAtFolder {
public:
    explicit WritingAtFolder(const AtFolder* at) { atFolder = at; }
    ~WritingAtFolder() { atFolder = nullptr; }
    WritingAtFolder(const WritingAtFolder&) = delete;
    WritingAtFolder& operator=(const WritingAtFolder&) = delete;
};

// Whether `node` is written from its folder: a file of the run (a whole
// one, a chunk of one, fresh or found again by a continued run) under its
// own path, or the copy the hard-link pass makes of it under its link's;
// its name and its folder's way not refused. Otherwise its path decides and
// says why.
bool reachAtFolder(Veltra& store, const Node& node, bool ownPaths, AtFolder& out) {
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!run || node.kind != Veltra::NODE_FILE) return false;
    if (node.place != Veltra::IN_CONTAINER && node.place != Veltra::IN_PART) return false;
    const uint64_t head = node.first != 0 ? node.first : node.id;
    if (!ownPaths && (run->copyLink == 0 || run->copyOrigin != head)) return false;
    out.record = ownPaths ? head : run->copyLink;
    out.folder = extraction::folderOfFile(store, ownPaths ? node.id : run->copyLink, out.parent, out.name);
    if (!out.folder) return false;
    out.node = &node;
    return true;
}

// The file of the node written now from its folder: a name taken is looked
// at first, as the destination check does (a link there is refused, anything
// else replaced); the file is recorded by its node. INVALID_FILE, logged,
// when it cannot be made.
int createdAtFolder(Veltra& store, const Node* node, const std::string& target, bool whole) {
    const AtFolder& at = *atFolder;
    const int folder = at.folder->get();
    int file = platform::Beneath::createAt(folder, at.name, checkAtCreate != node);
    if (file < 0 && errno == EEXIST && checkAtCreate == node) {
        platform::Status seen;
        if (platform::statusAt(folder, at.name, seen, false) && (seen.mode & 0170000) == 0120000) {
            store.log->print("Path \"%s\" leads through a symbolic link \"%s\"", Log::ERROR,
                             logtext::shortened(target).c_str(), logtext::shortened(target).c_str());
            refusedAtCreate = true;
            return platform::INVALID_FILE;
        }
        file = platform::Beneath::createAt(folder, at.name, true);
    }
    if (file < 0) {
        store.log->print("Failed to create file \"%s\": %s", Log::ERROR, logtext::shortened(target).c_str(),
                         platform::errorText(errno).c_str());
        return platform::INVALID_FILE;
    }
    platform::Status made;
    const bool sized = whole || platform::Beneath::resize(file, node->size);
    if (!sized || !platform::statusOf(file, made)) {
        const std::string reason = platform::errorText(errno);
        if (sized)
            store.log->print("Failed to create file \"%s\": %s", Log::ERROR, logtext::shortened(target).c_str(),
                             reason.c_str());
        else
            store.log->print("Failed to set size %llu for file \"%s\": %s", Log::ERROR, (unsigned long long)node->size,
                             logtext::shortened(target).c_str(), reason.c_str());
        platform::Status status;
        // Made just now: nothing of a wrong size stays.
        if (platform::statusOf(file, status)) platform::Beneath::removeFileIfSame(folder, at.name, status);
        platform::close(file);
        return platform::INVALID_FILE;
    }
    store.extraction->ownAt(at.record, at.parent, at.name, made, node->size);
    return file;
}

// The file this run recorded for the node written now from its folder,
// opened there for writing while it shows the recorded inode with one name;
// otherwise logged as reopenMade does.
int reopenedAtFolder(Veltra& store, const Veltra::ExtractionRun::made_t& entry, const std::string& target) {
    const int file = platform::Beneath::openFileAt(atFolder->folder->get(), atFolder->name,
                                                   platform::Access::READ_WRITE);
    platform::Status status;
    if (file >= 0 && platform::statusOf(file, status) && entry.same(status) && status.links == 1) return file;
    platform::close(file);
    store.log->print("\"%s\" is no longer the file this extraction made: it is not written", Log::ERROR,
                     logtext::shortened(target).c_str());
    return platform::INVALID_FILE;
}

// openForData of the node written now from its folder: the chunks of one
// file share it, made once under its own lock, or found again by a
// continued run while it is a file of its own of the whole size.
int openedAtFolder(Veltra& store, const Node* node, const std::string& target, bool whole) {
    if (!node->isChunk()) return createdAtFolder(store, node, target, whole);
    const AtFolder& at = *atFolder;
    Veltra::ExtractionRun& run = *store.extraction;
    std::lock_guard<std::mutex> guard(*run.fileLockAt(at.record));
    Veltra::ExtractionRun::placed_t known;
    if (run.madeAt(at.record, known)) return reopenedAtFolder(store, known.entry, target);
    if (run.continued) {
        const int file = platform::Beneath::openFileAt(at.folder->get(), at.name, platform::Access::READ_WRITE);
        platform::Status status;
        if (file >= 0 && platform::statusOf(file, status) && status.kind == platform::Kind::REGULAR &&
            status.links == 1 && status.size == node->size &&
            run.adoptAt(at.record, at.parent, at.name, status, node->size))
            return file;
        platform::close(file);
    }
    return createdAtFolder(store, node, target, whole);
}

// A symbolic link planted where a link file goes would be replaced; the
// extraction refuses it instead.
bool linkFileFree(Veltra& store, const platform::Beneath& disk, const std::string& relative,
                  const std::string& target) {
    const std::string file = Veltra::linkPath(target);
    if (extraction::kindBelow(disk, Veltra::linkPath(relative)) != extraction::entry_t::SYMBOLIC_LINK) return true;
    store.log->print("Path \"%s\" leads through a symbolic link \"%s\"", Log::ERROR, file.c_str(), file.c_str());
    return false;
}

// The link file is placed below the destination's descriptor under a
// temporary name and renamed over whatever had its name.
bool linkWritten(Veltra& store, const std::string& pointTo, const std::string& target) {
    const std::string relative = extraction::below(store, target);
    auto disk = extraction::disk(store);
    if (relative.empty() || !disk || !linkFileFree(store, *disk, relative, target)) return false;
    const std::string bytes = store.fs.shellLinkBytes(pointTo);
    platform::Status made;
    if (bytes.empty()) return false;
    if (!disk->replace(Veltra::linkPath(relative), bytes, &made)) {
        store.log->print("Failed to create file \"%s\": %s", Log::ERROR, Veltra::linkPath(target).c_str(),
                         platform::errorText(errno).c_str());
        return false;
    }
    if (store.extraction) store.extraction->own(Veltra::linkPath(relative), made, 0, true);
    return extraction::shellLinkBelow(*disk, Veltra::linkPath(relative));
}

// A new empty file in place of whatever had the name; a failure is logged
// with the system's reason.
bool emptyFileMade(Veltra& store, const Node* node, const std::string& target) {
    if (atFolder && atFolder->node == node) {
        const int file = createdAtFolder(store, node, target, true);
        platform::close(file);
        return file >= 0;
    }
    const std::string relative = extraction::below(store, target);
    auto disk = extraction::disk(store);
    if (relative.empty() || !disk) {
        store.log->print("Failed to create file \"%s\"", Log::ERROR, logtext::shortened(target).c_str());
        return false;
    }
    const int file = disk->create(relative);
    const bool noted = file >= 0 && extraction::noteMade(store, relative, file, 0);
    if (!noted)
        store.log->print("Failed to create file \"%s\": %s", Log::ERROR, logtext::shortened(target).c_str(),
                         platform::errorText(errno).c_str());
    platform::close(file);
    return noted;
}

// Opens the destination file for the first piece of a node. An existing
// entry is replaced, never written through: the old file may have other
// names outside the destination. The one exception is a file of chunks
// this run already made, or one a continued run finds intact and owned by
// no other name, whose further chunks go into it, and only while the name
// still leads to that file. A file whose first piece is all of it (`whole`)
// gets its size from that one write and is not sized first; one written in
// several pieces is, so that its pieces may arrive in any order.
int openForData(Veltra& store, const Node* node, const std::string& target, bool whole) {
    if (atFolder && atFolder->node == node) return openedAtFolder(store, node, target, whole);
    const std::string relative = extraction::below(store, target);
    auto disk = extraction::disk(store);
    if (relative.empty() || !disk) {
        store.log->print("Failed to create file \"%s\"", Log::ERROR, logtext::shortened(target).c_str());
        return platform::INVALID_FILE;
    }
    auto fresh = [&]() {
        int file = platform::INVALID_FILE;
        if (checkAtCreate == node) {
            // Taken, or something on the way that is no directory: the
            // check looks now, as it would have before, and refuses or
            // clears the name for the create that replaces what is there.
            file = disk->create(relative, false);
            if (file < 0 && (errno == EEXIST || errno == ENOTDIR || errno == ELOOP)) {
                if (!store.checkDestination(relative)) {
                    refusedAtCreate = true;
                    return platform::INVALID_FILE;
                }
                file = disk->create(relative);
            }
        } else {
            file = disk->create(relative);
        }
        if (file < 0) {
            store.log->print("Failed to create file \"%s\": %s", Log::ERROR, logtext::shortened(target).c_str(),
                             platform::errorText(errno).c_str());
            return platform::INVALID_FILE;
        }
        const bool sized = whole || platform::Beneath::resize(file, node->size);
        if (!sized || !extraction::noteMade(store, relative, file, node->size)) {
            const std::string reason = platform::errorText(errno);
            if (sized)
                store.log->print("Failed to create file \"%s\": %s", Log::ERROR, logtext::shortened(target).c_str(),
                                 reason.c_str());
            else
                store.log->print("Failed to set size %llu for file \"%s\": %s", Log::ERROR,
                                 (unsigned long long)node->size, logtext::shortened(target).c_str(), reason.c_str());
            platform::close(file);
            disk->remove(relative);  // made just now: nothing of a wrong size stays
            return platform::INVALID_FILE;
        }
        return file;
    };
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!node->isChunk() || !run) return fresh();
    // Chunks of one file may be written by several workers: the file is
    // made and sized once, under its own lock.
    std::lock_guard<std::mutex> guard(*run->fileLock(relative));
    Veltra::ExtractionRun::made_t entry;
    if (run->made(relative, entry)) return extraction::reopenMade(store, *disk, relative, target, entry);
    if (run->continued) {
        const int file = disk->openFile(relative, platform::Access::READ_WRITE);
        platform::Status status;
        if (file >= 0 && platform::statusOf(file, status) && status.kind == platform::Kind::REGULAR &&
            status.links == 1 && status.size == node->size && run->adopt(relative, status, node->size))
            return file;
        platform::close(file);
    }
    return fresh();
}

// One piece of a file's data; the handle is kept across the pieces of one
// node so a file is opened once. `crc`: the piece's CRC-32 when a helper
// took it already.
bool writePiece(Veltra& store, const Node* node, const std::string& target, const char* data, uint64_t size,
                uint64_t offset, uint64_t total, Filesystem::handle_t& handle, std::optional<uint32_t> crc) {
    bool written = false;
    try {
        if (!node || target.empty() || !data || size == 0 || store.isVault() ||
            extraction::inSecrets(store, node->id)) {
            store.progress(size, total);
            return false;
        }
        const bool chunk = node->isChunk();
        int file = handle ? *handle : platform::INVALID_FILE;
        bool own = false;
        if (file < 0) {
            if (offset == 0) {
                file = openForData(store, node, target, !chunk && size == node->size);
            } else if (atFolder && atFolder->node == node) {
                Veltra::ExtractionRun::placed_t known;
                if (store.extraction->madeAt(atFolder->record, known))
                    file = reopenedAtFolder(store, known.entry, target);
            } else {
                // A later piece without the node's handle goes only into
                // the file this run made for the node's first one.
                const std::string relative = extraction::below(store, target);
                auto disk = extraction::disk(store);
                Veltra::ExtractionRun::made_t entry;
                if (!relative.empty() && disk && store.extraction && store.extraction->made(relative, entry))
                    file = extraction::reopenMade(store, *disk, relative, target, entry);
            }
            if (handle) *handle = file;
            else own = true;
        }
        const uint64_t position = offset + (chunk ? node->offset : 0);
        // No file: its opening logged why already.
        const bool opened = file >= 0;
        written = opened && platform::Beneath::write(file, data, size, position);
        const int error = errno;
        if (own && opened) platform::close(file);
        if (written) {
            store.resumeAccumulate(node, data, size, offset, crc);
            store.fireNodes(target);
            store.fireStats(target, size);
        } else if (opened) {
            store.log->print("Failed to write %llu bytes to file \"%s\": %s", Log::ERROR, (unsigned long long)size,
                             logtext::shortened(target).c_str(), platform::errorText(error).c_str());
        } else if (!refusedAtCreate) {
            store.log->print("Failed to write %llu bytes to file \"%s\"", Log::ERROR, (unsigned long long)size,
                             logtext::shortened(target).c_str());
        }
    } catch (const std::exception& error) {
        const std::string shown = logtext::shortened(target);
        store.log->print("%s for filename %s", Log::ERROR, error.what(), shown.c_str());
        store.log->print("Failed to write %llu bytes to file \"%s\"", Log::ERROR, (unsigned long long)size,
                         shown.c_str());
        written = false;
    }
    store.progress(size, total);
    return written;
}

// An absolute target in the record's form ("c:\\home\\a": every absolute
// path gets a drive, "\\" between names) as a path of this system's disk.
std::string diskForm(std::string text) {
    if (platform::separator != '\\' && text.size() >= 2 && text[1] == ':') text.erase(0, 2);
    std::replace(text.begin(), text.end(), '\\', platform::separator);
    return text;
}

// The disk target of a link record.
bool linkTarget(Veltra& store, const Veltra::Link& link, const std::string& text, const std::string& target,
                std::string& pointTo) {
    if (!link.isRelative()) {
        pointTo = diskForm(text);  // an absolute target points where it pointed
        return true;
    }
    const std::string& root = store.workDir;
    if (text.front() == '\\' || text.front() == '/') return false;
    if (hasDotDot(text)) {
        pointTo = Veltra::resolveLink(target, text);
        if (pointTo.empty() || !Veltra::isInsidePath(root, pointTo)) return false;
        return true;
    }
    std::string inner;
    if (link.target() != 0) inner = extraction::relativePath(store, link.target(), true, false);
    if (inner.empty())
        for (const std::string& part : extraction::components(text)) inner += platform::separator + part;
    pointTo = root + inner;
    // Whatever the record said, the target must stay below the destination.
    return Veltra::isInsidePath(root, store.fs.realpath(pointTo, false));
}

bool writeLink(Veltra& store, const Node* node, Pyxa& source, const std::string& target) {
    Veltra::Link link(store.fw);
    link.read(source.get(node->id));
    const std::string text = link.path();
    bool ok = false;
    if (!text.empty()) {
        std::string pointTo;
        if (linkTarget(store, link, text, target, pointTo)) ok = linkWritten(store, pointTo, target);
        else
            store.log->print("Symlink \"%s\" leads outside of the destination: %s", Log::ERROR,
                             logtext::shortened(target).c_str(), text.c_str());
    }
    if (!ok)
        store.log->print("\"%s\" cannot be extracted from the container", Log::ERROR,
                         logtext::shortened(target).c_str());
    return ok;
}

// A node whose data still lies in its source file on disk.
bool fromSource(Veltra& store, const Node* node, const std::string& target, uint64_t total) {
    if (node->address.empty() || store.fs.type(node->address, false) != Filesystem::DIRECTORY) {
        store.log->print("\"%s\" directory does not exist", Log::ERROR, node->address.c_str());
        return false;
    }
    std::string sourcePath = store.sources.get(node->id);
    if (sourcePath.empty()) {
        const std::string inner = extraction::relativePath(store, node->id, false, false);
        if (inner.empty()) return false;
        sourcePath = node->address.str() + inner;
    }
    if (node->kind == Veltra::NODE_LINK) {
        const std::string resolved = store.fs.realpath(sourcePath, true);
        return !resolved.empty() && linkWritten(store, resolved, target);
    }
    if (node->length == 0) return node->isChunk() || emptyFileMade(store, node, target);
    std::vector<char> bytes;
    if (!store.readSource(node, sourcePath, bytes)) return false;
    return store.writeData(node, target, bytes.data(), bytes.size(), 0, total);
}

// Frames decoded ahead stay within this many bytes (at least two frames).
constexpr uint64_t READ_AHEAD_BYTES = 32ull << 20;
// Beyond the next frame, frames are decoded ahead only when they begin this
// far past the writer's: enough for the writer never to wait for a small one
// nor for a large one behind small ones.
constexpr uint64_t READ_AHEAD_SMALL = 4ull << 20;

// The reading ahead of a batch's frames in the store's own container, and
// where each node's frames start in its list; none on one thread. While
// the run keeps its resume file, the helpers also sum the slices the
// writer writes, so the writer's thread does not read every byte again.
std::unique_ptr<ReadAhead> readAheadFor(Veltra& store, const std::deque<const Node*>& batch,
                                        std::vector<size_t>& starts) {
    const Veltra::ExtractionRun* run = store.extraction.get();
    if (store.threads < 2 || (run && !run->readAhead)) return nullptr;
    bool summing = false;
    {
        std::lock_guard<std::mutex> guard(store.resumeLock);
        summing = store.resumeActive;
    }
    std::vector<uint64_t> frames;
    ReadAhead::Slices summed;
    starts.reserve(batch.size());
    if (summing) summed.first.reserve(batch.size() + 1);
    for (const Node* node : batch) {
        std::vector<Pyxa::slice_t> own;
        if (node && node->kind == Veltra::NODE_FILE && node->place == Veltra::IN_CONTAINER && node->length != 0)
            own = store.pyxa.recordSlices(node->id);
        // A node without frames stays at the last frame listed, so that the
        // frame the next node shares with the one before is kept.
        size_t start = frames.empty() ? 0 : frames.size() - 1;
        if (!own.empty() && (frames.empty() || frames.back() != own.front().frame)) start = frames.size();
        if (summing) summed.first.push_back(summed.slices.size());
        for (const Pyxa::slice_t& slice : own) {
            if (frames.empty() || frames.back() != slice.frame) frames.push_back(slice.frame);
            if (summing) summed.slices.push_back({frames.size() - 1, slice.offset, slice.length});
        }
        starts.push_back(start);
    }
    if (summing) summed.first.push_back(summed.slices.size());
    if (frames.size() < 2) return nullptr;
    const uint64_t largest = std::max<uint64_t>(store.pyxa.maxFrameSize(), 1);
    const size_t window = size_t(std::max<uint64_t>(2, READ_AHEAD_BYTES / largest));
    // The writer waits for a frame a helper is decoding rather than decode
    // one itself. Where every frame fits the budget, a second helper goes on
    // with the next ones meanwhile, however few threads the store has: the
    // budget, not the number of helpers, bounds what they hold.
    const unsigned wanted = largest <= READ_AHEAD_SMALL ? std::max(2u, store.threads - 1u) : store.threads - 1u;
    const unsigned helpers = unsigned(std::min<size_t>(wanted, window));
    // Bounded by bytes, not by a count of the largest frames: a run of small
    // frames is read far enough ahead that the writer never waits for one or
    // decodes it itself, in no more memory than the budget and one frame take.
    std::vector<uint64_t> sizes;
    sizes.reserve(frames.size());
    for (uint64_t frame : frames) sizes.push_back(store.pyxa.frameSize(frame));
    const uint64_t budget = std::min<uint64_t>(window * largest, READ_AHEAD_SMALL);
    return std::make_unique<ReadAhead>(store.pyxa, std::move(frames), sizes, helpers, budget, std::move(summed));
}

}  // namespace

bool extraction::batchWrites(const Veltra& store, const Node& node) {
    return (node.kind == Veltra::NODE_FILE || node.kind == Veltra::NODE_LINK) && !store.excluded(node) &&
           !store.hardLinks.count(node.id);
}

bool Veltra::writeData(const Node* node, const std::string& target, const char* data, uint64_t size,
                       uint64_t offset, uint64_t total) {
    Filesystem::handle_t none;
    return writePiece(*this, node, target, data, size, offset, total, none, std::nullopt);
}

bool Veltra::extractNode(const Node* node, Pyxa& source, const std::string& target, uint64_t total) {
    if (!node) return false;
    if (node->kind == NODE_LINK) return writeLink(*this, node, source, target);
    if (node->kind != NODE_FILE) return true;
    if (node->length == 0) {
        if (node->isChunk()) return true;
        if (emptyFileMade(*this, node, target)) return true;
        // A destination refused at its create said why.
        if (!refusedAtCreate)
            log->print("\"%s\" cannot be extracted from the container", Log::ERROR, logtext::shortened(target).c_str());
        return false;
    }
    // Reads of the store's own format object are serialised when memory is
    // to be spared; a part's object belongs to one worker alone.
    const bool serialise = optimize && &source == &pyxa;
    const uint32_t slices = source.slices(node->id);
    ReadAhead* ahead = extraction && &source == &pyxa ? extraction->ahead : nullptr;
    const std::vector<uint64_t> frames = ahead && slices > 1 ? source.recordFrames(node->id) : std::vector<uint64_t>();
    Filesystem::handle_t handle = Filesystem::handle();
    uint64_t written = 0;
    bool ok = true;
    for (uint32_t i = 0; ok && i < std::max<uint32_t>(slices, 1); ++i) {
        if (interrupt.load()) {
            ok = false;
            break;
        }
        Pyxa::piece_t piece;
        std::vector<char> whole;
        {
            std::unique_lock<std::mutex> guard(writtenLock, std::defer_lock);
            if (serialise) guard.lock();
            if (slices > 0) {
                piece = source.piece(node->id, i);
            } else if (source.read(node->id, whole)) {
                piece.data = whole.data();
                piece.size = whole.size();
            }
        }
        // A record longer than its node would write past the node's share
        // of the file: refused before a byte of it is written.
        if (i < frames.size()) ahead->took(frames[i]);
        uint32_t sum = 0;
        const bool summed = ahead && slices > 0 && ahead->sumOf(i, piece.size, sum);
        ok = piece.data && piece.size != 0 && piece.size <= node->length - written &&
             writePiece(*this, node, target, piece.data, piece.size, written, total, handle,
                        summed ? std::optional<uint32_t>(sum) : std::nullopt);
        if (ok) written += piece.size;
    }
    if (ok && written == node->length) return true;
    // A file left short is removed when the run ends (dropUnfinished); a
    // destination refused at its create said why.
    if (!refusedAtCreate)
        log->print("\"%s\" cannot be extracted from the container", Log::ERROR, logtext::shortened(target).c_str());
    return false;
}

void Veltra::extractBatch(std::deque<const Node*> batch, uint64_t runTotal) {
    // A batch called on its own (outside extract) still needs the state of
    // a run: the destination's descriptor and the chunked files it made.
    struct OwnRun {
        explicit OwnRun(Veltra& store) : store(store) {
            if (!store.extraction) {
                store.extraction = std::make_shared<ExtractionRun>();
                owned = true;
            }
        }
        ~OwnRun() {
            if (!owned) return;
            extraction::flushResume(store);
            extraction::dropUnfinished(store);
            store.extraction.reset();
            if (store.destination) store.destination->forgetWay();  // as a whole run does
        }
        Veltra& store;
        bool owned = false;
    } scope(*this);
    std::map<std::string, std::vector<const Node*>> partGroups;
    auto failed = [this](const Node* node, const std::string& target) {
        abort = true;
        const std::string named = logtext::shortened(target.empty() ? path(node->id, true) : target);
        // Escaped: a container path may hold a name with a NUL byte.
        log->print("\"%s\" is not extracted", Log::ERROR, logtext::escape(named).c_str());
    };
    // A node written under its own path (no destination override for this
    // batch) is found by its id when its time is set, its path not built
    // again; one written under another node's path is not.
    const bool ownPaths = [this] {
        std::shared_lock<std::shared_mutex> guard(access);
        return extracted.empty();
    }();
    auto arrived = [this, ownPaths](const Node* node, const std::string& target, const AtFolder& at) {
        if (at.node) extraction->arriveAt(at.record, node->length);
        else extraction->arrive(extraction::below(*this, target), node->length, ownPaths ? node->id : 0);
    };
    // Links and empty files have no data to check: they are recorded done
    // as soon as they exist. A file's data counts towards the whole file,
    // which stays only once all of it arrived.
    auto finished = [this, &arrived](const Node* node, const std::string& target, const AtFolder& at) {
        if (node->kind == NODE_LINK || isEmptyFile(*node)) resumeWrite(node->id, 0, 0);
        if (node->kind == NODE_FILE && node->length != 0) arrived(node, target, at);
    };
    // Where a node lands: from its folder, shown shortened, or by its path.
    auto place = [this, ownPaths](const Node* node, AtFolder& at, std::string& relative) {
        if (reachAtFolder(*this, *node, ownPaths, at))
            return workDir + extraction::shownBelow(*this, at.parent, at.name);
        relative = extraction::relativePath(*this, node);
        return relative.empty() ? std::string() : workDir + relative;
    };

    std::vector<size_t> starts;
    std::unique_ptr<ReadAhead> ahead = readAheadFor(*this, batch, starts);
    // Cleared however the batch ends; only this thread reads it.
    struct Shown {
        Shown(ExtractionRun* run, ReadAhead* ahead) : run(ahead ? run : nullptr) {
            if (this->run) this->run->ahead = ahead;
        }
        ~Shown() {
            if (run) run->ahead = nullptr;
        }
        ExtractionRun* run;
    } shown(extraction.get(), ahead.get());
    for (size_t index = 0; !batch.empty(); batch.pop_front(), ++index) {
        const Node* node = batch.front();
        if (ahead) {
            ahead->reached(starts[index]);
            ahead->writing(index);
        }
        if (interrupted()) return;
        if (!node || !extraction::batchWrites(*this, *node)) continue;
        AtFolder at;
        std::string relative;
        const std::string target = place(node, at, relative);
        const bool reached = at.node != nullptr;
        // Checked before any file is made: chunks that leave a gap, overlap
        // or claim a size their data does not fill make no file at all. The
        // destination check of a fresh whole file is made by its create.
        const bool waits = checkWaits(*this, *node) || reached;
        if (target.empty() || !extraction::covered(*this, *node) || (!waits && !checkDestination(relative))) {
            failed(node, target);
            continue;
        }
        const CheckAtCreate checked(waits ? node : nullptr);
        const WritingAtFolder writing(reached ? &at : nullptr);
        const bool resumed = reached ? extraction::resumeCheckAt(*this, *node, at.folder->get(), at.parent,
                                                                 at.name, at.record)
                                     : resumeCheck(node, target);
        if (resumed) {
            if (node->kind == NODE_FILE && node->length != 0) arrived(node, target, at);
            progress(node->length, runTotal);
            continue;
        }
        bool ok = false;
        switch (node->place) {
            case IN_SOURCE:
                ok = fromSource(*this, node, target, runTotal);
                break;
            case IN_CONTAINER:
                ok = extractNode(node, pyxa, target, runTotal);
                break;
            case IN_PART: {
                if (isEmptyFile(*node)) {
                    ok = extractNode(node, pyxa, target, runTotal);
                    break;
                }
                // A part is looked at when its first node joins the batch:
                // all of its nodes are read from it after this pass anyway,
                // and its reading finds it gone if it went meanwhile.
                const std::string part = partFile(*node);
                auto group = partGroups.find(part);
                if (group == partGroups.end()) {
                    if (part.empty() || fs.type(part, false) != Filesystem::REGULAR) {
                        log->print("\"%s\" container does not exist", Log::ERROR, part.c_str());
                        break;
                    }
                    group = partGroups.emplace(part, std::vector<const Node*>()).first;
                }
                group->second.push_back(node);
                continue;
            }
            default:
                log->print("\"%s\" has no data in the container", Log::ERROR, logtext::shortened(target).c_str());
                break;
        }
        if (ok) finished(node, target, at);
        else failed(node, target);
    }

    if (shown.run) shown.run->ahead = nullptr;
    ahead.reset();

    // This thread decodes its parts' frames on its own, beside the other
    // batches: a buffer it lets go is kept for its own next frame.
    std::optional<frames::Reader> reading;
    if (!partGroups.empty()) reading.emplace();
    for (const auto& [part, nodes] : partGroups) {
        if (interrupted()) return;
        Pyxa object(fw, log);
        // The nodes of one part file share its number.
        setupPart(object, part, nodes.front()->part);
        // The part stays open for all its nodes; the object goes with the group.
        object.beginReading();
        // The frame cache needs no more room than the part's largest frame.
        const uint64_t largest = object.maxFrameSize();
        const uint64_t setting = cacheCapacity() == 0 ? Pyxa::DEFAULT_CACHE : cacheCapacity();
        if (largest != 0 && largest < setting)
            object.setLimits(maxBox, maxFrame, minFrame, uint32_t(largest));
        for (const Node* node : nodes) {
            if (interrupted()) return;
            AtFolder at;
            std::string relative;
            const std::string target = place(node, at, relative);
            const bool reached = at.node != nullptr;
            bool ok = false;
            {
                // Its destination check, if it waited, is made by the create.
                const CheckAtCreate checked(checkWaits(*this, *node) || reached ? node : nullptr);
                const WritingAtFolder writing(reached ? &at : nullptr);
                ok = !target.empty() && extractNode(node, object, target, runTotal);
            }
            if (ok) finished(node, target, at);
            else failed(node, target);
        }
    }
}

}  // namespace orvik
