#pragma once

// What the library's whole-process benchmarks share: the library objects a
// store needs, a millisecond clock and the load average printed beside each
// row. Rule: nothing here may touch the store's work, so a row measures the
// same whichever bench prints it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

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

// One whole process of a row: its time from start to exit, its peak resident
// size and what it wrote to its standard output.
struct Run {
    double ms = 0;
    double peakMiB = 0;
    std::string output;
    bool ok = false;
};

// Runs args (args[0] a path) as a process of its own; its stdout is kept.
inline Run runProcess(const std::vector<std::string>& args) {
    Run run;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return run;
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], 1);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    char buffer[256];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, size_t(got));
    ::close(pipeFds[0]);
    int status = 0;
    struct rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return run;
    run.ms = msSince(start);
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace bench
