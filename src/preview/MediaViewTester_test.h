// Test access to the media window's timers and handlers. Rule: tests only.
#pragma once

#include <QTimer>

#include "preview/MediaView.h"

class MediaViewTester {
public:
  explicit MediaViewTester(MediaView* view) : _view(view) {}
  QTimer* hideTimer() const { return _view->_hideTimer; }
  QTimer* clickTimer() const { return _view->_clickTimer; }
  void reportDuration(qint64 duration) { _view->onDurationChanged(duration); }
  QWidget* overlay() const { return _view->_osd; }
  void showSentence(const QString& text) { _view->showMessage(text); }

private:
  MediaView* _view;
};
