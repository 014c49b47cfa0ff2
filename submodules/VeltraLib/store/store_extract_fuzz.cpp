// A whole container through the store: opened, then extracted into a
// scratch directory. The first byte picks what the input is: the container
// file itself (0), the metadata blob of a container whose data records are
// those of a small packed tree (1), or bytes written over that tree's own
// metadata (stored uncompressed) from the offset the next two bytes give
// (2), so the node records, the tree check, the search-index read-ahead and
// its restore, and extraction all meet records that are almost sound.
// Runs under a memory limit: a forged count must never size an allocation.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/EXIF.h"
#include "store/Veltra.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

struct Base {
    Base() : log(&framework, "") {
        log.setTargets({orvik::Log::CALLBACK});
        root = fs::temp_directory_path() / ("store-extract-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(root / "tree" / "docs");
        writeFile(root / "tree" / "docs" / "a.txt", "alpha alpha alpha");
        writeFile(root / "tree" / "b.bin", std::string(300, 'b'));
        writeFile(root / "tree" / "docs" / "empty", "");
        orvik::Veltra packer(&framework, &log);
        packer.setThreadCount(1);
        packer.setPath(root.string(), "base");
        packer.add((root / "tree").string(), 0);
        if (!packer.pack()) return;
        orvik::Pyxa reader(&framework, &log);
        reader.setFile((root / "base.sbx").string());
        for (uint64_t id = 1; id < 16; ++id) {
            std::vector<char> bytes;
            if (reader.has(id) && reader.read(id, bytes)) records[id] = std::move(bytes);
        }
        orvik::EXIF map(&framework, &log);
        map.load(reader.meta());
        map.setMethod(0);
        meta = map.dump();
    }
    orvik::Framework framework;
    orvik::Log log;
    fs::path root;
    std::map<uint64_t, std::vector<char>> records;
    std::vector<char> meta;
};

Base& base() {
    static Base instance;
    return instance;
}

bool writeContainer(Base& b, const fs::path& file, const std::vector<char>& meta) {
    orvik::Pyxa writer(&b.framework, &b.log);
    writer.setFile(file.string());
    writer.setUid(std::string(16, 'f'));
    writer.setPart(0, 0);
    if (!writer.create()) return false;
    for (const auto& [id, bytes] : b.records) writer.add(id, bytes);
    writer.setMeta(meta);
    return writer.save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Base& b = base();
    const fs::path work = b.root / "run";
    std::error_code ignored;
    fs::remove_all(work, ignored);
    fs::create_directories(work / "out");
    const fs::path file = work / "box.sbx";
    const uint8_t mode = data[0] % 3;
    bool ready = true;
    if (mode == 0) {
        writeFile(file, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    } else if (mode == 1) {
        ready = writeContainer(b, file, std::vector<char>(data + 1, data + size));
    } else {
        std::vector<char> meta = b.meta;
        if (size < 3 || meta.empty()) return 0;
        size_t at = (size_t(data[1]) | size_t(data[2]) << 8) % meta.size();
        for (size_t i = 3; i < size; ++i, ++at) {
            if (at < meta.size()) meta[at] = char(data[i]);
            else meta.push_back(char(data[i]));
        }
        ready = writeContainer(b, file, meta);
    }
    if (ready) {
        orvik::Veltra store(&b.framework, &b.log);
        store.setThreadCount(1);
        if (store.open(file.string())) {
            store.setPath((work / "out").string(), "");
            store.extract(0);
            store.diagnostic();
        }
    }
    fs::remove_all(work, ignored);
    return 0;
}
