// 32 pixels right and down per other visible window of the same class, at most
// five steps. Hidden windows and windows of other classes do not count.
#include "preview/CascadeWindow.h"

#include <QApplication>
#include <QWidget>

#include <cstring>

void cascadeWindow(QWidget* window) {
  if (!window) return;
  const char* className = window->metaObject()->className();
  int others = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != window && widget->isVisible() && std::strcmp(widget->metaObject()->className(), className) == 0)
      ++others;
  }
  if (others < 1) return;
  const int step = 32 * qMin(others, 5);
  window->move(window->pos() + QPoint(step, step));
}
