#pragma once

// The store's registry of named callbacks. The owner registers a function
// under a name before a task ("progress", "nodes", "stats", "buffers"); the
// store asks whether a name is registered and calls it with the arguments of
// the name's signature. A call copies the holder out under the registry's
// mutex and runs it after releasing the mutex, so a callback may register
// callbacks and a replacement made meanwhile does not disturb a running call.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace orvik {

class Log;

class Callback {
public:
    // Base of every holder; found again by its dynamic type.
    struct Function {
        virtual ~Function() = default;
    };

    // One holder type per signature.
    template <class Signature>
    struct BasicFunction : Function {
        explicit BasicFunction(std::function<Signature> f) : function(std::move(f)) {}
        std::function<Signature> function;
    };

    explicit Callback(Log* log = nullptr) : log_(log) {}
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;

    void setLog(Log* log) { log_ = log; }

    // A name of at most 8 bytes is its bytes in a zeroed integer (first byte
    // lowest); a longer one is its CityHash64. The empty name gives 0.
    static uint64_t key(const std::string& name);

    // Registers (or replaces) the function under the name's key; returns the
    // key, 0 for an empty name (nothing is registered then).
    template <class Signature>
    uint64_t set(const std::string& name, std::function<Signature> function) {
        const uint64_t k = key(name);
        if (k == 0) return 0;
        auto holder = std::make_shared<BasicFunction<Signature>>(std::move(function));
        std::lock_guard<std::recursive_mutex> guard(mutex_);
        functions_[k] = std::move(holder);
        return k;
    }

    // Lambdas and other callables: the signature is taken from the callable.
    template <class F>
    uint64_t set(const std::string& name, F&& function) {
        return set(name, std::function(std::forward<F>(function)));
    }

    bool is(const std::string& name) const;

    // Calls the function registered under the name, which must have exactly
    // `Signature`; nothing when the name is not registered. Failures of the
    // call (another signature, an exception of the callback) are logged and
    // swallowed.
    template <class Signature, class... Args>
    void call(const std::string& name, Args&&... args) const {
        std::shared_ptr<Function> holder = find(key(name));
        if (!holder) return;
        try {
            auto* typed = dynamic_cast<BasicFunction<Signature>*>(holder.get());
            if (!typed) throw std::bad_function_call();
            typed->function(std::forward<Args>(args)...);
        } catch (const std::bad_alloc&) {
            outOfMemory();
        } catch (const std::bad_function_call& e) {
            report(e.what());
        } catch (const std::exception& e) {
            report(e.what());
        }
    }

private:
    std::shared_ptr<Function> find(uint64_t key) const;
    void report(const char* text) const;
    [[noreturn]] void outOfMemory() const;

    mutable std::recursive_mutex mutex_;
    std::map<uint64_t, std::shared_ptr<Function>> functions_;
    Log* log_;
};

}  // namespace orvik
