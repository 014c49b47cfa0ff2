#pragma once

// The graph index of the fuzzy name search: a wrapper over hnswlib's
// HierarchicalNSW that owns the space and the graph, adds and queries vectors
// on a small pool of threads, and writes and reads the graph as bytes (the
// "hnsw" record of a container).
//
// Every method catches its own exceptions and logs them as
// "\"HNSW:%s\": %s" (method, text); the wrapper's own messages go out as
// "%s: %s" with "HNSW" first.
//
// Threads: the search reads the index on the GUI thread while the worker may
// rebuild it, so replacing or dropping the graph (init, index, load, clear,
// setEf) is exclusive, while adds, queries and saves share the graph (hnswlib
// allows concurrent insertions and searches).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "store/ByteSink.h"

namespace orvik {

class Framework;
class Log;
class HNSWGraph;
class HNSWSpace;

class HNSW {
public:
    HNSW(Framework* fw, Log* log);
    ~HNSW();
    HNSW(const HNSW&) = delete;
    HNSW& operator=(const HNSW&) = delete;

    // Prepares the space: "l2", "ip", or "cosine" (inner product over
    // normalised vectors). Nothing once an index is ready, for an empty name
    // or a dimension of 0; an unknown name leaves no space.
    void init(const std::string& space, uint16_t dimension);

    // Creates an empty graph on the space.
    void index(uint64_t maxElements, uint64_t M, uint64_t efConstruction, uint64_t seed);

    // Adds vectors under labels (or under the element counter + i when no
    // labels are given); an existing label gets its vector replaced.
    // threads 0: the wrapper's own count.
    void add(const std::vector<std::vector<float>>& vectors,
             const std::vector<uint64_t>& labels = {}, uint16_t threads = 0);
    // The same, taking the vectors over: a deferred build keeps them
    // without a copy (a rebuild hands in hundreds of megabytes of them).
    void add(std::vector<std::vector<float>>&& vectors, std::vector<uint64_t>&& labels = {},
             uint16_t threads = 0);

    // While on, add() hands its vectors to a build of its own and returns as
    // soon as that build holds the graph: every other call waits until the
    // build is done (a query breadth set meanwhile is applied at its end),
    // so callers see the same graph, only the caller of add() goes on.
    void deferAdds(bool on) { deferred_ = on; }

    // Stops a deferred add that still runs and waits for its threads (each
    // ends with the insertion it has in hand). A graph left unfinished is
    // dropped, as if never made (empty() then), so a part of a graph is never
    // searched or written. True when one was dropped.
    bool stopBuild();
    // True once no deferred add runs; waits up to `wait` for that, so a
    // caller can look at its own stop flag between waits.
    bool waitBuild(std::chrono::milliseconds wait);

    // k labels and k distances per query vector, nearest first; slots without
    // a hit keep label 0 and the largest float.
    void query(std::vector<uint64_t>& labels, std::vector<float>& distances,
               const std::vector<std::vector<float>>& vectors, uint64_t k, uint16_t threads = 0);

    // Appends the serialised graph; nothing without an index.
    void save(std::vector<char>& out);
    // The same bytes handed to `sink` in order, for a writer that never
    // holds them whole; true with nothing handed on without an index, false
    // (logged when it threw) once the sink refused a piece.
    bool save(const ByteSink& sink);
    // How many bytes save gives for the graph as it is; 0 without an index.
    uint64_t savedSize() const;

    // Reads a serialised graph after checking every field; room for
    // max(element count, capacity) elements. Nothing when an index is ready
    // or data, size or capacity is 0. Afterwards empty() tells the outcome.
    void load(const char* data, uint64_t size, uint64_t capacity);

    // Reads a serialised graph ahead of load, on any thread and without
    // touching the index: every check of load runs here, nothing is logged.
    // A later load of the same bytes (same place and size) and capacity on
    // an "l2" space of the same dimension takes this graph instead of
    // reading them again; dropPrepared forgets it. True when a graph was
    // read: that load then reads none of the bytes, so the caller may give
    // their memory back. After false the caller keeps them unchanged until
    // the load.
    // `taken` hears of the bytes as they are copied (HNSWGraph::read).
    bool prepare(const char* data, uint64_t size, uint64_t capacity, uint16_t dimension,
                 const std::function<void(const char*, size_t)>& taken = {});
    void dropPrepared();

    // Drops graph and space; the thread count returns to its default.
    void clear();

    // destination[j] = source[j] / (|source| + 1e-30).
    void normalize(const std::vector<float>& source, std::vector<float>& destination);

    // Runs fn(index, thread number) for every index of [first, end) on
    // `threads` threads (0: the default count; 1: on the calling thread).
    // Every thread started is joined; the first failure (of a call or of a
    // thread start) stops the rest, is logged, and gives false.
    bool pool(uint64_t first, uint64_t end, uint16_t threads,
              const std::function<void(uint64_t, uint16_t)>& fn);

    bool empty() const;       // no index is ready
    uint64_t count() const;   // elements of the graph; 0 without one
    void setEf(uint64_t ef);  // query breadth of an existing graph
    void setThreads(uint16_t threads);
    uint16_t threads() const;
    uint16_t dimension() const;
    std::string spaceName() const;
    // Labels of the graph's elements, for checks against the node tree.
    std::vector<uint64_t> labels() const;

    // Half the hardware threads, at least 1.
    static uint16_t defaultThreads();

private:
    struct Batch {
        std::vector<std::vector<float>> vectors;
        std::vector<uint64_t> labels;
    };
    // add() of either kind; `taken` holds the vectors when the caller gave
    // them over, else a deferred build copies them.
    void addFrom(const std::vector<std::vector<float>>& vectors, const std::vector<uint64_t>& labels,
                 uint16_t threads, std::shared_ptr<Batch> taken);
    void addOne(const std::vector<float>& vector, uint64_t label, std::vector<float>& buffer);
    // Vectors of the graph's dimension and enough labels, with the graph's
    // lock held; logs the refusal.
    bool acceptsLocked(const std::vector<std::vector<float>>& vectors, const std::vector<uint64_t>& labels) const;
    // add() of accepted vectors with the graph's lock held; false when
    // stopBuild() cut it short. With `spent` (the vectors themselves, owned
    // by the build) each vector goes as soon as the graph holds its copy,
    // so a long build never holds every name's vector twice.
    bool addLocked(const std::vector<std::vector<float>>& vectors, const std::vector<uint64_t>& labels,
                   uint16_t threads, std::vector<std::vector<float>>* spent = nullptr);
    // Starts a deferred add; false when no thread could be started.
    bool addDeferred(std::shared_ptr<Batch> batch, uint16_t threads);
    void logException(const char* method, const char* text) const;
    // The prepared graph for load's arguments, with its space put in place
    // of the current one (an equal "l2" space); null when none matches.
    std::unique_ptr<HNSWGraph> takePreparedLocked(const char* data, uint64_t size, uint64_t capacity);

    bool cosine_ = false;
    bool ready_ = false;
    bool filled_ = false;
    std::string spaceName_;
    uint64_t counter_ = 0;
    uint16_t dimension_ = 0;
    uint16_t threads_;
    std::unique_ptr<HNSWGraph> graph_;
    std::unique_ptr<HNSWSpace> space_;
    Log* log_;
    mutable std::shared_mutex guard_;
    struct Prepared;
    std::mutex preparedLock_;
    std::unique_ptr<Prepared> prepared_;  // preparedLock_
    std::atomic<bool> deferred_{false};
    std::thread build_;        // the last deferred add
    std::atomic<bool> stopping_{false};  // stopBuild() asks the running add to end
    std::mutex pendingLock_;   // guards the four below
    bool building_ = false;    // a deferred add holds the graph
    bool cut_ = false;         // the last deferred add was stopped and its graph dropped
    uint64_t pendingEf_ = 0;   // query breadth set while it does
    std::condition_variable built_;  // building_ went false
};

}  // namespace orvik
