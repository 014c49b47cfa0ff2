// End to end: a generated tree is added, packed and opened by the store,
// then extracted whole and compared with the source: bytes, times, hard
// links, link files and attributes; split containers with one and four
// threads; an interrupted run continued; part release; and a container
// whose records were edited to hostile names.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "runtime/FilesystemTestSupport.h"
#include "runtime/platform/File.h"
#include "runtime/platform/ShellLink.h"
#include "store/EXIF.h"
#include "store/testsupport/SampleTree.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::SampleEntry;
using testsupport::SampleTree;
using testsupport::VeltraTree;
using Snapshot = std::map<std::string, std::string>;

struct stat_t {
    uint64_t inode = 0, mtime = 0;
    uint32_t mode = 0;
};

stat_t statOf(const std::string& path) {
    struct stat info {};
    stat_t out;
    if (::lstat(path.c_str(), &info) != 0) return out;
    out.inode = info.st_ino;
    out.mtime = uint64_t(info.st_mtim.tv_sec) * 1000 + uint64_t(info.st_mtim.tv_nsec) / 1000000;
    out.mode = info.st_mode;
    return out;
}

// The tree below root; a link file shows its target with the root cut off.
Snapshot snapshot(const std::string& root) {
    Snapshot out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string relative = std::filesystem::relative(entry.path(), root).string();
        platform::ShellLink link;
        if (entry.is_directory()) {
            out[relative] = "<dir>";
        } else if (entry.path().extension() == ".lnk" && platform::readShellLink(entry.path().string(), link)) {
            std::string target = link.target;
            if (target.rfind(root, 0) == 0) target = "<root>" + target.substr(root.size());
            out[relative] = "<link " + target + ">";
        } else {
            out[relative] = testing::readFile(entry.path().string());
        }
    }
    return out;
}

class ExtractEndToEnd : public ::testing::Test {
protected:
    void pack(const std::string& partSize, uint16_t threads) {
        packer->frameSize(partSize);
        packer->setThreadCount(threads);
        packer->setPath(out.path(), "box");
        ASSERT_TRUE(packer->add(sample.root(), 0));
        ASSERT_TRUE(packer->pack());
    }
    void open(VeltraTree& store) {
        store->setPath(out.path(), "");
        ASSERT_TRUE(store->open(out / "box.sbx"));
    }
    // Rewrites records of the container's metadata map in place.
    void edit(const std::vector<std::pair<std::string, std::string>>& texts, const std::string& key = "",
              uint8_t byte = 0) {
        Pyxa box(out / "box.sbx", &opened.recorder.fw(), opened.recorder.log());
        EXIF map(&opened.recorder.fw(), opened.recorder.log());
        map.load(box.meta());
        for (const auto& [name, value] : texts) EXPECT_TRUE(map.setText(name, value)) << name;
        if (!key.empty()) {
            EXPECT_TRUE(map.setByte(key, byte));
        }
        box.setMeta(map.dump());
        ASSERT_TRUE(box.save());
    }
    std::string destination(const std::string& name) {
        const std::string path = out / name;
        opened->setPath(path, "");
        return path;
    }

    SampleTree sample{3 * 1024 * 1024 + 7};
    testing::TempDir out;
    VeltraTree packer;
    VeltraTree opened;
};

TEST_F(ExtractEndToEnd, WholeExtractionGivesBackTheSourceTree) {
    ::chmod(sample.path("docs/notes.md").c_str(), 0444);  // read-only, restored for a Windows container
    const bool xattrs = platform::setExtendedAttribute(sample.path("docs/Report.txt"), "user.note", "kept");
    pack("2MB", 1);
    edit({}, "os", 3);  // recorded as made on Windows: attributes are applied
    open(opened);
    ASSERT_TRUE(opened->madeOnWindows());
    const std::string dest = destination("whole");
    ASSERT_TRUE(opened->extract(0));
    EXPECT_FALSE(testing::exists(dest + "/.veltra-extract"));

    for (const SampleEntry& entry : sample.entries()) {
        SCOPED_TRACE(entry.path);
        const std::string from = sample.path(entry.path), to = dest + "/" + entry.path;
        const stat_t source = statOf(from), copy = statOf(to);
        ASSERT_NE(copy.inode, 0u);
        if (entry.kind == Veltra::NODE_DIRECTORY) {
            EXPECT_TRUE(S_ISDIR(copy.mode));
            continue;
        }
        if (entry.kind == Veltra::NODE_LINK) {
            // A link keeps the time the store recorded for it.
            const std::string name = entry.path.substr(0, entry.path.size() - 4);
            for (const Veltra::Node* child : opened->children(0))
                if (child->fullName() == name) {
                    EXPECT_EQ(copy.mtime, child->time);
                }
            platform::ShellLink link;
            ASSERT_TRUE(platform::readShellLink(to, link));
            EXPECT_EQ(link.target, entry.target.front() == '/' ? entry.target : dest + "/" + entry.target);
            continue;
        }
        EXPECT_EQ(copy.mtime, source.mtime);
        EXPECT_TRUE(testing::readFile(to) == sample.content(entry.path));
        EXPECT_EQ(copy.mode & 0222, source.mode & 0222);
        if (!entry.hardLinkOf.empty()) {
            EXPECT_EQ(copy.inode, statOf(dest + "/" + entry.hardLinkOf).inode);
        }
    }
    // Extended attributes come back when adding recorded them.
    if (xattrs && !opened->attrLists.empty()) {
        std::string value;
        EXPECT_TRUE(platform::getExtendedAttribute(dest + "/docs/Report.txt", "user.note", value));
        EXPECT_EQ(value, "kept");
    }
    ::chmod(sample.path("docs/notes.md").c_str(), 0644);
    ::chmod((dest + "/docs/notes.md").c_str(), 0644);
}

TEST_F(ExtractEndToEnd, SplitContainerGivesTheSameTreeWithOneAndFourThreads) {
    pack("1MB", 3);
    open(opened);
    ASSERT_TRUE(opened->isSplit());
    opened->setThreadCount(1);
    const std::string one = destination("one");
    ASSERT_TRUE(opened->extract(0));
    opened->setThreadCount(4);
    const std::string four = destination("four");
    ASSERT_TRUE(opened->extract(0));
    const Snapshot tree = snapshot(one);
    EXPECT_EQ(snapshot(four), tree);
    EXPECT_TRUE(tree.at("big.bin") == sample.content("big.bin"));
    EXPECT_EQ(tree.at("readme.lnk"), "<link <root>/docs/Report.txt>");
}

// One container file of many small frames: with four threads the frames
// are decoded ahead while one thread writes, and the tree, the log lines
// (the destination aside), the files written and the frame events are
// those of one thread, in the same order.
TEST_F(ExtractEndToEnd, UnsplitContainerGivesTheSameTreeLinesAndEventsWithOneAndFourThreads) {
    packer->setLimits(0, 64 * 1024, 0, 0);
    pack("1GB", 1);
    struct run_t {
        Snapshot tree;
        std::vector<std::string> lines;
        std::vector<std::string> steps;  // files written and frames read, in order
    };
    // Each run opens the container afresh: a warm frame cache has no events.
    auto run = [&](uint16_t threads, const std::string& name) {
        run_t result;
        VeltraTree store;
        open(store);
        EXPECT_FALSE(store->isSplit());
        store->setThreadCount(threads);
        const std::string dest = out / name;
        store->setPath(dest, "");
        store.recorder.clear();
        store->callbacks.set("nodes", [&](const std::string& file) { result.steps.push_back(file.substr(dest.size())); });
        store->callbacks.set("buffers", [&](Pyxa::event_t event, uint64_t bytes, const std::string&) {
            result.steps.push_back("event " + std::to_string(event) + " " + std::to_string(bytes));
        });
        EXPECT_TRUE(store->extract(0));
        result.tree = snapshot(dest);
        for (const auto& [level, text] : store.recorder.records()) {
            std::string line = text;
            for (size_t at; (at = line.find(dest)) != std::string::npos;) line.replace(at, dest.size(), "<dest>");
            result.lines.push_back(line);
        }
        return result;
    };
    const run_t one = run(1, "one");
    const run_t four = run(4, "four");
    EXPECT_TRUE(one.tree.at("big.bin") == sample.content("big.bin"));
    EXPECT_GT(std::count(one.steps.begin(), one.steps.end(), "event 1 65536"), 10);
    EXPECT_EQ(four.tree, one.tree);
    EXPECT_EQ(four.lines, one.lines);
    EXPECT_EQ(four.steps, one.steps);
}

TEST_F(ExtractEndToEnd, InterruptedRunContinuesAndReleasesThePartsAtTheEnd) {
    pack("1MB", 3);
    open(opened);
    opened->setDeleteParts(true);
    const std::string dest = destination("resumed");
    uint64_t written = 0;
    bool stop = true;
    opened->callbacks.set<Veltra::StatsFn>("stats", [&](const std::string&, uint64_t bytes) {
        written += bytes;
        if (stop && written >= 1024 * 1024) opened->interrupt = true;
    });
    EXPECT_FALSE(opened->extract(0));
    auto parts = [&] {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(out.path()))
            count += entry.path().extension() == ".sbp";
        return count;
    };
    const size_t before = parts();
    EXPECT_GT(before, 0u);
    Veltra::resume_t info;
    ASSERT_TRUE(opened->resumeInfo(info));
    const uint64_t first = written;

    stop = false;
    written = 0;
    opened->setContinue(true);
    ASSERT_TRUE(opened->extract(0));
    // Only what the first run did not finish is written again.
    uint64_t fileBytes = 0;
    for (const SampleEntry& entry : sample.entries())
        if (entry.kind == Veltra::NODE_FILE && entry.hardLinkOf.empty()) fileBytes += entry.size;
    EXPECT_GE(first, 1024u * 1024u);
    EXPECT_EQ(written, fileBytes - info.bytesDone);
    EXPECT_FALSE(testing::exists(dest + "/.veltra-extract"));
    EXPECT_EQ(parts(), 0u);
    EXPECT_TRUE(opened.recorder.has("is released", Log::INFO));

    EXPECT_TRUE(snapshot(dest).at("big.bin") == sample.content("big.bin"));
    EXPECT_TRUE(snapshot(dest).at("docs/deep/inner/leaf.txt") == sample.content("docs/deep/inner/leaf.txt"));
}

TEST_F(ExtractEndToEnd, EditedRecordsWithHostileNamesAreRefused) {
    pack("2MB", 1);
    open(opened);
    // Rename records in the container's index: a second "Report.txt" in
    // docs, a top-level node called like the resume file, and "..".
    auto id = [&](uint64_t parent, const std::string& name) {
        for (const Veltra::Node* child : opened->children(parent))
            if (child->fullName() == name) return child->id;
        return uint64_t(0);
    };
    const uint64_t docs = id(0, "docs");
    const uint64_t notes = id(docs, "notes.md");
    const uint64_t config = id(0, ".config");
    ASSERT_NE(notes * config, 0u);
    auto key = [&](uint64_t parent, uint64_t node) {
        return "name_" + std::to_string(parent) + "_" + std::to_string(node);
    };
    edit({{key(0, config), ".veltra-extract"}});
    VeltraTree hostile;
    open(hostile);
    hostile->setPath(out / "hostile", "");
    EXPECT_FALSE(hostile->extract(0));
    EXPECT_TRUE(hostile.recorder.has("is named like the extraction resume file", Log::ERROR));
    EXPECT_EQ(testing::readFile(out / "hostile/docs/Report.txt"), sample.content("docs/Report.txt"));
    EXPECT_TRUE(testing::readFile(out / "hostile/big.bin") == sample.content("big.bin"));
    // The failed run's own resume file, not the node's bytes.
    EXPECT_EQ(testing::readFile(out / "hostile/.veltra-extract").rfind("VELTRA-EXTRACT\t1\t", 0), 0u);

    // Names that the open itself refuses: a second "Report.txt" in docs, "..".
    struct refused_t {
        std::vector<std::pair<std::string, std::string>> records;
        const char* message;
    };
    const std::vector<refused_t> refusals = {
        {{{key(docs, notes), "Report"}, {"extension_" + std::to_string(docs) + "_" + std::to_string(notes), "txt"}},
         "have the same name \"Report.txt\""},
        {{{key(0, config), ".."}}, "has an unsafe name"},
        {{{key(0, config), std::string("q\0z", 3)}}, "has an unsafe name \"q\\x00z"},
    };
    for (const refused_t& c : refusals) {
        edit(c.records);
        VeltraTree refused;
        refused->setPath(out.path(), "");
        EXPECT_FALSE(refused->open(out / "box.sbx"));
        EXPECT_TRUE(refused.recorder.has(c.message, Log::ERROR)) << c.message;
    }
}

}  // namespace
}  // namespace orvik
