// The two pack workers: one stores its queue into the container itself on
// the calling thread, the other (one per batch, on threads of its own)
// stores its queue into part files, each saved as soon as it reaches the
// part size.
//
// A worker changes a node's placement only with `access` held exclusively,
// and `written` only under `writtenLock`. A node that cannot be stored sets
// `abort` and the other nodes go on; the pack then fails as a whole.

#include <algorithm>
#include <exception>

#include "runtime/Log.h"
#include "store/VeltraRollback.h"
#include "store/Veltra.h"
#include "store/VeltraGate.h"
#include "store/VeltraReader.h"
#include "store/RunOnThreads.h"

namespace orvik {

namespace {

// Queued node data is flushed into frames every this many bytes, so memory
// never holds more than that of it.
constexpr uint64_t CONTAINER_FLUSH = 524288000;

bool storeNode(Veltra& store, Veltra::Node* node, Pyxa& target, Veltra::PackReads* reads = nullptr) {
    try {
        if (store.store(node, target, reads)) return true;
    } catch (const std::exception& error) {
        store.log->print("%s", Log::ERROR, error.what());
    }
    store.abort = true;
    store.log->print("Node \"%s\" is not added to the container", Log::ERROR, store.path(node->id, false).c_str());
    return false;
}

void place(Veltra& store, Veltra::Node* node, uint8_t where, uint32_t part, const std::string& address) {
    {
        std::unique_lock<std::shared_mutex> guard(store.access);
        node->place = where;
        node->part = part;
        node->address = address;
    }
    std::lock_guard<std::mutex> guard(store.writtenLock);
    store.written.insert(node->id);
}

// Workers share the measure the pack set up; only a caller that did not
// (applying changes) makes the total its own.
void takeTotal(Veltra& store, uint64_t total) {
    if (store.total != total) store.resetProgress(total);
}

// Frames of a part when no frame size is set: a flush of a part builds its
// frames on `threads` threads, which only helps when a part holds several
// frames, so a part of 10 MiB written by 4 threads gets frames of 2.5 MiB
// rather than the one frame of the default 16 MiB.
uint32_t partFrameSize(const Veltra& store) {
    if (store.maxFrame != 0) return store.maxFrame;
    const uint64_t share = store.partSize / std::max<uint16_t>(store.threads, 1);
    return uint32_t(std::clamp<uint64_t>(share, uint64_t(1) << 20, Pyxa::DEFAULT_FRAME_SIZE));
}

// Raw bytes to queue before the next flush of a part that has `room`
// stored bytes left. Taking the room itself as raw bytes, as the first
// flush must, makes flushes ever smaller while compressed data fills the
// part: each fills only a share of what is left, in one small frame after
// another. So the room is scaled by how much the data has shrunk so far,
// aiming at half of it, so a part overshoots its size only when its data
// suddenly compresses less than half as well as before.
uint64_t flushAfter(uint64_t room, uint64_t raw, uint64_t stored) {
    if (raw == 0 || stored == 0 || stored >= raw) return room;
    const double scaled = double(room) * double(raw) / double(stored) / 2;
    return scaled <= double(room) ? room : scaled >= 1e18 ? uint64_t(1e18) : uint64_t(scaled);
}

// Runs a worker's body so that no exception leaves it (a part worker runs
// on a thread of its own): the failure is logged and fails the pack.
template <class Body>
void guarded(Veltra& store, Body body) {
    try {
        body();
    } catch (const std::exception& error) {
        store.abort = true;
        store.log->print("%s", Log::ERROR, error.what());
    }
}

}  // namespace

void Veltra::packQueue(std::vector<Node*> queue, Pyxa* target, uint32_t part, uint64_t bytes, PackReads* reads) {
    guarded(*this, [&] {
        takeTotal(*this, bytes);
        if (interrupted() || !target) return;
        const std::string address = target->path();
        // Queuing a node looks its source file up several times, which for
        // many small files costs more than their bytes: the nodes up to each
        // flush are queued side by side (the format object orders records
        // by id, so its frames do not depend on the order), then placed and
        // reported one by one in queue order.
        const size_t workers = std::max<uint16_t>(threads, 1);
        std::vector<uint8_t> stored;
        for (size_t begin = 0; begin < queue.size();) {
            size_t end = begin;
            uint64_t pending = 0;
            while (end < queue.size() && pending < CONTAINER_FLUSH) {
                if (queue[end]) pending += queue[end]->length;
                ++end;
            }
            stored.assign(end - begin, 0);
            const std::string failure = runOnThreads(end - begin, workers, [&](size_t i) {
                Node* node = queue[begin + i];
                // The flag alone: interrupted() logs, and the loop below says it once.
                if (node && !interrupt.load()) stored[i] = storeNode(*this, node, *target, reads) ? 1 : 0;
            });
            if (!failure.empty()) {
                abort = true;
                log->print("%s", Log::ERROR, failure.c_str());
            }
            for (size_t i = begin; i < end; ++i) {
                if (interrupted()) return;
                Node* node = queue[i];
                if (!node) continue;
                if (stored[i - begin]) place(*this, node, IN_CONTAINER, part, address);
                report(node);
            }
            begin = end;
            if (pending >= CONTAINER_FLUSH) {
                // Nothing written for queued data means the frames failed (a
                // source that changed, a full disk) or an interrupt stopped
                // them: the container must not be saved.
                if (target->flush() == 0) abort = true;
            }
        }
    });
}

void Veltra::packParts(std::vector<Node*> queue, uint32_t part, uint64_t bytes) {
    guarded(*this, [&] {
        takeTotal(*this, bytes);
        if (interrupted()) return;

        // Before the object: its queue reads through it until it is gone.
        PackReads reads(*this);
        Pyxa object(fw, log);
        object.setMethod(method);
        object.setInfo(pyxa.info());
        object.setCallback([this](uint64_t count, Pyxa::event_t event) { onBuffer(count, event); });
        object.setStop([this] { return interrupt.load(); });
        object.setVault(vault);
        object.setReadOnly(readOnly);
        if (!object.setPassword(password, salt, keyBits)) {
            abort = true;  // never write a part without the encryption asked for
            return;
        }
        object.setLimits(maxBox, partFrameSize(*this), minFrame, cacheCapacity());
        object.setThreads(gate.enabled() ? threads : 1);
        // Part after part is built in the pages of the frames before.
        object.setKeepBuffers(true);
        {
            std::lock_guard<std::mutex> guard(writtenLock);
            if (uid.empty()) uid = storeUid();
        }

        std::string partFileName = partName(part);
        uint64_t partBytes = 0;  // stored bytes this part holds
        if (fs.type(partFileName, false) == Filesystem::REGULAR) {
            partBytes = fs.size(partFileName);
            if (!queue.empty() && queue.front() && partBytes + queue.front()->length > partSize) {
                part = uint32_t(++partCounter);
                partFileName = partName(part);
                partBytes = 0;
            }
        }
        // A part that is there already takes more only when it is this
        // container's: another container's part of that name is never
        // written into (its open fails).
        auto usePart = [&] {
            object.setFile(partFileName);
            if (fs.type(partFileName, false) == Filesystem::REGULAR) object.expectPart(uid, part, file);
            object.setUid(uid);
            object.setPart(part, 0);
        };
        usePart();

        PartRollback rollback(*this);
        uint64_t placed = 0;  // nodes placed in the current part
        // A flush or save that an interrupt stopped did not fail: the part's
        // nodes go back without a failure of their own.
        auto giveUp = [&]() {
            if (interrupt.load()) rollback.undo();
            else rollback.fail(partFileName);
        };
        // Saves the current part; false (rolled back) when it cannot be saved.
        auto savePart = [&]() {
            if (!object.save()) {
                giveUp();
                return false;
            }
            dropPartReader(partFileName);
            rollback.clear();
            placed = 0;
            return true;
        };

        uint64_t pending = 0;
        uint64_t rawFlushed = 0, storedFlushed = 0;  // of this worker, for the ratio
        // A full part is saved at once, but the next number is taken only
        // when a node goes into it: the container's header names the
        // highest part, and a number with no file behind it would name a
        // part that never existed.
        bool full = false;
        for (Node* node : queue) {
            if (interrupted()) {
                rollback.undo();
                return;
            }
            if (!node) continue;
            if (full) {
                part = uint32_t(++partCounter);
                partFileName = partName(part);
                usePart();
                partBytes = 0;
                full = false;
            }
            rollback.save(*node);
            if (storeNode(*this, node, object, &reads)) {
                place(*this, node, IN_PART, part, partFileName);
                ++placed;
            }
            report(node);
            pending += node->length;
            const uint64_t room = partSize > partBytes ? partSize - partBytes : 0;
            if (pending < flushAfter(room, rawFlushed, storedFlushed)) continue;

            GateHold hold(gate, Gate::FLUSH);
            const uint64_t flushed = object.flush();
            if (flushed == 0 && pending != 0) {
                // Queued data that produced no frame: the part is broken.
                giveUp();
                return;
            }
            partBytes += flushed;
            rawFlushed += pending;
            storedFlushed += flushed;
            pending = 0;
            if (partBytes < partSize) continue;
            if (!savePart()) return;
            if (interrupted()) return;
            full = true;
        }
        // A part whose nodes hold no data (directories, empty files) is still
        // written: its nodes name it, and opening looks for it.
        if (!full && (object.isLoaded() || placed != 0)) {
            GateHold hold(gate, Gate::FLUSH);
            savePart();
        }
    });
}

}  // namespace orvik
