// The store's defaults, its letter table and node ids.

#include <gtest/gtest.h>

#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

// Checks what a store holds before a container is opened: its settings, flags and empty tree, the
// character table used by search, and the numbering of nodes. Each test builds its own VeltraTree,
// so no id or setting carries over to the next test.
TEST(VeltraModel, NewStoreHasTheDefaults) {
    testsupport::VeltraTree store;
    Veltra& s = *store;
    EXPECT_EQ(s.embedding, 2u);
    EXPECT_EQ(s.partSize, 524288000u);
    EXPECT_EQ(s.method, 12);
    EXPECT_EQ(s.keyBits, 128);
    EXPECT_EQ(s.threads, 0);
    EXPECT_TRUE(s.optimize);
    EXPECT_TRUE(s.editable);
    EXPECT_TRUE(s.verifyCrc);
    EXPECT_FALSE(s.vault || s.readOnly || s.deleteParts || s.busy || s.resumeContinue || s.resumeActive);
    EXPECT_FALSE(s.progressFinished || s.abort || s.interrupt);
    EXPECT_EQ(s.lastId, 0u);
    EXPECT_EQ(s.meta.method(), Pyxa::BROTLI);
    EXPECT_TRUE(s.tree.empty());
    EXPECT_TRUE(s.file.empty());

    Veltra::resume_t resume;
    EXPECT_FALSE(resume.found);
    EXPECT_TRUE(resume.uid.empty());
    // One sum stands for four checks: a counter left above zero would make the total differ from
    // zero.
    EXPECT_EQ(resume.recordsDone + resume.recordsTotal + resume.bytesDone + resume.bytesLeft, 0u);
}

TEST(VeltraModel, LetterTableMapsTheSearchAlphabet) {
    testsupport::VeltraTree store;
    const auto& letters = store->letters;
    EXPECT_EQ(letters.size(), 111u);
    const std::pair<char16_t, int> cases[] = {
        {u' ', 30}, {u'\u0451', 5} /* ё, the lower case of Ё */, {u'\u2116', 28}, {u'7', 37},
        {u'0', 29}, {u'a', 0},     {u'\u044f', 25} /* я */,        {u'\t', 30}, {u'@', 26},
    };
    for (const auto& [letter, dimension] : cases) {
        auto found = letters.find(letter);
        // Stopping the test here keeps a missing letter from dereferencing the end iterator on the
        // next line.
        ASSERT_NE(found, letters.end()) << int(letter);
        EXPECT_EQ(found->second, dimension) << int(letter);
    }
    EXPECT_EQ(letters.count(u'A'), 0u);  // the search lower-cases first
}

TEST(VeltraModel, IdsStartAtOneAndZeroNamesNoNode) {
    testsupport::VeltraTree store;
    const uint64_t first = store.file(0, "a", "txt", 3);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(store->node(0), Veltra::NodeRef(0, nullptr));
    // The one node made so far has id 1, so 77 is unknown and gives the same empty pair as 0.
    EXPECT_EQ(store->node(77), Veltra::NodeRef(0, nullptr));
    EXPECT_EQ(store->node(first).second->fullName(), "a.txt");
}

}  // namespace
}  // namespace orvik
