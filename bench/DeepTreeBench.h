#pragma once

// What the deep-tree benchmarks share: their containers (N folders nested N
// deep, or as many side by side, with one file of one byte in the last
// folder, and with `filed` a file of six bytes, chunked or a hard link in
// every folder too, written as node records the way packing writes them but
// without a search record),
// their options and the median with its range in a row.
// Rule: the chain and the wide tree hold the same nodes, so any gap between
// their rows is the cost of depth.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "LibraryBench.h"
#include "format/Pyxa.h"
#include "store/EXIF.h"
#include "store/Veltra.h"

namespace bench {

// What every folder holds with `filed`: a file of six bytes, the same in
// three chunks of two, or a hard link to a file of six bytes of its own in a
// folder "o" beside the tree (an extraction of the top folder alone then
// copies each origin's data).
enum class Held { DATA, CHUNKED, HARD_LINK };

// "chain": folder i inside folder i - 1; otherwise every folder in one
// parent: the root, or with `underTop` folder 1 (named "top"), which then
// tops the chain too. With `secrets` a secrets node "s" holding a file stands
// at the top beside them.
inline bool writeDeepTree(const std::string& path, bool chain, uint64_t n, bool underTop = false, bool filed = false,
                          Held held = Held::DATA, bool secrets = false) {
    using orvik::Veltra;
    using ull = unsigned long long;
    Library library;
    orvik::EXIF map(&library.fw, &library.log);
    uint64_t index = 0;
    auto record = [&](uint64_t parent, const Veltra::Node& node) {
        map.setIndex(library.fw.format("index_%llu", ull(index++)), {node.id, parent});
        map.setHead(library.fw.format("head_%llu_%llu", ull(parent), ull(node.id)), Veltra::encodeHead(node));
        map.setText(library.fw.format("name_%llu_%llu", ull(parent), ull(node.id)), node.name);
        if (!node.extension.empty())
            map.setText(library.fw.format("extension_%llu_%llu", ull(parent), ull(node.id)), node.extension);
    };
    for (uint64_t id = 1; id <= n; ++id) {
        const bool top = underTop && id == 1;
        Veltra::Node folder;
        folder.id = id;
        folder.kind = Veltra::NODE_DIRECTORY;
        folder.place = Veltra::IN_CONTAINER;
        folder.name = top ? "top" : chain ? "d" : "d" + std::to_string(id);
        record(top ? 0 : chain ? id - 1 : underTop ? 1 : 0, folder);
    }
    Veltra::Node leaf;
    leaf.id = leaf.first = n + 1;
    leaf.kind = Veltra::NODE_FILE;
    leaf.place = Veltra::IN_CONTAINER;
    leaf.name = "leaf";
    leaf.extension = "txt";
    leaf.size = leaf.length = 1;
    record(n, leaf);
    std::vector<std::pair<uint64_t, std::string>> data{{leaf.id, "x"}};
    uint64_t next = n + 2;
    auto file = [&](uint64_t parent, const std::string& name, const std::string& bytes) {
        Veltra::Node own;
        own.id = own.first = next++;
        own.kind = Veltra::NODE_FILE;
        own.place = Veltra::IN_CONTAINER;
        own.name = name;
        own.extension = "txt";
        own.size = own.length = bytes.size();
        record(parent, own);
        data.emplace_back(own.id, bytes);
        return own.id;
    };
    const uint64_t origins = filed && held == Held::HARD_LINK ? next : 0;
    if (origins != 0) {
        Veltra::Node folder;
        folder.id = next++;
        folder.kind = Veltra::NODE_DIRECTORY;
        folder.place = Veltra::IN_CONTAINER;
        folder.name = "o";
        record(0, folder);
    }
    // The own file of folder i, after the leaf: in id order as the folders.
    const uint64_t files = filed ? n : 0;
    for (uint64_t folder = 1; folder <= files; ++folder) {
        if (held == Held::DATA) {
            file(folder, "f", "hello\n");
        } else if (held == Held::CHUNKED) {
            const uint64_t head = next;
            for (uint32_t piece = 0; piece < 3; ++piece) {
                Veltra::Node chunk;
                chunk.id = next++;
                chunk.first = head;
                chunk.kind = Veltra::NODE_FILE;
                chunk.place = Veltra::IN_CONTAINER;
                chunk.name = "f";
                chunk.extension = "txt";
                chunk.size = 6;
                chunk.offset = piece * 2;
                chunk.length = 2;
                chunk.index = piece;
                chunk.count = piece == 0 ? 3 : 0;
                record(folder, chunk);
                data.emplace_back(chunk.id, std::string("hello\n").substr(piece * 2, 2));
            }
        } else {
            const uint64_t origin = file(origins, "f" + std::to_string(folder), "hello\n");
            Veltra::Node link;
            link.id = link.first = next++;
            link.kind = Veltra::NODE_FILE;
            link.place = Veltra::IN_CONTAINER;
            link.name = "f";
            link.extension = "txt";
            link.size = 6;
            record(folder, link);
            map.setNumber(library.fw.format("hard_%llu_%llu", ull(folder), ull(link.id)), origin);
        }
    }
    if (secrets) {
        Veltra::Node vault;
        vault.id = next++;
        vault.kind = Veltra::NODE_SECRETS;
        vault.place = Veltra::IN_CONTAINER;
        vault.name = "s";
        record(0, vault);
        file(vault.id, "f", "hidden");
    }
    map.setNumber("count", index);
    map.setNumber("idw", next - 1);
    orvik::Pyxa container(&library.fw, &library.log);
    container.setFile(path);
    container.setUid(std::string(16, 'u'));
    container.setPart(0, 0);
    if (!container.create()) return false;
    for (const auto& [id, bytes] : data)
        if (!container.add(id, bytes.data(), bytes.size())) return false;
    container.setMeta(map.dump());
    return container.save();
}

// What a benchmark's folders hold: nothing but the tree (`filed` false), or
// a file of the kind `held` in each, with or without a secrets node beside.
struct Filling {
    bool filed = false;
    Held held = Held::DATA;
    bool secrets = false;
};

// The container of `shape` ("chain" or "wide") with n folders, in dir;
// "-filed" when every folder holds a file ("-chunked", "-hardlink" of those
// kinds), "-secrets" with a secrets node beside.
inline std::string deepTreeContainer(const std::string& dir, const std::string& shape, uint64_t n,
                                     const Filling& filling = {}) {
    const char* held = filling.held == Held::CHUNKED ? "-chunked" : filling.held == Held::HARD_LINK ? "-hardlink" : "-filed";
    return dir + "/" + shape + std::to_string(n) + (filling.filed ? held : "") + (filling.secrets ? "-secrets" : "") +
           ".sbx";
}

// [--dir DIR] [--rounds R] [--cores LIST] [--filed | --chunked | --hardlinks] [--secrets] [--continued] [N ...]
struct DeepTreeOptions {
    std::string dir, cores = "6,7";
    int rounds = 3;
    std::vector<uint64_t> sizes;
    Filling filling;
    // The whole extraction measured again as it goes on from a resume file.
    bool continued = false;
};

inline DeepTreeOptions deepTreeOptions(int argc, char** argv, std::string dir, uint64_t size) {
    DeepTreeOptions options;
    options.dir = std::move(dir);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) options.dir = argv[++i];
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            options.rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--cores") == 0 && i + 1 < argc) options.cores = argv[++i];
        else if (std::strcmp(argv[i], "--filed") == 0) options.filling.filed = true;
        else if (std::strcmp(argv[i], "--chunked") == 0) options.filling = {true, Held::CHUNKED, options.filling.secrets};
        else if (std::strcmp(argv[i], "--hardlinks") == 0)
            options.filling = {true, Held::HARD_LINK, options.filling.secrets};
        else if (std::strcmp(argv[i], "--secrets") == 0) options.filling.secrets = true;
        else if (std::strcmp(argv[i], "--continued") == 0) options.continued = true;
        else options.sizes.push_back(std::strtoull(argv[i], nullptr, 10));
    }
    if (options.sizes.empty()) options.sizes = {size};
    return options;
}

// "median (lowest-highest)" of the rounds, in whole units.
inline std::string spread(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.0f (%.0f-%.0f)", values[values.size() / 2], values.front(), values.back());
    return text;
}

}  // namespace bench
