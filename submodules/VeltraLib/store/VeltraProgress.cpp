// Progress reports: the percentage of processed bytes, the remaining time in
// its largest whole unit, the finish time of long runs, and the per-node
// "nodes" and "stats" reports.

#include <cmath>
#include <limits>

#include "runtime/Framework.h"
#include "store/Veltra.h"

namespace orvik {

void Veltra::resetProgress(uint64_t newTotal) {
    std::lock_guard<std::mutex> guard(progressLock);
    done = 0;
    progressFinished = false;
    progressStart = 0;
    total = newTotal;
}

void Veltra::progress(uint64_t step, uint64_t base) {
    if (!callbacks.is("progress")) return;
    std::lock_guard<std::mutex> guard(progressLock);
    if (step > base) return;
    const uint64_t processed = done.fetch_add(step) + step;
    const uint64_t now = chrono.timestamp(Chrono::MILLISECOND, Chrono::NOW);
    uint8_t percent = 100;
    if (base != 0 && processed < base)
        percent = static_cast<uint8_t>(std::floor(double(processed) / double(base) * 100.0));
    if (percent >= 100) {
        // 100 per cent is told once per operation.
        if (progressFinished.exchange(true)) return;
    }
    std::string text;
    if (percent == 0 || percent >= 100 || progressStart == 0) {
        progressStart = now;
    } else if (progressStart < now) {
        const double rate = double(processed) / double(now - progressStart);
        const double left = double(base - processed) / rate;
        const uint64_t remaining =
            left >= double(std::numeric_limits<uint64_t>::max()) ? std::numeric_limits<uint64_t>::max() : uint64_t(left);
        const uint64_t seconds = remaining / 1000;
        const timeunits_t units =
            timeUnits(seconds > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(seconds));
        std::string finish;
        if (remaining / 60000 > 120) finish = chrono.format(now + remaining, timeFormat);
        text = finish.empty() ? fw->format("%u %s", units.count, units.word.c_str())
                              : fw->format("%u %s, %s", units.count, units.word.c_str(), finish.c_str());
    }
    callbacks.call<ProgressFn>("progress", percent, text);
}

Veltra::timeunits_t Veltra::timeUnits(uint32_t seconds) {
    struct step_t {
        uint32_t divisor;
        const char* one;
        const char* many;
    };
    static constexpr step_t steps[] = {
        {60, "minute", "minutes"}, {60, "hour", "hours"}, {24, "day", "days"},
        {31, "month", "months"},   {12, "year", "years"},
    };
    uint32_t count = seconds;
    const char* one = "second";
    const char* many = "seconds";
    for (const step_t& step : steps) {
        if (count < step.divisor) break;
        count /= step.divisor;
        one = step.one;
        many = step.many;
    }
    return {count, count == 1 ? one : many};
}

void Veltra::report(const Node* node) {
    if (!node) return;
    // Packing reports every node: the source path is not looked up for no one.
    if (!callbacks.is("nodes") && !callbacks.is("stats")) return;
    const std::string text = node->place == IN_SOURCE ? sources.get(node->id) : node->fullName();
    fireNodes(text);
    // A pack reports a node when it queues the node's data, which is read
    // only when its frame is built: its bytes are told then (onBuffer).
    if (!packing) fireStats(text, node->kind == NODE_FILE ? node->length : 0);
}

}  // namespace orvik
