#pragma once

// A logger whose records are kept in memory, for tests that check what the
// store's companions report.

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/Log.h"

namespace orvik::testsupport {

class LogRecorder {
public:
    LogRecorder() : log_(&fw_, "") {
        log_.setTargets({Log::CALLBACK});
        log_.subscribe([this](Log::flag_t level, const std::string& text) {
            std::lock_guard lock(mutex_);
            records_.emplace_back(level, text);
        });
    }

    Framework& fw() { return fw_; }
    Log* log() { return &log_; }

    std::vector<std::pair<Log::flag_t, std::string>> records() const {
        std::lock_guard lock(mutex_);
        return records_;
    }
    // Whether some record holds `part` at `level` (any level for NONE).
    bool has(const std::string& part, Log::flag_t level = Log::NONE) const {
        std::lock_guard lock(mutex_);
        return std::any_of(records_.begin(), records_.end(), [&](const auto& record) {
            return (level == Log::NONE || record.first == level) &&
                   record.second.find(part) != std::string::npos;
        });
    }
    // Every record, one a line, for a failing assertion to show.
    std::string text() const {
        std::lock_guard lock(mutex_);
        std::string out;
        for (const auto& record : records_) out += record.second + "\n";
        return out;
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return records_.empty();
    }
    void clear() {
        std::lock_guard lock(mutex_);
        records_.clear();
    }

private:
    Framework fw_;
    Log log_;
    mutable std::mutex mutex_;
    std::vector<std::pair<Log::flag_t, std::string>> records_;
};

}  // namespace orvik::testsupport
