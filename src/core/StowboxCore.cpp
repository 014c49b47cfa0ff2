// Life cycle of the core and its worker: construction, reset, the worker loop,
// cancel, hard reset and destruction. Rule: the worker holds `_mutex` for a
// whole task and only queued signals leave it; a hard reset never stops a
// thread, it asks the task to stop until the worker is back.

#include "core/StowboxCore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QThread>

#include <chrono>
#include <thread>

#include "browser/FilesModel.h"
#include "browser/SearchFilesModel.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "window/LogModel.h"

#if __has_include("core/NetWorker.h")
#include "core/NetWorker.h"
#define STOWBOX_HAS_NETWORKER 1
#endif

StowboxCore* stowCore = nullptr;

using orvik::Veltra;

namespace {

// A 10 ms try of the mutex by polling try_lock: the timed lock goes through
// pthread_mutex_clocklock, which the thread sanitizer of this compiler does not
// see, so every later unlock would be reported as one of an unlocked mutex.
bool tryLockFor10ms(std::unique_lock<std::timed_mutex>& lock) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(10);
    for (;;) {
        if (lock.try_lock()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace

StowboxCore::StowboxCore() : QObject(nullptr) {
    stowCore = this;
    _logModel.reset(new LogModel());

    _framework = new orvik::Framework();
    _log = new orvik::Log(_framework, std::string());
    _log->setTargets({orvik::Log::CALLBACK});
    _log->subscribe([this](orvik::Log::flag_t level, const std::string& text) { relayLog(level, text); });

    connect(this, &StowboxCore::addFilesFinished, this, &StowboxCore::onAddFilesFinished);
    connect(this, &StowboxCore::appendFilesFinished, this, &StowboxCore::onAppendFilesFinished);
    connect(this, &StowboxCore::loadStowboxFinished, this, &StowboxCore::onLoadStowboxFinished);
    connect(this, &StowboxCore::extractStowboxFinished, this, &StowboxCore::onExtractStowboxFinished);
    connect(this, &StowboxCore::createStowboxFinished, this, &StowboxCore::onCreateStowboxFinished);
    connect(this, &StowboxCore::saveStowboxFinished, this, &StowboxCore::onSaveStowboxFinished);
    connect(this, &StowboxCore::removeFilesFinishedPrivate, this, &StowboxCore::onRemoveFilesFinished);

    _filesModel.reset(new FilesModel());
    _searchFilesModel.reset(new SearchFilesModel());
#ifdef STOWBOX_HAS_NETWORKER
    _netWorker = new NetWorker();
#endif

    startWorker();
    reset();
}

StowboxCore::~StowboxCore() {
    // The logger calls its subscriber under its own lock from any thread: it
    // must stop reaching this object before anything goes.
    _log->subscribe({});
    {
        Lock lock(_mutex);
        _stop = true;
    }
    _condition.notify_all();
    _thread->wait();
    delete _thread;
    {
        std::lock_guard<std::mutex> guard(_veltraLock);
        _veltra.reset();
    }
    delete _log;
    delete _framework;
#ifdef STOWBOX_HAS_NETWORKER
    delete _netWorker;
#endif
    if (stowCore == this) stowCore = nullptr;
}

void StowboxCore::startWorker() {
    _thread = QThread::create([this] { threadFunction(); });
    _thread->start(QThread::InheritPriority);
}

StowboxCore::Lock StowboxCore::lockRepainting(bool abandon) {
    qDebug() << "_mutex.tryLock(10)";
    Lock lock(_mutex, std::defer_lock);
    for (;;) {
        if (abandon) {
            _abandon = true;
            // Each long store operation clears the flag when it starts, so it
            // is set again on every try until the worker is back.
            if (_veltra) _veltra->interrupt = true;
        }
        if (tryLockFor10ms(lock)) break;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    qDebug() << "_mutex.tryLock(10) 2";
    return lock;
}

void StowboxCore::reset() {
    Lock lock = lockRepainting(false);
    auto fresh = std::make_shared<Veltra>(_framework, _log);
    fresh->frameSize("10MB");
    std::shared_ptr<Veltra> old;
    {
        std::lock_guard<std::mutex> guard(_veltraLock);
        old = std::exchange(_veltra, fresh);
    }
    lock.unlock();
    // A reader on another thread may still hold the old store; it goes with
    // the last holder.
    old.reset();

    setThreadCount();

    {
        Lock queues(_mutex);
        _addQueue.clear();
        _removeQueue.clear();
        // A choice of one extraction or create never carries over to the next container.
        _deleteParts = false;
        _replaceExisting = false;
    }
    {
        std::lock_guard<std::mutex> guard(_updateLock);
        _updateNodes.clear();
    }
    _filesModel->clear();
    _searchFilesModel->clear();
    _removeParents.clear();
    _dir.clear();
    _name.clear();
    _containerFile.clear();

    _state = Nothing;
    emit stateChange(_state);
    setSearchStatus(SearchStatus::Off);
}

void StowboxCore::setThreadCount() {
    int count = QThread::idealThreadCount() / 2;
    if (count == 1) count = 0;
    qDebug() << "StowboxCore::setThreadCount:" << count;
    Lock lock(_mutex);
    _veltra->setThreadCount(static_cast<uint16_t>(count));
}

void StowboxCore::hardReset() {
    _abandon = true;
    {
        std::lock_guard<std::mutex> guard(_emitLock);
        ++_generation;
    }
    Lock lock = lockRepainting(true);
    _task = NoTask;
    _abandon = false;
    lock.unlock();
    reset();
}

void StowboxCore::interrupt() {
    _interrupted = true;
    passInterrupt();
}

void StowboxCore::passInterrupt() {
    // An item extraction stops inside the store's run too, at its next chunk:
    // the core's flag and the store's are set together. The store clears its
    // own when a run begins, so the relays of the run pass it on again.
    if (_interrupted.load() && _storeInterruptible.load() && _veltra) _veltra->interrupt = true;
}

void StowboxCore::waitForSlot(Lock& lock) {
    _condition.wait(lock, [this] { return _task.load() == NoTask; });
}

void StowboxCore::queueTask(Lock& lock, Task task) {
    waitForSlot(lock);
    _task = task;
    _condition.notify_all();
}

void StowboxCore::finish(quint64 generation, const std::function<void()>& emitter) {
    // Under the lock hardReset raises the generation with, so no finished
    // signal of an abandoned task leaves after the hard reset began.
    std::lock_guard<std::mutex> guard(_emitLock);
    if (generation == _generation) emitter();
}

void StowboxCore::threadFunction() {
    Lock lock(_mutex);
    for (;;) {
        _condition.wait(lock, [this] { return _task.load() != NoTask || _stop; });
        if (_stop) return;
        const Task task = _task.exchange(NoTask);
        _condition.notify_all();  // a setter may wait for the free slot
        quint64 generation;
        {
            std::lock_guard<std::mutex> guard(_emitLock);
            generation = _generation;
        }
        if (_abandon) {
            // Taken while a hard reset waits: dropped, as if never queued.
            if (task == Move) {
                _moveDone = true;
                _condition.notify_all();
            }
            continue;
        }
        resetRelays();
        registerRelays(*_veltra, task);
        runTask(task, generation);
    }
}

void StowboxCore::runTask(Task task, quint64 generation) {
    _taskMark = logMark();
    switch (task) {
    case AddFiles: runAddFiles(false, generation); break;
    case Save: runSave(generation); break;
    case Create: runCreate(generation); break;
    case Load: runLoad(generation); break;
    case Extract: runExtract(generation); break;
    case Remove: runRemove(generation); break;
    case AppendFiles: runAddFiles(true, generation); break;
    case ExtractFiles: runExtractFiles(false, generation); break;
    case DropFiles: runExtractFiles(true, generation); break;
    case Diagnostic: runDiagnostic(generation); break;
    case RebuildIndexes: runRebuildIndexes(generation); break;
    case Move: runMove(); break;
    default: break;
    }
}

void StowboxCore::changeState(State state) {
    _state = state;
    emit stateChange(_state);
    setSearchStatus(SearchStatus::Off);
}

std::shared_ptr<Veltra> StowboxCore::store() const {
    std::lock_guard<std::mutex> guard(_veltraLock);
    return _veltra;
}

QList<UpdateNode> StowboxCore::updateNodes() const {
    std::lock_guard<std::mutex> guard(_updateLock);
    return _updateNodes;
}

void StowboxCore::appendUpdate(const UpdateNode& node) {
    std::lock_guard<std::mutex> guard(_updateLock);
    _updateNodes.append(node);
}
