#pragma once

// The whole screen saved for a look at what a test put on it: with STOWBOX_SHOTS
// naming a folder (under a display with a window manager) the shot is written
// there, "<name>-light.png" or, with STOWBOX_SHOTS_DARK set, "<name>-dark.png".
// Rule: without STOWBOX_SHOTS it does nothing, so a normal run never waits for it.

#include <QString>

namespace shots {

bool wanted();
bool dark();
// `name` may be any text (a data tag): what is not a letter or digit becomes "-".
void shootScreen(const QString& name);

}  // namespace shots
