// Teardown: what is handed over is destroyed on another thread, all of it,
// and a join (or the teardown's own end) waits until it is.

#include "store/Teardown.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace orvik {
namespace {

// Tells on which thread it went; it may be waited on before it goes.
struct Leftover {
    Leftover(std::atomic<int>* gone, std::thread::id* where, std::shared_future<void> release = {})
        : gone_(gone), where_(where), release_(std::move(release)) {}
    Leftover(Leftover&& other) noexcept
        : gone_(std::exchange(other.gone_, nullptr)), where_(other.where_), release_(std::move(other.release_)) {}
    ~Leftover() {
        if (!gone_) return;
        if (release_.valid()) release_.wait();
        *where_ = std::this_thread::get_id();
        ++*gone_;
    }
    std::atomic<int>* gone_;
    std::thread::id* where_;
    std::shared_future<void> release_;
};

TEST(Teardown, DestroysWhatIsHandedOverOffTheCallersThreadAndJoinWaitsForIt) {
    std::atomic<int> gone{0};
    std::thread::id first, second;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::thread releaser([&release] { release.set_value(); });
    Teardown teardown;
    teardown.hand(Leftover(&gone, &first, released));
    // Handed while the first may still be in its destruction: taken too.
    teardown.hand(std::make_unique<Leftover>(&gone, &second));
    teardown.join();
    releaser.join();
    EXPECT_EQ(gone.load(), 2);
    EXPECT_NE(first, std::this_thread::get_id());
    EXPECT_NE(second, std::this_thread::get_id());
}

TEST(Teardown, ItsEndWaitsForWhatIsStillBeingDestroyed) {
    std::atomic<int> gone{0};
    std::thread::id where;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The leftover is still waiting when the teardown ends, unless this
    // machine is very slow.
    std::thread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    {
        Teardown teardown;
        teardown.hand(Leftover(&gone, &where, released));
    }
    EXPECT_EQ(gone.load(), 1);
    releaser.join();
}

}  // namespace
}  // namespace orvik
