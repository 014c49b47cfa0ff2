// Placement of a text or image window on its first show: moved away from the
// other visible windows of its own class so that they do not cover each other.
#pragma once

class QWidget;

void cascadeWindow(QWidget* window);
