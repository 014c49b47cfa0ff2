// GZip, Zlib and raw Deflate one-shot functions (zlib), and the encoder
// settings they share with the streaming coder. Rule: the streaming encoder
// (format/coder_zlib.cpp) is set up by startDeflate, since the one-shot
// compression fed in pieces is that encoder.

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "format/compressor_methods.h"

namespace orvik::oneshot {

using namespace codec_detail;

namespace {

enum class wrapper_t { GZIP, ZLIB, RAW };

struct zlib_names_t {
    const char* prefix;
    const char* overLimitName;
};

zlib_names_t namesOf(wrapper_t wrapper) {
    switch (wrapper) {
        case wrapper_t::GZIP: return {"GZip: %s", "GZip"};
        case wrapper_t::ZLIB: return {"Zlib: %s", "Zlib"};
        default: return {"Deflate: %s", "Deflate"};
    }
}

wrapper_t wrapperOf(uint8_t method) {
    switch (method) {
        case compressor::GZIP: return wrapper_t::GZIP;
        case compressor::ZLIB: return wrapper_t::ZLIB;
        default: return wrapper_t::RAW;
    }
}

int zlibBits(wrapper_t wrapper, uint16_t bits) {
    switch (wrapper) {
        case wrapper_t::GZIP: return bits + 16;
        case wrapper_t::ZLIB: return bits;
        default: return -int(bits);
    }
}

int startEncoder(z_stream& stream, wrapper_t wrapper, int32_t level, uint16_t bits) {
    return deflateInit2(&stream, level, Z_DEFLATED, zlibBits(wrapper, bits), 9, Z_DEFAULT_STRATEGY);
}

// Ends the zlib stream on every exit path.
struct deflate_guard_t {
    z_stream* stream;
    ~deflate_guard_t() { deflateEnd(stream); }
};
struct inflate_guard_t {
    z_stream* stream;
    ~inflate_guard_t() { inflateEnd(stream); }
};

bool compressAny(wrapper_t wrapper, const char* data, uint64_t size, int32_t level, uint16_t bits,
                 std::vector<char>& out, Log* log) {
    const zlib_names_t names = namesOf(wrapper);
    z_stream stream{};
    if (startEncoder(stream, wrapper, level, bits) != Z_OK) {
        report(log, names.prefix, "Error initializing compression stream");
        return false;
    }
    deflate_guard_t guard{&stream};
    out.resize(deflateBound(&stream, uLong(size)));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = uInt(size);
    uint64_t written = 0;
    for (;;) {
        const uint64_t room = out.size() - written;
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + written);
        stream.avail_out = uInt(std::min<uint64_t>(room, MAX_PIECE));
        const uInt given = stream.avail_out;
        const int result = deflate(&stream, Z_FINISH);
        written += given - stream.avail_out;
        if (result == Z_STREAM_END) break;
        // The buffer is sized by deflateBound: filling it first is a failure.
        if ((result != Z_OK && result != Z_BUF_ERROR) || written >= out.size()) {
            std::vector<char>().swap(out);
            report(log, names.prefix, COMPRESS_ERROR);
            return false;
        }
    }
    out.resize(written);
    return true;
}

// Resets the decoder with the last 32 KiB of the output as its window, so a
// following raw stream may refer back into the previous ones. The output is
// the window: decoding with Z_FINISH, zlib keeps none of its own.
bool carryWindow(z_stream& stream, const char* produced, uint64_t size) {
    const uInt length = uInt(std::min<uint64_t>(size, 32768));
    if (inflateReset(&stream) != Z_OK) return false;
    return length == 0 ||
           inflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(produced + size - length), length) == Z_OK;
}

bool hasSyncTail(const char* data, uint64_t size) {
    static const char tail[4] = {0, 0, char(0xFF), char(0xFF)};
    return size >= 4 && std::memcmp(data + size - 4, tail, 4) == 0;
}

// gzip keeps the size of the (last) member in its trailer: a hint only.
uint64_t declaredGzipSize(wrapper_t wrapper, const char* data, uint64_t size) {
    if (wrapper != wrapper_t::GZIP || size < 18) return 0;
    const auto* tail = reinterpret_cast<const unsigned char*>(data + size - 4);
    return uint64_t(tail[0]) | uint64_t(tail[1]) << 8 | uint64_t(tail[2]) << 16 | uint64_t(tail[3]) << 24;
}

bool decompressAny(wrapper_t wrapper, const char* data, uint64_t size, uint16_t bits, std::vector<char>& out,
                   Log* log, uint64_t limit) {
    const zlib_names_t names = namesOf(wrapper);
    z_stream stream{};
    if (inflateInit2(&stream, zlibBits(wrapper, bits)) != Z_OK) {
        report(log, names.prefix, "Error initializing decompression stream");
        return false;
    }
    inflate_guard_t guard{&stream};
    output_window window(out, limit, initialRoom(size, limit, declaredGzipSize(wrapper, data, size)));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = uInt(size);

    auto fail = [&](const char* text) {
        window.discard();
        report(log, names.prefix, text);
        return false;
    };
    bool streamEnded = false;
    bool atBlockBoundary = false;
    for (;;) {
        uint64_t avail = 0;
        char* room = window.room(avail);
        stream.next_out = reinterpret_cast<Bytef*>(room);
        stream.avail_out = uInt(avail);
        const uInt inBefore = stream.avail_in;
        // Z_FINISH: the whole output is in memory, so zlib need not keep a
        // sliding window of its own; a call that cannot complete the stream
        // reports Z_BUF_ERROR and decoding goes on as with Z_NO_FLUSH.
        const int result = inflate(&stream, Z_FINISH);
        const uint64_t produced = avail - stream.avail_out;
        window.advance(produced);
        if (window.over()) {
            window.discard();
            reportOverLimit(log, names.overLimitName);
            return false;
        }
        const bool progress = produced != 0 || stream.avail_in != inBefore;
        if (progress) atBlockBoundary = (stream.data_type & 128) != 0;
        if (result == Z_STREAM_END) {
            streamEnded = true;
            if (stream.avail_in == 0 || wrapper == wrapper_t::ZLIB) break;
            if (wrapper == wrapper_t::GZIP) {
                if (inflateReset(&stream) != Z_OK) return fail("Error initializing decompression stream");
            } else if (const std::vector<char> recent = window.last(32768);
                       !carryWindow(stream, recent.data(), recent.size())) {
                return fail("Sliding window cannot be carried over the final block");
            }
            continue;
        }
        streamEnded = false;
        // Out of input with room left: the data ends here.
        if (result == Z_BUF_ERROR && stream.avail_in == 0 && stream.avail_out != 0) {
            if (wrapper == wrapper_t::RAW) break;
            return fail(TRUNCATED);
        }
        if (result != Z_OK && result != Z_BUF_ERROR) return fail(DECOMPRESS_ERROR);
        if (!progress) {
            if (stream.avail_in == 0 && wrapper == wrapper_t::RAW) break;
            return fail(stream.avail_in == 0 ? TRUNCATED : DECOMPRESS_ERROR);
        }
    }
    if (wrapper == wrapper_t::RAW && !streamEnded && !(atBlockBoundary && hasSyncTail(data, size))) {
        return fail("Incomplete message: neither a final block nor a 00 00 FF FF tail at a block boundary");
    }
    window.close();
    return true;
}

void run(wrapper_t wrapper, const char* data, uint64_t size, int32_t level, uint16_t bits, uint8_t direction,
         std::vector<char>& out, Log* log, uint64_t limit) {
    // `out` keeps its storage until the result is known: the method
    // overwrites it, so a reused buffer is not cleared and refilled first.
    if (data == nullptr || size == 0) return out.clear();
    const bool ok = direction == compressor::COMPRESS ? compressAny(wrapper, data, size, level, bits, out, log)
                                                      : decompressAny(wrapper, data, size, bits, out, log, limit);
    if (!ok) std::vector<char>().swap(out);
}

}  // namespace

int zlibWindowBits(uint8_t method, uint16_t bits) { return zlibBits(wrapperOf(method), bits); }

int startDeflate(z_stream& stream, uint8_t method, int32_t level, uint16_t bits) {
    return startEncoder(stream, wrapperOf(method), level, bits);
}

void gzip(const char* data, uint64_t size, int32_t level, uint16_t bits, uint8_t direction, buffer_t& out, Log* log,
          uint64_t limit) {
    run(wrapper_t::GZIP, data, size, level, bits, direction, out, log, limit);
}

void zlib(const char* data, uint64_t size, int32_t level, uint16_t bits, uint8_t direction, buffer_t& out, Log* log,
          uint64_t limit) {
    run(wrapper_t::ZLIB, data, size, level, bits, direction, out, log, limit);
}

void deflate(const char* data, uint64_t size, int32_t level, uint16_t bits, uint8_t direction, buffer_t& out,
             Log* log, uint64_t limit) {
    run(wrapper_t::RAW, data, size, level, bits, direction, out, log, limit);
}

}  // namespace orvik::oneshot
