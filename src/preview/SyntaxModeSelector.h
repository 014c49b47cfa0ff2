// The syntax mode of the text view: the one repository of definitions and themes,
// and where the mode popup opens. Picking a mode only recolours the window's text;
// nothing is stored, and the next file is detected again from its name.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "preview/syntax/Repository.h"

// Built on first use (thread-safe), never destroyed: highlighters keep its
// definitions until the process ends.
const syntax::Repository& syntaxRepository();

// The popup's top left corner: above the button with right edges aligned, below it
// when that would leave the top of the available area, kept 4 px inside its left
// and right edges. `above` and `below` are the two candidate corners; an empty
// area (no screen) leaves `above` as it is.
QPoint syntaxPopupPosition(QPoint above, QPoint below, QSize popup, const QRect& available);
