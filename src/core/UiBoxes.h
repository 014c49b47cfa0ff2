#pragma once

// How message boxes and small dialogs show what they are given: a text from outside
// (a path, a name, a log record) as written, a long name cut in its middle, lines a
// text already has as they are, and a title whole in the window manager's title bar.

#include <QString>

class QMessageBox;
class QWidget;

// The box's text and informative text (when not empty) shown as written: a path or
// name that looks like markup stays characters.
void setPlainTexts(QMessageBox& box, const QString& text, const QString& informative = QString());

// The informative text alone shown as written, whatever the box's own format.
void setPlainInformativeText(QMessageBox& box, const QString& informative);

// A name as a box quotes it: its hidden characters made visible (visibleName) and,
// when it is wider than a box's line, cut in its middle with "…", so its start and
// its end (the extension, the character that crossed a limit) show in a box of the
// usual width. For the eye only, like visibleName.
QString boxName(const QString& name);

// The informative text keeps the lines it already has (a text made by wrapText):
// the box grows to their width instead of wrapping them a second time.
void keepTextLines(QMessageBox& box);

// The width a window needs for the window manager to show its title whole.
int titleBarWidth(const QString& title);

// Widens a window (a fixed width stays fixed) to the width its title needs.
void fitWidthToTitle(QWidget* window);
