// A split container open in a store while another program puts another
// container's part of the same name in the place of one of its parts: copied
// over it, moved over it, or a symbolic link to it, before or after the store
// first read that part; or a part whose header has no uid, which no store
// writes. No byte of the other container comes back: reads and
// extractions of the nodes in that part fail naming the reason, and neither
// the release of parts after an extraction nor the clean-up of a save deletes
// or rewrites the other container's part. The container's own parts still
// read and release.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;
using testsupport::VeltraTree;
// Bytes no method compresses: every part holds one file, stored as it is,
// and read from the file on every read (no decoded frame is kept).
using testing::noise;

const char* const NAMES[] = {"a.bin", "b.bin", "c.bin"};

// "box" of three files split into parts of 64 KB, packed into `out`; `seed`
// makes the bytes another container's.
void packBox(const std::string& src, const std::string& out, unsigned seed) {
    for (unsigned i = 0; i < 3; ++i) testing::writeFile(src + "/" + NAMES[i], noise(40000, seed + i));
    VeltraTree packer;
    packer->frameSize("64KB");
    packer->setThreadCount(2);  // a split pack needs two
    packer->setPath(out, "box");
    ASSERT_TRUE(packer->add(src, 0));
    ASSERT_TRUE(packer->pack());
}

// The part's header with its uid made all zero (and its hash made anew).
void clearUid(const std::string& part) {
    std::string bytes = testing::readFile(part);
    Pyxa::header_t header;
    ASSERT_TRUE(Pyxa::parseHeader(bytes.data(), bytes.size(), header));
    std::memset(header.uid, 0, sizeof header.uid);
    const std::string head = Pyxa::writeHeader(header);
    bytes.replace(0, head.size(), head);
    testing::writeFile(part, bytes);
}

class ForeignPart : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(mine.path() + "/src");
        fs::create_directories(theirs.path() + "/src");
        packBox(mine / "src", mine.path(), 10);
        packBox(theirs / "src", theirs.path(), 20);
        open(store);
    }

    static void open(VeltraTree& tree, const std::string& container) {
        tree->frameSize("64KB");
        tree->setThreadCount(1);
        tree->setPath(fs::path(container).parent_path().string(), "");
        ASSERT_TRUE(tree->open(container));
    }
    void open(VeltraTree& tree) { open(tree, mine / "box.sbx"); }

    static const Veltra::Node* node(VeltraTree& tree, const char* name) {
        for (const Veltra::Node* child : tree->children(0))
            if (child->fullName() == name) return child;
        return nullptr;
    }
    static std::string read(VeltraTree& tree, const char* name) {
        const std::vector<char> bytes = tree->read(node(tree, name)->id);
        return std::string(bytes.begin(), bytes.end());
    }
    const Veltra::Node* node(const char* name) { return node(store, name); }
    std::string read(const char* name) { return read(store, name); }
    std::string mineOf(unsigned i) const { return noise(40000, 10 + i); }
    std::string theirsOf(unsigned i) const { return noise(40000, 20 + i); }
    // No byte of the other container's files: not one of its files, nor a
    // piece of one at its place.
    static bool hasNoneOf(const std::string& bytes, const std::string& foreign) {
        return bytes.empty() || (bytes != foreign && bytes.find(foreign.substr(100, 64)) == std::string::npos);
    }

    testing::TempDir mine;
    testing::TempDir theirs;
    VeltraTree store;
};

// Every way another program can put another container's part at the name,
// each before and after the store's first read of that part; and a part
// whose header has no uid, which no store writes, so it is none of this
// container's either.
TEST_F(ForeignPart, APartReplacedByAnotherContainersIsNeverReadAsItsOwn) {
    enum class how_t { COPY, MOVE, LINK };
    struct case_t {
        const char* what;
        how_t how;
        bool readFirst;
        bool noUid = false;
    };
    const case_t cases[] = {
        {"copied over it, before the first read", how_t::COPY, false},
        {"copied over it, after the first read", how_t::COPY, true},
        {"moved over it, before the first read", how_t::MOVE, false},
        {"moved over it, after the first read", how_t::MOVE, true},
        {"a link to it, before the first read", how_t::LINK, false},
        {"a link to it, after the first read", how_t::LINK, true},
        {"one without a uid copied over it, before the first read", how_t::COPY, false, true},
        {"one without a uid copied over it, after the first read", how_t::COPY, true, true},
        {"one without a uid moved over it, after the first read", how_t::MOVE, true, true},
    };
    const fs::path pristineMine = mine / "pristine", pristineTheirs = theirs / "pristine";
    for (const fs::path& dir : {pristineMine, pristineTheirs}) fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(mine.path()))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), pristineMine / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(theirs.path()))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), pristineTheirs / entry.path().filename());

    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        // Both containers as packed, and a store that holds mine open.
        for (const auto& [from, to] : {std::pair{pristineMine, fs::path(mine.path())},
                                       std::pair{pristineTheirs, fs::path(theirs.path())}})
            for (const auto& entry : fs::directory_iterator(from)) {
                fs::remove(to / entry.path().filename());
                fs::copy_file(entry.path(), to / entry.path().filename());
            }
        VeltraTree box;
        open(box);
        auto read = [&](const char* name) { return ForeignPart::read(box, name); };
        const Veltra::Node* victim = node(box, "b.bin");
        ASSERT_NE(victim, nullptr);
        ASSERT_EQ(victim->place, Veltra::IN_PART);
        const uint32_t number = victim->part;
        const std::string part = victim->address;
        const std::string foreignPart = theirs / fs::path(part).filename().string();
        ASSERT_TRUE(testing::exists(foreignPart));
        if (c.readFirst) {
            ASSERT_TRUE(read("b.bin") == mineOf(1));
        }

        if (c.noUid) ASSERT_NO_FATAL_FAILURE(clearUid(foreignPart));
        const std::string foreignBytes = testing::readFile(foreignPart);
        switch (c.how) {
            case how_t::COPY: testing::writeFile(part, foreignBytes); break;  // the same file, rewritten
            case how_t::MOVE: fs::rename(foreignPart, part); break;
            case how_t::LINK:
                fs::remove(part);
                fs::create_symlink(foreignPart, part);
                break;
        }
        box.recorder.clear();
        const std::string reason =
            "Partition " + std::to_string(number) + " of container \"" + mine / "box.sbx" + "\" belongs to another archive";

        // Every file in that part fails, and none gives a byte of the other
        // container's; the files of the other parts are this container's.
        std::set<uint64_t> inPart;
        for (unsigned i = 0; i < 3; ++i) {
            const Veltra::Node* file = node(box, NAMES[i]);
            if (file->part != number) {
                EXPECT_TRUE(read(NAMES[i]) == mineOf(i)) << NAMES[i];
                continue;
            }
            inPart.insert(file->id);
            EXPECT_TRUE(read(NAMES[i]).empty()) << NAMES[i];
            std::vector<char> range;
            EXPECT_FALSE(box->read(file->id, 1000, 5000, range)) << NAMES[i];
            EXPECT_TRUE(range.empty());
        }
        ASSERT_EQ(inPart.count(victim->id), 1u);
        ASSERT_LT(inPart.size(), 3u);
        // Not only files lie in a part: a part worker stores what it packs.
        for (const auto& [id, held] : box->byId)
            if (held->place == Veltra::IN_PART && held->part == number) inPart.insert(id);
        EXPECT_TRUE(box.recorder.has(reason, Log::ERROR)) << box.recorder.text();

        // Extracting the node alone and the whole container fails and writes
        // none of the other container's bytes; no part is released.
        box->setDeleteParts(true);
        for (uint64_t id : {victim->id, uint64_t(0)}) {
            testing::TempDir out;
            box->setPath(out.path(), "");
            box.recorder.clear();
            EXPECT_FALSE(box->extract(id));
            EXPECT_TRUE(box.recorder.has(reason, Log::ERROR)) << box.recorder.text();
            for (unsigned i = 0; i < 3; ++i) {
                const std::string written = out / NAMES[i];
                if (inPart.count(node(box, NAMES[i])->id) == 0) {
                    if (id == 0) {
                        EXPECT_TRUE(testing::readFile(written) == mineOf(i)) << NAMES[i];
                    }
                } else if (testing::exists(written)) {
                    EXPECT_TRUE(hasNoneOf(testing::readFile(written), theirsOf(i))) << NAMES[i];
                }
            }
        }
        // A release asked for by hand, the clean-up of a save that removed a
        // node of the part (a rewrite of it) and of one that removed all of
        // them (its deletion) leave the other container's part as it is.
        box.recorder.clear();
        box->releaseParts(inPart);
        EXPECT_TRUE(box.recorder.has("belongs to another archive: it is not deleted", Log::WARNING))
            << box.recorder.text();
        EXPECT_TRUE(testing::readFile(part) == foreignBytes);
        for (uint64_t id : inPart) {
            box.recorder.clear();
            if (!box->node(id).second) continue;  // went with its directory
            EXPECT_TRUE(box->apply(id, 2, 1, 0) && box->save()) << box.recorder.text();
            EXPECT_TRUE(testing::readFile(part) == foreignBytes);
        }
        EXPECT_TRUE(box.recorder.has("belongs to another archive: it is not deleted", Log::WARNING))
            << box.recorder.text();
        if (c.how == how_t::LINK) {
            EXPECT_TRUE(fs::is_symlink(part));
        }
        if (c.how != how_t::MOVE) {
            EXPECT_TRUE(testing::readFile(foreignPart) == foreignBytes);
        }
    }
}

// An add into the split container writes into its last part while there is
// room: with another container's part copied over that part, nothing is
// written into it and the add fails, naming the reason.
TEST_F(ForeignPart, AnAddNeverWritesIntoAnotherContainersPartAtTheLastPartsName) {
    const std::string last = store->partName(store->lastPart());
    const std::string foreignBytes = testing::readFile(theirs / fs::path(last).filename().string());
    testing::writeFile(last, foreignBytes);
    testing::TempDir more;
    testing::writeFile(more / "n.txt", "new");
    const uint64_t directory = store->mkdir("d", 0, false);
    ASSERT_NE(directory, 0u);
    ASSERT_TRUE(store->add(more.path(), directory));
    store.recorder.clear();
    EXPECT_FALSE(store->apply(directory, 1, 1, 0));
    EXPECT_TRUE(store.recorder.has("belongs to another archive", Log::ERROR)) << store.recorder.text();
    EXPECT_TRUE(testing::readFile(last) == foreignBytes);
}

// Nothing replaced: the store reads every part, extracts the container and
// then releases each part, as a split container always did.
TEST_F(ForeignPart, TheContainersOwnPartsStillReadAndRelease) {
    for (unsigned i = 0; i < 3; ++i) EXPECT_TRUE(read(NAMES[i]) == mineOf(i));
    std::vector<std::string> parts;
    for (unsigned i = 0; i < 3; ++i) {
        ASSERT_EQ(node(NAMES[i])->place, Veltra::IN_PART);
        parts.push_back(node(NAMES[i])->address);
    }
    testing::TempDir out;
    store->setPath(out.path(), "");
    store->setDeleteParts(true);
    ASSERT_TRUE(store->extract(0)) << store.recorder.text();
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_TRUE(testing::readFile(out / NAMES[i]) == mineOf(i));
        EXPECT_FALSE(testing::exists(parts[i])) << parts[i];
    }
    EXPECT_TRUE(store.recorder.has("is released", Log::INFO));
    EXPECT_FALSE(store.recorder.has("belongs to another archive"));
}

}  // namespace
}  // namespace orvik
