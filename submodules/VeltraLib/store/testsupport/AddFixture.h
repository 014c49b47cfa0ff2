#pragma once

// A store on a recording logger in a fresh temporary directory, with the
// lookups the tests of adding need: the node tree as relative paths, the
// chunks of a file, small file makers, and a run as another user.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/AsNobody.h"
#include "store/testsupport/LogRecorder.h"

namespace orvik::testsupport {

class AddFixture : public ::testing::Test {
protected:
    AddFixture() : store(std::make_unique<Veltra>(&recorder.fw(), recorder.log())) {}

    // Every chunk-0 node (and every other node) under its relative path,
    // names joined with "/".
    std::map<std::string, const Veltra::Node*> listing() const {
        std::map<std::string, const Veltra::Node*> out;
        fill(0, "", out);
        return out;
    }

    // The nodes of a file, chunk 0 first, in chunk order.
    std::vector<const Veltra::Node*> chunksOf(const Veltra::Node* head) const {
        std::vector<const Veltra::Node*> out;
        for (uint64_t id : store->chunks(head->id)) out.push_back(store->node(id).second);
        std::sort(out.begin(), out.end(), [](auto a, auto b) { return a->index < b->index; });
        return out;
    }

    std::string at(const std::string& name) const { return dir / name; }
    void write(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(at(name)).parent_path());
        testing::writeFile(at(name), bytes);
    }
    // A sparse file of the given size: no bytes are written.
    void sparse(const std::string& name, uint64_t size) {
        write(name, "");
        std::filesystem::resize_file(at(name), size);
    }

    // A test of a file that does not open runs what it tries between these
    // two as nobody when it is root (AsNobody): `folders` (below dir, "" for
    // dir itself) open to all, and every folder above dir must let others
    // through.
    void asNobody(std::initializer_list<const char*> folders) {
        std::vector<std::string> paths;
        for (const char* name : folders) paths.push_back(at(name));
        nobody_.enter(paths, at(""));
    }
    void asRootAgain() { nobody_.leave(); }

    LogRecorder recorder;
    std::unique_ptr<Veltra> store;
    testing::TempDir dir;

private:
    AsNobody nobody_;

    void fill(uint64_t parent, const std::string& prefix,
              std::map<std::string, const Veltra::Node*>& out) const {
        for (const Veltra::Node* child : store->children(parent)) {
            if (parent != 0 && child->id == parent) break;  // children() of a file is the file
            if (child->index != 0) continue;
            const std::string path = prefix + child->fullName();
            out[path] = child;
            if (child->kind == Veltra::NODE_DIRECTORY) fill(child->id, path + "/", out);
        }
    }
};

}  // namespace orvik::testsupport
