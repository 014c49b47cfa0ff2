// Relays of the store's named callbacks and of the library's log: they run on
// whatever thread calls them and leave as queued signals. Rule: a relay never
// takes `_mutex` and never blocks (the logger calls its subscriber under its
// own lock); each throttle's test-and-restart is one step under `_relayLock`.

#include "core/StowboxCore.h"

#include <QDebug>
#include <QDir>
#include <QMetaObject>

#include "window/LogModel.h"

using orvik::Pyxa;
using orvik::Veltra;

namespace {

constexpr qint64 throttleMs = 50;

}  // namespace

void StowboxCore::resetRelays() {
    std::lock_guard<std::mutex> guard(_relayLock);
    _percent = 0;
    _step = 0;
    _sourceBytes = 0;
    _readStored = 0;
    _readRaw = 0;
    _writtenStored = 0;
    _writtenRaw = 0;
    _progressTimer.start();
    _statsTimer.start();
}

void StowboxCore::registerRelays(Veltra& store, Task task) {
    // Tasks 6 and 7 report one step per item themselves.
    if (task == Remove || task == AppendFiles)
        store.callbacks.set<Veltra::ProgressFn>("progress", [](uint8_t, const std::string&) {});
    else
        store.callbacks.set<Veltra::ProgressFn>(
            "progress", [this](uint8_t percent, const std::string& text) { relayProgress(percent, text); });
    store.callbacks.set<Veltra::NodesFn>("nodes", [this](const std::string& name) { relayNodes(name); });
    store.callbacks.set<Veltra::BuffersFn>(
        "buffers", [this](Pyxa::event_t event, uint64_t bytes, const std::string& text) {
            relayBuffers(event, bytes, text);
        });
    store.callbacks.set<Veltra::StatsFn>(
        "stats", [this](const std::string& name, uint64_t bytes) { relayStats(name, bytes); });
}

void StowboxCore::relayProgress(uint8_t percent, const std::string& text) {
    if (_abandon) return;
    passInterrupt();
    std::lock_guard<std::mutex> guard(_relayLock);
    _percent = percent;
    if (_progressTimer.elapsed() <= throttleMs) return;
    qDebug() << "progress" << percent << _step;
    // Emitted inside the lock so that relays of several threads leave in the
    // order their throttle let them through; a queued emit only posts.
    emit progressChanged(short(percent), QString(), _step, QString::fromStdString(text));
    _progressTimer.restart();
}

void StowboxCore::relayNodes(const std::string& name) {
    if (_abandon || name.empty()) return;
    std::lock_guard<std::mutex> guard(_relayLock);
    if (_progressTimer.elapsed() <= throttleMs) return;
    const bool staged = !_stagedShown.empty() && name.compare(0, _stagedShown.size(), _stagedShown) == 0;
    const QString file = QDir::toNativeSeparators(
        QString::fromStdString(staged ? _placedShown + name.substr(_stagedShown.size()) : name));
    qDebug() << "nodes" << file;
    emit progressChanged(-1, file, 0, QString());
    _progressTimer.restart();
}

void StowboxCore::relayBuffers(Pyxa::event_t event, uint64_t bytes, const std::string&) {
    if (_abandon) return;
    passInterrupt();
    switch (event) {
        case Pyxa::READ: _readStored += bytes; break;
        case Pyxa::UNPACK: _readRaw += bytes; break;
        case Pyxa::WRITE: _writtenStored += bytes; break;
        case Pyxa::PACK: _writtenRaw += bytes; break;
        default: break;
    }
    // Unthrottled, and without a debug line: it fires once per frame event,
    // far too often for formatting text each time.
    emit buffersChanges(event, bytes);
}

void StowboxCore::relayStats(const std::string&, uint64_t bytes) {
    if (_abandon) return;
    passInterrupt();
    _sourceBytes += bytes;
    std::lock_guard<std::mutex> guard(_relayLock);
    if (_statsTimer.elapsed() <= throttleMs) return;
    emit statsChanged(_sourceBytes.load(), processedContainerBytes());
    _statsTimer.restart();
}

quint64 StowboxCore::processedContainerBytes() const {
    // A frame is counted whole when it is first read or written, while its
    // source bytes arrive piece by piece (and a save reads old frames beside
    // the new ones it writes): counted frames against processed bytes would
    // show ratios the data never gave. The frames' own stored-to-raw ratio,
    // of those the task writes when it writes any, is what the processed
    // bytes took in the container.
    const bool writing = _writtenRaw.load() != 0;
    const quint64 stored = writing ? _writtenStored.load() : _readStored.load();
    const quint64 raw = writing ? _writtenRaw.load() : _readRaw.load();
    if (raw == 0) return 0;
    return quint64(double(_sourceBytes.load()) * double(stored) / double(raw));
}

void StowboxCore::relayLog(uint8_t level, const std::string& text) {
    LogModel* model = _logModel.data();
    const QString message = QString::fromStdString(text);
    noteFailure(level, message);
    // Queued even on the GUI thread: records keep their order whoever logs.
    QMetaObject::invokeMethod(
        model, [model, level, message] { model->addRecord(orvik::Log::flag_t(level), message); },
        Qt::QueuedConnection);
}

void StowboxCore::emitItemStep(quint16 k, qsizetype n, const QString& text) {
    const short percent = n > 0 ? short((k - 1) * (100 / n)) : 0;
    emit progressChanged(percent, text, k, QString());
}

uint8_t StowboxCore::relayPercent() const {
    std::lock_guard<std::mutex> guard(_relayLock);
    return _percent;
}
