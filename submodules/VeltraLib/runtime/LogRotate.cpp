// Rotation of the log file: once it has reached the rotation size its
// contents move into a gzip copy named after it and the date, and the next
// record starts a new file.

#include <algorithm>
#include <cstdio>
#include <string>

#include "runtime/Log.h"
#include "runtime/platform/LogFile.h"
#include "runtime/platform/Path.h"

namespace orvik {

namespace {

constexpr size_t MAX_READ = 2147483647;      // one read of the log file
constexpr size_t MAX_GZIP_WRITE = 1073741824;  // one gzip write, 1 GiB

// "<directory>/<base name><suffix>.gz", the base name ending at the first "."
// of the file name. A file name without a "." gives "<suffix>.gz" alone.
std::string archivePath(const std::string& logPath, const std::string& suffix) {
    const size_t separator = platform::lastSeparator(logPath);
    const size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const size_t dot = logPath.find('.', nameStart);
    std::string directory, base;
    if (dot != std::string::npos) {
        directory = logPath.substr(0, nameStart);
        base = logPath.substr(nameStart, dot - nameStart);
    }
    return platform::join(directory, base + suffix + ".gz");
}

// Whole contents of the open file, read in pieces until a read fails or ends.
std::string readAll(platform::LogFileReader& file, uint64_t size) {
    std::string contents(static_cast<size_t>(size), '\0');
    size_t filled = 0;
    while (filled < contents.size()) {
        const size_t want = std::min(contents.size() - filled, MAX_READ);
        const int64_t got = file.read(contents.data() + filled, want);
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    contents.resize(filled);
    return contents;
}

// Writes the contents as a gzip file; true only when every byte reached it.
bool writeArchive(const std::string& path, const std::string& contents) {
    gzFile archive = platform::createGzip(path, "wb9h");
    if (!archive) {
        std::fprintf(stderr, "ERROR! Log rotate: %s\n\n", platform::lastErrorText().c_str());
        return false;
    }
    size_t done = 0;
    while (done < contents.size()) {
        const size_t piece = std::min(contents.size() - done, MAX_GZIP_WRITE);
        const int written = gzwrite(archive, contents.data() + done, static_cast<unsigned>(piece));
        if (written <= 0) break;
        done += static_cast<size_t>(written);
    }
    const bool closed = gzclose(archive) == Z_OK;
    return closed && done == contents.size();
}

}  // namespace

void Log::rotate() {
    bool archived = false;
    {
        platform::LogFileReader file(path_);
        if (!file.isOpen()) return;
        const uint64_t size = file.size();
        if (size < rotationSize_) return;
        const std::string suffix = chrono_.format(chrono_.timestamp(Chrono::MILLISECOND, Chrono::NOW),
                                                  "_%m-%d-%Y_%H-%M-%S");
        const std::string contents = readAll(file, size);
        if (!contents.empty()) archived = writeArchive(archivePath(path_, suffix), contents);
    }
    // The log goes only once its copy is complete; otherwise it stays and grows.
    if (archived) platform::removeLogFile(path_);
}

}  // namespace orvik
