#pragma once

// The faces the program brings along (":/fonts/"): DejaVu Sans for its texts and
// Symbola for the few symbols it writes itself that the usual system fonts lack.

#include <QString>

namespace appfonts {

// Registers the five DejaVu faces, the regular one first (it gets id 0), then the
// symbol face. Once per process: start-up tests id 0 before calling it.
void registerBundled();

// The family name of the bundled symbol face.
QString symbolFamily();

// Rich text of one character drawn in the symbol face. The face is named for this
// character alone, so it never stands in for the rest of a text (file names, other
// scripts) that the system's own fallback draws better.
QString symbolHtml(char32_t character);

} // namespace appfonts
