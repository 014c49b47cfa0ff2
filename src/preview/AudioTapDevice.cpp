// Whole reads over the media device for the tap's decoder.
// Rule: a short count is returned only at the end of the file or after a failure.

#include "preview/AudioTapDevice.h"

#include "preview/ContainerMediaDevice.h"

AudioTapDevice::AudioTapDevice(ContainerMediaDevice* device, QObject* parent) : QIODevice(parent), _device(device) {
    _device->setParent(this);
}

bool AudioTapDevice::open(OpenMode mode) {
    if (!(mode & QIODevice::ReadOnly) || !_device->open(QIODevice::ReadOnly)) return false;
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void AudioTapDevice::close() {
    _device->close();
    if (isOpen()) QIODevice::close();
}

qint64 AudioTapDevice::size() const { return _device->size(); }

bool AudioTapDevice::seek(qint64 pos) {
    if (!_device->seek(pos)) return false;
    return QIODevice::seek(pos);
}

qint64 AudioTapDevice::bytesAvailable() const { return std::max<qint64>(0, size() - pos()); }

qint64 AudioTapDevice::readData(char* data, qint64 maxlen) {
    if (_device->pos() != pos() && !_device->seek(pos())) return -1;
    qint64 total = 0;
    while (total < maxlen) {
        const qint64 n = _device->read(data + total, maxlen - total);
        if (n < 0) return total > 0 ? total : -1;
        if (n == 0) break;
        total += n;
    }
    return total;
}
