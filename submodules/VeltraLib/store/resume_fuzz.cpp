// Arbitrary bytes as the extraction resume file of a destination: reading
// it must end with a consistent summary or a refusal, and the check of a
// recorded node must pass only a file of the recorded size and checksum.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

struct Fixture {
    Fixture() {
        char pattern[] = "/tmp/resume-fuzz-XXXXXX";
        directory = ::mkdtemp(pattern);
        log.setTargets({});
        store.workDir = directory;
        store.uid = std::string("0123456789abcdef");
        // One file of 4 bytes (id 1) whose destination holds other bytes.
        orvik::Veltra::Node node;
        node.id = node.first = 1;
        node.kind = orvik::Veltra::NODE_FILE;
        node.name = "f";
        node.size = node.length = 4;
        node.address = "box.sbx";
        orvik::Veltra::Node& placed = store.tree[0][1] = node;
        store.parents[1] = 0;
        store.byId[1] = &placed;
        std::ofstream(directory + "/f") << "zzzz";
    }
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    orvik::Framework fw;
    orvik::Log log{&fw, ""};
    orvik::Veltra store{&fw, &log};
    std::string directory;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    orvik::Veltra& store = fixture.store;
    {
        std::ofstream out(store.resumePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    orvik::Veltra::resume_t info;
    const bool found = store.resumeInfo(info);
    if (found != info.found) std::abort();
    if (found) {
        if (info.uid != orvik::Veltra::toHex(store.uid)) std::abort();
        if (info.recordsDone != store.resumeEntries.size()) std::abort();
        if (info.bytesLeft != 0 && info.bytesDone + info.bytesLeft != store.resumeBytes) std::abort();
        // The destination holds "zzzz": only a line of its size and CRC-32
        // may let it pass.
        store.resumeActive = true;
        const bool done = store.resumeCheck(store.byId[1], fixture.directory + "/f");
        store.resumeActive = false;
        auto entry = store.resumeEntries.find(1);
        const bool honest = entry != store.resumeEntries.end() && entry->second.first == 4 &&
                            entry->second.second == 0x19a07b3cu;  // CRC-32 of "zzzz"
        if (done && !honest) std::abort();
    }
    return 0;
}
