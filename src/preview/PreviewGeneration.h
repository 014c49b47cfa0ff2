// The stale rule of the previews: every reset of the core (state 1) starts a new
// generation, and a preview opened in an older one must not read through its node
// ids any more (another container reuses them). Viewers capture current() when
// they open, check isCurrent() before every read and react to storeReset().
#pragma once

#include <QObject>

class PreviewGeneration : public QObject {
  Q_OBJECT
public:
  // The one notifier, made on first use on the GUI thread and listening to the core.
  static PreviewGeneration* instance();
  // Any thread.
  static int current();
  static bool isCurrent(int generation) { return generation == current(); }

  // Starts a new generation; the core's reset calls it through its state change.
  static void advance();

signals:
  void storeReset(int generation);

private:
  explicit PreviewGeneration(QObject* parent = nullptr);
};
