#pragma once

// Streaming coders: compress or decompress data that arrives in pieces.
// A compressor::stream_t owns one coder of the compressor::coder_t family.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "format/compressor.h"

namespace orvik {

// Abstract streaming coder. Decompressing coders never hold more than their
// output limit: every piece of output is checked by exceeds() before it is
// appended.
class compressor::coder_t {
public:
    virtual ~coder_t() = default;

    // The library state was set up successfully.
    virtual bool valid() const = 0;
    // The end of the stream was reached.
    virtual bool finished() const = 0;
    // Runs one piece, appending output to `out`; false on any failure.
    // `mode` is a flush_t (ignored when decompressing). A decoder's is
    // decode() into a sink that appends to `out`.
    virtual bool process(const char* data, uint64_t size, uint8_t mode, std::vector<char>& out) = 0;

    // Where a decoder puts what it decodes: the library writes at room()
    // and advance() says how much it wrote there.
    class sink_t {
    public:
        virtual ~sink_t() = default;
        // Room for the library's next call: `avail` bytes, never 0.
        virtual char* room(size_t& avail) = 0;
        // `n` bytes were written at room(); false (logged) when they take
        // the output over its limit.
        virtual bool advance(size_t n) = 0;
    };
    // Runs one piece of a decoder into `sink`; false on any failure, and
    // always for an encoder.
    virtual bool decode(const char* data, uint64_t size, sink_t& sink) = 0;

    // Output-limit check of the decoders: `pending` is this call's output
    // including the piece about to be appended. Fails (logging "%s: %s" with
    // `name` and the over-limit text) when it exceeds 1 GiB or the room left
    // under the limit.
    bool exceeds(uint64_t pending, const char* name) const;

    Log* log = nullptr;
    uint64_t produced = 0;  // total bytes the handle has taken from this coder
    uint64_t limit = MAX_OUTPUT;
};

// Owning handle of one coder; movable, not copyable. An empty handle (no
// coder) yields nothing and reports finished.
class compressor::stream_t {
public:
    stream_t() = default;
    stream_t(uint8_t method, uint8_t direction, const coder_options_t& options, Log* log);
    stream_t(stream_t&& other) noexcept;
    stream_t& operator=(stream_t&& other) noexcept;
    stream_t(const stream_t&) = delete;
    stream_t& operator=(const stream_t&) = delete;
    ~stream_t();

    bool valid() const { return coder_ != nullptr; }
    bool finished() const;

    // Feeds one piece; `out` receives exactly this call's output. False when
    // the call failed (the handle is empty from then on) or there is no coder.
    bool process(const void* data, uint64_t size, std::vector<char>& out, uint8_t mode = CONTINUE);
    // process with no data and mode FINISH.
    bool finish(std::vector<char>& out);
    // An encoder's process that appends this call's output to what `out`
    // holds (a frame's stored bytes, written once); on failure `out` is cut
    // back to what it held. False for a decoder.
    bool append(const void* data, uint64_t size, std::vector<char>& out, uint8_t mode = CONTINUE);
    // A decoder's process writing into `sink` instead (room the caller
    // holds); no data (size 0) drains what the decoder still holds.
    bool decode(const void* data, uint64_t size, coder_t::sink_t& sink);

    uint8_t direction() const { return direction_; }
    uint8_t method() const { return method_; }

private:
    // The checks of a call and the coder's failure, around `body`.
    template <class Body>
    bool run(const void* data, uint64_t size, uint8_t mode, Body&& body);
    // The coder's output after what `out` holds; what process and append share.
    bool into(const void* data, uint64_t size, std::vector<char>& out, uint8_t mode);

    uint8_t direction_ = 0;
    uint8_t method_ = 0;
    std::unique_ptr<coder_t> coder_;
    Log* log_ = nullptr;
};

// Compression contexts of Zstandard streams that ended are kept for the next
// stream while a pass that builds frame after frame runs (a pack, a save):
// the next frame's encoder starts on pages already in place instead of
// touching a fresh window for every frame. Passes nest; when the last one
// ends every kept context goes, so an idle program keeps none. A kept
// context is reset to its defaults first, so a stream's bytes never depend
// on the stream before it.
namespace coders {
void beginKeepingContexts();
void endKeepingContexts();
// Contexts waiting for a stream, and their bytes (for tests).
size_t keptContexts();
size_t keptContextBytes();

// A keeping pass for a scope.
class KeepContexts {
public:
    KeepContexts() { beginKeepingContexts(); }
    ~KeepContexts() { endKeepingContexts(); }
    KeepContexts(const KeepContexts&) = delete;
    KeepContexts& operator=(const KeepContexts&) = delete;
};
}  // namespace coders

}  // namespace orvik
