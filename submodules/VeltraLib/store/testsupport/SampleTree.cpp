// The sample tree of the store tests (see SampleTree.h).

#include "store/testsupport/SampleTree.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvik::testsupport {

// Builds the fixed tree on disk and, step by step, records what it made, so that tests can compare
// against entries_ and contents_ instead of reading the disk again. Each private helper writes one
// item and then appends its entry. Order matters in the constructor: a directory comes before the
// files in it, and "hard_a.dat" before the hard link that copies its recorded bytes. After
// construction nothing here changes the records, so the lookups can hand out pointers and
// references into them.
SampleTree::SampleTree(uint64_t bigSize) : fs_(&framework_, nullptr) {
    directory("docs");
    file("docs/Report.txt", "quarterly report\n");
    file("docs/notes.md", "# notes\nsecond line\n");
    file("docs/empty.txt", "");
    directory("docs/deep");
    directory("docs/deep/inner");
    file("docs/deep/inner/leaf.txt", pattern(1000, 3));
    directory("emptydir");
    file("big.bin", pattern(bigSize, 7));
    file(".config", "key=value\n");
    file("report.final.pdf", "%PDF-1.4 sample\n");
    file("Привет мир.txt", "кириллица\n");
    file("Ελληνικά.md", "ελληνικά\n");
    directory("日本語");
    file("日本語/ファイル.txt", "日本語のテキスト\n");
    file("hard_a.dat", pattern(4096, 11));
    hardLink("hard_b.dat", "hard_a.dat");
    link("docs-link", "docs", true);
    link("readme", "docs/Report.txt", true);
    link("outside", dir_.path() + "-outside/target.txt", false);
}

const SampleEntry* SampleTree::entry(const std::string& relative) const {
    // The match is on the exact recorded path, so a link is found as "readme.lnk" and not as
    // "readme".
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const SampleEntry& e) { return e.path == relative; });
    return found == entries_.end() ? nullptr : &*found;
}

const std::string& SampleTree::content(const std::string& relative) const {
    // A static empty string gives an unknown path something to refer to after the call returns; an
    // empty file gives an equal result.
    static const std::string none;
    auto found = contents_.find(relative);
    return found == contents_.end() ? none : found->second;
}

size_t SampleTree::count(uint8_t kind) const {
    // A hard link is recorded as kind 1, so count(1) includes both "hard_a.dat" and "hard_b.dat".
    return size_t(std::count_if(entries_.begin(), entries_.end(),
                                [&](const SampleEntry& e) { return e.kind == kind; }));
}

std::string SampleTree::pattern(uint64_t size, uint32_t seed) {
    std::string bytes(size, '\0');
    uint32_t state = seed * 2654435761u + 1;
    for (char& byte : bytes) {
        // Unsigned overflow wraps, which keeps the sequence the same on each run. With seed 0 the
        // state starts at 1, becomes 1015568748, and its top byte gives 60 as the first byte.
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return bytes;
}

void SampleTree::directory(const std::string& relative) {
    testing::makeDir(path(relative));
    entries_.push_back({relative, 2, 0, {}, {}});
}

void SampleTree::file(const std::string& relative, const std::string& bytes) {
    testing::writeFile(path(relative), bytes);
    entries_.push_back({relative, 1, bytes.size(), {}, {}});
    contents_[relative] = bytes;
}

void SampleTree::hardLink(const std::string& relative, const std::string& origin) {
    EXPECT_TRUE(fs_.hardlink(path(origin), path(relative))) << relative;
    // The origin must already have been written by file(): operator[] would otherwise insert empty
    // content and record size 0.
    entries_.push_back({relative, 1, contents_[origin].size(), origin, {}});
    contents_[relative] = contents_[origin];
}

void SampleTree::link(const std::string& relative, const std::string& target, bool inside) {
    // Made by the runtime's own writer, so the link is what the store reads.
    EXPECT_TRUE(fs_.symlink(inside ? path(target) : target, path(relative))) << relative;
    // The entry keeps the target as the caller gave it, while the link on disk gets the full path
    // when the target is inside the tree.
    entries_.push_back({relative + ".lnk", 3, 0, {}, target});
}

}  // namespace orvik::testsupport
