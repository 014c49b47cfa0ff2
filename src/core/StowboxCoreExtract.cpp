// Extracting the whole container, or everything below one node (task 5). Rule:
// an extraction whose destination cannot be made fails; the store would fall
// back to the current directory while the result named the chosen one. The run
// writes below the one folder it opened first, wherever another program moves
// it meanwhile, and the end names where that folder is.

#include "core/StowboxCore.h"

#include <QDir>
#include <QFileInfo>

#include "platform/FolderWatch.h"
#include "platform/Paths.h"
#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/Descriptor.h"

namespace {

// The destination as the store's setPath left it (made when missing), opened
// once: null when it is no directory that opens.
orvik::platform::Descriptor openedDestination(const QString& path) {
    const std::unique_ptr<orvik::platform::Beneath> destination =
        orvik::platform::Beneath::open(platform::libraryPath(path));
    return orvik::platform::Descriptor(destination ? destination->openDirectory(std::string(), false)
                                                   : orvik::platform::INVALID_FILE);
}

}  // namespace

void StowboxCore::extractStowbox(const QString& dir, quint64 start) {
    Lock lock(_mutex);
    waitForSlot(lock);
    _path = QDir::toNativeSeparators(dir);
    _veltra->setPath(_path.toStdString(), std::string());
    _destinationMissing = _path.isEmpty() || !QFileInfo(_path).isDir();
    _veltra->setDeleteParts(_deleteParts);
    _veltra->setContinue(_continue);
    _extractStart = start;
    queueTask(lock, Extract);
}

void StowboxCore::runExtract(quint64 generation) {
    bool result = false;
    QString movedTo;
    const orvik::platform::Descriptor destination =
        _destinationMissing ? orvik::platform::Descriptor() : openedDestination(_path);
    if (!destination.valid()) {
        _log->print("Directory \"%s\" cannot be made: nothing is extracted", orvik::Log::ERROR,
                    _path.toStdString().c_str());
    } else {
        platform::FolderWatch held;
        held.hold(destination.get());
        // Below the descriptor only: the path is not looked up again.
        _veltra->setDirectory(destination.get(), platform::libraryPath(_path));
        result = _veltra->extract(_extractStart);
        _veltra->releaseDirectory();
        movedTo = held.movedFrom(_path);
    }
    if (!movedTo.isEmpty())
        _log->print("The destination \"%s\" was moved while the extraction ran: what was extracted is in \"%s\"",
                    orvik::Log::WARNING, platform::libraryPath(_path).c_str(), platform::libraryPath(movedTo).c_str());
    const QString reported = movedTo.isEmpty() ? _path : platform::nativeSeparators(movedTo);
    finish(generation, [&] { emit extractStowboxFinished(result, reported); });
}
