// By-content extraction by two builds of the store ("before" and "after",
// each given by its benchmark build directory, whose extract_bench runs one
// extraction with --extract) next to the peer `zstd -dc | tar -x`, all three
// as whole processes pinned to the same cores, in alternating order round
// by round. Reported: each side's wall and CPU seconds (user + system of the
// process and its children) and peak memory, and the median with its range
// of the per-round ratios. Peaks are the maximum over the rounds, as
// bench/pack_bench.py gives them, and each round's line and the summary
// carry the load average before and after. Rule: every side reads the same
// input, a tree copied at run time (/usr/include unless EXTRACT_BENCH_SOURCE
// names another), packed once by content with this build and once as a
// tarball; the copy and the packing run pinned to the same cores too.
//
//   extract_compare_bench BEFORE_BUILD AFTER_BUILD [rounds=7] [cores=6,7]
//   (the default cores are pack_bench.py's for its two-thread rows; a BUILD
//   made by `pack_bench.py --make-build` has the extract_bench it needs)

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    double wall = 0;
    double cpu = 0;
    double peakMiB = 0;
};

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// One whole process through the shell, pinned; its CPU and peak memory are
// those wait4 reports for the shell, its children included.
bool runPinned(const std::string& cores, const std::string& command, Run& run) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::execl("/usr/bin/taskset", "taskset", "-c", cores.c_str(), "/bin/sh", "-c", command.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child) return false;
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpu = double(usage.ru_utime.tv_sec) + usage.ru_utime.tv_usec / 1e6 + double(usage.ru_stime.tv_sec) +
              usage.ru_stime.tv_usec / 1e6;
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printRatio(const char* name, const std::vector<double>& values) {
    std::printf("  %-22s median %.3f  range %.3f .. %.3f\n", name, median(values),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
}

std::string load() {
    double averages[3] = {0, 0, 0};
    if (::getloadavg(averages, 3) != 3) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", averages[0], averages[1], averages[2]);
    return text;
}

// The cores of a list such as "6,7" or "0-3,6".
bool coreSet(const std::string& cores, cpu_set_t& set) {
    CPU_ZERO(&set);
    size_t at = 0;
    while (at <= cores.size()) {
        const size_t end = std::min(cores.find(',', at), cores.size());
        const std::string part = cores.substr(at, end - at);
        const size_t dash = part.find('-');
        const int first = std::atoi(part.c_str());
        const int last = dash == std::string::npos ? first : std::atoi(part.c_str() + dash + 1);
        if (part.empty() || first < 0 || last < first || last >= CPU_SETSIZE) return false;
        for (int core = first; core <= last; ++core) CPU_SET(core, &set);
        at = end + 1;
    }
    return true;
}

size_t countCores(const std::string& cores) {
    size_t count = 0;
    size_t at = 0;
    while (at <= cores.size()) {
        const size_t end = std::min(cores.find(',', at), cores.size());
        const std::string part = cores.substr(at, end - at);
        const size_t dash = part.find('-');
        count += dash == std::string::npos ? 1 : size_t(std::stoi(part.substr(dash + 1)) - std::stoi(part) + 1);
        at = end + 1;
    }
    return std::max<size_t>(count, 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BEFORE_BUILD AFTER_BUILD [rounds] [cores]\n", argv[0]);
        return 2;
    }
    const fs::path before = fs::path(argv[1]) / "bench" / "extract_bench";
    const fs::path after = fs::path(argv[2]) / "bench" / "extract_bench";
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    const std::string cores = argc > 4 ? argv[4] : "6,7";
    const std::string threads = std::to_string(countCores(cores));
    // This process too, so the copy and the packing of the inputs keep to
    // the cores the rounds get.
    cpu_set_t pinned;
    if (!coreSet(cores, pinned) || ::sched_setaffinity(0, sizeof pinned, &pinned) != 0) {
        std::fprintf(stderr, "cannot pin to cores %s\n", cores.c_str());
        return 2;
    }
    for (const fs::path& program : {before, after})
        if (!fs::exists(program)) {
            std::fprintf(stderr, "%s is missing\n", program.c_str());
            return 2;
        }
    const char* named = std::getenv("EXTRACT_BENCH_SOURCE");
    const fs::path source = named && *named ? named : "/usr/include";
    const fs::path root = fs::temp_directory_path() / ("extract-compare-" + std::to_string(::getpid()));
    fs::create_directories(root);
    const fs::path tree = root / "tree";
    const fs::path container = root / "tree.sbx";
    const fs::path tarball = root / "tree.tar.zst";
    // The copy is the input of every side, so none reads the live tree.
    bool ready = std::system(("cp -a " + quoted(source.string()) + " " + quoted(tree.string())).c_str()) == 0;
    if (ready) {
        orvik::Framework framework;
        orvik::Log log(&framework, "");
        log.setTargets({});
        orvik::Veltra packer(&framework, &log);
        packer.method = orvik::Pyxa::AUTO;
        packer.setThreadCount(2);
        packer.setPath(root.string(), "tree");
        packer.add(tree.string(), 0);
        ready = packer.pack();
    }
    ready = ready && std::system(("tar -cf - -C " + quoted(root.string()) + " tree | zstd -q -3 -T1 -o " +
                                  quoted(tarball.string()))
                                     .c_str()) == 0;
    if (!ready) {
        std::fprintf(stderr, "preparing the inputs failed\n");
        fs::remove_all(root);
        return 1;
    }
    std::printf("tree %s: %zu bytes in the container, %zu in the tarball; cores %s, store threads %s\n",
                source.c_str(), size_t(fs::file_size(container)), size_t(fs::file_size(tarball)), cores.c_str(),
                threads.c_str());
    const std::string loadAtStart = load();

    const fs::path dest = root / "out";
    auto ours = [&](const fs::path& program) {
        return quoted(program.string()) + " --extract " + quoted(container.string()) + " " + quoted(dest.string()) +
               " " + threads;
    };
    const std::string commands[3] = {
        ours(before), ours(after),
        "zstd -dc -q " + quoted(tarball.string()) + " | tar -x -C " + quoted(dest.string())};
    const char* names[3] = {"before", "after", "peer"};
    std::vector<Run> runs[3];
    for (int round = 0; round < rounds; ++round) {
        const std::string loadBefore = load();
        for (int step = 0; step < 3; ++step) {
            // The order turns each round, so no side always runs first.
            const int side = (round + step) % 3;
            fs::remove_all(dest);
            fs::create_directories(dest);
            Run run;
            if (!runPinned(cores, commands[side], run)) {
                std::fprintf(stderr, "%s failed in round %d\n", names[side], round);
                fs::remove_all(root);
                return 1;
            }
            runs[side].push_back(run);
        }
        std::printf("round %d: before %.3f s (cpu %.3f)  after %.3f s (cpu %.3f)  peer %.3f s (cpu %.3f)"
                    "  load before %s, after %s\n",
                    round, runs[0].back().wall, runs[0].back().cpu, runs[1].back().wall, runs[1].back().cpu,
                    runs[2].back().wall, runs[2].back().cpu, loadBefore.c_str(), load().c_str());
    }
    fs::remove_all(root);
    std::printf("load before the rounds %s, after %s\n", loadAtStart.c_str(), load().c_str());

    for (int side = 0; side < 3; ++side) {
        std::vector<double> wall, cpu, peak;
        for (const Run& run : runs[side]) {
            wall.push_back(run.wall);
            cpu.push_back(run.cpu);
            peak.push_back(run.peakMiB);
        }
        std::printf("%-6s wall median %.3f s, cpu median %.3f s, cpu/wall %.2f, peak %.1f MiB (the largest)\n",
                    names[side], median(wall), median(cpu), median(cpu) / median(wall),
                    *std::max_element(peak.begin(), peak.end()));
    }
    std::vector<double> afterPeer, beforePeer, afterBeforeWall, afterBeforeCpu;
    for (int round = 0; round < rounds; ++round) {
        afterPeer.push_back(runs[1][round].wall / runs[2][round].wall);
        beforePeer.push_back(runs[0][round].wall / runs[2][round].wall);
        afterBeforeWall.push_back(runs[1][round].wall / runs[0][round].wall);
        afterBeforeCpu.push_back(runs[1][round].cpu / runs[0][round].cpu);
    }
    std::printf("per-round ratios:\n");
    printRatio("after / peer (wall)", afterPeer);
    printRatio("before / peer (wall)", beforePeer);
    printRatio("after / before (wall)", afterBeforeWall);
    printRatio("after / before (cpu)", afterBeforeCpu);
    return 0;
}
