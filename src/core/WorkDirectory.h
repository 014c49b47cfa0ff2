// The temporary working directory of one running program: drag-out placeholders,
// generated icons. Each process makes a new one of its own (mode 0700, a name never
// used before) and at exit removes exactly that one, never following a link.
#pragma once

#include <QString>

namespace workdir {

// A new directory "stowbox-XXXXXX" in the system temporary directory, or, when that
// cannot be made, ".stowbox-XXXXXX" in the current directory; empty when neither can.
QString create();

// Removes the directory made by create() with everything in it; links inside are
// removed as links. False when something stayed.
bool remove(const QString& path);

} // namespace workdir
