/*
 * Translates the compression codes kept in containers into compressor methods and passes the work
 * on to one of three compressors or to the Crypto. A call first settles the cases that need no
 * compressor, which are empty input and plain copies under code 0, then maps the code through
 * method() and picks the compressor by speed mode. Results come back through the caller's buffer
 * with a bool, or as a string that is empty on failure.
 */
#include "format/codec.h"

#include "runtime/Log.h"

namespace orvik {

codec_t::codec_t(Log* log) : crypto_(log), fast_(log), normal_(log), best_(log), log_(log) {
    fast_.preset(FAST);
    normal_.preset(NORMAL);
    best_.preset(BEST);
}

// Members go in reverse order: the compressors first, then the Crypto, which
// wipes password and salt.
codec_t::~codec_t() = default;

const orvik::compressor& codec_t::compressor(uint8_t mode) const {
    // A default mode that was itself set to 0 is not looked up again; it falls through to the
    // NORMAL compressor.
    if (mode == DEFAULT) mode = mode_;
    switch (mode) {
        case BEST: return best_;
        case FAST: return fast_;
        default: return normal_;
    }
}

orvik::compressor& codec_t::compressor(uint8_t mode) {
    // Casting const away is sound here because this overload runs only on a non-const object,
    // whose compressors are not const either.
    return const_cast<orvik::compressor&>(static_cast<const codec_t&>(*this).compressor(mode));
}

uint32_t codec_t::bits(uint32_t value) {
    return (value == 128 || value == 192 || value == 256) ? value : 0;
}

uint8_t codec_t::method(uint8_t code) {
    // Index: container code (Pyxa::compress_t); value: compressor method.
    static constexpr uint8_t METHODS[] = {
        orvik::compressor::STORE,   orvik::compressor::LZ4,     orvik::compressor::LZMA,
        orvik::compressor::ZSTD,    orvik::compressor::GZIP,    orvik::compressor::BZIP2,
        orvik::compressor::BROTLI,  orvik::compressor::LIZARD,  orvik::compressor::SNAPPY,
        orvik::compressor::DEFLATE, orvik::compressor::DENSITY, orvik::compressor::ZLIB,
    };
    // Entries are one byte wide, so sizeof is also their count: code 3 gives ZSTD, while 12 is
    // past the end and gives STORE. Code 0 gives STORE too, so callers must test for 0 themselves
    // to tell a copy from an unknown code.
    return code < sizeof METHODS ? METHODS[code] : uint8_t(orvik::compressor::STORE);
}

bool codec_t::compress(const void* data, uint64_t size, uint8_t code, std::vector<char>& out, uint8_t mode) const {
    // Emptied before the input is read, so `data` must not point into `out`.
    out.clear();
    if (data == nullptr || size == 0) return size == 0;
    const auto* bytes = static_cast<const char*>(data);
    if (code == 0) {
        out.assign(bytes, bytes + size);
        return true;
    }
    const uint8_t mapped = method(code);
    if (mapped == orvik::compressor::STORE) {
        if (log_) log_->print("Hash: %s", Log::ERROR, "Unknown compression method");
        return false;
    }
    // Input is not empty at this point, so an empty result counts as a failure.
    return compressor(mode).compress(data, size, mapped, out) && !out.empty();
}

bool codec_t::decompress(const void* data, uint64_t size, uint8_t code, std::vector<char>& out,
                         uint64_t limit) const {
    // `out` is overwritten, not cleared first: a reused buffer then keeps
    // its pages and is not filled with zeros again. Every failure empties it.
    if (data == nullptr || size == 0) {
        out.clear();
        return size == 0;
    }
    const auto* bytes = static_cast<const char*>(data);
    if (code == 0) {
        // A limit of 10 refuses 11 stored bytes; 0 sets no bound on a copy.
        if (limit != 0 && limit < size) {
            out.clear();
            return false;
        }
        out.assign(bytes, bytes + size);
        return true;
    }
    const uint8_t mapped = method(code);
    if (mapped == orvik::compressor::STORE) {
        out.clear();
        if (log_) log_->print("Hash: %s", Log::ERROR, "Unknown compression method");
        return false;
    }
    // The level a method was written with does not matter for reading it.
    return normal_.decompress(data, size, mapped, out, limit) && !out.empty();
}

orvik::compressor::stream_t codec_t::coder(uint8_t code, uint8_t direction, uint8_t mode, uint64_t limit) const {
    const uint8_t mapped = method(code);
    // Only unknown codes stop here; code 0 goes on to the compressor as STORE.
    if (code != 0 && mapped == orvik::compressor::STORE) return {};
    const uint8_t way = direction == orvik::compressor::COMPRESS ? orvik::compressor::COMPRESS
                                                                 : orvik::compressor::DECOMPRESS;
    return compressor(mode).coder(mapped, way, limit);
}

std::string codec_t::encrypt(const void* data, uint64_t size, uint32_t selector) const {
    if (selector == COPY) {
        if (data == nullptr || size == 0) return {};
        return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
    }
    std::vector<char> out;
    const bool ok = selector == BASE64 ? crypto_.base64(data, size, Crypto::ENCODE, out)
                                       : crypto_.encrypt(data, size, bits(selector), out);
    // An empty string also results from copying empty input, so callers cannot tell that from a
    // failure by the result alone.
    if (!ok) return {};
    return std::string(out.begin(), out.end());
}

std::string codec_t::hash(const std::string& text, uint8_t type) const {
    return crypto_.hash(text.data(), text.size(), type);
}

void codec_t::setPassword(const std::string& password) {
    crypto_.setPassword(password);
}

void codec_t::setSalt(const std::string& salt) {
    crypto_.setSalt(salt);
}

}  // namespace orvik
