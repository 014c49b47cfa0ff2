#pragma once

// The record label image shared by the vinyl and radial visualizers: the first
// icon of a list that exists, rendered once at 1024 x 1024 and then shared.
// Rule: looked up once per object, also when nothing was found (no retries).

#include <QPixmap>
#include <QStringList>

#include <mutex>

class VisualizerLabel {
public:
    explicit VisualizerLabel(QStringList candidates);

    // An implicitly shared copy; null when no candidate exists.
    QPixmap pixmap();
    int lookups() const { return _lookups; }

    // The three application icons in their order of preference.
    static QStringList applicationCandidates();

private:
    QStringList _candidates;
    std::once_flag _once;
    QPixmap _pixmap;
    int _lookups = 0;
};

// The process-wide label image.
QPixmap visualizerLabelPixmap();
