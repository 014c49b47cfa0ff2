#pragma once

// The logger's asynchronous writer: one thread that takes payloads from a
// first-in first-out queue and hands each to the item callback. A stop request
// lets the thread write out the whole queue before it ends. When the process
// has been copied (fork), the copy forgets the parent's thread without waiting
// for it and drops what was queued.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace orvik {

// One message on its way to the targets: its level (a Log::flag_t) and its
// UTF-8 text.
struct LogPayload {
    uint8_t level = 0;
    std::string text;
};

class LogWriter {
public:
    using Tick = std::function<void()>;
    using Item = std::function<void(const LogPayload&)>;
    // Event codes: 1 a payload was queued, 2 one was written; with the number
    // of payloads queued afterwards.
    using Event = std::function<void(uint8_t code, uint64_t count)>;

    LogWriter();
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    void setTick(Tick tick);
    void setItem(Item item);
    void setEvent(Event event);

    // Starts the thread when none exists.
    void start();
    // Stops the thread: drains the queue first when this process started it.
    void stop();
    // A thread is running (started and not yet stopped).
    bool running() const;

    // Appends the payload to the queue and wakes the thread.
    void push(LogPayload payload);

private:
    void run();

    std::atomic<bool> stop_{true};
    std::atomic<std::thread::id> threadId_{};
    uint32_t ownerProcess_ = 0;
    std::mutex queueLock_;
    std::mutex controlLock_;
    std::unique_ptr<std::thread> thread_;
    std::condition_variable wake_;
    std::deque<LogPayload> queue_;
    static constexpr uint64_t WAKE_PERIOD_NS = 100000000;  // 100 ms
    Tick tick_;
    Item item_;
    Event event_;
};

}  // namespace orvik
