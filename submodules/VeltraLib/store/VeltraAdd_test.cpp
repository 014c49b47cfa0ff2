// Adding from the file system: nodes made from disk entries (chunks, names,
// hard links, links), the walk of a whole tree, names the container cannot
// hold or that clash, and the refusals of the add itself.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <atomic>
#include <thread>
#include <set>
#include <sstream>

#include "store/Veltra.h"
#include "store/testsupport/AddFixture.h"
#include "store/testsupport/SampleTree.h"

// Last: its major() and minor() macros would rename members of the headers above.
#include <sys/sysmacros.h>

namespace orvik {
namespace {

using testsupport::AddFixture;
using testsupport::SampleTree;

// ---- chunking ----

struct ChunkCase {
    // The limit is half of this, rounded up: a file of exactly that length stays in one piece, and
    // one byte more starts a second chunk. With 11 the half is 6, so 13 bytes become 6, 6 and 1.
    uint64_t partSize;
    uint64_t fileSize;
    std::vector<uint64_t> lengths;  // of the chunks, in order
};

// GoogleTest finds this by the argument's namespace and prints a failing case with it, so it has
// to stay in the same namespace as the type. Without it a case is shown as raw bytes.
void PrintTo(const ChunkCase& c, std::ostream* out) { *out << c.partSize << "/" << c.fileSize; }

class Chunking : public AddFixture, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(Chunking, FilesAboveHalfThePartSizeAreCutIntoChunks) {
    const ChunkCase& c = GetParam();
    store->partSize = c.partSize;
    // Nothing below compares content, just sizes, offsets and paths, so the length is all that
    // matters about this file.
    sparse("src/data.bin", c.fileSize);
    ASSERT_TRUE(store->add(at("src/data.bin"), 0));

    const auto nodes = listing();
    // However many chunks a file has, the listing shows it as one entry, its head; the further
    // chunks are reached from the head through chunksOf.
    ASSERT_EQ(nodes.size(), 1u);
    const Veltra::Node* head = nodes.at("data.bin");
    const auto chunks = chunksOf(head);
    ASSERT_EQ(chunks.size(), c.lengths.size());
    EXPECT_EQ(head->count, c.lengths.size());
    // Carries the end of the previous chunk, so a gap or an overlap fails. For 12582912 bytes the
    // chunks have to start at 0, 5242880 and 10485760.
    uint64_t offset = 0;
    for (size_t i = 0; i < chunks.size(); ++i) {
        SCOPED_TRACE(i);
        const Veltra::Node& chunk = *chunks[i];
        EXPECT_EQ(chunk.index, i);
        EXPECT_EQ(chunk.first, head->id);
        // The size is that of the whole file, in each chunk alike, while the length is the chunk's
        // own. Storing relies on both: the source file must still have this size, and the chunk
        // must end within it.
        EXPECT_EQ(chunk.size, c.fileSize);
        EXPECT_EQ(chunk.offset, offset);
        EXPECT_EQ(chunk.length, c.lengths[i]);
        // The head alone holds the number of chunks; a 0 here marks a further chunk. An empty file
        // still counts 1, for its one chunk of length 0.
        EXPECT_EQ(chunk.count, i == 0 ? c.lengths.size() : 0u);
        EXPECT_EQ(chunk.place, Veltra::IN_SOURCE);
        EXPECT_EQ(chunk.address, at("src"));
        EXPECT_EQ(chunk.fullName(), "data.bin");
        // The path is looked up by the chunk's own id, since store is handed single chunks and
        // asks for the source of exactly that id.
        EXPECT_EQ(store->sources.get(chunk.id), at("src/data.bin"));
        offset += chunk.length;
    }
}

// The cases sit on both sides of the limit: 262144000 is half of 524288000 and stays whole,
// 262144001 leaves a last chunk of 1 byte. The case of 0 bytes checks that an empty file still
// gets a node.
INSTANTIATE_TEST_SUITE_P(
    Table, Chunking,
    ::testing::Values(ChunkCase{524288000, 262144000, {262144000}},
                      ChunkCase{524288000, 262144001, {262144000, 1}},
                      ChunkCase{10485760, 5242880, {5242880}},
                      ChunkCase{10485760, 5242881, {5242880, 1}},
                      ChunkCase{10485760, 12582912, {5242880, 5242880, 2097152}},
                      // An odd part size rounds its half up.
                      ChunkCase{11, 13, {6, 6, 1}},
                      ChunkCase{10485760, 0, {0}}));

// ---- names ----

struct NameCase {
    std::string file;
    // Makes the entry a link to a separate target file instead of a regular file; the expected
    // kind follows from it as well.
    bool link;
    std::string name;
    std::string extension;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.file; }

class Naming : public AddFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(Naming, TheFileNameIsSplitAtItsLastDot) {
    const NameCase& c = GetParam();
    if (c.link) {
        write("target.txt", "x");
        // The target lies outside the folder, so write has not made "src" and it must exist before
        // the link is created in it.
        std::filesystem::create_directories(at("src"));
        ASSERT_TRUE(store->fs.symlink(at("target.txt"), at("src/" + c.file)));
    } else {
        write("src/" + c.file, "x");
    }
    // Calls the step that makes a single node directly, without a walk, so that the split of the
    // name is tested apart from the listing of a folder.
    const Veltra::Node* node = store->addNode(at("src/" + c.file), 0);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->name, c.name);
    EXPECT_EQ(node->extension, c.extension);
    EXPECT_EQ(node->kind, c.link ? Veltra::NODE_LINK : Veltra::NODE_FILE);
}

// A leading dot does not start an extension, so ".config" is all name. For a link the ".lnk"
// ending is dropped in either letter case and what remains is not split again: "slides.pdf.lnk"
// gives the name "slides.pdf" and no extension.
INSTANTIATE_TEST_SUITE_P(Table, Naming,
                         ::testing::Values(NameCase{".config", false, ".config", ""},
                                           NameCase{"report.final.pdf", false, "report.final", "pdf"},
                                           NameCase{"noext", false, "noext", ""},
                                           NameCase{"Привет мир.txt", false, "Привет мир", "txt"},
                                           NameCase{"Docs.LNK", true, "Docs", ""},
                                           NameCase{"slides.pdf.lnk", true, "slides.pdf", ""}));

// The sizes of a link node say nothing about its target: both are 1 although the target holds 7
// bytes. The record itself is built when the node is stored, which is why its place is still the
// source.
TEST_F(AddFixture, LinkNodesAreMadeFromLnkFilesWithTheirFixedSizes) {
    write("target.txt", "content");
    std::filesystem::create_directories(at("src"));
    ASSERT_TRUE(store->fs.symlink(at("target.txt"), at("src/Docs.LNK")));
    ASSERT_TRUE(store->add(at("src"), 0));
    const Veltra::Node* link = listing().at("Docs");
    EXPECT_EQ(link->kind, Veltra::NODE_LINK);
    EXPECT_EQ(link->size, 1u);
    EXPECT_EQ(link->length, 1u);
    // A file's head names itself as the first chunk; a link has no chunks and holds 0.
    EXPECT_EQ(link->first, 0u);
    EXPECT_EQ(link->place, Veltra::IN_SOURCE);
}

// ---- hard links ----

TEST_F(AddFixture, TwoNamesOfOneFileInOneAddShareOneCopyOfTheData) {
    write("src/a.dat", "shared bytes");
    ASSERT_TRUE(store->fs.hardlink(at("src/a.dat"), at("src/b.dat")));
    ASSERT_TRUE(store->add(at("src"), 0));

    const auto nodes = listing();
    const Veltra::Node* a = nodes.at("a.dat");
    const Veltra::Node* b = nodes.at("b.dat");
    // The walk order decides which name carries the data.
    const Veltra::Node* origin = a->length != 0 ? a : b;
    // Whichever name was walked first has the 12 bytes, so the other is picked by comparison with
    // it and the test holds for both orders.
    const Veltra::Node* further = origin == a ? b : a;
    EXPECT_EQ(origin->length, 12u);
    EXPECT_EQ(origin->place, Veltra::IN_SOURCE);
    // The length is what this node stores itself, the size what the file shows to a user. With 0
    // against 12 the node reads as a full file yet adds no data, and store returns early for it.
    EXPECT_EQ(further->length, 0u);
    EXPECT_EQ(further->count, 1u);
    EXPECT_EQ(further->size, 12u);
    // The place is not the source, so this node asks for no reading of the disk. No record exists
    // under its id either; the data is found through hardLinks, which leads from this id to the
    // origin's.
    EXPECT_EQ(further->place, Veltra::IN_CONTAINER);
    ASSERT_EQ(store->hardLinks.count(further->id), 1u);
    EXPECT_EQ(store->hardLinks.at(further->id), origin->id);
    EXPECT_FALSE(store->sources.get(further->id).empty());
}

// Sharing is found among the files of one add. A second add does not match its file with nodes of
// the first, so both carry their full 12 bytes and no pair is recorded.
TEST_F(AddFixture, TwoNamesOfOneFileInSeparateAddsAreTwoFiles) {
    write("src/a.dat", "shared bytes");
    ASSERT_TRUE(store->fs.hardlink(at("src/a.dat"), at("src/b.dat")));
    ASSERT_TRUE(store->add(at("src/a.dat"), 0));
    ASSERT_TRUE(store->add(at("src/b.dat"), 0));
    const auto nodes = listing();
    EXPECT_EQ(nodes.at("a.dat")->length, 12u);
    EXPECT_EQ(nodes.at("b.dat")->length, 12u);
    EXPECT_TRUE(store->hardLinks.empty());
}

// ---- a whole tree ----

class AddSampleTree : public AddFixture {
protected:
    AddSampleTree() { store->partSize = 2 * 1024 * 1024; }  // big.bin: 4 chunks of 1 MiB
    // Joins the recorded messages of all levels, so that a failed add shows its reasons in the
    // test's output.
    std::string dumpLog() const {
        std::string out;
        for (const auto& [level, text] : recorder.records()) out += text + "\n";
        return out;
    }
    SampleTree sample;
};

TEST_F(AddSampleTree, EveryEntryBecomesANodeOfItsKind) {
    std::vector<std::string> reported;
    store->callbacks.set<Veltra::NodesFn>("nodes", [&](const std::string& path) { reported.push_back(path); });
    ASSERT_TRUE(store->add(sample.root(), 0)) << dumpLog();

    const auto nodes = listing();
    std::set<std::string> expected;
    for (const auto& entry : sample.entries()) {
        std::string name = entry.path;
        if (entry.kind == Veltra::NODE_LINK) name.resize(name.size() - 4);  // ".lnk" dropped
        expected.insert(name);
        SCOPED_TRACE(entry.path);
        // Stops the test on a missing name before the at() below would throw for it.
        ASSERT_EQ(nodes.count(name), 1u);
        const Veltra::Node* node = nodes.at(name);
        EXPECT_EQ(node->kind, entry.kind);
        if (entry.kind == Veltra::NODE_FILE) {
            EXPECT_EQ(node->size, entry.size);
            EXPECT_EQ(store->sources.get(node->id), sample.path(entry.path));
        }
        // The address is the root given to the add, also for entries deep in the tree, not the
        // folder an entry lies in. Storing checks that this directory still exists.
        EXPECT_EQ(node->address, sample.root());
    }
    std::set<std::string> made;
    for (const auto& [name, node] : nodes) made.insert(name);
    // The loop above proves that no entry is missing; comparing the two sets also catches a node
    // made for something that is no entry of the tree.
    EXPECT_EQ(made, expected);

    EXPECT_EQ(chunksOf(nodes.at("big.bin")).size(), 4u);
    EXPECT_EQ(nodes.at("docs/empty.txt")->length, 0u);
    EXPECT_EQ(nodes.at("docs/empty.txt")->count, 1u);
    EXPECT_EQ(store->children(nodes.at("emptydir")->id).size(), 0u);
    EXPECT_EQ(store->hardLinks.size(), 1u);
    // "nodes" names every file and link once, directories never.
    EXPECT_EQ(reported.size(), sample.count(Veltra::NODE_FILE) + sample.count(Veltra::NODE_LINK));
    // The lookups that follow an add see the whole tree.
    EXPECT_EQ(store->path(nodes.at("日本語/ファイル.txt")->id, true), "\\日本語\\ファイル.txt");
    EXPECT_EQ(store->indexed, store->byId.size() - 3);  // chunks 1 to 3 are not indexed
}

TEST_F(AddSampleTree, AddingTheSameTreeAgainReusesItsNodes) {
    ASSERT_TRUE(store->add(sample.root(), 0));
    const uint64_t before = store->lastId;
    const auto first = listing();
    ASSERT_TRUE(store->add(sample.root(), 0));
    // Ids are handed out in increasing order, so an unchanged last id means that the second add
    // made no node at all.
    EXPECT_EQ(store->lastId, before);
    // The maps hold pointers, so equality means the very same node objects under the same names,
    // not equal copies. Pointers kept from before the second add therefore stay valid.
    EXPECT_EQ(listing(), first);

    // A file new in the tree is the only node the next add makes.
    testing::writeFile(sample.path("docs/deep/new.txt"), "new");
    ASSERT_TRUE(store->add(sample.root(), 0));
    EXPECT_EQ(store->lastId, before + 1);
    EXPECT_EQ(listing().size(), first.size() + 1);
}

TEST_F(AddSampleTree, ProgressStepsByTheBytesOfRegularFilesOnly) {
    std::vector<uint8_t> percents;
    store->callbacks.set<Veltra::ProgressFn>("progress",
                                             [&](uint8_t percent, const std::string&) { percents.push_back(percent); });
    ASSERT_TRUE(store->add(sample.root(), 0));
    uint64_t files = 0;
    for (const auto& entry : sample.entries())
        if (entry.kind == Veltra::NODE_FILE) files += entry.size;
    // The total is measured over every file below the root, ".lnk" files
    // included; links themselves take no step.
    EXPECT_EQ(store->total, store->fs.size(sample.root()));
    // The sum takes each name at its full size, so the second name of a hard-linked file moves
    // progress on although it stores no data. It stays below the total by the bytes of the
    // \".lnk\" files.
    EXPECT_EQ(store->done.load(), files);
    // Equal neighbours are accepted, since a small or empty file may not move the percentage.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    // One report for each file, whatever its number of chunks: the four chunks of big.bin make one
    // step, and an empty file makes one too.
    EXPECT_EQ(percents.size(), sample.count(Veltra::NODE_FILE));
}

// With a "progress" receiver the add walks the tree twice (the total first),
// and its listing takes the statuses of the first walk: the nodes, their ids
// and what packing finds the files by are those of an add without one.
TEST_F(AddSampleTree, AProgressReceiverChangesNoNodeTheAddMakes) {
    // Turns each node into one line of text, so that two stores can be compared node by node and a
    // failure prints the fields that differ. It goes over byId rather than the listing and so
    // covers the further chunks as well.
    const auto nodesOf = [](Veltra& made) {
        std::vector<std::string> out;
        for (const auto& [id, node] : made.byId) {
            // A link whose target is gone takes the time it is added at.
            const uint64_t time = node->kind == Veltra::NODE_LINK ? 0 : node->time;
            std::ostringstream line;
            line << id << " " << made.parents.at(id) << " " << int(node->kind) << " " << node->fullName() << " "
                 << node->size << " " << time << " " << node->attributes << " " << node->length << " "
                 << node->count << " " << node->index << " " << int(node->place) << " " << made.sources.get(id);
            SourceFiles::Place place;
            // The place holds what the source file is recognised by when it is packed. A node
            // without one gets a shorter line, so a place recorded in just one of the two stores
            // also shows as a difference.
            if (made.sourceFiles.place(id, place))
                line << " " << place.directory << " " << place.follow << " " << place.device << " " << place.inode
                     << " " << place.modified << " " << place.modifiedNs;
            out.push_back(line.str());
        }
        return out;
    };
    ASSERT_TRUE(store->add(sample.root(), 0)) << dumpLog();
    const std::vector<std::string> alone = nodesOf(*store);
    for (const uint16_t threads : {1, 2}) {
        SCOPED_TRACE(threads);
        // A store of its own for each thread count: adding the tree to the first store again would
        // find its nodes and make none to compare.
        Veltra told(&recorder.fw(), recorder.log());
        // Chunks take ids as well, so another part size would shift the ids and make the lines
        // differ for no reason of the progress receiver.
        told.partSize = store->partSize;
        told.setThreadCount(threads);
        uint64_t steps = 0;
        told.callbacks.set<Veltra::ProgressFn>("progress", [&](uint8_t, const std::string&) { ++steps; });
        ASSERT_TRUE(told.add(sample.root(), 0)) << dumpLog();
        EXPECT_EQ(told.total, told.fs.size(sample.root()));
        const std::vector<std::string> made = nodesOf(told);
        // The loop below indexes both lists by the same position, so unequal lengths have to end
        // the test here.
        ASSERT_EQ(made.size(), alone.size());
        for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i], alone[i]);
        EXPECT_EQ(steps, sample.count(Veltra::NODE_FILE));
    }
}

// Exercises the locking between an add and the lookups. The values the reader gets are not
// checked, since they depend on how far the add has come; what counts is that walking a growing
// tree neither fails nor hangs.
TEST_F(AddSampleTree, ReadersOnAnotherThreadWalkTheTreeWhileItGrows) {
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> walks{0};
    std::thread reader([&] {
        while (!stop) {
            // Starts at id 0, the top level, and goes down with a stack of its own instead of
            // recursion.
            std::vector<uint64_t> pending{0};
            while (!pending.empty()) {
                const uint64_t id = pending.back();
                pending.pop_back();
                for (const Veltra::Node* child : store->children(id)) {
                    // A node listed as its own child would be pushed again and again and keep this
                    // walk from ending, so the list is left at such an entry.
                    if (child->id == id) break;
                    store->path(child->id, true);
                    store->size(child->id);
                    if (child->kind == Veltra::NODE_DIRECTORY) pending.push_back(child->id);
                }
            }
            ++walks;
        }
    });
    // The first round makes the nodes while they are being read; the later rounds find them again,
    // so the reader also meets an add that changes little.
    for (int round = 0; round < 3; ++round) ASSERT_TRUE(store->add(sample.root(), 0));
    // The reader looks at the flag between two walks and finishes the one it is in. It has to be
    // set before the join, which would otherwise wait forever.
    stop = true;
    reader.join();
    // Without one finished walk the test would have passed without any reading taking place.
    EXPECT_GT(walks.load(), 0u);
}

// ---- names that clash or that the container cannot hold ----

TEST_F(AddFixture, AFileWhoseNameDiffersOnlyInCaseIsRefusedByName) {
    write("src/Report.txt", "upper");
    write("src/report.txt", "lower");
    write("src/other.txt", "other");
    // A clash fails the add as a whole but does not end it: the remaining files are still added,
    // as other.txt shows.
    EXPECT_FALSE(store->add(at("src"), 0));

    const auto nodes = listing();
    EXPECT_EQ(nodes.count("other.txt"), 1u);
    // The order of the walk decides which spelling gets in, so the test asks for exactly one of
    // the two and derives the refused path from the one it finds.
    EXPECT_EQ(nodes.count("Report.txt") + nodes.count("report.txt"), 1u);
    const std::string refused = nodes.count("Report.txt") ? at("src/report.txt") : at("src/Report.txt");
    EXPECT_TRUE(recorder.has("\"" + refused + "\" is not added: its name differs only in letter case", Log::ERROR));
    EXPECT_TRUE(recorder.has("1 entries of \"" + at("src") + "\" are not added", Log::ERROR));
}

TEST_F(AddFixture, DirectoriesThatDifferInCaseMergeAndTheirFilesClashByName) {
    write("one/Photos/a.jpg", "a");
    write("two/photos/b.jpg", "b");
    write("two/photos/A.JPG", "A");
    ASSERT_TRUE(store->add(at("one"), 0));
    // The folder itself is no clash: \"photos\" is taken as the existing \"Photos\", which keeps
    // its first spelling. The add fails because of A.JPG alone, while b.jpg lands in the merged
    // folder.
    EXPECT_FALSE(store->add(at("two"), 0));

    const auto nodes = listing();
    EXPECT_EQ(nodes.count("Photos/a.jpg"), 1u);
    EXPECT_EQ(nodes.count("Photos/b.jpg"), 1u);
    EXPECT_EQ(nodes.count("photos"), 0u);
    EXPECT_TRUE(recorder.has("\"" + at("two/photos/A.JPG") + "\" is not added", Log::ERROR));
}

// The names are equal up to the dot, so a comparison that left out the extension would report a
// clash here.
TEST_F(AddFixture, AFileWithoutExtensionBesideOneWithItIsAnotherFile) {
    write("src/notes.txt", "with");
    write("src/notes", "without");
    ASSERT_TRUE(store->add(at("src"), 0));
    const auto nodes = listing();
    EXPECT_EQ(nodes.count("notes"), 1u);
    EXPECT_EQ(nodes.count("notes.txt"), 1u);
}

TEST_F(AddFixture, AFileThatExistsWithTheSameNameIsFoundNotAddedTwice) {
    write("one/a.txt", "first");
    write("two/a.txt", "second");
    ASSERT_TRUE(store->add(at("one"), 0));
    const Veltra::Node* first = listing().at("a.txt");
    // The same spelling counts as the same file and is a success, unlike a difference in letter
    // case. The node keeps its first source, so the content of \"two/a.txt\" does not replace that
    // of \"one/a.txt\".
    ASSERT_TRUE(store->add(at("two"), 0));
    EXPECT_EQ(listing().at("a.txt"), first);
    EXPECT_EQ(store->sources.get(first->id), at("one/a.txt"));
}

TEST_F(AddFixture, ADirectoryNamedLikeAFileIsRefusedAsTaken) {
    write("one/a.txt", "file");
    write("two/a.txt/inner.txt", "dir");
    ASSERT_TRUE(store->add(at("one"), 0));
    // A file and a directory cannot share a name. The refused directory is not entered, so
    // inner.txt gets no node and the listing stays at one entry.
    EXPECT_FALSE(store->add(at("two"), 0));
    EXPECT_TRUE(recorder.has("Name \"" + at("two/a.txt") + "\" is already taken in the directory", Log::ERROR));
    EXPECT_EQ(listing().size(), 1u);
}

TEST_F(AddFixture, NamesTheContainerCannotHoldAreRefusedWhenAdded) {
    // The backslash separates names inside the container, so a name holding one would read as two
    // levels. The last name is reserved at the top level and allowed further down.
    for (const char* name : {"colon:name.txt", "back\\slash.txt", ".veltra-extract"}) write(std::string("src/") + name, "x");
    write("src/sub/.veltra-extract", "allowed below the top level");
    write("src/fine.txt", "x");
    EXPECT_FALSE(store->add(at("src"), 0));

    const auto nodes = listing();
    EXPECT_EQ(nodes.count("fine.txt"), 1u);
    EXPECT_EQ(nodes.count("sub/.veltra-extract"), 1u);
    // These are fine.txt, the folder sub and the file inside it; the three refused names leave no
    // node behind.
    EXPECT_EQ(nodes.size(), 3u);
    EXPECT_TRUE(recorder.has("\"" + at("src/colon:name.txt") + "\" is not added: the name", Log::ERROR));
    EXPECT_TRUE(recorder.has("\"" + at("src/back\\slash.txt") + "\" is not added: the name", Log::ERROR));
    EXPECT_TRUE(recorder.has("reserved for the extraction resume file", Log::ERROR));
    EXPECT_TRUE(recorder.has("3 entries of", Log::ERROR));
}

// A file that does not open for reading would read as size 0 and be packed
// as an empty file, the add reporting success: it is refused by name.
// Root opens any file, so the add then runs with another effective user.
TEST_F(AddFixture, AFileThatCannotBeReadIsRefusedNotPackedEmpty) {
    write("src/fine.txt", "readable");
    write("src/locked.txt", "data nobody may read");
    write("alone/locked.txt", "data nobody may read");
    namespace fs = std::filesystem;
    for (const char* name : {"src/locked.txt", "alone/locked.txt"}) fs::permissions(at(name), fs::perms::none);
    // A fatal failure inside a helper function ends just that helper. The macro makes it end the
    // test too, so that the adds do not run as a user who can read everything.
    ASSERT_NO_FATAL_FAILURE(asNobody({"", "src", "alone"}));
    // Both results are kept and checked after the return to root, because a check that ended the
    // test here would leave the process with the other user for the tests that follow.
    const bool walked = store->add(at("src"), 0);
    const bool alone = store->add(at("alone/locked.txt"), 0);
    ASSERT_NO_FATAL_FAILURE(asRootAgain());

    EXPECT_FALSE(walked);
    EXPECT_FALSE(alone);
    const auto nodes = listing();
    EXPECT_EQ(nodes.count("fine.txt"), 1u);
    EXPECT_EQ(nodes.count("locked.txt"), 0u);
    EXPECT_TRUE(recorder.has("\"" + at("src/locked.txt") + "\" is not added: the file cannot be read", Log::ERROR));
    EXPECT_TRUE(recorder.has("\"" + at("alone/locked.txt") + "\" is not added: the file cannot be read", Log::ERROR));
    // The summary belongs to the walk of a directory and counts its one refused entry; the file
    // added alone is reported by its own line.
    EXPECT_TRUE(recorder.has("1 entries of \"" + at("src") + "\" are not added", Log::ERROR));
}

// ---- the add's own rules ----

TEST_F(AddFixture, AFileAddedAloneHasItsDirectoryAsAddress) {
    write("src/one.txt", "1");
    ASSERT_TRUE(store->add(at("src/one.txt"), 0));
    EXPECT_EQ(store->sourceRoot, at("src"));
    // Storing requires the address to be an existing directory, so the path of the file itself
    // would make the node fail there.
    EXPECT_EQ(listing().at("one.txt")->address, at("src"));
}

TEST_F(AddFixture, AnEmptyDirectoryLoadsNothing) {
    std::filesystem::create_directories(at("empty"));
    // An add that ends without any node counts as failed, even though nothing in the directory was
    // refused.
    EXPECT_FALSE(store->add(at("empty"), 0));
    EXPECT_TRUE(recorder.has("Data of \"" + at("empty") + "\" is not loaded", Log::ERROR));
    EXPECT_FALSE(store->add("", 0));
    EXPECT_FALSE(store->add(at("missing"), 0));
}

TEST_F(AddFixture, TheParentMustBeADirectory) {
    write("src/a.txt", "a");
    write("other/b.txt", "b");
    ASSERT_TRUE(store->add(at("src"), 0));
    const uint64_t file = listing().at("a.txt")->id;
    EXPECT_FALSE(store->add(at("other"), file));
    EXPECT_TRUE(recorder.has("Node " + std::to_string(file) + " is not a directory", Log::ERROR));
    // An id that no node has is refused in the same way as the id of a file.
    EXPECT_FALSE(store->add(at("other"), 999));
}

TEST_F(AddFixture, OnlyTheUserGivenPathGetsVariablesExpanded) {
    write("src/%H9_ADD_DIR%.txt", "a name, not a variable");
    ::setenv("H9_ADD_DIR", dir.path().c_str(), 1);
    // The file below carries the same text in its name. If names met on the walk were expanded
    // too, this one would turn into the path of the test directory and the file would not be
    // found.
    ASSERT_TRUE(store->add("%H9_ADD_DIR%/src", 0));
    ::unsetenv("H9_ADD_DIR");
    EXPECT_EQ(store->source, at("src"));
    EXPECT_EQ(listing().count("%H9_ADD_DIR%.txt"), 1u);
}

TEST_F(AddFixture, ASymbolicLinkToADirectoryIsNotDescended) {
    write("outside/secret.txt", "not part of the tree");
    write("src/a.txt", "a");
    std::filesystem::create_directory_symlink(at("outside"), at("src/jump"));
    // Leaving out a link to a directory is reported but does not fail the add. The one node is
    // a.txt: neither the link nor the file behind it gets in.
    ASSERT_TRUE(store->add(at("src"), 0));
    EXPECT_EQ(listing().size(), 1u);
    EXPECT_TRUE(recorder.has("leads to a directory and is not followed"));
}

TEST_F(AddFixture, EachDanglingSymbolicLinkIsRefusedByName) {
    write("src/a.txt", "a");
    write("src/sub/b.txt", "b");
    const std::vector<std::string> links = {"src/gone.txt", "src/sub/gone", "src/loop"};
    std::filesystem::create_symlink(at("nowhere.txt"), at(links[0]));
    // A relative target counts from the folder of the link, so this one leads to
    // \"src/missing/x\", which does not exist. Together the three links cover an absolute target,
    // a relative one and a loop.
    std::filesystem::create_symlink("../missing/x", at(links[1]));
    std::filesystem::create_symlink(at("src/loop"), at(links[2]));  // leads to itself
    // A link without a reachable target fails the add, since the user would otherwise miss an
    // entry that looks like a file; the reachable files around it are added all the same.
    EXPECT_FALSE(store->add(at("src"), 0));
    const auto nodes = listing();
    EXPECT_EQ(nodes.size(), 3u);  // a.txt, sub, sub/b.txt
    for (const std::string& link : links)
        EXPECT_TRUE(recorder.has("\"" + at(link) + "\" is not added: it is a symbolic link whose target cannot be reached",
                                 Log::ERROR))
            << link;
    EXPECT_TRUE(recorder.has("3 entries of \"" + at("src") + "\" are not added", Log::ERROR));
}

// Entries no container can hold are left out, each with a line naming it
// and why; the rest of the tree is added as if they were not there.
struct UnstoredCase {
    const char* what;
    // The end of the expected message, following \"it is \", so it has to carry its own article.
    const char* reason;
    // Makes the entry at path; false with a note when this system does not let it.
    bool (*make)(const std::string& path, std::string& note);
};

void PrintTo(const UnstoredCase& c, std::ostream* out) { *out << c.what; }

class UnstoredEntry : public AddFixture, public ::testing::WithParamInterface<UnstoredCase> {};

TEST_P(UnstoredEntry, IsLeftOutWithALineNamingItAndTheReason) {
    const UnstoredCase& c = GetParam();
    write("src/a.txt", "a");
    std::filesystem::create_directories(at("src/sub"));
    const std::string path = at("src/sub/entry");
    std::string note;
    // An entry that this system does not let the test create says nothing about the add, so the
    // case is skipped with the note instead of failing.
    if (!c.make(path, note)) GTEST_SKIP() << note;
    // Such entries lower neither the result nor the count of refusals: the add succeeds, each gets
    // a warning instead of an error, and the closing summary does not appear.
    EXPECT_TRUE(store->add(at("src"), 0));
    const auto nodes = listing();
    EXPECT_EQ(nodes.size(), 2u);  // a.txt, sub
    EXPECT_TRUE(recorder.has("\"" + path + "\" is not added: it is " + c.reason, Log::WARNING)) << recorder.text();
    EXPECT_FALSE(recorder.has("are not added"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnstoredEntry,
    ::testing::Values(
        UnstoredCase{"fifo", "a FIFO (named pipe)",
                     [](const std::string& path, std::string&) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        UnstoredCase{"socket", "a socket",
                     [](const std::string& path, std::string& note) {
                         sockaddr_un address{};
                         address.sun_family = AF_UNIX;
                         // The address has a fixed field for the path, and equality is refused too
                         // because the terminating zero needs a byte: with the 108 bytes of Linux,
                         // 107 characters still fit.
                         if (path.size() >= sizeof address.sun_path) {
                             note = "the path is too long for a socket address";
                             return false;
                         }
                         std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
                         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
                         const bool bound = socket >= 0 &&
                                            ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                         if (socket >= 0) ::close(socket);  // the name stays behind
                         return bound;
                     }},
        // The device of /dev/null, made where the test may remove it.
        UnstoredCase{"characterDevice", "a character device", [](const std::string& path, std::string& note) {
                         // Making a device usually needs root or a matching capability, so a
                         // refusal is expected on many systems and leads to the note.
                         if (::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) return true;
                         note = "mknod of a character device is not permitted here: " +
                                std::string(std::strerror(errno));
                         return false;
                     }}));

TEST_F(AddFixture, AnInterruptStopsTheWalkAndFailsTheAdd) {
    for (int i = 0; i < 5; ++i) write("src/f" + std::to_string(i) + ".txt", "x");
    // A flag left from an earlier operation does not stop a new add.
    store->interrupt = true;
    int seen = 0;
    // The report comes once the node exists, so the flag set at the second report leaves two nodes
    // and the other three files are not reached.
    store->callbacks.set<Veltra::NodesFn>("nodes", [&](const std::string&) {
        if (++seen == 2) store->interrupt = true;
    });
    EXPECT_FALSE(store->add(at("src"), 0));
    EXPECT_EQ(listing().size(), 2u);  // what was added stays
    EXPECT_TRUE(recorder.has("Process was interrupted due to user request", Log::ERROR));
    // An interrupted add has its own message; the one about nothing being loaded is kept for adds
    // that found nothing.
    EXPECT_FALSE(recorder.has("is not loaded"));
}

}  // namespace
}  // namespace orvik
