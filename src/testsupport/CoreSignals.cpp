// Records the core's signals as queued deliveries on the GUI thread.
// Rule: every connection here has this object as its context.

#include "testsupport/CoreSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

// Turns the core's signals into lists and counters that a test can wait on and inspect. The
// constructor makes all connections, so a recorder has to exist before the operation it should
// observe is started. waitFinished runs the event loop so that queued deliveries arrive, and looks
// at the finished list alone; states, searches and counters fill up beside it. openContainer shows
// the sequence: record, load, wait, read the first entry.
CoreSignals::CoreSignals(StowboxCore* core) {
    auto record = [this](const char* name) {
        return [this, name](bool result, const QString& path) { finished.append({QLatin1String(name), result, path}); };
    };
    connect(core, &StowboxCore::loadStowboxFinished, this, record("load"));
    connect(core, &StowboxCore::saveStowboxFinished, this, record("save"));
    connect(core, &StowboxCore::createStowboxFinished, this, record("create"));
    connect(core, &StowboxCore::extractStowboxFinished, this, record("extract"));
    // Recorded as true whatever the map says: the entry shows that the signal came, not that each
    // file succeeded. The remove entry below works the same way.
    connect(core, &StowboxCore::extractFilesFinished, this,
            [this](const QMap<QString, bool>&, const QString& path, bool) { finished.append({"extractFiles", true, path}); });
    connect(core, &StowboxCore::addFilesFinished, this, [this](const QMap<QString, bool>& result) {
        // True needs at least one file and no failure among them: one success plus one failure
        // gives false, and so does an empty map.
        finished.append({"add", !result.isEmpty() && !result.values().contains(false), QString()});
    });
    connect(core, &StowboxCore::appendFilesFinished, this, [this](const QMap<QString, bool>& result) {
        finished.append({"append", !result.isEmpty() && !result.values().contains(false), QString()});
    });
    connect(core, &StowboxCore::removeFilesFinished, this,
            [this](const QMap<QString, bool>&) { finished.append({"remove", true, QString()}); });
    connect(core, &StowboxCore::diagnosticProcessEnd, this,
            [this](bool result) { finished.append({"diagnostic", result, QString()}); });
    connect(core, &StowboxCore::rebuildIndexesEnd, this,
            [this](bool result) { finished.append({"rebuild", result, QString()}); });
    connect(core, &StowboxCore::stateChange, this, [this](StowboxCore::State state) { states.append(state); });
    connect(core, &StowboxCore::searchProcessChanged, this,
            [this](StowboxCore::SearchStatus status, const QString&) { searches.append(status); });
    connect(core, &StowboxCore::progressChanged, this, [this] { ++progress; });
    connect(core, &StowboxCore::buffersChanges, this, [this] { ++buffers; });
    connect(core, &StowboxCore::statsChanged, this, [this] { ++stats; });
}

bool CoreSignals::waitFinished(int wanted, int ms) {
    QDeadlineTimer deadline(ms);
    while (finished.size() < wanted && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A short sleep keeps the loop from spinning at full load while no events are pending.
        QThread::msleep(1);
    }
    // Counted afresh, so a signal delivered in the last round before the deadline still counts.
    return finished.size() >= wanted;
}

int CoreSignals::count(const QString& signal) const {
    int n = 0;
    for (const Finished& entry : finished)
        if (entry.signal == signal) ++n;
    return n;
}

void CoreSignals::clear() {
    finished.clear();
    states.clear();
    searches.clear();
    progress = buffers = stats = 0;
}

bool openContainer(StowboxCore& core, const QString& path) {
    // Connected before the load starts, so its signal cannot be missed; the connections end with
    // this local object.
    CoreSignals signals_(&core);
    core.loadStowbox(path);
    return signals_.waitFinished() && signals_.finished.first().result;
}
