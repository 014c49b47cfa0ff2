#include "runtime/LogWriter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace orvik {
namespace {

TEST(LogWriter, WritesTheQueueInOrderAndDrainsItOnStop) {
    LogWriter writer;
    std::vector<std::string> written;  // only the writer thread touches it until stop()
    std::vector<std::pair<uint8_t, uint64_t>> events;
    std::mutex eventsLock;
    writer.setItem([&](const LogPayload& payload) {
        // Slow enough that the queue is still full when stop() is called.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        written.push_back(payload.text);
    });
    writer.setEvent([&](uint8_t code, uint64_t count) {
        std::lock_guard<std::mutex> guard(eventsLock);
        events.emplace_back(code, count);
    });
    EXPECT_FALSE(writer.running());
    writer.start();
    EXPECT_TRUE(writer.running());
    constexpr int COUNT = 500;
    for (int i = 0; i < COUNT; ++i) writer.push({1, std::to_string(i)});
    writer.stop();
    EXPECT_FALSE(writer.running());

    ASSERT_EQ(written.size(), size_t(COUNT));
    for (int i = 0; i < COUNT; ++i) EXPECT_EQ(written[i], std::to_string(i));
    int queued = 0, done = 0;
    for (const auto& [code, count] : events) {
        if (code == 1) ++queued;
        if (code == 2) ++done;
    }
    EXPECT_EQ(queued, COUNT);
    EXPECT_EQ(done, COUNT);
    EXPECT_EQ(events.back(), std::make_pair(uint8_t(2), uint64_t(0)));  // the last one leaves an empty queue
}

TEST(LogWriter, TicksWhileIdleAndSurvivesAThrowingCallback) {
    LogWriter writer;
    std::atomic<int> ticks{0};
    std::atomic<int> items{0};
    writer.setTick([&] { ++ticks; });
    writer.setItem([&](const LogPayload& payload) {
        ++items;
        if (payload.text == "bad") throw std::runtime_error("callback failed");
    });
    writer.start();
    testing::internal::CaptureStderr();
    writer.push({3, "bad"});
    writer.push({3, "good"});
    // Idle wake-ups come every 100 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((ticks < 3 || items < 2) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    writer.stop();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR! callback failed\n\n");
    EXPECT_EQ(items, 2);
    EXPECT_GE(ticks, 3);
}

TEST(LogWriter, StopFromTheWriterThreadDoesNotDeadlock) {
    auto writer = std::make_unique<LogWriter>();
    std::atomic<bool> stopped{false};
    writer->setItem([&](const LogPayload&) {
        writer->stop();
        stopped = true;
    });
    writer->start();
    writer->push({1, "stop"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!stopped && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(writer->running());
    writer.reset();  // the detached thread no longer touches the writer
}

TEST(LogWriter, ACopyOfTheProcessForgetsItsParentsThread) {
    LogWriter writer;
    std::atomic<bool> block{true};
    std::atomic<bool> entered{false};
    writer.setItem([&](const LogPayload&) {
        entered = true;
        while (block) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    writer.start();
    writer.push({1, "held"});
    writer.push({1, "queued"});
    // Fork only once the writer sits in its callback, where it holds no lock:
    // a copy made while the thread held the queue's mutex would inherit it
    // locked, which is the fork hazard of every threaded program, not the
    // behaviour under test.
    while (!entered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);  // a join on the parent's thread would hang here
        writer.stop();
        _exit(writer.running() ? 2 : 0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    block = false;
    writer.stop();
    ASSERT_TRUE(WIFEXITED(status)) << "the copy hung or crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace orvik
