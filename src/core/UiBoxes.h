#pragma once

// How message boxes and small dialogs show what they are given: a text from outside
// (a path, a name, a log record) as written, lines a text already has as they are,
// and a title whole in the window manager's title bar.

#include <QString>

class QMessageBox;
class QWidget;

// The box's text and informative text (when not empty) shown as written: a path or
// name that looks like markup stays characters.
void setPlainTexts(QMessageBox& box, const QString& text, const QString& informative = QString());

// The informative text alone shown as written, whatever the box's own format.
void setPlainInformativeText(QMessageBox& box, const QString& informative);

// The informative text keeps the lines it already has (a text made by wrapText):
// the box grows to their width instead of wrapping them a second time.
void keepTextLines(QMessageBox& box);

// The width a window needs for the window manager to show its title whole.
int titleBarWidth(const QString& title);

// Widens a window (a fixed width stays fixed) to the width its title needs.
void fitWidthToTitle(QWidget* window);
