// Loading the label image once: icons are decoded at 1024 x 1024 so that the
// label stays sharp on a full-screen record.
// Rule: the one-time lookup is thread-safe and never repeated.

#include "preview/VisualizerLabel.h"

#include <QIcon>

VisualizerLabel::VisualizerLabel(QStringList candidates) : _candidates(std::move(candidates)) {}

QPixmap VisualizerLabel::pixmap() {
    std::call_once(_once, [this] {
        ++_lookups;
        for (const QString& name : _candidates) {
            // An icon made from a missing file is not always null here;
            // its empty pixmap tells.
            const QIcon icon(name);
            if (icon.isNull()) continue;
            _pixmap = icon.pixmap(QSize(1024, 1024), QIcon::Normal, QIcon::Off);
            if (!_pixmap.isNull()) return;
        }
    });
    return _pixmap;
}

QStringList VisualizerLabel::applicationCandidates() {
    return {QStringLiteral(":/app/icons/vinylLabel"), QStringLiteral(":/app/icons/pngIcon"),
            QStringLiteral(":/app/icons/icon")};
}

QPixmap visualizerLabelPixmap() {
    // Lives until the process ends, like the images it shares.
    static VisualizerLabel* label = new VisualizerLabel(VisualizerLabel::applicationCandidates());
    return label->pixmap();
}
