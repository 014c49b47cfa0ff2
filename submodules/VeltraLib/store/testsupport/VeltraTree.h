#pragma once

// A store on a recording logger, and a small builder that puts nodes into
// its tree the way the tree-changing operations do (all maps in step, under
// the store's exclusive lock), so lookups can be tested without adding files
// from disk.

#include <memory>
#include <string>

#include "store/Veltra.h"
#include "store/testsupport/LogRecorder.h"

namespace orvik::testsupport {

class VeltraTree {
public:
    VeltraTree() : store(std::make_unique<Veltra>(&recorder.fw(), recorder.log())) {}

    Veltra& operator*() { return *store; }
    Veltra* operator->() { return store.get(); }

    // Inserts a node under parent; returns its id (the next of the counter
    // when node.id is 0).
    uint64_t put(uint64_t parent, Veltra::Node node) {
        std::unique_lock<std::shared_mutex> guard(store->access);
        if (node.id == 0) node.id = store->lastId.fetch_add(1) + 1;
        const uint64_t id = node.id;
        if (node.first == 0 && node.kind == Veltra::NODE_FILE) node.first = id;
        Veltra::Node& placed = store->tree[parent][id] = node;
        store->parents[id] = parent;
        store->byId[id] = &placed;
        store->names.add(placed.name, placed.extension, parent);
        if (placed.kind == Veltra::NODE_DIRECTORY || placed.kind == Veltra::NODE_SECRETS) store->tree[id];
        return id;
    }

    uint64_t file(uint64_t parent, const std::string& name, const std::string& extension, uint64_t length,
                  uint8_t place = Veltra::IN_CONTAINER) {
        Veltra::Node node;
        node.kind = Veltra::NODE_FILE;
        node.name = name;
        node.extension = extension;
        node.size = length;
        node.length = length;
        node.place = place;
        node.address = "box.sbx";
        return put(parent, node);
    }

    uint64_t directory(uint64_t parent, const std::string& name, uint8_t kind = Veltra::NODE_DIRECTORY,
                       const std::string& address = "box.sbx") {
        Veltra::Node node;
        node.kind = kind;
        node.name = name;
        node.place = Veltra::IN_CONTAINER;
        node.address = address;
        return put(parent, node);
    }

    // A file in `count` chunk nodes of `chunk` bytes (the last takes the rest).
    uint64_t chunked(uint64_t parent, const std::string& name, uint64_t size, uint64_t chunk) {
        const uint32_t count = uint32_t((size + chunk - 1) / chunk);
        uint64_t head = 0;
        for (uint32_t i = 0; i < count; ++i) {
            Veltra::Node node;
            node.kind = Veltra::NODE_FILE;
            node.name = name;
            node.extension = "bin";
            node.size = size;
            node.offset = i * chunk;
            node.length = std::min(chunk, size - i * chunk);
            node.index = i;
            node.count = i == 0 ? count : 0;
            node.first = head;
            node.place = Veltra::IN_CONTAINER;
            node.address = "box.sbx";
            const uint64_t id = put(parent, node);
            if (i == 0) head = id;
        }
        return head;
    }

    LogRecorder recorder;
    std::unique_ptr<Veltra> store;
};

}  // namespace orvik::testsupport
