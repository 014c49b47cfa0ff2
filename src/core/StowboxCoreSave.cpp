// Writing a new file list as a container (task 3) and saving the changes of an
// opened one (task 2). Rule: a create whose directory cannot be made fails; the
// store would otherwise write into the current directory and the core report
// the chosen one. A create replaces a file at its path only when the user said so.

#include "core/StowboxCore.h"

#include <QDir>
#include <QFileInfo>

#include "runtime/Log.h"
#include "platform/Paths.h"

QString StowboxCore::containerPath() const {
    const QString file = _name + QStringLiteral(".") + QLatin1String(orvik::Veltra::CONTAINER_EXTENSION);
    return platform::nativeSeparators(platform::joinPath(_dir, file));
}

void StowboxCore::saveStowbox() {
    Lock lock(_mutex);
    if (_state != NewList && _state != Modified) return;
    waitForSlot(lock);
    _path = containerPath();
    if (_state == NewList) {
        _veltra->setPath(_dir.toStdString(), _name.toStdString());
        // Without the user's yes the final move never replaces a file, not
        // even one another window finished in the meantime.
        _veltra->setReplaceExisting(_replaceExisting);
        _replaceExisting = false;
        _createWritten = false;
        _destinationMissing = _dir.isEmpty() || !QFileInfo(_dir).isDir();
        queueTask(lock, Create);
    } else {
        _interrupted = false;
        queueTask(lock, Save);
    }
}

void StowboxCore::runCreate(quint64 generation) {
    bool result = false;
    if (_destinationMissing)
        _log->print("Directory \"%s\" cannot be made: the stowbox is not created", orvik::Log::ERROR,
                    QFileInfo(_path).path().toStdString().c_str());
    else
        result = _veltra->pack();
    _createWritten = result;
    const QString reported = _path;
    finish(generation, [&] { emit createStowboxFinished(result, reported); });
}

void StowboxCore::runSave(quint64 generation) {
    const bool result = _veltra->save();
    const QString reported = _path;
    finish(generation, [&] { emit saveStowboxFinished(result, reported); });
}
