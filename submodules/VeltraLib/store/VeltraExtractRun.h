#pragma once

// State of one extraction run and the path rules every extraction step
// shares: where a node lands on disk, which nodes are refused because of
// their names, and the per-file locks of chunked files.
//
// Names in a container are outside input. A node's disk path is built from
// the names of the node and its ancestors, each checked (no separators, no
// "." or "..", nothing empty), and joined with this platform's separator;
// the container path text (with its "\\" separators) is never converted
// into a disk path, so no name can climb out of the destination.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/platform/Beneath.h"
#include "runtime/platform/Descriptor.h"
#include "store/Veltra.h"

namespace orvik {

class ReadAhead;

struct Veltra::ExtractionRun {
    // The run extracts the whole container (id 0): the resume file lives
    // in the destination, so a top-level node of its name is refused.
    bool whole = false;
    // The run goes on from a resume file it found (resumeBegin).
    bool continued = false;
    // A batch may decode its frames ahead on helper threads: false while
    // batches already run on threads of their own.
    bool readAhead = true;
    // The reading ahead of the batch that runs now, if any (set and
    // cleared by that batch's thread, the only one that reads it).
    ReadAhead* ahead = nullptr;

    ExtractionRun() = default;
    ~ExtractionRun();  // closes the resume file
    ExtractionRun(const ExtractionRun&) = delete;
    ExtractionRun& operator=(const ExtractionRun&) = delete;

    // The resume file, opened below the destination's descriptor by the
    // run's first write of lines and kept open for the others, and where the
    // next lines go (resumeLock of the store).
    int resumeFile = -1;
    uint64_t resumeEnd = 0;
    // Lines of finished nodes not yet written, the nodes they name and the
    // bytes of data they vouch for (resumeLock): written together, so the
    // file gets one write for many lines (extraction::flushResume).
    std::string resumePending;
    std::vector<uint64_t> resumePendingIds;
    uint64_t resumePendingData = 0;

    // The disk path (not full) of the directory asked for last, so that a
    // child's path is its parent's and one name, however deep the tree
    // (pathLock); and the last directory found to need itself made, all its
    // ancestors being directories (makeDirectoryFor, on the run's thread).
    std::mutex pathLock;
    uint64_t pathId = 0;
    std::string pathText;
    uint64_t plainDirectory = 0;

    // Whether a secrets node may lie in the tree: false only when the run
    // found none when it started (findRefusedNames), so no node of it can
    // be inside one and the run asks nobody's ancestors about it.
    bool secretsInTree = true;

    // Nodes refused for their own name, with the reason logged once.
    std::unordered_map<uint64_t, std::string> refused;
    std::unordered_set<uint64_t> reported;  // runLock
    std::mutex runLock;

    // One lock per destination file of a chunked file: only sizing the
    // file needs exclusion, so the chunks of different files are written
    // in parallel.
    std::shared_ptr<std::mutex> fileLock(const std::string& path);

    // The destination, opened once when the run first needs it; every write
    // of the run is made below this descriptor (diskLock).
    std::shared_ptr<const platform::Beneath> disk;
    std::mutex diskLock;

    // An entry of the destination this run made (or, going on from a resume
    // file, took over as it found it: one name, the file's size), by its
    // path below the destination. Every later write and attribute change
    // reaches it through a descriptor that still shows this inode; another
    // process may have put anything under the name since.
    struct made_t {
        uint64_t device = 0, inode = 0;
        uint64_t size = 0;     // bytes the file must get
        uint64_t arrived = 0;  // bytes of it written or found intact
        bool fresh = false;    // made by this run, so no resume line vouches for it
        bool whole() const { return arrived >= size; }
        bool same(const platform::Status& status) const {
            return status.device == device && status.inode == inode;
        }
    };
    // Records the entry (replacing an earlier record of the name).
    void own(const std::string& relative, const platform::Status& status, uint64_t size, bool fresh);
    // Records a file the run found, unless the name has a record already;
    // true when the file is (now) the recorded one and this run did not
    // make it.
    bool adopt(const std::string& relative, const platform::Status& status, uint64_t size);
    bool made(const std::string& relative, made_t& out);
    // Counts the bytes of a node that reached the file (or were found there).
    // `id`, when not 0, is the node whose own path `relative` is (not one a
    // destination override gave it): the steps after the data then find the
    // entry by the node (madeFor) without building its path again.
    void arrive(const std::string& relative, uint64_t bytes, uint64_t id = 0);
    // The path of the entry that node `id`'s data arrived at by its own path,
    // with the entry's record in `out`; null when none did (the caller then
    // builds the path and asks made()). The text lives as long as the run.
    const std::string* madeFor(uint64_t id, made_t& out);
    // Room for the entries of about `count` nodes, taken before the first
    // is recorded, so the record does not grow again and again on the way.
    void expect(size_t count);
    // The recorded files whose data did not all arrive.
    std::vector<std::pair<std::string, made_t>> unfinished();
    // The identities of the recorded entries whose data all arrived, and of
    // the directories made below held ones.
    std::unordered_set<Veltra::identity_t, Veltra::identityHash> wholeEntries();

    // Directories of the destination the run holds open by node id (the
    // root by 0), the few reached last: a folder is made, reached or dated
    // from its parent's descriptor by its own name, one call however deep
    // it lies, and no path of it is built. Null when not held.
    std::shared_ptr<platform::Descriptor> held(uint64_t id);
    void hold(uint64_t id, std::shared_ptr<platform::Descriptor> directory);
    // A directory made below a held one, which no path names.
    void ownDirectory(const platform::Status& status);

    // A file made from its folder's descriptor by its own name
    // (extraction::folderOf): recorded by the node that names it (the first
    // chunk of a chunked file, the hard link a copy of its origin is made
    // for), with the node of its folder and its name; no path of it is built
    // or kept, so a tree of any depth records each file in the room of its
    // name.
    struct placed_t {
        made_t entry;
        uint64_t folder = 0;
        std::string name;
    };
    void ownAt(uint64_t id, uint64_t folder, const std::string& name, const platform::Status& status, uint64_t size);
    // adopt() of a file found in its folder.
    bool adoptAt(uint64_t id, uint64_t folder, const std::string& name, const platform::Status& status,
                 uint64_t size);
    void arriveAt(uint64_t id, uint64_t bytes);
    bool madeAt(uint64_t id, placed_t& out);
    // Those whose data did not all arrive.
    std::vector<std::pair<uint64_t, placed_t>> unfinishedAt();
    // fileLock() of a file recorded by its node.
    std::shared_ptr<std::mutex> fileLockAt(uint64_t id);

    // The hard link whose origin's data the hard-link pass copies now (set
    // and cleared by that pass around its one batch, on the run's thread):
    // the batch makes the copy in the link's folder by the link's name.
    uint64_t copyOrigin = 0, copyLink = 0;

    // The folder last shown in a log line or a progress text (shownBelow),
    // and its shortened path (pathLock).
    uint64_t shownId = 0;
    std::string shownText;

    // Whether the chunks of a file cover it exactly, by the file's
    // first-chunk id: -1 while not yet known. note() is true the first time.
    int coverage(uint64_t head);
    bool note(uint64_t head, bool whole);

private:
    std::mutex heldLock;
    std::vector<std::pair<uint64_t, std::shared_ptr<platform::Descriptor>>> heldDirectories;  // heldLock
    std::mutex locksLock;
    std::vector<Veltra::identity_t> madeDirectories;  // locksLock
    std::map<std::string, std::shared_ptr<std::mutex>> locks;
    std::unordered_map<std::string, made_t> entries;  // locksLock
    // The entries by the node whose data arrived there, in the order they
    // arrived (by id on one thread), sorted when first asked out of order.
    std::vector<std::pair<uint64_t, const std::pair<const std::string, made_t>*>> byNode;  // locksLock
    bool byNodeSorted = true;                                                             // locksLock
    std::unordered_map<uint64_t, bool> covering;  // locksLock
    std::unordered_map<uint64_t, placed_t> placed;  // locksLock
    std::unordered_map<uint64_t, std::shared_ptr<std::mutex>> locksAt;  // locksLock
};

namespace extraction {

// Name of the resume file in the destination.
inline constexpr const char* RESUME_NAME = ".veltra-extract";
// The CRC-32 of gzip that a resume line holds, `crc` carried on over `size`
// more bytes: taken by the writer and by the helpers reading ahead alike,
// which must agree for a line of either to check.
uint32_t resumeCrc(uint32_t crc, const char* data, uint64_t size);

// Writes the lines the run holds back (Veltra::resumeWrite) to the resume
// file; called when the batches are done and when the run ends, however it
// ends. A line that cannot be written loses its node's entry: a continued
// run extracts that node again.
void flushResume(Veltra& store);

// Finds the nodes whose names the run refuses: unsafe names (separators,
// "." and "..", empty), later siblings that would land on the same disk
// name as an earlier one, and, in a whole run, a top-level node named like
// the resume file. Notes too whether the tree holds a secrets node at all.
// Takes `access` shared.
void findRefusedNames(Veltra& store, Veltra::ExtractionRun& run);

// The disk path of a node relative to the destination ("/a/b", platform
// separators), or "" when the node or an ancestor is refused or missing.
// full false: ancestors without an address give no component (as
// Veltra::path). The override of the node's first-chunk id (Veltra::extracted)
// is used when set and `useOverride` is true. Logs the reason of a refusal
// once per refused node. Takes `access` shared.
// The node's own name always counts, whatever its address. `refused`, when
// given, tells a refusal apart from an empty path (a directory made in the
// store with no place on disk).
std::string relativePath(Veltra& store, uint64_t id, bool full, bool useOverride = true,
                         bool* refused = nullptr);

// Same for a node the caller holds a pointer to.
inline std::string relativePath(Veltra& store, const Veltra::Node* node, bool full = false) {
    return node ? relativePath(store, node->id, full) : std::string();
}

// The name a node takes on disk: its full name, with ".lnk" for a link.
std::string diskName(const Veltra::Node& node);

// The components of a relative path, split at "/" and "\\", empty ones
// dropped.
std::vector<std::string> components(const std::string& relative);

// True when the regular file at relative below the destination is a shell
// link (its name and its bytes say so), read through the descriptor.
bool shellLinkBelow(const platform::Beneath& disk, const std::string& relative);

// True when no existing component of destination + relative is a symbolic
// link and no component but the last is a shell link. Changes nothing.
bool plainPath(const Veltra& store, const std::string& relative);

// The folder the directory node `id` lands in, while the run holds it open
// (the destination's own for a node at the top), and the node's disk name in
// `name`; null when there is no run, the node has no place of its own, is
// refused, or its parent's folder is not held: the node is then reached by
// its path, which decides and says why. Takes `access` shared.
std::shared_ptr<platform::Descriptor> heldParent(Veltra& store, uint64_t id, std::string& name);
// The folder of the directory node `id` (0: the destination's own), reached
// from the nearest one the run holds by the names of the folders between,
// each held in turn: a tree walked in id order costs a name a folder however
// deep. Null when there is no run, or a folder on the way has no place of
// its own, is refused or does not open: the node is then reached by its
// path, which decides and says why. Takes `access` shared.
std::shared_ptr<platform::Descriptor> folderOf(Veltra& store, uint64_t id);
// The path of the entry `name` in the folder of directory node `folder`
// below the destination, as log lines and progress texts show it
// (logtext::shortened), built from the folder shown last when it is this one
// or its parent. Takes `access` shared.
std::string shownBelow(Veltra& store, uint64_t folder, const std::string& name);
// The folder the file node `id` lands in, while the run holds it or can
// reach it (extraction::folderOf), with the node of that folder in `folder`
// and the file's disk name in `name`; null when there is no run, the node or
// its name is refused, or its folder is not reached: the file is then
// reached by its path, which decides and says why. Takes `access` shared.
std::shared_ptr<platform::Descriptor> folderOfFile(Veltra& store, uint64_t id, uint64_t& folder, std::string& name);
// Whether folders lie in the directory node `id`: they ask for its folder.
// Takes `access` shared.
bool foldersInside(Veltra& store, uint64_t id);
// Holds `directory` (the caller's to give) as the folder of node `id` when
// folders lie in it; otherwise closes it.
void holdDirectory(Veltra& store, uint64_t id, int directory);

// The destination opened for this run (the run's, or one of its own when
// no run is going); null when it is not a directory that opens.
std::shared_ptr<const platform::Beneath> disk(Veltra& store);

// Whether node `id` lies inside a secrets node (Veltra::inSecrets); a run
// that found none in the tree when it started asks no node's ancestors.
// Takes `access` shared.
bool inSecrets(const Veltra& store, uint64_t id);

// Whether a batch writes `node` itself: a file or a link, not excluded, and
// no hard link (those are made from their origin after the batches).
bool batchWrites(const Veltra& store, const Veltra::Node& node);

// True when the chunks of the node's file cover it exactly (VeltraCoverage.h);
// otherwise logs "Data of file \"%s\" is incomplete" once per file and run.
// Takes `access` shared.
bool covered(Veltra& store, const Veltra::Node& node);

// The file this run recorded at `relative`, opened for writing through a
// descriptor that shows the recorded inode with one name; otherwise logs
// that it is no longer the file this extraction made (`target` names it)
// and gives INVALID_FILE.
int reopenMade(Veltra& store, const platform::Beneath& disk, const std::string& relative, const std::string& target,
               const Veltra::ExtractionRun::made_t& entry);

// Records the entry just made at `relative`, open as `file`, for the run
// (none without a run); false when its status cannot be read.
bool noteMade(Veltra& store, const std::string& relative, int file, uint64_t size);

// The resume check (Veltra::resumeCheck) of a file node reached from its
// folder: the file `name` in `directory` (the folder of node `folder`),
// taken over as the file recorded by node `record` when its line vouches
// for it.
bool resumeCheckAt(Veltra& store, const Veltra::Node& node, int directory, uint64_t folder, const std::string& name,
                   uint64_t record);

// Removes the files of the run whose data did not all arrive, each only
// while its name still shows the recorded inode. An interrupted run that
// keeps a resume file keeps those of which some chunks arrived: the file's
// lines name those chunks, and the others are written when the run goes on.
void dropUnfinished(Veltra& store);

// The part of a destination path below the destination ("/a/b"), or "" when
// the path does not lie there.
std::string below(const Veltra& store, const std::string& target);

// Kind of a path seen without following a symbolic link (one lstat).
enum class entry_t : uint8_t { MISSING, SYMBOLIC_LINK, DIRECTORY, REGULAR, OTHER };
entry_t entryOf(const std::string& path);
// Kind of an entry below the destination, seen without following any link.
entry_t kindBelow(const platform::Beneath& disk, const std::string& relative);
bool isDirectory(const std::string& path);
bool isRegularFile(const std::string& path);  // a symbolic link is not one
bool exists(const std::string& path);         // also a dangling symbolic link

}  // namespace extraction
}  // namespace orvik
