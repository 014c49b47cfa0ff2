// Opening and listing a container as a user meets it, beside `zstd -dc |
// tar -t` of the same entries, in the same run: each side is a whole process
// of its own (this program started again for ours), timed from start to
// exit, with its peak resident memory (the largest process of the pipeline
// for the peer). Ours opens the container and forms the path of every node,
// written to /dev/null as tar writes its list: from the tree by default, or
// asked of the store (Veltra::path, as an extraction asks for each node's
// path, with the store's path cache) with --store-paths.
//
//   open_bench [--dir DIR] [--runs R] [--store-paths] [N ...]
//                                  rows for N generated nodes
//                                  (default 10000 100000)
//
// The trees (N empty files in directories of 100), containers and tar
// archives are made once in DIR (default $TMPDIR/open-bench) and kept, since
// packing a million nodes takes minutes; the load average is printed with
// the rows, as the machine is shared.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LibraryBench.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;
using orvik::Veltra;
using bench::Clock;

using bench::Library;
using bench::load;
using bench::msSince;
using bench::Run;
using bench::runProcess;

std::string tree(const std::string& dir, uint64_t n) { return dir + "/nodes" + std::to_string(n); }
std::string container(const std::string& dir, uint64_t n) { return tree(dir, n) + ".sbx"; }
std::string archive(const std::string& dir, uint64_t n) { return tree(dir, n) + ".tar.zst"; }

bool prepare(const std::string& dir, uint64_t n) {
    const std::string root = tree(dir, n);
    if (!fs::exists(root + ".done")) {
        fs::remove_all(root);
        for (uint64_t i = 0; i < n; ++i) {
            const std::string sub = root + "/d" + std::to_string(i / 100);
            if (i % 100 == 0) fs::create_directories(sub);
            std::ofstream(sub + "/file" + std::to_string(i) + ".txt");
        }
        std::ofstream(root + ".done");
    }
    if (!fs::exists(container(dir, n))) {
        std::fprintf(stderr, "packing %llu nodes...\n", static_cast<unsigned long long>(n));
        Library library;
        Veltra store(&library.fw, &library.log);
        store.setThreadCount(uint16_t(std::max(1u, std::thread::hardware_concurrency() / 2)));
        store.setPath(dir, "nodes" + std::to_string(n));
        if (!store.add(root, 0) || !store.pack()) {
            fs::remove(container(dir, n));
            return false;
        }
    }
    if (!fs::exists(archive(dir, n))) {
        const std::string command = "tar -cf - -C " + root + " . | zstd -q -3 -f -o " + archive(dir, n);
        if (std::system(command.c_str()) != 0) return false;
    }
    return true;
}

// The child side of our row: open, then every node's path to /dev/null,
// formed here or asked of the store.
int openAndList(const std::string& path, bool storePaths) {
    Library library;
    Veltra store(&library.fw, &library.log);
    const auto start = Clock::now();
    if (!store.open(path)) return 2;
    const double opened = msSince(start);
    std::FILE* out = std::fopen("/dev/null", "w");
    if (!out) return 3;
    uint64_t listed = 0;
    std::function<void(uint64_t, const std::string&)> walk = [&](uint64_t parent, const std::string& prefix) {
        const auto children = store.tree.find(parent);
        if (children == store.tree.end()) return;
        for (const auto& [id, node] : children->second) {
            const std::string path = storePaths ? store.path(id, false) : prefix + node.fullName();
            std::fputs(path.c_str(), out);
            std::fputc('\n', out);
            ++listed;
            if (node.kind == Veltra::NODE_DIRECTORY) walk(id, path + "/");
        }
    };
    walk(0, "./");
    std::fclose(out);
    std::printf("%.1f %.1f %llu\n", opened, msSince(start) - opened, static_cast<unsigned long long>(listed));
    return 0;
}

Run median(std::vector<Run> runs) {
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
    return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child-open") == 0) return openAndList(argv[2], false);
    if (argc == 3 && std::strcmp(argv[1], "--child-open-paths") == 0) return openAndList(argv[2], true);
    if (argc == 4 && std::strcmp(argv[1], "--prepare") == 0)
        return prepare(argv[2], std::strtoull(argv[3], nullptr, 10)) ? 0 : 1;

    std::string dir = (fs::temp_directory_path() / "open-bench").string();
    int runs = 3;
    bool storePaths = false;
    std::vector<uint64_t> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) dir = argv[++i];
        else if (std::strcmp(argv[i], "--store-paths") == 0) storePaths = true;
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else sizes.push_back(std::strtoull(argv[i], nullptr, 10));
    }
    if (sizes.empty()) sizes = {10000, 100000};
    fs::create_directories(dir);
    const std::string self = fs::read_symlink("/proc/self/exe").string();

    std::printf("%-9s %-22s %9s %9s %10s  %s\n", "nodes", "side", "ms", "peak MiB", "open/list", "load");
    for (const uint64_t n : sizes) {
        // In a process of its own: a child's peak memory starts from what
        // its parent held when it was forked, so this one stays small.
        if (!runProcess({self, "--prepare", dir, std::to_string(n)}).ok) {
            std::fprintf(stderr, "cannot prepare %llu nodes\n", static_cast<unsigned long long>(n));
            return 1;
        }
        std::vector<Run> ours, peer;
        // Alternated, so both sides meet the same load.
        for (int r = 0; r < runs; ++r) {
            ours.push_back(
                runProcess({self, storePaths ? "--child-open-paths" : "--child-open", container(dir, n)}));
            peer.push_back(
                runProcess({"/bin/sh", "-c", "zstd -q -dc " + archive(dir, n) + " | tar -t > /dev/null"}));
        }
        for (const Run& run : ours)
            if (!run.ok) {
                std::fprintf(stderr, "open failed for %llu nodes\n", static_cast<unsigned long long>(n));
                return 1;
            }
        const Run a = median(ours), b = median(peer);
        double openMs = 0, listMs = 0;
        std::sscanf(a.output.c_str(), "%lf %lf", &openMs, &listMs);
        std::printf("%-9llu %-22s %9.1f %9.1f %5.0f/%-4.0f  %s\n", static_cast<unsigned long long>(n),
                    storePaths ? "open + path() (ours)" : "open + list (ours)", a.ms, a.peakMiB, openMs, listMs,
                    load().c_str());
        std::printf("%-9llu %-22s %9.1f %9.1f %10s  %s\n", static_cast<unsigned long long>(n),
                    "zstd -dc | tar -t", b.ms, b.peakMiB, "", load().c_str());
        std::fflush(stdout);
    }
    return 0;
}
