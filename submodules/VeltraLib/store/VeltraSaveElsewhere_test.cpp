// A container that another program saved, or is saving, after a store opened
// it: the store's save writes nothing and says why, its reads say why instead
// of reporting damaged frames (an extraction under way reads on from the file
// it began with), and two processes saving one container at once
// never lose a save that reported success nor leave a container that fails.
// The racing saves run in real processes: this binary started again as a child.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "format/PyxaFile.h"
#include "runtime/platform/Descriptor.h"
#include "store/testsupport/OpenedContainer.h"

extern char** environ;

namespace orvik {
namespace {

using testsupport::OpenedContainer;
using testsupport::VeltraTree;

constexpr const char* CHILD = "VELTRA_SAVE_ELSEWHERE_CHILD";
constexpr const char* CHANGED = "changed by another program";
constexpr const char* BUSY = "being changed by another program";
constexpr const char* HELD = "held open by another program that reads it";
// The edits a store makes before it saves: a new folder (an in-place save) or
// the removal of the large file, whose garbage makes the save repack.
constexpr const char* MAKE_FOLDER = "folder";
constexpr const char* REMOVE_BIG = "remove";
// Exit codes of a child.
constexpr int SAVED = 0;
constexpr int REFUSED = 3;  // refused, and the log says the container changed
constexpr int FAILED = 4;   // refused without that reason
constexpr int UNOPENED = 5;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opens `container` in a fresh store; null when it does not open.
std::unique_ptr<VeltraTree> opened(const std::string& container) {
    auto store = std::make_unique<VeltraTree>();
    (*store)->setPath(std::filesystem::path(container).parent_path().string(), "");
    if (!(*store)->open(container)) return nullptr;
    return store;
}

const Veltra::Node* childNamed(Veltra& store, const std::string& name) {
    for (const Veltra::Node* child : store.children(0))
        if (child->index == 0 && child->fullName() == name) return child;
    return nullptr;
}

// The edit of one kind, made in a store but not saved yet.
bool edit(Veltra& store, const std::string& kind, const std::string& name) {
    if (kind == MAKE_FOLDER) {
        const uint64_t folder = store.mkdir(name, 0, true);
        return folder != 0 && store.apply(folder, 1, 0, 0);
    }
    const Veltra::Node* big = childNamed(store, "big.bin");
    return big && store.apply(big->id, 2, 1, 0);
}

// Another program's repack of `container`: a store of its own removes the
// large file and saves, so a new file stands at the name.
void repackElsewhere(const std::string& container) {
    auto other = opened(container);
    ASSERT_TRUE(other);
    ASSERT_TRUE(edit(**other, REMOVE_BIG, ""));
    ASSERT_TRUE((*other)->save());
    ASSERT_LT(std::filesystem::file_size(container), 2500000u) << "the other save did not repack";
}

// A container holding the large file, a small one after it and a folder.
class SaveElsewhere : public OpenedContainer {
protected:
    void SetUp() override {
        put("big.bin", noise(2500000, 3));
        put("small.bin", noise(300000, 4));
        put("docs/note.txt", "note");
        // Frames of 64 KiB: the large file's frames hold nothing else, so
        // its removal leaves them as garbage and the save repacks.
        VeltraTree packer;
        packer->setLimits(0, 64 * 1024, 0, 0);
        packer->setPath(out.path(), "box");
        ASSERT_TRUE(packer->add(src.path(), 0));
        ASSERT_TRUE(packer->pack());
        reopen();
        packed = bytesOf(container());
    }

    // The container as packed, opened again.
    void restore() {
        {
            std::ofstream fresh(container(), std::ios::binary | std::ios::trunc);
            fresh << packed;
        }
        reopen();
    }

    std::string packed;
};

TEST_F(SaveElsewhere, ASaveOverAContainerAnotherStoreSavedWritesNothingAndSaysWhy) {
    for (const char* other : {MAKE_FOLDER, REMOVE_BIG}) {
        SCOPED_TRACE(other);
        restore();
        auto second = opened(container());
        ASSERT_TRUE(second);
        ASSERT_TRUE(edit(**second, other, "theirs"));
        ASSERT_TRUE((*second)->save());
        const std::string theirs = bytesOf(container());

        ASSERT_TRUE(edit(box(), MAKE_FOLDER, "mine"));
        EXPECT_FALSE(box().save());
        EXPECT_TRUE(box().changedElsewhere());
        EXPECT_TRUE(logged(CHANGED)) << store->recorder.text();
        EXPECT_EQ(bytesOf(container()), theirs);
        // Asked again, it still refuses: the file is still not the one it opened.
        EXPECT_FALSE(box().save());
        EXPECT_EQ(bytesOf(container()), theirs);

        reopen();
        EXPECT_EQ(childNamed(box(), "mine"), nullptr);
        EXPECT_EQ(childNamed(box(), "theirs") != nullptr, std::string(other) == MAKE_FOLDER);
        EXPECT_EQ(childNamed(box(), "big.bin") != nullptr, std::string(other) == MAKE_FOLDER);
        EXPECT_EQ(box().diagnostic(), 100);
        // Opened again, the store saves: the refusal was about the file it had.
        ASSERT_TRUE(edit(box(), MAKE_FOLDER, "mine"));
        EXPECT_TRUE(box().save());
        EXPECT_FALSE(box().changedElsewhere());
        reopen();
        EXPECT_NE(childNamed(box(), "mine"), nullptr);
    }
}

// The refusal says what the other program does: one holding the lock
// exclusively is changing the container, one holding it shared reads it.
TEST_F(SaveElsewhere, ASaveWhileAnotherProgramHoldsTheContainersLockWritesNothingAndALaterOneGoes) {
    struct case_t {
        const char* what;
        int lock;
        const char* said;
        const char* notSaid;
    };
    const case_t cases[] = {
        {"exclusive lock", LOCK_EX, BUSY, HELD},
        {"shared lock", LOCK_SH, HELD, BUSY},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        restore();
        const std::string before = bytesOf(container());
        {
            platform::Descriptor other(platform::open(container(), platform::Access::READ, false, true));
            ASSERT_TRUE(other.valid());
            ASSERT_EQ(::flock(other.get(), c.lock | LOCK_NB), 0);
            ASSERT_TRUE(edit(box(), MAKE_FOLDER, "mine"));
            EXPECT_FALSE(box().save());
            EXPECT_TRUE(logged(c.said)) << store->recorder.text();
            EXPECT_FALSE(logged(c.notSaid)) << store->recorder.text();
            EXPECT_EQ(bytesOf(container()), before);
        }
        // The other program let go and changed nothing: the same store saves.
        EXPECT_FALSE(box().changedElsewhere());
        EXPECT_TRUE(box().save()) << store->recorder.text();
        reopen();
        EXPECT_NE(childNamed(box(), "mine"), nullptr);
        EXPECT_EQ(box().diagnostic(), 100);
    }
}

TEST_F(SaveElsewhere, ASaveOfAContainerDeletedWhileOpenSaysItIsMissingNotDamaged) {
    ASSERT_TRUE(std::filesystem::remove(container()));
    ASSERT_TRUE(edit(box(), MAKE_FOLDER, "mine"));
    EXPECT_FALSE(box().save());
    EXPECT_TRUE(logged("PYXA: Container file [" + container() + "] is missing")) << store->recorder.text();
    EXPECT_FALSE(logged("is damaged")) << store->recorder.text();
    EXPECT_FALSE(std::filesystem::exists(container()));
}

TEST_F(SaveElsewhere, AReadAfterAnotherProgramRepackedTheContainerSaysItChanged) {
    ASSERT_NO_FATAL_FAILURE(repackElsewhere(container()));

    // Its frames are gone from the file now at the name, wherever they were.
    EXPECT_TRUE(read("big.bin").empty());
    EXPECT_TRUE(logged(CHANGED)) << store->recorder.text();
    EXPECT_FALSE(logged("PYXA: Frame [")) << store->recorder.text();
    EXPECT_TRUE(box().changedElsewhere());
}

// A file read once (its frames, stored as they are, checked against their
// checksums) and read again after another program's repack moved a new file
// over the name: the second read says the container changed and hands out
// nothing, never the bytes the new file holds at the old places.
TEST_F(SaveElsewhere, AFileReadAgainAfterAnotherProgramsRepackIsNotTakenFromTheNewFile) {
    ASSERT_TRUE(read("small.bin") == noise(300000, 4));
    ASSERT_NO_FATAL_FAILURE(repackElsewhere(container()));
    const std::string again = read("small.bin");
    EXPECT_TRUE(again.empty()) << again.size() << " bytes";
    std::vector<char> range;
    EXPECT_FALSE(box().read(id("small.bin"), 70000, 1000, range));
    EXPECT_TRUE(range.empty());
    EXPECT_TRUE(logged(CHANGED)) << store->recorder.text();
}

// The system's file layer, with a step run once, after the first read of
// the container's bytes through a handle it gave once armed (opened by name
// or kept open for a pass).
class AfterFirstRead : public PyxaFile {
public:
    AfterFirstRead(Framework* framework, Log* log) : inner_(PyxaFile::system(framework, log)) {}
    void arm(std::function<void()> step) { step_ = std::move(step); }

    bool isFile(const std::string& path) override { return inner_->isFile(path); }
    bool exists(const std::string& path) override { return inner_->exists(path); }
    uint64_t size(const std::string& path) override { return inner_->size(path); }
    std::unique_ptr<Handle> openRead(const std::string& path) override { return wrap(inner_->openRead(path)); }
    std::unique_ptr<Handle> openHeld(const std::string& path, seen_t& which) override {
        return wrap(inner_->openHeld(path, which));
    }
    std::unique_ptr<Handle> openWrite(const std::string& path) override { return inner_->openWrite(path); }
    std::unique_ptr<Handle> createNew(const std::string& path) override { return inner_->createNew(path); }
    bool replace(const std::string& from, const std::string& to) override { return inner_->replace(from, to); }
    bool placeNew(const std::string& from, const std::string& to) override { return inner_->placeNew(from, to); }
    bool remove(const std::string& path) override { return inner_->remove(path); }
    std::unique_ptr<Hold> hold(const std::string& path) override { return inner_->hold(path); }
    seen_t seen(const std::string& path, size_t headSize) override { return inner_->seen(path, headSize); }
    Claim claim(const std::string& path, size_t headSize) override { return inner_->claim(path, headSize); }
    Claim claimHeld(Hold& held, const std::string& path, size_t headSize) override {
        return inner_->claimHeld(held, path, headSize);
    }
    std::vector<std::string> names(const std::string& directory) override { return inner_->names(directory); }
    bool removeUnheld(const std::string& path, size_t headSize, const head_t& ours) override {
        return inner_->removeUnheld(path, headSize, ours);
    }

private:
    class Reading : public Handle {
    public:
        Reading(AfterFirstRead& owner, std::unique_ptr<Handle> inner) : owner_(owner), inner_(std::move(inner)) {}
        bool read(uint64_t offset, uint64_t size, std::vector<char>& out) override {
            const bool ok = inner_->read(offset, size, out);
            if (ok && owner_.step_) std::exchange(owner_.step_, nullptr)();
            return ok;
        }
        bool write(uint64_t offset, const void* data, uint64_t size) override {
            return inner_->write(offset, data, size);
        }
        bool sync() override { return inner_->sync(); }
        uint64_t size() override { return inner_->size(); }

    private:
        AfterFirstRead& owner_;
        std::unique_ptr<Handle> inner_;
    };
    std::unique_ptr<Handle> wrap(std::unique_ptr<Handle> handle) {
        return handle ? std::make_unique<Reading>(*this, std::move(handle)) : nullptr;
    }

    std::shared_ptr<PyxaFile> inner_;
    std::function<void()> step_;
};

std::string foundBytes(const std::filesystem::path& root, const std::string& name) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().filename() == name) return bytesOf(entry.path().string());
    return "<missing>";
}

// An extraction reads every frame from the file it found at the name when
// its reading began: another program's repack moved over the name after
// that changes none of the bytes it writes, and the next extraction finds
// the other file. A repack before it is refused as a changed container, never
// reported as damaged frames. Either way the store's next save is refused.
TEST_F(SaveElsewhere, AnExtractionReadsTheFileItBeganWithAndASaveAfterAnotherProgramsRepackIsRefused) {
    struct case_t {
        const char* when;
        bool duringTheExtraction;
    };
    const case_t cases[] = {{"between two frame reads", true}, {"before the extraction", false}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.when);
        restore();
        auto layer = std::make_shared<AfterFirstRead>(&store->recorder.fw(), store->recorder.log());
        box().pyxa.setFileLayer(layer);
        auto repack = [this] { repackElsewhere(container()); };
        if (c.duringTheExtraction) layer->arm(repack);
        else repack();
        testing::TempDir dest;
        box().setPath(dest.path(), "");
        const bool extracted = box().extract(0);
        ASSERT_LT(std::filesystem::file_size(container()), 2500000u) << "the other save did not repack";
        if (c.duringTheExtraction) {
            EXPECT_TRUE(extracted) << store->recorder.text();
            EXPECT_TRUE(foundBytes(dest.path(), "big.bin") == noise(2500000, 3));
            EXPECT_TRUE(foundBytes(dest.path(), "small.bin") == noise(300000, 4));
            EXPECT_FALSE(logged(CHANGED)) << store->recorder.text();
            // The pass let the file go: the next one finds the other file.
            testing::TempDir again;
            box().setPath(again.path(), "");
            EXPECT_FALSE(box().extract(0));
            EXPECT_TRUE(logged(CHANGED)) << store->recorder.text();
        } else {
            EXPECT_FALSE(extracted);
            EXPECT_TRUE(logged(CHANGED)) << store->recorder.text();
            EXPECT_FALSE(logged("PYXA: Frame [")) << store->recorder.text();
        }
        const std::string theirs = bytesOf(container());
        ASSERT_TRUE(edit(box(), MAKE_FOLDER, "mine"));
        EXPECT_FALSE(box().save());
        EXPECT_TRUE(logged(CHANGED)) << store->recorder.text();
        EXPECT_EQ(bytesOf(container()), theirs);
    }
}

// Extractions of chosen items, one after another, while a reading pass is
// held (the application's item extraction holds one across its items): each
// reads every frame from the container as it was when the pass began, also
// when another program's repack moved a new file over the name between two
// items, or after the pass began and before its first frame was read; once
// the pass ends, the next extraction finds the other file.
TEST_F(SaveElsewhere, ItemsExtractedInOnePassReadTheContainerThePassBeganWith) {
    const std::vector<std::pair<std::string, std::string>> items = {{"small.bin", noise(300000, 4)},
                                                                    {"big.bin", noise(2500000, 3)}};
    for (size_t repackBefore : {size_t(0), size_t(1)}) {
        SCOPED_TRACE("repacked before item " + std::to_string(repackBefore));
        restore();
        testing::TempDir dest;
        {
            const Veltra::ReadingPass pass(box());
            for (size_t i = 0; i < items.size(); ++i) {
                SCOPED_TRACE(items[i].first);
                if (i == repackBefore) {
                    ASSERT_NO_FATAL_FAILURE(repackElsewhere(container()));
                }
                const Veltra::Node* item = childNamed(box(), items[i].first);
                ASSERT_NE(item, nullptr);
                box().setPath(dest / std::to_string(i), "");
                EXPECT_TRUE(box().extract(item->id)) << store->recorder.text();
                EXPECT_TRUE(foundBytes(dest / std::to_string(i), items[i].first) == items[i].second);
            }
            EXPECT_FALSE(logged(CHANGED)) << store->recorder.text();
        }
        box().setPath(dest / "after", "");
        EXPECT_FALSE(box().extract(childNamed(box(), "big.bin")->id));
        EXPECT_TRUE(logged(CHANGED)) << store->recorder.text();
    }
}

class SplitElsewhere : public OpenedContainer {};

TEST_F(SplitElsewhere, PartsStayWhenAnotherStoreSavedTheContainerSinceItWasOpened) {
    for (int i = 0; i < 4; ++i) put("f" + std::to_string(i) + ".bin", noise(40000, i));
    packAndOpen("64KB", 2);
    const std::vector<std::string> parts = partFiles();
    ASSERT_FALSE(parts.empty());
    auto allIds = [this] {
        std::set<uint64_t> ids;
        for (const auto& [id, node] : box().byId) ids.insert(id);
        return ids;
    };
    auto second = opened(container());
    ASSERT_TRUE(second);
    ASSERT_TRUE(edit(**second, MAKE_FOLDER, "theirs"));
    ASSERT_TRUE((*second)->save());
    second.reset();

    box().releaseParts(allIds());
    EXPECT_EQ(partFiles(), parts);
    EXPECT_TRUE(logged("are not released: another program changed it")) << store->recorder.text();
    EXPECT_TRUE(logged(CHANGED));

    // Opened again, the same release takes them.
    reopen();
    box().releaseParts(allIds());
    EXPECT_TRUE(partFiles().empty()) << store->recorder.text();
}

// A split container's change is written at once: between the check that
// lets it begin and its save, another store's save of the same container
// is refused (it is being changed), and after it that save finds another
// file; a save before the check refuses the change itself.
class SplitChangeElsewhere : public OpenedContainer {
protected:
    // A fresh split container of four files in parts of their own.
    void packSplit() {
        for (const auto& entry : std::filesystem::directory_iterator(out.path())) std::filesystem::remove(entry);
        for (int i = 0; i < 4; ++i) put("f" + std::to_string(i) + ".bin", noise(40000, i));
        packAndOpen("64KB", 2);
        ASSERT_TRUE(box().isSplit());
    }
    testing::TempDir more;
};

TEST_F(SplitChangeElsewhere, AnotherStoresSaveComesBeforeTheCheckOrAfterTheChangeIsWritten) {
    struct case_t {
        const char* what;
        std::function<bool()> change;
        std::vector<std::string> shown;  // the root's names after the change
    };
    const case_t cases[] = {
        {"delete a file", [this] { return box().apply(id("f0.bin"), 2, 1, 0); },
         {"f1.bin", "f2.bin", "f3.bin"}},
        {"add a folder",
         [this] {
             const uint64_t folder = box().mkdir("mine", 0, true);
             return folder != 0 && box().apply(folder, 1, 0, 0);
         },
         {"f0.bin", "f1.bin", "f2.bin", "f3.bin", "mine/"}},
        {"add a file",
         [this] {
             testing::writeFile(more / "new.bin", noise(30000, 9));
             return box().add(more / "new.bin", 0) && box().apply(id("new.bin"), 1, 1, 0);
         },
         {"f0.bin", "f1.bin", "f2.bin", "f3.bin", "new.bin"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        packSplit();
        auto theirs = opened(container());
        ASSERT_TRUE(theirs);
        ASSERT_TRUE(edit(**theirs, MAKE_FOLDER, "theirs"));
        {
            const Veltra::SplitChange change(box());
            ASSERT_TRUE(change.allowed()) << store->recorder.text();
            ASSERT_TRUE(c.change()) << store->recorder.text();
            // Their save lands between our check and our write.
            EXPECT_FALSE((*theirs)->save());
            EXPECT_TRUE(theirs->recorder.has(BUSY)) << theirs->recorder.text();
            EXPECT_TRUE(box().save()) << store->recorder.text();
        }
        EXPECT_FALSE(logged("not cleaned")) << store->recorder.text();
        EXPECT_FALSE(box().changedElsewhere());
        // Tried again after our change was written, it finds another file.
        theirs->recorder.clear();
        EXPECT_FALSE((*theirs)->save());
        EXPECT_TRUE(theirs->recorder.has(CHANGED)) << theirs->recorder.text();
        theirs.reset();
        reopen();
        EXPECT_EQ(listing(), c.shown);
        EXPECT_EQ(box().diagnostic(), 100);
    }

    // Their save before the check: nothing of ours is applied or written.
    packSplit();
    auto theirs = opened(container());
    ASSERT_TRUE(theirs);
    ASSERT_TRUE(edit(**theirs, MAKE_FOLDER, "theirs"));
    ASSERT_TRUE((*theirs)->save());
    const std::string saved = bytesOf(container());
    {
        const Veltra::SplitChange change(box());
        EXPECT_FALSE(change.allowed());
        EXPECT_TRUE(logged(CHANGED)) << store->recorder.text();
    }
    EXPECT_EQ(bytesOf(container()), saved);
}

// Another store opened on the split container, with the parts this store
// makes (64 KB).
std::unique_ptr<VeltraTree> openedSplit(const std::string& container) {
    auto other = opened(container);
    if (other) (*other)->frameSize("64KB");
    return other;
}

// The container and every part file beside it, name by name.
std::map<std::string, std::string> filesIn(const std::string& directory) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.is_regular_file()) found[entry.path().filename().string()] = bytesOf(entry.path().string());
    return found;
}

// A store that holds the split container open adds a file after another
// store saved an add of its own: the add would write into the part the other
// store's file lies in (both take the same next id), so it writes nothing and
// says why, and the other store's file stays whole.
TEST_F(SplitChangeElsewhere, AnAddAfterAnotherStoresSaveWritesNothingAndTheirFileStaysWhole) {
    struct case_t {
        const char* what;
        size_t size;    // of their file
        bool repack;    // they remove the last file, save, and add it back
        bool newPart;   // their file went into a part of its own
    };
    const case_t cases[] = {
        {"their file appended to the last part", 5000, false, false},
        {"their file in a new part", 30000, false, true},
        {"their repack between: the last file removed, saved, added back", 40000, true, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        packSplit();
        const std::vector<std::string> before = partFiles();
        const std::string theirsName = c.repack ? "f3.bin" : "theirs.bin";
        const std::string theirsBytes = c.repack ? noise(40000, 3) : noise(c.size, 7);
        {
            auto theirs = openedSplit(container());
            ASSERT_TRUE(theirs);
            Veltra& other = **theirs;
            std::string from = more / theirsName;
            if (c.repack) {
                ASSERT_TRUE(other.apply(childNamed(other, "f3.bin")->id, 2, 1, 0)) << theirs->recorder.text();
                ASSERT_TRUE(other.save()) << theirs->recorder.text();
                from = src / "f3.bin";
            } else {
                testing::writeFile(from, theirsBytes);
            }
            ASSERT_TRUE(other.add(from, 0)) << theirs->recorder.text();
            ASSERT_TRUE(other.apply(childNamed(other, theirsName)->id, 1, 1, 0)) << theirs->recorder.text();
            ASSERT_TRUE(other.save()) << theirs->recorder.text();
            const std::vector<std::string> after = partFiles();
            ASSERT_EQ(after.size() > before.size() || c.repack, c.newPart) << "their file is not where the case puts it";
        }
        const auto saved = filesIn(out.path());

        testing::writeFile(more / "mine.bin", noise(5000, 8));
        ASSERT_TRUE(box().add(more / "mine.bin", 0));
        store->recorder.clear();
        EXPECT_FALSE(box().apply(id("mine.bin"), 1, 1, 0));
        EXPECT_TRUE(logged(CHANGED)) << store->recorder.text();
        EXPECT_TRUE(store->recorder.has("is not written", Log::ERROR)) << store->recorder.text();
        EXPECT_TRUE(filesIn(out.path()) == saved) << "the refused add wrote into the container or a part";
        EXPECT_FALSE(box().save());

        reopen();
        EXPECT_EQ(int(box().diagnostic()), 100) << store->recorder.text();
        EXPECT_TRUE(read(theirsName) == theirsBytes);
        EXPECT_EQ(id("mine.bin"), 0u);
    }
}

// A move rewrites the records of the links to the moved node where they lie,
// in a part at once: after another store's save nothing is written, the move
// is not made, and it says why.
TEST_F(SplitChangeElsewhere, AMoveAfterAnotherStoresSaveWritesNoLinkRecordIntoAPart) {
    packSplit();
    const uint64_t link = box().symlink("to-f1", id("f1.bin"), 0);
    ASSERT_NE(link, 0u);
    ASSERT_TRUE(box().apply(link, 1, 0, 1)) << store->recorder.text();
    reopen();
    ASSERT_EQ(at("to-f1")->place, Veltra::IN_PART);
    const uint64_t folder = box().mkdir("d", 0, true);
    ASSERT_NE(folder, 0u);
    {
        auto theirs = opened(container());
        ASSERT_TRUE(theirs);
        ASSERT_TRUE(edit(**theirs, MAKE_FOLDER, "theirs")) << theirs->recorder.text();
        ASSERT_TRUE((*theirs)->save()) << theirs->recorder.text();
    }
    const auto saved = filesIn(out.path());
    store->recorder.clear();
    EXPECT_FALSE(box().move(id("f1.bin"), folder));
    EXPECT_TRUE(logged(CHANGED)) << store->recorder.text();
    EXPECT_TRUE(store->recorder.has("is not moved", Log::ERROR)) << store->recorder.text();
    EXPECT_TRUE(filesIn(out.path()) == saved) << "the refused move wrote into the container or a part";
    EXPECT_NE(at("f1.bin"), nullptr);
}

// The release of parts after a save takes the container's lock again: a save
// of another store that comes between (one opened after the save, whose add
// goes into the part the save emptied) makes it keep that part.
TEST_F(SplitChangeElsewhere, AnotherStoresSaveBetweenASaveAndItsReleaseOfPartsKeepsThePart) {
    packSplit();
    // A file in a part of its own, the part's only node.
    testing::writeFile(more / "mine.bin", noise(30000, 8));
    ASSERT_TRUE(box().add(more / "mine.bin", 0));
    ASSERT_TRUE(box().apply(id("mine.bin"), 1, 1, 1)) << store->recorder.text();
    const std::string part = at("mine.bin")->address;
    for (const auto& [member, node] : box().byId)
        ASSERT_TRUE(node->address != part || node->fullName() == "mine.bin") << node->fullName() << " in " << part;

    ASSERT_TRUE(box().apply(id("mine.bin"), 2, 1, 0)) << store->recorder.text();
    const std::string theirsBytes = noise(5000, 7);
    testing::writeFile(more / "theirs.bin", theirsBytes);
    std::string landed;
    Veltra::Faults::afterSave(box().file, [&] {
        auto theirs = openedSplit(container());
        ASSERT_TRUE(theirs);
        Veltra& other = **theirs;
        ASSERT_TRUE(other.add(more / "theirs.bin", 0));
        ASSERT_TRUE(other.apply(childNamed(other, "theirs.bin")->id, 1, 1, 1)) << theirs->recorder.text();
        landed = childNamed(other, "theirs.bin")->address;
    });
    store->recorder.clear();
    EXPECT_TRUE(box().save()) << store->recorder.text();
    Veltra::Faults::clear();
    ASSERT_EQ(landed, part) << "their file is not in the part the save emptied";
    EXPECT_TRUE(store->recorder.has("not cleaned", Log::WARNING)) << store->recorder.text();
    EXPECT_TRUE(testing::exists(part));

    reopen();
    EXPECT_EQ(int(box().diagnostic()), 100) << store->recorder.text();
    EXPECT_TRUE(read("theirs.bin") == theirsBytes);
    EXPECT_EQ(id("mine.bin"), 0u);
}

// One child: opens the container, makes its edit, tells the parent it is
// ready (descriptor 3), waits for the word to save (descriptor 4), saves.
int runChild(const std::string& job) {
    const size_t cut = job.find('\n');
    const size_t second = job.find('\n', cut + 1);
    const std::string container = job.substr(0, cut);
    const std::string kind = job.substr(cut + 1, second - cut - 1);
    const std::string name = job.substr(second + 1);
    auto store = opened(container);
    if (!store || !edit(**store, kind, name)) return UNOPENED;
    char word = 'r';
    if (::write(3, &word, 1) != 1 || ::read(4, &word, 1) != 1) return UNOPENED;
    if ((*store)->save()) return SAVED;
    // Refused, saying why: the file is another one now, or the other save
    // still holds it.
    const bool changed = (*store)->changedElsewhere() && store->recorder.has(CHANGED);
    return changed || store->recorder.has(BUSY) ? REFUSED : FAILED;
}

TEST(SaveElsewhereChild, Run) {
    const char* job = std::getenv(CHILD);
    if (!job) GTEST_SKIP() << "runs only as a child of the racing saves";
    std::fflush(nullptr);
    std::_Exit(runChild(job));
}

struct Child {
    pid_t pid = -1;
    platform::Descriptor ready;
    platform::Descriptor go;
};

Child spawnChild(const std::string& container, const std::string& kind, const std::string& name) {
    Child child;
    int ready[2], go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0) return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_adddup2(&actions, go[0], 4);
    const std::string variable = std::string(CHILD) + "=" + container + "\n" + kind + "\n" + name;
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry)
        if (std::string_view(*entry).rfind(std::string(CHILD) + "=", 0) != 0) environment.push_back(*entry);
    environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SaveElsewhereChild.Run";
    char* arguments[] = {self.data(), filter.data(), nullptr};
    if (posix_spawn(&child.pid, self.c_str(), &actions, nullptr, arguments, environment.data()) != 0)
        child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    ::close(go[0]);
    child.ready = platform::Descriptor(ready[0]);
    child.go = platform::Descriptor(go[1]);
    return child;
}

int waitFor(Child& child) {
    int status = 0;
    if (child.pid < 0 || ::waitpid(child.pid, &status, 0) != child.pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(SaveElsewhere, TwoProcessesSavingAtOnceLoseNoReportedSaveAndLeaveAContainerThatChecksClean) {
    const char* many = std::getenv("VELTRA_SAVE_RACE_RUNS");
    const int runs = many ? std::max(1, std::atoi(many)) : 20;
    store.reset();
    int saved = 0, refused = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        {
            std::ofstream fresh(container(), std::ios::binary | std::ios::trunc);
            fresh << packed;
        }
        // Every other run the repacking save starts first.
        const bool repackFirst = run % 2 != 0;
        Child folder = spawnChild(container(), MAKE_FOLDER, "theirs");
        Child removal = spawnChild(container(), REMOVE_BIG, "");
        char word = 0;
        ASSERT_EQ(::read(folder.ready.get(), &word, 1), 1);
        ASSERT_EQ(::read(removal.ready.get(), &word, 1), 1);
        word = 'g';
        Child& first = repackFirst ? removal : folder;
        Child& next = repackFirst ? folder : removal;
        ASSERT_EQ(::write(first.go.get(), &word, 1), 1);
        ASSERT_EQ(::write(next.go.get(), &word, 1), 1);
        const int folderResult = waitFor(folder);
        const int removalResult = waitFor(removal);
        for (int result : {folderResult, removalResult}) {
            EXPECT_TRUE(result == SAVED || result == REFUSED) << "child ended with " << result;
            saved += result == SAVED;
            refused += result == REFUSED;
        }
        // Both opened the same container: only one of them can have saved it.
        EXPECT_NE(folderResult == SAVED, removalResult == SAVED);

        auto check = opened(container());
        ASSERT_TRUE(check) << "the container does not open";
        EXPECT_EQ((*check)->diagnostic(), 100) << check->recorder.text();
        EXPECT_EQ(childNamed(**check, "theirs") != nullptr, folderResult == SAVED);
        EXPECT_EQ(childNamed(**check, "big.bin") == nullptr, removalResult == SAVED);
        ASSERT_NE(childNamed(**check, "small.bin"), nullptr);
        EXPECT_EQ((*check)->read(childNamed(**check, "small.bin")->id).size(), 300000u);
        if (HasFailure()) break;
    }
    std::cout << runs << " runs: " << saved << " saves, " << refused << " refused\n";
}

}  // namespace
}  // namespace orvik
