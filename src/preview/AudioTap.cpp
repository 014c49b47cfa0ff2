// The audio tap: a second decode of the playing node, paced by the player's
// position. The decoder cannot seek, so a jump back restarts it from the start
// and the buffers before the position are dropped as they come.
// Rule: the tap stops with every store reset (its device reads through the
// store) and holds only what lies ahead of the position.

#include "preview/AudioTap.h"

#include <QAudioDecoder>

#include "core/StowboxCore.h"
#include "preview/AudioTapDevice.h"
#include "preview/ContainerMediaDevice.h"
#include "preview/MediaViewLog.h"

namespace {

void tapLog(const QString& message) { writeMediaLog(mediaLogLine(QStringLiteral("[tap]"), message)); }

}  // namespace

AudioTap::AudioTap(QObject* parent) : QObject(parent) {
    if (stowCore)
        connect(stowCore, &StowboxCore::stateChange, this, [this](StowboxCore::State state) {
            if (state == StowboxCore::Nothing) stop();
        });
}

AudioTap::~AudioTap() { stop(); }

void AudioTap::start(quint64 nodeId) {
    stop();
    _nodeId = nodeId;
    _positionMs = 0;
    _restarts = 0;
    startDecoder();
}

void AudioTap::stop() {
    stopDecoder();
    _nodeId = 0;
}

bool AudioTap::isActive() const { return _decoder != nullptr; }

void AudioTap::setPlaying(bool playing) {
    _playing = playing;
    release();
}

void AudioTap::setPosition(qint64 ms) {
    if (!_decoder) return;
    // Forward beyond what is decoded needs no restart: the decoder runs on and
    // drops what the position passed, which is what a restart would do later.
    if (ms + JumpBackToleranceMs < _positionMs) restartDecoder();
    _positionMs = ms;
    release();
    pull();
}

qint64 AudioTap::heldMs() const {
    qint64 us = 0;
    for (const Held& held : _held) us += held.buffer.duration();
    return us / 1000;
}

qint64 AudioTap::heldBytes() const {
    qint64 bytes = 0;
    for (const Held& held : _held) bytes += held.buffer.byteCount();
    return bytes;
}

void AudioTap::startDecoder() {
    if (_nodeId == 0) return;
    auto* media = new ContainerMediaDevice(_nodeId);
    media->setBufferTarget(ContainerMediaDevice::minimumTarget);
    auto* device = new AudioTapDevice(media);
    if (!device->open(QIODevice::ReadOnly)) {
        tapLog(QStringLiteral("device open FAILED node=%1").arg(_nodeId));
        delete device;
        _nodeId = 0;
        return;
    }
    _decoder = new QAudioDecoder(this);
    _device = media;
    device->setParent(_decoder);
    _decodedEndUs = 0;
    connect(_decoder, &QAudioDecoder::bufferReady, this, &AudioTap::pull);
    connect(_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, [this](QAudioDecoder::Error error) {
        tapLog(QStringLiteral("decoder ERROR code=%1: %2").arg(int(error)).arg(_decoder ? _decoder->errorString() : QString()));
        // Nothing more comes from a failed decoder; the levels decay.
        stopDecoder();
    });
    // Left to itself this Qt's GStreamer decoder fails to negotiate planar
    // decoder output; a fixed mono format makes it convert. Mono loses nothing
    // the analyzer uses: it averages the channels anyway.
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(1);
    format.setSampleRate(44100);
    _decoder->setAudioFormat(format);
    _decoder->setSourceDevice(device);
    _decoder->start();
}

void AudioTap::stopDecoder() {
    _held.clear();
    _decodedEndUs = 0;
    if (!_decoder) return;
    QAudioDecoder* decoder = _decoder;
    ContainerMediaDevice* device = _device;
    _decoder = nullptr;
    _device = nullptr;
    decoder->disconnect(this);
    decoder->stop();
    device->close();  // joins the reader
    // This may run inside one of the decoder's own signals.
    decoder->deleteLater();
}

void AudioTap::restartDecoder() {
    const quint64 nodeId = _nodeId;
    stopDecoder();
    _nodeId = nodeId;
    ++_restarts;
    startDecoder();
}

void AudioTap::pull() {
    while (_decoder && _decoder->bufferAvailable()) {
        if (_decodedEndUs / 1000 - _positionMs >= AheadLimitMs) break;
        const QAudioBuffer buffer = _decoder->read();
        if (!buffer.isValid()) break;
        // Buffers without a time stamp follow the one before.
        const qint64 start = buffer.startTime() >= 0 ? buffer.startTime() : _decodedEndUs;
        const qint64 end = start + buffer.duration();
        _decodedEndUs = std::max(_decodedEndUs, end);
        if (end / 1000 < _positionMs) continue;
        _held.push_back({buffer, start});
    }
    release();
}

void AudioTap::release() {
    const qint64 positionUs = _positionMs * 1000;
    while (!_held.empty()) {
        const Held& front = _held.front();
        if (front.startUs + front.buffer.duration() < positionUs) {
            _held.pop_front();
            continue;
        }
        if (!_playing || front.startUs > positionUs) break;
        const QAudioBuffer buffer = front.buffer;
        _held.pop_front();
        emit audioBufferReceived(buffer);
    }
}
