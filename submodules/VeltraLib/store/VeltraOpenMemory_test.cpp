// Memory of opening a small forged container: a search-index record whose
// element count names millions of elements that its bytes do not hold.
// The open runs in a child process, which reports how far its peak resident
// memory grew; a count is checked against the bytes behind it before
// anything is sized from it, so the peak stays small.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/EXIF.h"
#include "store/Veltra.h"
#include "store/testsupport/ContainerRecords.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

using testsupport::Records;
using testsupport::VeltraTree;

template <class T>
void put(std::vector<char>& out, T value) {
    const char* bytes = reinterpret_cast<const char*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

// The "hnsw" value of a one-node tree: its parent pair, then `elements`,
// then a sound graph of one element of 40 dimensions.
std::vector<char> indexValue(uint64_t elements) {
    std::vector<char> out;
    put<uint64_t>(out, 1);
    put<uint64_t>(out, 1);
    put<uint64_t>(out, 0);
    put<uint64_t>(out, elements);
    const uint64_t maxM = 16, maxM0 = 32, links0 = maxM0 * 4 + 4, vector = 40 * 4;
    const uint64_t element = links0 + vector + 8;
    for (uint64_t field : {uint64_t(0), uint64_t(1), uint64_t(1), element, links0 + vector, links0})
        put<uint64_t>(out, field);
    put<int32_t>(out, 0);   // top level
    put<uint32_t>(out, 0);  // entry point
    put<uint64_t>(out, maxM);
    put<uint64_t>(out, maxM0);
    put<uint64_t>(out, 16);
    put<double>(out, 1.0 / std::log(16.0));
    put<uint64_t>(out, 200);
    std::vector<char> level0(element, 0);
    const uint64_t label = 1;
    std::memcpy(level0.data() + links0 + vector, &label, sizeof label);
    out.insert(out.end(), level0.begin(), level0.end());
    put<uint32_t>(out, 0);  // no upper levels
    return out;
}

// Peak resident growth (KiB) of opening the container in a child process;
// -1 when the child did not report.
// With `key`, the child fails unless the opened map holds `size` bytes
// under it.
long openedPeakGrowth(const std::string& file, const std::string& key = {}, uint64_t size = 0) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        struct rusage before {}, after {};
        ::getrusage(RUSAGE_SELF, &before);
        bool held = true;
        {
            VeltraTree store;
            const bool opened = store->open(file);
            if (!key.empty()) {
                const EXIF::View view(store->meta);
                held = opened && view.find(EXIF::hash(key)).size == size;
            }
        }
        ::getrusage(RUSAGE_SELF, &after);
        if (!held) ::_exit(1);
        const long growth = after.ru_maxrss - before.ru_maxrss;
        (void)!::write(channel[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(channel[1]);
    long growth = -1;
    if (::read(channel[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}

TEST(OpenMemory, AForgedIndexCountSizesNothing) {
    struct case_t {
        const char* what;
        uint64_t elements;
    };
    const std::vector<case_t> cases = {
        {"count the graph holds", 1},
        {"forged count", 6000000},
        {"count past what a graph may hold", uint64_t(1) << 40},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        Records records;
        records.add(1, 0, Veltra::NODE_FILE, "a", "txt");
        const std::vector<char> value = indexValue(c.elements);
        records.tamper = [value](EXIF& meta, Framework&) {
            meta.setBytes("hnsw", value);
            meta.setNumber("embedding", 2);
        };
        VeltraTree writer;
        records.write(dir / "box.sbx", writer.recorder.fw(), writer.recorder.log());
        const long growth = openedPeakGrowth(dir / "box.sbx");
        ASSERT_GE(growth, 0);
        EXPECT_LT(growth, 64 * 1024) << growth << " KiB";
    }
}

// A metadata blob stored as it is (method 0) inside a compressed index: the
// container is a few kilobytes, the blob a hundred megabytes. The decoded
// index becomes the blob and the map keeps it where it lies, so the open
// holds it once, as it holds a payload it decompressed itself.
TEST(OpenMemory, AStoredBlobInACompressedIndexIsHeldOnce) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // AddressSanitizer keeps freed blocks in quarantine and ThreadSanitizer
    // counts shadow memory beside each block: peaks say nothing there.
    GTEST_SKIP() << "peak memory is not measured under a sanitizer";
#endif
    constexpr uint64_t BLOB = uint64_t(128) << 20;
    testing::TempDir dir;
    {
        Records records;
        records.add(1, 0, Veltra::NODE_FILE, "a", "txt");
        records.data[1] = "a";
        records.at(1).size = records.at(1).length = 1;
        records.tamper = [](EXIF& meta, Framework&) {
            ASSERT_EQ(meta.method(), 0);
            meta.setBytes("padding", std::vector<char>(BLOB, 0));
        };
        VeltraTree writer;
        records.write(dir / "box.sbx", writer.recorder.fw(), writer.recorder.log());
    }
    ASSERT_LT(std::filesystem::file_size(dir / "box.sbx"), uint64_t(1) << 20);
    const long growth = openedPeakGrowth(dir / "box.sbx", "padding", BLOB);
    ASSERT_GE(growth, 0) << "the open failed or lost the blob";
    RecordProperty("peakGrowthKiB", std::to_string(growth));
    EXPECT_LT(uint64_t(growth) * 1024, BLOB * 3 / 2) << growth << " KiB";
}

}  // namespace
}  // namespace orvik
