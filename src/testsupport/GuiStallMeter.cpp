// The GUI stall meter: ticks on the GUI thread, a hang ends the process.
#include "testsupport/GuiStallMeter.h"

#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#ifdef STALL_DUMP
#include <string>
#include <unistd.h>
#endif

GuiStallMeter::GuiStallMeter(QObject* parent) : QObject(parent) {
    _clock.start();
    _timer.setInterval(tickMs);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &GuiStallMeter::tick);
    _timer.start();
    // Started last because the watcher reads the clock and the last tick at once.
    _watcher = std::thread([this] {
        std::unique_lock<std::mutex> locker(_stopLock);
        // Waits in 100 ms steps and leaves as soon as the stop flag is set, even if it was set
        // before the wait began.
        while (!_stopped.wait_for(locker, std::chrono::milliseconds(100), [this] { return _stop; })) {
#ifdef STALL_DUMP
            static qint64 dumpedFor = -1;
            if (_clock.elapsed() - _seenMs.load() > 400 && dumpedFor != _seenMs.load()) {
                dumpedFor = _seenMs.load();
                static int n = 0;
                const std::string cmd = "gdb -p " + std::to_string(getpid()) + " -batch -ex 'thread apply 1 bt 40' > /tmp/mw/stall-" + std::to_string(getpid()) + "-" + std::to_string(n++) + ".txt 2>&1";
                if (std::system(cmd.c_str())) {}
            }
#endif
            if (_clock.elapsed() - _seenMs.load() <= hangLimitMs) continue;
            std::fprintf(stderr, "GuiStallMeter: the GUI thread has not turned its event loop for %lld ms: a hang\n",
                         static_cast<long long>(_clock.elapsed() - _seenMs.load()));
            std::fflush(stderr);
            // Ends at once without running destructors or exit handlers, which could wait on the
            // stuck GUI thread.
            std::_Exit(3);
        }
    });
}

GuiStallMeter::~GuiStallMeter() {
    {
        // Setting the flag under the lock keeps the notification from falling between the
        // watcher's check and its sleep.
        std::lock_guard<std::mutex> locker(_stopLock);
        _stop = true;
    }
    _stopped.notify_all();
    // Destroying a thread that is still joinable would terminate the process.
    _watcher.join();
}

qint64 GuiStallMeter::longestStallMs() const {
    // A stall still running counts too.
    return qMax(_longestMs, _clock.elapsed() - _lastTickMs - tickMs);
}

// Leaves the watcher's own tick time alone, so a reset does not postpone hang detection.
void GuiStallMeter::reset() {
    _lastTickMs = _clock.elapsed();
    _longestMs = 0;
}

void GuiStallMeter::tick() {
    const qint64 now = _clock.elapsed();
    // Ticks at 100 and 350 ms count as a stall of 350 - 100 - 10 = 240 ms.
    _longestMs = qMax(_longestMs, now - _lastTickMs - tickMs);
    _lastTickMs = now;
    _seenMs = now;
}
