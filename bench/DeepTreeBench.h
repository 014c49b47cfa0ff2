#pragma once

// What the deep-tree benchmarks share: their containers (N folders nested N
// deep, or as many side by side, with one file of one byte in the last
// folder, and with `filed` a file of six bytes in every folder too, written
// as node records the way packing writes them but without a search record),
// their options and the median with its range in a row.
// Rule: the chain and the wide tree hold the same nodes, so any gap between
// their rows is the cost of depth.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "LibraryBench.h"
#include "format/Pyxa.h"
#include "store/EXIF.h"
#include "store/Veltra.h"

namespace bench {

// "chain": folder i inside folder i - 1; otherwise every folder in one
// parent: the root, or with `underTop` folder 1 (named "top"), which then
// tops the chain too.
inline bool writeDeepTree(const std::string& path, bool chain, uint64_t n, bool underTop = false, bool filed = false) {
    using orvik::Veltra;
    using ull = unsigned long long;
    Library library;
    orvik::EXIF map(&library.fw, &library.log);
    auto record = [&](uint64_t index, uint64_t parent, const Veltra::Node& node) {
        map.setIndex(library.fw.format("index_%llu", ull(index)), {node.id, parent});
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
        record(id - 1, top ? 0 : chain ? id - 1 : underTop ? 1 : 0, folder);
    }
    Veltra::Node leaf;
    leaf.id = leaf.first = n + 1;
    leaf.kind = Veltra::NODE_FILE;
    leaf.place = Veltra::IN_CONTAINER;
    leaf.name = "leaf";
    leaf.extension = "txt";
    leaf.size = leaf.length = 1;
    record(n, n, leaf);
    // File i + 1 of folder i, after the leaf: in id order as the folders.
    const uint64_t files = filed ? n : 0;
    for (uint64_t folder = 1; folder <= files; ++folder) {
        Veltra::Node own;
        own.id = own.first = n + 1 + folder;
        own.kind = Veltra::NODE_FILE;
        own.place = Veltra::IN_CONTAINER;
        own.name = "f";
        own.extension = "txt";
        own.size = own.length = 6;
        record(n + folder, folder, own);
    }
    map.setNumber("count", n + 1 + files);
    map.setNumber("idw", n + 1 + files);
    orvik::Pyxa file(&library.fw, &library.log);
    file.setFile(path);
    file.setUid(std::string(16, 'u'));
    file.setPart(0, 0);
    if (!file.create() || !file.add(leaf.id, "x", 1)) return false;
    for (uint64_t folder = 1; folder <= files; ++folder)
        if (!file.add(n + 1 + folder, "hello\n", 6)) return false;
    file.setMeta(map.dump());
    return file.save();
}

// The container of `shape` ("chain" or "wide") with n folders, in dir;
// "-filed" when every folder holds a file.
inline std::string deepTreeContainer(const std::string& dir, const std::string& shape, uint64_t n,
                                     bool filed = false) {
    return dir + "/" + shape + std::to_string(n) + (filed ? "-filed" : "") + ".sbx";
}

// [--dir DIR] [--rounds R] [--cores LIST] [--filed] [N ...]
struct DeepTreeOptions {
    std::string dir, cores = "6,7";
    int rounds = 3;
    std::vector<uint64_t> sizes;
    bool filed = false;
};

inline DeepTreeOptions deepTreeOptions(int argc, char** argv, std::string dir, uint64_t size) {
    DeepTreeOptions options;
    options.dir = std::move(dir);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) options.dir = argv[++i];
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            options.rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--cores") == 0 && i + 1 < argc) options.cores = argv[++i];
        else if (std::strcmp(argv[i], "--filed") == 0) options.filed = true;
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
