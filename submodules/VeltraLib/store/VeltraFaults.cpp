// Races made on purpose for tests: an action another program might take,
// run at a named moment of a store's work. Nothing waits unless a test set
// it, and a waiting action runs once, outside the lock, so it may use
// stores itself (their own saves then find nothing waiting).

#include <atomic>
#include <map>
#include <mutex>

#include "store/Veltra.h"

namespace orvik {

namespace {

std::atomic<bool> anyWaiting{false};
std::mutex waitingLock;
std::map<std::string, std::function<void()>> afterSaves;  // waitingLock

}  // namespace

void Veltra::Faults::afterSave(const std::string& container, std::function<void()> action) {
    std::lock_guard<std::mutex> guard(waitingLock);
    afterSaves[container] = std::move(action);
    anyWaiting = true;
}

void Veltra::Faults::clear() {
    std::lock_guard<std::mutex> guard(waitingLock);
    afterSaves.clear();
    anyWaiting = false;
}

void Veltra::Faults::saved(const std::string& container) {
    if (!anyWaiting.load()) return;
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> guard(waitingLock);
        auto waiting = afterSaves.find(container);
        if (waiting == afterSaves.end()) return;
        action = std::move(waiting->second);
        afterSaves.erase(waiting);
        anyWaiting = !afterSaves.empty();
    }
    if (action) action();
}

}  // namespace orvik
