// Whole extraction of a real tree through the store, opening included, next
// to the pipeline `zstd -dc | tar -x` of the same tree, interleaved in one
// run: each round runs ours and then the peer, and the counters give the
// medians (seconds, ratio) and the peak memory of each. The tree is
// /usr/include unless EXTRACT_BENCH_SOURCE names another; it is packed once
// with Zstandard before the rounds. The argument is the thread count of the
// store; pin the process (taskset -c) to run both sides on that many cores.
// Both sides are measured the same way: as whole processes started through the
// shell, timed from the start to the exit, and their peak memory is what
// /usr/bin/time reports for them (ours: this program run again with
// --extract; the peer's: the sum of its two processes, which run together).

#include <benchmark/benchmark.h>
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
        // The largest frame, which one decoded frame needs whatever else is done.
        orvik::Veltra reader(&framework, &log);
        if (ready && reader.open((root / "tree.sbx").string()))
            largestFrameMiB = double(reader.pyxa.maxFrameSize()) / 1048576.0;
    }
    ~Setup() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    orvik::Framework framework;
    orvik::Log log{&framework, ""};
    fs::path root;
    bool ready = false;
    double largestFrameMiB = 0;
};

Setup& setup() {
    static Setup instance;
    return instance;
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

// Peak resident KiB that /usr/bin/time wrote to a file; 0 without one.
double reportedKiB(const fs::path& file) {
    std::ifstream in(file);
    double kib = 0;
    in >> kib;
    return kib;
}

std::string timedBy(const fs::path& peakFile) {
    return fs::exists("/usr/bin/time") ? "/usr/bin/time -f %M -o '" + peakFile.string() + "' " : "";
}

// The child side of a round of ours: open and extract, nothing else.
int extractChild(const char* container, const char* dest, const char* threads) {
    orvik::Framework framework;
    orvik::Log log(&framework, "");
    log.setTargets({});
    orvik::Veltra store(&framework, &log);
    store.setThreadCount(uint16_t(std::atoi(threads)));
    store.setPath(dest, "");
    return store.open(container) && store.extract(0) ? 0 : 1;
}

bool storeRound(Setup& s, uint16_t threads, double& taken, double& peak) {
    const fs::path dest = s.root / "store-out";
    const fs::path peakFile = s.root / "store.peak";
    const std::string command = timedBy(peakFile) + "'" + fs::read_symlink("/proc/self/exe").string() +
                                "' --extract '" + (s.root / "tree.sbx").string() + "' '" + dest.string() + "' " +
                                std::to_string(threads);
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    taken = seconds(start);
    peak = reportedKiB(peakFile) / 1024.0;
    fs::remove_all(dest);
    return status == 0;
}

bool peerRound(Setup& s, double& taken, double& peak) {
    const fs::path dest = s.root / "tar-out";
    fs::create_directories(dest);
    const fs::path zstdPeak = s.root / "zstd.peak", tarPeak = s.root / "tar.peak";
    const std::string command = timedBy(zstdPeak) + "zstd -dc -q '" + (s.root / "tree.tar.zst").string() + "' | " +
                                timedBy(tarPeak) + "tar -x -C '" + dest.string() + "'";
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
    const double largest = s.largestFrameMiB;
    state.SetLabel("both sides whole processes: start to exit, peak RSS by /usr/bin/time");
    for (auto _ : state) {
        double store = 0, peer = 0, peak = 0, peerPeak = 0;
        if (!storeRound(s, threads, store, peak)) state.SkipWithError("extraction failed");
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

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--extract") return extractChild(argv[2], argv[3], argv[4]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
