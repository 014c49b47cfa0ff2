// The part of a pack's map take that runs after the search graph is done,
// for bench/pack_bench.py --map-tail: the map of a packed container is set up
// as a pack leaves it for its take (the records, the search record given
// late, the container's map method), and take() is timed (the thread's CPU
// time) from the moment the search record is ready. Beside it, the encoder's own time over the bytes
// from the search record's entry on, fed alone: the least that tail can cost
// with this method and payload. Rule: the record reaches the map in the
// pieces a pack's writer hands it (pairs, then the graph's head, its nodes in
// one run, then each node's links), so both sides take the road a pack takes.
//
//   map_tail CONTAINER REPS     one line a rep: take after ready, floor (CPU s)

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "format/codec.h"
#include "format/Pyxa.h"
#include "format/compressor.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/EXIF.h"

namespace {

// The calling thread's CPU time: on a shared machine another process taking
// the core now and then would weigh more in wall time than what is measured.
double now() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) * 1e-9;
}

uint64_t readU64(const char* at) {
    uint64_t value = 0;
    std::memcpy(&value, at, 8);  // little-endian, as the map and the record are
    return value;
}

// The offset of the entry of `key` in the payload; 0 when absent.
size_t entryAt(const std::vector<char>& payload, uint64_t key) {
    uint32_t count = 0;
    std::memcpy(&count, payload.data(), 4);
    size_t at = 4;
    for (uint32_t i = 0; i < count && at + 16 <= payload.size(); ++i) {
        if (readU64(payload.data() + at) == key) return at;
        at += 16 + readU64(payload.data() + at + 8);
    }
    return 0;
}

// The search record to `sink` as the store's writer hands it: the pairs in
// pieces of 64 KiB, M, the graph's head in two, its nodes in one run, then a
// length and the links of each node.
bool writeRecord(const std::string& record, const orvik::ByteSink& sink) {
    const char* data = record.data();
    const size_t pairsEnd = 8 + 16 * readU64(data);
    for (size_t at = 0; at < pairsEnd;) {
        const size_t n = std::min<size_t>(64 << 10, pairsEnd - at);
        if (!sink(data + at, n)) return false;
        at += n;
    }
    if (pairsEnd == record.size()) return true;
    const char* graph = data + pairsEnd + 8;
    const uint64_t elements = readU64(graph + 16), perElement = readU64(graph + 24);
    constexpr size_t HEAD = 96, HELD = 24;
    if (!sink(data + pairsEnd, 8) || !sink(graph, HELD) || !sink(graph + HELD, HEAD - HELD) ||
        !sink(graph + HEAD, elements * perElement))
        return false;
    const char* links = graph + HEAD + elements * perElement;
    const char* end = data + record.size();
    while (links + 4 <= end) {
        uint32_t bytes = 0;
        std::memcpy(&bytes, links, 4);
        if (!sink(links, 4) || (bytes && !sink(links + 4, bytes))) return false;
        links += 4 + bytes;
    }
    return links == end;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: map_tail CONTAINER REPS\n");
        return 64;
    }
    orvik::Framework fw;
    orvik::Log log(&fw, "");
    log.setTargets({});
    std::vector<char> stored;  // the map as the container holds it: method byte, payload
    uint8_t method = 0;
    {
        // Read by the format object, not opened by a store: an opened store
        // lets go of the node records it has read.
        orvik::Pyxa container(argv[1], &fw, &log);
        if (!container.isLoaded() || container.meta().empty()) {
            std::fprintf(stderr, "map_tail: \"%s\" is not read\n", argv[1]);
            return 4;
        }
        method = uint8_t(container.meta()[0]);
        orvik::EXIF map(&fw, &log);
        map.load(container.meta());
        stored = map.dump();  // its method still 0: the payload as it is
    }
    const std::vector<char> payload(stored.begin() + 1, stored.end());
    const uint64_t key = orvik::EXIF::hash("hnsw");
    const size_t at = entryAt(payload, key);
    if (stored.empty() || stored[0] != 0 || at == 0) {
        std::fprintf(stderr, "map_tail: no search record in the map\n");
        return 5;
    }
    const std::string record(payload.data() + at + 16, size_t(readU64(payload.data() + at + 8)));
    orvik::codec_t codec(&log);
    std::printf("payload %zu bytes, the search record's entry at %zu, the record %zu bytes, method %u\n",
                payload.size(), at, record.size(), unsigned(method));
    for (int rep = 0; rep < std::atoi(argv[2]); ++rep) {
        orvik::EXIF map(&fw, &log);
        map.load(stored);
        map.setMethod(method);
        double ready = 0;
        map.setLate("hnsw", [&](uint64_t& size, orvik::EXIF::Writer& write) {
            ready = now();
            size = record.size();
            write = [&record](const orvik::EXIF::Sink& sink) { return writeRecord(record, sink); };
            return true;
        });
        const std::vector<char> blob = map.take();
        const double taken = now();

        // The floor: the same encoder over the same payload, the bytes before
        // the entry given first, the rest timed.
        orvik::compressor::feed_t feed(codec.compressor(orvik::codec_t::NORMAL), orvik::codec_t::method(method),
                                       payload.size());
        std::vector<char> out{char(method)};
        constexpr size_t PIECE = size_t(1) << 20;
        bool ok = true;
        auto give = [&](size_t from, size_t to) {
            for (size_t i = from; i < to && ok;) {
                const size_t n = std::min(PIECE, to - i);
                ok = feed.add(payload.data() + i, n, i + n == payload.size(), out);
                i += n;
            }
        };
        give(0, at);
        const double start = now();
        give(at, payload.size());
        const double end = now();
        if (blob.empty() || !ok || blob != out) {
            std::fprintf(stderr, "map_tail: the take's blob is not the encoder's (%zu, %zu bytes)\n", blob.size(),
                         out.size());
            return 6;
        }
        std::printf("take after ready %.3f s, encoder alone %.3f s (CPU), blob %zu bytes\n", taken - ready, end - start,
                    blob.size());
        std::fflush(stdout);
    }
    return 0;
}
