// The whole extraction and the item extraction through the core of a
// container whose N folders nest N deep, beside one whose N folders stand
// side by side in one top folder: the two hold the same nodes, so any gap
// between them is the cost of depth. Each measurement is a whole process of
// its own (this program again), pinned to the same cores, the shapes
// alternating round by round; a row gives the median and range of the
// process's time and its peak resident memory. Rule: neither may grow with
// the square of the depth, so the chain stays within 1.5x of the wide tree
// at every N. With --filed every folder of both shapes holds a file of six
// bytes as well, so a chain's files lie at every depth; with --chunked that
// file is stored in three chunks; with --hardlinks it is a hard link to a
// file of its own in a folder "o" beside the tree (the item extraction of the
// top folder copies each origin, the whole one links to it). --secrets puts
// a secrets node beside the tree. --continued measures the whole extraction
// and, in place of the item road, a whole one that goes on from a resume
// file vouching for every other file of the tree a whole run left (that
// process makes the whole run first, unmeasured: its peak is the larger of
// the two). The source uses only what the store and the core have long had,
// so the same file builds against an earlier tree for the "before" side.
//
//   deep_extract_bench [--dir DIR] [--rounds R] [--cores LIST]
//                      [--filed | --chunked | --hardlinks] [--secrets] [--continued] [N ...]
//                      (default: $TMPDIR/deep-extract-bench, 3 rounds, cores
//                       6,7 as pack_bench.py's two-thread rows, N = 5000)

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QApplication>
#include <QDir>
#include <QStandardItem>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "AppBenchCore.h"
#include "DeepTreeBench.h"
#include "LibraryBench.h"
#include "browser/FilesModel.h"
#include "core/AppSettings.h"
#include "browser/FileIconProvider.h"
#include "core/StowboxCore.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;
using orvik::Veltra;
using ull = unsigned long long;

// The benchmark's containers (DeepTreeBench.h), folder 1 the top of
// either shape, saved once through the store, which writes the search record
// a packed container has: no opening builds the search graph beside the run.
bool write(const std::string& path, bool chain, uint64_t n, const bench::Filling& filling) {
    if (!bench::writeDeepTree(path, chain, n, true, filling.filed, filling.held, filling.secrets)) return false;
    bench::Library library;
    Veltra store(&library.fw, &library.log);
    return store.open(path) && store.save();
}

// The leaf below dest: in the wide tree's last folder, or at the end of the
// chain, reached folder by folder from descriptors (its path is longer than
// one system call takes).
bool leafArrived(const std::string& container, const std::string& dest) {
    const std::string name = fs::path(container).stem().string();
    if (name.rfind("wide", 0) == 0)
        return fs::is_regular_file(dest + "/top/d" + std::to_string(std::stoull(name.substr(4))) + "/leaf.txt");
    // The chain's top folder, past the folders beside it.
    const std::string top = dest + "/top";
    int at = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (at >= 0) {
        struct stat info {};
        if (::fstatat(at, "leaf.txt", &info, AT_SYMLINK_NOFOLLOW) == 0) {
            ::close(at);
            return S_ISREG(info.st_mode);
        }
        DIR* entries = ::fdopendir(::dup(at));
        int next = -1;
        while (const struct dirent* entry = entries ? ::readdir(entries) : nullptr)
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                // The one folder of a level; its file, if any, is passed by.
                next = ::openat(at, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (next >= 0) break;
            }
        if (entries) ::closedir(entries);
        ::close(at);
        at = next;
    }
    return false;
}

// rm walks a tree of any depth from descriptors; std::filesystem names paths.
// It is started without a shell, so the path is never read as a command.
void removeTree(const std::string& path) {
    if (!bench::runProcess({"/bin/rm", "-rf", "--", path}).ok) std::fprintf(stderr, "cannot remove %s\n", path.c_str());
}

// A resume file in dest of the whole run just made there, vouching for
// every other node with data.
bool resumeHalf(Veltra& store, const std::string& dest) {
    std::string lines = "VELTRA-EXTRACT\t1\t" + Veltra::toHex(store.uid) + "\t0\t0\n";
    bool listed = false;
    for (const auto& [id, node] : store.byId) {
        if (!node || node->kind != Veltra::NODE_FILE || node->length == 0 || store.hardLinks.count(id)) continue;
        listed = !listed;
        if (!listed) continue;
        std::vector<char> bytes;
        if (!store.pyxa.read(id, bytes)) return false;
        const uLong crc = ::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size()));
        lines += std::to_string(id) + "\t" + std::to_string(bytes.size()) + "\t" + std::to_string(crc) + "\n";
    }
    FILE* file = std::fopen((dest + "/.veltra-extract").c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(lines.data(), 1, lines.size(), file) == lines.size();
    return std::fclose(file) == 0 && written;
}

// The store's whole extraction into dest; `continued`: after a first one,
// one that goes on from a resume file, measured alone.
int extractWhole(const std::string& path, const std::string& dest, bool continued) {
    bench::Library library;
    Veltra store(&library.fw, &library.log);
    if (!store.open(path)) return 2;
    store.setPath(dest, "");
    if (continued) {
        if (!store.extract(0) || !resumeHalf(store, dest)) return 7;
        store.setContinue(true);
    }
    const auto start = bench::Clock::now();
    if (!store.extract(0)) return 3;
    const double ms = bench::msSince(start);
    if (!leafArrived(path, dest)) return 4;
    std::printf("%.1f\n", ms);
    return 0;
}

// The core's item extraction of the top folder into dest, as the window
// asks for it.
int extractItem(int argc, char** argv, const std::string& path, const std::string& dest) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir work;
    AppSettings settings;
    FileIconProvider::setWorkDir(QDir(work.path()));
    FileIconProvider icons;
    StowboxCore core;
    if (!appbench::openContainer(QString::fromStdString(path))) return 2;
    QStandardItem* root = core.filesModel()->invisibleRootItem();
    QStandardItem* top = nullptr;
    for (int row = 0; row < root->rowCount() && !top; ++row)
        if (root->child(row, 0)->text() == QStringLiteral("top")) top = root->child(row, 0);
    if (!top) return 3;
    bool done = false, ok = false;
    QObject context;
    QObject::connect(&core, &StowboxCore::extractFilesFinished, &context,
                     [&](const QMap<QString, bool>& result, const QString&, bool) {
                         done = true;
                         ok = result.value(QStringLiteral("top"));
                     });
    QDir().mkpath(QString::fromStdString(dest));
    const auto start = bench::Clock::now();
    if (!core.extractFiles(QString::fromStdString(dest), {top}, false)) return 4;
    if (!appbench::waitFor([&] { return done; }, 3600000) || !ok) return 5;
    const double ms = bench::msSince(start);
    if (!leafArrived(path, dest)) return 6;
    std::printf("%.1f\n", ms);
    return 0;
}

struct Measured {
    double ms = 0, wall = 0, peakMiB = 0;
};

bool runChild(const std::string& self, const std::string& cores, const char* road, const std::string& path,
              const std::string& dest, Measured& out) {
    removeTree(dest);
    const bench::Run run = bench::runProcess({"/usr/bin/taskset", "-c", cores, self, "--child", road, path, dest});
    removeTree(dest);
    out.wall = run.ms;
    out.peakMiB = run.peakMiB;
    return run.ok && std::sscanf(run.output.c_str(), "%lf", &out.ms) == 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "whole") == 0) return extractWhole(argv[3], argv[4], false);
        if (std::strcmp(argv[2], "continued") == 0) return extractWhole(argv[3], argv[4], true);
        return extractItem(argc, argv, argv[3], argv[4]);
    }
    const auto [dir, cores, rounds, sizes, filling, continued] =
        bench::deepTreeOptions(argc, argv, (fs::temp_directory_path() / "deep-extract-bench").string(), 5000);
    fs::create_directories(dir);
    const std::string self = fs::read_symlink("/proc/self/exe").string();

    const char* held = !filling.filed                             ? ""
                       : filling.held == bench::Held::CHUNKED   ? "; a file of three chunks in every folder"
                       : filling.held == bench::Held::HARD_LINK ? "; a hard link in every folder"
                                                                : "; a file in every folder";
    std::printf("cores %s, %d rounds; ms as median (range); peak of the process, max over the rounds%s%s\n",
                cores.c_str(), rounds, held, filling.secrets ? "; a secrets node beside" : "");
    std::printf("%-8s %-6s %-6s %20s %20s %9s  %s\n", "folders", "road", "shape", "extraction", "process",
                "peak MiB", "load before / after");
    const char* shapes[2] = {"chain", "wide"};
    const char* roads[2] = {"whole", continued ? "continued" : "item"};
    for (const uint64_t n : sizes) {
        for (const char* shape : shapes) {
            const std::string path = bench::deepTreeContainer(dir, shape, n, filling);
            if (!fs::exists(path) && !write(path, std::strcmp(shape, "chain") == 0, n, filling)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
        for (const char* road : roads) {
            const std::string before = bench::load();
            std::vector<Measured> runs[2];
            for (int round = 0; round < rounds; ++round)
                for (int side = 0; side < 2; ++side) {
                    Measured measured;
                    const std::string path = bench::deepTreeContainer(dir, shapes[side], n, filling);
                    if (!runChild(self, cores, road, path, dir + "/out", measured)) {
                        std::fprintf(stderr, "the %s extraction of the %s of %llu folders failed\n", road,
                                     shapes[side], ull(n));
                        return 1;
                    }
                    runs[side].push_back(measured);
                }
            const std::string after = bench::load();
            for (int side = 0; side < 2; ++side) {
                std::vector<double> ms, wall;
                double peak = 0;
                for (const Measured& m : runs[side]) {
                    ms.push_back(m.ms);
                    wall.push_back(m.wall);
                    peak = std::max(peak, m.peakMiB);
                }
                std::printf("%-8llu %-6s %-6s %20s %20s %9.1f  %s / %s\n", ull(n), road, shapes[side],
                            bench::spread(ms).c_str(), bench::spread(wall).c_str(), peak, before.c_str(), after.c_str());
            }
            std::fflush(stdout);
        }
    }
    return 0;
}
