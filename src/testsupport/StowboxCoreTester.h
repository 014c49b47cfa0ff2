#pragma once

// Test access to the core's relays and internals: lets a test call the relays
// from threads of its own and see the relay state, without a real task.
// Rule: tests only; the application never includes this.

#include <cstdint>
#include <string>

#include "core/StowboxCore.h"

class StowboxCoreTester {
public:
    explicit StowboxCoreTester(StowboxCore* core) : _core(core) {}

    // Starts the relay state as a task does and registers the relays of
    // `task` on the current store.
    void beginTask(StowboxCore::Task task = StowboxCore::Load) {
        _core->resetRelays();
        _core->registerRelays(*_core->_veltra, task);
    }
    bool mutexFree() {
        if (!_core->_mutex.try_lock()) return false;
        _core->_mutex.unlock();
        return true;
    }
    StowboxCore::Task pendingTask() const { return _core->_task.load(); }
    QString path() const { return _core->_path; }
    QThread* thread() const { return _core->_thread; }
    // Runs f with `_mutex` held, as a task body would.
    template <class F>
    void underMutex(F&& f) {
        std::lock_guard<std::timed_mutex> guard(_core->_mutex);
        f();
    }

private:
    StowboxCore* _core;
};
