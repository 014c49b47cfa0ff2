// Crafted node records whose chunks do not describe their file (a gap, an
// overlap, a size beyond the records, a record longer than its node) are
// refused before any file is made, and the diagnostic counts them damaged;
// an existing entry of the destination that shares its inode with a file
// outside is replaced, and the file outside keeps its bytes, mode and time.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "runtime/Log.h"
#include "store/testsupport/ExtractSandbox.h"

namespace orvik {
namespace {

using testsupport::ExtractSandbox;

// The reference is to the node the sandbox itself holds, so a builder can spoil a record after
// making it; at() throws on an unknown id rather than adding an empty entry.
Veltra::Node& nodeOf(ExtractSandbox& b, uint64_t id) { return *b->byId.at(id); }

// Each case starts from a well-formed file, and its builder then puts one field or record out of
// step with the rest.
TEST(ExtractCoverage, ChunksThatDoNotCoverTheirFileAreRefused) {
    struct case_t {
        const char* what;
        std::function<void(ExtractSandbox&)> build;
        const char* message;
        const char* name;  // the file that must not be made
    };
    const std::vector<case_t> cases = {
        {"gap",
         [](ExtractSandbox& b) {
             // Thirteen bytes in pieces of 5 start at 0, 5 and 10; a start moved up by 2 leaves
             // two bytes that no piece supplies, though the piece lengths still add up to 13.
             const uint64_t head = b.chunked(0, "big", "abcdefghijklm", 5);
             nodeOf(b, *++b->chunks(head).begin()).offset += 2;
         },
         "Data of file \"\\big.bin\" is incomplete", "big.bin"},
        {"overlap",
         [](ExtractSandbox& b) {
             const uint64_t head = b.chunked(0, "big", "abcdefghijklm", 5);
             // The same move downwards makes two bytes come from two pieces. The lengths again
             // total 13, so comparing sums alone would miss it.
             nodeOf(b, *++b->chunks(head).begin()).offset -= 2;
         },
         "Data of file \"\\big.bin\" is incomplete", "big.bin"},
        {"size beyond the records",
         [](ExtractSandbox& b) {
             const uint64_t id = b.file(0, "huge", "bin", "sixsix");
             // Six bytes of data stand against a declared size of 2^40. The cast comes first
             // because shifting a plain int by 40 is undefined.
             nodeOf(b, id).size = uint64_t(1) << 40;
         },
         "Data of file \"\\huge.bin\" is incomplete", "huge.bin"},
        {"one piece that starts past its file's start",
         [](ExtractSandbox& b) { nodeOf(b, b.file(0, "late", "bin", "sixsix")).offset = 2; },
         "Data of file \"\\late.bin\" is incomplete", "late.bin"},
        {"one piece longer than its file",
         [](ExtractSandbox& b) { nodeOf(b, b.file(0, "short", "bin", "sixsix")).size = 4; },
         "Data of file \"\\short.bin\" is incomplete", "short.bin"},
        {"chunk with another file size",
         [](ExtractSandbox& b) {
             const uint64_t head = b.chunked(0, "big", "abcdefghijklm", 5);
             // Only the last chunk is changed, so the chunks of one file disagree about its size.
             nodeOf(b, *b->chunks(head).rbegin()).size = uint64_t(1) << 40;
         },
         "Data of file \"\\big.bin\" is incomplete", "big.bin"},
        {"record longer than its node",
         [](ExtractSandbox& b) {
             const uint64_t id = b.file(0, "long", "txt", "abc");
             // The node still says 3 bytes while its record now holds 6, so the nodes look
             // consistent and a different message is expected.
             b.records[id] = "abcdef";
         },
         "long.txt\" cannot be extracted from the container", "long.txt"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ExtractSandbox b;
        c.build(b);
        // A sound file beside the damaged one shows that the refusal is confined to it: extract()
        // returns false, yet fine.txt must be written.
        b.file(0, "fine", "txt", "fine");
        b.seal();
        EXPECT_FALSE(b->extract(0));
        EXPECT_TRUE(b.recorder().has(c.message, Log::ERROR)) << b.recorder().text();
        EXPECT_TRUE(b.recorder().has("is not extracted", Log::ERROR));
        EXPECT_FALSE(std::filesystem::exists(b.dest + "/" + c.name));
        EXPECT_EQ(testing::readFile(b.dest + "/fine.txt"), "fine");
        EXPECT_LT(b->diagnostic(), 100);
    }
}

TEST(ExtractCoverage, AnEntrySharingAnInodeWithAFileOutsideIsReplaced) {
    struct case_t {
        const char* what;
        std::function<void(ExtractSandbox&)> build;
        const char* name;     // the entry of the destination
        const char* content;  // what it holds afterwards
    };
    const std::vector<case_t> cases = {
        {"file", [](ExtractSandbox& b) { b.file(0, "shared", "txt", "new"); }, "shared.txt", "new"},
        {"empty file", [](ExtractSandbox& b) { b.file(0, "shared", "txt", ""); }, "shared.txt", ""},
        {"chunked file", [](ExtractSandbox& b) { b.chunked(0, "shared", "0123456789", 4); }, "shared.bin",
         "0123456789"},
        {"hard link", [](ExtractSandbox& b) { b.hardLink(0, "shared", "txt", b.file(0, "origin", "txt", "new")); },
         "shared.txt", "new"},
    };
    for (const case_t& c : cases) {
        // Both settings of setContinue are tried on a fresh sandbox, eight runs in all, because
        // the entry must be replaced in either mode.
        for (bool continued : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (continued ? ", continued run" : ""));
            ExtractSandbox b;
            c.build(b);
            // Made on Windows with the read-only bit, and with times.
            for (auto& [id, node] : b->byId) {
                // Attributes and times give the extraction something to apply; without them the
                // later checks of mode and time could pass even if the shared inode were touched.
                // Setting them after the builder covers the hard link's nodes too.
                node->attributes = Filesystem::ATTRIBUTE_READONLY;
                node->time = 86400000;
            }
            b->meta.setByte("os", 3);
            b->meta.setNumber("mtime", 1);
            b.seal();
            const std::string keep = b.outside + "/keep.txt";
            struct ::stat before {};
            ASSERT_EQ(::stat(keep.c_str(), &before), 0);
            // The entry becomes a second name for keep.txt's inode, so writing into it in place
            // would change the file outside. A hard link needs both directories on one filesystem.
            ASSERT_EQ(::link(keep.c_str(), (b.dest + "/" + c.name).c_str()), 0);
            b->setContinue(continued);
            EXPECT_TRUE(b->extract(0)) << b.recorder().text();
            EXPECT_EQ(testing::readFile(keep), "outside");
            struct ::stat after {};
            ASSERT_EQ(::stat(keep.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
            // An entry simply left alone would satisfy the checks on keep.txt, but it would still
            // read "outside" here.
            EXPECT_EQ(testing::readFile(b.dest + "/" + c.name), c.content);
        }
    }
}

}  // namespace
}  // namespace orvik
