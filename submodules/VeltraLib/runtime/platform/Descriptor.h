#pragma once

// A descriptor owned by one scope, and the one test of "the same entry" that
// every check against a swapped name uses. Rule: two statuses name the same
// entry only when device and inode agree; a name, a size or a time never does.

#include <utility>

#include "runtime/platform/File.h"

namespace orvik::platform {

// Closes its descriptor when the scope ends; moves hand it on.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int file) : file_(file) {}
    ~Descriptor() { close(file_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : file_(std::exchange(other.file_, INVALID_FILE)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close(file_);
            file_ = std::exchange(other.file_, INVALID_FILE);
        }
        return *this;
    }

    int get() const { return file_; }
    bool valid() const { return file_ >= 0; }
    // Gives the descriptor up: the caller closes it.
    int release() { return std::exchange(file_, INVALID_FILE); }

private:
    int file_ = INVALID_FILE;
};

inline bool sameEntry(const Status& one, const Status& other) {
    return one.device == other.device && one.inode == other.inode;
}

}  // namespace orvik::platform
