// Packing trees whose data the store holds in memory, so the batching, the
// part numbering, the sweep and every way of failing can be seen without a
// source tree on disk.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <iostream>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/SampleTree.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::SampleTree;
using testsupport::VeltraTree;

constexpr uint64_t KiB = 1024;

std::string text(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::vector<std::string> partFiles(const std::string& directory) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().extension() == ".sbp") found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

class Pack : public ::testing::Test {
protected:
    Pack() { tree->setPath(out.path(), "box"); }

    // A file whose data the store holds; incompressible, so stored sizes
    // are the raw sizes.
    uint64_t held(uint64_t parent, const std::string& name, uint64_t size, uint32_t seed = 1) {
        const std::string bytes = SampleTree::pattern(size, seed);
        const uint64_t id = tree.file(parent, name, "bin", size, Veltra::IN_MEMORY);
        tree->memory[id].assign(bytes.begin(), bytes.end());
        return id;
    }
    std::vector<uint64_t> heldFiles(size_t count, uint64_t size) {
        std::vector<uint64_t> ids;
        for (size_t i = 0; i < count; ++i) ids.push_back(held(0, "f" + std::to_string(i), size, uint32_t(i + 1)));
        return ids;
    }
    std::vector<uint8_t> places(const std::vector<uint64_t>& ids) {
        std::vector<uint8_t> result;
        for (uint64_t id : ids) result.push_back(tree->node(id).second->place);
        return result;
    }
    void TearDown() override {
        if (!HasFailure()) return;
        for (const auto& [level, message] : tree.recorder.records()) std::cerr << int(level) << " " << message << "\n";
    }

    testing::TempDir out;
    VeltraTree tree;
};

TEST_F(Pack, BatchesGoToWorkersAndPartsRollOverAtThePartSize) {
    // Six files of half a part: the batch size is 1.5 parts, and a batch is
    // handed over only once it already holds more, so the first worker
    // takes four files and the second two.
    tree->frameSize("1MB");
    tree->setThreadCount(2);
    const std::vector<uint64_t> ids = heldFiles(6, 512 * KiB);
    ASSERT_TRUE(tree->pack());

    EXPECT_TRUE(tree->isSplit());
    auto partOf = [&](size_t i) { return tree->node(ids[i]).second->part; };
    EXPECT_EQ(partOf(0), 1u);
    EXPECT_EQ(partOf(1), 1u);
    // The first worker rolled over into the next number; the second one's
    // part was full with its last node, so it took none.
    EXPECT_EQ(partOf(2), 3u);
    EXPECT_EQ(partOf(3), partOf(2));
    EXPECT_EQ(partOf(4), 2u);
    EXPECT_EQ(partOf(5), 2u);
    EXPECT_EQ(partFiles(out.path()),
              (std::vector<std::string>{"box_1.sbp", "box_2.sbp", "box_" + std::to_string(partOf(2)) + ".sbp"}));
    for (uint64_t id : ids) {
        EXPECT_EQ(tree->node(id).second->place, Veltra::IN_PART);
        EXPECT_EQ(tree->node(id).second->address, out / ("box_" + std::to_string(tree->node(id).second->part) + ".sbp"));
    }
    EXPECT_EQ(text(tree->read(ids[3])), SampleTree::pattern(512 * KiB, 4));
}

TEST_F(Pack, TheHeaderNamesOnlyPartsThatWereWritten) {
    // Workers whose last node fills their part exactly: no number may be
    // taken for a part that then gets no node.
    struct case_t {
        size_t files;
        uint64_t size;
    };
    for (const case_t& c : {case_t{4, 512 * KiB}, case_t{6, 512 * KiB}, case_t{8, 256 * KiB}}) {
        SCOPED_TRACE(std::to_string(c.files) + " files of " + std::to_string(c.size));
        testing::TempDir dir;
        VeltraTree store;
        store->setPath(dir.path(), "box");
        store->frameSize("1MB");
        store->setThreadCount(2);
        for (size_t i = 0; i < c.files; ++i) {
            const std::string bytes = SampleTree::pattern(c.size, uint32_t(i + 1));
            const uint64_t id = store.file(0, "f" + std::to_string(i), "bin", c.size, Veltra::IN_MEMORY);
            store->memory[id].assign(bytes.begin(), bytes.end());
        }
        ASSERT_TRUE(store->pack());
        Pyxa header(&store.recorder.fw(), store.recorder.log());
        uint32_t part = 0, parts = 0;
        std::string uid;
        ASSERT_TRUE(header.part(dir / "box.sbx", part, parts, uid));
        const std::vector<std::string> files = partFiles(dir.path());
        EXPECT_EQ(parts, files.size());
        EXPECT_EQ(files.back(), "box_" + std::to_string(parts) + ".sbp");
    }
}

TEST_F(Pack, PartsOfCompressibleDataStayNearThePartSize) {
    // Data that halves when compressed: flushes are sized by what the data
    // shrank to so far, and a part still ends close to the part size.
    tree->frameSize("1MB");
    tree->setThreadCount(2);
    tree->method = Pyxa::ZSTD;
    std::vector<uint64_t> ids;
    for (int i = 0; i < 8; ++i) {
        std::string bytes = SampleTree::pattern(1024 * KiB, uint32_t(i + 1));
        for (size_t at = 8; at + 8 <= bytes.size(); at += 16) bytes.replace(at, 8, "abcdefgh");
        const uint64_t id = tree.file(0, "c" + std::to_string(i), "bin", bytes.size(), Veltra::IN_MEMORY);
        tree->memory[id].assign(bytes.begin(), bytes.end());
        ids.push_back(id);
    }
    ASSERT_TRUE(tree->pack());
    const std::vector<std::string> parts = partFiles(out.path());
    EXPECT_GE(parts.size(), 3u);
    for (const std::string& part : parts)
        EXPECT_LE(std::filesystem::file_size(out / part), 1024 * KiB * 5 / 4) << part;
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(tree->read(ids[i]), tree->memory[ids[i]]) << i;
}

TEST_F(Pack, OneThreadNeverSplitsAndTheContainerHoldsEverything) {
    tree->frameSize("1MB");
    tree->setThreadCount(1);
    const std::vector<uint64_t> ids = heldFiles(3, 512 * KiB);
    ASSERT_TRUE(tree->pack());
    EXPECT_FALSE(tree->isSplit());
    EXPECT_TRUE(partFiles(out.path()).empty());
    EXPECT_EQ(places(ids), (std::vector<uint8_t>(3, Veltra::IN_CONTAINER)));
    EXPECT_EQ(testing::namesIn(out.path()), (std::vector<std::string>{"box.sbx"}));
}

TEST_F(Pack, NewPartsFollowTheOldOnesWhichGoOnSuccessAndStayOnFailure) {
    tree->frameSize("1MB");
    tree->setThreadCount(2);
    heldFiles(6, 512 * KiB);
    ASSERT_TRUE(tree->pack());
    const std::string firstContainer = testing::readFile(out / "box.sbx");
    const std::vector<std::string> firstParts = partFiles(out.path());

    // A second list of the same name: its parts are numbered above the
    // first one's (1, 2 and 3 or 4, as the workers rolled over).
    VeltraTree second;
    second->setPath(out.path(), "box");
    second->frameSize("1MB");
    second->setThreadCount(2);
    for (int i = 0; i < 4; ++i) {
        const uint64_t id = second.file(0, "g" + std::to_string(i), "bin", 512 * KiB, Veltra::IN_MEMORY);
        const std::string bytes = SampleTree::pattern(512 * KiB, 50 + i);
        second->memory[id].assign(bytes.begin(), bytes.end());
    }
    // One node whose data cannot be had fails the whole pack.
    const uint64_t broken = second.file(0, "broken", "bin", 10, Veltra::IN_MEMORY);
    ASSERT_FALSE(second->pack());
    EXPECT_TRUE(second.recorder.has("Node \"\\broken.bin\" is not added to the container", Log::ERROR));
    EXPECT_EQ(partFiles(out.path()), firstParts);
    EXPECT_TRUE(testing::readFile(out / "box.sbx") == firstContainer);
    EXPECT_EQ(second->node(broken).second->place, Veltra::IN_MEMORY);
    EXPECT_EQ(second->node(broken).second->address, "box.sbx");

    second->memory[broken] = std::vector<char>(10, 'b');
    ASSERT_TRUE(second->pack());
    const std::vector<std::string> now = partFiles(out.path());
    ASSERT_FALSE(now.empty());
    for (const std::string& part : now) EXPECT_GT(std::stoi(part.substr(4)), 3) << part;
    for (const std::string& part : firstParts)
        EXPECT_TRUE(std::find(now.begin(), now.end(), part) == now.end()) << part << " was swept";
    EXPECT_EQ(text(second->read(broken)), std::string(10, 'b'));
}

TEST_F(Pack, RefusalsWriteNothing) {
    EXPECT_FALSE(tree->pack());
    EXPECT_TRUE(tree.recorder.has("Import not possible", Log::ERROR));

    const uint64_t vaultDir = tree.directory(0, "keys", Veltra::NODE_SECRETS);
    held(vaultDir, "key", 10);
    EXPECT_FALSE(tree->pack());
    EXPECT_TRUE(tree.recorder.has("Container with secrets requires encryption: set the password before packing",
                                  Log::ERROR));
    EXPECT_TRUE(testing::namesIn(out.path()).empty());

    tree->setPassword("pass", "", 256);
    ASSERT_TRUE(tree->pack());
    VeltraTree reader;
    EXPECT_TRUE(reader->isEncrypted(out / "box.sbx"));
    reader->setPassword("pass", "", 256);
    ASSERT_TRUE(reader->open(out / "box.sbx"));
    EXPECT_EQ(reader->count(vaultDir), 1u);
}

// Six files of 512 KiB held in memory at the top level; their ids.
std::vector<uint64_t> sixMemoryFiles(VeltraTree& store) {
    std::vector<uint64_t> ids;
    for (int i = 0; i < 6; ++i) {
        const uint64_t id = store.file(0, "n" + std::to_string(i), "bin", 512 * KiB, Veltra::IN_MEMORY);
        const std::string bytes = SampleTree::pattern(512 * KiB, i + 1);
        store->memory[id].assign(bytes.begin(), bytes.end());
        ids.push_back(id);
    }
    return ids;
}

// The ways a pack writes its frames: on one thread, on several, into parts.
struct packMode_t {
    const char* title;
    uint16_t threads;
    const char* partSize;
};
const std::vector<packMode_t> PACK_MODES = {
    {"one thread", 1, "100MB"}, {"frames on four threads", 4, "100MB"}, {"split", 3, "1MB"}};

TEST_F(Pack, AnInterruptedPackPutsEveryNodeBack) {
    struct mode_t {
        const char* title;
        uint16_t threads;
    };
    for (const mode_t mode : {mode_t{"unsplit", 1}, mode_t{"split", 3}}) {
        SCOPED_TRACE(mode.title);
        VeltraTree store;
        store->setPath(out.path(), mode.title);
        store->frameSize("1MB");
        store->setThreadCount(mode.threads);
        const std::vector<uint64_t> ids = sixMemoryFiles(store);
        int seen = 0;
        store->callbacks.set("nodes", std::function<Veltra::NodesFn>([&](const std::string&) {
            if (++seen == 2) store->interrupt = true;
        }));
        store->interrupt = true;  // a flag left over from before is cleared at the start
        EXPECT_FALSE(store->pack());
        EXPECT_TRUE(store.recorder.has("Process was interrupted due to user request", Log::ERROR));
        for (uint64_t id : ids) {
            EXPECT_EQ(store->node(id).second->place, Veltra::IN_MEMORY);
            EXPECT_EQ(store->node(id).second->address, "box.sbx");
        }
    }
    EXPECT_TRUE(testing::namesIn(out.path()).empty());
}

// A pack that fails once every node record is in its map - the container
// cannot be moved into place, the writer of its search record fails, or the
// user cancels while the last frames are built - puts every node back and
// leaves the store's map as it was, though the pack lets its records go as it
// serialises them.
TEST_F(Pack, APackThatFailsOrIsCancelledAfterItsRecordsPutsEveryNodeBack) {
    enum class end_t { MOVE, SEARCH_RECORD, CANCEL };
    struct mode_t {
        const char* title;
        end_t end;
    };
    for (const mode_t mode : {mode_t{"the container cannot be moved into place", end_t::MOVE},
                              mode_t{"the search record's writer fails", end_t::SEARCH_RECORD},
                              mode_t{"cancelled once the records are written", end_t::CANCEL}}) {
        SCOPED_TRACE(mode.title);
        testing::TempDir dir;
        VeltraTree store;
        store->setPath(dir.path(), "box");
        store->setThreadCount(2);
        const std::vector<uint64_t> ids = sixMemoryFiles(store);
        store->meta.setText("marker", "before the pack");
        bool waited = false;
        if (mode.end == end_t::CANCEL) {
            // Frames are written on a thread of their own while the records
            // are written, each using up its node's entry of `written`: held
            // until those are all used up, the first frame written once the
            // nodes are placed cancels the pack after its records. (The
            // container's first bytes come before any node is placed.)
            store->callbacks.set("buffers", std::function<Veltra::BuffersFn>([&](Pyxa::event_t event, uint64_t,
                                                                                   const std::string&) {
                if (event != Pyxa::WRITE || waited) return;
                {
                    std::shared_lock<std::shared_mutex> lock(store->access);
                    for (uint64_t id : ids)
                        if (store->byId.at(id)->place != Veltra::IN_CONTAINER) return;
                }
                waited = true;
                for (bool used = false; !used; std::this_thread::yield()) {
                    std::lock_guard<std::mutex> guard(store->writtenLock);
                    used = store->written.empty();
                }
                store->interrupt = true;
            }));
        } else if (mode.end == end_t::SEARCH_RECORD) {
            // Its first bytes are refused: the map cannot be taken whole.
            EXIF::Faults::failSink("hnsw");
        } else {
            testing::writeFile(dir / "box.sbx", "not a container");
            store->setReplaceExisting(false);
        }
        EXPECT_FALSE(store->pack());
        EXIF::Faults::clear();
        EXPECT_EQ(waited, mode.end == end_t::CANCEL);
        for (uint64_t id : ids) {
            EXPECT_EQ(store->node(id).second->place, Veltra::IN_MEMORY);
            EXPECT_EQ(store->node(id).second->part, 0u);
            EXPECT_EQ(store->node(id).second->address, "box.sbx");
        }
        EXPECT_EQ(store->meta.text("marker"), "before the pack");
        EXPECT_FALSE(store->meta.has("count"));
        if (mode.end != end_t::MOVE) {
            EXPECT_TRUE(testing::namesIn(dir.path()).empty());
        } else {
            EXPECT_EQ(testing::namesIn(dir.path()), std::vector<std::string>{"box.sbx"});
            EXPECT_EQ(testing::readFile(dir / "box.sbx"), "not a container");
            std::filesystem::remove(dir / "box.sbx");
        }

        // Put back whole: the next pack stores every node.
        store->callbacks.set("buffers", std::function<Veltra::BuffersFn>([](Pyxa::event_t, uint64_t,
                                                                             const std::string&) {}));
        ASSERT_TRUE(store->pack()) << store.recorder.text();
        VeltraTree reader;
        reader->setPath(dir.path(), "");
        ASSERT_TRUE(reader->open(dir / "box.sbx")) << reader.recorder.text();
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(text(reader->read(ids[i])), SampleTree::pattern(512 * KiB, uint32_t(i + 1)));
    }
}

// An interrupt reaches the frames being built, not only the walk over the
// nodes: the pack stops before its next frame, and its temporary file and
// parts are gone when it returns.
TEST_F(Pack, AnInterruptStopsThePackAtTheNextFrame) {
    for (const packMode_t& mode : PACK_MODES) {
        SCOPED_TRACE(mode.title);
        testing::TempDir dir;
        VeltraTree store;
        store->setPath(dir.path(), "box");
        store->frameSize(mode.partSize);
        store->setThreadCount(mode.threads);
        store->setLimits(0, 64 * KiB, 0, 0);  // 48 frames in the container, 16 in a part
        const std::vector<uint64_t> ids = sixMemoryFiles(store);
        std::atomic<int> written{0};
        store->callbacks.set("buffers", std::function<Veltra::BuffersFn>([&](Pyxa::event_t event, uint64_t,
                                                                             const std::string&) {
            if (event == Pyxa::WRITE && ++written == 1) store->interrupt = true;
        }));
        EXPECT_FALSE(store->pack());
        // Frames other threads had in hand when the interrupt came may be
        // finished; none is begun after it, of the 48 there were to write.
        EXPECT_GE(written.load(), 1);
        EXPECT_LE(written.load(), int(mode.threads));
        EXPECT_TRUE(store.recorder.has("Process was interrupted due to user request", Log::ERROR));
        EXPECT_FALSE(store.recorder.has("cannot be packed"));
        EXPECT_FALSE(store.recorder.has("cannot be saved"));
        for (uint64_t id : ids) EXPECT_EQ(store->node(id).second->place, Veltra::IN_MEMORY);
        EXPECT_TRUE(testing::namesIn(dir.path()).empty());
    }
}

// The source bytes a pack tells are those its frames have taken in: none
// before the first frame is written, however fast the nodes were queued,
// and all of them by the end.
TEST_F(Pack, StatsTellTheBytesTheFramesTookIn) {
    for (const packMode_t& mode : PACK_MODES) {
        SCOPED_TRACE(mode.title);
        testing::TempDir dir;
        VeltraTree store;
        store->setPath(dir.path(), "box");
        store->frameSize(mode.partSize);
        store->setThreadCount(mode.threads);
        store->setLimits(0, 64 * KiB, 0, 0);
        sixMemoryFiles(store);
        store.directory(0, "empty");
        std::atomic<uint64_t> packed{0}, told{0};
        std::atomic<int> reports{0}, ahead{0};
        store->callbacks.set("buffers", std::function<Veltra::BuffersFn>([&](Pyxa::event_t event, uint64_t bytes,
                                                                             const std::string&) {
            if (event == Pyxa::PACK) packed += bytes;
        }));
        store->callbacks.set("stats", std::function<Veltra::StatsFn>([&](const std::string&, uint64_t bytes) {
            ++reports;
            if ((told += bytes) > packed.load()) ++ahead;
        }));
        ASSERT_TRUE(store->pack());
        EXPECT_EQ(ahead.load(), 0);
        EXPECT_GT(reports.load(), 1);
        EXPECT_EQ(told.load(), packed.load());
        EXPECT_GE(told.load(), 6 * 512 * KiB);
    }
}

std::vector<std::string> temporaryFiles(const std::string& directory) {
    std::vector<std::string> found;
    for (const std::string& name : testing::namesIn(directory))
        if (name.rfind(".box.sbx.", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".tmp")
            found.push_back(name);
    return found;
}

// Packs six files of 512 KiB held in memory into `directory`/box.sbx.
bool packBox(const std::string& directory, const std::function<void(Pyxa::event_t)>& onBuffer = {}) {
    VeltraTree store;
    store->setPath(directory, "box");
    store->setLimits(0, 64 * KiB, 0, 0);
    sixMemoryFiles(store);
    if (onBuffer)
        store->callbacks.set("buffers", std::function<Veltra::BuffersFn>(
                                            [&](Pyxa::event_t event, uint64_t, const std::string&) { onBuffer(event); }));
    return store->pack();
}

// A pack killed in the middle leaves its temporary file, which nothing else
// would ever remove; the next pack into the folder removes it, but never the
// one of a pack that still runs in another process.
TEST(PackTemporaryFile, AStaleOneGoesWithTheNextPackAHeldOneStays) {
    testing::TempDir dir;
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        // Stops for good once its first frame is in the temporary file.
        packBox(dir.path(), [&](Pyxa::event_t event) {
            if (event != Pyxa::WRITE) return;
            (void)!::write(channel[1], "w", 1);
            for (;;) ::pause();
        });
        ::_exit(1);
    }
    ::close(channel[1]);
    char signal = 0;
    const bool writing = ::read(channel[0], &signal, 1) == 1;
    ::close(channel[0]);
    if (!writing) ::kill(child, SIGKILL);
    ASSERT_TRUE(writing);
    const std::vector<std::string> left = temporaryFiles(dir.path());
    ASSERT_EQ(left.size(), 1u);

    // The writer is alive and holds its file.
    EXPECT_TRUE(packBox(dir.path()));
    EXPECT_EQ(temporaryFiles(dir.path()), left);

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(temporaryFiles(dir.path()), left);  // the kill leaves it

    EXPECT_TRUE(packBox(dir.path()));
    EXPECT_TRUE(temporaryFiles(dir.path()).empty());
    EXPECT_EQ(testing::namesIn(dir.path()), std::vector<std::string>{"box.sbx"});
}

// A container pack queues its nodes on the pack's threads: the container
// must still be the one a single thread writes, byte for byte, and a node
// that cannot be stored must still fail the whole pack once.
TEST_F(Pack, AContainerPackOnSeveralThreadsWritesTheBytesOfOne) {
    struct mode_t {
        const char* title;
        uint16_t threads;
        bool missing;  // one node's data is gone
    };
    std::string single;
    for (const mode_t mode : {mode_t{"one", 1, false}, mode_t{"four", 4, false}, mode_t{"fourMissing", 4, true}}) {
        SCOPED_TRACE(mode.title);
        VeltraTree store;
        store->setPath(out.path(), mode.title);
        // Frames of 64 KiB in one part of the default size.
        store->setLimits(0, 64 * KiB, 0, 0);
        store->setThreadCount(mode.threads);
        store->uid = "00112233445566778899aabbccddeeff";
        std::vector<uint64_t> ids;
        for (int i = 0; i < 40; ++i) {
            // Sizes across the frame size and the compression threshold;
            // every third file compresses.
            const uint64_t size = uint64_t(100 + i * 4001);
            const uint64_t id = store.file(0, "n" + std::to_string(i), "bin", size, Veltra::IN_MEMORY);
            const std::string bytes = i % 3 == 0 ? std::string(size, char('a' + i % 26))
                                                 : SampleTree::pattern(size, uint32_t(i + 1));
            store->memory[id].assign(bytes.begin(), bytes.end());
            ids.push_back(id);
        }
        if (mode.missing) store->memory.erase(ids[17]);
        const bool packed = store->pack();
        const std::string container = out / (std::string(mode.title) + ".sbx");
        if (mode.missing) {
            EXPECT_FALSE(packed);
            EXPECT_FALSE(std::filesystem::exists(container));
            const auto records = store.recorder.records();
            EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                    [](const auto& record) { return record.second.find("cannot be obtained") !=
                                                                    std::string::npos; }),
                      1);
            for (uint64_t id : ids) EXPECT_EQ(store->node(id).second->place, Veltra::IN_MEMORY);
            continue;
        }
        ASSERT_TRUE(packed) << store.recorder.text();
        EXPECT_FALSE(store->isSplit());
        // The frames: the bytes between the header and the info (the header
        // holds each pack's own salt, the index its own settings).
        std::ifstream in(container, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Pyxa::header_t header;
        ASSERT_TRUE(Pyxa::parseHeader(bytes.data(), bytes.size(), header));
        ASSERT_LE(header.infoOffset, bytes.size());
        const std::string frames = bytes.substr(0, header.infoOffset).substr(std::min<size_t>(117, bytes.size()));
        EXPECT_GT(frames.size(), 64 * KiB);
        if (single.empty()) single = frames;
        else EXPECT_TRUE(frames == single) << frames.size() << " bytes against " << single.size();
    }
}

TEST_F(Pack, PathsAreComputedAgainAfterAPack) {
    // A directory made in the store has no place on disk and gives no path
    // component until packing places it in the container.
    const uint64_t made = tree.directory(0, "made", Veltra::NODE_DIRECTORY, "");
    const uint64_t inside = held(made, "inside", 100);
    EXPECT_EQ(tree->path(inside, false), "\\inside.bin");
    ASSERT_TRUE(tree->pack());
    EXPECT_EQ(tree->path(inside, false), "\\made\\inside.bin");
}

}  // namespace
}  // namespace orvik
