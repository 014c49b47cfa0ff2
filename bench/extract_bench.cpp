// Whole extraction of a real tree (/usr/include) through the store, next to
// the command-line pipeline `zstd -dc | tar -x` of the same tree, in the
// same run and with one thread each (zstd decodes on one thread). The tree
// is packed once with Zstandard before the timings; each iteration extracts
// into a fresh directory that is removed outside the timed part. Prints
// both times and the ratio store / pipeline.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;

const char* SOURCE = "/usr/include";

struct Setup {
    Setup() {
        root = fs::temp_directory_path() / ("extract-bench-" + std::to_string(::getpid()));
        fs::create_directories(root);
        log.setTargets({orvik::Log::CALLBACK});
        orvik::Veltra packer(&framework, &log);
        packer.method = orvik::Pyxa::ZSTD;
        packer.setThreadCount(1);
        packer.setPath(root.string(), "include");
        // Names this store refuses (two names that differ only in letter
        // case) stay out; the rest of the tree is the same as the tarball's.
        packer.add(SOURCE, 0);
        ready = packer.pack();
        const std::string tarball = (root / "include.tar.zst").string();
        const std::string command = "tar -cf - -C /usr include 2>/dev/null | zstd -q -3 -T1 -o '" + tarball + "'";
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

std::map<std::string, double> seconds;  // mean seconds per extraction

void record(const char* name, benchmark::State& state, double total) {
    if (state.iterations() > 0) seconds[name] = total / double(state.iterations());
}

void StoreExtract(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ready) {
        state.SkipWithError("packing /usr/include failed");
        return;
    }
    orvik::Veltra store(&s.framework, &s.log);
    store.setThreadCount(1);
    store.setPath(s.root.string(), "");
    if (!store.open((s.root / "include.sbx").string())) {
        state.SkipWithError("opening the container failed");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const fs::path dest = s.root / "store-out";
        store.setPath(dest.string(), "");
        const auto start = std::chrono::steady_clock::now();
        const bool ok = store.extract(0);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!ok) state.SkipWithError("extraction failed");
        fs::remove_all(dest);
        state.ResumeTiming();
    }
    record("store", state, total);
}

void ZstdTarExtract(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ready) {
        state.SkipWithError("preparing the tarball failed");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const fs::path dest = s.root / "tar-out";
        fs::create_directories(dest);
        const std::string command =
            "zstd -dc -q '" + (s.root / "include.tar.zst").string() + "' | tar -x -C '" + dest.string() + "'";
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (status != 0) state.SkipWithError("zstd | tar failed");
        fs::remove_all(dest);
        state.ResumeTiming();
    }
    record("zstd|tar", state, total);
}

BENCHMARK(StoreExtract)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ZstdTarExtract)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (seconds.count("store") && seconds.count("zstd|tar") && seconds["zstd|tar"] > 0)
        std::printf("\nstore %.3f s, zstd -dc | tar -x %.3f s, ratio %.2f\n", seconds["store"], seconds["zstd|tar"],
                    seconds["store"] / seconds["zstd|tar"]);
    return 0;
}
