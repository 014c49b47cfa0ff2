// Lookups and container queries answered at once on the calling thread. Rule:
// reads go to the store without `_mutex` (its own lock orders them); only the
// queries that set the store's working directory or read its settings take it.

#include "core/StowboxCore.h"

#include <QDir>
#include <QFileInfo>

#include "core/UiHelpers.h"

using orvik::Veltra;

QString StowboxCore::fileName(quint64 id) const {
    const NodeInfo info = nodeInfo(id);
    if (!info.found) return {};
    return info.extension.isEmpty() ? info.name : info.name + QLatin1Char('.') + info.extension;
}

const Veltra::Node* StowboxCore::findChild(quint64 parent, const QString& name) const {
    if (!_veltra) return nullptr;
    const std::string wanted = name.toStdString();
    for (const Veltra::Node* child : _veltra->children(parent))
        if (child->index == 0 && child->fullName() == wanted) return child;
    return nullptr;
}

bool StowboxCore::isAncestor(quint64 ancestor, quint64 node) const {
    if (ancestor == 0 || node == 0 || !_veltra) return false;
    // Unlike the store's test, the node itself counts.
    for (quint64 id = node; id != 0; id = _veltra->node(id).first)
        if (id == ancestor) return true;
    return false;
}

bool StowboxCore::hasModificationTimes() const { return _veltra && _veltra->checkVersion(); }

bool StowboxCore::isEncrypted() const {
    // The open container file, not `_path`, which an extraction turns into
    // its destination directory.
    if (!_veltra || _containerFile.isEmpty()) return false;
    return _veltra->isEncrypted(_containerFile.toStdString());
}

bool StowboxCore::isEncrypted(const QString& path) const {
    return _veltra && _veltra->isEncrypted(path.toStdString());
}

bool StowboxCore::isReadOnly() const { return _veltra && (_veltra->isReadOnly() || _veltra->isVault()); }

bool StowboxCore::isVault() const { return _veltra && _veltra->isVault(); }

bool StowboxCore::isSplitStowbox() {
    Lock lock(_mutex);
    return _veltra->isSplit();
}

bool StowboxCore::changedElsewhere() const { return _veltra && _veltra->changedElsewhere(); }

QList<int> StowboxCore::missingParts(quint64 id) const {
    QList<int> parts;
    if (!_veltra) return parts;
    // The part files were looked for when the container was opened; one moved away
    // since must count as missing when an extraction is about to start.
    _veltra->scanParts();
    for (const uint32_t part : _veltra->missingParts(id)) parts.append(int(part));
    return parts;
}

QList<int> StowboxCore::foreignParts(const QList<int>& missing) const {
    QList<int> foreign;
    if (!_veltra) return foreign;
    // The store counts a part missing when no file of this container has its
    // number; a file at its name then is someone else's.
    for (const int part : missing)
        if (QFileInfo::exists(QString::fromStdString(_veltra->partName(uint32_t(part))))) foreign.append(part);
    return foreign;
}

StowboxCore::ExtractionState StowboxCore::extractionState(const QString& dir) {
    ExtractionState state;
    Veltra::resume_t resume;
    {
        Lock lock(_mutex);
        _veltra->setPath(QDir::toNativeSeparators(dir).toStdString(), std::string());
        if (!_veltra->resumeInfo(resume)) return state;
    }
    state.found = resume.found;
    state.id = QString::fromStdString(resume.uid);
    state.recordsDone = resume.recordsDone;
    state.recordsTotal = resume.recordsTotal;
    state.bytesDone = resume.bytesDone;
    state.bytesLeft = resume.bytesLeft;
    return state;
}

bool StowboxCore::resetExtraction(const QString& dir) {
    Lock lock(_mutex);
    _veltra->setPath(QDir::toNativeSeparators(dir).toStdString(), std::string());
    return _veltra->discardResume();
}
