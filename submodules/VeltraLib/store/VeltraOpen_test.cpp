// Opening a container whose records are written by hand: one malformed
// record set per rule of the record reader and of the tree validation.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/Pyxa.h"
#include "runtime/FilesystemTestSupport.h"
#include "runtime/Framework.h"
#include "store/EXIF.h"
#include "store/Veltra.h"
#include "store/testsupport/ContainerRecords.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::Records;
using testsupport::VeltraTree;
using ull = unsigned long long;

// docs (1) holding a.txt (2), and b (3) at the top.
Records base() {
    Records r;
    r.add(1, 0, Veltra::NODE_DIRECTORY, "docs");
    r.add(2, 1, Veltra::NODE_FILE, "a", "txt");
    r.add(3, 0, Veltra::NODE_FILE, "b");
    return r;
}

struct OpenCase {
    const char* title;
    std::function<void(Records&)> change;
    bool opens;
    std::string message;  // logged at error level, "" for none expected
};

class OpenRecords : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenRecords, OpensOrNamesTheBrokenRule) {
    const OpenCase& c = GetParam();
    testing::TempDir dir;
    VeltraTree store;
    Records records = base();
    c.change(records);
    records.write(dir / "box.sbx", store.recorder.fw(), store.recorder.log());
    store.recorder.clear();

    EXPECT_EQ(store->open(dir / "box.sbx"), c.opens);
    if (!c.message.empty()) {
        EXPECT_TRUE(store.recorder.has(c.message, Log::ERROR)) << c.message;
    }
    if (!c.opens) {
        // A refused container leaves nothing behind to look at.
        EXPECT_TRUE(store->tree.empty());
        EXPECT_TRUE(store->byId.empty());
        EXPECT_TRUE(store.recorder.has("is damaged", Log::ERROR));
    }
}

const OpenCase cases[] = {
    {"sound", [](Records&) {}, true, ""},
    {"index record missing", [](Records& r) { r.count = 4; }, false,
     "is damaged: node index 3 does not exist"},
    {"head too short",
     [](Records& r) {
         r.tamper = [](EXIF& map, Framework& fw) {
             map.setBytes(fw.format("head_%llu_%llu", 1ull, 2ull), std::vector<char>(65, 1));
         };
     },
     false, "is damaged: header of node 2 does not match"},
    {"head of another id",
     [](Records& r) {
         r.tamper = [](EXIF& map, Framework& fw) {
             Veltra::Node other;
             other.id = 9;
             map.setHead(fw.format("head_%llu_%llu", 1ull, 2ull), Veltra::encodeHead(other));
         };
     },
     false, "is damaged: header of node 2 does not match"},
    {"key equals parent", [](Records& r) { r.add(4, 4, Veltra::NODE_DIRECTORY, "self"); }, false,
     "Node 4 has a wrong identifier"},
    {"id under two parents", [](Records& r) { r.add(2, 0, Veltra::NODE_FILE, "again"); }, false,
     "Node 2 is duplicated"},
    {"unknown kind", [](Records& r) { r.at(3).kind = 7; }, false, "Node 3 has an unknown type"},
    {"name with a colon", [](Records& r) { r.at(3).name = "a:b"; }, false, "Node 3 has an unsafe name \"a:b\""},
    {"name of dots and spaces", [](Records& r) { r.at(1).name = ". ."; }, false, "Node 1 has an unsafe name"},
    {"name of two dots", [](Records& r) { r.at(1).name = ".."; }, false, "Node 1 has an unsafe name"},
    {"name starting with a dot", [](Records& r) { r.at(3).name = ".hidden"; }, true, ""},
    {"chunk beyond its file",
     [](Records& r) {
         r.at(3).size = 4;
         r.at(3).offset = 3;
         r.at(3).length = 2;
     },
     false, "Node 3 lies outside of its file"},
    {"child of a file", [](Records& r) { r.add(4, 3, Veltra::NODE_FILE, "inner"); }, false,
     "Parent node 3 is not a directory"},
    {"parent record skipped",
     [](Records& r) {
         // A pair shorter than 16 bytes names nothing: the directory is
         // left out, and then its child has no parent.
         r.tamper = [](EXIF& map, Framework& fw) { map.setBytes(fw.format("index_%llu", 0ull), {1, 0, 0, 0}); };
     },
     false, "Parent node 1 is not a directory"},
    {"file record skipped",
     [](Records& r) {
         r.tamper = [](EXIF& map, Framework& fw) { map.setBytes(fw.format("index_%llu", 2ull), {3, 0, 0, 0}); };
     },
     true, ""},
    {"chunk in another directory than its file",
     [](Records& r) {
         Veltra::Node& head = r.at(3);
         head.size = head.length = 20;
         head.count = 2;
         Veltra::Node& tail = r.add(4, 1, Veltra::NODE_FILE, "b");
         tail.first = 3;
         tail.index = 1;
         tail.size = 20;
     },
     false, "Chunk 4 does not match its file"},
    {"directory cycle",
     [](Records& r) {
         r.add(5, 7, Veltra::NODE_DIRECTORY, "five");
         r.add(7, 5, Veltra::NODE_DIRECTORY, "seven");
     },
     false, "Node 5 is inside a directory cycle"},
    // The tree is walked by directory: offenders met in another order than
    // their ids are still named lowest id first.
    {"cycle met from its higher id",
     [](Records& r) {
         r.add(9, 6, Veltra::NODE_DIRECTORY, "nine");
         r.add(6, 9, Veltra::NODE_DIRECTORY, "six");
         r.add(8, 9, Veltra::NODE_FILE, "below");
     },
     false, "Node 6 is inside a directory cycle"},
    {"chunks out of place met from the higher id",
     [](Records& r) {
         Veltra::Node& head = r.at(3);
         head.size = head.length = 20;
         head.count = 3;
         r.add(10, 0, Veltra::NODE_DIRECTORY, "ten");
         for (const auto& [id, parent] : {std::pair<uint64_t, uint64_t>{5, 1}, {4, 10}}) {
             Veltra::Node& chunk = r.add(id, parent, Veltra::NODE_FILE, "b");
             chunk.first = 3;
             chunk.index = uint32_t(id - 3);
             chunk.size = 20;
         }
     },
     false, "Chunk 4 does not match its file"},
    {"hard link with data of its own",
     [](Records& r) {
         r.at(3).size = r.at(3).length = 5;
         r.tamper = [](EXIF& map, Framework& fw) { map.setNumber(fw.format("hard_%llu_%llu", 0ull, 3ull), 2); };
     },
     false, "Hard link of node 3 is damaged"},
    {"hard link to a missing origin",
     [](Records& r) {
         r.tamper = [](EXIF& map, Framework& fw) { map.setNumber(fw.format("hard_%llu_%llu", 0ull, 3ull), 40); };
     },
     false, "Hard link of node 3 is damaged"},
    {"hard link", [](Records& r) {
         r.tamper = [](EXIF& map, Framework& fw) { map.setNumber(fw.format("hard_%llu_%llu", 0ull, 3ull), 2); };
     },
     true, ""},
    {"siblings equal ignoring case", [](Records& r) { r.add(4, 1, Veltra::NODE_FILE, "A", "TXT"); }, false,
     "Nodes 2 and 4 have the same name \"A.TXT\""},
    {"directory and file of one name", [](Records& r) { r.add(4, 0, Veltra::NODE_DIRECTORY, "B"); }, false,
     "have the same name"},
    {"chunks of one file share its name",
     [](Records& r) {
         Veltra::Node& head = r.at(3);
         head.size = head.length = 20;
         head.count = 2;
         Veltra::Node& tail = r.add(4, 0, Veltra::NODE_FILE, "b");
         tail.first = 3;
         tail.index = 1;
         tail.size = 20;
     },
     true, ""},
};

INSTANTIATE_TEST_SUITE_P(Rules, OpenRecords, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<OpenCase>& info) {
                             std::string title = info.param.title;
                             for (char& c : title)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return title;
                         });

// The records are read node by node in index order: what a damaged
// container reports is the first broken record in that order, and the
// "nodes" callback has named exactly the nodes read before it.
struct OrderCase {
    const char* title;
    std::function<void(Records&)> change;
    std::string message;              // the one error naming the damage ("" when it opens)
    std::vector<std::string> named;   // "nodes" callbacks, in order
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.title; }

class OpenOrder : public ::testing::TestWithParam<OrderCase> {};

void breakHead(EXIF& map, Framework& fw, uint64_t parent, uint64_t id) {
    Veltra::Node other;
    other.id = 99;
    map.setHead(fw.format("head_%llu_%llu", ull(parent), ull(id)), Veltra::encodeHead(other));
}

TEST_P(OpenOrder, ReportsTheFirstDamageAfterNamingTheNodesBeforeIt) {
    const OrderCase& c = GetParam();
    testing::TempDir dir;
    VeltraTree store;
    Records records = base();
    c.change(records);
    records.write(dir / "box.sbx", store.recorder.fw(), store.recorder.log());
    store.recorder.clear();
    std::vector<std::string> named;
    store->callbacks.set<Veltra::NodesFn>("nodes", [&](const std::string& text) { named.push_back(text); });

    const bool opened = store->open(dir / "box.sbx");
    EXPECT_EQ(opened, c.message.empty()) << store.recorder.text();
    EXPECT_EQ(named, c.named);
    if (!c.message.empty()) {
        EXPECT_TRUE(store.recorder.has(c.message, Log::ERROR)) << store.recorder.text();
        // One damage, one message about records (validation adds its own
        // line before the closing "is damaged").
        size_t damaged = 0;
        for (const auto& [level, text] : store.recorder.records())
            if (level == Log::ERROR && text.find("is damaged: ") != std::string::npos) ++damaged;
        EXPECT_LE(damaged, 1u);
        EXPECT_TRUE(store->tree.empty());
    }
}

const OrderCase orderCases[] = {
    {"sound", [](Records&) {}, "", {"docs", "a.txt", "b"}},
    {"index missing after every node", [](Records& r) { r.count = 4; },
     "is damaged: node index 3 does not exist", {"docs", "a.txt", "b"}},
    {"index missing in the middle",
     [](Records& r) { r.tamper = [](EXIF& map, Framework& fw) { map.erase(fw.format("index_%llu", 1ull)); }; },
     "is damaged: node index 1 does not exist", {"docs"}},
    {"head broken before a missing index",
     [](Records& r) {
         r.count = 4;
         r.tamper = [](EXIF& map, Framework& fw) { breakHead(map, fw, 1, 2); };
     },
     "is damaged: header of node 2 does not match", {"docs"}},
    {"index missing before a broken head",
     [](Records& r) {
         r.tamper = [](EXIF& map, Framework& fw) {
             map.erase(fw.format("index_%llu", 0ull));
             breakHead(map, fw, 0, 3);
         };
     },
     "is damaged: node index 0 does not exist", {}},
    {"head missing", [](Records& r) {
         r.tamper = [](EXIF& map, Framework& fw) { map.erase(fw.format("head_%llu_%llu", 0ull, 3ull)); };
     },
     "is damaged: header of node 3 does not match", {"docs", "a.txt"}},
    {"short pair skipped among the rest",
     [](Records& r) {
         r.tamper = [](EXIF& map, Framework& fw) { map.setBytes(fw.format("index_%llu", 1ull), {2, 0, 0, 0}); };
     },
     "", {"docs", "b"}},
    // Validation runs after every node is read.
    {"tree rule broken", [](Records& r) { r.at(3).kind = 7; }, "Node 3 has an unknown type",
     {"docs", "a.txt", "b"}},
};

INSTANTIATE_TEST_SUITE_P(Order, OpenOrder, ::testing::ValuesIn(orderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                             std::string title = info.param.title;
                             for (char& c : title)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return title;
                         });

TEST(Open, PartWarningsOfTheNodesBeforeAMissingIndexAreGiven) {
    // b lies in part 2, which is not there; index number 3 is missing.
    testing::TempDir dir;
    VeltraTree store;
    Records records = base();
    Veltra::Node& b = records.at(3);
    b.place = Veltra::IN_PART;
    b.part = 2;
    b.size = b.length = 4;
    records.partData[1][9] = "data";  // a split container with part 1 only
    records.count = 4;
    records.write(dir / "box.sbx", store.recorder.fw(), store.recorder.log());
    store.recorder.clear();

    EXPECT_FALSE(store->open(dir / "box.sbx"));
    const std::string box = dir / "box.sbx";
    const auto logged = store.recorder.records();
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < logged.size(); ++i)
            if (logged[i].second.find(text) != std::string::npos) return i;
        return logged.size();
    };
    const size_t warning = at("Partition 2 of container \"" + box + "\" is not found");
    const size_t damage = at("Container \"" + box + "\" is damaged: node index 3 does not exist");
    ASSERT_LT(warning, logged.size()) << store.recorder.text();
    ASSERT_LT(damage, logged.size()) << store.recorder.text();
    EXPECT_LT(warning, damage);
    EXPECT_EQ(logged[warning].first, Log::WARNING);
}

// A container of more nodes than opening looks up or builds at a time: the
// damage is named by its own index number or id wherever it lies, after the
// nodes listed before it were built, in index order.
TEST(Open, DamageBeyondTheFirstBlocksIsNamedAfterTheNodesBeforeIt) {
    constexpr uint64_t NODES = 140000;  // past 2^17 index lookups and 2^15 nodes at a time
    struct Case {
        const char* what;
        uint64_t count;        // index numbers the container claims
        uint64_t erasedIndex;  // an index record taken out (NODES: none)
        uint64_t brokenHead;   // the id whose head names another node (0: none)
        std::string message;
        uint64_t named;  // "nodes" callbacks before the damage
    };
    const std::vector<Case> cases = {
        {"index missing after every node", NODES + 1, NODES, 0, "node index 140000 does not exist", NODES},
        {"index missing inside the second lookups", NODES, 131075, 0, "node index 131075 does not exist", 131075},
        {"head broken in a later block of nodes", NODES, NODES, 100001, "header of node 100001 does not match",
         100000},
    };
    VeltraTree writer;
    Framework& fw = writer.recorder.fw();
    // The records of NODES files at the top, index number n naming node
    // n + 1, as Records writes them; each case damages them and puts them
    // back.
    EXIF map(&fw, writer.recorder.log());
    auto nodeOf = [](uint64_t id) {
        Veltra::Node node;
        node.id = node.first = id;
        node.kind = Veltra::NODE_FILE;
        node.place = Veltra::IN_CONTAINER;
        return node;
    };
    auto index = [&](uint64_t n) { return fw.format("index_%llu", ull(n)); };
    auto head = [&](uint64_t id) { return fw.format("head_0_%llu", ull(id)); };
    for (uint64_t id = 1; id <= NODES; ++id) {
        map.setIndex(index(id - 1), {id, 0});
        map.setHead(head(id), Veltra::encodeHead(nodeOf(id)));
        map.setText(fw.format("name_0_%llu", ull(id)), "f" + std::to_string(id));
    }
    map.setNumber("idw", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        map.setNumber("count", c.count);
        if (c.erasedIndex != NODES) map.erase(index(c.erasedIndex));
        if (c.brokenHead != 0) breakHead(map, fw, 0, c.brokenHead);
        {
            Pyxa container(&fw, writer.recorder.log());
            container.setFile(dir / "box.sbx");
            container.setUid(std::string(16, 'u'));
            ASSERT_TRUE(container.create());
            container.setMeta(map.dump());
            ASSERT_TRUE(container.save());
        }
        if (c.erasedIndex != NODES) map.setIndex(index(c.erasedIndex), {c.erasedIndex + 1, 0});
        if (c.brokenHead != 0) map.setHead(head(c.brokenHead), Veltra::encodeHead(nodeOf(c.brokenHead)));

        VeltraTree store;
        uint64_t named = 0;
        std::string last;
        store->callbacks.set<Veltra::NodesFn>("nodes", [&](const std::string& text) {
            ++named;
            last = text;
        });
        EXPECT_FALSE(store->open(dir / "box.sbx"));
        EXPECT_TRUE(store.recorder.has("is damaged: " + c.message, Log::ERROR)) << store.recorder.text();
        EXPECT_EQ(named, c.named);
        EXPECT_EQ(last, "f" + std::to_string(c.named));
        EXPECT_TRUE(store->tree.empty());
    }
}

// The "hnsw" record of an opened container, whole, damaged or cut short:
// its graph is read beside the tree and its parent pairs once the tree is
// built, and whatever is wrong with it, the open ends with the tree's own
// parent map and a search that finds the names, the record rebuilt when it
// was refused.
TEST(Open, ADamagedOrShortSearchRecordIsRebuiltWithTheTreesParents) {
    testing::TempDir dir;
    std::vector<char> good;
    {
        // The record the store writes for the base tree.
        VeltraTree store;
        base().write(dir / "plain.sbx", store.recorder.fw(), store.recorder.log());
        ASSERT_TRUE(store->open(dir / "plain.sbx"));
        good = store->dumpIndex();
    }
    const size_t tail = 8 + 3 * 16;  // after the three parent pairs
    ASSERT_GT(good.size(), tail + 8 + 96);
    auto putU64 = [](std::vector<char>& bytes, size_t at, uint64_t value) {
        for (size_t i = 0; i < 8; ++i) bytes[at + i] = char(uint8_t(value >> (8 * i)));
    };
    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> damage;
        std::string message;  // "" when the record is taken as it is
    };
    const std::vector<Case> cases = {
        {"whole", [](std::vector<char>&) {}, ""},
        {"cut inside the pairs", [](std::vector<char>& b) { b.resize(20); }, "Index data is broken"},
        {"no pairs", [&](std::vector<char>& b) { putU64(b, 0, 0); }, "Index data is broken"},
        {"a pair of another tree", [&](std::vector<char>& b) { putU64(b, 8 + 16 + 8, 3); },
         "Index data does not match the container scheme"},
        {"cut inside the graph", [](std::vector<char>& b) { b.pop_back(); }, "Search index data is broken"},
        {"cut after the pairs", [&](std::vector<char>& b) { b.resize(tail + 4); }, "Search index data is broken"},
        {"more elements than nodes", [&](std::vector<char>& b) { putU64(b, tail, 4); },
         "Search index data is broken"},
    };
    const std::map<uint64_t, uint64_t> treeParents = {{1, 0}, {2, 1}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char> value = good;
        c.damage(value);
        Records records = base();
        records.tamper = [&value](EXIF& map, Framework&) {
            map.setBytes("hnsw", value);
            map.setNumber("embedding", 2);
        };
        VeltraTree store;
        records.write(dir / "box.sbx", store.recorder.fw(), store.recorder.log());
        store.recorder.clear();

        ASSERT_TRUE(store->open(dir / "box.sbx")) << store.recorder.text();
        EXPECT_EQ(store->parents, treeParents);
        EXPECT_EQ(store->byId.size(), 3u);
        EXPECT_EQ(store->hnsw.count(), 3u);
        const auto hits = store->search("a.txt", 0, false, true);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().second->id, 2u);
        if (c.message.empty()) {
            EXPECT_FALSE(store.recorder.has("Search index will be rebuilt", Log::WARNING)) << store.recorder.text();
            EXPECT_EQ(store->dumpIndex(), good);
        } else {
            EXPECT_TRUE(store.recorder.has(c.message, Log::ERROR)) << store.recorder.text();
            EXPECT_TRUE(store.recorder.has("Search index will be rebuilt", Log::WARNING)) << store.recorder.text();
        }
    }
}

TEST(Open, RebuildsTheTreeRaisesTheIdCounterAndKeepsAddresses) {
    testing::TempDir dir;
    VeltraTree store;
    Records records = base();
    records.idw = 1;  // smaller than the largest id of the tree
    records.write(dir / "Box.SBX", store.recorder.fw(), store.recorder.log());
    ASSERT_TRUE(store->open(dir / "Box.SBX"));
    EXPECT_EQ(store->name, "Box");
    EXPECT_EQ(store->lastId.load(), 3u);
    EXPECT_EQ(store->children(0).size(), 2u);
    EXPECT_EQ(store->path(2, false), "\\docs\\a.txt");
    EXPECT_EQ(store->node(2).second->address, dir / "Box.SBX");
    // The search index was rebuilt from the names, as the record had none.
    EXPECT_FALSE(store->hnsw.empty());
}

TEST(Open, RefusesWhatIsNoContainerAndOpensAnEmptyOne) {
    testing::TempDir dir;
    VeltraTree store;
    Records records;
    records.write(dir / "empty.sbx", store.recorder.fw(), store.recorder.log());
    EXPECT_TRUE(store->open(dir / "empty.sbx"));
    EXPECT_TRUE(store->tree.empty());

    base().write(dir / "box_1.sbp", store.recorder.fw(), store.recorder.log());
    EXPECT_FALSE(store->open(dir / "box_1.sbp"));
    EXPECT_TRUE(store.recorder.has("is not a binary container", Log::ERROR));

    testing::writeFile(dir / "junk.sbx", std::string(300, 'x'));
    EXPECT_FALSE(store->open(dir / "junk.sbx"));
    EXPECT_TRUE(store.recorder.has("cannot be opened", Log::ERROR));
    EXPECT_FALSE(store->open(""));
}

}  // namespace
}  // namespace orvik
