#pragma once

// A container written by hand for the tests of opening and reading: node
// records as packing writes them (each of which a test may break), data
// records in the container and in part files.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "store/EXIF.h"
#include "store/Veltra.h"

namespace orvik::testsupport {

// The node records of a container, as packing writes them, with room to
// break any of them.
struct Records {
    struct entry_t {
        uint64_t parent = 0;
        Veltra::Node node;
    };
    std::deque<entry_t> nodes;  // references to nodes stay valid as more are added
    std::function<void(EXIF&, Framework&)> tamper;  // runs after the records are written
    uint64_t count = 0;                             // 0: the number of nodes
    uint64_t idw = 1;
    std::map<uint64_t, std::string> data;                          // records of the container
    std::map<uint32_t, std::map<uint64_t, std::string>> partData;  // records of part files

    Veltra::Node& add(uint64_t id, uint64_t parent, uint8_t kind, const std::string& name,
                      const std::string& extension = "") {
        entry_t entry;
        entry.parent = parent;
        entry.node.id = id;
        entry.node.first = kind == Veltra::NODE_FILE ? id : 0;
        entry.node.kind = kind;
        entry.node.place = Veltra::IN_CONTAINER;
        entry.node.name = name;
        entry.node.extension = extension;
        nodes.push_back(entry);
        return nodes.back().node;
    }
    Veltra::Node& at(uint64_t id) {
        for (entry_t& entry : nodes)
            if (entry.node.id == id) return entry.node;
        throw std::out_of_range("no such node");
    }

    void write(const std::string& path, Framework& fw, Log* log) const {
        EXIF map(&fw, log);
        for (size_t i = 0; i < nodes.size(); ++i) {
            using ull = unsigned long long;
            const ull P = nodes[i].parent, I = nodes[i].node.id;
            map.setIndex(fw.format("index_%llu", ull(i)), {I, P});
            map.setHead(fw.format("head_%llu_%llu", P, I), Veltra::encodeHead(nodes[i].node));
            map.setText(fw.format("name_%llu_%llu", P, I), nodes[i].node.name);
            if (!nodes[i].node.extension.empty())
                map.setText(fw.format("extension_%llu_%llu", P, I), nodes[i].node.extension);
        }
        map.setNumber("count", count ? count : nodes.size());
        map.setNumber("idw", idw);
        if (!partData.empty()) map.setByte("segmentation", 1);
        if (tamper) tamper(map, fw);
        const std::string uid(16, 'u');
        auto writeFile = [&](const std::string& file, uint32_t part, const std::map<uint64_t, std::string>& records,
                             const std::vector<char>& meta) {
            Pyxa container(&fw, log);
            container.setFile(file);
            container.setUid(uid);
            container.setPart(part, part == 0 ? uint32_t(partData.size()) : 0);
            ASSERT_TRUE(container.create());
            for (const auto& [id, bytes] : records) ASSERT_TRUE(container.add(id, bytes.data(), bytes.size()));
            if (!meta.empty()) container.setMeta(meta);
            ASSERT_TRUE(container.save());
        };
        writeFile(path, 0, data, map.dump());
        const std::string stem = path.substr(0, path.size() - 4);  // without ".sbx"
        for (const auto& [part, records] : partData)
            writeFile(stem + "_" + std::to_string(part) + ".sbp", part, records, {});
    }
};

}  // namespace orvik::testsupport
