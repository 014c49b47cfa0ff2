// The container index: the list of frames and slices with the caller's meta
// blob. Stored as a compression byte and a body that is compressed, then
// encrypted; read back checksum first, then decrypted, decompressed, parsed.

#include <cstring>
#include <exception>
#include <set>

#include <zstd.h>

#include "format/Pyxa.h"
#include "format/PyxaBytes.h"
#include "format/compressor_methods.h"
#include "runtime/CityHash.h"
#include "runtime/Log.h"
#include "runtime/platform/LargePages.h"

namespace orvik {

using namespace pyxa_detail;

namespace {

constexpr char INDEX_MAGIC[] = "IDX3";

}  // namespace

std::string Pyxa::writeIndexBody(uint64_t next, const std::vector<char>& meta,
                                 const std::map<uint64_t, frame_t>& frames,
                                 const std::multimap<uint64_t, slice_t>& slices) {
    std::string out;
    out.reserve(4 + 8 + 8 + meta.size() + 8 + frames.size() * FRAME_ENTRY_SIZE + 8 +
                slices.size() * SLICE_ENTRY_SIZE);
    out.append(INDEX_MAGIC, 4);
    put<uint64_t>(out, next);
    put<uint64_t>(out, meta.size());
    out.append(meta.data(), meta.size());
    put<uint64_t>(out, frames.size());
    for (const auto& [id, frame] : frames) {
        put<uint64_t>(out, frame.id);
        put<uint64_t>(out, frame.offset);
        put<uint64_t>(out, frame.checksum);
        put<uint32_t>(out, frame.stored);
        put<uint32_t>(out, frame.raw);
        put<uint16_t>(out, frame.keyBits);
        put<uint8_t>(out, frame.compress);
        put<uint8_t>(out, frame.layout);
    }
    put<uint64_t>(out, slices.size());
    for (const auto& [record, slice] : slices) {
        put<uint64_t>(out, record);
        put<uint64_t>(out, slice.frame);
        put<uint32_t>(out, slice.offset);
        put<uint32_t>(out, slice.length);
    }
    return out;
}

namespace {

// The body parsed where it lies: the meta blob is given as its place in the
// body (metaAt, metaSize) instead of a copy, so the caller decides where it
// ends up; frames and slices are filled only when the whole body is sound.
bool parseBodyInPlace(const char* data, size_t size, uint64_t fileSize, bool oldEntries, uint64_t& next,
                      size_t& metaAt, size_t& metaSize, std::map<uint64_t, Pyxa::frame_t>& frames,
                      std::multimap<uint64_t, Pyxa::slice_t>& slices) {
    using frame_t = Pyxa::frame_t;
    using slice_t = Pyxa::slice_t;
    frames.clear();
    slices.clear();
    if (data == nullptr && size != 0) return false;
    Cursor cursor(data, size);
    char magic[4] = {};
    uint64_t nextId = 0;
    cursor.bytes(magic, 4);
    cursor.get(nextId);
    uint64_t blobSize = 0;
    if (!cursor.get(blobSize) || blobSize > cursor.left()) return false;
    const size_t blobAt = size_t(cursor.here() - data);
    cursor.skip(blobSize);

    const size_t entrySize = oldEntries ? Pyxa::OLD_FRAME_ENTRY_SIZE : Pyxa::FRAME_ENTRY_SIZE;
    uint64_t frameCount = 0;
    if (!cursor.get(frameCount) || frameCount > cursor.left() / entrySize) return false;
    std::map<uint64_t, frame_t> list;
    for (uint64_t i = 0; i < frameCount; ++i) {
        frame_t frame;
        cursor.get(frame.id);
        cursor.get(frame.offset);
        cursor.get(frame.checksum);
        cursor.get(frame.stored);
        cursor.get(frame.raw);
        cursor.get(frame.keyBits);
        cursor.get(frame.compress);
        if (!oldEntries) cursor.get(frame.layout);
        if (!cursor.ok() || frame.layout > 1 || frame.id == 0 || frame.id >= nextId || frame.offset > fileSize ||
            frame.stored > fileSize - frame.offset || list.count(frame.id) != 0)
            return false;
        list.emplace(frame.id, frame);
    }

    uint64_t sliceCount = 0;
    if (!cursor.get(sliceCount) || sliceCount > cursor.left() / Pyxa::SLICE_ENTRY_SIZE) return false;
    std::multimap<uint64_t, slice_t> parts;
    for (uint64_t i = 0; i < sliceCount; ++i) {
        slice_t slice;
        cursor.get(slice.record);
        cursor.get(slice.frame);
        cursor.get(slice.offset);
        cursor.get(slice.length);
        auto frame = list.find(slice.frame);
        if (!cursor.ok() || frame == list.end() ||
            uint64_t(slice.offset) + uint64_t(slice.length) > uint64_t(frame->second.raw))
            return false;
        parts.emplace_hint(parts.end(), slice.record, slice);
    }
    if (std::memcmp(magic, INDEX_MAGIC, 4) != 0) return false;
    next = nextId;
    metaAt = blobAt;
    metaSize = size_t(blobSize);
    frames = std::move(list);
    slices = std::move(parts);
    return true;
}

}  // namespace

bool Pyxa::parseIndexBody(const char* data, size_t size, uint64_t fileSize, bool oldEntries, uint64_t& next,
                          std::vector<char>& meta, std::map<uint64_t, frame_t>& frames,
                          std::multimap<uint64_t, slice_t>& slices) {
    meta.clear();
    size_t metaAt = 0, metaSize = 0;
    if (!parseBodyInPlace(data, size, fileSize, oldEntries, next, metaAt, metaSize, frames, slices)) return false;
    meta.assign(data + metaAt, data + metaAt + metaSize);
    return true;
}

// Reads the index named by the loaded header. Called by open under the mutex
// and the exclusive lock; on failure nothing of the index is kept.
bool Pyxa::readIndex() {
    const char* file = path_.c_str();
    auto damaged = [&]() {
        meta_.clear();
        frames_.clear();
        slices_.clear();
        log_->print("PYXA: Index of container [%s] is damaged", Log::ERROR, file);
        return false;
    };
    try {
        auto handle = files_->openRead(path_);
        const uint64_t fileSize = handle ? handle->size() : UINT64_MAX;
        std::vector<char> stored;
        // Offset and size come from the file: bound them by it first.
        if (!handle || fileSize == UINT64_MAX || header_.indexSize == 0 || header_.indexOffset > fileSize ||
            header_.indexSize > fileSize - header_.indexOffset)
            return damaged();
        // The index of a large tree is tens of megabytes, filled page by
        // page: large pages spare most of those faults.
        platform::reserveLarge(stored, size_t(header_.indexSize));
        if (!handle->read(header_.indexOffset, header_.indexSize, stored) ||
            CityHash64(stored.data(), stored.size()) != header_.indexHash)
            return damaged();
        // The body is worked on where it lies, after the compression byte;
        // decryption and decompression each give the next buffer.
        const uint8_t compression = uint8_t(stored[0]);
        std::vector<char> body = std::move(stored);
        size_t at = 1;
        if (encrypted_) {
            const std::string ad = associated(0);
            std::vector<char> plain;
            if (!codec_.crypto().decrypt(body.data() + at, body.size() - at, codec_t::bits(keyBits_), plain,
                                         ad.data(), ad.size())) {
                meta_.clear();
                frames_.clear();
                slices_.clear();
                log_->print("PYXA: Container [%s] cannot be decrypted: wrong password or the container is damaged",
                            Log::ERROR, file);
                return false;
            }
            body.swap(plain);
            at = 0;
        }
        if (compression != 0) {
            std::vector<char> plain;
            if (codec_t::method(compression) == compressor::ZSTD) {
                // The decoder sizes its output at the size the frame declares,
                // trusted within a bounded ratio; reserved here first, that
                // room gets large pages too. A forged size reserves address
                // space only, which the decoder would have asked for anyway.
                const unsigned long long declared = ZSTD_getFrameContentSize(body.data() + at, body.size() - at);
                const uint64_t trusted = uint64_t(body.size() - at) * 64 + 64 * 1024;
                if (declared != ZSTD_CONTENTSIZE_UNKNOWN && declared != ZSTD_CONTENTSIZE_ERROR &&
                    declared <= trusted && declared <= codec_detail::MAX_PIECE)
                    platform::reserveLarge(plain, size_t(declared));
            }
            if (!codec_.decompress(body.data() + at, body.size() - at, compression, plain, 0)) return damaged();
            body.swap(plain);
            at = 0;
        }
        uint64_t next = 0;
        size_t metaAt = 0, metaSize = 0;
        const bool oldEntries = header_.version < version_t(3, 1, 0, 0);
        meta_.clear();
        if (!parseBodyInPlace(body.data() + at, body.size() - at, fileSize, oldEntries, next, metaAt, metaSize,
                              frames_, slices_))
            return damaged();
        // The meta blob is most of the body: moved to its front, the body's
        // own buffer becomes it, unless the frame and slice lists behind it
        // would leave much of that buffer unused.
        metaAt += at;
        if (metaSize != 0 && body.size() - metaSize <= metaSize / 4 + (1 << 20)) {
            std::memmove(body.data(), body.data() + metaAt, metaSize);
            body.resize(metaSize);
            meta_ = std::move(body);
        } else {
            meta_.assign(body.data() + metaAt, body.data() + metaAt + metaSize);
        }
        next_ = next;
        return true;
    } catch (const std::exception& error) {
        meta_.clear();
        frames_.clear();
        slices_.clear();
        log_->print("PYXA: %s", Log::ERROR, error.what());
        return false;
    }
}

}  // namespace orvik
