#pragma once

// Test helpers for the filesystem layer: a fresh temporary directory removed
// afterwards, a logger whose records the test can read, and small file helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Filesystem.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"

namespace orvik::testing {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltra-fs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        // Make everything writable again so the cleanup cannot stop half-way.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
            if (!it->is_symlink())
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes that no method compresses, the same for the same seed: sizes on
// disk stay predictable and one seed's bytes are told from another's.
inline std::string noise(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = char(random() & 0xFF);
    return bytes;
}

// The names of the entries in `directory`, sorted.
inline std::vector<std::string> namesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline void makeDir(const std::string& path) { std::filesystem::create_directories(path); }

inline bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// A Filesystem over a logger that keeps every record for the test.
class FilesystemFixture : public ::testing::Test {
protected:
    FilesystemFixture() : log_(&framework_, ""), fs_(&framework_, &log_) {
        log_.setTargets({Log::CALLBACK});
        log_.subscribe([this](Log::flag_t level, const std::string& text) {
            std::lock_guard<std::mutex> guard(lock_);
            records_.emplace_back(level, text);
        });
    }

    std::vector<std::pair<Log::flag_t, std::string>> records() {
        std::lock_guard<std::mutex> guard(lock_);
        return records_;
    }
    void clearRecords() {
        std::lock_guard<std::mutex> guard(lock_);
        records_.clear();
    }
    bool logged(Log::flag_t level, const std::string& text) {
        for (const auto& [recordLevel, recordText] : records())
            if (recordLevel == level && recordText.find(text) != std::string::npos) return true;
        return false;
    }

    std::string at(const std::string& name) const { return dir_ / name; }

    Framework framework_;
    Log log_;
    Filesystem fs_;
    TempDir dir_;

private:
    std::mutex lock_;
    std::vector<std::pair<Log::flag_t, std::string>> records_;
};

}  // namespace orvik::testing
