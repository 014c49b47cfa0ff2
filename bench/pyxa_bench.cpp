// Writes a real directory tree (the C header tree, one record per file) into
// a container with Zstandard at the default preset on N threads and reads
// every record back; in the same run the peer pipeline
// "tar -cf - DIR | zstd -3 -T N" packs the same tree, and its decompression
// and extraction are timed. Frame sizes: the library default and 250 MiB.
//
// Counters: seconds and bytes of both, and our/peer ratios (write time,
// size, read time against the pipe's decompression).
//
// Environment: PYXA_BENCH_DIR (default /usr/include), PYXA_BENCH_THREADS
// (default: the hardware concurrency).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

// Keeps bytes equal to the sum of the sizes in files; the read-back later checks its own total
// against it.
struct Tree {
    std::string root;
    std::vector<std::pair<std::string, uint64_t>> files;  // path, size
    uint64_t bytes = 0;
};

const Tree& tree() {
    // Walked on the first call only, so both frame sizes pack the same list of files.
    static Tree t = [] {
        Tree out;
        const char* dir = std::getenv("PYXA_BENCH_DIR");
        out.root = dir != nullptr ? dir : "/usr/include";
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(out.root, error); it != fs::recursive_directory_iterator();
             it.increment(error)) {
            if (error) break;
            // is_regular_file follows links, so a link to a file passes it and needs the second
            // test.
            if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
            const uint64_t size = it->file_size(error);
            // The error is tested before size is used, since a failed file_size returns the
            // largest value, not 0. Empty files are left out as well.
            if (error || size == 0) continue;
            out.files.emplace_back(it->path().string(), size);
            out.bytes += size;
        }
        return out;
    }();
    return t;
}

unsigned threads() {
    const char* env = std::getenv("PYXA_BENCH_THREADS");
    // atoi gives 0 for text that is no number, so such a value, 0 or a negative one falls through
    // to the hardware count.
    if (env != nullptr && std::atoi(env) > 0) return unsigned(std::atoi(env));
    // hardware_concurrency may return 0 when the count is unknown; the result is at least 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

double seconds(clock_type::time_point start) {
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

// Wall time of a shell command, including the start of its processes, or -1 if its status is not
// 0. For a pipe that is the status of the last command.
double run(const std::string& command) {
    const auto start = clock_type::now();
    if (std::system(command.c_str()) != 0) return -1;
    return seconds(start);
}

struct Peer {
    double write = 0, decompress = 0, extract = 0;
    uint64_t size = 0;
};

// tar | zstd on the same tree, measured once per thread count.
const Peer& peer(const std::string& work) {
    // Only the first call runs the commands; later calls get the same figures, whatever work they
    // pass.
    static Peer p = [&] {
        Peer out;
        const std::string archive = work + "/peer.tar.zst";
        const fs::path root(tree().root);
        const std::string n = std::to_string(threads());
        // Packs relative to the parent directory: /usr/include becomes -C '/usr' 'include', so
        // entry names start with include/.
        out.write = run("tar -cf - -C '" + root.parent_path().string() + "' '" + root.filename().string() +
                        "' 2>/dev/null | zstd -q -3 -T" + n + " -o '" + archive + "'");
        out.size = fs::file_size(archive);
        out.decompress = run("zstd -q -d -T" + n + " -c '" + archive + "' > /dev/null");
        fs::create_directories(work + "/peer-out");
        // Times decompression again together with creating the files, so it is not extraction
        // alone. tar -C needs the directory made above.
        out.extract = run("zstd -q -d -c '" + archive + "' | tar -xf - -C '" + work + "/peer-out'");
        fs::remove_all(work + "/peer-out");
        fs::remove(archive);
        return out;
    }();
    return p;
}

// Fills the whole buffer, whose size says how much is wanted. A file that ends early gives a short
// count and so false. Each call opens its own stream, so calls share no read position.
bool readFileAt(const std::string& path, uint64_t offset, std::vector<char>& buffer) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(std::streamoff(offset));
    in.read(buffer.data(), std::streamsize(buffer.size()));
    return in.gcount() == std::streamsize(buffer.size());
}

void BM_PyxaVersusTarZstd(benchmark::State& state) {
    const uint32_t frameSize = uint32_t(state.range(0));
    const Tree& t = tree();
    const std::string work = (fs::temp_directory_path() / "pyxa-bench").string();
    fs::create_directories(work);
    const std::string path = work + "/bench.sbx";
    const Peer& other = peer(work);
    orvik::Framework framework;
    orvik::Log log(&framework, "");
    log.setTargets({});
    double write = 0, read = 0;
    uint64_t size = 0;
    bool intact = true;
    for (auto _ : state) {
        fs::remove(path);
        auto start = clock_type::now();
        {
            // The inner block destroys the writer before the clock is read and the file measured,
            // so its destructor counts as write time.
            orvik::Pyxa pyxa(path, &framework, &log);
            pyxa.setMethod(orvik::Pyxa::ZSTD);
            pyxa.setThreads(uint16_t(threads()));
            pyxa.setLimits(0, frameSize, 0, 0);
            // Ids run from 1 in the order of t.files; the read loop below counts through the same
            // range.
            uint64_t id = 1;
            for (const auto& [file, bytes] : t.files) {
                // A structured binding cannot be captured by a lambda before C++20, hence the
                // plain copy, which the reader then owns.
                const std::string name = file;
                pyxa.addReader(id++, bytes, [name](uint64_t offset, std::vector<char>& buffer) {
                    return readFileAt(name, offset, buffer);
                });
            }
            if (!pyxa.save()) state.SkipWithError("save failed");
        }
        write = seconds(start);
        size = fs::file_size(path);
        start = clock_type::now();
        {
            orvik::Pyxa pyxa(path, &framework, &log);
            // The last argument is the frame size, but at least 16 MiB, plus 1 MiB: 250 MiB gives
            // 251 MiB, and a frame of 16 MiB or less gives 17 MiB.
            pyxa.setLimits(0, 0, 0, uint32_t(std::max<uint64_t>(frameSize, 16u << 20) + (1u << 20)));
            std::vector<char> out;
            uint64_t total = 0;
            for (uint64_t id = 1; id <= t.files.size(); ++id) {
                if (!pyxa.read(id, out)) intact = false;
                total += out.size();
            }
            // The check goes by the success of each read and the total size; contents are not
            // compared.
            if (total != t.bytes) intact = false;
        }
        read = seconds(start);
    }
    if (!intact) state.SkipWithError("records did not read back");
    fs::remove(path);
    state.counters["files"] = double(t.files.size());
    state.counters["raw_MB"] = double(t.bytes) / 1e6;
    state.counters["threads"] = threads();
    state.counters["pyxa_write_s"] = write;
    state.counters["pyxa_read_s"] = read;
    state.counters["pyxa_MB"] = double(size) / 1e6;
    state.counters["tar_zstd_write_s"] = other.write;
    state.counters["zstd_decompress_s"] = other.decompress;
    state.counters["tar_extract_s"] = other.extract;
    state.counters["tar_zstd_MB"] = double(other.size) / 1e6;
    // Below 1 means ours took less: 2 s against 4 s gives 0.5.
    state.counters["write_ratio"] = write / other.write;
    state.counters["size_ratio"] = double(size) / double(other.size);
    // Set against decompression to /dev/null, because our read also leaves the records in memory
    // and creates no files.
    state.counters["read_ratio"] = read / other.decompress;
}

// The single iteration covers write and read-back together; the counters hold the separate times.
// Real time is used because the work may run on other threads.
BENCHMARK(BM_PyxaVersusTarZstd)
    ->Arg(orvik::Pyxa::DEFAULT_FRAME_SIZE)
    ->Arg(250 << 20)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
