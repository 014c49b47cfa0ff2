// Paths below one open directory, walked without ever following a link:
// openat2 with RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS where the kernel has
// it, else one openat(O_NOFOLLOW | O_DIRECTORY) per component. Every change
// is made on the descriptors the walk gave, never on a path named again.

#include "runtime/platform/Beneath.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>
#include <tuple>

#include "runtime/platform/Path.h"

namespace orvik::platform {

namespace {

// Cleared for good once the kernel (or a filter in front of it) says the
// call is not there; every later walk goes component by component.
std::atomic<bool> openat2Usable{true};

constexpr int STEPS = 7;
std::atomic<int> faultLeft[STEPS];
std::atomic<int> faultError[STEPS];
std::atomic<bool> faultNamedAny{false};
std::mutex faultNamedLock;
std::vector<std::tuple<faults::Step, std::string, int>> faultNamed;  // faultNamedLock
std::vector<std::tuple<faults::Step, std::string, std::function<void()>>> faultAfter;  // faultNamedLock

bool injected(faults::Step step) {
    const int index = int(step);
    int left = faultLeft[index].load();
    while (left > 0)
        if (faultLeft[index].compare_exchange_weak(left, left - 1)) {
            errno = faultError[index].load();
            return true;
        }
    return false;
}

bool injected(faults::Step step, std::string_view name) {
    if (injected(step)) return true;
    if (!faultNamedAny.load()) return false;
    std::lock_guard<std::mutex> guard(faultNamedLock);
    for (const auto& [named, text, error] : faultNamed)
        if (named == step && text == name) {
            errno = error;
            return true;
        }
    return false;
}

// The action waiting for this step on either name, taken off its list; run
// outside the lock, since it may move entries itself.
void runAfter(faults::Step step, std::string_view from, std::string_view to) {
    if (!faultNamedAny.load()) return;
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> guard(faultNamedLock);
        for (auto it = faultAfter.begin(); it != faultAfter.end(); ++it)
            if (std::get<0>(*it) == step && (std::get<1>(*it) == from || std::get<1>(*it) == to)) {
                action = std::move(std::get<2>(*it));
                faultAfter.erase(it);
                break;
            }
    }
    if (action) action();
}

void closeKeepingError(int file) {
    const int saved = errno;
    ::close(file);
    errno = saved;
}

int duplicate(int file) { return ::fcntl(file, F_DUPFD_CLOEXEC, 0); }

// One call for the whole way; -1 with errno, or -2 when the walk must go
// component by component instead.
int openBeneath(int root, const std::string& joined) {
    if (!openat2Usable.load()) return -2;
#ifdef SYS_openat2
    struct open_how how {};
    how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    long file;
    do {
        file = ::syscall(SYS_openat2, root, joined.c_str(), &how, sizeof how);
    } while (file < 0 && errno == EINTR);
    if (file >= 0) return int(file);
    if (errno == ENOSYS || errno == EPERM || errno == E2BIG || errno == EINVAL) {
        openat2Usable = false;
        return -2;
    }
    // EAGAIN: a rename raced the walk; the slow way gives a firm answer.
    // ENAMETOOLONG: deeper than one call takes; one name at a time is not.
    if (errno == EAGAIN || errno == ENAMETOOLONG) return -2;
    return -1;
#else
    (void)root;
    (void)joined;
    openat2Usable = false;
    return -2;
#endif
}

int openDirectoryAt(int directory, const std::string& name) {
    int file;
    do {
        file = ::openat(directory, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (file < 0 && errno == EINTR);
    return file;
}

// A new directory `name` in `directory`; one that is there already counts.
bool madeOrThere(int directory, const std::string& name) {
    if (injected(faults::Step::MKDIR)) return false;
    return ::mkdirat(directory, name.c_str(), 0777) == 0 || errno == EEXIST;
}

int walk(int root, const std::vector<std::string>& parts, size_t count, bool make) {
    if (count == 0) return duplicate(root);
    std::string joined;
    for (size_t i = 0; i < count; ++i) {
        if (i) joined += '/';
        joined += parts[i];
    }
    const int fast = openBeneath(root, joined);
    if (fast >= 0 || (fast == -1 && !(make && errno == ENOENT))) return fast;
    int current = duplicate(root);
    for (size_t i = 0; current >= 0 && i < count; ++i) {
        int next = openDirectoryAt(current, parts[i]);
        if (next < 0 && errno == ENOENT && make) {
            if (madeOrThere(current, parts[i])) next = openDirectoryAt(current, parts[i]);
        }
        closeKeepingError(current);
        current = next;
    }
    return current;
}

bool matches(int file, Kind expected) {
    struct ::stat info {};
    if (::fstat(file, &info) != 0) return false;
    const bool ok = expected == Kind::DIRECTORY ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
    if (!ok) errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return ok;
}

// One name inside a directory: not empty, no separator, not "." or "..".
bool plainName(std::string_view name, std::string& out) {
    if (name.empty() || name == "." || name == ".." || name.find(separator) != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        errno = EINVAL;
        return false;
    }
    out.assign(name);
    return true;
}

// Directories a removal keeps open at once: a deeper one lets the shallowest
// go, and the removal climbs back to it through "..", checked to be the one
// it left, so a chain of any depth needs no more descriptors than this.
constexpr size_t REMOVAL_KEPT_LEVELS = 16;

// One directory on the way down of a removal: its name in the one above,
// its identity, its descriptor while it is one of the deepest, its names
// and the next one to remove, and whether all so far went.
struct RemovalLevel {
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
    int open = INVALID_FILE;
    std::vector<std::string> names;
    size_t next = 0;
    bool removed = true;
};

// Takes `name` in `directory` a step down: a file or a link goes at once
// (false in `removed` when it does not); a directory is opened and listed
// into a new level.
bool removalStep(int directory, const std::string& name, std::vector<RemovalLevel>& levels, bool& removed) {
    if (injected(faults::Step::REMOVE, name)) return removed = false;
    struct ::stat info {};
    if (::fstatat(directory, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return removed = false;
    if (!S_ISDIR(info.st_mode)) return removed = ::unlinkat(directory, name.c_str(), 0) == 0;
    const int inner = openDirectoryAt(directory, name);
    // No longer a directory (a link put in its place): the name goes, as a
    // link or a file, and nothing behind it.
    if (inner < 0) return removed = ::unlinkat(directory, name.c_str(), 0) == 0;
    RemovalLevel level;
    level.name = name;
    level.device = info.st_dev;
    level.inode = info.st_ino;
    level.open = inner;
    level.removed = Beneath::list(inner, level.names);
    levels.push_back(std::move(level));
    if (levels.size() > REMOVAL_KEPT_LEVELS) {
        RemovalLevel& shallow = levels[levels.size() - REMOVAL_KEPT_LEVELS - 1];
        closeKeepingError(shallow.open);
        shallow.open = INVALID_FILE;
    }
    return true;
}

// Opens again, from the deeper directory `below`, the one above it that a
// removal let go; only while it is still the one it was.
bool reopenAbove(int below, RemovalLevel& level) {
    const int up = openDirectoryAt(below, "..");
    struct ::stat info {};
    if (up < 0) return false;
    if (::fstat(up, &info) != 0 || info.st_dev != level.device || info.st_ino != level.inode) {
        closeKeepingError(up);
        errno = ESTALE;
        return false;
    }
    level.open = up;
    return true;
}

// Removes `name` in `directory` with everything below it, deepest first.
// The directories on the way wait here, not on the call stack, so a tree
// of any depth is removed.
bool removeBelow(int directory, const std::string& name) {
    std::vector<RemovalLevel> levels;
    bool removed = true;
    if (!removalStep(directory, name, levels, removed) || levels.empty()) return removed;
    while (true) {
        RemovalLevel& level = levels.back();
        if (level.next < level.names.size()) {
            const size_t at = levels.size() - 1;
            const std::string entry = level.names[level.next++];
            bool gone = true;
            // A step down may move the levels: this one is named by its place.
            removalStep(level.open, entry, levels, gone);
            if (!gone) levels[at].removed = false;
            continue;
        }
        RemovalLevel done = std::move(levels.back());
        levels.pop_back();
        // Climbing back above a directory let go on the way down: it is
        // taken up again only while it is the one it was, or nothing more
        // is removed above.
        const bool above = levels.empty() || levels.back().open >= 0 || reopenAbove(done.open, levels.back());
        closeKeepingError(done.open);
        if (!above) {
            for (RemovalLevel& left : levels) closeKeepingError(left.open);
            return false;
        }
        const int parent = levels.empty() ? directory : levels.back().open;
        const bool gone = ::unlinkat(parent, done.name.c_str(), AT_REMOVEDIR) == 0 && done.removed;
        if (levels.empty()) return gone;
        levels.back().removed = gone && levels.back().removed;
    }
}

}  // namespace

namespace faults {
void failNext(Step step, int error, int count) {
    faultError[int(step)] = error;
    faultLeft[int(step)] = count;
}
void failNamed(Step step, const std::string& name, int error) {
    std::lock_guard<std::mutex> guard(faultNamedLock);
    faultNamed.emplace_back(step, name, error);
    faultNamedAny = true;
}
void afterNamed(Step step, const std::string& name, std::function<void()> action) {
    std::lock_guard<std::mutex> guard(faultNamedLock);
    faultAfter.emplace_back(step, name, std::move(action));
    faultNamedAny = true;
}
void clear() {
    for (auto& left : faultLeft) left = 0;
    std::lock_guard<std::mutex> guard(faultNamedLock);
    faultNamed.clear();
    faultAfter.clear();
    faultNamedAny = false;
}
}  // namespace faults

// The deepest directories of the way that stay open; the shallower ones are
// opened again (one call from the root) when the way climbs back to them.
constexpr size_t KEPT_DIRECTORIES = 32;
// Ways kept at once, one a thread: threads that fill different parts of the
// tree at the same time (the batches of a split extraction) would otherwise
// cut each other's way back to the root at every call. A thread beyond
// these takes over the way used least recently.
constexpr size_t KEPT_WAYS = 8;

struct Beneath::Way {
    struct Chain {
        std::mutex lock;                                // held while the way is walked
        std::vector<std::string> names;                 // from the root; lock
        std::vector<std::shared_ptr<Descriptor>> open;  // one a name, null where let go; lock
        std::thread::id owner;                          // Way::lock
        uint64_t used = 0;                              // Way::lock
    };
    std::mutex lock;
    std::vector<std::unique_ptr<Chain>> chains;  // lock
    uint64_t uses = 0;                           // lock

    // The calling thread's way, locked. One taken over from another thread
    // is still a true way from the root, only not where this one goes.
    Chain& mine(std::unique_lock<std::mutex>& held) {
        const std::thread::id self = std::this_thread::get_id();
        Chain* chain = nullptr;
        {
            std::lock_guard<std::mutex> guard(lock);
            for (const auto& candidate : chains)
                if (candidate->owner == self) chain = candidate.get();
            if (!chain && chains.size() < KEPT_WAYS) {
                chains.push_back(std::make_unique<Chain>());
                chain = chains.back().get();
                chain->owner = self;
            }
            if (!chain) {
                for (const auto& candidate : chains)
                    if (!chain || candidate->used < chain->used) chain = candidate.get();
                chain->owner = self;
            }
            chain->used = ++uses;
        }
        held = std::unique_lock<std::mutex>(chain->lock);
        return *chain;
    }
};

Beneath::Beneath(int descriptor, std::string root)
    : descriptor_(descriptor), root_(std::move(root)), top_(std::make_shared<Descriptor>(descriptor)) {}

void Beneath::rememberWay() {
    if (!way_) way_ = std::make_unique<Way>();
}

void Beneath::forgetWay() const {
    if (!way_) return;
    std::lock_guard<std::mutex> guard(way_->lock);
    for (const auto& chain : way_->chains) {
        std::lock_guard<std::mutex> walked(chain->lock);
        chain->names.clear();
        chain->open.clear();
    }
}

std::shared_ptr<Descriptor> Beneath::reach(const std::vector<std::string>& parts, size_t count, bool make) const {
    if (!way_) {
        const int directory = walk(descriptor_, parts, count, make);
        return directory < 0 ? nullptr : std::make_shared<Descriptor>(directory);
    }
    std::unique_lock<std::mutex> guard;
    Way::Chain& chain = way_->mine(guard);
    std::vector<std::string>& names = chain.names;
    std::vector<std::shared_ptr<Descriptor>>& open = chain.open;
    size_t common = 0;
    while (common < count && common < names.size() && names[common] == parts[common]) ++common;
    names.resize(common);
    open.resize(common);
    std::shared_ptr<Descriptor> current;
    if (common == 0) {
        current = top_;
    } else if (open[common - 1]) {
        current = open[common - 1];
    } else {
        const int directory = walk(descriptor_, parts, common, false);
        if (directory < 0) {
            names.clear();
            open.clear();
            return nullptr;
        }
        current = std::make_shared<Descriptor>(directory);
        open[common - 1] = current;
    }
    for (size_t i = common; i < count; ++i) {
        int next = openDirectoryAt(current->get(), parts[i]);
        if (next < 0 && errno == ENOENT && make && madeOrThere(current->get(), parts[i]))
            next = openDirectoryAt(current->get(), parts[i]);
        if (next < 0) return nullptr;
        current = std::make_shared<Descriptor>(next);
        names.push_back(parts[i]);
        open.push_back(current);
        if (open.size() > KEPT_DIRECTORIES) open[open.size() - KEPT_DIRECTORIES - 1].reset();
    }
    return current;
}

std::unique_ptr<Beneath> Beneath::open(std::string_view root) {
    std::string name;
    if (!systemPath(root, name)) return nullptr;
    int file;
    do {
        file = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (file < 0 && errno == EINTR);
    if (file < 0) return nullptr;
    return std::unique_ptr<Beneath>(new Beneath(file, std::move(name)));
}

std::unique_ptr<Beneath> Beneath::adopt(int directory, std::string_view shown) {
    struct ::stat info {};
    if (directory < 0 || ::fstat(directory, &info) != 0) return nullptr;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return nullptr;
    }
    const int file = duplicate(directory);
    if (file < 0) return nullptr;
    return std::unique_ptr<Beneath>(new Beneath(file, std::string(shown)));
}

Beneath::~Beneath() = default;  // top_ closes the root

bool Beneath::split(std::string_view relative, std::vector<std::string>& out) {
    out.clear();
    size_t count = 1;
    for (char c : relative) count += c == separator;
    out.reserve(count);
    for (size_t start = 0; start <= relative.size();) {
        size_t end = relative.find(separator, start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view part = relative.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        if (part == "." || part == ".." || part.find('\0') != std::string_view::npos) return false;
        out.emplace_back(part);
    }
    return true;
}

namespace {

// The components of the path a call works on, kept from call to call of
// this thread: a deep path is split without allocating its names again.
std::vector<std::string>& scratchParts() {
    thread_local std::vector<std::string> parts;
    return parts;
}

}  // namespace

std::shared_ptr<Descriptor> Beneath::openParent(std::string_view relative, std::string& name, bool make) const {
    std::vector<std::string>& parts = scratchParts();
    if (!split(relative, parts) || parts.empty()) {
        errno = EINVAL;
        return nullptr;
    }
    name = parts.back();
    return reach(parts, parts.size() - 1, make);
}

bool Beneath::status(std::string_view relative, Status& out) const {
    out = Status();
    std::vector<std::string>& parts = scratchParts();
    if (!split(relative, parts)) {
        errno = EINVAL;
        return false;
    }
    if (parts.empty()) {
        return statusAt(descriptor_, ".", out, false);
    }
    std::string name;
    const std::shared_ptr<Descriptor> directory = openParent(relative, name, false);
    return directory && statusAt(directory->get(), name, out, false);
}

int Beneath::openDirectory(std::string_view relative, bool make) const {
    std::vector<std::string>& parts = scratchParts();
    if (!split(relative, parts)) {
        errno = EINVAL;
        return INVALID_FILE;
    }
    if (!way_) {
        const int directory = walk(descriptor_, parts, parts.size(), make);
        return directory < 0 ? INVALID_FILE : directory;
    }
    const std::shared_ptr<Descriptor> directory = reach(parts, parts.size(), make);
    return directory ? duplicate(directory->get()) : INVALID_FILE;
}

bool Beneath::makeDirectories(std::string_view relative) const {
    std::vector<std::string>& parts = scratchParts();
    if (!split(relative, parts)) {
        errno = EINVAL;
        return false;
    }
    return reach(parts, parts.size(), true) != nullptr;
}

int Beneath::create(std::string_view relative, bool replace) const {
    std::string name;
    const std::shared_ptr<Descriptor> way = openParent(relative, name, false);
    if (!way) return INVALID_FILE;
    return createIn(way->get(), name, replace);
}

int Beneath::createAt(int directory, std::string_view name, bool replace) {
    std::string entry;
    if (!plainName(name, entry)) return INVALID_FILE;
    return createIn(directory, entry, replace);
}

int Beneath::createIn(int directory, const std::string& name, bool replace) {
    if (injected(faults::Step::CREATE, name)) return INVALID_FILE;
    int file = INVALID_FILE;
    // The exclusive create comes first (a fresh destination has no old
    // name to unlink); whatever holds the name is unlinked and the create
    // tried again. Another process may put a name back in between: a few
    // rounds settle it, or the create fails.
    for (int attempt = 0; attempt < 9 && file < 0; ++attempt) {
        if (attempt != 0 && ::unlinkat(directory, name.c_str(), 0) != 0 && errno != ENOENT) break;
        do {
            file = ::openat(directory, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        } while (file < 0 && errno == EINTR);
        if (file < 0 && (errno != EEXIST || !replace)) break;
    }
    return file;
}

int Beneath::openFile(std::string_view relative, Access access) const {
    std::string name;
    const std::shared_ptr<Descriptor> directory = openParent(relative, name, false);
    if (!directory) return INVALID_FILE;
    return openFileIn(directory->get(), name, access);
}

int Beneath::openFileAt(int directory, std::string_view name, Access access) {
    std::string entry;
    if (!plainName(name, entry)) return INVALID_FILE;
    return openFileIn(directory, entry, access);
}

int Beneath::openFileIn(int directory, const std::string& name, Access access) {
    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    flags |= access == Access::READ ? O_RDONLY : access == Access::WRITE ? O_WRONLY : O_RDWR;
    int file;
    do {
        file = ::openat(directory, name.c_str(), flags);
    } while (file < 0 && errno == EINTR);
    if (file >= 0 && !matches(file, Kind::REGULAR)) {
        closeKeepingError(file);
        return INVALID_FILE;
    }
    return file;
}

int Beneath::openEntry(std::string_view relative, Kind expected, Status* seen) const {
    std::vector<std::string>& parts = scratchParts();
    if (!split(relative, parts)) {
        errno = EINVAL;
        return INVALID_FILE;
    }
    int file;
    if (parts.empty()) {
        file = duplicate(descriptor_);
    } else if (way_ && expected == Kind::DIRECTORY) {
        // Through the way, so the entries below it find it open.
        const std::shared_ptr<Descriptor> directory = reach(parts, parts.size(), false);
        file = directory ? duplicate(directory->get()) : INVALID_FILE;
    } else {
        std::string name;
        const std::shared_ptr<Descriptor> directory = openParent(relative, name, false);
        if (!directory) return INVALID_FILE;
        const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK |
                          (expected == Kind::DIRECTORY ? O_DIRECTORY : 0);
        do {
            file = ::openat(directory->get(), name.c_str(), flags);
        } while (file < 0 && errno == EINTR);
    }
    if (file < 0) return INVALID_FILE;
    Status status;
    if (!statusOf(file, status) || status.kind != expected) {
        if (status.kind != Kind::MISSING) errno = status.kind == Kind::DIRECTORY ? EISDIR : EINVAL;
        closeKeepingError(file);
        return INVALID_FILE;
    }
    if (seen) *seen = status;
    return file;
}

bool Beneath::remove(std::string_view relative) const {
    std::string name;
    const std::shared_ptr<Descriptor> directory = openParent(relative, name, false);
    return directory && ::unlinkat(directory->get(), name.c_str(), 0) == 0;
}

bool Beneath::hardLink(std::string_view existing, std::string_view link) const {
    std::string fromName, toName;
    const std::shared_ptr<Descriptor> from = openParent(existing, fromName, false);
    if (!from) return false;
    const std::shared_ptr<Descriptor> to = openParent(link, toName, false);
    return to && ::linkat(from->get(), fromName.c_str(), to->get(), toName.c_str(), 0) == 0;
}

bool Beneath::hardLinkAt(int directory, std::string_view name, int linkDirectory, std::string_view linkName) {
    std::string from, to;
    if (!plainName(name, from) || !plainName(linkName, to)) return false;
    return ::linkat(directory, from.c_str(), linkDirectory, to.c_str(), 0) == 0;
}

bool Beneath::replace(std::string_view relative, std::string_view bytes, Status* made) const {
    static std::atomic<uint64_t> counter{0};
    std::string name;
    const std::shared_ptr<Descriptor> way = openParent(relative, name, false);
    if (!way) return false;
    const int directory = way->get();
    std::string temporary;
    int file = INVALID_FILE;
    for (int attempt = 0; attempt < 100 && file < 0; ++attempt) {
        // Beside the name, within the system's limit however long the name.
        const std::string mark = ".tmp" + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
        temporary = nameStem(name, mark.size()) + mark;
        file = ::openat(directory, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (file < 0 && errno != EEXIST) break;
    }
    if (file < 0) return false;
    bool ok = writeAt(file, bytes.data(), bytes.size(), 0) && ::fsync(file) == 0;
    if (ok && made) ok = statusOf(file, *made);
    closeKeepingError(file);
    // rename replaces a file or link of the name itself, never its target.
    ok = ok && ::renameat(directory, temporary.c_str(), directory, name.c_str()) == 0;
    if (!ok) ::unlinkat(directory, temporary.c_str(), 0);
    else ::fsync(directory);
    return ok;
}

int Beneath::openDirectoryAt(int directory, std::string_view name) {
    std::string entry;
    if (!plainName(name, entry)) return INVALID_FILE;
    const int file = ::orvik::platform::openDirectoryAt(directory, entry);
    return file < 0 ? INVALID_FILE : file;
}

int Beneath::openContaining(int directory) {
    const int file = ::orvik::platform::openDirectoryAt(directory, "..");
    return file < 0 ? INVALID_FILE : file;
}

int Beneath::makeUniqueDirectory(int directory, std::string_view prefix, std::string& name) {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string taken;
    if (!plainName(prefix, taken)) return INVALID_FILE;
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[6];
        if (::getrandom(random, sizeof random, 0) != ssize_t(sizeof random)) return INVALID_FILE;
        std::string candidate = taken;
        for (unsigned char byte : random) candidate += letters[byte % (sizeof letters - 1)];
        if (injected(faults::Step::MKDIR)) return INVALID_FILE;
        if (::mkdirat(directory, candidate.c_str(), 0700) != 0) {
            if (errno == EEXIST) continue;
            return INVALID_FILE;
        }
        const int file = ::orvik::platform::openDirectoryAt(directory, candidate);
        if (file < 0) return INVALID_FILE;
        runAfter(faults::Step::MKDIR, taken, candidate);
        name = std::move(candidate);
        return file;
    }
    errno = EEXIST;
    return INVALID_FILE;
}

bool Beneath::list(int directory, std::vector<std::string>& names) {
    names.clear();
    // A description of its own: reading through a duplicate would move the
    // position that the caller's descriptor shares.
    int own;
    do {
        own = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (own < 0 && errno == EINTR);
    if (own < 0) return false;
    DIR* entries = ::fdopendir(own);
    if (!entries) {
        closeKeepingError(own);
        return false;
    }
    errno = 0;
    while (const struct dirent* entry = ::readdir(entries)) {
        const std::string_view text(entry->d_name);
        if (text != "." && text != "..") names.emplace_back(text);
        errno = 0;
    }
    const bool ok = errno == 0;
    const int saved = errno;
    ::closedir(entries);
    errno = saved;
    return ok;
}

bool Beneath::move(int fromDirectory, std::string_view fromName, int toDirectory, std::string_view toName,
                   Move how) {
    std::string from, to;
    if (!plainName(fromName, from) || !plainName(toName, to)) return false;
    if (injected(faults::Step::MOVE, from) || injected(faults::Step::MOVE, to)) return false;
    const unsigned flags = how == Move::EXCHANGE ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (::renameat2(fromDirectory, from.c_str(), toDirectory, to.c_str(), flags) == 0) {
        runAfter(faults::Step::MOVE, from, to);
        return true;
    }
    if (how == Move::EXCHANGE || errno != EINVAL) return false;
    // A file system without the flag (some network ones): the name is seen
    // free a moment before the plain rename, the nearest it offers.
    struct ::stat info {};
    if (::fstatat(toDirectory, to.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT) return false;
    return ::renameat(fromDirectory, from.c_str(), toDirectory, to.c_str()) == 0;
}

bool Beneath::removeAll(int directory, std::string_view name) {
    std::string entry;
    if (!plainName(name, entry)) return false;
    return removeBelow(directory, entry);
}

bool Beneath::removeFileIfSame(int directory, std::string_view name, const Status& expected) {
    std::string entry;
    if (!plainName(name, entry)) return false;
    Status found;
    if (!statusAt(directory, entry, found, false)) return false;
    if (found.kind == Kind::DIRECTORY || !sameEntry(found, expected)) {
        errno = ESTALE;
        return false;
    }
    std::string aside;
    for (int attempt = 0; attempt < 100 && aside.empty(); ++attempt) {
        unsigned char random[6];
        if (::getrandom(random, sizeof random, 0) != ssize_t(sizeof random)) return false;
        std::string candidate = "." + entry.substr(0, 200) + ".removing-";
        for (unsigned char byte : random) candidate += "0123456789abcdef"[byte % 16];
        if (::renameat2(directory, entry.c_str(), directory, candidate.c_str(), RENAME_NOREPLACE) == 0)
            aside = std::move(candidate);
        else if (errno != EEXIST)
            return false;
    }
    if (aside.empty()) return false;
    if (statusAt(directory, aside, found, false) && sameEntry(found, expected))
        return ::unlinkat(directory, aside.c_str(), 0) == 0;
    // Swapped between the look and the rename: it goes back to its name.
    ::renameat2(directory, aside.c_str(), directory, entry.c_str(), RENAME_NOREPLACE);
    errno = ESTALE;
    return false;
}

bool Beneath::setReadOnly(int file, bool readOnly) {
    struct ::stat info {};
    if (::fstat(file, &info) != 0) return false;
    mode_t mode = info.st_mode & 07777;
    mode = readOnly ? (mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    return ::fchmod(file, mode) == 0;
}

namespace {

// The access time is left as it is; only the modification time is recorded.
void modifiedTimes(uint64_t milliseconds, struct timespec (&times)[2]) {
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(milliseconds / 1000u);
    times[1].tv_nsec = static_cast<long>((milliseconds % 1000u) * 1000000u);
}

}  // namespace

bool Beneath::setModified(int file, uint64_t milliseconds) {
    struct timespec times[2];
    modifiedTimes(milliseconds, times);
    return ::futimens(file, times) == 0;
}

bool Beneath::setModifiedAt(std::string_view relative, uint64_t milliseconds,
                            const std::function<bool(const Status&)>& expected) const {
    std::string name;
    const std::shared_ptr<Descriptor> directory = openParent(relative, name, false);
    return directory && setModifiedAt(directory->get(), name, milliseconds, expected);
}

bool Beneath::setModifiedAt(int directory, std::string_view name, uint64_t milliseconds,
                            const std::function<bool(const Status&)>& expected) {
    std::string entry;
    if (!plainName(name, entry)) return false;
    Status status;
    if (!statusAt(directory, entry, status, false)) return false;
    if (!expected(status)) {
        errno = ESTALE;
        return false;
    }
    runAfter(faults::Step::TIMES, entry, entry);
    struct timespec times[2];
    modifiedTimes(milliseconds, times);
    return ::utimensat(directory, entry.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

bool Beneath::makeDirectoryAt(int directory, std::string_view name) {
    std::string entry;
    if (!plainName(name, entry)) return false;
    if (injected(faults::Step::MKDIR)) return false;
    return ::mkdirat(directory, entry.c_str(), 0777) == 0;
}

bool Beneath::setExtendedAttribute(int file, const std::string& name, std::string_view value) {
    return ::fsetxattr(file, name.c_str(), value.data(), value.size(), 0) == 0;
}

bool Beneath::resize(int file, uint64_t size) {
    if (injected(faults::Step::RESIZE)) return false;
    return truncate(file, size);
}

bool Beneath::write(int file, const void* data, uint64_t count, uint64_t offset) {
    if (injected(faults::Step::WRITE)) return false;
    return writeAt(file, data, count, offset);
}

}  // namespace orvik::platform
