#pragma once

// One-shot compression and decompression of whole buffers with the library's
// eleven methods, and the per-method settings the streaming coders
// (format/coder.h) are built from.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "format/sniffer.h"

namespace orvik {

class Log;

class compressor {
public:
    // The compressor's own method ids; they differ from the codes stored in
    // containers (the codec bundle maps one onto the other).
    enum method_t : uint8_t {
        STORE = 0,
        LZ4 = 1,
        LZMA = 2,
        ZSTD = 3,
        GZIP = 4,
        ZLIB = 5,
        BZIP2 = 6,
        BROTLI = 7,
        LIZARD = 8,
        SNAPPY = 9,
        DEFLATE = 10,
        DENSITY = 11,
    };

    // Direction of a one-shot function or of a streaming coder.
    enum direction_t : uint8_t {
        COMPRESS = 1,
        DECOMPRESS = 2,
    };

    // Speed presets (the same values as codec_t::mode_t).
    enum preset_t : uint8_t {
        BEST = 1,
        FAST = 2,
        NORMAL = 3,
    };

    // Modes of a streaming coder's process call.
    enum flush_t : uint8_t {
        CONTINUE = 0,
        FLUSH = 1,
        FINISH = 2,
    };

    // No decompression ever produces more than this in one call or stream.
    static constexpr uint64_t MAX_OUTPUT = uint64_t(1) << 30;

    // Settings a streaming coder is built from.
    struct coder_options_t {
        uint16_t bits = 15;   // window bits (GZip, Zlib, Deflate only)
        int32_t level = -1;   // -1: the method's default level
        uint64_t limit = 0;   // output limit of a decoder; 0 or >= 1 GiB: 1 GiB
        uint32_t workers = 1; // threads of its own a Zstandard encoder may use (see compress)
    };

    // The content sniffer that proposes methods (format/sniffer.h).
    using content_t = compressor_content_t;
    using sniffer_t = compressor_sniffer_t;

    class coder_t;   // streaming coder, defined in format/coder.h
    class stream_t;  // owning handle of a coder, defined in format/coder.h

    explicit compressor(Log* log);

    // Applies one column of the preset table; any other value changes nothing.
    void preset(uint8_t mode);

    // One-shot compression into `out` (emptied first). Success is a non-empty
    // `out`; the result says the same.
    bool compress(const void* data, uint64_t size, uint8_t method, std::vector<char>& out) const;
    // The same with up to `workers` threads of Zstandard's own for the one
    // buffer (large inputs are split into jobs; the output is one standard
    // frame as before). 0 and 1 mean the calling thread alone, as do the
    // other methods and a Zstandard library built without threads.
    bool compress(const void* data, uint64_t size, uint8_t method, std::vector<char>& out,
                  uint32_t workers) const;

    // compress() of an input handed over in pieces, for a caller that never
    // holds the whole input at once (the metadata map of a large tree). The
    // output is byte for byte the one compress() gives for the same bytes,
    // except LZ4's: its one block can only be made from the whole input, so
    // the blocks made piece by piece are joined into one block that decodes
    // to the same bytes. Every method with a one-shot form is fed at the
    // levels the presets give it; for any other (store, an absent method,
    // Brotli below quality 2, LZ4 high compression) fed() is false. The
    // whole input's size is given first; the last piece comes with `last`
    // and is not empty.
    class feed_t {
    public:
        feed_t(const compressor& owner, uint8_t method, uint64_t size);
        ~feed_t();
        feed_t(const feed_t&) = delete;
        feed_t& operator=(const feed_t&) = delete;
        bool fed() const { return state_ != nullptr; }
        // Appends the output the piece gives to `out`, which must be the
        // same vector at every call (a method may complete a head it wrote
        // there before); false (logged) when the encoder fails, after which
        // nothing more is taken. Also false, not logged, when LZMA's output
        // outgrows the input: the one-shot form stores such an input
        // uncompressed in LZMA2's own chunks.
        bool add(const char* data, size_t size, bool last, std::vector<char>& out);
        // Whether the whole input may still turn out larger than announced
        // with the output unchanged: Brotli's, announced at a megabyte or
        // more (its encoder looks at the size only to choose its hasher,
        // the same one from a megabyte on).
        bool growable() const;
        // The whole input is `size` bytes after all; false (nothing changed)
        // unless growable() and `size` is no smaller than announced.
        bool extend(uint64_t size);

        // The method's encoder (format/compressor_methods.h).
        struct state_t;

    private:
        std::unique_ptr<state_t> state_;
        Log* log_;
    };

    // One-shot decompression, output bounded by effectiveLimit(limit).
    bool decompress(const void* data, uint64_t size, uint8_t method, std::vector<char>& out,
                    uint64_t limit) const;

    // One-shot decompression into room the caller holds (address space
    // reserved ahead and backed only where it is written, such as the
    // metadata map's payload): nothing grows or is copied into a larger
    // buffer, and only the bytes written are touched. The output must fit
    // `capacity` bytes (at most 1 GiB + 1); more fails as over the limit.
    // Store and the absent methods are refused (false, logged).
    bool decompress(const void* data, uint64_t size, uint8_t method, char* room, uint64_t capacity,
                    uint64_t& produced) const;
    // The size compressed data says it holds: the content sizes of
    // Zstandard's frames, Snappy's length; 0 where it says none (or is not
    // such data).
    static uint64_t declaredSize(const void* data, uint64_t size, uint8_t method);

    // Builds a streaming coder from the current settings; an empty handle for
    // methods without a streaming form (store, Snappy, Density, unknown) and for
    // methods this build lacks.
    stream_t coder(uint8_t method, uint8_t direction, uint64_t limit) const;
    // A coder whose Zstandard encoder may use `workers` threads of its own.
    stream_t coder(uint8_t method, uint8_t direction, uint64_t limit, uint32_t workers) const;

    // Per-method input cap of one call.
    static bool checkInputSize(uint64_t size, uint8_t method);

    // Whether this build carries the library of a method (store included).
    // Lizard and Density have none here; they are never offered and asking for
    // them fails with "Method is not available in this build".
    static bool available(uint8_t method);

    // The method's name as used in messages ("LZ4", "Zstandard", ...);
    // "Compressor" for store and unknown ids.
    static const char* name(uint8_t method);

    // 1 .. 2^30 - 1 is kept, 0 and anything larger become 2^30.
    static uint64_t effectiveLimit(uint64_t limit);

    // Most worker threads one Zstandard encoder is given; larger counts are cut.
    static constexpr uint32_t MAX_WORKERS = 64;

    // Current settings (atomic reads).
    int32_t level(uint8_t method) const;
    uint16_t windowBits(uint8_t method) const;

private:
    Log* log_;
    std::atomic<int32_t> lz4Level_;
    std::atomic<int32_t> zlibLevel_;  // shared by GZip, Zlib and Deflate
    std::atomic<int32_t> zstdLevel_;
    std::atomic<int32_t> lizardLevel_;
    std::atomic<int32_t> densityLevel_;
    std::atomic<int32_t> brotliLevel_;
    std::atomic<int32_t> lzmaLevel_;
    std::atomic<int32_t> bzip2Level_;
    std::atomic<uint16_t> gzipBits_{15};
    std::atomic<uint16_t> zlibBits_{15};
    std::atomic<uint16_t> deflateBits_{15};
};

}  // namespace orvik

// The streaming handle is part of this interface (compressor::coder returns it).
#include "format/coder.h"
