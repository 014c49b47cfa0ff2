// Option setters that prepare a create or an extraction; each waits for a
// running task. Rule: a part size the user asks for must give the store at
// least two threads, or it writes one part and ignores the size.

#include "core/StowboxCore.h"

#include <QDebug>

void StowboxCore::setAuthor(const orvik::Pyxa::info_t& info) {
    Lock lock(_mutex);
    _veltra->setAuthor(info, std::string());
}

void StowboxCore::setPassword(const QString& password, short keyBits) {
    Lock lock(_mutex);
    _veltra->setPassword(password.toStdString(), std::string(), static_cast<uint16_t>(keyBits));
}

void StowboxCore::setFrameSize(quint64 value, const QString& unit) {
    QString text = QStringLiteral("%1%2").arg(value).arg(unit);
    Lock lock(_mutex);
    if (value == 0) {
        const double total = double(_veltra->size(0));
        text = QStringLiteral("%1B").arg(quint64(total * 1.2));
    }
    _veltra->frameSize(text.toStdString());
    qDebug() << "_veltra->frameSize" << text;
    if (value == 0)
        _veltra->setThreadCount(1);  // one part, one writer
    else if (_veltra->threads < 2)
        _veltra->setThreadCount(2);  // the store splits only from two threads
}

void StowboxCore::setOptimize(bool value) {
    Lock lock(_mutex);
    _veltra->setOptimize(value);
}

void StowboxCore::setLimits(quint64 maxBox, quint32 maxFrame, quint32 minFrame, quint32 maxCache) {
    Lock lock(_mutex);
    // The store keeps the cache count in a signed field and reads it back as
    // unsigned: the settings' count goes over as it is.
    _veltra->setLimits(maxBox, maxFrame, minFrame, static_cast<int32_t>(maxCache));
}

void StowboxCore::setReadOnly(bool value) {
    Lock lock(_mutex);
    _veltra->setReadOnly(value);
}

void StowboxCore::setVault(bool value) {
    Lock lock(_mutex);
    _veltra->setVault(value);
}

void StowboxCore::setDeleteParts(bool value) {
    Lock lock(_mutex);
    _deleteParts = value;
}

void StowboxCore::setReplaceExisting(bool value) {
    Lock lock(_mutex);
    _replaceExisting = value;
}

void StowboxCore::setContinue(bool value) {
    Lock lock(_mutex);
    _continue = value;
}
