// The name search against `grep -F -i` of the same query over a text file
// of the same names, in the same run:
//   - the literal pass (a 5-character query, and a 15-character one before
//     the search graph exists) over 100k and 1M generated names;
//   - the same 5-character search as the first one after a change of the
//     tree, which prepares the names of the search's name cache again;
//   - the full search of a 15-character query (literal and fuzzy pass) over
//     100k and 1M names (building the graph of 1M names for it takes a
//     minute or more: counter graph_s);
//   - the graph query of the fuzzy pass alone, over 100k names;
//   - the rebuild of the search graph from 100k names (also on 8 and on 2
//     threads: wall time).
// The other searches run once before they are timed: they time the search
// with its name cache ready, as every search but the first after a change.
// grep writes its hits to a file: with its output on /dev/null it would
// stop at the first hit.
// Names are generated (words, digits, an extension) in 100 directories, so
// no disk tree is needed. Compare the wall times of each pair (the search
// matches on half the cores, so its CPU column shows one thread only); the
// grep times include starting the process.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <shared_mutex>
#include <string>
#include <vector>

#include "WordNames.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/HNSWIndex.h"
#include "store/NameCache.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;
using orvik::Veltra;

constexpr const char* SHORT_QUERY = "ranol";            // 5 characters
constexpr const char* LONG_QUERY = "maveltorinsaque";   // 15 characters

// One store of n generated names, with the same names in a text file.
class Names {
public:
    explicit Names(uint64_t n) : log_(&fw_, ""), store_(std::make_unique<Veltra>(&fw_, &log_)) {
        log_.setTargets({});
        std::string pattern = (fs::temp_directory_path() / "search-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        list_ = dir_ + "/names.txt";
        std::ofstream out(list_);
        std::mt19937_64 random(n);
        std::unique_lock<std::shared_mutex> guard(store_->access);
        for (uint64_t d = 1; d <= 100; ++d) put(0, "folder_" + std::to_string(d), "", Veltra::NODE_DIRECTORY);
        for (uint64_t i = 0; i < n; ++i) {
            const benchnames::WordName name = benchnames::wordName(random);
            put(1 + i % 100, name.base, name.extension, Veltra::NODE_FILE);
            out << name.base << '.' << name.extension << '\n';
        }
    }
    ~Names() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    Veltra& store() { return *store_; }
    const std::string& list() const { return list_; }

    // Builds the search graph unless there is one; its time in seconds is
    // kept for the counters.
    void ensureGraph() {
        if (!store_->hnsw.empty()) return;
        const auto start = std::chrono::steady_clock::now();
        rebuild();
        graphSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double graphSeconds() const { return graphSeconds_; }

    void rebuild() {
        Veltra& s = *store_;
        std::unique_lock<std::shared_mutex> guard(s.access);
        orvik::SearchIndex<Veltra::Node> index(s.tree, s.parents, s.byId, s.hnsw, s.embedding, s.indexed, s.letters,
                                               *s.fw, s.log);
        index.reindex([&s](uint64_t id) { return s.inSecretsLocked(id); });
    }

private:
    void put(uint64_t parent, const std::string& base, const std::string& extension, uint8_t kind) {
        Veltra& s = *store_;
        Veltra::Node node;
        node.id = s.lastId.fetch_add(1) + 1;
        node.first = kind == Veltra::NODE_FILE ? node.id : 0;
        node.kind = kind;
        node.place = Veltra::IN_CONTAINER;
        node.name = base;
        node.extension = extension;
        node.size = node.length = 1;
        Veltra::Node& placed = s.tree[parent][node.id] = node;
        s.parents[node.id] = parent;
        s.byId[node.id] = &placed;
        s.names.add(base, extension, parent);
        if (kind == Veltra::NODE_DIRECTORY) s.tree[node.id];
    }

    orvik::Framework fw_;
    orvik::Log log_;
    std::unique_ptr<Veltra> store_;
    std::string dir_;
    std::string list_;
    double graphSeconds_ = 0;
};

Names& names(uint64_t n) {
    static std::map<uint64_t, std::unique_ptr<Names>> made;
    auto& entry = made[n];
    if (!entry) entry = std::make_unique<Names>(n);
    return *entry;
}

void search(benchmark::State& state, const char* query) {
    Names& set = names(uint64_t(state.range(0)));
    size_t hits = set.store().search(query, 0, false, false).size();
    for (auto _ : state) hits = set.store().search(query, 0, false, false).size();
    state.counters["hits"] = double(hits);
}

// Every search is the first after a change: clearPaths, which every change
// of existing nodes calls, makes the search prepare its names again.
void BM_Literal5AfterChange(benchmark::State& state) {
    Names& set = names(uint64_t(state.range(0)));
    size_t hits = 0;
    for (auto _ : state) {
        set.store().clearPaths();
        hits = set.store().search(SHORT_QUERY, 0, false, false).size();
    }
    state.counters["hits"] = double(hits);
}

// What the search's name cache holds for the tree, in MB.
double cacheMegabytes(Veltra& store) {
    std::shared_lock<std::shared_mutex> guard(store.access);
    double bytes = 0;
    for (const auto& directory : store.nameCache->current(store)->directories)
        bytes += double(directory->folded.capacity() + directory->latin.capacity()) * sizeof(char16_t) +
                 double(directory->names.capacity()) * sizeof(orvik::NameCache::Name) +
                 double(directory->nodes.capacity()) * sizeof(const Veltra::Node*);
    return bytes / 1e6;
}

void grep(benchmark::State& state, const char* query) {
    Names& set = names(uint64_t(state.range(0)));
    const std::string command = std::string("grep -F -i '") + query + "' '" + set.list() + "' > '" + set.list() + ".count'";
    for (auto _ : state)
        if (std::system(command.c_str()) == -1) state.SkipWithError("grep did not run");
}

// Runs before the graph of that set exists: the literal pass alone.
void BM_Literal5(benchmark::State& state) {
    search(state, SHORT_QUERY);
    state.counters["cache_MB"] = cacheMegabytes(names(uint64_t(state.range(0))).store());
}
void BM_Literal15(benchmark::State& state) { search(state, LONG_QUERY); }
void BM_Grep5(benchmark::State& state) { grep(state, SHORT_QUERY); }
void BM_Grep15(benchmark::State& state) { grep(state, LONG_QUERY); }

void BM_IndexRebuild(benchmark::State& state) {
    Names& set = names(uint64_t(state.range(0)));
    for (auto _ : state) set.rebuild();
    state.counters["indexed"] = double(set.store().indexed);
}

// The same rebuild on a given number of threads (the graph's inserts run
// on that many; embedding the names is part of the time).
void BM_IndexRebuildOnThreads(benchmark::State& state) {
    Names& set = names(uint64_t(state.range(0)));
    const uint16_t before = set.store().threads;
    set.store().setThreadCount(uint16_t(state.range(1)));
    for (auto _ : state) set.rebuild();
    // The searches after this one run with the store's own default again.
    set.store().threads = before;
    set.store().hnsw.setThreads(0);
    state.counters["threads"] = double(state.range(1));
}

// After the rebuild: literal and fuzzy pass.
void BM_Search15WithFuzzy(benchmark::State& state) {
    Names& set = names(uint64_t(state.range(0)));
    set.ensureGraph();
    search(state, LONG_QUERY);
    state.counters["graph_s"] = set.graphSeconds();
}
void BM_Search5WithIndex(benchmark::State& state) {
    Names& set = names(uint64_t(state.range(0)));
    set.ensureGraph();
    search(state, SHORT_QUERY);
}

// The graph query of the fuzzy pass alone (k = 1000 neighbours).
void BM_GraphQuery15(benchmark::State& state) {
    Names& set = names(uint64_t(state.range(0)));
    set.ensureGraph();
    Veltra& store = set.store();
    const std::vector<std::vector<float>> query = {store.embed(store.fw->convert(std::string(LONG_QUERY)))};
    std::vector<uint64_t> labels;
    std::vector<float> distances;
    for (auto _ : state) store.hnsw.query(labels, distances, query, 1000, 1);
}

constexpr int64_t K100 = 100000, M1 = 1000000;

BENCHMARK(BM_Literal5)->Arg(K100)->Arg(M1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grep5)->Arg(K100)->Arg(M1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Literal15)->Arg(K100)->Arg(M1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grep15)->Arg(K100)->Arg(M1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Literal5AfterChange)->Arg(K100)->Arg(M1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexRebuild)->Arg(K100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexRebuildOnThreads)->Args({K100, 8})->Args({K100, 2})->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Search15WithFuzzy)->Arg(K100)->Arg(M1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search5WithIndex)->Arg(K100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphQuery15)->Arg(K100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
