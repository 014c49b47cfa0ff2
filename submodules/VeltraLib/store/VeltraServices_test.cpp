// Store services: the information probe, the version test, the author
// details, secrets, emptying the store, the guard of saving and the storage
// of extended attributes.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::VeltraTree;

// Runs the store's services against real container files and reads the outcome from three places:
// return values, the store's own members and the log lines kept by store.recorder. TempDir gives a
// test a fresh directory and removes it with everything inside when the test ends. Containers to
// be examined are written by a separate Pyxa object in an inner scope, so they are complete on
// disk before the store under test opens them.
class TempDir {
public:
    TempDir() {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/veltra-services-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name, const std::string& content) const {
        const std::string full = path + "/" + name;
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before its path is returned.
        std::ofstream(full, std::ios::binary) << content;
        return full;
    }
    std::string path;
};

// The probe must not disturb the open container's format object, whose
// queued records would otherwise be lost before the next save.
TEST(VeltraServices, InfoProbesWithItsOwnFormatObject) {
    VeltraTree store;
    TempDir dir;
    const std::string box = dir.path + "/open.sbx";
    store->pyxa.setFile(box);
    // Nothing is saved, so record 5 exists only in the queue of this format object and would be
    // gone if the probe reused it.
    ASSERT_TRUE(store->pyxa.add(5, "queued", 6));

    const std::string junk = dir.file("junk.sbx", std::string(200, 'x'));
    store->info(junk);
    EXPECT_TRUE(store.recorder.has("Binary container at \"" + junk + "\" is damaged or is not a container",
                                   Log::ERROR));
    EXPECT_EQ(store->pyxa.path(), box);
    std::vector<char> back;
    // Reading the record back shows that the queue survived; the unchanged path alone would not.
    EXPECT_TRUE(store->pyxa.read(5, back));
    EXPECT_EQ(std::string(back.begin(), back.end()), "queued");

    // The message about the junk file has to go first, since the next check expects an empty log:
    // a missing file, unlike a damaged one, is passed over silently.
    store.recorder.clear();
    store->info(dir.path + "/missing.sbx");
    EXPECT_TRUE(store.recorder.empty());
}

TEST(VeltraServices, InfoOfAContainerAndItsVersion) {
    VeltraTree store;
    TempDir dir;
    const std::string box = dir.path + "/made.sbx";
    {
        Pyxa writer(&store.recorder.fw(), store.recorder.log());
        writer.setFile(box);
        Pyxa::info_t record;
        record.author = "me";
        writer.setInfo(record);
        ASSERT_TRUE(writer.add(1, "x", 1));
        ASSERT_TRUE(writer.save());  // stamps this library's version
    }
    EXPECT_EQ(store->info(box).author, "me");
    store->pyxa.setFile(box);
    EXPECT_TRUE(store->checkVersion());

    // Records of older writers, as the format object hands them over.
    for (const auto& [version, recent] : {std::pair{"3.0.4", false}, {"3.0.5", true}, {"3.2.1", true}, {"", false}}) {
        // No such file exists, so the version tested is the one set in the record below and not
        // that of made.sbx.
        store->pyxa.setFile(dir.path + "/none.sbx");
        Pyxa::info_t record;
        record.version = version;
        store->pyxa.setInfo(record);
        // Covers both sides of the limit: 3.0.4 fails, 3.0.5 itself passes, and a record without a
        // version counts as too old.
        EXPECT_EQ(store->checkVersion(), recent) << version;
    }
}

TEST(VeltraServices, AuthorDetails) {
    VeltraTree store;
    Pyxa::info_t record;
    record.author = "me";
    // A leftover value, so that the empty result below proves the call cleared it.
    store->copypass = "stale";
    store->setAuthor(record, "secret");  // no copyright: no author password
    EXPECT_TRUE(store->copypass.empty());
    EXPECT_TRUE(store->editable);
    EXPECT_EQ(store->pyxa.info().author, "me");

    record.copyright = "(c) me";
    store->setAuthor(record, "");
    EXPECT_TRUE(store->copypass.empty());
    EXPECT_TRUE(store->editable);
}

TEST(VeltraServices, TouchTakesTheSourceTime) {
    VeltraTree store;
    TempDir dir;
    const std::string path = dir.file("a.txt", "abc");
    // Two days back, with the checks below leaving an hour on either side for differences between
    // the file clock and the store's clock.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    Veltra::Node node;
    node.time = 5;
    store->touch(path, node);
    const uint64_t now = store->chrono.timestamp(Chrono::MILLISECOND, Chrono::NOW);
    EXPECT_GT(node.time, now - 49ull * 3600 * 1000);
    EXPECT_LT(node.time, now - 47ull * 3600 * 1000);
    // Set back to a value no file here has, so that a time left over from the first call cannot
    // pass for an untouched one.
    node.time = 5;
    store->touch(dir.path + "/missing", node);
    EXPECT_EQ(node.time, 5u);
}

TEST(VeltraServices, SecretOfNothingIsEmpty) {
    VeltraTree store;
    // Id 0 is turned away before any read, which is why the log stays empty as well.
    EXPECT_EQ(store->secret(0), "");
    EXPECT_TRUE(store.recorder.empty());
}

TEST(VeltraServices, ClearEmptiesTheTreeAndKeepsTheSettings) {
    VeltraTree store;
    // The two nodes take ids 1 and 2; the last check expects lastId still at 2, so clearing does
    // not restart the numbering.
    const uint64_t dir = store.directory(0, "d");
    const uint64_t a = store.file(dir, "a", "txt", 3);
    // Asked for its side effect: a path is cached, and the check for empty paths below has
    // something to prove.
    store->path(a, false);
    store->meta.setByte("os", 3);
    store->written.insert(a);
    store->hardLinks[a] = dir;
    store->owner = "someone";
    // Differs from the 2 that clear sets, so the check below sees a real reset.
    store->embedding = 1;
    store->attrsFailed = 4;
    store->sources.set(a, "/src/a.txt");
    // From here on come settings that belong to the container and not to its tree; they must
    // outlive the call.
    store->password = "pw";
    store->partSize = 10485760;
    store->file = "/x/box.sbx";
    store->uid = std::string(16, '\x05');

    store->clear();
    EXPECT_TRUE(store->tree.empty());
    EXPECT_TRUE(store->byId.empty() && store->parents.empty() && store->written.empty() && store->hardLinks.empty());
    EXPECT_TRUE(store->paths.empty());
    EXPECT_TRUE(store->meta.empty());
    EXPECT_EQ(store->meta.method(), Pyxa::BROTLI);
    EXPECT_EQ(store->names.size(), 0u);
    EXPECT_EQ(store->sources.get(a), "");
    EXPECT_EQ(store->node(a), Veltra::NodeRef(0, nullptr));
    EXPECT_EQ(store->embedding, 2u);
    EXPECT_EQ(store->attrsFailed, 0u);
    EXPECT_TRUE(store->owner.empty());
    EXPECT_EQ(store->password, "pw");
    EXPECT_EQ(store->partSize, 10485760u);
    EXPECT_EQ(store->file, "/x/box.sbx");
    EXPECT_EQ(store->uid.size(), 16u);
    EXPECT_EQ(store->lastId, 2u);
}

TEST(VeltraServices, SaveRefusesReadOnlyContainers) {
    VeltraTree store;
    TempDir dir;
    const std::string box = dir.path + "/ro.sbx";
    {
        Pyxa writer(&store.recorder.fw(), store.recorder.log());
        writer.setFile(box);
        // Set before saving, so the mark is written into the container and the store finds it
        // there.
        writer.setReadOnly(true);
        ASSERT_TRUE(writer.add(1, "x", 1));
        ASSERT_TRUE(writer.save());
    }
    store->file = box;
    store->pyxa.setFile(box);
    EXPECT_TRUE(store->isReadOnly());
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store.recorder.has("Container \"" + box + "\" is read-only", Log::ERROR));

    VeltraTree fresh;  // no container: writable even with the packing option set
    fresh->setReadOnly(true);
    EXPECT_TRUE(fresh->writable());
    EXPECT_FALSE(fresh->isReadOnly());
}

// Values that wait in a source file are stored once the node's data is in
// the target; values already in the open container are not copied into it;
// records no list names any more are dropped.
TEST(VeltraServices, StoreAttrsPlacesWaitingValues) {
    VeltraTree store;
    TempDir dir;
    const uint64_t a = store.file(0, "a", "txt", 1);
    // With the data already in a container, the waiting value is due now; a node still in its
    // source would have it put off.
    store->byId[a]->place = Veltra::IN_CONTAINER;
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u64 = [](uint64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); };
    // Lists two attributes of the node: note, stored as record 900, and gone, stored as record
    // 901.
    store->attrLists[a] = std::string("\x01\x04", 2) + u32(2) + u32(4) + "note" + u64(900) + u32(4) + "gone" + u64(901);
    store->attrSources[901] = {a, "gone"};  // the source has no such attribute
    store->attrRecords.insert(777);         // named by no list

    // A second container, so record 900 has to be copied. With the store's own container as target
    // it would be skipped.
    Pyxa target(&store.recorder.fw(), store.recorder.log());
    target.setFile(dir.path + "/new.sbx");
    store->pyxa.setFile(dir.path + "/open.sbx");
    ASSERT_TRUE(store->pyxa.add(900, "value", 5));
    {
        // storeAttrs takes no lock itself, so the test holds it exclusively as a caller must.
        std::unique_lock<std::shared_mutex> guard(store->access);
        store->storeAttrs(target);
    }
    std::vector<char> value;
    EXPECT_TRUE(target.read(900, value));
    EXPECT_EQ(std::string(value.begin(), value.end()), "value");
    // 900 was copied and is now tracked, 901 could not be read and never got in, and 777 was swept
    // out because no list names it.
    EXPECT_EQ(store->attrRecords, std::set<uint64_t>{900});
    // 901 leaves the waiting values although it failed, so a later call does not try it again.
    EXPECT_TRUE(store->attrSources.empty());
    EXPECT_TRUE(store.recorder.has("Extended attribute \"gone\" of \"\\a.txt\" is not saved", Log::WARNING));
}

}  // namespace
}  // namespace orvik
