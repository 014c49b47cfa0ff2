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

// Removes the colour codes (ESC "[" digits and ";" "m") from the text.
void removeColours(std::string& text);

}  // namespace orvik::logtext
