#pragma once

// Text steps of the logger: printf formatting into a string, escaping of
// control characters and removal of colour codes for the log file.

#include <cstdarg>
#include <string>

namespace orvik::logtext {

// The largest message text, in bytes or wide units; longer texts are cut
// (narrow) or dropped (wide).
constexpr size_t MAX_TEXT = 0xFFFFFF;

// printf-style formatting; a formatting error gives "".
std::string formatNarrow(const char* format, va_list args);
// The same for a wide format; a text that does not fit in 2^24 units gives "".
std::wstring formatWide(const wchar_t* format, va_list args);

// Makes every control character visible: a bare CR as "\r", C0 controls and
// DEL as "\xNN", C1 controls in UTF-8 as "\u00NN", an ESC that does not start
// a colour code as "\x1B". Tab, line feed, CR LF and colour codes stay.
std::string escape(const std::string& text);

// A path as a log line shows it: one longer than PATH_HEAD + PATH_TAIL bytes
// keeps its first PATH_HEAD and its last PATH_TAIL bytes (each cut where a
// character starts) joined by "...", so that no line grows with the depth of
// a tree. Cutting a shortened path again after a name was added to it gives
// the shortened longer path.
constexpr size_t PATH_HEAD = 256;
constexpr size_t PATH_TAIL = 768;
std::string shortened(const std::string& path);

// Removes the colour codes (ESC "[" digits and ";" "m") from the text.
void removeColours(std::string& text);

}  // namespace orvik::logtext
