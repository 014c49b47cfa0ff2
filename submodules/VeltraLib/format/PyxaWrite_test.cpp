// Writing a container: how records are planned into frames, events, saves in
// place and through the temporary file, the sweep of stale temporary files,
// repacking, and a failed pack.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

#include "format/Pyxa.h"
#include "format/testsupport/PyxaTestSupport.h"

namespace orvik {
namespace {

using namespace pyxatest;

struct Index {
    std::map<uint64_t, Pyxa::frame_t> frames;
    std::multimap<uint64_t, Pyxa::slice_t> slices;
    Pyxa::header_t header;
};

Index readIndex(const std::string& path, Log* log) {
    const std::string file = readFile(path);
    Index index;
    EXPECT_TRUE(Pyxa::parseHeader(file.data(), file.size(), index.header));
    const std::string stored = file.substr(index.header.indexOffset, index.header.indexSize);
    std::vector<char> body(stored.begin() + 1, stored.end());
    if (stored[0] != 0) {
        codec_t codec(log);
        std::vector<char> plain;
        EXPECT_TRUE(codec.decompress(body.data(), body.size(), uint8_t(stored[0]), plain, 0));
        body.swap(plain);
    }
    uint64_t next = 0;
    std::vector<char> meta;
    EXPECT_TRUE(Pyxa::parseIndexBody(body.data(), body.size(), file.size(), false, next, meta, index.frames,
                                     index.slices));
    return index;
}

std::vector<uint32_t> rawSizes(const Index& index) {
    std::vector<uint32_t> out;
    for (const auto& [id, f] : index.frames) out.push_back(f.raw);
    return out;
}

TEST(PyxaWrite, RecordsArePlannedIntoFramesByFrameSizeTailAndMethod) {
    constexpr uint32_t F = 4096, T = 64;
    struct Record {
        uint64_t size;
        uint8_t method;
    };
    struct Case {
        const char* name;
        std::vector<Record> records;
        std::vector<uint32_t> frames;
    };
    const std::vector<Case> cases = {
        {"tail stays", {{F + T, 3}}, {F + T}},
        {"one byte over the tail", {{F + T + 1, 3}}, {F, T + 1}},
        {"same method shares", {{10, 3}, {10, 3}}, {20}},
        {"methods split", {{10, 3}, {10, 1}}, {10, 10}},
        {"remainder within the tail", {{F - 100, 0}, {100 + T, 0}}, {F + T}},
        {"remainder above the tail", {{F - 100, 0}, {100 + T + 1, 0}}, {F, T + 1}},
        {"three frames", {{3 * F, 0}}, {F, F, F}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Env env;
        TempDir dir;
        const std::string path = dir / "plan.sbx";
        {
            Pyxa pyxa(path, &env.framework, &env.log);
            pyxa.setLimits(0, F, T, 0);
            uint64_t id = 1;
            for (const Record& r : test.records) {
                ASSERT_TRUE(pyxa.add(id, textBytes(r.size, uint32_t(id)), r.method));
                ++id;
            }
            ASSERT_TRUE(pyxa.save());
        }
        const Index index = readIndex(path, &env.log);
        EXPECT_EQ(rawSizes(index), test.frames);
        // Slices of a frame run from 0 without gaps.
        std::map<uint64_t, uint64_t> filled;
        for (const auto& [record, s] : index.slices) {
            EXPECT_EQ(s.offset, filled[s.frame]);
            filled[s.frame] += s.length;
        }
        for (const auto& [id, f] : index.frames) EXPECT_EQ(filled[id], f.raw);
    }
}

// Methods chosen by content are tried on the pack's threads: the frames
// (their methods and sizes) and the records' slices must come out as one
// thread plans them, whatever the thread count, and read back.
TEST(PyxaWrite, MethodsByContentPlanTheSameFramesOnAnyThreadCount) {
    std::vector<std::vector<char>> records;
    for (uint32_t i = 0; i < 12; ++i) {
        switch (i % 4) {
            case 0: records.push_back(textBytes(3000 + i, i)); break;
            case 1: records.push_back(noiseBytes(5000 + i, i)); break;  // stored
            case 2: records.push_back(std::vector<char>(200, 'a')); break;  // too small to compress
            default: records.push_back(std::vector<char>(7000, char(i))); break;
        }
    }
    auto pack = [&](uint16_t threads, bool throughReaders) {
        Env env;
        TempDir dir;
        const std::string path = dir / "auto.sbx";
        {
            Pyxa pyxa(path, &env.framework, &env.log);
            pyxa.setLimits(0, 4096, 64, 0);
            pyxa.setThreads(threads);
            for (uint64_t id = 1; id <= records.size(); ++id) {
                const std::vector<char>& data = records[id - 1];
                if (throughReaders)
                    EXPECT_TRUE(pyxa.addReader(id, data.size(),
                                               [&data](uint64_t at, std::vector<char>& out) {
                                                   if (at > data.size() || out.size() > data.size() - at)
                                                       return false;
                                                   std::copy_n(data.begin() + at, out.size(), out.begin());
                                                   return true;
                                               },
                                               Pyxa::AUTO));
                else
                    EXPECT_TRUE(pyxa.add(id, data, Pyxa::AUTO));
            }
            EXPECT_TRUE(pyxa.save());
        }
        Pyxa back(path, &env.framework, &env.log);
        for (uint64_t id = 1; id <= records.size(); ++id) EXPECT_EQ(back.get(id), records[id - 1]) << id;
        std::vector<std::pair<uint32_t, uint8_t>> frames;
        for (const auto& [id, f] : readIndex(path, &env.log).frames) frames.emplace_back(f.raw, f.compress);
        return frames;
    };
    const auto serial = pack(1, false);
    std::set<uint8_t> methods;
    for (const auto& frame : serial) methods.insert(frame.second);
    ASSERT_GE(methods.size(), 2u);  // the content did decide
    EXPECT_EQ(pack(4, false), serial);
    EXPECT_EQ(pack(4, true), serial);
}

// Frames of a later flush are built in the buffers of the frames an earlier
// one wrote (their old bytes never reach a frame), and the save lets them go.
TEST(PyxaWrite, LaterFlushesBuildInTheBuffersOfEarlierFramesUntilTheSave) {
    Env env;
    TempDir dir;
    const std::string path = dir / "rooms.sbx";
    std::vector<std::vector<char>> records;
    for (uint32_t i = 0; i < 8; ++i) records.push_back(i % 3 == 2 ? noiseBytes(150000 + i, i) : textBytes(200000 + 7 * i, i));
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        pyxa.setLimits(0, 65536, 64, 0);
        pyxa.setThreads(2);
        EXPECT_EQ(pyxa.keptRooms(), 0u);
        for (uint64_t id = 1; id <= records.size(); ++id) {
            const std::vector<char>& data = records[id - 1];
            ASSERT_TRUE(pyxa.addReader(id, data.size(),
                                       [&data](uint64_t at, std::vector<char>& out) {
                                           if (at > data.size() || out.size() > data.size() - at) return false;
                                           std::copy_n(data.begin() + at, out.size(), out.begin());
                                           return true;
                                       },
                                       Pyxa::ZSTD));
            if (id % 4 != 0) continue;
            ASSERT_GT(pyxa.flush(), 0u);
            EXPECT_GT(pyxa.keptRooms(), 0u) << "after the flush of record " << id;
        }
        ASSERT_TRUE(pyxa.save());
        EXPECT_EQ(pyxa.keptRooms(), 0u);
    }
    Pyxa back(path, &env.framework, &env.log);
    for (uint64_t id = 1; id <= records.size(); ++id) EXPECT_EQ(back.get(id), records[id - 1]) << id;
    std::set<uint8_t> methods;
    for (const auto& [id, f] : readIndex(path, &env.log).frames) methods.insert(f.compress);
    EXPECT_EQ(methods, (std::set<uint8_t>{Pyxa::NONE, Pyxa::ZSTD}));  // noise frames stored as they are
}

// A writer that saves file after file through one object (as a part worker
// does) keeps the buffers over each save: the next file's frames are built
// in them, and none of the bytes they held reaches that file.
TEST(PyxaWrite, KeptBuffersServeTheNextFileAfterASave) {
    Env env;
    TempDir dir;
    std::vector<std::vector<char>> records;
    for (uint32_t i = 0; i < 6; ++i) records.push_back(textBytes(180000 + 11 * i, 40 + i));
    Pyxa pyxa(&env.framework, &env.log);
    pyxa.setLimits(0, 65536, 64, 0);
    pyxa.setThreads(2);
    pyxa.setKeepBuffers(true);
    const std::string first = dir / "one.sbx", second = dir / "two.sbx";
    for (const std::string& path : {first, second}) {
        pyxa.setFile(path);
        const uint64_t begin = path == first ? 1 : 4;
        for (uint64_t id = begin; id < begin + 3; ++id)
            ASSERT_TRUE(pyxa.add(id, records[id - 1], Pyxa::ZSTD));
        ASSERT_TRUE(pyxa.save()) << path;
        EXPECT_GT(pyxa.keptRooms(), 0u) << "after the save of " << path;
    }
    for (const std::string& path : {first, second}) {
        Pyxa back(path, &env.framework, &env.log);
        const uint64_t begin = path == first ? 1 : 4;
        for (uint64_t id = begin; id < begin + 3; ++id) EXPECT_EQ(back.get(id), records[id - 1]) << path << " " << id;
    }
}

TEST(PyxaWrite, EventsArriveAsWritePackPairsInFrameOrder) {
    Env env;
    TempDir dir;
    Pyxa pyxa(dir / "e.sbx", &env.framework, &env.log);
    pyxa.setLimits(0, 4096, 16, 0);
    pyxa.setThreads(4);
    std::vector<std::pair<Pyxa::event_t, uint64_t>> events;
    pyxa.setCallback([&](uint64_t bytes, Pyxa::event_t event) { events.emplace_back(event, bytes); });
    ASSERT_TRUE(pyxa.add(1, textBytes(5 * 4096, 1), Pyxa::ZSTD));
    ASSERT_TRUE(pyxa.save());
    const Index index = readIndex(dir / "e.sbx", &env.log);
    ASSERT_EQ(events.size(), 2 * index.frames.size());
    size_t i = 0;
    for (const auto& [id, f] : index.frames) {
        EXPECT_EQ(events[i], std::make_pair(Pyxa::WRITE, uint64_t(f.stored)));
        EXPECT_EQ(events[i + 1], std::make_pair(Pyxa::PACK, uint64_t(f.raw)));
        i += 2;
    }
}

TEST(PyxaWrite, SavesInPlaceAppendAndUnchangedSavesWriteNothing) {
    Env env;
    TempDir dir;
    const std::string path = dir / "p.sbx";
    uint64_t oldIndexAndInfo = 0;
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        ASSERT_TRUE(pyxa.add(1, textBytes(3000, 1)));
        ASSERT_TRUE(pyxa.save());
        const std::string before = readFile(path);
        Pyxa::header_t header;
        ASSERT_TRUE(Pyxa::parseHeader(before.data(), before.size(), header));
        oldIndexAndInfo = before.size() - header.infoOffset;
        ASSERT_TRUE(pyxa.save());  // open and unchanged
        EXPECT_EQ(readFile(path), before);
        ASSERT_TRUE(pyxa.add(2, textBytes(3000, 2)));
        ASSERT_TRUE(pyxa.save());
        const std::string after = readFile(path);
        ASSERT_GT(after.size(), before.size());
        EXPECT_EQ(after.substr(117, before.size() - 117), before.substr(117));  // appended after the old end
    }
    Pyxa pyxa(path, &env.framework, &env.log);
    EXPECT_EQ(pyxa.get(1), textBytes(3000, 1));
    EXPECT_EQ(pyxa.get(2), textBytes(3000, 2));
    // The earlier information block and index stay behind as garbage.
    EXPECT_EQ(readIndex(path, &env.log).header.garbage, oldIndexAndInfo);
    EXPECT_EQ(dir.names().size(), 1u);
}

TEST(PyxaWrite, NewContainerReplacesAFileAtThePath) {
    Env env;
    TempDir dir;
    const std::string path = dir / "r.sbx";
    writeFile(path, "an older file of another kind");
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        ASSERT_TRUE(pyxa.create());
        ASSERT_TRUE(pyxa.save());
    }
    Pyxa pyxa(path, &env.framework, &env.log);
    EXPECT_TRUE(pyxa.isLoaded());
    EXPECT_EQ(dir.names().size(), 1u);
}

TEST(PyxaWrite, TemporaryFileIsADotFileBesideTheContainer) {
    Env env;
    TempDir dir;
    Pyxa pyxa(dir / "box.sbx", &env.framework, &env.log);
    ASSERT_TRUE(pyxa.add(1, textBytes(1000, 1)));
    ASSERT_GT(pyxa.flush(), 0u);
    const auto names = dir.names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], std::regex("\\.box\\.sbx\\.[0-9a-f]{16}\\.tmp"))) << names[0];
    ASSERT_TRUE(pyxa.save());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"box.sbx"});
    // A discarded write removes its temporary file.
    ASSERT_TRUE(pyxa.create());
    ASSERT_TRUE(pyxa.add(1, textBytes(1000, 1)));
    ASSERT_GT(pyxa.flush(), 0u);
    EXPECT_EQ(dir.names().size(), 2u);
    pyxa.clear();
    EXPECT_EQ(dir.names(), std::vector<std::string>{"box.sbx"});
}

// Only a regular file of ours that no writer holds is swept; anything else
// that merely has a temporary file's name is the user's and stays as it is,
// and none of it may stop a pack or an in-place save (a FIFO once did).
TEST(PyxaWrite, TheSweepRemovesOnlyAStaleTemporaryOfOurs) {
    Pyxa::header_t placeholder;
    placeholder.version = Pyxa::ownVersion();
    const std::string ours = Pyxa::writeHeader(placeholder) + std::string(4096, 'f');
    const std::string notes = "my own notes, not a container\n" + std::string(200, 'n');
    struct Case {
        const char* what;
        // Makes the entry at `path`; `elsewhere` is a file outside the folder.
        std::function<void(const std::string& path, const std::string& elsewhere)> plant;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](auto& p, auto&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
        {"a symbolic link to a stale temporary",
         [&](auto& p, auto& e) {
             writeFile(e, ours);
             std::filesystem::create_symlink(e, p);
         },
         false},
        {"a user's file without the header", [&](auto& p, auto&) { writeFile(p, notes); }, false},
        {"a stale temporary", [&](auto& p, auto&) { writeFile(p, ours); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Env env;
        TempDir dir, outside;
        const std::string planted = dir / ".box.sbx.0123456789abcdef.tmp";
        const std::string elsewhere = outside / "elsewhere";
        c.plant(planted, elsewhere);
        const std::string content = std::filesystem::is_regular_file(std::filesystem::symlink_status(planted))
                                        ? readFile(planted)
                                        : std::string();
        {
            Pyxa pyxa(dir / "box.sbx", &env.framework, &env.log);
            ASSERT_TRUE(pyxa.add(1, textBytes(3000, 1)));
            ASSERT_TRUE(pyxa.save());  // through a temporary file
            ASSERT_TRUE(pyxa.add(2, textBytes(3000, 2)));
            ASSERT_TRUE(pyxa.save());  // in place
        }
        std::error_code missing;
        const auto kind = std::filesystem::symlink_status(planted, missing).type();
        if (c.removed) {
            EXPECT_EQ(kind, std::filesystem::file_type::not_found);
            EXPECT_EQ(dir.names(), std::vector<std::string>{"box.sbx"});
        } else {
            EXPECT_NE(kind, std::filesystem::file_type::not_found);
            if (kind == std::filesystem::file_type::regular) {
                EXPECT_EQ(readFile(planted), content);
            }
            EXPECT_EQ(dir.names().size(), 2u);
        }
        if (std::filesystem::exists(elsewhere)) {
            EXPECT_EQ(readFile(elsewhere), ours);
        }
        Pyxa again(dir / "box.sbx", &env.framework, &env.log);
        EXPECT_EQ(again.get(2), textBytes(3000, 2));
    }
}

// A container of record 1, 2 MiB that become garbage once it is erased, and
// record 2 of `kept` bytes, which stays.
void packWithGarbageToBe(const std::string& path, Env& env, uint64_t kept) {
    Pyxa pyxa(path, &env.framework, &env.log);
    pyxa.setLimits(0, 32u << 20, 0, 0);
    ASSERT_TRUE(pyxa.add(1, noiseBytes(2u << 20, 1)));
    ASSERT_TRUE(pyxa.add(2, noiseBytes(kept, 2), Pyxa::LZ4));
    ASSERT_TRUE(pyxa.save());
}

TEST(PyxaWrite, GarbageAboveBothThresholdsRepacks) {
    struct Case {
        uint64_t kept;  // bytes of the record that stays
        bool repacks;
    };
    // 2 MiB of garbage: above a quarter of a ~2.2 MiB data end, below a
    // quarter of a ~16 MiB one.
    for (Case test : {Case{200000, true}, Case{14u << 20, false}}) {
        SCOPED_TRACE(test.kept);
        Env env;
        TempDir dir;
        const std::string path = dir / "g.sbx";
        ASSERT_NO_FATAL_FAILURE(packWithGarbageToBe(path, env, test.kept));
        const uint64_t before = readFile(path).size();
        {
            Pyxa pyxa(path, &env.framework, &env.log);
            ASSERT_TRUE(pyxa.erase(1));
            ASSERT_TRUE(pyxa.save());
        }
        const uint64_t after = readFile(path).size();
        if (test.repacks) {
            EXPECT_LT(after, before - (2u << 20) + 4096);
            EXPECT_EQ(readIndex(path, &env.log).header.garbage, 0u);
        } else {
            EXPECT_GT(after, before);
            EXPECT_GE(readIndex(path, &env.log).header.garbage, 2u << 20);
        }
        Pyxa pyxa(path, &env.framework, &env.log);
        EXPECT_EQ(pyxa.get(2), noiseBytes(test.kept, 2));
        EXPECT_FALSE(pyxa.has(1));
        EXPECT_EQ(dir.names().size(), 1u);
    }
}

// A change of several saves keeps the container's lock from its check to its
// end: every save of its own goes, one of another object on the same file is
// refused meanwhile (and finds another file afterwards), and a repack inside
// the change leaves the new file at the name for the change's next write.
TEST(PyxaWrite, AChangeKeepsTheLockAcrossItsSavesARepackIncluded) {
    const auto bytes = [](const std::string& text) { return std::vector<char>(text.begin(), text.end()); };
    Env env;
    TempDir dir;
    const std::string path = dir / "c.sbx";
    ASSERT_NO_FATAL_FAILURE(packWithGarbageToBe(path, env, 200000));
    Pyxa ours(path, &env.framework, &env.log);
    Pyxa theirs(path, &env.framework, &env.log);
    ASSERT_TRUE(ours.has(2));
    ASSERT_TRUE(theirs.has(2));
    ASSERT_TRUE(theirs.add(4, bytes("theirs")));
    ASSERT_TRUE(ours.beginChange());

    // Their save between our check and our first write.
    EXPECT_FALSE(theirs.save());
    EXPECT_TRUE(env.logged("is being changed by another program"));
    ASSERT_TRUE(ours.add(3, bytes("in place")));
    EXPECT_TRUE(ours.save());
    // The garbage of record 1 makes this save move a new file over the name.
    const uint64_t before = readFile(path).size();
    ASSERT_TRUE(ours.erase(1));
    EXPECT_TRUE(ours.save());
    EXPECT_LT(readFile(path).size(), before);
    {
        // As the release of parts after a save checks (and holds while it works).
        std::unique_ptr<PyxaFile::Hold> hold;
        EXPECT_TRUE(ours.holdUnchanged(hold));
    }
    EXPECT_FALSE(theirs.save());
    ASSERT_TRUE(ours.add(5, bytes("after the repack")));
    EXPECT_TRUE(ours.save());
    EXPECT_FALSE(ours.changedElsewhere());
    ours.endChange();

    env.forget();
    EXPECT_FALSE(theirs.save());
    EXPECT_TRUE(env.logged("was changed by another program since it was opened"));
    Pyxa again(path, &env.framework, &env.log);
    EXPECT_FALSE(again.has(1));
    EXPECT_EQ(again.get(2), noiseBytes(200000, 2));
    EXPECT_EQ(again.get(3), bytes("in place"));
    EXPECT_FALSE(again.has(4));
    EXPECT_EQ(again.get(5), bytes("after the repack"));
}

TEST(PyxaWrite, FailedThirdFrameRollsTheWholePackBack) {
    Env env;
    TempDir dir;
    const std::string path = dir / "f.sbx";
    Pyxa pyxa(path, &env.framework, &env.log);
    pyxa.setLimits(0, 4096, 16, 0);
    bool broken = true;
    auto reader = [&](uint64_t id) {
        return [&, id](uint64_t offset, std::vector<char>& buffer) {
            if (id == 3 && broken) return false;
            const std::vector<char> all = textBytes(4096, uint32_t(id));
            std::copy(all.begin() + offset, all.begin() + offset + buffer.size(), buffer.begin());
            return true;
        };
    };
    for (uint64_t id = 1; id <= 3; ++id) ASSERT_TRUE(pyxa.addReader(id, 4096, reader(id)));
    std::vector<Pyxa::event_t> events;
    pyxa.setCallback([&](uint64_t, Pyxa::event_t event) { events.push_back(event); });
    EXPECT_EQ(pyxa.flush(), 0u);
    EXPECT_TRUE(env.logged("PYXA: Record [3] cannot be read"));
    EXPECT_TRUE(env.logged("PYXA: Frame [3] cannot be packed"));
    EXPECT_EQ(events.size(), 4u);  // frames 1 and 2 were written
    for (uint64_t id = 1; id <= 3; ++id) {
        EXPECT_TRUE(pyxa.has(id));      // still queued
        EXPECT_EQ(pyxa.slices(id), 0u);  // nothing in the index
    }
    broken = false;
    ASSERT_TRUE(pyxa.save());
    Pyxa again(path, &env.framework, &env.log);
    for (uint64_t id = 1; id <= 3; ++id) EXPECT_EQ(again.get(id), textBytes(4096, uint32_t(id)));
    EXPECT_EQ(readIndex(path, &env.log).frames.begin()->first, 4u);  // ids 1 to 3 are never issued again
}

TEST(PyxaWrite, FramesAboveTheDecodableSizeAreNotBuilt) {
    Env env;
    Pyxa pyxa(&env.framework, &env.log);
    Pyxa::record_t record;
    record.size = Pyxa::MAX_FRAME_RAW + 1;
    record.reader = [](uint64_t, std::vector<char>&) { return true; };
    Pyxa::Plan plan;
    plan.entry.id = 1;
    plan.method = Pyxa::ZSTD;
    plan.raw = record.size;
    plan.items.emplace_back(&record, 0);
    plan.slices.push_back(Pyxa::slice_t{1, 1, 0, uint32_t(record.size)});
    pyxa.buildFrame(plan);
    EXPECT_TRUE(plan.failed);
    EXPECT_TRUE(env.logged("PYXA: Frame [1] raw size 1073741825 exceeds 1073741824 bytes"));
}

TEST(PyxaWrite, EmptyPathIsRefused) {
    Env env;
    Pyxa pyxa(&env.framework, &env.log);
    ASSERT_TRUE(pyxa.add(1, textBytes(10, 1)));
    EXPECT_FALSE(pyxa.save());
    EXPECT_TRUE(env.logged("PYXA: Container file address is not set"));
}

}  // namespace
}  // namespace orvik
