// The format object's states, password flows, record queue, read-only rule,
// settings and frame decoding faults.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "format/FrameBuffers.h"
#include "format/Pyxa.h"
#include "format/testsupport/PyxaTestSupport.h"
#include "runtime/CityHash.h"

namespace orvik {
namespace {

using namespace pyxatest;

std::vector<char> bytesOf(const std::string& text) { return std::vector<char>(text.begin(), text.end()); }

// A saved container with records 1 ("one") and 2 (20000 text bytes, Zstandard).
void makeContainer(Env& env, const std::string& path, const std::string& password = "", uint16_t bits = 0) {
    Pyxa pyxa(path, &env.framework, &env.log);
    if (!password.empty()) {
        ASSERT_TRUE(pyxa.setPassword(password, "salt", bits));
    }
    ASSERT_TRUE(pyxa.add(1, bytesOf("one")));
    ASSERT_TRUE(pyxa.add(2, textBytes(20000, 2), Pyxa::ZSTD));
    ASSERT_TRUE(pyxa.save());
}

TEST(PyxaObject, NewObjectStatesAndQueue) {
    Env env;
    TempDir dir;
    Pyxa pyxa(dir / "n.sbx", &env.framework, &env.log);
    EXPECT_FALSE(pyxa.isLoaded());
    EXPECT_EQ(pyxa.version().text(), "4.0.0");
    EXPECT_EQ(pyxa.state(), Pyxa::STATE_NEW);
    ASSERT_TRUE(pyxa.add(3, bytesOf("abc")));
    EXPECT_TRUE(pyxa.isLoaded());
    EXPECT_TRUE(pyxa.has(3));
    EXPECT_EQ(pyxa.slices(3), 0u);
    EXPECT_EQ(pyxa.get(3), bytesOf("abc"));
    // Refused queue operations change nothing.
    EXPECT_FALSE(pyxa.add(0, bytesOf("x")));
    EXPECT_FALSE(pyxa.add(4, nullptr, 3));
    EXPECT_FALSE(pyxa.add(4, std::vector<char>()));
    EXPECT_FALSE(pyxa.addReader(4, 10, nullptr));
    EXPECT_FALSE(pyxa.has(4));
    EXPECT_TRUE(pyxa.erase(3));
    EXPECT_FALSE(pyxa.erase(3));
    EXPECT_FALSE(pyxa.has(3));
}

TEST(PyxaObject, RecordSizeLimitIsInclusive) {
    Env env;
    TempDir dir;
    Pyxa pyxa(dir / "l.sbx", &env.framework, &env.log);
    pyxa.setLimits(100, 0, 0, 0);
    EXPECT_TRUE(pyxa.add(1, std::vector<char>(100, 'a')));
    EXPECT_FALSE(pyxa.add(2, std::vector<char>(101, 'a')));
    EXPECT_TRUE(env.logged("PYXA: Record [2] size 101 exceeds 100 bytes"));
}

TEST(PyxaObject, ReplacingAStoredRecordDropsItsSlices) {
    Env env;
    TempDir dir;
    makeContainer(env, dir / "c.sbx");
    Pyxa pyxa(dir / "c.sbx", &env.framework, &env.log);
    EXPECT_EQ(pyxa.slices(1), 1u);
    ASSERT_TRUE(pyxa.add(1, bytesOf("uno")));
    EXPECT_EQ(pyxa.slices(1), 0u);
    EXPECT_TRUE(pyxa.has(1));
    EXPECT_EQ(pyxa.get(1), bytesOf("uno"));
    ASSERT_TRUE(pyxa.save());
    Pyxa again(dir / "c.sbx", &env.framework, &env.log);
    EXPECT_EQ(again.get(1), bytesOf("uno"));
    EXPECT_EQ(again.get(2), textBytes(20000, 2));
}

TEST(PyxaObject, PasswordFlows) {
    Env env;
    TempDir dir;
    const std::string path = dir / "p.sbx";
    makeContainer(env, path, "right", 256);
    Pyxa pyxa(path, &env.framework, &env.log);
    EXPECT_TRUE(pyxa.isEncrypted());
    EXPECT_TRUE(pyxa.get(1).empty());
    EXPECT_TRUE(env.logged("is encrypted, a password is required"));
    EXPECT_EQ(pyxa.state(), Pyxa::STATE_FAILED);
    ASSERT_TRUE(pyxa.setPassword("wrong", "salt", 256));
    EXPECT_TRUE(pyxa.get(1).empty());
    EXPECT_TRUE(env.logged("cannot be decrypted: wrong password or the container is damaged"));
    EXPECT_EQ(pyxa.state(), Pyxa::STATE_FAILED);
    ASSERT_TRUE(pyxa.setPassword("right", "salt", 128));  // the header's key size holds
    EXPECT_EQ(pyxa.get(1), bytesOf("one"));
    EXPECT_EQ(pyxa.get(2), textBytes(20000, 2));
    // A change on an open container with queued records drops them.
    ASSERT_TRUE(pyxa.add(9, bytesOf("queued")));
    ASSERT_TRUE(pyxa.setPassword("other", "salt", 256));
    EXPECT_TRUE(env.logged("changed, uncommitted records are discarded"));
    EXPECT_EQ(pyxa.state(), Pyxa::STATE_NONE);
    EXPECT_FALSE(pyxa.has(9));
}

TEST(PyxaObject, PlainContainerWithPasswordWarnsAndOpens) {
    Env env;
    TempDir dir;
    makeContainer(env, dir / "c.sbx");
    Pyxa pyxa(dir / "c.sbx", &env.framework, &env.log);
    ASSERT_TRUE(pyxa.setPassword("pw", "", 128));
    EXPECT_EQ(pyxa.get(1), bytesOf("one"));
    EXPECT_TRUE(env.logged("is not encrypted, the password is ignored"));
}

TEST(PyxaObject, KeySizesThatWouldNotEncryptAreRefused) {
    Env env;
    TempDir dir;
    for (uint16_t bits : {0, 64, 100}) {
        Pyxa pyxa(dir / "k.sbx", &env.framework, &env.log);
        env.forget();
        EXPECT_FALSE(pyxa.setPassword("secret", "", bits));
        EXPECT_TRUE(env.logged("Key size of")) << bits;
    }
    Pyxa plain(dir / "k.sbx", &env.framework, &env.log);
    EXPECT_TRUE(plain.setPassword("", "", 64));  // no password: nothing to encrypt
}

TEST(PyxaObject, EncryptionCannotChangeUnderFlushedFrames) {
    Env env;
    TempDir dir;
    const std::string path = dir / "f.sbx";
    Pyxa pyxa(path, &env.framework, &env.log);
    ASSERT_TRUE(pyxa.setPassword("first", "", 128));
    ASSERT_TRUE(pyxa.add(1, textBytes(5000, 1)));
    ASSERT_GT(pyxa.flush(), 0u);
    EXPECT_FALSE(pyxa.setPassword("second", "", 256));
    EXPECT_TRUE(env.logged("cannot change while a write is in progress"));
    EXPECT_TRUE(pyxa.setPassword("first", "", 128));  // no change
    ASSERT_TRUE(pyxa.save());
    Pyxa reader(path, &env.framework, &env.log);
    ASSERT_TRUE(reader.setPassword("first", "", 128));
    EXPECT_EQ(reader.get(1), textBytes(5000, 1));
}

TEST(PyxaObject, ReadOnlyHeaderRefusesChanges) {
    Env env;
    TempDir dir;
    const std::string path = dir / "ro.sbx";
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        pyxa.setReadOnly(true);
        pyxa.setVault(true);
        ASSERT_TRUE(pyxa.add(1, bytesOf("one")));
        ASSERT_TRUE(pyxa.save());
    }
    Pyxa pyxa(path, &env.framework, &env.log);
    EXPECT_TRUE(pyxa.isReadOnly());
    EXPECT_TRUE(pyxa.isVault());
    pyxa.setReadOnly(false);
    env.forget();
    EXPECT_FALSE(pyxa.add(2, bytesOf("two")));
    EXPECT_FALSE(pyxa.erase(1));
    pyxa.setMeta(bytesOf("meta"));  // marks modified, so save has work to refuse
    EXPECT_FALSE(pyxa.save());
    size_t refusals = 0;
    for (const auto& m : env.messages()) refusals += m == "PYXA: Container [" + path + "] is read-only";
    EXPECT_EQ(refusals, 3u);
    EXPECT_EQ(pyxa.get(1), bytesOf("one"));
}

TEST(PyxaObject, SettingsAndHeaderQueries) {
    Env env;
    TempDir dir;
    const std::string path = dir / "s.sbx";
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        pyxa.setUid("0123456789abcdef");
        pyxa.setUid("short");  // ignored
        pyxa.setPart(2, 7);
        pyxa.setThreads(0);
        ASSERT_TRUE(pyxa.save());
    }
    Pyxa pyxa(&env.framework, &env.log);
    uint32_t part = 0, parts = 0;
    std::string uid;
    ASSERT_TRUE(pyxa.part(path, part, parts, uid));
    EXPECT_EQ(part, 2u);
    EXPECT_EQ(parts, 7u);
    EXPECT_EQ(uid, "0123456789abcdef");
    writeFile(dir / "junk", "not a container at all");
    EXPECT_FALSE(pyxa.part(dir / "junk", part, parts, uid));
    pyxa.setFile(dir / "junk");
    EXPECT_EQ(pyxa.version().value(), 0u);
    EXPECT_FALSE(pyxa.isEncrypted());
    pyxa.setFile(path);
    EXPECT_EQ(pyxa.info().system, "Linux");
    EXPECT_EQ(pyxa.info().version, "3.2.1");
}

TEST(PyxaObject, DamagedStreamedFrameIsReportedAheadOfThePassword) {
    Env env;
    TempDir dir;
    const std::string path = dir / "d.sbx";
    makeContainer(env, path, "pw", 192);
    std::string file = readFile(path);
    file[Pyxa::HEADER_SIZE + 20] ^= 0x40;  // inside the first frame (record 1)
    writeFile(path, file);
    Pyxa pyxa(path, &env.framework, &env.log);
    ASSERT_TRUE(pyxa.setPassword("pw", "salt", 192));
    EXPECT_TRUE(pyxa.get(1).empty());
    EXPECT_TRUE(env.logged("] is damaged"));
    EXPECT_FALSE(env.logged("password is wrong"));
}

TEST(PyxaObject, WrongFrameKeyIsReportedAfterTheChecksum) {
    Env env;
    TempDir dir;
    // A plain index listing a frame sealed under a key the object cannot
    // derive: the checksum passes, the decryption fails.
    Crafter other(&env.log);
    other.encrypt("not-the-one", "", 128);
    other.addFrame({1, "abcdefgh"});
    Crafter c(&env.log);
    c.data = other.data;
    c.frames = other.frames;
    c.addSlice(5, 1, 0, 8);
    c.next = 2;
    writeFile(dir / "w.sbx", c.file());
    Pyxa pyxa(dir / "w.sbx", &env.framework, &env.log);
    EXPECT_TRUE(pyxa.get(5).empty());
    EXPECT_TRUE(env.logged("PYXA: Frame [1] of container [" + dir / "w.sbx" + "] is damaged or the password is wrong"));
}

TEST(PyxaObject, FrameClaimingAHugeRawSizeFailsWithoutReservingIt) {
    Env env;
    TempDir dir;
    for (uint8_t layout : {0, 1}) {
        Crafter c(&env.log);
        c.addFrame({1, std::string(1000, 'z'), Pyxa::ZSTD});
        c.frames[1].raw = 0xFFFFFFF0u;  // 4 GiB claimed by a tiny frame
        c.frames[1].layout = layout;
        if (layout == 1) c.frames[1].checksum = Pyxa::frameChecksum(c.data.data(), c.data.size(), 1);
        c.addSlice(5, 1, 0, 1000);
        c.next = 2;
        writeFile(dir / "h.sbx", c.file());
        env.forget();
        Pyxa pyxa(dir / "h.sbx", &env.framework, &env.log);
        EXPECT_TRUE(pyxa.get(5).empty());
        EXPECT_TRUE(env.logged("has wrong size") || env.logged("cannot be decompressed")) << int(layout);
    }
}

// A frame decodes straight into a buffer of its recorded raw size, a fresh
// one or one kept from a larger frame before it: a recorded size that is
// wrong either way, a payload cut short or a bomb that expands far past the
// claim is refused with its reason, for every method, and the buffer it was
// decoded into serves the next frame with that frame's bytes alone.
TEST(PyxaObject, AFrameWhoseRecordedSizeOrPayloadIsWrongIsRefusedIntoEveryBuffer) {
    enum fault_t { SIZE_SHORT_BY_ONE, SIZE_HALF, SIZE_OVER_BY_ONE, PAYLOAD_CUT, BOMB };
    const struct {
        const char* what;
        fault_t fault;
    } faults[] = {{"raw size one short", SIZE_SHORT_BY_ONE},
                  {"raw size half", SIZE_HALF},
                  {"raw size one over", SIZE_OVER_BY_ONE},
                  {"payload cut in half", PAYLOAD_CUT},
                  {"bomb", BOMB}};
    const uint8_t methods[] = {Pyxa::ZSTD, Pyxa::BROTLI, Pyxa::LZ4,  Pyxa::GZIP,  Pyxa::ZLIB,
                               Pyxa::DEFLATE, Pyxa::BZIP2, Pyxa::LZMA, Pyxa::SNAPPY};
    const std::vector<char> good = textBytes(300000, 3);  // frame 2: lends its buffer
    const std::vector<char> text = textBytes(200000, 4);  // frame 1 as it should be
    Env env;
    TempDir dir;
    for (const uint8_t method : methods)
        for (const auto& f : faults)
            for (const bool kept : {false, true}) {
                SCOPED_TRACE(std::string(f.what) + " method " + std::to_string(method) +
                             (kept ? " kept buffer" : " fresh buffer"));
                Crafter c(&env.log);
                const std::vector<char> source = f.fault == BOMB ? std::vector<char>(2 << 20, 'z') : text;
                c.addFrame({1, std::string(source.begin(), source.end()), method});
                c.addFrame({2, std::string(good.begin(), good.end()), Pyxa::ZSTD});
                Pyxa::frame_t& entry = c.frames[1];
                switch (f.fault) {
                    case SIZE_SHORT_BY_ONE: entry.raw -= 1; break;
                    case SIZE_HALF: entry.raw /= 2; break;
                    case SIZE_OVER_BY_ONE: entry.raw += 1; break;
                    case BOMB: entry.raw = uint32_t(text.size()); break;
                    case PAYLOAD_CUT: {
                        // Cut where the checksum still holds: only the decoder can tell.
                        const size_t cut = entry.stored / 2;
                        std::string kept = c.data.substr(0, c.frames[2].offset - Pyxa::HEADER_SIZE);
                        const std::string second = c.data.substr(c.frames[2].offset - Pyxa::HEADER_SIZE);
                        kept.resize(entry.offset - Pyxa::HEADER_SIZE + cut);
                        c.frames[2].offset = Pyxa::HEADER_SIZE + kept.size();
                        c.data = kept + second;
                        entry.stored = uint32_t(cut);
                        entry.checksum = CityHash64(c.data.data() + entry.offset - Pyxa::HEADER_SIZE, cut);
                        break;
                    }
                }
                c.addSlice(5, 1, 0, uint32_t(std::min<uint64_t>(entry.raw, text.size())));
                c.addSlice(6, 2, 0, uint32_t(good.size()));
                c.next = 3;
                writeFile(dir / "f.sbx", c.file());
                env.forget();
                Pyxa pyxa(dir / "f.sbx", &env.framework, &env.log);
                pyxa.setCacheCapacity(1);  // each frame is let go after its read
                frames::beginKeeping();
                if (kept) {
                    ASSERT_EQ(pyxa.get(6), good);
                }
                EXPECT_TRUE(pyxa.get(5).empty());
                EXPECT_TRUE(env.logged("has wrong size") || env.logged("cannot be decompressed"));
                EXPECT_EQ(pyxa.get(6), good);
                frames::endKeeping();
            }
}

// A frame read into room that nothing fills first: when the file holds
// fewer of its stored bytes than the index says (cut short while a reading
// pass holds it open), the read is refused, even where the room still holds
// that very frame's bytes from the read before and would pass its checks.
TEST(PyxaObject, AFrameTheFileHoldsOnlyPartOfIsRefusedWhereItWasReadWholeBefore) {
    const uint8_t methods[] = {Pyxa::ZSTD, Pyxa::BROTLI};
    for (uint8_t method : methods) {
        SCOPED_TRACE(int(method));
        Env env;
        TempDir dir;
        const std::string path = dir / "cut.sbx";
        const std::vector<char> bytes = textBytes(200000, 7);
        {
            Pyxa writer(path, &env.framework, &env.log);
            ASSERT_TRUE(writer.add(1, bytes, method));
            ASSERT_TRUE(writer.save());
        }
        Pyxa pyxa(path, &env.framework, &env.log);
        pyxa.beginReading();
        std::vector<char> whole;
        ASSERT_TRUE(pyxa.read(1, whole));
        EXPECT_EQ(whole, bytes);
        // Nothing cached: the next read decodes the frame again.
        pyxa.setCacheCapacity(1);
        ASSERT_EQ(::truncate(path.c_str(), 300), 0);
        std::vector<char> again;
        EXPECT_FALSE(pyxa.read(1, again));
        EXPECT_TRUE(again.empty() || again != bytes);
        pyxa.endReading();
    }
}

TEST(PyxaObject, RecordWhoseSlicesExceedTheLimitIsRefused) {
    Env env;
    TempDir dir;
    Crafter c(&env.log);
    c.addFrame({1, std::string(1000, 'q')});
    for (int i = 0; i < 50; ++i) c.addSlice(5, 1, 0, 1000);  // 50 000 bytes claimed
    c.next = 2;
    writeFile(dir / "s.sbx", c.file());
    Pyxa pyxa(dir / "s.sbx", &env.framework, &env.log);
    pyxa.setLimits(10000, 0, 0, 0);
    EXPECT_TRUE(pyxa.get(5).empty());
    EXPECT_TRUE(env.logged("PYXA: Record [5] size 50000 exceeds 10000 bytes"));
    pyxa.setLimits(0, 0, 0, 0);
    EXPECT_EQ(pyxa.get(5).size(), 50000u);
}

TEST(PyxaObject, UnavailableMethodsFailCleanly) {
    Env env;
    TempDir dir;
    // Reading: only the frame that asks for Lizard or Density fails.
    struct Kind {
        uint8_t compress, layout;
        const char* message;
    };
    for (Kind kind : {Kind{Pyxa::LIZARD, 0, "Lizard: Method is not available in this build"},
                      Kind{Pyxa::LIZARD, 1, "Lizard: Method is not available in this build"},
                      Kind{Pyxa::DENSITY, 0, "Density: Method is not available in this build"}}) {
        SCOPED_TRACE(int(kind.compress) * 10 + kind.layout);
        Crafter c(&env.log);
        c.addFrame({1, "plain-bytes"});
        c.addFrame({2, "xxxxxxxx"});
        c.frames[2].compress = kind.compress;
        c.frames[2].layout = kind.layout;
        c.frames[2].checksum = Pyxa::frameChecksum(c.data.data() + 11, 8, kind.layout);
        c.addSlice(5, 1, 0, 11);
        c.addSlice(6, 2, 0, 8);
        c.next = 3;
        writeFile(dir / "lz.sbx", c.file());
        env.forget();
        Pyxa pyxa(dir / "lz.sbx", &env.framework, &env.log);
        EXPECT_TRUE(pyxa.get(6).empty());
        EXPECT_TRUE(env.logged(kind.message));
        EXPECT_EQ(pyxa.get(5), bytesOf("plain-bytes"));
    }
    // Writing: the save fails and the queue stays.
    for (uint8_t method : {Pyxa::LIZARD, Pyxa::DENSITY}) {
        Pyxa writer(dir / "w.sbx", &env.framework, &env.log);
        ASSERT_TRUE(writer.add(1, textBytes(5000, 1), method));
        EXPECT_FALSE(writer.save());
        EXPECT_TRUE(writer.has(1));
        EXPECT_FALSE(std::filesystem::exists(dir / "w.sbx"));
    }
}

TEST(PyxaObject, CacheIsBoundedByBytesAndEventsFollowDecoding) {
    Env env;
    TempDir dir;
    const std::string path = dir / "cache.sbx";
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        pyxa.setLimits(0, 4096, 16, 0);
        ASSERT_TRUE(pyxa.add(1, textBytes(4096, 1), Pyxa::ZSTD));
        // Compressed: a plain frame is read from the file, not kept.
        ASSERT_TRUE(pyxa.add(2, textBytes(10000, 2), Pyxa::ZSTD));
        ASSERT_TRUE(pyxa.save());
    }
    Pyxa pyxa(path, &env.framework, &env.log);
    pyxa.setLimits(0, 0, 0, 8192);
    std::vector<std::pair<Pyxa::event_t, uint64_t>> events;
    std::vector<uint64_t> raw;
    pyxa.setCallback([&](uint64_t bytes, Pyxa::event_t event) {
        if (event == Pyxa::UNPACK) raw.push_back(bytes);
        else events.emplace_back(event, bytes);
    });
    pyxa.get(1);
    pyxa.get(1);
    EXPECT_EQ(events.size(), 1u);  // the second read hit the cache
    EXPECT_EQ(events[0].first, Pyxa::READ);
    EXPECT_LT(events[0].second, 4096u);  // stored (compressed) size
    EXPECT_EQ(raw, std::vector<uint64_t>{4096u});  // and the raw size of the same frame
    pyxa.get(2);  // frames 2 and 3 of record 2 push frame 1 out
    const size_t afterTwo = events.size();
    pyxa.get(1);
    EXPECT_EQ(events.size(), afterTwo + 1);
    pyxa.setLimits(0, 0, 0, 1000);  // smaller than any frame: nothing is kept
    pyxa.get(1);
    pyxa.get(1);
    EXPECT_EQ(events.size(), afterTwo + 3);
}

TEST(PyxaObject, ReadersArrivingTogetherDecodeAFrameOnce) {
    Env env;
    TempDir dir;
    const std::string path = dir / "together.sbx";
    const std::vector<char> text = textBytes(4 * 1048576, 3);
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        ASSERT_TRUE(pyxa.add(1, text, Pyxa::ZSTD));
        ASSERT_TRUE(pyxa.save());
    }
    // Fresh objects, so every round starts with an empty cache; the race of
    // readers marking the frame shows in some rounds only.
    for (int round = 0; round < 20; ++round) {
        Pyxa pyxa(path, &env.framework, &env.log);
        std::atomic<int> decodes{0};
        pyxa.setCallback([&](uint64_t, Pyxa::event_t event) {
            if (event == Pyxa::READ) ++decodes;
        });
        std::vector<char> got[4];
        {
            std::vector<std::jthread> readers;
            for (uint64_t i = 0; i < 4; ++i)
                readers.emplace_back([&, i] { pyxa.readRange(1, i * 1000000, 100, got[i]); });
        }
        for (uint64_t i = 0; i < 4; ++i)
            ASSERT_EQ(got[i], std::vector<char>(text.begin() + i * 1000000, text.begin() + i * 1000000 + 100)) << i;
        ASSERT_EQ(decodes.load(), 1) << "round " << round;
    }
}

// A cache with room for one frame lets it go before the next is decoded,
// not after: the next decodes into its buffer (while buffers are kept), so
// the two are never held at once; and the cache then holds the new one.
TEST(PyxaObject, AFramePushingTheLastOneOutOfTheCacheDecodesIntoItsBuffer) {
    constexpr uint32_t FRAME = 256 * 1024;
    Env env;
    TempDir dir;
    const std::string path = dir / "room.sbx";
    const std::vector<char> bytes = textBytes(2 * FRAME, 3);
    {
        Pyxa writer(path, &env.framework, &env.log);
        writer.setLimits(0, FRAME, 16, 0);
        ASSERT_TRUE(writer.add(1, bytes, Pyxa::ZSTD));
        ASSERT_TRUE(writer.save());
    }
    Pyxa pyxa(path, &env.framework, &env.log);
    const std::vector<uint64_t> ids = pyxa.recordFrames(1);
    ASSERT_EQ(ids.size(), 2u);
    pyxa.setCacheCapacity(FRAME);
    frames::beginKeeping();
    Pyxa::buffer_t first = pyxa.frame(ids[0]);
    ASSERT_TRUE(first);
    const char* room = first->data();
    first.reset();  // the cache alone holds it now
    Pyxa::buffer_t second = pyxa.frame(ids[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->data(), room);
    EXPECT_TRUE(std::equal(second->begin(), second->end(), bytes.begin() + FRAME));
    EXPECT_EQ(pyxa.cacheCapacity(), uint64_t(FRAME));
    second.reset();
    // Held by the cache alone, the second frame is the one a read finds.
    uint64_t decoded = 0;
    pyxa.setCallback([&](uint64_t, Pyxa::event_t event) { decoded += event == Pyxa::READ; });
    EXPECT_TRUE(pyxa.frame(ids[1]));
    EXPECT_EQ(decoded, 0u);
    frames::endKeeping();
}

TEST(PyxaObject, CacheEvictsLeastRecentlyUsed) {
    Env env;
    Pyxa::Cache cache(&env.log);
    cache.setCapacity(300);
    auto frame = [](size_t n) { return std::make_shared<std::vector<char>>(n); };
    cache.put(1, frame(100));
    cache.put(2, frame(100));
    cache.put(3, frame(100));
    ASSERT_TRUE(cache.get(1));  // 1 is now the most recent
    cache.put(4, frame(100));   // evicts 2
    EXPECT_FALSE(cache.get(2));
    EXPECT_TRUE(cache.get(1) && cache.get(3) && cache.get(4));
    cache.put(3, frame(50));  // replacing counts the new size only
    EXPECT_EQ(cache.used(), 250u);
    cache.put(5, frame(301));  // too large to keep
    EXPECT_FALSE(cache.get(5));
    cache.setCapacity(100);
    EXPECT_LE(cache.used(), 100u);
    cache.clear();
    EXPECT_EQ(cache.used(), 0u);
}

TEST(PyxaObject, AutoChoosesByContent) {
    Env env;
    Pyxa pyxa(&env.framework, &env.log);
    const std::vector<char> zeros(257, 0);
    EXPECT_NE(pyxa.chooseMethod(zeros.data(), zeros.size()), Pyxa::NONE);
    EXPECT_EQ(pyxa.chooseMethod(zeros.data(), 256), Pyxa::NONE);
    const std::vector<char> noise = noiseBytes(100000, 5);
    EXPECT_EQ(pyxa.chooseMethod(noise.data(), noise.size()), Pyxa::NONE);
}

TEST(PyxaObject, ReadersShareTheObjectWhileItOpens) {
    Env env;
    TempDir dir;
    makeContainer(env, dir / "c.sbx");
    Pyxa pyxa(dir / "c.sbx", &env.framework, &env.log);
    std::vector<std::thread> readers;
    std::atomic<int> good{0};
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&]() {
            for (int i = 0; i < 20; ++i) good += pyxa.get(2) == textBytes(20000, 2);
        });
    for (auto& r : readers) r.join();
    EXPECT_EQ(good.load(), 80);
}


TEST(PyxaObject, InformationAndMetaTravelWithTheCommit) {
    Env env;
    TempDir dir;
    const std::string path = dir / "i.sbx";
    makeContainer(env, path);
    uint64_t created = 0;
    {
        Pyxa pyxa(path, &env.framework, &env.log);
        created = pyxa.info().created;
        Pyxa::info_t info = pyxa.info();
        info.author = "Bea";
        info.copyright = "(c) Bea";
        pyxa.setInfo(info);  // the container is not open yet: no change to save
        EXPECT_TRUE(pyxa.save());
        pyxa.setInfo(info);  // now it is open
        pyxa.setMeta(bytesOf("tree"));
        ASSERT_TRUE(pyxa.save());
    }
    Pyxa pyxa(path, &env.framework, &env.log);
    const Pyxa::info_t info = pyxa.info();
    EXPECT_EQ(info.author, "Bea");
    EXPECT_EQ(info.copyright, "(c) Bea");
    EXPECT_EQ(info.created, created);  // stamped once
    EXPECT_GE(info.modified, created);
    EXPECT_EQ(pyxa.meta(), bytesOf("tree"));
    EXPECT_EQ(pyxa.get(1), bytesOf("one"));
    // A new object that holds only a meta blob counts as loaded.
    Pyxa fresh(dir / "m.sbx", &env.framework, &env.log);
    fresh.setMeta(bytesOf("x"));
    EXPECT_TRUE(fresh.isLoaded());
}

TEST(PyxaObject, QueriesAndReadsWaitForASaveInAnotherThread) {
    Env env;
    TempDir dir;
    const std::string path = dir / "busy.sbx";
    makeContainer(env, path);
    Pyxa pyxa(path, &env.framework, &env.log);
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::thread reader([&]() {
        while (!stop) {
            if (pyxa.get(1) != bytesOf("one")) ++wrong;
            if (pyxa.info().system != "Linux") ++wrong;
            if (pyxa.isEncrypted()) ++wrong;
            pyxa.maxFrameSize();
        }
    });
    for (uint64_t id = 10; id < 20; ++id) {
        ASSERT_TRUE(pyxa.add(id, textBytes(50000, uint32_t(id)), Pyxa::LZ4));
        ASSERT_TRUE(pyxa.save());
    }
    stop = true;
    reader.join();
    EXPECT_EQ(wrong.load(), 0);
    for (uint64_t id = 10; id < 20; ++id) EXPECT_EQ(pyxa.get(id), textBytes(50000, uint32_t(id)));
}

}  // namespace
}  // namespace orvik
