/*
 * Moves log payloads from the threads that produce them to one background thread, which hands them
 * to callbacks. push() appends under queueLock_ and wakes run(), which takes one payload at a time
 * and calls out with the lock released. controlLock_ serialises start() and stop() when other
 * threads call them, threadId_ lets stop() recognise a call from the writer itself, and
 * ownerProcess_ lets it recognise a forked copy that has no thread to join.
 */
#include "runtime/LogWriter.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>

#include "runtime/platform/LogFile.h"

namespace orvik {

namespace {

void reportError(const std::exception& e) { std::fprintf(stderr, "ERROR! %s\n\n", e.what()); }

// Set on a writer thread that stopped its own writer: the thread is detached
// then and must not touch the writer again, which its owner may destroy.
thread_local bool stoppedItself = false;

}  // namespace

LogWriter::LogWriter() = default;

LogWriter::~LogWriter() {
    if (running()) stop();
}

void LogWriter::setTick(Tick tick) {
    std::lock_guard<std::mutex> guard(queueLock_);
    tick_ = std::move(tick);
}

void LogWriter::setItem(Item item) {
    try {
        std::lock_guard<std::mutex> guard(queueLock_);
        item_ = std::move(item);
    } catch (const std::exception& e) {
        reportError(e);
    }
}

void LogWriter::setEvent(Event event) {
    std::lock_guard<std::mutex> guard(queueLock_);
    event_ = std::move(event);
}

bool LogWriter::running() const { return threadId_.load() != std::thread::id(); }

void LogWriter::start() {
    std::lock_guard<std::mutex> guard(controlLock_);
    if (thread_) return;
    try {
        // Cleared before the thread exists, because run() returns at once when it finds stop_ set
        // and the queue empty.
        stop_ = false;
        ownerProcess_ = platform::currentProcessId();
        thread_ = std::make_unique<std::thread>(&LogWriter::run, this);
        threadId_ = thread_->get_id();
    } catch (const std::exception& e) {
        stop_ = true;
        reportError(e);
    }
}

void LogWriter::stop() {
    // A callback may call stop(). It then skips controlLock_, since another thread may hold that
    // lock while joining this one, and each would wait for the other.
    const bool onWriter = std::this_thread::get_id() == threadId_.load();
    std::unique_lock<std::mutex> control(controlLock_, std::defer_lock);
    if (!onWriter) control.lock();
    {
        // Set under queueLock_ although it is atomic: otherwise the change could fall between
        // run()'s test of its condition and its sleep, and the notification would be lost.
        std::lock_guard<std::mutex> guard(queueLock_);
        stop_ = true;
    }
    if (!thread_) return;
    if (ownerProcess_ == platform::currentProcessId()) {
        wake_.notify_all();
        if (onWriter) {
            stoppedItself = true;
            thread_->detach();
        } else {
            thread_->join();
        }
        thread_.reset();
    } else {
        // A copy of the process that started the thread: the thread does not
        // exist here, so it is forgotten (never joined or destroyed) and the
        // parent's queue is dropped.
        (void)thread_.release();
        std::lock_guard<std::mutex> guard(queueLock_);
        queue_.clear();
    }
    threadId_ = std::thread::id();
}

void LogWriter::push(LogPayload payload) {
    Event event;
    uint64_t queued = 0;
    {
        std::lock_guard<std::mutex> guard(queueLock_);
        queue_.push_back(std::move(payload));
        queued = queue_.size();
        event = event_;
    }
    if (event) event(1, queued);
    wake_.notify_one();
}

void LogWriter::run() {
    std::unique_lock<std::mutex> lock(queueLock_);
    for (;;) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::nanoseconds(WAKE_PERIOD_NS);
        wake_.wait_until(lock, deadline, [this] { return !queue_.empty() || stop_; });
        // Both conditions are needed to drain: with three payloads left at a stop request from
        // another thread, three more passes write them and the fourth returns.
        if (stop_ && queue_.empty()) return;
        std::optional<LogPayload> payload;
        if (!queue_.empty()) {
            payload = std::move(queue_.front());
            queue_.pop_front();
        }
        const uint64_t left = queue_.size();
        // Copied under the lock, so a setter can replace a callback while the old one still runs,
        // and a callback can call push() without deadlock.
        const Tick tick = tick_;
        const Item item = item_;
        const Event event = event_;
        lock.unlock();
        try {
            if (tick) tick();
            if (payload) {
                if (item) item(*payload);
                if (event) event(2, left);
            }
        } catch (const std::exception& e) {
            reportError(e);
        }
        if (stoppedItself) return;
        lock.lock();
    }
}

}  // namespace orvik
