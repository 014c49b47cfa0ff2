// Whole extraction of a real tree through the store, opening included, next
// to the pipeline `zstd -dc | tar -x` of the same tree, interleaved in one
// run: each round runs ours and then the peer, and the counters give the
// medians (seconds, ratio) and the peak memory of each. The tree is
// /usr/include unless EXTRACT_BENCH_SOURCE names another; it is packed once
// with Zstandard before the rounds. The argument is the thread count of the
// store; pin the process (taskset -c) to run both sides on that many cores.
// Peak memory: ours is the process's high-water mark over the round (reset
// before it, with the allocator's kept free memory given back), the peer's
// the sum of its two processes' (they run together), as /usr/bin/time
// reports them.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;

std::string source() {
    const char* named = std::getenv("EXTRACT_BENCH_SOURCE");
    return named && *named ? named : "/usr/include";
}

struct Setup {
    Setup() {
        root = fs::temp_directory_path() / ("extract-bench-" + std::to_string(::getpid()));
        fs::create_directories(root);
        log.setTargets({orvik::Log::CALLBACK});
        const fs::path tree = source();
        orvik::Veltra packer(&framework, &log);
        packer.method = orvik::Pyxa::ZSTD;
        packer.setThreadCount(1);
        packer.setPath(root.string(), "tree");
        // Names this store refuses (two names that differ only in letter
        // case) stay out; the rest of the tree is the same as the tarball's.
        packer.add(tree.string(), 0);
        ready = packer.pack();
        const std::string tarball = (root / "tree.tar.zst").string();
        const std::string command = "tar -cf - -C '" + tree.parent_path().string() + "' '" +
                                    tree.filename().string() + "' 2>/dev/null | zstd -q -3 -T1 -o '" + tarball + "'";
        ready = ready && std::system(command.c_str()) == 0;
    }
    ~Setup() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    orvik::Framework framework;
    orvik::Log log{&framework, ""};
    fs::path root;
    bool ready = false;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// The process's peak resident memory in MiB since the last reset.
double peakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// Free memory the allocator kept from earlier rounds goes back first:
// reused, it would never show in the high-water mark.
void resetPeak() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool storeRound(Setup& s, uint16_t threads, double& taken, double& peak, double& largest) {
    const fs::path dest = s.root / "store-out";
    resetPeak();
    const double before = peakMiB();
    const auto start = std::chrono::steady_clock::now();
    bool ok = false;
    {
        orvik::Veltra store(&s.framework, &s.log);
        store.setThreadCount(threads);
        store.setPath(dest.string(), "");
        ok = store.open((s.root / "tree.sbx").string()) && store.extract(0);
        largest = double(store.pyxa.maxFrameSize()) / 1048576.0;
    }
    taken = seconds(start);
    peak = std::max(0.0, peakMiB() - before);
    fs::remove_all(dest);
    return ok;
}

// Peak resident KiB that /usr/bin/time wrote to a file; 0 without one.
double reportedKiB(const fs::path& file) {
    std::ifstream in(file);
    double kib = 0;
    in >> kib;
    return kib;
}

bool peerRound(Setup& s, double& taken, double& peak) {
    const fs::path dest = s.root / "tar-out";
    fs::create_directories(dest);
    const fs::path zstdPeak = s.root / "zstd.peak", tarPeak = s.root / "tar.peak";
    const bool timed = fs::exists("/usr/bin/time");
    const std::string zstdTime = timed ? "/usr/bin/time -f %M -o '" + zstdPeak.string() + "' " : "";
    const std::string tarTime = timed ? "/usr/bin/time -f %M -o '" + tarPeak.string() + "' " : "";
    const std::string command = zstdTime + "zstd -dc -q '" + (s.root / "tree.tar.zst").string() + "' | " + tarTime +
                                "tar -x -C '" + dest.string() + "'";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    taken = seconds(start);
    peak = (reportedKiB(zstdPeak) + reportedKiB(tarPeak)) / 1024.0;
    fs::remove_all(dest);
    return status == 0;
}

void Extract(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ready) {
        state.SkipWithError("packing the tree failed");
        return;
    }
    const auto threads = uint16_t(state.range(0));
    std::vector<double> ours, peers, peaks, peerPeaks;
    double largest = 0;
    for (auto _ : state) {
        double store = 0, peer = 0, peak = 0, peerPeak = 0;
        if (!storeRound(s, threads, store, peak, largest)) state.SkipWithError("extraction failed");
        if (!peerRound(s, peer, peerPeak)) state.SkipWithError("zstd | tar failed");
        ours.push_back(store);
        peers.push_back(peer);
        peaks.push_back(peak);
        peerPeaks.push_back(peerPeak);
    }
    state.counters["store_s"] = median(ours);
    state.counters["peer_s"] = median(peers);
    state.counters["ratio"] = median(peers) > 0 ? median(ours) / median(peers) : 0;
    state.counters["store_peak_MiB"] = median(peaks);
    state.counters["peer_peak_MiB"] = median(peerPeaks);
    state.counters["largest_frame_MiB"] = largest;
    // The memory goal is counted above the largest frame, which one decoded
    // frame needs whatever else is done.
    state.counters["store_over_frame_MiB"] = median(peaks) - largest;
}

BENCHMARK(Extract)->Arg(8)->Arg(2)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
