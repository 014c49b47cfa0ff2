#pragma once

// Internal to the streaming coders: the factories of the coder family and the
// pieces the coders share. Only format/coder*.cpp includes this.

#include <memory>
#include <vector>

#include "format/coder.h"

namespace orvik::coder_detail {

using coder_ptr = std::unique_ptr<compressor::coder_t>;
using options_t = compressor::coder_options_t;

// Each factory gives a coder for the method and direction, or none when the
// library could not be set up.
coder_ptr makeZlibCoder(uint8_t method, uint8_t direction, const options_t& options);
coder_ptr makeZstdCoder(uint8_t direction, const options_t& options);
coder_ptr makeBrotliCoder(uint8_t direction, const options_t& options);
coder_ptr makeLzmaCoder(uint8_t direction, const options_t& options);
coder_ptr makeBzip2Coder(uint8_t direction, const options_t& options);
coder_ptr makeLz4Coder(uint8_t direction, const options_t& options);

// Output chunk of the looping coders.
inline constexpr size_t CHUNK = 16 * 1024;

// The sink of a decoder's process(): a chunk, appended to `out` after the
// limit check (false, logged, when it would take the output over the limit).
class appended_t final : public compressor::coder_t::sink_t {
public:
    appended_t(const compressor::coder_t& coder, std::vector<char>& out, const char* name)
        : coder_(coder), out_(out), name_(name) {}
    char* room(size_t& avail) override {
        avail = CHUNK;
        return chunk_;
    }
    bool advance(size_t n) override;

private:
    const compressor::coder_t& coder_;
    std::vector<char>& out_;
    const char* name_;
    char chunk_[CHUNK];
};

// The coders that hand their library a piece and loop over its output share
// one road: a decoder's process() decodes through decode() into a chunk, so
// the two never part. Derived gives take, compress and decompress.
template <class Derived>
class looping_coder_t : public compressor::coder_t {
public:
    looping_coder_t(uint8_t direction, const char* name) : direction_(direction), name_(name) {}

    bool process(const char* data, uint64_t size, uint8_t mode, std::vector<char>& out) final {
        if (direction_ != compressor::COMPRESS) {
            appended_t sink(*this, out, name_);
            return decode(data, size, sink);
        }
        Derived& self = static_cast<Derived&>(*this);
        self.take(data, size);
        return self.compress(mode, out);
    }

    bool decode(const char* data, uint64_t size, sink_t& sink) final {
        if (direction_ != compressor::DECOMPRESS) return false;
        Derived& self = static_cast<Derived&>(*this);
        self.take(data, size);
        return self.decompress(sink);
    }

protected:
    const uint8_t direction_;

private:
    const char* const name_;
};

}  // namespace orvik::coder_detail
