// Saving one small change into a container of 100k nodes, next to packing
// the same tree anew (the peer: what a save would cost if it rewrote the
// container). Counters: "growth" is the bytes the container file grew by
// per save, "container" the size of the packed container.
//
// The tree is made in the store itself (directories only, 100 at the root
// with 1000 each), so the figures are those of the node and settings
// records and the search index (node pairs and graph), not of file data.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;
using orvik::Veltra;

constexpr int TOP = 100;
constexpr int EACH = 999;  // with the 100 at the root: 100,000 nodes

struct Library {
    orvik::Framework fw;
    orvik::Log log{&fw, ""};
};
Library& library() {
    static Library made;
    return made;
}

struct Scratch {
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "save-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string path;
};
Scratch& scratch() {
    static Scratch made;
    return made;
}

std::unique_ptr<Veltra> treeOf100k() {
    auto store = std::make_unique<Veltra>(&library().fw, &library().log);
    store->setThreadCount(0);
    for (int top = 0; top < TOP; ++top) {
        const uint64_t parent = store->mkdir("top" + std::to_string(top), 0, true);
        for (int i = 0; i < EACH; ++i) store->mkdir("node" + std::to_string(i), parent, true);
    }
    return store;
}

// The container every save benchmark starts from.
const std::string& packed() {
    static const std::string path = [] {
        auto store = treeOf100k();
        store->setPath(scratch().path, "nodes");
        return store->pack() ? scratch().path + "/nodes.sbx" : std::string();
    }();
    return path;
}

// The peer packs the opened container's tree (with the search graph that
// opening built) into a new container.
void BM_PackWhole(benchmark::State& state) {
    if (packed().empty()) {
        state.SkipWithError("pack failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Veltra store(&library().fw, &library().log);
        store.setThreadCount(0);
        store.setPath(scratch().path, "");
        if (!store.open(packed())) state.SkipWithError("open failed");
        store.setPath(scratch().path + "/peer", "nodes");
        state.ResumeTiming();
        if (!store.pack()) state.SkipWithError("pack failed");
    }
    state.counters["container"] = double(fs::file_size(scratch().path + "/peer/nodes.sbx"));
}

void BM_SaveOneRename(benchmark::State& state) {
    if (packed().empty()) {
        state.SkipWithError("pack failed");
        return;
    }
    Veltra store(&library().fw, &library().log);
    store.setThreadCount(0);
    store.setPath(scratch().path, "");
    if (!store.open(packed())) {
        state.SkipWithError("open failed");
        return;
    }
    uint64_t target = 0;
    for (const Veltra::Node* node : store.children(0)) target = node->id;
    const uint64_t before = fs::file_size(packed());
    int round = 0;
    for (auto _ : state) {
        if (!store.rename(target, "renamed" + std::to_string(++round))) state.SkipWithError("rename failed");
        const auto start = std::chrono::steady_clock::now();
        if (!store.save()) state.SkipWithError("save failed");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const uint64_t after = fs::file_size(packed());
    state.counters["growth"] = double(after - before) / double(round == 0 ? 1 : round);
    state.counters["container"] = double(after);
}

BENCHMARK(BM_PackWhole)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveOneRename)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
