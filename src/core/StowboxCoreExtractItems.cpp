// Extracting chosen nodes into a directory (task 8) or into the drag-out drop
// directory (task 9). Rule: each item is written into a staging directory made
// for it inside the destination and moved into place only once complete; an
// entry of its name is replaced only then, and put back when the move fails.
// A directory meets a directory of its name by merging: what the user had in
// it and the container does not name stays. Nothing but that staging
// directory is ever removed wholesale.

#include "core/StowboxCore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/UiHelpers.h"
#include "platform/FileOperations.h"
#include "platform/Paths.h"
#include "runtime/Log.h"
#include "store/VeltraExtractRun.h"

namespace {

namespace extraction = orvik::extraction;

// A path inside `dir` that names nothing yet.
QString freeName(const QString& dir, const QString& stem) {
    QString candidate = platform::joinPath(dir, stem);
    for (int i = 1; QFileInfo::exists(candidate) || platform::isLink(candidate); ++i)
        candidate = platform::joinPath(dir, stem + QString::number(i));
    return candidate;
}

bool entryExists(const QString& path) { return QFileInfo::exists(path) || platform::isLink(path); }

// Moves `from` to `to`, replacing what `to` names. The old entry is first
// moved aside into `aside` (a link as the link, never followed) and removed
// only after the new one is in place; a failed move puts it back.
bool replaceEntry(const QString& from, const QString& to, const QString& aside) {
    platform::FileOperations& operations = platform::fileOperations();
    if (!entryExists(to)) return operations.rename(from, to);
    const QString old = freeName(aside, QStringLiteral("~old"));
    if (!operations.rename(to, old)) return false;
    if (!operations.rename(from, to)) {
        operations.rename(old, to);
        return false;
    }
    // What is left of the old entry goes with the staging directory.
    return true;
}

// A directory as the extraction made it or the user keeps it; a link to one
// is not, and is replaced like a file.
bool isDirectory(const QString& path) { return !platform::isLink(path) && QFileInfo(path).isDir(); }

bool placeEntry(const orvik::Filesystem& fs, const QString& from, const QString& to, const QString& aside);

// Moves every entry of `from` into the directory `to`; entries of `to` that
// `from` does not name stay. One entry that cannot be placed does not keep
// the others from their place.
bool mergeDirectory(const orvik::Filesystem& fs, const QString& from, const QString& to, const QString& aside) {
    bool placed = true;
    const QStringList names =
        QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        placed = placeEntry(fs, platform::joinPath(from, name), platform::joinPath(to, name), aside) && placed;
    return placed;
}

// Puts the staged entry `from` where `to` is: merged into a directory of
// its name, else replacing what stands there.
bool placeEntry(const orvik::Filesystem& fs, const QString& from, const QString& to, const QString& aside) {
    if (!isDirectory(from)) return replaceEntry(from, to, aside);
    // The extraction gave the staged directory its recorded time, once its
    // content was written; taking entries out of it, moving it or moving
    // entries into `to` changes the time again, so it is read first and put
    // back last.
    const uint64_t time = fs.mtime(platform::libraryPath(from), false);
    const bool placed = isDirectory(to) ? mergeDirectory(fs, from, to, aside) : replaceEntry(from, to, aside);
    if (placed && time != 0) fs.setMtime(platform::libraryPath(to), time, false);
    return placed;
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
    finish(generation, [&] { emit extractFilesFinished(result, destination, isDrop); });
}

bool StowboxCore::extractItem(quint64 id, const QString& written) {
    if (_path.isEmpty() || !QDir().mkpath(_path)) {
        _log->print("Directory \"%s\" cannot be made: nothing is extracted", orvik::Log::ERROR,
                    _path.toStdString().c_str());
        return false;
    }
    // A staging directory of its own: a "~TMP" of the user's stays untouched.
    QTemporaryDir staging(platform::joinPath(_path, QStringLiteral("~TMP-XXXXXX")));
    if (!staging.isValid()) {
        _log->print("Directory \"%s\" cannot be made: nothing is extracted", orvik::Log::ERROR,
                    platform::joinPath(_path, QStringLiteral("~TMP")).toStdString().c_str());
        return false;
    }
    // Removed through the platform layer below, which never follows a link.
    staging.setAutoRemove(false);
    const QString stage = platform::nativeSeparators(staging.path());

    bool done = false;
    _veltra->setPath(platform::libraryPath(stage), std::string());
    if (_veltra->extract(id)) {
        // Where the store wrote the node: its own path rule, the name checked
        // on the way (an unsafe name gives no path at all).
        const QString relative = platform::fromLibraryPath(extraction::relativePath(*_veltra, id, false));
        QStringList parts = relative.split(platform::separator(), Qt::SkipEmptyParts);
        const orvik::Veltra::NodeRef ref = _veltra->node(id);
        // A directory made in the store has no place of its own on disk: its
        // content lands in its parent's, and there is no one entry to move.
        const bool placed = !parts.isEmpty() && ref.second &&
                            parts.last() == QString::fromStdString(ref.second->fullName());
        if (!placed) {
            _log->print("\"%s\" is not extracted", orvik::Log::ERROR, written.toStdString().c_str());
        } else {
            parts.last() = written;
            QString source = stage;
            for (const QString& part : parts) source = platform::joinPath(source, part);
            if (entryExists(source))
                done = placeEntry(_veltra->fs, source, platform::joinPath(_path, written), stage);
            else
                _log->print("\"%s\" is not extracted", orvik::Log::ERROR, written.toStdString().c_str());
        }
    }
    removeDir(QDir(stage));
    return done;
}
