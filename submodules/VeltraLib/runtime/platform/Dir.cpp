#include "runtime/platform/Dir.h"

#include <cerrno>

#include "runtime/platform/File.h"

namespace orvik::platform {

Dir* Dir::open(std::string_view path) {
    std::string name;
    if (!systemPath(path, name)) return nullptr;
    // opendir opens its descriptor close-on-exec.
    DIR* stream = ::opendir(name.c_str());
    if (stream == nullptr) return nullptr;
    return new Dir(stream, std::move(name));
}

Dir::~Dir() {
    if (stream_ != nullptr) ::closedir(stream_);
}

const char* Dir::next() {
    errno = 0;
    struct dirent* entry = ::readdir(stream_);
    return entry == nullptr ? nullptr : entry->d_name;
}

void Dir::rewind() { ::rewinddir(stream_); }

int Dir::descriptor() const { return ::dirfd(stream_); }

}  // namespace orvik::platform
