#pragma once

// Our own tap on the decoded audio of the file the media window plays: the
// same node is decoded a second time by a QAudioDecoder over a device of its
// own, and each buffer is handed on when the player's position reaches it.
// Rule: never more than 2 s of decoded audio is held ahead of the position,
// and no buffer that ended before the position is ever emitted.

#include <QAudioBuffer>
#include <QObject>

#include <deque>

class ContainerMediaDevice;
class QAudioDecoder;

class AudioTap : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 AheadLimitMs = 2000;
    // Position reports may step back a little without a seek behind them.
    static constexpr qint64 JumpBackToleranceMs = 250;

    explicit AudioTap(QObject* parent = nullptr);
    ~AudioTap() override;

    void start(quint64 nodeId);    // own ContainerMediaDevice (read-ahead 8 MiB) + QAudioDecoder
    void stop();                   // decoder stopped, device closed (reader joined), queue emptied
    void setPosition(qint64 ms);   // the player's position
    void setPlaying(bool playing);
    bool isActive() const;

    // What the tap holds, for the tests and the benchmark.
    qint64 heldMs() const;
    qint64 heldBytes() const;
    const ContainerMediaDevice* device() const { return _device; }
    int restarts() const { return _restarts; }

signals:
    void audioBufferReceived(const QAudioBuffer& buffer);  // same name and argument as the toolkit's

private:
    void startDecoder();
    void stopDecoder();
    void restartDecoder();
    // Takes buffers from the decoder while less than the limit is held ahead.
    void pull();
    // Emits what the position reached and drops what it passed.
    void release();

    quint64 _nodeId = 0;
    QAudioDecoder* _decoder = nullptr;
    ContainerMediaDevice* _device = nullptr;  // a child of _decoder
    struct Held {
        QAudioBuffer buffer;
        qint64 startUs;
    };
    std::deque<Held> _held;
    qint64 _decodedEndUs = 0;  // end of the last buffer taken since the decoder started
    qint64 _positionMs = 0;
    bool _playing = false;
    int _restarts = 0;
};
