// The callback registry, the worker list and the forwarder of the format
// object's events.

#include <cstdlib>
#include <cstring>
#include <system_error>

#include "runtime/CityHash.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

uint64_t Callback::key(const std::string& name) {
    if (name.size() > sizeof(uint64_t)) return CityHash64(name.data(), name.size());
    uint64_t value = 0;
    for (size_t i = 0; i < name.size(); ++i)
        value |= uint64_t(static_cast<unsigned char>(name[i])) << (8 * i);
    return value;
}

bool Callback::is(const std::string& name) const {
    const uint64_t k = key(name);
    if (k == 0) return false;
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    return functions_.count(k) != 0;
}

std::shared_ptr<Callback::Function> Callback::find(uint64_t k) const {
    if (k == 0) return nullptr;
    std::lock_guard<std::recursive_mutex> guard(mutex_);
    auto it = functions_.find(k);
    return it == functions_.end() ? nullptr : it->second;
}

void Callback::report(const char* text) const {
    if (log_) log_->print("%s", Log::ERROR, text);
}

void Callback::outOfMemory() const {
    if (log_) log_->print("%s", Log::ERROR, "Memory allocation error");
    else std::fputs("Memory allocation error\n", stderr);
    std::exit(1);
}

void Veltra::Workers::launch(std::function<void()> function) {
    std::unique_ptr<std::thread> thread;
    try {
        thread = std::make_unique<std::thread>(std::move(function));
    } catch (const std::system_error&) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "Worker thread is not started");
    }
    threads_.push_back(std::move(thread));  // room was reserved: cannot throw
}

void Veltra::Workers::join() {
    for (auto& thread : threads_)
        if (thread && thread->joinable()) thread->join();
    threads_.clear();
}

void Veltra::onBuffer(uint64_t bytes, Pyxa::event_t event) {
    // The last bytes that would reach the total are left to the operation,
    // which completes the measure itself.
    if (event == Pyxa::PACK && total != 0 && done.load() + bytes < total) progress(bytes, total);
    if (callbacks.is("buffers")) {
        const std::string text = fw->bytes(double(bytes));
        std::lock_guard<std::mutex> guard(buffersLock);
        callbacks.call<BuffersFn>("buffers", event, bytes, text);
    }
    // A pack's source bytes are processed when a frame takes them in, not
    // when their node is queued; told after "buffers", so a listener has
    // the frame's stored size by then.
    if (event == Pyxa::PACK && packing) fireStats(std::string(), bytes);
}

void Veltra::fireNodes(const std::string& text) {
    if (!callbacks.is("nodes")) return;
    std::lock_guard<std::mutex> guard(nodesLock);
    callbacks.call<NodesFn>("nodes", text);
}

void Veltra::fireStats(const std::string& text, uint64_t bytes) {
    if (!callbacks.is("stats")) return;
    std::lock_guard<std::mutex> guard(nodesLock);
    callbacks.call<StatsFn>("stats", text, bytes);
}

bool Veltra::interrupted() const {
    if (!interrupt.load()) return false;
    log->print("%s", Log::ERROR, "Process was interrupted due to user request");
    return true;
}

}  // namespace orvik
