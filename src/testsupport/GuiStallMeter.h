#pragma once

// Measures how long the GUI thread went without turning its event loop while
// the meter lives: a timer on the GUI thread ticks, a watcher thread reads the
// ticks. A GUI thread that stays away past the hang limit is a hang: the
// watcher ends the process with a message, so the test fails instead of
// waiting for its time limit. Rule: made and read on the GUI thread only.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class GuiStallMeter : public QObject {
    Q_OBJECT
public:
    static constexpr int tickMs = 10;
    static constexpr qint64 hangLimitMs = 20000;

    explicit GuiStallMeter(QObject* parent = nullptr);
    ~GuiStallMeter() override;

    // The longest time between two turns of the event loop since the last
    // reset, in milliseconds, less the tick itself.
    qint64 longestStallMs() const;
    void reset();

private:
    void tick();

    QTimer _timer;
    QElapsedTimer _clock;
    qint64 _lastTickMs = 0;
    qint64 _longestMs = 0;
    std::atomic<qint64> _seenMs{0};  // the GUI thread's last tick, for the watcher
    std::mutex _stopLock;
    std::condition_variable _stopped;  // _stopLock
    bool _stop = false;                // _stopLock
    std::thread _watcher;
};
