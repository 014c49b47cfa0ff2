// Where extracted nodes land on disk: disk paths built name by name, the
// names a run refuses, the destination check against links on the way, the
// directory a node needs, link paths and relative link targets.

#include <cerrno>
#include <climits>
#include <shared_mutex>

#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/LogText.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"
#include "runtime/platform/ShellLink.h"
#include "store/VeltraCoverage.h"
#include "store/VeltraExtractRun.h"

namespace orvik {

Veltra::ExtractionRun::~ExtractionRun() {
    if (resumeFile >= 0) platform::close(resumeFile);
}

std::shared_ptr<std::mutex> Veltra::ExtractionRun::fileLock(const std::string& path) {
    std::lock_guard<std::mutex> guard(locksLock);
    auto& lock = locks[path];
    if (!lock) lock = std::make_shared<std::mutex>();
    return lock;
}

int Veltra::ExtractionRun::coverage(uint64_t head) {
    std::lock_guard<std::mutex> guard(locksLock);
    auto known = covering.find(head);
    return known == covering.end() ? -1 : int(known->second);
}

bool Veltra::ExtractionRun::note(uint64_t head, bool whole) {
    std::lock_guard<std::mutex> guard(locksLock);
    return covering.emplace(head, whole).second;
}

namespace extraction {

std::shared_ptr<const platform::Beneath> disk(Veltra& store) {
    // Handed over open: its path is never looked up again.
    if (store.destination) return store.destination;
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!run) return platform::Beneath::open(store.workDir);
    std::lock_guard<std::mutex> guard(run->diskLock);
    // Kept once it opened: every later step of the run works below the
    // directory the run started with, each directory reached from its
    // parent's descriptor.
    if (!run->disk) {
        std::unique_ptr<platform::Beneath> opened = platform::Beneath::open(store.workDir);
        if (opened) opened->rememberWay();
        else
            store.log->print("Destination \"%s\" cannot be opened: %s", Log::ERROR, store.workDir.c_str(),
                             platform::errorText(errno).c_str());
        run->disk = std::move(opened);
    }
    return run->disk;
}

bool inSecrets(const Veltra& store, uint64_t id) {
    return (!store.extraction || store.extraction->secretsInTree) && store.inSecrets(id);
}

std::shared_ptr<platform::Descriptor> heldParent(Veltra& store, uint64_t id, std::string& name) {
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!run) return nullptr;
    uint64_t parent = 0;
    {
        std::shared_lock<std::shared_mutex> guard(store.access);
        auto node = store.byId.find(id);
        auto above = store.parents.find(id);
        if (node == store.byId.end() || !node->second || above == store.parents.end()) return nullptr;
        const Veltra::Node& self = *node->second;
        if (self.kind != Veltra::NODE_DIRECTORY || self.address.empty() || run->refused.count(id) ||
            !Veltra::nameAllowed(self.name, self.extension))
            return nullptr;
        parent = above->second;
        name = self.fullName();
    }
    // The destination itself is held from the first folder at the top on.
    return parent != 0 ? run->held(parent) : folderOf(store, 0);
}

std::shared_ptr<platform::Descriptor> folderOf(Veltra& store, uint64_t id) {
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!run) return nullptr;
    // The folders between the nearest held one and this, deepest first.
    std::vector<std::pair<uint64_t, std::string>> between;
    std::shared_ptr<platform::Descriptor> folder;
    {
        std::shared_lock<std::shared_mutex> guard(store.access);
        for (uint64_t current = id; !(folder = run->held(current)) && current != 0;) {
            if (between.size() > store.parents.size()) return nullptr;  // a cycle in a damaged tree
            auto node = store.byId.find(current);
            auto above = store.parents.find(current);
            if (node == store.byId.end() || !node->second || above == store.parents.end()) return nullptr;
            const Veltra::Node& self = *node->second;
            if (self.kind != Veltra::NODE_DIRECTORY || self.address.empty() || run->refused.count(current) ||
                !Veltra::nameAllowed(self.name, self.extension))
                return nullptr;
            between.emplace_back(current, self.fullName());
            current = above->second;
        }
    }
    if (!folder) {
        // The destination itself, held from the first folder at the top on.
        auto disk = extraction::disk(store);
        const int top = disk ? disk->openDirectory(std::string(), false) : platform::INVALID_FILE;
        if (top < 0) return nullptr;
        folder = std::make_shared<platform::Descriptor>(top);
        run->hold(0, folder);
    }
    for (auto step = between.rbegin(); step != between.rend(); ++step) {
        const int next = platform::Beneath::openDirectoryAt(folder->get(), step->second);
        if (next < 0) return nullptr;
        folder = std::make_shared<platform::Descriptor>(next);
        run->hold(step->first, folder);
    }
    return folder;
}

std::shared_ptr<platform::Descriptor> folderOfFile(Veltra& store, uint64_t id, uint64_t& folder, std::string& name) {
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!run) return nullptr;
    {
        std::shared_lock<std::shared_mutex> guard(store.access);
        auto node = store.byId.find(id);
        auto above = store.parents.find(id);
        if (node == store.byId.end() || !node->second || above == store.parents.end() || run->refused.count(id) ||
            !Veltra::nameAllowed(node->second->name, node->second->extension))
            return nullptr;
        folder = above->second;
        name = node->second->fullName();
    }
    return folderOf(store, folder);
}

std::string shownBelow(Veltra& store, uint64_t folder, const std::string& name) {
    Veltra::ExtractionRun* run = store.extraction.get();
    std::string shown;
    bool known = false;
    uint64_t parent = 0;
    std::string folderName;
    {
        std::shared_lock<std::shared_mutex> guard(store.access);
        auto above = store.parents.find(folder);
        auto node = store.byId.find(folder);
        if (folder != 0 && above != store.parents.end() && node != store.byId.end() && node->second) {
            parent = above->second;
            folderName = node->second->fullName();
        }
    }
    if (run) {
        std::lock_guard<std::mutex> memo(run->pathLock);
        if (run->shownId == folder && folder != 0) {
            shown = run->shownText;
            known = true;
        } else if (run->shownId == parent && parent != 0 && !folderName.empty()) {
            shown = logtext::shortened(run->shownText + platform::separator + folderName);
            known = true;
        }
    }
    if (!known && folder != 0) {
        // Walked up once, each name added to the shortened text below it.
        std::vector<std::string> names;
        {
            std::shared_lock<std::shared_mutex> guard(store.access);
            for (uint64_t current = folder; current != 0 && names.size() <= store.parents.size();) {
                auto node = store.byId.find(current);
                auto above = store.parents.find(current);
                if (node == store.byId.end() || !node->second || above == store.parents.end()) break;
                names.push_back(node->second->fullName());
                current = above->second;
            }
        }
        for (auto part = names.rbegin(); part != names.rend(); ++part)
            shown = logtext::shortened(shown + platform::separator + *part);
    }
    if (run && folder != 0) {
        std::lock_guard<std::mutex> memo(run->pathLock);
        run->shownId = folder;
        run->shownText = shown;
    }
    return logtext::shortened(shown + platform::separator + name);
}

bool foldersInside(Veltra& store, uint64_t id) {
    std::shared_lock<std::shared_mutex> guard(store.access);
    auto children = store.tree.find(id);
    if (children == store.tree.end()) return false;
    for (const auto& [childId, child] : children->second)
        if (child.kind == Veltra::NODE_DIRECTORY) return true;
    return false;
}

void holdDirectory(Veltra& store, uint64_t id, int directory) {
    Veltra::ExtractionRun* run = store.extraction.get();
    if (run && foldersInside(store, id)) run->hold(id, std::make_shared<platform::Descriptor>(directory));
    else platform::close(directory);
}

bool covered(Veltra& store, const Veltra::Node& node) {
    if (node.kind != Veltra::NODE_FILE) return true;
    // A file of one piece that holds all of it is its own only chunk
    // (Veltra::chunksLocked): nothing to gather, sort or remember.
    if ((node.first == 0 || node.first == node.id) && !node.isChunk() && node.offset == 0 && node.length == node.size)
        return true;
    const uint64_t head = node.first != 0 ? node.first : node.id;
    Veltra::ExtractionRun* run = store.extraction.get();
    if (run && run->coverage(head) >= 0) return run->coverage(head) == 1;
    bool whole = false;
    std::string name;
    {
        std::shared_lock<std::shared_mutex> guard(store.access);
        whole = chunksCoverLocked(store, node.id);
        if (!whole) name = store.pathLocked(head, false);
    }
    const bool first = !run || run->note(head, whole);
    if (!whole && first) store.log->print("Data of file \"%s\" is incomplete", Log::ERROR, name.c_str());
    return whole;
}

std::string below(const Veltra& store, const std::string& target) {
    const std::string& root = store.workDir;
    if (root.empty() || target.size() <= root.size() || target.compare(0, root.size(), root) != 0 ||
        target[root.size()] != platform::separator)
        return {};
    return target.substr(root.size());
}

entry_t kindBelow(const platform::Beneath& disk, const std::string& relative) {
    platform::Status status;
    if (!disk.status(relative, status)) return entry_t::MISSING;
    if ((status.mode & 0170000) == 0120000) return entry_t::SYMBOLIC_LINK;
    if (status.kind == platform::Kind::DIRECTORY) return entry_t::DIRECTORY;
    if (status.kind == platform::Kind::REGULAR) return entry_t::REGULAR;
    return entry_t::OTHER;
}

namespace {

using Node = Veltra::Node;

// The longest name of one entry the system's file systems hold, in bytes.
constexpr size_t LONGEST_NAME = NAME_MAX;

// The name in full, a NUL byte and every other control shown escaped: the
// text would end at the first NUL.
std::string unsafeReason(const Veltra& store, const Node& node) {
    return store.fw->format("Node %llu has an unsafe name \"%s\"", (unsigned long long)node.id,
                            logtext::escape(node.fullName()).c_str());
}

// Logs why a node is refused, once per node and run.
void reportRefusal(Veltra& store, uint64_t id, const std::string& reason) {
    Veltra::ExtractionRun* run = store.extraction.get();
    if (run) {
        std::lock_guard<std::mutex> guard(run->runLock);
        if (!run->reported.insert(id).second) return;
    }
    store.log->print("%s", Log::ERROR, reason.c_str());
}

}  // namespace

std::string diskName(const Node& node) {
    const std::string full = node.fullName();
    return node.kind == Veltra::NODE_LINK ? Veltra::linkPath(full) : full;
}

void findRefusedNames(Veltra& store, Veltra::ExtractionRun& run) {
    std::shared_lock<std::shared_mutex> guard(store.access);
    run.secretsInTree = false;
    for (const auto& [directory, children] : store.tree) {
        // Disk name -> the node (or the file, for chunks) that claimed it.
        std::unordered_map<std::string, uint64_t> claimed;
        for (const auto& [id, child] : children) {
            if (child.kind == Veltra::NODE_SECRETS) {
                run.secretsInTree = true;
                continue;  // never written
            }
            if (!Veltra::nameAllowed(child.name, child.extension)) {
                run.refused[id] = unsafeReason(store, child);
                continue;
            }
            const std::string name = diskName(child);
            // The system would refuse it at the first call: said once here,
            // by its own name, and the rest of the tree goes on.
            if (name.size() > LONGEST_NAME) {
                run.refused[id] = store.fw->format(
                    "Node %llu has a name of %llu bytes, too long for this system (at most %llu): \"%s\"",
                    (unsigned long long)id, (unsigned long long)name.size(), (unsigned long long)LONGEST_NAME,
                    name.c_str());
                continue;
            }
            // Refused on every road: a single node of this name would become
            // a file that a later whole run takes for its resume file.
            if (directory == 0 && name == RESUME_NAME) {
                run.refused[id] = store.fw->format(
                    "Node %llu is named like the extraction resume file \"%s\"", (unsigned long long)id,
                    name.c_str());
                continue;
            }
            const uint64_t owner = child.kind == Veltra::NODE_FILE && child.first != 0 ? child.first : id;
            auto [entry, fresh] = claimed.emplace(name, owner);
            if (!fresh && entry->second != owner)
                run.refused[id] = store.fw->format(
                    "Node %llu has the same name as node %llu in its directory: \"%s\"", (unsigned long long)id,
                    (unsigned long long)entry->second, name.c_str());
        }
    }
}

std::string relativePath(Veltra& store, uint64_t id, bool full, bool useOverride, bool* refused) {
    if (refused) *refused = true;
    std::vector<std::pair<uint64_t, std::string>> refusals;
    std::string result;
    bool directory = false;
    Veltra::ExtractionRun* run = store.extraction.get();
    // The parent folder met on the walk up and its path, when worth keeping.
    uint64_t parent = 0;
    std::string parentPath;
    {
        std::shared_lock<std::shared_mutex> guard(store.access);
        auto entry = store.byId.find(id);
        if (id == 0 || entry == store.byId.end() || !entry->second) return {};
        if (useOverride && !store.extracted.empty()) {
            auto replaced = store.extracted.find(entry->second->first);
            if (replaced != store.extracted.end()) {
                if (refused) *refused = false;
                return replaced->second;
            }
        }
        const Node* self = entry->second;
        directory = self->kind == Veltra::NODE_DIRECTORY;
        auto above = store.parents.find(id);
        // The common road: the parent is the directory asked for last, so
        // its path is taken as it is and only this node's name is checked
        // (the parent's own check passed in this run).
        bool known = false;
        if (run && !full && above != store.parents.end() && above->second != 0) {
            std::unique_lock<std::mutex> memo(run->pathLock);
            if (run->pathId == above->second) {
                known = true;
                result = run->pathText;
            }
        }
        if (known) {
            auto refusal = run->refused.find(id);
            if (refusal != run->refused.end()) {
                refusals.emplace_back(id, refusal->second);
            } else if (!Veltra::nameAllowed(self->name, self->extension)) {
                refusals.emplace_back(id, unsafeReason(store, *self));
            } else if (!directory || !self->address.empty()) {
                result += platform::separator;
                result += self->fullName();
            }
        } else {
            std::vector<const Node*> chain;
            for (uint64_t current = id;;) {
                if (chain.size() > store.parents.size()) return {};  // a cycle in a damaged tree
                auto found = store.byId.find(current);
                auto parent = store.parents.find(current);
                if (found == store.byId.end() || !found->second || parent == store.parents.end()) {
                    if (current == id) return {};
                    break;
                }
                chain.push_back(found->second);
                if (parent->second == 0) break;
                current = parent->second;
            }
            for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
                if (run) {
                    auto refused = run->refused.find((*node)->id);
                    if (refused != run->refused.end()) {
                        refusals.emplace_back((*node)->id, refused->second);
                        break;
                    }
                }
                const bool own = (*node)->id == id && (*node)->kind != Veltra::NODE_DIRECTORY;
                if (full || own || !(*node)->address.empty()) {
                    if (!Veltra::nameAllowed((*node)->name, (*node)->extension)) {
                        refusals.emplace_back((*node)->id, unsafeReason(store, **node));
                        break;
                    }
                    result += platform::separator;
                    result += (*node)->fullName();
                }
                // The parent's own path, as it would answer for itself.
                if (chain.size() >= 2 && *node == chain[1]) parentPath = result;
            }
            // The files of a folder come one after another (by id) with no
            // question for the folder itself between them: the first of them
            // leaves the folder's path for the others, so each of them costs
            // one name however deep the folder lies.
            if (chain.size() >= 2 && chain[1]->kind == Veltra::NODE_DIRECTORY) parent = chain[1]->id;
        }
    }
    if (refusals.empty()) {
        if (refused) *refused = false;
        if (run && !full && directory && !result.empty()) {
            std::lock_guard<std::mutex> memo(run->pathLock);
            run->pathId = id;
            run->pathText = result;
        } else if (run && !full && parent != 0 && !parentPath.empty()) {
            std::lock_guard<std::mutex> memo(run->pathLock);
            run->pathId = parent;
            run->pathText = std::move(parentPath);
        }
        return result;
    }
    reportRefusal(store, refusals.front().first, refusals.front().second);
    return {};
}

std::vector<std::string> components(const std::string& relative) {
    std::vector<std::string> out;
    std::string current;
    for (char c : relative) {
        if (c == '/' || c == '\\') {
            if (!current.empty()) out.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

entry_t entryOf(const std::string& path) {
    platform::Status status;
    if (!platform::status(path, status, false)) return entry_t::MISSING;
    // lstat: a symbolic link is reported as itself, never as its target.
    if ((status.mode & 0170000) == 0120000) return entry_t::SYMBOLIC_LINK;
    if (status.kind == platform::Kind::DIRECTORY) return entry_t::DIRECTORY;
    if (status.kind == platform::Kind::REGULAR) return entry_t::REGULAR;
    return entry_t::OTHER;
}

bool isDirectory(const std::string& path) { return entryOf(path) == entry_t::DIRECTORY; }
bool isRegularFile(const std::string& path) { return entryOf(path) == entry_t::REGULAR; }
bool exists(const std::string& path) { return entryOf(path) != entry_t::MISSING; }

bool shellLinkBelow(const platform::Beneath& disk, const std::string& relative) {
    // Only a name that ends in ".lnk" (any case) is read: Veltra::linkPath
    // gives that name back unchanged.
    if (relative.size() <= 4 || Veltra::linkPath(relative) != relative) return false;
    const int file = disk.openFile(relative, platform::Access::READ);
    if (file < 0) return false;
    uint64_t size = 0, done = 0;
    std::vector<uint8_t> bytes;
    bool loaded = false;
    if (platform::fileSize(file, size) && size <= platform::MAX_SHELL_LINK_SIZE) {
        bytes.resize(size_t(size));
        platform::ShellLink link;
        loaded = platform::readAt(file, bytes.data(), size, 0, done) && done == size &&
                 platform::parseShellLink(bytes.data(), bytes.size(), link);
    }
    platform::close(file);
    return loaded;
}

bool plainPath(const Veltra& store, const std::string& relative) {
    const std::vector<std::string> parts = components(relative);
    std::string prefix = store.workDir;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == "." || parts[i] == "..") return false;
        prefix = platform::join(prefix, parts[i]);
        const entry_t entry = entryOf(prefix);
        if (entry == entry_t::SYMBOLIC_LINK) return false;
        if (entry == entry_t::MISSING) return true;
        if (i + 1 < parts.size() && entry == entry_t::REGULAR && store.fs.type(prefix, true) == Filesystem::LINK)
            return false;
    }
    return true;
}

}  // namespace extraction

bool Veltra::checkDestination(const std::string& relative) {
    if (workDir.empty()) return false;
    // Looked at in place: a deep path is not split into names for this.
    bool named = false;
    for (size_t start = 0; start < relative.size();) {
        size_t end = relative.find_first_of("/\\", start);
        if (end == std::string::npos) end = relative.size();
        const std::string_view part = std::string_view(relative).substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        named = true;
        if (part == "." || part == "..") {
            log->print("Path \"%s\" is not inside the destination", Log::ERROR, logtext::shortened(relative).c_str());
            return false;
        }
    }
    if (!named) return false;
    auto disk = extraction::disk(*this);
    if (!disk) return false;
    auto throughLink = [&](const std::string& prefix) {
        log->print("Path \"%s\" leads through a symbolic link \"%s\"", Log::ERROR, logtext::shortened(relative).c_str(),
                   logtext::shortened(workDir + prefix).c_str());
        return false;
    };
    // The common road: the way opens directory by directory without a link
    // (from the kept way, so one lookup), and only the last entry is seen.
    platform::Status status;
    if (disk->status(relative, status)) {
        if ((status.mode & 0170000) == 0120000) return throughLink(relative);
        // A shell link in the place of the entry is replaced: removed below
        // the destination's descriptor, never by its path again.
        if (status.kind == platform::Kind::REGULAR && extraction::shellLinkBelow(*disk, relative) &&
            !disk->remove(relative))
            return throughLink(relative);
        return true;
    }
    if (errno == ENOENT) return true;  // nothing below the missing one exists either
    // Something on the way is no directory: a symbolic link or a shell link
    // there is refused; a plain file fails the write that comes later.
    const std::vector<std::string> parts = extraction::components(relative);
    std::string prefix;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        prefix += platform::separator;
        prefix += parts[i];
        const extraction::entry_t entry = extraction::kindBelow(*disk, prefix);
        if (entry == extraction::entry_t::SYMBOLIC_LINK) return throughLink(prefix);
        if (entry == extraction::entry_t::MISSING) return true;
        if (entry == extraction::entry_t::REGULAR && extraction::shellLinkBelow(*disk, prefix))
            return throughLink(prefix);
        if (entry != extraction::entry_t::DIRECTORY) return true;
    }
    return true;
}

uint64_t Veltra::directoryFor(uint64_t id) const {
    if (id == 0) return 0;
    std::shared_lock<std::shared_mutex> guard(access);
    uint64_t current = id;
    for (size_t step = 0; step <= parents.size(); ++step) {
        auto parent = parents.find(current);
        if (parent == parents.end() || parent->second == 0) return id;
        auto ancestor = byId.find(parent->second);
        const Node* node = ancestor == byId.end() ? nullptr : ancestor->second;
        if (!node || node->kind == NODE_DIRECTORY || node->kind == NODE_SECRETS) {
            current = parent->second;
            continue;
        }
        auto above = parents.find(parent->second);
        return above == parents.end() ? id : above->second;
    }
    return id;
}

void Veltra::collectDescendants(std::map<uint64_t, const Node*>& out, uint64_t directory) const {
    std::shared_lock<std::shared_mutex> guard(access);
    std::vector<uint64_t> pending{directory};
    std::set<uint64_t> seen;
    while (!pending.empty()) {
        const uint64_t current = pending.back();
        pending.pop_back();
        if (!seen.insert(current).second) continue;  // a damaged tree may repeat ids
        auto children = tree.find(current);
        if (children == tree.end()) continue;
        for (const auto& [id, child] : children->second) {
            out.emplace(id, &child);
            if (child.kind == NODE_DIRECTORY) pending.push_back(id);
        }
    }
}

std::string Veltra::linkPath(const std::string& path) {
    if (path.size() > 4) {
        std::string tail = path.substr(path.size() - 4);
        for (char& c : tail)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (tail == ".lnk") return path;
    }
    return path + ".lnk";
}

std::string Veltra::resolveLink(const std::string& link, const std::string& target) {
    const bool rooted = !link.empty() && (link.front() == '/' || link.front() == '\\');
    std::vector<std::string> kept = extraction::components(link);
    if (!kept.empty()) kept.pop_back();  // the link's own name
    for (const std::string& part : extraction::components(target)) {
        if (part == ".") continue;
        if (part == "..") {
            if (kept.empty()) {
                if (rooted) return {};
                continue;
            }
            kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    std::string out;
    for (const std::string& part : kept) {
        if (!out.empty() || rooted) out += platform::separator;
        out += part;
    }
    if (out.empty() && rooted) out = std::string(1, platform::separator);
    return out;
}

bool Veltra::madeOnWindows() const {
    if (!meta.has("os")) return false;
    const uint8_t system = meta.byte("os");
    return system == 3 || system == 4;
}

bool Veltra::checkVault() {
    if (file.empty() || !pyxa.isVault()) return true;
    log->print("Container \"%s\" is a vault: extracting the data is not allowed", Log::ERROR, file.c_str());
    return false;
}

}  // namespace orvik
