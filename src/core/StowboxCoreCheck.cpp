// Checking a container (task 10) and rebuilding its indexes (task 11). Rule:
// the store's diagnostic gives the share of intact nodes; only a whole
// container (100) is healthy.

#include "core/StowboxCore.h"

bool StowboxCore::diagnostic() {
    if (_state != Modified && _state != Unchanged) return false;
    Lock lock(_mutex);
    waitForSlot(lock);
    _interrupted = false;
    queueTask(lock, Diagnostic);
    return true;
}

bool StowboxCore::rebuildIndexes() {
    if (_state < NewList) return false;
    Lock lock(_mutex);
    waitForSlot(lock);
    _interrupted = false;
    queueTask(lock, RebuildIndexes);
    return true;
}

void StowboxCore::runDiagnostic(quint64 generation) {
    const bool result = _veltra->diagnostic() == 100;
    finish(generation, [&] { emit diagnosticProcessEnd(result); });
}

void StowboxCore::runRebuildIndexes(quint64 generation) {
    const bool result = _veltra->save();
    finish(generation, [&] { emit rebuildIndexesEnd(result); });
}
