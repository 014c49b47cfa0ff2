// Renaming: how a new full name splits by node kind, chunked files, name
// clashes, refused names and the search graph kept in step.

#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/FilesystemTestSupport.h"

#include "store/testsupport/SearchTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

class VeltraRename : public ::testing::Test {
public:
    // \docs\a.txt, \docs\other.md, \big.bin in three chunks, \lnk (link)
    void SetUp() override {
        docs = store.directory(0, "docs");
        a = store.file(docs, "a", "txt", 10);
        other = store.file(docs, "other", "md", 10);
        big = store.chunked(0, "big", 12, 5);
        Veltra::Node node;
        node.kind = Veltra::NODE_LINK;
        node.name = "lnk";
        node.place = Veltra::IN_CONTAINER;
        node.address = "box.sbx";
        link = store.put(0, node);
    }
    const Veltra::Node& at(uint64_t id) { return *store->node(id).second; }

    VeltraTree store;
    uint64_t docs = 0, a = 0, other = 0, big = 0, link = 0;
    uint64_t absent = 999;  // no node has this id
};

TEST_F(VeltraRename, NewNameSplitsByKind) {
    struct Case {
        const char* what;
        uint64_t VeltraRename::*node;
        const char* text;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"extension changes", &VeltraRename::a, "b.json", "b", "json"},
        {"two dots: the last one cuts", &VeltraRename::a, "x.tar.gz", "x.tar", "gz"},
        {"dot-file keeps its whole name", &VeltraRename::a, ".profile", ".profile", ""},
        {"no extension", &VeltraRename::a, "README", "README", ""},
        {"directory takes the whole text", &VeltraRename::docs, "v1.2", "v1.2", ""},
        {"link splits like a file", &VeltraRename::link, "to.doc", "to", "doc"},
        {"own name in other case", &VeltraRename::other, "OTHER.MD", "OTHER", "MD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t id = this->*c.node;
        ASSERT_TRUE(store->rename(id, c.text));
        EXPECT_EQ(at(id).name, c.name);
        EXPECT_EQ(at(id).extension, c.extension);
    }
    EXPECT_TRUE(store.recorder.empty());
}

TEST_F(VeltraRename, NameIsSplitByTheTextNotByTheDisk) {
    // A directory of that name in the working directory must not make the
    // text count as a directory name.
    testing::TempDir cwd;
    std::filesystem::create_directories(cwd / "new.txt");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(cwd.path());
    const bool renamed = store->rename(a, "new.txt");
    std::filesystem::current_path(previous);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(at(a).name, "new");
    EXPECT_EQ(at(a).extension, "txt");
}

TEST_F(VeltraRename, EveryChunkOfAFileFollows) {
    // Renaming through a later chunk renames the whole file; the file's own
    // name is no clash with itself.
    ASSERT_TRUE(store->rename(big + 2, "huge.iso"));
    for (uint64_t chunk : store->chunks(big)) {
        EXPECT_EQ(at(chunk).name, "huge");
        EXPECT_EQ(at(chunk).extension, "iso");
    }
    EXPECT_EQ(store->chunks(big).size(), 3u);
    EXPECT_TRUE(store->rename(big + 1, "huge.iso"));
    EXPECT_EQ(store->path(big, true), "\\huge.iso");  // the path cache was emptied
}

TEST_F(VeltraRename, RefusalsLeaveTheTreeAlone) {
    struct Case {
        const char* what;
        uint64_t VeltraRename::*node;
        const char* text;
        const char* message;  // "" for a silent refusal
    };
    const Case cases[] = {
        {"sibling in other case", &VeltraRename::a, "Other.MD", "Name \"Other.MD\" is already taken in the directory"},
        {"dots only", &VeltraRename::a, " . ", "Name \" . \" is not allowed"},
        {"colon", &VeltraRename::a, "a:b", "Name \"a:b\" is not allowed"},
        {"separator", &VeltraRename::a, "a\\b", "Name \"a\\b\" is not allowed"},
        {"resume file name at the top", &VeltraRename::big, ".veltra-extract",
         "Name \".veltra-extract\" is not allowed"},
        {"empty", &VeltraRename::a, "", ""},
        // The name is judged first: its refusal is told even for no node.
        {"refused name of a missing node", &VeltraRename::absent, "a:b", "Name \"a:b\" is not allowed"},
        {"empty name of a missing node", &VeltraRename::absent, "", ""},
        {"missing node", &VeltraRename::absent, "x.txt", ""},
        {"resume file name of a missing node", &VeltraRename::absent, ".veltra-extract", ""},
    };
    auto nameOf = [&](uint64_t id) {
        const Veltra::Node* node = store->node(id).second;
        return node ? node->fullName() : std::string("<none>");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.recorder.clear();
        const uint64_t id = this->*c.node;
        const std::string before = nameOf(id);
        EXPECT_FALSE(store->rename(id, c.text));
        EXPECT_EQ(nameOf(id), before);
        if (*c.message) EXPECT_TRUE(store.recorder.has(c.message, Log::ERROR));
        else EXPECT_TRUE(store.recorder.empty());
    }
    EXPECT_FALSE(store->rename(999, "x.txt"));
    // Below the root the resume file's name is an ordinary name.
    EXPECT_TRUE(store->rename(a, ".veltra-extract"));
}

TEST_F(VeltraRename, FuzzySearchFindsTheNewNameNotTheOld) {
    {
        std::unique_lock<std::shared_mutex> guard(store->access);
        store->tree.clear();
        store->parents.clear();
        store->byId.clear();
    }
    const char* names[] = {"quarterly_report", "holiday_pictures", "source_archive", "meeting_minutes"};
    uint64_t ids[4];
    for (int i = 0; i < 4; ++i) ids[i] = store.file(0, names[i], "txt", 1);
    testsupport::reindex(*store);
    ASSERT_FALSE(store->hnsw.empty());
    auto finds = [&](const std::string& query, uint64_t id) {
        for (const auto& hit : store->search(query, 0, false, false))
            if (hit.second && hit.second->id == id) return true;
        return false;
    };
    // Misspelt queries: only the fuzzy pass can find them.
    ASSERT_TRUE(finds("holidya_pictures", ids[1]));
    ASSERT_TRUE(store->rename(ids[1], "birthday_cakes.txt"));
    EXPECT_TRUE(finds("birthdya_cakes", ids[1]));
    EXPECT_FALSE(finds("holidya_pictures", ids[1]));
}

}  // namespace
}  // namespace orvik
