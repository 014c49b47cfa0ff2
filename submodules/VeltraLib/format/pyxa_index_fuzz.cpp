// Parses an index body alone. The first 9 input bytes give the file size the
// entries are checked against and the entry form (35 or 36 bytes); a body
// that parses must serialise back to a body that parses to the same index.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "format/Pyxa.h"

using orvik::Pyxa;

// Splits the input into a 9-byte prefix and a body, parses the body, and aborts when a rule is
// broken so that the fuzzer reports the input. A rejected body must leave the metadata, frames and
// slices empty. In an accepted one, each slice must lie inside a listed frame. The index is then
// written, parsed again and compared; the sizes are compared first, so the paired walks cannot run
// past the second map.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 9) return 0;
    uint64_t fileSize = 0;
    std::memcpy(&fileSize, data, 8);
    const bool old = (data[8] & 1) != 0;
    const char* body = reinterpret_cast<const char*>(data + 9);
    const size_t length = size - 9;

    uint64_t next = 0;
    std::vector<char> meta;
    std::map<uint64_t, Pyxa::frame_t> frames;
    std::multimap<uint64_t, Pyxa::slice_t> slices;
    if (!Pyxa::parseIndexBody(body, length, fileSize, old, next, meta, frames, slices)) {
        if (!meta.empty() || !frames.empty() || !slices.empty()) std::abort();  // nothing stays behind
        return 0;
    }
    for (const auto& [record, slice] : slices) {
        auto frame = frames.find(slice.frame);
        // The sum is taken in 64 bits: in 32 bits an offset of 0xFFFFFFFF plus a length of 2 would
        // wrap to 1 and pass.
        if (frame == frames.end() || uint64_t(slice.offset) + slice.length > frame->second.raw) std::abort();
    }
    const std::string again = Pyxa::writeIndexBody(next, meta, frames, slices);
    uint64_t next2 = 0;
    std::vector<char> meta2;
    std::map<uint64_t, Pyxa::frame_t> frames2;
    std::multimap<uint64_t, Pyxa::slice_t> slices2;
    // The entry form is false here even when the input was in the old one, because writeIndexBody
    // writes 36-byte entries.
    if (!Pyxa::parseIndexBody(again.data(), again.size(), fileSize, false, next2, meta2, frames2, slices2))
        std::abort();
    if (next2 != next || meta2 != meta || frames2.size() != frames.size() || slices2.size() != slices.size())
        std::abort();
    for (auto a = frames.begin(), b = frames2.begin(); a != frames.end(); ++a, ++b)
        if (std::memcmp(&a->second.id, &b->second.id, 8) != 0 || a->second.offset != b->second.offset ||
            a->second.checksum != b->second.checksum || a->second.stored != b->second.stored ||
            a->second.raw != b->second.raw || a->second.keyBits != b->second.keyBits ||
            a->second.compress != b->second.compress || a->second.layout != b->second.layout)
            std::abort();
    // A multimap keeps equal keys in insertion order, so this also checks that the slices of one
    // record keep their sequence.
    for (auto a = slices.begin(), b = slices2.begin(); a != slices.end(); ++a, ++b)
        if (a->first != b->first || a->second.frame != b->second.frame || a->second.offset != b->second.offset ||
            a->second.length != b->second.length)
            std::abort();
    return 0;
}
