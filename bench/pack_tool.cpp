// A whole-process packer for the pack benchmark (bench/pack_bench.py): packs
// one tree into a new container, or opens a container and prints the hits of
// name searches so two builds' containers can be compared. It measures
// nothing itself: the caller times the process, so both sides of a
// comparison are whole processes. Rule: one source serves every build
// compared (bench/pack_tool/CMakeLists.txt builds it against an older
// library), so it calls only what the store has long had.
//
//   pack_tool pack [--library-defaults] [--zstd | --method CODE] SOURCE WORKDIR NAME THREADS
//   pack_tool open CONTAINER THREADS [QUERY...]   one line per hit: query, path
//   pack_tool extract [--library-defaults] CONTAINER DESTINATION THREADS
//
// See usage() for what a pack sets.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: pack_tool pack [--library-defaults] [--zstd | --method CODE] SOURCE WORKDIR NAME THREADS\n"
                 "       pack_tool open CONTAINER THREADS [QUERY...]\n"
                 "       pack_tool extract [--library-defaults] CONTAINER DESTINATION THREADS\n"
                 "\n"
                 "pack adds SOURCE and packs it into WORKDIR/NAME.sbx on THREADS threads.\n"
                 "By default it sets what the application sets for a new container made\n"
                 "with the default settings: compression by content, the core's part\n"
                 "size of 10 MB, the settings' limits (largest box 10 GiB, frames of\n"
                 "1 KiB to 250 MiB, cache count 0) with optimisation on, and receivers\n"
                 "of progress, nodes, buffers and stats that count what they are told\n"
                 "(the core's relays, without a window).\n"
                 "  --zstd              compress with Zstandard instead of by content\n"
                 "  --method CODE       compress with the container code CODE (0-12:\n"
                 "                      1 LZ4, 2 LZMA, 3 Zstandard, 4 GZip, 5 Bzip2,\n"
                 "                      6 Brotli, 8 Snappy, 9 Deflate, 11 Zlib, 12 by\n"
                 "                      content); the map takes the same code, 0 and 12\n"
                 "                      giving it Brotli\n"
                 "  --library-defaults  set nothing but the method and the threads: the\n"
                 "                      store as constructed, no receivers\n"
                 "open opens CONTAINER and prints, for each QUERY, one line per hit:\n"
                 "the query, a tab and the hit's path.\n"
                 "extract opens CONTAINER and extracts all of it into DESTINATION (an\n"
                 "existing directory) on THREADS threads, with the same settings and\n"
                 "receivers as pack (the core's extraction of a whole container).\n");
    return 64;
}

uint16_t threadCount(const char* text) {
    const long value = std::strtol(text, nullptr, 10);
    return value > 0 && value < 65536 ? uint16_t(value) : 0;
}

// What the receivers were told: they do as little as the core's relays do
// between two throttled reports.
struct Told {
    unsigned long long progress = 0, nodes = 0, buffers = 0, stats = 0;
};

// The application's settings for a new container (src/core/StowboxCore.cpp's
// reset, StowboxCoreRelays.cpp's registerRelays, and the create form's
// defaults from AppSettings::Parameters).
void applicationSettings(orvik::Veltra& store, Told& told) {
    store.frameSize("10MB");
    store.setOptimize(true);
    store.setLimits(10737418240ull, 262144000u, 1024u, 0);
    store.callbacks.set<orvik::Veltra::ProgressFn>("progress",
                                                   [&told](uint8_t, const std::string&) { ++told.progress; });
    store.callbacks.set<orvik::Veltra::NodesFn>("nodes", [&told](const std::string&) { ++told.nodes; });
    store.callbacks.set<orvik::Veltra::BuffersFn>(
        "buffers", [&told](orvik::Pyxa::event_t, uint64_t, const std::string&) { ++told.buffers; });
    store.callbacks.set<orvik::Veltra::StatsFn>("stats",
                                                [&told](const std::string&, uint64_t) { ++told.stats; });
}

int pack(orvik::Veltra& store, const char* source, const char* workDir, const char* name) {
    store.setPath(workDir, name);
    // A uid of the caller's, so that two builds' containers of one tree can
    // be compared byte for byte (pack_bench.py --same).
    if (const char* uid = std::getenv("PACK_TOOL_UID"); uid != nullptr && std::strlen(uid) == 16) store.uid = uid;
    if (!store.add(source, 0)) {
        std::fprintf(stderr, "pack_tool: \"%s\" is not added\n", source);
        return 2;
    }
    if (!store.pack()) {
        std::fprintf(stderr, "pack_tool: the pack failed\n");
        return 3;
    }
    return 0;
}

int extract(orvik::Veltra& store, const char* container, const char* destination) {
    if (!store.open(container)) {
        std::fprintf(stderr, "pack_tool: \"%s\" is not opened\n", container);
        return 4;
    }
    store.setPath(destination, "");
    if (!store.extract(0)) {
        std::fprintf(stderr, "pack_tool: the extraction failed\n");
        return 5;
    }
    return 0;
}

int open(orvik::Veltra& store, const char* container, int queries, char** query) {
    if (!store.open(container)) {
        std::fprintf(stderr, "pack_tool: \"%s\" is not opened\n", container);
        return 4;
    }
    for (int i = 0; i < queries; ++i)
        for (const auto& hit : store.search(query[i], 0, false, false))
            std::printf("%s\t%s\n", query[i], store.path(hit.first, false).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    const std::string mode = argv[1];
    orvik::Framework fw;
    orvik::Log log(&fw, "");
    log.setTargets({});
    orvik::Veltra store(&fw, &log);
    if (mode == "pack") {
        bool libraryDefaults = false;
        long method = orvik::Pyxa::AUTO;
        int at = 2;
        for (; at < argc && std::strncmp(argv[at], "--", 2) == 0; ++at) {
            if (std::strcmp(argv[at], "--library-defaults") == 0) {
                libraryDefaults = true;
            } else if (std::strcmp(argv[at], "--zstd") == 0) {
                method = orvik::Pyxa::ZSTD;
            } else if (std::strcmp(argv[at], "--method") == 0 && at + 1 < argc) {
                char* end = nullptr;
                method = std::strtol(argv[++at], &end, 10);
                if (*end != 0 || method < 0 || method > orvik::Pyxa::AUTO) return usage();
            } else {
                return usage();
            }
        }
        if (argc - at != 4) return usage();
        const uint16_t threads = threadCount(argv[at + 3]);
        if (threads == 0) return usage();
        Told told;
        if (!libraryDefaults) applicationSettings(store, told);
        store.method = uint8_t(method);
        store.setThreadCount(threads);
        return pack(store, argv[at], argv[at + 1], argv[at + 2]);
    }
    if (mode == "extract") {
        const bool libraryDefaults = std::strcmp(argv[2], "--library-defaults") == 0;
        const int at = libraryDefaults ? 3 : 2;
        if (argc - at != 3) return usage();
        const uint16_t threads = threadCount(argv[at + 2]);
        if (threads == 0) return usage();
        Told told;
        if (!libraryDefaults) applicationSettings(store, told);
        store.setThreadCount(threads);
        return extract(store, argv[at], argv[at + 1]);
    }
    if (mode == "open") {
        const uint16_t threads = threadCount(argv[3]);
        if (threads == 0) return usage();
        store.setThreadCount(threads);
        return open(store, argv[2], argc - 4, argv + 4);
    }
    return usage();
}
