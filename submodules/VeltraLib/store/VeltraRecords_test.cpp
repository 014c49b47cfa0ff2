// Node records and setting records through the metadata map, including a
// pass through the map's blob, and the extended-attribute blob reader.

#include <gtest/gtest.h>

#include <tuple>

#include "runtime/CityHash.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

// Every numeric field distinct and wide, so a swapped or truncated field shows.
Veltra::Node everyField() {
    Veltra::Node node;
    // No byte repeats among the multi-byte fields. The bytes of `attributes` and `part` have their
    // top bit set, so a decoder that sign-extends them would show as well.
    node.id = 0x0102030405060708ull;
    node.first = 0x1112131415161718ull;
    node.size = 0x2122232425262728ull;
    node.offset = 0x3132333435363738ull;
    node.time = 0x4142434445464748ull;
    node.length = 0x5152535455565758ull;
    node.index = 0x61626364;
    node.count = 0x71727374;
    node.attributes = 0x81828384;
    node.part = 0x91929394;
    node.kind = 3;
    node.place = 2;
    return node;
}

// Compares what the head record carries; name and extension are left out because they travel in
// other records.
void expectSameHead(const Veltra::Node& a, const Veltra::Node& b) {
    EXPECT_EQ(std::tie(a.id, a.first, a.size, a.offset, a.time, a.length, a.index, a.count, a.attributes, a.part,
                       a.kind, a.place),
              std::tie(b.id, b.first, b.size, b.offset, b.time, b.length, b.index, b.count, b.attributes, b.part,
                       b.kind, b.place));
}

// The fixed bytes are checked besides the round trip, because an encoder and a decoder sharing the
// same wrong order or offset would still agree with each other.
TEST(VeltraRecords, HeadCarriesEveryNumericFieldLittleEndian) {
    const Veltra::Node node = everyField();
    const EXIF::head_t head = Veltra::encodeHead(node);
    EXPECT_EQ(head[0], 0x08);   // id, lowest byte first
    EXPECT_EQ(head[48], 0x64);  // index
    EXPECT_EQ(head[64], 3);     // kind
    EXPECT_EQ(head[65], 2);     // place
    Veltra::Node back;
    Veltra::decodeHead(head, back);
    expectSameHead(back, node);
}

// Writes the node into a map, sends the map through its blob and reads
// every record back.
TEST(VeltraRecords, NodeRecordsRoundTripThroughTheBlob) {
    VeltraTree store;
    const uint64_t dir = store.directory(0, "docs");
    Veltra::Node file;
    file.kind = Veltra::NODE_FILE;
    file.name = "report";
    file.extension = "txt";
    file.size = 5;
    file.length = 5;
    file.time = 1700000000123ull;
    file.attributes = 0x20;
    file.place = Veltra::IN_CONTAINER;
    const uint64_t id = store.put(dir, file);
    // The origin has to be a node in the tree, or writeRecords would leave the "hard" record out.
    const uint64_t origin = store.file(dir, "origin", "txt", 5);
    store->hardLinks[id] = origin;
    // Version 1, flags 2 and a pair count of 0. The length 6 is given because the text contains
    // zero bytes and would otherwise end at the first.
    store->attrLists[id] = std::string("\x01\x02\x00\x00\x00\x00", 6);
    store->secrets[id] = "s3cret";
    // Without this entry writeRecords refuses the node.
    store->written.insert(id);

    EXIF map(&store.recorder.fw(), store.recorder.log());
    ASSERT_TRUE(store->writeRecords(map, dir, store->node(id).second, 7));
    EXPECT_EQ(store->written.count(id), 0u);  // one entry used up

    // A second map, so that what is read below comes from the blob and not from the first map's
    // memory.
    EXIF loaded(&store.recorder.fw(), store.recorder.log());
    loaded.load(map.dump());
    const std::string p = std::to_string(dir), i = std::to_string(id);
    // The pair holds the id first and the parent second, the opposite of their order in the key
    // texts.
    EXPECT_EQ(loaded.index("index_7"), EXIF::index_t(id, dir));
    Veltra::Node back;
    Veltra::decodeHead(loaded.head("head_" + p + "_" + i), back);
    // Compared with the tree's own copy, since `file` was filled in before the node had its id.
    const Veltra::Node& original = *store->node(id).second;
    expectSameHead(back, original);
    EXPECT_EQ(loaded.text("name_" + p + "_" + i), "report");
    EXPECT_EQ(loaded.text("extension_" + p + "_" + i), "txt");
    EXPECT_EQ(loaded.text("attrs_" + p + "_" + i), store->attrLists[id]);
    EXPECT_EQ(loaded.number("hard_" + p + "_" + i), origin);
    EXPECT_EQ(loaded.text("sec_" + p + "_" + i), "s3cret");

    // Erasing by index number takes every record of the node away.
    EXPECT_TRUE(store->eraseRecords(loaded, 7));
    // An empty map shows that the optional records went too: index, head, name, extension, attrs,
    // hard and sec were all present before.
    EXPECT_TRUE(loaded.empty());
    // With the index record gone there is no id to start from, so erasing again reports false.
    EXPECT_FALSE(store->eraseRecords(loaded, 7));
}

TEST(VeltraRecords, OnlyWrittenNodesWithNamesAreRecorded) {
    VeltraTree store;
    EXIF map(&store.recorder.fw(), store.recorder.log());
    const uint64_t dir = store.directory(0, "with.dot");
    const uint64_t plain = store.file(0, "README", "", 1);
    Veltra::Node unnamed;
    unnamed.kind = Veltra::NODE_FILE;
    const uint64_t nameless = store.put(0, unnamed);

    EXPECT_FALSE(store->writeRecords(map, 0, store->node(dir).second, 0));  // not in `written`
    // The refusal comes before the first record is stored, so the map is untouched.
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(store->writeRecords(map, 0, nullptr, 0));

    store->written.insert({dir, plain, nameless});
    EXPECT_TRUE(store->writeRecords(map, 0, store->node(dir).second, 0));
    EXPECT_TRUE(store->writeRecords(map, 0, store->node(plain).second, 1));
    // This node is in `written`, yet its empty name is not stored as a text, and that fails the
    // whole call.
    EXPECT_FALSE(store->writeRecords(map, 0, store->node(nameless).second, 2));
    // Directory names keep their dots in the name record, no extension record;
    // a file without an extension has none either.
    EXPECT_EQ(map.text("name_0_" + std::to_string(dir)), "with.dot");
    EXPECT_FALSE(map.has("extension_0_" + std::to_string(dir)));
    EXPECT_FALSE(map.has("extension_0_" + std::to_string(plain)));
    // Key texts use plain decimal numbers.
    Veltra::Node ten;
    // The node is never put into the tree: writeRecords takes the fields from the pointer and uses
    // the id only for its look-ups.
    ten.id = 10;
    ten.kind = Veltra::NODE_FILE;
    ten.name = "x";
    store->written.insert(10);
    ASSERT_TRUE(store->writeRecords(map, 2, &ten, 3));
    std::vector<char> raw;
    // The map is asked by the hash of the key text, 9 being the length of "head_2_10". A padded or
    // hexadecimal number in the key would give another hash and find nothing.
    EXPECT_TRUE(map.get(CityHash64("head_2_10", 9), raw));
    // Six fields of 8 bytes, four of 4 and two single bytes: 48 + 16 + 2.
    EXPECT_EQ(raw.size(), 66u);
}

TEST(VeltraRecords, ShortHeadReadsAsZeros) {
    VeltraTree store;
    EXIF map(&store.recorder.fw(), store.recorder.log());
    // One byte short of the 66 a head needs. The fields at the front would fit, but the record is
    // taken whole or not at all, so even `id` reads as 0 and not as a row of sevens.
    map.setBytes("head_0_1", std::vector<char>(65, '\x07'));
    Veltra::Node node;
    Veltra::decodeHead(map.head("head_0_1"), node);
    EXPECT_EQ(node.id, 0u);
    EXPECT_EQ(node.kind, 0);
}

// Saving erases the old numbers 0..count-1 and writes the nodes again densely.
TEST(VeltraRecords, RewritingFewerNodesLeavesNoStaleIndexes) {
    VeltraTree store;
    EXIF map(&store.recorder.fw(), store.recorder.log());
    std::vector<uint64_t> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(store.file(0, "f" + std::to_string(i), "txt", 1));
    for (uint64_t n = 0; n < 5; ++n) {
        store->written.insert(ids[n]);
        ASSERT_TRUE(store->writeRecords(map, 0, store->node(ids[n]).second, n));
    }
    // writeRecords does not keep the count; whoever numbers the nodes stores it.
    map.setNumber("count", 5);

    const uint64_t count = map.number("count");
    // Old numbers go first. Writing three nodes over five would replace numbers 0 to 2 and leave 3
    // and 4 pointing at nodes of the earlier save.
    for (uint64_t n = 0; n < count; ++n) EXPECT_TRUE(store->eraseRecords(map, n));
    uint64_t next = 0;
    for (uint64_t id : {ids[0], ids[2], ids[4]}) {
        // The first write used up each node's entry, so it has to be marked again.
        store->written.insert(id);
        // The number advances only after a stored node, which keeps the numbering without gaps:
        // ids[0], ids[2] and ids[4] get 0, 1 and 2.
        if (store->writeRecords(map, 0, store->node(id).second, next)) ++next;
    }
    map.setNumber("count", next);
    for (uint64_t n = 0; n < 3; ++n) EXPECT_TRUE(map.has("index_" + std::to_string(n)));
    EXPECT_FALSE(map.has("index_3"));
    EXPECT_FALSE(map.has("index_4"));
    EXPECT_FALSE(map.has("name_0_" + std::to_string(ids[1])));
    // Number 1 belonged to ids[1] before and now leads to the next node that was kept.
    EXPECT_EQ(map.index("index_1").first, ids[2]);
}

TEST(VeltraRecords, SettingsRoundTripThroughTheBlob) {
    VeltraTree store;
    store.file(0, "a", "txt", 1);
    store->owner = "C:\\Users\\me";
    store->copypass = "a94a8fe5ccb19ba61c4c0873d391e987982fbbd3";
    store->editable = false;
    // Set after the file was added, so the 41 expected below does not depend on the ids the tree
    // handed out.
    store->lastId = 41;
    store->embedding = 1;

    EXIF packed(&store.recorder.fw(), store.recorder.log());
    {
        // writeSettings reads the tree for the index, so `access` is held around it here as a pack
        // would.
        std::unique_lock<std::shared_mutex> guard(store->access);
        store->writeSettings(packed, true, true);
    }
    EXIF map(&store.recorder.fw(), store.recorder.log());
    // A pack defers its index until the map is dumped, so the "hnsw" bytes are checked on the
    // loaded map and not on `packed`.
    map.load(packed.dump());
    EXPECT_EQ(map.byte("os"), Framework::os());
    EXPECT_EQ(map.byte("mtime"), 1);
    EXPECT_EQ(map.text("owner"), "C:\\Users\\me");
    // Presence is checked apart from the value, so that the 0 below is known to be a stored one.
    EXPECT_TRUE(map.has("editable"));
    EXPECT_EQ(map.byte("editable"), 0);
    EXPECT_EQ(map.text("copypass"), store->copypass);
    EXPECT_EQ(map.number("idw"), 41u);
    EXPECT_EQ(map.byte("segmentation"), 1);
    EXPECT_EQ(map.number("embedding"), 1u);
    EXPECT_EQ(map.bytes("hnsw").size(), 8u + 16u);  // one parent pair, no graph yet

    // A fresh store, so owner and last id can only have come from the map.
    VeltraTree opened;
    opened->readSettings(map);
    EXPECT_EQ(opened->owner, "C:\\Users\\me");
    EXPECT_EQ(opened->lastId, 41u);
    // readSettings copies just owner and last id into the store; the split setting is found once
    // `meta` itself holds the records.
    opened->meta.load(packed.dump());
    EXPECT_TRUE(opened->isSplit());
}

TEST(VeltraRecords, SavingKeepsAnExistingSystemAndWritesNoEmptyOwner) {
    VeltraTree store;
    EXIF map(&store.recorder.fw(), store.recorder.log());
    map.setByte("os", 3);  // written on Windows
    {
        std::unique_lock<std::shared_mutex> guard(store->access);
        store->writeSettings(map, false, false);
    }
    EXPECT_EQ(map.byte("os"), 3);
    // "mtime" is written only together with "os", so a map that already names its system does not
    // gain it on a save.
    EXPECT_FALSE(map.has("mtime"));
    EXPECT_FALSE(map.has("owner"));
    EXPECT_FALSE(map.has("editable"));    // packing alone writes the lock
    EXPECT_FALSE(map.has("segmentation"));
    EXPECT_FALSE(map.has("hnsw"));        // empty tree: no index
    // Written on every call, even for an empty tree.
    EXPECT_TRUE(map.has("idw"));

    // A map without "os" is the other case: the save fills in the current system and "mtime" with
    // it.
    EXIF older(&store.recorder.fw(), store.recorder.log());
    {
        std::unique_lock<std::shared_mutex> guard(store->access);
        store->writeSettings(older, false, false);
    }
    EXPECT_EQ(older.byte("os"), Framework::os());
    EXPECT_EQ(older.byte("mtime"), 1);
}

TEST(VeltraRecords, MapCompressionFollowsTheStoreMethod) {
    VeltraTree store;
    // Each pair is the store's method and the one expected for its records. 0 and 12 are replaced
    // by 6; the others come back unchanged.
    const std::pair<uint8_t, uint8_t> cases[] = {{0, 6}, {12, 6}, {3, 3}, {1, 1}, {6, 6}};
    for (const auto& [method, expected] : cases) {
        store->method = method;
        EXPECT_EQ(store->recordsMethod(), expected) << int(method);
    }
}

// These helpers copy the number as it lies in memory, which matches the reader's lowest-byte-first
// order on a little-endian machine.
std::string u32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string u64(uint64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); }
// A text as the reader expects it: str("a") is 5 bytes, the length 1 in four of them and then the
// letter.
std::string str(const std::string& s) { return u32(uint32_t(s.size())) + s; }

TEST(VeltraRecords, AttributeBlobReader) {
    struct Case {
        const char* what;
        std::string blob;
        bool parses;
        size_t pairs;
        size_t entries;
        bool identity;
    };
    const std::string head = std::string("\x01", 1);
    // The early-end cases leave 7 bytes where a pair needs 8, and 5 where an entry needs 12, so
    // what was read before them still counts. In "pair runs past the end" the value claims 50
    // bytes with 2 left, which fails. Flags 5 are 1 and 4 together: identity, then entries, with
    // no pair list between.
    const Case cases[] = {
        {"too short", head, false, 0, 0, false},
        {"version 2", std::string("\x02\x02", 2) + u32(0), false, 0, 0, false},
        {"no pairs", head + "\x02" + u32(0), true, 0, 0, false},
        {"one pair", head + "\x02" + u32(1) + str("user.a") + str("v"), true, 1, 0, false},
        {"pair list ends early", head + "\x02" + u32(3) + str("a") + str("b") + "1234567", true, 1, 0, false},
        {"pair runs past the end", head + "\x02" + u32(1) + str("abc") + u32(50) + "xy", false, 0, 0, false},
        {"identity and entries", head + "\x05" + u32(7) + u32(9) + str("sid") + str("gid") + u32(2) + str("a") +
                                     u64(100) + str("b") + u64(101),
         true, 0, 2, true},
        {"entry list ends early", head + "\x04" + u32(2) + str("a") + u64(100) + "short", true, 0, 1, false},
        {"identity cut", head + "\x01" + u32(7), false, 0, 0, false},
    };
    for (const Case& c : cases) {
        std::pair<uint32_t, uint32_t> identity;
        // Starts as true so that a blob without an identity passes only if the reader resets it.
        bool present = true;
        std::vector<std::pair<std::string, std::string>> pairs;
        std::vector<std::pair<std::string, uint64_t>> entries;
        EXPECT_EQ(Veltra::readAttrs(c.blob, identity, present, pairs, &entries), c.parses) << c.what;
        // After a failure the outputs may be partly filled, so only the result is checked.
        if (!c.parses) continue;
        EXPECT_EQ(pairs.size(), c.pairs) << c.what;
        EXPECT_EQ(entries.size(), c.entries) << c.what;
        EXPECT_EQ(present, c.identity) << c.what;
        // Without an identity both numbers must be UINT32_MAX, which keeps "none" apart from a
        // real id 0.
        const auto expectedIdentity = c.identity ? std::make_pair(7u, 9u) : std::make_pair(UINT32_MAX, UINT32_MAX);
        EXPECT_EQ(identity, expectedIdentity) << c.what;
        if (c.entries == 2) {
            // The second entry is right only if the reader moved past the first one's text and
            // number exactly.
            EXPECT_EQ(entries[1], std::make_pair(std::string("b"), uint64_t(101)));
        }
    }
}

}  // namespace
}  // namespace orvik
