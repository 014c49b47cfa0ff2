/*
 * Gives tests surroundings they control and container files they can bend. Env supplies the
 * framework and logger that FaultyFiles and Crafter are built on, while TempDir, readFile and
 * writeFile handle real files. A Crafter works in order: encrypt first if wanted, then addFrame
 * and addSlice, then file, which derives offsets, sizes and hashes from what was gathered. Its
 * public fields can be changed between these steps. Bytes of the finished string are changed with
 * setLE, followed by rehashHeader.
 */
#pragma once

// Test helpers for the format object: a logger whose messages a test reads,
// a fresh temporary directory, and a file layer that fails its Nth write,
// flush or move so that every step of a commit can be made to fail.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "format/Pyxa.h"
#include "format/PyxaFile.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"

namespace orvik::pyxatest {

// Framework and logger; messages are kept for the test to search.
class Env {
public:
    Env() : log(&framework, "") {
        log.setTargets({Log::CALLBACK});
        log.subscribe([this](Log::flag_t, const std::string& text) {
            std::lock_guard<std::mutex> guard(mutex_);
            messages_.push_back(text);
        });
    }
    // Unsubscribes before the members go: messages_ and mutex_ are destroyed ahead of log, and a
    // late message would reach them through the callback.
    ~Env() { log.subscribe(nullptr); }

    // Matches a substring of a single message, so text spread over two messages is not found. The
    // lock is the one the callback takes, so a message arriving from another thread cannot disturb
    // the search.
    bool logged(const std::string& part) const {
        std::lock_guard<std::mutex> guard(mutex_);
        for (const auto& m : messages_)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> messages() const {
        std::lock_guard<std::mutex> guard(mutex_);
        return messages_;
    }
    void forget() {
        std::lock_guard<std::mutex> guard(mutex_);
        messages_.clear();
    }

    // Must stay declared above log, whose constructor receives its address.
    Framework framework;
    Log log;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
};

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltra-pyxa-XXXXXX").string();
        // mkdtemp replaces the X characters in place, hence the local string that can be written
        // to; the final name is only known afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same directory a second time, perhaps while the other object still
    // uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }
    // Names in the directory (temporary files included).
    std::vector<std::string> names() const {
        // The iteration order is unspecified, so sort the result before comparing it with a list.
        // Subdirectories are named but not entered.
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) out.push_back(entry.path().filename());
        return out;
    }

private:
    std::string path_;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Deterministic bytes that compress somewhat (text-like) or not at all.
inline std::vector<char> textBytes(size_t size, uint32_t seed) {
    static const char* words[] = {"alpha ", "beta ", "gamma ", "delta ", "frame ", "record ", "slice\n"};
    std::vector<char> out;
    out.reserve(size);
    uint32_t x = seed * 2654435761u + 1;
    while (out.size() < size) {
        x = x * 1103515245u + 12345u;
        // Picks by the upper bits because the low bits of such a generator repeat after a few
        // steps.
        const char* w = words[(x >> 16) % 7];
        // The size test in the inner loop cuts the last word, so the result has exactly the
        // requested length.
        for (const char* p = w; *p && out.size() < size; ++p) out.push_back(*p);
    }
    return out;
}

inline std::vector<char> noiseBytes(size_t size, uint64_t seed) {
    std::vector<char> out(size);
    // The added 7 keeps seed 0 from giving state 0, which the shifts and xors below could never
    // leave.
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 7;
    for (auto& c : out) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        c = char(x >> 24);
    }
    return out;
}

// A file layer over the system one whose Nth counted operation (write, sync,
// replace or placeNew, counted together from 1) fails. failAt 0 never fails.
class FaultyFiles : public PyxaFile {
public:
    FaultyFiles(Framework* framework, Log* log) : inner_(PyxaFile::system(framework, log)) {}

    // Counting restarts here, also for handles already open. Only one operation fails: after
    // failAt(3) the third returns false and the fourth goes through again.
    void failAt(uint64_t n) {
        failAt_ = n;
        count_ = 0;
    }
    // Stays 0 while failAt is 0, because step() then skips the increment. To count the steps of a
    // commit without a failure, set a number too high to be reached.
    uint64_t count() const { return count_; }
    bool tripped() const { return failAt_ != 0 && count_ >= failAt_; }

    bool isFile(const std::string& path) override { return inner_->isFile(path); }
    bool exists(const std::string& path) override { return inner_->exists(path); }
    uint64_t size(const std::string& path) override { return inner_->size(path); }
    std::unique_ptr<Handle> openRead(const std::string& path) override { return inner_->openRead(path); }
    // Writable handles are wrapped so that their writes and syncs count; opening them does not
    // count, nor does anything on a read handle.
    std::unique_ptr<Handle> openWrite(const std::string& path) override { return wrap(inner_->openWrite(path)); }
    std::unique_ptr<Handle> createNew(const std::string& path) override { return wrap(inner_->createNew(path)); }
    bool replace(const std::string& from, const std::string& to) override {
        // step() comes first, so a failing move never reaches the real files.
        return step() && inner_->replace(from, to);
    }
    bool remove(const std::string& path) override { return inner_->remove(path); }
    std::unique_ptr<Hold> hold(const std::string& path) override { return inner_->hold(path); }
    std::vector<std::string> names(const std::string& directory) override { return inner_->names(directory); }
    bool placeNew(const std::string& from, const std::string& to) override {
        return step() && inner_->placeNew(from, to);
    }
    bool removeUnheld(const std::string& path, size_t headSize, const head_t& ours) override {
        return inner_->removeUnheld(path, headSize, ours);
    }

    // True while the operation may go ahead.
    bool step() { return failAt_ == 0 || ++count_ != failAt_; }

private:
    class Wrapped : public Handle {
    public:
        Wrapped(FaultyFiles& owner, std::unique_ptr<Handle> inner) : owner_(owner), inner_(std::move(inner)) {}
        bool read(uint64_t offset, uint64_t size, std::vector<char>& out) override {
            return inner_->read(offset, size, out);
        }
        bool write(uint64_t offset, const void* data, uint64_t size) override {
            // A failing write leaves no bytes behind; a partly done write is not imitated.
            return owner_.step() && inner_->write(offset, data, size);
        }
        bool sync() override { return owner_.step() && inner_->sync(); }
        uint64_t size() override { return inner_->size(); }
        bool truncate(uint64_t size) override { return inner_->truncate(size); }

    private:
        // A reference, so the FaultyFiles object must outlive the handles it gave out.
        FaultyFiles& owner_;
        std::unique_ptr<Handle> inner_;
    };

    std::unique_ptr<Handle> wrap(std::unique_ptr<Handle> handle) {
        // Null is passed on so that the caller still sees a failed open.
        if (!handle) return nullptr;
        return std::make_unique<Wrapped>(*this, std::move(handle));
    }

    std::shared_ptr<PyxaFile> inner_;
    uint64_t failAt_ = 0;
    // Atomic, so that operations on several threads each get their own number and just one meets
    // failAt_.
    std::atomic<uint64_t> count_{0};
};

}  // namespace orvik::pyxatest

#include "format/codec.h"
#include "runtime/CityHash.h"

namespace orvik::pyxatest {

// Low byte first: the value 0x0102 in 4 bytes becomes 02 01 00 00. At most 8 bytes, since a wider
// shift is undefined.
inline void putLE(std::string& out, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) out.push_back(char(uint8_t(value >> (8 * i))));
}

inline uint64_t getLE(const std::string& in, size_t offset, size_t bytes) {
    uint64_t value = 0;
    // The cast to uint8_t stops a negative char from filling the higher bits, and at() throws when
    // the field passes the end.
    for (size_t i = 0; i < bytes; ++i) value |= uint64_t(uint8_t(in.at(offset + i))) << (8 * i);
    return value;
}

// Builds container files byte by byte, independently of the writer: frames
// (one-shot, optionally compressed and encrypted), a plain or compressed
// index, the information block and the header with all its checksums.
class Crafter {
public:
    struct frame_t {
        uint64_t id;
        std::string raw;
        uint8_t compress = 0;  // container code; layout 0 one-shot
    };

    Crafter(Log* log) : codec_(log) {}

    // Call this before addFrame: frames added earlier stay unencrypted. The codec salt is the 16
    // header bytes followed by saltText, so a change to header.salt must come before this call
    // too.
    void encrypt(const std::string& password, const std::string& saltText, uint16_t bits) {
        password_ = password;
        bits_ = bits;
        codec_.setPassword(password);
        codec_.setSalt(std::string(reinterpret_cast<const char*>(header.salt), 16) + saltText);
        header.flags |= 1;
        header.keyBits = bits;
    }

    // The 24 bytes given to encrypt beside a body: salt, then id. Frames pass their own id and the
    // index passes 0.
    std::string ad(uint64_t id) const {
        std::string out(reinterpret_cast<const char*>(header.salt), 16);
        putLE(out, id, 8);
        return out;
    }

    // Appends a frame to the data area and lists it in `frames`.
    void addFrame(const frame_t& frame) {
        std::vector<char> body(frame.raw.begin(), frame.raw.end());
        // Compression comes before encryption, since encrypted bytes hardly shrink.
        if (frame.compress != 0) {
            std::vector<char> out;
            EXPECT_TRUE(codec_.compress(body.data(), body.size(), frame.compress, out, codec_t::NORMAL));
            body.swap(out);
        }
        uint16_t keyBits = 0;
        if (bits_ != 0) {
            std::vector<char> sealed;
            const std::string a = ad(frame.id);
            EXPECT_TRUE(codec_.crypto().encrypt(body.data(), body.size(), bits_, sealed, a.data(), a.size()));
            body.swap(sealed);
            keyBits = bits_;
        }
        Pyxa::frame_t entry;
        entry.id = frame.id;
        // Offsets count from the start of the file, and this one must be taken before the append
        // below. If the first frame stores 40 bytes, the second starts at HEADER_SIZE + 40.
        entry.offset = Pyxa::HEADER_SIZE + data.size();
        // Covers the bytes as stored, after compression and encryption; raw below keeps the size
        // before both.
        entry.checksum = CityHash64(body.data(), body.size());
        entry.stored = uint32_t(body.size());
        entry.raw = uint32_t(frame.raw.size());
        entry.keyBits = keyBits;
        entry.compress = frame.compress;
        entry.layout = 0;
        // A repeated id replaces the entry, while the earlier bytes remain in the data area
        // unlisted.
        frames[frame.id] = entry;
        data.append(body.data(), body.size());
    }

    // Nothing is checked against frames, so a test can list slices that lie outside a frame or
    // name an unknown one.
    void addSlice(uint64_t record, uint64_t frame, uint32_t offset, uint32_t length) {
        slices.emplace(record, Pyxa::slice_t{record, frame, offset, length});
    }

    // The plain index body; 35-byte frame entries when `old`.
    std::string body(bool old = false) const {
        if (!old) return Pyxa::writeIndexBody(next, meta, frames, slices);
        std::string out = "IDX3";
        putLE(out, next, 8);
        putLE(out, meta.size(), 8);
        out.append(meta.data(), meta.size());
        putLE(out, frames.size(), 8);
        for (const auto& [id, f] : frames) {
            putLE(out, f.id, 8);
            putLE(out, f.offset, 8);
            putLE(out, f.checksum, 8);
            putLE(out, f.stored, 4);
            putLE(out, f.raw, 4);
            putLE(out, f.keyBits, 2);
            // The entry ends at 8+8+8+4+4+2+1 = 35 bytes; the layout byte of the 36-byte form is
            // left out.
            putLE(out, f.compress, 1);
        }
        putLE(out, slices.size(), 8);
        for (const auto& [record, s] : slices) {
            putLE(out, record, 8);
            putLE(out, s.frame, 8);
            putLE(out, s.offset, 4);
            putLE(out, s.length, 4);
        }
        return out;
    }

    // The stored index for a body: compression byte, then the body
    // (Zstandard-compressed when `compress`), encrypted when set up.
    std::string storedIndex(const std::string& plain, bool compress = false) {
        std::vector<char> b(plain.begin(), plain.end());
        char byte = 0;
        if (compress) {
            std::vector<char> out;
            EXPECT_TRUE(codec_.compress(b.data(), b.size(), Pyxa::ZSTD, out, codec_t::NORMAL));
            b.swap(out);
            // The container code for Zstandard, which must agree with the method used above.
            byte = 3;
        }
        if (bits_ != 0) {
            std::vector<char> sealed;
            const std::string a = ad(0);
            EXPECT_TRUE(codec_.crypto().encrypt(b.data(), b.size(), bits_, sealed, a.data(), a.size()));
            b.swap(sealed);
        }
        // The compression byte is put in front after sealing, so it stays readable in an encrypted
        // file.
        return std::string(1, byte) + std::string(b.data(), b.size());
    }

    // The whole file: header, data area, information block, index.
    std::string file(const std::string& storedIndexBytes, const std::string& infoBytes) {
        // These offsets must follow the order of the concatenation below. With 40 data bytes and
        // 20 information bytes, the index starts at HEADER_SIZE + 60. Values a test put in these
        // six header fields are overwritten, and damaged index bytes still get a matching hash.
        header.infoOffset = Pyxa::HEADER_SIZE + data.size();
        header.infoSize = infoBytes.size();
        header.indexOffset = header.infoOffset + infoBytes.size();
        header.indexSize = storedIndexBytes.size();
        header.infoHash = CityHash64(infoBytes.data(), infoBytes.size());
        header.indexHash = CityHash64(storedIndexBytes.data(), storedIndexBytes.size());
        return Pyxa::writeHeader(header) + data + infoBytes + storedIndexBytes;
    }
    std::string file(bool old = false) { return file(storedIndex(body(old)), Pyxa::writeInfo(info)); }

    Pyxa::header_t header{version_t(4, 0, 0, 0)};
    Pyxa::info_t info;
    std::string data;
    // Written to the index as it stands; addFrame does not advance it.
    uint64_t next = 1;
    std::vector<char> meta;
    std::map<uint64_t, Pyxa::frame_t> frames;
    std::multimap<uint64_t, Pyxa::slice_t> slices;

private:
    codec_t codec_;
    std::string password_;
    uint16_t bits_ = 0;
};

// Rewrites headerHash after a test changed header bytes 6 .. 108.
inline void rehashHeader(std::string& file) {
    // 6 + 103 = 109, so the hash covers the bytes right up to its own field and leaves out the
    // magic. Call this after the last header change.
    const uint64_t hash = CityHash64(file.data() + 6, 103);
    for (size_t i = 0; i < 8; ++i) file[109 + i] = char(uint8_t(hash >> (8 * i)));
}

// Overwrites in place without a bounds check, so the field must already lie within the string.
inline void setLE(std::string& file, size_t offset, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) file[offset + i] = char(uint8_t(value >> (8 * i)));
}

}  // namespace orvik::pyxatest
