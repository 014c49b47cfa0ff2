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

}  // namespace orvik::coder_detail
