// Extraction to disk: the checks before a run, the directories it needs,
// the division of the nodes into batches and worker threads, and the order
// of the steps after them (hard links, attributes, the resume file, the
// release of part files).

#include <cerrno>
#include <cmath>
#include <new>
#include <shared_mutex>
#include <system_error>
#include <thread>

#include "format/FrameBuffers.h"
#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/LogText.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/Descriptor.h"
#include "runtime/platform/File.h"
#include "runtime/platform/Path.h"
#include "store/VeltraExtractRun.h"

namespace orvik {

namespace {

using Node = Veltra::Node;

// The run's state lives as long as the run.
struct RunScope {
    explicit RunScope(Veltra& store, bool whole) : store(store) {
        auto run = std::make_shared<Veltra::ExtractionRun>();
        run->whole = whole;
        extraction::findRefusedNames(store, *run);
        // The caller may have moved what an earlier run made below it.
        if (store.destination) store.destination->forgetWay();
        store.lastMade.clear();
        store.extraction = std::move(run);
    }
    ~RunScope() {
        // An interrupted or failed run keeps the lines of what it finished.
        extraction::flushResume(store);
        extraction::dropUnfinished(store);
        store.lastMade = store.extraction->wholeEntries();
        store.extraction.reset();
        // Nothing the run opened below a handed-over destination stays open
        // after it (a removable disk could not be ejected): its own
        // descriptors went with the run, the way's go here.
        if (store.destination) store.destination->forgetWay();
    }
    Veltra& store;
};

// An extraction reads each frame of the container once: its frame cache
// keeps the largest frame (the one the next small files share) instead of
// every frame of the run, and gets its room back when the run ends. The
// buffers of the frames it lets go are kept for the next ones meanwhile, so
// a frame is decoded into memory already in place (on one thread as well
// as with helpers reading ahead), and the container file stays open from
// one frame to the next.
struct NarrowCache {
    explicit NarrowCache(Pyxa& pyxa) : pyxa(pyxa) {
        frames::beginKeeping();
        pyxa.beginReading();
        if (pyxa.state() != Pyxa::STATE_OPEN) return;
        const uint64_t largest = pyxa.maxFrameSize();
        kept = pyxa.cacheCapacity();
        if (largest == 0 || largest >= kept) return;
        pyxa.setCacheCapacity(largest);
        narrowed = true;
    }
    ~NarrowCache() {
        if (narrowed) pyxa.setCacheCapacity(kept);
        pyxa.endReading();
        frames::endKeeping();
    }
    NarrowCache(const NarrowCache&) = delete;
    NarrowCache& operator=(const NarrowCache&) = delete;
    Pyxa& pyxa;
    uint64_t kept = 0;
    bool narrowed = false;
};

// The first frame the run's batch reads, decoded on a thread of its own while
// the run makes its folders, so the writer finds it decoded instead of
// beginning with a decode of its own while the second core waits for the
// batch's helpers to start. Only where the batch reads ahead itself (an
// unsplit container, two threads or more) and would read that frame first;
// what it decodes is taken as any frame decoded ahead (Pyxa::decodeAhead),
// and let go when the run did not take it.
class FirstFrame {
public:
    FirstFrame(Veltra& store, const std::vector<const Node*>& nodes) : pyxa(store.pyxa) {
        if (store.threads < 2 || store.isSplit() || store.resumeContinue) return;
        // The first node the batch reads from the container: a link's
        // record lies in a frame too, an empty file reads nothing.
        for (const Node* node : nodes) {
            if (!extraction::batchWrites(store, *node)) continue;
            if (node->place != Veltra::IN_CONTAINER || (node->kind == Veltra::NODE_FILE && node->length == 0)) continue;
            const std::vector<uint64_t> frames = pyxa.recordFrames(node->id);
            if (frames.empty()) return;
            frame = frames.front();
            break;
        }
        if (frame == 0) return;
        try {
            helper = std::thread([this] { pyxa.decodeAhead(frame); });
        } catch (const std::system_error&) {
            frame = 0;  // the writer decodes it, as it would have
        }
    }
    ~FirstFrame() { join(); }
    FirstFrame(const FirstFrame&) = delete;
    FirstFrame& operator=(const FirstFrame&) = delete;
    void join() {
        if (!helper.joinable()) return;
        helper.join();
        pyxa.dropAhead(frame);
    }

private:
    Pyxa& pyxa;
    uint64_t frame = 0;
    std::thread helper;
};

void makeRoot(Veltra& store) {
    if (store.destination) return;  // open already, and never named again
    // Once the run opened it, its path is not looked at again.
    if (store.extraction && store.extraction->disk) return;
    if (!extraction::isDirectory(store.workDir)) store.fs.makePath(store.workDir);
}

// Creates destination + relative when it is not a directory yet and the
// way there passes the destination check; a refusal leaves it uncreated and
// the nodes below it fail their own checks.
void makeDirectory(Veltra& store, const std::string& relative) {
    makeRoot(store);
    if (relative.empty()) return;
    auto disk = extraction::disk(store);
    // Unopened, it said why: the folders of the run are not made.
    if (!disk) {
        store.abort = true;
        return;
    }
    platform::Status seen;
    const bool there = disk->status(relative, seen);
    const int error = errno;
    if (there && seen.kind == platform::Kind::DIRECTORY) return;
    // Missing with its way all directories: the check would look at the
    // same entry again and find nothing either.
    const bool missing = !there && error == ENOENT;
    if (!missing && !store.checkDestination(relative)) return;
    // The directories missing now are the ones this run makes: each is
    // recorded as made, so whoever moves them on knows them from a
    // directory someone else put in their place. One found is not recorded.
    // Seen from the deepest up to the first that is there, so a deep chain
    // costs a look or two a directory.
    // A parent this run made is taken as there.
    std::vector<std::string> made;
    Veltra::ExtractionRun* run = store.extraction.get();
    if (!there) {
        made.push_back(relative);
        Veltra::ExtractionRun::made_t entry;
        for (size_t cut = relative.rfind(platform::separator); cut != std::string::npos && cut != 0;
             cut = relative.rfind(platform::separator, cut - 1)) {
            std::string prefix = relative.substr(0, cut);
            if ((run && run->made(prefix, entry)) ||
                extraction::kindBelow(*disk, prefix) != extraction::entry_t::MISSING)
                break;
            made.push_back(std::move(prefix));
        }
    }
    // Made from the parent's descriptor one directory at a time, so a
    // directory swapped for a link after the check is never followed.
    // A folder that could not be made fails the run, even when nothing is
    // to go into it: the tree asked for is not there.
    if (!disk->makeDirectories(relative)) {
        store.abort = true;
        store.log->print("Failed to create directory \"%s\": %s", Log::ERROR,
                         logtext::shortened(store.workDir + relative).c_str(), platform::errorText(errno).c_str());
        return;
    }
    if (!run) return;
    for (const std::string& directory : made) {
        platform::Status status;
        if (disk->status(directory, status) && status.kind == platform::Kind::DIRECTORY)
            run->own(directory, status, 0, true);
    }
}

// A directory node whose parent's folder the run holds: found or made there
// by its own name, and held in turn for the folders inside it, with no path
// built or walked, so a chain costs the same a folder however deep. False
// when that does not apply or the name shows anything but a folder or
// nothing: the way by its path then decides and says why.
bool madeInHeld(Veltra& store, uint64_t id) {
    std::string name;
    const std::shared_ptr<platform::Descriptor> parent = extraction::heldParent(store, id, name);
    if (!parent) return false;
    int folder = platform::Beneath::openDirectoryAt(parent->get(), name);
    if (folder < 0) {
        if (errno != ENOENT || !platform::Beneath::makeDirectoryAt(parent->get(), name)) return false;
        folder = platform::Beneath::openDirectoryAt(parent->get(), name);
        platform::Status made;
        if (folder < 0 || !platform::statusOf(folder, made) || made.kind != platform::Kind::DIRECTORY) {
            platform::close(folder);
            return false;
        }
        store.extraction->ownDirectory(made);
    }
    extraction::holdDirectory(store, id, folder);
    return true;
}

// The directory that node `id` needs on disk.
void makeDirectoryFor(Veltra& store, uint64_t id) {
    Veltra::ExtractionRun* run = store.extraction.get();
    // A directory inside the last one found to be its own: so is this one,
    // without a walk to the root.
    uint64_t directory = 0;
    bool plain = false;  // a directory node
    if (run) {
        std::shared_lock<std::shared_mutex> guard(store.access);
        auto parent = store.parents.find(id);
        auto node = store.byId.find(id);
        plain = node != store.byId.end() && node->second && node->second->kind == Veltra::NODE_DIRECTORY;
        if (plain && run->plainDirectory != 0 && parent != store.parents.end() &&
            parent->second == run->plainDirectory)
            directory = id;
    }
    if (directory == 0) directory = store.directoryFor(id);
    if (run && plain && directory == id) {
        run->plainDirectory = id;
        if (madeInHeld(store, id)) return;
    }
    bool refused = false;
    const std::string relative = extraction::relativePath(store, directory, false, true, &refused);
    if (!refused) makeDirectory(store, relative);
}

// A batch on a thread of its own: memory that runs out there fails the run
// as it does on the run's thread.
void batchOnThread(Veltra* store, std::deque<const Node*> batch, uint64_t total) {
    try {
        store->extractBatch(std::move(batch), total);
    } catch (const std::bad_alloc& error) {
        store->abort = true;
        store->log->print("Extraction ran out of memory: %s", Log::ERROR, error.what());
    }
}

void startBatch(Veltra& store, Veltra::Workers& workers, std::deque<const Node*>& batch, uint64_t total) {
    try {
        workers.start(&batchOnThread, &store, std::deque<const Node*>(batch), total);
    } catch (const std::system_error& error) {
        // No thread to spare: the batch still gets written, here.
        store.log->print("%s", Log::WARNING, error.what());
        store.extractBatch(batch, total);
    }
    batch.clear();
}

// Batches of about equal byte size in ascending id order, one thread each,
// for split containers whose data exceeds one part; else one batch here.
void distribute(Veltra& store, const std::vector<const Node*>& nodes, uint64_t total) {
    const uint16_t workers = store.threads >= 2 && store.isSplit() ? store.threads : 1;
    if (workers <= 1 || total <= store.partSize) {
        store.extractBatch(std::deque<const Node*>(nodes.begin(), nodes.end()), total);
        return;
    }
    const double share = std::ceil(double(total) / double(workers));
    if (store.extraction) store.extraction->readAhead = false;
    Veltra::Workers threads;
    std::deque<const Node*> batch;
    double sum = 0;
    for (const Node* node : nodes) {
        if (!batch.empty() && sum >= share) {
            startBatch(store, threads, batch, total);
            sum = 0;
        }
        batch.push_back(node);
        sum += double(node->length);
    }
    if (!batch.empty()) startBatch(store, threads, batch, total);
    threads.join();
}

bool isWritten(const Node& node) {
    return node.kind == Veltra::NODE_FILE || node.kind == Veltra::NODE_LINK;
}

// Attributes and times of the extracted nodes; false when interrupted.
bool restoreAll(Veltra& store, const std::vector<const Node*>& nodes, bool apply) {
    for (const Node* node : nodes) {
        if (store.interrupted()) return false;
        store.restoreAttributes(node, apply);
    }
    store.reportAttributes();
    return true;
}

std::string joinParts(const std::set<uint32_t>& parts) {
    std::string text;
    for (uint32_t part : parts) {
        if (!text.empty()) text += ", ";
        text += std::to_string(part);
    }
    return text;
}

}  // namespace

bool Veltra::extract(uint64_t id) {
    // Memory that runs out fails the run with a line of its own; whatever
    // the run made stays as it was, and the next run starts afresh.
    try {
        return extractRun(id);
    } catch (const std::bad_alloc& error) {
        abort = true;
        log->print("Extraction ran out of memory: %s", Log::ERROR, error.what());
        return false;
    }
}

bool Veltra::extractRun(uint64_t id) {
    abort = false;
    if (inSecrets(id)) {
        log->print("Node %llu belongs to a secrets node: extracting the data is not allowed", Log::ERROR,
                   (unsigned long long)id);
        return false;
    }
    bool empty = false;
    {
        std::shared_lock<std::shared_mutex> guard(access);
        empty = tree.empty() || byId.empty();
    }
    if (!checkVault() || empty || workDir.empty()) {
        log->print("%s", Log::ERROR, "Export not possible");
        return false;
    }
    const std::set<uint32_t> missing = missingParts(id);
    if (!missing.empty()) {
        log->print("Partitions %s of container \"%s\" are not found: add them next to the container and repeat "
                   "the extraction",
                   Log::ERROR, joinParts(missing).c_str(), file.c_str());
        return false;
    }
    resetProgress(0);
    interrupt = false;
    {
        std::lock_guard<std::mutex> guard(resumeLock);
        resumeActive = false;
    }
    RunScope scope(*this, id == 0);
    NarrowCache narrow(pyxa);
    const bool apply = madeOnWindows();
    uint64_t total = 0;

    if (id != 0) {
        const auto [parent, node] = this->node(id);
        if (!node) {
            log->print("Node %llu does not exist", Log::ERROR, (unsigned long long)id);
            return false;
        }
        if (node->kind == NODE_FILE || node->kind == NODE_LINK) {
            std::deque<const Node*> batch;
            if (node->kind == NODE_LINK) {
                batch.push_back(node);
            } else {
                for (uint64_t piece : chunks(id)) {
                    const Node* chunk = this->node(piece).second;
                    if (!chunk) continue;
                    batch.push_back(chunk);
                    total += chunk->length;
                }
            }
            if (!batch.empty()) {
                if (parent != 0) makeDirectoryFor(*this, parent);
                else makeRoot(*this);
                extractBatch(std::move(batch), total);
                if (interrupted()) return false;
                // A later chunk stands for its file, whose first chunk holds
                // the attributes and the time.
                const Node* head = node->index != 0 ? this->node(node->first).second : node;
                if (node->kind == NODE_FILE) restoreHardLinks({node});
                restoreAttributes(head ? head : node, apply);
                reportAttributes();
                progress(total, total);
            }
        } else if (node->kind == NODE_DIRECTORY) {
            std::map<uint64_t, const Node*> below;
            collectDescendants(below, id);
            makeRoot(*this);
            bool refused = false;
            const std::string self = extraction::relativePath(*this, id, false, true, &refused);
            // The directory itself, once, whatever it holds: an empty one is
            // all there is to extract, and its time is set on it below.
            if (!refused) {
                makeDirectory(*this, self);
                // The folders below start from its descriptor.
                if (auto disk = extraction::disk(*this); disk && !self.empty() && extraction::foldersInside(*this, id))
                    if (const int folder = disk->openDirectory(self, false); folder >= 0)
                        extraction->hold(id, std::make_shared<platform::Descriptor>(folder));
            }
            // Room for what the run records, taken once.
            extraction->expect(below.size());
            std::vector<const Node*> all, written;
            for (const auto& [childId, child] : below) {
                if (interrupted()) return false;
                total += child->length;
                if (child->kind == NODE_DIRECTORY) makeDirectoryFor(*this, childId);
                all.push_back(child);
                if (!extraction::inSecrets(*this, childId)) written.push_back(child);
            }
            distribute(*this, written, total);
            if (interrupted()) return false;
            restoreHardLinks(all);
            // The directory itself too, after everything below it is in
            // place: writing an entry into it changes its time.
            all.push_back(node);
            if (!restoreAll(*this, all, apply)) return false;
            progress(total, total);
        } else {
            progress(0, 0);
        }
    } else {
        std::vector<const Node*> nodes, all;
        {
            std::shared_lock<std::shared_mutex> guard(access);
            const bool secrets = extraction->secretsInTree;
            for (const auto& [nodeId, node] : byId) {
                if (!node) continue;
                all.push_back(node);
                if (!secrets || !inSecretsLocked(nodeId)) nodes.push_back(node);
            }
        }
        uint64_t records = 0;
        FirstFrame first(*this, nodes);
        // Room for what the run records, taken once.
        extraction->expect(nodes.size());
        makeRoot(*this);
        for (const Node* node : nodes) {
            if (interrupted()) return false;
            total += node->length;
            if (isWritten(*node)) {
                if (!hardLinks.count(node->id)) ++records;
            } else if (node->kind == NODE_DIRECTORY) {
                makeDirectoryFor(*this, node->id);
            }
        }
        resumeBegin(records, total);
        distribute(*this, nodes, total);
        // Every finished node's line is in the file before the steps after
        // the batches, which may take long.
        extraction::flushResume(*this);
        first.join();
        if (interrupted()) return false;
        restoreHardLinks(all);
        if (!restoreAll(*this, all, apply)) return false;
        progress(total, total);
        bool finished = false;
        {
            std::lock_guard<std::mutex> guard(resumeLock);
            finished = !abort && !interrupt && resumeActive;
            if (finished) {
                resumeEntries.clear();
                running.clear();
                resumeActive = false;
            }
        }
        auto disk = extraction::disk(*this);
        if (finished && disk && extraction::kindBelow(*disk, extraction::RESUME_NAME) == extraction::entry_t::REGULAR)
            disk->remove(extraction::RESUME_NAME);
    }

    if (interrupted()) return false;
    if (!abort && deleteParts) releaseParts(collect(id));
    return !abort;
}

}  // namespace orvik
