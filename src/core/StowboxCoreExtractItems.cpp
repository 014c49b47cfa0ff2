// Extracting chosen nodes into a directory (task 8) or into the drag-out drop
// directory (task 9). Rule: each item is written into a staging directory made
// for it inside the destination and moved into place only once complete (see
// StagedPlacement: descriptors only, nothing followed, only what the store
// made); the store writes below the staging directory's descriptor, never
// its path; an interrupt stops the store's run, and no merge starts after it.
// Nothing but that staging directory is ever removed wholesale.

#include "core/StowboxCore.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <thread>

#include "core/StagedPlacement.h"
#include "platform/FolderWatch.h"
#include "platform/Paths.h"
#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/Descriptor.h"
#include "store/VeltraExtractRun.h"

namespace {

namespace extraction = orvik::extraction;
using orvik::platform::Beneath;

using orvik::platform::Descriptor;
using orvik::platform::sameEntry;
using orvik::platform::Status;

std::string systemText(int error) { return orvik::platform::errorText(error); }

constexpr std::string_view STAGING_PREFIX = "~TMP-";

// A name and mode as makeUniqueDirectory gives them: the prefix, six letters
// or digits, a directory only its owner may enter.
bool isStagingLeftBehind(const std::string& name, const Status& status) {
    if (status.kind != orvik::platform::Kind::DIRECTORY || (status.mode & 0777) != 0700) return false;
    if (name.size() != STAGING_PREFIX.size() + 6 || name.compare(0, STAGING_PREFIX.size(), STAGING_PREFIX) != 0)
        return false;
    for (size_t i = STAGING_PREFIX.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// The staging directory of one item, below the destination's descriptor.
struct Staging {
    Descriptor directory;
    std::string name;
    Status made;
    std::string shown;  // its path, for log lines
};

// The destination as the user named it, made when missing (one that is
// there already is taken as it is); everything below it is reached from
// this one descriptor.
Descriptor destinationDirectory(orvik::Veltra& store, orvik::Log& log, const std::string& root) {
    int error = 0;
    if (!root.empty()) {
        if (!store.fs.makePath(root)) error = orvik::platform::lastError();
        if (const std::unique_ptr<Beneath> destination = Beneath::open(root)) {
            Descriptor top(destination->openDirectory(std::string(), false));
            if (top.valid()) return top;
        }
        if (error == 0) error = orvik::platform::lastError();
    } else {
        error = ENOENT;
    }
    log.print("Directory \"%s\" cannot be made: nothing is extracted: %s", orvik::Log::ERROR, root.c_str(),
              systemText(error).c_str());
    return Descriptor();
}

// A staging directory of its own: a "~TMP" of the user's stays untouched.
bool stagingDirectory(orvik::Log& log, int top, const std::string& root, Staging& out) {
    out.directory = Descriptor(Beneath::makeUniqueDirectory(top, STAGING_PREFIX, out.name));
    if (out.directory.valid() && orvik::platform::statusOf(out.directory.get(), out.made)) {
        out.shown = root + '/' + out.name;
        return true;
    }
    log.print("Directory \"%s\" cannot be made: nothing is extracted: %s", orvik::Log::ERROR,
              (root + '/' + std::string(STAGING_PREFIX) + "...").c_str(),
              systemText(orvik::platform::lastError()).c_str());
    return false;
}

// The staging directory is the one made for the item only while its name
// still shows it; everything in it is reached from its own descriptor.
bool stillOurs(int top, const Staging& staging) {
    Status now;
    return orvik::platform::statusAt(top, staging.name, now, false) && sameEntry(now, staging.made);
}

// The directory holding the staged entry, reached one level at a time from
// the staging directory (`held` keeps it open); `staged` gets its way down
// ("/a/b"). INVALID_FILE, logged, when a level does not open.
int stagedParent(orvik::Log& log, const Staging& staging, const std::vector<std::string>& parts, Descriptor& held,
                 std::string& staged) {
    int parent = staging.directory.get();
    for (const std::string& part : parts) {
        held = Descriptor(Beneath::openDirectoryAt(parent, part));
        if (!held.valid()) {
            log.print("\"%s\" in the staging directory cannot be opened: %s", orvik::Log::ERROR,
                      (staging.shown + staged + '/' + part).c_str(),
                      systemText(orvik::platform::lastError()).c_str());
            return orvik::platform::INVALID_FILE;
        }
        parent = held.get();
        staged += '/' + part;
    }
    return parent;
}

// The store writes the node under its full container path below the
// staging directory, reached from the descriptor made here: its path is
// never resolved again, so a link swapped in for it leads nowhere. The
// store lets go of it when its run ends, however it ends: nothing of the
// destination stays open once the item is done (its disk can be ejected).
bool extractIntoStaging(orvik::Veltra& store, quint64 id, const Staging& staging) {
    store.setDirectory(staging.directory.get(), staging.shown);
    const bool done = store.extract(id);
    store.releaseDirectory();
    return done;
}

// The staged entry moves to the destination under the item's file name
// (StagedPlacement: merged into a folder of its name, else replacing what
// has it). `keep` is set when the staging directory may now hold an entry
// of the user's.
bool placeFromStaging(orvik::Log& log, orvik::Veltra& store, quint64 id, const std::string& written, int top,
                      const std::string& root, const Staging& staging, const std::function<bool()>& stop,
                      bool& keep) {
    std::vector<std::string> parts = extraction::components(extraction::relativePath(store, id, false));
    const orvik::Veltra::NodeRef ref = store.node(id);
    // A directory made in the store has no place of its own on disk: its
    // content lands in its parent's, and there is no one entry to move.
    if (parts.empty() || !ref.second || parts.back() != ref.second->fullName()) {
        log.print("\"%s\" is not extracted", orvik::Log::ERROR, written.c_str());
        return false;
    }
    if (!stillOurs(top, staging)) {
        log.print("The staging directory \"%s\" was changed by someone else: nothing of it is placed",
                  orvik::Log::ERROR, staging.shown.c_str());
        return false;
    }
    parts.pop_back();
    std::string staged;
    Descriptor held;
    const int parent = stagedParent(log, staging, parts, held, staged);
    if (parent < 0) return false;
    StagedPlacement placement(log, store.lastMade, stop);
    const bool done = placement.place(parent, staged, top, root, written);
    keep = placement.keepStaging();
    return done;
}

// Whatever is left in the staging directory goes, links as links; a name
// that no longer shows it is someone else's and stays. An entry put into it
// while it is being emptied, or swapped inside it, keeps it: more rounds
// take that too.
void removeStaging(orvik::Log& log, int top, const Staging& staging) {
    bool removed = false;
    for (int round = 0; round < 100 && !removed && stillOurs(top, staging); ++round) {
        if (round != 0) std::this_thread::yield();
        removed = Beneath::removeAll(top, staging.name);
    }
    if (!removed)
        log.print("The staging directory \"%s\" could not be removed: %s", orvik::Log::WARNING,
                  staging.shown.c_str(), systemText(orvik::platform::lastError()).c_str());
}

// Staging directories this program left in the destination (a run that was
// killed): named, never removed, since one may hold a file of the user's
// that was being replaced.
void warnOfStagingLeft(orvik::Log& log, const std::string& root) {
    const std::unique_ptr<Beneath> destination = root.empty() ? nullptr : Beneath::open(root);
    if (!destination) return;
    Descriptor top(destination->openDirectory(std::string(), false));
    std::vector<std::string> names;
    if (!top.valid() || !Beneath::list(top.get(), names)) return;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        Status status;
        if (orvik::platform::statusAt(top.get(), name, status, false) && isStagingLeftBehind(name, status))
            log.print("\"%s\" is a staging directory an earlier extraction left behind: it may hold files it was "
                      "replacing, so it is left for you to look into",
                      orvik::Log::WARNING, (root + '/' + name).c_str());
    }
}

}  // namespace

bool StowboxCore::extractFiles(const QString& dir, const QList<QStandardItem*>& items, bool isDrop) {
    if (items.isEmpty()) return false;
    const QList<quint64> ids = selectedNodes(items);
    if (ids.isEmpty()) return false;
    Lock lock(_mutex);
    waitForSlot(lock);
    _extractQueue = ids;
    _path = platform::nativeSeparators(dir);
    // A drop hands copies to another program: it never deletes parts.
    _veltra->setDeleteParts(!isDrop && _deleteParts);
    // Items are extracted afresh every time: never from a resume file.
    _veltra->setContinue(false);
    _interrupted = false;
    queueTask(lock, isDrop ? DropFiles : ExtractFiles);
    return true;
}

void StowboxCore::runExtractFiles(bool isDrop, quint64 generation) {
    QMap<QString, bool> result;
    const qsizetype count = _extractQueue.size();
    const QString destination = _path;
    warnOfStagingLeft(*_log, platform::libraryPath(_path));
    // The run's one destination: opened by the first item (which may make it)
    // and kept, so every later item lands in the same folder wherever another
    // program moves it meanwhile, and the end can tell where that is.
    Descriptor top;
    platform::FolderWatch destinationHeld;
    _storeInterruptible = true;
    // Every item is read from the container as it was when the first began:
    // another program's repack midway changes nothing of what comes out.
    std::optional<orvik::Veltra::ReadingPass> pass;
    pass.emplace(*_veltra);
    while (!_extractQueue.isEmpty()) {
        const quint64 id = _extractQueue.takeFirst();
        quint16 step;
        {
            std::lock_guard<std::mutex> guard(_relayLock);
            step = ++_step;
        }
        const orvik::Veltra::NodeRef ref = _veltra->node(id);
        // The key names the file the extraction writes: a link's ".lnk" file.
        const QString written =
            ref.second ? QString::fromStdString(extraction::diskName(*ref.second)) : QString::number(id);
        if (_interrupted || _abandon || !ref.second) {
            result.insert(written, false);
            continue;
        }
        emitItemStep(step, count, written);
        result.insert(written, extractItem(id, written, top));
        if (top.valid()) destinationHeld.hold(top.get());
    }
    // The container the items came from is let go before the end is told.
    pass.reset();
    _storeInterruptible = false;
    const QString movedTo = destinationHeld.movedFrom(destination);
    // Let go before the window hears of the end: nothing below the
    // destination stays open once the extraction is over.
    destinationHeld.release();
    top = Descriptor();
    if (!movedTo.isEmpty())
        _log->print("The destination \"%s\" was moved while the extraction ran: what was extracted is in \"%s\"",
                    orvik::Log::WARNING, platform::libraryPath(destination).c_str(),
                    platform::libraryPath(movedTo).c_str());
    const QString placed = movedTo.isEmpty() ? destination : platform::nativeSeparators(movedTo);
    finish(generation, [&] { emit extractFilesFinished(result, placed, isDrop); });
}

bool StowboxCore::extractItem(quint64 id, const QString& written, Descriptor& top) {
    const std::string root = platform::libraryPath(_path);
    if (!top.valid()) top = destinationDirectory(*_veltra, *_log, root);
    if (!top.valid()) return false;
    Staging staging;
    if (!stagingDirectory(*_log, top.get(), root, staging)) return false;
    bool keep = false;
    {
        // The store names the files below the staging folder; the item's own
        // entry lands in the destination under its name.
        std::vector<std::string> above = extraction::components(extraction::relativePath(*_veltra, id, false));
        if (!above.empty()) above.pop_back();
        std::string staged = staging.shown;
        for (const std::string& part : above) staged += '/' + part;
        std::lock_guard<std::mutex> guard(_relayLock);
        _stagedShown = staged;
        _placedShown = root;
    }
    // An interrupt during the store's run ends it at its next chunk; one
    // that comes after it keeps the merge from starting.
    const bool done = extractIntoStaging(*_veltra, id, staging) && !_interrupted &&
                      placeFromStaging(*_log, *_veltra, id, written.toStdString(), top.get(), root, staging,
                                       [this] { return _interrupted.load(); }, keep);
    {
        std::lock_guard<std::mutex> guard(_relayLock);
        _stagedShown.clear();
        _placedShown.clear();
    }
    if (keep) {
        _log->print("The staging directory \"%s\" is kept: it holds an entry another process moved there, which "
                    "may be yours",
                    orvik::Log::ERROR, staging.shown.c_str());
        return false;
    }
    removeStaging(*_log, top.get(), staging);
    return done;
}
