// Extracting the whole container, or everything below one node (task 5). Rule:
// an extraction whose destination cannot be made fails; the store would fall
// back to the current directory while the result named the chosen one.

#include "core/StowboxCore.h"

#include <QDir>
#include <QFileInfo>

#include "runtime/Log.h"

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
    if (_destinationMissing)
        _log->print("Directory \"%s\" cannot be made: nothing is extracted", orvik::Log::ERROR,
                    _path.toStdString().c_str());
    else
        result = _veltra->extract(_extractStart);
    const QString reported = _path;
    finish(generation, [&] { emit extractStowboxFinished(result, reported); });
}
