// Why an operation failed, as the log recorded it: the core keeps the latest
// error and warning records, numbered, so a box can name the first one its
// operation logged. Rule: never blocks for long and never takes `_mutex` (the
// logger calls in under its own lock, from any thread).

#include "core/StowboxCore.h"

#include <QFileInfo>

#include "core/UiHelpers.h"
#include "runtime/Log.h"

namespace {

// Enough for the records of one failed operation before the ones that say why
// are pushed out; an operation over many items logs one per failed item.
constexpr qsizetype keptFailures = 256;

}  // namespace

void StowboxCore::noteFailure(uint8_t level, const QString& text) {
    std::lock_guard<std::mutex> guard(_failureLock);
    ++_logSerial;
    if (level != orvik::Log::ERROR && level != orvik::Log::WARNING) return;
    if (_failures.size() >= keptFailures) _failures.removeFirst();
    _failures.append({_logSerial, level, text});
}

quint64 StowboxCore::logMark() const {
    std::lock_guard<std::mutex> guard(_failureLock);
    return _logSerial;
}

QString StowboxCore::firstFailureSince(quint64 mark) const {
    std::lock_guard<std::mutex> guard(_failureLock);
    const Failure* warning = nullptr;
    for (const Failure& failure : _failures) {
        if (failure.serial <= mark) continue;
        if (failure.level == orvik::Log::ERROR) return failure.text;
        if (!warning) warning = &failure;
    }
    return warning ? warning->text : QString();
}

QString StowboxCore::taskFailure() const { return firstFailureSince(_taskMark.load()); }

QString StowboxCore::taskFailureReason() const { return failureReason(taskFailure(), changedElsewhere()); }

QString StowboxCore::readFailureReason(quint64 mark) const {
    if (!_containerFile.isEmpty() && !QFileInfo::exists(_containerFile)) return containerMissingReason();
    return failureReason(firstFailureSince(mark), changedElsewhere());
}
