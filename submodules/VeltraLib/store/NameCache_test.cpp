// The name cache of the search against the walk of the child maps: the same
// hits in the same order for every query, scope and secrets rule, after
// every kind of change of the tree, and while several searches build it at
// once.

#include "store/NameCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/VeltraApply.h"
#include "store/testsupport/OpenedContainer.h"
#include "store/testsupport/SearchTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;
using Hits = std::vector<Veltra::NodeRef>;

// ASCII, letter case, extension patterns, Cyrillic, Latin spellings of
// Cyrillic and the other way round, the groups the spelling replaces, the
// names the edits below give, and nothing at all.
const std::vector<std::string> QUERIES = {
    "a", "e", "REP", "report", "report.txt", "port.t", "txt", "*.txt", ".TXT", "*txt", "*.", "*", ".", "md",
    "jpg", "docs", "sub", "deep", "secret", "vault", "big", "big.bin", "отчёт", "ОТЧЁТ", "otchet", "Привет",
    "privet", "mir", "кв", "kvadrat", "quadrat", "щи", "shchi", "shi", "хан", "khan", "han", "царь", "tsar",
    "car", "tzar", "Ärger", "ärger", "x", "ks", "yoga", "ioga", "ё", "renamed", "moved", "made", "link",
    "added", "zzz",
};

// The literal pass through both paths for every query, exact or not, in the
// root and in every directory, with and without its subdirectories; the
// secrets rule as `search` sets it. Gives the number of hits compared.
size_t expectSameHits(Veltra& store) {
    std::shared_lock<std::shared_mutex> guard(store.access);
    std::vector<uint64_t> scopes{0};
    for (const auto& [id, children] : store.tree)
        if (id != 0) scopes.push_back(id);
    size_t compared = 0;
    for (const uint64_t directory : scopes)
        for (const bool only : {false, true}) {
            const auto selected = literal::select(store, directory, only);
            const bool hideSecrets = !(directory != 0 && store.inSecretsLocked(directory));
            for (const std::string& query : QUERIES)
                for (const bool exact : {false, true}) {
                    const std::u16string text = store.fw->convert(query);
                    Hits cached, walked;
                    literal::match(store, selected, text, exact, hideSecrets, cached, literal::Path::CACHE);
                    literal::match(store, selected, text, exact, hideSecrets, walked, literal::Path::WALK);
                    EXPECT_EQ(cached, walked) << "query \"" << query << "\" exact " << exact << " in " << directory
                                              << (only ? " only" : "");
                    compared += walked.size();
                }
        }
    return compared;
}

// The cache answers one query as the tree stands: `ids` are the hits.
std::vector<uint64_t> cachedIds(Veltra& store, const std::string& query) {
    std::shared_lock<std::shared_mutex> guard(store.access);
    Hits hits;
    literal::match(store, literal::select(store, 0, false), store.fw->convert(query), false, true, hits);
    std::vector<uint64_t> ids;
    for (const auto& hit : hits) ids.push_back(hit.second->id);
    return ids;
}

class NameCacheEdits : public ::testing::Test {
public:
    void SetUp() override {
        docs = store.directory(0, "docs");
        report = store.file(docs, "report", "txt", 1);
        store.file(docs, "Notes", "MD", 1);
        sub = store.directory(docs, "sub");
        deep = store.file(sub, "deep", "txt", 1);
        store.file(0, "privet_mir", "txt", 1);
        store.file(0, "отчёт", "doc", 1);
        store.file(0, "Квадрат", "jpg", 1);
        store.file(0, "shchi_khan_tsar", "", 1);
        store.file(0, "Ärger", "txt", 1);
        store.file(0, "yoga_xylo", "JPG", 1);
        store.file(0, "ЁЛКА", "txt", 1);
        store.chunked(0, "big", 12, 5);
        vault = store.directory(0, "vault", Veltra::NODE_SECRETS);
        store.file(vault, "secret", "txt", 1);
        inner = store.directory(vault, "inner");
        store.file(inner, "deep_secret", "txt", 1);
        nested = store.directory(docs, "nested_vault", Veltra::NODE_SECRETS);
        store.file(nested, "secret_report", "txt", 1);
    }

    VeltraTree store;
    uint64_t docs = 0, report = 0, sub = 0, deep = 0, vault = 0, inner = 0, nested = 0;
};

TEST_F(NameCacheEdits, SameHitsAsTheWalkAfterEveryKindOfChange) {
    EXPECT_GT(expectSameHits(*store), 100u);

    struct Edit {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Edit> edits = {
        {"rename a file", [&] { ASSERT_TRUE(store->rename(report, "renamed_report.txt")); }},
        {"rename a directory", [&] { ASSERT_TRUE(store->rename(sub, "renamed_sub")); }},
        {"move a file", [&] { ASSERT_TRUE(store->move(deep, 0)); }},
        {"move a directory into a secrets node", [&] { ASSERT_TRUE(store->move(sub, vault)); }},
        {"move a file out of a secrets node", [&] {
             const auto found = store->find("deep_secret", "txt", inner, Veltra::NODE_FILE);
             ASSERT_NE(found, nullptr);
             ASSERT_TRUE(store->move(found->id, docs));
         }},
        {"swap two files between directories", [&] {
             const uint64_t a = store.file(docs, "swap_a", "txt", 1);
             const uint64_t b = store.file(0, "swap_b", "txt", 1);
             expectSameHits(*store);
             ASSERT_TRUE(store->move(a, 0));
             ASSERT_TRUE(store->move(b, docs));
         }},
        {"make a directory", [&] { ASSERT_NE(store->mkdir("made_dir", docs, true), 0u); }},
        {"make a link", [&] { ASSERT_NE(store->symlink("link_to_report", report, docs), 0u); }},
        {"put a node straight into the tree", [&] { store.file(inner, "added_file", "txt", 1); }},
        {"remove a directory with its subtree", [&] {
             std::unique_lock<std::shared_mutex> guard(store->access);
             ASSERT_TRUE(applying::detachLocked(*store, inner));
         }},
        {"remove a file and add one of the same count", [&] {
             const uint64_t gone = store.file(docs, "to_go", "txt", 1);
             expectSameHits(*store);
             {
                 std::unique_lock<std::shared_mutex> guard(store->access);
                 ASSERT_TRUE(applying::detachLocked(*store, gone));
             }
             store.file(docs, "added_instead", "txt", 1);
         }},
        {"clear the store", [&] { store->clear(); }},
        {"fill it again", [&] {
             const uint64_t again = store.directory(0, "docs");
             store.file(again, "report", "txt", 1);
             store.file(0, "отчёт", "doc", 1);
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.apply();
        expectSameHits(*store);
    }
}

TEST_F(NameCacheEdits, ChangesShowInTheNextSearch) {
    // The cache is built by the first of these and must not be reused after
    // the rename, the move or the removal.
    ASSERT_EQ(cachedIds(*store, "report.txt"), std::vector<uint64_t>{report});
    ASSERT_TRUE(store->rename(report, "quarterly.txt"));
    EXPECT_EQ(cachedIds(*store, "report.txt"), std::vector<uint64_t>{});
    EXPECT_EQ(cachedIds(*store, "kuarterli"), std::vector<uint64_t>{report});
    ASSERT_TRUE(store->move(report, vault));
    EXPECT_EQ(cachedIds(*store, "quarterly"), std::vector<uint64_t>{});  // hidden inside the secrets node
    {
        std::unique_lock<std::shared_mutex> guard(store->access);
        ASSERT_TRUE(applying::detachLocked(*store, docs));
    }
    EXPECT_EQ(cachedIds(*store, "deep"), std::vector<uint64_t>{});
}

TEST_F(NameCacheEdits, UnchangedTreeKeepsItsSnapshot) {
    std::shared_lock<std::shared_mutex> guard(store->access);
    const auto first = store->nameCache->current(*store);
    EXPECT_EQ(store->nameCache->current(*store), first);
    guard.unlock();
    store->clearPaths();
    guard.lock();
    EXPECT_NE(store->nameCache->current(*store), first);
}

TEST(NameCacheLarge, ManyNamesOnSeveralThreadsAndConcurrentSearches) {
    // Enough names for threads and for one directory to be shared out in
    // slices; one directory inside a secrets node.
    VeltraTree store;
    store->setThreadCount(4);
    const uint64_t big = store.directory(0, "big");
    const uint64_t small = store.directory(0, "small");
    const uint64_t vault = store.directory(small, "vault", Veltra::NODE_SECRETS);
    const char* syllables[] = {"ma", "Vel", "tor", "quo", "ра", "ЖИ", "x", "shch", "ts", "kh"};
    for (int i = 0; i < 30000; ++i) {
        std::string name;
        for (int k = i; k > 0 || name.empty(); k /= 10) name += syllables[k % 10];
        const uint64_t parent = i % 5 == 0 ? small : i % 97 == 0 ? vault : big;
        store.file(parent, name, i % 2 ? "txt" : "Doc", 1);
    }
    const std::vector<std::pair<std::string, bool>> queries = {
        {"maveltor", false}, {"ravel", false}, {"жи", false}, {"zhi", false}, {"kuo", false},
        {"*.doc", true},     {"txt", true},    {"mamavel.doc", true}, {"shts", false}, {"hc", false},
    };
    {
        std::shared_lock<std::shared_mutex> guard(store->access);
        for (const auto& [query, exact] : queries)
            for (const uint64_t directory : {uint64_t(0), big, small}) {
                const auto selected = literal::select(*store, directory, false);
                Hits cached, walked;
                const std::u16string text = store->fw->convert(query);
                literal::match(*store, selected, text, exact, true, cached, literal::Path::CACHE);
                literal::match(*store, selected, text, exact, true, walked, literal::Path::WALK);
                EXPECT_EQ(cached, walked) << query << " in " << directory;
                if (directory == 0) {
                    EXPECT_FALSE(walked.empty()) << query;
                }
            }
    }
    // Several searches right after a change: one builds the cache, the
    // others wait for it or use it; all agree.
    store->clearPaths();
    const auto expected = store->search("maveltor", 0, false, false);
    store->clearPaths();
    std::vector<std::vector<Veltra::NodeRef>> found(4);
    std::vector<std::thread> searchers;
    for (auto& hits : found) searchers.emplace_back([&] { hits = store->search("maveltor", 0, false, false); });
    for (std::thread& searcher : searchers) searcher.join();
    for (const auto& hits : found) EXPECT_EQ(hits, expected);
}

// Opening, adding from disk, applying a removal and saving through the
// store's own operations, on a container.
class NameCacheContainer : public testsupport::OpenedContainer {};

TEST_F(NameCacheContainer, OpenAddApplyAndSave) {
    put("docs/report.txt", "r");
    put("docs/sub/deep.txt", "d");
    put("отчёт.doc", "o");
    put("privet_mir.txt", "p");
    packAndOpen();
    EXPECT_GT(expectSameHits(box()), 10u);

    // The same container opened again in the same store: the nodes are new,
    // with the same ids and names.
    ASSERT_TRUE(box().open(container()));
    expectSameHits(box());
    ASSERT_FALSE(cachedIds(box(), "report").empty());
    EXPECT_EQ(cachedIds(box(), "report").front(), id("docs/report.txt"));

    testing::TempDir more;
    testing::writeFile(more / "added_file.txt", "a");
    ASSERT_TRUE(box().add(more / "added_file.txt", id("docs")));
    expectSameHits(box());
    EXPECT_EQ(cachedIds(box(), "added").size(), 1u);

    ASSERT_TRUE(box().apply(id("docs/sub"), 2, 1, 0));
    expectSameHits(box());
    EXPECT_EQ(cachedIds(box(), "deep"), std::vector<uint64_t>{});

    ASSERT_TRUE(box().save());
    expectSameHits(box());
}

}  // namespace
}  // namespace orvik
