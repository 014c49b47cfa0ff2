#pragma once

// A store whose node tree is built by hand over a real container file, and
// a sandbox directory holding the destination next to an "outside"
// directory with a file that no extraction may touch. Snapshots of a
// directory (relative path -> content, "<dir>" or "<symlink>") let a test
// compare a whole extracted tree in one assertion; the threads that wrote
// nodes can be kept to tell a run on one thread from batches on several.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "format/Pyxa.h"
#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik::testsupport {

class ExtractSandbox {
public:
    static constexpr const char* UID = "0123456789abcdef";

    ExtractSandbox() {
        dest = sandbox / "dest";
        outside = sandbox / "outside";
        std::filesystem::create_directories(dest);
        std::filesystem::create_directories(outside);
        testing::writeFile(outside + "/keep.txt", "outside");
    }

    uint64_t directory(uint64_t parent, const std::string& name) { return tree.directory(parent, name); }
    uint64_t secrets(uint64_t parent, const std::string& name) {
        return tree.directory(parent, name, Veltra::NODE_SECRETS);
    }
    uint64_t file(uint64_t parent, const std::string& name, const std::string& extension, const std::string& bytes) {
        const uint64_t id = tree.file(parent, name, extension, bytes.size());
        records[id] = bytes;
        return id;
    }
    uint64_t chunked(uint64_t parent, const std::string& name, const std::string& bytes, uint64_t chunk) {
        const uint64_t head = tree.chunked(parent, name, bytes.size(), chunk);
        for (uint64_t id : tree->chunks(head)) {
            const Veltra::Node* node = tree->node(id).second;
            records[id] = bytes.substr(node->offset, node->length);
        }
        return head;
    }
    // A link node whose record holds `text` (container form, "\\" between
    // names); target: the node it names inside the container, or 0.
    uint64_t link(uint64_t parent, const std::string& name, const std::string& text, uint64_t target = 0,
                  const std::string& extension = "") {
        Veltra::Link record(&tree.recorder.fw());
        record.setPath(text);
        record.setTarget(target);
        const std::vector<char> bytes = record.bytes();
        Veltra::Node node;
        node.kind = Veltra::NODE_LINK;
        node.name = name;
        node.extension = extension;
        node.length = bytes.size();
        node.size = bytes.size();
        node.place = Veltra::IN_CONTAINER;
        node.address = "box.sbx";
        const uint64_t id = tree.put(parent, node);
        records[id] = std::string(bytes.begin(), bytes.end());
        return id;
    }
    uint64_t hardLink(uint64_t parent, const std::string& name, const std::string& extension, uint64_t origin) {
        Veltra::Node node;
        node.kind = Veltra::NODE_FILE;
        node.name = name;
        node.extension = extension;
        node.size = tree->node(origin).second->size;
        node.place = Veltra::IN_CONTAINER;
        node.address = "box.sbx";
        const uint64_t id = tree.put(parent, node);
        tree->hardLinks[id] = origin;
        return id;
    }

    // Writes the records into box.sbx and points the store at it and at
    // the destination; frameSize and minTail 0 are the format's defaults.
    void seal(bool vault = false, uint32_t frameSize = 0, uint32_t minTail = 0) {
        const std::string box = sandbox / "box.sbx";
        {
            Pyxa writer(box, &tree.recorder.fw(), tree.recorder.log());
            writer.setVault(vault);
            writer.setLimits(0, frameSize, minTail, 0);
            for (const auto& [id, bytes] : records) {
                if (bytes.empty()) continue;
                ASSERT_TRUE(writer.add(id, bytes.data(), bytes.size()));
            }
            ASSERT_TRUE(writer.save());
        }
        tree->pyxa.setFile(box);
        tree->file = box;
        tree->workDir = dest;
        tree->uid = UID;
    }

    // Batches on `threads` threads, as a split container whose data exceeds
    // a part is extracted; below 2, all on the calling thread as before.
    void onThreads(uint16_t threads) {
        if (threads < 2) return;
        tree->meta.setByte("segmentation", 1);
        tree->partSize = 1;
        tree->setThreadCount(threads);
    }

    // From now on, each thread that tells of a node it wrote ("nodes") is
    // kept, for writers(): batches on threads show as more than one.
    void recordWriters() {
        tree->callbacks.set<Veltra::NodesFn>("nodes", [this](const std::string&) {
            std::lock_guard<std::mutex> guard(writersLock_);
            writers_.insert(std::this_thread::get_id());
        });
    }
    std::set<std::thread::id> writers() {
        std::lock_guard<std::mutex> guard(writersLock_);
        return writers_;
    }

    // Relative path -> content ("<dir>" for a directory, "<symlink>" for a
    // symbolic link, never followed).
    static std::map<std::string, std::string> snapshot(const std::string& root) {
        std::map<std::string, std::string> out;
        for (auto it = std::filesystem::recursive_directory_iterator(root);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            const std::string relative = std::filesystem::relative(it->path(), root).string();
            if (it->is_symlink()) out[relative] = "<symlink>";
            else if (it->is_directory()) out[relative] = "<dir>";
            else out[relative] = testing::readFile(it->path().string());
        }
        return out;
    }

    Veltra& operator*() { return *tree; }
    Veltra* operator->() { return tree.operator->(); }
    LogRecorder& recorder() { return tree.recorder; }

    VeltraTree tree;
    testing::TempDir sandbox;
    std::string dest, outside;
    std::map<uint64_t, std::string> records;

private:
    std::mutex writersLock_;
    std::set<std::thread::id> writers_;  // writersLock_
};

}  // namespace orvik::testsupport
