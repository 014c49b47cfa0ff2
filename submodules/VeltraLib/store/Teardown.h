// Teardown: what an operation leaves behind and nobody uses again is
// destroyed on a thread of its own, off the caller's return. Hand over only
// objects that own all they touch: no store member, no lock or file another
// operation may take, nothing a destructor reports through. The owner joins
// the thread before it goes, so no destruction outlives it.

#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvik {

class Teardown {
public:
    Teardown() = default;
    ~Teardown() { join(); }
    Teardown(const Teardown&) = delete;
    Teardown& operator=(const Teardown&) = delete;

    // Takes the object and destroys it later on the teardown's thread (here
    // at once when no thread can be had). Instantiated where T is complete.
    template <class T>
    void hand(T&& object) {
        handOver(std::make_unique<Held<std::decay_t<T>>>(std::forward<T>(object)));
    }
    // Waits until everything handed over is destroyed.
    void join();

private:
    struct Leftover {
        virtual ~Leftover() = default;
    };
    template <class T>
    struct Held final : Leftover {
        explicit Held(T&& object) : value(std::move(object)) {}
        T value;
    };
    void handOver(std::unique_ptr<Leftover> leftover);
    void drain();

    std::mutex lock_;
    std::vector<std::unique_ptr<Leftover>> pending_;  // lock_
    bool running_ = false;                            // lock_: a thread drains `pending_`
    std::thread thread_;                              // lock_
};

}  // namespace orvik
