// Hostile containers: names and links meant to leave the destination, names
// that collide, and links planted in the destination. Whatever the case,
// nothing lands outside the destination, nothing that was there is lost, the
// run fails and the log names what was refused, and the rest is extracted,
// on the calling thread as well as in batches on worker threads.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "runtime/platform/ShellLink.h"
#include "store/testsupport/ExtractSandbox.h"

namespace orvik {
namespace {

using testsupport::ExtractSandbox;
using Snapshot = std::map<std::string, std::string>;

// One row of the table: build fills the container, plant then changes the destination on disk, and
// the other fields say what the run must log and must not create. The test adds good.txt to each
// container itself, so a row describes its hostile part alone.
struct hostile_t {
    const char* what;
    std::function<void(ExtractSandbox&)> build;  // before sealing
    // Null when the container alone is hostile. The test checks for that first, because calling an
    // empty std::function throws.
    std::function<void(ExtractSandbox&)> plant;  // after sealing, on disk
    // Each text is looked for on its own among the error lines, so a row with two of them does not
    // require both on one line.
    std::vector<std::string> messages;
    // Written with "/" between names, to match the keys of a snapshot. The default lets a row
    // leave the list out.
    std::vector<std::string> absent = {};  // paths below the destination that must not exist
};

// The target comes first and the link second, as in create_symlink. This overload throws when the
// link cannot be made, for instance because the name is taken, so a row cannot pass with its link
// silently missing.
void symlinkTo(const std::string& target, const std::string& link) {
    std::filesystem::create_symlink(target, link);
}

// Built once, on the first call, and shared by both thread counts, so the lambdas capture nothing
// and work only on the sandbox they are given. Parent 0 is the top of the tree. Link targets are
// judged from the link's own directory: from dest/in, "sub\..\..\..\outside" goes to dest/in/sub,
// back to dest/in, up to dest, and then above it. The symbolic link rows repeat for plain, empty
// and chunked files, hard links and link files.
const std::vector<hostile_t>& cases() {
    static const std::vector<hostile_t> table = {
        {"dot-dot name", [](ExtractSandbox& b) { b.file(0, "..", "", "up"); }, nullptr,
         {"has an unsafe name \"..\""}},
        {"slash in a name", [](ExtractSandbox& b) { b.file(0, "a/../../escape", "txt", "up"); }, nullptr,
         {"has an unsafe name \"a/../../escape.txt\""}},
        {"backslash in a name", [](ExtractSandbox& b) { b.file(0, "..\\..\\escape", "txt", "up"); }, nullptr,
         {"has an unsafe name"}},
        // Named whole: the text would end at the NUL byte.
        {"NUL byte in a name", [](ExtractSandbox& b) { b.file(0, std::string("q\0z", 3), "txt", "up"); }, nullptr,
         {"has an unsafe name \"q\\x00z.txt\""}, {"q"}},
        {"unsafe directory above a file",
         [](ExtractSandbox& b) { b.file(b.directory(0, "up/.."), "inner", "txt", "up"); }, nullptr,
         {"has an unsafe name \"up/..\"", "\\up/..\\inner.txt\" is not extracted"}},
        {"top-level resume file name", [](ExtractSandbox& b) { b.file(0, ".veltra-extract", "", "fake"); },
         nullptr, {"is named like the extraction resume file \".veltra-extract\""}},
        {"top-level directory of the resume file name",
         [](ExtractSandbox& b) { b.file(b.directory(0, ".veltra-extract"), "in", "txt", "x"); }, nullptr,
         {"is named like the extraction resume file"}, {".veltra-extract/in.txt"}},
        {"duplicate siblings",
         [](ExtractSandbox& b) {
             // Both nodes come to dup.txt in the top directory. The row asks for the refusal and
             // leaves open which content is kept.
             b.file(0, "dup", "txt", "first");
             b.file(0, "dup", "txt", "second");
         },
         nullptr, {"has the same name as node"}},
        {"file and link on one disk name",
         [](ExtractSandbox& b) {
             // These two clash only on disk: the extension makes the file same.lnk, and a link
             // named "same" is written with .lnk added, which is same.lnk again.
             b.file(0, "same", "lnk", "a file");
             b.link(0, "same", "good.txt");
         },
         nullptr, {"has the same name as node"}},
        {"relative link climbing out", [](ExtractSandbox& b) { b.link(0, "up", "..\\..\\outside\\keep.txt"); },
         nullptr, {"Symlink \"", "leads outside of the destination: ..\\..\\outside\\keep.txt"}, {"up.lnk"}},
        {"relative link climbing through a subdirectory",
         [](ExtractSandbox& b) { b.link(b.directory(0, "in"), "up", "sub\\..\\..\\..\\outside"); }, nullptr,
         {"leads outside of the destination: sub\\..\\..\\..\\outside"}, {"in/up.lnk"}},
        {"symbolic link on the way",
         [](ExtractSandbox& b) { b.file(b.directory(0, "sub"), "f", "txt", "through"); },
         [](ExtractSandbox& b) { symlinkTo(b.outside, b.dest + "/sub"); },
         {"leads through a symbolic link \"", "/dest/sub\""}},
        {"symbolic link at a file's own path", [](ExtractSandbox& b) { b.file(0, "victim", "txt", "over"); },
         [](ExtractSandbox& b) { symlinkTo(b.outside + "/keep.txt", b.dest + "/victim.txt"); },
         {"leads through a symbolic link", "victim.txt\" is not extracted"}},
        {"symbolic link at an empty file's own path", [](ExtractSandbox& b) { b.file(0, "victim", "txt", ""); },
         [](ExtractSandbox& b) { symlinkTo(b.outside + "/keep.txt", b.dest + "/victim.txt"); },
         {"leads through a symbolic link", "victim.txt\" is not extracted"}},
        {"symbolic link on the way to an empty file",
         [](ExtractSandbox& b) { b.file(b.directory(0, "sub"), "f", "txt", ""); },
         [](ExtractSandbox& b) { symlinkTo(b.outside, b.dest + "/sub"); },
         {"leads through a symbolic link \"", "/dest/sub\""}},
        {"symbolic link at a chunked file's own path",
         [](ExtractSandbox& b) { b.chunked(0, "victim", "over in chunks", 4); },
         [](ExtractSandbox& b) { symlinkTo(b.outside + "/keep.txt", b.dest + "/victim.bin"); },
         {"leads through a symbolic link", "victim.bin\" is not extracted"}},
        {"symbolic link on the way to a chunked file",
         [](ExtractSandbox& b) { b.chunked(b.directory(0, "sub"), "f", "through in chunks", 4); },
         [](ExtractSandbox& b) { symlinkTo(b.outside, b.dest + "/sub"); },
         {"leads through a symbolic link \"", "/dest/sub\""}},
        {"symbolic link at a hard link's own path",
         [](ExtractSandbox& b) { b.hardLink(0, "twin", "txt", b.file(0, "origin", "txt", "o")); },
         [](ExtractSandbox& b) { symlinkTo(b.outside + "/keep.txt", b.dest + "/twin.txt"); },
         {"leads through a symbolic link", "twin.txt\" is not extracted"}},
        {"symbolic link at a link file's path", [](ExtractSandbox& b) { b.link(0, "l", "good.txt"); },
         [](ExtractSandbox& b) { symlinkTo(b.outside + "/keep.txt", b.dest + "/l.lnk"); },
         {"leads through a symbolic link", "l.lnk"}},
        {"hard link named like an existing directory",
         [](ExtractSandbox& b) { b.hardLink(0, "mine", "", b.file(0, "origin", "txt", "o")); },
         [](ExtractSandbox& b) { testing::writeFile(b.dest + "/mine/more.txt", "more"); },
         {"is a directory: it is not replaced by a hard link"}},
        {"hard link named like a sibling directory",
         [](ExtractSandbox& b) {
             // Without an extension the hard link's disk name is plain "twin", the directory's
             // own. Here the directory comes from the container, while in the row above "mine" is
             // on disk before the run.
             b.file(b.directory(0, "twin"), "inside", "txt", "in");
             b.hardLink(0, "twin", "", b.file(0, "origin", "txt", "o"));
         },
         nullptr, {"has the same name as node"}},
    };
    return table;
}

// Runs each row in a fresh sandbox, once per thread count, and compares the disk before and after.
// The checks are EXPECTs, so one failing row does not hide the results of the rows after it.
TEST(ExtractHostile, NothingLeavesTheDestinationAndNothingThereIsLost) {
    for (const uint16_t threads : {1, 2}) {
        for (const hostile_t& c : cases()) {
            SCOPED_TRACE(std::string(c.what) + (threads > 1 ? ", in batches on worker threads" : ""));
            ExtractSandbox b;
            c.build(b);
            // The control entry: it is added after the hostile ones and must still arrive, which
            // shows that a refusal does not end the run.
            b.file(0, "good", "txt", "good bytes");
            b.seal();
            b.onThreads(threads);
            // Has to come before plant: the planted links need the destination to exist, and one
            // row puts a further file into "mine" and names a hard link after it.
            testing::makeDir(b.dest + "/mine");
            testing::writeFile(b.dest + "/mine/kept.txt", "kept");
            if (c.plant) c.plant(b);
            // Taken after planting, so a planted file such as mine/more.txt also counts as
            // something the run must not lose.
            const Snapshot before = ExtractSandbox::snapshot(b.dest);

            // False even though good.txt is extracted: one refused entry is enough to fail the
            // whole run.
            EXPECT_FALSE(b->extract(0));

            // Comparing the whole map catches added, removed and changed files alike. Writing
            // through a planted victim.txt link would turn "outside" into "over", and writing
            // through a planted "sub" would add f.txt.
            EXPECT_EQ(ExtractSandbox::snapshot(b.outside), (Snapshot{{"keep.txt", "outside"}}));
            const Snapshot after = ExtractSandbox::snapshot(b.dest);
            // Only the earlier entries are looked up, since the run rightly adds others such as
            // good.txt and the two maps need not be equal.
            for (const auto& [path, content] : before) {
                auto found = after.find(path);
                EXPECT_TRUE(found != after.end() && found->second == content) << path;
            }
            EXPECT_EQ(after.at("good.txt"), "good bytes");
            for (const std::string& path : c.absent) EXPECT_EQ(after.count(path), 0u) << path;
            // Catches what lands beside the destination, which neither snapshot covers:
            // dest/a/../../escape.txt resolves to escape.txt next to "dest" and would be a fourth
            // name here.
            EXPECT_EQ(testing::namesIn(b.sandbox.path()), (std::vector<std::string>{"box.sbx", "dest", "outside"}));
            for (const std::string& message : c.messages)
                EXPECT_TRUE(b.recorder().has(message, Log::ERROR)) << message;
            // Asked of every row, including those whose own messages do not contain this text.
            EXPECT_TRUE(b.recorder().has("is not extracted", Log::ERROR));
            // A refusal is told as one, never as a file operation that failed.
            EXPECT_FALSE(b.recorder().has("Failed to", Log::ERROR)) << b.recorder().text();
        }
    }
}

// The container holds a directory and a file whose names end in .lnk, and shell links of the same
// names are planted. A batch with only the lower file must refuse the link above it, while a run
// over the whole tree replaces both links.
TEST(ExtractHostile, ShellLinksOnTheWayAreRefusedAndAtTheEndReplaced) {
    ExtractSandbox b;
    const uint64_t below = b.file(b.directory(0, "d.lnk"), "below", "txt", "below");
    b.file(0, "old", "lnk", "now a file");
    b.seal();
    ASSERT_TRUE(b->fs.symlink(b.outside, b.dest + "/d.lnk"));
    ASSERT_TRUE(b->fs.symlink(b.outside, b.dest + "/old.lnk"));

    // Written on its own, the file below would go through the shell link.
    b->extractBatch({b->node(below).second}, 5);
    // The batch's refusal is read from this flag. The whole run further down starts with it set
    // and must succeed all the same.
    EXPECT_TRUE(b->abort);
    EXPECT_TRUE(b.recorder().has("leads through a symbolic link \"" + b.dest + "/d.lnk\"", Log::ERROR));

    // A whole run makes the directory in the link's place, and a file
    // replaces a shell link of its own name.
    EXPECT_TRUE(b->extract(0));
    // The content is found under d.lnk itself, so that name is now a real directory. The snapshot
    // of "outside" below shows that nothing was written through the old link.
    EXPECT_EQ(testing::readFile(b.dest + "/d.lnk/below.txt"), "below");
    EXPECT_EQ(testing::readFile(b.dest + "/old.lnk"), "now a file");
    EXPECT_EQ(ExtractSandbox::snapshot(b.outside), (Snapshot{{"keep.txt", "outside"}}));
}

// A refusal noted at a file's create belongs to its node alone: a write on
// the same thread after the batch that cannot make its file still says so.
TEST(ExtractHostile, AWriteAfterARefusedCreateStillSaysItFailed) {
    ExtractSandbox b;
    const uint64_t below = b.file(b.directory(0, "d.lnk"), "below", "txt", "below");
    b.seal();
    ASSERT_TRUE(b->fs.symlink(b.outside, b.dest + "/d.lnk"));
    // The same node serves the refused batch and the later write, so a refusal still remembered
    // for it would silence the second message.
    const Veltra::Node* node = b->node(below).second;
    b->extractBatch({node}, 5);
    ASSERT_TRUE(b.recorder().has("leads through a symbolic link \"" + b.dest + "/d.lnk\"", Log::ERROR));
    // The log is not cleared in between, so it must hold no "Failed to" yet. Otherwise the check
    // after writeData could be met by an older line.
    ASSERT_FALSE(b.recorder().has("Failed to", Log::ERROR)) << b.recorder().text();

    // Goes straight to the write with the shell link still in place, so below.txt cannot be made
    // under it. The text "below" is five bytes long, the count the message must give.
    EXPECT_FALSE(b->writeData(node, b.dest + "/d.lnk/below.txt", "below", 5, 0, 5));
    EXPECT_TRUE(b.recorder().has("Failed to write 5 bytes to file \"", Log::ERROR)) << b.recorder().text();
    EXPECT_EQ(ExtractSandbox::snapshot(b.outside), (Snapshot{{"keep.txt", "outside"}}));
}

TEST(ExtractHostile, LinkTargetsInsideTheDestinationAreWritten) {
    ExtractSandbox b;
    const uint64_t d = b.directory(0, "d");
    b.file(b.directory(d, "sub"), "t", "txt", "t");
    b.link(d, "down", "sub\\t.txt");
    // Climbing is allowed as long as the path ends inside: from dest/d, ".." leads to dest and
    // "d\sub" back down to dest/d/sub.
    b.link(d, "sibling", "..\\d\\sub");
    b.link(0, "absolute", "C:\\Windows\\notepad.exe");
    b.seal();
    // True although one target is absolute and names a place elsewhere: such a target does not
    // count as a refusal, unlike a relative one that climbs out.
    ASSERT_TRUE(b->extract(0));
    // Reused for all three reads. Each read is an ASSERT, so a failed one ends the test before a
    // target left from the previous link is compared.
    platform::ShellLink link;
    ASSERT_TRUE(platform::readShellLink(b.dest + "/d/down.lnk", link));
    EXPECT_EQ(link.target, b.dest + "/sub/t.txt");
    ASSERT_TRUE(platform::readShellLink(b.dest + "/d/sibling.lnk", link));
    EXPECT_EQ(link.target, b.dest + "/d/sub");
    // An absolute target is kept as stored, in this disk's form (drive
    // dropped, "/" between names): an inert link file, nothing more.
    ASSERT_TRUE(platform::readShellLink(b.dest + "/absolute.lnk", link));
    EXPECT_EQ(link.target, "/Windows/notepad.exe");
}

}  // namespace
}  // namespace orvik
