// Helpers shared by the store operations: link records, name tests, the
// path containment test, hexadecimal text, the read gate, the thread count,
// the part-file scan and the rollback of placements.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

// Sets the SystemDrive variable for a scope, or removes it when given null, and puts the earlier
// state back at the end. The variable belongs to the whole process, so nested guards must end in
// reverse order.
class SystemDrive {
public:
    explicit SystemDrive(const char* drive) {
        // The value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("SystemDrive")) saved_ = old, had_ = true;
        if (drive) setenv("SystemDrive", drive, 1);
        else unsetenv("SystemDrive");
    }
    ~SystemDrive() {
        if (had_) setenv("SystemDrive", saved_.c_str(), 1);
        else unsetenv("SystemDrive");
    }

private:
    std::string saved_;
    // Tells a variable that was not set from one that was set but empty.
    bool had_ = false;
};

TEST(VeltraLink, PathsRoundTripWithTheSystemDriveLeftOut) {
    testsupport::LogRecorder recorder;
    struct Case {
        const char* path;
        const char* driveWhenWritten;
        const char* driveWhenRead;
        const char* readBack;
        bool relative;
    };
    // The second and third rows differ only in the drive: C: was the system drive when written, so
    // it follows the reader to E:, while D: is stored and comes back as it was. The lower-case
    // drive letter is the work of path().
    const Case cases[] = {
        {"C:\\Data\\x.txt", "C:", "C:", "c:\\Data\\x.txt", false},
        {"C:\\Data\\x.txt", "C:", "E:", "e:\\Data\\x.txt", false},
        {"D:\\Data\\x.txt", "C:", "E:", "d:\\Data\\x.txt", false},
        {"..\\up\\x.txt", "C:", "C:", "..\\up\\x.txt", true},
        {"\\root\\x.txt", "C:", "E:", "e:\\root\\x.txt", false},
        {"same dir.txt", nullptr, nullptr, "same dir.txt", true},
        {"a\\ spaced \\b", nullptr, nullptr, "a\\ spaced \\b", true},  // names keep their spaces
    };
    for (const Case& c : cases) {
        Veltra::Link link(&recorder.fw());
        std::vector<char> record;
        {
            // This guard ends with the block, before the reading drive is set, so each half sees
            // only its own drive.
            SystemDrive drive(c.driveWhenWritten);
            link.setPath(c.path);
            link.setTarget(42);
            record = link.bytes();
        }
        EXPECT_EQ(link.isRelative(), c.relative) << c.path;
        // Must live until path() is called below, because the drive is looked up there and not in
        // read().
        SystemDrive drive(c.driveWhenRead);
        Veltra::Link back(&recorder.fw());
        back.read(record);
        EXPECT_EQ(back.target(), 42u) << c.path;
        EXPECT_EQ(back.isRelative(), c.relative) << c.path;
        EXPECT_EQ(back.path(), c.readBack) << c.path;
    }
}

TEST(VeltraLink, ShortOrBrokenRecords) {
    testsupport::LogRecorder recorder;
    Veltra::Link link(&recorder.fw());
    link.setPath("a\\b");
    link.setTarget(7);
    // Exactly the header of flag and target with no path byte after it, the longest record that
    // read() ignores.
    std::vector<char> nine(9, '\x01');
    link.read(nine);  // nine bytes hold no path: ignored
    EXPECT_EQ(link.target(), 7u);
    EXPECT_EQ(link.path(), "a\\b");

    std::vector<char> broken = link.bytes();
    // Skips the nine header bytes and the two-byte count, which leads to the low byte of the first
    // length. Only four bytes follow that length, so a claim of 50 makes path() give up.
    broken[9 + 2] = 50;  // first component claims 50 bytes
    link.read(broken);
    EXPECT_EQ(link.path(), "");

    Veltra::Link empty(&recorder.fw());
    empty.setPath("");
    EXPECT_TRUE(empty.bytes().empty());
    // The text has no separator, so it is a single piece of 70000 bytes, beyond what a 16-bit
    // length can state.
    empty.setPath(std::string(70000, 'x'));  // a component above 65535 bytes
    EXPECT_TRUE(empty.bytes().empty());
}

TEST(VeltraNames, AllowedNames) {
    const struct {
        const char* name;
        const char* extension;
        bool allowed;
    } cases[] = {
        {"report", "txt", true}, {".hidden", "", true},   {"trailing.", "", true}, {"a..b", "c", true},
        {".", "", false},        {"..", "", false},       {"", "txt", false},      {". .", "", false},
        {"  ", "", false},       {".", ".", false},       {"a:b", "", false},      {"a/b", "", false},
        {"a\\b", "", false},     {"a", "b:c", false},
        // Name and extension count as the one name they make.
        {".", "a", true},        {"..", " x", true},      {"a", "..", true},       {" ", "..", false},
        {".", " ", false},       {"a", "/", false},       {"a", "b\\", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Veltra::nameAllowed(c.name, c.extension), c.allowed) << c.name << "." << c.extension;
    // The length is passed so that the NUL and the byte after it are part of the string; from a
    // bare literal only "a" would arrive, which is allowed.
    EXPECT_FALSE(Veltra::nameAllowed(std::string("a\0b", 3), ""));
    EXPECT_FALSE(Veltra::nameAllowed("a", std::string("b\0c", 3)));
}

TEST(VeltraNames, ContainmentComparesBytesExactly) {
    const struct {
        const char* directory;
        const char* path;
        bool inside;
    } cases[] = {
        {"/dest", "/dest/x", true},        {"/dest/", "/dest/x", true},   {"/dest", "/destination/x", false},
        {"/dest", "/DEST/x", false},       {"/dest", "/dest", false},     {"", "/dest/x", false},
        {"/dest", "/dest\\..\\x", false},  // a backslash is a name byte on this system
    };
    // The rows cover both ends of the comparison: a trailing separator on the directory, and a
    // longer name that merely starts with it.
    for (const auto& c : cases) EXPECT_EQ(Veltra::isInsidePath(c.directory, c.path), c.inside) << c.path;
}

TEST(VeltraNames, Hex) {
    EXPECT_EQ(Veltra::toHex("abc"), "616263");
    // Covers a zero byte and one above 0x7F, where a signed shift would give a wrong digit.
    EXPECT_EQ(Veltra::toHex(std::string("\x00\xff\x10", 3)), "00ff10");
    EXPECT_EQ(Veltra::toHex(""), "");
}

TEST(VeltraGate, LocksOnlyWhileEnabled) {
    Veltra::Gate gate;
    gate.lock(Veltra::Gate::READ);  // disabled: nothing taken, so no deadlock below
    gate.lock(Veltra::Gate::READ);
    // One is not enough to turn the gate on, two is. No lock is held at this point, so changing
    // the flag is harmless to the pairs that follow.
    gate.enable(1);
    EXPECT_FALSE(gate.enabled());
    gate.enable(2);
    EXPECT_TRUE(gate.enabled());
    gate.lock(Veltra::Gate::FLUSH);
    std::atomic<bool> flushed{false};
    // Waits inside lock until this thread gives up FLUSH, and can set the flag only after that.
    std::thread other([&] {
        gate.lock(Veltra::Gate::FLUSH);
        flushed = true;
        gate.unlock(Veltra::Gate::FLUSH);
    });
    gate.lock(Veltra::Gate::READ);  // the other kind is free
    gate.unlock(Veltra::Gate::READ);
    gate.lock(9);                   // unknown kinds do nothing
    // Does not depend on timing: while FLUSH is held here the other thread cannot have got past
    // its lock, whether it has started or not.
    EXPECT_FALSE(flushed);
    gate.unlock(Veltra::Gate::FLUSH);
    // Joined before the last check, so that the flag is certain to be set.
    other.join();
    EXPECT_TRUE(flushed);
}

TEST(VeltraOptions, ThreadCountAndLimits) {
    VeltraTree store;
    store->setThreadCount(3);
    EXPECT_EQ(store->threads, 3);
    EXPECT_EQ(store->hnsw.threads(), 3);
    store->setThreadCount(0);
    const unsigned hardware = std::thread::hardware_concurrency();
    // Zero asks for half the hardware threads, 4 of 8 for instance, but a single one is not halved
    // to none.
    EXPECT_EQ(store->threads, hardware > 1 ? hardware / 2 : hardware);

    store->setLimits(1 << 20, 65536, 16, -5);
    EXPECT_EQ(store->maxBox, 1u << 20);
    EXPECT_EQ(store->maxFrame, 65536u);
    EXPECT_EQ(store->minFrame, 16u);
    EXPECT_EQ(store->maxCache, -5);
    // A negative capacity is a count above 2 GiB in its signed form.
    for (const auto& [given, handed] : std::vector<std::pair<int32_t, uint32_t>>{
             {0, 0u}, {1 << 30, 1u << 30}, {-5, 4294967291u}, {int32_t(3u << 30), 3u << 30}}) {
        // The same 32 bits read as unsigned: -5 is handed on as 4294967296 - 5 = 4294967291.
        store->setLimits(1 << 20, 65536, 16, given);
        EXPECT_EQ(store->cacheCapacity(), handed) << given;
    }
    EXPECT_FALSE(store->isSplit());
    store->meta.setByte("segmentation", 0);
    EXPECT_FALSE(store->isSplit());
}

TEST(VeltraOptions, ExclusionAndInclusionSets) {
    Veltra::Node node;
    node.name = "notes";
    node.extension = "tmp";
    VeltraTree store;
    EXPECT_FALSE(store->excluded(node));
    store->exclude.insert("tmp");
    EXPECT_TRUE(store->excluded(node));
    // Emptied so that the next results come from the inclusion set alone.
    store->exclude.clear();
    store->include.insert("txt");
    // Once the inclusion set has an entry, a node that matches none is excluded. The extension
    // "tmp" does not match "txt"; the full name "notes.tmp" added next is enough.
    EXPECT_TRUE(store->excluded(node));
    store->include.insert("notes.tmp");
    EXPECT_FALSE(store->excluded(node));
}

// A part without a uid is no part of a container that has one (every part a
// store writes carries its container's); a container written before uids
// existed has none, and takes the parts at its names as it always did.
TEST(VeltraParts, ScanFindsThePartsOfThisContainerOnly) {
    VeltraTree store;
    char pattern[] = "/tmp/veltra-parts-XXXXXX";
    // mkdtemp writes the chosen name into its argument, so the pattern has to be a writable array.
    const std::string dir = mkdtemp(pattern);
    const std::string ours(16, '\x0a'), theirs(16, '\x0b'), none(16, '\0');
    auto makePart = [&](const std::string& file, uint32_t part, const std::string& uid) {
        Pyxa writer(&store.recorder.fw(), store.recorder.log());
        writer.setFile(dir + "/" + file);
        writer.setUid(uid);
        writer.setPart(part, 3);
        // A failed ASSERT leaves only this lambda, not the test, which then goes on without the
        // part.
        ASSERT_TRUE(writer.add(1, "x", 1));
        ASSERT_TRUE(writer.save());
    };
    makePart("box_1.sbp", 1, ours);
    makePart("box_2.sbp", 2, theirs);
    makePart("copy.sbp", 3, ours);
    makePart("box_4.sbp", 4, none);
    // File, name and uid are set before the first partPath call, because the scan works from them
    // and the test never starts it itself.
    store->file = dir + "/box.sbx";
    store->name = "box";
    store->uid = ours;

    EXPECT_EQ(store->partPath(1), dir + "/box_1.sbp");
    EXPECT_EQ(store->partPath(3), dir + "/copy.sbp");  // found by its header, not its name
    EXPECT_EQ(store->partPath(2), "");
    EXPECT_EQ(store->partPath(4), "");
    for (const char* number : {"2", "4"})
        EXPECT_TRUE(store.recorder.has(std::string("Partition ") + number + " of container \"" + store->file +
                                           "\" belongs to another archive",
                                       Log::WARNING))
            << number;
    // The refused part 4 does not count, so the highest number is that of the renamed part 3.
    EXPECT_EQ(store->lastPart(), 3u);

    // A second store over the same files, so that only its uid can account for the different
    // result.
    VeltraTree old;
    old->file = store->file;
    old->name = "box";
    old->uid = none;
    EXPECT_EQ(old->partPath(2), dir + "/box_2.sbp");
    EXPECT_EQ(old->partPath(4), dir + "/box_4.sbp");
    EXPECT_EQ(old->lastPart(), 4u);
    EXPECT_FALSE(old.recorder.has("belongs to another archive"));
    std::filesystem::remove_all(dir);
}

TEST(VeltraRollback, RestorePlacementPutsPlacesBack) {
    VeltraTree store;
    const uint64_t a = store.file(0, "a", "txt", 1, Veltra::IN_SOURCE);
    Veltra::Node* node = store->byId[a];
    // Saved before the changes below. The entry points at the node instead of copying it, so the
    // node must outlive the list.
    std::vector<Veltra::placement_t> saved{{0, node->address, node, node->place}};
    // All three fields that a rollback restores are changed, so that one left out would show.
    node->place = Veltra::IN_PART;
    node->part = 9;
    node->address = "/x/box_9.sbp";
    store->restorePlacement(saved);
    EXPECT_EQ(node->place, Veltra::IN_SOURCE);
    EXPECT_EQ(node->part, 0u);
    EXPECT_EQ(node->address, "box.sbx");
}

}  // namespace
}  // namespace orvik
