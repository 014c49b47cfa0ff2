// Packing many tiny files against `tar -cf - | zstd -3 -T N` of the same
// tree, in the same run, and the search graph's build from as many names:
//   - BM_PackTinyFiles/files/threads: add + pack with the library's defaults
//     on that many threads; counters: cpu_s, peak_MiB (the packing process's
//     own peak resident size), add_s, graph_wait_s (time from add's return
//     until the graph it builds in the background is done), MiB written;
//   - BM_TarZstdTinyFiles/files/threads: the peer, with the same counters
//     (peak_MiB is the largest of the shell, tar and zstd);
//   - BM_GraphBuild/names/threads/set: embedding names and inserting them
//     into the graph with the parameters a rebuild uses; set 0 is the tiny
//     tree's names, set 1 words of syllables with digits and an extension
//     (as the search bench makes them); counters embed_s, add_s, cpu_s (all
//     threads of the process during the build).
// Every pack and every peer runs in a process of its own (fork), so each
// peak is its own. Trees are made once per file count under $TMPDIR and
// removed at the end; 1000 files per directory, names "file_0001234.txt".
// The 1M rows take minutes: run them alone with --benchmark_filter.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "WordNames.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/HNSW.h"
#include "store/HNSWEmbedding.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;
using orvik::Veltra;
using Clock = std::chrono::steady_clock;

constexpr unsigned PER_DIRECTORY = 1000;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string fileName(unsigned i) {
    char text[32];
    std::snprintf(text, sizeof text, "file_%07u.txt", i);
    return text;
}
std::string directoryName(unsigned d) {
    char text[32];
    std::snprintf(text, sizeof text, "dir_%04u", d);
    return text;
}

class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "tiny-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

    // The tree of n tiny files, made on first use.
    const std::string& tree(unsigned n) {
        std::string& made = trees_[n];
        if (!made.empty()) return made;
        made = path_ + "/tree-" + std::to_string(n);
        for (unsigned i = 0; i < n; ++i) {
            const std::string directory = made + "/" + directoryName(i / PER_DIRECTORY);
            if (i % PER_DIRECTORY == 0) fs::create_directories(directory);
            std::ofstream(directory + "/" + fileName(i)) << "tiny file " << i << '\n';
        }
        return made;
    }

private:
    std::string path_;
    std::map<unsigned, std::string> trees_;
};

Scratch& scratch() {
    static Scratch dir;
    return dir;
}

uint64_t bytesUnder(const std::string& prefix) {
    uint64_t sum = 0;
    for (const auto& entry : fs::directory_iterator(scratch().path()))
        if (entry.is_regular_file() && entry.path().string().rfind(prefix, 0) == 0) sum += entry.file_size();
    return sum;
}

void removeUnder(const std::string& prefix) {
    for (const auto& entry : fs::directory_iterator(scratch().path()))
        if (entry.is_regular_file() && entry.path().string().rfind(prefix, 0) == 0) fs::remove(entry.path());
}

struct Child {
    bool ok = false;
    double wall = 0;
    double cpu = 0;
    double peakMiB = 0;
    std::vector<double> reported;  // doubles the child wrote to its pipe
};

// Runs `work` in a child process; it may write doubles to the given
// descriptor and returns the exit status.
template <class Work>
Child inChild(Work work, size_t reports) {
    Child result;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return result;
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        _exit(work(pipeEnds[1]));
    }
    ::close(pipeEnds[1]);
    if (pid < 0) {
        ::close(pipeEnds[0]);
        return result;
    }
    result.reported.assign(reports, 0);
    size_t got = 0;
    char* into = reinterpret_cast<char*>(result.reported.data());
    for (ssize_t n; got < reports * sizeof(double) && (n = ::read(pipeEnds[0], into + got, reports * sizeof(double) - got)) > 0;)
        got += size_t(n);
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return result;
    result.wall = since(start);
    result.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    result.peakMiB = double(usage.ru_maxrss) / 1024.0;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == reports * sizeof(double);
    return result;
}

void BM_PackTinyFiles(benchmark::State& state) {
    const unsigned files = unsigned(state.range(0));
    const uint16_t threads = uint16_t(state.range(1));
    const std::string& tree = scratch().tree(files);
    const std::string name = "pack-" + std::to_string(files);
    Child last;
    for (auto _ : state) {
        removeUnder(scratch().path() + "/" + name);
        last = inChild(
            [&](int out) {
                orvik::Framework fw;
                orvik::Log log(&fw, "");
                log.setTargets({});
                Veltra store(&fw, &log);
                store.setThreadCount(threads);
                store.setPath(scratch().path(), name);
                const auto start = Clock::now();
                if (!store.add(tree, 0)) return 1;
                const double added = since(start);
                const auto waited = Clock::now();
                store.hnsw.count();  // waits for the graph's background build
                const double graph = since(waited);
                if (!store.pack()) return 2;
                const double times[3] = {added, graph, since(start)};
                return ::write(out, times, sizeof times) == ssize_t(sizeof times) ? 0 : 3;
            },
            3);
        if (!last.ok) {
            state.SkipWithError("pack failed");
            break;
        }
        state.SetIterationTime(last.wall);
    }
    if (!last.ok) return;
    state.counters["cpu_s"] = last.cpu;
    state.counters["peak_MiB"] = last.peakMiB;
    state.counters["add_s"] = last.reported[0];
    state.counters["graph_wait_s"] = last.reported[1];
    state.counters["MiB"] = double(bytesUnder(scratch().path() + "/" + name)) / 1048576.0;
}

void BM_TarZstdTinyFiles(benchmark::State& state) {
    const unsigned files = unsigned(state.range(0));
    const std::string& tree = scratch().tree(files);
    const std::string out = scratch().path() + "/peer-" + std::to_string(files) + ".tar.zst";
    const std::string command = "tar -cf - -C '" + tree + "' . | zstd -q -f -3 -T" +
                                std::to_string(state.range(1)) + " -o '" + out + "'";
    Child last;
    for (auto _ : state) {
        last = inChild([&](int) { return ::execl("/bin/sh", "sh", "-c", command.c_str(), nullptr), 127; }, 0);
        if (!last.ok) {
            state.SkipWithError("tar | zstd failed");
            break;
        }
        state.SetIterationTime(last.wall);
    }
    if (!last.ok) return;
    state.counters["cpu_s"] = last.cpu;
    state.counters["peak_MiB"] = last.peakMiB;
    state.counters["MiB"] = double(fs::file_size(out)) / 1048576.0;
}

// The names a rebuild of that tree indexes: directories and files.
std::vector<std::u16string> treeNames(unsigned files, orvik::Framework& fw) {
    std::vector<std::u16string> names;
    for (unsigned d = 0; d * PER_DIRECTORY < files; ++d) names.push_back(fw.convert(directoryName(d)));
    for (unsigned i = 0; i < files; ++i) names.push_back(fw.convert(fileName(i)));
    return names;
}

// Names such as "ratorin_ka_4411.pdf".
std::vector<std::u16string> wordNames(unsigned count, orvik::Framework& fw) {
    std::mt19937_64 random(count);
    std::vector<std::u16string> names;
    for (unsigned i = 0; i < count; ++i) {
        const benchnames::WordName name = benchnames::wordName(random);
        names.push_back(fw.convert(name.base + "." + name.extension));
    }
    return names;
}

double processCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_GraphBuild(benchmark::State& state) {
    orvik::Framework fw;
    const std::vector<std::u16string> names = state.range(2) == 0 ? treeNames(unsigned(state.range(0)), fw)
                                                                   : wordNames(unsigned(state.range(0)), fw);
    const orvik::letters_t letters = orvik::letterTable();
    double embedSeconds = 0;
    double addSeconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        const auto start = Clock::now();
        std::vector<std::vector<float>> vectors;
        std::vector<uint64_t> labels;
        vectors.reserve(names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            vectors.push_back(orvik::embed(letters, fw, names[i], orvik::EMBEDDING_40));
            labels.push_back(i + 1);
        }
        embedSeconds = since(start);
        const auto adding = Clock::now();
        orvik::HNSW graph(&fw, nullptr);
        graph.init("l2", 40);
        graph.index(vectors.size(), 16, 200, 100);
        graph.add(vectors, labels, uint16_t(state.range(1)));
        addSeconds = since(adding);
        if (graph.count() != vectors.size()) state.SkipWithError("graph is short");
        state.SetIterationTime(since(start));
        cpuSeconds = processCpuSeconds() - cpuBefore;
    }
    state.counters["cpu_s"] = cpuSeconds;
    state.counters["embed_s"] = embedSeconds;
    state.counters["add_s"] = addSeconds;
}

void packArgs(benchmark::internal::Benchmark* b) {
    for (int files : {10000, 100000, 300000, 1000000})
        for (int threads : {8, 2}) b->Args({files, threads});
}

}  // namespace

BENCHMARK(BM_PackTinyFiles)->Apply(packArgs)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TarZstdTinyFiles)->Apply(packArgs)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_GraphBuild)
    ->Args({100000, 8, 0})
    ->Args({100000, 2, 0})
    ->Args({100000, 8, 1})
    ->Args({100000, 2, 1})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

BENCHMARK_MAIN();
