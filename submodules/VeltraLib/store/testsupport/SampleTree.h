#pragma once

// A small tree of files on disk for the tests of adding, packing, opening
// and extracting: nested and empty directories, an empty file, a file large
// enough to be cut into chunks, a dot-file, a name with two dots, names in
// Cyrillic, Greek and Japanese, two names of one file (a hard link) and ".lnk"
// links to a directory and a file inside the tree and to a path outside it.
//
// The tree lives in a fresh temporary directory that is removed with the
// object. entries() says what was made, so a test can compare a node tree
// or an extracted copy against it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/FilesystemTestSupport.h"

namespace orvik::testsupport {

struct SampleEntry {
    std::string path;        // relative to the root, "/" between names
    uint8_t kind = 0;        // Veltra::kind_t: 1 file, 2 directory, 3 link
    uint64_t size = 0;       // bytes of a file
    std::string hardLinkOf;  // a file: the entry it is a further name of
    std::string target;      // a link: its target, relative to the root when inside
                             // the tree, absolute otherwise
};

class SampleTree {
public:
    // bigSize: the size of "big.bin"; choose it above half the part size
    // the test sets to get a chunked file.
    explicit SampleTree(uint64_t bigSize = DEFAULT_BIG_SIZE);
    SampleTree(const SampleTree&) = delete;
    SampleTree& operator=(const SampleTree&) = delete;

    static constexpr uint64_t DEFAULT_BIG_SIZE = 3 * 1024 * 1024 + 7;

    // The directory holding the tree (its entries are the top level).
    const std::string& root() const { return dir_.path(); }
    std::string path(const std::string& relative) const { return root() + "/" + relative; }
    const std::vector<SampleEntry>& entries() const { return entries_; }
    const SampleEntry* entry(const std::string& relative) const;
    // The bytes a file entry was written with.
    const std::string& content(const std::string& relative) const;
    // How many entries of a kind were made.
    size_t count(uint8_t kind) const;

    // Deterministic bytes that differ from offset to offset.
    static std::string pattern(uint64_t size, uint32_t seed);

private:
    void directory(const std::string& relative);
    void file(const std::string& relative, const std::string& bytes);
    void hardLink(const std::string& relative, const std::string& origin);
    void link(const std::string& relative, const std::string& target, bool inside);

    testing::TempDir dir_;
    Framework framework_;
    Filesystem fs_;
    std::vector<SampleEntry> entries_;
    std::map<std::string, std::string> contents_;
};

}  // namespace orvik::testsupport
