#pragma once

// A container packed from a small disk tree and opened in a fresh store,
// the way the application edits one: add into it, apply, save, reopen.
// Paths inside the container are written "dir/name.ext".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik::testsupport {

class OpenedContainer : public ::testing::Test {
protected:
    static std::string noise(size_t size, unsigned seed) { return testing::noise(size, seed); }

    void put(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(src / relative).parent_path());
        testing::writeFile(src / relative, bytes);
    }

    // Packs src/ into out/box.sbx and opens it in `store`.
    void packAndOpen(const std::string& partSize = "10MB", uint16_t threads = 1) {
        VeltraTree packer;
        packer->frameSize(partSize);
        packer->setThreadCount(threads);
        packer->setPath(out.path(), "box");
        ASSERT_TRUE(packer->add(src.path(), 0));
        ASSERT_TRUE(packer->pack());
        partSize_ = partSize;
        threads_ = threads;
        reopen();
    }

    // A fresh store on the container, as after restarting the application.
    void reopen() {
        dump();
        store = std::make_unique<VeltraTree>();
        (*store)->frameSize(partSize_);
        (*store)->setThreadCount(threads_);
        (*store)->setPath(out.path(), "");
        ASSERT_TRUE((*store)->open(container())) << "container does not open";
    }

    std::string container() const { return out / "box.sbx"; }
    Veltra& box() { return **store; }

    const Veltra::Node* at(const std::string& relative) {
        uint64_t parent = 0;
        const Veltra::Node* found = nullptr;
        for (size_t start = 0; start <= relative.size();) {
            const size_t cut = std::min(relative.find('/', start), relative.size());
            const std::string part = relative.substr(start, cut - start);
            found = nullptr;
            for (const Veltra::Node* child : box().children(parent))
                if (child->index == 0 && child->fullName() == part) found = child;
            if (!found) return nullptr;
            parent = found->id;
            start = cut + 1;
        }
        return found;
    }
    uint64_t id(const std::string& relative) {
        const Veltra::Node* node = at(relative);
        return node ? node->id : 0;
    }
    std::string read(const std::string& relative) {
        const std::vector<char> bytes = box().read(id(relative));
        return std::string(bytes.begin(), bytes.end());
    }

    // Every node's path with a trailing "/" for directories, sorted.
    std::vector<std::string> listing() {
        std::vector<std::string> out;
        fill(0, "", out);
        std::sort(out.begin(), out.end());
        return out;
    }

    // The node records of the saved container run 0 .. "count" - 1 with
    // nothing after them. Read from the file: an opened store holds its
    // nodes in the tree, and its map lists no node record of the file.
    void expectDenseRecords(uint64_t expected) {
        Pyxa file(&store->recorder.fw(), store->recorder.log());
        file.setFile(container());
        ASSERT_TRUE(file.isLoaded());
        EXIF map(&store->recorder.fw(), store->recorder.log());
        map.load(file.meta());
        const uint64_t count = map.number("count");
        EXPECT_EQ(count, expected);
        EXPECT_EQ(box().meta.number("count"), count);
        for (uint64_t i = 0; i < count; ++i) EXPECT_TRUE(map.has("index_" + std::to_string(i))) << i;
        EXPECT_FALSE(map.has("index_" + std::to_string(count)));
    }

    std::vector<std::string> partFiles() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(out.path()))
            if (entry.path().extension() == ".sbp") found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    bool logged(const std::string& text) { return store->recorder.has(text); }

    void TearDown() override { dump(); }

    testing::TempDir src;
    testing::TempDir out;
    std::unique_ptr<VeltraTree> store;

private:
    void fill(uint64_t parent, const std::string& prefix, std::vector<std::string>& out) {
        for (const Veltra::Node* child : box().children(parent)) {
            if (child->index != 0) continue;
            const bool directory = child->kind == Veltra::NODE_DIRECTORY;
            out.push_back(prefix + child->fullName() + (directory ? "/" : ""));
            if (directory) fill(child->id, prefix + child->fullName() + "/", out);
        }
    }
    // The log of a store that saw a failure is shown before it goes.
    void dump() {
        if (!store || !::testing::Test::HasFailure()) return;
        for (const auto& [level, message] : store->recorder.records())
            std::cerr << int(level) << " " << message << "\n";
    }

    std::string partSize_ = "10MB";
    uint16_t threads_ = 1;
};

}  // namespace orvik::testsupport
