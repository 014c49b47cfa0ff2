// What every visualizer shares: stored levels, flag and accent, and the frame
// timer that ticks only while the widget is shown.
// Rule: the first tick after showing steps from the moment of showing, never
// from the time the widget was hidden.

#include "preview/Visualizer.h"

#include <QTimer>

#include "preview/VisualizerMotion.h"

AudioVisualizer::AudioVisualizer(QWidget* parent) : QWidget(parent), _accent(defaultAccent()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    _frameTimer = new QTimer(this);
    _frameTimer->setInterval(16);
    connect(_frameTimer, &QTimer::timeout, this, &AudioVisualizer::onFrame);
    _lastTickMs = _clock.now();
}

void AudioVisualizer::setAccentColor(const QColor& color) {
    if (!color.isValid()) return;
    _accent = color;
    accentChanged();
    update();
}

void AudioVisualizer::setClockSource(VisualizerClock::Source source) {
    _clock.setSource(std::move(source));
    _lastTickMs = _clock.now();
}

void AudioVisualizer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    _lastTickMs = _clock.now();
    _frameTimer->start();
}

void AudioVisualizer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    _frameTimer->stop();
}

void AudioVisualizer::onFrame() {
    advance(frameStep(_clock, _lastTickMs));
    update();
}
