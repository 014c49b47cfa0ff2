#pragma once

// The library's logger. Every library object gets a pointer to one and
// reports through print(): a printf-style message with a level. The message
// is formatted, its control characters are made visible, it is filtered by
// level and handed to up to three targets: a subscriber callback, the
// console (coloured records between banners) and a log file (plain records,
// rotated into a gzip copy once it grows past the rotation size).
//
// Records are written synchronously on the calling thread, whole records
// serialised by one recursive lock. The subscriber runs on the logging thread
// with that lock held: it may log again on the same thread, but must not wait
// for another thread that logs.

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <type_traits>

#include "runtime/Chrono.h"
#include "runtime/LogWriter.h"

namespace orvik {

class Framework;

class Log {
public:
    // Level of a message.
    enum flag_t : uint8_t {
        NONE = 0,     // the text alone, no level, no banners
        INFO = 1,
        WARNING = 2,
        ERROR = 3,
    };

    // Output targets.
    enum target_t : uint8_t {
        FILE = 1,      // the log file, when a path is set
        CONSOLE = 2,   // standard output
        CALLBACK = 3,  // the subscriber
    };

    using Payload = LogPayload;
    using Subscriber = std::function<void(flag_t, const std::string&)>;

    // `path` (UTF-8) is the log file; empty writes no file.
    Log(const Framework* framework, const std::string& path);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Replaces the target set; an empty set silences the logger.
    void setTargets(const std::set<target_t>& targets);

    // Replaces the subscriber (an empty function removes it).
    void subscribe(Subscriber callback);

    // Formats the message with printf conventions and hands it to the targets.
    // An empty format, a filtered level or an empty text does nothing.
    // The arguments go through C varargs, so pass only what printf accepts.
    template <typename... Args>
    void print(const std::string& format, flag_t level, Args... args) {
        static_assert((std::is_trivially_copyable_v<Args> && ...), "pass .c_str(), not a string object");
        printNarrow(format, static_cast<int>(level), args...);
    }

    // The same for a wide format and wide arguments (system error texts);
    // the formatted text is converted to UTF-8 first.
    template <typename... Args>
    void print(const std::wstring& format, flag_t level, Args... args) {
        static_assert((std::is_trivially_copyable_v<Args> && ...), "pass .c_str(), not a string object");
        printWide(format, static_cast<int>(level), args...);
    }

    // While one lives, lines printed on its thread (through any logger) are
    // dropped: work done ahead on a helper thread that its owner will do
    // again, and report in its own order, when it fails.
    class Mute {
    public:
        Mute();
        ~Mute();
        Mute(const Mute&) = delete;
        Mute& operator=(const Mute&) = delete;

    private:
        bool before_;
    };

    // Construction values, kept for the whole life of the logger.
    static constexpr uint64_t ROTATION_SIZE = 1024000;
    static constexpr uint64_t BANNER_THRESHOLD = 1024;
    static constexpr uint8_t LEVEL_FILTER = 7;
    static constexpr uint8_t BANNER_MODE = 2;

    // Whether `level` passes the level filter `filter` (7 all, 1..3 that level,
    // 4 levels 1+2, 5 levels 1+3, 6 levels 2+3, others none).
    static bool passes(uint8_t filter, uint8_t level);

private:
    // `level` is an int so that it is a valid last named argument of va_start.
    void printNarrow(const std::string& format, int level, ...);
    void printWide(const std::wstring& format, int level, ...);
    void dispatch(flag_t level, std::string text);
    void handOver(Payload payload);
    void writeRecord(const Payload& payload);
    void writeConsole(const Payload& payload, const std::string& date, const char* terminator);
    void writeFile(const Payload& payload, const std::string& date, const char* terminator);
    std::string formatLine(const char* pattern, const std::string& date, const std::string& text,
                           const char* terminator) const;
    void rotate();
    bool wantsBanner(const Payload& payload) const;

    uint32_t processId_;
    bool asynchronous_ = false;
    uint64_t rotationSize_ = ROTATION_SIZE;
    uint64_t bannerThreshold_ = BANNER_THRESHOLD;
    uint8_t levelFilter_ = LEVEL_FILTER;
    uint8_t bannerMode_ = BANNER_MODE;
    Chrono chrono_;
    std::string name_ = "VELTRA";
    std::string dateFormat_ = "%m/%d/%Y %H:%M:%S";
    std::string path_;
    std::set<target_t> targets_{FILE, CONSOLE, CALLBACK};
    std::set<uint32_t> writerProcesses_;
    std::recursive_mutex lock_;
    LogWriter writer_;
    Subscriber subscriber_;
    const Framework* framework_;
};

}  // namespace orvik
