// Opening, listing, checking and searching a container whose folders nest
// N deep, beside one of the same N folders side by side under the root: the
// two hold the same nodes, so any gap between their times is the cost of
// depth. Each side is a whole process of its own (this program started again),
// pinned to the same cores, the two alternating round by round; a row gives
// the median and range of each step. Rule: a step's time may not grow with
// the square of the depth, so the chain stays within a small factor of the
// wide tree at any N.
//
//   deep_tree_bench [--dir DIR] [--rounds R] [--cores LIST] [N ...]
//                   (default: $TMPDIR/deep-tree-bench, 3 rounds, cores 6,7
//                    as pack_bench.py's two-thread rows, N = 100000)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DeepTreeBench.h"
#include "LibraryBench.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;
using orvik::Veltra;
using bench::Clock;
using ull = unsigned long long;

using bench::Library;
using bench::load;
using bench::msSince;

// Opening rebuilds the search index, as it does for a container made
// elsewhere: the containers have no search record.
bool write(const std::string& path, bool chain, uint64_t n) { return bench::writeDeepTree(path, chain, n); }

// The child side: open, list (every folder's children by name, the tree
// walked without recursion, and the leaf's path; the paths of every node of
// a chain of N hold N * N / 2 names, so no list of them all is linear), check,
// search; the milliseconds of each step on one line.
int measure(const std::string& path) {
    Library library;
    Veltra store(&library.fw, &library.log);
    auto start = Clock::now();
    if (!store.open(path)) return 2;
    const double opened = msSince(start);

    start = Clock::now();
    uint64_t listed = 0, bytes = 0;
    std::vector<uint64_t> pending{0};
    while (!pending.empty()) {
        const uint64_t id = pending.back();
        pending.pop_back();
        for (const Veltra::Node* child : store.children(id)) {
            bytes += child->fullName().size();
            ++listed;
            if (child->kind == Veltra::NODE_DIRECTORY) pending.push_back(child->id);
        }
    }
    bytes += store.path(store.lastId, false).size();
    const double list = msSince(start);

    start = Clock::now();
    const unsigned intact = store.diagnostic();
    const double check = msSince(start);

    // Below the leaf's top folder: the chain's whole depth, or one folder of the wide tree.
    uint64_t top = store.node(store.lastId).first;
    while (store.node(top).first != 0) top = store.node(top).first;
    start = Clock::now();
    const size_t hits = store.search("leaf", top, false, false).size();
    const double search = msSince(start);
    if (intact != 100 || hits != 1 || listed == 0 || bytes == 0) return 3;
    std::printf("%.1f %.1f %.1f %.1f\n", opened, list, check, search);
    return 0;
}

struct Steps {
    double open = 0, list = 0, check = 0, search = 0, wall = 0, peakMiB = 0;
};

// This program again as `--child PATH`, pinned with taskset; false when it fails.
bool runChild(const std::string& self, const std::string& cores, const std::string& path, Steps& steps) {
    const bench::Run run = bench::runProcess({"/usr/bin/taskset", "-c", cores, self, "--child", path});
    steps.wall = run.ms;
    steps.peakMiB = run.peakMiB;
    return run.ok && std::sscanf(run.output.c_str(), "%lf %lf %lf %lf", &steps.open, &steps.list, &steps.check,
                                 &steps.search) == 4;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return measure(argv[2]);

    const auto [dir, cores, rounds, sizes, filling, continued] =
        bench::deepTreeOptions(argc, argv, (fs::temp_directory_path() / "deep-tree-bench").string(), 100000);
    // The walks of this benchmark cost the same with files, and extract nothing.
    (void)filling;
    (void)continued;
    fs::create_directories(dir);
    const std::string self = fs::read_symlink("/proc/self/exe").string();

    std::printf("cores %s, %d rounds; ms as median (range)\n", cores.c_str(), rounds);
    std::printf("%-8s %-6s %18s %18s %18s %18s %18s %9s  %s\n", "nodes", "shape", "open", "list", "check", "search",
                "process", "peak MiB", "load before / after");
    for (const uint64_t n : sizes) {
        const char* shapes[2] = {"chain", "wide"};
        for (const char* shape : shapes) {
            const std::string path = bench::deepTreeContainer(dir, shape, n);
            if (!fs::exists(path) && !write(path, std::strcmp(shape, "chain") == 0, n)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
        const std::string before = load();
        std::vector<Steps> runs[2];
        for (int round = 0; round < rounds; ++round)
            for (int side = 0; side < 2; ++side) {
                Steps steps;
                if (!runChild(self, cores, bench::deepTreeContainer(dir, shapes[side], n), steps)) {
                    std::fprintf(stderr, "the %s of %llu nodes failed\n", shapes[side], ull(n));
                    return 1;
                }
                runs[side].push_back(steps);
            }
        const std::string after = load();
        for (int side = 0; side < 2; ++side) {
            auto column = [&](double Steps::*field) {
                std::vector<double> values;
                for (const Steps& steps : runs[side]) values.push_back(steps.*field);
                return bench::spread(values);
            };
            double peak = 0;
            for (const Steps& steps : runs[side]) peak = std::max(peak, steps.peakMiB);
            std::printf("%-8llu %-6s %18s %18s %18s %18s %18s %9.1f  %s / %s\n", ull(n), shapes[side],
                        column(&Steps::open).c_str(), column(&Steps::list).c_str(), column(&Steps::check).c_str(),
                        column(&Steps::search).c_str(), column(&Steps::wall).c_str(), peak, before.c_str(),
                        after.c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}
