#pragma once

// A directory reader of this system: the names of one directory in the order
// the system reports them, "." and ".." included, with rewinding.

#include <dirent.h>

#include <string>
#include <string_view>

namespace orvik::platform {

class Dir {
public:
    // null when the directory cannot be opened (errno tells why).
    static Dir* open(std::string_view path);
    ~Dir();
    Dir(const Dir&) = delete;
    Dir& operator=(const Dir&) = delete;

    // The next name, valid until the next call; null at the end or on error.
    const char* next();
    // Starts again from the first name.
    void rewind();

    const std::string& path() const { return path_; }
    // The descriptor of the open directory, for statusAt() and openReadAt().
    int descriptor() const;

private:
    Dir(DIR* stream, std::string path) : stream_(stream), path_(std::move(path)) {}
    DIR* stream_;
    std::string path_;
};

}  // namespace orvik::platform
