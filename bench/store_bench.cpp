// The store against the command-line pipeline `tar | zstd -3` on the same
// trees, in the same run:
//   - packing /usr/include with the application's settings (part size
//     "10MB", method 12 by content, half the cores) and with the library's
//     defaults, next to `tar -cf - | zstd -3 -T N` (time and size);
//   - packing /usr/include with the Zstandard method at 8 and 2 threads,
//     next to `tar -cf - | zstd -3 -T N` at the same count; the add's wait
//     for the search graph is timed apart ("graph_ms"), so the pack's own
//     share ("pack_ms") is seen with and without it (run the 2-thread rows
//     under `taskset -c 0,1`);
//   - opening containers of 10k and 100k generated nodes, next to
//     `zstd -dc | tar -t` of the same 100k entries;
//   - random 64 KiB range reads in a large chunked file, next to extracting
//     that one file from the compressed tar.
// The slow ones run three times each (seconds of work); compare the times
// and the "MiB" counters of each pair.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;
using orvik::Veltra;

constexpr const char* SOURCE_TREE = "/usr/include";
constexpr uint64_t RANGE = 64 * 1024;
constexpr uint64_t LARGE_FILE = uint64_t(256) << 20;

unsigned halfCores() {
    const unsigned n = std::thread::hardware_concurrency() / 2;
    return n < 1 ? 1 : n;
}

class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

Scratch& scratch() {
    static Scratch dir;
    return dir;
}

// The library's objects; the log keeps the first error of a run, so a
// failing benchmark can say why.
struct Library {
    orvik::Framework fw;
    orvik::Log log{&fw, ""};
    std::mutex lock;
    std::string firstError;
    Library() {
        log.setTargets({orvik::Log::CALLBACK});
        log.subscribe([this](orvik::Log::flag_t level, const std::string& text) {
            std::lock_guard<std::mutex> guard(lock);
            if (level == orvik::Log::ERROR && firstError.empty()) firstError = text;
        });
    }
    std::string why() {
        std::lock_guard<std::mutex> guard(lock);
        return firstError;
    }
};

Library& library() {
    static Library instance;
    return instance;
}

uint64_t bytesOf(const std::string& directory, const std::string& prefix) {
    uint64_t sum = 0;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) sum += entry.file_size();
    return sum;
}

void clearPrefix(const std::string& directory, const std::string& prefix) {
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path());
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

// CPU seconds of this process, and of its finished children: on a loaded
// machine these say more than the wall clock about the work each side does.
double ownCpu() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double childrenCpu() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto sum = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return sum(usage.ru_utime) + sum(usage.ru_stime);
}

// ---- packing /usr/include ----

void packWithStore(benchmark::State& state, bool application) {
    const std::string name = application ? "app" : "defaults";
    for (auto _ : state) {
        clearPrefix(scratch().path(), name);
        Veltra store(&library().fw, &library().log);
        if (application) {
            store.frameSize("10MB");
            store.setThreadCount(uint16_t(halfCores()));
        }
        store.setPath(scratch().path(), name);
        const auto start = std::chrono::steady_clock::now();
        // A few names of the tree differ only in case and are refused (a
        // container tells names apart ignoring case); the rest is packed.
        store.add(SOURCE_TREE, 0);
        if (store.byId.empty()) state.SkipWithError(("add failed: " + library().why()).c_str());
        else if (!store.pack()) state.SkipWithError(("pack failed: " + library().why()).c_str());
        state.SetIterationTime(seconds(start));
    }
    const double size = double(bytesOf(scratch().path(), name));
    state.counters["MiB"] = size / 1048576.0;
}

void BM_PackApplicationSettings(benchmark::State& state) { packWithStore(state, true); }
void BM_PackLibraryDefaults(benchmark::State& state) { packWithStore(state, false); }

void BM_PackTarZstd(benchmark::State& state) {
    const std::string out = scratch() / "include.tar.zst";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!run("tar -cf - -C / usr/include 2>/dev/null | zstd -q -3 -T" + std::to_string(halfCores()) + " -f -o " +
                 out))
            state.SkipWithError("tar | zstd failed");
        state.SetIterationTime(seconds(start));
    }
    state.counters["MiB"] = double(fs::file_size(out)) / 1048576.0;
}

// Zstandard packs at a given thread count: the whole add + pack as a user
// meets it (second argument 0), or with the add's graph build waited for on
// its own (1), so its share is visible.
void BM_PackZstdThreads(benchmark::State& state) {
    const auto threads = uint16_t(state.range(0));
    const std::string name = "zstd" + std::to_string(threads);
    double addTime = 0, graphTime = 0, packTime = 0, packCpu = 0;
    for (auto _ : state) {
        clearPrefix(scratch().path(), name);
        Veltra store(&library().fw, &library().log);
        store.method = 3;
        store.setThreadCount(threads);
        store.setPath(scratch().path(), name);
        const auto start = std::chrono::steady_clock::now();
        store.add(SOURCE_TREE, 0);
        addTime += seconds(start);
        const auto graph = std::chrono::steady_clock::now();
        if (state.range(1) != 0) (void)store.hnsw.count();  // waits for the add's graph build
        graphTime += seconds(graph);
        const auto packing = std::chrono::steady_clock::now();
        const double cpu = ownCpu();
        if (store.byId.empty()) state.SkipWithError(("add failed: " + library().why()).c_str());
        else if (!store.pack()) state.SkipWithError(("pack failed: " + library().why()).c_str());
        packTime += seconds(packing);
        packCpu += ownCpu() - cpu;
        state.SetIterationTime(seconds(start));
    }
    const double n = double(state.iterations());
    state.counters["add_ms"] = addTime / n * 1000;
    state.counters["graph_ms"] = graphTime / n * 1000;
    state.counters["pack_ms"] = packTime / n * 1000;
    state.counters["no_graph_ms"] = (addTime + packTime) / n * 1000;
    state.counters["pack_cpu_ms"] = packCpu / n * 1000;
    state.counters["MiB"] = double(bytesOf(scratch().path(), name)) / 1048576.0;
}

void BM_PackTarZstdThreads(benchmark::State& state) {
    const std::string out = scratch() / "include-t.tar.zst";
    const double cpu = childrenCpu();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!run("tar -cf - -C / usr/include 2>/dev/null | zstd -q -3 -T" + std::to_string(state.range(0)) +
                 " -f -o " + out))
            state.SkipWithError("tar | zstd failed");
        state.SetIterationTime(seconds(start));
    }
    state.counters["cpu_ms"] = (childrenCpu() - cpu) / double(state.iterations()) * 1000;
    state.counters["MiB"] = double(fs::file_size(out)) / 1048576.0;
}

// ---- opening containers of many nodes ----

// n empty files in directories of 100 on disk, packed once.
std::string nodeTree(uint64_t n) {
    const std::string root = scratch() / ("nodes" + std::to_string(n));
    if (fs::exists(root)) return root;
    for (uint64_t i = 0; i < n; ++i) {
        const std::string dir = root + "/d" + std::to_string(i / 100);
        if (i % 100 == 0) fs::create_directories(dir);
        std::ofstream(dir + "/file" + std::to_string(i) + ".txt");
    }
    Veltra store(&library().fw, &library().log);
    store.setThreadCount(uint16_t(halfCores()));
    store.setPath(scratch().path(), "nodes" + std::to_string(n));
    store.add(root, 0);
    store.pack();
    return root;
}

void BM_OpenNodes(benchmark::State& state) {
    const uint64_t n = uint64_t(state.range(0));
    nodeTree(n);
    const std::string container = scratch() / ("nodes" + std::to_string(n) + ".sbx");
    for (auto _ : state) {
        Veltra store(&library().fw, &library().log);
        const auto start = std::chrono::steady_clock::now();
        if (!store.open(container) || store.byId.size() < n) state.SkipWithError("open failed");
        state.SetIterationTime(seconds(start));
    }
}

void BM_ListTarZstd(benchmark::State& state) {
    const uint64_t n = uint64_t(state.range(0));
    const std::string root = nodeTree(n);
    const std::string archive = scratch() / ("nodes" + std::to_string(n) + ".tar.zst");
    if (!fs::exists(archive))
        run("tar -cf - -C " + root + " . | zstd -q -3 -f -o " + archive);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!run("zstd -q -dc " + archive + " | tar -t > /dev/null")) state.SkipWithError("zstd | tar failed");
        state.SetIterationTime(seconds(start));
    }
}

// ---- random range reads ----

struct LargeFile {
    std::string directory;
    std::unique_ptr<Veltra> store;
    uint64_t id = 0;
};

LargeFile& largeFile() {
    static LargeFile made = [] {
        LargeFile file;
        file.directory = scratch() / "large";
        fs::create_directories(file.directory);
        {
            std::ofstream out(file.directory + "/large.bin", std::ios::binary);
            std::mt19937_64 random(7);
            std::vector<uint64_t> block(1 << 16);
            for (uint64_t written = 0; written < LARGE_FILE; written += block.size() * 8) {
                // Half random, half text-like, so frames do compress.
                for (size_t i = 0; i < block.size(); ++i) block[i] = (i & 1) ? random() : 0x2020202065747962ULL;
                out.write(reinterpret_cast<const char*>(block.data()), std::streamsize(block.size() * 8));
            }
        }
        Veltra packer(&library().fw, &library().log);
        packer.frameSize("10MB");
        packer.setThreadCount(uint16_t(halfCores()));
        packer.setPath(scratch().path(), "large");
        packer.add(file.directory, 0);
        packer.pack();
        run("tar -cf - -C " + file.directory + " large.bin | zstd -q -3 -T" + std::to_string(halfCores()) + " -f -o " +
            scratch() / "large.tar.zst");
        file.store = std::make_unique<Veltra>(&library().fw, &library().log);
        file.store->open(scratch() / "large.sbx");
        for (const Veltra::Node* node : file.store->children(0))
            if (node->name == "large") file.id = node->id;
        return file;
    }();
    return made;
}

void BM_RangeRead(benchmark::State& state) {
    LargeFile& file = largeFile();
    std::mt19937_64 random(11);
    std::vector<char> out;
    for (auto _ : state) {
        const uint64_t offset = random() % (LARGE_FILE - RANGE);
        if (!file.store->read(file.id, offset, RANGE, out) || out.size() != RANGE) state.SkipWithError("read failed");
    }
}

void BM_ExtractFromTarZstd(benchmark::State& state) {
    largeFile();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!run("zstd -q -dc " + scratch() / "large.tar.zst" + " | tar -xOf - large.bin > /dev/null"))
            state.SkipWithError("zstd | tar -x failed");
        state.SetIterationTime(seconds(start));
    }
}

BENCHMARK(BM_PackApplicationSettings)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PackLibraryDefaults)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PackTarZstd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
// Ours and the peer alternate per thread count, so both meet the same load.
BENCHMARK(BM_PackZstdThreads)->Args({8, 0})->Args({8, 1})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PackTarZstdThreads)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PackZstdThreads)->Args({2, 0})->Args({2, 1})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PackTarZstdThreads)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenNodes)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListTarZstd)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RangeRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtractFromTarZstd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
