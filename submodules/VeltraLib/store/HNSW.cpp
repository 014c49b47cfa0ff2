/*
 * Keeps a nearest neighbour graph and lets searches, additions, saves and loads share it between
 * threads. init() chooses the metric, then index() makes an empty graph or load() reads a stored
 * one, and add() and query() work on it. Additions hold guard_ shared, as searches do, while
 * whatever creates, replaces or drops graph_ holds it exclusively. With deferred_ set, an addition
 * runs on the build_ thread, which keeps guard_ exclusively until it ends; pendingLock_ covers the
 * few fields that must stay reachable meanwhile.
 */
#include "store/HNSW.h"

#include <atomic>
#include <cfloat>
#include <cmath>
#include <exception>
#include <future>
#include <mutex>
#include <thread>

#include "runtime/Log.h"
#include "store/HNSWGraph.h"

namespace orvik {

namespace {

const char* const COMPONENT = "HNSW";

// Scales to unit length: {3, 4} has a squared sum of 25, so a scale of 1/5 and a result of {0.6,
// 0.8}. The tiny addend keeps an all-zero vector from dividing by zero; it stays all zeros.
void normalizeInto(const std::vector<float>& source, std::vector<float>& destination) {
    float norm = 0.0f;
    for (float value : source) norm += value * value;
    const float scale = 1.0f / (std::sqrt(norm) + 1e-30f);
    destination.resize(source.size());
    for (size_t j = 0; j < source.size(); ++j) destination[j] = source[j] * scale;
}

}  // namespace

// A graph read ahead of load(), with the arguments it was read for, which load() must repeat to
// get it. The graph is declared after its space so that it is destroyed first, as it points into
// that space.
struct HNSW::Prepared {
    const char* data = nullptr;
    uint64_t size = 0;
    uint64_t capacity = 0;
    uint16_t dimension = 0;
    std::unique_ptr<HNSWSpace> space;
    std::unique_ptr<HNSWGraph> graph;
};

HNSW::HNSW(Framework*, Log* log) : threads_(defaultThreads()), log_(log) {}

HNSW::~HNSW() {
    // The graph goes with the wrapper: a build of a million names is not
    // waited for to the end.
    stopping_ = true;
    // The build thread works on this object's members, so none of them may be destroyed before it
    // ends.
    if (build_.joinable()) build_.join();
}

// Half of the hardware threads, but at least one: 16 gives 8, and 1 gives 1. A report of 0,
// meaning the number is unknown, also gives 1.
uint16_t HNSW::defaultThreads() {
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware < 2 ? 1 : uint16_t(std::min<unsigned>(hardware / 2, 65535));
}

void HNSW::logException(const char* method, const char* text) const {
    if (log_) log_->print("\"HNSW:%s\": %s", Log::ERROR, method, text);
}

// Has no effect once an index is ready; clear() must come first. An unknown name leaves space_
// null, which index() and load() report when they are called.
void HNSW::init(const std::string& space, uint16_t dimension) {
    try {
        std::unique_lock lock(guard_);
        if (ready_ || space.empty() || dimension == 0) return;
        dimension_ = dimension;
        spaceName_ = space;
        space_.reset();
        // Cosine is inner product over unit vectors, so this flag makes both addOne() and query()
        // normalize what they are given.
        cosine_ = space == "cosine";
        if (space == "l2")
            space_ = std::make_unique<HNSWSpace>(HNSWSpace::L2, dimension);
        else if (space == "ip" || cosine_)
            space_ = std::make_unique<HNSWSpace>(HNSWSpace::INNER_PRODUCT, dimension);
    } catch (const std::exception& e) {
        logException("orvik::HNSW::init", e.what());
    }
}

void HNSW::index(uint64_t maxElements, uint64_t M, uint64_t efConstruction, uint64_t seed) {
    try {
        std::unique_lock lock(guard_);
        if (ready_) {
            if (log_) log_->print("%s: %s", Log::WARNING, COMPONENT, "Index is already create");
            return;
        }
        if (graph_) {
            if (log_) log_->print("%s: %s", Log::WARNING, COMPONENT, "Index is already initiated");
            return;
        }
        if (!space_) {
            if (log_) log_->print("%s: %s", Log::ERROR, COMPONENT, "Vector space is not initialized");
            return;
        }
        // The graph works on *space_, so space_ must stay in place for as long as this graph
        // lives.
        graph_ = std::make_unique<HNSWGraph>(*space_, maxElements, M, efConstruction, seed);
        counter_ = 0;
        ready_ = true;
        filled_ = false;
    } catch (const std::exception& e) {
        logException("orvik::HNSW::index", e.what());
    }
}

// The buffer is scratch memory for the normalized copy and keeps its capacity between calls.
// Threads adding at the same time must each bring their own.
void HNSW::addOne(const std::vector<float>& vector, uint64_t label, std::vector<float>& buffer) {
    if (cosine_) {
        normalizeInto(vector, buffer);
        graph_->add(buffer.data(), label);
    } else {
        graph_->add(vector.data(), label);
    }
}

void HNSW::add(const std::vector<std::vector<float>>& vectors, const std::vector<uint64_t>& labels,
               uint16_t threads) {
    addFrom(vectors, labels, threads, nullptr);
}

// Takes the vectors over, so a deferred build needs no second copy and can free each one once it
// is in the graph. The references handed on point into the batch, which the local pointer keeps
// alive until addFrom() returns, even if the build thread could not be started.
void HNSW::add(std::vector<std::vector<float>>&& vectors, std::vector<uint64_t>&& labels, uint16_t threads) {
    std::shared_ptr<Batch> taken;
    try {
        taken = std::make_shared<Batch>(Batch{std::move(vectors), std::move(labels)});
    } catch (const std::exception& e) {
        logException("orvik::HNSW::add", e.what());
        return;
    }
    addFrom(taken->vectors, taken->labels, threads, taken);
}

void HNSW::addFrom(const std::vector<std::vector<float>>& vectors, const std::vector<uint64_t>& labels,
                   uint16_t threads, std::shared_ptr<Batch> taken) {
    try {
        if (vectors.empty()) return;
        if (deferred_) {
            {
                // This shared lock has to be gone before addDeferred(): the build thread wants
                // guard_ exclusively and this thread waits until it has it, so keeping the lock
                // would block both for ever.
                std::shared_lock lock(guard_);
                if (!acceptsLocked(vectors, labels)) return;
            }
            // Only the caller adds, so nothing changes the graph in between.
            if (!taken) taken = std::make_shared<Batch>(Batch{vectors, labels});
            // False means that no thread could be started; the batch is then added below, on the
            // caller's thread.
            if (addDeferred(std::move(taken), threads)) return;
        }
        // Shared: searches may go on while names are added. Only the worker
        // thread adds, so the counters below have a single writer.
        std::shared_lock lock(guard_);
        if (acceptsLocked(vectors, labels)) addLocked(vectors, labels, threads);
    } catch (const std::exception& e) {
        logException("orvik::HNSW::add", e.what());
    }
}

// Returns once the build thread has guard_, not once the build is done. Later calls that need
// guard_ therefore wait for the result and don't see a half-built graph. waitBuild() and
// stopBuild() follow or end the build.
bool HNSW::addDeferred(std::shared_ptr<Batch> batch, uint16_t threads) {
    // A previous build has released the graph by now or releases it soon:
    // this add's caller took the graph exclusively before (index()).
    if (build_.joinable()) build_.join();
    // Cleared only after the join, so that a stop request meant for the previous build still
    // reaches it and doesn't cut this one.
    stopping_ = false;
    auto holding = std::make_shared<std::promise<void>>();
    std::future<void> held = holding->get_future();
    {
        std::lock_guard<std::mutex> pending(pendingLock_);
        // Set before the thread starts, so that waitBuild() and setEf() can't take the build for
        // finished before it has begun.
        building_ = true;
        cut_ = false;
        pendingEf_ = 0;
    }
    try {
        build_ = std::thread([this, holding, batch, threads]() mutable {
            std::unique_lock<std::shared_mutex> lock(guard_, std::defer_lock);
            try {
                lock.lock();
            } catch (...) {
            }
            // Reached whether or not the lock was obtained; otherwise the caller would wait on the
            // future for ever.
            holding->set_value();
            bool cut = false;
            if (lock.owns_lock()) {
                try {
                    cut = !addLocked(batch->vectors, batch->labels, threads, &batch->vectors);
                } catch (const std::exception& e) {
                    logException("orvik::HNSW::add", e.what());
                }
                if (cut) {
                    // A partial graph is dropped whole. The state goes back to what it was before
                    // index(), with the space and dimension kept, so index() or load() can start
                    // again without init().
                    graph_.reset();
                    counter_ = 0;
                    ready_ = filled_ = false;
                } else if (graph_) {
                    // A whole rebuild is followed by searches and saves,
                    // rarely by another addition: what additions alone use
                    // goes until one comes.
                    graph_->settle();
                }
            }
            // The vectors go as soon as the graph holds its copies of them.
            batch.reset();
            {
                std::lock_guard<std::mutex> pending(pendingLock_);
                // Applied under pendingLock_ before building_ falls. A setEf() call thus either
                // leaves its value in time to be used here, or sees that the build is over and
                // sets it directly. Zero means that no value was left.
                if (pendingEf_ != 0 && graph_ && lock.owns_lock()) graph_->setEf(pendingEf_);
                building_ = false;
                cut_ = cut;
            }
            built_.notify_all();
        });
    } catch (const std::system_error&) {
        {
            // No build is running after all, so waiters must be let go and setEf() must not park
            // its value.
            std::lock_guard<std::mutex> pending(pendingLock_);
            building_ = false;
        }
        built_.notify_all();
        return false;
    }
    // Without this wait, a search could take guard_ before the build thread does and find the
    // graph still empty.
    held.wait();
    return true;
}

// True means that the build was cut short and its graph dropped. A build that ended before it
// noticed the request gives false and keeps its graph. Workers look at the flag between vectors,
// so the join lasts as long as the additions already in hand.
bool HNSW::stopBuild() {
    if (!build_.joinable()) return false;
    stopping_ = true;
    build_.join();
    // Direct additions read this flag too and would skip their vectors if it stayed set.
    stopping_ = false;
    std::lock_guard<std::mutex> pending(pendingLock_);
    const bool cut = cut_;
    cut_ = false;
    return cut;
}

// Returns true if no build is running, at the latest when the time is up; a zero wait just asks.
// It uses pendingLock_ because guard_ is taken for the whole build.
bool HNSW::waitBuild(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> pending(pendingLock_);
    return built_.wait_for(pending, wait, [this] { return !building_; });
}

// Takes or refuses a batch as a whole, before anything is added. Empty labels are fine, as
// addLocked() then numbers the vectors itself, and surplus labels are ignored, but too few are
// refused. The caller holds guard_.
bool HNSW::acceptsLocked(const std::vector<std::vector<float>>& vectors, const std::vector<uint64_t>& labels) const {
    bool refused = !graph_ || (!labels.empty() && labels.size() < vectors.size());
    for (size_t i = 0; i < vectors.size() && !refused; ++i)
        refused = vectors[i].size() != dimension_;
    if (refused && log_) log_->print("%s: %s", Log::WARNING, COMPONENT, "Wrong dimensionality of the vectors");
    return !refused;
}

// Needs a batch that is not empty and has passed acceptsLocked(). Without labels, numbering goes
// on from counter_: after 100 vectors, three more get 100, 101 and 102. When spent is given it is
// the same container as vectors, emptied along the way. Returns false if a stop request made it
// skip any vector.
bool HNSW::addLocked(const std::vector<std::vector<float>>& vectors, const std::vector<uint64_t>& labels,
                     uint16_t threads, std::vector<std::vector<float>>* spent) {
    uint16_t count = threads ? threads : threads_;
    // Small batches stay on the calling thread: with 8 threads, 32 vectors run on one and 33 on
    // all eight.
    if (uint64_t(count) * 4 >= vectors.size()) count = 1;
    const uint64_t base = counter_;
    auto labelOf = [&](uint64_t i) { return labels.empty() ? base + i : labels[i]; };
    // One buffer for each worker, picked by the thread number that pool() passes, so none is
    // shared.
    std::vector<std::vector<float>> buffers(count);
    uint64_t start = 0;
    if (!filled_) {
        // The first element becomes the entry point; it must be in place
        // before other threads search the graph for their neighbours.
        addOne(vectors[0], labelOf(0), buffers[0]);
        if (spent) std::vector<float>().swap((*spent)[0]);
        filled_ = true;
        start = 1;
    }
    std::atomic<bool> skipped{false};
    pool(start, vectors.size(), count, [&](uint64_t i, uint16_t thread) {
        // After a stop request the remaining indexes are still handed out, but each returns at
        // once. Relaxed order is enough, since the flag guards no other data and pool() joins its
        // threads before skipped is read.
        if (stopping_.load(std::memory_order_relaxed)) {
            skipped.store(true, std::memory_order_relaxed);
            return;
        }
        addOne(vectors[i], labelOf(i), buffers[thread]);
        // Each index is added by one thread alone: its vector is that
        // thread's to let go.
        if (spent) std::vector<float>().swap((*spent)[i]);
    });
    // Moves on by the number of vectors even if the caller brought labels.
    counter_ = base + vectors.size();
    return !skipped.load();
}

void HNSW::query(std::vector<uint64_t>& labels, std::vector<float>& distances,
                 const std::vector<std::vector<float>>& vectors, uint64_t k, uint16_t threads) {
    try {
        labels.clear();
        distances.clear();
        if (vectors.empty()) return;
        // Results lie flat, k places for each query: with k = 10, hit 3 of query 2 is at 23.
        // Places without a hit keep label 0 and FLT_MAX, as do all places of a refused call, so
        // the distance tells a real label 0 from a gap.
        labels.assign(vectors.size() * k, 0);
        distances.assign(vectors.size() * k, FLT_MAX);
        std::shared_lock lock(guard_);
        bool refused = !graph_ || k == 0;
        for (size_t i = 0; i < vectors.size() && !refused; ++i)
            refused = vectors[i].size() != dimension_;
        if (refused) {
            if (log_)
                log_->print("%s: %s", Log::WARNING, COMPONENT,
                            "Index is not ready or dimensionality of the vectors is wrong");
            return;
        }
        uint16_t count = threads ? threads : threads_;
        if (uint64_t(count) * 4 >= vectors.size()) count = 1;
        std::vector<std::vector<float>> buffers(count);
        // Each query writes only its own k places, so the threads need no lock for the results.
        pool(0, vectors.size(), count, [&](uint64_t i, uint16_t thread) {
            const float* vector = vectors[i].data();
            if (cosine_) {
                normalizeInto(vectors[i], buffers[thread]);
                vector = buffers[thread].data();
            }
            const auto hits = graph_->search(vector, k);
            for (size_t j = 0; j < hits.size() && j < k; ++j) {
                labels[i * k + j] = hits[j].second;
                distances[i * k + j] = hits[j].first;
            }
        });
    } catch (const std::exception& e) {
        logException("orvik::HNSW::query", e.what());
    }
}

// Appends to what out already holds, and adds nothing if there is no graph.
void HNSW::save(std::vector<char>& out) {
    const size_t before = out.size();
    try {
        std::shared_lock lock(guard_);
        if (graph_) graph_->write(out);
    } catch (const std::exception& e) {
        // A graph cut off halfway would be stored as if it were whole.
        out.resize(before);
        logException("orvik::HNSW::save", e.what());
    }
}

// Having no graph counts as success, with nothing sent. guard_ is held while the sink runs, so the
// sink must not call methods here that take it.
bool HNSW::save(const ByteSink& sink) {
    try {
        std::shared_lock lock(guard_);
        return !graph_ || graph_->write(sink);
    } catch (const std::exception& e) {
        logException("orvik::HNSW::save", e.what());
        return false;
    }
}

uint64_t HNSW::savedSize() const {
    std::shared_lock lock(guard_);
    return graph_ ? graph_->bytes() : 0;
}

// Needs init() first and does nothing if an index is ready, so clear() has to come before loading
// another. The counters and graph_ are set only after the read has succeeded.
void HNSW::load(const char* data, uint64_t size, uint64_t capacity) {
    try {
        std::unique_lock lock(guard_);
        if (ready_ || !data || !size || !capacity) return;
        if (!space_) {
            if (log_) log_->print("%s: %s", Log::ERROR, COMPONENT, "Vector space is not initialized");
            return;
        }
        if (graph_) {
            if (log_)
                log_->print("%s: %s", Log::WARNING, COMPONENT,
                            "Calling load_index for an already inited index. Old index is being deallocated");
            graph_.reset();
        }
        std::unique_ptr<HNSWGraph> graph = takePreparedLocked(data, size, capacity);
        if (!graph) graph = HNSWGraph::read(*space_, data, size, capacity);
        // Additions without labels go on from the loaded count: after 500 elements the next label
        // is 500. An empty graph leaves filled_ false, so the next addition places its first
        // vector alone.
        counter_ = graph->count();
        filled_ = counter_ != 0;
        graph_ = std::move(graph);
        ready_ = true;
    } catch (const std::exception& e) {
        logException("orvik::HNSW::load", e.what());
    }
}

// Does the slow reading without guard_, so the index stays usable meanwhile, and keeps the result
// for a load() with the same arguments. The match is by address and size, not content, so the
// bytes must stay in place and unchanged until then. A newer result replaces an older one.
bool HNSW::prepare(const char* data, uint64_t size, uint64_t capacity, uint16_t dimension,
                   const std::function<void(const char*, size_t)>& taken) {
    try {
        if (!data || !size || !capacity || !dimension) return false;
        auto prepared = std::make_unique<Prepared>();
        prepared->data = data;
        prepared->size = size;
        prepared->capacity = capacity;
        prepared->dimension = dimension;
        // The metric isn't known from the arguments, so L2 is assumed; takePreparedLocked()
        // discards the graph if the index uses another.
        prepared->space = std::make_unique<HNSWSpace>(HNSWSpace::L2, dimension);
        prepared->graph = HNSWGraph::read(*prepared->space, data, size, capacity, taken);
        std::lock_guard lock(preparedLock_);
        prepared_ = std::move(prepared);
        return true;
    } catch (const std::exception&) {
        // load reads the bytes itself and reports what is wrong with them.
        return false;
    }
}

void HNSW::dropPrepared() {
    // Declared before the lock, so it is destroyed after it: the graph is freed with preparedLock_
    // already released.
    std::unique_ptr<Prepared> dropped;
    std::lock_guard lock(preparedLock_);
    dropped.swap(prepared_);
}

// Takes the prepared graph out before comparing, so it serves one load() at most and a mismatch
// frees it. The caller holds guard_ exclusively and has no graph left, since space_ is replaced
// along with it.
std::unique_ptr<HNSWGraph> HNSW::takePreparedLocked(const char* data, uint64_t size, uint64_t capacity) {
    std::unique_ptr<Prepared> prepared;
    {
        std::lock_guard lock(preparedLock_);
        prepared.swap(prepared_);
    }
    if (!prepared || prepared->data != data || prepared->size != size || prepared->capacity != capacity ||
        spaceName_ != "l2" || dimension_ != prepared->dimension)
        return nullptr;
    // The graph keeps pointers into the space it was read on.
    space_ = std::move(prepared->space);
    return std::move(prepared->graph);
}

// Goes back to the state before init(), default thread count included. It waits for a running
// build to end; stopBuild() beforehand shortens that.
void HNSW::clear() {
    try {
        std::unique_lock lock(guard_);
        dimension_ = 0;
        counter_ = 0;
        spaceName_.clear();
        cosine_ = ready_ = filled_ = false;
        threads_ = defaultThreads();
        // The graph goes before the space it points into.
        graph_.reset();
        space_.reset();
    } catch (const std::exception& e) {
        logException("orvik::HNSW::clear", e.what());
    }
}

void HNSW::normalize(const std::vector<float>& source, std::vector<float>& destination) {
    try {
        normalizeInto(source, destination);
    } catch (const std::exception& e) {
        logException("orvik::HNSW::normalize", e.what());
    }
}

// Calls fn for the indexes from first up to but not including end, with a thread number below
// threads. Workers draw indexes from a shared counter, so a slow item doesn't hold up the rest. An
// error ends the run early and is logged here; the caller only gets false.
bool HNSW::pool(uint64_t first, uint64_t end, uint16_t threads,
                const std::function<void(uint64_t, uint16_t)>& fn) {
    try {
        if (threads == 0) threads = defaultThreads();
        if (threads == 1) {
            for (uint64_t i = first; i < end; ++i) fn(i, 0);
            return true;
        }
        std::atomic<uint64_t> next(first);
        std::mutex failureLock;
        std::exception_ptr failure;
        auto stopWith = [&](std::exception_ptr error) {
            std::lock_guard guard(failureLock);
            if (!failure) failure = error;
            // Workers finish the item in hand, then find no index left.
            next = end;
        };
        auto worker = [&](uint16_t thread) {
            // Each worker draws one index too many before it stops: 10 items and 4 workers leave
            // the counter at 14.
            for (uint64_t i = next++; i < end; i = next++) {
                // An exception that left the thread's function would end the process, so it is
                // carried over to the calling thread.
                try {
                    fn(i, thread);
                } catch (...) {
                    stopWith(std::current_exception());
                }
            }
        };
        // A joinable thread left behind ends the process, so a failed start
        // stops the others, and every thread that did start is joined
        // before the failure is handed back.
        std::vector<std::thread> started;
        try {
            started.reserve(threads);
            for (uint16_t t = 0; t < threads; ++t) started.emplace_back(worker, t);
        } catch (...) {
            stopWith(std::current_exception());
        }
        for (std::thread& thread : started) thread.join();
        if (failure) std::rethrow_exception(failure);
        return true;
    } catch (const std::exception& e) {
        logException("orvik::HNSW::pool", e.what());
    } catch (...) {
        logException("orvik::HNSW::pool", "unknown exception");
    }
    return false;
}

// Tells whether an index exists, not whether it holds vectors: right after index() this is false
// while count() is 0.
bool HNSW::empty() const {
    std::shared_lock lock(guard_);
    return !ready_;
}

uint64_t HNSW::count() const {
    std::shared_lock lock(guard_);
    return graph_ ? graph_->count() : 0;
}

void HNSW::setEf(uint64_t ef) {
    {
        std::lock_guard<std::mutex> pending(pendingLock_);
        if (building_) {
            // The build holds guard_, so the value is left for its end and the caller doesn't
            // wait. The last value set wins.
            pendingEf_ = ef;
            return;
        }
    }
    // pendingLock_ is released by now. The build thread takes it while holding guard_, so taking
    // the two the other way round could deadlock.
    std::unique_lock lock(guard_);
    if (graph_) graph_->setEf(ef);
}

// The number used by additions and queries that pass 0 threads; 0 here brings back the default.
void HNSW::setThreads(uint16_t threads) {
    std::unique_lock lock(guard_);
    threads_ = threads ? threads : defaultThreads();
}

uint16_t HNSW::threads() const {
    std::shared_lock lock(guard_);
    return threads_;
}

uint16_t HNSW::dimension() const {
    std::shared_lock lock(guard_);
    return dimension_;
}

// Returned by value, as a reference would outlive the lock.
std::string HNSW::spaceName() const {
    std::shared_lock lock(guard_);
    return spaceName_;
}

std::vector<uint64_t> HNSW::labels() const {
    std::shared_lock lock(guard_);
    return graph_ ? graph_->labels() : std::vector<uint64_t>();
}

}  // namespace orvik
