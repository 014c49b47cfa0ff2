// Writing a new file list as a container (task 3) and saving the changes of an
// opened one (task 2). Rule: a create whose directory cannot be made fails; the
// store would otherwise write into the current directory and the core report
// the chosen one. A create replaces a file at its path only when the user said so,
// and a cancel removes only the very file the create wrote.

#include "core/StowboxCore.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include "platform/Paths.h"
#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"

namespace {

using orvik::platform::Beneath;

}  // namespace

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
    // Looked at at once: a cancel later removes this file and no other.
    orvik::platform::Status written;
    const std::unique_ptr<Beneath> directory = result ? Beneath::open(platform::libraryPath(_dir)) : nullptr;
    const QString file = QFileInfo(_path).fileName();
    if (directory && directory->status(file.toStdString(), written)) {
        _createdDevice = written.device;
        _createdInode = written.inode;
    } else {
        _createdDevice = _createdInode = 0;
    }
    _createWritten = result;
    const QString reported = _path;
    finish(generation, [&] { emit createStowboxFinished(result, reported); });
}

bool StowboxCore::removeCreatedContainer(const QString& path) {
    if (!_createWritten || _createdInode == 0) return false;
    const QFileInfo target(path);
    const std::unique_ptr<Beneath> directory = Beneath::open(platform::libraryPath(target.path()));
    const orvik::platform::Descriptor top(directory ? directory->openDirectory(std::string(), false)
                                                    : orvik::platform::INVALID_FILE);
    orvik::platform::Status written;
    written.device = _createdDevice;
    written.inode = _createdInode;
    if (top.valid() && Beneath::removeFileIfSame(top.get(), target.fileName().toStdString(), written)) return true;
    if (orvik::platform::lastError() != ESTALE && orvik::platform::lastError() != ENOENT)
        _log->print("The cancelled stowbox \"%s\" could not be removed: %s", orvik::Log::WARNING,
                    path.toStdString().c_str(), orvik::platform::errorText(orvik::platform::lastError()).c_str());
    return false;
}

void StowboxCore::runSave(quint64 generation) {
    const bool result = _veltra->save();
    const QString reported = _path;
    finish(generation, [&] { emit saveStowboxFinished(result, reported); });
}
