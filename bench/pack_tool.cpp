// A whole-process packer for the pack benchmark (bench/pack_bench.py): packs
// one tree into a new container the way the application does (add, then
// pack, Zstandard on N threads), or opens a container and prints the hits of
// name searches so two builds' containers can be compared. It measures
// nothing itself: the caller times the process, so both sides of a
// comparison are whole processes.
//
//   pack_tool pack SOURCE WORKDIR NAME THREADS
//   pack_tool open CONTAINER THREADS [QUERY...]   one line per hit: query, path

#include <cstdio>
#include <cstdlib>
#include <string>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: pack_tool pack SOURCE WORKDIR NAME THREADS\n"
                 "       pack_tool open CONTAINER THREADS [QUERY...]\n");
    return 64;
}

uint16_t threadCount(const char* text) {
    const long value = std::strtol(text, nullptr, 10);
    return value > 0 && value < 65536 ? uint16_t(value) : 0;
}

int pack(orvik::Veltra& store, const char* source, const char* workDir, const char* name) {
    store.method = orvik::Pyxa::ZSTD;
    store.setPath(workDir, name);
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
    if (mode == "pack" && argc == 6) {
        const uint16_t threads = threadCount(argv[5]);
        if (threads == 0) return usage();
        store.setThreadCount(threads);
        return pack(store, argv[2], argv[3], argv[4]);
    }
    if (mode == "open") {
        const uint16_t threads = threadCount(argv[3]);
        if (threads == 0) return usage();
        store.setThreadCount(threads);
        return open(store, argv[2], argc - 4, argv + 4);
    }
    return usage();
}
