// Compression and decompression speed of the compressor's one-shot functions
// against a direct call of the same library with the same parameters on the
// same data, in the same run. Prints a table with the ratio ours / direct
// (throughput; 1.00 means the wrapper costs nothing).

#include <benchmark/benchmark.h>
#include <brotli/decode.h>
#include <brotli/encode.h>
#include <bzlib.h>
#include <lz4.h>
#include <lz4hc.h>
#include <lzma.h>
#include <snappy.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "format/compressor.h"
#include "format/testsupport/compressor_samples.h"

namespace {

using orvik::compressor;
using bytes = std::vector<char>;

// One MiB, small enough for the int and unsigned sizes that several of the direct library calls
// take.
constexpr size_t SAMPLE_SIZE = 1 << 20;

// A method added here needs a case in directCompress and directDecompress too. Without one, the
// direct compression returns 0 having done no work, and the direct decompression leaves a
// zero-filled buffer that fails the round trip check.
const uint8_t METHODS[] = {compressor::LZ4,    compressor::LZMA,   compressor::ZSTD,
                           compressor::GZIP,   compressor::ZLIB,   compressor::BZIP2,
                           compressor::BROTLI, compressor::SNAPPY, compressor::DEFLATE};
const std::pair<uint8_t, const char*> PRESETS[] = {
    {compressor::FAST, "fast"}, {compressor::NORMAL, "normal"}, {compressor::BEST, "best"}};

// The window bits in zlib's own coding: 15 is a 32 KiB window with a zlib header, 16 more (31)
// asks for a gzip header, and a negative value means raw deflate without any header. Packing and
// unpacking must use the same value, so both take it from here.
int zlibBits(uint8_t method) { return method == compressor::GZIP ? 31 : method == compressor::ZLIB ? 15 : -15; }

// Makes `out` at least `size` bytes without shrinking it, so a buffer reused
// across iterations is never refilled: the cheapest a direct caller can do.
char* room(bytes& out, size_t size) {
    // The buffer's size is therefore the room it has, not the length of the result: after a
    // compression it is still at least the bound, and only the returned count tells how much was
    // written.
    if (out.size() < size) out.resize(size);
    return out.data();
}

// The library called directly, with the parameters our wrapper uses, into a
// buffer the caller keeps. Gives the compressed size.
size_t directCompress(uint8_t method, int level, const bytes& in, bytes& out) {
    // The lzma call reads this as its start position in the output before it advances it, so it
    // has to begin at 0.
    size_t written = 0;
    switch (method) {
        case compressor::LZ4: {
            const int bound = LZ4_compressBound(int(in.size()));
            char* to = room(out, bound);
            // Levels below 2 use the fast coder, where a negative level becomes an acceleration:
            // -4 gives 1 - (-4) = 5, while 0 and 1 give 1. From 2 up the level goes to the
            // high-compression coder.
            written = level < 2 ? LZ4_compress_fast(in.data(), to, int(in.size()), bound, level < 0 ? 1 - level : 1)
                                : LZ4_compress_HC(in.data(), to, int(in.size()), bound, level);
            break;
        }
        case compressor::LZMA: {
            const size_t bound = lzma_stream_buffer_bound(in.size());
            char* to = room(out, bound);
            if (lzma_easy_buffer_encode(uint32_t(level), LZMA_CHECK_CRC32, nullptr,
                                        reinterpret_cast<const uint8_t*>(in.data()), in.size(),
                                        reinterpret_cast<uint8_t*>(to), &written, bound) != LZMA_OK)
                written = 0;
            break;
        }
        case compressor::ZSTD: {
            // Created on a thread's first call and kept, so later iterations pay for compression
            // alone. The zlib and lzma cases set up their state on every call.
            static thread_local ZSTD_CCtx* context = ZSTD_createCCtx();
            const size_t bound = ZSTD_compressBound(in.size());
            written = ZSTD_compressCCtx(context, room(out, bound), bound, in.data(), in.size(), level);
            break;
        }
        case compressor::GZIP:
        case compressor::ZLIB:
        case compressor::DEFLATE: {
            // Zeroing the stream leaves the allocator fields null, which makes zlib use its
            // default allocator.
            z_stream stream{};
            deflateInit2(&stream, level, Z_DEFLATED, zlibBits(method), 9, Z_DEFAULT_STRATEGY);
            // The bound depends on the window and memory settings, so it is asked for after
            // deflateInit2. With that much room a single deflate call with Z_FINISH can complete
            // the stream.
            const size_t bound = deflateBound(&stream, in.size());
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
            stream.avail_in = uInt(in.size());
            stream.next_out = reinterpret_cast<Bytef*>(room(out, bound));
            stream.avail_out = uInt(bound);
            deflate(&stream, Z_FINISH);
            written = stream.total_out;
            deflateEnd(&stream);
            break;
        }
        case compressor::BZIP2: {
            // Room for input that does not shrink: the input, one percent more and 600 bytes. For
            // the 1048576 byte samples that is 1048576 + 10485 + 600 = 1059661. The call takes n
            // as the capacity and leaves the compressed size in it.
            unsigned n = unsigned(in.size() + in.size() / 100 + 600);
            BZ2_bzBuffToBuffCompress(room(out, n), &n, const_cast<char*>(in.data()), unsigned(in.size()), level, 0, 0);
            written = n;
            break;
        }
        case compressor::BROTLI: {
            // Holds the capacity going in and the compressed size coming out, so the buffer must
            // be sized before the encoder call overwrites it.
            written = BrotliEncoderMaxCompressedSize(in.size());
            char* to = room(out, written);
            BrotliEncoderCompress(level, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, in.size(),
                                  reinterpret_cast<const uint8_t*>(in.data()), &written,
                                  reinterpret_cast<uint8_t*>(to));
            break;
        }
        case compressor::SNAPPY: {
            // Snappy takes no level, so `level` goes unused here.
            snappy::RawCompress(in.data(), in.size(), room(out, snappy::MaxCompressedLength(in.size())), &written);
            break;
        }
    }
    return written;
}

// Decompression into a caller-kept buffer of the known original size.
void directDecompress(uint8_t method, const bytes& in, size_t original, bytes& out) {
    room(out, original);
    switch (method) {
        case compressor::LZ4:
            LZ4_decompress_safe(in.data(), out.data(), int(in.size()), int(out.size()));
            break;
        case compressor::LZMA: {
            // The decoder's memory limit, 128 MiB. It is a local variable because the library
            // takes a pointer and may write the amount it needs back through it.
            uint64_t memory = 0x8000000;
            size_t inPos = 0, outPos = 0;
            const lzma_ret result = lzma_stream_buffer_decode(&memory, 0, nullptr, reinterpret_cast<const uint8_t*>(in.data()), &inPos,
                                      in.size(), reinterpret_cast<uint8_t*>(out.data()), &outPos, out.size());
            // Emptying the buffer is how a failure reaches the benchmark: its check after the loop
            // finds the output shorter than the input. Otherwise correct bytes left by an earlier
            // iteration could hide the failure.
            if (result != LZMA_OK) out.clear();
            break;
        }
        case compressor::ZSTD: {
            static thread_local ZSTD_DCtx* context = ZSTD_createDCtx();
            ZSTD_decompressDCtx(context, out.data(), out.size(), in.data(), in.size());
            break;
        }
        case compressor::GZIP:
        case compressor::ZLIB:
        case compressor::DEFLATE: {
            z_stream stream{};
            inflateInit2(&stream, zlibBits(method));
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
            stream.avail_in = uInt(in.size());
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            // The whole input and room for the whole original are given at once, so one call with
            // Z_FINISH is enough.
            inflate(&stream, Z_FINISH);
            inflateEnd(&stream);
            break;
        }
        case compressor::BZIP2: {
            unsigned n = unsigned(out.size());
            BZ2_bzBuffToBuffDecompress(out.data(), &n, const_cast<char*>(in.data()), unsigned(in.size()), 0, 0);
            break;
        }
        case compressor::BROTLI: {
            size_t n = out.size();
            BrotliDecoderDecompress(in.size(), reinterpret_cast<const uint8_t*>(in.data()), &n,
                                    reinterpret_cast<uint8_t*>(out.data()));
            break;
        }
        case compressor::SNAPPY:
            // This call is given no output capacity, so it relies on the room made at the top for
            // the full original size.
            snappy::RawUncompress(in.data(), in.size(), out.data());
            break;
    }
}

// One row of the printed table. The ordering compares the four names in turn, which lets the key
// serve in the maps below.
struct result_key_t {
    std::string method, preset, sample, direction;
    bool operator<(const result_key_t& o) const {
        return std::tie(method, preset, sample, direction) < std::tie(o.method, o.preset, o.sample, o.direction);
    }
};
// Best throughput of each side in millions of bytes per second; 0 until a run of that side is
// reported.
struct speeds_t {
    double ours = 0, direct = 0;
};
std::map<result_key_t, speeds_t> results;
// Rows in the order they were first reported. The map sorts its keys by name, so the table is
// printed from this list instead.
std::vector<result_key_t> order;

// What each registered name measures: its row in the table and the side.
std::map<std::string, std::pair<result_key_t, bool>> registered;

// Collects the throughput of every run by its registered name.
class collector_t : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The lookup needs the reported name to equal the registered one exactly. Benchmark
            // options that add a suffix to the name, such as UseRealTime, would make the row drop
            // out of the table.
            const auto known = registered.find(run.benchmark_name());
            const auto counter = run.counters.find("bytes_per_second");
            if (known == registered.end() || counter == run.counters.end()) continue;
            const result_key_t& key = known->second.first;
            // Must come before the next line, whose results[key] creates the entry; after it, no
            // key would ever look new.
            if (!results.count(key)) order.push_back(key);
            double& best = known->second.second ? results[key].ours : results[key].direct;
            // Rounds of 480 and 500 MB/s leave 500.
            best = std::max(best, double(counter->second) / 1e6);
        }
    }
};

// Each side runs this many times, interleaved with the other; the best run
// of each side counts, which keeps a passing disturbance out of the ratio.
constexpr int ROUNDS = 2;

// Registers one benchmark under "method/preset/sample/direction/side/round".
void add(const result_key_t& key, bool ours, int round, std::function<void(benchmark::State&)> body) {
    const std::string name = key.method + "/" + key.preset + "/" + key.sample + "/" + key.direction +
                             (ours ? "/ours/" : "/direct/") + std::to_string(round);
    // The round is part of the name, so both rounds have entries of their own that lead to the
    // same key.
    registered[name] = {key, ours};
    benchmark::RegisterBenchmark(name.c_str(), body);
}

// The compressor under test; its preset is set by each benchmark.
orvik::compressor& codec() {
    static orvik::compressor instance(nullptr);
    return instance;
}

// Compressed form of a sample, made once for every decompression run.
const bytes& packedOnce(const result_key_t& key, uint8_t method, const bytes& input) {
    // Map entries stay in place when others are added, so a returned reference remains valid for
    // the rest of the run. The preset in force at the first call decides the packed bytes, so the
    // caller must set the one named in the key beforehand.
    static std::map<result_key_t, bytes> cache;
    auto found = cache.find(key);
    if (found == cache.end()) {
        found = cache.emplace(key, bytes()).first;
        codec().compress(input.data(), input.size(), method, found->second);
    }
    return found->second;
}

}  // namespace

// Registers every combination first, then runs them and prints the table. Eight methods with three
// presets and Snappy with one make 25 pairs; times three samples and two directions that is 150
// rows, and two sides with two rounds each make 600 benchmarks.
int main(int argc, char** argv) {
    static const std::vector<std::pair<std::string, bytes>> samples = {
        {"text", orvik::samples::text(SAMPLE_SIZE)},
        {"binary", orvik::samples::binary(SAMPLE_SIZE)},
        {"random", orvik::samples::noise(SAMPLE_SIZE)}};

    for (uint8_t method : METHODS) {
        for (const auto& [preset, presetName] : PRESETS) {
            // Snappy has no levels: one preset says it all.
            if (method == compressor::SNAPPY && preset != compressor::NORMAL) continue;
            for (const auto& [sampleName, sample] : samples) {
                const std::string methodName = compressor::name(method);
                const result_key_t compressKey{methodName, presetName, sampleName, "compress"};
                const result_key_t decompressKey{methodName, presetName, sampleName, "decompress"};
                // The bodies run long after this loop has moved on, so they capture a pointer into
                // the static samples, which also avoids a copy of the data in each body. Plain
                // variables are needed because structured bindings cannot be captured before
                // C++20.
                const bytes* input = &sample;
                const uint8_t mode = preset;
                for (int round = 1; round <= ROUNDS; ++round) {
                    add(compressKey, true, round, [=](benchmark::State& state) {
                        // The codec is shared, so it still has the preset of whichever benchmark
                        // ran before.
                        codec().preset(mode);
                        // Kept outside the timed loop so that iterations can reuse its memory.
                        bytes out;
                        for (auto _ : state) {
                            codec().compress(input->data(), input->size(), method, out);
                            benchmark::DoNotOptimize(out.data());
                        }
                        state.SetBytesProcessed(int64_t(state.iterations() * input->size()));
                    });
                    add(compressKey, false, round, [=](benchmark::State& state) {
                        codec().preset(mode);
                        // Read after the preset is set, because the preset determines it; this
                        // gives the library the same level the wrapper uses.
                        const int level = codec().level(method);
                        bytes out;
                        for (auto _ : state) benchmark::DoNotOptimize(directCompress(method, level, *input, out));
                        state.SetBytesProcessed(int64_t(state.iterations() * input->size()));
                    });
                }
                for (int round = 1; round <= ROUNDS; ++round) {
                    add(decompressKey, true, round, [=](benchmark::State& state) {
                        codec().preset(mode);
                        // Fetched before the timed loop, so the one compression that fills the
                        // cache is not measured.
                        const bytes& packed = packedOnce(decompressKey, method, *input);
                        bytes out;
                        for (auto _ : state) {
                            codec().decompress(packed.data(), packed.size(), method, out, input->size());
                            benchmark::DoNotOptimize(out.data());
                        }
                        // Compared after the loop to keep the check out of the timing; it sees the
                        // output of the last iteration.
                        if (out != *input) state.SkipWithError("round trip failed");
                        // Counts original bytes, not packed ones, so the speeds of both directions
                        // are on the same scale.
                        state.SetBytesProcessed(int64_t(state.iterations() * input->size()));
                    });
                    add(decompressKey, false, round, [=](benchmark::State& state) {
                        codec().preset(mode);
                        // The same key as the wrapper's side, so both decode identical bytes, and
                        // the library is checked against what the wrapper packed.
                        const bytes& packed = packedOnce(decompressKey, method, *input);
                        bytes out;
                        for (auto _ : state) {
                            directDecompress(method, packed, input->size(), out);
                            benchmark::DoNotOptimize(out.data());
                        }
                        // Tests the size first and then only the leading bytes, since room() never
                        // shrinks a buffer and a longer one is allowed.
                        if (out.size() < input->size() || !std::equal(input->begin(), input->end(), out.begin()))
                            state.SkipWithError("direct round trip failed");
                        state.SetBytesProcessed(int64_t(state.iterations() * input->size()));
                    });
                }
            }
        }
    }
    // Takes the library's own flags out of the arguments, so a filter can limit which of the
    // registered benchmarks run.
    benchmark::Initialize(&argc, argv);
    collector_t reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-10s %-7s %-7s %-11s %12s %12s %7s\n", "method", "preset", "sample", "direction", "ours MB/s",
                "direct MB/s", "ratio");
    for (const result_key_t& key : order) {
        const speeds_t& s = results[key];
        // A ratio of 0.900 means the wrapper reached 90 percent of the direct speed, as with 450
        // against 500 MB/s. When the direct side has no figure, for example because it was
        // filtered out, the ratio is printed as 0 instead of dividing by zero.
        std::printf("%-10s %-7s %-7s %-11s %12.1f %12.1f %7.3f\n", key.method.c_str(), key.preset.c_str(),
                    key.sample.c_str(), key.direction.c_str(), s.ours, s.direct, s.direct > 0 ? s.ours / s.direct : 0);
    }
    benchmark::Shutdown();
    return 0;
}
