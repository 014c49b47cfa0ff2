// End to end: a generated tree is added from disk, packed (into one
// container, then split into parts by several workers), opened in a fresh
// store and compared node by node and byte by byte, through whole reads and
// range reads. A missing part lowers the diagnostic and is named.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/SampleTree.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::SampleEntry;
using testsupport::SampleTree;
using testsupport::VeltraTree;

// The node standing for a path relative to the tree's root ("a/b.txt"; a
// link entry "x.lnk" is the link node "x").
const Veltra::Node* lookup(Veltra& store, const std::string& relative) {
    uint64_t parent = 0;
    const Veltra::Node* found = nullptr;
    size_t start = 0;
    while (start <= relative.size()) {
        const size_t cut = relative.find('/', start);
        const std::string part = relative.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        found = nullptr;
        for (const Veltra::Node* child : store.children(parent)) {
            if (child->index != 0) continue;
            const std::string full = child->fullName();
            if (full == part || (child->kind == Veltra::NODE_LINK && full + ".lnk" == part)) found = child;
        }
        if (!found) return nullptr;
        parent = found->id;
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return found;
}

std::string text(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::vector<std::string> partFiles(const std::string& directory) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().extension() == ".sbp") found.push_back(entry.path().string());
    std::sort(found.begin(), found.end());
    return found;
}

// Every entry of the sample is in the store with its kind, and every byte
// of every file reads back whole and in ranges that cross chunk borders.
void expectSameTree(Veltra& store, const SampleTree& sample, uint64_t chunk) {
    for (const SampleEntry& entry : sample.entries()) {
        SCOPED_TRACE(entry.path);
        const Veltra::Node* node = lookup(store, entry.path);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->kind, entry.kind);
        if (entry.kind == Veltra::NODE_DIRECTORY) continue;
        if (entry.kind == Veltra::NODE_LINK) {
            const std::string target = text(store.read(node->id));
            if (entry.target.front() == '/') EXPECT_EQ(target, entry.target);
            else EXPECT_EQ(target, store.workDir + "/" + entry.target);
            continue;
        }
        const std::string& content = sample.content(entry.path);
        EXPECT_EQ(node->size, content.size());
        EXPECT_TRUE(text(store.read(node->id)) == content);
        struct range_t {
            uint64_t offset, size;
        };
        const uint64_t size = content.size();
        const std::vector<range_t> ranges = {
            {0, 10},          {size / 3, 4096}, {chunk - 5, 10}, {2 * chunk - 1, chunk + 2},
            {size - 3, 100},  {size, 1},        {size + 9, 5},   {0, UINT64_MAX},
        };
        for (const range_t& range : ranges) {
            std::vector<char> out;
            ASSERT_TRUE(store.read(node->id, range.offset, range.size, out)) << range.offset;
            const std::string expected = range.offset >= size ? std::string() : content.substr(range.offset, range.size);
            EXPECT_TRUE(text(out) == expected) << range.offset << " " << range.size;
        }
    }
}

class PackOpen : public ::testing::Test {
protected:
    // A store over the sample with the given part size and threads, packed
    // into out/box.sbx.
    void packSample(const std::string& partSize, uint16_t threads) {
        packed->frameSize(partSize);
        packed->setThreadCount(threads);
        packed->setPath(out.path(), "box");
        ASSERT_TRUE(packed->add(sample.root(), 0));
        ASSERT_TRUE(packed->pack());
        ASSERT_TRUE(testing::exists(out / "box.sbx"));
    }
    void openFresh() {
        opened->setPath(out.path(), "");
        ASSERT_TRUE(opened->open(out / "box.sbx"));
    }

    void TearDown() override {
        if (!HasFailure()) return;
        for (VeltraTree* store : {&packed, &opened})
            for (const auto& [level, message] : store->recorder.records()) std::cerr << int(level) << " " << message << "\n";
    }

    SampleTree sample{3 * 1024 * 1024 + 7};
    testing::TempDir out;
    VeltraTree packed;
    VeltraTree opened;
};

TEST_F(PackOpen, UnsplitContainerOpensWithTheSameTreeAndBytes) {
    packSample("2MB", 1);
    EXPECT_TRUE(partFiles(out.path()).empty());
    // The packing store is attached to the new container as if it had opened it.
    EXPECT_EQ(packed->file, out / "box.sbx");
    expectSameTree(*packed, sample, 1024 * 1024);

    openFresh();
    EXPECT_FALSE(opened->isSplit());
    const Veltra::Node* big = lookup(*opened, "big.bin");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->count, 4u);  // 3 MiB + 7 in chunks of 1 MiB
    expectSameTree(*opened, sample, 1024 * 1024);
    EXPECT_EQ(opened->count(lookup(*opened, "emptydir")->id), 0u);
    EXPECT_EQ(opened->diagnostic(), 100);
}

// The packing store keeps the settings of the map it wrote rather than
// decoding the container's again: its map is the one an open of the new
// container has (no node records, which the tree holds; no graph bytes,
// which the graph holds), and a change saved from it reads back.
TEST_F(PackOpen, ThePackingStoresMapIsTheOpenedOnesAndAChangeSavedFromItReadsBack) {
    packSample("2MB", 2);
    openFresh();
    for (const char* key : {"os", "mtime", "owner", "editable", "copypass", "idw", "embedding", "count", "segmentation"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(packed->meta.has(key), opened->meta.has(key));
        EXPECT_EQ(packed->meta.bytes(key), opened->meta.bytes(key));
    }
    EXPECT_GT(packed->meta.number("count"), 0u);
    EXPECT_EQ(packed->meta.size(), opened->meta.size() - (opened->meta.has("hnsw") ? 1 : 0));
    EXPECT_FALSE(packed->meta.has("index_0"));
    EXPECT_EQ(packed->meta.method(), opened->meta.method());

    const Veltra::Node* big = lookup(*packed, "big.bin");
    ASSERT_NE(big, nullptr);
    ASSERT_TRUE(packed->rename(big->id, "large.bin")) << packed.recorder.text();
    ASSERT_TRUE(packed->save()) << packed.recorder.text();
    VeltraTree again;
    again->setPath(out.path(), "");
    ASSERT_TRUE(again->open(out / "box.sbx")) << again.recorder.text();
    const Veltra::Node* renamed = lookup(*again, "large.bin");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(again->read(renamed->id), opened->read(lookup(*opened, "big.bin")->id));
    EXPECT_EQ(again->count(0), opened->count(0));
    EXPECT_FALSE(again->search("large", 0, false, false).empty());
}

TEST_F(PackOpen, SplitContainerWithSeveralWorkersAndAMissingPart) {
    packSample("1MB", 3);
    const std::vector<std::string> parts = partFiles(out.path());
    ASSERT_GE(parts.size(), 3u);
    for (const std::string& part : parts) EXPECT_LE(std::filesystem::file_size(part), 1024 * 1024 + 65536) << part;

    openFresh();
    EXPECT_TRUE(opened->isSplit());
    expectSameTree(*opened, sample, 512 * 1024);
    EXPECT_EQ(opened->diagnostic(), 100);

    // The part holding the third chunk of big.bin goes away.
    const Veltra::Node* big = lookup(*opened, "big.bin");
    ASSERT_NE(big, nullptr);
    const Veltra::Node* third = nullptr;
    for (uint64_t id : opened->chunks(big->id))
        if (opened->node(id).second->index == 2) third = opened->node(id).second;
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->place, Veltra::IN_PART);
    const std::string lost = third->address;
    const std::string kept = testing::readFile(lost);
    std::filesystem::remove(lost);

    VeltraTree again;
    again->setPath(out.path(), "");
    ASSERT_TRUE(again->open(out / "box.sbx"));
    EXPECT_TRUE(again.recorder.has("is not found", Log::WARNING));
    const uint8_t share = again->diagnostic();
    EXPECT_LT(share, 100);
    EXPECT_GT(share, 0);
    EXPECT_TRUE(again.recorder.has("\"" + lost + "\" container does not exist", Log::ERROR));

    const uint64_t bigId = lookup(*again, "big.bin")->id;
    std::vector<char> bytes;
    EXPECT_FALSE(again->read(bigId, 2 * 512 * 1024, 10, bytes));
    EXPECT_TRUE(again->read(bigId).empty());

    // Put back, the part is found through its number without reopening.
    testing::writeFile(lost, kept);
    ASSERT_TRUE(again->read(bigId, 2 * 512 * 1024 - 3, 10, bytes));
    EXPECT_TRUE(text(bytes) == sample.content("big.bin").substr(2 * 512 * 1024 - 3, 10));
    EXPECT_TRUE(text(again->read(bigId)) == sample.content("big.bin"));
    EXPECT_EQ(again->diagnostic(), 100);
}

TEST_F(PackOpen, RepackingNumbersNewPartsAboveTheOldAndSweepsTheOld) {
    packSample("1MB", 3);
    const std::vector<std::string> first = partFiles(out.path());
    ASSERT_FALSE(first.empty());

    // The packing store now reads from those parts and writes new ones.
    ASSERT_TRUE(packed->pack());
    const std::vector<std::string> second = partFiles(out.path());
    ASSERT_FALSE(second.empty());
    for (const std::string& part : second) EXPECT_TRUE(std::find(first.begin(), first.end(), part) == first.end()) << part;
    openFresh();
    expectSameTree(*opened, sample, 512 * 1024);
}

// A source that changed between adding and packing fails the pack, which
// leaves nothing behind: no container, no part, no temporary file, and every
// node where it was.
TEST(PackSources, AChangedSourceRollsThePackBack) {
    struct change_t {
        const char* title;
        const char* file;
        int64_t newSize;  // -1: the file vanishes
    };
    const change_t changes[] = {
        {"vanished", "docs/notes.md", -1},
        {"shrank", "big.bin", 1000},
        {"grew", "docs/deep/inner/leaf.txt", 5000},
    };
    for (const change_t& change : changes) {
        for (const uint16_t threads : {uint16_t(1), uint16_t(3)}) {
            SCOPED_TRACE(std::string(change.title) + " with threads " + std::to_string(threads));
            SampleTree sample(3 * 1024 * 1024 + 7);
            testing::TempDir out;
            VeltraTree store;
            store->frameSize("1MB");
            store->setThreadCount(threads);
            store->setPath(out.path(), "box");
            ASSERT_TRUE(store->add(sample.root(), 0));
            const std::string changed = sample.path(change.file);
            if (change.newSize < 0) std::filesystem::remove(changed);
            else std::filesystem::resize_file(changed, uint64_t(change.newSize));

            EXPECT_FALSE(store->pack());
            EXPECT_TRUE(store.recorder.has(changed, Log::ERROR)) << "the message names the file";
            EXPECT_TRUE(std::filesystem::is_empty(out.path()));
            for (const auto& [id, node] : store->byId)
                if (node->kind != Veltra::NODE_FILE || node->length != 0 || node->count > 1) {
                    EXPECT_EQ(node->place, Veltra::IN_SOURCE) << node->fullName();
                }
        }
    }
}

}  // namespace
}  // namespace orvik
