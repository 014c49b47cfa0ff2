#pragma once

// The format object: one container file (the container or one of its part
// files) seen as a store of records, byte strings under 64-bit ids (never 0),
// plus one opaque meta blob and one information record.
//
// Records are cut into slices packed into frames; each frame is compressed,
// optionally encrypted with a password-derived key and checksummed as one
// unit. The index lists every frame and slice and carries the meta blob.
// The file is opened lazily on the first record operation (header, password
// and index checks); writes go in place or through a temporary file that
// replaces the container on commit.
//
// Locks: the recursive mutex (settings, information, opening) is always taken
// before the reader-writer lock (records, index, meta, write state). Readers
// share the lock; changes, saving and flushing hold it exclusively.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "format/PyxaFile.h"
#include "format/codec.h"
#include "format/version.h"

namespace orvik {

class Framework;
class Log;
class Pyxa {
public:
    // Compression codes stored in containers; AUTO (never stored) asks the
    // packer to choose one method per record from a sample of its start.
    enum compress_t : uint8_t {
        NONE = 0,
        LZ4 = 1,
        LZMA = 2,
        ZSTD = 3,
        GZIP = 4,
        BZIP2 = 5,
        BROTLI = 6,
        LIZARD = 7,
        SNAPPY = 8,
        DEFLATE = 9,
        DENSITY = 10,
        ZLIB = 11,
        AUTO = 12,
    };

    // Frame traffic reported to the event callback with a byte count.
    enum event_t : uint32_t {
        READ = 1,    // a frame was read and decoded; its stored size
        WRITE = 2,   // a frame was written; its stored size
        PACK = 3,    // raw bytes packed into a written frame; its raw size
        UNPACK = 4,  // right after READ: the raw size of that frame
    };

    enum state_t : uint8_t {
        STATE_NONE = 0,
        STATE_NEW = 1,
        STATE_OPEN = 2,
        STATE_FAILED = 3,
    };

    // File layout constants.
    static constexpr size_t HEADER_SIZE = 117;
    static constexpr size_t OLD_HEADER_SIZE = 93;
    static constexpr size_t FRAME_ENTRY_SIZE = 36;
    static constexpr size_t OLD_FRAME_ENTRY_SIZE = 35;  // below format 3.1.0
    static constexpr size_t SLICE_ENTRY_SIZE = 24;
    static constexpr uint64_t MAX_INFO_SIZE = uint64_t(16) << 20;
    static constexpr uint64_t PIECE_SIZE = 1048576;
    static constexpr uint64_t COMPRESS_THRESHOLD = 256;
    static constexpr uint64_t STORED_LIMIT = 4294967295ULL;
    static constexpr uint64_t BATCH_BUDGET = 536870912;
    static constexpr uint64_t SAMPLE_SIZE = 1048576;
    static constexpr uint64_t REPACK_GARBAGE = 1048576;
    // Largest frame the packer closes: a one-shot frame must decode within the
    // compressor's 1 GiB output ceiling, and `raw` is a u32 field.
    static constexpr uint64_t MAX_FRAME_RAW = uint64_t(1) << 30;

    static constexpr uint64_t DEFAULT_MAX_RECORD = 10737418240ULL;
    static constexpr uint32_t DEFAULT_FRAME_SIZE = 16777216;
    static constexpr uint32_t DEFAULT_TAIL = 1024;
    static constexpr uint64_t DEFAULT_CACHE = 268435456;

    // The information record.
    struct info_t {
        uint64_t created = 0;   // ms since 1970, stamped at the first write
        uint64_t modified = 0;  // ms since 1970, stamped at every write
        std::string system;
        std::string author;
        std::string version;
        std::string contacts;
        std::string copyright;
        std::string description;
    };

    // The 117-byte header, field by field (the magic and headerHash are
    // produced and checked by the serialiser).
    struct header_t {
        version_t version;
        uint8_t flags = 0;  // 1 encrypted, 2 read-only, 4 vault
        uint16_t keyBits = 0;
        uint8_t salt[16] = {};
        uint8_t uid[16] = {};
        uint32_t part = 0;
        uint32_t parts = 0;
        uint64_t infoOffset = 0;
        uint64_t infoSize = 0;
        uint64_t indexOffset = 0;
        uint64_t indexSize = 0;
        uint64_t garbage = 0;
        uint64_t infoHash = 0;
        uint64_t indexHash = 0;
    };

    // One frame entry of the index.
    struct frame_t {
        uint64_t id = 0;
        uint64_t offset = 0;
        uint64_t checksum = 0;
        uint32_t stored = 0;
        uint32_t raw = 0;
        uint16_t keyBits = 0;
        uint8_t compress = 0;
        uint8_t layout = 0;  // 0 one-shot, 1 streamed
    };

    // One slice entry of the index.
    struct slice_t {
        uint64_t record = 0;
        uint64_t frame = 0;
        uint32_t offset = 0;
        uint32_t length = 0;
    };

    // Fills the whole buffer (sized by the caller) with the record's bytes
    // from `offset`; false when it cannot.
    using reader_t = std::function<bool(uint64_t offset, std::vector<char>& buffer)>;
    using callback_t = std::function<void(uint64_t bytes, event_t event)>;
    // Asked between frames while records are packed; true stops the pack.
    using stop_t = std::function<bool()>;
    using buffer_t = std::shared_ptr<std::vector<char>>;

    // A queued record.
    struct record_t {
        uint8_t compress = 0;
        uint64_t size = 0;
        reader_t reader;          // may be empty
        std::vector<char> bytes;  // used when there is no reader
    };

    // One slice of a stored record, without copying.
    struct piece_t {
        uint64_t size = 0;
        const char* data = nullptr;
        std::shared_ptr<const std::vector<char>> frame;  // keeps `data` alive
    };

    // The plan of one frame, filled by the packer and built by buildFrame.
    struct Plan {
        bool failed = false;
        uint64_t raw = 0;
        uint8_t method = 0;
        uint32_t workers = 1;  // threads the frame's encoder may use of its own
        frame_t entry;
        std::vector<char> rawBytes;
        std::vector<char> stored;
        std::vector<std::pair<const record_t*, uint64_t>> items;
        std::vector<slice_t> slices;
    };

    // Decoded frames, bounded by bytes, least recently used evicted first.
    class Cache {
    public:
        explicit Cache(Log* log);
        buffer_t get(uint64_t id);
        void put(uint64_t id, buffer_t frame);
        // Lets go of the frames a frame of `size` bytes would push out when
        // put, before it is decoded, so their buffers can serve it.
        void makeRoom(uint64_t size);
        void setCapacity(uint64_t bytes);  // 0: 256 MiB
        void clear();
        uint64_t used() const;
        uint64_t capacity() const;

    private:
        struct entry_t {
            buffer_t frame;
            std::list<uint64_t>::iterator place;
        };
        void evict(uint64_t room);

        uint64_t capacity_ = DEFAULT_CACHE;
        uint64_t used_ = 0;
        mutable std::mutex mutex_;
        std::list<uint64_t> order_;  // front: most recently used
        std::unordered_map<uint64_t, entry_t> entries_;
        Log* log_;
    };

    Pyxa(Framework* framework, Log* log);
    Pyxa(const std::string& path, Framework* framework, Log* log);
    ~Pyxa();
    Pyxa(const Pyxa&) = delete;
    Pyxa& operator=(const Pyxa&) = delete;

    // Settings; none of them touches the file.
    void setFile(const std::string& path);
    void setCallback(callback_t callback);
    // A pack that finds the stop asked for ends before its next frame (one
    // being built is finished first) and fails like a failed pack: nothing
    // of it stays in the index and its queue is kept; it logs nothing of
    // its own, the one who asked knows. Empty: never stops.
    void setStop(stop_t stop);
    void setMethod(uint8_t method);
    // Key bits 64 count as 0. A non-empty password needs 128, 192 or 256 key
    // bits, and encryption cannot change while frames of an unfinished write
    // are on disk: both are refused (false, logged) and change nothing.
    bool setPassword(const std::string& password, const std::string& saltText, uint16_t keyBits);
    // 0 selects each default (10 GiB, 16 MiB, 1024, 256 MiB).
    void setLimits(uint64_t maxRecord, uint32_t frameSize, uint32_t minTail, uint32_t cacheCapacity);
    // The frame cache alone (0: 256 MiB), evicting what no longer fits; the
    // other limits stay. A pass that reads each frame once narrows it for
    // its own length, so it does not fill the cache.
    void setCacheCapacity(uint64_t bytes);
    uint64_t cacheCapacity() const;
    void setThreads(uint16_t threads);
    // A writer that saves file after file through this object (a part
    // worker) keeps the buffers of its frames over each save, for the frames
    // of the next file; they go with the object. Off (the default), a save
    // lets them go.
    void setKeepBuffers(bool keep);
    void setUid(const std::string& uid);  // exactly 16 bytes, else ignored
    void setPart(uint32_t part, uint32_t parts);
    void setReadOnly(bool readOnly);
    void setVault(bool vault);
    // Whether the commit of a new container may move it over a file that
    // already has its name (the default). Off, a name taken by the time of
    // the move fails the commit ("... exists already", the file left as it
    // is) and the temporary file goes; the rewrite of an open container
    // always replaces it.
    void setReplaceExisting(bool replace);
    void setInfo(const info_t& info);
    // A part file of a container, read or rewritten for it: each time the
    // file is opened its header must name this uid (16 bytes; an all-zero uid
    // on either side matches any, as the scan of parts has it) and part
    // number, and a frame is read only from that very file (device and inode)
    // while its header still names both. Anything else is another container's
    // part at the name: the open or the read fails, "Partition %u of container
    // \"%s\" belongs to another archive" is logged naming `container`, and no
    // byte of that file is handed out. A missing file is never started anew.
    // Set after setFile, which forgets it.
    void expectPart(const std::string& uid, uint32_t part, const std::string& container);
    // Removes the file at `path` when it is this container's part `part`
    // (its header names this object's uid and that number), a regular file
    // reached without a link that no writer holds; false, and it stays,
    // otherwise (the header is read from the file that is then removed).
    bool removePart(const std::string& path, uint32_t part);
    // Replaces the file layer (tests); null restores the system one.
    void setFileLayer(std::shared_ptr<PyxaFile> layer);

    // Records.
    bool add(uint64_t id, const void* data, uint64_t size, uint8_t compress = 0);
    bool add(uint64_t id, const std::vector<char>& data, uint8_t compress = 0);
    bool addReader(uint64_t id, uint64_t size, reader_t reader, uint8_t compress = 0);
    bool erase(uint64_t id);
    bool has(uint64_t id);
    uint32_t slices(uint64_t id);
    // What the index holds of a stored record's bytes, slice by slice in
    // record order: each slice's length and, where the slice is stored as it
    // is (no compression, no encryption) and fills its frame alone, that
    // frame's checksum and layout, so that bytes said to be the record's can
    // be compared with it (frameChecksum) without decoding anything. Empty
    // for a record that is not stored.
    struct stored_t {
        uint64_t length = 0;
        bool comparable = false;
        uint8_t layout = 0;
        uint64_t checksum = 0;
    };
    std::vector<stored_t> storedSlices(uint64_t id);
    bool read(uint64_t id, std::vector<char>& out);
    std::vector<char> get(uint64_t id);
    bool readRange(uint64_t id, uint64_t offset, uint64_t size, std::vector<char>& out);
    piece_t piece(uint64_t id, uint32_t index);
    void setMeta(const std::vector<char>& meta);
    // The same, taking the blob over (a new container's records, tens of
    // megabytes for a large tree, are not held twice).
    void setMeta(std::vector<char>&& meta);
    std::vector<char>& meta();

    // Container.
    bool create();
    void clear();
    bool save();
    uint64_t flush();
    // True while records wait to be packed into frames (by flush or save).
    bool hasQueued();
    // True once a write or a read found that another program changed the
    // container since this object opened it or last wrote it (or holds it
    // for a write of its own): nothing of this object's is written over it
    // until it is opened again.
    bool changedElsewhere() const { return changedElsewhere_; }
    // For a change made beside the format object (the removal of part
    // files): the container's lock, taken as a write takes it, while the
    // container is still the file this object opened or last wrote. False,
    // logged, when another program holds it or changed it; true with no hold
    // when there is nothing to check (no container open, a fake disk).
    bool holdUnchanged(std::unique_ptr<PyxaFile::Hold>& hold);
    // The same check for a change of several steps (applies written at once
    // and the save that commits them), whose lock stays with this object
    // until endChange: its writes and checks meanwhile go through that lock,
    // so no other program writes between the check and the last write. Each
    // beginChange that gave true is ended by one endChange; one begun inside
    // another checks again through the outer one's lock and leaves it held.
    bool beginChange();
    void endChange();
    info_t info();
    version_t version();
    bool isLoaded();
    bool isEncrypted();
    bool isReadOnly();
    bool isVault();
    uint32_t maxFrameSize();
    // Raw size of one frame; 0 for a frame the index does not have.
    uint32_t frameSize(uint64_t frameId);
    // Header of any container file: its part, part count and 16-byte uid.
    bool part(const std::string& path, uint32_t& part, uint32_t& parts, std::string& uid);

    // Observers.
    uint8_t state() const { return state_; }
    const std::string& path() const { return path_; }
    static const version_t& ownVersion();

    // Serialisation of the stored structures (also used by tests and fuzzers).
    // Header: 117 bytes with magic and headerHash.
    static std::string writeHeader(const header_t& header);
    // Checks magic and headerHash; false when either is wrong.
    static bool parseHeader(const char* data, size_t size, header_t& header);
    // True for the older 93-byte header; `version` receives its version.
    static bool isOldHeader(const char* data, size_t size, version_t& version);
    // Whether a part file whose header holds `part` can be a part of the
    // container whose header holds `container`: the same uid, or any part of
    // a container written before uids existed (its uid all zero). A store
    // writes a uid into every part, so a part with none is no part of a
    // container that has one.
    static bool uidsMatch(const std::string& container, const std::string& part);
    static std::string writeInfo(const info_t& info);
    static bool parseInfo(const char* data, size_t size, info_t& info);
    // Plain index body; false at the first broken rule (entries out of the
    // file of `fileSize` bytes, unknown frames, slices past a frame's raw size).
    static std::string writeIndexBody(uint64_t next, const std::vector<char>& meta,
                                      const std::map<uint64_t, frame_t>& frames,
                                      const std::multimap<uint64_t, slice_t>& slices);
    static bool parseIndexBody(const char* data, size_t size, uint64_t fileSize, bool oldEntries,
                               uint64_t& next, std::vector<char>& meta, std::map<uint64_t, frame_t>& frames,
                               std::multimap<uint64_t, slice_t>& slices);
    // The checksum of a frame's stored bytes for its layout.
    static uint64_t frameChecksum(const char* data, uint64_t size, uint8_t layout);
    // A streamed frame's checksum carried on over more of its bytes, which
    // start on a piece border (0 before the first).
    static uint64_t chainedChecksum(const char* data, uint64_t size, uint64_t hash);

    // Frames (also reached by tests).
    uint8_t chooseMethod(const char* sample, uint64_t size);
    void buildFrame(Plan& plan);
    // Buffers of written frames kept for the next ones (see rooms_).
    size_t keptRooms();
    buffer_t frame(uint64_t id);

    // Reading ahead: the slices of a record in slice order (and only their
    // frames), and the decoding of one frame on a helper thread while another
    // writes. A frame decoded ahead is held outside the cache until a read
    // takes it (then it enters the cache and its READ event fires, as if
    // decoded there) or dropAhead() lets it go (0: all). A failure is silent
    // and keeps nothing: the read decodes the frame again and reports it. A
    // frame being decoded ahead is waited for, never decoded twice.
    // decodeAhead() gives the helper the frame it decoded, or found decoded
    // already, to read from while it holds it; null when it has none (failed,
    // or another thread is decoding it now). The bytes are never written to.
    std::vector<slice_t> recordSlices(uint64_t id);
    std::vector<uint64_t> recordFrames(uint64_t id);
    std::shared_ptr<const std::vector<char>> decodeAhead(uint64_t frameId);
    void dropAhead(uint64_t frameId = 0);

    // A pass that reads frame after frame (an extraction) keeps the file
    // open between them, once it is found to be the file this object opened:
    // every frame of the pass comes from that file, whatever another program
    // puts at its name meanwhile (its next write is refused all the same).
    // An open object takes the file when the pass begins, so that is the
    // file its frames come from even when the first is read later. Nested
    // passes count; the last end closes the file. Outside a pass each read
    // opens the file by its name.
    void beginReading();
    void endReading();

private:
    struct writeState_t {
        bool writing = false;
        bool inPlace = false;
        uint64_t dataEnd = 0;
        std::string path;
        // The header at offset 0 of the file being written was rewritten
        // (or its write tried): from then on the file may name the new data.
        bool headerWritten = false;
        // An in-place write: the length and the next frame id it began with,
        // and the records its flushes packed. Until the header is rewritten a
        // failure cuts the file back there and queues those records again.
        uint64_t startEnd = 0;
        uint64_t startFrame = 0;
        std::map<uint64_t, record_t> flushed;
    };

    bool open();
    bool openLocked();
    bool loadHeader();  // under the mutex
    bool readIndex();
    bool startNew();
    void clearLocked();
    std::string saltMaterial() const;
    std::string associated(uint64_t frameId) const;
    std::string systemName() const;

    bool recordBytes(const record_t& record, uint64_t offset, char* out, uint64_t size, uint64_t id);
    void buildOneShot(Plan& plan, bool compress);
    int buildStreamed(Plan& plan, compressor::stream_t* coder);
    // A buffer for a frame being built, with room for `least` bytes where a
    // kept one has it; empty, its old bytes gone.
    std::vector<char> takeRoom(uint64_t least);
    // Keeps a built frame's buffer for the next frame, within the bounds
    // below; frees it otherwise.
    void keepRoom(std::vector<char>&& room);
    bool decodePlain(const frame_t& entry, const std::string& file, std::vector<char>& out);
    // Range reads of a plain streamed frame (stored as it is, unencrypted):
    // its checksum is checked once, a piece at a time, and the bytes asked
    // for are then read from the file, so a large stored frame (video,
    // archives) is neither copied whole into memory nor kept in the cache.
    enum plain_t { NOT_PLAIN = 0, PLAIN_READ = 1, PLAIN_FAILED = 2 };
    plain_t readPlain(uint64_t frameId, uint64_t at, uint64_t size, std::vector<char>& out);
    bool verifyPlain(const frame_t& entry, const std::string& file, PyxaFile::Handle& handle);
    bool decodeOneShot(const frame_t& entry, const std::string& file, std::vector<char>& out);
    bool decodeStreamed(const frame_t& entry, const std::string& file, std::vector<char>& out);
    void frameError(uint64_t id, const std::string& file, const char* text);
    // For a part file (expectPart): whether a header names the expected
    // container and part; whether the file at the path now is another
    // container's part (logged once).
    bool namesExpectedPart(const char* head, size_t size) const;
    bool foreignPart();
    void refuseForeign();
    // The handle a frame of `file` is read through; under the shared lock.
    std::shared_ptr<PyxaFile::Handle> frameReader(const std::string& file);

    bool readSlices(uint64_t id, uint64_t offset, uint64_t size, std::vector<char>& out);
    buffer_t decodeFrame(uint64_t id, uint32_t& stored);
    bool queueRecord(uint64_t id, record_t record);
    bool refuseReadOnly();

    bool beginWrite(bool inPlace);
    // Takes the container's lock for an in-place write and makes sure it is
    // still the file this object opened or last wrote; false, logged, when
    // another program holds it or changed it.
    bool claimContainer(std::unique_ptr<PyxaFile::Handle>& handle);
    bool holdUnchangedLocked(std::unique_ptr<PyxaFile::Hold>& hold);
    bool refuseChanged(bool busy);
    // The same for a container other programs hold a shared lock on.
    bool refuseHeld();
    // After a failed frame read: whether the container is no longer the file
    // this object opened (logged once); under the shared lock.
    bool changedSinceOpened();
    // Removes the temporary files of this container that no writer holds:
    // those of a writer that was killed would otherwise stay for ever.
    // Called when a write begins.
    void removeStaleTemporaries();
    bool stopAsked() const { return stop_ && stop_(); }
    // The method by content of a record, from a sample of its start.
    uint8_t chooseFor(const record_t& record);
    // keepQueue: the packed records stay queued as well, for a caller that
    // may still have to take the pack back (an in-place save until its commit).
    bool pack(uint64_t& bytes, bool keepQueue = false);
    struct Packing;
    // Appends the pieces of one record to the frame plans.
    void planRecord(uint64_t id, const record_t& record, uint8_t method, uint64_t frameSize,
                    std::deque<Plan>& plans);
    // Builds the planned frames and writes them in order.
    bool buildSerially(Packing& packing);
    bool buildPipelined(Packing& packing);
    bool writeFrame(Plan& plan, Packing& packing);
    uint64_t garbage() const;
    bool repack();
    bool commit();
    // After a failed in-place save or flush: the frames its write packed
    // leave the index (their records are queued again) and the container is
    // cut back to the length it had when the write began.
    void undoInPlaceSave();
    void discardWrite();
    bool writeAt(uint64_t offset, const void* data, uint64_t size);
    std::string tempPath(const std::string& hex) const;
    // The start of this container's temporary names, and (into `directory`)
    // the directory they lie in.
    std::string temporaryStart(std::string& directory) const;

    std::shared_ptr<PyxaFile> files_;
    std::string saltText_;
    std::string password_;
    uint64_t maxRecord_ = DEFAULT_MAX_RECORD;
    uint32_t frameSize_ = DEFAULT_FRAME_SIZE;
    uint32_t minTail_ = DEFAULT_TAIL;
    uint16_t keyBitsSetting_ = 0;
    uint8_t method_ = 0;
    codec_t codec_;
    info_t info_;
    Cache cache_;
    header_t header_;
    writeState_t write_;
    std::unique_ptr<PyxaFile::Handle> writeHandle_;
    // The lock of the temporary file being written; released only after the
    // file is moved over the container or removed.
    std::unique_ptr<PyxaFile::Hold> writeHold_;
    // The container's own lock while an in-place write (a repack's move of
    // its temporary file over the container included) is in progress.
    std::unique_ptr<PyxaFile::Hold> containerHold_;
    // The container's lock from the outermost beginChange to its endChange,
    // and how many changes are begun and not ended.
    std::unique_ptr<PyxaFile::Hold> changeHold_;
    uint32_t changes_ = 0;  // lock_
    // The lock the file at the container's name is held by: the write's or
    // the change's; null when neither is held.
    PyxaFile::Hold* heldContainer() const { return containerHold_ ? containerHold_.get() : changeHold_.get(); }
    // Why the last claim found no file it could open for writing (the
    // system's error code), 0 when it is not known or the file is gone.
    int claimError_ = 0;
    // Logs that reason for the file: false.
    bool refuseUnwritable();
    // The container as this object opened it or last wrote it, and the
    // header bytes the loaded header was read from.
    PyxaFile::seen_t opened_;
    std::string headerBytes_;
    std::atomic<bool> changedElsewhere_{false};
    bool headerLoaded_ = false;
    bool modified_ = false;
    uint8_t state_ = STATE_NONE;
    uint16_t threads_ = 1;
    uint64_t next_ = 1;
    bool vault_ = false;
    bool loadedReadOnly_ = false;
    bool readOnly_ = false;
    bool replaceExisting_ = true;
    bool encrypted_ = false;
    uint16_t keyBits_ = 0;
    uint8_t salt_[16] = {};
    uint8_t uid_[16] = {};
    uint32_t part_ = 0;
    uint32_t parts_ = 0;
    std::string path_;
    mutable std::shared_mutex lock_;
    mutable std::recursive_mutex mutex_;
    std::vector<char> meta_;
    std::map<uint64_t, record_t> queue_;
    std::map<uint64_t, frame_t> frames_;
    std::multimap<uint64_t, slice_t> slices_;
    callback_t callback_;
    stop_t stop_;
    struct ahead_t {
        buffer_t frame;
        uint32_t stored = 0;
    };
    // Buffers of the frames built and written, kept for the next frames of
    // this object's packs (their pages are in place) until a save ends (or
    // the object, with keepBuffers_): a part written in many flushes, or a
    // worker's parts one after another, touch their memory once.
    std::mutex roomsLock_;
    std::vector<std::vector<char>> rooms_;  // roomsLock_
    bool keepBuffers_ = false;               // set before the object packs
    std::mutex aheadLock_;
    std::condition_variable aheadDone_;
    std::set<uint64_t> decoding_;                  // aheadLock_
    std::unordered_map<uint64_t, ahead_t> ahead_;  // aheadLock_
    // Plain frames whose checksum was found right, with where they were
    // checked: a frame moved by a write or a file written anew is checked again.
    struct checked_t {
        uint64_t offset = 0;
        uint64_t checksum = 0;
        std::string file;
    };
    // The file a reading pass keeps open: which file it is and the layer
    // it came from, so it serves only while it is the one opened_ names.
    std::mutex heldLock_;
    unsigned readingPasses_ = 0;                // heldLock_
    std::shared_ptr<PyxaFile::Handle> held_;    // heldLock_
    PyxaFile::seen_t heldFile_;                 // heldLock_
    const PyxaFile* heldLayer_ = nullptr;       // heldLock_
    std::mutex checkingLock_;  // held through one frame's check
    std::mutex checkedLock_;
    std::unordered_map<uint64_t, checked_t> checked_;  // checkedLock_
    // What expectPart asks of the file (set after setFile, before it opens).
    struct expected_t {
        bool set = false;
        std::string uid;
        uint32_t part = 0;
        std::string container;
    };
    expected_t expected_;
    std::atomic<bool> foreignLogged_{false};
    Framework* framework_;
    Log* log_;
};

}  // namespace orvik
