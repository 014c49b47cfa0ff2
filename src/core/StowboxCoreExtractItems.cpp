// Extracting chosen nodes into a directory (task 8) or into the drag-out drop
// directory (task 9). Rule: each item is written into a staging directory made
// for it inside the destination and moved into place only once complete (see
// StagedPlacement: descriptors only, nothing followed, only what the store
// made); an interrupt stops the store's run, and no merge starts after it.
// Nothing but that staging directory is ever removed wholesale.

#include "core/StowboxCore.h"

#include <thread>

#include "core/StagedPlacement.h"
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
    _storeInterruptible = true;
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
        result.insert(written, extractItem(id, written));
    }
    _storeInterruptible = false;
    finish(generation, [&] { emit extractFilesFinished(result, destination, isDrop); });
}

bool StowboxCore::extractItem(quint64 id, const QString& written) {
    const std::string root = platform::libraryPath(_path);
    // The destination as the user named it; everything below it is reached
    // from this one descriptor.
    std::unique_ptr<Beneath> destination;
    if (!_path.isEmpty()) {
        // Made when missing; one that is there already is taken as it is.
        _veltra->fs.makePath(root);
        destination = Beneath::open(root);
    }
    Descriptor top(destination ? destination->openDirectory(std::string(), false) : orvik::platform::INVALID_FILE);
    if (top.get() < 0) {
        _log->print("Directory \"%s\" cannot be made: nothing is extracted", orvik::Log::ERROR, root.c_str());
        return false;
    }
    // A staging directory of its own: a "~TMP" of the user's stays untouched.
    std::string stageName;
    Descriptor stage(Beneath::makeUniqueDirectory(top.get(), "~TMP-", stageName));
    orvik::platform::Status stageMade;
    if (stage.get() < 0 || !orvik::platform::statusOf(stage.get(), stageMade)) {
        _log->print("Directory \"%s\" cannot be made: nothing is extracted", orvik::Log::ERROR,
                    (root + "/~TMP").c_str());
        return false;
    }
    const std::string stagePath = root + '/' + stageName;
    // The staging directory is the one made above only while its name still
    // shows it; then everything in it is reached from its own descriptor.
    auto stillOurs = [&] {
        orvik::platform::Status now;
        return orvik::platform::statusAt(top.get(), stageName, now, false) && sameEntry(now, stageMade);
    };

    bool done = false;
    bool keep = false;
    _veltra->setPath(stagePath, std::string());
    // An interrupt during the store's run ends it at its next chunk; one
    // that comes after it keeps the merge from starting.
    if (_veltra->extract(id) && !_interrupted) {
        const std::string relative = extraction::relativePath(*_veltra, id, false);
        std::vector<std::string> parts = extraction::components(relative);
        const orvik::Veltra::NodeRef ref = _veltra->node(id);
        // A directory made in the store has no place of its own on disk: its
        // content lands in its parent's, and there is no one entry to move.
        const bool placed = !parts.empty() && ref.second && parts.back() == ref.second->fullName();
        if (!placed) {
            _log->print("\"%s\" is not extracted", orvik::Log::ERROR, written.toStdString().c_str());
        } else if (!stillOurs()) {
            _log->print("The staging directory \"%s\" was changed by someone else: nothing of it is placed",
                        orvik::Log::ERROR, stagePath.c_str());
        } else {
            parts.pop_back();
            std::string staged;
            // The way down to the staged entry, one directory at a time.
            Descriptor held;
            int parent = stage.get();
            for (const std::string& part : parts) {
                parent = Beneath::openDirectoryAt(parent, part);
                held = Descriptor(parent);
                if (parent < 0) break;
                staged += '/' + part;
            }
            if (parent < 0) {
                _log->print("\"%s\" is not extracted", orvik::Log::ERROR, written.toStdString().c_str());
            } else {
                StagedPlacement placement(*_log, _veltra->lastMade, [this] { return _interrupted.load(); });
                done = placement.place(parent, staged, top.get(), root, written.toStdString());
                keep = placement.keepStaging();
            }
        }
    }
    // Whatever is left in it goes, links as links; a name that no longer
    // shows it is someone else's and stays. An entry put into it while it
    // is being emptied, or swapped inside it, keeps it: more rounds take
    // that too.
    if (keep) {
        _log->print("The staging directory \"%s\" is kept: it holds an entry another process moved there, which "
                    "may be yours",
                    orvik::Log::ERROR, stagePath.c_str());
        return false;
    }
    bool removed = false;
    for (int round = 0; round < 100 && !removed && stillOurs(); ++round) {
        if (round != 0) std::this_thread::yield();
        removed = Beneath::removeAll(top.get(), stageName);
    }
    if (!removed)
        _log->print("The staging directory \"%s\" could not be removed", orvik::Log::WARNING, stagePath.c_str());
    return done;
}
