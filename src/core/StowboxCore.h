#pragma once

// The one object between the windows and the container store: it owns the
// store, runs every long container operation as a numbered task on its one
// worker thread, relays the store's progress as queued signals and answers the
// windows' direct calls. Rule: the worker holds `_mutex` for a whole task and
// never waits for the GUI thread while it holds it; signals leave after it is
// released. The store lives in a shared pointer so that a read off the GUI
// thread keeps it alive across a reset.

#include <QElapsedTimer>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "format/Pyxa.h"
#include "store/Veltra.h"

class QFileInfo;
class QStandardItem;
class QThread;
class LogModel;
class FilesModel;
class SearchFilesModel;
class NetWorker;

namespace orvik {
class Framework;
class Log;
namespace platform {
class Descriptor;
}
}  // namespace orvik

// One pending change shown before saving. Container paths are "/"-joined and
// begin with "/".
struct UpdateNode {
    enum Type : quint8 { Added = 0, Removed = 1, Moved = 2, Renamed = 3, LinkCreated = 4, FoldCreated = 5 };

    Type type = Added;
    QVariant icon;  // a QIcon, or null
    QString sourcePath;
    QString sourceName;
    QString targetPath;
    QString targetName;
};

class StowboxCore : public QObject {
    Q_OBJECT

public:
    enum State : quint8 { Initial = 0, Nothing = 1, NewList = 2, Modified = 3, Unchanged = 4 };

    enum class SearchStatus : quint8 { Off = 0, LineOpen = 1, Searching = 2, Shown = 3 };

    enum Task : quint8 {
        NoTask = 0,
        AddFiles = 1,
        Save = 2,
        Create = 3,
        Load = 4,
        Extract = 5,
        Remove = 6,
        AppendFiles = 7,
        ExtractFiles = 8,
        DropFiles = 9,
        Diagnostic = 10,
        RebuildIndexes = 11,
        Move = 12,
    };

    // A path waiting for the add task: for a directory the node made for it,
    // for a file the directory node that receives it (0 = root).
    struct AddItem {
        QString path;
        quint64 node = 0;
    };

    // A removed node: its full container path and id. Pairs compare and order
    // by id alone, so a removal map iterates in ascending node id.
    struct NodePair {
        QString path;
        quint64 id = 0;
        bool operator<(const NodePair& other) const { return id < other.id; }
        bool operator==(const NodePair& other) const { return id == other.id; }
    };

    // What an interrupted extraction left in a destination directory.
    struct ExtractionState {
        bool found = false;
        QString id;
        quint64 recordsDone = 0;
        quint64 recordsTotal = 0;
        quint64 bytesDone = 0;
        quint64 bytesLeft = 0;
    };

    StowboxCore();
    ~StowboxCore() override;
    StowboxCore(const StowboxCore&) = delete;
    StowboxCore& operator=(const StowboxCore&) = delete;

    // --- Accessors (GUI thread, no lock) ---
    QSharedPointer<LogModel> logModel() const { return _logModel; }
    QSharedPointer<FilesModel> filesModel() const { return _filesModel; }
    QSharedPointer<SearchFilesModel> searchFilesModel() const { return _searchFilesModel; }
    NetWorker* netWorker() const { return _netWorker; }
    // The GUI thread's view of the current store; it changes with every reset,
    // so ask for it each time and never keep it across an event-loop turn.
    orvik::Veltra* veltra() const { return _veltra.get(); }
    State state() const { return _state; }
    SearchStatus searchStatus() const { return _searchStatus; }
    QString searchString() const { return _searchString; }
    QList<UpdateNode> updateNodes() const;
    QString name() const { return _name; }
    QString dir() const { return _dir; }
    void setName(const QString& name) { _name = name; }
    void setDir(const QString& dir) { _dir = dir; }

    // Replaces the store and empties the core; waits for a running task while
    // the windows keep repainting.
    void reset();
    void setThreadCount();

    // --- Item-list tasks (StowboxCoreAdd.cpp, StowboxCoreRemove.cpp,
    //     StowboxCoreExtractItems.cpp) ---
    bool addFiles(const QStringList& paths, const QModelIndex& parent = QModelIndex());
    bool removeFiles(const QList<QStandardItem*>& items);
    bool extractFiles(const QString& dir, const QList<QStandardItem*>& items, bool isDrop = false);

    // --- Whole-container tasks (StowboxCoreOpen.cpp, StowboxCoreSave.cpp,
    //     StowboxCoreExtract.cpp, StowboxCoreCheck.cpp, StowboxCoreMove.cpp) ---
    void loadStowbox(const QString& path);
    void saveStowbox();
    void extractStowbox(const QString& dir, quint64 start = 0);
    bool diagnostic();
    bool rebuildIndexes();
    bool move(QStandardItem* item, QStandardItem* target);

    // What a window needs of one node, copied out under the store's shared lock so
    // that nothing points into a tree a task may change (StowboxCoreNodeInfo.cpp).
    struct NodeInfo {
        bool found = false;
        QString name;       // without the extension
        QString extension;  // without the dot
        quint64 size = 0;   // the whole file (a hard link: its origin's)
        quint64 time = 0;   // ms since 1970
    };
    // Any thread; not found for id 0, without a store or for a missing node.
    NodeInfo nodeInfo(quint64 id) const;
    // The ids of the directories above the node, nearest first, without the root;
    // empty for id 0, a top-level or missing node, or without a store. Any thread.
    QList<quint64> parents(quint64 id) const;

    // --- Why an operation failed (StowboxCoreFailure.cpp; any thread) ---
    // The first error record logged since the last task began (its first
    // warning when it logged no error), as the log has it; empty when it
    // logged neither. Read by the finished handlers.
    QString taskFailure() const;
    // A direct call's own stretch of the log: the position now, then the
    // first error (else warning) record logged after it.
    quint64 logMark() const;
    QString firstFailureSince(quint64 mark) const;
    // What the box of a failed task says of why: failureReason of taskFailure.
    QString taskFailureReason() const;
    // Why a preview's read of the open container failed since `mark`: the
    // container file gone from its place, else what the log recorded.
    QString readFailureReason(quint64 mark) const;

    // --- Direct calls: lookups and queries (StowboxCoreDirect.cpp) ---
    QString fileName(quint64 id) const;
    const orvik::Veltra::Node* findChild(quint64 parent, const QString& name) const;
    bool isAncestor(quint64 ancestor, quint64 node) const;
    bool hasModificationTimes() const;
    bool isEncrypted() const;
    bool isEncrypted(const QString& path) const;
    bool isReadOnly() const;
    bool isVault() const;
    bool isSplitStowbox();
    // The open container was found changed by another program since it was
    // opened (its last save or read was refused for that): open it again.
    bool changedElsewhere() const;
    QList<int> missingParts(quint64 id) const;
    // Of these missing parts, those whose name next to the container holds a
    // file that is not this container's part (another container's, most often).
    QList<int> foreignParts(const QList<int>& missing) const;
    ExtractionState extractionState(const QString& dir);
    bool resetExtraction(const QString& dir);

    // --- Direct calls: changes of the tree (StowboxCoreEdit.cpp) ---
    bool createFold(const QString& name, QStandardItem* parent = nullptr);
    // `icon` is recorded with the pending change (the browser draws the link arrow
    // on the target's icon); without one the change shows the target's icon.
    quint64 createLink(const QString& name, QStandardItem* target, QStandardItem* parent = nullptr,
                       const QIcon& icon = QIcon());
    bool rename(QStandardItem* item, const QString& name);

    // --- Direct calls: reads (StowboxCoreRead.cpp). readRange is the one call
    //     made from another thread (the media reader). ---
    bool readFile(QByteArray& data, quint64 id, bool secret = false) const;
    bool readRange(QByteArray& data, quint64 id, quint64 offset, quint64 size) const;
    // The same into a buffer whose memory a reader keeps from read to read.
    bool readRange(std::vector<char>& data, quint64 id, quint64 offset, quint64 size) const;

    // --- Search (StowboxCoreSearch.cpp, GUI thread) ---
    void search(const QString& text);
    void setSearchStatus(SearchStatus status);
    void clearSearch();

    // --- Option setters (StowboxCoreOptions.cpp, under `_mutex`) ---
    void setAuthor(const orvik::Pyxa::info_t& info);
    void setPassword(const QString& password, short keyBits);
    void setFrameSize(quint64 value, const QString& unit);
    void setOptimize(bool value);
    void setLimits(quint64 maxBox, quint32 maxFrame, quint32 minFrame, quint32 maxCache);
    void setReadOnly(bool value);
    void setVault(bool value);
    void setDeleteParts(bool value);
    void setContinue(bool value);
    // The user confirmed replacing the file at the new container's path; the
    // next create alone takes it (saveStowbox), so it never outlives its command.
    void setReplaceExisting(bool value);
    // Whether the last create put its container at its path: after a cancel,
    // a file there that this create did not write is someone else's.
    bool createWroteContainer() const { return _createWritten; }
    // After a cancelled create: removes the container it wrote at `path`,
    // only while the name still shows that very file (the window's cancel).
    bool removeCreatedContainer(const QString& path);

signals:
    void loadStowboxFinished(bool result, QString path);
    void saveStowboxFinished(bool result, QString path);
    void createStowboxFinished(bool result, QString path);
    void extractStowboxFinished(bool result, QString path);
    void extractFilesFinished(QMap<QString, bool> result, QString path, bool isDrop = false);
    void progressChanged(short percentage, QString currentFile, ushort task = 0, QString time = QString());
    void addFilesFinished(QMap<QString, bool> result);
    void removeFilesFinished(QMap<QString, bool> result);
    void removeFilesFinishedPrivate(QMap<StowboxCore::NodePair, bool> result);
    void appendFilesFinished(QMap<QString, bool> result);
    void stateChange(StowboxCore::State state);
    void searchProcessChanged(StowboxCore::SearchStatus status, QString string);
    void diagnosticProcessEnd(bool result);
    void rebuildIndexesEnd(bool result);
    void buffersChanges(orvik::Pyxa::event_t event, uint64_t bytes);
    void statsChanged(qulonglong sourceBytes, qulonglong containerBytes);

public slots:
    // Abandons the running task: the worker is asked to stop until it is back,
    // then the core is reset. Open and save cannot be stopped; it waits for them.
    void hardReset();
    void interrupt();
    // The last remove, item extraction or save was interrupted (until the
    // next such task is queued).
    bool wasInterrupted() const { return _interrupted.load(); }

private slots:
    void onAddFilesFinished(QMap<QString, bool> result);
    void onRemoveFilesFinished(QMap<StowboxCore::NodePair, bool> result);
    void onAppendFilesFinished(QMap<QString, bool> result);
    void onExtractStowboxFinished(bool result);
    void onSaveStowboxFinished(bool result);
    void onCreateStowboxFinished(bool result);
    void onLoadStowboxFinished(bool result);

private:
    friend class StowboxCoreTester;  // test support: relays and internals
    using Lock = std::unique_lock<std::timed_mutex>;

    // --- Life cycle and worker (StowboxCore.cpp) ---
    void threadFunction();
    void startWorker();
    // Takes `_mutex` by 10 ms tries, processing the GUI thread's pending events
    // other than user input between them; `abandon` asks the task to stop.
    Lock lockRepainting(bool abandon);
    // Waits (releasing `_mutex`) until no task code is pending, so a setter
    // never overwrites a task not yet taken. Called with `_mutex` held.
    void waitForSlot(Lock& lock);
    // Stores a task code for the worker and wakes it; waits for a free slot first.
    void queueTask(Lock& lock, Task task);
    void runTask(Task task, quint64 generation);
    // Runs `emitter` unless the task of `generation` was abandoned meanwhile.
    void finish(quint64 generation, const std::function<void()>& emitter);
    // Sets `_state`, announces it and switches the search off (GUI thread,
    // `_mutex` not held).
    void changeState(State state);
    // Current store, as a shared owner (any thread).
    std::shared_ptr<orvik::Veltra> store() const;

    // --- Relays (StowboxCoreRelays.cpp) ---
    void resetRelays();
    void registerRelays(orvik::Veltra& store, Task task);
    void relayProgress(uint8_t percent, const std::string& text);
    void relayNodes(const std::string& name);
    void relayBuffers(orvik::Pyxa::event_t event, uint64_t bytes, const std::string& text);
    // The container bytes of the source bytes processed so far.
    quint64 processedContainerBytes() const;
    void relayStats(const std::string& name, uint64_t bytes);
    void relayLog(uint8_t level, const std::string& text);
    // Keeps the record for taskFailure and firstFailureSince (StowboxCoreFailure.cpp).
    void noteFailure(uint8_t level, const QString& text);
    // One step of a per-item loop: percent (k - 1) * (100 div n).
    void emitItemStep(quint16 k, qsizetype n, const QString& text);
    // Sets the store's interrupt while an item extraction runs and the core's is set.
    void passInterrupt();
    uint8_t relayPercent() const;

    // --- Task bodies (worker thread, `_mutex` held) ---
    void runAddFiles(bool append, quint64 generation);        // StowboxCoreAdd.cpp
    bool applyAdded(const AddItem& entry, const QFileInfo& info, bool addSucceeded);  // StowboxCoreAdd.cpp
    // Takes a directory the add setter made, and nothing stored, out of the tree.
    void dropUnstoredDirectory(quint64 id);                    // StowboxCoreAdd.cpp
    void runRemove(quint64 generation);                       // StowboxCoreRemove.cpp
    void runExtractFiles(bool isDrop, quint64 generation);    // StowboxCoreExtractItems.cpp
    // One item into the run's destination `top` (opened from `_path` by the
    // first item, made when missing) through a staging directory of its own;
    // the result names the file written.
    bool extractItem(quint64 id, const QString& written, orvik::platform::Descriptor& top);  // StowboxCoreExtractItems.cpp
    // Node ids of browser cells, each once, none inside another (StowboxCoreRemove.cpp).
    QList<quint64> selectedNodes(const QList<QStandardItem*>& items) const;
    // A split container keeps nothing pending: tasks 6 and 7 save it at their
    // end (StowboxCoreRemove.cpp). Worker thread, `_mutex` held.
    void saveSplitChanges();
    // GUI thread: drops the pending changes the split save wrote, or shows
    // them as unsaved when it failed.
    void settleSplitSave();
    void runLoad(quint64 generation);                         // StowboxCoreOpen.cpp
    void runCreate(quint64 generation);                       // StowboxCoreSave.cpp
    void runSave(quint64 generation);                         // StowboxCoreSave.cpp
    void runExtract(quint64 generation);                      // StowboxCoreExtract.cpp
    void runDiagnostic(quint64 generation);                   // StowboxCoreCheck.cpp
    void runRebuildIndexes(quint64 generation);               // StowboxCoreCheck.cpp
    void runMove();                                           // StowboxCoreMove.cpp

    // Path of the container of `_dir` and `_name`.
    QString containerPath() const;
    void appendUpdate(const UpdateNode& node);

    // GUI thread only.
    QSharedPointer<LogModel> _logModel;
    QSharedPointer<FilesModel> _filesModel;
    QSharedPointer<SearchFilesModel> _searchFilesModel;
    State _state = Initial;

    QList<AddItem> _addQueue;      // _mutex
    QList<quint64> _removeQueue;   // _mutex
    QList<quint64> _extractQueue;  // _mutex
    QList<UpdateNode> _updateNodes;  // _updateLock (the worker appends while the GUI reads)
    quint64 _extractStart = 0;     // _mutex
    bool _deleteParts = false;     // _mutex
    bool _continue = false;        // _mutex
    bool _replaceExisting = false; // _mutex
    QPersistentModelIndex _addParent;  // GUI thread
    // The directories above the nodes the running removal takes, so their
    // rows can count what is left (the store no longer knows a removed node's
    // place once it is gone).
    QList<quint64> _removeParents;  // GUI thread
    quint64 _moveSource = 0;       // _mutex
    quint64 _moveTarget = 0;       // _mutex
    bool _moveResult = false;      // _mutex
    bool _moveDone = false;        // _mutex
    // Outcome of the save that ended the last remove or append on a split
    // container: -1 none, 0 failed, 1 saved. Written by the worker before its
    // finished signal, read by the finished slot.
    std::atomic<int> _splitSave{-1};
    // The last append applied something, also where its entries are false
    // (the add refused part of a directory). Same hand-over as `_splitSave`.
    std::atomic<bool> _appendApplied{false};

    orvik::Framework* _framework = nullptr;
    orvik::Log* _log = nullptr;
    // Written only on the GUI thread with both `_mutex` and `_veltraLock` held;
    // the worker reads it under `_mutex`, the GUI thread freely, other threads
    // copy it under `_veltraLock`.
    std::shared_ptr<orvik::Veltra> _veltra;
    mutable std::mutex _veltraLock;
    NetWorker* _netWorker = nullptr;
    QThread* _thread = nullptr;

    bool _stop = false;                 // _mutex
    // The destination a create or whole extraction was given could not be
    // made: the store fell back to the current directory, so the task fails.
    bool _destinationMissing = false;   // _mutex
    std::atomic<bool> _interrupted{false};
    // The last create moved its container into place; written by the worker
    // before the finished signal, read once the task is over.
    std::atomic<bool> _createWritten{false};
    // The file the last create wrote (device, inode): set before _createWritten.
    quint64 _createdDevice = 0, _createdInode = 0;
    // An item extraction runs: an interrupt reaches the store's run as well.
    std::atomic<bool> _storeInterruptible{false};
    // Set by hardReset until the worker is back: the core's own loops and the
    // relays stop at it.
    std::atomic<bool> _abandon{false};
    // Raised by hardReset under `_emitLock`; a task emits its finished signal
    // only while the generation it started with is current.
    quint64 _generation = 0;            // _emitLock
    std::mutex _emitLock;
    std::atomic<Task> _task{NoTask};    // written under _mutex
    std::timed_mutex _mutex;
    std::condition_variable_any _condition;

    QString _name;           // GUI thread; read by task setters
    QString _dir;            // GUI thread; read by task setters
    QString _path;           // _mutex
    QString _containerFile;  // GUI thread: the open container file (empty when none)
    SearchStatus _searchStatus = SearchStatus::Off;  // GUI thread
    QString _searchString;                           // GUI thread

    // Relay state of the running task; the small lock keeps each throttle's
    // test-and-restart one step against the other relays.
    mutable std::mutex _relayLock;
    uint8_t _percent = 0;            // _relayLock
    quint16 _step = 0;               // _relayLock
    QElapsedTimer _progressTimer;    // _relayLock
    QElapsedTimer _statsTimer;       // _relayLock
    // An item extraction's files are written below a staging folder: the
    // progress names them where they will be (`_stagedShown` becomes `_placedShown`).
    std::string _stagedShown;        // _relayLock
    std::string _placedShown;        // _relayLock
    std::atomic<quint64> _sourceBytes{0};
    // Stored and raw sizes of the frames the task read and of those it
    // wrote, for the ratio of what it processed.
    std::atomic<quint64> _readStored{0};
    std::atomic<quint64> _readRaw{0};
    std::atomic<quint64> _writtenStored{0};
    std::atomic<quint64> _writtenRaw{0};

    mutable std::mutex _updateLock;

    // The last error and warning records, numbered in the order they were
    // logged, for the boxes that say why something failed.
    struct Failure {
        quint64 serial = 0;
        uint8_t level = 0;
        QString text;
    };
    mutable std::mutex _failureLock;
    quint64 _logSerial = 0;          // _failureLock: records logged so far
    QList<Failure> _failures;        // _failureLock: the most recent ones
    std::atomic<quint64> _taskMark{0};  // the log's position when the last task began
};

// The single core, set by its constructor.
extern StowboxCore* stowCore;
