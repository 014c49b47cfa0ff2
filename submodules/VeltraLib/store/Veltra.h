#pragma once

// The container store: the node tree of one container (or of a new file list
// not packed yet) with every setting, lock, counter and companion object the
// container operations need. Names and locking rules: store/DESIGN.md.
//
// Threads: the application's worker runs every changing operation; the GUI
// thread and the media reader read at the same time. Every change of the tree
// holds `access` exclusively, every walk of it holds `access` shared.
// `access` is not recursive: an operation that already holds it calls the
// `...Locked` helpers, which never take it.
//
// The data members are public: the application and the browser read some of
// them (`lastId`, `hardLinks`, `owner`, ...) and the operations of the store
// are spread over several source files by job.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "format/Pyxa.h"
#include "format/codec.h"
#include "runtime/Chrono.h"
#include "runtime/Filesystem.h"
#include "store/EXIF.h"
#include "store/HNSW.h"
#include "store/HNSWEmbedding.h"
#include "store/SourceFiles.h"
#include "store/SharedPath.h"
#include "store/Teardown.h"
#include "store/VeltraCallback.h"

namespace orvik {

namespace platform {
class Beneath;
}

namespace searchindex {
struct ParentsAhead;
}

class Framework;
class Log;
class NameCache;  // store/NameCache.h
std::shared_ptr<NameCache> makeNameCache();

class Veltra {
public:
    enum kind_t : uint8_t { NODE_FILE = 1, NODE_DIRECTORY = 2, NODE_LINK = 3, NODE_SECRETS = 4 };

    // Where the data of a node lies.
    enum place_t : uint8_t { IN_SOURCE = 1, IN_CONTAINER = 2, IN_PART = 3, IN_MEMORY = 4 };

    // One node of the tree. The ten numeric fields are the node head of the
    // records (66 bytes, see writeRecords).
    struct Node {
        uint64_t id = 0;
        uint64_t first = 0;   // id of chunk 0 of the file (its own id for chunk 0)
        uint64_t size = 0;    // size of the whole file
        uint64_t offset = 0;  // offset of this chunk inside the file
        uint64_t time = 0;    // modification time, ms since 1970
        uint64_t length = 0;  // data bytes this node holds
        uint32_t index = 0;   // chunk index
        uint32_t count = 0;   // chunk count (0 or 1: one node)
        uint32_t attributes = 0;
        uint32_t part = 0;
        uint8_t kind = 0;
        uint8_t place = 0;
        std::string extension;  // without the dot
        std::string name;       // without the extension
        SharedPath address;     // source root before packing, container or part file after

        // name "." extension, or the name alone without an extension.
        std::string fullName() const;
        bool isChunk() const { return count > 1 || index > 0; }
    };

    // (parent id, node); (0, null) when there is no such node.
    using NodeRef = std::pair<uint64_t, const Node*>;

    // What an interrupted extraction left in a destination.
    struct resume_t {
        resume_t() = default;
        ~resume_t();
        bool found = false;
        std::string uid;  // container uid, hexadecimal
        uint64_t recordsDone = 0;
        uint64_t recordsTotal = 0;
        uint64_t bytesDone = 0;
        uint64_t bytesLeft = 0;
    };

    // A remaining time in its largest whole unit.
    struct timeunits_t {
        uint32_t count = 0;
        std::string word;
    };

    // Saved placement of a node, put back when a step is rolled back.
    struct placement_t {
        uint32_t part = 0;
        SharedPath address;
        Node* node = nullptr;
        uint8_t place = 0;
    };

    // Quick "certainly not taken" test of names in a directory: pairs of
    // (directory id, CityHash64 of the lower-cased full name). Pairs are never
    // removed; a stale pair only costs a comparison of the children.
    class NameIndex {
    public:
        explicit NameIndex(Framework* fw) : fw_(fw) {}
        void add(const std::string& name, const std::string& extension, uint64_t directory);
        // add with the name's key formed already (key(name, extension)); a
        // name that is empty has none and is not added.
        void addKey(uint64_t key, uint64_t directory);
        bool has(const std::string& name, const std::string& extension, uint64_t parent) const;
        // has with the name's key formed already.
        bool hasKey(uint64_t key, uint64_t parent) const;
        void clear();
        size_t size() const;
        // Room for this many pairs at once (opening knows its node count).
        void reserve(size_t pairs);
        // Key of a full name: trailing NUL or "\\" dropped, lower-cased, hashed.
        uint64_t key(const std::string& name, const std::string& extension) const;

    private:
        // Open addressing, at most half full: one block instead of a tree
        // node per name, which at a million names is most of the index's
        // memory and time. (0, 0) marks a free place; that pair itself is
        // kept aside.
        struct Pair {
            uint64_t directory;
            uint64_t hash;
        };
        size_t homeOf(uint64_t directory, uint64_t hash) const;
        void growLocked(size_t places);
        mutable std::mutex mutex_;
        std::vector<Pair> table_;
        size_t used_ = 0;
        bool zeroPair_ = false;
        Framework* fw_;
    };

    // Two-way registry of the source paths of nodes still on disk. The first
    // registration of an id or of a path wins. (store/SourcePaths.cpp)
    class SourcePaths {
    public:
        SourcePaths();
        ~SourcePaths();
        SourcePaths(const SourcePaths&) = delete;
        SourcePaths& operator=(const SourcePaths&) = delete;
        void set(uint64_t id, const std::string& path);
        std::string get(uint64_t id) const;
        uint64_t find(const std::string& path) const;
        // Forgets every path; what they took is freed by `teardown` when
        // one is given, off the caller's road.
        void clear(Teardown* teardown = nullptr);
        static uint64_t hash(const std::string& path);

    private:
        // An add registers every node: each path is kept once, its folder
        // once for all the files in it (store/SourcePaths.cpp).
        struct State;
        mutable std::mutex mutex_;
        std::unique_ptr<State> state_;  // mutex_
    };

    // Serialises source reads (kind 1) and part flushes (kind 2) while more
    // than one worker runs with memory optimisation on.
    class Gate {
    public:
        enum lock_t : uint8_t { READ = 1, FLUSH = 2 };
        void enable(uint8_t count) { enabled_ = count > 1; }
        bool enabled() const { return enabled_; }
        void lock(uint8_t kind);
        void unlock(uint8_t kind);

    private:
        std::atomic<bool> enabled_{false};
        std::mutex read_;
        std::mutex flush_;
    };

    // The data record of a link node: relative flag, target node id, and the
    // target path as counted components (the system drive left out).
    class Link {
    public:
        explicit Link(Framework* fw) : framework_(fw) {}
        void setPath(const std::string& text);
        std::string path() const;
        void read(const std::vector<char>& record);
        std::vector<char> bytes() const;
        bool isRelative() const { return relative_; }
        uint64_t target() const { return target_; }
        void setRelative(bool relative) { relative_ = relative; }
        void setTarget(uint64_t target) { target_ = target; }
        const std::vector<char>& data() const { return data_; }

    private:
        bool relative_ = false;
        uint64_t target_ = 0;
        std::vector<char> data_;
        Framework* framework_;
    };

    // The worker threads of one operation; destroying the list joins them.
    class Workers {
    public:
        Workers() = default;
        Workers(const Workers&) = delete;
        Workers& operator=(const Workers&) = delete;
        ~Workers() { join(); }

        // Runs worker(store, args...) on a new thread. Throws std::system_error
        // "Worker thread is not started" and leaves the list unchanged when
        // the system does not start it.
        template <class Worker, class... Args>
        void start(Worker worker, Veltra* store, Args&&... args) {
            threads_.reserve(threads_.size() + 1);
            auto bound = std::bind_front(worker, store, std::forward<Args>(args)...);
            launch(std::function<void()>(std::move(bound)));
        }
        void join();
        size_t size() const { return threads_.size(); }

    private:
        void launch(std::function<void()> function);
        std::vector<std::unique_ptr<std::thread>> threads_;
    };

    // Callback signatures of the store's names.
    using ProgressFn = void(uint8_t percent, const std::string& text);
    using NodesFn = void(const std::string& name);
    using StatsFn = void(const std::string& name, uint64_t bytes);  // a pack's frames: no name
    using BuffersFn = void(Pyxa::event_t event, uint64_t bytes, const std::string& text);

    static constexpr uint64_t DEFAULT_PART_SIZE = 524288000;  // 500 MiB
    static constexpr const char* PART_EXTENSION = "sbp";
    static constexpr const char* CONTAINER_EXTENSION = "sbx";

    Veltra(Framework* fw, Log* log);
    ~Veltra();
    Veltra(const Veltra&) = delete;
    Veltra& operator=(const Veltra&) = delete;

    // --- Callbacks and workers (VeltraCallbacks.cpp) ---
    void onBuffer(uint64_t bytes, Pyxa::event_t event);  // the format object's events
    void fireNodes(const std::string& name);
    void fireStats(const std::string& name, uint64_t bytes);
    // Logs "Process was interrupted due to user request" when interrupted.
    bool interrupted() const;

    // --- Store services (VeltraServices.cpp) ---
    bool checkVersion();
    Pyxa::info_t info(const std::string& path);
    void setAuthor(const Pyxa::info_t& info, const std::string& password);
    std::string secret(uint64_t id);
    void clear();
    bool save();
    // True when a save or a read found the open container changed by another
    // program since it was opened (or being changed now): it must be opened
    // again before anything is written to it.
    bool changedElsewhere() const { return pyxa.changedElsewhere(); }
    const Node* find(const std::string& name, const std::string& extension, uint64_t parent,
                     uint8_t kind) const;
    std::set<uint64_t> chunks(uint64_t id) const;
    void touch(const std::string& path, Node& node);
    bool attrValue(uint64_t record, std::string& value);
    // Called inside packing and saving, which hold `access`.
    void storeAttrs(Pyxa& target);

    // --- Node and settings records (VeltraRecords.cpp) ---
    // One node's records under index number `index`; only for ids in
    // `written`, one entry of which it uses up. Caller holds `access`.
    bool writeRecords(EXIF& map, uint64_t parent, const Node* node, uint64_t index);
    bool eraseRecords(EXIF& map, uint64_t index);
    static bool readAttrs(const std::string& blob, std::pair<uint32_t, uint32_t>& identity,
                          bool& identityPresent,
                          std::vector<std::pair<std::string, std::string>>& pairs,
                          std::vector<std::pair<std::string, uint64_t>>* entries);
    static EXIF::head_t encodeHead(const Node& node);
    static void decodeHead(const EXIF::head_t& head, Node& node);
    // Container-wide records as packing (packing true) or saving writes them,
    // "hnsw" and "embedding" included, "count" left to the caller, which
    // alone knows how many nodes it wrote. Caller holds `access`; packing,
    // until `map` is taken or dumped: its "hnsw" record is then written
    // from the tree's parents and the graph (deferIndexLocked), or, given
    // `graphDone`, left for the take to ask for when it comes to it.
    void writeSettings(EXIF& map, bool packing, bool split, const std::function<bool()>& graphDone = {});
    // What opening takes from the settings records: owner and id counter.
    void readSettings(const EXIF& map);
    // Compression code of the metadata map of a new container: the store's
    // code, with none (0) and by content (12) replaced by Brotli (6).
    uint8_t recordsMethod() const;

    // --- Lookups and settings (VeltraLookup.cpp) ---
    NodeRef node(uint64_t id) const;
    std::vector<const Node*> children(uint64_t id) const;
    std::string path(uint64_t id, bool full) const;
    bool isAncestor(uint64_t id, uint64_t ancestor) const;
    bool inSecrets(uint64_t id) const;
    std::set<uint32_t> missingParts(uint64_t id);
    std::string partPath(uint32_t part);
    std::string partName(uint32_t part) const;
    uint32_t lastPart();
    static std::string storeUid();
    void frameSize(const std::string& size);
    void setOptimize(bool value) { optimize = value; }
    void setReadOnly(bool value) { readOnly = value; }
    bool isReadOnly();
    void setDeleteParts(bool value) { deleteParts = value; }
    // Whether a pack may move the new container over a file that has its
    // name by then; off, such a pack fails and leaves that file as it is.
    void setReplaceExisting(bool value) { replaceExisting = value; }
    void clearPaths();

    // --- Progress (VeltraProgress.cpp) ---
    void progress(uint64_t step, uint64_t total);
    static timeunits_t timeUnits(uint32_t seconds);
    void report(const Node* node);
    // Starts a new measurement: done 0, finished flag and start time cleared.
    void resetProgress(uint64_t newTotal);

    // --- Search index storage (VeltraIndex.cpp) ---
    std::vector<char> dumpIndex();
    std::vector<char> dumpIndexLocked();
    // Sets `map`'s "hnsw" record as a value written only when the map is
    // taken or dumped, straight from `parents` and the graph, so that the
    // graph's bytes are never held whole; false (nothing set) for an empty
    // index. `access` held from here until then, so that neither changes.
    // Given `graphDone`, the record is a late one (EXIF::setLate): its size
    // and bytes are asked for only once `graphDone` says the graph is built
    // (false: the take fails, unlogged), and the map's encoder takes the
    // records before it meanwhile; whether there is an index at all the
    // parents alone say.
    bool deferIndexLocked(EXIF& map, const std::function<bool()>& graphDone = {});
    bool loadIndex(const std::vector<char>& value);
    bool loadIndexLocked(const std::vector<char>& value);  // `access` held exclusively
    // Rebuilds `parents`, `byId` and the search graph from the tree (every
    // name outside secrets nodes); `access` held exclusively.
    void reindexLocked();
    // The index step of opening: the "hnsw" record, or reindexLocked when
    // it is missing or brings no graph; `access` held exclusively. `ahead`:
    // the record's parent pairs when read ahead (searchindex::readParentsAhead).
    void restoreIndexLocked(searchindex::ParentsAhead* ahead = nullptr);

    // --- Options and queries (VeltraOptions.cpp) ---
    uint64_t size(uint64_t id) const;
    bool isSplit() const;
    bool isVault();
    bool writable();
    void setLimits(uint64_t maxBox, uint32_t maxFrame, uint32_t minFrame, int32_t maxCache);
    // The cache capacity the format objects take. A negative `maxCache` is
    // the signed form of a count above 2 GiB, never a request for the
    // default, so its unsigned value is handed on.
    uint32_t cacheCapacity() const { return static_cast<uint32_t>(maxCache); }
    void setThreadCount(uint16_t count);
    void setContinue(bool value) { resumeContinue = value; }
    void setVault(bool value) { vault = value; }
    bool excluded(const Node& node) const;

    // --- Helpers (VeltraHelpers.cpp) ---
    static std::wstring systemDrive();
    static bool nameAllowed(const std::string& name, const std::string& extension);
    // The checks of validateLocked that need a node and its siblings only,
    // spread over threads; logs nothing (VeltraOpenValidate.cpp).
    bool siblingRulesHold() const;
    bool nameFree(const std::string& name, const std::string& extension, uint64_t parent,
                  uint64_t own) const;
    // Directory-path prefix test for paths on disk: bytes compared exactly.
    static bool isInsidePath(const std::string& directory, const std::string& path);
    static std::string toHex(const std::string& bytes);
    std::set<uint64_t> collect(uint64_t id) const;
    void scanParts();
    // Whether a part file's header uid names this container (Pyxa::uidsMatch).
    bool ownsPartUid(const std::string& partUid) const;
    void restorePlacement(const std::vector<placement_t>& entries);
    void restorePlacementLocked(const std::vector<placement_t>& entries);

    // Extraction (VeltraExtract*.cpp, VeltraResume.cpp, VeltraHardLinks.cpp,
    // VeltraAttributes.cpp, VeltraRelease.cpp)
    struct ExtractionRun;  // state of one run: refused names, file locks
    bool extract(uint64_t id);
    bool extractRun(uint64_t id);  // extract() but for its memory failure
    // While one lives, every extraction reads every frame of the container
    // from the file open when it began (Pyxa::beginReading), whatever
    // another program puts at its name meanwhile (a repack of its own): the
    // extractions of several chosen items read one container, as one whole
    // extraction does. On the thread that runs the extractions.
    class ReadingPass {
    public:
        explicit ReadingPass(Veltra& store) : store_(store) { store_.pyxa.beginReading(); }
        ~ReadingPass() { store_.pyxa.endReading(); }
        ReadingPass(const ReadingPass&) = delete;
        ReadingPass& operator=(const ReadingPass&) = delete;

    private:
        Veltra& store_;
    };
    void extractBatch(std::deque<const Node*> batch, uint64_t total);
    bool extractNode(const Node* node, Pyxa& source, const std::string& target, uint64_t total);
    bool writeData(const Node* node, const std::string& target, const char* data, uint64_t size,
                   uint64_t offset, uint64_t total);
    bool checkVault();
    bool checkDestination(const std::string& relative);
    uint64_t directoryFor(uint64_t id) const;
    void collectDescendants(std::map<uint64_t, const Node*>& out, uint64_t directory) const;
    static std::string linkPath(const std::string& path);
    static std::string resolveLink(const std::string& link, const std::string& target);
    bool madeOnWindows() const;
    void restoreHardLinks(const std::vector<const Node*>& nodes);
    void restoreAttributes(const Node* node, bool applyAttributes);
    void reportAttributes();
    void releaseParts(const std::set<uint64_t>& ids);
    std::string resumePath() const;
    bool resumeLoad();
    bool resumeBegin(uint64_t records, uint64_t bytes);
    bool resumeCheck(const Node* node, const std::string& target);
    // `crc`: the piece's CRC-32 when it is known already (taken by a helper).
    void resumeAccumulate(const Node* node, const char* data, uint64_t size, uint64_t offset,
                          std::optional<uint32_t> crc = std::nullopt);
    bool resumeWrite(uint64_t id, uint64_t size, uint32_t crc);
    void resumeHide();
    bool resumeInfo(resume_t& out);
    bool discardResume();

    // --- Helpers for callers that already hold `access` ---
    NodeRef nodeLocked(uint64_t id) const;
    Node* mutableNodeLocked(uint64_t id);
    std::vector<const Node*> childrenLocked(uint64_t id) const;
    std::string pathLocked(uint64_t id, bool full) const;
    bool isAncestorLocked(uint64_t id, uint64_t ancestor) const;
    bool inSecretsLocked(uint64_t id) const;
    std::set<uint64_t> chunksLocked(uint64_t id) const;
    std::set<uint64_t> collectLocked(uint64_t id) const;
    uint64_t sizeLocked(uint64_t id) const;
    const Node* findLocked(const std::string& name, const std::string& extension, uint64_t parent,
                           uint8_t kind) const;
    bool nameFreeLocked(const std::string& name, const std::string& extension, uint64_t parent,
                        uint64_t own) const;
    void clearLocked();

    // Adding from the file system (VeltraAdd*.cpp, VeltraWalk.cpp, VeltraReader.cpp;
    // the roll-back guards are in store/VeltraRollback.h).
    class Reader;  // one source file read for the format object: store/VeltraReader.h
    class PackReads;  // every placed file a pack's own format object reads: store/VeltraReader.h
    // Enters one user-given path below a directory node (0 = root): a file,
    // a ".lnk" link, or the contents of a directory. False when refused, when
    // nothing was added, when interrupted, and when an entry was refused.
    bool add(const std::string& path, uint64_t parent);
    // The node for one disk entry (new, or the one already standing for it);
    // null when refused. Takes `access` exclusively for the change.
    const Node* addNode(const std::string& path, uint64_t parent);
    // addNode for an entry a directory listing has already looked at; a
    // file's place is recorded under `directory` (a sourceFiles index).
    const Node* addNode(const Filesystem::entry_t& entry, uint64_t parent,
                        uint32_t directory = SourceFiles::NO_DIRECTORY);
    struct AddProbe;  // what addNode learns of a disk entry (VeltraAdd.cpp)
    const Node* addProbed(const std::string& path, AddProbe& probe, uint64_t parent);
    bool addFile(const std::string& path, uint64_t parent);
    bool addPath(const std::string& path, uint64_t parent);
    // Queues the node's data as its record in target (or checks it is there).
    // Takes `access` shared for node paths: call it without holding `access`.
    // `reads`: the reader of a pack's own target, for its placed files.
    bool store(const Node* node, Pyxa& target, PackReads* reads = nullptr);
    // store() of a file whose place an add recorded (VeltraAddStore.cpp).
    bool storePlaced(const Node* node, const std::string& sourcePath, const SourceFiles::Place& place,
                     Pyxa& target, PackReads* reads);
    // Nodes below id still in their source files, keyed by parent (links by
    // their own id); their lengths are added to bytes.
    void gather(uint64_t id, std::multimap<uint64_t, const Node*>& out, uint64_t& bytes,
                bool recursive) const;
    void gatherLocked(uint64_t id, std::multimap<uint64_t, const Node*>& out, uint64_t& bytes,
                      bool recursive) const;
    // A container path split at "\\", empty pieces dropped.
    static std::vector<std::string> pathParts(const std::string& path);
    // Deletes the part files a pack made obsolete (succeeded) or left behind.
    void sweepParts(bool succeeded, uint32_t previousLast);
    // The node reached from the root along a container path ("a\\b"), names
    // compared ignoring case; 0 at a missing component. Takes `access` shared.
    uint64_t lookup(const std::string& path) const;
    uint64_t lookupLocked(const std::string& path) const;
    // Path lookup inside the container that passes over missing components.
    const std::pair<const uint64_t, Node>* resolvePath(const std::string& path) const;
    const std::pair<const uint64_t, Node>* resolvePathLocked(const std::string& path) const;
    uint64_t addRefused = 0;  // entries refused by the running add
    // The resolved path of the add that made each link node: a link target
    // below it is stored relative to the container (rootsLock).
    std::map<uint64_t, std::string> roots;
    std::mutex rootsLock;

    // --- Packing, opening and reading (VeltraPack*, VeltraOpen*, VeltraRead*,
    //     VeltraRange*, VeltraDiagnostic*.cpp) ---
    bool pack();
    void packQueue(std::vector<Node*> queue, Pyxa* target, uint32_t part, uint64_t total,
                   PackReads* reads = nullptr);
    void packParts(std::vector<Node*> queue, uint32_t part, uint64_t total);
    bool open(const std::string& path);
    bool validate();
    bool validateLocked();  // `access` held
    std::vector<char> read(uint64_t id);
    bool read(uint64_t id, uint64_t offset, uint64_t size, std::vector<char>& out);
    bool readSource(const Node* node, const std::string& path, std::vector<char>& out);
    uint64_t count(uint64_t id) const;
    bool isEditable();
    bool isEncrypted(const std::string& path);
    void setPath(const std::string& directory, const std::string& containerName);
    // Extractions until the next setPath() go below this open directory; the store keeps a duplicate of the
    // descriptor (the caller keeps and closes its own) and never resolves the destination's path again. `shown`
    // is only for log lines and messages.
    void setDirectory(int directory, const std::string& shown);
    // Lets go of the directory setDirectory handed over: no descriptor of it
    // or below it stays open (the caller may unmount its disk), and no
    // extraction starts until the next setPath() or setDirectory().
    void releaseDirectory();
    void setPassword(const std::string& password, const std::string& saltText, uint16_t keyBits);
    uint8_t diagnostic();
    // The file holding a place-3 node's data: its address, or, when its part
    // was missing at open, the part's path as it is found now ("" if none).
    std::string partFile(const Node& node);
    // A format object for a part file, set up like the store's own, that
    // reads and rewrites the file only while it is this container's part
    // `part` (Pyxa::expectPart).
    void setupPart(Pyxa& object, const std::string& path, uint32_t part);
    // Kept format objects of part files (range reads): one is dropped when
    // its part is rewritten or released, or a read through it fails, all
    // when the container changes.
    std::shared_ptr<Pyxa> partReader(const std::string& path, uint32_t part);
    // Deletes a part file only when it is this container's part `part`
    // (its header says so, read from the file deleted); logs the reason
    // when it stays. Called with the container's lock held.
    bool removePart(const std::string& path, uint32_t part);
    void dropPartReader(const std::string& path);
    void dropPartReaders();

    // Renaming, links, search and moves (VeltraRename.cpp, VeltraLink.cpp,
    // VeltraSearch.cpp, VeltraMove.cpp, VeltraMkdir.cpp; store/Similarity.h)
    // A directory node (byUser: asked for by the user, else mirroring a
    // source directory); the existing one of that name; 0 when refused.
    uint64_t mkdir(const std::string& name, uint64_t parent, bool byUser);
    // Moves a node into a directory (0 = root) and repoints its links.
    bool move(uint64_t id, uint64_t target);
    // New full name ("name.extension"); every chunk of a file follows.
    bool rename(uint64_t id, const std::string& newName);
    // A link node under parent to the final target of `target`; 0 when refused.
    uint64_t symlink(const std::string& name, uint64_t target, uint64_t parent);
    // The existing node a link points at inside the container, 0 for none.
    uint64_t follow(uint64_t id);
    uint64_t followLocked(uint64_t id);  // `access` held (shared or exclusive)
    // Literal hits first, then fuzzy hits by edit distance; no node twice.
    std::vector<NodeRef> search(const std::string& query, uint64_t directory, bool only, bool exact);
    // Appends the matching children of one directory (`access` held).
    void matchNames(std::vector<NodeRef>& result, const std::u16string& query, uint64_t parent,
                    const std::map<uint64_t, Node>& children, bool exact, bool hideSecrets) const;
    std::vector<float> embed(const std::u16string& name) const;
    static std::u16string transliterate(const std::u16string& text);
    static double similarity(const std::u16string& a, const std::u16string& b, size_t gram);
    static uint64_t editDistance(const std::u16string& a, const std::u16string& b);
    // The search's prepared names (store/NameCache.h) and the count that
    // tells it existing nodes changed: clearPaths moves it.
    std::shared_ptr<NameCache> nameCache = makeNameCache();
    std::atomic<uint64_t> treeGeneration{0};

    // Saving and applying changes (VeltraSave*.cpp, VeltraApply*.cpp,
    // VeltraPromote.cpp, VeltraCleanParts.cpp)
    // Body of saving: memory data, node and settings records, commit. False
    // (nothing committed) when memory data or the format layer fails.
    bool saveRecords();
    // One change into the open container: action 1 add, 2 remove. A split
    // container's add is written into its parts at once, so it runs in a
    // SplitChange of its own (inside the caller's, when it holds one): false,
    // nothing written, the reason logged, when the check refuses it.
    bool apply(uint64_t id, uint8_t action, uint8_t recursive, uint8_t save);
    // A split container's change is written at once: its applies and the
    // save after them run while one of these lives, on the thread that
    // makes them. It checks that the container is still the file this store
    // opened or last wrote and that nobody writes it, and holds its lock
    // until it ends, so another program's save comes before the check (the
    // change is refused: `allowed` false, the reason logged) or after the
    // change is written. Any other container: allowed, nothing held. One
    // made while another lives checks again and keeps the outer one's lock.
    class SplitChange {
    public:
        explicit SplitChange(Veltra& store)
            : store_(store), split_(store.isSplit()), began_(split_ && store.pyxa.beginChange()) {}
        ~SplitChange() {
            if (began_) store_.pyxa.endChange();
        }
        SplitChange(const SplitChange&) = delete;
        SplitChange& operator=(const SplitChange&) = delete;
        bool allowed() const { return !split_ || began_; }

    private:
        Veltra& store_;
        const bool split_;
        const bool began_;
    };
    // Hands a removed file's data to one of its hard links; true when done.
    bool promote(uint64_t id);
    // After a save: rewrites or deletes the part files removals touched.
    void cleanParts();
    // Races made on purpose, for tests of the paths they take: what another
    // program might do at one moment of a store's work, made to happen there
    // rather than left to chance.
    struct Faults {
        // Runs `action` once, when a save of the container at `container` has
        // written it and not yet rewritten or deleted its parts.
        static void afterSave(const std::string& container, std::function<void()> action);
        static void clear();
        // The save's side: runs the action waiting for `container`, if any.
        static void saved(const std::string& container);
    };
    // Only the thread running apply and pack touches these: nesting depth of
    // apply, and whether its outermost call (or the next pack, after a pack
    // stopped the graph unfinished) must rebuild the search index.
    uint32_t applyDepth = 0;
    bool reindexDue = false;
    // Nodes an apply queued from their source files into the open container
    // and no save has committed yet: their placement before the apply.
    std::map<uint64_t, placement_t> queuedSources;  // access

    // ---------------- Data (declaration order of the store) ----------------
    bool vault = false;
    bool editable = true;
    bool readOnly = false;
    bool optimize = true;
    bool deleteParts = false;
    bool replaceExisting = true;  // the pack's final move, setReplaceExisting
    std::string password;
    std::string salt;
    std::string workDir;  // working directory: destination of packing and extraction
    // The destination handed over as a descriptor (setDirectory), null when workDir names it; an extraction
    // then reaches everything below this and workDir is only the name shown for it.
    std::shared_ptr<const platform::Beneath> destination;
    std::string name;
    std::string owner;
    std::string timeFormat;
    std::string source;
    std::string copypass;
    std::string file;
    std::string sourceRoot;
    // sourceRoot as the nodes of an add hold it, shared once an add rather
    // than looked up again for every node.
    SharedPath sourceAddress;
    // What the size walk of the running add saw, for its listing; null
    // outside an add's walk.
    Filesystem::Seen* addSeen = nullptr;
    std::string uid;
    std::map<uint32_t, std::string> parts;  // partsLock
    uint64_t attrsFailed = 0;
    uint64_t indexed = 0;
    uint64_t embedding = 2;
    // The graph bytes of the map's "hnsw" record were given back when the
    // open read them ahead: saving writes the record anew, or drops it.
    bool searchRecordHollow = false;
    uint16_t threads = 0;
    uint64_t partSize = DEFAULT_PART_SIZE;
    Filesystem fs;
    std::mutex writtenLock;
    mutable std::shared_mutex access;
    std::mutex linksLock;
    std::mutex nodesLock;
    mutable std::mutex pathsLock;
    mutable std::mutex secretsMemoLock;
    mutable std::mutex partsLock;
    std::mutex buffersLock;
    std::mutex memoryLock;
    std::mutex resumeLock;
    std::mutex progressLock;
    NameIndex names;
    codec_t codec;
    HNSW hnsw;
    EXIF meta;
    SourcePaths sources;
    SourceFiles sourceFiles;  // where the adds found the files still in `sources`
    Pyxa pyxa;
    uint64_t maxBox = 0;
    uint32_t maxFrame = 0;
    uint32_t minFrame = 0;
    int32_t maxCache = 0;
    Gate gate;
    Chrono chrono;
    Callback callbacks;
    uint8_t method = 12;
    uint16_t keyBits = 128;
    std::atomic<bool> progressFinished{false};
    std::atomic<bool> abort{false};
    std::atomic<bool> interrupt{false};
    bool busy = false;
    std::atomic<bool> packing{false};  // a pack runs: "stats" follow the bytes its frames take in
    std::atomic<uint64_t> lastId{0};
    uint64_t progressStart = 0;
    uint64_t total = 0;
    std::atomic<uint64_t> done{0};
    std::atomic<int32_t> partCounter{0};
    std::multiset<uint64_t> written;  // writtenLock
    std::set<uint64_t> removing;
    std::unordered_set<std::string> exclude{8};
    std::unordered_set<std::string> include{8};
    std::set<uint64_t> attrRecords;
    mutable std::map<uint64_t, std::string> paths;  // pathsLock
    // inSecretsLocked's answers for the folders its walks went through, so a
    // walk stops at the first folder answered before and a deep chain costs
    // each folder once. Valid while the tree keeps its shape: clearPaths
    // empties it (see inSecretsLocked).
    struct SecretsMemo {
        std::unordered_map<uint64_t, bool> inside;
    };
    mutable SecretsMemo secretsMemo;  // secretsMemoLock
    std::map<uint64_t, uint64_t> hardLinks;
    std::map<uint64_t, uint64_t> parents;
    std::map<uint64_t, std::string> extracted;
    letters_t letters;
    std::map<uint64_t, Node*> byId;
    std::map<uint64_t, std::vector<char>> links;   // linksLock
    std::map<uint64_t, std::vector<char>> memory;  // memoryLock
    std::map<uint64_t, std::string> secrets;
    // (part file, its number) -> records removals erased from it (cleanParts)
    std::map<std::pair<std::string, uint32_t>, std::list<uint64_t>> partEdits;
    std::unordered_map<uint64_t, std::string> attrLists{8};
    std::map<uint64_t, std::map<uint64_t, Node>> tree;
    std::map<std::pair<uint64_t, uint64_t>, uint64_t> identities;
    std::unordered_map<uint64_t, std::pair<uint64_t, std::string>> attrSources{8};
    bool resumeContinue = false;
    bool verifyCrc = true;
    bool resumeActive = false;
    uint64_t resumeRecords = 0;
    uint64_t resumeBytes = 0;
    std::map<uint64_t, std::pair<uint64_t, uint32_t>> resumeEntries;
    std::map<uint64_t, uint32_t> running;
    // Extraction: the running extraction (null between runs).
    std::shared_ptr<ExtractionRun> extraction;
    // What the last extraction run made below its destination and wrote
    // whole: the (device, inode) every file, shell link and directory it
    // made had then, by identity alone, so that the record grows with the
    // nodes and not with their depth. Set when a run ends, emptied when the
    // next one begins; read on the thread that ran the extraction. One who
    // moves the entries on moves one only while it shows one of these
    // identities: anything else was put there by someone else.
    struct identity_t {
        uint64_t device = 0, inode = 0;
        bool operator==(const identity_t& other) const { return device == other.device && inode == other.inode; }
    };
    struct identityHash {
        size_t operator()(const identity_t& identity) const {
            return std::hash<uint64_t>()(identity.inode * 0x9E3779B97F4A7C15ull ^ identity.device);
        }
    };
    std::unordered_set<identity_t, identityHash> lastMade;
    Framework* fw;
    Log* log;
    // Packing, opening and reading: kept part readers, most recent first.
    std::mutex partReadersLock;
    std::list<std::pair<std::string, std::shared_ptr<Pyxa>>> partReaders;  // partReadersLock
    // Destroys what a pack leaves behind off the caller's return. Declared
    // last, so it is joined before any other member goes.
    Teardown teardown;
};

}  // namespace orvik
