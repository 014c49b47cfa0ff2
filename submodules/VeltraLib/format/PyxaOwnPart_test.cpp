// A part file read frame after frame in a reading pass: its header is read
// once for the file the pass holds open, not again for every frame, and
// another container's part copied over it in place meanwhile still gives
// none of its bytes: the frames fail their checksums and the reason named is
// that the part belongs to another archive.

#include <gtest/gtest.h>

#include <atomic>

#include "format/Pyxa.h"
#include "format/PyxaFile.h"
#include "format/testsupport/PyxaTestSupport.h"

namespace orvik {
namespace {

using namespace pyxatest;

constexpr uint64_t RECORDS = 20;
constexpr size_t RECORD = 4096;

// The system's files, counting the reads of a file's header.
class HeaderCount : public PyxaFile {
public:
    HeaderCount(Framework* framework, Log* log) : inner_(PyxaFile::system(framework, log)) {}
    uint64_t headerReads() const { return reads_.load(); }

    bool isFile(const std::string& path) override { return inner_->isFile(path); }
    bool exists(const std::string& path) override { return inner_->exists(path); }
    uint64_t size(const std::string& path) override { return inner_->size(path); }
    std::unique_ptr<Handle> openRead(const std::string& path) override { return wrap(inner_->openRead(path)); }
    std::unique_ptr<Handle> openWrite(const std::string& path) override { return wrap(inner_->openWrite(path)); }
    std::unique_ptr<Handle> createNew(const std::string& path) override { return wrap(inner_->createNew(path)); }
    bool replace(const std::string& from, const std::string& to) override { return inner_->replace(from, to); }
    bool placeNew(const std::string& from, const std::string& to) override { return inner_->placeNew(from, to); }
    bool remove(const std::string& path) override { return inner_->remove(path); }
    seen_t seen(const std::string& path, size_t headSize) override { return inner_->seen(path, headSize); }
    std::unique_ptr<Handle> openHeld(const std::string& path, seen_t& which) override {
        return wrap(inner_->openHeld(path, which));
    }

private:
    class Counted : public Handle {
    public:
        Counted(HeaderCount& owner, std::unique_ptr<Handle> inner) : owner_(owner), inner_(std::move(inner)) {}
        bool read(uint64_t offset, uint64_t size, std::vector<char>& out) override {
            note(offset, size);
            return inner_->read(offset, size, out);
        }
        bool readInto(uint64_t offset, uint64_t size, char* out) override {
            note(offset, size);
            return inner_->readInto(offset, size, out);
        }
        bool write(uint64_t offset, const void* data, uint64_t size) override {
            return inner_->write(offset, data, size);
        }
        bool sync() override { return inner_->sync(); }
        uint64_t size() override { return inner_->size(); }
        bool truncate(uint64_t size) override { return inner_->truncate(size); }

    private:
        void note(uint64_t offset, uint64_t size) {
            if (offset == 0 && size == Pyxa::HEADER_SIZE) ++owner_.reads_;
        }
        HeaderCount& owner_;
        std::unique_ptr<Handle> inner_;
    };
    std::unique_ptr<Handle> wrap(std::unique_ptr<Handle> handle) {
        if (!handle) return nullptr;
        return std::make_unique<Counted>(*this, std::move(handle));
    }

    std::shared_ptr<PyxaFile> inner_;
    std::atomic<uint64_t> reads_{0};
};

std::vector<char> record(uint64_t id, uint32_t seed) { return noiseBytes(RECORD, seed * 100 + id); }

// Part 2 of the container `uid`: each record in a frame of its own, stored
// as it is.
void makePart(Env& env, const std::string& path, const std::string& uid, uint32_t seed) {
    Pyxa part(path, &env.framework, &env.log);
    part.setUid(uid);
    part.setPart(2, 0);
    part.setLimits(0, RECORD, 0, 0);
    for (uint64_t id = 1; id <= RECORDS; ++id) ASSERT_TRUE(part.add(id, record(id, seed), Pyxa::NONE));
    ASSERT_TRUE(part.save());
}

TEST(PyxaOwnPart, APassReadsThePartsHeaderOnceAndAPartCopiedOverItGivesNoneOfItsBytes) {
    const std::string mine(16, 'm'), theirs(16, 't');
    for (bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "another part copied over it after half the frames" : "the part as it is");
        Env env;
        TempDir dir;
        const std::string path = dir / "box_2.sbp", other = dir / "other_2.sbp";
        makePart(env, path, mine, 1);
        makePart(env, other, theirs, 2);
        auto files = std::make_shared<HeaderCount>(&env.framework, &env.log);
        Pyxa reader(path, &env.framework, &env.log);
        reader.setFileLayer(files);
        reader.expectPart(mine, 2, dir / "box.sbx");
        reader.setCacheCapacity(1);  // every read decodes its frame from the file
        ASSERT_TRUE(reader.isLoaded());
        const uint64_t opening = files->headerReads();
        reader.beginReading();
        for (uint64_t id = 1; id <= RECORDS; ++id) {
            if (copied && id == RECORDS / 2 + 1) writeFile(path, readFile(other));  // the same file, rewritten
            const std::vector<char> got = reader.get(id);
            if (copied && id > RECORDS / 2) {
                EXPECT_TRUE(got.empty()) << id;
            } else {
                EXPECT_EQ(got, record(id, 1)) << id;
            }
        }
        reader.endReading();
        if (copied) {
            EXPECT_TRUE(env.logged("Partition 2 of container \"" + dir / "box.sbx" + "\" belongs to another archive"));
        } else {
            EXPECT_EQ(files->headerReads() - opening, 1u);  // the held file's, when the pass opened it
            EXPECT_TRUE(env.messages().empty());
        }
    }
}

}  // namespace
}  // namespace orvik
