#pragma once

// The millisecond clock of the level analyzer and the visualizers: a running
// QElapsedTimer, or a source handed in by a test so that decays and frame steps
// repeat exactly. Rule: every reading of time in these classes goes through it.

#include <QElapsedTimer>

#include <functional>
#include <utility>

class VisualizerClock {
public:
    using Source = std::function<qint64()>;

    VisualizerClock() { timer.start(); }

    qint64 now() const { return source ? source() : timer.elapsed(); }

    // An empty source returns to the elapsed timer.
    void setSource(Source newSource) { source = std::move(newSource); }

private:
    QElapsedTimer timer;
    Source source;
};
