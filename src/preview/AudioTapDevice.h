#pragma once

// The tap's view of its media device: every read returns all the bytes asked
// for, unless the file ends or the device fails first. This Qt's GStreamer
// source pushes the whole requested size even when a read comes back short,
// so a short read would hand the decoder bytes that were never read.
// Rule: reads only; position and size are the wrapped device's.

#include <QIODevice>

class ContainerMediaDevice;

class AudioTapDevice : public QIODevice {
    Q_OBJECT

public:
    // Takes ownership of the device (it becomes a child).
    explicit AudioTapDevice(ContainerMediaDevice* device, QObject* parent = nullptr);

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;
    qint64 bytesAvailable() const override;

    ContainerMediaDevice* device() const { return _device; }

protected:
    qint64 readData(char* data, qint64 maxlen) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    ContainerMediaDevice* _device;
};
