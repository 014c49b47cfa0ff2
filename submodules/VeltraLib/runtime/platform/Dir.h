#pragma once

// A directory reader of this system: the names of one directory in the order
// the system reports them, "." and ".." included, with rewinding, and what
// the directory itself tells of each name's kind. A subdirectory can be
// opened relative to its open parent, never through a symbolic link.

#include <dirent.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace orvik::platform {

class Dir {
public:
    // null when the directory cannot be opened (errno tells why).
    static Dir* open(std::string_view path);
    // The directory `name` inside the one open as `directory`, not followed
    // when it is a symbolic link (ELOOP or ENOTDIR then); `path` is what
    // path() gives back.
    static Dir* openAt(int directory, std::string_view name, std::string path);
    ~Dir();
    Dir(const Dir&) = delete;
    Dir& operator=(const Dir&) = delete;

    // The next name, valid until the next call; null at the end or on error.
    const char* next();
    // Starts again from the first name.
    void rewind();

    // The kind of the last name as the directory records it, without a
    // status call: a hint only (the entry may change before it is opened),
    // and UNKNOWN where the file system does not record it.
    enum class Hint : uint8_t { UNKNOWN, DIRECTORY, REGULAR, SYMBOLIC, OTHER };
    Hint hint() const { return hint_; }

    const std::string& path() const { return path_; }
    // The descriptor of the open directory, for statusAt() and openReadAt().
    int descriptor() const;

private:
    Dir(DIR* stream, std::string path) : stream_(stream), path_(std::move(path)) {}
    DIR* stream_;
    std::string path_;
    Hint hint_ = Hint::UNKNOWN;
};

}  // namespace orvik::platform
