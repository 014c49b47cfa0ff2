/*
 * Wraps a readdir stream: both ways of opening end in an object that owns the stream and closes it
 * on destruction. Each step hands out one name and records that entry's kind for hint().
 */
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

Dir* Dir::openAt(int directory, std::string_view name, std::string path) {
    const int descriptor = openDirectoryAt(directory, name);
    if (descriptor < 0) return nullptr;
    DIR* stream = ::fdopendir(descriptor);
    if (stream == nullptr) {
        // fdopendir takes the descriptor over only on success, so it is still ours to close, and
        // closing may overwrite the errno that callers read.
        const int error = errno;
        close(descriptor);
        errno = error;
        return nullptr;
    }
    return new Dir(stream, std::move(path));
}

Dir::~Dir() {
    if (stream_ != nullptr) ::closedir(stream_);
}

const char* Dir::next() {
    // readdir returns null both at the end and on error; a cleared errno lets the caller tell them
    // apart.
    errno = 0;
    struct dirent* entry = ::readdir(stream_);
    if (entry == nullptr) {
        hint_ = Hint::UNKNOWN;
        return nullptr;
    }
    switch (entry->d_type) {
        case DT_DIR: hint_ = Hint::DIRECTORY; break;
        case DT_REG: hint_ = Hint::REGULAR; break;
        case DT_LNK: hint_ = Hint::SYMBOLIC; break;
        case DT_UNKNOWN: hint_ = Hint::UNKNOWN; break;
        default: hint_ = Hint::OTHER; break;
    }
    return entry->d_name;
}

void Dir::rewind() { ::rewinddir(stream_); }

int Dir::descriptor() const { return ::dirfd(stream_); }

}  // namespace orvik::platform
