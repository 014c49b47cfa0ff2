// Moving node data into a format object: bytes of source files (chunks,
// empty files, hard links), link records, data in memory, and source files
// that changed between adding and packing.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <tuple>

#include "format/Pyxa.h"
#include "store/Veltra.h"
#include "store/VeltraReader.h"
#include "store/testsupport/AddFixture.h"
#include "store/testsupport/SampleTree.h"

namespace orvik {
namespace {

using testsupport::AddFixture;
using testsupport::SampleTree;

class StoreData : public AddFixture {
protected:
    StoreData() : target(&recorder.fw(), recorder.log()) {}

    Veltra::Link linkRecord(const Veltra::Node* node) {
        std::vector<char> bytes;
        EXPECT_TRUE(target.read(node->id, bytes));
        Veltra::Link link(&recorder.fw());
        link.read(bytes);
        return link;
    }

    Pyxa target;  // no file: records stay queued and read back from the queue
};

TEST_F(StoreData, EveryFileOfTheSampleTreeIsQueuedWithItsOwnBytes) {
    store->partSize = 2 * 1024 * 1024;
    SampleTree sample;
    ASSERT_TRUE(store->add(sample.root(), 0));
    // Once with a reader of each record's own, once through the one reader
    // of a pack's own target.
    Veltra::PackReads reads(*store);
    Pyxa packTarget(&recorder.fw(), recorder.log());
    for (Veltra::PackReads* through : {static_cast<Veltra::PackReads*>(nullptr), &reads}) {
        Pyxa& into = through ? packTarget : target;
        SCOPED_TRACE(through ? "through the pack's reader" : "a reader each");
        for (const auto& entry : sample.entries()) {
            if (entry.kind != Veltra::NODE_FILE) continue;
            SCOPED_TRACE(entry.path);
            for (const Veltra::Node* chunk : chunksOf(listing().at(entry.path))) {
                ASSERT_TRUE(store->store(chunk, into, through));
                std::vector<char> bytes;
                if (chunk->length == 0) {  // empty files and further hard links have no record
                    EXPECT_FALSE(into.has(chunk->id));
                    continue;
                }
                ASSERT_TRUE(into.read(chunk->id, bytes));
                EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
                          sample.content(entry.path).substr(chunk->offset, chunk->length));
            }
        }
    }
    EXPECT_TRUE(store->store(listing().at("docs"), target));
    EXPECT_FALSE(target.has(listing().at("docs")->id));
}

TEST_F(StoreData, LinksInsideTheTreePointAtTheirNodesAndOthersKeepTheirTarget) {
    SampleTree sample;
    ASSERT_TRUE(store->add(sample.root(), 0));
    const auto nodes = listing();
    struct {
        const char* link;
        const char* target;  // node path, or "" for an absolute target
        std::string text;
    } cases[] = {
        {"docs-link", "docs", "docs"},
        {"readme", "docs/Report.txt", "docs\\Report.txt"},
        {"outside", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_TRUE(store->store(nodes.at(c.link), target));
        const Veltra::Link link = linkRecord(nodes.at(c.link));
        if (*c.target) {
            EXPECT_TRUE(link.isRelative());
            EXPECT_EQ(link.target(), nodes.at(c.target)->id);
            EXPECT_EQ(link.path(), c.text);
        } else {
            EXPECT_FALSE(link.isRelative());
            EXPECT_EQ(link.target(), 0u);
            EXPECT_NE(link.path().find("-outside\\target.txt"), std::string::npos) << link.path();
        }
    }
}

TEST_F(StoreData, ALinkAddedAloneKeepsItsAbsoluteTarget) {
    write("src/t.txt", "t");
    ASSERT_TRUE(store->fs.symlink(at("src/t.txt"), at("src/l")));
    ASSERT_TRUE(store->add(at("src/t.txt"), 0));
    ASSERT_TRUE(store->add(at("src/l.lnk"), 0));
    const Veltra::Node* link = listing().at("l");
    ASSERT_TRUE(store->store(link, target));
    EXPECT_FALSE(linkRecord(link).isRelative());
}

// A shell link that no longer loads when its data is stored has no target
// to record: the node fails by name instead of pointing at its own path.
TEST_F(StoreData, ALinkThatNoLongerResolvesFailsItsNode) {
    struct {
        const char* what;
        void (*change)(const std::string& link);
    } cases[] = {
        {"link file removed", [](const std::string& link) { std::filesystem::remove(link); }},
        {"link file overwritten", [](const std::string& link) { testing::writeFile(link, "plain text"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        store->clear();
        std::filesystem::remove_all(at("src"));
        write("src/t.txt", "t");
        ASSERT_TRUE(store->fs.symlink(at("src/t.txt"), at("src/l")));
        ASSERT_TRUE(store->add(at("src"), 0));
        const Veltra::Node* link = listing().at("l");
        c.change(at("src/l.lnk"));
        EXPECT_FALSE(store->store(link, target));
        EXPECT_TRUE(recorder.has("Symlink \"" + at("src/l.lnk") + "\" cannot be resolved", Log::ERROR))
            << recorder.text();
        EXPECT_FALSE(target.has(link->id));
    }
}

TEST_F(StoreData, PreparedLinkRecordsAndMemoryDataAreTakenAsTheyAre) {
    write("src/a.txt", "abc");
    ASSERT_TRUE(store->add(at("src"), 0));
    Veltra::Node* file = store->byId.at(listing().at("a.txt")->id);
    file->place = Veltra::IN_MEMORY;
    store->memory[file->id] = {'x', 'y', 'z'};
    ASSERT_TRUE(store->store(file, target));
    EXPECT_EQ(target.get(file->id), (std::vector<char>{'x', 'y', 'z'}));

    // Memory data of another length than the node is refused.
    store->memory[file->id] = {'x'};
    EXPECT_FALSE(store->store(file, target));
    EXPECT_TRUE(recorder.has("does not match: 1 instead of 3 bytes", Log::ERROR));

    Veltra::Node link;
    link.id = 77;
    link.kind = Veltra::NODE_LINK;
    link.place = Veltra::IN_SOURCE;
    store->links[77] = {'r', 'e', 'c'};
    ASSERT_TRUE(store->store(&link, target));
    EXPECT_EQ(target.get(77), (std::vector<char>{'r', 'e', 'c'}));
    EXPECT_EQ(store->links.count(77), 0u);
}

TEST_F(StoreData, DataInTheOpenContainerIsOnlyCheckedWhenTheTargetIsThatContainer) {
    Veltra::Node node;
    node.id = 5;
    node.kind = Veltra::NODE_FILE;
    node.length = 3;
    node.place = Veltra::IN_CONTAINER;
    EXPECT_FALSE(store->store(&node, store->pyxa));
    ASSERT_TRUE(store->pyxa.add(5, std::vector<char>{'a', 'b', 'c'}));
    EXPECT_TRUE(store->store(&node, store->pyxa));
    ASSERT_TRUE(store->store(&node, target));
    EXPECT_EQ(target.get(5), (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_FALSE(store->store(nullptr, target));
}

// ---- sources that changed since they were added ----

struct ChangeCase {
    const char* what;
    // 0 vanish, 1 shrink, 2 grow; the size kept: 3 a later last write,
    // 4 another file renamed over it
    int change;
    bool beforeQueueing;
    const char* message;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.what; }

// Each case once as the open container's queue stores it (a reader of the
// record's own) and once as a pack's own target does (the one reader of
// every placed file it queues).
class ChangedSource : public StoreData, public ::testing::WithParamInterface<std::tuple<ChangeCase, bool>> {};

TEST_P(ChangedSource, FailsTheNodeWithAMessageNamingTheFile) {
    const ChangeCase& c = std::get<0>(GetParam());
    const bool packReads = std::get<1>(GetParam());
    Veltra::PackReads reads(*store);
    Veltra::PackReads* through = packReads ? &reads : nullptr;
    write("src/data.bin", SampleTree::pattern(4000, 1));
    ASSERT_TRUE(store->add(at("src"), 0));
    const Veltra::Node* node = listing().at("data.bin");
    namespace fs = std::filesystem;
    auto change = [&] {
        const std::string same = SampleTree::pattern(4000, 1);
        switch (c.change) {
            case 0: fs::remove(at("src/data.bin")); break;
            case 1: fs::resize_file(at("src/data.bin"), 1000); break;
            case 2: fs::resize_file(at("src/data.bin"), 5000); break;
            case 3:
                // A clock tick may be coarser than two writes: the time is set.
                fs::last_write_time(at("src/data.bin"),
                                    fs::last_write_time(at("src/data.bin")) + std::chrono::seconds(3));
                break;
            case 4:
                write("src/data.bin.new", same);
                fs::rename(at("src/data.bin.new"), at("src/data.bin"));
                break;
        }
    };
    if (c.beforeQueueing) {
        change();
        EXPECT_FALSE(store->store(node, target, through));
        EXPECT_FALSE(target.has(node->id));
    } else {
        ASSERT_TRUE(store->store(node, target, through));
        change();
        std::vector<char> bytes;
        EXPECT_FALSE(target.read(node->id, bytes));
    }
    EXPECT_TRUE(recorder.has(c.message, Log::ERROR)) << c.message;
    EXPECT_TRUE(recorder.has(at("src/data.bin"), Log::ERROR));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangedSource,
    ::testing::Combine(::testing::Values(ChangeCase{"vanished", 0, true, "is shorter than 4000 bytes"},
                      ChangeCase{"shrunk", 1, true, "is shorter than 4000 bytes"},
                      ChangeCase{"grown", 2, true, "has changed since it was added: 5000 bytes instead of 4000"},
                      ChangeCase{"vanishedLater", 0, false, "does not exist any more"},
                      ChangeCase{"shrunkLater", 1, false, "has changed since it was added: 1000 bytes"},
                      ChangeCase{"grownLater", 2, false, "has changed since it was added: 5000 bytes"},
                      ChangeCase{"written", 3, true, "has changed since it was added: it was written to"},
                      ChangeCase{"replaced", 4, true,
                                 "has changed since it was added: another file has taken its name"},
                      ChangeCase{"writtenLater", 3, false, "has changed since it was added: it was written to"},
                      ChangeCase{"replacedLater", 4, false,
                                 "has changed since it was added: another file has taken its name"}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<ChangeCase, bool>>& info) {
        return std::string(std::get<0>(info.param).what) + (std::get<1>(info.param) ? "ThroughThePacksReader" : "");
    });

// The add takes a file with data for readable when its bits grant it, and
// leaves the opening to the reader: a file that does not open then fails
// the node with the system's reason, never as a file of 0 bytes. Root opens
// any file, so the reads then run with another effective user.
TEST_F(StoreData, ASourceThatDoesNotOpenFailsWithTheSystemsReason) {
    write("src/data.bin", SampleTree::pattern(4000, 1));
    ASSERT_TRUE(store->add(at("src"), 0));
    const Veltra::Node* node = listing().at("data.bin");
    namespace fs = std::filesystem;
    fs::permissions(at("src/data.bin"), fs::perms::none);
    ASSERT_NO_FATAL_FAILURE(asNobody({"", "src"}));
    std::vector<char> bytes;
    const bool queued = store->store(node, target);
    const bool read = queued && target.read(node->id, bytes);
    Veltra::PackReads reads(*store);
    std::vector<char> piece(100);
    const bool readThrough = reads.read(*node, 0, piece);
    ASSERT_NO_FATAL_FAILURE(asRootAgain());
    EXPECT_TRUE(queued);
    EXPECT_FALSE(read);
    EXPECT_FALSE(readThrough);
    const std::string reason = "Source file \"" + at("src/data.bin") + "\" cannot be read: Permission denied";
    const auto records = recorder.records();
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [&](const auto& record) { return record.second.find(reason) != std::string::npos; }),
              2)
        << recorder.text();
    EXPECT_FALSE(recorder.has("bytes instead of", Log::ERROR));
}

TEST_F(StoreData, AMissingBaseDirectoryFailsTheNode) {
    write("src/a.txt", "abc");
    ASSERT_TRUE(store->add(at("src/a.txt"), 0));
    std::filesystem::remove_all(at("src"));
    EXPECT_FALSE(store->store(listing().at("a.txt"), target));
    EXPECT_TRUE(recorder.has("\"" + at("src") + "\" directory does not exist", Log::ERROR));
}

// ---- the reader itself ----

TEST_F(StoreData, TheReaderPullsAChunkInPiecesAndFailsOnAShortRead) {
    const std::string bytes = SampleTree::pattern(40, 9);
    write("f.bin", bytes);
    Veltra::Reader reader(*store, at("f.bin"), 10, 20, 40);
    std::vector<char> piece(8);
    ASSERT_TRUE(reader(0, piece));
    EXPECT_EQ(std::string(piece.begin(), piece.end()), bytes.substr(10, 8));
    piece.assign(12, 0);
    ASSERT_TRUE(reader(8, piece));
    EXPECT_EQ(std::string(piece.begin(), piece.end()), bytes.substr(18, 12));
    EXPECT_EQ(reader.remaining(), 0u);
    // The format object may read a record again (a sample, then the frame).
    piece.assign(20, 0);
    ASSERT_TRUE(reader(0, piece));
    EXPECT_EQ(std::string(piece.begin(), piece.end()), bytes.substr(10, 20));

    // The file shrinks while a chunk is being read: the read comes up short.
    Veltra::Reader second(*store, at("f.bin"), 20, 20, 40);
    piece.assign(10, 0);
    ASSERT_TRUE(second(0, piece));
    std::filesystem::resize_file(at("f.bin"), 25);
    piece.assign(10, 0);
    EXPECT_FALSE(second(10, piece));
    EXPECT_TRUE(recorder.has("is shorter than expected: 0 of 10 bytes read at offset 30", Log::ERROR));
}

}  // namespace
}  // namespace orvik
