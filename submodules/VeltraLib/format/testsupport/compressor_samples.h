/*
 * Builds repeatable bytes for a given size and seed by pulling 64-bit draws from one small
 * generator, and separately collects log output in memory. Each sample function owns its
 * generator, so calls don't influence one another, and the number and order of draws inside its
 * loop decide the bytes. The recorder brings its own framework and logger; the logger's callback
 * appends under a mutex, and readers work on copies taken under that same mutex.
 */
#pragma once

// Sample data and a log recorder for the compressor's tests and benchmark.
// Header-only so the benchmark can use the same samples without the test
// support library.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/Log.h"

namespace orvik::samples {

// Deterministic generator (xorshift64*), so every run sees the same bytes.
class random_t {
public:
    // Xorshift can't leave a state of zero, so the added 1 is what makes seed 0 usable: it starts
    // from state 1.
    explicit random_t(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // The bound is a divisor and must not be zero.
    uint32_t below(uint32_t bound) { return uint32_t(next() % bound); }

private:
    uint64_t state_;
};

// Words drawn from a small vocabulary with lines: compresses like prose.
inline std::vector<char> text(size_t size, uint64_t seed = 1) {
    static const char* const words[] = {
        "the",     "container", "stores",  "records", "of",       "frames", "and",    "an",    "index",
        "with",    "checksum",  "every",   "node",    "keeps",    "its",    "name",   "time",  "while",
        "packing", "reading",   "archive", "data",    "compress", "stream", "window", "level", "limit",
        "Stowbox", "library",   "byte",    "file",    "directory"};
    random_t random(seed);
    std::vector<char> out;
    // A word has at most nine characters plus a separator, so the loop overshoots by at most 9
    // bytes and the spare 16 prevent a reallocation.
    out.reserve(size + 16);
    while (out.size() < size) {
        const char* word = words[random.below(sizeof(words) / sizeof(words[0]))];
        out.insert(out.end(), word, word + std::strlen(word));
        out.push_back(random.below(12) == 0 ? '\n' : ' ');
    }
    out.resize(size);
    return out;
}

// Fixed-size records of counters, small deltas and flags: like a table dump.
inline std::vector<char> binary(size_t size, uint64_t seed = 2) {
    random_t random(seed);
    std::vector<char> out(size);
    uint32_t counter = 0;
    uint32_t value = 1000;
    for (size_t i = 0; i < size;) {
        uint8_t record[16];
        ++counter;
        value += random.below(16);
        std::memcpy(record, &counter, 4);
        std::memcpy(record + 4, &value, 4);
        const uint64_t noise = random.next();
        std::memcpy(record + 8, &noise, 2);
        std::memset(record + 10, random.below(4) == 0 ? 0xFF : 0, 6);
        // The writes above fill all 16 bytes. The last record may be cut: size 20 gives one whole
        // record and 4 bytes of the next.
        const size_t take = std::min<size_t>(sizeof(record), size - i);
        std::memcpy(out.data() + i, record, take);
        i += take;
    }
    return out;
}

// Incompressible bytes.
inline std::vector<char> noise(size_t size, uint64_t seed = 3) {
    random_t random(seed);
    std::vector<char> out(size);
    for (size_t i = 0; i < size; i += 8) {
        const uint64_t word = random.next();
        std::memcpy(out.data() + i, &word, std::min<size_t>(8, size - i));
    }
    return out;
}

// A logger whose records are kept for inspection.
class log_capture_t {
public:
    log_capture_t() : log_(&framework_, "") {
        log_.setTargets({Log::CALLBACK});
        // The callback keeps a pointer to this object, so the recorder must stay at the address
        // where it was built.
        log_.subscribe([this](Log::flag_t level, const std::string& text) {
            std::lock_guard<std::mutex> lock(mutex_);
            records_.emplace_back(level, text);
        });
    }
    Log* log() { return &log_; }
    std::vector<std::pair<int, std::string>> records() {
        std::lock_guard<std::mutex> lock(mutex_);
        return records_;
    }
    // Takes no lock itself: records() locks, and one thread can't lock this mutex twice.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& record : records()) out.push_back(record.second);
        return out;
    }
    bool has(const std::string& text) {
        for (const auto& record : records())
            if (record.second == text) return true;
        return false;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        records_.clear();
    }

private:
    Framework framework_;
    Log log_;
    std::mutex mutex_;
    std::vector<std::pair<int, std::string>> records_;
};

}  // namespace orvik::samples
