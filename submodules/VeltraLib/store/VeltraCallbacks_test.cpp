// The callback registry, the worker list with the abort protocol, and the
// forwarder of the format object's events.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <tuple>
#include <stdexcept>

#include "runtime/CityHash.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

TEST(VeltraCallback, KeyPacksShortNamesAndHashesLongOnes) {
    EXPECT_EQ(Callback::key(""), 0u);
    // 'n' (0x6e) fills bits 0 to 7 and 's' (0x73) bits 32 to 39; the three bytes above stay zero.
    EXPECT_EQ(Callback::key("nodes"), 0x7365646f6eull);  // "nodes", first byte lowest
    // Eight bytes is the longest name still packed. Copying them straight into an integer gives
    // the same value as the shifts in key() only where the lowest byte is stored first.
    uint64_t progress = 0;
    std::memcpy(&progress, "progress", 8);
    EXPECT_EQ(Callback::key("progress"), progress);
    EXPECT_EQ(Callback::key("progress1"), CityHash64("progress1", 9));
}

TEST(VeltraCallback, RegistersReplacesAndCalls) {
    testsupport::LogRecorder recorder;
    Callback registry(recorder.log());
    // Key 0 stands for the empty name: set() returns before it stores anything, and is() gives
    // false without a look at the map.
    EXPECT_EQ(registry.set("", [](const std::string&) {}), 0u);
    EXPECT_FALSE(registry.is(""));
    EXPECT_FALSE(registry.is("nodes"));
    // call() returns on the null holder before its try block, so nothing is logged either; the
    // empty recorder checked at the end depends on that.
    registry.call<Veltra::NodesFn>("nodes", std::string("x"));  // not registered: nothing

    std::string seen;
    EXPECT_EQ(registry.set("nodes", [&](const std::string& name) { seen = "first " + name; }), Callback::key("nodes"));
    EXPECT_TRUE(registry.is("nodes"));
    registry.set("nodes", [&](const std::string& name) { seen = "second " + name; });
    registry.call<Veltra::NodesFn>("nodes", std::string("a"));
    EXPECT_EQ(seen, "second a");
    EXPECT_TRUE(recorder.empty());
}

TEST(VeltraCallback, ReplacingDuringACallLetsTheCallFinish) {
    Callback registry;
    std::vector<std::string> calls;
    registry.set("nodes", [&](const std::string& name) {
        // find() has released the mutex by now, and call() still owns the first holder, so
        // overwriting its map entry does not destroy the running lambda or the captures the next
        // line uses.
        registry.set("nodes", [&](const std::string& later) { calls.push_back("second " + later); });
        calls.push_back("first " + name);
    });
    registry.call<Veltra::NodesFn>("nodes", std::string("a"));
    registry.call<Veltra::NodesFn>("nodes", std::string("b"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first a", "second b"}));
}

TEST(VeltraCallback, WrongSignatureAndThrowingCallbacksAreLoggedAndSkipped) {
    testsupport::LogRecorder recorder;
    Callback registry(recorder.log());
    bool ran = false;
    registry.set("stats", [&](const std::string&) { ran = true; });  // not the "stats" signature
    // The holder was built for void(const std::string&), so the dynamic_cast to the StatsFn holder
    // gives null and call() throws bad_function_call, which it catches and logs itself.
    registry.call<Veltra::StatsFn>("stats", std::string("x"), uint64_t(1));
    EXPECT_FALSE(ran);
    // Matches the what() text, which the standard library implementation chooses.
    EXPECT_TRUE(recorder.has("bad_function_call", Log::ERROR));

    registry.set("nodes", [](const std::string&) { throw std::runtime_error("callback failed"); });
    EXPECT_NO_THROW(registry.call<Veltra::NodesFn>("nodes", std::string("x")));
    EXPECT_TRUE(recorder.has("callback failed", Log::ERROR));
}

// A fake worker: fails on a node id named in `failing`, counts the others.
struct FakeWork {
    std::atomic<int> handled{0};
    std::atomic<int> started{0};
};

// Looks at the interrupt before each node but not at abort: a failure ends this worker's own
// queue, and the starting side has to notice the flag.
void fakeWorker(Veltra* store, FakeWork* work, std::vector<uint64_t> queue, uint64_t failing) {
    ++work->started;
    for (uint64_t id : queue) {
        if (store->interrupted()) return;
        if (id == failing) {
            store->abort = true;
            store->log->print("Node %llu failed", Log::ERROR, (unsigned long long)id);
            return;
        }
        ++work->handled;
    }
}

// The starting side of the protocol as packing and extraction run it.
bool runBatches(Veltra& store, FakeWork& work, const std::vector<std::vector<uint64_t>>& batches,
                uint64_t failing) {
    // Clears what an earlier run left; the second run of the test below starts with abort still
    // true.
    store.abort = false;
    {
        Veltra::Workers workers;
        for (const auto& batch : batches) {
            // Seen in time only because the join below has ended the batch before: with 4 failing,
            // {3, 4} sets abort before {5, 6} is considered.
            if (store.abort) break;
            workers.start(fakeWorker, &store, &work, batch, failing);
            workers.join();  // one at a time, so the test sees a deterministic order
        }
    }
    return !store.abort;
}

TEST(VeltraWorkers, AFailingWorkerStopsFurtherStartsAndFailsTheOperation) {
    testsupport::VeltraTree store;
    FakeWork work;
    EXPECT_FALSE(runBatches(*store, work, {{1, 2}, {3, 4}, {5, 6}}, 4));
    EXPECT_EQ(work.started, 2);  // the third batch is never started
    EXPECT_EQ(work.handled, 3);  // 1, 2, 3
    EXPECT_TRUE(store.recorder.has("Node 4 failed"));

    FakeWork clean;
    EXPECT_TRUE(runBatches(*store, clean, {{1, 2}, {3}}, 0));
    EXPECT_EQ(clean.handled, 3);
}

TEST(VeltraWorkers, RunningWorkersFinishTheirQueuesAfterAnotherFails) {
    testsupport::VeltraTree store;
    FakeWork work;
    std::mutex gate;
    std::condition_variable released;
    bool go = false;
    auto slow = [&](Veltra* s, std::vector<uint64_t> queue) {
        std::unique_lock<std::mutex> lock(gate);
        // The predicate covers a notify sent before this thread waits, as well as spurious
        // wakeups.
        released.wait(lock, [&] { return go; });
        lock.unlock();
        for (uint64_t id : queue) {
            if (s->interrupted()) return;
            (void)id;
            ++work.handled;
        }
    };
    store->abort = false;
    {
        Veltra::Workers workers;
        workers.start(slow, store.store.get(), std::vector<uint64_t>{1, 2, 3});
        // Its only node is the failing one, so it adds nothing to handled, and the 3 expected at
        // the end comes from the slow worker alone.
        workers.start(fakeWorker, store.store.get(), &work, std::vector<uint64_t>{9}, uint64_t(9));
        while (!store->abort) std::this_thread::yield();
        {
            // Changed under the mutex, or the waiter could test go, miss the notify and sleep on,
            // leaving join() stuck.
            std::lock_guard<std::mutex> lock(gate);
            go = true;
        }
        released.notify_all();
        workers.join();
        EXPECT_EQ(workers.size(), 0u);
    }
    EXPECT_TRUE(store->abort);
    EXPECT_EQ(work.handled, 3);  // the slow worker went through its queue
}

TEST(VeltraWorkers, InterruptEndsWorkersWithTheUserMessage) {
    testsupport::VeltraTree store;
    FakeWork work;
    store->interrupt = true;
    {
        Veltra::Workers workers;
        workers.start(fakeWorker, store.store.get(), &work, std::vector<uint64_t>{1, 2}, uint64_t(0));
    }  // destroying the list joins
    EXPECT_EQ(work.handled, 0);
    EXPECT_TRUE(store.recorder.has("Process was interrupted due to user request", Log::ERROR));
    // An interrupt is its own flag: the worker returns without raising abort.
    EXPECT_FALSE(store->abort);
}

TEST(VeltraBuffers, PackEventsAdvanceProgressBelowTheTotalOnly) {
    testsupport::VeltraTree store;
    std::vector<int> percents;
    std::vector<std::tuple<Pyxa::event_t, uint64_t, std::string>> events;
    store->callbacks.set("progress", [&](uint8_t percent, const std::string&) { percents.push_back(percent); });
    store->callbacks.set("buffers", [&](Pyxa::event_t event, uint64_t bytes, const std::string& text) {
        events.emplace_back(event, bytes, text);
    });
    store->resetProgress(100);

    store->onBuffer(40, Pyxa::READ);   // never advances
    store->onBuffer(40, Pyxa::WRITE);  // never advances
    EXPECT_EQ(store->done, 0u);
    store->onBuffer(40, Pyxa::PACK);
    EXPECT_EQ(store->done, 40u);
    // 40 + 60 is not below 100, so onBuffer() skips progress() but still tells the "buffers"
    // listener.
    store->onBuffer(60, Pyxa::PACK);  // would reach the total: left to the operation
    EXPECT_EQ(store->done, 40u);
    EXPECT_EQ(percents, std::vector<int>{40});
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(std::get<0>(events[0]), Pyxa::READ);
    EXPECT_EQ(std::get<2>(events[3]), store.recorder.fw().bytes(60));

    store->resetProgress(0);  // no measure running: nothing advances
    store->onBuffer(10, Pyxa::PACK);
    EXPECT_EQ(store->done, 0u);
}

}  // namespace
}  // namespace orvik
