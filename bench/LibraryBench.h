#pragma once

// What the library's whole-process benchmarks share: the library objects a
// store needs, a millisecond clock and the load average printed beside each
// row. Rule: nothing here may touch the store's work, so a row measures the
// same whichever bench prints it.

#include <chrono>
#include <fstream>
#include <string>

#include "runtime/Framework.h"
#include "runtime/Log.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The three load averages as the kernel gives them.
inline std::string load() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// A framework and a log that keeps its lines to itself.
struct Library {
    orvik::Framework fw;
    orvik::Log log{&fw, ""};
    Library() { log.setTargets({orvik::Log::CALLBACK}); }
};

}  // namespace bench
