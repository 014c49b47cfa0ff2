#include "store/EXIF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <random>
#include <thread>

#include <brotli/encode.h>

#include "runtime/CityHash.h"
#include "store/testsupport/LogRecorder.h"

namespace {

using orvik::EXIF;
using orvik::testsupport::LogRecorder;
using Bytes = std::vector<char>;

void putLE(Bytes& out, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) out.push_back(char(uint8_t(value >> (8 * i))));
}

// A stored blob: method 0, count, then (key, length, bytes) per entry.
struct Entry {
    uint64_t key;
    uint64_t length;
    std::string bytes;
};
Bytes blob(uint64_t count, const std::vector<Entry>& entries) {
    Bytes out{0};
    putLE(out, count, 4);
    for (const Entry& e : entries) {
        putLE(out, e.key, 8);
        putLE(out, e.length, 8);
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    }
    return out;
}

// Every code a store's map may be given that this build compresses with.
constexpr uint8_t MAP_METHODS[] = {1, 2, 3, 4, 5, 6, 8, 9, 11};

class EXIFTest : public ::testing::Test {
protected:
    LogRecorder rec;
    EXIF map{&rec.fw(), rec.log()};
};

TEST_F(EXIFTest, TypedRecordsSurviveDumpAndLoad) {
    EXIF::head_t head{};
    for (size_t i = 0; i < head.size(); ++i) head[i] = char(i * 7 + 1);
    const std::string text(300, 'x');  // makes the payload long enough to compress
    ASSERT_TRUE(map.setByte("os", 3));
    ASSERT_TRUE(map.setNumber("idw", 0x0102030405060708ull));
    ASSERT_TRUE(map.setText("owner", text));
    ASSERT_TRUE(map.setBytes("hnsw", Bytes{'\0', '\1', '\xff'}));
    ASSERT_TRUE(map.setHead("head_1_2", head));
    ASSERT_TRUE(map.setIndex("index_0", {42, 7}));

    for (const uint8_t method : {uint8_t(0), uint8_t(6), uint8_t(3)}) {
        map.setMethod(method);
        const Bytes dumped = map.dump();
        ASSERT_FALSE(dumped.empty());
        EXPECT_EQ(uint8_t(dumped[0]), method) << "payload of 300+ bytes compresses";
        EXIF copy(&rec.fw(), rec.log());
        copy.load(dumped);
        EXPECT_EQ(copy.size(), 6u);
        EXPECT_EQ(copy.byte("os"), 3);
        EXPECT_EQ(copy.number("idw"), 0x0102030405060708ull);
        EXPECT_EQ(copy.text("owner"), text);
        EXPECT_EQ(copy.bytes("hnsw"), (Bytes{'\0', '\1', '\xff'}));
        EXPECT_EQ(copy.head("head_1_2"), head);
        EXPECT_EQ(copy.index("index_0"), EXIF::index_t(42, 7));
        copy.setMethod(method);
        EXPECT_EQ(copy.dump(), dumped);
    }
    EXPECT_TRUE(rec.empty());
}

TEST_F(EXIFTest, TakeGivesTheDumpAndEmptiesTheMap) {
    // Loaded entries, one changed in place, one changed to another length,
    // one erased, and new ones: the blob merges all of them.
    const std::string text(400, 'y');
    map.setText("kept", "1234");
    map.setText("same", "abcd");
    map.setText("longer", "ab");
    map.setText("gone", "zz");
    map.setMethod(6);
    map.load(map.dump());
    ASSERT_EQ(map.size(), 4u);
    map.setText("same", "wxyz");
    map.setText("longer", "abcdef");
    map.erase("gone");
    map.setText("new", text);
    std::vector<char> graph(5000, 'g');
    const char* bytes = graph.data();
    ASSERT_TRUE(map.setBytes("hnsw", std::move(graph)));
    EXPECT_TRUE(graph.empty()) << "a value that does not go in place takes the vector's memory";
    EXPECT_EQ(map.bytes("hnsw"), std::vector<char>(5000, 'g'));
    EXPECT_EQ(EXIF::View(map).find(EXIF::hash("hnsw")).data, bytes);

    for (const uint8_t method : {uint8_t(0), uint8_t(6)}) {
        map.setMethod(method);
        const Bytes dumped = map.dump();
        EXIF copy(&rec.fw(), rec.log());
        copy.load(dumped);
        copy.setMethod(method);
        const Bytes taken = copy.take();
        EXPECT_EQ(taken, dumped) << int(method);
        EXPECT_TRUE(copy.empty());
        EXPECT_FALSE(copy.has("kept"));
        EXPECT_EQ(copy.method(), method) << "the method stays";
    }
    const Bytes dumped = map.dump();
    EXPECT_EQ(map.take(), dumped);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.dump(), map.take()) << "an empty map takes as it dumps";
    EXIF copy(&rec.fw(), rec.log());
    copy.load(dumped);
    EXPECT_EQ(copy.size(), 5u);
    EXPECT_EQ(copy.text("same"), "wxyz");
    EXPECT_EQ(copy.text("longer"), "abcdef");
    EXPECT_FALSE(copy.has("gone"));
    EXPECT_EQ(copy.text("new"), text);
    EXPECT_TRUE(rec.empty());
}

// Values appended (a pack's node records) join the loaded, changed and new
// ones in one blob, in key order, as if each had been set as usual; of a key
// appended twice the last value counts; values larger than a block of their
// own and values on either side of switching appending on and off alike.
TEST_F(EXIFTest, AppendedValuesDumpAndTakeAsValuesSetAsUsual) {
    const std::string large(3 << 20, 'L');
    auto fill = [&](EXIF& target, bool appending) {
        target.setText("loaded", "from the load");
        target.setText("changed", "old");
        target.setMethod(0);
        target.load(target.dump());
        target.setText("changed", "new value");
        target.setText("before", "set before appending");
        if (appending) target.appendNew(true, 4);
        for (int i = 0; i < 300; ++i) target.setText("name_" + std::to_string(i), std::string(size_t(i % 40 + 1), char('a' + i % 26)));
        target.setText("large", large);
        target.setIndex("index_7", {7, 1});
        if (appending) target.appendNew(false);
        target.setNumber("count", 300);
    };
    EXIF usual(&rec.fw(), rec.log());
    fill(usual, false);
    fill(map, true);
    EXPECT_EQ(map.size(), usual.size());
    const Bytes dumped = usual.dump();
    EXPECT_EQ(map.dump(), dumped) << "a dump leaves the appended values in place";
    EXPECT_EQ(map.dump(), dumped);
    EXPECT_EQ(map.take(), dumped);
    EXPECT_TRUE(map.empty());

    // A key appended twice: its last value, counted once in the blob.
    map.appendNew(true);
    map.setText("twice", "first");
    map.setText("other", "x");
    map.setText("twice", "second");
    map.appendNew(false);
    EXIF copy(&rec.fw(), rec.log());
    copy.load(map.take());
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy.text("twice"), "second");

    // Many keys each set in rounds among the others, more than a sort
    // handles by insertion alone: every key keeps the value of the last round.
    map.appendNew(true);
    for (int round = 0; round < 5; ++round)
        for (int i = 0; i < 200; ++i) map.setText("key_" + std::to_string(i), "round " + std::to_string(round));
    map.appendNew(false);
    EXIF rounds(&rec.fw(), rec.log());
    rounds.load(map.take());
    EXPECT_EQ(rounds.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(rounds.text("key_" + std::to_string(i)), "round 4") << i;
    EXPECT_TRUE(rec.empty());
}

// A map that is taken compresses its payload as it makes it, never whole:
// the blob is the dump's byte for byte, at every size around the pieces the
// payload is handed over in and the encoder's blocks, compressible or not,
// with loaded, changed, erased and appended values.
TEST_F(EXIFTest, ATakenMapIsItsDumpByteForByteAtEverySize) {
    constexpr size_t MIB = size_t(1) << 20;
    struct Case {
        const char* what;
        size_t payload;  // bytes of the payload, count and heads included
        bool noise;      // random bytes, which do not shrink
        bool last = false;  // the large value is the payload's last entry
    };
    const Case cases[] = {
        {"less than a piece", 2100, false},
        {"one encoder block", 65536, false},
        {"one piece exactly", MIB, false},
        {"one piece and a byte", MIB + 1, false},
        {"two pieces exactly", 2 * MIB, false},
        {"some pieces", 3 * MIB + 12345, false},
        {"some pieces, last", 3 * MIB + 12345, false, true},
        {"noise", MIB + 777, true},
    };
    std::mt19937 random(43);
    for (const uint8_t method : MAP_METHODS)
    for (const Case& c : cases) {
        // Past a piece, LZMA and Bzip2 take seconds: their output never
        // depends on the pieces (the compressor's tests show it).
        if ((method == 2 || method == 5) && c.payload > MIB + 1) continue;
        SCOPED_TRACE(std::string(c.what) + ", method " + std::to_string(method));
        map.clear();
        auto fill = [&](EXIF& target) {
            target.setMethod(method);
            target.setText("loaded", "from the load");
            target.setText("erased", "goes");
            target.load(target.dump());
            target.erase("erased");
            target.setText("changed", std::string(100, 'c'));
            target.appendNew(true, 8);
            for (int i = 0; i < 50; ++i) target.setText("name_" + std::to_string(i), std::string(20, char('a' + i % 26)));
        };
        EXIF dumping(&rec.fw(), rec.log());
        fill(dumping);
        fill(map);
        // One value brings the payload to its size: 4 + 16 per entry + bytes.
        const Bytes base = dumping.dump();
        EXIF probe(&rec.fw(), rec.log());
        probe.load(base);
        probe.setMethod(0);
        const size_t size = probe.dump().size() - 1;
        ASSERT_LT(size + 16, c.payload);
        std::string filler(c.payload - size - 16, '\0');
        for (size_t i = 0; i < filler.size(); ++i)
            filler[i] = c.noise ? char(random()) : char("stowbox packs the map"[(i * 7 + i / 97) % 21]);
        // Its key: one that sorts after every other, or one with others
        // after it.
        uint64_t highest = 0;
        for (const char* key : {"loaded", "changed"}) highest = std::max(highest, EXIF::hash(key));
        for (int i = 0; i < 50; ++i) highest = std::max(highest, EXIF::hash("name_" + std::to_string(i)));
        std::string key = "filler";
        for (int i = 0; (EXIF::hash(key) > highest) != c.last; ++i) key = "filler_" + std::to_string(i);
        dumping.setText(key, filler);
        map.setText(key, filler);
        dumping.appendNew(false);
        map.appendNew(false);
        const Bytes dumped = dumping.dump();
        if (!c.noise) {
            EXPECT_EQ(dumped[0], method);
        }
        const Bytes taken = map.take();
        ASSERT_EQ(taken.size(), dumped.size());
        EXPECT_TRUE(taken == dumped);
        EXPECT_TRUE(map.empty());
        EXIF reader(&rec.fw(), rec.log());
        reader.load(taken);
        EXPECT_EQ(reader.text(key), filler);
    }
    EXPECT_TRUE(rec.empty()) << rec.text();
}

// A value written only when the map is dumped or taken gives the blob the
// same value set as bytes gives, whatever its size against the encoder's
// pieces, whatever else the map holds, for a method fed in pieces (Brotli),
// one that is not (Zstandard) and none; its writer may hand it in pieces of
// any size.
TEST_F(EXIFTest, ADeferredValueDumpsAndIsTakenAsTheSameValueSetAsBytes) {
    constexpr size_t MIB = size_t(1) << 20;
    struct Case {
        const char* what;
        size_t size;
        bool others;  // loaded, changed and appended records beside it
    };
    const Case cases[] = {
        {"one byte, alone", 1, false},
        {"one byte among others", 1, true},
        {"a small payload, alone", 200, false},
        {"just below a piece with its head", MIB - 16 - 4 - 1, false},
        {"a piece with its head and the count", MIB - 16 - 4, false},
        {"one piece among others", MIB, true},
        {"a piece and a byte", MIB + 1, false},
        {"some pieces among others", 3 * MIB + 4321, true},
    };
    std::mt19937 random(7);
    for (const uint8_t method : {uint8_t(6), uint8_t(3), uint8_t(0)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", method " + std::to_string(method));
            std::string value(c.size, '\0');
            for (size_t i = 0; i < value.size(); ++i) value[i] = char("deferred graph bytes"[(i * 5 + i / 89) % 20]);
            auto fill = [&](EXIF& target) {
                target.setMethod(method);
                if (!c.others) return;
                target.setText("loaded", "from the load");
                target.setText("hnsw", "an old record that the new one replaces");
                target.load(target.dump());
                target.setText("changed", std::string(300, 'c'));
                target.appendNew(true, 8);
                for (int i = 0; i < 40; ++i) target.setText("name_" + std::to_string(i), std::string(20, 'n'));
                target.appendNew(false);
            };
            EXIF eager(&rec.fw(), rec.log());
            fill(eager);
            eager.setText("hnsw", value);
            fill(map);
            size_t calls = 0;
            ASSERT_TRUE(map.setDeferred("hnsw", value.size(), [&](const EXIF::Sink& sink) {
                ++calls;
                // Pieces of uneven sizes, some of them empty.
                for (size_t at = 0; at < value.size();) {
                    const size_t n = std::min<size_t>(value.size() - at, random() % 70000);
                    if (!sink(value.data() + at, n)) return false;
                    at += n;
                }
                return true;
            }));
            EXPECT_TRUE(map.has("hnsw"));
            EXPECT_EQ(map.size(), eager.size());
            const Bytes expected = eager.dump();
            EXPECT_TRUE(map.dump() == expected);
            const Bytes taken = map.take();
            ASSERT_EQ(taken.size(), expected.size());
            EXPECT_TRUE(taken == expected);
            EXPECT_EQ(calls, 2u);
            EXPECT_TRUE(map.empty());
            EXIF reader(&rec.fw(), rec.log());
            reader.load(taken);
            EXPECT_EQ(reader.text("hnsw"), value);
        }
    }
    EXPECT_TRUE(rec.empty());
}

// A writer that fails, or hands more or fewer bytes than it announced, fails
// the dump and the take (every entry after it would be shifted); a value set
// or erased under its key afterwards replaces it.
TEST_F(EXIFTest, ADeferredValueOfAnotherSizeOrAFailedWriterFailsTheBlob) {
    struct Case {
        const char* what;
        size_t announced;
        size_t handed;
        bool result;
    };
    const Case cases[] = {
        {"fewer bytes", 5000, 4999, true},
        {"more bytes", 5000, 5001, true},
        {"a writer that fails", 5000, 2000, false},
        {"a writer that fails after every byte", 5000, 5000, false},
        {"fewer bytes, small", 100, 99, true},
    };
    for (const uint8_t method : {uint8_t(6), uint8_t(0)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", method " + std::to_string(method));
            LogRecorder log;
            EXIF target(&log.fw(), log.log());
            target.setMethod(method);
            target.setText("owner", std::string(400, 'o'));
            const std::string bytes(c.handed, 'b');
            ASSERT_TRUE(target.setDeferred("hnsw", c.announced, [&](const EXIF::Sink& sink) {
                return sink(bytes.data(), bytes.size()) && c.result;
            }));
            EXPECT_TRUE(target.dump().empty());
            EXPECT_TRUE(target.take().empty());
            EXPECT_TRUE(log.has("EXIF: Metadata cannot be written", orvik::Log::ERROR)) << log.text();
        }
    }

    // Replaced by a value set as usual, or erased: the writer is not called,
    // and a loaded value it stood for does not come back.
    for (const bool erased : {false, true}) {
        SCOPED_TRACE(erased ? "erased" : "set anew");
        EXIF target(&rec.fw(), rec.log());
        target.setText("hnsw", "the loaded record");
        target.load(target.dump());
        ASSERT_TRUE(target.setDeferred("hnsw", 10, [](const EXIF::Sink&) { return false; }));
        EXPECT_EQ(target.size(), 1u);
        // Lookups do not see the deferred value, nor the one it replaced.
        EXPECT_EQ(target.text("hnsw"), "");
        if (erased) EXPECT_TRUE(target.erase("hnsw"));
        else EXPECT_TRUE(target.setText("hnsw", "plain"));
        EXPECT_EQ(target.size(), erased ? 0u : 1u);
        EXPECT_EQ(target.has("hnsw"), !erased);
        const Bytes taken = target.take();
        EXIF reader(&rec.fw(), rec.log());
        reader.load(taken);
        EXPECT_EQ(reader.text("hnsw"), erased ? "" : "plain");
    }
    EXPECT_FALSE(map.setDeferred("", 10, [](const EXIF::Sink&) { return true; }));
    EXPECT_FALSE(map.setDeferred("hnsw", 0, [](const EXIF::Sink&) { return true; }));
    EXPECT_TRUE(rec.empty());
}

// A late value (its size and writer known only when asked) is taken and
// dumped as the same value set as bytes. It is asked for only when the
// payload is made up to it: the values before it ("mtime" lies below
// "hnsw" in key order, "count" above) are written first, into the encoder
// where it needs no whole size first (Brotli, a megabyte or more without
// the value). A take whose encoder needs the whole size asks first. A
// refusal fails the blob without a log line; a late value without size or
// writer fails it as a writer does.
TEST_F(EXIFTest, ALateValueIsAskedForWhereTheEncoderComesToIt) {
    ASSERT_LT(EXIF::hash("mtime"), EXIF::hash("hnsw"));
    ASSERT_LT(EXIF::hash("hnsw"), EXIF::hash("count"));
    constexpr size_t MIB = size_t(1) << 20;
    struct Case {
        uint8_t method;
        size_t others;  // bytes of the values beside the late one
        bool askedWhereMet;
    };
    const Case cases[] = {
        {6, MIB + 1000, true}, {6, 200000, false}, {3, MIB + 1000, false}, {1, MIB + 1000, false},
        {0, MIB + 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("method " + std::to_string(c.method) + ", " + std::to_string(c.others) + " bytes beside");
        std::string value(300000, '\0');
        for (size_t i = 0; i < value.size(); ++i) value[i] = char("late graph"[(i * 3 + i / 101) % 10]);
        const std::string filler(c.others, 'f');
        std::vector<std::string> calls;
        auto fill = [&](EXIF& target, bool late) {
            target.setMethod(c.method);
            target.setText("filler", filler);
            for (const char* key : {"mtime", "count"}) {
                const std::string text = std::string(key) + " value";
                target.setDeferred(key, text.size(), [&calls, key, text](const EXIF::Sink& sink) {
                    calls.push_back(key);
                    return sink(text.data(), text.size());
                });
            }
            if (!late) {
                target.setText("hnsw", value);
                return;
            }
            ASSERT_TRUE(target.setLate("hnsw", [&](uint64_t& size, EXIF::Writer& write) {
                calls.push_back("ready");
                size = value.size();
                write = [&](const EXIF::Sink& sink) {
                    calls.push_back("hnsw");
                    return sink(value.data(), value.size());
                };
                return true;
            }));
        };
        EXIF eager(&rec.fw(), rec.log());
        fill(eager, false);
        const Bytes expected = eager.dump();
        fill(map, true);
        EXPECT_EQ(map.size(), eager.size());
        EXPECT_TRUE(map.has("hnsw"));
        calls.clear();
        EXPECT_TRUE(map.dump() == expected);
        EXPECT_EQ(calls, (std::vector<std::string>{"mtime", "ready", "hnsw", "count"}));
        calls.clear();
        const Bytes taken = map.take();
        ASSERT_EQ(taken.size(), expected.size());
        EXPECT_TRUE(taken == expected);
        const std::vector<std::string> order = c.askedWhereMet
            ? std::vector<std::string>{"mtime", "ready", "hnsw", "count"}
            : std::vector<std::string>{"ready", "mtime", "hnsw", "count"};
        EXPECT_EQ(calls, order);
    }

    struct Refusal {
        const char* what;
        bool ready;     // what `ready` answers
        bool sized;     // whether it gives a size and a writer
        bool logged;
    };
    const Refusal refusals[] = {{"refused", false, true, false}, {"without a size", true, false, true}};
    for (const uint8_t method : {uint8_t(6), uint8_t(3)}) {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(std::string(r.what) + ", method " + std::to_string(method));
            LogRecorder log;
            EXIF target(&log.fw(), log.log());
            target.setMethod(method);
            target.setText("filler", std::string(MIB + 1000, 'f'));
            ASSERT_TRUE(target.setLate("hnsw", [&](uint64_t& size, EXIF::Writer& write) {
                if (r.sized) {
                    size = 10;
                    write = [](const EXIF::Sink& sink) { return sink("0123456789", 10); };
                }
                return r.ready;
            }));
            EXPECT_TRUE(target.dump().empty());
            EXPECT_TRUE(target.take().empty());
            EXPECT_EQ(log.has("EXIF: Metadata cannot be written", orvik::Log::ERROR), r.logged) << log.text();
            if (!r.logged) {
                EXPECT_TRUE(log.empty()) << log.text();
            }
        }
    }
    EXPECT_FALSE(map.setLate("", [](uint64_t&, EXIF::Writer&) { return true; }));
    EXPECT_FALSE(map.setLate("hnsw", nullptr));
    EXPECT_TRUE(rec.empty()) << rec.text();
}

TEST_F(EXIFTest, DumpCompressesOnlyWhenSmaller) {
    map.setMethod(6);
    // Three entries of 4 + 3 * 20 = 64 bytes: too small to compress.
    map.setText("a", "1234");
    map.setText("b", "5678");
    map.setText("c", "9abc");
    Bytes small = map.dump();
    EXPECT_EQ(small.size(), 1u + 64u);
    EXPECT_EQ(small[0], 0);
    std::vector<Entry> sorted = {{EXIF::hash("a"), 4, "1234"}, {EXIF::hash("b"), 4, "5678"},
                                 {EXIF::hash("c"), 4, "9abc"}};
    std::sort(sorted.begin(), sorted.end(), [](const Entry& x, const Entry& y) { return x.key < y.key; });
    EXPECT_EQ(small, blob(3, sorted));

    // Random bytes do not shrink: stored as they are despite the method.
    std::mt19937 random(7);
    std::string noise(2000, '\0');
    for (char& c : noise) c = char(random());
    map.setText("noise", noise);
    const Bytes incompressible = map.dump();
    EXPECT_EQ(incompressible[0], 0);
    EXPECT_EQ(incompressible.size(), 1u + 4u + 3 * 20u + 16u + noise.size());

    // Entries are written in ascending key order whatever the insert order.
    EXIF copy(&rec.fw(), rec.log());
    copy.load(incompressible);
    EXPECT_EQ(copy.text("noise"), noise);
    EXPECT_EQ(copy.dump(), incompressible);
}

TEST_F(EXIFTest, BlobsFromTheFile) {
    const uint64_t a = EXIF::hash("a"), b = EXIF::hash("b");
    Bytes trailing = blob(1, {{a, 2, "xy"}});
    trailing.push_back('!');
    Bytes methodOnly{0};
    Bytes shortCount{0, 1, 0};
    struct Case {
        const char* name;
        Bytes input;
        size_t entries;  // 0: the map ends empty
        const char* message;
    };
    const Case cases[] = {
        {"empty blob", {}, 0, nullptr},
        {"one complete entry", blob(1, {{a, 2, "xy"}}), 1, nullptr},
        {"count 0", blob(0, {}), 0, nullptr},
        {"count smaller than the entries present", blob(1, {{a, 2, "xy"}, {b, 1, "z"}}), 1, nullptr},
        {"bytes after the last entry", trailing, 1, nullptr},
        {"a key met twice keeps the last value", blob(2, {{a, 1, "1"}, {a, 1, "2"}}), 1, nullptr},
        {"count larger than the entries present", blob(2, {{a, 2, "xy"}}), 0, "Metadata is damaged"},
        {"method byte alone", methodOnly, 0, "Metadata is damaged"},
        {"count cut short", shortCount, 0, "Metadata is damaged"},
        {"entry header cut short", Bytes{0, 1, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0,
         "Metadata is damaged"},
        {"length 0", blob(1, {{a, 0, ""}}), 0, "Metadata is damaged"},
        {"length past the end", blob(1, {{a, 3, "xy"}}), 0, "Metadata is damaged"},
        {"length near 2^64", blob(1, {{a, ~uint64_t(0), "xy"}}), 0, "Metadata is damaged"},
        {"unknown method", Bytes{99, 1, 2, 3}, 0, "Metadata cannot be decompressed"},
        {"Brotli over garbage", Bytes{6, 'n', 'o', 't', ' ', 'b', 'r'}, 0,
         "Metadata cannot be decompressed"},
    };
    for (const Case& c : cases) {
        rec.clear();
        map.setText("old", "value");  // every load starts from an empty map
        map.load(c.input);
        EXPECT_EQ(map.size(), c.entries) << c.name;
        if (c.message)
            EXPECT_TRUE(rec.has(std::string("EXIF: ") + c.message, orvik::Log::ERROR)) << c.name;
        else
            EXPECT_TRUE(rec.empty()) << c.name;
    }
    map.load(blob(2, {{a, 1, "1"}, {a, 1, "2"}}));
    EXPECT_EQ(map.text("a"), "2");
}

TEST_F(EXIFTest, DecompressionIsBounded) {
    map.setMethod(6);
    map.setText("big", std::string(100000, 'z'));
    const Bytes packed = map.dump();
    ASSERT_EQ(packed[0], 6);
    ASSERT_LT(packed.size(), 2000u);

    EXIF copy(&rec.fw(), rec.log());
    copy.load(packed, 200000);
    EXPECT_EQ(copy.text("big").size(), 100000u);
    copy.load(packed, 50000);  // the payload is 100020 bytes
    EXPECT_TRUE(copy.empty());
    EXPECT_TRUE(rec.has("EXIF: Metadata cannot be decompressed"));
    // A limit above the library's bound is lowered to it, not widened.
    copy.load(packed, ~uint64_t(0));
    EXPECT_EQ(copy.size(), 1u);
}

// The payload is decoded into room one byte past the bound (or, for a
// Zstandard frame, as large as the frame says it holds), whatever the
// method: a payload of exactly the bound loads, one byte more is refused,
// and a stream cut short is refused whatever room is left.
TEST_F(EXIFTest, DecodedPayloadMeetsTheBoundExactly) {
    const char* names[] = {"", "LZ4", "LZMA", "Zstandard", "GZip", "Bzip2", "Brotli", "", "Snappy", "Deflate", "",
                           "Zlib"};
    for (const uint8_t method : MAP_METHODS) {
        map.clear();
        map.setMethod(method);
        map.setText("big", std::string(100000, 'z'));
        const Bytes packed = map.dump();
        ASSERT_EQ(packed[0], method);
        const uint64_t payload = 4 + 16 + 100000;
        const Bytes truncated(packed.begin(), packed.begin() + std::ptrdiff_t(packed.size() / 2));
        const std::string name = names[method];
        const std::string over = name + ": Decompressed data exceeds the allowed limit";
        struct Case {
            const char* name;
            const Bytes& input;
            uint64_t limit;
            bool loads;
        };
        const Case cases[] = {
            {"payload of the bound", packed, payload, true},
            {"one byte over the bound", packed, payload - 1, false},
            {"stream cut short", truncated, 0, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(name + ", " + c.name);
            rec.clear();
            EXIF copy(&rec.fw(), rec.log());
            copy.load(c.input, c.limit);
            if (c.loads) {
                EXPECT_EQ(copy.text("big"), std::string(100000, 'z'));
                EXPECT_TRUE(rec.empty()) << rec.text();
                continue;
            }
            EXPECT_TRUE(copy.empty());
            if (c.limit != 0) {
                EXPECT_TRUE(rec.has(over)) << rec.text();
            }
            EXPECT_TRUE(rec.has("EXIF: Metadata cannot be decompressed", orvik::Log::ERROR)) << rec.text();
        }
    }
}

// Whatever the method, the payload is decoded into room of its own, never
// into a buffer that grows (and is copied) as a guess of its size falls
// short: the pages of a value given back read as zeros afterwards, which
// only such room does.
TEST_F(EXIFTest, EveryMethodDecodesIntoRoomOfItsOwn) {
    std::mt19937 random(5);
    std::string large(1 << 20, '\0');
    for (char& c : large) c = char('a' + random() % 4);
    for (const uint8_t method : MAP_METHODS) {
        SCOPED_TRACE("method " + std::to_string(method));
        EXIF source(&rec.fw(), rec.log());
        source.setMethod(method);
        source.setText("large", large);
        source.setText("small", "kept");
        const Bytes blob = source.dump();
        ASSERT_EQ(blob[0], method);
        map.load(blob);
        ASSERT_EQ(map.text("large"), large);
        {
            const EXIF::View view(map);
            view.discard(view.find(EXIF::hash("large")), 0);
            const EXIF::Value value = view.find(EXIF::hash("large"));
            ASSERT_TRUE(value);
            // The whole pages inside the value are zeros now.
            EXPECT_GE(std::count(value.data, value.data + value.size, '\0'), ptrdiff_t(large.size() - 8192))
                << "pages that read as zeros: none is room of its own";
        }
        EXPECT_EQ(map.text("small"), "kept");
    }
    EXPECT_TRUE(rec.empty()) << rec.text();
}

// A stream of many blocks: the decoder makes and drops the tables of each
// block in turn, and the room it lets go is taken again for the next ones.
// Every value must come back as it was written, whatever memory held it.
TEST_F(EXIFTest, StreamOfManyBlocksDecodesWhole) {
    std::mt19937_64 random(7);
    std::vector<std::pair<uint64_t, std::string>> values;
    for (int i = 0; i < 3000; ++i) {
        std::string value(200 + random() % 1800, ' ');
        // Text of a small alphabet: compressible, yet never one repeat.
        for (char& c : value) c = char('a' + random() % 16);
        values.emplace_back(EXIF::hash("value_" + std::to_string(i)), value);
    }
    std::sort(values.begin(), values.end());
    Bytes payload;
    putLE(payload, values.size(), 4);
    for (const auto& [key, value] : values) {
        putLE(payload, key, 8);
        putLE(payload, value.size(), 8);
        payload.insert(payload.end(), value.begin(), value.end());
    }
    // A small window and a fast quality give blocks of tens of kilobytes.
    Bytes packed(BrotliEncoderMaxCompressedSize(payload.size()) + 1);
    size_t packedSize = packed.size() - 1;
    ASSERT_EQ(BrotliEncoderCompress(1, 16, BROTLI_MODE_GENERIC, payload.size(),
                                    reinterpret_cast<const uint8_t*>(payload.data()), &packedSize,
                                    reinterpret_cast<uint8_t*>(packed.data() + 1)),
              BROTLI_TRUE);
    packed.resize(packedSize + 1);
    packed[0] = 6;

    map.load(packed);
    ASSERT_EQ(map.size(), values.size());
    const EXIF::View view(map);
    for (const auto& [key, value] : values) {
        const EXIF::Value found = view.find(key);
        ASSERT_TRUE(found);
        ASSERT_EQ(std::string(found.data, found.size), value);
    }
    EXPECT_TRUE(rec.empty());
}

TEST_F(EXIFTest, KeysAndValues) {
    // A trailing NUL is not hashed; an empty key names no record.
    EXPECT_EQ(EXIF::hash(std::string("count\0", 6)), orvik::CityHash64("count", 5));
    EXPECT_TRUE(map.setNumber(std::string("count\0", 6), 5));
    EXPECT_EQ(map.number("count"), 5u);
    EXPECT_FALSE(map.setByte("", 1));
    EXPECT_FALSE(map.setByte(std::string(1, '\0'), 1));
    EXPECT_FALSE(map.has(""));
    EXPECT_FALSE(map.set(0, "x", 1));
    EXPECT_FALSE(map.set(5, nullptr, 1));
    EXPECT_FALSE(map.set(5, "x", 0));

    // Empty values store nothing and keep an older value.
    EXPECT_FALSE(map.setText("owner", ""));
    EXPECT_FALSE(map.has("owner"));
    EXPECT_TRUE(map.setText("owner", "me"));
    EXPECT_FALSE(map.setText("owner", ""));
    EXPECT_FALSE(map.setBytes("owner", {}));
    EXPECT_EQ(map.text("owner"), "me");
    EXPECT_TRUE(map.setText("owner", "you"));
    EXPECT_EQ(map.text("owner"), "you");

    // Values too short for their form read as the empty form.
    map.setText("short", "abc");
    EXPECT_EQ(map.byte("short"), 'a');
    EXPECT_EQ(map.number("short"), 0u);
    EXPECT_EQ(map.head("short"), EXIF::head_t{});
    EXPECT_EQ(map.index("short"), EXIF::index_t(0, 0));
    EXPECT_EQ(map.byte("absent"), 0);
    EXPECT_EQ(map.text("absent"), "");
    Bytes out{'k'};
    EXPECT_FALSE(map.get(EXIF::hash("absent"), out));
    EXPECT_EQ(out, Bytes{'k'});

    EXPECT_TRUE(map.erase("short"));
    EXPECT_FALSE(map.erase("short"));
    map.setMethod(6);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.method(), 6);
    EXPECT_EQ(map.dump(), (Bytes{0, 0, 0, 0, 0}));
}

// Readers on other threads run while the worker changes the map; run under
// ThreadSanitizer this shows the map's locking.
TEST_F(EXIFTest, ReadersRunWhileTheMapChanges) {
    map.setMethod(6);
    for (int i = 0; i < 50; ++i) map.setNumber("n_" + std::to_string(i), i);
    const Bytes snapshot = map.dump();
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> reads{0};

    std::vector<std::thread> readers;
    for (int r = 0; r < 2; ++r)
        readers.emplace_back([&] {
            while (!stop) {
                const uint64_t n = map.number("n_7");
                EXPECT_TRUE(n == 0 || n == 7 || n == 700);
                map.has("n_3");
                map.text("owner");
                const Bytes dumped = map.dump();
                EXPECT_FALSE(dumped.empty());
                map.size();
                ++reads;
            }
        });
    for (int round = 0; round < 200 || reads < 100; ++round) {
        map.setNumber("n_7", 700);
        map.setText("owner", "worker");
        map.erase("n_3");
        if (round % 10 == 0) map.clear();
        if (round % 7 == 0) map.load(snapshot);
        map.setNumber("n_7", 7);
    }
    stop = true;
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(map.number("n_7"), 7u);
}

}  // namespace

namespace {

// The view gives what a lookup gives, in place: the same bytes on every
// call, without a copy, for loaded and for changed records.
TEST_F(EXIFTest, ViewGivesTheValuesInPlace) {
    std::vector<uint64_t> present;
    for (uint64_t key = 100; key <= 1000; key += 100) {
        const std::string value = "v" + std::to_string(key);
        ASSERT_TRUE(map.set(key, value.data(), value.size()));
        present.push_back(key);
    }
    map.load(map.dump());
    ASSERT_TRUE(map.set(300, "changed", 7));
    const std::vector<uint64_t> asked = {0, 50, 100, 100, 150, 300, 1000, 1001, 200, 999, 1, 5000};
    EXIF::View view(map);
    for (const uint64_t key : asked) {
        SCOPED_TRACE(key);
        const bool stored = std::count(present.begin(), present.end(), key) != 0;
        const EXIF::Value found = view.find(key);
        ASSERT_EQ(bool(found), stored);
        if (!stored) continue;
        EXPECT_EQ(view.find(key).data, found.data);  // the very value in the map, not a copy
        EXPECT_EQ(std::string(found.data, found.size), key == 300 ? "changed" : "v" + std::to_string(key));
    }
}

// A value whose room was given back is still listed; written anew (over
// that room when of the same length) or erased, the map reads and dumps
// as if nothing had happened, and the values around it keep their bytes.
TEST_F(EXIFTest, GivenBackValueIsWrittenAnewOrErased) {
    map.setMethod(7);  // decoded into a mapping of its own, the only case that gives memory back
    std::mt19937 random(3);
    std::string large(300000, '\0');
    for (char& c : large) c = char('a' + random() % 4);
    for (int i = 0; i < 50; ++i) map.setText("small" + std::to_string(i), "value" + std::to_string(i));
    map.setText("large", large);
    map.setText("gone", large.substr(1000));
    map.load(map.dump());
    ASSERT_EQ(map.text("large"), large);
    const size_t before = map.size();
    {
        EXIF::View view(map);
        view.discard(view.find(EXIF::hash("large")), 100);
        view.discard(view.find(EXIF::hash("gone")), 0);
    }
    EXPECT_TRUE(map.has("large"));
    EXPECT_EQ(map.text("large").substr(0, 100), large.substr(0, 100));  // the kept head
    for (int i = 0; i < 50; ++i) ASSERT_EQ(map.text("small" + std::to_string(i)), "value" + std::to_string(i));

    std::string other = large;
    std::reverse(other.begin(), other.end());
    ASSERT_TRUE(map.setText("large", other));
    EXPECT_TRUE(map.erase("gone"));
    EXPECT_EQ(map.text("large"), other);
    EXPECT_EQ(map.size(), before - 1);

    EXIF reloaded(&rec.fw(), rec.log());
    reloaded.load(map.dump());
    EXPECT_EQ(reloaded.text("large"), other);
    EXPECT_FALSE(reloaded.has("gone"));
    EXPECT_EQ(reloaded.size(), before - 1);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(reloaded.text("small" + std::to_string(i)), "value" + std::to_string(i));
}

// Many loaded values marked by their place and given back at once, then
// erased: the unmarked values around them keep every byte (also those that
// share a page with marked ones), and the map reads and dumps as one whose
// same entries were erased one by one; written anew, a marked value reads
// as written.
TEST_F(EXIFTest, MarkedPlacesAreGivenBackAndErasedAsEachErase) {
    map.setMethod(7);  // decoded into a mapping of its own, the only case that gives memory back
    EXIF twin(&rec.fw(), rec.log());
    std::mt19937 random(5);
    std::vector<std::string> marked, kept;
    for (int i = 0; i < 3000; ++i) {
        const bool keep = i % 100 == 0;
        const std::string key = (keep ? "kept" : "node") + std::to_string(i);
        std::string value(keep ? 5000 : 20 + random() % 60, '\0');
        for (char& c : value) c = char('a' + random() % 26);
        ASSERT_TRUE(map.setText(key, value));
        ASSERT_TRUE(twin.setText(key, value));
        (keep ? kept : marked).push_back(key);
    }
    map.load(map.dump());
    twin.load(twin.dump());
    std::map<std::string, std::string> values;
    for (const auto& key : kept) values[key] = map.text(key);

    std::vector<uint8_t> places;
    {
        const EXIF::View view(map);
        places.assign(view.places(), 0);
        uint32_t place = 0;
        ASSERT_FALSE(view.find(EXIF::hash("absent"), place));
        EXPECT_EQ(place, EXIF::NO_PLACE);
        for (const auto& key : marked) {
            ASSERT_TRUE(view.find(EXIF::hash(key), place)) << key;
            ASSERT_LT(place, places.size());
            places[place] = 1;
        }
        view.discardMarked(places);
    }
    for (const auto& [key, value] : values) ASSERT_EQ(map.text(key), value) << key;
    const size_t length = twin.text(marked[1]).size();
    map.erasePlaces(places);
    map.erasePlaces(places);  // erased already: nothing more
    for (const auto& key : marked) ASSERT_TRUE(twin.erase(key));
    EXPECT_EQ(map.size(), kept.size());
    EXPECT_FALSE(map.has(marked.front()));
    EXPECT_EQ(map.dump(), twin.dump());

    // Over its own given-back room (same length), and beside it.
    const std::string same(length, 'z');
    ASSERT_TRUE(map.setText(marked[1], same));
    ASSERT_TRUE(map.setText(marked.back(), "written anew"));
    EXPECT_EQ(map.text(marked[1]), same);
    EXPECT_EQ(map.text(marked.back()), "written anew");
    EXPECT_EQ(map.size(), kept.size() + 2);
}

// Changes after a load live beside the loaded entries until the next load:
// every read (lookups, size, dump and a reload of the dump) must agree with a
// plain ordered map that went through the same edits. Raw keys crowd a few
// ranges of the hash space; text keys can be erased.
TEST_F(EXIFTest, ChangesAfterALoadReadLikeOneMap) {
    std::map<uint64_t, std::string> model;
    std::mt19937_64 random(11);
    auto rawKey = [&] { return (1 + random() % 40) << 56 | (random() % 4); };
    auto textKey = [&] { return "k" + std::to_string(random() % 300); };
    auto setRaw = [&](const std::string& value) {
        const uint64_t key = rawKey();
        model[key] = value;
        ASSERT_TRUE(map.set(key, value.data(), value.size()));
    };
    auto setText = [&](const std::string& value) {
        const std::string key = textKey();
        model[EXIF::hash(key)] = value;
        ASSERT_TRUE(map.setText(key, value));
    };
    auto eraseText = [&] {
        const std::string key = textKey();
        EXPECT_EQ(map.erase(key), model.erase(EXIF::hash(key)) != 0) << key;
    };
    auto check = [&](const EXIF& subject) {
        ASSERT_EQ(subject.size(), model.size());
        ASSERT_EQ(subject.empty(), model.empty());
        EXIF reference(&rec.fw(), rec.log());
        for (const auto& [key, value] : model) ASSERT_TRUE(reference.set(key, value.data(), value.size()));
        reference.setMethod(subject.method());
        ASSERT_EQ(subject.dump(), reference.dump());
        std::vector<uint64_t> probes;
        for (uint64_t high = 0; high <= 41; ++high)
            for (uint64_t low = 0; low < 5; ++low) probes.push_back(high << 56 | low);
        for (int n = 0; n < 300; ++n) probes.push_back(EXIF::hash("k" + std::to_string(n)));
        const EXIF::View view(subject);
        for (const uint64_t key : probes) {
            const auto expected = model.find(key);
            const EXIF::Value found = view.find(key);
            ASSERT_EQ(bool(found), expected != model.end() && key != 0) << key;
            if (found) {
                ASSERT_EQ(std::string(found.data, found.size), expected->second) << key;
            }
        }
    };

    for (int i = 0; i < 300; ++i) {
        setRaw(std::string(1 + i % 20, char('a' + i % 26)));
        setText("loaded" + std::to_string(i));
    }
    map.setMethod(6);
    map.load(map.dump());
    check(map);

    // Re-sets of loaded and changed keys, new keys, erases of loaded,
    // changed and absent keys, and sets of erased keys, in rounds.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 200; ++i) {
            switch (random() % 3) {
                case 0: setRaw("r" + std::to_string(round * 1000 + i)); break;
                case 1: setText("t" + std::to_string(round * 1000 + i)); break;
                default: eraseText();
            }
        }
        check(map);
        EXIF reloaded(&rec.fw(), rec.log());
        reloaded.setMethod(map.method());
        reloaded.load(map.dump());
        check(reloaded);
        if (round == 1) {
            map.load(map.dump());  // the changes become loaded entries
            check(map);
        }
    }
    // As a save does: the records erased and written again, most with a
    // value of the same length (written over the loaded one), some longer;
    // then one erased for good and one set after its erase.
    map.load(map.dump());
    int n = 0;
    for (int k = 0; k < 300; ++k) {
        const std::string key = "k" + std::to_string(k);
        const auto found = model.find(EXIF::hash(key));
        if (found == model.end()) continue;
        ASSERT_TRUE(map.erase(key));
        std::string& value = found->second;
        value = ++n % 5 == 0 ? value + "longer" : std::string(value.size(), 'z');
        ASSERT_TRUE(map.setText(key, value));
    }
    for (auto& [key, value] : model) {
        if (value.front() == 'z' || value.find("longer") != std::string::npos) continue;
        value.assign(value.size(), 'y');  // a raw key, over its loaded value
        ASSERT_TRUE(map.set(key, value.data(), value.size()));
    }
    check(map);
    std::vector<std::string> texts;
    for (int k = 0; k < 300 && texts.size() < 2; ++k)
        if (model.count(EXIF::hash("k" + std::to_string(k)))) texts.push_back("k" + std::to_string(k));
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_TRUE(map.erase(texts[0]));
    model.erase(EXIF::hash(texts[0]));
    ASSERT_TRUE(map.erase(texts[1]));
    EXPECT_FALSE(map.erase(texts[1]));
    model[EXIF::hash(texts[1])] = "back";
    ASSERT_TRUE(map.setText(texts[1], "back"));
    check(map);
    map.clear();
    model.clear();
    check(map);
}

// A blob whose entries are out of order or repeat a key reads as ordered
// entries, the last value of a key winning.
TEST_F(EXIFTest, UnorderedBlobReadsOrdered) {
    map.load(blob(4, {{30, 1, "c"}, {10, 1, "a"}, {30, 2, "CC"}, {20, 1, "b"}}));
    EXPECT_EQ(map.size(), 3u);
    std::vector<char> out;
    ASSERT_TRUE(map.get(30, out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "CC");
    EXPECT_EQ(map.dump(), blob(3, {{10, 1, "a"}, {20, 1, "b"}, {30, 2, "CC"}}));
}

}  // namespace
