// Packing: the whole tree is written into a new container in the working
// directory, its data either into the container itself or spread over part
// files by parallel workers, and the store is then attached to the new
// container as if it had been opened.
//
// A pack that fails leaves the tree as it was (the pack guard puts every
// placement back), removes the parts it wrote and never writes the
// container: its format object is dropped unsaved with its temporary file.
// The search graph an add left building runs beside the frames and is waited
// for only where the index is written; a pack that fails stops it.

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include "format/coder.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "runtime/platform/LargePages.h"
#include "runtime/platform/Path.h"
#include "store/VeltraRollback.h"
#include "store/Veltra.h"
#include "store/VeltraReader.h"

namespace orvik {

namespace {

// `busy` while the pack runs. Readers sample it under `access`, so it is
// changed only with `access` held exclusively; destroy it where the thread
// does not hold `access`.
class PackRunning {
public:
    explicit PackRunning(Veltra& store) : store_(store) { set(true); }
    ~PackRunning() { set(false); }
    PackRunning(const PackRunning&) = delete;
    PackRunning& operator=(const PackRunning&) = delete;

private:
    void set(bool value) {
        std::unique_lock<std::shared_mutex> guard(store_.access);
        store_.busy = value;
        store_.packing = value;
    }
    Veltra& store_;
};

// Whatever way the pack ends, no path cached during it survives (nodes got
// new addresses, or their old ones back) and no part reader of a part the
// sweep may have removed is kept; the read gate is off again.
class PackEnd {
public:
    explicit PackEnd(Veltra& store) : store_(store) {}
    ~PackEnd() {
        store_.clearPaths();
        store_.dropPartReaders();
        store_.gate.enable(0);
    }
    PackEnd(const PackEnd&) = delete;
    PackEnd& operator=(const PackEnd&) = delete;

private:
    Veltra& store_;
};

// The highest N of the files "<name>_N.sbp" next to the container, whatever
// container they belong to: a new part must never take the name of a file
// that exists, or it would be written into that file.
uint32_t highestPartFile(const Veltra& store) {
    const std::string prefix = store.name + "_";
    const std::string directory(platform::parent(store.partName(0)));
    uint32_t highest = 0;
    store.fs.readDir(directory.empty() ? std::string(".") : directory, Veltra::PART_EXTENSION, false,
                     [&](Filesystem::type_t type, std::string_view entry) {
                         if (type != Filesystem::REGULAR) return;
                         const std::string base = store.fs.fileComponents(entry, false, false).first;
                         if (base.size() <= prefix.size() || base.compare(0, prefix.size(), prefix) != 0) return;
                         const std::string digits = base.substr(prefix.size());
                         if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return;
                         highest = std::max(highest, uint32_t(std::stoul(digits)));
                     });
    return highest;
}

// Builds the queued frames of the container on a thread of its own; a
// flush that writes nothing fails the pack. Joined at the latest when it
// goes out of scope, so no early return leaves it running.
class Flusher {
public:
    Flusher() = default;
    ~Flusher() { join(); }
    Flusher(const Flusher&) = delete;
    Flusher& operator=(const Flusher&) = delete;

    void start(Veltra& store, Pyxa& container) {
        auto flush = [&store, &container] {
            try {
                if (container.flush() == 0) store.abort = true;
            } catch (const std::exception& error) {
                store.abort = true;
                store.log->print("%s", Log::ERROR, error.what());
            }
        };
        try {
            thread_ = std::thread(flush);
        } catch (const std::system_error&) {
            flush();  // no thread to spare: the frames are built here
        }
    }
    void join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

// Whatever way the pack ends, no build of the search graph outlives it: a
// cancel comes back at once rather than after the graph of a million names,
// and a graph cut short is dropped and built again by the next pack, so a
// container never stores a part of one.
class GraphStop {
public:
    explicit GraphStop(Veltra& store) : store_(store) {}
    ~GraphStop() {
        if (store_.hnsw.stopBuild()) store_.reindexDue = true;
    }
    GraphStop(const GraphStop&) = delete;
    GraphStop& operator=(const GraphStop&) = delete;

private:
    Veltra& store_;
};

// The graph of the names, waited for with an eye on the interrupt: the
// graph may still need many seconds when everything else is written. The
// build lets each name's vector go once the graph holds its copy: their
// pages go back as it runs (once a second), or all of them would stand
// beside the whole graph at its end.
bool graphReady(Veltra& store) {
    for (unsigned waits = 1; !store.hnsw.waitBuild(std::chrono::milliseconds(50)); ++waits) {
        if (store.interrupted()) return false;
        if (waits % 20 == 0) platform::returnFreedMemory();
    }
    return true;
}

// The settings records of a pack's map, which the store's map keeps once
// the container stands: an open of the container leaves its map the same
// (the node records it hands to the tree and erases, the graph's bytes it
// gives back), so decoding the blob just written would only make them again.
class KeptSettings {
public:
    explicit KeptSettings(const EXIF& records) {
        for (const char* key : KEYS) {
            std::vector<char> value;
            if (records.get(EXIF::hash(key), value)) values_.emplace_back(key, std::move(value));
        }
    }
    // Replaces what `map` holds by the settings (its method stays).
    void into(EXIF& map) const {
        map.clear();
        for (const auto& [key, value] : values_) map.setBytes(key, value);
    }

private:
    // What writeSettings writes, "hnsw" aside, and the node count.
    static constexpr const char* KEYS[] = {"os",  "mtime",     "owner", "editable", "copypass",
                                           "idw", "embedding", "count", "segmentation"};
    std::vector<std::pair<const char*, std::vector<char>>> values_;
};

bool hasUnprotectedSecrets(const Veltra& store) {
    std::shared_lock<std::shared_mutex> guard(store.access);
    for (const auto& [id, node] : store.byId)
        if (node && node->kind == Veltra::NODE_SECRETS) return store.password.empty();
    return false;
}

}  // namespace

bool Veltra::pack() {
    if (hasUnprotectedSecrets(*this)) {
        log->print("%s", Log::ERROR, "Container with secrets requires encryption: set the password before packing");
        return false;
    }
    bool emptyTree = false;
    {
        std::shared_lock<std::shared_mutex> guard(access);
        emptyTree = tree.empty() || byId.empty();
    }
    if (emptyTree || workDir.empty() || name.empty()) {
        log->print("%s", Log::ERROR, "Import not possible");
        return false;
    }

    interrupt = false;
    if (reindexDue) {
        // An earlier pack stopped the graph unfinished: it is built again
        // beside this pack's frames.
        reindexDue = false;
        std::unique_lock<std::shared_mutex> lock(access);
        hnsw.deferAdds(true);
        reindexLocked();
        hnsw.deferAdds(false);
    }
    GraphStop graphStop(*this);
    const char separator[2] = {platform::separator, 0};
    const std::string target = fw->format("%s%s%s.%s", workDir.c_str(), separator, name.c_str(), CONTAINER_EXTENSION);
    if (target.empty()) {
        log->print("%s", Log::ERROR, "File address to container could not be created");
        return false;
    }
    {
        std::unique_lock<std::shared_mutex> guard(access);
        file = target;
    }

    abort = false;
    const uint32_t previousLast = std::max(lastPart(), highestPartFile(*this));
    partCounter = int32_t(previousLast);
    resetProgress(0);
    {
        std::lock_guard<std::mutex> guard(writtenLock);
        written.clear();
    }
    // Destroyed in reverse order: the guard puts placements back before
    // `busy` is cleared, so a reader never takes a half-restored node for
    // one stored in a container.
    PackEnd end(*this);
    PackRunning running(*this);
    // Every flush of every part builds its frames on the encoders of the
    // frames before, not on fresh windows.
    coders::KeepContexts keepContexts;
    PackGuard guard(*this, previousLast);

    if (uid.empty()) uid = storeUid();
    // Outlives the container: the records it queues read through it. Made
    // only for a pack into the container itself (the part workers have their
    // own), so no directory stays open for it otherwise.
    std::optional<PackReads> reads;
    // Held apart so that a saved container, with its index of every frame
    // and the map it wrote, can go to the teardown rather than be freed on
    // the caller's return; an unsaved one is dropped here, with its
    // temporary file, before the pack returns.
    auto owned = std::make_unique<Pyxa>(fw, log);
    Pyxa& container = *owned;
    container.setUid(uid);
    container.setPart(0, 0);
    container.setFile(target);
    container.setMethod(method);
    container.setInfo(pyxa.info());
    container.setCallback([this](uint64_t bytes, Pyxa::event_t event) { onBuffer(bytes, event); });
    // The frames are most of a pack's time: an interrupt must reach them,
    // not only the walk over the nodes.
    container.setStop([this] { return interrupt.load(); });
    container.setVault(vault);
    container.setReadOnly(readOnly);
    container.setReplaceExisting(replaceExisting);
    // A refused key size would write the data without encryption.
    if (!container.setPassword(password, salt, keyBits)) return false;
    container.setLimits(maxBox, maxFrame, minFrame, cacheCapacity());
    container.setThreads(threads);
    if (!container.create()) return false;

    guard.snapshot();

    std::vector<Node*> queue;
    std::vector<Node*> all;
    uint64_t bytes = 0;
    {
        std::shared_lock<std::shared_mutex> lock(access);
        all.reserve(byId.size());
        for (const auto& [id, node] : byId) {
            if (interrupted()) return false;
            if (!node) continue;
            bytes += node->length;
            all.push_back(node);
            if (threads < 2 || bytes <= partSize) queue.push_back(node);
        }
    }
    resetProgress(bytes);
    const bool split = threads >= 2 && bytes > partSize;

    if (interrupted()) return false;
    if (fs.type(workDir, false) != Filesystem::DIRECTORY) fs.makePath(workDir);

    // Declared after `container`, so it is joined before the container goes.
    Flusher flusher;
    if (!split) {
        reads.emplace(*this);
        packQueue(std::move(queue), &container, uint32_t(++partCounter), bytes, &*reads);
        // The frames are built now rather than by the save below, on a
        // thread of their own while this one writes the records: those need
        // the search index, which may still be building on other threads
        // after an add. The frames are the same: one packing of the same
        // queue either way.
        if (!interrupted() && !abort && container.hasQueued()) flusher.start(*this, container);
    } else {
        queue.clear();
        gate.enable(optimize ? uint8_t(std::min<uint16_t>(threads, 255)) : 0);
        const uint64_t batch = (bytes + threads - 1) / threads;
        Workers workers;
        auto hand = [&](std::vector<Node*>& nodes) {
            if (abort) return;  // a failed worker stops the start of further ones
            try {
                workers.start(&Veltra::packParts, this, std::move(nodes), uint32_t(++partCounter), bytes);
            } catch (const std::system_error& error) {
                abort = true;
                log->print("%s", Log::ERROR, error.what());
            }
            nodes.clear();
        };
        uint64_t gathered = 0;
        for (Node* node : all) {
            if (interrupted()) break;
            if (gathered > batch) {
                hand(queue);
                gathered = node->length;
            } else {
                gathered += node->length;
            }
            queue.push_back(node);
        }
        if (!interrupt && !queue.empty()) hand(queue);
        workers.join();
        if (interrupted()) return false;
    }
    if (interrupted()) return false;
    // Every node is handed out: the list goes before the records are made.
    const size_t nodes = all.size();
    std::vector<Node*>().swap(all);

    EXIF records(fw, log);
    records.setMethod(recordsMethod());
    // Every node record has a key of its own (its index number or its
    // parent and id): they are appended, a few bytes each, not a block and
    // a table node each; the settings after them go in as usual.
    records.appendNew(true, nodes * 4);
    {
        std::unique_lock<std::shared_mutex> lock(access);
        uint64_t number = 0;
        for (const auto& [parent, children] : tree) {
            for (const auto& [id, node] : children) {
                if (interrupted()) return false;
                if (writeRecords(records, parent, &node, number)) ++number;
            }
        }
        records.appendNew(false);
        records.setNumber("count", number);
    }
    // The attribute records join the container's queue: never while that
    // queue is being packed.
    flusher.join();
    // The queued data went as its frames were built, while the records
    // filled the map: those pages go back before the graph's bytes and the
    // map's payload are made.
    platform::returnFreedMemory();
    if (interrupted()) return false;
    // The settings hold the index, the only record that needs the graph,
    // so the node records above were written while the graph was still
    // being built; the map's encoder, too, takes the records that come
    // before the index (the map orders its records by key) while it is, and
    // waits for the graph only when it comes to the index. A pack that
    // failed already does not wait for it.
    std::optional<KeptSettings> kept;
    bool recorded = false;
    {
        std::shared_lock<std::shared_mutex> lock(access, std::defer_lock);
        auto graphDone = [this] {
            if (!graphReady(*this)) return false;
            // The build's threads let go of their scratch, and the graph of
            // what only additions use: those pages go back before the
            // graph's bytes are encoded.
            platform::returnFreedMemory();
            return true;
        };
        // `access` is held shared from the settings on, while the graph is
        // waited for too (its threads never take it): it is taken before
        // the map's own lock, as where the node records were written.
        if (!abort) {
            lock.lock();
            writeSettings(records, true, split, graphDone);
        }
        kept.emplace(records);
        // The "hnsw" record is written here, from the tree's parents and the
        // graph, straight into the map's encoder: `access` stays held from
        // the settings on, so no change of the tree or the graph comes
        // between its size and its bytes.
        std::vector<char> dumped = records.take();
        if (lock.owns_lock()) lock.unlock();
        if (interrupted()) return false;
        // A map that could not be made is no container: without its
        // records it would open as an empty tree.
        recorded = !dumped.empty();
        {
            std::unique_lock<std::shared_mutex> attrsLock(access);
            storeAttrs(container);
        }
        container.setMeta(std::move(dumped));
    }
    container.setPart(0, uint32_t(partCounter.load()));

    const bool success =
        !abort && recorded && container.save() && fs.type(target, false) == Filesystem::REGULAR;
    if (success) {
        guard.commit();
        {
            std::unique_lock<std::shared_mutex> lock(access);
            file = target;
            pyxa.setFile(target);
            pyxa.setUid(uid);
            pyxa.setPart(0, uint32_t(partCounter.load()));
            kept->into(meta);
            searchRecordHollow = false;
        }
        // The save let go of the container's file and locks and nothing
        // queued is left, so what remains touches nothing of the store.
        flusher.join();
        teardown.hand(std::move(owned));
        // Every node lies in the new container now: no source path or place
        // is read again, and a rollback needs them no more.
        sources.clear(&teardown);
        sourceFiles.clear();
        scanParts();  // the sweep removed the parts of the container's previous version
    }
    progress(bytes, bytes);
    return success;
}

}  // namespace orvik
