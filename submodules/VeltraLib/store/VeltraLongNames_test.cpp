// Names at the system's limit of 255 bytes: a link name the rules accept is
// extracted (its ".lnk" file and the temporary it is written through fit), one
// whose ".lnk" file would not fit is refused when it is given; a container
// whose file name takes the whole limit is packed, opened and saved, and a
// split one whose part names cannot fit fails saying why. The
// names are made of 2-, 3- and 4-byte characters, so every cut of a longer
// temporary name falls inside one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/platform/Path.h"
#include "store/testsupport/ExtractSandbox.h"
#include "store/testsupport/SampleTree.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::ExtractSandbox;
using testsupport::SampleTree;
using testsupport::VeltraTree;

const std::string TWO = "\xc3\xa9";          // é
const std::string THREE = "\xe2\x82\xac";    // €
const std::string FOUR = "\xf0\x9f\x98\x80";  // 😀

// `character` repeated, then ASCII letters up to exactly `bytes` bytes.
std::string nameOf(const std::string& character, size_t bytes) {
    std::string name;
    while (name.size() + character.size() <= bytes) name += character;
    while (name.size() < bytes) name += 'a';
    return name;
}

TEST(LongNames, ALinkWhoseFileFitsIsExtractedAndOneThatWouldNotIsRefusedWhenGiven) {
    struct case_t {
        const char* what;
        std::string name;       // the link's name, before its extension
        std::string extension;  // "" or "lnk"
        bool fits;              // its ".lnk" file holds at most 255 bytes
    };
    const case_t cases[] = {
        {"2-byte letters, 251 bytes", nameOf(TWO, 251), "", true},
        {"3-byte signs, 251 bytes", nameOf(THREE, 251), "", true},
        {"4-byte signs, 251 bytes", nameOf(FOUR, 251), "", true},
        {"4-byte signs, 248 bytes", nameOf(FOUR, 248), "", true},
        {"2-byte letters, 252 bytes", nameOf(TWO, 252), "", false},
        {"3-byte signs, 254 bytes", nameOf(THREE, 254), "", false},
        {"4-byte signs, 255 bytes", nameOf(FOUR, 255), "", false},
        {"ends in .lnk, 255 bytes", nameOf(THREE, 251), "lnk", true},
        {"ends in .lnk, 256 bytes", nameOf(THREE, 252), "lnk", false},
    };
    for (const case_t& c : cases) {
        const std::string full = c.extension.empty() ? c.name : c.name + "." + c.extension;
        SCOPED_TRACE(std::string(c.what) + ": " + full);
        // The rules, for a new link and for a link renamed.
        {
            VeltraTree rules;
            const uint64_t target = rules.file(0, "target", "txt", 4);
            EXPECT_EQ(rules->symlink(full, target, 0) != 0, c.fits) << rules.recorder.text();
            EXPECT_EQ(rules.recorder.has("is too long for this system", Log::ERROR), !c.fits);
        }
        {
            VeltraTree rules;
            const uint64_t target = rules.file(0, "target", "txt", 4);
            const uint64_t link = rules->symlink("short", target, 0);
            ASSERT_NE(link, 0u);
            EXPECT_EQ(rules->rename(link, full), c.fits) << rules.recorder.text();
        }
        if (!c.fits) continue;
        // A saved link of that name extracts: its file, and nothing beside it.
        ExtractSandbox box;
        const uint64_t file = box.file(0, "target", "txt", "data");
        box.link(0, c.name, "target.txt", file, c.extension);
        box.seal();
        EXPECT_TRUE(box->extract(0)) << box.recorder().text();
        const std::string written = Veltra::linkPath(full);
        ASSERT_LE(written.size(), platform::longestName);
        EXPECT_EQ(testing::namesIn(box.dest), (std::vector<std::string>{"target.txt", written}));
        EXPECT_TRUE(std::filesystem::is_regular_file(box.dest + "/" + written));
    }
}

TEST(LongNames, AContainerWhoseFileNameTakesTheWholeLimitIsPackedOpenedAndSaved) {
    struct case_t {
        const char* what;
        std::string name;  // the container's file name, ".sbx" included
    };
    const case_t cases[] = {
        {"2-byte letters, 254 bytes", nameOf(TWO, 250) + ".sbx"},
        {"2-byte letters, 255 bytes", nameOf(TWO, 251) + ".sbx"},
        {"3-byte signs, 254 bytes", nameOf(THREE, 250) + ".sbx"},
        {"3-byte signs, 255 bytes", nameOf(THREE, 251) + ".sbx"},
        {"4-byte signs, 254 bytes", nameOf(FOUR, 250) + ".sbx"},
        {"4-byte signs, 255 bytes", nameOf(FOUR, 251) + ".sbx"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.name);
        ASSERT_LE(c.name.size(), platform::longestName);
        testing::TempDir out;
        const std::string stem = c.name.substr(0, c.name.size() - 4);
        const std::string bytes = SampleTree::pattern(5000, 3);
        const std::string big = SampleTree::pattern(1500000, 4);  // above the garbage a repack needs
        {
            VeltraTree packer;
            // Frames of 64 KiB: the large file's frames hold nothing else,
            // so its removal leaves them as garbage and the save repacks.
            packer->setLimits(0, 64 * 1024, 0, 0);
            packer->setPath(out.path(), stem);
            for (const auto& [name, content] : {std::pair{"data", &bytes}, std::pair{"big", &big}}) {
                const uint64_t id = packer.file(0, name, "bin", content->size(), Veltra::IN_MEMORY);
                packer->memory[id].assign(content->begin(), content->end());
            }
            ASSERT_TRUE(packer->pack()) << packer.recorder.text();
        }
        EXPECT_EQ(testing::namesIn(out.path()), std::vector<std::string>{c.name});
        // Saved in place, then through a repack: both write temporaries.
        VeltraTree store;
        store->setPath(out.path(), "");
        ASSERT_TRUE(store->open(out / c.name)) << store.recorder.text();
        const uint64_t folder = store->mkdir("folder", 0, true);
        ASSERT_TRUE(folder != 0 && store->apply(folder, 1, 0, 0));
        EXPECT_TRUE(store->save()) << store.recorder.text();
        const Veltra::Node* large = store->find("big", "bin", 0, Veltra::NODE_FILE);
        ASSERT_TRUE(large && store->apply(large->id, 2, 1, 0)) << store.recorder.text();
        EXPECT_TRUE(store->save()) << store.recorder.text();
        EXPECT_LT(std::filesystem::file_size(out / c.name), big.size()) << "the save did not repack";
        EXPECT_EQ(testing::namesIn(out.path()), std::vector<std::string>{c.name});
        VeltraTree again;
        again->setPath(out.path(), "");
        ASSERT_TRUE(again->open(out / c.name)) << again.recorder.text();
        const Veltra::Node* data = again->find("data", "bin", 0, Veltra::NODE_FILE);
        ASSERT_NE(data, nullptr);
        const std::vector<char> read = again->read(data->id);
        EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
        EXPECT_NE(again->find("folder", "", 0, Veltra::NODE_DIRECTORY), nullptr);
    }
}

// Part files are named "<name>_N.sbp": a container name that leaves them no
// room fails its split pack with the system's reason and leaves nothing.
TEST(LongNames, ASplitPackWhosePartNamesCannotFitSaysWhyAndLeavesNothing) {
    testing::TempDir out;
    VeltraTree packer;
    packer->setPath(out.path(), nameOf(THREE, 251));
    packer->frameSize("1MB");
    packer->setThreadCount(2);
    for (int i = 0; i < 3; ++i) {
        const std::string bytes = SampleTree::pattern(600000, uint32_t(i + 1));
        const uint64_t id = packer.file(0, "f" + std::to_string(i), "bin", bytes.size(), Veltra::IN_MEMORY);
        packer->memory[id].assign(bytes.begin(), bytes.end());
    }
    EXPECT_FALSE(packer->pack());
    EXPECT_TRUE(packer.recorder.has("cannot be replaced: File name too long", Log::ERROR)) << packer.recorder.text();
    EXPECT_EQ(testing::namesIn(out.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace orvik
