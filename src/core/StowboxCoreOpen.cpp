// Opening a container (task 4). Rule: a container fails to open only when the
// store refuses it or its tree holds no node at all; a tree of empty files is
// a container like any other.

#include "core/StowboxCore.h"

#include <QDir>
#include <QFileInfo>

#include "core/StowboxCoreNames.h"
#include "runtime/Log.h"

void StowboxCore::loadStowbox(const QString& path) {
    Lock lock(_mutex);
    waitForSlot(lock);
    _path = QDir::toNativeSeparators(path);
    queueTask(lock, Load);
    lock.unlock();
    const QFileInfo info(path);
    _dir = info.canonicalPath();
    // "a.b.sbx" is named "a.b": the text before the first dot would name
    // another container in the next save.
    _name = corenames::containerName(path);
    _containerFile = QDir::toNativeSeparators(path);
}

void StowboxCore::runLoad(quint64 generation) {
    const std::string path = _path.toStdString();
    bool result = _veltra->open(path);
    if (result && _veltra->children(0).empty()) {
        _log->print("Container \"%s\" holds no items", orvik::Log::ERROR, path.c_str());
        result = false;
    }
    if (!result) _veltra->clear();
    const QString reported = _path;
    finish(generation, [&] { emit loadStowboxFinished(result, reported); });
}
