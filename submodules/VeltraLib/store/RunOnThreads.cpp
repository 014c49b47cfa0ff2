/*
 * Spreads numbered work over the calling thread and its helpers: each draws the next index from
 * one shared counter, so a slow item delays only its own thread.
 */
#include "store/RunOnThreads.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace orvik {

std::string runOnThreads(size_t count, size_t threads, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string error;  // the first failure of any thread (errorLock)
    auto run = [&] {
        try {
            for (size_t i; (i = next++) < count;) work(i);
        } catch (const std::exception& failure) {
            // Pushes the counter to the end, so later draws fail the bound; items already running
            // still finish.
            next = count;
            std::lock_guard<std::mutex> guard(errorLock);
            if (error.empty()) error = failure.what();
        }
    };
    const size_t wanted = std::min(count, std::max<size_t>(threads, 1));
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < wanted; ++i) {
        try {
            helpers.emplace_back(run);
        } catch (const std::system_error&) {
            break;  // fewer helpers: the calling thread does the rest
        }
    }
    run();
    // The helpers use this call's locals by reference, so they must end before it returns.
    for (std::thread& helper : helpers) helper.join();
    return error;
}

}  // namespace orvik
