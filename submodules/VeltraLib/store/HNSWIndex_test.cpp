// The "hnsw" record: the parent map and the search graph written by the
// store and read back when a container is opened.

#include "store/HNSWIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

#include "store/testsupport/LogRecorder.h"

namespace {

using orvik::EXIF;
using orvik::HNSW;
using orvik::testsupport::LogRecorder;
using Bytes = std::vector<char>;

// The fields the index reads of a store node.
struct Node {
    uint8_t kind = 1;
    uint32_t index = 0;
    std::string name;
    std::string extension;
};
using Index = orvik::SearchIndex<Node>;

// The store members the index works on.
struct Store {
    explicit Store(LogRecorder& rec) : rec(rec), graph(&rec.fw(), rec.log()), meta(&rec.fw(), rec.log()) {}
    Index index() {
        return Index(tree, parents, byId, graph, embedding, indexed, letters, rec.fw(), rec.log());
    }
    // Loads `value` as the "hnsw" record with embedding kind 2.
    bool load(const Bytes& value, uint64_t kind = 2) {
        meta.setNumber("embedding", kind);
        return index().load(value, meta);
    }
    std::vector<uint64_t> nearest(const std::u16string& name, uint64_t k) {
        std::vector<uint64_t> labels;
        std::vector<float> distances;
        graph.query(labels, distances, {index().embed(name)}, k);
        return labels;
    }

    LogRecorder& rec;
    Index::Tree tree;
    orvik::searchindex::Parents parents;
    Index::ById byId;
    HNSW graph;
    uint64_t embedding = 2;
    uint64_t indexed = 0;
    orvik::letters_t letters = orvik::letterTable();
    EXIF meta;
};

const char* const WORDS[] = {"report", "holiday", "invoice", "привет", "camera", "budget", "notes",
                             "Щука", "summary", "draft", "photo", "letter", "tsar", "music"};

// `count` nodes: files under the root and, past the first ten, under
// directories of ten files each.
Index::Tree treeOf(size_t count) {
    Index::Tree tree;
    uint64_t id = 1, directory = 0;
    for (size_t i = 0; i < count; ++i, ++id) {
        if (i >= 10 && i % 10 == 0) {
            tree[0][id] = Node{2, 0, "folder " + std::to_string(i), ""};
            directory = id++;
            ++i;
        }
        tree[directory][id] = Node{1, 0, std::string(WORDS[i % 14]) + " " + std::to_string(i), "txt"};
    }
    return tree;
}

uint64_t nodes(const Index::Tree& tree) {
    uint64_t n = 0;
    for (const auto& entry : tree) n += entry.second.size();
    return n;
}

void putU64(Bytes& b, size_t at, uint64_t value) {
    for (size_t i = 0; i < 8; ++i) b[at + i] = char(uint8_t(value >> (8 * i)));
}

TEST(HNSWIndex, SavedIndexGivesTheSameAnswers) {
    for (const size_t count : {1u, 2u, 500u}) {
        LogRecorder rec;
        Store before(rec), after(rec);
        before.tree = after.tree = treeOf(count);
        const uint64_t n = nodes(before.tree);
        before.index().reindex({});
        ASSERT_EQ(before.indexed, n);
        const Bytes value = before.index().dump();
        ASSERT_GT(value.size(), 16 + 16 * n);

        after.meta.setBytes("hnsw", value);
        after.meta.setNumber("embedding", 2);
        after.index().restore(after.meta, {});
        ASSERT_FALSE(after.graph.empty()) << count;
        EXPECT_EQ(after.indexed, n);
        EXPECT_EQ(after.parents, before.parents);
        EXPECT_EQ(after.byId.size(), n);
        EXPECT_TRUE(rec.empty()) << rec.records().front().second;

        const std::u16string queries[] = {u"report 1", u"privet 3", u"shchuka 7", u"holiday 250",
                                          u"zzzz", u"folder 40"};
        for (const std::u16string& query : queries) {
            const uint64_t k = std::min<uint64_t>(n, 10);
            EXPECT_EQ(after.nearest(query, k), before.nearest(query, k)) << count;
        }
        // Written again, the loaded index gives the same bytes.
        EXPECT_EQ(after.index().dump(), value);
    }
}

// The record handed to a sink, as the pack's map takes it, is the record
// written whole, byte for byte, and as long as its announced size: with no
// nodes, without a graph, with graphs small and large (pairs past a piece,
// elements on upper levels), and for a graph read back from its bytes. A sink
// that refuses a piece ends the writing.
TEST(HNSWIndex, ARecordHandedToASinkIsTheRecordWrittenWhole) {
    struct Case {
        const char* what;
        size_t names;
        bool graph;
    };
    const Case cases[] = {
        {"no nodes", 0, false},    {"three nodes, no graph", 3, false}, {"one name", 1, true},
        {"two names", 2, true},    {"500 names", 500, true},            {"5000 names", 5000, true},
        {"500 nodes, a third of them later chunks", 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogRecorder rec;
        Store store(rec);
        store.tree = treeOf(c.names);
        // Chunks after a file's first are not indexed: fewer elements than
        // pairs.
        const bool chunks = std::string(c.what).find("chunks") != std::string::npos;
        size_t n = 0;
        if (chunks)
            for (auto& [directory, children] : store.tree)
                for (auto& [id, node] : children)
                    if (node.kind == 1 && ++n % 3 == 0) node.index = 1;
        if (c.names) store.index().reindex({});
        if (chunks) {
            ASSERT_LT(store.graph.count(), store.parents.size());
        }
        if (!c.graph) store.graph.clear();
        const Bytes whole = store.index().dump();
        Bytes handed;
        size_t pieces = 0;
        ASSERT_TRUE(store.index().dump([&](const char* data, size_t size) {
            handed.insert(handed.end(), data, data + size);
            ++pieces;
            return true;
        }));
        EXPECT_EQ(store.index().dumpSize(), whole.size());
        EXPECT_TRUE(handed == whole);
        if (c.names == 5000) {
            EXPECT_GT(pieces, 2u);
        }
        if (c.graph && c.names >= 500) {
            Store opened(rec);
            opened.tree = store.tree;
            opened.meta.setBytes("hnsw", whole);
            opened.meta.setNumber("embedding", 2);
            opened.index().restore(opened.meta, {});
            ASSERT_FALSE(opened.graph.empty());
            handed.clear();
            ASSERT_TRUE(opened.index().dump([&](const char* data, size_t size) {
                handed.insert(handed.end(), data, data + size);
                return true;
            }));
            EXPECT_EQ(opened.index().dumpSize(), whole.size());
            EXPECT_TRUE(handed == whole);
        }
        if (whole.empty()) continue;
        // Refused in the pairs, in the graph's head, in its elements.
        for (const size_t limit : {size_t(0), size_t(20), std::max<size_t>(whole.size(), 60) - 60, whole.size() - 1}) {
            size_t taken = 0;
            const bool written = store.index().dump([&](const char*, size_t size) {
                taken += size;
                return taken <= limit;
            });
            EXPECT_FALSE(written) << limit;
        }
        EXPECT_TRUE(rec.empty()) << rec.text();
    }
}

TEST(HNSWIndex, RecordWithoutGraph) {
    LogRecorder rec;
    Store store(rec);
    store.tree[0][1] = Node{2, 0, "docs", ""};
    store.tree[1][2] = Node{1, 0, "a", "txt"};
    store.tree[1][3] = Node{1, 0, "b", "txt"};
    store.index().reindex({});
    store.graph.clear();
    const Bytes value = store.index().dump();
    EXPECT_EQ(value.size(), 8u + 48u);

    Store opened(rec);
    opened.tree = store.tree;
    EXPECT_TRUE(opened.load(value));
    EXPECT_EQ(opened.parents, (orvik::searchindex::Parents{{1, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(opened.byId.at(3), &opened.tree[1][3]);
    EXPECT_TRUE(opened.graph.empty());
    // Opening rebuilds the missing graph, without a warning.
    opened.meta.setBytes("hnsw", value);
    opened.index().restore(opened.meta, {});
    EXPECT_FALSE(opened.graph.empty());
    EXPECT_EQ(opened.graph.count(), 3u);
    EXPECT_TRUE(rec.empty());
    Store blank(rec);  // an empty parent map gives an empty value
    EXPECT_TRUE(blank.index().dump().empty());
}

TEST(HNSWIndex, DamagedRecords) {
    LogRecorder rec;
    Store source(rec);
    source.tree = treeOf(3);  // ids 1, 2, 3 under the root
    source.index().reindex({});
    const Bytes good = source.index().dump();
    const size_t tail = 8 + 3 * 16;
    // The label of graph element 0: 96-byte head, then (2 + 2 + 32 * 4) list
    // bytes and 40 floats.
    const size_t label0 = tail + 8 + 96 + 4 + 32 * 4 + 40 * 4;

    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        bool result;
        const char* message;  // nullptr: none
        bool maps;            // parents and nodes loaded afterwards
        uint64_t kind = 2;
    };
    const Case cases[] = {
        {"intact", [](Bytes&) {}, true, nullptr, true},
        {"parent swapped", [](Bytes& b) { putU64(b, 8 + 16 + 8, 3); }, false,
         "Index data does not match the container scheme", false},
        {"pair missing", [](Bytes& b) { putU64(b, 8 + 32, 9); }, false,
         "Index data does not match the container scheme", false},
        {"header cut", [](Bytes& b) { b.resize(5); }, false, "Index data is broken", false},
        {"no pairs", [](Bytes& b) { putU64(b, 0, 0); }, false, "Index data is broken", false},
        {"more pairs than bytes", [](Bytes& b) { putU64(b, 0, 1000); }, false, "Index data is broken", false},
        {"embedding kind 3", [](Bytes&) {}, true, nullptr, true, 3},
        {"graph of another kind", [](Bytes&) {}, false, "Search index data is broken", true, 1},
        {"element count 0", [=](Bytes& b) { putU64(b, tail, 0); }, false, "Search index data is broken", true},
        {"more elements than nodes", [=](Bytes& b) { putU64(b, tail, 4); }, false,
         "Search index data is broken", true},
        {"tail of 8 bytes", [=](Bytes& b) { b.resize(tail + 8); }, false, "Search index data is broken", true},
        {"graph cut", [](Bytes& b) { b.pop_back(); }, false, "Search index data is broken", true},
        {"label of no node", [=](Bytes& b) { putU64(b, label0, 77); }, false, "Search index data is broken", true},
        {"fewer elements than the graph holds", [=](Bytes& b) { putU64(b, tail, 2); }, false,
         "Search index data is broken", true},
    };
    for (const Case& c : cases) {
        rec.clear();
        Store store(rec);
        store.tree = source.tree;
        Bytes value = good;
        c.damage(value);
        EXPECT_EQ(store.load(value, c.kind), c.result) << c.name;
        if (c.message)
            EXPECT_TRUE(rec.has(c.message, orvik::Log::ERROR)) << c.name;
        else
            EXPECT_TRUE(rec.empty()) << c.name;
        EXPECT_EQ(store.parents.size(), c.maps ? 3u : 0u) << c.name;
        EXPECT_EQ(store.byId.size(), c.maps ? 3u : 0u) << c.name;
        EXPECT_EQ(!store.graph.empty(), c.result && c.kind == 2) << c.name;
    }

    // A pair for an id without a node is dropped.
    Bytes extra(good.begin(), good.begin() + tail);
    putU64(extra, 0, 4);
    extra.resize(tail + 16);
    putU64(extra, tail, 99);
    putU64(extra, tail + 8, 1);
    Store store(rec);
    store.tree = source.tree;
    EXPECT_TRUE(store.load(extra));
    EXPECT_EQ(store.parents.count(99), 0u);
    EXPECT_EQ(store.parents.size(), 3u);
    // An empty value changes nothing and says nothing.
    rec.clear();
    EXPECT_FALSE(store.load({}));
    EXPECT_EQ(store.parents.size(), 3u);
    EXPECT_TRUE(rec.empty());
}

TEST(HNSWIndex, BadGraphIsRebuiltFromTheNames) {
    LogRecorder rec;
    Store source(rec);
    source.tree = treeOf(30);
    source.index().reindex({});
    Bytes value = source.index().dump();
    value.push_back(0);  // one byte after the graph

    Store opened(rec);
    opened.tree = source.tree;
    opened.meta.setBytes("hnsw", value);
    opened.meta.setNumber("embedding", 2);
    opened.index().restore(opened.meta, {});
    EXPECT_TRUE(rec.has("Search index will be rebuilt", orvik::Log::WARNING));
    ASSERT_FALSE(opened.graph.empty());
    EXPECT_EQ(opened.graph.count(), nodes(source.tree));
    EXPECT_EQ(opened.nearest(u"invoice 2", 1), source.nearest(u"invoice 2", 1));
}

// Opening reads the graph ahead on another thread; the index step must end
// as it does without that: same messages, same graph, same record written
// back, for sound and damaged graphs, and a graph read from other bytes than
// the ones loaded is not taken.
TEST(HNSWIndex, GraphReadAheadEndsAsAPlainRestore) {
    LogRecorder sourceLog;
    Store source(sourceLog);
    source.tree = treeOf(40);
    source.index().reindex({});
    const Bytes good = source.index().dump();
    const uint64_t n = nodes(source.tree);
    const size_t tail = 8 + n * 16;
    const std::pair<const char*, std::function<void(Bytes&)>> damages[] = {
        {"intact", [](Bytes&) {}},
        {"graph cut", [](Bytes& b) { b.pop_back(); }},
        {"more elements than nodes", [=](Bytes& b) { putU64(b, tail, n + 1); }},
        {"fewer elements than the graph holds", [=](Bytes& b) { putU64(b, tail, n - 1); }},
        {"label of no node", [=](Bytes& b) { putU64(b, tail + 8 + 96 + 4 + 32 * 4 + 40 * 4, 777); }},
    };
    for (const auto& [name, damage] : damages) {
        Bytes value = good;
        damage(value);
        LogRecorder plainLog, aheadLog;
        Store plain(plainLog), ahead(aheadLog);
        for (Store* store : {&plain, &ahead}) {
            store->tree = source.tree;
            store->meta.setBytes("hnsw", value);
            store->meta.setNumber("embedding", 2);
        }
        plain.index().restore(plain.meta, {});
        orvik::searchindex::prepareGraph(ahead.meta, ahead.graph);
        ahead.index().restore(ahead.meta, {});
        ahead.graph.dropPrepared();
        EXPECT_EQ(aheadLog.records(), plainLog.records()) << name;
        EXPECT_EQ(ahead.graph.count(), plain.graph.count()) << name;
        EXPECT_EQ(ahead.parents, plain.parents) << name;
        EXPECT_EQ(ahead.byId.size(), plain.byId.size()) << name;
        if (value == good) {
            // Loaded, not rebuilt (a rebuild adds on several threads, so two
            // rebuilds need not link the graph alike).
            EXPECT_EQ(ahead.index().dump(), good);
            EXPECT_EQ(ahead.nearest(u"camera 4", 3), plain.nearest(u"camera 4", 3));
        }
    }

    // Read ahead from the map, then loaded from a copy elsewhere: the copy
    // is read, so a change made to it shows.
    LogRecorder log;
    Store store(log);
    store.tree = source.tree;
    store.meta.setBytes("hnsw", good);
    orvik::searchindex::prepareGraph(store.meta, store.graph);
    Bytes copy = good;
    copy.pop_back();
    EXPECT_FALSE(store.load(copy));
    EXPECT_TRUE(log.has("Search index data is broken", orvik::Log::ERROR));
    store.graph.dropPrepared();
}

TEST(HNSWIndex, RebuildIndexesSearchableNamesOnly) {
    LogRecorder rec;
    Store store(rec);
    store.embedding = 1;
    store.tree[0][1] = Node{2, 0, "docs", ""};
    store.tree[1][2] = Node{1, 0, "movie", "mkv"};   // first chunk
    store.tree[1][3] = Node{1, 1, "movie", "mkv"};   // later chunk
    store.tree[1][4] = Node{3, 0, "shortcut", ""};   // link
    store.tree[0][5] = Node{4, 0, "vault", ""};      // secrets node
    store.tree[5][6] = Node{1, 0, "password", "txt"};
    store.tree[0][7] = Node{1, 0, "", ""};           // no text at all
    const std::set<uint64_t> secret = {5, 6};
    std::vector<uint64_t> visited;
    store.index().reindex([&](uint64_t id) { return secret.count(id) != 0; },
                          [&](uint64_t id) { visited.push_back(id); });

    EXPECT_EQ(visited, (std::vector<uint64_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(store.embedding, 2u);
    EXPECT_EQ(store.indexed, 3u);
    auto labels = store.graph.labels();
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<uint64_t>{1, 2, 4}));
    EXPECT_EQ(store.parents.at(6), 5u);
    EXPECT_EQ(store.byId.size(), 7u);
    EXPECT_TRUE(rec.has("Node name \"\" is broken", orvik::Log::WARNING));

    // Everything inside secrets nodes: no index at all.
    store.index().reindex([](uint64_t) { return true; });
    EXPECT_TRUE(store.graph.empty());
    EXPECT_EQ(store.indexed, 0u);
    EXPECT_EQ(store.index().dump().size(), 8u + 7 * 16u);
}

}  // namespace
