// Teardown: one thread at a time destroys what was handed over, taking what
// comes in while it runs as well, so a hand never waits for the one before
// and leftovers never pile up beside their own threads.

#include "store/Teardown.h"

#include <system_error>

namespace orvik {

void Teardown::handOver(std::unique_ptr<Leftover> leftover) {
    std::unique_lock<std::mutex> guard(lock_);
    pending_.push_back(std::move(leftover));
    if (running_) return;
    // A thread that is not running any more has only its return left.
    if (thread_.joinable()) thread_.join();
    running_ = true;
    try {
        thread_ = std::thread([this] { drain(); });
    } catch (const std::system_error&) {
        // No thread to spare: destroyed on the caller's road.
        running_ = false;
        std::vector<std::unique_ptr<Leftover>> now = std::move(pending_);
        pending_.clear();
        guard.unlock();
    }
}

void Teardown::drain() {
    std::unique_lock<std::mutex> guard(lock_);
    while (!pending_.empty()) {
        std::vector<std::unique_ptr<Leftover>> now = std::move(pending_);
        pending_.clear();
        guard.unlock();
        now.clear();
        guard.lock();
    }
    running_ = false;
}

void Teardown::join() {
    std::thread running;
    {
        std::lock_guard<std::mutex> guard(lock_);
        running = std::move(thread_);
    }
    if (running.joinable()) running.join();
}

}  // namespace orvik
